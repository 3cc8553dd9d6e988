// A command is never held back because a drive owes a reply. On a paced
// 9600-baud line of three listed drives, the time from the user's Run or Stop
// on the current drive to the moment its command word is on the drive is the
// drive's next visit in the scheduler's order, whatever the drive owes: a
// changed command becomes a write at the end of a visit of the drive and goes
// out at its next visit, so at most two of its poll cycles (measured on the
// same line before any fault) and a little for the tick and the command's own
// frame. So with nothing owed, after a control write the drive obeyed but
// left unanswered, after a read it left unanswered, while its reply comes
// late, and for a Stop pressed while the Run's own reply is lost. A lost reply
// never makes the program take a run back on its own, and a Stop, once on the
// drive, stays.
#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "SimProcess.h"
#include "app/ui/MainFrm.h"
#include "link/LineBounds.h"
#include "link/PortMap.h"
#include "views/ui/KestravParts.h"

namespace {

constexpr int kRegCommand = 0x3200;
constexpr int kRegStatus = 0x3210;
// A monitor word the program shows and judges nothing by (GetStatusReg2):
// the simulator holds a mark there, so each monitor poll of the drive shows
// in its record.
constexpr int kRegMark = 0x3212;
constexpr int kAddresses[] = {1, 2, 3};
constexpr const char* kNames[] = {"pump", "fan", "mixer"};
constexpr int kCommanded = 0;     // list index of the current drive, the one commanded
constexpr int kReference = 1000;  // 10 Hz: a stopped drive is at rest within half a second
constexpr int kCycleIntervals = 3;
// What a command may take beyond two of the drive's poll cycles: one 50 ms tick
// before the scheduler sees the press, one more before the write follows the
// reply it goes after, the write's 17 characters on the wire at 9600 baud
// (about 20 ms), and the few milliseconds the test takes to see the register
// change; rounded up.
constexpr qint64 kSlackMs = 150;
constexpr qint64 kLimitMs = 10000;  // a command that has not come by then never will
// The longest a write's reply is tied to its request: a command word written
// once more for a write the drive owed goes out within it.
constexpr qint64 kOwedWriteMs = line_bounds::kLateCapTicks * line_bounds::kTickMs;

// Which reply the row's knob takes away or delays.
enum class Armed {
    Nothing,   // no knob: the timed command is the Run
    RunWrite,  // the Run's control write: the drive obeys, its reply is lost
    Poll,      // the running drive's next monitor poll
};

}  // namespace

Q_DECLARE_METATYPE(Armed)

namespace {

// A word of the drive's registers; -1 when the control channel did not answer.
int WordOnDrive(SimProcess& sim, int address, int reg)
{
    const std::vector<int> words = sim.Get(address, reg, 1);
    return words.size() == 1 ? words[0] : -1;
}

// The run bit of the command word on the drive: 1 or 0, -1 when the control
// channel did not answer.
int RunBitOnDrive(SimProcess& sim, int address)
{
    const int word = WordOnDrive(sim, address, kRegCommand);
    return word < 0 ? -1 : (word & CW_RUN) != 0 ? 1 : 0;
}

// Waits with the window's event loop running (and with it the master's 50 ms
// timer), looking every 2 ms; false when done did not hold within ms.
bool WaitFor(const std::function<bool()>& done, qint64 ms)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QTest::qWait(2);
    }
    return true;
}

// The command pressed, then the drive's command word read in a tight loop
// until its run bit is as wanted: the milliseconds from the press to that
// read, -1 when it did not come within kLimitMs.
qint64 PressToWire(SimProcess& sim, int address, bool run, const std::function<void()>& press)
{
    QElapsedTimer t;
    t.start();
    press();
    while (t.elapsed() < kLimitMs) {
        if (RunBitOnDrive(sim, address) == (run ? 1 : 0))
            return t.elapsed();
        QTest::qWait(2);
    }
    return -1;
}

// Whether the drive's run bit stays bit for ms, looked at every 3 ms.
bool RunBitStays(SimProcess& sim, int address, int bit, qint64 ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        if (RunBitOnDrive(sim, address) != bit)
            return false;
        QTest::qWait(3);
    }
    return true;
}

std::string Control(const char* command, int address, const std::string& rest)
{
    return std::string(command) + " " + std::to_string(address) + " " + rest;
}

}  // namespace

class CommandsE2E : public QObject {
    Q_OBJECT
private slots:
    void commandReachesTheDriveAtItsNextVisit_data()
    {
        QTest::addColumn<Armed>("armed");
        QTest::addColumn<QString>("knob");
        // The Stop is pressed this long after the Run is on the drive
        // (RunWrite) or after the armed poll reached it (Poll).
        QTest::addColumn<int>("stopAfterMs");
        QTest::newRow("run with nothing owed") << Armed::Nothing << QString() << 0;
        QTest::newRow("stop after an unanswered control write") << Armed::RunWrite << QString("silence@1") << 300;
        QTest::newRow("stop after a lost read") << Armed::Poll << QString("silence@1") << 200;
        QTest::newRow("stop after a late reply") << Armed::Poll << QString("late=500@1") << 200;
        QTest::newRow("stop on a run whose reply was lost") << Armed::RunWrite << QString("silence@1") << 0;
    }
    void commandReachesTheDriveAtItsNextVisit()
    {
        QFETCH(Armed, armed);
        QFETCH(QString, knob);
        QFETCH(int, stopAfterMs);

        QStringList args{"--baud", "9600", "--pace"};
        for (int address : kAddresses)
            args << "--drive" << QString("%1:0x1101").arg(address);
        SimProcess sim;
        QVERIFY2(sim.Start(KX_DRIVESIM, args), sim.Error().c_str());
        PortMap::Active().Set(1, sim.Path());
        CKestravParts parts;
        CMainFrame frame(&parts);
        frame.show();
        frame.m_CommSet.strBaud = "9600";
        frame.m_bReopenPort = 1;
        for (int i = 0; i < 3; ++i) {
            QVERIFY(frame.AddInverter(kNames[i]));
            CStandInfo& listed = *frame.m_pInverter[i];
            listed.m_nAddress = kAddresses[i];
            listed.m_nIdent[5] = 0x1101;
            listed.m_bParamsLoaded = 1;  // polled and commanded, nothing to upload
        }
        frame.m_nCurInverter = kCommanded;
        CStandInfo& d = *frame.m_pInverter[kCommanded];
        const int address = d.m_nAddress;
        d.m_nControl[1] = kReference;
        // Past the first round, whose visits are the poll alone: every drive
        // has had a visit with its monitor window read too.
        for (int a : kAddresses)
            QVERIFY(WaitFor([&] { return sim.Counter(a, "requests") >= 3; }, 5000));
        QCOMPARE(d.GetStateText(), std::string("normal standby"));

        // 1. The drive's poll cycle on the clean line. A new mark goes to the
        // drive each time its record shows the last one, so each interval
        // runs from a monitor poll of the drive to its next.
        std::vector<qint64> intervals;
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0;
        int requestsFrom = 0;
        int requestsTo = 0;
        for (int mark = 1; mark <= kCycleIntervals + 1; ++mark) {
            QCOMPARE(sim.Command(Control("set", address, std::to_string(kRegMark) + " " + std::to_string(mark))),
                     std::string("ok"));
            QVERIFY(WaitFor([&] { return d.GetStatusReg2() == mark; }, 5000));
            const qint64 now = clock.elapsed();
            if (mark == 1) {
                requestsFrom = sim.Counter(address, "requests");
            } else {
                requestsTo = sim.Counter(address, "requests");
                intervals.push_back(now - last);
            }
            last = now;
        }
        QCOMPARE(sim.Command(Control("release", address, std::to_string(kRegMark))), std::string("ok"));
        const qint64 cycle = *std::max_element(intervals.begin(), intervals.end());
        QString seen;
        for (qint64 i : intervals)
            seen += QString::number(i) + " ";
        qInfo("poll cycle %lld ms (intervals %s; %d requests to the drive in them)", cycle,
              qPrintable(seen.trimmed()), requestsTo - requestsFrom);
        const qint64 bound = 2 * cycle + kSlackMs;
        const auto run = [&] { frame.OnRunInverter(); };
        const auto stop = [&] { frame.OnStopInverter(); };

        // 2. The row's state, and its command timed.
        if (armed == Armed::Nothing) {
            // Pressed just after a visit of the drive ended (its next poll is
            // raised): its next visit is as far off as it can be.
            QVERIFY(WaitFor([&] { return d.m_bReqMonitor == 1; }, kLimitMs));
            const qint64 ms = PressToWire(sim, address, true, run);
            qInfo("run pressed to on the drive: %lld ms (cycle %lld ms, bound %lld ms)", ms, cycle, bound);
            QVERIFY2(ms >= 0, "the Run never reached the drive");
            QVERIFY2(ms <= bound, qPrintable(QString("%1 ms, cycle %2 ms").arg(ms).arg(cycle)));
            return;
        }

        if (armed == Armed::RunWrite) {
            // The write goes at the drive's visit after that visit's reads:
            // armed once they have gone, the knob takes the write's reply.
            frame.OnRunInverter();
            QVERIFY(WaitFor([&] { return d.m_bReqWriteControl == 1 && d.m_bReqMonitor == 0 &&
                                         d.m_bReqMonitorWindow == 0; },
                            kLimitMs));
            QTest::qWait(20);  // the read just sent has reached the drive
            const int requestsArmed = sim.Counter(address, "requests");
            QCOMPARE(sim.Command(Control("knob", address, knob.toStdString())), std::string("ok"));
            QVERIFY(WaitFor([&] { return RunBitOnDrive(sim, address) == 1; }, kLimitMs));
            QCOMPARE(sim.Counter(address, "requests"), requestsArmed + 1);  // the run write, unanswered
            // The program never takes the run back on its own for a lost reply.
            QVERIFY2(RunBitStays(sim, address, 1, stopAfterMs), "a write cleared the run bit before the Stop");
        } else {
            QVERIFY(PressToWire(sim, address, true, run) >= 0);
            QVERIFY(WaitFor([&] { return d.IsRunning(); }, kLimitMs));
            // The visit that read it running is over: the drive's next
            // request is its next poll.
            QVERIFY(WaitFor([&] { return d.m_bReqMonitor == 1 && d.m_bReqWriteControl == 0 &&
                                         d.m_bControlChanged == 0 && d.m_bCommandInDoubt == 0; },
                            kLimitMs));
            const int requestsArmed = sim.Counter(address, "requests");
            const int writesArmed = sim.Counter(address, "writes");
            QCOMPARE(sim.Command(Control("knob", address, knob.toStdString())), std::string("ok"));
            QVERIFY(WaitFor([&] { return sim.Counter(address, "requests") > requestsArmed; }, kLimitMs));
            QCOMPARE(sim.Counter(address, "writes"), writesArmed);  // a read took the knob
            QTest::qWait(stopAfterMs);
        }
        const qint64 ms = PressToWire(sim, address, false, stop);
        qInfo("stop pressed to on the drive: %lld ms (cycle %lld ms, bound %lld ms)", ms, cycle, bound);
        QVERIFY2(ms >= 0, "the Stop never reached the drive");

        // 3. A Stop after a run write left unanswered stays: no retry or
        // confirmation of the Run comes after it, as long as that write can
        // be owed and a cycle more.
        if (armed == Armed::RunWrite) {
            const int writesStopped = sim.Counter(address, "writes");
            QVERIFY2(RunBitStays(sim, address, 0, kOwedWriteMs + cycle), "the drive was run again after the Stop");
            qInfo("control writes to the drive after the stop: %d", sim.Counter(address, "writes") - writesStopped);
            const auto atRest = [&] {
                const int status = WordOnDrive(sim, address, kRegStatus);
                return status >= 0 && (status & SW_RUNNING) == 0;
            };
            QTRY_VERIFY_WITH_TIMEOUT(atRest(), 3000);
            QCOMPARE(d.m_nControl[0] & CW_RUN, 0);
        }
        QVERIFY2(ms <= bound, qPrintable(QString("%1 ms, cycle %2 ms").arg(ms).arg(cycle)));
    }
};

QTEST_MAIN(CommandsE2E)
#include "commands_e2e_test.moc"
