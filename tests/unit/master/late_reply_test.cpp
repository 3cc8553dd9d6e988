// Late replies on the line: a reply that comes after its request's time-out
// is never stored as the answer to another request. The line is held after
// a time-out, a bad reply and a reply accepted for a resend; a read reply
// does not say which registers it carries, so two groups of the same size
// (F0 and F1 of the QM150 set, 13 parameters each) would otherwise be
// mistaken for each other.
#include "MasterFixture.h"

using namespace mastertest;

namespace {

constexpr int kAddr = 2;

// The first parameter whose value was stored (marked read) but differs from
// the drive's register; empty when there is none.
std::string FirstWrongValue(const CStandInfo& d, const drivesim::Drive& sim)
{
    for (int g = 0; g < d.GetGroupCount(); ++g)
        for (int i = 0; i < d.GetGroupSize(g); ++i) {
            const int flat = d.GetFlatIndex(g, i);
            if (d.m_bParamUnread[flat] != 0)
                continue;
            uint16_t w = 0;
            if (!sim.Peek(static_cast<uint16_t>((g << 8) | i), w) || (d.GetParam(g, i) & 0xFFFF) != w)
                return d.GetParamCode(g, i);
        }
    return {};
}

// A QM150 at address 2 whose every parameter holds a value of its own
// (group * 100 + index + 1), listed as the bus scan lists a new drive.
struct LateLine {
    explicit LateLine(int baud = 115200) : m(drivesim::LineConfig{baud})
    {
        sim = m.AddSimDrive(kAddr, kQM150);
        for (int g = 0; g < 14; ++g)
            for (int i = 0; i < 27; ++i)
                sim->Poke(static_cast<uint16_t>((g << 8) | i), static_cast<uint16_t>(g * 100 + i + 1));
        m.port.onRequest = [this](const Bytes& req) {
            const int n = ++seen[Reg(req)];
            auto it = knobs.find({Reg(req), n});
            if (it != knobs.end())
                sim->Knobs().Add(it->second);
        };
    }
    // The reply to the n-th request at reg waits ms.
    void Late(int reg, int n, int ms, drivesim::KnobKind kind = drivesim::KnobKind::Late)
    {
        knobs[{reg, n}] = drivesim::Knob{kind, ms, 0, 1};
    }
    CStandInfo& List()
    {
        CStandInfo& d = m.AddListed("drive", kAddr, kQM150, true);
        for (int g = 0; g < d.GetGroupCount(); ++g)
            for (int i = 0; i < d.GetGroupSize(g); ++i)
                d.m_bParamUnread[d.GetFlatIndex(g, i)] = 1;  // nothing read yet
        return d;
    }
    // Ticks until the drive's parameters are loaded (at most limit ticks),
    // checking after every tick that no wrong value was stored.
    bool RunUpload(CStandInfo& d, int limit = 600)
    {
        for (int t = 0; t < limit && d.m_bParamsLoaded == 0; ++t) {
            m.Tick();
            const std::string wrong = FirstWrongValue(d, *sim);
            if (!wrong.empty()) {
                ADD_FAILURE() << wrong << " stored wrong at tick " << m.nTick;
                return false;
            }
        }
        return d.m_bParamsLoaded == 1;
    }
    int SentAtMs(int reg, int n) const
    {
        int seenN = 0;
        for (const auto& s : m.port.sent)
            if (Reg(s.bytes) == reg && ++seenN == n)
                return s.nTick * Tab1Core::kTickMs;
        return -1;
    }

    Master m;
    drivesim::Drive* sim = nullptr;
    std::map<int, int> seen;
    std::map<std::pair<int, int>, drivesim::Knob> knobs;
};

}  // namespace

TEST(LateReply, LateF0ReplyIsNeverStoredAsF1)
{
    // The control-block read is answered 356 ms late, F0's read 336 ms late
    // and F0's resend 200 ms after it went out. Without the hold the stale
    // control reply spoils F0's first reply, F0 is resent at once, F0's own
    // late reply is taken for the resend and the resend's reply for F1.
    LateLine line;
    line.Late(0x3200, 1, 356);
    line.Late(0x0000, 1, 336);
    line.Late(0x0000, 2, 200, drivesim::KnobKind::Delay);
    CStandInfo& d = line.List();
    ASSERT_TRUE(line.RunUpload(d));
    EXPECT_TRUE(FirstWrongValue(d, *line.sim).empty());
    EXPECT_TRUE(line.m.host.HasLog("drive finishing all lead-in datas."));
    // F0 was resent (the stale control reply was a bad reply), and F1 went
    // out only after the resend's own reply had come and been thrown away.
    const int resend = line.SentAtMs(0x0000, 2);
    ASSERT_GE(resend, 0);
    EXPECT_GT(line.SentAtMs(0x0100, 1), resend + 200);
}

TEST(LateReply, LateF1ReplyIsNeverStoredAsF0DuringTheRetry)
{
    // F1's read times out and fails the upload, which is asked for again
    // from F0; F1's late reply must not be taken for F0's. Every delay from
    // just past the time-out on.
    for (int late = 160; late <= 600; late += 20) {
        SCOPED_TRACE(late);
        LateLine line;
        line.Late(0x0100, 1, late);
        CStandInfo& d = line.List();
        ASSERT_TRUE(line.RunUpload(d));
        EXPECT_TRUE(line.m.host.HasLog("drive lead-in datas failed, asked for again later."));
        EXPECT_TRUE(FirstWrongValue(d, *line.sim).empty());
    }
}

TEST(LateReply, EveryReadLateAndANoiseBurstNeverStoreAWrongValue)
{
    // Every reply comes 260 ms late (past the 150 ms time-out, within twice
    // it), and a burst of noise arrives 10 ms after the fourth request went
    // out. Nothing may be stored; the master goes on sending.
    LateLine line;
    line.sim->Knobs().Add({drivesim::KnobKind::Late, 260, 0, -1});
    int requests = 0;
    auto knobs = line.m.port.onRequest;
    line.m.port.onRequest = [&](const Bytes& req) {
        knobs(req);
        if (++requests == 4)
            line.m.port.DeliverAt(line.m.port.nNowMs + 10, Bytes(40, 0xA5));
    };
    CStandInfo& d = line.List();
    d.m_nStatus[1] = -7;
    line.RunUpload(d, 400);
    EXPECT_EQ(d.m_bParamsLoaded, 0);
    EXPECT_TRUE(FirstWrongValue(d, *line.sim).empty());
    EXPECT_EQ(d.m_nStatus[1], -7) << "no monitor reply was accepted";
    EXPECT_GT(line.m.port.sent.size(), 30u) << "the master is not stalled";
    EXPECT_FALSE(line.m.host.silent.empty());
    // No frame went out while a reply was still owed: every frame follows
    // the one before by at least twice the time-out.
    for (size_t i = 1; i < line.m.port.sent.size(); ++i)
        ASSERT_GE(line.m.port.sent[i].nTick - line.m.port.sent[i - 1].nTick, 6) << i;
}

TEST(LateReply, BabblingLineEndsEachRequestAsATimeOutWithoutSendingIt)
{
    // At 9600 baud the drive answers the first poll with a babble of 4000
    // bytes (4.6 s): the poll ends as a bad reply, its resend is held 20
    // ticks and ends as a time-out unsent (the drive counted silent), the
    // next poll too; once the line is quiet polling goes on.
    Master m(drivesim::LineConfig{9600});
    drivesim::Drive* sim = m.AddSimDrive(1, kQM25);
    sim->Knobs().Add({drivesim::KnobKind::Babble, 4000, 0, 1});
    sim->Poke(0x3211, 1500);
    CStandInfo& d = m.AddListed("pump", 1, kQM25, false);
    m.Ticks(60);
    EXPECT_EQ(m.port.sent.size(), 1u) << "nothing is sent into the babble";
    EXPECT_GE(m.host.silent.size(), 2u);
    ASSERT_TRUE(m.TickUntil([&] { return d.m_nStatus[1] == 1500; }, 100));
}

TEST(LateReply, ProbeRestartWaitsForTheLine)
{
    // A bad reply to the identification probe starts it again from step 0,
    // six ticks later; the reply accepted for the restart holds the line too.
    Master m;
    m.AddSimDrive(3, 0x0001, true);
    BadReplies(m, {{0x320A, 1}});
    ScanState& scan = m.host.frame.m_Scan;
    scan.bScanning = 1;
    scan.bScanRequest = 1;
    scan.nStartAddr = 3;
    ASSERT_TRUE(m.TickUntil([&] { return scan.bFound == 1 || scan.bNoReply == 1; }, 60));
    EXPECT_EQ(scan.bFound, 1);
    ASSERT_EQ(m.port.sent.size(), 4u);
    EXPECT_EQ(m.port.sent[1].nTick - m.port.sent[0].nTick, 6);
    EXPECT_EQ(Reg(m.port.sent[1].bytes), 0x320A);
    EXPECT_EQ(m.port.sent[2].nTick - m.port.sent[1].nTick, 6);
    EXPECT_EQ(Reg(m.port.sent[2].bytes), 0x0861);
}
