// The main window's Run on a drive that takes a while to report running: a
// drive running 300 ms after the command keeps its run; one that needs 1.5 s
// has it withdrawn (the grace is a second from the first status read after
// the run write), and the withdrawal reaches the drive.
#include <QtTest>

#include "SimProcess.h"
#include "app/ui/MainFrm.h"
#include "link/PortMap.h"
#include "views/ui/KestravParts.h"

class RunWatchE2E : public QObject {
    Q_OBJECT
private slots:
    void runOfALateStartingDrive_data()
    {
        QTest::addColumn<int>("startDelayMs");
        QTest::addColumn<bool>("kept");
        QTest::newRow("running after 0.3 s") << 300 << true;
        QTest::newRow("running after 1.5 s") << 1500 << false;
    }
    void runOfALateStartingDrive()
    {
        QFETCH(int, startDelayMs);
        QFETCH(bool, kept);
        SimProcess sim;
        QVERIFY2(sim.Start(KX_DRIVESIM, {"--baud", "115200", "--drive",
                                         QString("1:0x1101:startdelay=%1").arg(startDelayMs)}),
                 sim.Error().c_str());
        PortMap::Active().Set(1, sim.Path());
        CKestravParts parts;
        CMainFrame frame(&parts);
        frame.show();
        frame.m_CommSet.strBaud = "115200";
        frame.m_bReopenPort = 1;
        QVERIFY(frame.AddInverter("pump"));
        CStandInfo& d = *frame.m_pInverter[0];
        d.m_nAddress = 1;
        d.m_nIdent[5] = 0x1101;
        frame.m_nCurInverter = 0;
        QTRY_COMPARE_WITH_TIMEOUT(d.GetStateText(), std::string("normal standby"), 5000);
        d.m_nControl[1] = 5000;  // 50 Hz

        frame.OnRunInverter();
        QTest::qWait(3000);
        const std::vector<int> words = sim.Get(1, 0x3200, 1);
        const std::vector<int> status = sim.Get(1, 0x3210, 1);
        QCOMPARE(words.size(), std::size_t(1));
        QCOMPARE(status.size(), std::size_t(1));
        QCOMPARE((d.m_nControl[0] & CW_RUN) != 0, kept);
        QCOMPARE((words[0] & CW_RUN) != 0, kept);
        QCOMPARE((status[0] & SW_RUNNING) != 0, kept);
        if (kept) {
            frame.OnStopInverter();
            QTRY_VERIFY_WITH_TIMEOUT((sim.Get(1, 0x3200, 1).at(0) & CW_RUN) == 0, 3000);
        }
    }
};

QTEST_MAIN(RunWatchE2E)
#include "runwatch_e2e_test.moc"
