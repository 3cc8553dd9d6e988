// The serial test terminal and the COM settings dialog against the simulated
// drive line: a hand-made monitor read goes out with the terminal's CRC and
// the reply's bytes show in the log; the frame's commands close the master's
// port around the terminal and reopen it after, and OK in the COM settings
// dialog reopens it with the settings chosen.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <functional>
#include <memory>

#include "Artifacts.h"
#include "E2ESupport.h"
#include "SimProcess.h"
#include "app/ui/MainFrm.h"
#include "app/ui/MassageOutput.h"
#include "app/ui/MyStatusBar.h"
#include "link/PortMap.h"
#include "link/Tab1Core.h"
#include "link/ui/ComPort.h"
#include "link/ui/ComTest.h"
#include "link/ui/Tab1.h"
#include "views/ui/KestravParts.h"
#include "views/ui/ManageView.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Monitor block of drive 1: output frequency, setting frequency, current
// and voltage at their registers.
const int kMonitorValues[][2] = {{0x3211, 1234}, {0x3214, 5000}, {0x3215, 56}, {0x3217, 3800}};

CTab1* InfoPage(CMainFrame& frame)
{
    auto* manage = qobject_cast<CManageView*>(frame.GetViews().pManageView);
    return manage != nullptr ? manage->GetInfoPage() : nullptr;
}

// Shows the main window and waits for its master's port to open; the
// information page, or null when the port did not open within 5 s.
CTab1* ShowWithPortOpen(CMainFrame& frame)
{
    frame.show();
    CTab1* info = InfoPage(frame);
    if (info == nullptr || !QTest::qWaitFor([&] { return frame.m_bPortOK == 1; }, 5000))
        return nullptr;
    return info;
}

// Types the monitor read of a drive, appends the CRC and sends it; the
// reply's bytes.
Bytes ExchangeMonitorRead(CComTest& dlg, int address = 1)
{
    const QString read = QString("%1 03 32 10 00 0b").arg(address, 2, 16, QChar('0'));
    dlg.GetSendEdit()->setText(read);
    dlg.ParseSendText();
    dlg.GetCrcButton()->click();
    const Bytes sent = {static_cast<uint8_t>(address), 0x03, 0x32, 0x10, 0x00, 0x0B};
    const unsigned crc = FrameCrc(sent);
    const QString expected = read + QString(" %1 %2 ").arg(crc & 0xFF, 2, 16, QChar('0')).arg(crc >> 8, 2, 16, QChar('0'));
    if (dlg.GetSendEdit()->text() != expected)
        return {};
    dlg.GetSendButton()->click();
    // 27 bytes at 9600 baud take about 28 ms; they may come in pieces.
    (void)QTest::qWaitFor([&] { return ReplyBytes(dlg.GetLogEdit()->toPlainText()).size() >= 27; }, 3000);
    return ReplyBytes(dlg.GetLogEdit()->toPlainText());
}

}  // namespace

class TerminalE2E : public QObject {
    Q_OBJECT

private:
    SimProcess m_sim;

    void CheckMonitorReply(const Bytes& reply, int address = 1)
    {
        QCOMPARE(reply.size(), size_t(27));
        QCOMPARE(int(reply[0]), address);
        QCOMPARE(int(reply[1]), 3);
        QCOMPARE(int(reply[2]), 22);
        QCOMPARE(FrameCrc(reply), 0u);
        const std::vector<int> words = m_sim.Get(address, 0x3210, 11);
        QCOMPARE(words.size(), size_t(11));
        for (int i = 0; i < 11; ++i)
            QCOMPARE(reply[3 + 2 * i] << 8 | reply[4 + 2 * i], words[static_cast<size_t>(i)]);
        for (const auto& v : kMonitorValues)
            QCOMPARE(words[static_cast<size_t>(v[0] - 0x3210)], v[1]);
    }

private slots:
    void initTestCase()
    {
#ifndef KX_DRIVESIM
        QSKIP("drivesim is not built");
#else
        // Drive 2 sends its replies in three pieces 100 ms apart: far enough
        // apart that even a loaded machine reads each on its own.
        QVERIFY2(m_sim.Start(KX_DRIVESIM, {"--baud", "9600", "--drive", "1:0x1101", "--drive", "2:0x1101:split=3/100"}),
                 m_sim.Error().c_str());
        for (const char* a : {"1 ", "2 "})
            for (const auto& v : kMonitorValues)
                QCOMPARE(m_sim.Command("set " + std::string(a) + std::to_string(v[0]) + " " + std::to_string(v[1])),
                         std::string("ok"));
        PortMap::Active().Set(1, m_sim.Path());
#endif
    }

    void terminalReadsTheMonitorBlock()
    {
        CComTest dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QVERIFY2(dlg.Comm().GetPortOpen(), dlg.Comm().GetLastError().c_str());
        const Bytes reply = ExchangeMonitorRead(dlg);
        CheckMonitorReply(reply);
        const QStringList lines = dlg.GetLogEdit()->toPlainText().split('\n');
        QVERIFY(lines.contains("<= 01 03 32 10 00 0b 0b 70 "));
        QVERIFY(lines.last() == "<= 01 03 32 10 00 0b 0b 70 ");  // newest on top

        // A reply in pieces: one "=> " line each, the last piece on top.
        const Bytes split = ExchangeMonitorRead(dlg, 2);
        CheckMonitorReply(split, 2);
        const QStringList after = dlg.GetLogEdit()->toPlainText().split('\n');
        QVERIFY2(after.size() >= 4 + lines.size(), qPrintable(after.join('|')));
        QCOMPARE(after.mid(3, 2), QStringList({"<= 02 03 32 10 00 0b 0b 43 ", "  "}));
        QVERIFY(after[0].startsWith("=> ") && after[1].startsWith("=> ") && after[2].startsWith("=> "));
        QVERIFY(dlg.grab().save(ArtifactPath("terminal_e2e_split.png")));
    }

    void comTestToolBorrowsTheMastersPort()
    {
        CKestravParts parts;
        CMainFrame frame(&parts);
        CTab1* info = ShowWithPortOpen(frame);
        QVERIFY(info != nullptr);

        bool bChecked = false;
        WhenModal<CComTest>([&](CComTest* dlg) {
            if (dlg == nullptr)
                return;
            // The master is off the line while the terminal runs, even when
            // asked to reopen.
            const bool bMasterClosed = !info->Comm().GetPortOpen() && info->Core().IsTerminalHold();
            frame.m_bReopenPort = 1;
            QTest::qWait(200);
            const bool bStillClosed = !info->Comm().GetPortOpen() && frame.m_bPortOK == 0;
            const Bytes reply = ExchangeMonitorRead(*dlg);
            bChecked = bMasterClosed && bStillClosed && dlg->Comm().GetPortOpen() && reply.size() == 27 &&
                       FrameCrc(reply) == 0;
            dlg->GetLogEdit()->grab().save(ArtifactPath("terminal_e2e_log.png"));
            QTest::keyClick(dlg, Qt::Key_Escape);
        });
        frame.OnComTestTool();
        QVERIFY(bChecked);
        QVERIFY(!info->Core().IsTerminalHold());
        // The master takes its port back at its next tick.
        QTRY_COMPARE_WITH_TIMEOUT(frame.m_bPortOK, uint8_t(1), 2000);
        QVERIFY(info->Comm().GetPortOpen());
        QCOMPARE(frame.m_bReopenPort, uint8_t(0));
    }

    void comTestToolAsksBeforeInterruptingATransfer()
    {
        CKestravParts parts;
        CMainFrame frame(&parts);
        CTab1* info = ShowWithPortOpen(frame);
        QVERIFY(info != nullptr);
        info->Core().m_bDownloading = 1;  // a download runs

        // No: the terminal does not open and the master keeps its port.
        QString question;
        bool bNoIsDefault = false;
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            if (box == nullptr)
                return;
            question = box->windowTitle() + "|" + box->text();
            bNoIsDefault = box->defaultButton() == box->button(QMessageBox::No) &&
                           box->button(QMessageBox::Yes) != nullptr && box->icon() == QMessageBox::Question;
            box->grab().save(ArtifactPath("terminal_interrupt_question.png"));
            QTest::keyClick(box, Qt::Key_Return);  // the default
        });
        frame.OnComTestTool();
        QCOMPARE(question, QString("note|") + kComTestInterruptText);
        QVERIFY(bNoIsDefault);
        QVERIFY(info->Comm().GetPortOpen());
        QVERIFY(!info->Core().IsTerminalHold());

        // Yes: the terminal opens on the port the master let go.
        bool bTerminal = false;
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            if (box == nullptr)
                return;
            WhenModal<CComTest>([&](CComTest* dlg) {
                bTerminal = dlg != nullptr && dlg->Comm().GetPortOpen() && !info->Comm().GetPortOpen();
                if (dlg != nullptr)
                    dlg->reject();
            });
            box->button(QMessageBox::Yes)->click();
        });
        frame.OnComTestTool();
        QVERIFY(bTerminal);
        info->Core().m_bDownloading = 0;
        QTRY_COMPARE_WITH_TIMEOUT(frame.m_bPortOK, uint8_t(1), 2000);
    }

    void comPortOkReopensWithTheChosenSettings()
    {
        CKestravParts parts;
        CMainFrame frame(&parts);
        CTab1* info = ShowWithPortOpen(frame);
        QVERIFY(info != nullptr);

        // A new baud rate: written, the port reopened with it, the panes show it.
        WhenModal<CComPort>([&](CComPort* dlg) {
            if (dlg == nullptr)
                return;
            dlg->GetBaudList()->setCurrentIndex(4);  // 19200
            dlg->GetOkButton()->click();
        });
        frame.OnComTerminal();
        QCOMPARE(frame.m_CommSet.strBaud, std::string("19200"));
        QTRY_COMPARE_WITH_TIMEOUT(info->Comm().GetSettings(), std::string("19200,N,8,1"), 2000);
        QCOMPARE(frame.GetStatusBar()->GetPaneText(6), QString("19200"));
        QCOMPARE(frame.GetStatusBar()->GetPaneText(4), QString("COM1"));
        QCOMPARE(frame.GetStatusBar()->GetPaneText(5), QString("N"));

        // A port that closed: OK with nothing changed opens it again.
        info->Core().ClosePort();
        QTRY_COMPARE(frame.m_bPortOK, uint8_t(0));
        WhenModal<CComPort>([&](CComPort* dlg) {
            if (dlg != nullptr)
                dlg->GetOkButton()->click();
        });
        frame.OnComTerminal();
        QTRY_COMPARE_WITH_TIMEOUT(frame.m_bPortOK, uint8_t(1), 2000);
        QCOMPARE(info->Comm().GetSettings(), std::string("19200,N,8,1"));

        // Cancel leaves the open port as it was.
        WhenModal<CComPort>([&](CComPort* dlg) {
            if (dlg == nullptr)
                return;
            dlg->GetPortList()->setCurrentIndex(5);
            dlg->GetBaudList()->setCurrentIndex(0);
            dlg->GetCancelButton()->click();
        });
        frame.OnComTerminal();
        QCOMPARE(frame.m_CommSet.nPort, 0);
        QCOMPARE(frame.m_bReopenPort, uint8_t(0));
        QTest::qWait(150);
        QVERIFY(info->Comm().GetPortOpen());
        QCOMPARE(info->Comm().GetSettings(), std::string("19200,N,8,1"));
    }

    // A pseudo-terminal carries no parity: even parity with a new baud rate is
    // refused as a whole and the port runs on at 9600,N,8,1. The status bar,
    // the information page and the dialog's next opening show those.
    void comPortRefusalShowsTheSettingsKept()
    {
        CKestravParts parts;
        CMainFrame frame(&parts);
        CTab1* info = ShowWithPortOpen(frame);
        QVERIFY(info != nullptr);
        QVERIFY(frame.AddInverter("pump"));  // the page shows the port with a current drive
        frame.m_pInverter[0]->m_nAddress = 1;
        frame.m_pInverter[0]->m_nIdent[5] = 0x1101;
        const QTableWidget* list = info->GetInfoList();
        QTRY_COMPARE_WITH_TIMEOUT(list->item(9, 1)->text(), QString("9600"), 2000);

        WhenModal<CComPort>([&](CComPort* dlg) {
            if (dlg == nullptr)
                return;
            dlg->GetBaudList()->setCurrentIndex(4);    // 19200
            dlg->GetParityList()->setCurrentIndex(2);  // E
            dlg->GetOkButton()->click();
        });
        frame.OnComTerminal();
        const QString refused = QString("COM1 (%1) refused the settings 19200,E,8,1: ").arg(m_sim.Path().c_str());
        QMessageBox* box = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((box = frame.findChild<QMessageBox*>()) != nullptr, 2000);
        QVERIFY2(box->text().startsWith(refused) && box->text().endsWith("; keeping 9600,N,8,1"),
                 qPrintable(box->text()));
        box->done(0);

        QVERIFY(info->Comm().GetPortOpen());
        QCOMPARE(info->Comm().GetSettings(), std::string("9600,N,8,1"));
        QCOMPARE(Tab1Core::SettingsText(frame.m_CommSet), std::string("9600,N,8,1"));
        QCOMPARE(frame.m_CommSet.nPort, 0);
        QCOMPARE(frame.GetStatusBar()->GetPaneText(4), QString("COM1"));
        QCOMPARE(frame.GetStatusBar()->GetPaneText(5), QString("N"));
        QCOMPARE(frame.GetStatusBar()->GetPaneText(6), QString("9600"));
        QTest::qWait(150);  // the page's next ticks
        QCOMPARE(list->item(8, 1)->text(), QString("COM1"));
        QCOMPARE(list->item(9, 1)->text(), QString("9600"));
        QVERIFY(frame.GetStatusBar()->grab().save(ArtifactPath("terminal_e2e_kept_panes.png")));

        QStringList shown;
        WhenModal<CComPort>([&](CComPort* dlg) {
            if (dlg == nullptr)
                return;
            for (const QComboBox* l : {dlg->GetPortList(), dlg->GetBaudList(), dlg->GetParityList(),
                                       dlg->GetDataBitsList(), dlg->GetStopBitsList()})
                shown << l->currentText();
            dlg->GetCancelButton()->click();
        });
        frame.OnComTerminal();
        QCOMPARE(shown, QStringList({"COM1", "9600", "N", "8", "1"}));
    }
};

QTEST_MAIN(TerminalE2E)
#include "terminal_e2e_test.moc"
