// The line arbiter on its own, tick by tick: which frame answers which
// request, what a slave is taught, and how long a frame may be kept back.
// Frames are built here with the test's own CRC (FakeSerial.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeSerial.h"
#include "link/LineArbiter.h"

namespace {

using Bytes = std::vector<uint8_t>;
using namespace line_bounds;

constexpr uint8_t kSlave = 1;

Bytes Read(uint8_t slave, int reg, int count)
{
    return WithCrc({slave, 0x03, static_cast<uint8_t>(reg >> 8), static_cast<uint8_t>(reg & 0xFF), 0,
                    static_cast<uint8_t>(count)});
}

Bytes ReadReply(uint8_t slave, int count, uint8_t first)
{
    Bytes f = {slave, 0x03, static_cast<uint8_t>(2 * count)};
    for (int i = 0; i < count; ++i) {
        f.push_back(first);
        f.push_back(static_cast<uint8_t>(i));
    }
    return WithCrc(f);
}

Bytes Write(uint8_t slave, int reg, int count)
{
    Bytes f = {slave, 0x10, static_cast<uint8_t>(reg >> 8), static_cast<uint8_t>(reg & 0xFF), 0,
               static_cast<uint8_t>(count), static_cast<uint8_t>(2 * count)};
    for (int i = 0; i < 2 * count; ++i)
        f.push_back(0x11);
    return WithCrc(f);
}

Bytes Echo(const Bytes& write)
{
    return WithCrc(Bytes(write.begin(), write.begin() + 6));
}

Bytes Concat(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The frame without its last n bytes; with its last byte spoilt.
Bytes Cut(Bytes f, size_t n)
{
    f.resize(f.size() - n);
    return f;
}
Bytes Spoil(Bytes f)
{
    f.back() ^= 0x5A;
    return f;
}

struct Arbiter {
    LineArbiter a;
    uint32_t nTag = 0;

    // Sends a read of `count` registers (or a write) and returns its tag.
    uint32_t Send(const Bytes& f, int timeout = kMinTimeoutTicks)
    {
        const bool bRead = f[1] == 0x03;
        a.Sent(f.data(), static_cast<int>(f.size()), bRead ? 2 * f[5] + 5 : 8, bRead ? REPLY_READ : REPLY_WRITE,
               timeout, ++nTag);
        return nTag;
    }
    Heard Hear(const Bytes& b) { return a.Hear(b.data(), static_cast<int>(b.size())); }
    AfterReply HearAfter(const Bytes& b) { return a.HearAfter(b.data(), static_cast<int>(b.size())); }
    void Unawaited(const Bytes& b) { a.Unawaited(b.data(), static_cast<int>(b.size())); }
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            a.Tick();
    }
    // A read sent, and no byte until its time-out.
    uint32_t Unanswered(const Bytes& f)
    {
        const uint32_t tag = Send(f);
        Ticks(kMinTimeoutTicks);
        EXPECT_FALSE(a.WindowEnded()) << "a time-out";
        return tag;
    }
    // A read sent and answered at once with this reply, taken and stored.
    uint32_t Answered(const Bytes& f, const Bytes& reply)
    {
        const uint32_t tag = Send(f);
        a.Tick();
        EXPECT_EQ(a.Hear(reply.data(), static_cast<int>(reply.size())), Heard::Accepted);
        a.Taken(true);
        return tag;
    }
    // Ticks until reads to the slave may go again; the ticks that took.
    int TicksUntilReadsGo(uint8_t slave)
    {
        const Bytes f = Read(slave, 0x3210, 11);
        int n = 0;
        while (!a.MaySend(f.data(), static_cast<int>(f.size()), false) && n < 100) {
            a.Tick();
            ++n;
        }
        return n;
    }
};

// ---------------------------------------------------------------------------
// How long a read is kept back after its slave left one unanswered, counted
// from the time-out: one time-out more for a slave never seen late, its
// lateness + 1 tick from the owed read's sending otherwise; never more than
// the bound, and never for a write, a command or another slave.

struct KeptCase {
    const char* name;
    int nLateTicks;  // taught before: a reply that came this late
    int nKeptTicks;  // after the time-out
};

void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }

class KeptBack : public ::testing::TestWithParam<KeptCase> {};

TEST_P(KeptBack, ReadsWaitForTheOwedReadsWindowOnly)
{
    const KeptCase& c = GetParam();
    Arbiter t;
    if (c.nLateTicks > 0) {
        t.Unanswered(Read(kSlave, 0x0100, 4));
        t.Ticks(c.nLateTicks - kMinTimeoutTicks);
        t.Unawaited(ReadReply(kSlave, 4, 0x20));  // its reply, that late
        ASSERT_EQ(t.a.LateTicks(kSlave), c.nLateTicks);
        t.Ticks(c.nLateTicks + 1);
    }
    t.Send(Read(kSlave, 0x3210, 11));
    const int wait = t.a.WaitTicks(kSlave, kMinTimeoutTicks);
    t.Ticks(wait);
    ASSERT_FALSE(t.a.WindowEnded());
    // Owed, unless it was waited for as long as any reply is tied to its request.
    ASSERT_EQ(t.a.OwedCount(kSlave), wait <= kLateCapTicks ? 1 : 0);
    const Bytes write = Write(kSlave, 0x0002, 1);
    const Bytes other = Read(2, 0x3210, 11);
    EXPECT_TRUE(t.a.MaySend(write.data(), static_cast<int>(write.size()), false));
    EXPECT_TRUE(t.a.MaySend(other.data(), static_cast<int>(other.size()), false));
    EXPECT_TRUE(t.a.MayStart(kSlave, true));
    const int kept = t.TicksUntilReadsGo(kSlave);
    EXPECT_EQ(kept, c.nKeptTicks);
    EXPECT_LE(kept, KeptBackAtMost(kMinTimeoutTicks, c.nLateTicks)) << "the bound";
}

const KeptCase kKeptCases[] = {
    {"NeverLateOneTimeOutMore", 0, kMinTimeoutTicks},
    {"LateFourTicksOneMore", 4, 1},
    {"LateTenTicksNoMore", 10, 0},
    {"LateAtTheCapNoMore", kLateCapTicks, 0},
};

INSTANTIATE_TEST_SUITE_P(Table, KeptBack, ::testing::ValuesIn(kKeptCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(LineArbiter, CommandsGoWhateverIsOwedAndSayWhenTheirEchoIsInDoubt)
{
    Arbiter t;
    const Bytes run = Write(kSlave, 0x3200, 4);
    const Bytes param = Write(kSlave, 0x0002, 1);
    auto maySend = [&](const Bytes& f, bool bCommand) {
        return t.a.MaySend(f.data(), static_cast<int>(f.size()), bCommand);
    };
    t.Send(run);
    t.Ticks(kMinTimeoutTicks);
    ASSERT_FALSE(t.a.WindowEnded());
    // A parameter write of other registers goes; a write of the same is kept
    // back for the owed write's window; a command goes.
    EXPECT_TRUE(maySend(param, false));
    EXPECT_FALSE(maySend(run, false));
    EXPECT_TRUE(maySend(run, true));
    // The stop goes: its echo could be the run's.
    EXPECT_TRUE(t.a.Sent(run.data(), static_cast<int>(run.size()), 8, REPLY_WRITE, kMinTimeoutTicks, 2));
    t.a.Tick();
    ASSERT_EQ(t.Hear(Echo(run)), Heard::Accepted);
    t.a.Taken(false);
    EXPECT_TRUE(t.a.OwesWrite(kSlave, run.data() + 2)) << "the run's echo may still come";
    // It does, late: nothing of the kind is owed any more.
    t.a.Tick();
    t.Unawaited(Echo(run));
    EXPECT_FALSE(t.a.OwesWrite(kSlave, run.data() + 2));
    EXPECT_FALSE(t.a.Sent(run.data(), static_cast<int>(run.size()), 8, REPLY_WRITE, kMinTimeoutTicks, 3));
}

// ---------------------------------------------------------------------------
// What a slave is taught, by what comes from it.

struct TeachCase {
    const char* name;
    bool bOwes;       // a read to the slave was left unanswered before
    Bytes bytes;      // then, 5 ticks after that read, nobody awaiting them
    int nLateTicks;   // learned
    int nUnasked;     // the slave told as sending frames nobody asked for, or -1
};

void PrintTo(const TeachCase& c, std::ostream* os) { *os << c.name; }

class Teaching : public ::testing::TestWithParam<TeachCase> {};

TEST_P(Teaching, LatenessComesOnlyFromWholeFramesAnsweringOwedRequests)
{
    const TeachCase& c = GetParam();
    Arbiter t;
    if (c.bOwes)
        t.Unanswered(Read(kSlave, 0x0000, 4));
    else
        t.Answered(Read(kSlave, 0x0000, 4), ReadReply(kSlave, 4, 0x30));
    t.Ticks(5 - (c.bOwes ? kMinTimeoutTicks : 1));
    t.Unawaited(c.bytes);
    EXPECT_EQ(t.a.LateTicks(kSlave), c.nLateTicks);
    EXPECT_EQ(t.a.TakeUnaskedNotice(), c.nUnasked);
    EXPECT_EQ(t.a.TakeUnaskedNotice(), -1) << "told once";
    t.a.Tick();
    EXPECT_TRUE(t.a.MayStart(kSlave, false)) << "nothing holds it back past twice the time-out";
}

const TeachCase kTeachCases[] = {
    {"ItsLateReply", true, ReadReply(kSlave, 4, 0x40), 5, -1},
    {"ItsLateReplyAfterANoiseByte", true, Concat({0x5A}, ReadReply(kSlave, 4, 0x40)), 5, -1},
    {"ANoiseByteEqualToItsAddress", true, {kSlave}, 0, -1},
    {"ItsAddressAndFunctionOnly", true, {kSlave, 0x03}, 0, -1},
    {"ItsLateReplyWithABadCrc", true, Spoil(ReadReply(kSlave, 4, 0x40)), 0, -1},
    {"AFrameOfAnotherShape", true, ReadReply(kSlave, 6, 0x40), 0, kSlave},
    {"AFrameWhenItOwesNothing", false, ReadReply(kSlave, 4, 0x40), 0, kSlave},
    {"ItsLastAnswerOnceMore", false, ReadReply(kSlave, 4, 0x30), 0, -1},
    {"AFrameOfASlaveNeverAsked", false, ReadReply(9, 4, 0x40), 0, 9},
};

INSTANTIATE_TEST_SUITE_P(Table, Teaching, ::testing::ValuesIn(kTeachCases),
                         [](const auto& p) { return std::string(p.param.name); });

// ---------------------------------------------------------------------------
// Frames in a request's window, and after its reply was accepted.

TEST(LineArbiter, SpoiltBytesInTheWindowAnswerASlaveNeverSeenLate)
{
    // A reply that lost its first byte: a bad reply; the slave answered, so
    // it owes nothing and reads go on at once, whatever the data bytes hold.
    Arbiter t;
    const Bytes reply = ReadReply(kSlave, 11, kSlave);
    t.Send(Read(kSlave, 0x3210, 11));
    t.a.Tick();
    EXPECT_EQ(t.Hear(Bytes(reply.begin() + 1, reply.end())), Heard::Bad);
    EXPECT_TRUE(t.a.IsHeld()) << "the line waits the normal gap";
    EXPECT_EQ(t.a.OwedCount(kSlave), 0);
    EXPECT_EQ(t.TicksUntilReadsGo(kSlave), 0);
    EXPECT_EQ(t.a.LateTicks(kSlave), 0);
}

struct AfterCase {
    const char* name;
    Bytes after;
    AfterReply outcome;
    bool bHeld;  // the line is held after it
};

void PrintTo(const AfterCase& c, std::ostream* os) { *os << c.name; }

class SecondFrames : public ::testing::TestWithParam<AfterCase> {};

TEST_P(SecondFrames, DecideWhetherTheAcceptedReplyStands)
{
    const AfterCase& c = GetParam();
    Arbiter t;
    t.Send(Read(kSlave, 0x3210, 11));
    t.a.Tick();
    ASSERT_EQ(t.Hear(ReadReply(kSlave, 11, 0x10)), Heard::Accepted);
    EXPECT_EQ(t.HearAfter(c.after), c.outcome);
    EXPECT_EQ(t.a.IsHeld(), c.bHeld);
}

const AfterCase kAfterCases[] = {
    {"TheSameReplyOnceMore", ReadReply(kSlave, 11, 0x10), AfterReply::Stands, false},
    {"AnotherReplyOfItsShape", ReadReply(kSlave, 11, 0x11), AfterReply::Bad, true},
    {"ASpoiltFrameOfItBehindNoise", Concat({0x8C}, Cut(ReadReply(kSlave, 11, 0x11), 3)), AfterReply::Bad, true},
    {"AnotherSlavesFrame", ReadReply(2, 11, 0x11), AfterReply::Stands, false},
    {"ANoiseByte", {0x00}, AfterReply::Stands, false},
    // Bad (it may be the slave's own reply, spoilt into another length,
    // after a copy taken for it), but nothing more of it is on its way.
    {"AFrameOfItNobodyAskedFor", ReadReply(kSlave, 4, 0x11), AfterReply::Bad, false},
};

INSTANTIATE_TEST_SUITE_P(Table, SecondFrames, ::testing::ValuesIn(kAfterCases),
                         [](const auto& p) { return std::string(p.param.name); });

// A drive that sends its previous reply once more before its own: which of
// the two is the answer is not known (a late frame of another request looks
// like the own one, and a drive may repeat a reply the master never took),
// so any second frame of the slave's shape, or one nobody asked for, makes
// the reply bad: neither is taken, the request goes again. Only the slave's
// last answer once more after a fresh reply stands (a repeater's copy).

struct OldAnswerCase {
    const char* name;
    bool bRepeats;     // the reply accepted is another request's answer once more
    Bytes after;       // then, before it is taken
    AfterReply outcome;
};

void PrintTo(const OldAnswerCase& c, std::ostream* os) { *os << c.name; }

class OldAnswers : public ::testing::TestWithParam<OldAnswerCase> {};

TEST_P(OldAnswers, DecideWhetherTheReplyStands)
{
    const OldAnswerCase& c = GetParam();
    Arbiter t;
    t.Answered(Read(kSlave, 0x0000, 11), ReadReply(kSlave, 11, 0x00));
    t.Answered(Read(kSlave, 0x0100, 11), ReadReply(kSlave, 11, 0x10));
    t.Send(Read(kSlave, 0x0200, 11));
    t.a.Tick();
    ASSERT_EQ(t.Hear(c.bRepeats ? ReadReply(kSlave, 11, 0x10) : ReadReply(kSlave, 11, 0x20)), Heard::Accepted);
    EXPECT_EQ(t.a.AcceptedDoubtful(), c.bRepeats);
    EXPECT_EQ(t.HearAfter(c.after), c.outcome);
}

const OldAnswerCase kOldAnswerCases[] = {
    {"TheOwnReplyAfterAnOldAnswer", true, ReadReply(kSlave, 11, 0x20), AfterReply::Bad},
    {"TheOwnReplyOfAnotherLengthAfterAnOldAnswer", true, ReadReply(kSlave, 12, 0x20), AfterReply::Bad},
    {"AnotherOldAnswerAfterAnOldAnswer", true, ReadReply(kSlave, 11, 0x00), AfterReply::Bad},
    {"AnOldAnswerAfterAFreshReply", false, ReadReply(kSlave, 11, 0x00), AfterReply::Bad},
    {"TheLastAnswerOnceMoreAfterAFreshReply", false, ReadReply(kSlave, 11, 0x10), AfterReply::Stands},
};

INSTANTIATE_TEST_SUITE_P(Table, OldAnswers, ::testing::ValuesIn(kOldAnswerCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(LineArbiter, DoubtfulWordsAreSuspectOnceAWindowOfTheSlaveIsSpoilt)
{
    // Its own reply may have been lost in the spoilt window: the words taken
    // from another request's answer are not confirmed, they are read again.
    Arbiter t;
    const Bytes previous = ReadReply(kSlave, 11, 0x10);
    t.Answered(Read(kSlave, 0x0000, 11), previous);
    const uint32_t tag = t.Answered(Read(kSlave, 0x0100, 11), previous);
    EXPECT_TRUE(t.a.TakeSuspects().empty());
    t.Send(Read(kSlave, 0x0200, 11));
    t.a.Tick();
    ASSERT_EQ(t.Hear(Spoil(ReadReply(kSlave, 11, 0x30))), Heard::Bad);
    EXPECT_EQ(t.a.TakeSuspects(), std::vector<uint32_t>{tag});
    t.Ticks(2 * kLateCapTicks);
    EXPECT_TRUE(t.a.TakeConfirmed().empty());
}

TEST(LineArbiter, DoubtfulWordsOfASlaveInTroubleAreReadAgainAtOnce)
{
    // A read of the slave went unanswered a moment ago: a reply that repeats
    // another request's answer is more likely a stray copy.
    Arbiter t;
    const Bytes previous = ReadReply(kSlave, 11, 0x10);
    t.Answered(Read(kSlave, 0x0000, 11), previous);
    t.Unanswered(Read(kSlave, 0x3210, 4));
    t.Ticks(2 * kMinTimeoutTicks);
    const uint32_t tag = t.Answered(Read(kSlave, 0x0100, 11), previous);
    EXPECT_EQ(t.a.TakeSuspects(), std::vector<uint32_t>{tag});
}

TEST(LineArbiter, DoubtfulWordsOfACleanSlaveStandOnceTheirWindowHasPassed)
{
    Arbiter t;
    const Bytes previous = ReadReply(kSlave, 11, 0x10);
    t.Answered(Read(kSlave, 0x0000, 11), previous);
    const uint32_t tag = t.Answered(Read(kSlave, 0x0100, 11), previous);
    t.Ticks(2 * kMinTimeoutTicks - 2);
    EXPECT_TRUE(t.a.TakeConfirmed().empty());
    t.Ticks(1);
    EXPECT_EQ(t.a.TakeConfirmed(), std::vector<uint32_t>{tag});
    EXPECT_TRUE(t.a.TakeSuspects().empty());
}

TEST(LineArbiter, AWindowWithOnlyAnOldAnswerLeavesTheRequestOwed)
{
    // A drive that sends its previous reply before its own, which comes
    // after the window: that one answers the request, late.
    Arbiter t;
    t.Answered(Read(kSlave, 0x0000, 4), ReadReply(kSlave, 4, 0x10));
    t.Send(Read(kSlave, 0x0100, 11));
    t.a.Tick();
    ASSERT_EQ(t.Hear(ReadReply(kSlave, 4, 0x10)), Heard::Passed);
    t.Ticks(kMinTimeoutTicks - 1);
    EXPECT_TRUE(t.a.WindowEnded()) << "answered badly: it goes again";
    EXPECT_EQ(t.a.OwedCount(kSlave), 1);
    t.Ticks(4);
    t.Unawaited(ReadReply(kSlave, 11, 0x20));
    EXPECT_EQ(t.a.OwedCount(kSlave), 0);
    EXPECT_EQ(t.a.LateTicks(kSlave), kMinTimeoutTicks + 4);
}

TEST(LineArbiter, AnOldAnswerTakenIsSuspectOnceTheRequestsOwnReplyComes)
{
    // The copy taken (its own reply came only after): stored, then found in
    // doubt when the own reply comes; the slave has been seen late since.
    Arbiter t;
    const Bytes previous = ReadReply(kSlave, 11, 0x10);
    t.Answered(Read(kSlave, 0x0000, 11), previous);
    const uint32_t tag = t.Answered(Read(kSlave, 0x0100, 11), previous);
    t.Ticks(12);
    t.Unawaited(ReadReply(kSlave, 11, 0x20));
    EXPECT_EQ(t.a.TakeSuspects(), std::vector<uint32_t>{tag});
    EXPECT_EQ(t.a.LateTicks(kSlave), 13);
    EXPECT_EQ(t.a.TakeUnaskedNotice(), -1);
    // An old answer again for other registers: from a slave that owes a
    // reply of its shape, taken in doubt (not stored); from one that owes
    // none, stored unconfirmed (two blocks may hold the same words).
    t.Send(Read(kSlave, 0x0200, 11));
    t.a.Tick();
    ASSERT_EQ(t.Hear(previous), Heard::Accepted);
    EXPECT_FALSE(t.a.AcceptedInDoubt());
    EXPECT_TRUE(t.a.AcceptedDoubtful());
    t.a.Taken(true);
    t.Unanswered(Read(kSlave, 0x0300, 11));
    t.Send(Read(kSlave, 0x0400, 11));
    t.a.Tick();
    ASSERT_EQ(t.Hear(previous), Heard::Accepted);
    EXPECT_TRUE(t.a.AcceptedInDoubt());
}

TEST(LineArbiter, ABlockHoldingADoubtfulBlocksWordsIsNotItsLateReply)
{
    // Three blocks that hold the same words, from a slave seen late: the
    // third's reply is no late reply of the second (taken as doubtful with
    // those very words, and read again as the slave is unsure), whatever
    // came between.
    Arbiter t;
    const Bytes same = ReadReply(kSlave, 11, 0x01);
    t.Unanswered(Read(kSlave, 0x3210, 11));
    t.Ticks(2);
    t.Unawaited(ReadReply(kSlave, 11, 0x77));
    const int late = t.a.LateTicks(kSlave);
    ASSERT_GT(late, 0);
    t.Ticks(kLateCapTicks + 1);
    t.Answered(Read(kSlave, 0x0000, 11), same);
    const uint32_t second = t.Answered(Read(kSlave, 0x0100, 11), same);
    EXPECT_EQ(t.a.TakeSuspects(), std::vector<uint32_t>{second});
    for (int i = 0; i < 4; ++i)
        t.Answered(Read(kSlave, 0x0200 + i, 4), ReadReply(kSlave, 4, static_cast<uint8_t>(0x40 + i)));
    t.Send(Read(kSlave, 0x0300, 11));
    t.a.Tick();
    ASSERT_EQ(t.Hear(same), Heard::Accepted);
    EXPECT_FALSE(t.a.AcceptedInDoubt());
    EXPECT_TRUE(t.a.TakeSuspects().empty());
    EXPECT_EQ(t.a.LateTicks(kSlave), late);
}

TEST(LineArbiter, ALateReplyMakesTheRepliesStoredSinceSuspect)
{
    // A read left unanswered, then two of other registers answered and
    // stored: the first one's reply, late, may have been taken for theirs.
    Arbiter t;
    t.Unanswered(Read(kSlave, 0x0000, 4));
    t.Ticks(2 * kMinTimeoutTicks);
    const uint32_t a = t.Answered(Read(kSlave, 0x3210, 11), ReadReply(kSlave, 11, 0x10));
    const uint32_t b = t.Answered(Read(kSlave, 0x3200, 10), ReadReply(kSlave, 10, 0x10));
    t.Ticks(2);
    t.Unawaited(ReadReply(kSlave, 4, 0x40));
    EXPECT_EQ(t.a.TakeSuspects(), (std::vector<uint32_t>{a, b}));
    EXPECT_EQ(t.a.OwedCount(kSlave), 0);
}

TEST(LineArbiter, AReplyThatCouldBeAnOwedReadsIsTakenInDoubt)
{
    // Same shape, other registers: the frame in the second read's window may
    // be the first read's, late. It answers that one and is not stored.
    Arbiter t;
    t.Unanswered(Read(kSlave, 0x0000, 11));
    t.Ticks(kMinTimeoutTicks);
    t.Send(Read(kSlave, 0x3210, 11));
    t.a.Tick();
    ASSERT_EQ(t.Hear(ReadReply(kSlave, 11, 0x40)), Heard::Accepted);
    EXPECT_TRUE(t.a.AcceptedInDoubt());
    EXPECT_EQ(t.a.OwedCount(kSlave), 0);
    EXPECT_GT(t.a.LateTicks(kSlave), 0);
    t.a.Taken(false);
    EXPECT_EQ(t.a.OwedCount(kSlave), 1) << "the second read's own reply may still come";
}

// ---------------------------------------------------------------------------

TEST(LineArbiter, ASilentDriveStartsANewReadAtMostEveryBackoff)
{
    Arbiter t;
    t.Unanswered(Read(kSlave, 0x3210, 11));
    t.Ticks(2 * kMinTimeoutTicks);
    EXPECT_TRUE(t.a.MayStart(kSlave, false)) << "one lost reply: asked again as before";
    t.Unanswered(Read(kSlave, 0x3210, 11));
    int waited = kMinTimeoutTicks;
    while (!t.a.MayStart(kSlave, false) && waited < 100) {
        EXPECT_TRUE(t.a.MayStart(kSlave, true)) << "commands go";
        t.a.Tick();
        ++waited;
    }
    EXPECT_EQ(waited, kSilentBackoffTicks);
}

TEST(LineArbiter, TheLineHoldEndsAfterTwiceTheTimeOutAndOneQuiet)
{
    Arbiter t;
    t.Send(Read(kSlave, 0x3210, 11));
    t.a.Tick();
    ASSERT_EQ(t.Hear({0x55, 0x55}), Heard::Bad);
    const long long quietUs = static_cast<long long>(kMinTimeoutTicks) * kTickMs * 1000;
    for (int k = 1; k < 2 * kMinTimeoutTicks; ++k) {
        EXPECT_EQ(t.a.Hold(true, quietUs), HoldStep::Held) << k;
        t.a.Tick();
    }
    EXPECT_EQ(t.a.Hold(true, quietUs - 1), HoldStep::Held) << "not quiet for a time-out yet";
    EXPECT_EQ(t.a.Hold(true, quietUs), HoldStep::Free);
    // A line that never falls quiet drops the held frame after the limit.
    t.Send(Read(kSlave, 0x3210, 11));
    t.a.Tick();
    ASSERT_EQ(t.Hear({0x55, 0x55}), Heard::Bad);
    int held = 0;
    while (t.a.Hold(true, 0) == HoldStep::Held && held < 100) {
        t.a.Tick();
        ++held;
    }
    EXPECT_EQ(held + 1, kHoldLimitTicks);
}

}  // namespace
