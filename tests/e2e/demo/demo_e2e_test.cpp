// The demo of the README: drivesim started with the drive list that
// scripts/run-sim.sh reads (the same file), the program's main window scans
// the line with the connection wizard, and the drives come out as QM25, QM150
// and QM250 and load their parameters without a refused read.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "Artifacts.h"
#include "FrameDriving.h"
#include "SimProcess.h"
#include "app/ui/FrameSupervision.h"
#include "app/ui/Guide2.h"
#include "app/ui/Guide3.h"
#include "app/ui/MainFrm.h"
#include "app/ui/MassageOutput.h"
#include "link/PortMap.h"
#include "views/ui/KestravParts.h"

namespace {

// The --drive arguments of the demo, read as run-sim.sh reads them: the first
// word of a line, blank lines and '#' comments skipped.
QStringList DemoDriveArgs()
{
    QFile file(KX_DEMO_DRIVES);
    QStringList drives;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return drives;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        drives << line.split(QRegularExpression("\\s+")).first();
    }
    return drives;
}

}  // namespace

class DemoE2E : public QObject {
    Q_OBJECT
private slots:
    void demoDrivesIdentifyAsTheirSeries()
    {
        const QStringList drives = DemoDriveArgs();
        QCOMPARE(drives.size(), 3);
        QStringList args;
        for (const QString& drive : drives) args << "--drive" << drive;
        SimProcess sim;
        QVERIFY2(sim.Start(KX_DRIVESIM, args), sim.Error().c_str());
        PortMap::Active().Set(1, sim.Path());

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        CKestravParts parts;
        CMainFrame frame(&parts);
        frame.show();
        frame.m_bReopenPort = 1;
        CFrameSupervision* sup = frame.GetSupervision();
        sup->SetRecordFolder(dir.path());
        QTRY_COMPARE_WITH_TIMEOUT(frame.m_bPortOK, uint8_t(1), 5000);

        // Connection setup: search all from address 1, range 3.
        QVERIFY(StartScan(frame, 1, 3, true));

        // Every naming page answered with its defaults.
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 30000 && frame.GetInverterCount() < 3) {
            if (CGuide3* naming = sup->GetGuide3(); naming != nullptr && naming->isVisible()) {
                naming->GetOkButton()->click();
                QTRY_VERIFY(sup->GetGuide3() == nullptr);
            }
            QTest::qWait(20);
        }
        QCOMPARE(frame.GetInverterCount(), 3);
        const char* const series[] = {"QM25", "QM150", "QM250"};
        for (int i = 0; i < 3; ++i) {
            CStandInfo* d = nullptr;
            QVERIFY(frame.GetInverterAt(static_cast<unsigned>(i), d));
            QCOMPARE(d->m_nAddress, i + 1);
            QCOMPARE(d->GetSeriesName(), std::string(series[i]));
        }
        // Their parameter sets are the drives' own: every read answered.
        QTRY_VERIFY_WITH_TIMEOUT(frame.m_pInverter[0]->m_bParamsLoaded == 1 &&
                                     frame.m_pInverter[1]->m_bParamsLoaded == 1 &&
                                     frame.m_pInverter[2]->m_bParamsLoaded == 1,
                                 60000);
        for (const std::string& row : frame.GetLogView()->GetLog().GetRows())
            QVERIFY2(row.find("refused") == std::string::npos && row.find("failed") == std::string::npos,
                     row.c_str());
        QVERIFY(frame.grab().save(ArtifactPath("demo_mainframe.png")));
    }
};

QTEST_MAIN(DemoE2E)
#include "demo_e2e_test.moc"
