/*
 * Builds the information page: a centred prompt above a two-column table, whose label column is
 * filled once and whose value cells the core writes through a sink. The constructor sets the
 * core's notice, opened and info callbacks before OnInitDialog runs. OnInitDialog lays out the
 * page, starts the precise timer that ticks the core and then asks the core to open the port.
 * Notices and the opened text are reposted as queued calls, so listeners receive these signals
 * from the event loop rather than from inside a tick.
 */
#include "link/ui/Tab1.h"

#include <algorithm>

#include <QHeaderView>
#include <QLabel>
#include <QMetaObject>
#include <QResizeEvent>
#include <QTableWidget>

#include "app/ui/PageLook.h"
#include "link/InfoList.h"

namespace {

// The list keeps its own background with dark green text RGB(0, 94, 31).
const QColor kListText(0, 94, 31);
// The prompt's place at the top, and the gap between it and the list.
constexpr int kPromptTop = 10;
constexpr int kPromptHeight = 40;
constexpr int kListGap = 8;

}  // namespace

// m_map is a reference to the given map or to the active one, and m_comm points at it, so that map
// must outlive the page. m_comm is built before m_core, which is given it.
CTab1::CTab1(const CommSetting& commSet, QWidget* parent, const PortMap* map)
    : QWidget(parent), m_map(map != nullptr ? *map : PortMap::Active()), m_comm(nullptr, &m_map),
      m_core(m_comm, commSet)
{
    m_core.SetNotice([this](const std::string& text) { PostNotice(text); });
    m_core.SetOnOpened([this](int nPort, const std::string& settings) {
        // The core numbers ports from 0, so an nPort of 0 shows as COM1, with the path the map
        // gives COM1.
        const QString q = QStringLiteral("COM%1 (%2) is open at %3")
                              .arg(nPort + 1)
                              .arg(QString::fromStdString(m_map.Path(nPort + 1)), QString::fromStdString(settings));
        QMetaObject::invokeMethod(this, [this, q] { emit portOpened(q); }, Qt::QueuedConnection);
    });
    m_core.SetInfoSink([this](int row, const std::string& text) { SetInfoCell(row, text); });
    OnInitDialog();
}

void CTab1::OnInitDialog()
{
    setFont(DialogFont(11));
    PaintPage(*this);

    m_staticPrompt = new QLabel(QString::fromUtf8(kInfoPromptText), this);
    m_staticPrompt->setObjectName("m_staticPrompt");
    m_staticPrompt->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_staticPrompt->setWordWrap(true);  // a centred static text breaks at words
    SetupList();
    OnSize(width(), height());

    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(Tab1Core::kTickMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { m_core.OnTimer(1); });
    m_timer.start();
    // The port is opened only after the callbacks and the list exist, so any notice or info row
    // the open produces has somewhere to go.
    m_core.OpenPort();
}

void CTab1::SetupList()
{
    m_listInfo = new QTableWidget(kInfoRows, 2, this);
    m_listInfo->setObjectName("m_listInfo");
    m_listInfo->setHorizontalHeaderLabels({QString::fromUtf8(kInfoNameColumn), QString::fromUtf8(kInfoNoteColumn)});
    m_listInfo->horizontalHeader()->hide();
    m_listInfo->verticalHeader()->hide();
    m_listInfo->setShowGrid(true);
    m_listInfo->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listInfo->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listInfo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listInfo->setWordWrap(false);
    m_listInfo->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have a fixed height of the font's line height plus 4 px.
    m_listInfo->verticalHeader()->setDefaultSectionSize(m_listInfo->fontMetrics().height() + 4);
    QPalette pal = m_listInfo->palette();
    pal.setColor(QPalette::Text, kListText);
    pal.setColor(QPalette::Base, Qt::white);
    m_listInfo->setPalette(pal);
    for (int row = 0; row < kInfoRows; ++row) {
        for (int col = 0; col < 2; ++col) {
            // Column 0 holds each row's fixed label from kInfoLabels. Column 1 starts empty and is
            // filled only through SetInfoCell.
            auto* item = new QTableWidgetItem(col == 0 ? QString::fromUtf8(kInfoLabels[static_cast<size_t>(row)]) : QString());
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            item->setForeground(kListText);
            if (col == 0) item->setToolTip(item->text());
            m_listInfo->setItem(row, col, item);
        }
    }
    // The table starts with no cell selected.
    m_listInfo->setCurrentCell(-1, -1);
}

void CTab1::SetInfoCell(int row, const std::string& text)
{
    // A row outside the table, or a call made before the list exists, finds no item and is
    // ignored.
    QTableWidgetItem* item = m_listInfo != nullptr ? m_listInfo->item(row, 1) : nullptr;
    if (item == nullptr)
        return;
    const QString q = QString::fromStdString(text);
    // Writing the same text again is skipped, so m_nCellWrites counts only real changes even
    // though the core hands over every cell each tick.
    if (item->text() == q)
        return;
    item->setText(q);
    item->setToolTip(q);  // shows a text cut by the column's width
    ++m_nCellWrites;
}

void CTab1::resizeEvent(QResizeEvent* event)
{
    OnSize(event->size().width(), event->size().height());
    QWidget::resizeEvent(event);
}

void CTab1::OnSize(int cx, int cy)
{
    // Resize events that come before the controls exist are ignored.
    if (m_staticPrompt == nullptr)
        return;
    // The prompt from 10 px below the top, 40 px high, or as high as its words
    // need on a page too narrow for its two lines; the list 8 px below it down
    // to 2 px above the bottom; the two columns share the width less 5 px.
    const int promptHeight = std::max(kPromptHeight, m_staticPrompt->heightForWidth(cx));
    m_staticPrompt->setGeometry(0, kPromptTop, cx, promptHeight);
    const int listTop = kPromptTop + promptHeight + kListGap;
    // With a height of 300 and a 40 px prompt, the list starts at 10 + 40 + 8 = 58 and is 300 − 2
    // − 58 = 240 px high.
    m_listInfo->setGeometry(0, listTop, cx, std::max(cy - 2 - listTop, 0));
    // A width of 405 gives each column (405 − 5) × 0.5 = 200 px; widths under 5 give 0.
    const int col = static_cast<int>((cx - 5) * 0.5);
    m_listInfo->setColumnWidth(0, std::max(col, 0));
    m_listInfo->setColumnWidth(1, std::max(col, 0));
}

void CTab1::PostNotice(const std::string& text)
{
    const QString q = QString::fromStdString(text);
    QMetaObject::invokeMethod(this, [this, q] { emit portNotice(q); }, Qt::QueuedConnection);
}
