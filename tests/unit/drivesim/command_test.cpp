// The --drive option and the control channel's commands.
#include "SimFrames.h"
#include "drivesim/Command.h"

#include <gtest/gtest.h>

using namespace drivesim;
using simtest::ReadFrame;
using simtest::WriteFrame;

// The spec is address, identity, then colon-separated options; the identity parses as decimal or
// hex, since 4353 yields 0x1101.
TEST(DrivesimDriveSpec, GoodSpecs)
{
    DriveConfig c;
    std::string error;
    ASSERT_TRUE(ParseDriveSpec("3:0x0103", c, error)) << error;
    EXPECT_EQ(c.nAddress, 3);
    EXPECT_EQ(c.nIdentity, 0x0103);
    EXPECT_FALSE(c.bOlder);

    // Options come in any order. "delay=20" and "crc@1" become two knobs in the order given, and
    // the "@1" leaves one use remaining.
    ASSERT_TRUE(ParseDriveSpec("247:4353:older:power=220:version=0x10A:ramp=100000:startdelay=1500:strict:delay=20:crc@1",
                               c, error))
        << error;
    EXPECT_EQ(c.nStartDelayMs, 1500);
    EXPECT_EQ(c.nAddress, 247);
    EXPECT_EQ(c.nIdentity, 0x1101);
    EXPECT_TRUE(c.bOlder);
    EXPECT_TRUE(c.bStrictReadOnly);
    EXPECT_EQ(c.nPower, 220);
    EXPECT_EQ(c.nVersion, 0x10A);
    EXPECT_EQ(c.nRamp, 100000);
    ASSERT_EQ(c.knobs.size(), 2u);
    EXPECT_EQ(c.knobs[0].kind, KnobKind::Delay);
    EXPECT_EQ(c.knobs[1].nRemaining, 1);
}

TEST(DrivesimDriveSpec, BadSpecs)
{
    // Each spec must both fail and leave an error message. The spread covers a missing identity,
    // addresses 0 and 248, an identity over 16 bits, negative or zero values, an option without
    // its value, an unknown option, an empty trailing option and a value on a flag.
    for (const char* text : {"", "1", "0:0x1101", "248:0x1101", "1:0x10000", "x:1", "1:0x1101:power=-1",
                             "1:0x1101:ramp=0", "1:0x1101:startdelay=-1", "1:0x1101:startdelay", "1:0x1101:bogus", "1:0x1101:", "1:0x1101:older=1"}) {
        DriveConfig c;
        std::string error;
        EXPECT_FALSE(ParseDriveSpec(text, c, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(DrivesimControl, CommandsAndAnswers)
{
    Line line;
    DriveConfig c;
    c.nAddress = 1;
    c.nIdentity = 0x1101;
    Drive* d = line.AddDrive(c);

    // All commands run in this order against the one drive, so each answer depends on the commands
    // before it.
    struct Case {
        const char* command;
        const char* answer;
    } cases[] = {
        {"ping", "ok"},
        {"get 1 0x320D 3", "ok 75 100 4353"},
        {"set 1 0x3212 -2 0x7FFF", "ok"},
        {"get 1 0x3212 2", "ok 65534 32767"},
        {"release 1", "ok"},
        {"get 1 0x3212", "ok 65534"},  // not a word the drive computes
        {"fault 1 7", "ok"},
        {"get 1 0x3210", "ok 8"},
        {"get 1 0x3219", "ok 7"},
        {"fault 1 0", "ok"},
        {"alarm 1 0x0012", "ok"},
        {"get 1 0x321A", "ok 18"},
        {"get 1 0x000F", "ok 0"},
        {"knob 1 silence@1 delay=5", "ok"},
        {"counters 1", "ok requests=0 exceptions=0 writes=0 saves=0"},
        {"get 2 0x3210", "error no drive at address 2"},
        {"get 1 0x1300", "error no register 4864"},
        {"get 1 0x3210 0", "error get wants ADDR REG [COUNT 1 to 1000]"},
        {"set 1 0x1300 1", "error no register 4864"},
        {"set 1 0x3200 70000", "error bad value '70000'"},
        {"set 1 0x321A 1 2", "error no register 12827"},
        {"knob 1 crc bogus", "error unknown knob 'bogus'"},
        {"frobnicate", "error unknown command 'frobnicate'"},
        {"fault", "error fault wants a slave address 1 to 247"},
        {"", "error empty command"},
    };
    // "set 1 0x3212 -2" reads back as 65534, so values are stored as 16-bit words. The set word
    // survives "release 1" because the drive does not compute that register.
    for (const Case& k : cases)
        EXPECT_EQ(RunCommand(line, k.command), k.answer) << k.command;

    // "knob 1 crc bogus" added nothing; the silence is one-shot, the delay stays.
    EXPECT_TRUE(line.HandleFrame(ReadFrame(1, 0x3210, 11)).empty());
    // The first read above was swallowed by the one-shot silence. This second read gets a reply
    // carrying the lasting 5 ms delay.
    Reply r = line.HandleFrame(ReadFrame(1, 0x3210, 11));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].nDelayMs, 5);
    EXPECT_TRUE(CrcOk(r[0].bytes.data(), r[0].bytes.size()));
    // Clearing drops the delay knob, so the next reply goes out with no delay.
    EXPECT_EQ(RunCommand(line, "clear 1"), "ok");
    EXPECT_EQ(line.HandleFrame(ReadFrame(1, 0x3210, 11))[0].nDelayMs, 0);

    line.HandleFrame(WriteFrame(1, 0x3209, {1}));
    line.HandleFrame(ReadFrame(1, 0x1300, 1));
    line.HandleFrame(ReadFrame(9, 0x1300, 1));
    // The drive counted five requests: the silenced read, the two reads after it, the write and
    // the 0x1300 read. The silenced request still counts. The 0x1300 read is the one exception,
    // and writing 1 to 0x3209 gives one write and one save.
    EXPECT_EQ(RunCommand(line, "counters 1"), "ok requests=5 exceptions=1 writes=1 saves=1");
    // The line saw six frames, the five above plus the one to address 9, which no drive owns.
    EXPECT_EQ(RunCommand(line, "line"), "ok frames=6 bad=0 broadcasts=0 nodrive=1");
    // The pointer from AddDrive sees the same counters that the control channel reports.
    EXPECT_EQ(d->Counters().nSaves, 1u);
}
