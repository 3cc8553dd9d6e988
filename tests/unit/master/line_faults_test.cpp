// What a faulty line may cost, and what it may not, through the master on the
// in-process line of simulated drives: replies lost, late, repeated or sent
// twice, and frames nobody asked for. Each test bounds a cost: how soon a
// command goes out, how long the line may stay silent, how long a download to
// a silent drive takes; and no reply ever ends up stored as another's.
#include <map>
#include <random>

#include "MasterChecks.h"

using namespace mastertest;

namespace {

constexpr int kCommandRegister = 0x3200;

// The index of the first command block written from `from` on whose command
// word has the run bit as `run`; -1 if none.
int FindCommand(const Master& m, bool run, size_t from)
{
    for (size_t i = from; i < m.port.sent.size(); ++i) {
        const Bytes& f = m.port.sent[i].bytes;
        if (Func(f) == 0x10 && Reg(f) == kCommandRegister && f.size() > 8 && ((f[8] & CW_RUN) != 0) == run)
            return static_cast<int>(i);
    }
    return -1;
}

// ---------------------------------------------------------------------------
// A command goes out at the drive's next visit whatever the drive owes: on a
// line of one drive within 3 ticks of the user's action.

drivesim::Knob Once(drivesim::KnobKind kind, int value = 0)
{
    return drivesim::Knob{kind, value, 0, 1};
}

struct CommandCase {
    const char* name;
    bool bRun;                           // the command: run, else stop
    std::vector<drivesim::Knob> faults;  // on the drive's next replies, before the command
    bool bSeenLate;                      // the command waits until the drive has been seen late
};

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

class CommandTiming : public ::testing::TestWithParam<CommandCase> {};

// Ticks from the command to its word on the wire, with the line arbiter on
// or off (the whole line held after a time-out, as before each slave had its
// books); -1 when it never went.
int CommandTicks(const CommandCase& c, bool bArbiter)
{
    Master m;
    m.core.SetArbiterOn(bArbiter);
    drivesim::Drive* sim = m.AddSimDrive(1, kQM25);
    CStandInfo& d = m.AddLoaded("pump", 1, kQM25);
    m.Ticks(6);
    if (!c.bRun) {
        d.RunStop(true);
        if (!m.TickUntil([&] { return d.IsRunning(); }, 40))
            return -1;
    }
    // The faults act on the next replies; the command comes once a request
    // has gone unanswered (and, where asked, its late reply has come).
    for (const drivesim::Knob& k : c.faults)
        sim->Knobs().Add(k);
    const size_t silent = m.host.silent.size();
    const bool bReady = m.TickUntil(
        [&] {
            return m.host.silent.size() >= silent + (c.faults.empty() ? 0 : 1) &&
                   (!c.bSeenLate || !bArbiter || m.core.m_Arbiter.LateTicks(1) > 0);
        },
        100);
    if (!bReady)
        return -1;
    if (c.bSeenLate)
        m.Ticks(10);
    const size_t from = m.port.sent.size();
    d.RunStop(c.bRun);
    const int pressed = m.nTick;
    if (!m.TickUntil([&] { return FindCommand(m, c.bRun, from) >= 0; }, 100))
        return -1;
    return m.port.sent[static_cast<size_t>(FindCommand(m, c.bRun, from))].nTick - pressed;
}

TEST_P(CommandTiming, GoesOutWithinThreeTicksOfTheAction)
{
    const CommandCase& c = GetParam();
    const int with = CommandTicks(c, true);
    const int without = CommandTicks(c, false);
    ASSERT_GE(with, 0);
    ASSERT_GE(without, 0);
    std::printf("%s: %d ticks after the action (%d with the whole line held)\n", c.name, with, without);
    EXPECT_LE(with, 3);
}

const CommandCase kCommandCases[] = {
    {"RunWithNothingOwed", true, {}, false},
    {"StopWithNothingOwed", false, {}, false},
    {"RunAfterALostPollReply", true, {Once(drivesim::KnobKind::Silence)}, false},
    {"StopAfterALostPollReply", false, {Once(drivesim::KnobKind::Silence)}, false},
    {"StopAfterTwoLostReplies", false, {{drivesim::KnobKind::Silence, 0, 0, 2}}, false},
    {"StopWhileAReplyComesLate", false, {Once(drivesim::KnobKind::Late, 600)}, false},
    {"StopAfterTheDriveWasSeenLate", false, {Once(drivesim::KnobKind::Late, 200)}, true},
};

INSTANTIATE_TEST_SUITE_P(Table, CommandTiming, ::testing::ValuesIn(kCommandCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(CommandTiming, StopAfterAnUnansweredRunGoesAtOnceAndTheWordIsWrittenOnceMore)
{
    // The run's reply is lost (the drive obeys); the stop goes out within 3
    // ticks though its echo could be taken for the run's. Once the drive
    // owes no such echo, the stop is written once more.
    Master m;
    drivesim::Drive* sim = m.AddSimDrive(1, kQM25);
    CStandInfo& d = m.AddLoaded("pump", 1, kQM25);
    m.Ticks(6);
    int commands = 0;
    m.port.intercept = [&](const Bytes& req) -> std::optional<Bytes> {
        if (Func(req) == 0x10 && Reg(req) == kCommandRegister && ++commands == 1) {
            sim->Knobs().Add(Once(drivesim::KnobKind::Silence));
            return std::nullopt;  // the drive takes it; its reply is lost
        }
        return std::nullopt;
    };
    d.RunStop(true);
    ASSERT_TRUE(m.TickUntil([&] { return !m.host.silent.empty(); }, 20)) << "the run went unanswered";
    const size_t from = m.port.sent.size();
    d.RunStop(false);
    const int pressed = m.nTick;
    ASSERT_TRUE(m.TickUntil([&] { return FindCommand(m, false, from) >= 0; }, 20));
    EXPECT_LE(m.port.sent[static_cast<size_t>(FindCommand(m, false, from))].nTick - pressed, 3);
    // Written once more, and the drive stands.
    m.Ticks(60);
    int stops = 0;
    for (size_t i = from; i < m.port.sent.size(); ++i) {
        const Bytes& f = m.port.sent[i].bytes;
        stops += Func(f) == 0x10 && Reg(f) == kCommandRegister && (f[8] & CW_RUN) == 0;
    }
    EXPECT_GE(stops, 2);
    EXPECT_FALSE(d.IsRunning());
    EXPECT_EQ(sim->OutputFrequency(), 0);
}

// ---------------------------------------------------------------------------
// A Stop for a running drive, pressed at each tick of a fault's course on a
// paced 9600-baud line of one drive: the waits it may meet (the transaction
// on the line, the line held after spoilt bytes, bytes still arriving, a
// reply settling, a read kept back for an owed one) come to no more than
// StopAtMostTicks, and never to more than with the whole line held after a
// time-out, as before each slave had its books.

struct StopCase {
    const char* name;
    drivesim::Knob fault;  // on the reply to the request after the drive settled
    bool bHeardLate;       // the drive has been heard to answer late before
    bool bSpoilt;          // the fault spoils the reply: the line is held
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

// Ticks from the Stop, pressed `press` ticks after the faulted request went
// out, to the stop on the wire; -1 when it never went.
int StopTicks(const StopCase& c, int press, bool bArbiter)
{
    Master m(drivesim::LineConfig{9600});
    m.port.bPaced = true;
    m.core.SetArbiterOn(bArbiter);
    drivesim::Drive* sim = m.AddSimDrive(1, kQM25);
    CStandInfo& d = m.AddLoaded("pump", 1, kQM25);
    d.m_nControl[0] = CW_RUN | CW_ENABLES;
    m.Ticks(6);
    if (c.bHeardLate) {
        sim->Knobs().Add(Once(drivesim::KnobKind::Late, 250));
        if (!m.TickUntil([&] { return !bArbiter || m.core.m_Arbiter.LateTicks(1) > 0; }, 100))
            return -1;
        m.Ticks(10);
    }
    const size_t before = m.port.sent.size();
    if (!m.TickUntil([&] { return m.port.sent.size() > before; }, 20))
        return -1;
    sim->Knobs().Add(c.fault);
    const size_t faulted = m.port.sent.size();
    if (!m.TickUntil([&] { return m.port.sent.size() > faulted; }, 20))
        return -1;
    m.Ticks(press);
    const size_t from = m.port.sent.size();
    d.RunStop(false);
    const int pressed = m.nTick;
    if (!m.TickUntil([&] { return FindCommand(m, false, from) >= 0; }, 200))
        return -1;
    return m.port.sent[static_cast<size_t>(FindCommand(m, false, from))].nTick - pressed;
}

class StopBound : public ::testing::TestWithParam<StopCase> {};

TEST_P(StopBound, TheWaitsAStopMeetsStayWithinTheirSum)
{
    const StopCase& c = GetParam();
    int worst = 0;
    int worstHeld = 0;
    for (int press = 0; press <= 2 * line_bounds::kMinTimeoutTicks + 2; ++press) {
        SCOPED_TRACE(press);
        const int with = StopTicks(c, press, true);
        const int without = StopTicks(c, press, false);
        ASSERT_GE(with, 0);
        ASSERT_GE(without, 0);
        worst = std::max(worst, with);
        worstHeld = std::max(worstHeld, without);
    }
    const int bound = c.bSpoilt ? line_bounds::StopAtMostTicks(line_bounds::kMinTimeoutTicks)
                                : line_bounds::CommandAtMostTicks(line_bounds::kMinTimeoutTicks);
    std::printf("stop %s: at worst %d ticks (%d with the whole line held), bound %d\n", c.name, worst, worstHeld,
                bound);
    EXPECT_LE(worst, bound);
    EXPECT_LE(worst, worstHeld);
}

const StopCase kStopCases[] = {
    {"CleanLine", Once(drivesim::KnobKind::Delay, 20), false, false},
    {"ReplyLost", Once(drivesim::KnobKind::Silence), false, false},
    {"ReplyLateIntoTheNextWindow", Once(drivesim::KnobKind::Late, 200), false, false},
    {"ReplySettlingFromASlaveHeardLate", Once(drivesim::KnobKind::Delay, 40), true, false},
    {"ReplyWithABadCrc", Once(drivesim::KnobKind::Crc), false, true},
    {"NoiseStillArrivingInsteadOfTheReply", Once(drivesim::KnobKind::Babble, 60), false, true},
    {"ReplyCutShort", Once(drivesim::KnobKind::Truncate, 3), false, true},
};

INSTANTIATE_TEST_SUITE_P(Table, StopBound, ::testing::ValuesIn(kStopCases),
                         [](const auto& p) { return std::string(p.param.name); });

// ---------------------------------------------------------------------------
// The line is never left silent longer than a time-out and its taking.

TEST(NoFreeze, ReadBackAfterALostWriteReplyFollowsAtOnce)
{
    Master m;
    drivesim::Drive* sim = m.AddSimDrive(1, kQM25);
    sim->Poke(0x0002, 11);
    CStandInfo& d = m.AddLoaded("pump", 1, kQM25);
    m.Ticks(6);
    m.port.intercept = [](const Bytes& req) -> std::optional<Bytes> {
        return Func(req) == 0x10 ? std::optional<Bytes>(Bytes{}) : std::nullopt;
    };
    d.SetParamRaw(99, 0, 2);
    ASSERT_TRUE(d.QueueParamWrite(0, 2));
    ASSERT_TRUE(m.TickUntil([&] { return FindFrame(m, 0x03, 0x0002) >= 0; }, 40));
    const int write = m.port.sent[static_cast<size_t>(FindFrame(m, 0x10, 0x0002))].nTick;
    const int readBack = m.port.sent[static_cast<size_t>(FindFrame(m, 0x03, 0x0002))].nTick;
    // Timed out at the end of tick 3, judged at 4, taken at 5: sent at 5.
    EXPECT_LE(readBack - write, line_bounds::kMinTimeoutTicks + 2);
    m.Ticks(4);
    EXPECT_EQ(d.GetParam(0, 2), 11) << "the drive's value read back";
}

// Ticks from a stop pressed on b, `delay` ticks after a parameter write to a
// whose reply is lost went out, to the stop on the wire.
int StopWhileAWritesReplyIsLost(bool bArbiter, int delay)
{
    Master m;
    m.core.SetArbiterOn(bArbiter);
    ListTwoPolledDrives(m);
    CStandInfo& a = *m.host.frame.m_pInverter[0];
    CStandInfo& b = *m.host.frame.m_pInverter[1];
    b.m_nControl[0] = CW_RUN | CW_ENABLES;
    m.port.intercept = [](const Bytes& req) -> std::optional<Bytes> {
        return req[0] == 1 && Func(req) == 0x10 && Reg(req) == 0x0002 ? std::optional<Bytes>(Bytes{}) : std::nullopt;
    };
    if (!a.QueueParamWrite(0, 2) || !m.TickUntil([&] { return FindFrame(m, 0x10, 0x0002) >= 0; }, 20))
        return -1;
    m.Ticks(delay);
    const size_t from = m.port.sent.size();
    b.RunStop(false);
    const int pressed = m.nTick;
    if (!m.TickUntil([&] { return FindCommand(m, false, from) >= 0; }, 100))
        return -1;
    return m.port.sent[static_cast<size_t>(FindCommand(m, false, from))].nTick - pressed;
}

TEST(NoFreeze, StopToAnotherDriveWhileAParameterWritesReplyIsLostGoesAsSoonAsWithoutTheBooks)
{
    // The write's window and its read-back first, then b's visit in the
    // scheduler's order; no longer than with the whole line held after the
    // time-out, as the master did before each slave had its books; pressed
    // as the write goes out and at each tick of its window and read-back.
    for (int delay = 0; delay <= line_bounds::kMinTimeoutTicks + 3; ++delay) {
        SCOPED_TRACE(delay);
        const int with = StopWhileAWritesReplyIsLost(true, delay);
        const int without = StopWhileAWritesReplyIsLost(false, delay);
        ASSERT_GE(with, 0);
        ASSERT_GE(without, 0);
        std::printf("stop to b pressed %d ticks after a's write whose reply is lost: %d ticks (%d with the whole "
                    "line held)\n",
                    delay, with, without);
        EXPECT_LE(with, without);
    }
}

// A drive that has been seen to answer late is kept back at most its
// lateness + 1 tick after a reply of its is lost; the line goes on meanwhile.
TEST(NoFreeze, ALateDriveIsKeptBackAtMostItsLatenessPlusOne)
{
    for (int late : {200, 500, 1200}) {
        SCOPED_TRACE(late);
        Master m;
        drivesim::Drive* sim = m.AddSimDrive(1, kQM25);
        m.AddLoaded("pump", 1, kQM25);
        sim->Knobs().Add(Once(drivesim::KnobKind::Late, late));
        ASSERT_TRUE(m.TickUntil([&] { return m.core.m_Arbiter.LateTicks(1) > 0; }, 100));
        const int lateTicks = m.core.m_Arbiter.LateTicks(1);
        m.Ticks(60);
        sim->Knobs().Add(Once(drivesim::KnobKind::Silence));
        const size_t from = m.port.sent.size();
        m.Ticks(3 * lateTicks + 20);
        int longest = 0;
        for (size_t i = from + 1; i < m.port.sent.size(); ++i)
            longest = std::max(longest, m.port.sent[i].nTick - m.port.sent[i - 1].nTick);
        // The lost reply's wait, its taking, and no more than lateness + 1.
        EXPECT_LE(longest, line_bounds::KeptBackAtMost(line_bounds::kMinTimeoutTicks, lateTicks) + 2);
    }
}

// ---------------------------------------------------------------------------

TEST(SilentDrive, DownloadTakesAboutEightTicksABlockAndLogsEachFailedBlockOnce)
{
    Master m;
    drivesim::Drive* sim = m.AddSimDrive(1, kQM25);
    CStandInfo& d = m.AddLoaded("pump", 1, kQM25);
    m.Ticks(6);
    sim->Knobs().Add({drivesim::KnobKind::Silence, 0, 0, -1});
    const size_t logFrom = m.host.logs.size();
    d.m_bReqDownload = 1;
    const int start = m.nTick;
    ASSERT_TRUE(m.TickUntil([&] { return m.host.HasLog("pump Finishing all parameters inputting operation"); }, 4000));
    const int ticks = m.nTick - start;
    int failed = 0;
    int other = 0;
    for (size_t i = logFrom; i < m.host.logs.size(); ++i) {
        const std::string& line = m.host.logs[i];
        if (line.size() > 13 && line.compare(line.size() - 13, 13, " Write failed") == 0)
            ++failed;
        else if (line.find("Read back") != std::string::npos || line.find("refused") != std::string::npos)
            ++other;
    }
    constexpr int kBlocks = 97;
    EXPECT_EQ(failed, kBlocks) << "one line a block";
    EXPECT_EQ(other, 0);
    EXPECT_LE(ticks, 8 * kBlocks) << ticks << " ticks";
    std::printf("download to a silent QM25: %d ticks, %.1f a block\n", ticks, static_cast<double>(ticks) / kBlocks);
}

}  // namespace

// ---------------------------------------------------------------------------
// A drive that sends its previous read reply once more right after a
// request, and its own reply up to 700 ms after that, with a turnaround of
// its own: no copy is ever left stored as another block's values. The
// upload ends with every value equal to the drive's.

struct CopyCase {
    uint16_t nIdentity;
    int nBaud;
    int nOneIn;         // one reply in this many is preceded by the copy
    int nTurnaroundMs;  // every reply, and the copy, this long after the request
};

void PrintTo(const CopyCase& c, std::ostream* os)
{
    *os << (c.nIdentity == kQM25 ? "QM25_115200" : "QM150_9600") << "_OneIn" << c.nOneIn << "_Turnaround"
        << c.nTurnaroundMs << "ms";
}

class CopiedReplies : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CopiedReplies, UploadEndsWithTheDrivesValues)
{
    const CopyCase& c = GetParam();
    const unsigned seeds = Sanitized() ? 2 : 8;
    for (unsigned seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE(seed);
        Master m(drivesim::LineConfig{c.nBaud});
        m.port.bPaced = true;
        drivesim::Drive* sim = m.AddSimDrive(2, c.nIdentity);
        CStandInfo shape;
        shape.m_nIdent[5] = static_cast<int16_t>(c.nIdentity);
        for (int g = 0; g < shape.GetGroupCount(); ++g)
            for (int i = 0; i < shape.GetGroupSize(g); ++i)
                sim->Poke(static_cast<uint16_t>((g << 8) | i), static_cast<uint16_t>(g * 100 + i + 1));
        if (c.nTurnaroundMs > 0)
            sim->Knobs().Add({drivesim::KnobKind::Delay, c.nTurnaroundMs, 0, -1});
        std::mt19937 rng(seed);
        m.port.onRequest = [&](const Bytes&) {
            if (std::uniform_int_distribution<int>(1, c.nOneIn)(rng) == 1)
                sim->Knobs().Add({drivesim::KnobKind::Again, std::uniform_int_distribution<int>(0, 700)(rng), 0, 1});
        };
        CStandInfo& d = m.AddListed("drive", 2, c.nIdentity, true);
        ASSERT_TRUE(m.TickUntil([&] { return d.m_bParamsLoaded == 1; }, 20000)) << "not loaded by " << m.nTick;
        // Finished: every value read and the drive's; so it stays once the
        // last copies have come.
        m.port.onRequest = nullptr;
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(pass == 0 ? "when the upload finished" : "200 ticks later");
            for (int g = 0; g < d.GetGroupCount(); ++g)
                for (int i = 0; i < d.GetGroupSize(g); ++i)
                    ASSERT_EQ(d.m_bParamUnread[d.GetFlatIndex(g, i)], 0) << d.GetParamCode(g, i);
            ExpectParamsEqualSim(d, *sim);
            m.Ticks(200);
        }
    }
}

std::vector<CopyCase> CopyCases()
{
    std::vector<CopyCase> out;
    for (int oneIn : {3, 10})
        for (int turnaround : {0, 5, 20, 45}) {
            out.push_back({kQM25, 115200, oneIn, turnaround});
            out.push_back({kQM150, 9600, oneIn, turnaround});
        }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Table, CopiedReplies, ::testing::ValuesIn(CopyCases()), [](const auto& p) {
    std::ostringstream os;
    PrintTo(p.param, &os);
    return os.str();
});

// ---------------------------------------------------------------------------
// A frame of a read reply's shape with other words from a drive that has been
// clean (another device's, or a stray), and the drive's own reply a few ms
// after it. Where the first ends just before a tick with nothing after it yet,
// it is taken at once; the second then makes the block read again. Either way
// the upload ends with every value equal to the drive's.

struct StrayFirstCase {
    const char* name;
    int nEndsBeforeTickMs;  // the stray frame's last byte, before the next tick
    int nOwnAfterMs;        // the drive's own reply, after the stray frame
};

void PrintTo(const StrayFirstCase& c, std::ostream* os) { *os << c.name; }

class StrayFirst : public ::testing::TestWithParam<StrayFirstCase> {};

TEST_P(StrayFirst, UploadEndsWithTheDrivesValues)
{
    const StrayFirstCase& c = GetParam();
    Master m;
    drivesim::Drive* sim = m.AddSimDrive(1, kQM25);
    CStandInfo shape;
    shape.m_nIdent[5] = static_cast<int16_t>(kQM25);
    for (int g = 0; g < shape.GetGroupCount(); ++g)
        for (int i = 0; i < shape.GetGroupSize(g); ++i)
            sim->Poke(static_cast<uint16_t>((g << 8) | i), static_cast<uint16_t>(g * 100 + i + 1));
    constexpr int kBlock = 0x0100;
    int asked = 0;
    m.port.intercept = [&](const Bytes& req) -> std::optional<Bytes> {
        if (req[0] != 1 || Func(req) != 0x03 || Reg(req) != kBlock || ++asked > 1)
            return std::nullopt;
        const drivesim::Reply reply = m.port.m_line.HandleFrame(req);
        if (reply.size() != 1)
            return std::nullopt;
        const Bytes& own = reply[0].bytes;
        Bytes stray(own.begin(), own.end() - 2);
        for (size_t k = 3; k < stray.size(); ++k)
            stray[k] = static_cast<uint8_t>(stray[k] ^ 0x5A);
        drivesim::AppendCrc(stray);
        const int strayAt = m.port.nNowMs + Tab1Core::kTickMs - c.nEndsBeforeTickMs;
        m.port.DeliverAt(strayAt, stray);
        m.port.DeliverAt(strayAt + c.nOwnAfterMs, own);
        return Bytes{};
    };
    CStandInfo& d = m.AddListed("drive", 1, kQM25, true);
    ASSERT_TRUE(m.TickUntil([&] { return d.m_bParamsLoaded == 1; }, 4000)) << "not loaded by " << m.nTick;
    EXPECT_GE(asked, 2) << "the block read again";
    for (int g = 0; g < d.GetGroupCount(); ++g)
        for (int i = 0; i < d.GetGroupSize(g); ++i)
            ASSERT_EQ(d.m_bParamUnread[d.GetFlatIndex(g, i)], 0) << d.GetParamCode(g, i);
    ExpectParamsEqualSim(d, *sim);
}

const StrayFirstCase kStrayFirstCases[] = {
    {"BothBeforeTheTick", 20, 5},
    {"OwnRightAfterTheTick", 2, 4},
    {"OwnTwoTicksLater", 2, 100},
};

INSTANTIATE_TEST_SUITE_P(Table, StrayFirst, ::testing::ValuesIn(kStrayFirstCases),
                         [](const auto& p) { return std::string(p.param.name); });

// ---------------------------------------------------------------------------
// A repeater on the line: every reply comes twice, byte for byte the same,
// the copy 200 ms after. The same answer twice is the same answer.

TEST(Repeater, DriveIsPolledUpdatedAndUploadedAsOnACleanLine)
{
    Master m;
    drivesim::Drive* sim = m.AddSimDrive(1, kQM25);
    sim->Knobs().Add({drivesim::KnobKind::Twice, 200, 0, -1});
    CStandInfo& d = m.AddListed("pump", 1, kQM25, true);
    ASSERT_TRUE(m.TickUntil([&] { return d.m_bParamsLoaded == 1; }, 2000));
    ExpectParamsEqualSim(d, *sim);
    sim->Poke(0x3211, 2345);
    ASSERT_TRUE(m.TickUntil([&] { return d.GetOutFrequency() == 2345; }, 20)) << "updated at the next polls";
    EXPECT_TRUE(m.host.silent.empty());
    EXPECT_EQ(m.core.m_Arbiter.LateTicks(1), 0);
}

// A QM150 download with write replies coming twice (the copy `gap` ms after)
// or once (gap < 0): the ticks it takes, its writes, and the lines that say a
// write failed; ticks -1 when it never finished.
struct DownloadRun {
    int nTicks = -1;
    int nWrites = 0;
    int nFailed = 0;
};

DownloadRun DownloadWithEchoesTwice(int gap)
{
    Master m;
    drivesim::Drive* sim = m.AddSimDrive(1, kQM150);
    CStandInfo& d = m.AddLoaded("fan", 1, kQM150);
    m.Ticks(6);
    if (gap >= 0)
        m.port.onRequest = [sim, gap](const Bytes& req) {
            if (Func(req) == 0x10)
                sim->Knobs().Add({drivesim::KnobKind::Twice, gap, 0, 1});
        };
    const size_t from = m.port.sent.size();
    d.m_bReqDownload = 1;
    const int start = m.nTick;
    DownloadRun run;
    if (!m.TickUntil([&] { return m.host.HasLog("fan Finishing all parameters inputting operation"); }, 4000))
        return run;
    run.nTicks = m.nTick - start;
    for (const auto& s : m.SentFrom(from))
        run.nWrites += Func(s.bytes) == 0x10;
    for (const std::string& line : m.host.logs)
        run.nFailed += line.find("Write failed") != std::string::npos;
    return run;
}

TEST(Repeater, DownloadWhoseEchoesComeTwiceLogsNoFailureAndCostsAtMostATickAWrite)
{
    const DownloadRun clean = DownloadWithEchoesTwice(-1);
    const DownloadRun twice = DownloadWithEchoesTwice(200);
    ASSERT_GE(clean.nTicks, 0);
    ASSERT_GE(twice.nTicks, 0);
    std::printf("QM150 download: %d ticks, %d with every echo twice\n", clean.nTicks, twice.nTicks);
    EXPECT_EQ(twice.nFailed, 0);
    EXPECT_EQ(twice.nWrites, clean.nWrites) << "no write goes again";
    // A copy that comes while the next echo settles costs that one a tick.
    EXPECT_LE(twice.nTicks, clean.nTicks + clean.nWrites);
}

// ---------------------------------------------------------------------------
// Frames of a slave nobody asked for: another device polling it every
// 200 ms. They teach nothing and the log says so once; one that comes with
// a reply of the slave makes that reply bad, and it is asked for again.

// Polls a running drive while another device reads four of its registers,
// its replies every 200 ms, then presses Stop `press` ticks later; the ticks
// from the press to the stop on the wire (-1 when it never went).
int StopWhileAnotherDeviceReads(int press, bool bCheck)
{
    Master m;
    drivesim::Drive* sim = m.AddSimDrive(1, kQM25);
    CStandInfo& d = m.AddLoaded("pump", 1, kQM25);
    d.m_nControl[0] = CW_RUN | CW_ENABLES;
    m.Ticks(6);
    Bytes reply = {1, 0x03, 8, 0x12, 0x34, 0, 1, 0, 2, 0, 3};
    drivesim::AppendCrc(reply);
    for (int ms = 0; ms < 8000; ms += 200)
        m.port.DeliverAt(m.port.nNowMs + 17 + ms, reply);
    const int polls = static_cast<int>(m.port.sent.size());
    m.Ticks(60 + press);
    if (bCheck) {
        EXPECT_GE(static_cast<int>(m.port.sent.size()) - polls, 25) << "polled on";
        EXPECT_EQ(m.core.m_Arbiter.LateTicks(1), 0);
        EXPECT_EQ(m.host.CountLog(std::string(Tab1Core::kUnaskedFramesText) + "1" + Tab1Core::kUnaskedFramesTail), 1);
    }
    const size_t from = m.port.sent.size();
    d.RunStop(false);
    const int pressed = m.nTick;
    if (!m.TickUntil([&] { return FindCommand(m, false, from) >= 0; }, 40))
        return -1;
    if (bCheck) {
        sim->Poke(0x3211, 1234);
        EXPECT_TRUE(m.TickUntil([&] { return d.GetOutFrequency() == 1234; }, 20));
    }
    return m.port.sent[static_cast<size_t>(FindCommand(m, false, from))].nTick - pressed;
}

TEST(UnaskedFrames, AStopWaitsAtMostForTwoPollsAskedAgain)
{
    // A frame of the slave that comes while its reply to the master settles
    // makes that reply bad (it could be the slave's own, spoilt, after a
    // copy) and the poll goes again at once. A stop pressed at any point of
    // the other device's cycle (4 ticks) waits for the poll on the line and
    // the poll of the drive's next visit, each asked again once at the most.
    int worst = 0;
    for (int press = 0; press < 4; ++press) {
        SCOPED_TRACE(press);
        const int ticks = StopWhileAnotherDeviceReads(press, press == 0);
        ASSERT_GE(ticks, 0);
        worst = std::max(worst, ticks);
    }
    std::printf("stop while another device reads the drive: at worst %d ticks\n", worst);
    EXPECT_LE(worst, line_bounds::CommandAtMostTicks(line_bounds::kMinTimeoutTicks) + 2 * line_bounds::kAskAgainTicks);
}

// Ticks from listing a new QM25 to its parameters loaded, with another
// device reading four of its registers every 200 ms or not; -1 when the
// upload never finished.
int UploadTicksWithAnotherDevice(bool bOther)
{
    Master m;
    m.AddSimDrive(1, kQM25);
    Bytes reply = {1, 0x03, 8, 0x12, 0x34, 0, 1, 0, 2, 0, 3};
    drivesim::AppendCrc(reply);
    for (int ms = 0; bOther && ms < 60000; ms += 200)
        m.port.DeliverAt(m.port.nNowMs + 17 + ms, reply);
    CStandInfo& d = m.AddListed("pump", 1, kQM25, true);
    if (!m.TickUntil([&] { return d.m_bParamsLoaded == 1; }, 2000))
        return -1;
    return m.nTick;
}

TEST(UnaskedFrames, CostAnUploadLessThanHalfAgain)
{
    // A frame of the slave nobody asked for makes the reply it comes with
    // bad (asked for again at once) and puts the slave's replies in question:
    // a block then in doubt (its words another's answer once held) keeps the
    // next read of its shape back for its window, and that one is not in
    // doubt again; no train of replies in doubt follows.
    const int clean = UploadTicksWithAnotherDevice(false);
    const int with = UploadTicksWithAnotherDevice(true);
    ASSERT_GE(clean, 0);
    ASSERT_GE(with, 0) << "not loaded";
    std::printf("QM25 upload: %d ticks, %d while another device reads the drive\n", clean, with);
    EXPECT_LE(2 * with, 3 * clean);
}

TEST(UnaskedFrames, AreToldOnceEachTimeThePortOpens)
{
    Master m;
    m.AddSimDrive(1, kQM25);
    m.AddLoaded("pump", 1, kQM25);
    m.Ticks(6);
    Bytes reply = {1, 0x03, 8, 0x12, 0x34, 0, 1, 0, 2, 0, 3};
    drivesim::AppendCrc(reply);
    const std::string notice = std::string(Tab1Core::kUnaskedFramesText) + "1" + Tab1Core::kUnaskedFramesTail;
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        for (int i = 0; i < 3; ++i) {
            m.port.DeliverAt(m.port.nNowMs + 17, reply);
            m.Ticks(4);
        }
        EXPECT_EQ(m.host.CountLog(notice), opening);
        m.core.OpenPort();
        m.Ticks(2);
    }
}

// ---------------------------------------------------------------------------
// Noise: a byte equal to the slave's address teaches it nothing; a reply
// that lost its first byte is its answer, spoilt, and the line goes on after
// the normal gap whatever its data bytes hold.

TEST(Noise, AByteEqualToTheAddressTeachesNothing)
{
    Master m;
    m.AddSimDrive(1, kQM25);
    m.AddLoaded("pump", 1, kQM25);
    m.Ticks(6);
    const size_t from = m.port.sent.size();
    for (int i = 0; i < 5; ++i) {
        m.port.DeliverAt(m.port.nNowMs + 20, Bytes{1});
        m.Ticks(7);
    }
    EXPECT_EQ(m.core.m_Arbiter.LateTicks(1), 0);
    EXPECT_LE(m.host.silent.size(), 5u) << "at most the request a noise byte spoilt";
    // The line goes on: no frame waits longer than the hold after spoilt
    // bytes (twice the time-out) and the wait that ended it.
    for (size_t i = from + 1; i < m.port.sent.size(); ++i)
        EXPECT_LE(m.port.sent[i].nTick - m.port.sent[i - 1].nTick, 2 * line_bounds::kMinTimeoutTicks + 1) << i;
}

struct LostByteCase {
    const char* name;
    uint8_t nData;  // every data byte of the reply
};

void PrintTo(const LostByteCase& c, std::ostream* os) { *os << c.name; }

class LostFirstByte : public ::testing::TestWithParam<LostByteCase> {};

TEST_P(LostFirstByte, LineGoesOnAfterTheNormalGap)
{
    const LostByteCase& c = GetParam();
    Master m;
    m.AddSimDrive(1, kQM25);
    m.AddLoaded("pump", 1, kQM25);
    m.Ticks(6);
    bool bSpoil = true;
    m.port.intercept = [&](const Bytes& req) -> std::optional<Bytes> {
        if (!bSpoil || Reg(req) != 0x3210)
            return std::nullopt;
        bSpoil = false;
        Bytes reply = {1, 0x03, 22};
        for (int i = 0; i < 22; ++i)
            reply.push_back(c.nData);
        drivesim::AppendCrc(reply);
        reply.erase(reply.begin());  // the first byte lost on the way
        m.port.DeliverAt(m.port.nNowMs + 5, reply);
        return Bytes{};  // the drive's own reply is that
    };
    const size_t from = m.port.sent.size();
    m.Ticks(20);
    ASSERT_GE(m.port.sent.size(), from + 2);
    // The spoilt reply's request, then the next frame to the slave: after
    // twice the time-out at most, and its wait.
    EXPECT_LE(m.port.sent[from + 1].nTick - m.port.sent[from].nTick, 2 * line_bounds::kMinTimeoutTicks + 1);
    EXPECT_EQ(m.core.m_Arbiter.LateTicks(1), 0);
}

const LostByteCase kLostByteCases[] = {
    {"DataBytesOtherThanTheAddress", 0x22},
    {"DataBytesEqualToTheAddress", 0x01},
};

INSTANTIATE_TEST_SUITE_P(Table, LostFirstByte, ::testing::ValuesIn(kLostByteCases),
                         [](const auto& p) { return std::string(p.param.name); });
