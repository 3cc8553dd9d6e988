/*
 * Supplies the Qt message boxes and file dialogs behind ISettingPrompts, and builds the settings
 * dialog as a fixed layout in dialog units over CTab5Core. The core holds the six SettingList
 * values; the dialog copies them into the combos in OnInitDialog and again after a group or
 * parameter change, and copies the combos' indices back only in OnOK, just before calling the
 * core's OnOK. Radio clicks and the three batch buttons go straight to the core. When no prompts
 * object is passed in, the dialog makes its own CQtSettingPrompts parented on itself.
 */
#include "views/ui/Tab5.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include "app/MainFrameState.h"
#include "app/ui/DialogUnits.h"
#include "app/ui/PageLook.h"
#include "views/ParamBackup.h"

namespace {

QMessageBox::Icon BoxIcon(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::Question: return QMessageBox::Question;
    case PromptIcon::Warning: return QMessageBox::Warning;
    case PromptIcon::Error: return QMessageBox::Critical;
    }
    // Reached for any PromptIcon value not listed in the switch.
    return QMessageBox::NoIcon;
}

// "test document(*.csv)|*.csv|test document(*.*)|*.*||" as the two entries it names.
const QStringList kFilters = {"test document(*.csv)", "test document(*.*)"};

}  // namespace

bool CQtSettingPrompts::AskYesNo(const std::string& text, const std::string& caption, PromptIcon icon)
{
    QMessageBox box(BoxIcon(icon), QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::Yes | QMessageBox::No, m_parent);
    // No is the default, so pressing Enter answers No.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void CQtSettingPrompts::Tell(const std::string& text, const std::string& caption, PromptIcon icon)
{
    QMessageBox box(BoxIcon(icon), QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::Ok, m_parent);
    box.exec();
}

bool CQtSettingPrompts::ChooseSaveFile(const std::string& title, const std::string& defaultName,
                                       std::string& path)
{
    QFileDialog dialog(m_parent, QString::fromStdString(title));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(kFilters);
    // QFileDialog adds this suffix only when the typed name has none.
    dialog.setDefaultSuffix(kBackupDefaultExt);
    dialog.selectFile(QString::fromStdString(defaultName));
    // On cancel or an empty selection, path is left as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    path = dialog.selectedFiles().front().toStdString();
    return true;
}

bool CQtSettingPrompts::ChooseOpenFile(const std::string& title, std::string& path)
{
    QFileDialog dialog(m_parent, QString::fromStdString(title));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFile lets only a file that already exists be chosen.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(kFilters);
    dialog.setDefaultSuffix(kBackupDefaultExt);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    path = dialog.selectedFiles().front().toStdString();
    return true;
}

CTab5::CTab5(MainFrameState& frame, QWidget* parent, ISettingPrompts* prompts)
    : QDialog(parent),
      m_ownPrompts(prompts == nullptr ? std::make_unique<CQtSettingPrompts>(this) : nullptr),
      m_core(frame, prompts != nullptr ? *prompts : *m_ownPrompts)
{
    setObjectName("CTab5");
    setWindowTitle("Properties");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFont(DialogFont(10));
    const CDialogUnits du(font());
    // The dialog is 262×172 dialog units, converted to pixels for the current font.
    setFixedSize(du.Size(262, 172));

    auto label = [&](const char* text, int x, int y, int w, int h) {
        auto* l = new QLabel(text, this);
        l->setGeometry(du.Rect(x, y, w, h));
        return l;
    };
    auto group = [&](const char* text, int x, int y, int w, int h) {
        auto* g = new QGroupBox(text, this);
        g->setGeometry(du.Rect(x, y, w, h));
        g->lower();
        return g;
    };
    auto button = [&](const char* text, const char* name, int x, int y, int w, int h) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        // Only OK keeps the default role, so Enter never triggers Import, Export, Save or Cancel.
        b->setAutoDefault(false);
        b->setGeometry(du.Rect(x, y, w, h));
        return b;
    };

    group("Display property", 0, 7, 144, 86);
    m_radioRoll = new QRadioButton("Roll display", this);
    m_radioRoll->setObjectName("radio1020");
    // The radio's rectangle is grown by 2 pixels above and below so its text is not clipped.
    m_radioRoll->setGeometry(du.Rect(5, 23, 62, 8).adjusted(0, -2, 0, 2));
    m_radioList = new QRadioButton("List display", this);
    m_radioList->setObjectName("radio1021");
    m_radioList->setGeometry(du.Rect(77, 23, 61, 8).adjusted(0, -2, 0, 2));
    label("Refresh cycle", 6, 41, 70, 10);
    m_comboInterval = MakeList(1088, 80, 40, 55);
    label("Max display", 6, 58, 70, 10);
    m_comboCapacity = MakeList(1090, 80, 56, 55);
    label("Recording cycle", 6, 75, 70, 10);
    m_comboFileInterval = MakeList(1089, 80, 72, 55);

    group("Batch processing", 2, 103, 143, 56);
    m_btnImport = button("Import", "button1015", 11, 118, 59, 15);
    m_btnExport = button("Export", "button1016", 75, 118, 59, 15);
    m_btnSave = button("Save EEPROM", "button1017", 11, 137, 124, 15);

    group("Monitoring choose", 152, 6, 104, 115);
    label("Choose group:", 158, 22, 86, 10);
    m_comboGroup = MakeList(1086, 158, 37, 92);
    label("Choose parameter:", 158, 54, 90, 9);
    m_comboParam = MakeList(1087, 158, 68, 92);
    label("Parameter length", 158, 85, 88, 9);
    m_comboLength = MakeList(1091, 158, 99, 92);

    QPushButton* cancel = button("Cancel", "button1024", 171, 152, 39, 12);
    QPushButton* ok = button("OK", "button1", 216, 152, 39, 12);
    ok->setDefault(true);

    // The two radios share this dialog as parent and so exclude each other by Qt's auto-exclusive
    // rule, without a button group.
    connect(m_radioRoll, &QRadioButton::clicked, this, &CTab5::OnRollDisplay);
    connect(m_radioList, &QRadioButton::clicked, this, &CTab5::OnListDisplay);
    // activated is emitted for the user's choice in the list.
    connect(m_comboGroup, &QComboBox::activated, this, &CTab5::OnSelchangeGroup);
    connect(m_comboParam, &QComboBox::activated, this, &CTab5::OnSelchangeParam);
    connect(m_btnImport, &QPushButton::clicked, this, &CTab5::OnImport);
    connect(m_btnExport, &QPushButton::clicked, this, &CTab5::OnExport);
    connect(m_btnSave, &QPushButton::clicked, this, &CTab5::OnSaveEeprom);
    connect(ok, &QPushButton::clicked, this, &CTab5::OnOK);
    connect(cancel, &QPushButton::clicked, this, &CTab5::OnCancel);

    OnInitDialog();
}

CTab5::~CTab5() = default;

QComboBox* CTab5::MakeList(int id, int x, int y, int w)
{
    const CDialogUnits du(font());
    auto* combo = new QComboBox(this);
    combo->setObjectName(QString("combo%1").arg(id));
    combo->setMaxVisibleItems(12);
    const QRect r = du.Rect(x, y, w, 12);
    // The height is at least the combo's own size hint, so a small font cannot clip its text.
    combo->setGeometry(r.x(), r.y(), r.width(), std::max(r.height(), combo->sizeHint().height()));
    return combo;
}

void CTab5::ShowList(QComboBox* combo, const SettingList& list)
{
    combo->clear();
    for (const std::string& item : list.items)
        combo->addItem(QString::fromStdString(item));
    // With no valid selection the combo shows no item.
    combo->setCurrentIndex(list.HasSelection() ? list.nSel : -1);
}

void CTab5::OnInitDialog()
{
    // The core fills its lists first; the combos are only filled from them afterwards.
    m_core.OnInitDialog();
    m_bFilling = true;
    ShowList(m_comboCapacity, m_core.m_listCapacity);
    ShowList(m_comboInterval, m_core.m_listInterval);
    ShowList(m_comboFileInterval, m_core.m_listFileInterval);
    ShowList(m_comboGroup, m_core.m_listGroup);
    ShowList(m_comboParam, m_core.m_listParam);
    ShowList(m_comboLength, m_core.m_listLength);
    m_bFilling = false;
    setWindowTitle(QString::fromStdString(m_core.m_strCaption));
    // The three batch buttons share one switch.
    m_btnImport->setEnabled(m_core.m_bBatchEnabled);
    m_btnExport->setEnabled(m_core.m_bBatchEnabled);
    m_btnSave->setEnabled(m_core.m_bBatchEnabled);
    (m_core.m_bRecordMode ? m_radioRoll : m_radioList)->setChecked(true);
}

void CTab5::OnRollDisplay()
{
    m_core.OnRollDisplay();
}

void CTab5::OnListDisplay()
{
    m_core.OnListDisplay();
}

void CTab5::OnSelchangeGroup()
{
    if (m_bFilling)
        return;
    // The core rebuilds the parameter and length lists for the new group before they are shown
    // again.
    m_core.OnSelchangeGroup(m_comboGroup->currentIndex());
    ShowList(m_comboParam, m_core.m_listParam);
    ShowList(m_comboLength, m_core.m_listLength);
}

void CTab5::OnSelchangeParam()
{
    if (m_bFilling)
        return;
    // A parameter change rebuilds only the length list.
    m_core.OnSelchangeParam(m_comboParam->currentIndex());
    ShowList(m_comboLength, m_core.m_listLength);
}

void CTab5::OnExport()
{
    m_core.OnExport();
}

void CTab5::OnImport()
{
    m_core.OnImport();
}

void CTab5::OnSaveEeprom()
{
    m_core.OnSaveEeprom();
}

void CTab5::OnOK()
{
    // All six indices are written back before the core's OnOK runs; an empty combo gives -1.
    m_core.m_listCapacity.nSel = m_comboCapacity->currentIndex();
    m_core.m_listInterval.nSel = m_comboInterval->currentIndex();
    m_core.m_listFileInterval.nSel = m_comboFileInterval->currentIndex();
    m_core.m_listGroup.nSel = m_comboGroup->currentIndex();
    m_core.m_listParam.nSel = m_comboParam->currentIndex();
    m_core.m_listLength.nSel = m_comboLength->currentIndex();
    m_core.OnOK();
    accept();
}

void CTab5::OnCancel()
{
    // No combo index is copied back to the core.
    reject();
}
