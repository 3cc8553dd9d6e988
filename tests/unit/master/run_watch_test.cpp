// The run watchdog against the Modbus master on an in-process line, tick by
// tick: a run asked for on the current drive, drives that take a while to
// report running, one drive or many listed. The frame's 100 ms tick runs after
// every second tick of the master, as the two timers do.
#include "MasterFixture.h"

#include "../supervision/Fakes.h"

namespace {

using mastertest::SimSerial;

// The master's host, passing the line's signals on to the supervision as the
// main window does.
class WatchHost : public mastertest::FakeHost {
public:
    Supervision* pSup = nullptr;
    void OnDriveSilent(CStandInfo& d) override
    {
        FakeHost::OnDriveSilent(d);
        pSup->OnDriveSilent(d);
    }
    void OnRunSent(CStandInfo& d) override { pSup->OnRunSent(d); }
    void OnMonitorRead(CStandInfo& d) override { pSup->OnMonitorRead(d); }
};

struct RunRig {
    explicit RunRig(int nDrives, int nStartDelayMs)
        : line(drivesim::LineConfig{115200}), port(line), core(port, host.frame.m_CommSet)
    {
        host.pSup = &sup;
        host.frame.m_CommSet.strBaud = "115200";
        for (int a = 1; a <= nDrives; ++a) {
            drivesim::DriveConfig c;
            c.nAddress = a;
            c.nIdentity = mastertest::kQM25;
            c.nStartDelayMs = a == 1 ? nStartDelayMs : 0;
            line.AddDrive(c);
            EXPECT_TRUE(host.frame.AddInverter(std::to_string(a) + "# inverter"));
            CStandInfo& d = *host.frame.m_pInverter[host.frame.m_nInverterCount - 1];
            d.m_nAddress = a;
            d.m_nIdent[5] = static_cast<int16_t>(mastertest::kQM25);
            d.m_bParamsLoaded = 1;  // polled and commanded, nothing to upload
        }
        host.frame.m_nCurInverter = 0;
        core.SetHost(&host);
        core.OpenPort();
    }

    drivesim::Line line;
    WatchHost host;
    SimSerial port;
    Tab1Core core;
    ::FakeHost shell;
    FakeClock clock;
    FakeFiles files;
    Supervision sup{host.frame, shell, clock, files};
    int nTick = 0;

    CStandInfo& Drive() { return *host.frame.m_pInverter[0]; }
    drivesim::Drive& Sim() { return *line.Find(1); }

    // One 50 ms tick of the master; every second one, the frame's tick.
    void Tick()
    {
        port.nTick = nTick;
        core.OnTimer(1);
        ++nTick;
        port.AdvanceTo(nTick * Tab1Core::kTickMs);
        line.Advance(Tab1Core::kTickMs);
        if (nTick % 2 == 0) sup.OnTimer(2);
    }
    void RunFor(int ms)
    {
        for (int t = 0; t < ms / Tab1Core::kTickMs; ++t) Tick();
    }
};

struct StartCase {
    const char* name;
    int nDrives;
    int nStartDelayMs;
    bool kept;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class RunStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(RunStart, RunIsKeptOnlyWhenTheDriveReportsRunningInTime)
{
    const StartCase c = GetParam();
    RunRig rig(c.nDrives, c.nStartDelayMs);
    rig.RunFor(4000);  // every drive polled a few times
    ASSERT_EQ(rig.Drive().GetStateText(), "normal standby");
    rig.Drive().m_nControl[1] = 5000;  // 50 Hz
    rig.Drive().RunStop(true);
    rig.RunFor(8000);

    CStandInfo& d = rig.Drive();
    std::uint16_t command = 0;
    ASSERT_TRUE(rig.Sim().Peek(drivesim::REG_COMMAND, command));
    if (c.kept) {
        EXPECT_EQ(d.m_nControl[0] & CW_RUN, CW_RUN);
        EXPECT_EQ(command & drivesim::CMD_RUN, drivesim::CMD_RUN);
        EXPECT_GT(rig.Sim().OutputFrequency(), 0);
        EXPECT_TRUE(d.IsRunning());
    } else {
        // Withdrawn, and the withdrawal written to the drive.
        EXPECT_EQ(d.m_nControl[0] & CW_RUN, 0);
        EXPECT_EQ(command & drivesim::CMD_RUN, 0);
        EXPECT_EQ(rig.Sim().OutputFrequency(), 0);
    }
    EXPECT_EQ(rig.sup.GetRunWatch(d), RunWatch::Idle);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RunStart,
    ::testing::Values(StartCase{"oneDriveAtOnce", 1, 0, true},
                      StartCase{"oneDriveAfter300ms", 1, 300, true},
                      StartCase{"oneDriveAfter700ms", 1, 700, true},
                      StartCase{"oneDriveAfter1500ms", 1, 1500, false},
                      StartCase{"sixteenDrivesAfter300ms", 16, 300, true}),
    [](const auto& p) { return std::string(p.param.name); });

// With 16 drives listed the drive's next poll comes after the grace: the run
// stays in the watch until that first reply, which says running.
TEST(RunStartTiming, ManyDrivesTheFirstReplyAfterTheGraceDecides)
{
    RunRig rig(16, 300);
    rig.RunFor(4000);
    rig.Drive().RunStop(true);
    int takenAt = -1;  // 50 ms ticks
    int endedAt = -1;
    for (int t = 0; t < 160 && endedAt < 0; ++t) {
        rig.Tick();
        const RunWatch w = rig.sup.GetRunWatch(rig.Drive());
        if (takenAt < 0 && (w == RunWatch::Sent || w == RunWatch::Counting)) takenAt = t;
        if (takenAt >= 0 && w == RunWatch::Idle) endedAt = t;
    }
    ASSERT_GE(takenAt, 0);
    ASSERT_GE(endedAt, 0);
    EXPECT_GT(endedAt - takenAt, 2 * static_cast<int>(Supervision::kRunWaitTicks))
        << "the first reply came after the grace";
    EXPECT_EQ(rig.Drive().m_nControl[0] & CW_RUN, CW_RUN);
}

}  // namespace
