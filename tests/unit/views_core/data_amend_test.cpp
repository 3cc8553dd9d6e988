// The parameter edit dialog's texts and its check of a typed value.
#include <gtest/gtest.h>

#include "ViewsFixtures.h"
#include "app/FrameCommands.h"
#include "views/DataAmendCore.h"

namespace {

// Group and index of a parameter, in the form the frame's current group and edit fields take them.
struct Parameter {
    int group;
    int index;
};

// QM25 parameters.
constexpr Parameter kF0_05 = {0, 5};    // three decimals, 0 to 30, no unit, any time
constexpr Parameter kF1_37 = {1, 37};   // two decimals, 0 to 650 Hz, any time
constexpr Parameter kF0_15 = {0, 15};   // hidden password
constexpr Parameter kFA_01 = {10, 1};   // two decimals, kW, only while stopped
constexpr Parameter kFU_52 = {18, 52};  // read only
constexpr Parameter kFn_00 = {16, 0};   // factory password, 0 to 9999

// Each rig lists one QM25 drive named A. drive is declared after frame, so it binds to the record
// AddDrive makes once frame exists.
struct Rig {
    MainFrameState frame;
    CStandInfo& drive = AddDrive(frame, "A", kIdentQM25);
    // Puts the parameter into the frame's current group and edit fields, then takes the target
    // from CurrentAmendTarget, the way the dialog does when it opens.
    AmendTarget Target(Parameter p)
    {
        frame.m_nCurGroup = p.group;
        frame.m_nEditParam = p.index;
        return CurrentAmendTarget(frame);
    }
};

TEST(DataAmend, Texts)
{
    Rig r;
    // F0-05 has three decimals, so raw 1105 reads 1.105. The dialog's texts show "Null" where the
    // parameter has no unit.
    r.drive.SetParamRaw(1105, kF0_05.group, kF0_05.index);
    AmendTexts t = MakeAmendTexts(r.Target(kF0_05));
    EXPECT_EQ(t.strName, r.drive.GetParamName(0, 5));
    EXPECT_EQ(t.strRange, "0～30");
    EXPECT_EQ(t.strValue, "1.105");
    EXPECT_EQ(t.strUnit, "Null");

    // FA-01 has two decimals, so raw 750 shows as 7.5 with the trailing zero dropped.
    r.drive.SetParamRaw(750, kFA_01.group, kFA_01.index);
    t = MakeAmendTexts(r.Target(kFA_01));
    EXPECT_EQ(t.strRange, "0.4～500");
    EXPECT_EQ(t.strValue, "7.5");
    EXPECT_EQ(t.strUnit, "Kw");

    // A hidden parameter masks its value but still shows its range.
    t = MakeAmendTexts(r.Target(kF0_15));
    EXPECT_EQ(t.strValue, "*****");
    EXPECT_EQ(t.strRange, "0～9999");

    // A frame with no drive gives a target for which every text is empty.
    MainFrameState empty;
    t = MakeAmendTexts(CurrentAmendTarget(empty));
    EXPECT_EQ(t.strName, "");
    EXPECT_EQ(t.strRange, "");
    EXPECT_EQ(t.strValue, "");
    EXPECT_EQ(t.strUnit, "");
}

// One edit: the typed text, the parameter, whether the drive is running, the expected outcome and
// the raw value afterwards.
struct ApplyCase {
    const char* text;
    Parameter param;
    bool running;
    AmendOutcome outcome;
    int stored;  // raw value afterwards (the parameter starts at 77)
};

// Blank text closes without a change, and surrounding spaces are ignored. At two decimals ".5"
// stores 50 and "5." stores 500. A comma, trailing letters or an exponent make the text not a
// number. "30.001" is just over F0-05's upper bound of 30, and 23158 is over Fn-00's 9999.
const ApplyCase kApplyCases[] = {
    {"", kF1_37, false, AmendOutcome::Closed, 77},
    {"   ", kF1_37, false, AmendOutcome::Closed, 77},
    {"0.53", kF1_37, false, AmendOutcome::Stored, 53},
    {"1.05", kF1_37, false, AmendOutcome::Stored, 105},
    {" 1.05 ", kF1_37, false, AmendOutcome::Stored, 105},
    {".5", kF1_37, false, AmendOutcome::Stored, 50},
    {"5.", kF1_37, false, AmendOutcome::Stored, 500},
    {"+0.39", kF1_37, false, AmendOutcome::Stored, 39},
    {"1.105", kF0_05, false, AmendOutcome::Stored, 1105},
    {"abc", kF1_37, false, AmendOutcome::NotANumber, 77},
    {"1,5", kF1_37, false, AmendOutcome::NotANumber, 77},
    {"12abc", kF1_37, false, AmendOutcome::NotANumber, 77},
    {"1e3", kF1_37, false, AmendOutcome::NotANumber, 77},
    {"5", kFU_52, false, AmendOutcome::ReadOnly, 77},
    {"5", kFA_01, true, AmendOutcome::Running, 77},
    {"5", kFA_01, false, AmendOutcome::Stored, 500},
    {"30.001", kF0_05, false, AmendOutcome::OutOfRange, 77},
    {"-1", kF0_05, false, AmendOutcome::OutOfRange, 77},
    {"23158", kFn_00, false, AmendOutcome::OutOfRange, 77},
};

TEST(DataAmend, ApplyChecksStoresAndQueues)
{
    for (const ApplyCase& c : kApplyCases) {
        // A fresh rig for each case, so no queued write or status bit carries over from one case
        // to the next.
        Rig r;
        // Starting at 77 makes any stray store show up in the stored-value check.
        r.drive.SetParamRaw(77, c.param.group, c.param.index);
        // Sets the running bit in the status word that FA-01's stopped-only check reads.
        if (c.running) r.drive.m_nStatus[0] |= SW_RUNNING;
        const AmendTarget target = r.Target(c.param);
        const AmendOutcome outcome = ApplyAmend(r.frame, target, c.text);
        EXPECT_EQ(outcome, c.outcome) << '"' << c.text << '"';
        EXPECT_EQ(r.drive.GetParam(c.param.group, c.param.index), c.stored) << '"' << c.text << '"';
        ParamWrite w;
        // A stored edit queues a write with the same group, index and value. It also copies the
        // value into the frame's write field and raises the drive's write request flag.
        if (outcome == AmendOutcome::Stored) {
            ASSERT_TRUE(r.drive.GetNextParamWrite(w)) << c.text;
            EXPECT_EQ(w.nGroup, c.param.group);
            EXPECT_EQ(w.nIndex, c.param.index);
            EXPECT_EQ(w.nValue, c.stored);
            EXPECT_EQ(r.frame.m_nWriteValue, c.stored);
            EXPECT_EQ(r.drive.m_bReqWriteParam, 1);
        } else {
            // A refused or closed edit leaves the queue empty and the request flag clear.
            EXPECT_FALSE(r.drive.GetNextParamWrite(w)) << c.text;
            EXPECT_EQ(r.drive.m_bReqWriteParam, 0);
        }
        // Of the outcomes in this table, only NotANumber keeps the dialog open, so the user can
        // type again.
        EXPECT_EQ(AmendCloses(outcome), outcome != AmendOutcome::NotANumber) << c.text;
    }
}

TEST(DataAmend, ANinthWaitingEditIsRefusedAndStoresNothing)
{
    Rig r;
    const AmendTarget target = r.Target(kF1_37);
    // Fills the queue with PARAM_WRITE_QUEUE accepted edits typed "1", "2" and so on. At F1-37's
    // two decimals the last one is stored as that count times 100, which the check below expects
    // to be 800.
    for (int i = 0; i < CStandInfo::PARAM_WRITE_QUEUE; ++i)
        ASSERT_EQ(ApplyAmend(r.frame, target, std::to_string(i + 1)), AmendOutcome::Stored);
    // With the queue full, the edit is refused without touching the stored value or the queue. The
    // dialog stays open and shows its own message.
    EXPECT_EQ(ApplyAmend(r.frame, target, "42"), AmendOutcome::QueueFull);
    EXPECT_EQ(r.drive.GetParam(1, 37), 800);
    EXPECT_EQ(r.drive.GetParamWriteCount(), CStandInfo::PARAM_WRITE_QUEUE);
    EXPECT_FALSE(AmendCloses(AmendOutcome::QueueFull));
    EXPECT_STREQ(AmendOutcomeText(AmendOutcome::QueueFull), kAmendQueueFullText);
}

// The dialog keeps the drive and parameter it opened for, whatever the frame's
// fields become while it is open.
TEST(DataAmend, TheEditGoesToTheDriveAndParameterEdited)
{
    Rig r;
    CStandInfo& other = AddDrive(r.frame, "B", kIdentQM25);
    // The target is taken while drive A and F1-37 are current. The frame's fields are then moved
    // to another drive, group and parameter.
    const AmendTarget target = r.Target(kF1_37);
    r.frame.m_nCurInverter = 1;
    r.frame.m_nCurGroup = 2;
    r.frame.m_nEditParam = 3;
    // The value still goes to A's F1-37 (12.34 at two decimals is 1234), and drive B gets neither
    // a write nor a stored value.
    EXPECT_EQ(ApplyAmend(r.frame, target, "12.34"), AmendOutcome::Stored);
    EXPECT_EQ(r.drive.GetParam(1, 37), 1234);
    EXPECT_EQ(other.GetParamWriteCount(), 0);
    EXPECT_EQ(other.GetParam(2, 3), 0);

    // The drive disconnected while the dialog was open: nothing is stored,
    // neither in the freed slot nor in a new drive that took it.
    r.frame.m_nCurInverter = 0;
    // Disconnect removes the current drive, index 0, which frees A's slot.
    ASSERT_EQ(Disconnect(r.frame).result, CommandResult::Done);
    // Listing a new drive reuses the same record, as the address check confirms. So the target
    // cannot tell the old drive from the new one by the record alone.
    CStandInfo& taker = AddDrive(r.frame, "A", kIdentQM25);
    ASSERT_EQ(&taker, &r.drive);
    // The stale target makes the edit close as if nothing had been typed, and the new drive gets
    // no write.
    EXPECT_EQ(ApplyAmend(r.frame, target, "5"), AmendOutcome::Closed);
    EXPECT_EQ(taker.GetParam(0, 8), 0);
    EXPECT_EQ(taker.GetParamWriteCount(), 0);
}

TEST(DataAmend, MessagesAndClosing)
{
    struct Row {
        AmendOutcome outcome;
        const char* text;
        bool closes;
    };
    // A null text means the outcome has no message. Among these rows, only NotANumber keeps the
    // dialog open.
    const Row rows[] = {
        {AmendOutcome::Closed, nullptr, true},
        {AmendOutcome::Stored, nullptr, true},
        {AmendOutcome::ReadOnly, "operation fail! The parameter is read only.", true},
        {AmendOutcome::Running, "operation fail! The parameter is unchangeable in running.", true},
        {AmendOutcome::OutOfRange, "operation fail! The data is out of range.", true},
        {AmendOutcome::NotANumber, "operation fail! The data is not a number.", false},
    };
    for (const Row& row : rows) {
        if (row.text == nullptr)
            EXPECT_EQ(AmendOutcomeText(row.outcome), nullptr);
        else
            EXPECT_STREQ(AmendOutcomeText(row.outcome), row.text);
        EXPECT_EQ(AmendCloses(row.outcome), row.closes);
    }
}

}  // namespace
