// A user's whole session with the program against the simulated drive line:
// the main window built as the program builds it, the wizard scans a range
// and two drives are named with recording on; a parameter group page is
// opened and a value edited in the dialog; a backup is exported, the drive
// changed behind the program's back, the backup imported and downloaded;
// the drive runs and stops from the control page and from the toolbar; the
// wave page plots in each mode; the serial terminal borrows the port and
// gives it back; the event log is saved. Then the drives, the record files,
// the backup file and the log file are checked.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include "Artifacts.h"
#include "E2ESupport.h"
#include "FrameDriving.h"
#include "SettingAnswers.h"
#include "SimProcess.h"
#include "app/CommandIds.h"
#include "app/Recorder.h"
#include "app/ui/FrameSupervision.h"
#include "app/ui/Guide2.h"
#include "app/ui/Guide3.h"
#include "app/ui/KestravApp.h"
#include "app/ui/MainFrm.h"
#include "app/ui/MassageOutput.h"
#include "catalogue/NumberText.h"
#include "controls/ui/FloatEdit.h"
#include "controls/ui/RoundButton.h"
#include "controls/ui/Scope.h"
#include "link/PortMap.h"
#include "link/ui/ComTest.h"
#include "link/ui/Tab1.h"
#include "views/ParamBackup.h"
#include "views/Tab5Core.h"
#include "views/ui/DataAmend.h"
#include "views/ui/KestravParts.h"
#include "views/ui/KestravView.h"
#include "views/ui/LeftView.h"
#include "views/ui/ManageView.h"
#include "views/ui/Tab2.h"
#include "views/ui/Tab4.h"
#include "views/ui/Tab5.h"

namespace {

// The two drives on the line: address, identity word, the name given on the
// naming page, and the current (0.1 A) and voltage (0.1 V) they report.
struct SimDrive {
    int address;
    int identity;
    const char* name;
    int current;
    int voltage;
};
const SimDrive kDrives[] = {
    {3, 0x1101, "pump", 56, 3800},  // QM25
    {5, 0x1103, "fan", 123, 2205},  // QM150
};

constexpr int kStatusReg = 0x3210;
constexpr int kFreeArea = 0x4000;

QStringList VisibleBoxTexts()
{
    QStringList texts;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible()) texts << box->text();
    return texts;
}

}  // namespace

class SessionE2E : public QObject {
    Q_OBJECT

private:
    SimProcess m_sim;
    QTemporaryDir m_dir;
    CKestravParts m_parts;
    CKestravApp m_app;
    CMainFrame* m_frame = nullptr;

    CLeftView* Tree() const { return qobject_cast<CLeftView*>(m_frame->GetViews().pLeftView); }
    CKestravView* List() const { return qobject_cast<CKestravView*>(m_frame->GetViews().pListView); }
    CManageView* Host() const { return qobject_cast<CManageView*>(m_frame->GetViews().pManageView); }

    bool SimRunning(int address)
    {
        const std::vector<int> w = m_sim.Get(address, kStatusReg, 1);
        return w.size() == 1 && (w[0] & SW_RUNNING) != 0;
    }

    bool HasLogLine(const std::string& text) const
    {
        for (const std::string& row : m_frame->GetLogView()->GetLog().GetRows())
            if (row.size() >= text.size() && row.compare(row.size() - text.size(), text.size(), text) == 0)
                return true;
        return false;
    }

    void Grab(const QString& name)
    {
        QTest::qWait(150);
        QVERIFY(m_frame->grab().save(ArtifactPath(name)));
    }

    void ClickTreeItem(int drive, std::initializer_list<int> path) { ::ClickTreeItem(Tree(), drive, path); }
    void ClickTool(int command) { ::ClickTool(*m_frame, command); }

    // Shows page `tab` of the tab host (a click on a shown page collapses it).
    void ShowTab(int tab)
    {
        if (!Host()->GetState().m_bCollapsed && Host()->GetTabControl()->currentIndex() == tab)
            return;
        QTabBar* bar = Host()->GetTabControl();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        QTRY_VERIFY(!Host()->GetState().m_bCollapsed && bar->currentIndex() == tab);
    }

    // The drive's current and voltage, held on the line.
    void PinMonitoredValues(const SimDrive& d)
    {
        const std::string a = std::to_string(d.address) + " ";
        QCOMPARE(m_sim.Command("set " + a + std::to_string(0x3215) + " " + std::to_string(d.current)), std::string("ok"));
        QCOMPARE(m_sim.Command("set " + a + std::to_string(0x3217) + " " + std::to_string(d.voltage)), std::string("ok"));
    }

    // 1. The wizard scans 1 .. 8; both drives are named with recording on.
    void ScanAndName()
    {
        CFrameSupervision* sup = m_frame->GetSupervision();
        QVERIFY(StartScan(*m_frame, 1, 8, true));
        int named = 0;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 20000 && named < 2) {
            if (CGuide3* naming = sup->GetGuide3(); naming != nullptr && naming->isVisible()) {
                const SimDrive& s = kDrives[named];
                naming->GetNameEdit()->setText(s.name);
                naming->GetSave()->click();
                naming->GetFileEdit()->setText(m_dir.filePath(QString(s.name) + ".csv"));
                if (named == 0) QVERIFY(naming->grab().save(ArtifactPath("session_naming.png")));
                naming->GetOkButton()->click();
                QTRY_VERIFY(sup->GetGuide3() == nullptr);
                ++named;
            }
            QTest::qWait(20);
        }
        QCOMPARE(named, 2);
        QTRY_VERIFY_WITH_TIMEOUT(m_frame->m_Scan.bScanning == 0 && !sup->Core().Scan().IsNaming(), 10000);
        QCOMPARE(m_frame->GetInverterCount(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(m_frame->m_pInverter[i]->m_strName, std::string(kDrives[i].name));
            QCOMPARE(m_frame->m_pInverter[i]->m_nAddress, kDrives[i].address);
        }
        QTRY_VERIFY_WITH_TIMEOUT(
            m_frame->m_pInverter[0]->m_bParamsLoaded == 1 && m_frame->m_pInverter[1]->m_bParamsLoaded == 1, 30000);
        QCOMPARE(Tree()->topLevelItemCount(), 2);
    }

    // 2. Group F0 of the pump in the list; F0-05 edited in the dialog.
    void EditInTheDialog()
    {
        ClickTreeItem(0, {3, 0});
        QCOMPARE(m_frame->m_nCurInverter, 0);
        const CStandInfo& pump = *m_frame->m_pInverter[0];
        QTRY_COMPARE_WITH_TIMEOUT(List()->rowCount(), pump.GetGroupSize(0), 3000);
        Grab("session_group_page.png");
        const QRect cell = List()->visualRect(List()->model()->index(5, 0));
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, cell.center());
        CDataAmend* dlg = List()->GetAmendDialog();
        QVERIFY(dlg != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(dlg));
        dlg->GetValueEdit()->setText("1.105");
        QTest::mouseClick(dlg->GetOkButton(), Qt::LeftButton);
        QTRY_VERIFY(List()->GetAmendDialog() == nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(m_sim.Get(kDrives[0].address, 0x0005, 1) == std::vector<int>{1105}, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(List()->item(5, 2)->text(), QString("1.105"), 3000);
    }

    // 3. Export, two values changed on the drive, import and download.
    void ExportChangeImport(std::string& exported)
    {
        CStandInfo& pump = *m_frame->m_pInverter[0];
        FileAnswers answers;
        answers.path = m_dir.filePath("pump backup.csv").toStdString();
        CTab5 dlg(*m_frame, m_frame, &answers);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QVERIFY(dlg.grab().save(ArtifactPath("session_control_setting.png")));
        auto* exportButton = dlg.findChild<QPushButton*>("button1016");
        auto* importButton = dlg.findChild<QPushButton*>("button1015");
        QVERIFY(exportButton != nullptr && importButton != nullptr);
        QVERIFY(exportButton->isEnabled());
        exportButton->click();
        QVERIFY2(answers.told.empty(), answers.told.empty() ? "" : answers.told[0].c_str());
        exported = ReadFile(QString::fromStdString(answers.path));
        QCOMPARE(exported, FormatBackup(pump));
        // The file's values are the drive's own registers, line by line.
        const QStringList lines = Lines(exported);
        QCOMPARE(lines.size(), pump.GetParamTotal() + 1);
        QCOMPARE(lines[0], QString("QM25"));
        for (int g = 0; g < pump.GetGroupCount(); ++g) {
            const int size = pump.GetGroupSize(g);
            const std::vector<int> words = m_sim.Get(kDrives[0].address, g << 8, size);
            QCOMPARE(int(words.size()), size);
            for (int k = 0; k < size; ++k) {
                bool ok = false;
                const int value = lines[1 + pump.GetFlatIndex(g, k)].toInt(&ok);
                QVERIFY(ok);
                if ((value & 0xFFFF) != words[static_cast<size_t>(k)])
                    QFAIL(qPrintable(QString::fromStdString(pump.GetParamCode(g, k)) + " exported wrong"));
            }
        }

        // Changed behind the program's back: F0-00 and F1-05.
        const int f000 = m_sim.Get(kDrives[0].address, 0x0000, 1).at(0) == 0 ? 1 : 0;
        const int f105 = m_sim.Get(kDrives[0].address, 0x0105, 1).at(0) + 1;
        QCOMPARE(m_sim.Command("set 3 0x0000 " + std::to_string(f000)), std::string("ok"));
        QCOMPARE(m_sim.Command("set 3 0x0105 " + std::to_string(f105)), std::string("ok"));

        importButton->click();
        QVERIFY2(answers.told.empty(), answers.told.empty() ? "" : answers.told[0].c_str());
        dlg.reject();
        QTRY_VERIFY_WITH_TIMEOUT(HasLogLine("pump Finishing all parameters inputting operation"), 20000);
        QVERIFY(!HasLogLine("pump parameters inputting operation stopped: the serial port was closed."));
    }

    // 4. The pump runs from the control page, the fan from the toolbar.
    void RunAndStop()
    {
        ShowTab(1);
        CTab2* page = Host()->GetControlPage();
        page->GetRadio(0)->click();
        m_frame->m_nCurInverter = 0;
        QTRY_VERIFY(page->GetFrequencyEdit()->isEnabled());
        page->GetFrequencyEdit()->setFocus();
        page->GetFrequencyEdit()->selectAll();
        QTest::keyClicks(page->GetFrequencyEdit(), "20");
        QTest::keyClick(page->GetFrequencyEdit(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(m_sim.Get(kDrives[0].address, 0x3201, 1), std::vector<int>{2000}, 3000);
        QTRY_VERIFY(page->GetButton(PageCommand::Fwd)->isEnabled());
        QTest::mouseClick(page->GetButton(PageCommand::Fwd), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(SimRunning(kDrives[0].address), 3000);
        QTRY_VERIFY_WITH_TIMEOUT(m_frame->m_pInverter[0]->GetOutFrequency() >= 1000, 5000);
        QVERIFY(!SimRunning(kDrives[1].address));
        // The record file gets a line or two while it turns.
        QTest::qWait(2200);
        Grab("session_control_running.png");
        QTRY_VERIFY_WITH_TIMEOUT(page->GetButton(PageCommand::Stop)->isEnabled(), 3000);
        QTest::mouseClick(page->GetButton(PageCommand::Stop), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!SimRunning(kDrives[0].address), 10000);

        ClickTreeItem(1, {});
        QCOMPARE(m_frame->m_nCurInverter, 1);
        ClickTool(ID_RUN_INVERTER);
        QTRY_VERIFY_WITH_TIMEOUT(SimRunning(kDrives[1].address), 3000);
        QTest::qWait(300);
        QVERIFY(!SimRunning(kDrives[0].address));
        ClickTool(ID_STOP_INVERTER);
        QTRY_VERIFY_WITH_TIMEOUT(!SimRunning(kDrives[1].address), 10000);
        QVERIFY(VisibleBoxTexts().isEmpty());
    }

    // 5. The wave page in each of its modes.
    void WaveModes()
    {
        ShowTab(2);
        CTab4* wave = Host()->GetWavePage();
        QVERIFY(wave->isVisible());
        // Monitor: the fan's output frequency, which the drive reports.
        QCOMPARE(m_sim.Command("set 5 " + std::to_string(0x3211) + " 3456"), std::string("ok"));
        wave->findChild<QRadioButton*>("radio1019")->click();
        QTRY_COMPARE(wave->Core().m_nMode, int(WaveModeMonitor));
        auto* drives = wave->findChild<QComboBox*>("combo1058");
        QTRY_COMPARE(drives->count(), 2);
        drives->setCurrentIndex(1);
        wave->findChild<QComboBox*>("combo1059")->setCurrentIndex(0);
        auto* choose = wave->findChild<QPushButton*>("button1067");
        QTRY_VERIFY(choose->isEnabled());
        choose->click();
        QTRY_COMPARE(wave->Core().m_nAppliedInverter, 1);
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(wave->Core().m_fFiltered - 34.56f) < 0.5f, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(wave->Scope().Values().size() > 20, 3000);
        Grab("session_wave_monitor.png");
        // Release drops every pinned value of the drive: its own come back.
        QCOMPARE(m_sim.Command("release 5"), std::string("ok"));
        PinMonitoredValues(kDrives[1]);

        // Test data: a block of the free area read through the master.
        wave->findChild<QRadioButton*>("radio1020")->click();
        QTRY_COMPARE(wave->Core().m_nMode, int(WaveModeTestData));
        QTest::qWait(250);
        wave->findChild<QLineEdit*>("edit1024")->setText("4000");
        wave->findChild<QLineEdit*>("edit1025")->setText("100");
        wave->findChild<QPushButton*>("button1067")->click();
        QTRY_VERIFY_WITH_TIMEOUT(m_frame->m_bWaveBusy == 0 && m_frame->m_nWaveDone == 100, 5000);
        QTRY_COMPARE(int(wave->Scope().Values().size()), 100);
        double lo = 1e9, hi = -1e9;
        int i = 0;
        for (double v : wave->Scope().Values()) {
            QCOMPARE(v + wave->Scope().ZeroValue(), double(m_frame->m_nWave[i++]));
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        QVERIFY(hi - lo > 1000.0);  // the free area's sine
        Grab("session_wave_testdata.png");

        // Example: a sine of amplitude 50.
        wave->findChild<QRadioButton*>("radio1021")->click();
        QTRY_COMPARE(wave->Core().m_nMode, int(WaveModeExample));
        // The trace glides from the block's last value into the sine (a
        // fifth of the way each sample once the page's mode tick has set the
        // filter; the samples before it still carry the block's zero): the
        // newest 30 of 100 are checked, long settled however late a loaded
        // machine runs the page's two timers.
        QTRY_VERIFY_WITH_TIMEOUT(wave->Scope().Values().size() >= 100, 20000);
        // The newest samples: each is 50 sin(t + 2) at its time, through the
        // display filter.
        const std::list<double>& values = wave->Scope().Values();
        const std::list<double>& times = wave->Scope().Times();
        QVERIFY(times.size() == values.size());
        auto t = std::prev(times.end(), 30);
        auto v = std::prev(values.end(), 30);
        auto y = static_cast<float>(*v);
        for (++v, ++t; v != values.end(); ++v, ++t) {
            y = DisplayFilter(y, static_cast<float>(50.0 * std::sin(*t + 2.0)), 100.0f);
            QVERIFY2(std::abs(*v - y) < 0.01 && std::abs(*v) <= 50.0, qPrintable(QString("%1 at %2").arg(*v).arg(*t)));
        }
        Grab("session_wave_example.png");
    }

    // 6. The terminal borrows the master's port and gives it back.
    void Terminal()
    {
        CTab1* info = Host()->GetInfoPage();
        bool bChecked = false;
        QString why;
        WhenModal<CComTest>([&](CComTest* dlg) {
            if (dlg == nullptr) {
                why = "no terminal";
                return;
            }
            dlg->GetSendEdit()->setText("03 03 32 10 00 0b");
            dlg->ParseSendText();
            dlg->GetCrcButton()->click();
            dlg->GetSendButton()->click();
            (void)QTest::qWaitFor([&] { return ReplyBytes(dlg->GetLogEdit()->toPlainText()).size() >= 27; }, 3000);
            const std::vector<uint8_t> reply = ReplyBytes(dlg->GetLogEdit()->toPlainText());
            bChecked = !info->Comm().GetPortOpen() && dlg->Comm().GetPortOpen() && reply.size() == 27 &&
                       reply[0] == 3 && FrameCrc(reply) == 0 &&
                       (reply[3 + 2 * 5] << 8 | reply[4 + 2 * 5]) == kDrives[0].current;
            why = dlg->GetLogEdit()->toPlainText();
            dlg->grab().save(ArtifactPath("session_terminal.png"));
            QTest::keyClick(dlg, Qt::Key_Escape);
        });
        m_frame->OnComTestTool();
        QVERIFY2(bChecked, qPrintable(why));
        QTRY_COMPARE_WITH_TIMEOUT(m_frame->m_bPortOK, uint8_t(1), 3000);
        QVERIFY(info->Comm().GetPortOpen());
        // The master polls again: a changed value shows.
        QCOMPARE(m_sim.Command("set 3 " + std::to_string(0x3217) + " 3900"), std::string("ok"));
        QTRY_VERIFY_WITH_TIMEOUT(m_frame->m_pInverter[0]->GetOutVoltage() == 3900, 3000);
        QCOMPARE(m_sim.Command("set 3 " + std::to_string(0x3217) + " " + std::to_string(kDrives[0].voltage)),
                 std::string("ok"));
        QTRY_VERIFY_WITH_TIMEOUT(m_frame->m_pInverter[0]->GetOutVoltage() == kDrives[0].voltage, 3000);
    }

private slots:
    void initTestCase()
    {
#ifndef KX_DRIVESIM
        QSKIP("drivesim is not built");
#else
        QVERIFY(m_dir.isValid());
        QStringList args = {"--baud", "115200", "--free-area", "200"};
        for (const SimDrive& d : kDrives)
            args << "--drive" << QString("%1:0x%2").arg(d.address).arg(d.identity, 4, 16, QChar('0'));
        QVERIFY2(m_sim.Start(KX_DRIVESIM, args), m_sim.Error().c_str());
        for (const SimDrive& d : kDrives)
            PinMonitoredValues(d);
        PortMap::Active().Set(1, m_sim.Path());
        // As the program's main starts it, then brought to a size for the grabs.
        QVERIFY(m_app.InitInstance(&m_parts));
        m_frame = m_app.GetMainWnd();
        m_frame->showNormal();
        m_frame->resize(1400, 860);
        QVERIFY(QTest::qWaitForWindowExposed(m_frame));
        m_frame->m_CommSet.strBaud = "115200";
        m_frame->m_bReopenPort = 1;
        m_frame->ShowCommSettings();
        m_frame->m_nFileInterval = 1;
        m_frame->GetSupervision()->SetRecordFolder(m_dir.path());
        QTRY_COMPARE_WITH_TIMEOUT(m_frame->m_bPortOK, uint8_t(1), 5000);
        QTest::qWait(300);
#endif
    }

    void aUsersWholeSession()
    {
        QElapsedTimer took;
        took.start();
        ScanAndName();
        if (QTest::currentTestFailed()) return;
        Grab("session_uploaded.png");
        EditInTheDialog();
        if (QTest::currentTestFailed()) return;
        std::string exported;
        ExportChangeImport(exported);
        if (QTest::currentTestFailed()) return;
        RunAndStop();
        if (QTest::currentTestFailed()) return;
        WaveModes();
        if (QTest::currentTestFailed()) return;

        // The event log saved before the terminal: later lines are appended.
        const QString logPath = m_dir.filePath("session log.txt");
        m_frame->GetLogView()->SetChooser([&](const SaveDialogSpec&) { return logPath.toStdString(); });
        m_frame->OnCommand(ID_FILE_SAVE);
        QVERIFY(QFile::exists(logPath));
        const auto savedLines = Lines(ReadFile(logPath)).size();
        QCOMPARE(savedLines, qsizetype(m_frame->GetLogView()->GetLog().GetRows().size()));  // every line shown
        Terminal();
        if (QTest::currentTestFailed()) return;
        Grab("session_end.png");

        // The drives: the pump holds every exported value (F0-05 as edited,
        // F0-00 and F1-05 restored); the fan was not written.
        const CStandInfo& pump = *m_frame->m_pInverter[0];
        const QStringList backup = Lines(exported);
        QCOMPARE(backup.size(), pump.GetParamTotal() + 1);
        QCOMPARE(backup[0], QString("QM25"));
        QCOMPARE(backup[1 + pump.GetFlatIndex(0, 5)], QString("1105"));
        int compared = 0;
        for (int g = 0; g < pump.GetGroupCount(); ++g) {
            const int size = pump.GetGroupSize(g);
            const std::vector<int> words = m_sim.Get(kDrives[0].address, g << 8, size);
            QCOMPARE(int(words.size()), size);
            for (int k = 0; k < size; ++k) {
                if (pump.GetParamAttr(g, k).nAccess == ACCESS_READONLY)
                    continue;
                const int value = backup[1 + pump.GetFlatIndex(g, k)].toInt();
                if ((value & 0xFFFF) != words[static_cast<size_t>(k)])
                    QFAIL(qPrintable(QString::fromStdString(pump.GetParamCode(g, k)) + " differs"));
                ++compared;
            }
        }
        QVERIFY(compared > 500);
        const CStandInfo& fan = *m_frame->m_pInverter[1];
        for (int g = 0; g < fan.GetGroupCount(); ++g) {
            const int size = fan.GetGroupSize(g);
            const std::vector<int> words = m_sim.Get(kDrives[1].address, g << 8, size);
            QCOMPARE(int(words.size()), size);
            for (int k = 0; k < size; ++k)
                if ((fan.GetParam(g, k) & 0xFFFF) != words[static_cast<size_t>(k)])
                    QFAIL(qPrintable("fan " + QString::fromStdString(fan.GetParamCode(g, k)) + " differs"));
        }

        // The record files: the header, then lines with the drives' values;
        // the pump's show it turning at 20 Hz for a while.
        for (const SimDrive& s : kDrives) {
            const QString path = m_dir.filePath(QString(s.name) + ".csv");
            const QString values = QString::fromStdString(", " + IntText(s.current / 10) + "." +
                                                          IntText(s.current % 10) + ", " + IntText(s.voltage / 10) +
                                                          "." + IntText(s.voltage % 10) + ", ");
            // The newest line, once written after the last change on the line.
            QTRY_VERIFY_WITH_TIMEOUT(Lines(ReadFile(path)).back().contains(values), 3000);
            const QStringList lines = Lines(ReadFile(path));
            QVERIFY2(lines.size() >= 10, qPrintable(QString::number(lines.size())));
            QCOMPARE(lines[0] + "\r\n", QString::fromStdString(Recorder::HeaderLine()));
            QVERIFY2(lines.back().endsWith(", normal standby"), qPrintable(lines.back() + " | " + values));
            for (const QString& line : lines)
                QVERIFY2(!line.startsWith("UNTERMINATED"), qPrintable(line));
        }
        const QStringList pumpLines = Lines(ReadFile(m_dir.filePath("pump.csv")));
        QVERIFY2(pumpLines.filter(QRegularExpression("^ \\S+ \\S+, 20\\.00, .*, run at clockwise$")).size() >= 1,
                 qPrintable(pumpLines.join('\n')));

        // The log file: the lines shown when it was saved, then the ones
        // after, each with its CR LF; the terminal's return is among them.
        const QStringList logLines = Lines(ReadFile(logPath));
        for (const QString& line : logLines)
            QVERIFY2(!line.startsWith("UNTERMINATED"), qPrintable(line));
        auto logHas = [&](const QString& end) { return !logLines.filter(QRegularExpression(QRegularExpression::escape(end) + "$")).isEmpty(); };
        QVERIFY(logHas("pump Finishing all parameters inputting operation"));
        QVERIFY(logHas("Please add 5 as inverter address to the programe list and name as fan."));
        const QString reopened = "COM1 (" + QString::fromStdString(m_sim.Path()) + ") is open at 115200,N,8,1";
        QVERIFY2(!logLines.mid(savedLines).filter(reopened).isEmpty(), qPrintable(logLines.join('\n')));
        QVERIFY(VisibleBoxTexts().isEmpty());
        qInfo("session took %lld ms", static_cast<long long>(took.elapsed()));
    }

    void cleanupTestCase()
    {
        QStringList boxes = VisibleBoxTexts();
        for (const QString& t : boxes)
            qInfo("box left: %s", qPrintable(t));
    }
};

QTEST_MAIN(SessionE2E)
#include "session_e2e_test.moc"
