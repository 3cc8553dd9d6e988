// The frame's 100 ms and 1000 ms ticks: silence counters and the working
// condition, status panes, the run watchdog judged on what the line did, the
// delayed run and stop, and the fault alert.
#include "Fakes.h"

namespace {

using Ticks = SupervisionFixture;

TEST_F(Ticks, EmptyListShowsEmptyPanesAndTouchesNoRecord)
{
    frame.m_nCurInverter = 0;
    frame.m_Inverter[0].m_nControl[0] = CW_RUN;  // a free slot never counts
    for (int t = 0; t < 30; ++t) {
        sup.OnTimer(2);
        if (t % 10 == 0) sup.OnTimer(1);
    }
    EXPECT_EQ(host.panes[2], "");
    EXPECT_EQ(host.panes[3], "");
    EXPECT_EQ(frame.m_Inverter[0].m_nControl[0], CW_RUN);
    EXPECT_EQ(frame.m_Inverter[0].m_bControlChanged, 0);
    EXPECT_EQ(frame.m_Inverter[0].m_nNoReply, 0u);
    EXPECT_EQ(host.raises, 0);
    EXPECT_EQ(host.listRefreshes, 30);
}

TEST_F(Ticks, PanesShowTheCurrentDrive)
{
    Listed("a", 1);
    CStandInfo& b = Listed("b", 2);
    b.m_bLastAskFailed = 0;
    b.m_nStatus[0] = SW_RUNNING | SW_FORWARD;
    frame.m_nCurInverter = 1;
    sup.OnTimer(2);
    EXPECT_EQ(host.panes[2], "b");
    EXPECT_EQ(host.panes[3], "run at clockwise");
    frame.m_nCurInverter = 5;
    sup.OnTimer(2);
    EXPECT_EQ(host.panes[2], "");
    EXPECT_EQ(host.panes[3], "");
}

TEST_F(Ticks, SilenceCounterGrowsAndSaturates)
{
    CStandInfo& d = Listed("a", 1);
    for (int t = 0; t < 10; ++t) sup.OnTimer(2);
    EXPECT_EQ(d.m_nNoReply, 10u);
    d.m_nNoReply = 0xFFFFFFFEu;
    sup.OnTimer(2);
    sup.OnTimer(2);
    EXPECT_EQ(d.m_nNoReply, 0xFFFFFFFFu);
}

// The working condition says "without communication" only when the drive has
// been silent for more than 10 ticks and its latest request went unanswered.
struct SilenceCase {
    const char* name;
    std::vector<char> events;  // a asked, r replied, s silent, t 100 ms tick
    bool without;
};

class Silence : public SupervisionFixture, public ::testing::WithParamInterface<SilenceCase> {};

TEST_P(Silence, WorkingCondition)
{
    const SilenceCase c = GetParam();
    CStandInfo& d = Listed("a", 1);
    frame.m_bPortOK = 1;
    for (char e : c.events) {
        switch (e) {
        case 'a': break;  // a request on the line: only its outcome counts
        case 'r': d.NoteReplyAccepted(); break;  // the scheduler's accepted reply
        case 's': sup.OnDriveSilent(d); break;
        default: sup.OnTimer(2); break;
        }
    }
    EXPECT_EQ(d.GetStateText() == "without communication", c.without) << d.GetStateText();
}

std::vector<char> Repeat(const std::vector<char>& part, int n)
{
    std::vector<char> out;
    for (int i = 0; i < n; ++i) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// 32 drives listed: a drive is polled about every 3 s; it answers each poll.
std::vector<char> Busy()
{
    auto e = Repeat({'t'}, 30);
    e.push_back('a');
    e.insert(e.end(), {'t', 't'});  // the poll's reply takes a while
    e.push_back('r');
    auto more = Repeat(e, 3);
    more.insert(more.end(), 25, 't');
    more.push_back('a');
    more.insert(more.end(), 3, 't');  // asked, reply not yet in
    return more;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Silence,
    ::testing::Values(SilenceCase{"answersEveryPollOfALongCycle", Busy(), false},
                      SilenceCase{"tenTicksAfterAFailure", {'a', 'r', 'a', 's', 't', 't', 't', 't', 't', 't', 't', 't', 't', 't'}, false},
                      SilenceCase{"elevenTicksAfterAFailure", {'a', 'r', 'a', 's', 't', 't', 't', 't', 't', 't', 't', 't', 't', 't', 't'}, true},
                      SilenceCase{"neverAnswered", Repeat({'a', 't', 't', 's'}, 6), true},
                      SilenceCase{"silentDriveAskedAgain", [] {
                          auto e = Repeat({'a', 't', 't', 's'}, 6);
                          e.insert(e.end(), {'a', 't'});
                          return e;
                      }(), true},
                      SilenceCase{"answeredAfterAFailureThenLeftAlone", [] {
                          auto e = Repeat({'a', 't', 't', 's'}, 6);
                          e.insert(e.end(), {'a', 't', 'r'});
                          e.insert(e.end(), 30, 't');
                          return e;
                      }(), false},
                      SilenceCase{"failedAfterAReplyInTheSameTick", [] {
                          auto e = Repeat({'t'}, 5);
                          e.insert(e.end(), {'a', 'r', 'a', 's'});
                          e.insert(e.end(), 11, 't');
                          return e;
                      }(), true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Ticks, ClosedPortCountsAsUnanswered)
{
    CStandInfo& d = Listed("a", 1);
    frame.m_bPortOK = 1;
    sup.OnTimer(2);
    d.NoteReplyAccepted();
    for (int t = 0; t < 11; ++t) sup.OnTimer(2);
    EXPECT_NE(d.GetStateText(), "without communication");
    frame.m_bPortOK = 0;
    sup.OnTimer(2);
    EXPECT_EQ(d.GetStateText(), "without communication");
}

// ---- run watchdog -----------------------------------------------------------------

struct Watchdog : public SupervisionFixture {
    CStandInfo* d = nullptr;

    void SetUp() override
    {
        d = &Listed("a", 1);
        frame.m_bPortOK = 1;
        frame.m_nCurInverter = 0;
        d->RunStop(true);  // run bit set, control write asked for
        ASSERT_EQ(d->m_bControlChanged, 1);
    }
    // The scheduler turns the change into a write request and later starts it.
    void WriteRequested()
    {
        d->m_bControlChanged = 0;
        d->m_bReqWriteControl = 1;
    }
    // The scheduler starts it: the master reports the run write sent.
    void WriteStarted()
    {
        d->m_bReqWriteControl = 0;
        sup.OnRunSent(*d);
    }
    bool Withdrawn() const { return (d->m_nControl[0] & CW_RUN) == 0; }
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i) sup.OnTimer(2);
    }
};

TEST_F(Watchdog, RunWaitingForTheLineIsNeverWithdrawn)
{
    // Another drive's upload holds the line for seconds.
    Ticks(50);
    WriteRequested();
    Ticks(50);
    EXPECT_FALSE(Withdrawn());
    EXPECT_EQ(sup.GetRunWatch(*d), RunWatch::Waiting);
}

TEST_F(Watchdog, RunWaitsForAMonitorReplyAfterItsWrite)
{
    // Three or more drives listed, or a reply lost: no monitor reply for
    // seconds after the write. Nothing is counted meanwhile.
    Ticks(3);
    WriteRequested();
    WriteStarted();
    Ticks(60);
    EXPECT_FALSE(Withdrawn());
    EXPECT_EQ(sup.GetRunWatch(*d), RunWatch::Sent);
    d->m_nStatus[0] = SW_RUNNING;
    sup.OnMonitorRead(*d);
    Ticks(20);
    EXPECT_FALSE(Withdrawn());
    EXPECT_EQ(sup.GetRunWatch(*d), RunWatch::Idle);
}

TEST_F(Watchdog, StandingReplyAfterTheWriteStartsTheGrace)
{
    WriteRequested();
    WriteStarted();
    Ticks(30);
    sup.OnMonitorRead(*d);  // status word without the running bit
    EXPECT_EQ(sup.GetRunWatch(*d), RunWatch::Counting);
    Ticks(static_cast<int>(Supervision::kRunWaitTicks) - 1);
    EXPECT_FALSE(Withdrawn());
    Ticks(1);
    EXPECT_TRUE(Withdrawn());
    EXPECT_EQ(d->m_bControlChanged, 1);
    EXPECT_EQ(d->m_nControl[0] & CW_RUN, 0) << "the next write carries no run";
}

// The grace: kRunWaitTicks frame ticks from the first monitor reply after the
// run write went out. Events between ticks: w the write sent, R a
// monitor reply that says running, S one that says standing, t a tick.
struct GraceCase {
    const char* name;
    const char* events;
    int withdrawnAt;  // the tick (counted from the write taken) that withdraws the run; 0 none
};

void PrintTo(const GraceCase& c, std::ostream* os) { *os << c.name; }

class Grace : public Watchdog, public ::testing::WithParamInterface<GraceCase> {};

TEST_P(Grace, RunIsKeptOrWithdrawn)
{
    const GraceCase c = GetParam();
    Ticks(1);
    ASSERT_EQ(sup.GetRunWatch(*d), RunWatch::Waiting);
    WriteRequested();
    int tick = 0;
    int withdrawnAt = 0;
    for (const char* e = c.events; *e != '\0'; ++e) {
        switch (*e) {
        case 'w': WriteStarted(); break;
        case 'R':
        case 'S':
            d->m_nStatus[0] = *e == 'R' ? SW_RUNNING : 0;
            sup.OnMonitorRead(*d);
            break;
        default:
            Ticks(1);
            ++tick;
            if (withdrawnAt == 0 && Withdrawn()) withdrawnAt = tick;
            break;
        }
    }
    EXPECT_EQ(withdrawnAt, c.withdrawnAt);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Grace,
    ::testing::Values(
        // One drive, polled every 100 ms, reporting running 300 ms after the run.
        GraceCase{"runningAfter300ms", "wtStSttSttRtttttttttttttt", 0},
        // ... after 700 ms: standing replies inside the grace withdraw nothing.
        GraceCase{"runningAfter700ms", "wtStStStStStStStRtttttttttttt", 0},
        // ... after 1.5 s: the grace from the first standing reply has passed.
        GraceCase{"runningAfter1500ms", "wtStStStStStStStStStStStStSt", 11},
        // Many drives listed, or replies lost: the grace waits for the first reply.
        GraceCase{"firstReplyLateSaysRunning", "wtttttttttttttttttttttttttttttRtttttttttttt", 0},
        GraceCase{"firstReplyLateSaysStanding", "wtttttttttttttttttttttttttttttStttttttttttt", 39},
        // A drive that never answers after the write: never withdrawn.
        GraceCase{"neverAnswered", "wtttttttttttttttttttttttttttttttttttttttt", 0},
        // A stop after the drive ran falls under the drive-stopped-on-its-own rule.
        GraceCase{"stopsLaterOnItsOwn", "wtRtttSttttttttttttt", 14},
        // A reply right after the write, before the frame's next tick.
        GraceCase{"replyRightAfterTheWrite", "wStttttttttttt", 10}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Watchdog, UnansweredWritesNeverWithdrawTheRun)
{
    Ticks(5);
    WriteRequested();
    Ticks(5);
    WriteStarted();
    for (int t = 1; t <= 40; ++t) {
        Ticks(1);
        ASSERT_FALSE(Withdrawn()) << "tick " << t;
        // The master sends it again after each failure, then gives up.
        if (t == 4 || t == 12) d->m_bControlChanged = 1;
        if (t == 6 || t == 14) d->m_bControlChanged = 0, d->m_bReqWriteControl = 0;
    }
    EXPECT_EQ(sup.GetRunWatch(*d), RunWatch::Sent);
}

TEST_F(Watchdog, RunOfADriveThatStoppedOnItsOwnIsWithdrawnAfterTenTicks)
{
    WriteRequested();
    WriteStarted();
    d->m_nStatus[0] = SW_RUNNING;
    sup.OnMonitorRead(*d);
    Ticks(5);
    d->m_nStatus[0] = 0;  // a later poll: standing
    Ticks(9);
    EXPECT_FALSE(Withdrawn());
    Ticks(1);
    EXPECT_TRUE(Withdrawn());
}

TEST_F(Watchdog, OnlyTheCurrentDriveIsWatched)
{
    CStandInfo& other = Listed("b", 2);
    other.m_nControl[0] = CW_RUN | CW_ENABLES;
    Ticks(100);
    EXPECT_EQ(other.m_nControl[0] & CW_RUN, CW_RUN);
}

// ---- one-second tick ------------------------------------------------------------

TEST_F(Ticks, RunDelayOfOneMinuteActsOnThe61stSecond)
{
    CStandInfo& d = Listed("a", 1);
    d.m_bLastAskFailed = 0;
    d.m_Setting.m_bRunDelay = 1;
    d.m_Setting.m_nRunDelay = 1;
    d.RunStop(true);
    ASSERT_EQ(d.m_Setting.m_nRunCountdown, 60);
    for (int s = 1; s <= 60; ++s) {
        EXPECT_EQ(d.GetStateText(), "start aferte " + std::to_string(61 - s) + " seconds");
        sup.OnTimer(1);
        ASSERT_EQ(d.m_nControl[0] & CW_RUN, 0) << "second " << s;
    }
    sup.OnTimer(1);
    EXPECT_EQ(d.m_nControl[0], CW_RUN | CW_NO_FREE_STOP | CW_NO_EM_STOP);
    EXPECT_EQ(d.m_bControlChanged, 1);
    EXPECT_EQ(d.m_Setting.m_nRunCountdown, -1);
}

TEST_F(Ticks, RunAndStopEndingTogetherLeaveTheRunCleared)
{
    CStandInfo& d = Listed("a", 1);
    d.m_nControl[0] = CW_REVERSE | CW_FAULT_RESET;
    d.m_Setting.m_nRunCountdown = 0;
    d.m_Setting.m_nStopCountdown = 0;
    sup.OnTimer(1);
    EXPECT_EQ(d.m_nControl[0], CW_REVERSE | CW_FAULT_RESET | CW_NO_FREE_STOP | CW_NO_EM_STOP);
    EXPECT_EQ(d.m_bControlChanged, 1);
    EXPECT_EQ(d.m_Setting.m_nRunCountdown, -1);
    EXPECT_EQ(d.m_Setting.m_nStopCountdown, -1);
}

TEST_F(Ticks, FaultAlertOnRisingEdgeOnly)
{
    CStandInfo& a = Listed("A", 1);
    CStandInfo& b = Listed("B", 2);
    a.m_nStatus[0] = SW_FAULT;
    b.m_nStatus[0] = SW_FAULT;
    sup.OnTimer(1);
    EXPECT_EQ(frame.logs, (std::vector<std::string>{"A B  faulty, please settle it on time!"}));
    EXPECT_EQ(host.raises, 1);
    sup.OnTimer(1);
    b.m_nStatus[0] = 0;
    sup.OnTimer(1);
    EXPECT_EQ(host.raises, 1);
    a.m_nStatus[0] = 0;
    sup.OnTimer(1);
    b.m_nStatus[0] = SW_FAULT;
    sup.OnTimer(1);
    EXPECT_EQ(host.raises, 2);
    EXPECT_EQ(frame.logs.back(), "B  faulty, please settle it on time!");
}

}  // namespace
