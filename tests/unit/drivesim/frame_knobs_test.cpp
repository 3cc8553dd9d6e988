// The simulated line's own CRC and framing, and what each fault knob does to
// the bytes and timing of a reply.
#include "SimFrames.h"
#include "drivesim/Line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace drivesim;
using simtest::ReadFrame;
using simtest::WriteFrame;

TEST(DrivesimFrame, CrcCheckValues)
{
    const std::string digits = "123456789";
    EXPECT_EQ(Crc16(reinterpret_cast<const std::uint8_t*>(digits.data()), digits.size()), 0x4B37);
    EXPECT_EQ(ReadFrame(1, 0x320A, 6), (Bytes{0x01, 0x03, 0x32, 0x0A, 0x00, 0x06, 0xEB, 0x72}));
    EXPECT_EQ(ReadFrame(1, 0x3210, 11), (Bytes{0x01, 0x03, 0x32, 0x10, 0x00, 0x0B, 0x0B, 0x70}));
    const Bytes save{0x01, 0x10, 0x32, 0x09, 0x00, 0x01, 0x02, 0x00, 0x01, 0x74, 0xCA};
    EXPECT_TRUE(CrcOk(save.data(), save.size()));
    EXPECT_FALSE(CrcOk(save.data(), save.size() - 1));
    EXPECT_FALSE(CrcOk(save.data(), 3));
}

TEST(DrivesimFrame, RequestLengthByFunction)
{
    const Bytes write = WriteFrame(1, 0x3200, {1, 2, 3, 4});
    struct Case {
        Bytes bytes;
        int expected;
    } cases[] = {
        {{0x01}, 0},
        {{0x01, 0x03}, 8},
        {{0x01, 0x10, 0x32, 0x00, 0x00, 0x04}, 0},
        {Bytes(write.begin(), write.begin() + 7), 17},
        {{0x01, 0x06}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RequestLength(c.bytes.data(), c.bytes.size()), c.expected) << c.bytes.size();
    EXPECT_EQ(write.size(), 17u);
}

TEST(DrivesimFrame, WireTimes)
{
    EXPECT_EQ(WireTimeMs(17, 1200), 156);
    EXPECT_EQ(WireTimeMs(8, 9600), 10);
    EXPECT_NEAR(CharTimeMs(9600), 1.1458, 0.001);
}

namespace {

class KnobTest : public ::testing::Test {
protected:
    KnobTest() : line(LineConfig{9600, 0, false})
    {
        DriveConfig c;
        c.nAddress = 1;
        c.nIdentity = 0x1101;
        drive = line.AddDrive(c);
        normal = Flatten(line.HandleFrame(ReadFrame(1, 0x320F, 1)));
    }
    void Add(const std::string& knob)
    {
        Knob k;
        std::string error;
        EXPECT_TRUE(ParseKnob(knob, k, error)) << knob << ": " << error;
        drive->Knobs().Add(k);
    }
    Reply Ask(const std::string& knob)
    {
        if (!knob.empty())
            Add(knob);
        return line.HandleFrame(ReadFrame(1, 0x320F, 1));
    }
    Line line;
    Drive* drive = nullptr;
    Bytes normal;
};

}  // namespace

TEST_F(KnobTest, PlainReplyIsOnePieceAtOnce)
{
    ASSERT_EQ(normal.size(), 7u);
    EXPECT_EQ(Bytes(normal.begin(), normal.begin() + 5), (Bytes{0x01, 0x03, 0x02, 0x11, 0x01}));
    EXPECT_TRUE(CrcOk(normal.data(), normal.size()));
    const Reply r = Ask("");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].nDelayMs, 0);
}

TEST_F(KnobTest, TimingKnobs)
{
    struct Case {
        const char* knob;
        std::vector<int> delays;
        std::vector<std::size_t> sizes;
    } cases[] = {
        {"delay=40", {40}, {7}},
        {"late", {300}, {7}},
        {"late=500", {500}, {7}},
        {"split=3/60", {0, 60, 60}, {2, 2, 3}},
        {"split=7/5", {0, 5, 5, 5, 5, 5, 5}, {1, 1, 1, 1, 1, 1, 1}},
        {"split=20/5", {0, 5, 5, 5, 5, 5, 5}, {1, 1, 1, 1, 1, 1, 1}},
        {"trail=70", {0, 70}, {7, 1}},
    };
    for (const Case& c : cases) {
        drive->Knobs().Clear();
        const Reply r = Ask(c.knob);
        ASSERT_EQ(r.size(), c.delays.size()) << c.knob;
        for (std::size_t i = 0; i < r.size(); ++i) {
            EXPECT_EQ(r[i].nDelayMs, c.delays[i]) << c.knob << " piece " << i;
            EXPECT_EQ(r[i].bytes.size(), c.sizes[i]) << c.knob << " piece " << i;
        }
        const Bytes all = Flatten(r);
        EXPECT_EQ(Bytes(all.begin(), all.begin() + 7), normal) << c.knob;
    }
}

TEST_F(KnobTest, ByteKnobs)
{
    auto body = [](const Bytes& b, std::size_t from, std::size_t n) {
        return Bytes(b.begin() + static_cast<std::ptrdiff_t>(from), b.begin() + static_cast<std::ptrdiff_t>(from + n));
    };
    {
        const Bytes b = Flatten(Ask("crc"));
        ASSERT_EQ(b.size(), 7u);
        EXPECT_EQ(body(b, 0, 6), body(normal, 0, 6));
        EXPECT_FALSE(CrcOk(b.data(), b.size()));
    }
    for (auto [knob, address] : {std::pair<const char*, int>{"addr", 2}, {"addr=9", 9}}) {
        drive->Knobs().Clear();
        const Bytes b = Flatten(Ask(knob));
        ASSERT_EQ(b.size(), 7u) << knob;
        EXPECT_EQ(b[0], address) << knob;
        EXPECT_EQ(body(b, 1, 4), body(normal, 1, 4)) << knob;
        EXPECT_TRUE(CrcOk(b.data(), b.size())) << knob;
    }
    for (auto [knob, size] : {std::pair<const char*, std::size_t>{"truncate", 6}, {"truncate=3", 4}, {"truncate=50", 1}}) {
        drive->Knobs().Clear();
        const Bytes b = Flatten(Ask(knob));
        EXPECT_EQ(b, body(normal, 0, size)) << knob;
    }
    {
        drive->Knobs().Clear();
        const Reply r = Ask("trail");
        ASSERT_EQ(r.size(), 1u);
        ASSERT_EQ(r[0].bytes.size(), 8u);
        EXPECT_EQ(body(r[0].bytes, 0, 7), normal);
    }
    for (auto [knob, byte] : {std::pair<const char*, int>{"noise", 0xFF}, {"noise=0x55", 0x55}}) {
        drive->Knobs().Clear();
        const Bytes b = Flatten(Ask(knob));
        ASSERT_EQ(b.size(), 8u);
        EXPECT_EQ(b[0], byte);
        EXPECT_EQ(body(b, 1, 7), normal);
    }
    {
        drive->Knobs().Clear();
        const Bytes b = Flatten(Ask("length"));
        ASSERT_EQ(b.size(), 9u);
        EXPECT_EQ(b[2], 4);  // byte count kept consistent
        EXPECT_EQ(body(b, 3, 2), body(normal, 3, 2));
        EXPECT_TRUE(CrcOk(b.data(), b.size()));
        drive->Knobs().Clear();
        const Bytes shorter = Flatten(Ask("length=-1"));
        ASSERT_EQ(shorter.size(), 5u);
        EXPECT_EQ(shorter[1], 0x03);
        EXPECT_EQ(shorter[2], 0);
        EXPECT_TRUE(CrcOk(shorter.data(), shorter.size()));
    }
    {
        drive->Knobs().Clear();
        EXPECT_TRUE(Ask("silence").empty());
    }
}

TEST_F(KnobTest, LengthKnobOnWriteReplyKeepsCrcValid)
{
    Knob k;
    std::string error;
    ASSERT_TRUE(ParseKnob("length", k, error));
    drive->Knobs().Add(k);
    const Bytes b = Flatten(line.HandleFrame(WriteFrame(1, 0x3201, {100})));
    ASSERT_EQ(b.size(), 10u);
    EXPECT_EQ(b[1], 0x10);
    EXPECT_TRUE(CrcOk(b.data(), b.size()));
}

TEST_F(KnobTest, BabbleStreamsNoiseAtTheLineRate)
{
    const Reply r = Ask("babble=200");
    const Bytes all = Flatten(r);
    EXPECT_EQ(all.size(), 200u);
    ASSERT_GT(r.size(), 10u);
    int total = 0;
    for (std::size_t i = 0; i < r.size(); ++i) {
        EXPECT_LE(r[i].bytes.size(), 9u);
        if (i > 0) {
            EXPECT_GT(r[i].nDelayMs, 0);
        }
        total += r[i].nDelayMs;
    }
    // Spread over about the wire time of 200 characters, not in one lump.
    EXPECT_GE(total + 10, WireTimeMs(200, 9600) - 20);
    EXPECT_NE(all, Bytes(200, all[0]));
}

TEST_F(KnobTest, OneShotAndPersistent)
{
    Ask("crc@2");
    EXPECT_FALSE(CrcOk(Flatten(Ask("")).data(), 7));
    EXPECT_EQ(Flatten(Ask("")), normal);
    EXPECT_TRUE(drive->Knobs().Empty());

    Ask("silence");
    EXPECT_TRUE(Ask("").empty());
    EXPECT_TRUE(Ask("").empty());
    drive->Knobs().Clear();
    EXPECT_EQ(Flatten(Ask("")), normal);

    // A knob of the same kind replaces the earlier one; kinds combine.
    Ask("delay=10");
    Ask("delay=30");
    const Reply r = Ask("split=2/15");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].nDelayMs, 30);
    EXPECT_EQ(r[1].nDelayMs, 15);
}

TEST_F(KnobTest, AgainSendsThePreviousReadReplyFirst)
{
    // A request to another register: the previous read reply (0x320F's,
    // asked when the fixture was set up) once more, then the reply's own GAP
    // ms after the first began (less the first's 9 ms on the wire at 9600).
    Add("again=30@1");
    const Reply r = line.HandleFrame(ReadFrame(1, 0x320D, 1));
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].bytes, normal);
    EXPECT_EQ(r[0].nDelayMs, 0);
    EXPECT_EQ(r[1].nDelayMs, 30 - WireTimeMs(normal.size(), 9600));
    EXPECT_EQ(Bytes(r[1].bytes.begin(), r[1].bytes.begin() + 3), (Bytes{0x01, 0x03, 0x02}));
    EXPECT_NE(r[1].bytes, normal);
    // A gap shorter than the repeated reply's time on the wire: 3.5
    // characters after its end.
    Add("again=1@1");
    const Reply tight = Ask("");
    ASSERT_EQ(tight.size(), 2u);
    EXPECT_EQ(tight[1].nDelayMs, 5);
    // Never alone, nor before a reply that does not go out as the drive's.
    for (const char* other : {"silence@1", "babble=20@1", "addr@1"}) {
        Add(other);
        Add("again@1");
        const Bytes all = Flatten(Ask(""));
        EXPECT_TRUE(all.size() < normal.size() || Bytes(all.begin(), all.begin() + 7) != normal) << other;
    }
}

namespace {

// A drive on a line of its own at baud: one read without knobs (the reply
// `again` repeats), then one of another register with the knobs, those
// named "twice..." only when bTwice.
Reply AskOnOwnLine(int baud, const std::vector<std::string>& knobs, bool bTwice)
{
    Line line(LineConfig{baud, 0, false});
    DriveConfig c;
    c.nAddress = 1;
    c.nIdentity = 0x1101;
    Drive* drive = line.AddDrive(c);
    line.HandleFrame(ReadFrame(1, 0x320F, 1));
    for (const std::string& text : knobs) {
        if (!bTwice && text.rfind("twice", 0) == 0)
            continue;
        Knob k;
        std::string error;
        EXPECT_TRUE(ParseKnob(text, k, error)) << text << ": " << error;
        drive->Knobs().Add(k);
    }
    return line.HandleFrame(ReadFrame(1, 0x320D, 1));
}

}  // namespace

TEST(DrivesimKnobs, TwiceRepeatsTheReplyAsItWentOutGapAfterItsEnd)
{
    // The same request without `twice` gives the reply as it goes out; with
    // it, the same pieces and then their bytes once more in one piece. A
    // delay is the silence after the piece before (the line adds each
    // piece's wire time when it paces the bytes), so the copy's delay is GAP
    // whatever the rate: 9 ms of the 7-byte reply at 9600 are not added again.
    struct Case {
        int baud;
        std::vector<std::string> knobs;
        int copyDelay;          // -1: no copy
        std::size_t copySize;   // bytes repeated
        std::size_t ownFrom;    // the pieces before it are `again`'s, not repeated
    } cases[] = {
        {9600, {"twice=50"}, 50, 7, 0},
        {115200, {"twice=50"}, 50, 7, 0},
        {9600, {"twice"}, 200, 7, 0},
        {9600, {"delay=40", "twice=50"}, 50, 7, 0},
        {9600, {"crc", "twice=50"}, 50, 7, 0},
        {9600, {"split=3/20", "twice=50"}, 50, 7, 0},
        {115200, {"trail=70", "split=2/10", "twice=0"}, 0, 8, 0},
        {9600, {"noise", "truncate=2", "twice=50"}, 50, 6, 0},
        {9600, {"again=30", "twice=50"}, 50, 7, 1},
        {9600, {"silence", "twice"}, -1, 0, 0},
        {9600, {"babble=20", "twice"}, -1, 0, 0},
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.baud) + " " + c.knobs.front() + " ... " + c.knobs.back();
        const Reply plain = AskOnOwnLine(c.baud, c.knobs, false);
        const Reply r = AskOnOwnLine(c.baud, c.knobs, true);
        const bool bCopy = c.copyDelay >= 0;
        ASSERT_EQ(r.size(), plain.size() + (bCopy ? 1 : 0)) << name;
        for (std::size_t i = 0; i < plain.size(); ++i) {
            EXPECT_EQ(r[i].nDelayMs, plain[i].nDelayMs) << name << " piece " << i;
            EXPECT_EQ(r[i].bytes, plain[i].bytes) << name << " piece " << i;
        }
        if (!bCopy)
            continue;
        const Bytes own = Flatten(Reply(plain.begin() + static_cast<std::ptrdiff_t>(c.ownFrom), plain.end()));
        EXPECT_EQ(own.size(), c.copySize) << name;
        EXPECT_EQ(r.back().bytes, own) << name;
        EXPECT_EQ(r.back().nDelayMs, c.copyDelay) << name;
    }
    // Spoiled bytes are repeated spoiled; silence stays silence.
    const Reply spoiled = AskOnOwnLine(9600, {"crc", "twice"}, true);
    ASSERT_EQ(spoiled.size(), 2u);
    EXPECT_FALSE(CrcOk(spoiled[1].bytes.data(), spoiled[1].bytes.size()));
    EXPECT_TRUE(AskOnOwnLine(9600, {"silence", "twice"}, true).empty());
}

TEST_F(KnobTest, TwiceOnceActsOnOneReplyOnly)
{
    const Reply r = Ask("twice=80@1");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].bytes, normal);
    EXPECT_EQ(r[1].bytes, normal);
    EXPECT_EQ(r[1].nDelayMs, 80);
    EXPECT_TRUE(drive->Knobs().Empty());
    const Reply next = Ask("");
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].bytes, normal);
}

TEST_F(KnobTest, ChanceActsOnSomeRepliesOnly)
{
    Add("crc%25");
    int spoilt = 0;
    for (int i = 0; i < 400; ++i)
        spoilt += !CrcOk(Flatten(Ask("")).data(), 7);
    EXPECT_GT(spoilt, 60);
    EXPECT_LT(spoilt, 140);
    drive->Knobs().Clear();
    // Counted only where it acted.
    Add("crc@3%50");
    int counted = 0;
    for (int i = 0; i < 100 && !drive->Knobs().Empty(); ++i)
        counted += !CrcOk(Flatten(Ask("")).data(), 7);
    EXPECT_EQ(counted, 3);
}

TEST(DrivesimKnobs, MalformedKnobsAreRefused)
{
    for (const char* text : {"foo", "delay", "crc=1", "silence=2", "split=1/10", "split=3", "delay=-5", "crc@0",
                             "truncate=0", "addr=300", "noise=0x100", "length=0", "babble=0", "delay=x", "late=@1",
                             "crc%0", "crc%101", "again=x", "late=300%", "twice=x", "twice=-1", "twice=5/5"}) {
        Knob k;
        std::string error;
        EXPECT_FALSE(ParseKnob(text, k, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    Knob k;
    std::string error;
    ASSERT_TRUE(ParseKnob("split=4/25@3", k, error));
    EXPECT_EQ(k.kind, KnobKind::Split);
    EXPECT_EQ(k.nValue, 4);
    EXPECT_EQ(k.nValue2, 25);
    EXPECT_EQ(k.nRemaining, 3);
}
