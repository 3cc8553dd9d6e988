// The line arbiter on its own, tick by tick: which frame answers which
// request, what a slave is taught, which stored words it puts in doubt, and
// how long a frame may be kept back. Frames are built here with the test's
// own CRC (FakeSerial.h).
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

using Tags = std::vector<uint32_t>;

struct Arbiter {
    LineArbiter a;
    uint32_t nTag = 0;
    Trust last = Trust::Fresh;  // of the reply Answered took last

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
        last = a.AcceptedTrust();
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
    // Teaches the slave that its replies come late: a read left unanswered,
    // its reply `late` ticks after it went; then the reply's window passes.
    void HeardLate(int late)
    {
        Unanswered(Read(kSlave, 0x3200, 10));
        Ticks(late - kMinTimeoutTicks);
        Unawaited(ReadReply(kSlave, 10, 0x77));
        EXPECT_EQ(a.LateTicks(kSlave), late);
        Ticks(late + 1);
    }
};

// ---------------------------------------------------------------------------
// How long a read is kept back after its slave left one unanswered, counted
// from the time-out: one time-out more for a slave never heard late, its
// lateness + 1 tick from the owed read's sending otherwise; never more than
// the bound, and never for a write, a command or another slave. Only a slave
// heard late has its visit passed over meanwhile.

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
    if (c.nLateTicks > 0)
        t.HeardLate(c.nLateTicks);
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
    EXPECT_EQ(t.a.MayStart(kSlave, false), c.nLateTicks == 0 || c.nKeptTicks == 0)
        << "a slave never heard late is not passed over";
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
// The rules of evidence in a request's window: the awaited read is 11
// registers at 0x0100; before it the slave's books are one of these.

enum class Before {
    Clean,          // it answered a read of 0x0000 (the answer kOld)
    OwesSameShape,  // a read of 0x0000 went unanswered (silence)
    LateAndOwes,    // heard late, and a read of 0x0000 went unanswered since
    CopyInDoubt,    // heard late, and its reply to a read of 0x0200 was kOld once more
    OwesOtherShape, // a read of 10 registers went unanswered (silence)
};

const Bytes kOld = ReadReply(kSlave, 11, 0x00);     // the slave's answer to 0x0000
const Bytes kFresh = ReadReply(kSlave, 11, 0x10);   // 0x0100's own
const Bytes kOther = ReadReply(kSlave, 11, 0x20);   // of its shape, but neither

void Prepare(Arbiter& t, Before before)
{
    switch (before) {
    case Before::Clean: t.Answered(Read(kSlave, 0x0000, 11), kOld); break;
    case Before::OwesSameShape: t.Unanswered(Read(kSlave, 0x0000, 11)); break;
    case Before::LateAndOwes:
        t.HeardLate(4);
        t.Unanswered(Read(kSlave, 0x0000, 11));
        break;
    case Before::CopyInDoubt:
        t.HeardLate(4);
        t.Answered(Read(kSlave, 0x0000, 11), kOld);
        t.Answered(Read(kSlave, 0x0200, 11), kOld);
        EXPECT_EQ(t.last, Trust::InDoubt) << "a copy from a slave heard late is read again at once";
        break;
    case Before::OwesOtherShape: t.Unanswered(Read(kSlave, 0x3200, 10)); break;
    }
    t.TicksUntilReadsGo(kSlave);
    t.a.TakeInDoubt();
}

struct WindowCase {
    const char* name;
    Before before;
    Bytes heard;        // in the window of the read of 0x0100
    Heard outcome;
    Trust trust;        // when accepted
    bool bHeld;         // the line is held after it
    bool bLearnsLate;   // it teaches the slave lateness (it had none, or more)
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class InTheWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(InTheWindow, WhatIsHeardMakesTheReply)
{
    const WindowCase& c = GetParam();
    Arbiter t;
    Prepare(t, c.before);
    const int lateBefore = t.a.LateTicks(kSlave);
    t.Send(Read(kSlave, 0x0100, 11));
    t.a.Tick();
    EXPECT_EQ(t.Hear(c.heard), c.outcome);
    if (c.outcome == Heard::Accepted) {
        EXPECT_EQ(t.a.AcceptedTrust(), c.trust);
    }
    EXPECT_EQ(t.a.IsHeld(), c.bHeld);
    EXPECT_EQ(t.a.LateTicks(kSlave) > lateBefore, c.bLearnsLate);
}

const WindowCase kWindowCases[] = {
    // Its reply, presumed its own: silence before teaches nothing.
    {"FreshReply", Before::Clean, kFresh, Heard::Accepted, Trust::Fresh, false, false},
    {"FreshReplyAfterALostOneOfItsShape", Before::OwesSameShape, kFresh, Heard::Accepted, Trust::Fresh, false, false},
    {"FreshReplyAfterALostOneOfAnotherShape", Before::OwesOtherShape, kFresh, Heard::Accepted, Trust::Fresh, false,
     false},
    // Unconfirmed: another request's answer once more (a copy, or two blocks
    // holding the same words). In doubt: it could be the reply another
    // request still owes, of a slave heard late, or of one whose copy was
    // put in doubt, its own still to come.
    {"AnotherRequestsAnswerOnceMore", Before::Clean, kOld, Heard::Accepted, Trust::Unconfirmed, false, false},
    {"FreshReplyOfASlaveHeardLateThatOwes", Before::LateAndOwes, kFresh, Heard::Accepted, Trust::InDoubt, false,
     false},
    {"FreshReplyWhileACopysOwnIsToCome", Before::CopyInDoubt, kFresh, Heard::Accepted, Trust::InDoubt, false, false},
    // An owed request's late reply of another shape: the wait goes on.
    {"LateReplyOfAnotherShape", Before::OwesOtherShape, ReadReply(kSlave, 10, 0x40), Heard::Passed, Trust::Fresh,
     false, true},
    {"LateReplyOfAnotherShapeThenTheReply", Before::OwesOtherShape,
     Concat(ReadReply(kSlave, 10, 0x40), kFresh), Heard::Accepted, Trust::Fresh, false, true},
    // Bad: a frame of the slave nobody asked for (nothing more of it is
    // coming: the line is not held); two replies at once, spoilt bytes,
    // another slave's frame (the line is held).
    {"AFrameNobodyAskedFor", Before::Clean, ReadReply(kSlave, 6, 0x40), Heard::Bad, Trust::Fresh, false, false},
    {"TwoDifferentReplies", Before::Clean, Concat(kOther, kFresh), Heard::Bad, Trust::Fresh, true, false},
    {"TheSameReplyTwice", Before::Clean, Concat(kFresh, kFresh), Heard::Accepted, Trust::Fresh, false, false},
    {"ItsReplySpoilt", Before::Clean, Spoil(kFresh), Heard::Bad, Trust::Fresh, true, false},
    {"NoiseBeforeItsReply", Before::Clean, Concat({0x00, 0x55}, kFresh), Heard::Bad, Trust::Fresh, true, false},
    {"AnotherSlavesReply", Before::Clean, ReadReply(2, 11, 0x10), Heard::Bad, Trust::Fresh, false, false},
};

INSTANTIATE_TEST_SUITE_P(Table, InTheWindow, ::testing::ValuesIn(kWindowCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(LineArbiter, AWindowWithOnlyAnOldAnswerIsBadAndLeavesTheRequestOwed)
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

// ---------------------------------------------------------------------------
// What a slave is taught by a frame of it nobody awaits.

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
// Which stored words a frame heard puts in doubt: those it could have been
// taken for, of its shape, and no others.

TEST(InDoubt, ALateReplyPutsInDoubtTheWordsOfItsShapeStoredSinceItsRequest)
{
    Arbiter t;
    const uint32_t before = t.Answered(Read(kSlave, 0x0200, 4), ReadReply(kSlave, 4, 0x02));
    t.Unanswered(Read(kSlave, 0x0000, 4));
    t.Ticks(2 * kMinTimeoutTicks);
    const uint32_t sameShape = t.Answered(Read(kSlave, 0x0100, 4), ReadReply(kSlave, 4, 0x10));
    t.Answered(Read(kSlave, 0x3210, 11), ReadReply(kSlave, 11, 0x20));
    t.Ticks(2);
    t.Unawaited(ReadReply(kSlave, 4, 0x40));
    EXPECT_EQ(t.a.TakeInDoubt(), Tags{sameShape}) << "not " << before << " (stored before), nor the other shape";
    EXPECT_EQ(t.a.OwedCount(kSlave), 0);
    EXPECT_GT(t.a.LateTicks(kSlave), 0);
}

TEST(InDoubt, AFrameNobodyAskedForPutsInDoubtTheWordsOfItsShapeWithinTheCap)
{
    Arbiter t;
    const uint32_t old = t.Answered(Read(kSlave, 0x0000, 4), ReadReply(kSlave, 4, 0x01));
    t.Ticks(kLateCapTicks);
    const uint32_t recent = t.Answered(Read(kSlave, 0x0100, 4), ReadReply(kSlave, 4, 0x02));
    t.Answered(Read(kSlave, 0x3210, 11), ReadReply(kSlave, 11, 0x20));
    t.Unawaited(ReadReply(kSlave, 4, 0x40));
    EXPECT_EQ(t.a.TakeInDoubt(), Tags{recent}) << "not " << old << ", stored longer ago than a reply is tied";
    EXPECT_EQ(t.a.LateTicks(kSlave), 0) << "it teaches nothing";
}

TEST(InDoubt, ASpoiltReplyOfAShapeTheSlaveOwesPutsInDoubtTheWordsStoredOfItSince)
{
    // A read left unanswered, then one of its shape answered and stored (its
    // own reply presumed): a spoilt frame of that shape heard later may be
    // that one's own reply, the stored words the first one's late reply.
    // Without a read of that shape owed, spoilt bytes put nothing in doubt.
    for (bool bOwes : {true, false}) {
        SCOPED_TRACE(bOwes ? "owes" : "owes nothing");
        Arbiter t;
        if (bOwes)
            t.Unanswered(Read(kSlave, 0x0000, 11));
        else
            t.Answered(Read(kSlave, 0x0000, 11), ReadReply(kSlave, 11, 0x00));
        t.TicksUntilReadsGo(kSlave);
        const uint32_t presumed = t.Answered(Read(kSlave, 0x0100, 11), ReadReply(kSlave, 11, 0x10));
        t.Answered(Read(kSlave, 0x3200, 10), ReadReply(kSlave, 10, 0x20));
        t.Unawaited(Concat({0x7E, 0x01}, Cut(ReadReply(kSlave, 11, 0x30), 4)));
        EXPECT_EQ(t.a.TakeInDoubt(), bOwes ? Tags{presumed} : Tags{});
        EXPECT_EQ(t.a.LateTicks(kSlave), 0) << "spoilt bytes teach nothing";
    }
}

TEST(InDoubt, UnconfirmedWordsStandOnceTheirWindowHasPassed)
{
    // Two blocks that hold the same words, from a slave that lost a reply a
    // moment ago: silence is no evidence, they wait for their window only.
    Arbiter t;
    const Bytes same = ReadReply(kSlave, 11, 0x10);
    t.Answered(Read(kSlave, 0x0000, 11), same);
    t.Unanswered(Read(kSlave, 0x3210, 4));
    t.Ticks(2 * kMinTimeoutTicks);
    const uint32_t tag = t.Answered(Read(kSlave, 0x0100, 11), same);
    t.Ticks(2 * kMinTimeoutTicks - 2);
    EXPECT_TRUE(t.a.TakeConfirmed().empty());
    t.Ticks(1);
    EXPECT_EQ(t.a.TakeConfirmed(), Tags{tag});
    EXPECT_TRUE(t.a.TakeInDoubt().empty());
}

struct UnconfirmedCase {
    const char* name;
    Bytes next;       // heard in the next request's window (a read of 0x0200)
    bool bInDoubt;    // the unconfirmed words of 0x0100 are put in doubt
};

void PrintTo(const UnconfirmedCase& c, std::ostream* os) { *os << c.name; }

class UnconfirmedWords : public ::testing::TestWithParam<UnconfirmedCase> {};

TEST_P(UnconfirmedWords, AreInDoubtOnceAWindowOfTheSlaveGoesBad)
{
    // Its own reply may have been lost in the spoilt window: the words taken
    // from another request's answer are not confirmed, they are read again.
    const UnconfirmedCase& c = GetParam();
    Arbiter t;
    const Bytes previous = ReadReply(kSlave, 11, 0x10);
    t.Answered(Read(kSlave, 0x0000, 11), previous);
    const uint32_t tag = t.Answered(Read(kSlave, 0x0100, 11), previous);
    t.Send(Read(kSlave, 0x0200, 11));
    t.a.Tick();
    t.Hear(c.next);
    EXPECT_EQ(t.a.TakeInDoubt(), c.bInDoubt ? Tags{tag} : Tags{});
    t.Ticks(2 * kLateCapTicks);
    EXPECT_EQ(t.a.TakeConfirmed(), c.bInDoubt ? Tags{} : Tags{tag});
}

const UnconfirmedCase kUnconfirmedCases[] = {
    {"AFreshReplyInTheNextWindow", ReadReply(kSlave, 11, 0x30), false},
    {"ASpoiltFrameOfTheSlave", Spoil(ReadReply(kSlave, 11, 0x30)), true},
    {"TwoRepliesAtOnce", Concat(ReadReply(kSlave, 11, 0x30), ReadReply(kSlave, 11, 0x31)), true},
    {"NoiseOnly", Bytes{0x00, 0x00, 0x00}, false},
};

INSTANTIATE_TEST_SUITE_P(Table, UnconfirmedWords, ::testing::ValuesIn(kUnconfirmedCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(InDoubt, UnconfirmedWordsAreInDoubtWhenTheirOwnReplyComes)
{
    Arbiter t;
    const Bytes previous = ReadReply(kSlave, 11, 0x10);
    t.Answered(Read(kSlave, 0x0000, 11), previous);
    const uint32_t tag = t.Answered(Read(kSlave, 0x0100, 11), previous);
    constexpr int kLater = 12;
    t.Ticks(kLater);
    t.Unawaited(ReadReply(kSlave, 11, 0x20));
    EXPECT_EQ(t.a.TakeInDoubt(), Tags{tag});
    EXPECT_EQ(t.a.LateTicks(kSlave), 1 + kLater) << "the ticks since it went out";
    EXPECT_EQ(t.a.TakeUnaskedNotice(), -1);
    // The very bytes taken for it, or an answer once more, are not its own.
    t.Answered(Read(kSlave, 0x0200, 11), previous);
    EXPECT_EQ(t.last, Trust::InDoubt) << "a copy from a slave heard late: read again at once";
    t.Unawaited(previous);
    EXPECT_TRUE(t.a.TakeInDoubt().empty());
}

TEST(InDoubt, AReplyThatMayBeAnOutstandingOnesIsNotStored)
{
    // From a slave heard late that owes a reply of its shape, or whose copy
    // was put in doubt, a fresh reply could be that one's: not stored, and
    // nothing learned of the slave. The copy's request takes it as its own
    // reply, so the block read again next is taken as its own; a request
    // owed stays owed, and the block read again is in doubt until that one's
    // late reply has come.
    for (Before before : {Before::LateAndOwes, Before::CopyInDoubt}) {
        SCOPED_TRACE(before == Before::LateAndOwes ? "owes" : "copy in doubt");
        Arbiter t;
        Prepare(t, before);
        const int late = t.a.LateTicks(kSlave);
        t.Send(Read(kSlave, 0x0100, 11));
        t.a.Tick();
        ASSERT_EQ(t.Hear(kFresh), Heard::Accepted);
        EXPECT_EQ(t.a.AcceptedTrust(), Trust::InDoubt);
        t.a.Taken(false);
        EXPECT_EQ(t.a.LateTicks(kSlave), late);
        t.TicksUntilReadsGo(kSlave);
        t.Send(Read(kSlave, 0x0100, 11));
        t.a.Tick();
        ASSERT_EQ(t.Hear(kFresh), Heard::Accepted);
        if (before == Before::CopyInDoubt) {
            EXPECT_EQ(t.a.AcceptedTrust(), Trust::Fresh);
            continue;
        }
        EXPECT_EQ(t.a.AcceptedTrust(), Trust::InDoubt);
        t.a.Taken(false);
        t.Unawaited(ReadReply(kSlave, 11, 0x66));  // the owed read's reply, late
        t.TicksUntilReadsGo(kSlave);
        t.Send(Read(kSlave, 0x0100, 11));
        t.a.Tick();
        ASSERT_EQ(t.Hear(kFresh), Heard::Accepted);
        EXPECT_EQ(t.a.AcceptedTrust(), Trust::Fresh);
    }
}

// ---------------------------------------------------------------------------
// Frames after an accepted reply, before it is taken.

TEST(LineArbiter, SpoiltBytesInTheWindowAnswerASlaveNeverHeardLate)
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
    Before before;
    bool bRepeats;     // the reply accepted is kOld, another request's answer once more
    Bytes after;
    AfterReply outcome;
    bool bHeld;        // the line is held after it
};

void PrintTo(const AfterCase& c, std::ostream* os) { *os << c.name; }

class SecondFrames : public ::testing::TestWithParam<AfterCase> {};

TEST_P(SecondFrames, DecideWhetherTheAcceptedReplyStands)
{
    const AfterCase& c = GetParam();
    Arbiter t;
    Prepare(t, c.before);
    t.Send(Read(kSlave, 0x0100, 11));
    t.a.Tick();
    ASSERT_EQ(t.Hear(c.bRepeats ? kOld : kFresh), Heard::Accepted);
    EXPECT_EQ(t.HearAfter(c.after), c.outcome);
    EXPECT_EQ(t.a.IsHeld(), c.bHeld);
}

const AfterCase kAfterCases[] = {
    {"TheSameReplyOnceMore", Before::Clean, false, kFresh, AfterReply::Stands, false},
    {"AnotherReplyOfItsShape", Before::Clean, false, kOther, AfterReply::Bad, true},
    {"ASpoiltFrameOfItBehindNoise", Before::Clean, false, Concat({0x8C}, Cut(kOther, 3)), AfterReply::Bad, true},
    {"AnotherSlavesFrame", Before::Clean, false, ReadReply(2, 11, 0x11), AfterReply::Stands, false},
    {"ANoiseByte", Before::Clean, false, {0x00}, AfterReply::Stands, false},
    // A frame of it nobody asked for (it may be its own reply, spoilt, after
    // a copy too old to be known): bad, but nothing more of it is on its way.
    {"AFrameNobodyAskedForAfterAFreshReply", Before::Clean, false, ReadReply(kSlave, 4, 0x11), AfterReply::Bad,
     false},
    {"AFrameNobodyAskedForAfterAnOldAnswer", Before::Clean, true, ReadReply(kSlave, 4, 0x11), AfterReply::Bad,
     false},
    {"AFrameNobodyAskedForFromASlaveThatOwes", Before::OwesSameShape, false, ReadReply(kSlave, 4, 0x11),
     AfterReply::Bad, false},
    // After an old answer taken for it, any second frame of its shape is bad;
    // after a fresh reply, only the slave's last answer once more stands (a
    // repeater's copy).
    {"TheOwnReplyAfterAnOldAnswer", Before::Clean, true, kFresh, AfterReply::Bad, true},
    {"TheOwnReplyOfAnotherLengthAfterAnOldAnswer", Before::Clean, true, ReadReply(kSlave, 12, 0x10),
     AfterReply::Bad, false},
    {"AnOldAnswerAfterAFreshReply", Before::Clean, false, kOld, AfterReply::Stands, false},
    {"AnotherOldAnswerAfterAFreshReply", Before::OwesSameShape, false, kOther, AfterReply::Bad, true},
};

INSTANTIATE_TEST_SUITE_P(Table, SecondFrames, ::testing::ValuesIn(kAfterCases),
                         [](const auto& p) { return std::string(p.param.name); });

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

TEST(LineArbiter, EveryRequestSentWithinTheCapStaysTiedToItsReply)
{
    // One request a tick for as long as a reply is tied to its request: the
    // first one's reply, that late, still answers it.
    Arbiter t;
    t.Unanswered(Read(kSlave, 0x3210, 11));
    for (int i = kMinTimeoutTicks; i < kLateCapTicks; ++i) {
        t.Send(Read(kSlave, 0x3200, 10));
        t.a.Tick();
        ASSERT_EQ(t.Hear(ReadReply(kSlave, 10, static_cast<uint8_t>(i))), Heard::Accepted);
        t.a.Taken(true);
    }
    t.Unawaited(ReadReply(kSlave, 11, 0x40));
    EXPECT_EQ(t.a.LateTicks(kSlave), kLateCapTicks);
    EXPECT_EQ(t.a.OwedCount(kSlave), 0);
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
