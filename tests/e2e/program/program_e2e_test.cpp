// The program started as a user starts it: options it does not know are
// refused before any window opens, Qt's own options are accepted, and a port
// the running program holds is reported to anyone else as in use.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <string>

#include "SimProcess.h"
#include "link/PortMap.h"
#include "link/ui/MSComm.h"

namespace {

struct Run {
    int code = -1;
    QString err;
};

Run RunProgram(const QStringList& args, int timeoutMs = 20000)
{
    QProcess proc;
    proc.setProgram(KX_PROGRAM);
    proc.setArguments(args);
    proc.start();
    Run r;
    if (!proc.waitForFinished(timeoutMs)) {
        proc.kill();
        proc.waitForFinished();
        return r;
    }
    r.code = proc.exitStatus() == QProcess::NormalExit ? proc.exitCode() : -1;
    r.err = QString::fromLocal8Bit(proc.readAllStandardError());
    return r;
}

// True when process pid holds the file (a terminal) open.
bool HoldsOpen(qint64 pid, const QString& target)
{
    const QString canonical = QFileInfo(target).canonicalFilePath();
    QDir fds(QString("/proc/%1/fd").arg(pid));
    for (const QFileInfo& fd : fds.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
        if (fd.symLinkTarget() == canonical)
            return true;
    return false;
}

const QString kUsage =
    "usage: kestrav [--com COMn=DEVICE]... [--screenshot FILE] [--quit-after MS] [Qt options]\n";

}  // namespace

class ProgramE2E : public QObject {
    Q_OBJECT
private slots:
    void unknownOptionsAreRefused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("err");
        QTest::newRow("mistyped --com") << QStringList{"--comm", "COM1=/dev/ttyUSB1"}
                                        << "kestrav: unknown option --comm\n" + kUsage;
        QTest::newRow("single dash") << QStringList{"-com", "COM1=/dev/ttyUSB1"}
                                     << "kestrav: unknown option -com\n" + kUsage;
        QTest::newRow("after a good one") << QStringList{"--com", "COM2=/dev/ttyS0", "--quiet"}
                                          << "kestrav: unknown option --quiet\n" + kUsage;
        QTest::newRow("stray argument") << QStringList{"log.txt"}
                                        << "kestrav: unexpected argument log.txt\n" + kUsage;
        QTest::newRow("bad value, no usage") << QStringList{"--quit-after", "soon"}
                                             << "kestrav: --quit-after needs a number of milliseconds, not \"soon\"\n";
    }
    void unknownOptionsAreRefused()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, err);
        const Run r = RunProgram(args);
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.endsWith(err), qPrintable(r.err));
    }

    void qtOptionsAndKnownOnesRun()
    {
        const Run r = RunProgram({"-platform", "offscreen", "--com=COM1=/dev/null-kx", "--quit-after", "300"});
        QCOMPARE(r.code, 0);
        QVERIFY2(!r.err.contains("kestrav:"), qPrintable(r.err));
    }

    void portHeldByTheProgramIsInUseForOthers()
    {
        SimProcess sim;
        QVERIFY2(sim.Start(KX_DRIVESIM, {"--drive", "1:0x1101"}), sim.Error().c_str());
        const QString path = QString::fromStdString(sim.Path());
        QProcess proc;
        proc.setProgram(KX_PROGRAM);
        proc.setArguments({"--com", "COM3=" + path, "--com", "COM1=" + path, "--quit-after", "15000"});
        proc.start();
        QVERIFY(proc.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(HoldsOpen(proc.processId(), path), 10000);

        PortMap map;
        map.Set(3, sim.Path());
        CMSComm comm(nullptr, &map);
        comm.SetCommPort(3);
        QVERIFY(!comm.SetPortOpen(true));
        QCOMPARE(comm.GetLastError(),
                 "COM3 (" + sim.Path() + ") could not be opened: it is in use by another program");

        proc.terminate();
        QVERIFY(proc.waitForFinished(10000));
        // Free again once the program has gone.
        QVERIFY2(comm.SetPortOpen(true), comm.GetLastError().c_str());
        comm.SetPortOpen(false);
    }
};

QTEST_MAIN(ProgramE2E)
#include "program_e2e_test.moc"
