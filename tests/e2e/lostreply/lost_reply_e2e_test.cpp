// A drive never heard late that loses one reply is asked again at its next
// visit, no later than when the whole line is held after a time-out. The line
// arbiter keeps books per slave so that one lost reply need not stop the
// line; the drive's next read still waits out the owed read's window (twice
// the time-out) at its visit, rather than the drive being passed over for it:
// with the monitor window read after each poll, passing it over costs it a
// whole round (13 ticks where the held line takes 6).
//
// Three QM150 drives listed and loaded on a paced 9600-baud line, the main
// window on its monitor page, each drive with the monitor window a listed
// drive has; one monitor poll reply of the middle drive is silenced (a
// one-shot knob), kLosses times. Through the real program (its information
// page's serial control on drivesim's terminal), the median time from the
// lost request to the next request to that drive with the arbiter on may be
// no longer than with it off (the whole line held after the time-out).
//
// The in-process line of the unit tests (MasterSim), its drives given the
// monitor window as the program gives them, counts the same ticks as the
// real program, arbiter on and off, so that the scheduler's unit tests speak
// for the program here. (The fixture's AddLoaded lists a drive without the
// window, which shortens its round and changes the count.)
//
// With KX_LOST_REPLY_FRAMES set in the environment, the frames from each lost
// request to the next one to its drive are printed.
#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MasterSim.h"
#include "SimProcess.h"
#include "app/ui/MainFrm.h"
#include "link/PortMap.h"
#include "link/Tab1Core.h"
#include "link/ui/Tab1.h"
#include "views/ui/KestravParts.h"
#include "views/ui/ManageView.h"

namespace {

constexpr int kAddresses[] = {1, 2, 3};
constexpr const char* kNames[] = {"pump", "fan", "mixer"};
constexpr uint16_t kIdentity = 0x1103;  // QM150
constexpr int kLossy = 2;               // the drive whose poll reply is lost
constexpr int kBefore = 1;              // polled just before it: the knob is set once a frame to this one has gone
constexpr int kLosses = 3;
constexpr int kRegMonitor = 0x3210;
constexpr int kMonitorWords = 11;
constexpr int kLimitTicks = 200;  // a next request that has not come by then never will
// The real line's times are read off the test's clock when the event loop
// runs after a frame went out, which on a loaded machine can be a few
// milliseconds late at either end of a loss: half a tick of leeway.
constexpr qint64 kJitterMs = Tab1Core::kTickMs / 2;

// A frame the master sent: the tick it went out in (the master's own count)
// and, on the real line, the milliseconds on the test's clock (-1 in
// process).
struct Sent {
    int nTick = 0;
    qint64 nMs = -1;
    int nAddress = 0;
    int nFunction = 0;
    int nRegister = 0;
    int nCount = 0;
};

Sent FrameOf(const uint8_t* f, int n, int tick, qint64 ms)
{
    Sent s;
    s.nTick = tick;
    s.nMs = ms;
    s.nAddress = n > 0 ? f[0] : -1;
    s.nFunction = n > 1 ? f[1] : -1;
    s.nRegister = n > 3 ? (f[2] << 8) | f[3] : -1;
    s.nCount = n > 5 ? (f[4] << 8) | f[5] : -1;
    return s;
}

QString Describe(const Sent& s)
{
    return QString("fn %1 reg %2 n %3 to %4")
        .arg(s.nFunction, 2, 16, QChar('0'))
        .arg(s.nRegister, 4, 16, QChar('0'))
        .arg(s.nCount)
        .arg(s.nAddress);
}

// One loss: the frames from the lost request to the next request to its
// drive, both included.
struct Loss {
    std::vector<Sent> frames;
    bool LostPoll() const
    {
        return !frames.empty() && frames.front().nFunction == 0x03 && frames.front().nRegister == kRegMonitor &&
               frames.front().nCount == kMonitorWords;
    }
    int Ticks() const { return frames.size() < 2 ? -1 : frames.back().nTick - frames.front().nTick; }
    qint64 Ms() const { return frames.size() < 2 ? -1 : frames.back().nMs - frames.front().nMs; }
};

void PrintFrames(const char* line, bool bArbiter, const Loss& loss)
{
    if (!qEnvironmentVariableIsSet("KX_LOST_REPLY_FRAMES") || loss.frames.empty())
        return;
    qInfo("%s, arbiter %s:", line, bArbiter ? "on" : "off");
    const Sent& first = loss.frames.front();
    for (const Sent& s : loss.frames)
        qInfo("    +%2d ticks%s  %s", s.nTick - first.nTick,
              s.nMs < 0 ? "" : qPrintable(QString(" %1 ms").arg(s.nMs - first.nMs, 4)), qPrintable(Describe(s)));
}

template <class T>
T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <class T>
QString Join(const std::vector<T>& values)
{
    QStringList out;
    for (T v : values)
        out << QString::number(v);
    return out.join(' ');
}

// ---- the real program -------------------------------------------------------

class RealLine {
public:
    bool Start(bool bArbiter, std::string& error)
    {
        QStringList args{"--baud", "9600", "--pace"};
        for (int a : kAddresses)
            args << "--drive" << QString("%1:0x%2").arg(a).arg(kIdentity, 0, 16);
        if (!m_sim.Start(KX_DRIVESIM, args)) {
            error = m_sim.Error();
            return false;
        }
        PortMap::Active().Set(1, m_sim.Path());
        m_frame = std::make_unique<CMainFrame>(&m_parts);
        m_frame->show();
        m_frame->m_CommSet.strBaud = "9600";
        m_frame->m_bReopenPort = 1;
        for (int i = 0; i < 3; ++i) {
            if (!m_frame->AddInverter(kNames[i])) {
                error = "a drive could not be listed";
                return false;
            }
            CStandInfo& d = *m_frame->m_pInverter[i];
            d.m_nAddress = kAddresses[i];
            d.m_nIdent[5] = static_cast<int16_t>(kIdentity);
            d.m_bParamsLoaded = 1;
        }
        CTab1* info = qobject_cast<CManageView*>(m_frame->GetViews().pManageView)->GetInfoPage();
        m_core = &info->Core();
        m_core->SetArbiterOn(bArbiter);
        m_clock.start();
        m_nTick = m_core->m_nRefreshTicks;
        m_nTag = m_core->m_nSendTag;
        // Past the first round: every drive polled and its window read.
        while (std::any_of(std::begin(kAddresses), std::end(kAddresses),
                           [&](int a) { return m_sim.Counter(a, "requests") < 2; })) {
            if (m_clock.elapsed() > 10000) {
                error = "the drives were not polled";
                return false;
            }
            Step();
        }
        return true;
    }

    // One poll reply of the lossy drive lost: the frames from its lost
    // request to its next one.
    Loss LoseOnePoll(std::string& error)
    {
        Loss loss;
        const size_t seen = m_sent.size();
        const int startedAt = m_nTick;
        while (m_sent.size() == seen || m_sent.back().nAddress != kBefore || m_sent.back().nTick != m_nTick) {
            if (!Step() || m_nTick - startedAt > kLimitTicks) {
                error = "no frame to the drive polled before the lossy one";
                return loss;
            }
        }
        const size_t from = m_sent.size();
        if (m_sim.Command("knob " + std::to_string(kLossy) + " silence@1") != "ok") {
            error = "the knob was not taken";
            return loss;
        }
        const int armedAt = m_nTick;
        size_t lost = 0;
        for (;;) {
            if (!Step()) {
                error = "a tick went by unseen";
                return loss;
            }
            if (m_nTick - armedAt > kLimitTicks) {
                error = "no next request to the drive";
                return loss;
            }
            for (size_t i = std::max(from, lost + 1); i < m_sent.size(); ++i) {
                if (m_sent[i].nAddress != kLossy)
                    continue;
                if (lost == 0) {
                    lost = i;
                    continue;
                }
                loss.frames.assign(m_sent.begin() + static_cast<long>(lost), m_sent.begin() + static_cast<long>(i) + 1);
                return loss;
            }
        }
    }

private:
    // Runs the event loop (and with it the master's timer) for about a
    // millisecond and notes the frame the master sent in a new tick; false
    // when a tick went by unseen.
    bool Step()
    {
        QTest::qWait(1);
        const int tick = m_core->m_nRefreshTicks;
        if (tick == m_nTick)
            return true;
        const bool bSeen = tick == m_nTick + 1;
        m_nTick = tick;
        if (m_core->m_nSendTag != m_nTag) {
            m_nTag = m_core->m_nSendTag;
            m_sent.push_back(FrameOf(m_core->m_TxBuf, m_core->m_nTxLen, tick, m_clock.elapsed()));
        }
        return bSeen;
    }

    SimProcess m_sim;
    CKestravParts m_parts;
    std::unique_ptr<CMainFrame> m_frame;
    Tab1Core* m_core = nullptr;
    QElapsedTimer m_clock;
    int m_nTick = 0;
    uint32_t m_nTag = 0;
    std::vector<Sent> m_sent;
};

// ---- the in-process line ----------------------------------------------------

Loss InProcessLoss(bool bArbiter)
{
    using namespace mastertest;
    drivesim::LineConfig config;
    config.nBaud = 9600;
    auto m = std::make_unique<Master>(config);
    m->port.bPaced = true;
    m->core.SetArbiterOn(bArbiter);
    const int listedWindow = CStandInfo().m_nWindowLength;  // the monitor window a listed drive has
    std::vector<drivesim::Drive*> sims;
    for (int i = 0; i < 3; ++i) {
        sims.push_back(m->AddSimDrive(kAddresses[i], kIdentity));
        m->AddLoaded(kNames[i], kAddresses[i], kIdentity).m_nWindowLength = listedWindow;
    }
    m->Ticks(40);  // a few rounds on the clean line
    Loss loss;
    const auto justPolledBefore = [&] {
        return !m->port.sent.empty() && m->port.sent.back().bytes[0] == kBefore &&
               m->port.sent.back().nTick == m->nTick - 1;
    };
    if (!m->TickUntil(justPolledBefore, kLimitTicks))
        return loss;
    sims[kLossy - 1]->Knobs().Add(drivesim::Knob{drivesim::KnobKind::Silence, 0, 0, 1});
    int toLossy = 0;
    for (int k = 0; k < kLimitTicks && toLossy < 2; ++k) {
        const size_t before = m->port.sent.size();
        m->Tick();
        for (size_t i = before; i < m->port.sent.size() && toLossy < 2; ++i) {
            const Bytes& f = m->port.sent[i].bytes;
            toLossy += f[0] == kLossy ? 1 : 0;
            if (toLossy >= 1)
                loss.frames.push_back(FrameOf(f.data(), static_cast<int>(f.size()), m->port.sent[i].nTick, -1));
        }
    }
    if (toLossy < 2)
        loss.frames.clear();
    return loss;
}

}  // namespace

class LostReplyE2E : public QObject {
    Q_OBJECT

    // Medians over kLosses lost polls through the real program.
    struct Measured {
        int nTicks = -1;
        qint64 nMs = -1;
    };
    std::map<bool, Measured> m_real;  // by the arbiter on

    // The real program's next request after a lost poll, measured once for
    // each setting of the arbiter; false with the reason in error.
    bool Real(bool bArbiter, Measured& out, std::string& error)
    {
        if (const auto it = m_real.find(bArbiter); it != m_real.end()) {
            out = it->second;
            return true;
        }
        RealLine line;
        if (!line.Start(bArbiter, error))
            return false;
        std::vector<int> ticks;
        std::vector<qint64> ms;
        for (int i = 0; i < kLosses; ++i) {
            const Loss loss = line.LoseOnePoll(error);
            if (!error.empty())
                return false;
            if (!loss.LostPoll()) {
                error = "the lost request was " + Describe(loss.frames.front()).toStdString();
                return false;
            }
            PrintFrames("real program", bArbiter, loss);
            ticks.push_back(loss.Ticks());
            ms.push_back(loss.Ms());
        }
        qInfo("real program, arbiter %s: next request to drive %d %s ticks (%s ms) after the lost poll",
              bArbiter ? "on" : "off", kLossy, qPrintable(Join(ticks)), qPrintable(Join(ms)));
        out = Measured{Median(ticks), Median(ms)};
        m_real[bArbiter] = out;
        return true;
    }

private slots:
    void askedAgainAtItsNextVisit()
    {
        std::string error;
        Measured on;
        Measured off;
        QVERIFY2(Real(true, on, error), error.c_str());
        QVERIFY2(Real(false, off, error), error.c_str());
        const QString seen = QString("arbiter on %1 ms (%2 ticks), off %3 ms (%4 ticks)")
                                 .arg(on.nMs)
                                 .arg(on.nTicks)
                                 .arg(off.nMs)
                                 .arg(off.nTicks);
        qInfo("median from the lost poll to the next request to its drive: %s", qPrintable(seen));
        QVERIFY2(on.nMs <= off.nMs + kJitterMs, qPrintable(seen));
    }

    void inProcessLineCountsTheSameTicks_data()
    {
        QTest::addColumn<bool>("arbiter");
        QTest::newRow("arbiter on") << true;
        QTest::newRow("arbiter off") << false;
    }
    void inProcessLineCountsTheSameTicks()
    {
        QFETCH(bool, arbiter);
        const Loss in = InProcessLoss(arbiter);
        QVERIFY2(in.LostPoll(), "in process: no lost poll and next request to its drive");
        PrintFrames("in process", arbiter, in);
        std::string error;
        Measured real;
        QVERIFY2(Real(arbiter, real, error), error.c_str());
        QCOMPARE(in.Ticks(), real.nTicks);
    }
};

QTEST_MAIN(LostReplyE2E)
#include "lost_reply_e2e_test.moc"
