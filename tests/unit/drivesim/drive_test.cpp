// The simulated drive: register map, exception replies, silence, parameter
// sets, older drives, free area and the drive's dynamics.
#include "SimFrames.h"
#include "drivesim/Line.h"

#include <gtest/gtest.h>

using namespace drivesim;
using simtest::ReadFrame;
using simtest::WriteFrame;

namespace {

// Only address and identity are set; every other field keeps the DriveConfig default.
DriveConfig Config(int address, std::uint16_t identity)
{
    DriveConfig c;
    c.nAddress = address;
    c.nIdentity = identity;
    return c;
}

// Reply to one request, in one piece, as bytes.
Bytes Ask(Line& line, const Bytes& frame)
{
    // Flatten joins the reply's pieces and drops their delays, so timing knobs are invisible here.
    return Flatten(line.HandleFrame(frame));
}

// Exception code of a reply, 0 for a normal reply, -1 for silence or a broken frame.
int ExceptionOf(const Bytes& reply)
{
    // Silence gives an empty reply, which counts as -1 along with any reply that fails its CRC.
    if (reply.empty() || !CrcOk(reply.data(), reply.size()))
        return -1;
    // A set high bit in the function byte marks an exception. Such a reply must be exactly
    // address, function, code and two CRC bytes, or it is treated as broken.
    if ((reply[1] & 0x80) != 0)
        return reply.size() == 5 ? reply[2] : -1;
    return 0;
}

// Peek reads the drive's register directly, bypassing the line, counters and knobs. A register the
// drive lacks fails the expectation and yields 0.
std::uint16_t Reg(Drive& d, std::uint16_t reg)
{
    std::uint16_t v = 0;
    EXPECT_TRUE(d.Peek(reg, v)) << std::hex << reg;
    return v;
}

class LineTest : public ::testing::Test {
protected:
    // The second LineConfig field sizes the free area at 0x4000: 100 registers here, none on a
    // default Line. The third field selects strict read-only handling, as the strict test shows.
    LineTest() : line(LineConfig{9600, 100, false})
    {
        // Only this drive gets a power and version, which show up in its identification words.
        DriveConfig c = Config(1, 0x1101);  // QM25, 400V
        c.nPower = 75;
        c.nVersion = 100;
        qm25 = line.AddDrive(c);
        qm150 = line.AddDrive(Config(3, 0x1103));
        qm250 = line.AddDrive(Config(4, 0x1104));
        qm35 = line.AddDrive(Config(5, 0x1102));
    }
    Line line;
    Drive* qm25 = nullptr;
    Drive* qm150 = nullptr;
    Drive* qm250 = nullptr;
    Drive* qm35 = nullptr;
};

}  // namespace

TEST_F(LineTest, IdentificationBlockBytes)
{
    // Six registers give 3 header bytes, 12 data bytes and 2 CRC bytes, 17 in all. The first three
    // words are zero, then power 75, version 100 and the identity.
    const Bytes r = Ask(line, ReadFrame(1, 0x320A, 6));
    ASSERT_EQ(r.size(), 17u);
    EXPECT_EQ(Bytes(r.begin(), r.end() - 2),
              (Bytes{0x01, 0x03, 0x0C, 0, 0, 0, 0, 0, 0, 0x00, 75, 0x00, 100, 0x11, 0x01}));
    EXPECT_TRUE(CrcOk(r.data(), r.size()));
}

TEST_F(LineTest, MonitorBlockOfAStoppedDrive)
{
    // Eleven registers give 22 data bytes, which is the byte count in r[2], and 27 bytes in all.
    const Bytes r = Ask(line, ReadFrame(1, 0x3210, 11));
    ASSERT_EQ(r.size(), 27u);
    EXPECT_EQ(r[2], 22);
    // Each big-endian word on the wire must equal what Peek sees, so the line serves the drive's
    // own register values.
    for (int i = 0; i < 11; ++i) {
        const std::uint16_t word = static_cast<std::uint16_t>((r[3 + 2 * i] << 8) | r[4 + 2 * i]);
        EXPECT_EQ(word, Reg(*qm25, static_cast<std::uint16_t>(0x3210 + i))) << i;
    }
    EXPECT_EQ(Reg(*qm25, 0x3210), 0);      // stopped, no fault
    EXPECT_EQ(Reg(*qm25, 0x3218), 5400);   // DC bus of a 400 V drive, 0.1 V
}

TEST_F(LineTest, ExceptionsAndSilence)
{
    Bytes badCrc = ReadFrame(1, 0x3210, 11);
    badCrc.back() ^= 1;
    // A two-word write is 13 bytes. The byte count is changed to 3, the CRC and one data byte are
    // dropped, and a fresh CRC is added: 12 bytes whose byte count fits the length but not twice
    // the count of 2.
    Bytes shortWrite = WriteFrame(1, 0x3201, {1, 2});
    shortWrite[6] = 3;  // byte count does not match the count
    shortWrite.erase(shortWrite.end() - 2, shortWrite.end());
    shortWrite.pop_back();
    AppendCrc(shortWrite);
    Bytes fn06{0x01, 0x06, 0x32, 0x01, 0x00, 0x01};
    AppendCrc(fn06);
    // A well-formed read with one stray byte before the CRC; it gets exception 3 rather than
    // silence.
    Bytes longRead{0x01, 0x03, 0x32, 0x10, 0x00, 0x01, 0x00};
    AppendCrc(longRead);
    struct Case {
        const char* what;
        Bytes frame;
        int expected;
    } cases[] = {
        {"control, identification and monitor in one read", ReadFrame(1, 0x3200, 27), 0},
        {"past the monitor block", ReadFrame(1, 0x3210, 12), 2},
        {"below the control block", ReadFrame(1, 0x31FF, 1), 2},
        {"function 06", fn06, 1},
        {"read of 0 registers", ReadFrame(1, 0x0000, 0), 3},
        {"read of 126 registers", ReadFrame(1, 0x3200, 126), 3},
        {"read of 125 registers past the map", ReadFrame(1, 0x3200, 125), 2},
        {"read frame one byte long", longRead, 3},
        {"byte count not twice the count", shortWrite, 3},
        {"QM25 first parameter F0-00", ReadFrame(1, 0x0000, 16), 0},
        {"QM25 F0-16 does not exist", ReadFrame(1, 0x0000, 17), 2},
        {"QM25 last parameter FU-59", ReadFrame(1, 0x123B, 1), 0},
        {"QM25 FU-60", ReadFrame(1, 0x123C, 1), 2},
        {"QM25 group 19", ReadFrame(1, 0x1300, 1), 2},
        {"QM25 0x0861", ReadFrame(1, 0x0861, 1), 0},
        {"QM25 F8-99", ReadFrame(1, 0x0863, 1), 2},
        {"QM150 0x0861", ReadFrame(3, 0x0861, 1), 2},
        {"QM150 group Fb at 0x0800", ReadFrame(3, 0x0800, 18), 0},
        {"QM150 last parameter FU-26", ReadFrame(3, 0x0D1A, 1), 0},
        {"QM150 group 14", ReadFrame(3, 0x0E00, 1), 2},
        {"QM250 group 16", ReadFrame(4, 0x1000, 1), 2},
        {"QM35 has no parameters", ReadFrame(5, 0x0000, 1), 2},
        {"QM35 monitor block", ReadFrame(5, 0x3210, 11), 0},
        {"free area", ReadFrame(1, 0x4000, 100), 0},
        {"past the free area", ReadFrame(1, 0x4000, 101), 2},
        {"write to the free area", WriteFrame(1, 0x4000, {1}), 2},
        {"write to an unknown register", WriteFrame(1, 0x1300, {1}), 2},
        {"bad CRC", badCrc, -1},
        {"no drive at address 9", ReadFrame(9, 0x3210, 11), -1},
        {"broadcast", WriteFrame(0, 0x3200, {0x1F}), -1},
        {"too short", Bytes{0x01, 0x03, 0x41}, -1},
    };
    // All cases share one line, so the counters checked below add up over the whole table.
    for (const Case& c : cases)
        EXPECT_EQ(ExceptionOf(Ask(line, c.frame)), c.expected) << c.what;
    // Only the bad CRC and the 3-byte frame count as bad. The function 06 frame and the malformed
    // lengths were answered with exceptions.
    EXPECT_EQ(line.Counters().nBadFrames, 2u);
    EXPECT_EQ(line.Counters().nNoDrive, 1u);
    EXPECT_EQ(line.Counters().nBroadcasts, 1u);
    // Address 0 is a broadcast: it gets no reply and its control word 0x1F is not stored.
    EXPECT_EQ(Reg(*qm25, 0x3200), 0);  // the broadcast changed nothing
}

TEST_F(LineTest, ExceptionReplyBytes)
{
    const Bytes r = Ask(line, ReadFrame(1, 0x1300, 1));
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0], 0x01);
    // 0x83 is the read function with the exception bit set, and 0x02 is the code for a register
    // that does not exist.
    EXPECT_EQ(r[1], 0x83);
    EXPECT_EQ(r[2], 0x02);
    EXPECT_EQ(qm25->Counters().nExceptions, 1u);
}

TEST_F(LineTest, ControlWriteAndEepromSaves)
{
    const Bytes r = Ask(line, WriteFrame(1, 0x3200, {0x001F, 5000, 1234, 7}));
    // A write reply echoes address, function, start register and count, then the CRC: 6 + 2 = 8
    // bytes.
    EXPECT_EQ(r.size(), 8u);
    EXPECT_EQ(Bytes(r.begin(), r.begin() + 6), (Bytes{0x01, 0x10, 0x32, 0x00, 0x00, 0x04}));
    const Bytes back = Ask(line, ReadFrame(1, 0x3200, 10));
    ASSERT_EQ(back.size(), 25u);
    // The four words come back big-endian: 0x001F, 5000 = 0x1388, 1234 = 0x04D2 and 7.
    EXPECT_EQ(Bytes(back.begin() + 3, back.begin() + 11), (Bytes{0x00, 0x1F, 0x13, 0x88, 0x04, 0xD2, 0x00, 0x07}));

    // A literal frame writing 1 to 0x3209.
    const Bytes save{0x01, 0x10, 0x32, 0x09, 0x00, 0x01, 0x02, 0x00, 0x01, 0x74, 0xCA};
    EXPECT_EQ(ExceptionOf(Ask(line, save)), 0);
    EXPECT_EQ(ExceptionOf(Ask(line, save)), 0);
    EXPECT_EQ(ExceptionOf(Ask(line, WriteFrame(1, 0x3209, {0}))), 0);
    // Each write of 1 to 0x3209 counts a save, even when repeated, while writing 0 counts none.
    // Only the addressed drive counts.
    EXPECT_EQ(qm25->Counters().nSaves, 2u);
    EXPECT_EQ(qm150->Counters().nSaves, 0u);
}

TEST_F(LineTest, ReadOnlyRegistersKeepTheirValue)
{
    // Monitor word and the read-only parameter FU-36: accepted, unchanged.
    EXPECT_EQ(ExceptionOf(Ask(line, WriteFrame(1, 0x3210, {0x0004}))), 0);
    EXPECT_EQ(Reg(*qm25, 0x3210), 0);
    EXPECT_EQ(ExceptionOf(Ask(line, WriteFrame(1, 0x1224, {123}))), 0);
    EXPECT_EQ(Reg(*qm25, 0x1224), 0);
    // In a block with writable registers the others are written.
    EXPECT_EQ(ExceptionOf(Ask(line, WriteFrame(1, 0x3207, {5, 6, 1}))), 0);
    EXPECT_EQ(Reg(*qm25, 0x3207), 0);
    EXPECT_EQ(Reg(*qm25, 0x3209), 1);
}

TEST(DrivesimStrict, ReadOnlyWritesAnswerException04)
{
    Line line(LineConfig{9600, 0, true});
    Drive* d = line.AddDrive(Config(1, 0x1101));
    // Strict mode refuses any write touching a read-only register with exception 4.
    EXPECT_EQ(ExceptionOf(Ask(line, WriteFrame(1, 0x1224, {123}))), 4);
    EXPECT_EQ(ExceptionOf(Ask(line, WriteFrame(1, 0x3207, {5, 6, 1}))), 4);
    EXPECT_EQ(Reg(*d, 0x3209), 0);  // the whole block refused
    EXPECT_EQ(ExceptionOf(Ask(line, WriteFrame(1, 0x3209, {1}))), 0);
    // Only the single-register write to 0x3209 counted as a save.
    EXPECT_EQ(d->Counters().nSaves, 1u);
}

TEST_F(LineTest, ParametersStartAtTheirDefaults)
{
    EXPECT_EQ(Reg(*qm25, 0x0000), 5000);  // F0-00
    EXPECT_EQ(Reg(*qm25, 0x0006), 5000);  // F0-06
    EXPECT_EQ(Reg(*qm25, 0x0A01), 550);   // FA-01
    EXPECT_EQ(Reg(*qm25, 0x0A02), 4);     // FA-02
    EXPECT_EQ(Reg(*qm25, 0x0A05), 1440);  // FA-05
    EXPECT_EQ(Reg(*qm150, 0x0301), 4);    // F3-01
    EXPECT_EQ(Reg(*qm150, 0x0B00), 8362); // Fn-00
    EXPECT_EQ(Reg(*qm250, 0x0000), 5000); // F0-00
    EXPECT_EQ(Reg(*qm250, 0x0302), 117);  // F3-02
}

TEST_F(LineTest, WriteBlockRefusedWholeOutsideFixedLimits)
{
    // FA-01 (40..50000) and FA-02 (2..48): one bad value refuses both.
    EXPECT_EQ(ExceptionOf(Ask(line, WriteFrame(1, 0x0A01, {600, 49}))), 3);
    EXPECT_EQ(Reg(*qm25, 0x0A01), 550);
    EXPECT_EQ(Reg(*qm25, 0x0A02), 4);
    EXPECT_EQ(ExceptionOf(Ask(line, WriteFrame(1, 0x0A01, {600, 1}))), 3);
    EXPECT_EQ(ExceptionOf(Ask(line, WriteFrame(1, 0x0A01, {600, 48}))), 0);
    EXPECT_EQ(Reg(*qm25, 0x0A01), 600);
    EXPECT_EQ(Reg(*qm25, 0x0A02), 48);
    // Password F0-15, 0..9999.
    EXPECT_EQ(ExceptionOf(Ask(line, WriteFrame(1, 0x000F, {10000}))), 3);
    EXPECT_EQ(ExceptionOf(Ask(line, WriteFrame(1, 0x000F, {9999}))), 0);
    // F7-18, signed: fixed minimum -1000, maximum from F7-17 not checked.
    EXPECT_EQ(ExceptionOf(Ask(line, WriteFrame(1, 0x0712, {0xFC17}))), 3);  // -1001
    EXPECT_EQ(ExceptionOf(Ask(line, WriteFrame(1, 0x0712, {0xFC18}))), 0);  // -1000
    EXPECT_EQ(ExceptionOf(Ask(line, WriteFrame(1, 0x0712, {30000}))), 0);
    // F0-00: maximum from F0-06, not checked.
    EXPECT_EQ(ExceptionOf(Ask(line, WriteFrame(1, 0x0000, {60000}))), 0);
    // QM150 F3-01 (2..16); QM250 F7-04, kind 12: its minimum names a parameter.
    EXPECT_EQ(ExceptionOf(Ask(line, WriteFrame(3, 0x0301, {17}))), 3);
    // The limit that names a parameter is not enforced; only the fixed maximum rejects 10001.
    EXPECT_EQ(ExceptionOf(Ask(line, WriteFrame(4, 0x0704, {100}))), 0);
    EXPECT_EQ(ExceptionOf(Ask(line, WriteFrame(4, 0x0704, {10001}))), 3);
}

TEST(DrivesimOlder, IdentifiedThroughTheParameters)
{
    Line line;
    DriveConfig a = Config(1, 0x0101);
    a.bOlder = true;
    a.nPower = 55;
    a.nVersion = 123;
    Drive* qm25 = line.AddDrive(a);
    DriveConfig b = Config(2, 0x0103);
    b.bOlder = true;
    b.nPower = 220;
    b.nVersion = 210;
    Drive* qm150 = line.AddDrive(b);
    // Older drives leave all six identification words at zero.
    for (Drive* d : {qm25, qm150})
        for (std::uint16_t reg = 0x320A; reg < 0x3210; ++reg)
            EXPECT_EQ(Reg(*d, reg), 0);
    EXPECT_EQ(ExceptionOf(Ask(line, ReadFrame(1, 0x0861, 1))), 0);
    EXPECT_EQ(ExceptionOf(Ask(line, ReadFrame(2, 0x0861, 1))), 2);
    // Two registers give 3 + 4 + 2 = 9 bytes.
    EXPECT_EQ(Ask(line, ReadFrame(1, 0x000D, 2)).size(), 9u);
    // Older drives hold power in parameters, scaled by 10 so that 55 reads 550. For identity
    // 0x0101 it sits at 0x000D and 0x000E; for 0x0103 it sits at 0x0009 and 0x000A.
    EXPECT_EQ(Reg(*qm25, 0x000D), 550);   // 0.01 kW
    EXPECT_EQ(Reg(*qm25, 0x000E), 123);
    EXPECT_EQ(Reg(*qm150, 0x0009), 2200);
    EXPECT_EQ(Reg(*qm150, 0x000A), 210);
}

TEST(DrivesimFreeArea, MovingSineOverTheBlock)
{
    // A free area of 1000 registers runs from 0x4000 to 0x43E7.
    Line line(LineConfig{9600, 1000, false});
    Drive* d = line.AddDrive(Config(1, 0x1101));
    EXPECT_EQ(Reg(*d, 0x4000), 0);
    // The values form a sine of amplitude 1000 over 100 registers: 0 at offset 0, the peak at
    // offset 25 and the trough at offset 75.
    EXPECT_EQ(Reg(*d, 0x4019), 1000);
    EXPECT_EQ(static_cast<std::int16_t>(Reg(*d, 0x404B)), -1000);
    // The last 125 registers of the area can be read in one request, and the one after them
    // cannot.
    EXPECT_EQ(ExceptionOf(Ask(line, ReadFrame(1, 0x43E7 - 124, 125))), 0);
    EXPECT_EQ(ExceptionOf(Ask(line, ReadFrame(1, 0x43E8, 1))), 2);
    line.Advance(500);  // a quarter period later
    // The sine moves with time. If 500 ms is a quarter period, the period is 2000 ms, and offset 0
    // now holds the peak.
    EXPECT_EQ(Reg(*d, 0x4000), 1000);

    // A default Line has no free area, so 0x4000 does not exist.
    Line none;
    none.AddDrive(Config(1, 0x1101));
    EXPECT_EQ(ExceptionOf(Ask(none, ReadFrame(1, 0x4000, 1))), 2);
}

TEST(DrivesimLine, AddressesAreUnique)
{
    Line line;
    EXPECT_NE(line.AddDrive(Config(1, 0x1101)), nullptr);
    // AddDrive returns nullptr for an address already taken or one outside 1 to 247.
    EXPECT_EQ(line.AddDrive(Config(1, 0x1103)), nullptr);
    EXPECT_EQ(line.AddDrive(Config(0, 0x1103)), nullptr);
    EXPECT_EQ(line.AddDrive(Config(248, 0x1103)), nullptr);
}

namespace {

class DynamicsTest : public ::testing::Test {
protected:
    DynamicsTest() { d = line.AddDrive(Config(1, 0x1101)); }  // ramp 25.00 Hz/s
    // Writes the control word to 0x3200 and the reference to 0x3201 in one request, failing the
    // test on any exception.
    void Command(int word, int reference = 5000)
    {
        ASSERT_EQ(ExceptionOf(Ask(line, WriteFrame(1, 0x3200, {word, reference}))), 0);
    }
    std::uint16_t Status() { return Reg(*d, 0x3210); }
    // 0x3211 holds the output frequency's magnitude; the sign appears only through
    // OutputFrequency.
    std::uint16_t Out() { return Reg(*d, 0x3211); }
    Line line;
    Drive* d = nullptr;
};

}  // namespace

TEST_F(DynamicsTest, RunRampsToTheReference)
{
    Command(0x001F);
    EXPECT_EQ(Status(), STATUS_RUNNING | STATUS_FORWARD);
    EXPECT_EQ(Reg(*d, 0x3214), 5000);
    // At 2500 per second the output reaches 2500 after 1 s and caps at the reference of 5000 after
    // 2 s.
    line.Advance(1000);
    EXPECT_EQ(Out(), 2500);
    line.Advance(3000);
    EXPECT_EQ(Out(), 5000);
    // These current and voltage words are checked only once the drive runs at the reference.
    EXPECT_EQ(Reg(*d, 0x3215), 100);   // 10.0 A
    EXPECT_EQ(Reg(*d, 0x3217), 4000);  // 400.0 V
    Command(0x001F, 3000);
    // Ramping down from 5000 at the same rate, 400 ms removes 1000. The output then stops at the
    // new reference of 3000.
    line.Advance(400);
    EXPECT_EQ(Out(), 4000);
    line.Advance(1000);
    EXPECT_EQ(Out(), 3000);
}

// A drive that takes a while to start: the run command takes effect, and shows
// as running, only after its start delay; a word that keeps the run bit does
// not start the delay again, a new run does.
TEST(DrivesimStartDelay, RunShowsOnlyAfterTheDelay)
{
    Line line;
    DriveConfig c = Config(1, 0x1101);
    c.nStartDelayMs = 300;
    Drive* d = line.AddDrive(c);
    auto status = [&] { return Reg(*d, 0x3210); };
    ASSERT_EQ(ExceptionOf(Ask(line, WriteFrame(1, 0x3200, {0x001F, 5000}))), 0);
    EXPECT_EQ(status(), 0);
    // At 299 ms the delay has not run out, and the output has not moved.
    line.Advance(299);
    EXPECT_EQ(status(), 0);
    EXPECT_EQ(d->OutputFrequency(), 0);
    // Rewriting a word that keeps the run bit does not restart the 300 ms delay.
    ASSERT_EQ(ExceptionOf(Ask(line, WriteFrame(1, 0x3200, {0x001F, 5000}))), 0);  // run bit kept
    line.Advance(1);
    EXPECT_EQ(status(), STATUS_RUNNING | STATUS_FORWARD);
    line.Advance(100);
    // The ramp counts the millisecond it started in, so 101 ms at 2.5 per ms gives 252.5, which
    // becomes 252.
    EXPECT_EQ(d->OutputFrequency(), 252);  // 101 ms of the 25 Hz/s ramp
    // Stop, then run again: the delay starts anew.
    ASSERT_EQ(ExceptionOf(Ask(line, WriteFrame(1, 0x3200, {0x0006, 5000}))), 0);
    line.Advance(1000);
    ASSERT_EQ(status(), 0);
    // After the stop, 0x0007 sets the run bit afresh, so the full delay applies again.
    ASSERT_EQ(ExceptionOf(Ask(line, WriteFrame(1, 0x3200, {0x0007, 5000}))), 0);
    line.Advance(299);
    EXPECT_EQ(status(), 0);
    line.Advance(1);
    EXPECT_EQ(status(), STATUS_RUNNING | STATUS_FORWARD);
}

TEST_F(DynamicsTest, ReverseGoesThroughZero)
{
    Command(0x001F);
    line.Advance(2000);
    // The 0x0800 bit asks for reverse. The output first ramps down through zero, staying forward
    // for the first 2 s.
    Command(0x081F);
    line.Advance(1000);
    EXPECT_EQ(Out(), 2500);
    EXPECT_EQ(Status(), STATUS_RUNNING | STATUS_FORWARD);
    // Zero is reached 2 s after the reversal, so 1 s later reverse output is 2500 and the forward
    // bit is clear.
    line.Advance(2000);
    EXPECT_EQ(Out(), 2500);
    EXPECT_EQ(Status(), STATUS_RUNNING);  // running in reverse
    EXPECT_EQ(d->OutputFrequency(), -2500);
}

TEST_F(DynamicsTest, StopsOfEveryKind)
{
    struct Case {
        const char* what;
        int word;
        int afterMs;
        int out;
        bool running;
    } cases[] = {
        {"stop ramps down", 0x001E, 1000, 2500, true},
        {"stop reaches zero", 0x001E, 2000, 0, false},
        {"free-run stop", 0x001D, 10, 0, false},
        {"emergency stop ramps fast", 0x001B, 100, 2500, true},
        {"emergency stop reaches zero", 0x001B, 200, 0, false},
    };
    // Each case gets a fresh line at full speed after 2 s. Only the control word is rewritten, so
    // the reference at 0x3201 stays 5000.
    for (const Case& c : cases) {
        Line l;
        Drive* drv = l.AddDrive(Config(1, 0x1101));
        Ask(l, WriteFrame(1, 0x3200, {0x001F, 5000}));
        l.Advance(2000);
        Ask(l, WriteFrame(1, 0x3200, {c.word}));
        // Each word clears one low bit. Clearing bit 0 ramps at the normal rate (2500 per s),
        // clearing bit 1 drops to 0 at once, and clearing bit 2 ramps ten times faster (2500 in
        // 100 ms).
        l.Advance(c.afterMs);
        EXPECT_EQ(Reg(*drv, 0x3211), c.out) << c.what;
        EXPECT_EQ((Reg(*drv, 0x3210) & STATUS_RUNNING) != 0, c.running) << c.what;
    }
}

TEST_F(DynamicsTest, FaultTripsAndNeedsResetAndANewRun)
{
    Command(0x001F);
    line.Advance(1000);
    // A fault cuts the output to 0 at once, leaves only the fault bit in the status, and shows the
    // code at 0x3219.
    d->InjectFault(5);
    EXPECT_EQ(Status(), STATUS_FAULT);
    EXPECT_EQ(Out(), 0);
    EXPECT_EQ(Reg(*d, 0x3219), 5);
    line.Advance(500);
    EXPECT_EQ(Out(), 0);
    // 0x0080 resets the fault and clears its code, but a run bit already set does not restart the
    // drive.
    Command(0x009F);  // fault reset with the run bit still set
    EXPECT_EQ(Status(), 0);
    EXPECT_EQ(Reg(*d, 0x3219), 0);
    line.Advance(500);
    EXPECT_EQ(Out(), 0);
    // The run bit must go to 0 and back to 1. After that, 400 ms of ramp gives 1000.
    Command(0x001E);
    Command(0x001F);
    line.Advance(400);
    EXPECT_EQ(Out(), 1000);
}

TEST_F(DynamicsTest, AlarmAndReferenceLimit)
{
    // The alarm code shows at 0x321A and does not stop the drive.
    d->SetAlarm(0x0012);
    EXPECT_EQ(Reg(*d, 0x321A), 0x0012);
    ASSERT_EQ(ExceptionOf(Ask(line, WriteFrame(1, 0x0006, {4000}))), 0);  // F0-06
    Command(0x001F, 5000);
    // F0-06 at 4000 caps the effective reference, so a command of 5000 shows and runs at 4000.
    EXPECT_EQ(Reg(*d, 0x3214), 4000);
    line.Advance(5000);
    EXPECT_EQ(Out(), 4000);
}

TEST_F(DynamicsTest, PokedMonitorWordsStayUntilReleased)
{
    // Poked monitor words override the computed values while the drive runs.
    ASSERT_TRUE(d->Poke(0x3211, 1234));
    ASSERT_TRUE(d->Poke(0x3212, 77));
    Command(0x001F);
    line.Advance(1000);
    EXPECT_EQ(Out(), 1234);
    EXPECT_EQ(Reg(*d, 0x3212), 77);
    d->Release(0x3211);
    // After Release the computed output appears at once, while 0x3212 stays poked.
    EXPECT_EQ(Out(), 2500);
    // Poke fails for 0x4000, which this line does not serve, and for a register that does not
    // exist.
    EXPECT_FALSE(d->Poke(0x4000, 1));
    EXPECT_FALSE(d->Poke(0x1300, 1));
}

TEST(DrivesimParamSets, EachSeriesServesExactlyItsGroups)
{
    struct Set {
        std::uint16_t identity;
        std::vector<int> sizes;
    } sets[] = {
        {0x1101, {16, 40, 25, 27, 66, 18, 31, 29, 99, 35, 16, 42, 47, 61, 75, 9, 95, 21, 60}},
        {0x1103, {13, 13, 11, 10, 20, 8, 21, 17, 18, 9, 5, 24, 8, 27}},
        {0x1104, {16, 21, 22, 5, 27, 35, 44, 29, 51, 20, 61, 48, 9, 100, 21, 51}},
    };
    for (const Set& s : sets) {
        Line line;
        line.AddDrive(Config(1, s.identity));
        const int groups = static_cast<int>(s.sizes.size());
        for (int g = 0; g < groups; ++g) {
            const int size = s.sizes[static_cast<std::size_t>(g)];
            // Group g spans g << 8 to (g << 8) + size - 1, so the whole group reads, and the
            // register one past it answers 2. For 0x1101, group 8 has 99 registers, so 0x0862
            // exists and 0x0863 does not.
            EXPECT_EQ(ExceptionOf(Ask(line, ReadFrame(1, g << 8, size))), 0) << std::hex << s.identity << " group " << g;
            EXPECT_EQ(ExceptionOf(Ask(line, ReadFrame(1, (g << 8) | size, 1))), 2) << std::hex << s.identity << " group " << g;
        }
        // No group exists past the listed ones; for 0x1101 that makes 0x1300 missing.
        EXPECT_EQ(ExceptionOf(Ask(line, ReadFrame(1, groups << 8, 1))), 2) << std::hex << s.identity;
    }
}
