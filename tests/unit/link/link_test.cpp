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

Bytes ReadReplyOf(uint8_t addr, int nWords, uint8_t func = 0x03)
{
    Bytes f = {addr, func, static_cast<uint8_t>(2 * nWords)};
    for (int i = 0; i < nWords; ++i) {
        f.push_back(static_cast<uint8_t>(0x10 + i));
        f.push_back(static_cast<uint8_t>(0x80 + i));
    }
    return WithCrc(f);
}

// Write of the four control words from 0x3200 to slave 1.
const Bytes kWriteControl =
    WithCrc({0x01, 0x10, 0x32, 0x00, 0x00, 0x04, 0x08, 0x00, 0x1F, 0x13, 0x88, 0x00, 0x00, 0x00, 0x00});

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

    void Tick()
    {
        port.nTick = nTick;
        core.OnTimer(1);
        ++nTick;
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
    for (int k = 0; k < 3; ++k)
        Tick();
    ASSERT_EQ(core.m_bTimeout, 1);
    port.Deliver(Repeat(0xAA, 400));
    EXPECT_EQ(core.m_nRxLen, Tab1Core::kRxBufSize);
    EXPECT_EQ(core.m_bTimeout, 1) << "unjudged bytes change no outcome";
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
    EXPECT_EQ(notices[0], "COM1 (/dev/none) could not be opened: No such file The program tries again every 2 seconds.");
    BuildRead();
    Tick();
    EXPECT_TRUE(port.writes.empty());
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
    core.m_bReplyOk = 0;  // the handler takes the reply
    BuildRead();
    Tick();
    EXPECT_TRUE(port.input.empty());
    port.Deliver(kReply27);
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
    port.Deliver(kReply27);  // the late answer: stored, not judged
    EXPECT_EQ(core.m_bTimeout, 1);
    EXPECT_EQ(core.m_bReplyOk, 0);

    // The next request, a write, meets the late read reply once more.
    BuildWrite();
    Tick();
    EXPECT_EQ(core.m_bTimeout, 0);
    port.Deliver(kReply27);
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
