// The program started as a user starts it: options it does not know are
// refused before any window opens, Qt's own options are accepted, and a port
// the running program holds is reported to anyone else as in use. The
// benchmark's hooks stay off unless set, refuse a bad range, and when set
// scan, upload and open a group page, stamping each step in order.
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <string>
#include <utility>

#include "SimProcess.h"
#include "link/PortMap.h"
#include "link/ui/MSComm.h"

namespace {

struct Run {
    int code = -1;
    QString err;
};

Run RunProgram(const QStringList& args, int timeoutMs = 20000,
               const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess proc;
    proc.setProcessEnvironment(env);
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

// The stamps "kestrav-bench: WHAT T" of proc's stderr, in order, until one
// begins with last or timeoutMs passed.
QStringList ReadStamps(QProcess& proc, const QString& last, int timeoutMs)
{
    QStringList stamps;
    QElapsedTimer clock;
    clock.start();
    proc.setReadChannel(QProcess::StandardError);
    while (clock.elapsed() < timeoutMs && proc.state() != QProcess::NotRunning) {
        while (proc.canReadLine()) {
            const QString line = QString::fromLocal8Bit(proc.readLine()).trimmed();
            if (!line.startsWith("kestrav-bench: ")) continue;
            stamps << line.mid(15);
            if (stamps.back().startsWith(last)) return stamps;
        }
        proc.waitForReadyRead(100);
    }
    return stamps;
}

// "WHAT T" split into WHAT and T.
std::pair<QString, qint64> SplitStamp(const QString& stamp)
{
    const auto blank = stamp.lastIndexOf(' ');
    return {stamp.left(blank), stamp.mid(blank + 1).toLongLong()};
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
        // The benchmark's stamps are off by default.
        QVERIFY2(!r.err.contains("kestrav-bench"), qPrintable(r.err));
    }

    void badBenchScanIsRefused_data()
    {
        QTest::addColumn<QString>("scan");
        QTest::newRow("one number") << "5";
        QTest::newRow("not a number") << "1,x";
        QTest::newRow("address 0") << "0,4";
        QTest::newRow("no drives") << "1,0";
        QTest::newRow("past 247") << "240,9";
    }
    void badBenchScanIsRefused()
    {
        QFETCH(QString, scan);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KX_BENCH_SCAN", scan);
        const Run r = RunProgram({"-platform", "offscreen", "--quit-after", "300"}, 20000, env);
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.endsWith("kestrav: KX_BENCH_SCAN needs FIRST,COUNT within addresses 1 to 247, not \"" +
                                scan + "\"\n"),
                 qPrintable(r.err));
    }

    // Drives at 1, 2 and 4 of mixed series, the range 1 .. 4 scanned: the
    // window is shown, the three are listed and uploaded, and then the group
    // page opens; the stamps come in that order and their times never go back.
    void benchHooksScanUploadAndOpenTheGroupPage()
    {
        SimProcess sim;
        QVERIFY2(sim.Start(KX_DRIVESIM, {"--drive", "1:0x1101", "--drive", "2:0x1103", "--drive", "4:0x1104"}),
                 sim.Error().c_str());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KX_BENCH_STAMPS", "1");
        env.insert("KX_BENCH_SCAN", "1,4");
        QProcess proc;
        proc.setProcessEnvironment(env);
        proc.setProgram(KX_PROGRAM);
        proc.setArguments({"-platform", "offscreen", "--com", "COM1=" + QString::fromStdString(sim.Path()),
                           "--quit-after", "120000"});
        proc.start();
        QVERIFY(proc.waitForStarted(5000));
        const QStringList stamps = ReadStamps(proc, "group page", 90000);
        proc.terminate();
        proc.waitForFinished(10000);

        QVERIFY2(!stamps.isEmpty() && stamps.back().startsWith("group page"), qPrintable(stamps.join('\n')));
        QCOMPARE(SplitStamp(stamps.front()).first, "shown");
        // The last count before the group page: all three listed and loaded.
        QCOMPARE(SplitStamp(stamps[stamps.size() - 2]).first, "loaded 3 of 3");
        qint64 before = 0;
        for (const QString& stamp : stamps) {
            const auto [what, t] = SplitStamp(stamp);
            QVERIFY2(t >= before && t > 0, qPrintable(stamps.join('\n')));
            before = t;
            // No drive counted as loaded before it is listed.
            if (what.startsWith("loaded ")) {
                const QStringList words = what.split(' ');
                QVERIFY2(words[1].toInt() <= words[3].toInt(), qPrintable(what));
            }
        }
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
