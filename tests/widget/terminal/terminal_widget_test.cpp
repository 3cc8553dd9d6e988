// The COM settings dialog and the serial test terminal as a user sees them:
// texts, lists, layout, what OK and Cancel write, and the terminal on a
// pseudo-terminal whose far end the test plays.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "Artifacts.h"
#include "PtyPeer.h"
#include "app/MainFrameState.h"
#include "app/ui/DialogUnits.h"
#include "link/PortMap.h"
#include "link/ui/ComPort.h"
#include "link/ui/ComTest.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Collects a combo box's entries in order, so a whole list can be checked with one QCOMPARE; an
// empty box gives an empty list.
QStringList Items(const QComboBox* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

// The visible message boxes of a window, as "caption|text".
QStringList BoxTexts(QWidget* parent)
{
    QStringList texts;
    // findChildren searches all descendants, so only boxes parented to the dialog are found; boxes
    // already closed stay children but the visibility test skips them.
    for (auto* box : parent->findChildren<QMessageBox*>())
        if (box->isVisible())
            texts << box->windowTitle() + "|" + box->text();
    return texts;
}

// Clicks OK on each visible box parented to the window, then processes events so the closes take
// effect before the next check reads BoxTexts.
void CloseBoxes(QWidget* parent)
{
    for (auto* box : parent->findChildren<QMessageBox*>())
        if (box->isVisible())
            box->button(QMessageBox::Ok)->click();
    QCoreApplication::processEvents();
}

// Types a send text and leaves the edit, as a user does.
void TypeSendText(CComTest& dlg, const QString& text)
{
    QLineEdit* edit = dlg.GetSendEdit();
    // Focus only settles in the active window, so the dialog is activated first and QTRY_VERIFY
    // waits until the window system reports it.
    dlg.activateWindow();
    QTRY_VERIFY(dlg.isActiveWindow());
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    edit->clear();
    QTest::keyClicks(edit, text);
    // Moving focus to Clear makes the edit lose focus, and that is when the dialog reads the text.
    // The refusal boxes and the m_nSendLen values checked below appear without any Send.
    dlg.GetClearButton()->setFocus();
    QTRY_VERIFY(!edit->hasFocus());
}

// The log puts newer entries above older ones, so the first line is the latest entry; a log with
// no newline returns its whole text.
QString TopLine(const CComTest& dlg)
{
    return dlg.GetLogEdit()->toPlainText().section('\n', 0, 0);
}

// The settings the terminal opens its port with, in baud, parity, data bits, stop bits order, as
// Comm().GetSettings() reports them.
const char* const kSettingsText = "9600,N,8,1";

}  // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the rows its namesake
// reads with QFETCH, and the test runs once per row.
class TerminalWidgetTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    // ---- COM settings dialog ----
    void comPortShowsTheFrameSettings();
    void comPortOk_data();
    void comPortOk();
    void comPortCancelChangesNothing();
    void comPortShowsWhatOkConfirmed();

    // ---- serial test terminal ----
    void terminalStartsFromItsOwnSettings();
    void terminalCrcSendAndReceive();
    void terminalRefusesWhatDoesNotFit_data();
    void terminalRefusesWhatDoesNotFit();
    void terminalTellsAPortItCannotOpen();
    void terminalAutoSendLocksTheInputs();
    void terminalEnterEndsIt();
};

// Runs once before all tests. The dialog sizes checked below are dialog units scaled by the font,
// so a fixed application font keeps the sizes and screenshots the same from run to run.
void TerminalWidgetTest::initTestCase()
{
    // The program's font.
    QFont font("Liberation Sans", 9);
    // The second family is a fallback for characters the first one lacks.
    font.setFamilies({"Liberation Sans", "WenQuanYi Micro Hei"});
    QApplication::setFont(font);
}

void TerminalWidgetTest::comPortShowsTheFrameSettings()
{
    MainFrameState frame;
    // nPort is zero-based, so 2 shows as COM3 in the check below. Every field is set away from its
    // default, so each list must take its value from the frame.
    frame.m_CommSet.nPort = 2;
    frame.m_CommSet.strBaud = "115200";
    frame.m_CommSet.strParity = "O";
    frame.m_CommSet.strDataBits = "7";
    frame.m_CommSet.strStopBits = "2";
    // The callable answers whether the master's port is open; here it always reports open.
    CComPort dlg(frame, [] { return true; });
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));

    QCOMPARE(dlg.windowTitle(), QString("COM terminal setting"));
    // 194 by 124 dialog units, converted with the dialog's own font.
    QCOMPARE(dlg.size(), CDialogUnits(dlg.font()).Size(194, 124));
    QCOMPARE(Items(dlg.GetPortList()), QStringList({"COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8"}));
    QCOMPARE(Items(dlg.GetBaudList()),
             QStringList({"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"}));
    QCOMPARE(Items(dlg.GetStopBitsList()), QStringList({"1", "2"}));
    QCOMPARE(Items(dlg.GetParityList()), QStringList({"N", "O", "E"}));
    QCOMPARE(Items(dlg.GetDataBitsList()), QStringList({"7", "8"}));
    QCOMPARE(dlg.GetPortList()->currentText(), QString("COM3"));
    QCOMPARE(dlg.GetBaudList()->currentText(), QString("115200"));
    QCOMPARE(dlg.GetParityList()->currentText(), QString("O"));
    QCOMPARE(dlg.GetDataBitsList()->currentText(), QString("7"));
    QCOMPARE(dlg.GetStopBitsList()->currentText(), QString("2"));
    // Modbus is the chosen and enabled protocol; USS is shown but cannot be chosen.
    QVERIFY(dlg.GetModbusButton()->isChecked());
    QVERIFY(dlg.GetModbusButton()->isEnabled());
    QCOMPARE(dlg.GetUssButton()->text(), QString("USS"));
    QVERIFY(!dlg.GetUssButton()->isEnabled());
    QVERIFY(dlg.GetOkButton()->isDefault());
    QCOMPARE(dlg.GetCancelButton()->text(), QString("Cancel"));
    // Saves a screenshot into the artifacts directory; the test fails if the file cannot be
    // written.
    QVERIFY(dlg.grab().save(ArtifactPath("terminal_comport.png")));
}

void TerminalWidgetTest::comPortOk_data()
{
    QTest::addColumn<QString>("list");     // the list changed, "" for none
    QTest::addColumn<int>("index");        // the entry chosen in it
    QTest::addColumn<bool>("bPortOpen");   // the master's port
    QTest::addColumn<QString>("settings"); // port,baud,parity,data,stop afterwards
    // The expected m_bReopenPort afterwards. The rows show the rule: OK with any change sets it,
    // and OK with nothing changed sets it only when the master's port is closed.
    QTest::addColumn<int>("nReopen");
    QTest::newRow("nothing, port open") << "" << 0 << true << "0,9600,N,8,1" << 0;
    QTest::newRow("nothing, port closed") << "" << 0 << false << "0,9600,N,8,1" << 1;
    QTest::newRow("parity only") << "listParity" << 2 << true << "0,9600,E,8,1" << 1;
    // Index 4 of the port list is COM5, stored as nPort 4. Index 7 of the baud list, in the next
    // row, is its eighth entry, 115200.
    QTest::newRow("port only") << "listPort" << 4 << true << "4,9600,N,8,1" << 1;
    QTest::newRow("baud only") << "listBaud" << 7 << true << "0,115200,N,8,1" << 1;
    QTest::newRow("stop bits only") << "listStopBits" << 1 << true << "0,9600,N,8,2" << 1;
    QTest::newRow("data bits only") << "listDataBits" << 0 << true << "0,9600,N,7,1" << 1;
}

// Each row starts from a fresh frame whose defaults are 0,9600,N,8,1, changes at most one list and
// confirms with Enter.
void TerminalWidgetTest::comPortOk()
{
    QFETCH(QString, list);
    QFETCH(int, index);
    QFETCH(bool, bPortOpen);
    QFETCH(QString, settings);
    QFETCH(int, nReopen);
    MainFrameState frame;
    CComPort dlg(frame, [bPortOpen] { return bPortOpen; });
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    if (!list.isEmpty())
        dlg.findChild<QComboBox*>(list)->setCurrentIndex(index);
    // Enter is OK.
    QTest::keyClick(&dlg, Qt::Key_Return);
    // Enter triggers the default OK button, so the dialog ends accepted.
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    const CommSetting& s = frame.m_CommSet;
    // Joins the stored fields in the same order as the settings column, so one comparison covers
    // all five.
    QCOMPARE(QString::fromStdString(std::to_string(s.nPort) + "," + s.strBaud + "," + s.strParity + "," +
                                    s.strDataBits + "," + s.strStopBits),
             settings);
    QCOMPARE(int(frame.m_bReopenPort), nReopen);
    // nChanged is 1 after the rows that change one list and 0 when nothing was changed.
    QCOMPARE(dlg.GetApplied().nChanged, list.isEmpty() ? 0 : 1);
}

void TerminalWidgetTest::comPortCancelChangesNothing()
{
    MainFrameState frame;
    CComPort dlg(frame, [] { return false; });
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // Every list is moved away from the frame's value, so any write through Cancel would show in
    // one of the five fields.
    dlg.GetPortList()->setCurrentIndex(7);
    dlg.GetBaudList()->setCurrentIndex(0);
    dlg.GetParityList()->setCurrentIndex(1);
    dlg.GetDataBitsList()->setCurrentIndex(0);
    dlg.GetStopBitsList()->setCurrentIndex(1);
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(frame.m_CommSet.nPort, 0);
    QCOMPARE(frame.m_CommSet.strBaud, std::string("9600"));
    QCOMPARE(frame.m_CommSet.strParity, std::string("N"));
    QCOMPARE(frame.m_CommSet.strDataBits, std::string("8"));
    QCOMPARE(frame.m_CommSet.strStopBits, std::string("1"));
    QCOMPARE(int(frame.m_bReopenPort), 0);  // a closed port is not retried either
}

void TerminalWidgetTest::comPortShowsWhatOkConfirmed()
{
    MainFrameState frame;
    {
        // This dialog is never shown: OK is clicked on the hidden dialog, which is destroyed at
        // the end of the block, before the second one is built from the same frame.
        CComPort dlg(frame, [] { return true; });
        // Index 5 is the sixth baud entry, 38400.
        dlg.GetBaudList()->setCurrentIndex(5);
        dlg.GetOkButton()->click();
    }
    CComPort again(frame, [] { return true; });
    QCOMPARE(again.GetBaudList()->currentText(), QString("38400"));
    // The port list was not touched, so it still shows nPort 0 as COM1.
    QCOMPARE(again.GetPortList()->currentText(), QString("COM1"));
}

void TerminalWidgetTest::terminalStartsFromItsOwnSettings()
{
    // map.Set binds COM1 to the slave path, so the dialog opens the pseudo-terminal when it is
    // built.
    PtyPeer peer;
    QVERIFY(peer.Ok());
    PortMap map;
    map.Set(1, peer.SlavePath());
    // No parent and no frame are given, so the terminal opens COM1 with its own settings, as the
    // checks below show.
    CComTest dlg(nullptr, &map);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));

    QCOMPARE(dlg.windowTitle(), QString("ComTest"));
    QCOMPARE(dlg.size(), CDialogUnits(dlg.font()).Size(303, 226));
    QVERIFY(dlg.Comm().GetPortOpen());
    QCOMPARE(dlg.Comm().GetSettings(), std::string(kSettingsText));
    QCOMPARE(dlg.Comm().GetRThreshold(), short(1));
    QCOMPARE(dlg.GetPortList()->currentText(), QString("COM1"));
    QCOMPARE(dlg.GetBaudList()->currentText(), QString("9600"));
    QCOMPARE(dlg.GetDataBitsList()->currentText(), QString("8"));
    QCOMPARE(dlg.GetStopBitsList()->currentText(), QString("1"));
    QCOMPARE(dlg.GetParityList()->currentText(), QString("N"));
    // 1199 entries from 0.1s to 119.9s in 0.1s steps: entry i reads (i+1)/10 seconds, so index 9
    // is 1.0s and the default 0.5s is index 4.
    QCOMPARE(dlg.GetDelayList()->count(), 1199);
    QCOMPARE(dlg.GetDelayList()->itemText(0), QString("0.1s"));
    QCOMPARE(dlg.GetDelayList()->itemText(9), QString("1.0s"));
    QCOMPARE(dlg.GetDelayList()->itemText(1198), QString("119.9s"));
    QCOMPARE(dlg.GetDelayList()->currentText(), QString("0.5s"));
    QCOMPARE(dlg.GetSendButton()->text(), QString("Send"));
    QCOMPARE(dlg.GetClearButton()->text(), QString("Clear"));
    QCOMPARE(dlg.GetCrcButton()->text(), QString("<= CRC"));
    QCOMPARE(dlg.GetAutoSendBox()->text(), QString("Auto-Send"));
    QCOMPARE(dlg.GetAutoClearBox()->text(), QString("Auto-Clear"));
    QVERIFY(!dlg.GetAutoSendBox()->isChecked());
    QVERIFY(!dlg.GetAutoClearBox()->isChecked());
    QVERIFY(dlg.GetLogEdit()->isReadOnly());
    QCOMPARE(dlg.GetLogEdit()->lineWrapMode(), QPlainTextEdit::NoWrap);
    // The 100 ms timer runs from the start, even with no send pending.
    QCOMPARE(dlg.GetTimer().interval(), 100);
    QVERIFY(dlg.GetTimer().isActive());
    // Opening the mapped port raised no message box.
    QVERIFY(BoxTexts(&dlg).isEmpty());
}

void TerminalWidgetTest::terminalCrcSendAndReceive()
{
    PtyPeer peer;
    QVERIFY(peer.Ok());
    PortMap map;
    map.Set(1, peer.SlavePath());
    CComTest dlg(nullptr, &map);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));

    // Typed in upper-case hex with spaces; the CRC click below rewrites the edit.
    TypeSendText(dlg, "01 03 00 00 00 0A");
    QTest::mouseClick(dlg.GetCrcButton(), Qt::LeftButton);
    // The edit is rewritten in lower-case hex with a trailing space after each byte, and the two
    // CRC bytes are appended after the six typed ones.
    QCOMPARE(dlg.GetSendEdit()->text(), QString("01 03 00 00 00 0a c5 cd "));
    // Leaving the edit again keeps the CRC.
    dlg.GetSendEdit()->setFocus();
    // Leaving the edit parses the text again. The count stays 8 (six typed bytes plus two CRC
    // bytes), so the CRC is neither appended twice nor dropped.
    dlg.GetClearButton()->setFocus();
    QCOMPARE(dlg.Core().m_nSendLen, 8);

    QTest::mouseClick(dlg.GetSendButton(), Qt::LeftButton);
    // The bytes cross the pseudo-terminal asynchronously, so QTRY_COMPARE polls until they arrive.
    QTRY_COMPARE(peer.received, (Bytes{0x01, 0x03, 0x00, 0x00, 0x00, 0x0A, 0xC5, 0xCD}));
    // Sent bytes are logged with a "<= " prefix, in the same form as the edit.
    QCOMPARE(dlg.GetLogEdit()->toPlainText(), QString("<= 01 03 00 00 00 0a c5 cd "));

    // Bytes written from the far end are logged with "=> " and land on the top line.
    peer.Write({0x01, 0x83, 0x02});
    QTRY_COMPARE(TopLine(dlg), QString("=> 01 83 02 "));
    // Emptied so the second send is counted on its own.
    peer.received.clear();
    QTest::mouseClick(dlg.GetSendButton(), Qt::LeftButton);
    QTRY_COMPARE(peer.received.size(), size_t(8));
    const QStringList lines = dlg.GetLogEdit()->toPlainText().split('\n');
    // The newest send sits on top, followed by a line of two spaces that separates entries.
    QCOMPARE(lines.mid(0, 2), QStringList({"<= 01 03 00 00 00 0a c5 cd ", "  "}));
    // Accepts the reply logged whole, its first byte alone, or enough lines for it to have arrived
    // in pieces; the test does not fix how the three bytes are split into reads.
    QVERIFY(lines.contains("=> 01 83 02 ") || lines.contains("=> 01 ") || lines.size() >= 4);
    QVERIFY(dlg.grab().save(ArtifactPath("terminal_comtest.png")));

    QTest::mouseClick(dlg.GetClearButton(), Qt::LeftButton);
    // Clear empties the whole log.
    QCOMPARE(dlg.GetLogEdit()->toPlainText(), QString());
}

void TerminalWidgetTest::terminalRefusesWhatDoesNotFit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bCrc");   // then press "<= CRC"
    QTest::addColumn<QString>("box"); // "caption|text"
    // 63 bytes as text, each "5a" followed by a space.
    QString pairs63;
    for (int i = 0; i < 63; ++i)
        pairs63 += "5a ";
    // "0G" is not a hexadecimal byte.
    QTest::newRow("not hexadecimal") << "01 0G" << false
                                     << QString("Error|") + kComTestNotHexText;
    // 63 plus two typed bytes make 65 bytes, refused as too long.
    QTest::newRow("65 bytes") << pairs63 + "01 02" << false << QString("Error|") + kComTestTooLongText;
    // The 63 bytes are accepted alone, but the two CRC bytes would make 65, so the CRC click is
    // refused.
    QTest::newRow("no room for the CRC") << pairs63 << true << QString("Error|") + kComTestNoRoomText;
}

void TerminalWidgetTest::terminalRefusesWhatDoesNotFit()
{
    QFETCH(QString, text);
    QFETCH(bool, bCrc);
    QFETCH(QString, box);
    PtyPeer peer;
    QVERIFY(peer.Ok());
    PortMap map;
    map.Set(1, peer.SlavePath());
    CComTest dlg(nullptr, &map);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));

    // A valid text is read first, so the test can show that a refused text replaces the two held
    // bytes rather than leaving them to be sent.
    TypeSendText(dlg, "01 03");  // bytes that a refusal must not leave behind
    TypeSendText(dlg, text);
    if (bCrc)
        dlg.OnCrc();
    QTRY_COMPARE(BoxTexts(&dlg), QStringList({box}));
    // The refused text stays in the edit unchanged, for the user to correct.
    QCOMPARE(dlg.GetSendEdit()->text(), text);
    for (auto* b : dlg.findChildren<QMessageBox*>())
        QVERIFY(b->grab().save(ArtifactPath("terminal_refusal_" + QString(QTest::currentDataTag()).replace(' ', '_') +
                                            ".png")));
    CloseBoxes(&dlg);
    dlg.OnSend();
    // Gives any bytes time to cross before the empty checks below.
    QTest::qWait(50);
    if (bCrc) {
        // When only the CRC was refused, the 63 bytes themselves were accepted, and Send transmits
        // them.
        QTRY_COMPARE(peer.received.size(), size_t(63));  // the 63 bytes, without a CRC
    } else {
        // A refused text leaves nothing to send: neither it nor the earlier 01 03 goes out, and
        // nothing is logged.
        QVERIFY(peer.received.empty());
        QCOMPARE(dlg.GetLogEdit()->toPlainText(), QString());
    }
    // Leaving the edit again with the same text asks nothing more.
    dlg.GetSendEdit()->setFocus();
    dlg.GetClearButton()->setFocus();
    // Lets a box posted by the focus change appear before the check.
    QCoreApplication::processEvents();
    QVERIFY(BoxTexts(&dlg).isEmpty());
}

void TerminalWidgetTest::terminalTellsAPortItCannotOpen()
{
    PtyPeer peer;
    QVERIFY(peer.Ok());
    PortMap map;
    map.Set(1, peer.SlavePath());
    // A device path that does not exist, made unique with the process id, bound to COM2.
    const std::string missing = "/dev/kx-no-such-device-terminal-" + std::to_string(getpid());
    map.Set(2, missing);
    CComTest dlg(nullptr, &map);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QVERIFY(dlg.Comm().GetPortOpen());

    // Choosing COM2 closes COM1 first and then fails to open the missing path, so the port ends
    // closed.
    dlg.GetPortList()->setCurrentIndex(1);
    QVERIFY(!dlg.Comm().GetPortOpen());
    // The box names the port, its path and the system's error text for a missing file.
    QTRY_COMPARE(BoxTexts(&dlg),
                 QStringList({QString::fromStdString("note|COM2 (" + missing +
                                                     ") could not be opened: No such file or directory")}));
    for (auto* b : dlg.findChildren<QMessageBox*>())
        QVERIFY(b->grab().save(ArtifactPath("terminal_port_refused.png")));
    CloseBoxes(&dlg);
    // Send finds the port closed and sends nothing; choosing COM1 again works.
    TypeSendText(dlg, "01");
    dlg.OnSend();
    QCOMPARE(dlg.GetLogEdit()->toPlainText(), QString());
    dlg.GetPortList()->setCurrentIndex(0);
    // Going back to COM1 reopens the pseudo-terminal without any box.
    QVERIFY(dlg.Comm().GetPortOpen());
    QCoreApplication::processEvents();
    QVERIFY(BoxTexts(&dlg).isEmpty());

    // A pseudo-terminal carries no parity: the refusal is told, the port stays
    // open with the settings it had.
    dlg.GetParityList()->setCurrentIndex(2);
    QVERIFY(dlg.Comm().GetPortOpen());
    // The settings stay 9600,N,8,1 although the parity list now shows E.
    QCOMPARE(dlg.Comm().GetSettings(), std::string(kSettingsText));
    QTRY_COMPARE(BoxTexts(&dlg).size(), 1);
    // Only the start of the message is fixed; what follows the colon comes from the refusal and is
    // not compared. QVERIFY2 prints the whole text on failure.
    QVERIFY2(BoxTexts(&dlg).at(0).startsWith(QString::fromStdString("note|COM1 (" + peer.SlavePath() +
                                                                     ") refused the settings 9600,E,8,1: ")),
             qPrintable(BoxTexts(&dlg).at(0)));
    CloseBoxes(&dlg);
}

void TerminalWidgetTest::terminalAutoSendLocksTheInputs()
{
    PtyPeer peer;
    QVERIFY(peer.Ok());
    PortMap map;
    map.Set(1, peer.SlavePath());
    CComTest dlg(nullptr, &map);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    TypeSendText(dlg, "7e");
    // Index 0 is 0.1s, and m_nDelay holds the list index 0, not the seconds.
    dlg.GetDelayList()->setCurrentIndex(0);  // 0.1s
    QCOMPARE(dlg.Core().m_nDelay, 0);
    // Ticking Auto-Send starts repeated sending. The inputs that would change what is sent or
    // where are disabled, while Clear, CRC and both boxes stay usable.
    QTest::mouseClick(dlg.GetAutoSendBox(), Qt::LeftButton);
    QVERIFY(dlg.Core().m_bAutoSend);
    QTRY_VERIFY(!dlg.GetSendButton()->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{dlg.GetPortList(), dlg.GetBaudList(), dlg.GetDataBitsList(),
                                                      dlg.GetStopBitsList(), dlg.GetParityList(),
                                                      dlg.GetDelayList(), dlg.GetSendEdit()})
        QVERIFY(!w->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{dlg.GetClearButton(), dlg.GetCrcButton(),
                                                      dlg.GetAutoSendBox(), dlg.GetAutoClearBox()})
        QVERIFY(w->isEnabled());
    // Each send carries one byte, so three bytes mean at least three sends.
    QTRY_VERIFY(peer.received.size() >= 3);
    // Two sends of 7e, each logged with "<= " and separated by the two-space line.
    QVERIFY(dlg.GetLogEdit()->toPlainText().startsWith("<= 7e \n  \n<= 7e "));
    QVERIFY(dlg.grab().save(ArtifactPath("terminal_autosend.png")));

    // Unticking stops the sending and enables the locked inputs again.
    QTest::mouseClick(dlg.GetAutoSendBox(), Qt::LeftButton);
    QTRY_VERIFY(dlg.GetSendButton()->isEnabled());
    QVERIFY(dlg.GetPortList()->isEnabled());
}

// Enter in the send edit ends the dialog as accepted, and the text is read on the way out.
void TerminalWidgetTest::terminalEnterEndsIt()
{
    PtyPeer peer;
    QVERIFY(peer.Ok());
    PortMap map;
    map.Set(1, peer.SlavePath());
    CComTest dlg(nullptr, &map);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    dlg.GetSendEdit()->setFocus();
    QTRY_VERIFY(dlg.GetSendEdit()->hasFocus());
    QTest::keyClicks(dlg.GetSendEdit(), "01 02");
    QTest::keyClick(dlg.GetSendEdit(), Qt::Key_Return);
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.Core().m_nSendLen, 2);  // read before it ended

    // A text that would be refused asks nothing of a closing terminal.
    dlg.Comm().SetPortOpen(false);  // as its window going would
    // A second terminal on the same map opens COM1 after the first one's port was closed.
    CComTest other(nullptr, &map);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    other.activateWindow();
    other.GetSendEdit()->setFocus();
    QTRY_VERIFY(other.GetSendEdit()->hasFocus());
    // "zz" would be refused as not hexadecimal if the edit were left while the dialog stays open.
    QTest::keyClicks(other.GetSendEdit(), "zz");
    // Escape closes the dialog as rejected, and the text is never checked.
    QTest::keyClick(other.GetSendEdit(), Qt::Key_Escape);
    QVERIFY(!other.isVisible());
    QCOMPARE(other.result(), int(QDialog::Rejected));
    // Lets any box posted during the close appear before the check; QVERIFY2 lists them on
    // failure.
    QCoreApplication::processEvents();
    QVERIFY2(BoxTexts(&other).isEmpty(), qPrintable(BoxTexts(&other).join(';')));
}

// QTEST_MAIN builds the application object and runs the test slots; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TerminalWidgetTest)
#include "terminal_widget_test.moc"
