// Late and repeated replies on the line: a reply that comes after its
// request's time-out, or twice, is never stored as the answer to another
// request. A read reply does not say which registers it carries, so two
// groups of the same size (F0 and F1 of the QM150 set, 13 parameters each)
// would otherwise be mistaken for each other, and a parameter block of 11
// registers for the monitor block. A drive whose reply may still be on its
// way gets no new read until that reply's window has passed, words that a
// late reply heard puts in doubt are read again, and a drive that always
// answers late is waited for as long as it has been heard to take, so it
// works, slowly.
#include <random>

#include "MasterChecks.h"

using namespace mastertest;

namespace {

constexpr int kAddr = 2;
// Monitor and read-back control words the drive reports (a stopped drive):
// any parameter block stored over them would show.
constexpr uint16_t kOutputFrequency = 1234;
constexpr uint16_t kCurrent = 77;
constexpr uint16_t kReadBack = 4444;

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

// The first monitor or control word of the record that is neither still
// untouched (0) nor the drive's; empty when there is none.
std::string FirstWrongWord(const CStandInfo& d, const drivesim::Drive& sim)
{
    for (int i = 0; i < 11; ++i) {
        uint16_t w = 0;
        sim.Peek(static_cast<uint16_t>(0x3210 + i), w);
        if (d.m_nStatus[i] != 0 && (d.m_nStatus[i] & 0xFFFF) != w)
            return "monitor word " + std::to_string(i);
    }
    for (int i = 0; i < 10; ++i) {
        uint16_t w = 0;
        sim.Peek(static_cast<uint16_t>(0x3200 + i), w);
        if (d.m_nControl[i] != 0 && (d.m_nControl[i] & 0xFFFF) != w)
            return "control word " + std::to_string(i);
    }
    return {};
}

// One drive at address 2 (a QM150 unless told) whose every parameter holds a
// value of its own (group * 100 + index + 1), listed as the bus scan lists a
// new drive: polled, its control block read back, its parameters uploaded.
struct LateLine {
    explicit LateLine(int baud = 115200, uint16_t identity = kQM150) : m(drivesim::LineConfig{baud}), nIdentity(identity)
    {
        sim = m.AddSimDrive(kAddr, identity);
        CStandInfo shape;
        shape.m_nIdent[5] = static_cast<int16_t>(identity);
        for (int g = 0; g < shape.GetGroupCount(); ++g)
            for (int i = 0; i < shape.GetGroupSize(g); ++i)
                sim->Poke(static_cast<uint16_t>((g << 8) | i), static_cast<uint16_t>(g * 100 + i + 1));
        sim->Poke(0x3211, kOutputFrequency);
        sim->Poke(0x3215, kCurrent);
        for (int r = 0x3204; r <= 0x3208; ++r)
            sim->Poke(static_cast<uint16_t>(r), kReadBack);
        m.port.onRequest = [this](const Bytes& req) {
            const int n = ++seen[Reg(req)];
            auto it = knobs.find({Reg(req), n});
            if (it != knobs.end())
                sim->Knobs().Add(it->second);
            if (everyRequest)
                everyRequest(req);
        };
    }
    // The reply to the n-th request at reg waits ms.
    void Late(int reg, int n, int ms, drivesim::KnobKind kind = drivesim::KnobKind::Late)
    {
        knobs[{reg, n}] = drivesim::Knob{kind, ms, 0, 1};
    }
    CStandInfo& List()
    {
        CStandInfo& d = m.AddListed("drive", kAddr, nIdentity, true);
        for (int g = 0; g < d.GetGroupCount(); ++g)
            for (int i = 0; i < d.GetGroupSize(g); ++i)
                d.m_bParamUnread[d.GetFlatIndex(g, i)] = 1;  // nothing read yet
        return d;
    }
    // Ticks until the drive's parameters are loaded (at most limit ticks),
    // checking after every tick that no wrong value was stored.
    bool RunUpload(CStandInfo& d, int limit = 600)
    {
        for (int t = 0; t < limit && d.m_bParamsLoaded == 0; ++t)
            if (!TickAndCheck(d))
                return false;
        return d.m_bParamsLoaded == 1;
    }
    // Ticks n more times, checking after every tick.
    bool RunChecked(CStandInfo& d, int n)
    {
        for (int t = 0; t < n; ++t)
            if (!TickAndCheck(d))
                return false;
        return true;
    }
    bool TickAndCheck(const CStandInfo& d)
    {
        m.Tick();
        std::string wrong = FirstWrongValue(d, *sim);
        if (wrong.empty())
            wrong = FirstWrongWord(d, *sim);
        if (!wrong.empty()) {
            ADD_FAILURE() << wrong << " stored wrong at tick " << m.nTick;
            return false;
        }
        return true;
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
    uint16_t nIdentity;
    drivesim::Drive* sim = nullptr;
    std::map<int, int> seen;
    std::map<std::pair<int, int>, drivesim::Knob> knobs;
    std::function<void(const Bytes&)> everyRequest;
};

}  // namespace

TEST(LateReply, LateF0ReplyIsNeverStoredAsF1)
{
    // The control-block read is answered 356 ms late, F0's read 336 ms late
    // (F0 and F1 of the QM150 set are both 13 parameters: their replies look
    // alike). Each late reply comes while its read is owed and answers it;
    // F0's is never taken for F1's, and the upload completes with every
    // value right (checked after every tick).
    LateLine line;
    line.Late(0x3200, 1, 356);
    line.Late(0x0000, 1, 336);
    CStandInfo& d = line.List();
    ASSERT_TRUE(line.RunUpload(d));
    EXPECT_TRUE(FirstWrongValue(d, *line.sim).empty());
    EXPECT_TRUE(line.m.host.HasLog("drive finishing all lead-in datas."));
    EXPECT_EQ(d.m_nControl[4], kReadBack) << "the control block read again";
    EXPECT_GE(line.m.core.m_Arbiter.LateTicks(kAddr), 356 / Tab1Core::kTickMs);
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

TEST(LateReply, EveryReplyLateAndANoiseBurstStillUploadsRightValues)
{
    // Every reply comes 260 ms late (past the 150 ms time-out), and a burst
    // of noise arrives 10 ms after the fourth request went out. The first
    // request times out; its late reply teaches the link to wait; the drive
    // then works, slowly, and nothing wrong is ever stored.
    LateLine line;
    line.sim->Knobs().Add({drivesim::KnobKind::Late, 260, 0, -1});
    int requests = 0;
    line.everyRequest = [&](const Bytes&) {
        if (++requests == 4)
            line.m.port.DeliverAt(line.m.port.nNowMs + 10, Bytes(40, 0xA5));
    };
    CStandInfo& d = line.List();
    ASSERT_TRUE(line.RunUpload(d, 2000));
    ASSERT_TRUE(line.RunChecked(d, 40));
    EXPECT_EQ(d.m_nStatus[1], kOutputFrequency);
    EXPECT_EQ(line.m.host.silent.size(), 1u) << "only the first request timed out";
    EXPECT_GE(line.m.core.m_Arbiter.LateTicks(kAddr), 6);
}

TEST(LateReply, BabblingLineEndsEachRequestAsATimeOutWithoutSendingIt)
{
    // At 9600 baud the drive answers the first poll with a babble of 4000
    // bytes (4.6 s): the poll ends as a bad reply and the line is held. Its
    // resend, and each poll after it, is held kHoldLimitTicks and ends as a
    // time-out unsent (the drive counted silent); nothing is sent into the
    // babble, and once the line is quiet polling goes on.
    Master m(drivesim::LineConfig{9600});
    drivesim::Drive* sim = m.AddSimDrive(1, kQM25);
    sim->Knobs().Add({drivesim::KnobKind::Babble, 4000, 0, 1});
    sim->Poke(0x3211, 1500);
    CStandInfo& d = m.AddListed("pump", 1, kQM25, false);
    m.Ticks(70);
    EXPECT_EQ(m.port.sent.size(), 1u) << "nothing is sent into the babble";
    // Each held frame ends after kHoldLimitTicks: three by tick 70.
    EXPECT_EQ(m.host.silent.size(), 3u);
    ASSERT_TRUE(m.TickUntil([&] { return d.m_nStatus[1] == 1500; }, 100));
}

TEST(LateReply, ProbeRestartWaitsForTheLineOnly)
{
    // Another slave answers the identification probe's first step: the probe
    // starts again from step 0 six ticks later (the line held after the bad
    // reply). Its reply is accepted and the next step, another read, follows
    // at once: the slave's window for the first sending has passed.
    Master m;
    m.AddSimDrive(3, 0x0001, true);
    BadReplies(m, {{0x320A, 1}});
    ScanState& scan = m.host.frame.m_Scan;
    scan.bScanning = 1;
    scan.bScanRequest = 1;
    scan.nStartAddr = 3;
    ASSERT_TRUE(m.TickUntil([&] { return scan.bFound == 1 || scan.bNoReply == 1; }, 100));
    EXPECT_EQ(scan.bFound, 1);
    ASSERT_EQ(m.port.sent.size(), 4u);
    EXPECT_EQ(m.port.sent[1].nTick - m.port.sent[0].nTick, 6);
    EXPECT_EQ(Reg(m.port.sent[1].bytes), 0x320A);
    EXPECT_LE(m.port.sent[2].nTick - m.port.sent[1].nTick, 2);
    EXPECT_EQ(Reg(m.port.sent[2].bytes), 0x0861);
}

// ---------------------------------------------------------------------------
// One drive answering every request L ms late: every upload completes and no
// value marked read ever differs from the drive's register.

struct LateDriveCase {
    int nLateMs;
    int nBaud;
    uint16_t nIdentity;
};

void PrintTo(const LateDriveCase& c, std::ostream* os)
{
    *os << (c.nIdentity == kQM25 ? "QM25" : "QM150") << "_" << c.nBaud << "_" << c.nLateMs << "ms";
}

class LateDrive : public ::testing::TestWithParam<LateDriveCase> {};

TEST_P(LateDrive, UploadCompletesWithRightValues)
{
    const LateDriveCase& c = GetParam();
    LateLine line(c.nBaud, c.nIdentity);
    line.sim->Knobs().Add({drivesim::KnobKind::Late, c.nLateMs, 0, -1});
    line.m.port.bPaced = true;
    CStandInfo& d = line.List();
    ASSERT_TRUE(line.RunUpload(d, 8000)) << "not loaded by tick " << line.m.nTick;
    EXPECT_TRUE(line.RunChecked(d, 200)) << "polled on afterwards";
    EXPECT_EQ(d.m_nStatus[1], kOutputFrequency);
    EXPECT_EQ(d.m_nControl[4], kReadBack);
    EXPECT_FALSE(line.m.host.HasLog("drive lead-in datas failed and were given up."));
}

std::vector<LateDriveCase> LateDriveCases()
{
    std::vector<LateDriveCase> out;
    for (uint16_t identity : {kQM25, kQM150})
        for (int baud : {9600, 115200})
            for (int late : {100, 200, 300, 400, 500, 700, 1000, 1500})
                out.push_back({late, baud, identity});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Table, LateDrive, ::testing::ValuesIn(LateDriveCases()),
                         [](const auto& p) {
                             std::ostringstream os;
                             PrintTo(p.param, &os);
                             return os.str();
                         });

// ---------------------------------------------------------------------------
// Replies late at random, or a drive's previous read reply sent once more
// right after the next request: over many seeds no value marked read ever
// differs, and every upload completes.

struct RandomCase {
    const char* name;
    int nBaud;
    bool bPaced;
    uint16_t nIdentity;
    bool bRepeat;     // the previous reply sent again; else replies late
    bool bTurnaround; // the drive answers 5 to 45 ms after a request (one time for each seed)
};

void PrintTo(const RandomCase& c, std::ostream* os) { *os << c.name; }

class RandomFaults : public ::testing::TestWithParam<RandomCase> {};

TEST_P(RandomFaults, NoWrongValueOverManySeeds)
{
    const RandomCase& c = GetParam();
    const unsigned seeds = Sanitized() ? 3 : 30;
    for (unsigned seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE(seed);
        LateLine line(c.nBaud, c.nIdentity);
        line.m.port.bPaced = c.bPaced;
        std::mt19937 rng(seed);
        if (c.bTurnaround)
            line.sim->Knobs().Add({drivesim::KnobKind::Delay, std::uniform_int_distribution<int>(5, 45)(rng), 0, -1});
        line.everyRequest = [&](const Bytes&) {
            if (std::uniform_int_distribution<int>(0, 9)(rng) != 0)
                return;  // nine replies in ten come as they should
            if (c.bRepeat)
                line.sim->Knobs().Add(
                    {drivesim::KnobKind::Again, std::uniform_int_distribution<int>(20, 40)(rng), 0, 1});
            else
                line.sim->Knobs().Add(
                    {drivesim::KnobKind::Late, std::uniform_int_distribution<int>(280, 1500)(rng), 0, 1});
        };
        CStandInfo& d = line.List();
        ASSERT_TRUE(line.RunUpload(d, 20000)) << "not loaded by tick " << line.m.nTick;
        ASSERT_TRUE(line.RunChecked(d, 400));
    }
}

const RandomCase kRandomCases[] = {
    {"LateQM25At9600Paced", 9600, true, kQM25, false, false},
    {"LateQM150At115200", 115200, false, kQM150, false, true},
    {"RepeatedQM25At9600", 9600, false, kQM25, true, false},
    {"RepeatedQM25At9600Paced", 9600, true, kQM25, true, true},
    {"RepeatedQM150At115200", 115200, false, kQM150, true, true},
    {"RepeatedQM150At115200Paced", 115200, true, kQM150, true, true},
    {"RepeatedQM150At9600Paced", 9600, true, kQM150, true, true},
};

INSTANTIATE_TEST_SUITE_P(Table, RandomFaults, ::testing::ValuesIn(kRandomCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(LateReply, OtherDrivesAreServedWhileOneOwesItsReply)
{
    // b's poll goes unanswered: b owes its reply, and gets no new read until
    // twice its time-out has passed since that poll (as when the whole line
    // waited), while a is polled on meanwhile.
    Master m;
    ListTwoPolledDrives(m);
    drivesim::Drive* b = m.line.Find(2);
    b->Knobs().Add({drivesim::KnobKind::Silence, 0, 0, 1});
    const size_t from = m.port.sent.size();
    ASSERT_TRUE(m.TickUntil([&] { return !m.host.silent.empty(); }, 20));
    const int silentAt = m.nTick;
    m.Ticks(20);
    std::vector<int> toA;
    std::vector<int> toB;
    for (const auto& s : m.SentFrom(from))
        (s.bytes[0] == 1 ? toA : toB).push_back(s.nTick);
    ASSERT_GE(toB.size(), 2u) << "b is asked again";
    const int unanswered = toB.front();
    EXPECT_GE(toB[1] - unanswered, 2 * line_bounds::kMinTimeoutTicks);
    EXPECT_LE(toB[1] - unanswered, 2 * line_bounds::kMinTimeoutTicks + 4) << "not held for seconds";
    int polledMeanwhile = 0;
    for (int t : toA)
        polledMeanwhile += t > unanswered && t < toB[1];
    EXPECT_GE(polledMeanwhile, 1) << "a is polled on";
    EXPECT_GE(silentAt, unanswered);
}
