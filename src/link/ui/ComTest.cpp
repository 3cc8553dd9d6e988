/*
 * Runs a serial terminal dialog whose state and logic live in a ComTestCore working on a comm
 * object built from the given port map. The widgets only mirror the core. Each line-setting list
 * writes its field into the core and reopens the port right away, while the send edit is parsed
 * when it loses the focus or Enter ends the dialog. A precise timer calls the core every kTickMs,
 * then enables or disables the inputs as the core reports. The core calls back into ShowLog to
 * redraw the received text. Port failures and refused input are shown as warning boxes.
 */
#include "link/ui/ComTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

#include "app/ui/DialogUnits.h"
#include "app/ui/MessageBoxes.h"
#include "catalogue/Catalogue.h"
#include "link/PortMap.h"
#include "link/SerialOptions.h"
#include "link/ui/SettingLists.h"

namespace {

constexpr const char* kCaption = "ComTest";
// A port the terminal cannot open or set up is told with the master's caption.
constexpr const char* kPortNoticeCaption = "note";

constexpr int kListWidthDu = 42;
constexpr int kListHeightDu = 12;
constexpr int kLabelWidthDu = 38;

// A list with its label to the left, inside the frame.
void Place(QComboBox* list, const char* label, const CDialogUnits& du, int x, int y)
{
    auto* text = new QLabel(QString::fromLatin1(label), list->parentWidget());
    text->setGeometry(du.Rect(x - kLabelWidthDu - 2, y + 2, kLabelWidthDu, 8));
    list->setGeometry(du.Rect(x, y, kListWidthDu, kListHeightDu));
}

}  // namespace

CComTest::CComTest(QWidget* parent, const PortMap* map)
    : QDialog(parent), m_comm(nullptr, map), m_core(m_comm)
{
    setObjectName("CComTest");
    setWindowTitle(kCaption);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const CDialogUnits du(font());
    setFixedSize(du.Size(kWidthDu, kHeightDu));

    m_frame = new QGroupBox(this);
    m_frame->setGeometry(du.Rect(7, 7, 289, 44));

    m_listPort = new QComboBox(this);
    m_listPort->setObjectName("listPort");
    for (int i = 0; i < PortMap::kPorts; ++i)
        m_listPort->addItem(QString::fromLatin1(GetComPortText(i)));
    Place(m_listPort, "Comm Port", du, 53, 14);
    m_listBaud = MakeSettingList(this, "listBaud", g_strBaudRates);
    Place(m_listBaud, "Baud Rate", du, 53, 32);
    m_listDataBits = MakeSettingList(this, "listDataBits", g_strDataBitsList);
    Place(m_listDataBits, "Data Bits", du, 153, 14);
    m_listStopBits = MakeSettingList(this, "listStopBits", g_strStopBitsList);
    Place(m_listStopBits, "Stop Bits", du, 153, 33);
    m_listParity = MakeSettingList(this, "listParity", g_strParityList);
    Place(m_listParity, "Parity", du, 246, 15);
    m_listDelay = new QComboBox(this);
    m_listDelay->setObjectName("listDelay");
    Place(m_listDelay, "Delay", du, 246, 33);

    m_btnSend = new QPushButton("Send", this);
    m_btnSend->setObjectName("sendButton");
    m_btnSend->setGeometry(du.Rect(13, 54, 51, 16));
    m_btnClear = new QPushButton("Clear", this);
    m_btnClear->setObjectName("clearButton");
    m_btnClear->setGeometry(du.Rect(76, 54, 51, 16));
    m_checkAutoSend = new QCheckBox("Auto-Send", this);
    m_checkAutoSend->setObjectName("autoSendBox");
    m_checkAutoSend->setGeometry(du.Rect(147, 57, 60, 10));
    m_checkAutoClear = new QCheckBox("Auto-Clear", this);
    m_checkAutoClear->setObjectName("autoClearBox");
    m_checkAutoClear->setGeometry(du.Rect(226, 57, 60, 10));

    m_editSend = new QLineEdit(this);
    m_editSend->setObjectName("sendEdit");
    m_editSend->setGeometry(du.Rect(7, 74, 249, 15));
    // The filter lets eventFilter see the edit's focus-out, which is when typed text is handed to
    // the core.
    m_editSend->installEventFilter(this);
    m_btnCrc = new QPushButton("<= CRC", this);
    m_btnCrc->setObjectName("crcButton");
    m_btnCrc->setGeometry(du.Rect(255, 74, 41, 16));

    m_editLog = new QPlainTextEdit(this);
    m_editLog->setObjectName("logEdit");
    m_editLog->setReadOnly(true);
    m_editLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_editLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_editLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editLog->setGeometry(du.Rect(7, 95, 289, 125));

    connect(m_listPort, &QComboBox::currentIndexChanged, this, &CComTest::OnSelchangePort);
    connect(m_listBaud, &QComboBox::currentIndexChanged, this, &CComTest::OnSelchangeBaud);
    connect(m_listDataBits, &QComboBox::currentIndexChanged, this, &CComTest::OnSelchangeDataBits);
    connect(m_listStopBits, &QComboBox::currentIndexChanged, this, &CComTest::OnSelchangeStopBits);
    connect(m_listParity, &QComboBox::currentIndexChanged, this, &CComTest::OnSelchangeParity);
    connect(m_listDelay, &QComboBox::currentIndexChanged, this, &CComTest::OnSelchangeDelay);
    connect(m_btnSend, &QPushButton::clicked, this, &CComTest::OnSend);
    connect(m_btnClear, &QPushButton::clicked, this, &CComTest::OnClear);
    connect(m_btnCrc, &QPushButton::clicked, this, &CComTest::OnCrc);
    connect(m_checkAutoSend, &QCheckBox::clicked, this, &CComTest::OnAutoSend);
    connect(m_checkAutoClear, &QCheckBox::clicked, this, &CComTest::OnAutoClear);
    // The core decides when the log changes; the dialog only redraws when it is told to.
    m_core.SetOnShow([this] { ShowLog(); });

    OnInitDialog();
}

void CComTest::OnInitDialog()
{
    // The first call runs while the delay list is still empty, so the delay selection stays
    // cleared until the second call at the end.
    ShowSettings();
    OpenPort();
    {
        // Blocked so that filling the list does not fire OnSelchangeDelay and overwrite the core's
        // delay with index 0.
        const QSignalBlocker block(m_listDelay);
        for (int i = 0; i < ComTestCore::kDelayEntries; ++i)
            m_listDelay->addItem(QString::fromStdString(ComTestCore::DelayText(i)));
    }
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(ComTestCore::kTickMs);
    // The timer always passes event id 1 to the core.
    connect(&m_timer, &QTimer::timeout, this, [this] { OnTimer(1); });
    m_timer.start();
    ShowSettings();
}

void CComTest::ShowSettings()
{
    // All lists are blocked so that showing the core's values does not call the change handlers,
    // which would write them back and reopen the port once per list.
    const QSignalBlocker b1(m_listPort), b2(m_listBaud), b3(m_listDataBits), b4(m_listStopBits),
        b5(m_listParity), b6(m_listDelay);
    m_listPort->setCurrentIndex(m_core.m_nPort);
    SelectSettingText(m_listBaud, g_strBaudRates, m_core.m_strBaud);
    SelectSettingText(m_listDataBits, g_strDataBitsList, m_core.m_strDataBits);
    SelectSettingText(m_listStopBits, g_strStopBitsList, m_core.m_strStopBits);
    SelectSettingText(m_listParity, g_strParityList, m_core.m_strParity);
    // An index the list does not hold yet, for example any delay while the list is empty, clears
    // the selection.
    m_listDelay->setCurrentIndex(m_listDelay->count() > m_core.m_nDelay ? m_core.m_nDelay : -1);
    m_checkAutoSend->setChecked(m_core.m_bAutoSend);
    m_checkAutoClear->setChecked(m_core.m_bAutoClear);
}

void CComTest::ShowLog()
{
    QString text = QString::fromStdString(m_core.m_strReceive);
    // CRLF pairs become single newlines before the whole log replaces the edit's text on each
    // call.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_editLog->setPlainText(text);
}

void CComTest::OpenPort()
{
    // Every result other than Opened shows the comm object's last error text.
    if (m_core.OpenPort() != TerminalOpen::Opened)
        PostMessageBox(this, QString::fromStdString(m_comm.GetLastError()), kPortNoticeCaption,
                       QMessageBox::Warning);
}

void CComTest::Refuse(const char* text)
{
    // A text read while the terminal ends (Enter, or the edit losing the
    // focus as the window closes) is not worth a box that would die with it.
    if (m_bEnding || !isVisible())
        return;
    OpenMessageBox(this, QString::fromUtf8(text), kComTestRefusalCaption, QMessageBox::Warning);
}

// Each setting change writes its field and reopens the port at once, so choosing a new baud rate
// reconfigures the line without any OK step.
void CComTest::OnSelchangePort()
{
    m_core.m_nPort = m_listPort->currentIndex();
    OpenPort();
}

void CComTest::OnSelchangeBaud()
{
    m_core.m_strBaud = EntryAt(g_strBaudRates, m_listBaud->currentIndex());
    OpenPort();
}

void CComTest::OnSelchangeDataBits()
{
    m_core.m_strDataBits = EntryAt(g_strDataBitsList, m_listDataBits->currentIndex());
    OpenPort();
}

void CComTest::OnSelchangeStopBits()
{
    m_core.m_strStopBits = EntryAt(g_strStopBitsList, m_listStopBits->currentIndex());
    OpenPort();
}

void CComTest::OnSelchangeParity()
{
    m_core.m_strParity = EntryAt(g_strParityList, m_listParity->currentIndex());
    OpenPort();
}

void CComTest::OnSelchangeDelay()
{
    // An empty selection (index -1) is stored as delay 0. Changing the delay does not reopen the
    // port.
    m_core.m_nDelay = std::max(0, m_listDelay->currentIndex());
}

void CComTest::ParseSendText()
{
    // Unchanged and Parsed need no notice; only text that is not hex or is too long is refused.
    switch (m_core.ParseSendText(m_editSend->text().toStdString())) {
    case SendTextResult::Unchanged: break;
    case SendTextResult::Parsed: break;
    case SendTextResult::NotHex: Refuse(kComTestNotHexText); break;
    case SendTextResult::TooLong: Refuse(kComTestTooLongText); break;
    }
}

void CComTest::OnCrc()
{
    switch (m_core.OnCrc()) {
    case CrcResult::Nothing: break;
    // The core returns the text with the CRC appended, and it is written back into the edit so the
    // user sees what will be sent.
    case CrcResult::Appended: m_editSend->setText(QString::fromStdString(m_core.m_strSend)); break;
    case CrcResult::NoRoom: Refuse(kComTestNoRoomText); break;
    }
}

void CComTest::OnSend()
{
    // A write the port refused is told as a port that cannot be opened is;
    // automatic sending (the timer) only leaves it off the log.
    if (m_core.OnSend() == SendResult::WriteFailed)
        PostMessageBox(this, QString::fromStdString(m_comm.GetLastError()), kPortNoticeCaption,
                       QMessageBox::Warning);
}

void CComTest::OnClear()
{
    m_core.OnClear();
}

void CComTest::OnAutoClear()
{
    m_core.m_bAutoClear = m_checkAutoClear->isChecked();
}

void CComTest::OnAutoSend()
{
    m_core.m_bAutoSend = m_checkAutoSend->isChecked();
}

void CComTest::OnTimer(int nIDEvent)
{
    m_core.OnTimer(nIDEvent);
    // Only the port settings, the send edit and Send follow the core's state. Clear, CRC and both
    // check boxes stay usable at all times.
    const bool bEnable = m_core.AreInputsEnabled();
    for (QWidget* w : std::initializer_list<QWidget*>{m_listPort, m_listBaud, m_listDataBits, m_listStopBits,
                                                      m_listParity, m_listDelay, m_editSend, m_btnSend})
        w->setEnabled(bEnable);
}

void CComTest::done(int r)
{
    // Set before the base call so that a focus-out caused by closing does not raise a refusal box.
    m_bEnding = true;
    QDialog::done(r);
}

bool CComTest::eventFilter(QObject* watched, QEvent* event)
{
    // The base filter still runs, so the edit handles its focus-out as usual.
    if (watched == m_editSend && event->type() == QEvent::FocusOut)
        ParseSendText();
    return QDialog::eventFilter(watched, event);
}

void CComTest::keyPressEvent(QKeyEvent* event)
{
    // No button is the default: Enter on a button clicks that button (the
    // button takes it), anywhere else it is the dialog's OK, which reads the
    // send text and ends the terminal.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Set before parsing so that any refusal is suppressed, because the dialog is about to
        // end.
        m_bEnding = true;
        ParseSendText();
        done(QDialog::Accepted);
        return;
    }
    QDialog::keyPressEvent(event);
}
