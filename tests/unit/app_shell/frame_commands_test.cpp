/*
 * Tests the frame commands run, stop, fault reset and disconnect against a frame whose AddLog
 * calls are recorded. Each command acts on the drive at m_nCurInverter; run and stop first check
 * m_nControlLock and refuse before any drive is looked up. Drives get a series through identity
 * word 5, and the series decides how many parameter groups the current drive has, which Disconnect
 * checks when it picks the new current drive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/FrameCommands.h"

namespace {

class LoggingFrame : public MainFrameState {
public:
    std::vector<std::string> log;
    // Records each log line in order, so tests can compare the exact text a command logged.
    void AddLog(const std::string& text) override { log.push_back(text); }
};

// Adds a drive whose identity word names the series at catalogue row nSeries.
CStandInfo* AddDrive(LoggingFrame& frame, const std::string& name, int nSeries)
{
    EXPECT_TRUE(frame.AddInverter(name));
    CStandInfo* record = nullptr;
    // The drive just added is the last listed one, at position count - 1.
    EXPECT_TRUE(frame.GetInverterAt(static_cast<unsigned>(frame.GetInverterCount() - 1), record));
    // E.g. nSeries 3 (kQM150) gives the identity word 0x0103.
    record->m_nIdent[5] = 0x0100 | nSeries;
    return record;
}

// Catalogue rows used below; the tests expect 19 parameter groups for QM25, 14 for QM150, 16 for
// QM250 and none for QM35.
constexpr int kQM25 = 1, kQM35 = 2, kQM150 = 3, kQM250 = 4;

}  // namespace

TEST(FrameCommands, RunAndStopUnderEachControlAuthority)
{
    struct Case {
        int lock;
        bool allowed;
    };
    // Run and stop are allowed only under CtrlAllowAll and CtrlRunStopOnly; CtrlFrequencyOnly
    // refuses them like CtrlProhibitAll.
    const Case cases[] = {
        {CtrlAllowAll, true},
        {CtrlProhibitAll, false},
        {CtrlFrequencyOnly, false},
        {CtrlRunStopOnly, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lock);
        LoggingFrame frame;
        CStandInfo* drive = AddDrive(frame, "A", kQM25);
        drive->m_nControl[0] = CW_REVERSE;
        frame.m_nControlLock = c.lock;

        EXPECT_EQ(RunInverter(frame), c.allowed ? CommandResult::Done : CommandResult::Refused);
        if (c.allowed) {
            // Run replaces the whole control word, so the reverse bit set beforehand is gone.
            EXPECT_EQ(drive->m_nControl[0], CW_RUN | CW_ENABLES);  // forward
            EXPECT_EQ(drive->m_bControlChanged, 1);
        } else {
            EXPECT_EQ(drive->m_nControl[0], CW_REVERSE);
            EXPECT_EQ(drive->m_bControlChanged, 0);
        }
        // The changed flag is cleared so stop is shown to set it on its own.
        drive->m_bControlChanged = 0;
        EXPECT_EQ(StopInverter(frame), c.allowed ? CommandResult::Done : CommandResult::Refused);
        EXPECT_EQ(drive->m_nControl[0], c.allowed ? CW_ENABLES : CW_REVERSE);
        EXPECT_EQ(drive->m_bControlChanged, c.allowed ? 1 : 0);

        // Faulty reset is never restricted.
        EXPECT_EQ(FaultReset(frame), CommandResult::Done);
        EXPECT_NE(drive->m_nControl[0] & CW_FAULT_RESET, 0);
    }
}

TEST(FrameCommands, RunWithADelayArmedStartsTheCountdown)
{
    LoggingFrame frame;
    CStandInfo* drive = AddDrive(frame, "A", kQM25);
    frame.m_nControlLock = CtrlRunStopOnly;
    drive->m_Setting.m_bRunDelay = 1;
    drive->m_Setting.m_nRunDelay = 2;
    // A 2-minute run delay gives a countdown of 120, i.e. 2 × 60; run is still Done, but the run
    // bit waits for the countdown.
    EXPECT_EQ(RunInverter(frame), CommandResult::Done);
    EXPECT_EQ(drive->m_Setting.m_nRunCountdown, 120);
    EXPECT_EQ(drive->m_nControl[0] & CW_RUN, 0);
}

TEST(FrameCommands, NothingHappensWithoutACurrentDrive)
{
    LoggingFrame frame;
    // With an empty list every command gives NoDrive, slot 0's control word stays 0 and nothing is
    // logged.
    EXPECT_EQ(RunInverter(frame), CommandResult::NoDrive);
    EXPECT_EQ(StopInverter(frame), CommandResult::NoDrive);
    EXPECT_EQ(FaultReset(frame), CommandResult::NoDrive);
    EXPECT_EQ(Disconnect(frame).result, CommandResult::NoDrive);
    EXPECT_EQ(frame.m_Inverter[0].m_nControl[0], 0);
    EXPECT_TRUE(frame.log.empty());
    // The refusal comes before the look for a drive, as the command's message box does.
    frame.m_nControlLock = CtrlProhibitAll;
    EXPECT_EQ(RunInverter(frame), CommandResult::Refused);
    // A current index outside the list.
    AddDrive(frame, "A", kQM25);
    frame.m_nControlLock = CtrlAllowAll;
    // With one drive, current index 1 equals the count and -1 lies below the list; both give
    // NoDrive and the drive stays listed.
    frame.m_nCurInverter = 1;
    EXPECT_EQ(RunInverter(frame), CommandResult::NoDrive);
    EXPECT_EQ(Disconnect(frame).result, CommandResult::NoDrive);
    frame.m_nCurInverter = -1;
    EXPECT_EQ(Disconnect(frame).result, CommandResult::NoDrive);
    EXPECT_EQ(frame.GetInverterCount(), 1);
}

TEST(FrameCommands, DisconnectOfTheThirdOfFourDrives)
{
    LoggingFrame frame;
    AddDrive(frame, "A", kQM25);
    AddDrive(frame, "B", kQM150);
    CStandInfo* c = AddDrive(frame, "C", kQM250);
    AddDrive(frame, "D", kQM25);
    frame.m_nCurInverter = 2;
    frame.m_nCurPage = PageParameters;
    frame.m_nCurGroup = 5;
    frame.m_bListChanged = 0;

    // Removing list position 2 of 4 moves D up; the current index goes back to 0 and the list is
    // marked changed.
    const auto out = Disconnect(frame);
    EXPECT_EQ(out.result, CommandResult::Done);
    EXPECT_EQ(out.strName, "C");
    // pRemoved is the removed drive's record in its slot storage.
    EXPECT_EQ(out.pRemoved, c);
    ASSERT_EQ(frame.GetInverterCount(), 3);
    EXPECT_EQ(frame.GetInverterName(0), "A");
    EXPECT_EQ(frame.GetInverterName(1), "B");
    EXPECT_EQ(frame.GetInverterName(2), "D");
    EXPECT_EQ(frame.m_nCurInverter, 0);
    EXPECT_EQ(frame.m_bListChanged, 1);
    EXPECT_EQ(frame.m_nCurPage, PageParameters);
    // A, now current, is QM25 with 19 groups, so page and group 5 stay as they were.
    EXPECT_EQ(frame.m_nCurGroup, 5);  // QM25 has 19 groups
    EXPECT_EQ(frame.log, std::vector<std::string>{
                             "cut the connection C, and cancel it from the equipments list"});
}

TEST(FrameCommands, DisconnectResetsAGroupOutsideTheNewCurrentDrivesSet)
{
    struct Case {
        int firstSeries;  // the drive that becomes current
        int group;
        int groupAfter;
    };
    // The group is kept when it is below the new current drive's group count and reset to 0
    // otherwise: QM150 keeps 13 and resets 14; QM35, with no set, resets any group.
    const Case cases[] = {
        {kQM25, 18, 18},   // 19 groups
        {kQM150, 13, 13},  // 14 groups
        {kQM150, 14, 0},
        {kQM250, 15, 15},  // 16 groups
        {kQM250, 16, 0},
        {kQM35, 1, 0},     // no parameter set
        {kQM35, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        LoggingFrame frame;
        AddDrive(frame, "first", c.firstSeries);
        AddDrive(frame, "second", kQM25);
        frame.m_nCurInverter = 1;
        frame.m_nCurPage = PageParameters;
        frame.m_nCurGroup = c.group;
        ASSERT_EQ(Disconnect(frame).result, CommandResult::Done);
        EXPECT_EQ(frame.m_nCurGroup, c.groupAfter);
        EXPECT_EQ(frame.m_nCurPage, PageParameters);
    }
    // The last drive leaves: no set at all.
    LoggingFrame frame;
    AddDrive(frame, "only", kQM25);
    frame.m_nCurGroup = 3;
    // With the list empty there is no current drive, so the group goes back to 0.
    ASSERT_EQ(Disconnect(frame).result, CommandResult::Done);
    EXPECT_EQ(frame.GetInverterCount(), 0);
    EXPECT_EQ(frame.m_nCurGroup, 0);
}
