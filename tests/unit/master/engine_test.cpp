// The transaction engine on the wire: frames per kind, reply words, block
// splitting, resends, time-outs and the identification probe.
#include "MasterFixture.h"

using namespace mastertest;

namespace {

// Runs the bus scan's hand-shake for one address on an empty list until the
// probe has answered.
void Probe(Master& m, int address)
{
    ScanState& scan = m.host.frame.m_Scan;
    scan.bScanning = 1;
    scan.bScanRequest = 1;
    scan.nStartAddr = address;
    scan.nTried = 0;
    scan.bFound = 0;
    scan.bNoReply = 0;
    ASSERT_TRUE(m.TickUntil([&] { return scan.bFound == 1 || scan.bNoReply == 1; }, 100));
}

}  // namespace

TEST(Engine, MonitorPollFrameAndSignExtendedWords)
{
    Master m;
    drivesim::Drive* sim = m.AddSimDrive(1, kQM25);
    sim->Poke(0x3215, 0xFF38);  // output current
    sim->Poke(0x3217, 0x7FFF);  // output voltage
    sim->Poke(0x321A, 0xFFFF);  // alarm word
    CStandInfo& d = m.AddListed("pump", 1, kQM25, false);
    m.Ticks(2);
    ASSERT_FALSE(m.port.sent.empty());
    EXPECT_EQ(Hex(m.port.sent[0].bytes), "01 03 32 10 00 0B 0B 70");
    EXPECT_EQ(m.port.sent[0].nTick, 0);
    EXPECT_EQ(d.m_nStatus[5], -200);
    EXPECT_EQ(d.m_nStatus[7], 32767);
    EXPECT_EQ(d.m_nStatus[10], -1);
}

TEST(Engine, ControlWriteAndEepromSaveFrames)
{
    Master m;
    m.AddSimDrive(1, kQM25);
    CStandInfo& d = m.AddLoaded("pump", 1, kQM25);
    d.m_nControl[0] = 0x001F;
    d.m_nControl[1] = 5000;
    d.m_nControl[2] = 1234;
    d.m_bControlChanged = 1;
    ASSERT_TRUE(m.TickUntil([&] { return FindFrame(m, 0x10, 0x3200) >= 0; }, 20));
    const Bytes& w = m.port.sent[static_cast<size_t>(FindFrame(m, 0x10, 0x3200))].bytes;
    ASSERT_EQ(w.size(), 17u);
    EXPECT_EQ(Hex(Bytes(w.begin(), w.begin() + 15)), "01 10 32 00 00 04 08 00 1F 13 88 04 D2 00 00");
    EXPECT_TRUE(drivesim::CrcOk(w.data(), w.size()));

    d.m_bSaveEeprom = 1;
    d.m_bControlChanged = 1;
    ASSERT_TRUE(m.TickUntil([&] { return m.line.Find(1)->Counters().nSaves == 1; }, 30));
    const int save = FindFrame(m, 0x10, 0x3209);
    ASSERT_GE(save, 0);
    EXPECT_EQ(Hex(m.port.sent[static_cast<size_t>(save)].bytes), "01 10 32 09 00 01 02 00 01 74 CA");
    EXPECT_EQ(d.m_bSaveEeprom, 0);
}

TEST(Engine, ResendRepeatsTheSameFrameUpToThreeTimes)
{
    struct Case {
        const char* knob;
        int frames;     // monitor reads sent for the one poll
        bool answered;  // the poll ended with an accepted reply
        int gap;        // ticks from a frame to its resend
    };
    // After spoilt bytes the line is held: each resend goes out six ticks
    // (twice the time-out) after the frame it repeats. After a whole frame
    // of the slave that answers nothing (its CRC holds), nothing more is on
    // its way: the resend goes at the next tick.
    const Case cases[] = {
        {"crc@1", 2, true, 6},    {"crc@3", 4, true, 6},        {"crc@4", 4, false, 6}, {"addr@2", 3, true, 6},
        {"length@1", 2, true, 2}, {"truncate@4", 4, false, 6}, {"noise@1", 2, true, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.knob);
        Master m;
        drivesim::Drive* sim = m.AddSimDrive(1, kQM25);
        CStandInfo& d = m.AddListed("pump", 1, kQM25, false);
        d.m_nStatus[1] = 777;
        sim->Poke(0x3211, 1500);
        drivesim::Knob knob;
        std::string error;
        ASSERT_TRUE(drivesim::ParseKnob(c.knob, knob, error)) << error;
        sim->Knobs().Add(knob);
        m.Ticks(6 * c.frames + 4);
        int polls = 0;
        for (const auto& s : m.port.sent) {
            if (Reg(s.bytes) != 0x3210)
                break;
            EXPECT_EQ(s.bytes, m.port.sent[0].bytes);
            if (polls > 0) {
                EXPECT_EQ(s.nTick, m.port.sent[static_cast<size_t>(polls) - 1].nTick + c.gap);
            }
            ++polls;
            if (polls == c.frames)
                break;
        }
        EXPECT_EQ(polls, c.frames);
        if (c.answered) {
            EXPECT_EQ(d.m_nStatus[1], 1500);
        }
        EXPECT_EQ(m.host.silent.size(), c.answered ? 0u : 1u);
    }
}

TEST(Engine, NoAnswerTimesOutAtTheThirdTickWithoutResend)
{
    Master m;
    drivesim::Drive* sim = m.AddSimDrive(1, kQM25);
    sim->Knobs().Add({drivesim::KnobKind::Silence, 0, 0, 1});
    m.AddListed("pump", 1, kQM25, false);
    m.Ticks(45);
    ASSERT_GE(m.port.sent.size(), 2u);
    // Sent at tick 0, timed out at the end of tick 3, judged at tick 4 and
    // taken at tick 5. The drive owes the reply, which may still come: no
    // read goes to it until twice the time-out after the poll went out; the
    // next poll goes at tick 6, as when the whole line waited.
    EXPECT_EQ(m.port.sent[0].nTick, 0);
    EXPECT_EQ(m.port.sent[1].nTick, 6);
    EXPECT_EQ(m.port.sent[1].bytes, m.port.sent[0].bytes);
    EXPECT_EQ(m.host.silent, std::vector<std::string>{"pump"});
}

TEST(Engine, FailedWriteEndsTheRequestWithoutCountingTheDriveSilent)
{
    // Refused by the port at once, or failing on its way out while the reply
    // is awaited: the poll fails at once, is not sent again, the drive is
    // not counted silent, and the failure is logged once per port opening.
    const std::string kText = "COM1 (/dev/sim): writing to the port failed: Input/output error";
    for (bool bLater : {false, true}) {
        SCOPED_TRACE(bLater);
        Master m;
        m.AddSimDrive(1, kQM25);
        m.AddListed("pump", 1, kQM25, false);
        bool bMute = false;  // the frame never reaches the drive
        m.port.intercept = [&](const Bytes&) -> std::optional<Bytes> {
            return bMute ? std::optional<Bytes>(Bytes{}) : std::nullopt;
        };
        auto failOnce = [&] {
            m.port.nRefuseWrites = bLater ? 0 : 1;
            bMute = true;
            m.Tick();
            bMute = false;
            if (bLater)
                m.port.FailWrite();
        };
        failOnce();  // tick 0
        EXPECT_EQ(m.core.m_bWaiting, 0);
        EXPECT_EQ(m.core.m_bWriteFailed, 1);
        EXPECT_FALSE(m.core.IsLineHeld());
        // Judged at tick 1, taken by the scheduler at tick 2, which sends the
        // next poll at once: no resend, no hold.
        m.Ticks(2);
        ASSERT_EQ(m.port.sent.size(), bLater ? 2u : 1u);
        EXPECT_EQ(m.port.sent.back().nTick, 2);
        EXPECT_EQ(m.host.CountLog(kText), 1);
        m.Ticks(4);
        failOnce();
        m.Ticks(4);
        EXPECT_EQ(m.host.CountLog(kText), 1) << "once per port opening";
        EXPECT_TRUE(m.host.silent.empty());
        // Once the port has been opened again, the next failure is logged again.
        m.core.OpenPort();
        failOnce();
        EXPECT_EQ(m.host.CountLog(kText), 2);
        EXPECT_TRUE(m.host.silent.empty());
    }
}

TEST(Engine, UploadSplitsGroupsIntoReadsOf32)
{
    Master m;
    m.AddSimDrive(1, kQM25);
    CStandInfo& d = m.AddListed("pump", 1, kQM25, true);
    ASSERT_TRUE(m.TickUntil([&] { return d.m_bParamsLoaded == 1; }, 200));
    auto counts = [&](int group) {
        std::vector<int> n;
        for (const Bytes& f : GroupFrames(m, 0x03, group))
            n.push_back(Count(f));
        return n;
    };
    EXPECT_EQ(counts(1), (std::vector<int>{32, 8}));           // 40 parameters
    EXPECT_EQ(counts(8), (std::vector<int>{32, 32, 32, 3}));   // 99 parameters
    EXPECT_EQ(counts(15), (std::vector<int>{9}));
}

TEST(Engine, EveryBlockHasItsOwnThreeResends)
{
    // Three bad replies to the first block of a group and three more to the
    // second: with one budget shared by the group it would fail.
    Master m;
    drivesim::Drive* sim = m.AddSimDrive(1, kQM25);
    CStandInfo& d = m.AddLoaded("pump", 1, kQM25);
    m.Ticks(4);
    sim->Poke(0x0100, 111);
    sim->Poke(0x0120, 222);
    m.host.frame.m_nCurInverter = 0;
    m.host.frame.m_nCurPage = PageParameters;
    m.host.frame.m_nCurGroup = 1;
    BadReplies(m, {{0x0100, 3}, {0x0120, 3}});
    const size_t from = m.port.sent.size();
    ASSERT_TRUE(m.TickUntil([&] { return d.GetParam(1, 32) == 222; }, 200));
    EXPECT_EQ(d.GetParam(1, 0), 111);
    EXPECT_EQ(GroupFrames(m, 0x03, 1, from).size(), 8u);
}

TEST(Engine, RegisterBlockIsReadInBlocksOf30)
{
    // With three bad replies to every block the read still ends well: each
    // frame has three resends of its own.
    for (int bad : {0, 3}) {
        SCOPED_TRACE(bad);
        drivesim::LineConfig lc{115200};
        lc.nFreeArea = 1000;
        Master m(lc);
        m.AddSimDrive(1, kQM25);
        m.AddLoaded("pump", 1, kQM25);
        MainFrameState& f = m.StartWaveRead(75);
        BadReplies(m, {{0x4000, bad}, {0x401E, bad}, {0x403C, bad}});
        // Another slave's replies leave the drive owing its own: the next
        // block waits only for their windows to pass.
        ASSERT_TRUE(m.TickUntil([&] { return f.m_bWaveBusy == 0; }, 100));
        std::vector<std::pair<int, int>> reads;
        int frames = 0;
        for (const auto& s : m.port.sent) {
            if (Reg(s.bytes) < 0x4000)
                continue;
            ++frames;
            if (reads.empty() || reads.back().first != Reg(s.bytes))
                reads.emplace_back(Reg(s.bytes), Count(s.bytes));
        }
        EXPECT_EQ(reads, (std::vector<std::pair<int, int>>{{0x4000, 30}, {0x401E, 30}, {0x403C, 15}}));
        EXPECT_EQ(frames, 3 * (1 + bad));
        EXPECT_EQ(f.m_nWaveDone, 75);
        EXPECT_TRUE(m.host.notices.empty());
        EXPECT_EQ(f.m_nWave[75], 75);  // past the block: untouched
    }
}

TEST(Engine, RegisterBlockReplyThatRepeatsAnotherAnswerIsReadAgainBeforeItIsStored)
{
    // The block holds, byte for byte, what the drive's last monitor reply
    // held: the first reply may be a stray copy, so nothing of it is stored
    // and the block is read again; the same words from its own registers
    // once more are its own.
    drivesim::LineConfig lc{115200};
    lc.nFreeArea = 1000;
    Master m(lc);
    m.AddSimDrive(1, kQM25);
    m.AddLoaded("pump", 1, kQM25);
    Bytes poll;
    m.port.intercept = [&](const Bytes& req) -> std::optional<Bytes> {
        if (Reg(req) != 0x4000)
            return std::nullopt;
        return Bytes(poll.begin(), poll.end() - 2);  // its CRC is put back on
    };
    m.port.onRequest = [&](const Bytes& req) {
        if (Reg(req) == 0x3210)
            poll = m.line.HandleFrame(req).front().bytes;
    };
    MainFrameState& f = m.StartWaveRead(11);
    ASSERT_TRUE(m.TickUntil([&] { return f.m_bWaveBusy == 0; }, 100));
    int reads = 0;
    for (const auto& s : m.port.sent)
        reads += Reg(s.bytes) == 0x4000;
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(f.m_nWaveDone, 11);
    EXPECT_EQ(f.m_nWave[1], static_cast<int16_t>((poll[5] << 8) | poll[6]));
    EXPECT_TRUE(m.host.notices.empty());
}

TEST(Engine, RegisterBlockWhoseRepliesKeepRepeatingOtherAnswersFailsAfterThreeReadsAgain)
{
    // Every reply to the block is another of the drive's recent monitor
    // replies, byte for byte: it is read again three times at most, then
    // the read ends as failed rather than asking for ever.
    drivesim::LineConfig lc{115200};
    lc.nFreeArea = 1000;
    Master m(lc);
    drivesim::Drive* sim = m.AddSimDrive(1, kQM25);
    m.AddLoaded("pump", 1, kQM25);
    std::vector<Bytes> polls;
    m.port.onRequest = [&](const Bytes& req) {
        if (Reg(req) == 0x3210)
            polls.push_back(m.line.HandleFrame(req).front().bytes);
    };
    std::vector<Bytes> last;  // four monitor replies, each with another bus voltage
    for (int i = 0; i < 4; ++i) {
        sim->Poke(0x3218, static_cast<uint16_t>(5000 + i));
        const size_t seen = polls.size();
        ASSERT_TRUE(m.TickUntil([&] { return polls.size() > seen; }, 20));
        last.push_back(polls.back());
        m.Ticks(1);
    }
    size_t next = 0;
    m.port.intercept = [&](const Bytes& req) -> std::optional<Bytes> {
        if (Reg(req) != 0x4000)
            return std::nullopt;
        const Bytes& p = last[next++ % 4];
        return Bytes(p.begin(), p.end() - 2);  // its CRC is put back on
    };
    MainFrameState& f = m.StartWaveRead(11);
    ASSERT_TRUE(m.TickUntil([&] { return f.m_bWaveBusy == 0; }, 100));
    EXPECT_EQ(next, 4u) << "read once and again three times";
    EXPECT_EQ(f.m_nWaveDone, 0);
    ASSERT_EQ(m.host.notices.size(), 1u);
    EXPECT_EQ(m.host.notices[0].text, "data extraction failed!");
}

TEST(Engine, RegisterBlockExceptionFailsAndPostsTheNotice)
{
    Master m;  // no free area: the drive refuses 0x4000
    m.AddSimDrive(1, kQM25);
    m.AddLoaded("pump", 1, kQM25);
    MainFrameState& f = m.StartWaveRead(40);
    for (int i = 0; i < 41; ++i)
        f.m_nWave[i] = 7;  // a block read before
    ASSERT_TRUE(m.TickUntil([&] { return f.m_bWaveBusy == 0; }, 40));
    for (int i = 0; i < 40; ++i)
        ASSERT_EQ(f.m_nWave[i], 0) << i;
    EXPECT_EQ(f.m_nWave[40], 7);
    ASSERT_EQ(m.host.notices.size(), 1u);
    EXPECT_EQ(m.host.notices[0].text, "data extraction failed!");
    EXPECT_EQ(m.host.notices[0].caption, "note ");
    // The ticks go on while the notice waits to be shown.
    const size_t before = m.port.sent.size();
    m.Ticks(6);
    EXPECT_GT(m.port.sent.size(), before);
}

TEST(Engine, ReplyIsStoredAsItsFrameWasBuilt)
{
    // The window and the command word change while the reply is on its way:
    // the reply still goes to the window that was read, and the run bit
    // typed meanwhile is not taken as accepted with it.
    Master m;
    drivesim::Drive* sim = m.AddSimDrive(1, kQM25);
    sim->Poke(0x0002, 222);
    CStandInfo& d = m.AddLoaded("pump", 1, kQM25);
    d.SetParamRaw(-9, 0, 5);
    d.m_nWindowGroup = 0;
    d.m_nWindowIndex = 2;
    d.m_nWindowLength = 1;
    ASSERT_TRUE(m.TickUntil([&] { return FindFrame(m, 0x03, 0x0002) >= 0; }, 20));
    d.m_nWindowIndex = 5;
    m.Tick();
    EXPECT_EQ(d.GetParam(0, 2), 222);
    EXPECT_EQ(d.GetParam(0, 5), -9);

    d.m_nWindowLength = 0;
    d.SetReset(true);
    ASSERT_TRUE(m.TickUntil([&] { return FindFrame(m, 0x10, 0x3200) >= 0; }, 20));
    d.RunStop(true);
    m.Ticks(30);
    int runWrites = 0;
    for (const auto& s : m.port.sent)
        runWrites += Func(s.bytes) == 0x10 && Reg(s.bytes) == 0x3200 && (s.bytes[8] & CW_RUN) != 0;
    EXPECT_EQ(runWrites, 1);
    EXPECT_EQ(m.host.runAccepted.size(), 1u);
}

TEST(Engine, RegisterBlockLengthIsKeptWithin1To1000)
{
    drivesim::LineConfig lc{115200};
    lc.nFreeArea = 1000;
    for (int asked : {5000, 0, -3}) {
        SCOPED_TRACE(asked);
        Master m(lc);
        m.AddSimDrive(1, kQM25);
        m.AddLoaded("pump", 1, kQM25);
        MainFrameState& f = m.StartWaveRead(asked);
        ASSERT_TRUE(m.TickUntil([&] { return f.m_bWaveBusy == 0; }, 200));
        int total = 0;
        for (const auto& s : m.port.sent)
            if (Reg(s.bytes) >= 0x4000) {
                EXPECT_GE(Count(s.bytes), 1);
                total += Count(s.bytes);
            }
        EXPECT_EQ(total, asked > 0 ? 1000 : 1);
        EXPECT_EQ(f.m_nWaveDone, total);
    }
}

TEST(Engine, IdentifiesEverySeriesInOneTransaction)
{
    const uint16_t identities[] = {0x1100, 0x1101, 0x1202, 0x1303, 0x2404, 0x1007};
    for (uint16_t id : identities) {
        SCOPED_TRACE(id);
        Master m;
        m.AddSimDrive(9, id);
        Probe(m, 9);
        EXPECT_EQ(m.host.frame.m_Scan.bFound, 1);
        EXPECT_EQ(m.host.frame.m_Scan.nFoundAddr, 9);
        EXPECT_EQ(m.host.frame.m_Scan.nIdent[5] & 0xFFFF, id);
        EXPECT_EQ(m.host.frame.m_Scan.nIdent[3], 75);
        ASSERT_EQ(m.port.sent.size(), 1u);
        EXPECT_EQ(Hex(m.port.sent[0].bytes), "09 03 32 0A 00 06 EA 3A");
    }
}

TEST(Engine, IdentifiesOlderDrivesFromTheirOwnRegisters)
{
    struct Case {
        uint16_t series;   // the drive's series
        int power;         // 0.1 kW
        int ident;         // identity word the probe makes
        int powerReg;      // register of the power word
    };
    // 4000 (400.0 kW) is 40000 in 0.01 kW: above 32767, read unsigned.
    const Case cases[] = {{0x0001, 75, 0x0101, 0x000D}, {0x0003, 220, 0x0103, 0x0009},
                          {0x0001, 4000, 0x0101, 0x000D}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.power);
        Master m;
        m.AddSimDrive(3, c.series, true, c.power);
        Probe(m, 3);
        const ScanState& scan = m.host.frame.m_Scan;
        EXPECT_EQ(scan.bFound, 1);
        EXPECT_EQ(scan.nIdent[5], c.ident);
        EXPECT_EQ(scan.nIdent[3], c.power);
        EXPECT_EQ(scan.nIdent[4], 100);
        ASSERT_EQ(m.port.sent.size(), 3u);
        EXPECT_EQ(Reg(m.port.sent[1].bytes), 0x0861);
        EXPECT_EQ(Reg(m.port.sent[2].bytes), c.powerReg);
        EXPECT_EQ(Count(m.port.sent[2].bytes), 2);
    }
}

TEST(Engine, ProbeRefusedAtStepZeroKeepsNoWordOfAnEarlierProbe)
{
    Master m;
    m.AddSimDrive(3, 0x0001, true, 90);
    ScanState& scan = m.host.frame.m_Scan;
    for (int i = 0; i < 6; ++i)
        scan.nIdent[i] = 1000 + i;  // left by the probe of another drive
    m.port.intercept = [](const Bytes& req) -> std::optional<Bytes> {
        if (Reg(req) == 0x320A)
            return Bytes{req[0], 0x83, 0x02};
        return std::nullopt;
    };
    Probe(m, 3);
    EXPECT_EQ(scan.bFound, 1);
    EXPECT_EQ(scan.nIdent[0], 0);
    EXPECT_EQ(scan.nIdent[1], 0);
    EXPECT_EQ(scan.nIdent[2], 0);
    EXPECT_EQ(scan.nIdent[3], 90);
    EXPECT_EQ(scan.nIdent[5], 0x0101);
}

TEST(Engine, ProbeRestartsFromStepZeroWithOneBudgetOfThree)
{
    {
        // A bad reply to step 1 sends step 0 again.
        Master m;
        m.AddSimDrive(3, 0x0001, true);
        ScanState& scan = m.host.frame.m_Scan;
        scan.bScanning = 1;
        scan.bScanRequest = 1;
        scan.nStartAddr = 3;
        BadReplies(m, {{0x0861, 1}});
        ASSERT_TRUE(m.TickUntil([&] { return scan.bFound == 1 || scan.bNoReply == 1; }, 40));
        EXPECT_EQ(scan.bFound, 1);
        std::vector<int> regs;
        for (const auto& s : m.port.sent)
            regs.push_back(Reg(s.bytes));
        EXPECT_EQ(regs, (std::vector<int>{0x320A, 0x0861, 0x320A, 0x0861, 0x000D}));
    }
    {
        // Bad replies in different steps draw on the same three resends:
        // two at step 0 and two at step 1 are one too many.
        Master m;
        m.AddSimDrive(3, 0x0001, true);
        BadReplies(m, {{0x320A, 2}, {0x0861, 2}});
        Probe(m, 3);
        EXPECT_EQ(m.host.frame.m_Scan.bNoReply, 1);
        EXPECT_EQ(m.port.sent.size(), 6u);
    }
    for (int bad : {3, 4}) {
        Master m;
        drivesim::Drive* sim = m.AddSimDrive(3, kQM25);
        sim->Knobs().Add({drivesim::KnobKind::Crc, 0, 0, bad});
        Probe(m, 3);
        EXPECT_EQ(m.host.frame.m_Scan.bFound, bad == 3 ? 1 : 0);
        EXPECT_EQ(m.port.sent.size(), 4u);
    }
}

TEST(Engine, ProbeWithoutFrameOutsideSlaveAddressesOrForListedOnes)
{
    for (int address : {0, 248, 300, 5}) {
        SCOPED_TRACE(address);
        Master m;
        m.AddSimDrive(5, kQM25);
        if (address == 5)
            m.AddListed("pump", 5, kQM25, false);
        const size_t before = m.port.sent.size();
        m.host.frame.m_Scan.bScanning = 1;
        m.host.frame.m_Scan.bScanRequest = 1;
        m.host.frame.m_Scan.nStartAddr = address;
        EXPECT_TRUE(m.TickUntil([&] { return m.host.frame.m_Scan.bNoReply == 1; }, 10));
        for (size_t i = before; i < m.port.sent.size(); ++i)
            EXPECT_NE(Reg(m.port.sent[i].bytes), 0x320A);
    }
}

TEST(Engine, NoFrameToADriveOutsideSlaveAddresses)
{
    Master m;
    m.AddSimDrive(1, kQM25);
    CStandInfo& d = m.AddListed("ghost", 0, kQM25, true);
    d.m_bControlChanged = 1;
    m.Ticks(40);
    EXPECT_TRUE(m.port.sent.empty());
    EXPECT_TRUE(m.host.asked.empty());
}
