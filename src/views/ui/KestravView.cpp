/*
 * Shows the middle list as a QTableWidget whose contents a core object decides; the widget only
 * carries out the core's IListRows calls (delete, append, read and write cells, select a row, set
 * columns). RefreshList gives the core the current time, both raw and broken down into local time,
 * on each tick. Column titles and widths depend on the frame's page and record mode and on the
 * viewport width, so each resize applies them again. The selection mark follows the selected row,
 * and a double click uses it to pick the parameter for the edit dialog.
 */
#include "views/ui/KestravView.h"

#include <QHeaderView>
#include <QResizeEvent>

#include <ctime>

#include "app/ui/MainFrm.h"
#include "views/ui/DataAmend.h"

CKestravView::CKestravView(CMainFrame& frame, QWidget* parent)
    : QTableWidget(parent), m_frame(frame), m_core(frame, *this)
{
    setObjectName("CKestravView");
    // A report list: single full-row selection shown also without focus, grid
    // lines, no editing, tool tips for cells; writing a row never scrolls.
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setAutoScroll(false);
    setWordWrap(false);
    setMouseTracking(true);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A fixed row height of the font height plus four pixels keeps every row the same size,
    // whatever its contents.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setMinimumSectionSize(0);
    QPalette pal = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::Text, QColor::fromRgb(kTextColor));
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
                 pal.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(pal);

    setColumnCount(kListColumns);
    // Columns are set before any page is known; SetColumns replaces them once the frame's page and
    // record mode apply.
    ApplyColumns(InitialListColumns());

    // The selection mark follows the selected row (focus alone selects nothing).
    connect(this, &QTableWidget::itemSelectionChanged, this, [this] {
        const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
        // Only the top row of the first range is kept. A selection that becomes empty leaves the
        // mark as it was.
        if (!ranges.isEmpty()) m_nSelectionMark = ranges.front().topRow();
    });
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int, int) { OnDblclk(); });
}

void CKestravView::RefreshList()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The POSIX localtime_r fills the caller's struct, so no shared static result is involved.
    localtime_r(&now, &local);
    m_core.RefreshList(now, local);
}

void CKestravView::SetColumns() { SetColumns(m_frame.m_nCurPage, m_frame.m_bRecordMode); }

void CKestravView::SetColumns(int page, int recordMode)
{
    ApplyColumns(PageListColumns(page, recordMode, viewport()->width()));
}

void CKestravView::ApplyColumns(const ListColumns& columns)
{
    for (int i = 0; i < kListColumns; ++i) {
        const ListColumn& c = columns[static_cast<std::size_t>(i)];
        // A null title leaves the header text as it was, and only the width is applied.
        if (c.strTitle != nullptr) {
            QTableWidgetItem* header = horizontalHeaderItem(i);
            if (header == nullptr) {
                header = new QTableWidgetItem();
                setHorizontalHeaderItem(i, header);
            }
            header->setText(QString::fromUtf8(c.strTitle));
            header->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
        // A width of zero or less hides the column instead of sizing it: width 0 hides it, and
        // width 80 shows it 80 pixels wide.
        setColumnHidden(i, c.nWidth <= 0);
        if (c.nWidth > 0) setColumnWidth(i, c.nWidth);
    }
}

void CKestravView::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    // Widths depend on the viewport width, so they are recomputed after the base class has resized
    // the viewport.
    SetColumns();
}

int CKestravView::GetRowCount() const { return rowCount(); }

void CKestravView::DeleteAllRows()
{
    setRowCount(0);
    m_nSelectionMark = -1;
}

void CKestravView::AppendRow() { insertRow(rowCount()); }

std::string CKestravView::GetCellText(int row, int column) const
{
    // A cell never written has no item.
    const QTableWidgetItem* cell = item(row, column);
    return cell != nullptr ? cell->text().toStdString() : std::string();
}

void CKestravView::SetCellText(int row, int column, const std::string& text)
{
    // Writes outside the present rows or columns are dropped, so the core must append a row before
    // filling it.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return;
    const QString value = QString::fromStdString(text);
    if (QTableWidgetItem* cell = item(row, column)) {
        cell->setText(value);
        // The tool tip carries the full text, so a cell cut off by a narrow column can still be
        // read.
        cell->setToolTip(value);
        return;
    }
    auto* cell = new QTableWidgetItem(value);
    cell->setToolTip(value);
    setItem(row, column, cell);
}

void CKestravView::SelectRow(int row)
{
    if (row < 0 || row >= rowCount()) return;
    // Auto-scroll is off, so making the row current does not scroll the list.
    selectionModel()->setCurrentIndex(model()->index(row, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_nSelectionMark = row;
}

void CKestravView::OnDblclk()
{
    CStandInfo* drive = nullptr;
    // Each guard returns silently. It stops when there is no current drive, when the page is not
    // the parameter page, when a dialog is still open, or when the mark is outside the group.
    if (!m_frame.GetCurrentInverter(drive) || drive == nullptr) return;
    if (m_frame.m_nCurPage != PageParameters) return;
    if (m_pAmend != nullptr) return;
    const int group = m_frame.m_nCurGroup;
    // The unsigned cast turns a mark of -1 into the largest unsigned value, so one comparison
    // rejects both "no selection" and rows past the group's size.
    if (static_cast<unsigned>(m_nSelectionMark) >= static_cast<unsigned>(drive->GetGroupSize(group))) return;
    // The frame records the edited row before the target is taken from the frame.
    m_frame.m_nEditParam = m_nSelectionMark;
    // The drive, group and row are taken now: the frame's ticks go on while the
    // dialog is open and may rebuild this list.
    m_pAmend = new CDataAmend(m_frame, CurrentAmendTarget(m_frame), this);
    m_pAmend->setAttribute(Qt::WA_DeleteOnClose);
    // open() shows the dialog window-modal and returns at once. WA_DeleteOnClose frees it on
    // close, and the QPointer then becomes null, which lets the next double click open a new one.
    m_pAmend->open();
}
