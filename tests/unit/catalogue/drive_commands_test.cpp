// Drive commands, delayed run and stop, run watchdog and working-condition text.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "catalogue/StandInfo.h"

namespace {

// Each case starts a fresh record with only the command word m_nControl[0] preset to before. It
// applies one or two calls through command, then checks the word and whether m_bControlChanged was
// raised.
struct CommandCase {
    const char* what;
    int before;                               // command word before
    std::function<void(CStandInfo&)> command;
    int after;                                // command word after
    bool flag;                                // m_bControlChanged raised
};

}  // namespace

TEST(DriveCommands, CommandWordAfterEachCommand) {
    // Run ORs 0x001F into the word, as 0x0080 | 0x001F = 0x009F shows. Stop gives 0x001E from both
    // 0x0800 and 0x081F, dropping run 0x0001 and reverse 0x0800. SetFreeStop(false) clears 0x0002
    // and SetEmergencyStop(false) clears 0x0004, both also dropping reverse, and passing true sets
    // the bit back. Fault reset toggles 0x0080. SetDirection alone changes the word without
    // raising the flag, while the reference setters raise it without touching the word.
    const CommandCase cases[] = {
        {"run", 0x0000, [](CStandInfo& r) { r.RunStop(true); }, 0x001F, true},
        {"run keeps other bits", 0x0080, [](CStandInfo& r) { r.RunStop(true); }, 0x009F, true},
        {"run then forward", 0x0800, [](CStandInfo& r) { r.RunStop(true); r.SetDirection(false); },
         0x001F, true},
        {"run then reverse", 0x0000, [](CStandInfo& r) { r.RunStop(true); r.SetDirection(true); },
         0x081F, true},
        {"stop clears reverse", 0x0800, [](CStandInfo& r) { r.RunStop(false); }, 0x001E, true},
        {"stop of running", 0x081F, [](CStandInfo& r) { r.RunStop(false); }, 0x001E, true},
        {"direction only", 0x001F, [](CStandInfo& r) { r.SetDirection(true); }, 0x081F, false},
        {"direction and send", 0x001F, [](CStandInfo& r) { r.SetDirectionAndSend(true); }, 0x081F,
         true},
        {"direction and send back", 0x081F, [](CStandInfo& r) { r.SetDirectionAndSend(false); },
         0x001F, true},
        {"free-run stop", 0x001F, [](CStandInfo& r) { r.SetFreeStop(false); }, 0x001D, true},
        {"free-run stop clears reverse", 0x081F, [](CStandInfo& r) { r.SetFreeStop(false); },
         0x001D, true},
        {"free-run stop off", 0x001D, [](CStandInfo& r) { r.SetFreeStop(true); }, 0x001F, true},
        {"emergency stop", 0x081F, [](CStandInfo& r) { r.SetEmergencyStop(false); }, 0x001B, true},
        {"emergency stop off", 0x001B, [](CStandInfo& r) { r.SetEmergencyStop(true); }, 0x001F,
         true},
        {"fault reset", 0x001E, [](CStandInfo& r) { r.SetReset(true); }, 0x009E, true},
        {"fault reset cleared", 0x009E, [](CStandInfo& r) { r.SetReset(false); }, 0x001E, true},
        {"run after free-run stop", 0x001D, [](CStandInfo& r) { r.RunStop(true); }, 0x001F, true},
        {"frequency", 0x0003, [](CStandInfo& r) { r.SetCommFrequency(5000); }, 0x0003, true},
        {"analog", 0x0003, [](CStandInfo& r) { r.SetCommAnalog(100); }, 0x0003, true},
        {"register 9", 0x0003, [](CStandInfo& r) { r.SetControlReg9(1); }, 0x0003, true},
    };
    for (const CommandCase& c : cases) {
        CStandInfo r;
        r.m_nControl[0] = c.before;
        c.command(r);
        EXPECT_EQ(r.m_nControl[0], c.after) << c.what;
        // The flag is compared to 1 or 0, so when raised it must hold exactly 1, not just any
        // nonzero value.
        EXPECT_EQ(r.m_bControlChanged, c.flag ? 1 : 0) << c.what;
    }
}

// The frequency, analog and register-9 references go to m_nControl[1], [2] and [9]. A negative
// analog value is stored as given, and the untouched entry 3 stays 0.
TEST(DriveCommands, ReferencesLandInTheirEntries) {
    CStandInfo r;
    r.SetCommFrequency(5000);
    r.SetCommAnalog(-250);
    r.SetControlReg9(7);
    EXPECT_EQ(r.m_nControl[1], 5000);
    EXPECT_EQ(r.m_nControl[2], -250);
    EXPECT_EQ(r.m_nControl[9], 7);
    EXPECT_EQ(r.m_nControl[3], 0);
}

// With m_bRunDelay equal to 1 and a 2-minute delay, a run arms m_nRunCountdown at 2 * 60 = 120
// seconds instead of touching the word or raising the flag. A countdown already at 0 or above
// counts as armed, so later runs leave 100 and 0 as they are.
TEST(DriveCommands, DelayedRunArmsOnceAndLeavesTheWordAlone) {
    CStandInfo r;
    r.m_Setting.m_bRunDelay = 1;
    ASSERT_TRUE(r.SetRunDelay(2));
    r.RunStop(true);
    EXPECT_EQ(r.m_Setting.m_nRunCountdown, 120);
    EXPECT_EQ(r.m_nControl[0], 0);
    EXPECT_EQ(r.m_bControlChanged, 0);
    EXPECT_EQ(r.GetStateText(), "start aferte 120 seconds");
    r.m_Setting.m_nRunCountdown = 100;  // counting down
    r.RunStop(true);
    EXPECT_EQ(r.m_Setting.m_nRunCountdown, 100);
    r.m_Setting.m_nRunCountdown = 0;  // armed at 0 is still armed
    r.RunStop(true);
    EXPECT_EQ(r.m_Setting.m_nRunCountdown, 0);
}

// A delayed stop arms 1 * 60 = 60 seconds and leaves both the running, reverse word 0x081F and the
// flag untouched.
TEST(DriveCommands, DelayedStopArmsAndKeepsReverse) {
    CStandInfo r;
    r.m_nControl[0] = 0x081F;
    r.m_Setting.m_bStopDelay = 1;
    ASSERT_TRUE(r.SetStopDelay(1));
    r.RunStop(false);
    EXPECT_EQ(r.m_Setting.m_nStopCountdown, 60);
    EXPECT_EQ(r.m_nControl[0], 0x081F);
    EXPECT_EQ(r.m_bControlChanged, 0);
}

TEST(DriveCommands, DelayNotInForceRunsImmediately) {
    struct Case {
        std::uint8_t enable;
        int minutes;
    };
    // The delay is skipped, and the command acts at once, when the enable byte is anything but 1
    // or the set minutes are 0.
    const Case cases[] = {{1, 0}, {2, 5}, {0, 5}, {255, 5}};
    for (const Case& c : cases) {
        CStandInfo r;
        r.m_Setting.m_bRunDelay = c.enable;
        r.m_Setting.m_bStopDelay = c.enable;
        ASSERT_TRUE(r.SetRunDelay(c.minutes));
        ASSERT_TRUE(r.SetStopDelay(c.minutes));
        r.m_Setting.m_nRunCountdown = 30;  // an immediate run disarms a run countdown
        r.RunStop(true);
        EXPECT_EQ(r.m_nControl[0], 0x001F) << int(c.enable) << "/" << c.minutes;
        // Acting at once also sets that command's own countdown to -1, the idle value.
        EXPECT_EQ(r.m_Setting.m_nRunCountdown, -1);
        r.m_Setting.m_nStopCountdown = 30;
        r.RunStop(false);
        EXPECT_EQ(r.m_nControl[0], 0x001E);
        EXPECT_EQ(r.m_Setting.m_nStopCountdown, -1);
    }
}

// An immediate run or stop disarms only its own countdown and leaves the other one armed.
TEST(DriveCommands, ImmediateCommandsAndArmedCountdowns) {
    CStandInfo r;
    r.m_Setting.m_nStopCountdown = 40;
    r.RunStop(true);  // an immediate run leaves an armed stop countdown
    EXPECT_EQ(r.m_Setting.m_nStopCountdown, 40);
    r.m_Setting.m_nRunCountdown = 40;
    r.m_Setting.m_nStopCountdown = -1;
    r.RunStop(false);  // an immediate stop leaves an armed run countdown
    EXPECT_EQ(r.m_Setting.m_nRunCountdown, 40);

    // Free-run and emergency stops, by contrast, set both countdowns to -1.
    for (bool em : {false, true}) {
        CStandInfo s;
        s.m_Setting.m_nRunCountdown = 10;
        s.m_Setting.m_nStopCountdown = 20;
        if (em)
            s.SetEmergencyStop(false);
        else
            s.SetFreeStop(false);
        EXPECT_EQ(s.m_Setting.m_nRunCountdown, -1);
        EXPECT_EQ(s.m_Setting.m_nStopCountdown, -1);
    }
}

// The setters take 0 to 999 minutes. A refused value returns false and leaves the earlier 7 or 8
// in place, including at the int limits.
TEST(DriveCommands, DelaySetterAcceptsWholeMinutesUpTo999) {
    struct Case {
        int minutes;
        bool accepted;
    };
    const Case cases[] = {{0, true},        {1, true},       {999, true}, {-1, false},
                          {1000, false},    {INT_MAX, false}, {INT_MIN, false}};
    for (const Case& c : cases) {
        CStandInfo r;
        ASSERT_TRUE(r.SetRunDelay(7));
        ASSERT_TRUE(r.SetStopDelay(8));
        EXPECT_EQ(r.SetRunDelay(c.minutes), c.accepted) << c.minutes;
        EXPECT_EQ(r.SetStopDelay(c.minutes), c.accepted) << c.minutes;
        EXPECT_EQ(r.m_Setting.m_nRunDelay, c.accepted ? c.minutes : 7) << c.minutes;
        EXPECT_EQ(r.m_Setting.m_nStopDelay, c.accepted ? c.minutes : 8) << c.minutes;
    }
}

// The refused -2 keeps the 3 minutes set before, so the run is still delayed by 3 * 60 = 180
// seconds.
TEST(DriveCommands, RefusedDelayKeepsTheDelayedRunDelayed) {
    CStandInfo r;
    r.m_Setting.m_bRunDelay = 1;
    ASSERT_TRUE(r.SetRunDelay(3));
    EXPECT_FALSE(r.SetRunDelay(-2));
    r.RunStop(true);
    EXPECT_EQ(r.m_Setting.m_nRunCountdown, 180);
    EXPECT_EQ(r.m_nControl[0], 0);
}

// Any negative countdown, not only -1, counts as idle. The state text shows standby, and the next
// delayed run or stop re-arms it, here at 120 and 60 seconds.
TEST(DriveCommands, NegativeCountdownIsIdleAndDoesNotSwallowRuns) {
    CStandInfo r;
    r.m_Setting.m_bRunDelay = 1;
    ASSERT_TRUE(r.SetRunDelay(2));
    r.m_Setting.m_nRunCountdown = -120;  // a stale negative countdown
    EXPECT_EQ(r.GetStateText(), "normal standby");
    r.RunStop(true);
    EXPECT_EQ(r.m_Setting.m_nRunCountdown, 120);

    r.m_Setting.m_bStopDelay = 1;
    ASSERT_TRUE(r.SetStopDelay(1));
    r.m_Setting.m_nStopCountdown = -7;
    r.RunStop(false);
    EXPECT_EQ(r.m_Setting.m_nStopCountdown, 60);
}

// A delay written straight into m_nRunDelay, past the setter, is held to 1 .. 999 minutes when
// armed. So -3 and INT_MIN still delay by 60 seconds, and 5000 and INT_MAX by 999 * 60 = 59940,
// while the word stays 0.
TEST(DriveCommands, DelayWrittenPastTheSetterStaysDelayedAndBounded) {
    struct Case {
        int minutes;
        int seconds;
    };
    const Case cases[] = {{-3, 60}, {INT_MIN, 60}, {5000, 999 * 60}, {INT_MAX, 999 * 60}};
    for (const Case& c : cases) {
        CStandInfo r;
        r.m_Setting.m_bRunDelay = 1;
        r.m_Setting.m_nRunDelay = c.minutes;
        r.RunStop(true);
        EXPECT_EQ(r.m_Setting.m_nRunCountdown, c.seconds) << c.minutes;
        EXPECT_EQ(r.m_nControl[0], 0) << c.minutes;
    }
}

// While the run bit is set and the status does not report running, each CheckRunTimeout adds one
// to m_nRunWait. The 10th call withdraws the run: the word drops to 0x001E and the flag is raised,
// with the counter left at 10. The 11th call sets the counter back to 0.
TEST(DriveCommands, RunWatchdogWithdrawsAnUnconfirmedRun) {
    CStandInfo r;
    r.RunStop(true);
    // The flag is cleared after the run so that the 1 seen after the 10th tick can only come from
    // the watchdog.
    r.m_bControlChanged = 0;
    for (int tick = 1; tick <= 9; ++tick) {
        r.CheckRunTimeout();
        EXPECT_EQ(r.m_nRunWait, static_cast<std::uint32_t>(tick));
        EXPECT_EQ(r.m_nControl[0] & CW_RUN, CW_RUN);
    }
    r.CheckRunTimeout();  // 10th
    EXPECT_EQ(r.m_nControl[0], 0x001E);
    EXPECT_EQ(r.m_bControlChanged, 1);
    EXPECT_EQ(r.m_nRunWait, 10u);
    r.CheckRunTimeout();  // 11th
    EXPECT_EQ(r.m_nRunWait, 0u);
}

// SW_RUNNING in m_nStatus[0] resets the counter to 0. So after five ticks and one confirmed poll,
// nine more unconfirmed ticks still leave the run bit set.
TEST(DriveCommands, RunWatchdogRestartsWhenTheDriveRuns) {
    CStandInfo r;
    r.RunStop(true);
    for (int i = 0; i < 5; ++i) r.CheckRunTimeout();
    r.m_nStatus[0] = SW_RUNNING;
    r.CheckRunTimeout();
    EXPECT_EQ(r.m_nRunWait, 0u);
    r.m_nStatus[0] = 0;
    for (int i = 0; i < 9; ++i) r.CheckRunTimeout();
    EXPECT_EQ(r.m_nControl[0] & CW_RUN, CW_RUN);
}

// GetStateText picks in this order: more than 10 unanswered polls in m_nNoReply; then a named
// fault from m_nStatus[9]; then a named alarm from m_nStatus[10]. While running it shows a stop
// countdown or else the direction, with SW_FORWARD giving clockwise. While stopped it shows a run
// countdown, otherwise standby. A fault or alarm code without a name, as for QM35 or the empty
// alarm row of 0x0018, falls through to the next rule.
TEST(WorkingCondition, EveryText) {
    struct Case {
        const char* what;
        int ident;
        std::uint32_t noReply;
        int status, fault, alarm, runCountdown, stopCountdown;
        const char* text;
    };
    const Case cases[] = {
        {"standby", 0x0101, 0, 0, 0, 0, -1, -1, "normal standby"},
        {"silent 10", 0x0101, 10, 0, 0, 0, -1, -1, "normal standby"},
        {"silent 11", 0x0101, 11, SW_RUNNING, 3, 1, -1, -1, "without communication"},
        {"silent max", 0x0101, 0xFFFFFFFFu, 0, 0, 0, -1, -1, "without communication"},
        {"fault before alarm", 0x0101, 0, SW_RUNNING, 2, 0x0001, -1, -1,
         "accelerate running overcurrent"},
        {"alarm", 0x0101, 0, SW_RUNNING, 0, 0x0001, -1, -1, "motor overloading"},
        {"fault 20 of QM25", 0x0101, 0, 0, 20, 0, -1, -1,
         "output protect signal from comparator 2"},
        {"empty alarm row", 0x0101, 0, 0, 0, 0x0018, -1, -1, "normal standby"},
        {"run forward", 0x0101, 0, SW_RUNNING | SW_FORWARD, 0, 0, -1, -1, "run at clockwise"},
        {"run reverse", 0x0101, 0, SW_RUNNING, 0, 0, -1, -1, "run at reverse"},
        {"stop countdown", 0x0101, 0, SW_RUNNING | SW_FORWARD, 0, 0, -1, 59,
         "stop after 59 seconds"},
        {"stop countdown reverse", 0x0101, 0, SW_RUNNING, 0, 0, -1, 0, "stop after 0 seconds"},
        {"run countdown", 0x0101, 0, 0, 0, 0, 120, -1, "start aferte 120 seconds"},
        {"run countdown ignored while running", 0x0101, 0, SW_RUNNING, 0, 0, 5, -1,
         "run at reverse"},
        {"stop countdown ignored while stopped", 0x0101, 0, 0, 0, 0, -1, 5, "normal standby"},
        {"QM35 has no fault names", 0x0002, 0, 0, 3, 1, -1, -1, "normal standby"},
        {"QM150 fault", 0x0103, 0, 0, 19, 0, -1, -1, "analog input is dropped"},
        {"QM250 Chinese fault", 0x0004, 0, 0, 20, 0, -1, -1, "接触器故障"},
    };
    for (const Case& c : cases) {
        CStandInfo r;
        // m_nIdent[5] picks the series and with it the fault and alarm tables: 0x0101 is QM25,
        // 0x0103 QM150, 0x0004 QM250 and 0x0002 QM35.
        r.m_nIdent[5] = c.ident;
        r.m_nNoReply = c.noReply;
        r.m_nStatus[0] = c.status;
        r.m_nStatus[9] = c.fault;
        r.m_nStatus[10] = c.alarm;
        r.m_Setting.m_nRunCountdown = c.runCountdown;
        r.m_Setting.m_nStopCountdown = c.stopCountdown;
        EXPECT_EQ(r.GetStateText(), c.text) << c.what;
    }
}
