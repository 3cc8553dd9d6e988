// The Modbus master through the real serial control on a pseudo-terminal,
// against the simulated drive line at 115200 baud, unpaced, ticked every
// 50 ms with the event loop running between ticks.
//
// Run as two ctest entries so that the long transfers run beside the rest:
// `--part slow` runs every test function whose name starts with "slow",
// `--part rest` every other one; no function can be left out of both.
#include <QApplication>
#include <QMetaMethod>
#include <QtTest>
#include <functional>
#include <memory>

#include "E2ESupport.h"
#include "MasterRig.h"
#include "SimProcess.h"
#include "link/PortMap.h"
#include "link/Tab1Core.h"
#include "link/ui/MSComm.h"
#include "link/ui/Tab1.h"

namespace {

constexpr int kQM25Address = 1;
constexpr int kQM150Address = 2;
constexpr int kKnobAddress = 8;

}  // namespace

class MasterE2E : public QObject {
    Q_OBJECT

private:
    SimProcess m_sim;

    // Every parameter of the record equals the simulator's register.
    void CompareWithSim(const CStandInfo& d, int address)
    {
        int compared = 0;
        for (int g = 0; g < d.GetGroupCount(); ++g) {
            const int size = d.GetGroupSize(g);
            const std::vector<int> words = m_sim.Get(address, g << 8, size);
            QCOMPARE(static_cast<int>(words.size()), size);
            for (int i = 0; i < size; ++i) {
                if ((d.GetParam(g, i) & 0xFFFF) != words[static_cast<size_t>(i)])
                    QFAIL(qPrintable(QString::fromStdString(d.GetParamCode(g, i)) + " differs"));
                ++compared;
            }
        }
        QCOMPARE(compared, 812);
    }

private slots:
    void initTestCase()
    {
#ifndef KX_DRIVESIM
        QSKIP("drivesim is not built");
#else
        const QStringList args = {"--baud", "115200", "--free-area", "1000",
                                  "--drive", "1:0x1101", "--drive", "2:0x1103", "--drive", "3:0x1104",
                                  "--drive", "4:0x1200", "--drive", "5:0x1302",
                                  "--drive", "6:0x0001:older:power=4000:version=123",
                                  "--drive", "7:0x0003:older:power=220", "--drive", "8:0x1101"};
        QVERIFY2(m_sim.Start(KX_DRIVESIM, args), m_sim.Error().c_str());
#endif
    }

    void identifiesEachSeries_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("ident");
        QTest::addColumn<int>("power");
        QTest::addColumn<int>("transactions");
        QTest::newRow("QM25") << 1 << 0x1101 << 75 << 1;
        QTest::newRow("QM150") << 2 << 0x1103 << 75 << 1;
        QTest::newRow("QM250") << 3 << 0x1104 << 75 << 1;
        QTest::newRow("QM15/16+") << 4 << 0x1200 << 75 << 1;
        QTest::newRow("QM35") << 5 << 0x1302 << 75 << 1;
        QTest::newRow("older QM25") << 6 << 0x0101 << 4000 << 3;
        QTest::newRow("older QM150") << 7 << 0x0103 << 220 << 3;
        QTest::newRow("nobody") << 99 << 0 << 0 << 1;
    }
    void identifiesEachSeries()
    {
        QFETCH(int, address);
        QFETCH(int, ident);
        QFETCH(int, power);
        QFETCH(int, transactions);
        Rig rig(m_sim.Path());
        rig.bPromptLine = ident != 0;  // nobody answers at the empty address
        const int before = m_sim.Counter(address, "requests");
        ScanState& scan = rig.host.frame.m_Scan;
        scan.bScanning = 1;
        scan.bScanRequest = 1;
        scan.nStartAddr = address;
        QVERIFY(rig.RunUntil([&] { return scan.bFound == 1 || scan.bNoReply == 1; }, 40) >= 0);
        if (ident == 0) {
            QCOMPARE(int(scan.bNoReply), 1);
            return;
        }
        QCOMPARE(int(scan.bFound), 1);
        QCOMPARE(scan.nFoundAddr, address);
        QCOMPARE(scan.nIdent[5] & 0xFFFF, ident);
        QCOMPARE(scan.nIdent[3], power);
        QCOMPARE(m_sim.Counter(address, "requests") - before, transactions);
    }

    void slowUploadsAndDownloadsAWholeQM25Set()
    {
        Rig rig(m_sim.Path());
        CStandInfo& d = rig.Add("pump", kQM25Address, 0x1101, true);
        QVERIFY(rig.RunUntil([&] { return rig.host.HasLog("pump start lead-in datas."); }, 20) >= 0);
        const int ticks = rig.RunUntil([&] { return d.m_bParamsLoaded == 1; }, 200);
        QVERIFY(ticks >= 0);
        // 34 reads at two ticks each, and the scheduler's turns.
        qInfo("QM25 upload: %d ticks", ticks);
        QVERIFY2(ticks <= 72, qPrintable(QString::number(ticks)));
        CompareWithSim(d, kQM25Address);

        // The simulator's values change (the first writable parameter of
        // every group); the download puts the record's back.
        int changed = 0;
        for (int g = 0; g < d.GetGroupCount(); ++g)
            for (int i = 0; i < d.GetGroupSize(g); ++i) {
                if (d.GetParamAttr(g, i).nAccess == ACCESS_READONLY)
                    continue;
                const int reg = (g << 8) | i;
                const int other = (d.GetParam(g, i) & 0xFFFF) ^ 1;
                QCOMPARE(m_sim.Command("set 1 " + std::to_string(reg) + " " + std::to_string(other)),
                         std::string("ok"));
                QCOMPARE(m_sim.Get(1, reg, 1), std::vector<int>{other});
                ++changed;
                break;
            }
        QVERIFY(changed >= 15);
        d.m_bReqDownload = 1;
        QVERIFY(rig.RunUntil([&] { return rig.host.HasLog("pump Finishing all parameters inputting operation"); },
                             400) >= 0);
        for (const std::string& line : rig.host.logs)
            QVERIFY2(line.find("failed") == std::string::npos, line.c_str());
        CompareWithSim(d, kQM25Address);
        QCOMPARE(rig.host.nLastPos, 19);
    }

    void controlWriteMakesTheDriveRun()
    {
        Rig rig(m_sim.Path());
        CStandInfo& d = rig.Add("pump", kQM25Address, 0x1101, false);
        rig.Run(4);
        d.SetCommFrequency(1000);
        d.RunStop(true);
        d.SetDirection(false);
        QVERIFY(rig.RunUntil([&] { return d.IsRunning() && d.GetOutFrequency() > 0; }, 40) >= 0);
        QVERIFY(rig.host.nRunAccepted >= 1);
        const std::vector<int> status = m_sim.Get(1, 0x3210, 1);
        QVERIFY(!status.empty() && (status[0] & 0x0004) != 0);
        d.RunStop(false);
        QVERIFY(rig.RunUntil([&] { return !d.IsRunning(); }, 80) >= 0);
    }

    void eepromSaveIsCounted()
    {
        Rig rig(m_sim.Path());
        CStandInfo& d = rig.Add("pump", kQM25Address, 0x1101, false);
        const int before = m_sim.Counter(1, "saves");
        d.m_bSaveEeprom = 1;
        d.m_bControlChanged = 1;
        QVERIFY(rig.RunUntil([&] { return m_sim.Counter(1, "saves") == before + 1; }, 20) >= 0);
        rig.Run(6);
        QCOMPARE(m_sim.Counter(1, "saves"), before + 1);
        QCOMPARE(int(d.m_bSaveEeprom), 0);
    }

    void readsRegisterBlocks_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("75") << 75;
        QTest::newRow("1000") << 1000;
    }
    void readsRegisterBlocks()
    {
        QFETCH(int, length);
        Rig rig(m_sim.Path());
        rig.Add("pump", kQM25Address, 0x1101, false);
        MainFrameState& f = rig.host.frame;
        f.m_nWaveAddress = 0x4000;
        f.m_nWaveLength = length;
        f.m_bWaveBusy = 1;
        f.m_bWaveStart = 1;
        const int ticks = rig.RunUntil([&] { return f.m_bWaveBusy == 0; }, 3 * length / 30 + 20);
        QVERIFY(ticks >= 0);
        QCOMPARE(f.m_nWaveDone, length);
        QVERIFY(rig.host.notices.empty());
        // The free area holds a sine of amplitude 1000 over 100 registers.
        int lo = 0, hi = 0;
        for (int i = 0; i < length; ++i) {
            QVERIFY(f.m_nWave[i] >= -1000 && f.m_nWave[i] <= 1000);
            lo = std::min(lo, f.m_nWave[i]);
            hi = std::max(hi, f.m_nWave[i]);
        }
        QVERIFY(hi - lo > 1000);
    }

    void faultKnobsEndAsTheLinkSays_data()
    {
        // outcome: 0 answered, 1 the poll fails, 2 one poll fails and the next is answered
        QTest::addColumn<QString>("knob");
        QTest::addColumn<int>("outcome");
        QTest::newRow("delay") << "delay=20" << 0;
        QTest::newRow("split") << "split=3/15" << 0;
        QTest::newRow("crc") << "crc" << 1;
        QTest::newRow("addr") << "addr" << 1;
        QTest::newRow("truncate") << "truncate" << 1;
        QTest::newRow("trail") << "trail=20" << 0;
        QTest::newRow("noise") << "noise" << 1;
        QTest::newRow("length") << "length" << 1;
        QTest::newRow("late") << "late@1" << 2;
        QTest::newRow("silence") << "silence" << 1;
        QTest::newRow("babble") << "babble=200" << 1;
    }
    void faultKnobsEndAsTheLinkSays()
    {
        QFETCH(QString, knob);
        QFETCH(int, outcome);
        QCOMPARE(m_sim.Command("set 8 0x3211 1234"), std::string("ok"));
        QCOMPARE(m_sim.Command("knob 8 " + knob.toStdString()), std::string("ok"));
        Rig rig(m_sim.Path());
        rig.bPromptLine = false;  // the knobs are about the line's timing
        CStandInfo& d = rig.Add("fan", kKnobAddress, 0x1101, false);
        d.m_nStatus[1] = -7;
        bool wrong = false;
        auto watch = [&] {
            wrong = wrong || (d.m_nStatus[1] != -7 && d.m_nStatus[1] != 1234);
            return false;
        };
        if (outcome == 0) {
            QVERIFY(rig.RunUntil([&] { watch(); return d.m_nStatus[1] == 1234; }, 20) >= 0);
            QVERIFY(rig.host.silent.empty());
        } else if (outcome == 1) {
            QVERIFY(rig.RunUntil([&] { watch(); return !rig.host.silent.empty(); }, 40) >= 0);
            QCOMPARE(d.m_nStatus[1], -7);
        } else {
            QVERIFY(rig.RunUntil([&] { watch(); return d.m_nStatus[1] == 1234; }, 40) >= 0);
            QVERIFY(!rig.host.silent.empty());
        }
        rig.RunUntil(watch, 6);
        QVERIFY(!wrong);
        QCOMPARE(m_sim.Command("clear 8"), std::string("ok"));
    }

    // The line's device goes away during an upload (the simulator is
    // stopped, which hangs up its terminal) and comes back under the same
    // path: the information page reopens the port by itself, the upload is
    // asked for again and completes.
    void slowLostLineComesBackAndTheUploadCompletes()
    {
#ifdef KX_DRIVESIM
        SimProcess sim;
        QVERIFY2(sim.Start(KX_DRIVESIM, {"--baud", "115200", "--drive", "1:0x1101"}), sim.Error().c_str());
        PortMap map;
        map.Set(1, sim.Path());
        RecordingHost host;
        host.frame.m_CommSet.strBaud = "115200";
        // As the tab host wires the page: boxes apart, log lines to the host.
        CTab1 page(host.frame.m_CommSet, nullptr, &map);
        page.Core().SetHost(&host);
        std::vector<std::string> boxes;
        connect(&page, &CTab1::portNotice, this, [&](const QString& t) { boxes.push_back(t.toStdString()); });
        connect(&page, &CTab1::portOpened, this, [&](const QString& t) { host.AddLog(t.toStdString()); });
        QVERIFY2(page.Comm().GetPortOpen(), page.Comm().GetLastError().c_str());

        host.frame.AddInverter("pump");
        CStandInfo& d = *host.frame.m_pInverter[0];
        d.m_nAddress = 1;
        d.m_nIdent[5] = 0x1101;
        d.m_nWindowLength = 0;
        d.m_bReqControlBlock = 1;
        d.m_bReqUpload = 1;
        QTRY_VERIFY_WITH_TIMEOUT(host.nLastPos >= 4, 10000);
        QVERIFY(d.m_bParamsLoaded == 0);

        sim.Stop();
        const std::string label = "COM1 (" + sim.Path() + ")";
        auto isLost = [&](const std::string& line) { return line.rfind(label, 0) == 0 && IsLostPortLine(line, label); };
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(host.logs.begin(), host.logs.end(), isLost), 2000);
        QTest::qWait(2500);  // at least one quiet try while the device is away
        QVERIFY(!page.Comm().GetPortOpen());
        QVERIFY2(sim.Restart(), sim.Error().c_str());

        QTRY_VERIFY_WITH_TIMEOUT(d.m_bParamsLoaded == 1, 20000);
        for (const std::string& line : host.logs)
            qInfo("log: %s", line.c_str());
        QVERIFY(host.HasLog("pump lead-in datas stopped: the serial port was closed."));
        QCOMPARE(std::count_if(host.logs.begin(), host.logs.end(), isLost), 1L);
        const std::string opened = "COM1 (" + sim.Path() + ") is open at 115200,N,8,1";
        QCOMPARE(std::count(host.logs.begin(), host.logs.end(), opened), 2L);
        // The reopening is logged before the upload asked for again starts.
        const auto reopened = std::find(std::find(host.logs.begin(), host.logs.end(), opened) + 1, host.logs.end(), opened);
        QCOMPARE(std::count(reopened, host.logs.end(), std::string("pump start lead-in datas.")), 1L);
        QCOMPARE(boxes.size(), size_t(1));
        QVERIFY2(isLost(boxes[0]), boxes[0].c_str());
        for (const std::string& line : host.logs)
            QVERIFY2(line.find("could not be opened") == std::string::npos, line.c_str());
        int compared = 0;
        for (int g = 0; g < d.GetGroupCount(); ++g) {
            const int size = d.GetGroupSize(g);
            const std::vector<int> words = sim.Get(1, g << 8, size);
            QCOMPARE(static_cast<int>(words.size()), size);
            for (int i = 0; i < size; ++i, ++compared)
                QCOMPARE(d.GetParam(g, i) & 0xFFFF, words[static_cast<size_t>(i)]);
        }
        QCOMPARE(compared, 812);
        page.Core().SetHost(nullptr);
#else
        QSKIP("drivesim is not built");
#endif
    }

    void slowLateRepliesNeverStoreAWrongValue_data()
    {
        // The knobs set for the replies to requests 2, 3, ... of the drive
        // (request 1 is its first poll, 2 the control-block read, 3 F0's).
        // "trace": the control read answered 380 ms late, F0's read 300 ms
        // late, the next request 200 ms and the one after it 120 ms after it
        // went out. Without the line hold the stale control reply spoils
        // F0's, F0 is resent at once and takes its first sending's late
        // reply, and the resend's own reply is stored as F1.
        // "260 ms late": ten replies in a row 260 ms late; the upload's three
        // tries are spent, and it is asked for once more each time, as the
        // user does by adding the drive again.
        QTest::addColumn<QStringList>("knobs");
        QTest::newRow("trace") << QStringList{"late=380@1", "late=300@1", "delay=200@1", "delay=120@1"};
        QTest::newRow("260 ms late") << QStringList{"late=260@10"};
    }
    void slowLateRepliesNeverStoreAWrongValue()
    {
        QFETCH(QStringList, knobs);
        // The QM150's every parameter gets a value of its own, then the drive
        // is listed as new (poll, control-block read, upload) and the late
        // replies come while other requests are awaited. The upload
        // completes and every value stored is the drive's, at every tick.
        const ParamWords want = GiveEveryParamItsOwnValue(m_sim, kQM150Address, 0x1103);
        QVERIFY2(!want.empty(), "the simulator refused the parameters");
        Rig rig(m_sim.Path());
        rig.bPromptLine = false;  // the test is about late replies
        CStandInfo& d = rig.Add("drive", kQM150Address, 0x1103, true);
        MarkEveryParamUnread(d);
        const int first = m_sim.Counter(kQM150Address, "requests");
        qsizetype knobsSet = 0;
        std::string wrong;
        long reasked = 0;
        auto step = [&] {
            // Before each tick: the knob for the reply of the request to come.
            const int asked = m_sim.Counter(kQM150Address, "requests") - first;
            if (knobsSet < knobs.size() && asked == knobsSet + 1) {
                if (m_sim.Command("knob 2 " + knobs[knobsSet].toStdString()) != "ok")
                    wrong = "(the knob was refused)";
                ++knobsSet;
            }
            if (wrong.empty())
                wrong = FirstStoredWrong(d, want);
            const auto givenUp = std::count(rig.host.logs.begin(), rig.host.logs.end(),
                                            std::string("drive lead-in datas failed and were given up."));
            if (givenUp > reasked) {
                ++reasked;
                d.m_bReqUpload = 1;
            }
            return d.m_bParamsLoaded == 1 || !wrong.empty();
        };
        const int ticks = rig.RunUntil(step, 600);
        QCOMPARE(m_sim.Command("clear 2"), std::string("ok"));
        QVERIFY2(wrong.empty(), (wrong + " stored wrong").c_str());
        QVERIFY(ticks >= 0);
        QCOMPARE(knobsSet, knobs.size());
        QVERIFY(rig.host.HasLog("drive finishing all lead-in datas."));
        for (int g = 0; g < d.GetGroupCount(); ++g) {
            QCOMPARE(m_sim.Get(kQM150Address, g << 8, d.GetGroupSize(g)), want[static_cast<size_t>(g)]);
            for (int i = 0; i < d.GetGroupSize(g); ++i) {
                QCOMPARE(int(d.m_bParamUnread[d.GetFlatIndex(g, i)]), 0);
                QCOMPARE(d.GetParam(g, i) & 0xFFFF, want[static_cast<size_t>(g)][static_cast<size_t>(i)]);
            }
        }
    }

    void cleanupTestCase() { m_sim.Stop(); }
};

// The test functions of one part (see the top of the file), from the class's
// own slots, so that a new one is never left out.
static QStringList PartFunctions(const QObject& test, const QString& part)
{
    static const QStringList kFixtures = {"initTestCase", "cleanupTestCase", "init", "cleanup"};
    QStringList names;
    const QMetaObject* meta = test.metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        if (m.methodType() != QMetaMethod::Slot || m.access() != QMetaMethod::Private)
            continue;
        const QString name = QString::fromLatin1(m.name());
        if (kFixtures.contains(name) || name.endsWith("_data"))
            continue;
        if (name.startsWith("slow") == (part == "slow"))
            names << name;
    }
    return names;
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    MasterE2E test;
    QStringList args = app.arguments();
    const qsizetype at = args.indexOf("--part");
    if (at >= 0) {
        const QString part = at + 1 < args.size() ? args[at + 1] : QString();
        if (part != "slow" && part != "rest") {
            qCritical("--part wants slow or rest");
            return 2;
        }
        args.remove(at, 2);
        const QStringList names = PartFunctions(test, part);
        if (names.isEmpty()) {
            qCritical("no test function in part %s", qPrintable(part));
            return 1;
        }
        args << names;
    }
    return QTest::qExec(&test, args);
}

#include "master_e2e_test.moc"
