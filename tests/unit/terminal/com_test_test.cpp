// The serial test terminal's core with a fake serial control: the send-text
// parser and its refusals, the CRC button, the log and automatic sending.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeSerial.h"
#include "link/ComTestCore.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Copies only the first m_nSendLen bytes of m_SendBuf, so a comparison ignores whatever is left in
// the rest of the buffer.
Bytes SendBytes(const ComTestCore& t)
{
    return Bytes(t.m_SendBuf, t.m_SendBuf + t.m_nSendLen);
}

// Gives n copies of "a5 ", which is 3n characters that parse to n bytes of 0xA5. It is used to
// reach and pass the 64-byte send buffer.
std::string Pairs(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += "a5 ";
    return s;
}

// ---------------------------------------------------------------------------
// The send text.

struct ParseCase {
    const char* name;
    std::string text;
    SendTextResult result;
    Bytes bytes;  // the send buffer afterwards
};

// The rules the table expects: hex digits are taken in pairs, and blanks and commas separate them.
// An odd digit left before a separator or the end becomes its own byte, so "123" gives 0x12 then
// 0x03. Any other character, including a NUL, a sign, an "x" or a semicolon, refuses the whole
// text. 64 bytes fit in the buffer, and the 65th refuses the text as TooLong with nothing kept.
const ParseCase kParseCases[] = {
    {"PairsWithBlanks", "01 03 00 0A", SendTextResult::Parsed, {0x01, 0x03, 0x00, 0x0A}},
    {"PairsWithoutSeparators", "0103000a", SendTextResult::Parsed, {0x01, 0x03, 0x00, 0x0A}},
    {"SingleDigitsWithCommas", "1,2,3", SendTextResult::Parsed, {0x01, 0x02, 0x03}},
    {"OddDigitCountEndsWithALoneDigit", "123", SendTextResult::Parsed, {0x12, 0x03}},
    {"OneDigit", "A", SendTextResult::Parsed, {0x0A}},
    {"TrailingBlank", "01 03 ", SendTextResult::Parsed, {0x01, 0x03}},
    {"TrailingComma", "01 03,", SendTextResult::Parsed, {0x01, 0x03}},
    {"LeadingAndRepeatedSeparators", " ,, 01  ,03", SendTextResult::Parsed, {0x01, 0x03}},
    {"BothCases", "fF Ab", SendTextResult::Parsed, {0xFF, 0xAB}},
    {"Empty", "", SendTextResult::Parsed, {}},
    {"OnlySeparators", " , ", SendTextResult::Parsed, {}},
    {"FillsTheBuffer", Pairs(64), SendTextResult::Parsed, Bytes(64, 0xA5)},
    {"OneByteTooMany", Pairs(65), SendTextResult::TooLong, {}},
    {"FarTooMany", Pairs(200), SendTextResult::TooLong, {}},
    {"NotHexSecondDigit", "01 0G", SendTextResult::NotHex, {}},
    {"NotHexFirstDigit", "G1", SendTextResult::NotHex, {}},
    {"NotHexLoneCharacter", "01 z", SendTextResult::NotHex, {}},
    {"SignIsNotHex", "-1", SendTextResult::NotHex, {}},
    {"PrefixIsNotHex", "0x01", SendTextResult::NotHex, {}},
    {"SemicolonIsNotASeparator", "01;03", SendTextResult::NotHex, {}},
    {"NonAscii", "\xEF\xBC\x90\xEF\xBC\x91", SendTextResult::NotHex, {}},
    // A NUL character is a character like any other, not the end of a pair.
    {"NulAfterADigit", std::string("a\0", 2), SendTextResult::NotHex, {}},
    {"NulBeforeADigit", std::string("\0a", 2), SendTextResult::NotHex, {}},
    {"NulAlone", std::string("01 \0", 4), SendTextResult::NotHex, {}},
};

class SendTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(SendTextParse, GivesTheBytesOrRefusesTheWholeText)
{
    // "11 22 33" is parsed first so that each refusal has earlier bytes to discard. An empty
    // buffer afterwards shows a refusal clears the bytes instead of keeping the last good ones.
    const ParseCase& c = GetParam();
    FakeSerial port;
    ComTestCore t(port);
    // Bytes of an earlier text must not survive a refusal.
    ASSERT_EQ(t.ParseSendText("11 22 33"), SendTextResult::Parsed);
    EXPECT_EQ(t.ParseSendText(c.text), c.result);
    EXPECT_EQ(SendBytes(t), c.bytes);
    EXPECT_EQ(t.m_strSend, c.text);  // the text stays as typed
    // Leaving the edit again with the same text changes nothing.
    EXPECT_EQ(t.ParseSendText(c.text), SendTextResult::Unchanged);
    EXPECT_EQ(SendBytes(t), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Table, SendTextParse, ::testing::ValuesIn(kParseCases),
                         [](const auto& p) { return std::string(p.param.name); });

// ---------------------------------------------------------------------------
// The CRC button.

TEST(ComTestCrc, AppendsLowByteFirstAndRewritesTheText)
{
    FakeSerial port;
    ComTestCore t(port);
    // Six bytes are parsed, then the button appends two CRC bytes. It also rewrites m_strSend as
    // lowercase pairs, each followed by a blank.
    t.ParseSendText("01 03 00 00 00 0A");
    EXPECT_EQ(t.OnCrc(), CrcResult::Appended);
    EXPECT_EQ(SendBytes(t), (Bytes{0x01, 0x03, 0x00, 0x00, 0x00, 0x0A, 0xC5, 0xCD}));
    EXPECT_EQ(t.m_strSend, "01 03 00 00 00 0a c5 cd ");
    // The edit shows the rewritten text: leaving it keeps the CRC.
    EXPECT_EQ(t.ParseSendText("01 03 00 00 00 0a c5 cd "), SendTextResult::Unchanged);
    // A frame with its CRC has the CRC 0.
    EXPECT_EQ(t.OnCrc(), CrcResult::Appended);
    EXPECT_EQ(t.m_strSend, "01 03 00 00 00 0a c5 cd 00 00 ");
}

TEST(ComTestCrc, MonitorReadOfTheMaster)
{
    FakeSerial port;
    ComTestCore t(port);
    // The expected bytes come from WithCrc applied to the same six bytes, not from a written-out
    // table.
    t.ParseSendText("01 03 32 10 00 0b");
    ASSERT_EQ(t.OnCrc(), CrcResult::Appended);
    EXPECT_EQ(SendBytes(t), WithCrc({0x01, 0x03, 0x32, 0x10, 0x00, 0x0B}));
}

struct CrcCase {
    const char* name;
    int nBytes;
    CrcResult result;
    int nAfter;
};

// The CRC needs room for two bytes in the 64-byte buffer. 62 + 2 = 64 fits exactly, while 63 and
// 64 are refused with the length untouched. With no bytes there is nothing to sum.
const CrcCase kCrcCases[] = {
    {"NoBytes", 0, CrcResult::Nothing, 0},
    {"OneByte", 1, CrcResult::Appended, 3},
    {"RoomForExactlyTwo", 62, CrcResult::Appended, 64},
    {"OneByteShort", 63, CrcResult::NoRoom, 63},
    {"Full", 64, CrcResult::NoRoom, 64},
};

class ComTestCrcRoom : public ::testing::TestWithParam<CrcCase> {};

TEST_P(ComTestCrcRoom, NeverWritesPastTheBuffer)
{
    const CrcCase& c = GetParam();
    FakeSerial port;
    ComTestCore t(port);
    const std::string text = Pairs(c.nBytes);
    // Pairs(0) is the empty text and is not parsed. For that case the check below therefore also
    // needs a new core's m_strSend to be empty.
    if (c.nBytes > 0) {
        ASSERT_EQ(t.ParseSendText(text), SendTextResult::Parsed);
    }
    EXPECT_EQ(t.OnCrc(), c.result);
    EXPECT_EQ(t.m_nSendLen, c.nAfter);
    if (c.result != CrcResult::Appended) {
        EXPECT_EQ(t.m_strSend, text);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ComTestCrcRoom, ::testing::ValuesIn(kCrcCases),
                         [](const auto& p) { return std::string(p.param.name); });

// ---------------------------------------------------------------------------
// The port, sending and the log.

class ComTestFixture : public ::testing::Test {
protected:
    // port is declared before t, so it is built first; t is constructed on it.
    FakeSerial port;
    ComTestCore t{port};
    int nShown = 0;

    // nShown counts the show callbacks, so a test can prove that a refused step shows nothing.
    void SetUp() override { t.SetOnShow([this] { ++nShown; }); }

    // The recorded control calls are cleared after opening and parsing, so a test sees only the
    // calls its own step makes.
    void OpenWith(const char* text)
    {
        ASSERT_EQ(t.OpenPort(), TerminalOpen::Opened);
        t.ParseSendText(text);
        port.calls.clear();
    }

    // Fills the log to n lines by received chunks.
    void FillLog(int n)
    {
        // CountLines("") is already 1, so the empty check forces at least one chunk when n is 1.
        // Each one-byte chunk adds a received line.
        while (ComTestCore::CountLines(t.m_strReceive) < n || t.m_strReceive.empty())
            port.Deliver({0x55});
        ASSERT_EQ(t.m_nShownLines, n);
    }
};

TEST_F(ComTestFixture, OpensWithItsOwnSettingsInOrder)
{
    t.m_nPort = 2;
    t.m_strBaud = "19200";
    t.m_strParity = "E";
    t.m_strDataBits = "7";
    t.m_strStopBits = "2";
    EXPECT_EQ(t.OpenPort(), TerminalOpen::Opened);
    // The expected CommPort is m_nPort + 1 (2 gives 3), and Settings is built from baud, parity,
    // data bits and stop bits, in that order.
    const std::vector<std::string> expected = {"CommPort=3", "InBufferSize=512", "OutBufferSize=256",
                                               "OutBufferCount=0", "PortOpen=1", "InputLen=0",
                                               "InputMode=1", "RThreshold=1", "Settings=19200,E,7,2"};
    EXPECT_EQ(port.calls, expected);
    // Reopening closes first.
    port.calls.clear();
    EXPECT_EQ(t.OpenPort(), TerminalOpen::Opened);
    ASSERT_FALSE(port.calls.empty());
    EXPECT_EQ(port.calls.front(), "PortOpen=0");
}

TEST_F(ComTestFixture, OpenFailuresAreTold)
{
    port.bFailOpen = true;
    EXPECT_EQ(t.OpenPort(), TerminalOpen::NotOpened);
    EXPECT_FALSE(port.GetPortOpen());
    EXPECT_FALSE(port.GetLastError().empty());

    port.bFailOpen = false;
    // An empty baud is refused at the Settings step, after PortOpen=1, which is why the port is
    // still open.
    t.m_strBaud = "";
    EXPECT_EQ(t.OpenPort(), TerminalOpen::SettingsRefused);
    EXPECT_TRUE(port.GetPortOpen());
}

TEST_F(ComTestFixture, SendWithoutBytesOrPortSendsNothing)
{
    OpenWith("");
    EXPECT_EQ(t.OnSend(), SendResult::Nothing);
    port.SetPortOpen(false);
    t.ParseSendText("01 03");
    EXPECT_EQ(t.OnSend(), SendResult::Nothing);
    EXPECT_TRUE(port.writes.empty());
    EXPECT_EQ(t.m_strReceive, "");
    EXPECT_EQ(nShown, 0);
}

TEST_F(ComTestFixture, AWriteThePortRefusesIsNotLoggedAsSent)
{
    OpenWith("01 03");
    EXPECT_EQ(t.OnSend(), SendResult::Sent);
    port.Deliver({0x01, 0x83, 0x02});
    const std::string before = t.m_strReceive;
    const int shown = nShown;
    port.nRefuseWrites = 1;
    EXPECT_EQ(t.OnSend(), SendResult::WriteFailed);
    EXPECT_EQ(t.m_strReceive, before);
    EXPECT_EQ(nShown, shown);
    EXPECT_FALSE(port.GetLastError().empty());
    // The next write goes out and is logged as usual.
    EXPECT_EQ(t.OnSend(), SendResult::Sent);
    // The log reads newest first. A send puts its line and a blank separator line "  " on top of
    // everything already logged.
    EXPECT_EQ(t.m_strReceive, "<= 01 03 \r\n  \r\n" + before);
}

TEST_F(ComTestFixture, ExchangesReadNewestFirst)
{
    OpenWith("01 03");
    EXPECT_EQ(t.OnSend(), SendResult::Sent);
    ASSERT_EQ(port.writes.size(), 1u);
    EXPECT_EQ(port.writes[0].bytes, (Bytes{0x01, 0x03}));
    EXPECT_EQ(port.calls, (std::vector<std::string>{"InBufferCount=0"}));
    EXPECT_EQ(t.m_strReceive, "<= 01 03 ");

    port.Deliver({0x01, 0x83, 0x02});
    EXPECT_EQ(t.m_strReceive, "=> 01 83 02 \r\n<= 01 03 ");
    port.Deliver({0xC0, 0xF1});
    EXPECT_EQ(t.OnSend(), SendResult::Sent);
    // Trace: the second send adds "<= 01 03 " and a separator above the two received lines and the
    // first send, 5 lines in all. The first send gets no separator because the log was empty.
    EXPECT_EQ(t.m_strReceive, "<= 01 03 \r\n  \r\n=> c0 f1 \r\n=> 01 83 02 \r\n<= 01 03 ");
    EXPECT_EQ(t.m_nShownLines, 5);

    t.OnClear();
    EXPECT_EQ(t.m_strReceive, "");
    // A cleared log is the empty text, which still counts as one shown line.
    EXPECT_EQ(t.m_nShownLines, 1);
}

TEST_F(ComTestFixture, OnlyTheReceiveEventMakesALine)
{
    OpenWith("01");
    port.input = {0x01, 0x02};
    // An OnComm for another event (none has been raised yet).
    t.OnCommEvent();
    EXPECT_EQ(t.m_strReceive, "");
}

TEST_F(ComTestFixture, FullLogPausesSendingUntilCleared)
{
    OpenWith("01 03");
    FillLog(ComTestCore::kLogLineLimit);
    EXPECT_TRUE(t.IsLogFull());
    const std::string full = t.m_strReceive;

    // A received chunk is consumed without a line.
    port.Deliver({0x09});
    // Once the log is full, a received chunk is still taken from the port, so its input does not
    // pile up, but no line is written.
    EXPECT_EQ(t.m_strReceive, full);
    EXPECT_TRUE(port.input.empty());
    // Send sends nothing.
    EXPECT_EQ(t.OnSend(), SendResult::LogFull);
    EXPECT_TRUE(port.writes.empty());
    EXPECT_EQ(t.m_strReceive, full);

    t.OnClear();
    EXPECT_EQ(t.OnSend(), SendResult::Sent);
    EXPECT_EQ(t.m_strReceive, "<= 01 03 ");
}

TEST_F(ComTestFixture, OneLineShortOfFullStillTakesTheLine)
{
    OpenWith("01 03");
    // At one line short the log is not full, so a send adds both its line and the separator. That
    // ends one line past kLogLineLimit and leaves the log full.
    FillLog(ComTestCore::kLogLineLimit - 1);
    EXPECT_FALSE(t.IsLogFull());
    // The separator is not counted until shown with the line: both go on.
    EXPECT_EQ(t.OnSend(), SendResult::Sent);
    EXPECT_EQ(t.m_nShownLines, ComTestCore::kLogLineLimit + 1);
    EXPECT_EQ(t.m_strReceive.substr(0, 15), "<= 01 03 \r\n  \r\n");
    EXPECT_TRUE(t.IsLogFull());
}

TEST_F(ComTestFixture, AutoClearLetsAFullLogGoOn)
{
    OpenWith("01 03");
    FillLog(ComTestCore::kLogLineLimit);
    // With m_bAutoClear the log is cleared before each send, full or not. The second send also
    // leaves only its own line, dropping the received "=> 01".
    t.m_bAutoClear = true;
    EXPECT_EQ(t.OnSend(), SendResult::Sent);
    EXPECT_EQ(t.m_strReceive, "<= 01 03 ");
    port.Deliver({0x01});
    EXPECT_EQ(t.m_strReceive, "=> 01 \r\n<= 01 03 ");
    EXPECT_EQ(t.OnSend(), SendResult::Sent);
    EXPECT_EQ(t.m_strReceive, "<= 01 03 ");
}

// ---------------------------------------------------------------------------
// Automatic sending.

struct AutoCase {
    const char* name;
    int nDelay;  // index in the delay list
    int nTicks;
    std::vector<int> sendTicks;  // ticks (1-based) a frame went out in
};

// Delay index d sends every d + 1 timer ticks: index 4 sends on ticks 5 and 10 of 12, and index 9
// sends on 10 and 20 of 25. The last index sends on tick 1199, which fits its text of 119.9s.
const AutoCase kAutoCases[] = {
    {"TenthEveryTick", 0, 4, {1, 2, 3, 4}},
    {"HalfSecondEveryFifthTick", 4, 12, {5, 10}},
    {"OneSecondEveryTenTicks", 9, 25, {10, 20}},
    {"LongestDelay", ComTestCore::kDelayEntries - 1, 1199, {1199}},
};

class ComTestAutoSend : public ::testing::TestWithParam<AutoCase> {};

TEST_P(ComTestAutoSend, SendsAtTheChosenDelay)
{
    const AutoCase& c = GetParam();
    FakeSerial port;
    ComTestCore t(port);
    ASSERT_EQ(t.OpenPort(), TerminalOpen::Opened);
    t.ParseSendText("01 03");
    t.m_nDelay = c.nDelay;
    t.m_bAutoSend = true;
    for (int k = 1; k <= c.nTicks; ++k) {
        // nTick stamps each write with the tick it went out in, for the comparison below.
        port.nTick = k;
        t.OnTimer(1);
    }
    std::vector<int> ticks;
    for (const auto& w : port.writes)
        ticks.push_back(w.nTick);
    EXPECT_EQ(ticks, c.sendTicks);
}

INSTANTIATE_TEST_SUITE_P(Table, ComTestAutoSend, ::testing::ValuesIn(kAutoCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ComTestFixture, AutoSendCountRestartsWhenSwitchedOff)
{
    OpenWith("01 03");
    t.m_nDelay = 4;
    t.m_bAutoSend = true;
    for (int k = 0; k < 3; ++k)
        t.OnTimer(1);
    // Switching auto send off resets the tick count to 0. With delay 4 the count then needs five
    // fresh ticks, so four give no write and the fifth sends.
    t.m_bAutoSend = false;
    t.OnTimer(1);
    EXPECT_EQ(t.m_nSendTicks, 0);
    t.m_bAutoSend = true;
    for (int k = 0; k < 4; ++k)
        t.OnTimer(1);
    EXPECT_TRUE(port.writes.empty());
    t.OnTimer(1);
    EXPECT_EQ(port.writes.size(), 1u);
    // The count is 0 after the send, and a tick with another timer id leaves it there.
    t.OnTimer(2);  // another timer id does nothing
    EXPECT_EQ(t.m_nSendTicks, 0);
}

TEST_F(ComTestFixture, InputsLockWhileAutoSendingOnALogThatTakesLines)
{
    OpenWith("01 03");
    EXPECT_TRUE(t.AreInputsEnabled());
    t.m_bAutoSend = true;
    // The inputs lock while auto sending, but a full log unlocks them, because no frame goes out
    // until it is cleared. Clearing locks them again.
    EXPECT_FALSE(t.AreInputsEnabled());
    FillLog(ComTestCore::kLogLineLimit);
    EXPECT_TRUE(t.AreInputsEnabled());
    t.m_nDelay = 0;
    t.OnTimer(1);
    EXPECT_TRUE(port.writes.empty());  // paused by the full log
    t.OnClear();
    EXPECT_FALSE(t.AreInputsEnabled());
}

TEST_F(ComTestFixture, ShortenedDelayStillSends)
{
    OpenWith("01 03");
    // After 50 ticks the count is far past the new limit of 1 tick. The next tick must still send,
    // so a count beyond the limit has to trigger too, not only an exact match.
    t.m_nDelay = 99;
    t.m_bAutoSend = true;
    for (int k = 0; k < 50; ++k)
        t.OnTimer(1);
    t.m_nDelay = 0;
    t.OnTimer(1);
    EXPECT_EQ(port.writes.size(), 1u);
}

// ---------------------------------------------------------------------------

TEST(ComTestTexts, DelayEntriesAndLines)
{
    // Index i shows (i + 1) tenths of a second with one decimal, for example 9 gives "1.0s".
    EXPECT_EQ(ComTestCore::DelayText(0), "0.1s");
    EXPECT_EQ(ComTestCore::DelayText(4), "0.5s");
    EXPECT_EQ(ComTestCore::DelayText(9), "1.0s");
    EXPECT_EQ(ComTestCore::DelayText(ComTestCore::kDelayEntries - 1), "119.9s");
    const uint8_t b[] = {0x00, 0x0F, 0xA0, 0xFF};
    // Bytes appear as lowercase pairs, each followed by a blank; with no bytes only the prefix and
    // one blank remain. CountLines is one more than the number of CR LF pairs.
    EXPECT_EQ(ComTestCore::HexLine(kReceivedPrefix, b, 4), "=> 00 0f a0 ff ");
    EXPECT_EQ(ComTestCore::HexLine(kSentPrefix, b, 0), "<= ");
    EXPECT_EQ(ComTestCore::CountLines(""), 1);
    EXPECT_EQ(ComTestCore::CountLines("a\r\nb\r\n"), 3);
}

}  // namespace
