// The program's main window with its Modbus master against the simulated
// drive line on a pseudo-terminal: the connection wizard scans a range, the
// naming pages are answered, the drives are uploaded, and the CSV record
// files fill with the drives' values.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <charconv>
#include <fstream>
#include <iterator>
#include <memory>

#include "E2ESupport.h"
#include "FrameDriving.h"
#include "SimProcess.h"
#include "app/Recorder.h"
#include "app/ui/FrameSupervision.h"
#include "app/ui/Guide2.h"
#include "app/ui/Guide3.h"
#include "app/ui/MainFrm.h"
#include "app/ui/MassageOutput.h"
#include "link/PortMap.h"
#include "views/ui/KestravParts.h"

namespace {

// The drives on the line: address, identity word, monitored values
// (output frequency, setting frequency in 0.01 Hz, current in 0.1 A, voltage
// in 0.1 V) and the heat-sink parameter of its series (register, raw value).
struct SimDrive {
    int address;
    int identity;
    int outFreq, setFreq, current, voltage;
    int tempRegister, temperature;
};

const SimDrive kDrives[] = {
    {3, 0x1101, 1234, 5000, 56, 3800, (18 << 8) | 36, 456},  // QM25: FU-36
    {4, 0x1103, 2500, 2500, 123, 2205, (13 << 8) | 19, 512}, // QM150: FU-19
    {7, 0x1104, 1, 6000, 0, 4000, (15 << 8) | 21, 389},      // QM250: Fu-21
};

std::string Fixed(int value, double divisor, int decimals)
{
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, value / divisor, std::chars_format::fixed, decimals);
    return std::string(buf, r.ptr);
}

QMessageBox* BoxWithText(const QString& text)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible() && box->text() == text)
            return box;
    return nullptr;
}

int VisibleBoxes()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible()) ++n;
    return n;
}

bool HasLogLine(CMainFrame& frame, const std::string& text)
{
    for (const std::string& row : frame.GetLogView()->GetLog().GetRows())
        if (row.size() >= text.size() && row.compare(row.size() - text.size(), text.size(), text) == 0)
            return true;
    return false;
}

// The line's nodrive count: frames sent to an address without a drive.
int NoDriveFrames(SimProcess& sim)
{
    const std::string answer = sim.Command("line");
    const auto at = answer.find("nodrive=");
    return at == std::string::npos ? -1 : std::atoi(answer.c_str() + at + 8);
}

}  // namespace

class ScanE2E : public QObject {
    Q_OBJECT

private:
    SimProcess m_sim;

    // The drive's status word on the line says running.
    bool SimRunning(int address)
    {
        const std::vector<int> w = m_sim.Get(address, 0x3210, 1);
        return w.size() == 1 && (w[0] & SW_RUNNING) != 0;
    }

    // The main window on COM1 at 115200 baud with its record files in dir.
    std::unique_ptr<CMainFrame> MakeFrame(CKestravParts& parts, const QString& dir)
    {
        auto frame = std::make_unique<CMainFrame>(&parts);
        frame->show();
        frame->m_CommSet.strBaud = "115200";
        frame->m_bReopenPort = 1;
        frame->GetSupervision()->SetRecordFolder(dir);
        return frame;
    }

private slots:
    void initTestCase()
    {
#ifndef KX_DRIVESIM
        QSKIP("drivesim is not built");
#else
        QStringList args = {"--baud", "115200"};
        for (const SimDrive& d : kDrives)
            args << "--drive" << QString("%1:0x%2").arg(d.address).arg(d.identity, 4, 16, QChar('0'));
        QVERIFY2(m_sim.Start(KX_DRIVESIM, args), m_sim.Error().c_str());
        for (const SimDrive& d : kDrives) {
            const std::string a = std::to_string(d.address) + " ";
            QCOMPARE(m_sim.Command("set " + a + std::to_string(0x3211) + " " + std::to_string(d.outFreq)), std::string("ok"));
            QCOMPARE(m_sim.Command("set " + a + std::to_string(0x3214) + " " + std::to_string(d.setFreq) + " " +
                                   std::to_string(d.current)),
                     std::string("ok"));
            QCOMPARE(m_sim.Command("set " + a + std::to_string(0x3217) + " " + std::to_string(d.voltage)), std::string("ok"));
            QCOMPARE(m_sim.Command("set " + a + std::to_string(d.tempRegister) + " " + std::to_string(d.temperature)),
                     std::string("ok"));
        }
        PortMap::Active().Set(1, m_sim.Path());
#endif
    }

    void rangeScanFindsNamesUploadsAndRecords()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        CKestravParts parts;
        auto frame = MakeFrame(parts, dir.path());
        frame->m_nFileInterval = 1;
        CFrameSupervision* sup = frame->GetSupervision();
        QTRY_COMPARE_WITH_TIMEOUT(frame->m_bPortOK, uint8_t(1), 5000);
        const int noDriveBefore = NoDriveFrames(m_sim);

        QVERIFY(StartScan(*frame, 1, 10, true));
        QVERIFY(frame->m_Scan.bScanRequest == 1);

        // Every found drive's naming page is answered with its defaults.
        QStringList named;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 30000) {
            if (CGuide3* page = sup->GetGuide3(); page != nullptr && page->isVisible()) {
                named << page->GetNameEdit()->text();
                QCOMPARE(page->GetFileEdit()->text(), dir.path() + "/" + page->GetNameEdit()->text() + ".csv");
                page->GetOkButton()->click();
                QTRY_VERIFY(sup->GetGuide3() == nullptr);
            }
            if (frame->m_Scan.bScanning == 0 && frame->m_Scan.bScanRequest == 0 && !sup->Core().Scan().IsNaming() &&
                sup->GetGuide3() == nullptr)
                break;
            QTest::qWait(20);
        }
        QCOMPARE(named, (QStringList{"3# inverter", "4# inverter", "7# inverter"}));
        QCOMPARE(frame->GetInverterCount(), 3);
        for (int i = 0; i < 3; ++i) {
            CStandInfo* d = nullptr;
            QVERIFY(frame->GetInverterAt(static_cast<unsigned>(i), d));
            QCOMPARE(d->m_nAddress, kDrives[i].address);
            QCOMPARE(d->GetIdentWord(), kDrives[i].identity);
            QVERIFY(HasLogLine(*frame, "Find an inverter whose address is " + std::to_string(kDrives[i].address) +
                                           " on the bus line"));
            QVERIFY(HasLogLine(*frame, "Please add " + std::to_string(kDrives[i].address) +
                                           " as inverter address to the programe list and name as " +
                                           d->m_strName + "."));
        }
        // Every other address of the range was tried once, and nothing more.
        QCOMPARE(NoDriveFrames(m_sim) - noDriveBefore, 7);
        QCOMPARE(VisibleBoxes(), 0);

        // The uploads end; the parameters are the drives'.
        QTRY_VERIFY_WITH_TIMEOUT(frame->m_pInverter[0]->m_bParamsLoaded == 1 &&
                                     frame->m_pInverter[1]->m_bParamsLoaded == 1 &&
                                     frame->m_pInverter[2]->m_bParamsLoaded == 1,
                                 60000);
        for (int i = 0; i < 3; ++i) {
            const CStandInfo& d = *frame->m_pInverter[i];
            int compared = 0;
            for (int g = 0; g < d.GetGroupCount(); ++g) {
                const int size = d.GetGroupSize(g);
                const std::vector<int> words = m_sim.Get(kDrives[i].address, g << 8, size);
                QCOMPARE(static_cast<int>(words.size()), size);
                for (int k = 0; k < size; ++k)
                    if ((d.GetParam(g, k) & 0xFFFF) != words[static_cast<std::size_t>(k)])
                        QFAIL(qPrintable(QString::fromStdString(d.m_strName + " " + d.GetParamCode(g, k)) + " differs"));
                compared += size;
            }
            QVERIFY(compared > 100);
        }

        // Recording: a header, then a line a second with the drives' values.
        for (int i = 0; i < 3; ++i) {
            const QString path = dir.path() + "/" + named[i] + ".csv";
            QTRY_VERIFY_WITH_TIMEOUT(Lines(ReadFile(path)).size() >= 4, 10000);
            const QStringList lines = Lines(ReadFile(path));
            QCOMPARE(lines[0] + "\r\n", QString::fromStdString(Recorder::HeaderLine()));
            const SimDrive& s = kDrives[i];
            const QString expected = QString::fromStdString(
                ", " + Fixed(s.outFreq, 100, 2) + ", " + Fixed(s.current, 10, 1) + ", " + Fixed(s.voltage, 10, 1) +
                ", " + Fixed(s.setFreq, 100, 2) + ", " + Fixed(s.temperature, 10, 1) + ", normal standby");
            const QString last = lines.back();
            QVERIFY2(last.startsWith(" ") && last.endsWith(expected), qPrintable(last + " | " + expected));
            // " HH:MM:SS YYYY-MM-DD" before the values.
            QCOMPARE(last.indexOf(','), 20);
        }

        // A changed monitored value reaches the file within a poll or two.
        QCOMPARE(m_sim.Command("set 4 " + std::to_string(0x3211) + " 4321"), std::string("ok"));
        const QString path4 = dir.path() + "/4# inverter.csv";
        QTRY_VERIFY_WITH_TIMEOUT(Lines(ReadFile(path4)).back().contains(", 43.21, "), 5000);
        QCOMPARE(m_sim.Command("set 4 " + std::to_string(0x3211) + " 2500"), std::string("ok"));
        QCOMPARE(VisibleBoxes(), 0);
        QVERIFY(frame->m_pInverter[0]->GetStateText() != "without communication");

        // Run on the current drive: accepted, confirmed by the next poll, kept.
        frame->m_nCurInverter = 2;
        frame->OnRunInverter();
        QTRY_VERIFY_WITH_TIMEOUT(SimRunning(7), 5000);
        QTest::qWait(2000);
        QVERIFY(frame->m_pInverter[2]->m_nControl[0] & CW_RUN);
        QVERIFY(SimRunning(7));
        frame->OnStopInverter();
        QTRY_VERIFY_WITH_TIMEOUT(!SimRunning(7), 5000);

        // A drive whose replies are lost (it still hears and obeys) reads
        // "without communication"; the run asked of it is not withdrawn
        // while it cannot say whether it runs.
        QCOMPARE(m_sim.Command("knob 4 silence"), std::string("ok"));
        frame->m_nCurInverter = 1;
        CStandInfo& silent = *frame->m_pInverter[1];
        frame->OnRunInverter();
        QVERIFY(silent.m_nControl[0] & CW_RUN);
        QTRY_COMPARE_WITH_TIMEOUT(silent.GetStateText(), std::string("without communication"), 5000);
        QVERIFY2(silent.m_nControl[0] & CW_RUN, "kept while the drive cannot be asked");
        // It keeps reading so while the master goes on asking it.
        QElapsedTimer silentFor;
        silentFor.start();
        int lapses = 0;
        while (silentFor.elapsed() < 1500) {
            if (silent.GetStateText() != "without communication") ++lapses;
            QTest::qWait(5);
        }
        QCOMPARE(lapses, 0);
        // Heard again, it reports running: the program never stopped it.
        QVERIFY(SimRunning(4));
        QCOMPARE(m_sim.Command("clear 4"), std::string("ok"));
        QTRY_COMPARE_WITH_TIMEOUT(silent.GetStateText(), std::string("run at clockwise"), 5000);
        QTest::qWait(1500);
        QVERIFY(silent.m_nControl[0] & CW_RUN);
        QVERIFY(SimRunning(4));
        frame->OnStopInverter();
        QTRY_VERIFY_WITH_TIMEOUT(!SimRunning(4), 5000);
    }

    void rangeWithoutDrivesTriesEveryAddressThenSaysSo()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        CKestravParts parts;
        auto frame = MakeFrame(parts, dir.path());
        QTRY_COMPARE_WITH_TIMEOUT(frame->m_bPortOK, uint8_t(1), 5000);
        QTest::qWait(300);  // the port is reopened at the new rate
        const int noDriveBefore = NoDriveFrames(m_sim);
        QVERIFY(StartScan(*frame, 11, 10, true));
        QVERIFY(frame->m_Scan.bScanRequest == 1);
        QTRY_VERIFY_WITH_TIMEOUT(BoxWithText("Sorry, not finding connecting inverter!") != nullptr, 20000);
        QMessageBox* box = BoxWithText("Sorry, not finding connecting inverter!");
        QCOMPARE(box->windowTitle(), QString("Error"));
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(NoDriveFrames(m_sim) - noDriveBefore, 10);
        QCOMPARE(frame->GetInverterCount(), 0);
        // The scan is over: no further probe, no further box.
        QTest::qWait(1000);
        QCOMPARE(NoDriveFrames(m_sim) - noDriveBefore, 10);
        QCOMPARE(VisibleBoxes(), 1);
        box->done(0);
    }
};

QTEST_MAIN(ScanE2E)
#include "scan_e2e_test.moc"
