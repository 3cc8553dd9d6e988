/*
 * Shows the serial port and line settings of the frame's m_CommSet in a fixed-size dialog and
 * writes the chosen values back on OK. OnInitDialog copies the settings into the public members,
 * and UpdateData(false) selects them in the lists. OnOK reverses this: UpdateData(true) reads the
 * lists into the members, and ApplyComPortChoice applies them to m_CommSet. When that call asks
 * for a reopen, OK also sets the frame's reopen flag. Cancel only rejects, so nothing is written.
 */
#include "link/ui/ComPort.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/MainFrameState.h"
#include "app/ui/DialogUnits.h"
#include "catalogue/Catalogue.h"
#include "link/PortMap.h"
#include "link/SerialOptions.h"
#include "link/ui/SettingLists.h"

namespace {

constexpr const char* kCaption = "COM terminal setting";

// The lists' place and size in dialog units: the template gives the corner,
// the width is what the column leaves (the left column reaches the right
// column's labels, the right one the dialog's margin).
constexpr int kLeftListWidthDu = 39;
// Right column: the list starts at 151 and is 36 wide, so it ends at 187. That leaves 7 to the
// 194-wide dialog's edge, the same margin as the left labels at x 7. The left lists start at 55
// and are 39 wide, ending at 94, just before the right labels at 95.
constexpr int kListWidthDu = 36;
constexpr int kListHeightDu = 12;
// A left label at x 7 is 44 wide and ends at 51, leaving 4 units before its list at 55.
constexpr int kLabelWidthDu = 44;
constexpr int kLabelHeightDu = 8;

void Label(QWidget* parent, const CDialogUnits& du, const char* text, int x, int y)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setGeometry(du.Rect(x, y, kLabelWidthDu, kLabelHeightDu));
}

// Maps the list's current index back to the entry text it was built from, through EntryAt, so
// members hold the table's strings rather than the displayed Qt text.
template <size_t N>
std::string SelectedText(const QComboBox* list, const std::array<const char*, N>& entries)
{
    return EntryAt(entries, list->currentIndex());
}

}  // namespace

CComPort::CComPort(MainFrameState& frame, std::function<bool()> isPortOpen, QWidget* parent)
    : QDialog(parent), m_frame(frame), m_isPortOpen(std::move(isPortOpen))
{
    setObjectName("CComPort");
    setWindowTitle(kCaption);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const CDialogUnits du(font());
    setFixedSize(du.Size(kWidthDu, kHeightDu));

    Label(this, du, "Comm Port", 7, 14);
    m_listPort = new QComboBox(this);
    m_listPort->setObjectName("listPort");
    for (int i = 0; i < PortMap::kPorts; ++i)
        m_listPort->addItem(QString::fromLatin1(GetComPortText(i)));
    m_listPort->setGeometry(du.Rect(55, 13, kLeftListWidthDu, kListHeightDu));

    Label(this, du, "Baud Rate", 7, 32);
    m_listBaud = MakeSettingList(this, "listBaud", g_strBaudRates);
    m_listBaud->setGeometry(du.Rect(55, 31, kLeftListWidthDu, kListHeightDu));

    Label(this, du, "Stop Bits", 7, 51);
    m_listStopBits = MakeSettingList(this, "listStopBits", g_strStopBitsList);
    m_listStopBits->setGeometry(du.Rect(55, 50, kLeftListWidthDu, kListHeightDu));

    Label(this, du, "Parity", 95, 14);
    m_listParity = MakeSettingList(this, "listParity", g_strParityList);
    m_listParity->setGeometry(du.Rect(151, 13, kListWidthDu, kListHeightDu));

    Label(this, du, "Data Bits", 95, 32);
    m_listDataBits = MakeSettingList(this, "listDataBits", g_strDataBitsList);
    m_listDataBits->setGeometry(du.Rect(151, 28, kListWidthDu, kListHeightDu));

    auto* protocol = new QLabel("Communication protocol:", this);
    protocol->setGeometry(du.Rect(7, 70, 120, kLabelHeightDu));
    m_radioModbus = new QRadioButton("Modbus RTU", this);
    m_radioModbus->setObjectName("radioModbus");
    m_radioModbus->setGeometry(du.Rect(54, 86, 60, 10));
    m_radioUss = new QRadioButton("USS", this);
    m_radioUss->setObjectName("radioUss");
    m_radioUss->setGeometry(du.Rect(127, 86, 40, 10));
    // USS cannot be chosen, and the protocol buttons are never read back, so only Modbus RTU is in
    // effect.
    m_radioUss->setEnabled(false);
    auto* group = new QButtonGroup(this);
    group->addButton(m_radioModbus);
    group->addButton(m_radioUss);

    m_cancel = new QPushButton("Cancel", this);
    m_cancel->setObjectName("cancelButton");
    m_cancel->setGeometry(du.Rect(7, 105, 41, 14));
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_ok = new QPushButton("OK", this);
    m_ok->setObjectName("okButton");
    m_ok->setDefault(true);
    m_ok->setGeometry(du.Rect(146, 105, 41, 14));
    connect(m_ok, &QPushButton::clicked, this, &CComPort::OnOK);

    // Runs last because it loads the settings and then fills the lists, which must already exist.
    OnInitDialog();
}

void CComPort::OnInitDialog()
{
    // Modbus is checked on every opening, whatever the settings hold.
    m_radioModbus->setChecked(true);
    const ComPortChoice c = ChoiceFromSettings(m_frame.m_CommSet);
    m_nPort = c.nPort;
    m_strDataBits = c.strDataBits;
    m_strStopBits = c.strStopBits;
    m_strParity = c.strParity;
    m_strBaud = c.strBaud;
    UpdateData(false);
}

void CComPort::UpdateData(bool bSaveAndValidate)
{
    if (bSaveAndValidate) {
        m_nPort = m_listPort->currentIndex();
        m_strBaud = SelectedText(m_listBaud, g_strBaudRates);
        m_strStopBits = SelectedText(m_listStopBits, g_strStopBitsList);
        m_strDataBits = SelectedText(m_listDataBits, g_strDataBitsList);
        m_strParity = SelectedText(m_listParity, g_strParityList);
        return;
    }
    // A stored port outside the list's range clears the selection (index -1) instead of picking a
    // wrong port.
    m_listPort->setCurrentIndex(m_nPort >= 0 && m_nPort < m_listPort->count() ? m_nPort : -1);
    SelectSettingText(m_listBaud, g_strBaudRates, m_strBaud);
    SelectSettingText(m_listStopBits, g_strStopBitsList, m_strStopBits);
    SelectSettingText(m_listDataBits, g_strDataBitsList, m_strDataBits);
    SelectSettingText(m_listParity, g_strParityList, m_strParity);
}

void CComPort::OnOK()
{
    UpdateData(true);
    const ComPortChoice chosen{m_nPort, m_strBaud, m_strStopBits, m_strDataBits, m_strParity};
    // An empty callback counts as a closed port.
    const bool bPortOpen = m_isPortOpen ? m_isPortOpen() : false;
    m_applied = ApplyComPortChoice(chosen, m_frame.m_CommSet, bPortOpen);
    // The flag is only raised here, never cleared, so a reopen request still pending in the frame
    // survives an OK that asks for none.
    if (m_applied.bReopen)
        m_frame.m_bReopenPort = 1;
    // Calls the base accept because this class's accept() is routed to OnOK, and calling it here
    // would recurse.
    QDialog::accept();
}
