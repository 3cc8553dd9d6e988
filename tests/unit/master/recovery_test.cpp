// The master getting back on its feet tick by tick: an upload given up while
// the line was bad, a port lost or missing, a register-block read whose drive
// left the list, a download cut by a closed port.
#include "MasterChecks.h"

#include <algorithm>

using namespace mastertest;

namespace {

// Follows a reason that has no full stop of its own.
const std::string kRetry = ". The program tries again every 2 seconds.";

// Changes the simulator's first writable parameter of every group.
int ChangeSimValues(const CStandInfo& d, drivesim::Drive& sim)
{
    // Walks each group in order, skips read-only parameters and flips the low bit of the first
    // writable one in the simulator, then breaks to the next group. The count is the number of
    // groups changed, and a group with no writable parameter adds nothing. The flip starts from
    // the master's loaded value, so afterwards the master's copy and the drive differ in each
    // changed group. Example: a loaded 0x0102 becomes 0x0103 in the simulator.
    int changed = 0;
    for (int g = 0; g < d.GetGroupCount(); ++g)
        for (int i = 0; i < d.GetGroupSize(g); ++i) {
            if (d.GetParamAttr(g, i).nAccess == ACCESS_READONLY)
                continue;
            // The group goes in the high byte and the index in the low byte, so group 2, parameter
            // 5 is register 0x0205.
            const uint16_t reg = static_cast<uint16_t>((g << 8) | i);
            sim.Poke(reg, static_cast<uint16_t>((d.GetParam(g, i) & 0xFFFF) ^ 1));
            ++changed;
            break;
        }
    return changed;
}

// The master's own notices (the boxes the page shows).
struct Notices {
    // The callback captures this, so a Notices must stay in place while its master can still raise
    // notices.
    explicit Notices(Master& m)
    {
        m.core.SetNotice([this](const std::string& t) { texts.push_back(t); });
    }
    std::vector<std::string> texts;
};

}  // namespace

TEST(Recovery, UploadGivenUpOnABadLineCompletesOnceTheLineIsClean)
{
    struct Case {
        const char* name;
        int nBaud;
        drivesim::KnobKind kind;
        int nValue;
        // The Babble case also needs nValue, which is copied into the knob along with the kind.
        int nMs;  // the line is bad at least this long, and until the upload is given up
    };
    const Case cases[] = {
        {"drive silent for 2 s", 115200, drivesim::KnobKind::Silence, 0, 2000},
        {"noise for 2.3 s at 9600 baud", 9600, drivesim::KnobKind::Babble, 300, 2300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Master m(drivesim::LineConfig{c.nBaud});
        drivesim::Drive* sim = m.AddSimDrive(1, kQM25);
        CStandInfo& d = m.AddListed("pump", 1, kQM25, true);
        // Waits until the upload has begun and passed position 3, so the fault hits an upload
        // already under way.
        ASSERT_TRUE(m.TickUntil([&] { return m.host.HasLog("pump start lead-in datas."); }, 20));
        ASSERT_TRUE(m.TickUntil([&] { return !m.host.positions.empty() && m.host.positions.back() >= 3; }, 200));
        drivesim::Knob knob;
        knob.kind = c.kind;
        knob.nValue = c.nValue;
        sim->Knobs().Add(knob);
        const int badFrom = m.nTick;
        // Both conditions must hold: the line has been bad for at least nMs, turned into ticks by
        // dividing by kTickMs, and the upload has been logged as given up. This keeps the line bad
        // until the give-up.
        ASSERT_TRUE(m.TickUntil(
            [&] {
                return m.nTick - badFrom >= c.nMs / Tab1Core::kTickMs &&
                       m.host.HasLog("pump lead-in datas failed and were given up.");
            },
            2000));
        // Clearing the knobs makes the line clean. The upload must then be asked for again exactly
        // once and finish exactly once, with values matching the drive.
        sim->Knobs().Clear();
        ASSERT_TRUE(m.TickUntil([&] { return d.m_bParamsLoaded == 1; }, 3000));
        ExpectParamsEqualSim(d, *sim);
        EXPECT_EQ(m.host.CountLog("pump lead-in datas asked for again."), 1);
        EXPECT_EQ(m.host.CountLog("pump finishing all lead-in datas."), 1);
    }
}

TEST(Recovery, PortMissingAtStartIsOpenedOnceItAppears)
{
    Master m;
    Notices notices(m);
    int opened = 0;
    m.core.SetOnOpened([&](int, const std::string&) { ++opened; });
    // As at start-up: the page opens its port before it has its host.
    m.core.ClosePort();
    m.port.bFailOpen = true;
    m.core.SetHost(nullptr);
    m.core.OpenPort();
    m.core.SetHost(&m.host);
    const std::string failure = "COM1 could not be opened" + kRetry;
    ASSERT_EQ(notices.texts, std::vector<std::string>{failure});
    m.Tick();
    EXPECT_EQ(m.host.logs, std::vector<std::string>{failure});

    // Tried again every 40 ticks, quietly.
    const int tries = m.port.nOpenTries;
    // With a retry every 40 ticks, 200 ticks give 5 tries. The notice and the log still count one,
    // so repeated failures stay quiet and the port stays marked not OK.
    m.Ticks(200);
    EXPECT_EQ(m.port.nOpenTries - tries, 5);
    EXPECT_EQ(notices.texts.size(), 1u);
    EXPECT_EQ(m.host.CountLog(failure), 1);
    EXPECT_EQ(m.host.frame.m_bPortOK, 0);

    m.port.bFailOpen = false;
    // A limit of 41 ticks covers one full retry interval.
    ASSERT_TRUE(m.TickUntil([&] { return m.host.frame.m_bPortOK == 1; }, 41));
    EXPECT_EQ(opened, 1);
    m.Ticks(100);
    // The successful open is the sixth try, and nothing tries after it.
    EXPECT_EQ(m.port.nOpenTries - tries, 6);  // open: no more tries
}

TEST(Recovery, LostPortIsReportedOnceAndAgainOnlyAfterItWasOpen)
{
    Master m;
    Notices notices(m);
    m.AddSimDrive(1, kQM25);
    m.AddLoaded("pump", 1, kQM25);
    m.Ticks(4);
    const std::string lost = std::string(SimSerial::kLostText) + kRetry;
    const std::string failed = "COM1 could not be opened" + kRetry;

    // The unplug is told once. The failed reopens that follow over 200 ticks are neither noticed
    // nor logged as open failures.
    m.port.Unplug();
    m.Tick();
    m.port.bFailOpen = true;  // the device stays away
    m.Ticks(200);
    EXPECT_EQ(notices.texts, std::vector<std::string>{lost});
    EXPECT_EQ(m.host.CountLog(lost), 1);
    EXPECT_EQ(m.host.CountLog(failed), 0);

    // A reopen the user asks for tells its failure, told or not.
    m.host.frame.m_bReopenPort = 1;
    m.Tick();
    EXPECT_EQ(notices.texts, (std::vector<std::string>{lost, failed}));
    EXPECT_EQ(m.host.CountLog(failed), 1);

    // Back, then lost again: told again.
    m.port.bFailOpen = false;
    const size_t before = m.port.sent.size();
    ASSERT_TRUE(m.TickUntil([&] { return m.host.frame.m_bPortOK == 1; }, 41));
    m.Ticks(4);
    // A function 0x03 frame for 0x3210 sent after the reopen shows that polling resumed. Only
    // after this open does a second unplug get told again.
    EXPECT_GE(FindFrame(m, 0x03, 0x3210, before), 0);  // polling again
    m.port.Unplug();
    m.Ticks(2);
    EXPECT_EQ(notices.texts, (std::vector<std::string>{lost, failed, lost}));
    EXPECT_EQ(m.host.CountLog(lost), 2);
}

TEST(Recovery, NoRetryWhileTheTerminalHoldsThePort)
{
    for (bool reopenAsked : {false, true}) {
        SCOPED_TRACE(reopenAsked ? "reopen asked for meanwhile" : "no reopen asked for");
        Master m;
        m.port.Unplug();
        // The tick after the unplug puts the master into its lost state, where it would normally
        // retry. Holding for the terminal must stop that.
        m.Tick();  // lost: the master would try again
        m.core.ClosePort();
        m.core.SetTerminalHold(true);
        m.host.frame.m_bReopenPort = reopenAsked ? 1 : 0;
        const int tries = m.port.nOpenTries;
        m.Ticks(200);
        EXPECT_EQ(m.port.nOpenTries, tries);
        EXPECT_FALSE(m.port.bOpen);
        // The reopen request is kept, not dropped, while the terminal holds the port.
        EXPECT_EQ(m.host.frame.m_bReopenPort, reopenAsked ? 1 : 0);

        m.core.SetTerminalHold(false);
        // On release, a pending reopen opens the port on the next tick and clears the flag.
        // Without one, the port waits for the regular retry, up to 40 ticks.
        ASSERT_TRUE(m.TickUntil([&] { return m.port.bOpen; }, reopenAsked ? 1 : 40));
        EXPECT_EQ(m.host.frame.m_bReopenPort, 0);
    }
}

TEST(Recovery, PortClosedOnPurposeIsNotRetried)
{
    Master m;
    const int tries = m.port.nOpenTries;
    m.core.ClosePort();
    m.Ticks(200);
    // An on-purpose close leaves the try count unchanged and writes no log.
    EXPECT_EQ(m.port.nOpenTries, tries);
    EXPECT_TRUE(m.host.logs.empty());
}

TEST(Recovery, DriveRemovedWhileARegisterBlockReadIsParkedOnItCancelsTheRead)
{
    enum Way { Removed, Reused, RemovedWhilePortClosed };
    for (Way way : {Removed, Reused, RemovedWhilePortClosed}) {
        SCOPED_TRACE(way == Removed ? "removed" : way == Reused ? "another drive added into its slot"
                                                                : "removed while the port is closed");
        drivesim::LineConfig lc{115200};
        lc.nFreeArea = 100;
        Master m(lc);
        m.AddSimDrive(1, kQM25);
        m.AddSimDrive(2, kQM25);
        m.AddSimDrive(3, kQM25);
        m.AddLoaded("a", 1, kQM25);
        m.AddLoaded("b", 2, kQM25);
        m.Ticks(4);
        MainFrameState& f = m.StartWaveRead(50);
        int parked = -1;
        // Looks for a drive whose register-block read is parked, flagged but not started, within
        // 10 ticks. The wave must not have started, so the read is still only parked.
        ASSERT_TRUE(m.TickUntil(
            [&] {
                for (int i = 0; i < f.m_nInverterCount; ++i)
                    if (f.m_pInverter[i]->m_bReqRegisterBlock == 1)
                        parked = i;
                return parked >= 0;
            },
            10));
        ASSERT_EQ(f.m_bWaveStart, 0);
        const std::string name = f.m_pInverter[parked]->m_strName;
        // In this case the port is already lost when the drive is removed.
        if (way == RemovedWhilePortClosed) {
            m.port.Unplug();
            m.Tick();
        }
        ASSERT_TRUE(f.RemoveInverterAt(static_cast<unsigned>(parked)));
        if (way == Reused)
            m.AddLoaded("c", 3, kQM25);
        const size_t from = m.port.sent.size();
        // A single tick must clear the busy flag and log the cancel. Over the next 30 ticks there
        // must be no 0x03 request for 0x4000, no failure notice and no repeated cancel log. No
        // remaining drive, including one added into the freed slot, may carry the request flag.
        m.Tick();
        EXPECT_EQ(f.m_bWaveBusy, 0);
        EXPECT_EQ(m.host.CountLog(name + " removed from the list, register block read cancelled."), 1);
        m.Ticks(30);
        EXPECT_EQ(FindFrame(m, 0x03, 0x4000, from), -1);
        EXPECT_TRUE(m.host.notices.empty());  // no "data extraction failed!"
        EXPECT_EQ(m.host.CountLog(name + " removed from the list, register block read cancelled."), 1);
        for (int i = 0; i < f.m_nInverterCount; ++i)
            EXPECT_EQ(f.m_pInverter[i]->m_bReqRegisterBlock, 0);
    }
}

TEST(Recovery, DownloadDroppedByAClosedPortRunsAgainOnceThePortIsBack)
{
    struct Case {
        const char* name;
        bool lost;     // else the port is lent to the terminal
        bool oneByOne;  // dropped while a refused block is written one parameter at a time
    };
    const Case cases[] = {
        {"device lost", true, false},
        {"port lent to the terminal", false, false},
        {"device lost while writing one at a time", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drivesim::LineConfig lc{115200};
        // With strict read-only checking the drive refuses blocks that contain a read-only
        // register, which makes the master write those parameters one at a time.
        lc.bStrictReadOnly = c.oneByOne;  // every block with a read-only register is refused
        Master m(lc);
        drivesim::Drive* sim = m.AddSimDrive(1, kQM25);
        CStandInfo& d = m.AddLoaded("pump", 1, kQM25);
        m.Ticks(4);
        // Each changed group gives the download something to write, and at least 15 groups must
        // differ.
        ASSERT_GE(ChangeSimValues(d, *sim), 15);
        d.m_bReqDownload = 1;
        // Waits until the download is part way through: in the write-one phase at group 9 or
        // later, or past position 5.
        ASSERT_TRUE(m.TickUntil(
            [&] {
                if (c.oneByOne)
                    return m.core.m_nWritePhase == Tab1Core::kPhaseWriteOne && m.core.m_nDownGroup >= 9;
                return !m.host.positions.empty() && m.host.positions.back() >= 5;
            },
            400));
        if (c.lost) {
            m.port.Unplug();
        } else {
            m.core.ClosePort();
            m.core.SetTerminalHold(true);
        }
        m.Ticks(2);
        EXPECT_TRUE(m.host.HasLog("pump parameters inputting operation stopped: the serial port was closed."));
        // The request flag stays set after the stop, which is what makes the download run again
        // once the port is open.
        EXPECT_EQ(d.m_bReqDownload, 1);
        if (!c.lost) {
            m.Ticks(100);
            m.core.SetTerminalHold(false);
            m.core.OpenPort();  // the terminal gives the port back
        }
        ASSERT_TRUE(
            m.TickUntil([&] { return m.host.HasLog("pump Finishing all parameters inputting operation"); }, 1500));
        // The start is logged twice, once for the dropped run and once for the rerun, while the
        // finish is logged once.
        EXPECT_EQ(m.host.CountLog("pump Start input all functuion datas into inverter."), 2);
        EXPECT_EQ(m.host.CountLog("pump Finishing all parameters inputting operation"), 1);
        ExpectParamsEqualSim(d, *sim);
        for (const std::string& line : m.host.logs)
            EXPECT_EQ(line.find(" Write "), std::string::npos) << line;
    }
}
