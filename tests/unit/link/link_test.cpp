// The Modbus RTU link, tick by tick, with a fake serial control.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "FakeSerial.h"
#include "link/Tab1Core.h"

namespace {

using Bytes = std::vector<uint8_t>;

enum class Outcome { Ok, Bad, Timeout };

const char* Name(Outcome o)
{
    return o == Outcome::Ok ? "accepted" : o == Outcome::Bad ? "bad reply" : "time-out";
}

// Read of the 11-register monitor block of slave 1 and its normal reply.
const Bytes kReadMonitor = WithCrc({0x01, 0x03, 0x32, 0x10, 0x00, 0x0B});

Bytes ReadReplyOf(uint8_t addr, int nWords, uint8_t func = 0x03, uint8_t first = 0x10)
{
    Bytes f = {addr, func, static_cast<uint8_t>(2 * nWords)};
    for (int i = 0; i < nWords; ++i) {
        f.push_back(static_cast<uint8_t>(first + i));
        f.push_back(static_cast<uint8_t>(0x80 + i));
    }
    return WithCrc(f);
}

// Write of the four control words from 0x3200 to slave 1, and to slave 2.
const Bytes kWriteControl =
    WithCrc({0x01, 0x10, 0x32, 0x00, 0x00, 0x04, 0x08, 0x00, 0x1F, 0x13, 0x88, 0x00, 0x00, 0x00, 0x00});
const Bytes kWriteControl2 =
    WithCrc({0x02, 0x10, 0x32, 0x00, 0x00, 0x04, 0x08, 0x00, 0x1F, 0x13, 0x88, 0x00, 0x00, 0x00, 0x00});

Bytes Slice(const Bytes& b, size_t from, size_t to)
{
    return Bytes(b.begin() + static_cast<long>(from), b.begin() + static_cast<long>(to));
}

Bytes Concat(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class LinkTest : public ::testing::Test {
protected:
    CommSetting set;
    FakeSerial port;
    Tab1Core core{port, set};
    int nTick = 0;
    std::vector<std::string> notices;

    void SetUp() override
    {
        core.SetNotice([this](const std::string& t) { notices.push_back(t); });
    }

    void Open() { core.OpenPort(); }

    // What the frame builder does inside a tick; the next Tick sends it.
    void Build(const Bytes& frame, int nReplyLen, int nKind)
    {
        ASSERT_LE(frame.size(), sizeof(core.m_TxBuf));
        std::memcpy(core.m_TxBuf, frame.data(), frame.size());
        core.m_nTxLen = static_cast<int>(frame.size());
        core.m_nReplyLen = nReplyLen;
        core.m_nReplyKind = nKind;
        core.m_bSendPending = 1;
    }
    void BuildRead() { Build(kReadMonitor, 27, REPLY_READ); }
    void BuildWrite() { Build(kWriteControl, 8, REPLY_WRITE); }
    void BuildWriteToSlave2() { Build(kWriteControl2, 8, REPLY_WRITE); }
    // A read of slave 1's control block: another read of the same slave.
    void BuildOtherRead() { Build(WithCrc({0x01, 0x03, 0x32, 0x00, 0x00, 0x0A}), 25, REPLY_READ); }

    void Tick()
    {
        port.nTick = nTick;
        port.nNowUs = static_cast<long long>(nTick) * Tab1Core::kTickMs * 1000;
        core.OnTimer(1);
        ++nTick;
    }
    // What the reply handler does: takes the accepted reply.
    void TakeReply()
    {
        core.m_bReplyOk = 0;
        core.m_Arbiter.Taken(false);
    }

    bool Ended() const { return core.m_bWaiting == 0 && core.m_bSendPending == 0; }
    Outcome Result() const
    {
        if (core.m_bBadReply == 1)
            return Outcome::Bad;
        if (core.m_bTimeout == 1)
            return Outcome::Timeout;
        return core.m_bReplyOk == 1 ? Outcome::Ok : Outcome::Bad;
    }
};

// ---------------------------------------------------------------------------
// When and how a reply ends, counted from the tick T = 0 of the send. A
// delivery at k arrives between the ticks T+k-1 and T+k. "event" means the
// receive event ended the wait before tick T+k; otherwise tick T+k's check.

struct Delivery {
    int nBefore;
    Bytes bytes;
};

struct EndCase;
void PrintTo(const EndCase& c, std::ostream* os);

struct EndCase {
    const char* name;
    bool bWrite;
    std::vector<Delivery> deliveries;
    Outcome outcome;
    int nEndTick;
    bool bByEvent;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class ReplyEnd : public LinkTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ReplyEnd, EndsAtTheRightTickWithTheRightOutcome)
{
    const EndCase& c = GetParam();
    Open();
    if (c.bWrite)
        BuildWrite();
    else
        BuildRead();
    Tick();  // T: the frame goes out
    ASSERT_EQ(port.writes.size(), 1u);
    EXPECT_EQ(port.writes[0].nTick, 0);
    ASSERT_EQ(core.m_bWaiting, 1);

    int nEnd = -1;
    bool bByEvent = false;
    for (int k = 1; k <= 40 && nEnd < 0; ++k) {
        for (const Delivery& d : c.deliveries)
            if (d.nBefore == k)
                port.Deliver(d.bytes);
        if (Ended()) {
            nEnd = k;
            bByEvent = true;
            break;
        }
        Tick();
        if (Ended())
            nEnd = k;
    }
    EXPECT_EQ(nEnd, c.nEndTick);
    EXPECT_EQ(bByEvent, c.bByEvent);
    EXPECT_STREQ(Name(Result()), Name(c.outcome));
    EXPECT_LE(core.m_nRxLen, Tab1Core::kRxBufSize);
    EXPECT_EQ(port.writes.size(), 1u) << "the link never sends on its own";
}

const Bytes kReply27 = ReadReplyOf(1, 11);
const Bytes kExc = WithCrc({0x01, 0x83, 0x02});

Bytes Corrupt(Bytes b)
{
    b.back() ^= 0x5A;
    return b;
}

Bytes Repeat(uint8_t v, size_t n) { return Bytes(n, v); }

std::vector<Delivery> Trickle(const Bytes& b)
{
    std::vector<Delivery> out;
    for (size_t i = 0; i < b.size(); ++i)
        out.push_back({static_cast<int>(i) + 1, Bytes{b[i]}});
    return out;
}

const EndCase kEndCases[] = {
    {"WholeReplyByEvent", false, {{1, kReply27}}, Outcome::Ok, 1, true},
    {"PiecesEventOnLast", false, {{1, Slice(kReply27, 0, 10)}, {2, Slice(kReply27, 10, 27)}}, Outcome::Ok, 2, true},
    {"PiecesWithinOneGap", false, {{1, Slice(kReply27, 0, 4)}, {1, Slice(kReply27, 4, 27)}}, Outcome::Ok, 1, true},
    {"ExceptionEndsBySilence", false, {{1, kExc}}, Outcome::Ok, 2, false},
    {"ExceptionInPiecesEndsBySilence", false, {{1, Slice(kExc, 0, 2)}, {2, Slice(kExc, 2, 5)}}, Outcome::Ok, 3, false},
    {"FirstByteLateReplyByEvent", false, {{3, kReply27}}, Outcome::Ok, 3, true},
    {"FirstByteLateExceptionNotTimedOut", false, {{3, kExc}}, Outcome::Ok, 4, false},
    {"FirstByteLateThenRest", false, {{3, Slice(kReply27, 0, 1)}, {4, Slice(kReply27, 1, 27)}}, Outcome::Ok, 4, true},
    {"NoAnswerTimesOutAtThirdTick", false, {}, Outcome::Timeout, 3, false},
    {"TooLateForTheTimeOut", false, {{4, kReply27}}, Outcome::Timeout, 3, false},
    {"WrongAddress", false, {{1, ReadReplyOf(2, 11)}}, Outcome::Bad, 1, true},
    {"WrongFunction", false, {{1, ReadReplyOf(1, 11, 0x04)}}, Outcome::Bad, 1, true},
    {"ExceptionOfAnotherFunction", false, {{1, WithCrc({0x01, 0x84, 0x02})}}, Outcome::Bad, 2, false},
    {"BadCrc", false, {{1, Corrupt(kReply27)}}, Outcome::Bad, 1, true},
    {"BadCrcException", false, {{1, Corrupt(kExc)}}, Outcome::Bad, 2, false},
    {"TruncatedEndsBySilence", false, {{1, Slice(kReply27, 0, 20)}}, Outcome::Bad, 2, false},
    {"ValidCrcShorterReply", false, {{1, ReadReplyOf(1, 10)}}, Outcome::Bad, 2, false},
    {"ValidCrcLongerReply", false, {{1, ReadReplyOf(1, 12)}}, Outcome::Bad, 1, true},
    {"ByteCountNotTwiceTheRegisters",
     false,
     {{1, WithCrc(Concat({0x01, 0x03, 0x14}, Repeat(0x11, 22)))}},
     Outcome::Bad,
     1,
     true},
    {"ValidCrcSixByteException", false, {{1, WithCrc({0x01, 0x83, 0x02, 0x00})}}, Outcome::Bad, 2, false},
    {"ExtraTrailingByteWithReply", false, {{1, Concat(kReply27, {0x00})}}, Outcome::Bad, 1, true},
    {"LeadingNoiseByte", false, {{1, Concat({0xFF}, kReply27)}}, Outcome::Bad, 1, true},
    {"BurstOf300Bytes", false, {{1, Repeat(0x55, 300)}}, Outcome::Bad, 1, true},
    {"BabbleByteByByteEndsByTheBound", false, Trickle(Repeat(0x01, 40)), Outcome::Bad, 5, false},
    {"WriteEchoed", true, {{1, WithCrc({0x01, 0x10, 0x32, 0x00, 0x00, 0x04})}}, Outcome::Ok, 1, true},
    {"WriteEchoOfAnotherCount", true, {{1, WithCrc({0x01, 0x10, 0x32, 0x00, 0x00, 0x03})}}, Outcome::Bad, 1, true},
    {"WriteEchoOfAnotherRegister", true, {{1, WithCrc({0x01, 0x10, 0x32, 0x09, 0x00, 0x04})}}, Outcome::Bad, 1, true},
    {"WriteException", true, {{1, WithCrc({0x01, 0x90, 0x02})}}, Outcome::Ok, 2, false},
    {"WriteGetsALateReadReply", true, {{1, kReply27}}, Outcome::Bad, 1, true},
};

INSTANTIATE_TEST_SUITE_P(Table, ReplyEnd, ::testing::ValuesIn(kEndCases),
                         [](const auto& p) { return std::string(p.param.name); });

// ---------------------------------------------------------------------------

TEST_F(LinkTest, AcceptedReplyLandsInTheReceiveBuffer)
{
    Open();
    BuildRead();
    Tick();
    port.Deliver(kReply27);
    ASSERT_EQ(core.m_bReplyOk, 1);
    EXPECT_EQ(core.m_nRxLen, 27);
    EXPECT_EQ(0, std::memcmp(core.m_RxBuf, kReply27.data(), kReply27.size()));
}

TEST_F(LinkTest, BurstKeepsOnlyWhatFitsTheBuffer)
{
    Open();
    BuildRead();
    Tick();
    Bytes burst(300);
    for (size_t i = 0; i < burst.size(); ++i)
        burst[i] = static_cast<uint8_t>(i);
    port.Deliver(burst);
    EXPECT_EQ(core.m_bBadReply, 1);
    EXPECT_EQ(core.m_nRxLen, Tab1Core::kRxBufSize);
    EXPECT_EQ(core.m_RxBuf[127], 127);
    EXPECT_TRUE(port.input.empty());
}

TEST_F(LinkTest, BurstWhileNothingIsAwaitedIsKeptWithinTheBuffer)
{
    Open();
    BuildRead();
    Tick();
    port.Deliver(kReply27);
    ASSERT_EQ(core.m_bReplyOk, 1);
    TakeReply();  // the line is not held
    ASSERT_FALSE(core.IsLineHeld());
    port.Deliver(Repeat(0xAA, 400));
    Tick();  // read once the line is quiet
    EXPECT_EQ(core.m_nRxLen, Tab1Core::kRxBufSize);
    EXPECT_EQ(core.m_bBadReply, 0) << "unjudged bytes change no outcome";
    EXPECT_EQ(core.m_bReplyOk, 0);
}

TEST_F(LinkTest, SendSequenceAndTickOfTheWrite)
{
    Open();
    port.input = {0x99, 0x98};  // stale bytes from before
    port.calls.clear();
    Tick();
    Tick();
    EXPECT_TRUE(port.writes.empty()) << "nothing pending, nothing sent";
    BuildRead();
    Tick();
    ASSERT_EQ(port.writes.size(), 1u);
    EXPECT_EQ(port.writes[0].nTick, 2);
    EXPECT_EQ(port.writes[0].bytes, (Bytes{0x01, 0x03, 0x32, 0x10, 0x00, 0x0B, 0x0B, 0x70}));
    EXPECT_EQ(port.calls, (std::vector<std::string>{"InBufferCount=0", "RThreshold=27"}));
    EXPECT_EQ(core.m_bSendPending, 0);
    EXPECT_EQ(core.m_bWaiting, 1);
    EXPECT_EQ(core.m_nWaitTicks, 1);
    EXPECT_TRUE(port.input.empty());
}

TEST_F(LinkTest, PortClosedSendsNothingAndKeepsTheInput)
{
    // Port never opened.
    port.input = {0x01, 0x02};
    BuildRead();
    Tick();
    Tick();
    EXPECT_TRUE(port.writes.empty());
    EXPECT_EQ(port.input.size(), 2u);
    EXPECT_EQ(core.m_bSendPending, 1) << "stays pending until the link is reset";
    EXPECT_EQ(core.m_bWaiting, 0);
    core.ResetLink();  // what the scheduler does on a tick with the port closed
    EXPECT_EQ(core.m_bSendPending, 0);
    Tick();
    EXPECT_TRUE(port.writes.empty());
}

TEST_F(LinkTest, OpensWithPortIndexSevenAndTheSettingsText)
{
    set.nPort = 7;
    set.strBaud = "19200";
    set.strParity = "E";
    port.bOpen = true;  // an open port is closed first
    Open();
    EXPECT_EQ(port.calls, (std::vector<std::string>{"PortOpen=0", "CommPort=8", "InBufferSize=512",
                                                    "OutBufferSize=256", "OutBufferCount=0", "PortOpen=1",
                                                    "InputLen=0", "InputMode=1", "RThreshold=0",
                                                    "Settings=19200,E,8,1"}));
    EXPECT_TRUE(port.bOpen);
    EXPECT_EQ(port.GetSettings(), "19200,E,8,1");
    EXPECT_TRUE(notices.empty());
}

TEST_F(LinkTest, OpenThatFailsStaysClosedAndSaysWhy)
{
    port.bFailOpen = true;
    Open();
    EXPECT_FALSE(port.bOpen);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], "COM1 (/dev/none) could not be opened: No such file. The program tries again every 2 seconds.");
    BuildRead();
    Tick();
    EXPECT_TRUE(port.writes.empty());
}

// The reason of a lost or unopenable port, then the retry, as two sentences.
TEST(PortRetryLine, EndsTheReasonWithOneFullStop)
{
    struct Case {
        const char* reason;
        const char* line;
    };
    const Case cases[] = {
        {"COM1 (/dev/ttyUSB0) could not be opened: No such file or directory",
         "COM1 (/dev/ttyUSB0) could not be opened: No such file or directory. The program tries again every 2 seconds."},
        {"COM1 (/dev/ttyUSB0) was lost and has been closed: Input/output error",
         "COM1 (/dev/ttyUSB0) was lost and has been closed: Input/output error. The program tries again every 2 "
         "seconds."},
        {"COM1 was lost and has been closed.", "COM1 was lost and has been closed. The program tries again every 2 seconds."},
        {"", "The program tries again every 2 seconds."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tab1Core::PortRetryLine(c.reason), c.line) << c.reason;
}

TEST_F(LinkTest, RefusedSettingsAreReported)
{
    set.strParity = "X";
    Open();
    EXPECT_TRUE(port.bOpen);
    EXPECT_EQ(port.GetSettings(), "9600,N,8,1") << "the old settings stay";
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], "settings refused: 9600,X,8,1");
}

TEST_F(LinkTest, PortIndexOutsideTheEightPortsIsNotOpened)
{
    set.nPort = 8;
    Open();
    EXPECT_FALSE(port.bOpen);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], "The serial port number 9 is outside COM1 to COM8; the port stays closed.");
}

TEST_F(LinkTest, ClosePortClosesAnOpenPort)
{
    Open();
    port.calls.clear();
    core.ClosePort();
    EXPECT_FALSE(port.bOpen);
    core.ClosePort();
    EXPECT_EQ(port.calls, (std::vector<std::string>{"PortOpen=0"}));
}

TEST_F(LinkTest, ExtraByteAfterTheReplyIsDroppedAtTheNextSend)
{
    Open();
    BuildRead();
    Tick();
    port.Deliver(kReply27);
    ASSERT_EQ(core.m_bReplyOk, 1);
    port.Deliver({0x00});  // a straggler: below the threshold, no event
    Tick();
    EXPECT_EQ(core.m_bReplyOk, 1);
    EXPECT_EQ(0, std::memcmp(core.m_RxBuf, kReply27.data(), kReply27.size()));
    TakeReply();
    BuildRead();
    Tick();
    EXPECT_TRUE(port.input.empty());
    port.Deliver(ReadReplyOf(1, 11, 0x03, 0x20));
    EXPECT_EQ(Result(), Outcome::Ok);
}

TEST_F(LinkTest, BytesReceivedWhileAnAcceptedReplyWaitsAreDropped)
{
    Open();
    BuildRead();
    Tick();
    port.Deliver(kReply27);
    ASSERT_EQ(core.m_bReplyOk, 1);
    port.Deliver(ReadReplyOf(7, 11));
    Tick();  // heard once the line is quiet: another slave's frame leaves the reply standing
    EXPECT_EQ(core.m_bReplyOk, 1);
    EXPECT_EQ(core.m_RxBuf[0], 0x01);
    EXPECT_TRUE(port.input.empty());
}

TEST_F(LinkTest, LateReplyAfterTheTimeOutIsNeverTheNextReply)
{
    Open();
    BuildRead();
    Tick();
    for (int k = 1; k <= 3; ++k)
        Tick();
    ASSERT_EQ(core.m_bTimeout, 1);
    EXPECT_FALSE(core.IsLineHeld()) << "the line is free for other slaves";
    EXPECT_EQ(core.m_Arbiter.OwedCount(1), 1);
    port.Deliver(kReply27);  // the late answer, before tick 4: never judged as a reply
    Tick();
    EXPECT_EQ(core.m_bTimeout, 1);
    EXPECT_EQ(core.m_bReplyOk, 0);
    EXPECT_EQ(core.m_Arbiter.OwedCount(1), 0) << "its late reply answered it";
    EXPECT_EQ(core.m_Arbiter.LateTicks(1), 4);

    // The next request to the slave goes at once, and its replies are
    // waited for as long as they have been seen to come late.
    BuildWrite();
    Tick();
    ASSERT_EQ(port.writes.size(), 2u);
    EXPECT_EQ(port.writes[1].nTick, 5);
    EXPECT_EQ(core.m_nWaitLimitTicks, 5);
    // A read reply that still comes meets the write's check.
    port.Deliver(ReadReplyOf(1, 11, 0x03, 0x40));
    EXPECT_EQ(Result(), Outcome::Bad);
}

TEST_F(LinkTest, OnlyTimerOneWorks)
{
    Open();
    BuildRead();
    core.OnTimer(2);
    EXPECT_TRUE(port.writes.empty());
    EXPECT_EQ(core.m_nRefreshTicks, 0);
    core.OnTimer(1);
    core.OnTimer(1);
    EXPECT_EQ(port.writes.size(), 1u);
    EXPECT_EQ(core.m_nRefreshTicks, 2);
}

TEST_F(LinkTest, ResetLinkClearsTheLinkButKeepsOutcomesAndBuffers)
{
    Open();
    BuildRead();
    Tick();
    port.Deliver(Corrupt(kReply27));
    ASSERT_EQ(core.m_bBadReply, 1);
    BuildRead();
    core.m_nRefreshTicks = 9;
    core.ResetLink();
    EXPECT_EQ(core.m_bSendPending, 0);
    EXPECT_EQ(core.m_bWaiting, 0);
    EXPECT_EQ(core.m_nReplyLen, 0);
    EXPECT_EQ(core.m_nRefreshTicks, 0);
    EXPECT_EQ(core.m_bBadReply, 1);
    EXPECT_EQ(core.m_nRxLen, 27);
}

TEST_F(LinkTest, FrameTooLongForTheSendBufferIsNotSent)
{
    Open();
    BuildRead();
    core.m_nTxLen = 33;
    Tick();
    EXPECT_TRUE(port.writes.empty());
    EXPECT_EQ(core.m_bBadReply, 1);
    EXPECT_EQ(core.m_bWaiting, 0);
}

// ---------------------------------------------------------------------------
// The line hold, counted from the tick T = 0 at which a read went out. The
// next frame is built before tick nBuildAt (when the line is free, as the
// builder does) and must go out at tick nSentAt, or, with -1, be held until
// it ends as a time-out unsent at tick nDroppedAt. Deliveries as above.

struct HoldCase {
    const char* name;
    bool bRepeat;  // the read repeats one sent before
    std::vector<Delivery> deliveries;
    int nBuildAt;
    int nSentAt;
    int nDroppedAt;
    // The next frame: a write to slave 1, a write to slave 2, another read of slave 1.
    enum Next { Write, WriteToSlave2, OtherRead } next = Write;
    bool bArbiterOff = false;  // the line arbiter is switched off
};

void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.name; }

class LineHold : public LinkTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(LineHold, NextFrameGoesOutAtTheRightTick)
{
    const HoldCase& c = GetParam();
    core.SetArbiterOn(!c.bArbiterOff);
    Open();
    BuildRead();
    core.m_bRepeat = c.bRepeat ? 1 : 0;
    Tick();
    ASSERT_EQ(port.writes.size(), 1u);
    int nSent = -1;
    int nDropped = -1;
    bool bBuilt = false;
    for (int k = 1; k <= 60 && nSent < 0 && nDropped < 0; ++k) {
        for (const Delivery& d : c.deliveries)
            if (d.nBefore == k)
                port.Deliver(d.bytes);
        if (k >= c.nBuildAt && !bBuilt && core.m_bWaiting == 0) {
            if (core.m_bReplyOk == 1)
                TakeReply();
            switch (c.next) {
            case HoldCase::Write: BuildWrite(); break;
            case HoldCase::WriteToSlave2: BuildWriteToSlave2(); break;
            case HoldCase::OtherRead: BuildOtherRead(); break;
            }
            bBuilt = true;
        }
        Tick();
        if (port.writes.size() > 1)
            nSent = port.writes[1].nTick;
        else if (bBuilt && core.m_bSendPending == 0 && core.m_bTimeout == 1)
            nDropped = k;
    }
    EXPECT_EQ(nSent, c.nSentAt);
    EXPECT_EQ(nDropped, c.nDroppedAt);
    if (nSent >= 0) {
        EXPECT_TRUE(port.input.empty()) << "the input is emptied as the frame goes out";
        EXPECT_FALSE(core.IsLineHeld());
        EXPECT_EQ(core.m_bWaiting, 1);
    }
}

const Bytes kEcho8 = WithCrc({0x01, 0x10, 0x32, 0x00, 0x00, 0x04});

std::vector<Delivery> EveryTick(const Bytes& b, int from, int to)
{
    std::vector<Delivery> out;
    for (int k = from; k <= to; ++k)
        out.push_back({k, b});
    return out;
}

const HoldCase kHoldCases[] = {
    // On time: no hold, the next frame goes out at once.
    {"OnTimeReplyIsNotHeld", false, {{1, kReply27}}, 2, 2, -1},
    {"OnTimeExceptionIsNotHeld", false, {{1, kExc}}, 3, 3, -1},
    {"AcceptedRepeatIsNotHeld", true, {{1, kReply27}}, 2, 2, -1},
    {"OwnReplyOnceMoreAfterTheTakenOneHoldsNothing", true, {{1, kReply27}, {4, kReply27}}, 2, 2, -1},
    // A time-out holds no line: another slave is asked at once, and so is the
    // slave with a write (its echo cannot pass for a read reply); the slave
    // that owes the read's reply gets another read one time-out later, at
    // twice its time-out after the first.
    {"TimeOutLeavesTheLineToOtherSlaves", false, {}, 4, 4, -1, HoldCase::WriteToSlave2},
    {"TimeOutLetsAWriteGoToTheSlave", false, {}, 4, 4, -1, HoldCase::Write},
    {"TimeOutKeepsAnotherReadOneTimeOutMore", false, {}, 4, 6, -1, HoldCase::OtherRead},
    // Its late reply, heard before the send, answers it: the read goes at once.
    {"LateReplyLetsTheReadGo", false, {{4, kReply27}}, 4, 4, -1, HoldCase::OtherRead},
    {"LateExceptionLetsTheReadGo", false, {{5, kExc}}, 5, 5, -1, HoldCase::OtherRead},
    // A bad reply holds the line until twice the time-out (6 ticks) has
    // passed since the send ...
    {"BadReplyHoldsUntilTickSix", false, {{1, Corrupt(kReply27)}}, 2, 6, -1},
    // ... and until no byte has come for one time-out (3 ticks).
    {"NoiseAfterABadReply", false, {{1, Corrupt(kReply27)}, {2, {0xFF}}, {5, {0x00}}}, 2, 8, -1},
    // A whole frame of a slave nobody asked holds nothing back: nothing more
    // of it is on its way. The awaited slave still owes its reply.
    {"UnaskedFrameOfAnotherSlaveHoldsNothing", false, {{1, ReadReplyOf(2, 11)}}, 2, 2, -1, HoldCase::WriteToSlave2},
    {"UnaskedFrameKeepsAnotherReadOfTheOwingSlaveToTickSix", false, {{1, ReadReplyOf(2, 11)}}, 2, 6, -1, HoldCase::OtherRead},
    // A line that never falls quiet: the read ends as a bad reply at tick 5
    // (longer than its time on the wire allows); the next frame is held 20
    // ticks (6 to 25), then ends as a time-out without being sent.
    {"BabbleDropsTheHeldFrameAfterTwentyTicks", false, EveryTick({0x55, 0x55}, 1, 60), 6, -1, 25},
    // With the arbiter off a time-out holds the whole line, until twice
    // the time-out has passed and no byte has come for one time-out.
    {"ArbiterOffTimeOutHoldsUntilTickSix", false, {}, 4, 6, -1, HoldCase::Write, true},
    {"ArbiterOffLateReplyIsThrownAwayAndExtendsTheHold", false, {{6, kReply27}}, 4, 9, -1, HoldCase::Write, true},
    {"ArbiterOffLateExceptionIsThrownAway", false, {{5, kExc}}, 4, 8, -1, HoldCase::Write, true},
};

INSTANTIATE_TEST_SUITE_P(Table, LineHold, ::testing::ValuesIn(kHoldCases),
                         [](const auto& p) { return std::string(p.param.name); });

// ---------------------------------------------------------------------------
// Bytes that come after an accepted reply and before the tick that takes it.
// A second frame of the same slave (a repeat, or a late reply followed by the
// drive's own) makes the reply bad: neither is taken, and the line is held.

struct SecondFrameCase {
    const char* name;
    Bytes after;  // delivered after the reply, before the next tick
    Outcome outcome;
    bool bArbiterOff = false;
};

void PrintTo(const SecondFrameCase& c, std::ostream* os) { *os << c.name; }

class SecondFrame : public LinkTest, public ::testing::WithParamInterface<SecondFrameCase> {};

TEST_P(SecondFrame, DecidesWhetherTheReplyIsTaken)
{
    const SecondFrameCase& c = GetParam();
    core.SetArbiterOn(!c.bArbiterOff);
    Open();
    BuildRead();
    Tick();
    port.Deliver(kReply27);
    ASSERT_EQ(core.m_bReplyOk, 1);
    port.Deliver(c.after);
    Tick();
    EXPECT_STREQ(Name(Result()), Name(c.outcome));
    EXPECT_EQ(core.IsLineHeld(), c.outcome == Outcome::Bad);
    if (c.outcome == Outcome::Ok) {
        EXPECT_EQ(0, std::memcmp(core.m_RxBuf, kReply27.data(), kReply27.size()));
    }
}

const SecondFrameCase kSecondFrameCases[] = {
    // The same answer twice (a repeater on the line): it stands.
    {"OwnReplyOnceMore", kReply27, Outcome::Ok},
    {"AnotherReplyOfTheSameShape", ReadReplyOf(1, 11, 0x03, 0x30), Outcome::Bad},
    {"BeginningOfASecondFrame", Slice(ReadReplyOf(1, 11, 0x03, 0x30), 0, 3), Outcome::Bad},
    {"OwnExceptionAfterTheReply", kExc, Outcome::Bad},
    {"NoiseByteAfterTheReply", {0x00}, Outcome::Ok},
    {"AnotherSlavesFrameAfterTheReply", ReadReplyOf(2, 11), Outcome::Ok},
    {"ArbiterOffTakesTheFirst", ReadReplyOf(1, 11, 0x03, 0x30), Outcome::Ok, true},
};

INSTANTIATE_TEST_SUITE_P(Table, SecondFrame, ::testing::ValuesIn(kSecondFrameCases),
                         [](const auto& p) { return std::string(p.param.name); });

// An accepted reply is taken once no byte has come for as long as a second
// frame of its slave would take to begin (5 characters + 1 ms, 6.2 ms at
// 9600 baud), reckoned from when its last byte arrived; a fresh reply of a
// sure slave with nothing after it, at once. A slave heard late is unsure:
// one tick more; one that only lost a reply is not (silence is no evidence).
// A line that never falls quiet makes the reply bad after 20 ticks.
struct SettleCase {
    const char* name;
    long long nArrivesAfterUs;  // after the tick before, of 50 ms
    // Before: the same read went unanswered (silence: it teaches nothing),
    // and with bHeardLate its reply then came late (the slave is unsure).
    bool bLostBefore;
    bool bHeardLate;
    int nNoisyTicks;            // a noise byte arrives 1 ms before each of the first so many ticks
    int nTakenAt;               // the tick that takes it; -1: made bad
    int nBadAt;
};

void PrintTo(const SettleCase& c, std::ostream* os) { *os << c.name; }

class Settling : public LinkTest, public ::testing::WithParamInterface<SettleCase> {};

TEST_P(Settling, ReplyIsTakenOnceTheLineIsQuiet)
{
    const SettleCase& c = GetParam();
    Open();
    port.SetSettings("9600,N,8,1");
    if (c.bLostBefore) {
        BuildRead();
        for (int k = 0; k < 3 * line_bounds::kLateCapTicks && core.m_bTimeout == 0; ++k)
            Tick();
        ASSERT_EQ(core.m_bTimeout, 1);
        core.m_bTimeout = 0;
        if (c.bHeardLate) {
            port.Deliver(ReadReplyOf(1, 11, 0x03, 0x40));
            Tick();
            ASSERT_GT(core.m_Arbiter.LateTicks(1), 0);
        }
    }
    BuildRead();
    for (int k = 0; k < 3 * line_bounds::kLateCapTicks && core.m_bWaiting == 0; ++k)
        Tick();
    ASSERT_EQ(core.m_bWaiting, 1);
    port.nDeliverAfterUs = c.nArrivesAfterUs;
    port.Deliver(kReply27);
    ASSERT_EQ(core.m_bReplyOk, 1);
    port.nDeliverAfterUs = 49000;
    int taken = -1;
    int bad = -1;
    for (int k = 1; k <= 40 && taken < 0 && bad < 0; ++k) {
        if (k <= c.nNoisyTicks)
            port.Deliver({0x00});
        Tick();
        if (core.m_bReplyOk == 0)
            bad = k;
        else if (core.m_bReplyWaits == 0)
            taken = k;
    }
    EXPECT_EQ(taken, c.nTakenAt);
    EXPECT_EQ(bad, c.nBadAt);
}

const SettleCase kSettleCases[] = {
    {"EndedWellBeforeTheTick", 25000, false, false, 0, 1, -1},
    {"EndedRightBeforeTheTickFromASureSlave", 48000, false, false, 0, 1, -1},
    {"EndedRightBeforeTheTickAfterALostReply", 48000, true, false, 0, 1, -1},
    {"EndedNineMillisecondsBeforeTheTickFromASlaveHeardLate", 41000, true, true, 0, 2, -1},
    {"EndedRightBeforeTheTickFromASlaveHeardLate", 48000, true, true, 0, 2, -1},
    {"AByteAfterItFromASureSlave", 25000, false, false, 1, 2, -1},
    {"AByteAfterItBeforeEveryTick", 49000, false, false, 40, -1, 20},
};

INSTANTIATE_TEST_SUITE_P(Table, Settling, ::testing::ValuesIn(kSettleCases),
                         [](const auto& p) { return std::string(p.param.name); });

// A frame waits while bytes of another device are still arriving (sending
// would collide with them on the two wires), but a line that never falls
// quiet holds it no longer than kHoldLimitTicks: it then ends as a time-out,
// unsent.
TEST_F(LinkTest, AFrameWaitsForBytesStillArrivingAtMostTheHoldLimit)
{
    Open();
    BuildRead();
    Tick();
    port.Deliver(kReply27);
    Tick();
    ASSERT_EQ(core.m_bReplyWaits, 0);
    TakeReply();
    port.nDeliverAfterUs = 49000;  // a byte 1 ms before every tick
    BuildWrite();
    const size_t writes = port.writes.size();
    int ticks = 0;
    while (core.m_bSendPending == 1 && ticks < 100) {
        port.Deliver({0x55});
        Tick();
        ++ticks;
    }
    EXPECT_EQ(port.writes.size(), writes) << "nothing sent into the bytes";
    EXPECT_EQ(ticks, Tab1Core::kHoldLimitTicks);
    EXPECT_EQ(core.m_bTimeout, 1);
}

TEST_F(LinkTest, HoldLastsTwiceTheSlowFramesOwnTimeOut)
{
    // A write at 1200 baud has a time-out of 6 ticks: a spoilt echo holds
    // the line until tick 12.
    ASSERT_TRUE(port.SetSettings("1200,N,8,1"));
    port.bOpen = true;
    BuildWrite();
    Tick();
    ASSERT_EQ(core.m_nTimeoutTicks, 6);
    port.Deliver(Corrupt(WithCrc({0x01, 0x10, 0x32, 0x00, 0x00, 0x04})));
    ASSERT_EQ(core.m_bBadReply, 1);
    BuildRead();
    while (port.writes.size() < 2 && nTick < 40)
        Tick();
    ASSERT_EQ(port.writes.size(), 2u);
    EXPECT_EQ(port.writes[1].nTick, 12);
}

TEST_F(LinkTest, ClosingThePortEndsTheHold)
{
    for (int how = 0; how < 2; ++how) {
        SCOPED_TRACE(how);
        Open();
        BuildRead();
        Tick();
        port.Deliver(Corrupt(kReply27));
        ASSERT_TRUE(core.IsLineHeld());
        if (how == 0) {
            core.ClosePort();
            Open();
        } else {
            core.OpenPort();  // reopened with new settings
        }
        EXPECT_FALSE(core.IsLineHeld());
        BuildRead();
        const size_t before = port.writes.size();
        Tick();
        EXPECT_EQ(port.writes.size(), before + 1);
        port.Deliver(kReply27);
        TakeReply();
    }
    // ResetLink, which the scheduler applies while the port is closed.
    BuildRead();
    Tick();
    port.Deliver(Corrupt(kReply27));
    ASSERT_TRUE(core.IsLineHeld());
    core.ResetLink();
    EXPECT_FALSE(core.IsLineHeld());
}

// ---------------------------------------------------------------------------
// A write the port refuses (at once, or on its way out while the reply is
// awaited) ends the request at once as failed: not a time-out, not a bad
// reply, and the line is not held.

struct WriteFailCase {
    const char* name;
    int nRefused;          // writes SetOutput refuses
    int nFailBefore;       // the write error event comes before this tick; 0 never
    bool bReplyFirst;      // the reply came (and was accepted) before the event
    bool bFailed;          // m_bWriteFailed
    int nEndTick;          // the tick before which the wait has ended
};

void PrintTo(const WriteFailCase& c, std::ostream* os) { *os << c.name; }

class WriteFail : public LinkTest, public ::testing::WithParamInterface<WriteFailCase> {};

TEST_P(WriteFail, EndsTheRequestAtOnce)
{
    const WriteFailCase& c = GetParam();
    Open();
    port.nRefuseWrites = c.nRefused;
    BuildRead();
    Tick();
    int nEnd = core.m_bWaiting == 0 ? 0 : -1;
    for (int k = 1; k <= 5 && nEnd < 0; ++k) {
        if (c.bReplyFirst && k == 1)
            port.Deliver(kReply27);
        if (k == c.nFailBefore)
            port.FailWrite("Input/output error");
        if (core.m_bWaiting == 0)
            nEnd = k;
        else
            Tick();
    }
    EXPECT_EQ(nEnd, c.nEndTick);
    EXPECT_EQ(core.m_bWriteFailed, c.bFailed ? 1 : 0);
    EXPECT_EQ(core.m_bTimeout, 0);
    EXPECT_EQ(core.m_bBadReply, 0);
    EXPECT_EQ(core.m_bReplyOk, c.bFailed ? 0 : 1);
    EXPECT_FALSE(core.IsLineHeld());
    // The next frame goes out in the very next tick.
    if (core.m_bReplyOk == 1)
        TakeReply();
    BuildRead();
    const size_t before = port.writes.size();
    Tick();
    EXPECT_EQ(port.writes.size(), before + 1);
    EXPECT_EQ(core.m_bWriteFailed, 0) << "cleared by the next send";
}

const WriteFailCase kWriteFailCases[] = {
    {"RefusedBySetOutput", 1, 0, false, true, 0},
    {"WriteErrorWhileTheReplyIsAwaited", 0, 1, false, true, 1},
    {"WriteErrorAfterTheReplyChangesNothing", 0, 1, true, false, 1},
};

INSTANTIATE_TEST_SUITE_P(Table, WriteFail, ::testing::ValuesIn(kWriteFailCases),
                         [](const auto& p) { return std::string(p.param.name); });

// ---------------------------------------------------------------------------
// The time-out allows for the request's own time on the wire.

struct TimeoutCase {
    const char* settings;
    bool bWrite;
    int nTimeoutTick;
};

void PrintTo(const TimeoutCase& c, std::ostream* os) { *os << (c.bWrite ? "write at " : "read at ") << c.settings; }

class TimeoutByBaud : public LinkTest, public ::testing::WithParamInterface<TimeoutCase> {};

TEST_P(TimeoutByBaud, TimesOutAtTheTickTheWireAllows)
{
    const TimeoutCase& c = GetParam();
    ASSERT_TRUE(port.SetSettings(c.settings));
    port.bOpen = true;
    if (c.bWrite)
        BuildWrite();
    else
        BuildRead();
    Tick();
    int nEnd = -1;
    for (int k = 1; k <= 20 && nEnd < 0; ++k) {
        Tick();
        if (core.m_bTimeout == 1)
            nEnd = k;
    }
    EXPECT_EQ(nEnd, c.nTimeoutTick);
}

INSTANTIATE_TEST_SUITE_P(Table, TimeoutByBaud,
                         ::testing::Values(TimeoutCase{"115200,N,8,1", true, 3}, TimeoutCase{"9600,N,8,1", true, 3},
                                           TimeoutCase{"4800,N,8,1", false, 3}, TimeoutCase{"2400,N,8,1", true, 4},
                                           TimeoutCase{"1200,N,8,1", false, 4}, TimeoutCase{"1200,N,8,1", true, 6},
                                           TimeoutCase{"1200,E,8,1", true, 6}, TimeoutCase{"1200,N,8,2", false, 4}),
                         [](const auto& p) {
                             std::string n = std::string(p.param.bWrite ? "Write_" : "Read_") + p.param.settings;
                             for (char& ch : n)
                                 if (ch == ',')
                                     ch = '_';
                             return n;
                         });

TEST(LinkTiming, WireTicksAndTimeouts)
{
    SerialSettings s1200{1200, 'N', 8, 1};
    SerialSettings s1200e{1200, 'E', 8, 1};
    SerialSettings s9600{9600, 'N', 8, 1};
    EXPECT_EQ(Tab1Core::WireTicks(17, s1200), 4);   // 155.8 ms
    EXPECT_EQ(Tab1Core::WireTicks(27, s1200e), 6);  // 270 ms
    EXPECT_EQ(Tab1Core::WireTicks(27, s9600), 1);
    EXPECT_EQ(Tab1Core::TimeoutTicks(17, s1200), 6);
    EXPECT_EQ(Tab1Core::TimeoutTicks(8, s1200), 4);   // 73.3 ms
    EXPECT_EQ(Tab1Core::TimeoutTicks(27, s9600), 3);
    // Exactly 50 ms on the wire is one tick, not two.
    EXPECT_EQ(Tab1Core::WireTicks(1, SerialSettings{220, 'N', 8, 1}), 1);
}

TEST_F(LinkTest, SlowWriteAnsweredAfterItsWireTimeIsAccepted)
{
    ASSERT_TRUE(port.SetSettings("1200,N,8,1"));
    port.bOpen = true;
    BuildWrite();
    Tick();
    for (int k = 1; k <= 4; ++k)
        Tick();
    EXPECT_EQ(core.m_bTimeout, 0);
    EXPECT_EQ(core.m_bWaiting, 1);
    // The 8-byte echo starts after 156 ms and trickles in over two ticks.
    const Bytes echo = WithCrc({0x01, 0x10, 0x32, 0x00, 0x00, 0x04});
    port.Deliver(Slice(echo, 0, 3));
    Tick();
    port.Deliver(Slice(echo, 3, 8));
    EXPECT_EQ(Result(), Outcome::Ok);
}

TEST_F(LinkTest, SlowReplyTricklingAtItsBaudIsNotCutShort)
{
    // A 69-byte reply at 1200 baud takes 633 ms: it keeps changing for 13
    // ticks and must still be accepted.
    ASSERT_TRUE(port.SetSettings("1200,N,8,1"));
    port.bOpen = true;
    Build(WithCrc({0x01, 0x03, 0x00, 0x00, 0x00, 0x20}), 69, REPLY_READ);
    Tick();
    const Bytes reply = ReadReplyOf(1, 32);
    size_t at = 0;
    Tick();
    while (at < reply.size() && core.m_bWaiting == 1) {
        size_t n = std::min<size_t>(6, reply.size() - at);  // ~6 bytes per 50 ms
        port.Deliver(Slice(reply, at, at + n));
        at += n;
        if (core.m_bWaiting == 1)
            Tick();
    }
    EXPECT_EQ(Result(), Outcome::Ok);
}

// ---------------------------------------------------------------------------

TEST(Crc16, CheckValues)
{
    const uint8_t digits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(Tab1Core::Crc16(digits, 9), 0x4B37);
    const uint8_t ident[] = {0x01, 0x03, 0x32, 0x0A, 0x00, 0x06};
    const uint16_t crc = Tab1Core::Crc16(ident, 6);
    EXPECT_EQ(crc & 0xFF, 0xEB);
    EXPECT_EQ(crc >> 8, 0x72);
    EXPECT_EQ(Tab1Core::Crc16(kReadMonitor.data(), 8), 0);
    EXPECT_EQ(kReadMonitor[6], 0x0B);
    EXPECT_EQ(kReadMonitor[7], 0x70);
}

TEST(Settings, SettingsTextJoinsTheFourTexts)
{
    CommSetting s;
    EXPECT_EQ(Tab1Core::SettingsText(s), "9600,N,8,1");
    s.strBaud = "19200";
    s.strParity = "E";
    s.strStopBits = "2";
    s.strDataBits = "7";
    EXPECT_EQ(Tab1Core::SettingsText(s), "19200,E,7,2");
}

TEST(Settings, StrictParse)
{
    SerialSettings s;
    ASSERT_TRUE(ParseSerialSettings("9600,N,8,1", s));
    EXPECT_EQ(s.nBaud, 9600);
    ASSERT_TRUE(ParseSerialSettings("115200,e,7,2", s));
    EXPECT_EQ(s.cParity, 'E');
    EXPECT_EQ(s.nDataBits, 7);
    EXPECT_EQ(s.nStopBits, 2);
    EXPECT_EQ(FormatSerialSettings(s), "115200,E,7,2");
    for (const char* bad : {"", "9600,N,8", "9600,N,8,1,", " 9600,N,8,1", "9600,N,8,1 ", "9600,X,8,1", "9601,N,8,1",
                            "+9600,N,8,1", "9600,N,9,1", "9600,N,8,3", "9600,N,8,1.5", "9600,,8,1", "9600;N;8;1",
                            "09600,N,8,1x", "99999999999,N,8,1"}) {
        SerialSettings keep{1200, 'O', 7, 2};
        EXPECT_FALSE(ParseSerialSettings(bad, keep)) << bad;
        EXPECT_EQ(keep.nBaud, 1200) << bad;
    }
}

}  // namespace
