/*
 * The first wizard page: the user picks one-drive or all-drive search, a start address and a
 * range, and Next hands them to the bus scan. Both numbers are stored only after both parse, and
 * switching the mode rewrites the fields from the stored pair. Next ends in one of three ways: a
 * refused address keeps the page open with an error, a scan already running closes it with result
 * Busy and an error box kept on the parent, and an accepted one closes it with result Next.
 */
#include "app/ui/Guide2.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include "app/BusScan.h"
#include "app/ui/DialogUnits.h"
#include "app/ui/ToolbarImages.h"
#include "app/ui/MessageBoxes.h"

namespace {

constexpr const char* kCaption = "Connection guidance-  connection modes";
constexpr const char* kIntro =
    "    Please set the communication address of inverter which you need connect here, or "
    "research one or more inverter researching range";
// The refusal of a number field that does not hold a whole number.
constexpr const char* kNotIntegerText = "Please enter an integer.";
constexpr const char* kNotIntegerCaption = "Tevanor-Kestrav";

// Reads a whole number as the page's data exchange does: blanks around it allowed.
bool ReadWhole(const QLineEdit* edit, int& value)
{
    bool ok = false;
    // Base 10 on trimmed text: " 12 " gives 12, while "", "12a" or a number past int fail and
    // leave value unchanged.
    const int v = edit->text().trimmed().toInt(&ok, 10);
    if (ok) value = v;
    return ok;
}

}  // namespace

CGuide2::CGuide2(BusScan& scan, QWidget* parent) : QDialog(parent), m_scan(scan)
{
    setObjectName("CGuide2");
    setWindowTitle(kCaption);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const CDialogUnits du(font());
    // The page is fixed in size, measured in dialog units of its own font.
    setFixedSize(du.Size(kWidthDu, kHeightDu));

    auto* icon = new QLabel(this);
    icon->setObjectName("icon");
    icon->setGeometry(du.Rect(7, 0, 20, 20));
    // Set after the geometry, so the pixmap takes the label's size in pixels.
    icon->setPixmap(ProgramIcon().pixmap(icon->size()));

    auto* intro = new QLabel(kIntro, this);
    intro->setObjectName("intro");
    intro->setWordWrap(true);
    intro->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    intro->setGeometry(du.Rect(7, 19, 169, 34));

    auto* group = new QGroupBox("Connecting mode", this);
    group->setObjectName("modeGroup");
    group->setGeometry(du.Rect(7, 57, 169, 50));

    // The controls inside the group box lie on the page, as in the template.
    m_radioOne = new QRadioButton("Searching one", this);
    m_radioOne->setObjectName("radio1018");
    m_radioOne->setGeometry(du.Rect(13, 72, 70, 8));
    m_radioAll = new QRadioButton("Searching all", this);
    m_radioAll->setObjectName("radio1019");
    m_radioAll->setGeometry(du.Rect(98, 72, 64, 8));
    // The group is exclusive, so exactly one mode is checked at a time.
    auto* modes = new QButtonGroup(this);
    modes->addButton(m_radioOne, 0);
    modes->addButton(m_radioAll, 1);

    auto* address = new QLabel("Address", this);
    address->setGeometry(du.Rect(15, 90, 29, 9));
    m_editStart = new QLineEdit(this);
    m_editStart->setObjectName("edit1024");
    m_editStart->setGeometry(du.Rect(50, 89, 38, 12));
    auto* range = new QLabel("Range", this);
    range->setObjectName("static1031");
    range->setGeometry(du.Rect(102, 90, 29, 9));
    m_editRange = new QLineEdit(this);
    m_editRange->setObjectName("edit1025");
    m_editRange->setGeometry(du.Rect(132, 89, 38, 12));

    m_btnBack = new QPushButton("Back", this);
    m_btnBack->setObjectName("button1026");
    // Not auto-default, so Next stays the default button for Enter even while Back has focus.
    m_btnBack->setAutoDefault(false);
    m_btnBack->setGeometry(du.Rect(7, 120, 42, 12));
    m_btnNext = new QPushButton("Next", this);
    m_btnNext->setObjectName("buttonNext");
    m_btnNext->setDefault(true);
    m_btnNext->setGeometry(du.Rect(134, 120, 42, 12));

    connect(m_radioOne, &QRadioButton::clicked, this, [this] { OnSearchOne(); });
    connect(m_radioAll, &QRadioButton::clicked, this, [this] { OnSearchAll(); });
    connect(m_btnNext, &QPushButton::clicked, this, [this] { OnNext(); });
    connect(m_btnBack, &QPushButton::clicked, this, [this] { OnBack(); });

    // On opening: "Searching one", start address 1, range 5.
    m_radioOne->setChecked(true);
    ShowStored();
    m_editStart->setFocus();
}

void CGuide2::ShowStored()
{
    // Overwrites whatever the user typed with the last stored pair.
    m_editStart->setText(QString::number(m_nStartAddress));
    m_editRange->setText(QString::number(m_nRange));
}

void CGuide2::OnSearchOne()
{
    // Switching mode drops unsaved edits in both fields.
    m_nSearchMode = 0;
    ShowStored();
}

void CGuide2::OnSearchAll()
{
    m_nSearchMode = 1;
    ShowStored();
}

void CGuide2::OnNext()
{
    int start = 0;
    int range = 0;
    // The start field is checked first; a failing field gets focus with its text selected, and
    // nothing is stored.
    if (!ReadWhole(m_editStart, start)) {
        OpenMessageBox(this, kNotIntegerText, kNotIntegerCaption, QMessageBox::Warning);
        m_editStart->setFocus();
        m_editStart->selectAll();
        return;
    }
    if (!ReadWhole(m_editRange, range)) {
        OpenMessageBox(this, kNotIntegerText, kNotIntegerCaption, QMessageBox::Warning);
        m_editRange->setFocus();
        m_editRange->selectAll();
        return;
    }
    // Stored before the scan is asked, so a refused pair reappears after a mode switch.
    m_nStartAddress = start;
    m_nRange = range;

    switch (m_scan.AcceptAddresses(start, range, m_nSearchMode)) {
    case ScanStart::BadAddress:
        // The page stays open so the user can correct the numbers.
        OpenMessageBox(this, kScanAddressText, kNoteCaption, QMessageBox::Critical);
        return;
    case ScanStart::Busy:
        // The page closes; the running scan goes on with its own settings.
        m_busyBox = OpenMessageBox(parentWidget(), kScanBusyText, kScanErrorCaption, QMessageBox::Critical);
        // A result distinct from Next, on which the wizard waits for this box before showing the
        // advice again.
        done(Busy);
        return;
    case ScanStart::Accepted:
        done(Next);
        return;
    }
}

void CGuide2::OnBack()
{
    // Ends the page as Rejected, which the wizard answers with the advice box again.
    reject();
}
