/*
 * Builds the naming page at fixed dialog-unit positions and keeps its fields in step. Each change
 * of the name rewrites the record file path from the folder and the name. The two radio buttons
 * set m_bSave and enable or disable the file edit with Browse, and Browse fills the file edit from
 * the replaceable chooser. OK reads both edits and lets the scan judge them; only an accepted
 * answer is written into the frame's m_Scan before the page closes Accepted.
 */
#include "app/ui/Guide3.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include "app/BusScan.h"
#include "app/MainFrameState.h"
#include "app/ui/DialogUnits.h"
#include "app/ui/ToolbarImages.h"
#include "app/ui/MessageBoxes.h"

namespace {

constexpr const char* kIntro =
    "    Finding a new inverter, please set the new inverter name and record stock place here.";
constexpr const char* kNameLabel = "New name\xEF\xBC\x9A";  // ends in a full-width colon
constexpr const char* kBrowseTitle = "set recording & saving document";

}  // namespace

CGuide3::CGuide3(MainFrameState& frame, const BusScan& scan, const QString& strFolder,
                 QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint), m_frame(frame), m_scan(scan),
      m_strFolder(strFolder), m_chooser(&CGuide3::RunFileDialog)
{
    setObjectName("CGuide3");
    setWindowTitle(QString());
    // Every geometry below is given in dialog units and converted through the page's font, so the
    // layout follows that font's size.
    const CDialogUnits du(font());
    setFixedSize(du.Size(kWidthDu, kHeightDu));

    auto* icon = new QLabel(this);
    icon->setObjectName("icon");
    icon->setGeometry(du.Rect(7, 0, 20, 20));
    icon->setPixmap(ProgramIcon().pixmap(icon->size()));

    auto* intro = new QLabel(kIntro, this);
    intro->setObjectName("intro");
    intro->setWordWrap(true);
    intro->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    intro->setGeometry(du.Rect(7, 21, 173, 27));

    auto* nameLabel = new QLabel(QString::fromUtf8(kNameLabel), this);
    nameLabel->setObjectName("nameLabel");
    nameLabel->setGeometry(du.Rect(13, 55, 60, 10));
    m_editName = new QLineEdit(this);
    m_editName->setObjectName("edit1027");
    m_editName->setGeometry(du.Rect(91, 55, 81, 12));

    auto* group = new QGroupBox("Record setting", this);
    group->setObjectName("recordGroup");
    group->setGeometry(du.Rect(7, 76, 173, 42));

    m_radioNoSave = new QRadioButton("No save", this);
    m_radioNoSave->setObjectName("radio1018");
    m_radioNoSave->setGeometry(du.Rect(13, 87, 65, 8));
    m_radioSave = new QRadioButton("Save", this);
    m_radioSave->setObjectName("radio1019");
    m_radioSave->setGeometry(du.Rect(105, 87, 65, 8));
    // The group ids 0 and 1 match the m_bSave values of the two buttons.
    auto* choice = new QButtonGroup(this);
    choice->addButton(m_radioNoSave, 0);
    choice->addButton(m_radioSave, 1);

    m_editFile = new QLineEdit(this);
    m_editFile->setObjectName("edit1028");
    m_editFile->setGeometry(du.Rect(13, 101, 131, 12));
    m_btnBrowse = new QPushButton("Browse", this);
    m_btnBrowse->setObjectName("button1029");
    // Browse never becomes the default button when focused, so Enter on the page stays with OK and
    // its checks.
    m_btnBrowse->setAutoDefault(false);
    m_btnBrowse->setGeometry(du.Rect(149, 101, 31, 12));

    m_btnOk = new QPushButton("OK", this);
    m_btnOk->setObjectName("button1030");
    m_btnOk->setDefault(true);
    m_btnOk->setGeometry(du.Rect(74, 127, 37, 13));

    connect(m_editName, &QLineEdit::textChanged, this, [this] { OnChangeName(); });
    // clicked fires only on user action, not on setChecked, so the constructor sets m_bSave and
    // the enabled state itself.
    connect(m_radioNoSave, &QRadioButton::clicked, this, [this] { OnNoSave(); });
    connect(m_radioSave, &QRadioButton::clicked, this, [this] { OnSave(); });
    connect(m_btnBrowse, &QPushButton::clicked, this, [this] { OnBrowse(); });
    connect(m_btnOk, &QPushButton::clicked, this, [this] { OnOK(); });

    // On opening: "<address># inverter", its file in the folder, "Save".
    m_radioSave->setChecked(true);
    m_bSave = 1;
    EnableFile(true);
    m_editName->setText(QString::fromStdString(BusScan::DefaultName(m_frame.m_Scan.nFoundAddr)));
    // setText emits textChanged only when the text actually changes, so this explicit call fills
    // the file edit in every case.
    OnChangeName();
    m_editName->setFocus();
    m_editName->selectAll();
}

void CGuide3::EnableFile(bool bEnable)
{
    m_editFile->setEnabled(bEnable);
    m_btnBrowse->setEnabled(bEnable);
}

void CGuide3::OnChangeName()
{
    // Runs on every change of the name and overwrites whatever path Browse or the user put into
    // the file edit.
    m_strName = m_editName->text();
    m_editFile->setText(QString::fromStdString(
        BusScan::RecordFileFor(m_strFolder.toStdString(), m_strName.toStdString())));
}

void CGuide3::OnNoSave()
{
    m_bSave = 0;
    EnableFile(false);
}

void CGuide3::OnSave()
{
    m_bSave = 1;
    EnableFile(true);
}

std::optional<QString> CGuide3::RunFileDialog(QWidget* parent, const RecordFileDialogSpec& dlg)
{
    QFileDialog dialog(parent, dlg.strTitle);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(dlg.filters);
    dialog.setDefaultSuffix(dlg.strDefaultSuffix);
    dialog.selectFile(dlg.strProposedName);
    // Cancel or an empty selection gives nullopt; otherwise the first selected path, with csv
    // appended by the dialog when the chosen name has no suffix.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front();
}

void CGuide3::OnBrowse()
{
    RecordFileDialogSpec dlg;
    dlg.strTitle = kBrowseTitle;
    // The proposal is the bare name from the name edit, not the path currently in the file edit.
    dlg.strProposedName = m_editName->text();
    dlg.filters = QStringList{"save documents(*.csv)", "save documents(*.*)"};
    dlg.strDefaultSuffix = "csv";
    // With no chooser set, Browse does nothing; a cancelled or empty answer leaves the file edit
    // unchanged.
    if (!m_chooser) return;
    const std::optional<QString> path = m_chooser(this, dlg);
    if (path && !path->isEmpty()) m_editFile->setText(*path);
}

void CGuide3::OnOK()
{
    m_strName = m_editName->text();
    m_strRecordFile = m_editFile->text();
    const std::string name = m_strName.toStdString();
    const std::string file = m_strRecordFile.toStdString();
    // Both edits are read afresh; any refusal shows a box, moves focus to the field to change and
    // keeps the page open.
    switch (m_scan.CheckNaming(name, file, m_bSave == 1)) {
    case NamingCheck::NameEmpty:
        OpenMessageBox(this, kNameEmptyText, kNoteCaption, QMessageBox::Critical);
        m_editName->setFocus();
        return;
    case NamingCheck::NameExists:
        OpenMessageBox(this, kNameExistsText, kNoteCaption, QMessageBox::Critical);
        m_editName->setFocus();
        return;
    case NamingCheck::NoFile:
        OpenMessageBox(this, kNoRecordFileText, kNoteCaption, QMessageBox::Information);
        m_editFile->setFocus();
        return;
    case NamingCheck::Accepted:
        break;
    }
    // The file path is stored even under No save, and the record flag is normalised to 0 or 1.
    ScanState& s = m_frame.m_Scan;
    s.strFile = file;
    s.bRecord = m_bSave == 1 ? 1 : 0;
    s.strName = name;
    accept();
}
