/*
 * Dialog that shows one parameter's name, range, value and unit in a read-only two-column table
 * and takes a new value from a line edit. OK hands the text to ApplyAmend, shows a critical box
 * when the outcome has a text, and closes only for outcomes AmendCloses accepts; Cancel rejects.
 * The constructor builds every widget and then calls OnInitDialog, which fills the table and
 * focuses the edit.
 */
#include "views/ui/DataAmend.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "app/ui/DialogUnits.h"
#include "app/ui/MainFrm.h"
#include "app/ui/MessageBoxes.h"

namespace {

// Row titles in the order of the values array OnInitDialog pairs them with: name, range, value,
// unit.
constexpr const char* kRowTitles[4] = {"Function", "Fange ", "Value", "Unit"};

}  // namespace

CDataAmend::CDataAmend(CMainFrame& frame, const AmendTarget& target, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_frame(frame), m_target(target)
{
    setObjectName("CDataAmend");
    setWindowTitle(kAmendCaption);
    // All sizes and rectangles below are given in dialog units and converted through du, built
    // from the dialog's font.
    const CDialogUnits du(font());
    setFixedSize(du.Size(kWidthDu, kHeightDu));

    m_editValue = new QLineEdit(this);
    m_editValue->setObjectName("edit1045");
    m_editValue->setGeometry(du.Rect(87, 71, 45, 12));
    auto* label = new QLabel(kAmendNewValueText, this);
    label->setObjectName("newValueLabel");
    label->setGeometry(du.Rect(14, 73, 66, 10));
    m_staticUnit = new QLabel(this);  // stays empty
    m_staticUnit->setObjectName("static1052");
    m_staticUnit->setGeometry(du.Rect(138, 74, 16, 9));
    m_btnCancel = new QPushButton("Cancel", this);
    m_btnCancel->setObjectName("button1048");
    m_btnCancel->setAutoDefault(false);
    m_btnCancel->setGeometry(du.Rect(7, 95, 38, 12));
    m_btnOk = new QPushButton("OK", this);
    m_btnOk->setObjectName("button1049");
    // With Cancel not auto-default and OK the default, Enter in the line edit presses OK.
    m_btnOk->setDefault(true);
    m_btnOk->setGeometry(du.Rect(126, 95, 38, 12));
    m_list = new QTableWidget(this);
    m_list->setObjectName("list1050");
    m_list->setGeometry(du.Rect(7, 4, 157, 59));

    // The keyboard chain runs edit, Cancel, OK.
    setTabOrder(m_editValue, m_btnCancel);
    setTabOrder(m_btnCancel, m_btnOk);
    connect(m_btnOk, &QPushButton::clicked, this, &CDataAmend::OnButtonOk);
    connect(m_btnCancel, &QPushButton::clicked, this, &CDataAmend::OnButtonCancel);
    // Called last because it fills m_list and focuses m_editValue, which must exist by then.
    OnInitDialog();
}

void CDataAmend::OnInitDialog()
{
    const AmendTexts texts = MakeAmendTexts(m_target);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setShowGrid(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->verticalHeader()->hide();
    // Scroll bars are off, so this row height and the table's fixed size decide how much of the
    // four rows is visible.
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 4);
    m_list->horizontalHeader()->setSectionsClickable(false);
    m_list->horizontalHeader()->setStretchLastSection(false);
    m_list->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_list->setColumnCount(2);
    m_list->setHorizontalHeaderLabels({"Name", "Note"});
    m_list->setColumnWidth(0, 65);
    m_list->setColumnWidth(1, 250);
    const std::string values[4] = {texts.strName, texts.strRange, texts.strValue, texts.strUnit};
    m_list->setRowCount(4);
    for (int row = 0; row < 4; ++row) {
        m_list->setItem(row, 0, new QTableWidgetItem(QString::fromUtf8(kRowTitles[row])));
        m_list->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(values[row])));
    }
    QPalette pal = m_list->palette();
    // The text colour is set for every palette group so the table keeps it when the dialog is
    // inactive or disabled.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::Text, QColor::fromRgb(kListTextColor));
    m_list->setPalette(pal);
    m_editValue->setFocus();
}

void CDataAmend::OnButtonOk()
{
    // The outcome is stored before any box opens and kept after the dialog closes.
    m_lastOutcome = ApplyAmend(m_frame, m_target, m_editValue->text().toStdString());
    const bool closes = AmendCloses(m_lastOutcome);
    // An outcome without text opens no box; the dialog may still close.
    if (const char* text = AmendOutcomeText(m_lastOutcome)) {
        // A box over the dialog while it stays open, over the list once it closes.
        OpenMessageBox(closes ? parentWidget() : this, QString::fromUtf8(text), kAmendErrorCaption,
                       QMessageBox::Critical);
    }
    if (closes) accept();
}

void CDataAmend::OnButtonCancel() { reject(); }
