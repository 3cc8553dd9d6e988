// The request scheduler tick by tick: visits, operations and their outcomes,
// the event log and the progress control.
#include "MasterChecks.h"

#include "app/FrameCommands.h"

#include <algorithm>
#include <functional>

using namespace mastertest;

namespace {

// Registers of the frames sent from `from` on, in order.
std::vector<int> Regs(const Master& m, size_t from = 0)
{
    // Collects the register field of each frame the port recorded, starting at index `from`. A
    // caller that saved port.sent.size() before an action therefore sees only the traffic that
    // followed it. With `from` at or past the end, the vector comes back empty.
    std::vector<int> regs;
    for (size_t i = from; i < m.port.sent.size(); ++i)
        regs.push_back(Reg(m.port.sent[i].bytes));
    return regs;
}

// Gives the index of the first log line that equals `text` exactly, or -1 when none does. Two
// calls can then show that one line was logged before another.
int IndexOfLog(const FakeHost& h, const std::string& text)
{
    for (size_t i = 0; i < h.logs.size(); ++i)
        if (h.logs[i] == text)
            return static_cast<int>(i);
    return -1;
}

// Exception replies to every request at these registers.
void Refuse(Master& m, std::map<int, int> codes)
{
    // Replaces whatever intercept the port had. A request whose register is a key of `codes` gets
    // a Modbus exception reply: the request's address, its function code with bit 7 set, and the
    // mapped code. For example, 0x0420 mapped to 2 turns a read with function 0x03 into the reply
    // 0x83, 0x02. Every other request gets nullopt and is left to the drive to answer.
    m.port.intercept = [codes](const Bytes& req) -> std::optional<Bytes> {
        auto it = codes.find(Reg(req));
        if (it == codes.end())
            return std::nullopt;
        return Bytes{req[0], static_cast<uint8_t>(req[1] | 0x80), static_cast<uint8_t>(it->second)};
    };
}

}  // namespace

TEST(Scheduler, OneIdleDriveIsPolledEverySecondTick)
{
    Master m;
    m.AddSimDrive(1, kQM25);
    CStandInfo& d = m.AddLoaded("pump", 1, kQM25);
    // A poll goes out every second tick, so twelve ticks give six frames. The i-th frame is sent
    // at tick 2*i, and each one is addressed to the poll register 0x3210.
    m.Ticks(12);
    ASSERT_EQ(m.port.sent.size(), 6u);
    for (size_t i = 0; i < m.port.sent.size(); ++i) {
        EXPECT_EQ(m.port.sent[i].nTick, static_cast<int>(2 * i));
        EXPECT_EQ(Reg(m.port.sent[i].bytes), 0x3210);
    }
    // The only log line is the drive's entry into standby, and the same state text reaches the
    // record.
    EXPECT_EQ(m.host.logs, std::vector<std::string>{"pump enter into normal standby condition."});
    EXPECT_EQ(d.m_strCondition, "normal standby");
    EXPECT_EQ(d.m_nNoReply, 0u);
    EXPECT_EQ(d.m_bLastAskFailed, 0);  // an accepted reply ends the drive's silence
    EXPECT_EQ(m.host.frame.m_bPortOK, 1);
}

TEST(Scheduler, NewDriveIsPolledReadBackAndUploaded)
{
    Master m;
    // 4321 is poked into 0x3201 before the drive is listed. The value can then reach m_nControl[1]
    // only through the read-back of the command block.
    drivesim::Drive* sim = m.AddSimDrive(1, kQM25);
    sim->Poke(0x3201, 4321);
    CStandInfo& d = m.AddListed("pump", 1, kQM25, true);
    // A drive listed with its upload asked for is visited in a fixed order. First comes the poll
    // at 0x3210, then the read-back of the command block at 0x3200, then the parameter reads from
    // group 0's 0x0000. The wait gives up after 200 ticks.
    ASSERT_TRUE(m.TickUntil([&] { return d.m_bParamsLoaded == 1; }, 200));
    const int uploadTicks = m.nTick;

    const std::vector<int> regs = Regs(m);
    ASSERT_GE(regs.size(), 3u);
    EXPECT_EQ(regs[0], 0x3210);
    EXPECT_EQ(regs[1], 0x3200);
    EXPECT_EQ(regs[2], 0x0000);
    EXPECT_EQ(d.m_nControl[1], 4321);
    ExpectParamsEqualSim(d, *sim);
    // No flat parameter index may stay marked unread once the upload is done. The index is
    // streamed so that a failure names the one left.
    for (int flat = 0; flat < CStandInfo::PARAM_VALUES; ++flat)
        ASSERT_EQ(d.m_bParamUnread[flat], 0) << flat;

    // The progress control's range is set once, to 0..18, and the last position it is given is 18.
    EXPECT_EQ(m.host.ranges, (std::vector<std::pair<int, int>>{{0, 18}}));
    ASSERT_FALSE(m.host.positions.empty());
    EXPECT_EQ(m.host.positions.back(), 18);
    const int start = IndexOfLog(m.host, "pump start lead-in datas.");
    const int end = IndexOfLog(m.host, "pump finishing all lead-in datas.");
    EXPECT_GE(start, 0);
    EXPECT_GT(end, start);
    // 34 reads of two ticks each, plus the poll, the read-back and the turns between.
    EXPECT_LE(uploadTicks, 75);
    // The frame count is exact: the poll and the read-back, then the 34 reads, with no other frame
    // sent while the upload runs.
    EXPECT_EQ(m.port.sent.size(), 2u + 34u);
}

// The QM35 series runs both operations to their closing log line without any frame but polls at
// 0x3210 and command-block reads at 0x3200. The progress control is never touched, and the
// download request is still cleared.
TEST(Scheduler, SeriesWithoutParameterSetLoadsAndDownloadsWithoutTraffic)
{
    Master m;
    m.AddSimDrive(2, kQM35);
    CStandInfo& d = m.AddListed("fan", 2, kQM35, true);
    ASSERT_TRUE(m.TickUntil([&] { return d.m_bParamsLoaded == 1; }, 20));
    // The download is raised only after the upload has finished, so the two pairs of log lines
    // come from separate operations.
    d.m_bReqDownload = 1;
    m.Ticks(20);
    for (const auto& s : m.port.sent)
        EXPECT_TRUE(Reg(s.bytes) == 0x3210 || Reg(s.bytes) == 0x3200) << Hex(s.bytes);
    for (const char* text : {"fan start lead-in datas.", "fan finishing all lead-in datas.",
                             "fan Start input all functuion datas into inverter.",
                             "fan Finishing all parameters inputting operation"})
        EXPECT_EQ(m.host.CountLog(text), 1) << text;
    EXPECT_TRUE(m.host.ranges.empty());
    EXPECT_EQ(d.m_bReqDownload, 0);
}

TEST(Scheduler, DownloadWritesEveryValueInBlocksOfNine)
{
    Master m;
    drivesim::Drive* sim = m.AddSimDrive(1, kQM25);
    CStandInfo& d = m.AddLoaded("pump", 1, kQM25);
    // New values within their limits: each parameter's default, then a few
    // changed where the drive accepts them.
    sim->Poke(0x0105, 0);
    // SetParamRaw takes the value first, then the group and index. With the drive's F1-05 poked to
    // 0, the record's 1 in F1-05 and 123 in F0-02 are the values the drive must end with.
    d.SetParamRaw(1, 1, 5);
    d.SetParamRaw(123, 0, 2);
    // Four ticks let the first polls pass. `from` below then excludes them, so only the download's
    // frames are examined.
    m.Ticks(4);
    const size_t from = m.port.sent.size();
    d.m_bReqDownload = 1;
    ASSERT_TRUE(m.TickUntil([&] { return m.host.HasLog("pump Finishing all parameters inputting operation"); }, 400));
    std::vector<int> group1;
    int blocks = 0;
    for (size_t i = from; i < m.port.sent.size(); ++i) {
        const Bytes& f = m.port.sent[i].bytes;
        // Only write-multiple frames (function 0x10) count as blocks; any poll or read sent
        // between them is skipped.
        if (Func(f) != 0x10)
            continue;
        ++blocks;
        // The register's high byte is the group. This keeps group 1's blocks and records each
        // block's register count.
        if ((Reg(f) >> 8) == 1)
            group1.push_back(Count(f));
    }
    // Group 1 is written nine at a time: four full blocks and a last one of four, 40 parameters.
    // Over all groups 97 blocks go out, and the download's progress ends at 19 on a range of
    // 0..19.
    EXPECT_EQ(group1, (std::vector<int>{9, 9, 9, 9, 4}));
    EXPECT_EQ(blocks, 97);
    EXPECT_EQ(m.host.ranges.back(), (std::pair<int, int>{0, 19}));
    EXPECT_EQ(m.host.positions.back(), 19);
    EXPECT_TRUE(m.host.HasLog("pump Start input all functuion datas into inverter."));
    uint16_t w = 0;
    ASSERT_TRUE(sim->Peek(0x0105, w));
    EXPECT_EQ(w, 1);
    ASSERT_TRUE(sim->Peek(0x0002, w));
    EXPECT_EQ(w, 123);
}

TEST(Scheduler, RefusedOrFailedDownloadBlockIsWrittenOneParameterAtATime)
{
    // An import of QM25 values into the record, then the download. Group F0's
    // blocks are F0-00 .. F0-08 and F0-09 .. F0-15; F0-13 and F0-14 are
    // read-only, F0-01 takes 0 to 9. The drive answers for itself except
    // where `silent` says so.
    using Silent = std::function<bool(const Bytes&)>;
    struct Case {
        const char* name;
        bool bStrict;                          // writes to read-only registers answer exception 4
        std::vector<std::pair<int, int>> file;  // F0 index, value the import put into the record
        Silent silent;                         // requests left unanswered
        std::vector<int> singles;              // F0 registers written one at a time, in order
        std::vector<std::pair<int, int>> readBacks;  // F0 register and count read back
        std::vector<std::string> logs;         // between the download's first and last line
        std::vector<std::pair<int, int>> drive;  // F0 index, the drive's value afterwards
        std::vector<int> unread;               // F0 indexes the record marks unread afterwards
    };
    const Silent none = [](const Bytes&) { return false; };
    // In the first case, 60000 in F0-01 gets the block F0-00..F0-08 refused, so its nine
    // parameters are written one at a time. Only F0-01 is refused, with exception 3; it is read
    // back alone, and the record takes the drive's 0. In the second case, strict mode refuses the
    // block F0-09..F0-15. The singles then skip F0-13 and F0-14, both are read back in one request
    // of two, and F0-13 keeps 750.
    const Case cases[] = {
        {"one value out of range", false, {{1, 60000}, {2, 123}, {5, 2000}}, none,
         {0, 1, 2, 3, 4, 5, 6, 7, 8}, {{1, 1}}, {"F0-01 Write refused, exception 3"},
         {{1, 0}, {2, 123}, {5, 2000}}, {}},
        {"read-only registers under strict", true, {{9, 5}, {12, 3}, {13, 999}}, none,
         {9, 10, 11, 12, 15}, {{13, 2}}, {}, {{9, 5}, {12, 3}, {13, 750}}, {}},
        {"a block not answered", false, {{2, 123}, {8, 1}},
         [](const Bytes& r) { return Func(r) == 0x10 && Reg(r) == 0x0000 && Count(r) > 1; },
         {0, 1, 2, 3, 4, 5, 6, 7, 8}, {}, {}, {{2, 123}, {8, 1}}, {}},
        // Neither the block nor its first parameter answered: the drive has
        // gone silent. One line for the block; the rest of it is not tried,
        // nor read back, and its values are marked unread.
        {"a drive that stopped answering", false, {{2, 123}},
         [](const Bytes& r) { return Reg(r) < 9; }, {0}, {}, {"F0-00 Write failed"}, {{2, 0}},
         {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    };
    // Each case gets a fresh line, master and drive. In the third case only the first block's
    // multi-register write is silent. Its nine single writes are all answered, so nothing is read
    // back or logged.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drivesim::LineConfig lc{115200};
        lc.bStrictReadOnly = c.bStrict;
        Master m(lc);
        drivesim::Drive* sim = m.AddSimDrive(1, kQM25);
        CStandInfo& d = m.AddLoaded("pump", 1, kQM25);
        m.Ticks(4);
        const Silent silent = c.silent;
        // An empty reply leaves the request unanswered, and nullopt lets the simulated drive
        // answer. The case's predicate therefore decides, frame by frame, which requests time out.
        m.port.intercept = [silent](const Bytes& req) -> std::optional<Bytes> {
            return silent(req) ? std::optional<Bytes>(Bytes{}) : std::nullopt;
        };
        // The import goes into group 0 of the record only; the drive keeps its own values until
        // the download writes them.
        for (const auto& [index, value] : c.file)
            d.SetParamRaw(value, 0, index);
        // Frame and log positions are taken after the import, so the checks below see only the
        // download.
        const size_t from = m.port.sent.size();
        const size_t logFrom = m.host.logs.size();
        d.m_bReqDownload = 1;
        ASSERT_TRUE(m.TickUntil([&] { return m.host.HasLog("pump Finishing all parameters inputting operation"); }, 2000));

        std::vector<int> singles;
        std::vector<std::pair<int, int>> readBacks;
        int blocks = 0;
        for (size_t i = from; i < m.port.sent.size(); ++i) {
            const Bytes& f = m.port.sent[i].bytes;
            // Blocks are counted over every group. Singles and read-backs are gathered only in
            // group 0, where every case's refusal or silence lies.
            if (Func(f) == 0x10 && Count(f) > 1)
                ++blocks;
            if ((Reg(f) >> 8) != 0)
                continue;
            if (Func(f) == 0x10 && Count(f) == 1)
                singles.push_back(Reg(f));
            if (Func(f) == 0x03)
                readBacks.emplace_back(Reg(f), Count(f));
        }
        EXPECT_EQ(singles, c.singles);
        EXPECT_EQ(readBacks, c.readBacks);
        EXPECT_EQ(blocks, 97);  // every block is tried once
        ASSERT_GE(m.host.logs.size(), logFrom + 2);
        EXPECT_EQ(m.host.logs[logFrom], "pump Start input all functuion datas into inverter.");
        EXPECT_EQ(m.host.logs.back(), "pump Finishing all parameters inputting operation");
        // The lines strictly between the download's opening and closing lines must equal the
        // case's list, so no extra refusal or failure line may appear.
        EXPECT_EQ(std::vector<std::string>(m.host.logs.begin() + static_cast<long>(logFrom) + 1, m.host.logs.end() - 1),
                  c.logs);
        EXPECT_EQ(m.host.positions.back(), 19);
        for (const auto& [index, value] : c.drive) {
            uint16_t w = 0;
            ASSERT_TRUE(sim->Peek(static_cast<uint16_t>(index), w));
            EXPECT_EQ(w, value) << "F0-" << index;
        }
        // The record holds what the drive holds, but where it says it does not know.
        std::vector<std::string> wrong;
        // Every parameter of every group is checked against the drive. The register must exist in
        // the simulation, and the unread flag must be set exactly for the case's F0 indexes. A
        // parameter not marked unread must hold the drive's word. Mismatches are gathered by
        // parameter code, so a single failure names them all.
        for (int g = 0; g < d.GetGroupCount(); ++g)
            for (int i = 0; i < d.GetGroupSize(g); ++i) {
                const bool bUnread = g == 0 && std::count(c.unread.begin(), c.unread.end(), i) > 0;
                uint16_t w = 0;
                // Only the low 16 bits of the record's value are compared. A value such as -1 is
                // matched against its 16-bit pattern, 0xFFFF.
                if (!sim->Peek(static_cast<uint16_t>((g << 8) | i), w) ||
                    (d.m_bParamUnread[d.GetFlatIndex(g, i)] != 0) != bUnread ||
                    (!bUnread && (d.GetParam(g, i) & 0xFFFF) != w))
                    wrong.push_back(d.GetParamCode(g, i));
            }
        EXPECT_EQ(wrong, std::vector<std::string>{});
    }
}

TEST(Scheduler, DownloadReadBackDoesNotReadOverANewerImport)
{
    // F0-01 is refused and read back; while the read-back is on the line a
    // new import puts 7 into the record. The next download must write the 7.
    Master m;
    drivesim::Drive* sim = m.AddSimDrive(1, kQM25);
    CStandInfo& d = m.AddLoaded("pump", 1, kQM25);
    m.Ticks(4);
    // onRequest sees each request as it goes out. A function-0x03 request at 0x0001 is the
    // read-back of the refused F0-01. At that moment the record gets 7 and a second download is
    // raised, so the read-back's reply arrives after the newer import.
    m.port.onRequest = [&d](const Bytes& req) {
        if (Func(req) == 0x03 && Reg(req) == 0x0001) {
            d.SetParamRaw(7, 0, 1);
            d.m_bReqDownload = 1;
        }
    };
    // 60000 is outside F0-01's range, so the first download's write of it is refused with
    // exception 3 and then read back.
    d.SetParamRaw(60000, 0, 1);
    d.m_bReqDownload = 1;
    // Two closing lines mean the second download has finished too. The refusal is logged only
    // once, because the second download writes 7 and the drive takes it.
    ASSERT_TRUE(m.TickUntil([&] { return m.host.CountLog("pump Finishing all parameters inputting operation") == 2; }, 2000));
    uint16_t w = 0;
    ASSERT_TRUE(sim->Peek(0x0001, w));
    EXPECT_EQ(w, 7);
    EXPECT_EQ(d.GetParam(0, 1), 7);
    EXPECT_EQ(m.host.CountLog("F0-01 Write refused, exception 3"), 1);
}

TEST(Scheduler, RefusedUploadBlocksAreLoggedMarkedAndLeftOutOfTheDownload)
{
    Master m;
    m.AddSimDrive(1, kQM25);
    // Register 0x0420 is group 4, index 32. The upload's read of the block starting there is
    // refused with exception 2.
    Refuse(m, {{0x0420, 2}});  // group 4, second block of 32
    CStandInfo& d = m.AddListed("pump", 1, kQM25, true);
    ASSERT_TRUE(m.TickUntil([&] { return d.m_bParamsLoaded == 1; }, 200));
    EXPECT_EQ(m.host.CountLog("F4-32 Read refused, exception 2"), 1);
    // Exactly the indexes 32 to 63 stay marked unread; the rest of group 4 was read.
    for (int i = 0; i < d.GetGroupSize(4); ++i)
        EXPECT_EQ(d.m_bParamUnread[d.GetFlatIndex(4, i)], (i >= 32 && i < 64) ? 1 : 0) << i;

    const size_t from = m.port.sent.size();
    d.m_bReqDownload = 1;
    ASSERT_TRUE(m.TickUntil([&] { return m.host.HasLog("pump Finishing all parameters inputting operation"); }, 400));
    for (size_t i = from; i < m.port.sent.size(); ++i) {
        const Bytes& f = m.port.sent[i].bytes;
        if (Func(f) != 0x10 || (Reg(f) >> 8) != 4)
            continue;
        // Each group-4 write block spans first to first+count-1. It must lie wholly below 32 or
        // wholly from 64 on; a block covering 27..35, for instance, would fail the check.
        const int first = Reg(f) & 0xFF;
        const int last = first + Count(f) - 1;
        EXPECT_TRUE(last < 32 || first >= 64) << first << ".." << last;
    }
    // The skipped parameters are reported in one summary line with their count.
    EXPECT_TRUE(m.host.HasLog("pump 32 parameters never read from the inverter were not written."));
}

TEST(Scheduler, GivenUpUploadIsAskedForAgainAfterMoreAndMoreAnsweredPolls)
{
    Master m;
    drivesim::Drive* sim = m.AddSimDrive(1, kQM25);
    // Only group 2's read at 0x0200 gets an empty reply. Polls keep being answered, while the
    // upload fails each time it reaches group 2.
    m.port.intercept = [](const Bytes& req) -> std::optional<Bytes> {
        if (Reg(req) == 0x0200)
            return Bytes{};  // group 2 is never answered; polls are
        return std::nullopt;
    };
    CStandInfo& d = m.AddListed("pump", 1, kQM25, true);
    const std::string givenUp = "pump lead-in datas failed and were given up.";
    const std::string again = "pump lead-in datas asked for again.";
    // Counts every poll frame recorded so far, over the whole run.
    auto polls = [&] {
        return static_cast<int>(std::count_if(m.port.sent.begin(), m.port.sent.end(),
                                              [](const SimSerial::Sent& s) { return Reg(s.bytes) == 0x3210; }));
    };
    // Polls sent between each give-up and the next re-ask, and the uploads
    // started and retried in each round.
    std::vector<int> spacing;
    std::vector<int> starts;
    std::vector<int> retries;
    int pollsAtGiveUp = -1;
    int roundStarts = 0;
    int roundRetries = 0;
    // The tick limit of 20000 ends the loop if the upload is never asked for again. Eight give-up
    // and re-ask pairs are gathered.
    while (spacing.size() < 8 && m.nTick < 20000) {
        const size_t logsBefore = m.host.logs.size();
        // Polls are counted before the tick. Each spacing thus covers the polls from the give-up's
        // tick up to, but not including, the re-ask's tick.
        const int pollsBefore = polls();
        m.Tick();
        for (size_t i = logsBefore; i < m.host.logs.size(); ++i) {
            const std::string& line = m.host.logs[i];
            roundStarts += line == "pump start lead-in datas.";
            roundRetries += line == "pump lead-in datas failed, asked for again later.";
            if (line == givenUp) {
                // A second give-up without a re-ask between would break the pairing that each
                // spacing relies on.
                ASSERT_EQ(pollsAtGiveUp, -1) << "given up twice without a re-ask";
                pollsAtGiveUp = pollsBefore;
                starts.push_back(roundStarts);
                retries.push_back(roundRetries);
                roundStarts = roundRetries = 0;
            } else if (line == again) {
                ASSERT_GE(pollsAtGiveUp, 0) << "asked for again before it was given up";
                spacing.push_back(pollsBefore - pollsAtGiveUp);
                pollsAtGiveUp = -1;
            }
        }
    }
    // The wait doubles each round from 10 answered polls and stops growing at 640.
    EXPECT_EQ(spacing, (std::vector<int>{10, 20, 40, 80, 160, 320, 640, 640}));
    // Three tries in every round: two asked for again later, one given up.
    EXPECT_EQ(starts, std::vector<int>(8, 3));
    EXPECT_EQ(retries, std::vector<int>(8, 2));
    EXPECT_EQ(m.host.CountLog(again), 8);
    EXPECT_EQ(d.m_bParamsLoaded, 0);

    // The drive answers group 2 again: the next re-ask finishes the upload.
    m.port.intercept = nullptr;
    // With the intercept cleared, group 2 is answered. The upload completes at a later re-ask, and
    // the give-up counter is back at zero.
    ASSERT_TRUE(m.TickUntil([&] { return d.m_bParamsLoaded == 1; }, 2000));
    ExpectParamsEqualSim(d, *sim);
    EXPECT_EQ(d.m_nUploadGiveUps, 0);
}

TEST(Scheduler, RunCommandIsWrittenAndReported)
{
    Master m;
    drivesim::Drive* sim = m.AddSimDrive(1, kQM25);
    CStandInfo& d = m.AddLoaded("pump", 1, kQM25);
    m.Ticks(4);
    // The frequency, run and direction are set between ticks. The host's list of accepted runs
    // then holds the drive's name once. The output frequency read from the drive reaches the 2000
    // that was set within 400 ticks.
    d.SetCommFrequency(2000);
    d.RunStop(true);
    d.SetDirection(false);
    ASSERT_TRUE(m.TickUntil([&] { return d.IsRunning(); }, 100));
    EXPECT_EQ(m.host.runAccepted, std::vector<std::string>{"pump"});
    EXPECT_GT(sim->OutputFrequency(), 0);
    EXPECT_TRUE(m.TickUntil([&] { return d.GetOutFrequency() == 2000; }, 400));
}

TEST(Scheduler, FaultResetIsWrittenTwice)
{
    Master m;
    drivesim::Drive* sim = m.AddSimDrive(1, kQM25);
    // The fault is injected before the drive is listed, so it is already in fault at the first
    // poll.
    sim->InjectFault(3);
    CStandInfo& d = m.AddLoaded("pump", 1, kQM25);
    m.Ticks(4);
    d.SetReset(true);
    m.Ticks(20);
    // In a write-multiple frame, the first data word sits in bytes 7 and 8, after the address,
    // function, register, count and byte count. This collects that word from every command-block
    // write.
    std::vector<int> words;
    for (const auto& s : m.port.sent)
        if (Func(s.bytes) == 0x10 && Reg(s.bytes) == 0x3200)
            words.push_back((s.bytes[7] << 8) | s.bytes[8]);
    // The reset is sent as a pulse: the reset bit is written once, then a zero word, and the
    // record's bit ends cleared.
    EXPECT_EQ(words, (std::vector<int>{CW_FAULT_RESET, 0}));
    EXPECT_EQ(d.m_nControl[0] & CW_FAULT_RESET, 0);
    EXPECT_FALSE(d.IsFault());
}

TEST(Scheduler, FaultWithRunSetWithdrawsTheRunRequest)
{
    Master m;
    drivesim::Drive* sim = m.AddSimDrive(1, kQM25);
    CStandInfo& d = m.AddLoaded("pump", 1, kQM25);
    // The word is set without raising m_bControlChanged, and no write carries 0x001F. The only
    // command-block write is the one the fault brings: 0x001E, which is 0x001F with its lowest bit
    // cleared.
    d.m_nControl[0] = 0x001F;
    m.Ticks(4);
    sim->InjectFault(5);
    m.Ticks(10);
    std::vector<int> words;
    for (const auto& s : m.port.sent)
        if (Func(s.bytes) == 0x10 && Reg(s.bytes) == 0x3200)
            words.push_back((s.bytes[7] << 8) | s.bytes[8]);
    EXPECT_EQ(words, std::vector<int>{0x001E});
    EXPECT_TRUE(m.host.HasLog("pump enter into " + d.GetFaultName() + " condition."));
}

TEST(Scheduler, FailedControlWriteIsSentAgainAtThreeVisitsThenGivenUp)
{
    Master m;
    m.AddSimDrive(1, kQM25);
    CStandInfo& d = m.AddLoaded("pump", 1, kQM25);
    m.Ticks(4);
    // Every write-multiple request goes unanswered, while polls are still answered.
    m.port.intercept = [](const Bytes& req) -> std::optional<Bytes> {
        if (Func(req) == 0x10)
            return Bytes{};
        return std::nullopt;
    };
    d.SetReset(true);
    // Each write times out and goes again at the drive's next visit.
    m.Ticks(60);
    int writes = 0;
    for (const auto& s : m.port.sent)
        writes += Func(s.bytes) == 0x10;
    // The write goes out once at each of three visits, then the give-up line is logged. The reset
    // bit and the change flag are both cleared, and the host heard of the drive's silence three
    // times, once per unanswered write.
    EXPECT_EQ(writes, 3);
    EXPECT_EQ(m.host.CountLog("pump control write failed three times and was given up."), 1);
    EXPECT_EQ(d.m_nControl[0] & CW_FAULT_RESET, 0);
    EXPECT_EQ(d.m_bControlChanged, 0);
    EXPECT_EQ(m.host.silent.size(), 3u);
}

TEST(Scheduler, RefusedControlWriteIsLoggedAndNotRetried)
{
    // A refused run is not reported as accepted; a refused fault reset does
    // not stay in the command word to ride along with a later write.
    for (bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "fault reset" : "run");
        Master m;
        m.AddSimDrive(1, kQM25);
        CStandInfo& d = m.AddLoaded("pump", 1, kQM25);
        m.Ticks(4);
        // Exception 4 for every request at 0x3200 is installed only after four ticks, so the first
        // read-back of the command block is answered normally.
        Refuse(m, {{0x3200, 4}});
        if (reset)
            d.SetReset(true);
        else
            d.RunStop(true);
        m.Ticks(30);
        int writes = 0;
        for (const auto& s : m.port.sent)
            writes += Func(s.bytes) == 0x10;
        // A refusal is final: one write only, and the refusal is the last line logged. No run is
        // reported as accepted, and no reset bit stays in the word.
        EXPECT_EQ(writes, 1);
        EXPECT_EQ(m.host.logs.back(), "pump control write refused, exception 4");
        EXPECT_TRUE(m.host.runAccepted.empty());
        EXPECT_EQ(d.m_nControl[0] & CW_FAULT_RESET, 0);
    }
}

TEST(Scheduler, EepromSaveIsARequestOfItsOwn)
{
    Master m;
    drivesim::Drive* sim = m.AddSimDrive(1, kQM25);
    CStandInfo& d = m.AddLoaded("pump", 1, kQM25);
    m.Ticks(4);
    d.SetCommFrequency(3000);  // a command block waits
    d.m_bSaveEeprom = 1;       // and the save, with the flag the dialog raises
    d.m_bControlChanged = 1;
    m.Ticks(20);
    std::vector<int> writes;
    for (const auto& s : m.port.sent)
        if (Func(s.bytes) == 0x10)
            writes.push_back(Reg(s.bytes));
    // The two writes are sorted because only which registers were written is checked, not the
    // order they went in.
    std::sort(writes.begin(), writes.end());
    // The command block at 0x3200 and the save at 0x3209 go out as two separate writes. The drive
    // counts one save and holds the new frequency.
    EXPECT_EQ(writes, (std::vector<int>{0x3200, 0x3209}));
    EXPECT_EQ(sim->Counters().nSaves, 1u);
    uint16_t w = 0;
    ASSERT_TRUE(sim->Peek(0x3201, w));
    EXPECT_EQ(w, 3000);
}

TEST(Scheduler, ParameterWritesWaitForTheUploadAndUseTheirOwnQueue)
{
    Master m;
    drivesim::Drive* sim = m.AddSimDrive(1, kQM25);
    CStandInfo& d = m.AddListed("pump", 1, kQM25, true);
    ASSERT_TRUE(m.TickUntil([&] { return m.host.HasLog("pump start lead-in datas."); }, 20));
    m.Ticks(3);
    // Edited during the upload: two parameters, then the page moves on.
    d.SetParamRaw(7, 1, 5);
    // SetParamRaw puts the value into the record, and the queued entry must be accepted. The edits
    // come while the upload is three ticks past its opening line.
    ASSERT_TRUE(d.QueueParamWrite(1, 5));
    d.SetParamRaw(5, 0, 2);
    ASSERT_TRUE(d.QueueParamWrite(0, 2));
    d.m_bSaveEeprom = 1;
    // Moving the page's group and edited parameter shows that the queued writes do not follow what
    // the page shows.
    m.host.frame.m_nCurGroup = 3;
    m.host.frame.m_nEditParam = 9;
    // The wait ends once the queue is empty and the save flag is cleared, and not before tick 100.
    ASSERT_TRUE(m.TickUntil([&] { return d.GetParamWriteCount() == 0 && d.m_bSaveEeprom == 0 && m.nTick > 100; }, 300));
    const int loaded = IndexOfLog(m.host, "pump finishing all lead-in datas.");
    ASSERT_GE(loaded, 0);
    std::vector<int> writes;
    for (const auto& s : m.port.sent)
        if (Func(s.bytes) == 0x10)
            writes.push_back(Reg(s.bytes));
    // The writes go out in queue order: F1-05, then F0-02, then the save at 0x3209. Nothing else
    // is written.
    EXPECT_EQ(writes, (std::vector<int>{0x0105, 0x0002, 0x3209}));
    // None went out before the last read of the upload (group 18).
    size_t lastRead = 0, firstWrite = m.port.sent.size();
    // Finds the last read of group 18 and the first write of any kind. The write must come after
    // the read.
    for (size_t i = 0; i < m.port.sent.size(); ++i) {
        if (Func(m.port.sent[i].bytes) == 0x03 && (Reg(m.port.sent[i].bytes) >> 8) == 18)
            lastRead = std::max(lastRead, i);
        if (Func(m.port.sent[i].bytes) == 0x10)
            firstWrite = std::min(firstWrite, i);
    }
    EXPECT_LT(lastRead, firstWrite);
    uint16_t w = 0;
    ASSERT_TRUE(sim->Peek(0x0105, w));
    EXPECT_EQ(w, 7);
    ASSERT_TRUE(sim->Peek(0x0002, w));
    EXPECT_EQ(w, 5);
}

TEST(Scheduler, RefusedOrFailedParameterWriteIsReadBack)
{
    struct Case {
        const char* name;
        std::optional<Bytes> reply;  // to the write; nullopt: the drive's own
        const char* log;
    };
    // Bytes{1, 0x90, 0x03} is address 1, function 0x10 with bit 7 set, and exception 3: a refusal
    // of the write. An empty reply leaves it unanswered.
    const Case cases[] = {
        {"refused", Bytes{1, 0x90, 0x03}, "F0-02 Write refused, exception 3"},
        {"no answer", Bytes{}, "F0-02 Write failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Master m;
        drivesim::Drive* sim = m.AddSimDrive(1, kQM25);
        // The drive holds 11 before the edit, so a record holding 11 afterwards can only have come
        // from the read-back.
        sim->Poke(0x0002, 11);
        CStandInfo& d = m.AddLoaded("pump", 1, kQM25);
        m.Ticks(4);
        const std::optional<Bytes> reply = c.reply;
        m.port.intercept = [reply](const Bytes& req) -> std::optional<Bytes> {
            if (Func(req) == 0x10 && Reg(req) == 0x0002)
                return reply;
            return std::nullopt;
        };
        d.SetParamRaw(99, 0, 2);
        ASSERT_TRUE(d.QueueParamWrite(0, 2));
        // Refused or unanswered, the value is read back at once.
        m.Ticks(30);
        EXPECT_EQ(m.host.CountLog(c.log), 1);
        EXPECT_EQ(d.GetParam(0, 2), 11);  // the drive's value, read back
        // The queue is emptied and the write is not repeated, whether it was refused or
        // unanswered.
        EXPECT_EQ(d.GetParamWriteCount(), 0);
        int writes = 0;
        for (const auto& s : m.port.sent)
            writes += Func(s.bytes) == 0x10;
        EXPECT_EQ(writes, 1);
    }
}

TEST(Scheduler, AcceptedParameterWriteLeavesItsValueInTheRecord)
{
    // A read that stores the drive's old value after the edit (the upload
    // under way, or a monitor window read already out) must not be what the
    // record shows once the drive has taken the new value.
    struct Case {
        const char* name;
        bool bDuringUpload;
        int nGroup;
        int nIndex;
    };
    const Case cases[] = {
        {"edited during the upload", true, 1, 5},
        {"edited while a window read is out", false, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Master m;
        drivesim::Drive* sim = m.AddSimDrive(1, kQM25);
        // The edited parameter's register puts the group in the high byte and the index in the low
        // one: group 1, index 5 gives 0x0105.
        const auto reg = static_cast<uint16_t>((c.nGroup << 8) | c.nIndex);
        sim->Poke(reg, 3);
        CStandInfo& d = c.bDuringUpload ? m.AddListed("pump", 1, kQM25, true) : m.AddLoaded("pump", 1, kQM25);
        if (c.bDuringUpload) {
            ASSERT_TRUE(m.TickUntil([&] { return m.host.HasLog("pump start lead-in datas."); }, 20));
        } else {
            // A window of five parameters from the group's index 0 is read on the drive's visits.
            // The edit waits until such a read is on the line, so that read's reply holds the
            // drive's old 3.
            d.m_nWindowGroup = c.nGroup;
            d.m_nWindowIndex = 0;
            d.m_nWindowLength = 5;
            ASSERT_TRUE(m.TickUntil([&] { return FindFrame(m, 0x03, c.nGroup << 8) >= 0; }, 20));
        }
        d.SetParamRaw(7, c.nGroup, c.nIndex);
        ASSERT_TRUE(d.QueueParamWrite(c.nGroup, c.nIndex));
        d.m_nWindowLength = 0;  // the window moves away: nothing reads the value again
        ASSERT_TRUE(m.TickUntil([&] { return d.m_bParamsLoaded == 1 && d.GetParamWriteCount() == 0; }, 300));
        m.Ticks(20);
        uint16_t w = 0;
        ASSERT_TRUE(sim->Peek(reg, w));
        EXPECT_EQ(w, 7);
        EXPECT_EQ(d.GetParam(c.nGroup, c.nIndex), 7);
        EXPECT_EQ(d.m_bParamUnread[d.GetFlatIndex(c.nGroup, c.nIndex)], 0);
    }
}

TEST(Scheduler, FailedWriteIsNotReadBackOverAValueStillToBeSent)
{
    // F0-02 edited (once or twice), then maybe a backup imported; the first
    // write goes unanswered. Its read-back would put the drive's old value
    // into the record, and the download would write that back instead of
    // the imported value.
    struct Case {
        const char* name;
        std::vector<int> edits;
        int imported;  // 0: no import
        int expected;
    };
    const Case cases[] = {
        {"one edit, then an import", {5}, 8, 8},
        {"two edits, then an import", {5, 6}, 8, 8},
        {"two edits", {5, 6}, 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Master m;
        drivesim::Drive* sim = m.AddSimDrive(1, kQM25);
        sim->Poke(0x0002, 3);
        CStandInfo& d = m.AddLoaded("pump", 1, kQM25);
        m.Ticks(4);
        bool bFirst = true;
        // bFirst is shared by reference, so only the first write to F0-02 goes unanswered; later
        // writes to it are answered.
        m.port.intercept = [&bFirst](const Bytes& req) -> std::optional<Bytes> {
            if (Func(req) == 0x10 && Reg(req) == 0x0002 && bFirst) {
                bFirst = false;
                return Bytes{};  // no answer
            }
            return std::nullopt;
        };
        for (int v : c.edits) {
            d.SetParamRaw(v, 0, 2);
            ASSERT_TRUE(d.QueueParamWrite(0, 2));
        }
        // The import overwrites the queued edits in the record and raises a download.
        if (c.imported != 0) {
            d.SetParamRaw(c.imported, 0, 2);
            d.m_bReqDownload = 1;
        }
        // Once the queue is empty and the download done, forty more ticks let any late read-back
        // land before the values are checked.
        ASSERT_TRUE(m.TickUntil([&] { return d.GetParamWriteCount() == 0 && d.m_bReqDownload == 0; }, 200));
        m.Ticks(40);
        EXPECT_TRUE(m.host.HasLog("F0-02 Write failed"));
        uint16_t w = 0;
        ASSERT_TRUE(sim->Peek(0x0002, w));
        // The drive and the record both end with the last value set: the import's 8, or the second
        // edit's 6. The drive's old 3 must not come back.
        EXPECT_EQ(w, c.expected);
        EXPECT_EQ(d.GetParam(0, 2), c.expected);
    }
}

TEST(Scheduler, MonitorWindowIsCutAtItsGroupsEnd)
{
    Master m;
    drivesim::Drive* sim = m.AddSimDrive(1, kQM25);
    CStandInfo& d = m.AddLoaded("pump", 1, kQM25);
    d.m_nWindowGroup = 0;
    d.m_nWindowIndex = 14;  // group 0 has 16 parameters
    d.m_nWindowLength = 10;
    sim->Poke(0x000E, 1400);
    sim->Poke(0x000F, 1500);
    d.m_nParam[16] = -5;  // first parameter of group 1
    m.Ticks(10);
    // Every window read starting at F0-14 must ask for two registers, the two left in group 0, not
    // the ten asked for.
    int windows = 0;
    for (const auto& s : m.port.sent)
        if (Reg(s.bytes) == 0x000E) {
            EXPECT_EQ(Count(s.bytes), 2);
            ++windows;
        }
    // At least two such reads within ten ticks. The record gets 1400 and 1500, and flat index 16
    // keeps the -5 it was given.
    EXPECT_GE(windows, 2);
    EXPECT_EQ(d.GetParam(0, 14), 1400);
    EXPECT_EQ(d.GetParam(0, 15), 1500);
    EXPECT_EQ(d.m_nParam[16], -5);
}

TEST(Scheduler, GroupOrWindowOutsideTheSetIsNotSent)
{
    Master m;
    m.AddSimDrive(1, kQM25);
    CStandInfo& d = m.AddLoaded("pump", 1, kQM25);
    // Window group 19 and page group 25 are both outside the QM25 set. Over 150 ticks only polls
    // may go out.
    d.m_nWindowGroup = 19;
    d.m_nWindowLength = 4;
    m.host.frame.m_nCurPage = PageParameters;
    m.host.frame.m_nCurGroup = 25;
    m.Ticks(150);
    for (const auto& s : m.port.sent)
        EXPECT_EQ(Reg(s.bytes), 0x3210) << Hex(s.bytes);
}

TEST(Scheduler, GroupOnShowIsRefreshedOnlyForTheCurrentDriveOnTheParameterPage)
{
    Master m;
    m.AddSimDrive(1, kQM25);
    m.AddSimDrive(2, kQM25);
    m.AddLoaded("a", 1, kQM25);
    CStandInfo& b = m.AddLoaded("b", 2, kQM25);
    MainFrameState& f = m.host.frame;
    // The current drive is b, at index 1 and address 2, and the page shows group 2.
    f.m_nCurInverter = 1;
    f.m_nCurPage = PageParameters;
    f.m_nCurGroup = 2;
    m.line.Find(2)->Poke(0x0203, 77);
    m.Ticks(200);
    // Every read of group 2 starts at 0x0200, goes to address 2 and asks for 25 registers. Reads
    // are at least 51 ticks apart, and b's record gets the poked 77.
    std::vector<int> ticks;
    for (const auto& s : m.port.sent)
        if (Reg(s.bytes) == 0x0200) {
            EXPECT_EQ(s.bytes[0], 2);
            EXPECT_EQ(Count(s.bytes), 25);
            ticks.push_back(s.nTick);
        }
    ASSERT_GE(ticks.size(), 3u);
    for (size_t i = 1; i < ticks.size(); ++i)
        EXPECT_GE(ticks[i] - ticks[i - 1], 51);
    EXPECT_EQ(b.GetParam(2, 3), 77);

    // Once the page is the monitor, no read of group 2 follows.
    f.m_nCurPage = PageMonitor;
    const size_t from = m.port.sent.size();
    m.Ticks(200);
    for (size_t i = from; i < m.port.sent.size(); ++i)
        EXPECT_NE(Reg(m.port.sent[i].bytes), 0x0200);
}

TEST(Scheduler, TwoDrivesArePolledInTurn)
{
    Master m;
    ListTwoPolledDrives(m);
    std::vector<int> addresses;
    for (const auto& s : m.port.sent)
        addresses.push_back(s.bytes[0]);
    // Four frames, with addresses alternating from the first drive.
    EXPECT_EQ(addresses, (std::vector<int>{1, 2, 1, 2}));
}

TEST(Scheduler, RegisterBlockIsReadFromTheCurrentDriveWheneverTheUserPresses)
{
    // The tick, counted from the listing of both drives, at which the wave
    // page asks for the block: every phase of the two drives' visits.
    constexpr int kPressTicks[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    struct Current {
        int index;
        int address;
        const char* name;
    };
    // b is the current drive first, then a. Each is pressed at every tick from 0 to 13 after the
    // listing.
    for (const Current cur : {Current{1, 2, "b"}, Current{0, 1, "a"}})
        for (int press : kPressTicks) {
            SCOPED_TRACE(std::string("current ") + cur.name + ", pressed at tick " + std::to_string(press));
            drivesim::LineConfig lc{115200};
            // A free area of 100 registers on the line lets the block be read in full.
            lc.nFreeArea = 100;
            Master m(lc);
            m.AddSimDrive(1, kQM25);
            m.AddSimDrive(2, kQM150);
            m.AddLoaded("a", 1, kQM25);
            m.AddLoaded("b", 2, kQM150);
            m.host.frame.m_nCurInverter = cur.index;
            m.Ticks(press);
            const size_t from = m.port.sent.size();
            MainFrameState& f = m.StartWaveRead(100);
            ASSERT_TRUE(m.TickUntil([&] { return f.m_bWaveBusy == 0; }, 60));
            int frames = 0;
            for (size_t i = from; i < m.port.sent.size(); ++i) {
                const Bytes& s = m.port.sent[i].bytes;
                // A read inside 0x4000..0x4063 belongs to the block. It must go to the current
                // drive's address, whatever phase of the two drives' visits the press fell on.
                if (Func(s) == 0x03 && Reg(s) >= 0x4000 && Reg(s) < 0x4000 + 100) {
                    EXPECT_EQ(s[0], cur.address) << Hex(s);
                    ++frames;
                }
            }
            EXPECT_EQ(frames, 4);  // 30, 30, 30 and 10 registers
            EXPECT_EQ(f.m_nWaveDone, 100);
            EXPECT_EQ(f.m_strWaveDrive, cur.name);
        }
}

TEST(Scheduler, RegisterBlockWaitingForItsDriveFollowsTheChoiceAndIsCancelledWithTheDrive)
{
    enum Change { OtherChosen, CurrentDisconnected };
    for (Change change : {OtherChosen, CurrentDisconnected}) {
        SCOPED_TRACE(change == OtherChosen ? "another drive chosen" : "the current drive disconnected");
        drivesim::LineConfig lc{115200};
        lc.nFreeArea = 100;
        Master m(lc);
        ListTwoPolledDrives(m);
        MainFrameState& f = m.host.frame;
        // a's upload holds the cursor on a: the read waits for b's visit.
        f.m_pInverter[0]->m_bReqUpload = 1;
        ASSERT_TRUE(m.TickUntil([&] { return m.core.m_bUploading == 1; }, 10));
        f.m_nCurInverter = 1;
        const size_t from = m.port.sent.size();
        // After three ticks the read is still waiting, with its start flag set, because the cursor
        // is held on a.
        m.StartWaveRead(50);
        m.Ticks(3);
        ASSERT_EQ(f.m_bWaveStart, 1);
        if (change == OtherChosen) {
            f.m_nCurInverter = 0;
        } else {
            ASSERT_EQ(Disconnect(f).result, CommandResult::Done);
            ASSERT_EQ(f.m_nCurInverter, 0);  // a is the current drive now
        }
        ASSERT_TRUE(m.TickUntil([&] { return f.m_bWaveBusy == 0; }, 400));
        // a's upload ends, and a's visits go on.
        ASSERT_TRUE(m.TickUntil([&] { return m.host.HasLog("a finishing all lead-in datas."); }, 400));
        m.Ticks(10);
        std::vector<int> readers;
        for (size_t i = from; i < m.port.sent.size(); ++i)
            if (Reg(m.port.sent[i].bytes) == 0x4000 || Reg(m.port.sent[i].bytes) == 0x4000 + 30)
                readers.push_back(m.port.sent[i].bytes[0]);
        if (change == OtherChosen) {
            // Two block frames, at 0x4000 and 0x4000+30, both go to address 1. All 50 registers
            // are read for a, with no cancel line.
            EXPECT_EQ(readers, (std::vector<int>{1, 1}));
            EXPECT_EQ(f.m_nWaveDone, 50);
            EXPECT_EQ(f.m_strWaveDrive, "a");
            EXPECT_FALSE(m.host.HasLog("b removed from the list, register block read cancelled."));
        } else {
            // Nothing is read and the start flag is cleared. The cancel is logged once, no notice
            // reaches the user, and a's request flag is clear.
            EXPECT_TRUE(readers.empty());
            EXPECT_EQ(f.m_bWaveStart, 0);
            EXPECT_EQ(m.host.CountLog("b removed from the list, register block read cancelled."), 1);
            EXPECT_TRUE(m.host.notices.empty());  // no "data extraction failed!"
            EXPECT_EQ(f.m_pInverter[0]->m_bReqRegisterBlock, 0);
        }
    }
}

TEST(Scheduler, RegisterBlockWithoutACurrentDriveIsCancelledAtOnce)
{
    // No current drive in three ways: an empty list, an index equal to the drive count, and a
    // negative index.
    struct {
        const char* what;
        int drives;
        int current;
    } cases[] = {
        {"empty list", 0, 0},
        {"index past the list", 2, 2},
        {"negative index", 2, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        drivesim::LineConfig lc{115200};
        lc.nFreeArea = 100;
        Master m(lc);
        if (c.drives > 0)
            ListTwoPolledDrives(m);
        MainFrameState& f = m.host.frame;
        f.m_nCurInverter = c.current;
        // A name left by an earlier read must be cleared when this read is cancelled.
        f.m_strWaveDrive = "a";  // the drive of an earlier block
        const size_t from = m.port.sent.size();
        m.StartWaveRead(10);
        // One tick is enough for the cancel.
        m.Tick();
        EXPECT_EQ(f.m_bWaveStart, 0);
        EXPECT_EQ(f.m_bWaveBusy, 0);
        EXPECT_EQ(f.m_nWaveDone, 0);
        EXPECT_EQ(f.m_strWaveDrive, "");  // the page names no drive for it
        EXPECT_EQ(m.host.CountLog("No drive chosen, register block read cancelled."), 1);
        m.Ticks(20);
        // FindFrame returns -1: no block read was sent from `from` on.
        EXPECT_EQ(FindFrame(m, 0x03, 0x4000, from), -1);
        EXPECT_TRUE(m.host.notices.empty());
        for (int i = 0; i < f.m_nInverterCount; ++i)
            EXPECT_EQ(f.m_pInverter[i]->m_bReqRegisterBlock, 0);
    }
}

TEST(Scheduler, RemovedDriveTakesItsOperationWithIt)
{
    Master m;
    m.AddSimDrive(1, kQM25);
    m.AddSimDrive(2, kQM25);
    CStandInfo& a = m.AddListed("a", 1, kQM25, true);
    CStandInfo& b = m.AddLoaded("b", 2, kQM25);
    ASSERT_TRUE(m.TickUntil([&] { return m.host.HasLog("a start lead-in datas."); }, 20));
    m.Ticks(5);
    // Removing index 0 moves b into the first slot. The cancelled upload must not carry over to b.
    ASSERT_TRUE(m.host.frame.RemoveInverterAt(0));
    const size_t from = m.port.sent.size();
    m.Ticks(1);
    EXPECT_TRUE(m.host.HasLog("a removed from the list, lead-in datas cancelled."));
    m.Ticks(20);
    // From then on only b's polls at address 2 go out, and b's upload line never appears.
    for (size_t i = from; i < m.port.sent.size(); ++i) {
        EXPECT_EQ(m.port.sent[i].bytes[0], 2) << Hex(m.port.sent[i].bytes);
        EXPECT_EQ(Reg(m.port.sent[i].bytes), 0x3210);
    }
    EXPECT_EQ(b.m_bParamsLoaded, 1);
    EXPECT_EQ(a.m_bParamsLoaded, 0);
    EXPECT_FALSE(m.host.HasLog("b finishing all lead-in datas."));
}

TEST(Scheduler, CancelledOperationClearsItsRequestsButKeepsTheCursorsAndTheProbe)
{
    Master m;
    m.AddSimDrive(1, kQM25);
    CStandInfo& a = m.AddListed("a", 1, kQM25, true);
    // The wait lasts until the upload has moved past group 0, so the cursors kept below hold
    // nonzero values.
    ASSERT_TRUE(m.TickUntil([&] { return m.core.m_bUploading == 1 && m.core.m_nUpGroup > 0; }, 40));
    const int upGroup = m.core.m_nUpGroup;
    const int group = m.core.m_nGroup;
    const int end = m.core.m_nEnd;
    m.core.m_nException[ReqKind::ReadIdentity] = 6;  // the scan's own, untouched by a cancel
    ASSERT_TRUE(m.host.frame.RemoveInverterAt(0));
    m.Ticks(1);  // the list is empty now: nothing else is bound in this tick
    ASSERT_TRUE(m.host.HasLog("a removed from the list, lead-in datas cancelled."));
    // The operation and the requests of kinds 1-8 are cleared.
    EXPECT_EQ(m.core.m_bUploading, 0);
    EXPECT_EQ(m.core.m_pOpDrive, nullptr);
    EXPECT_TRUE(m.core.m_strOpName.empty());
    EXPECT_EQ(m.core.m_nWritePhase, 0);
    EXPECT_EQ(m.core.m_pTarget, nullptr);
    EXPECT_EQ(m.core.m_bRequest[ReqKind::ReadParams], 0);
    EXPECT_EQ(m.core.m_nResult[ReqKind::ReadParams], ReqResult::Idle);
    EXPECT_EQ(m.core.m_nRetry, 0);
    EXPECT_EQ(m.core.m_bResend, 0);
    EXPECT_TRUE(m.core.m_Refused.empty());
    // The cursors, the frame last built and the probe's entries are kept.
    EXPECT_EQ(m.core.m_nUpGroup, upGroup);
    EXPECT_EQ(m.core.m_nGroup, group);
    EXPECT_EQ(m.core.m_nEnd, end);
    // The kind of the last frame built stays the upload's read.
    EXPECT_EQ(m.core.m_nFrameKind, ReqKind::ReadParams);
    EXPECT_EQ(m.core.m_nException[ReqKind::ReadIdentity], 6);
    EXPECT_EQ(a.m_bParamsLoaded, 0);
}

TEST(Scheduler, OperationIsNotContinuedOnARecordThatWasReused)
{
    Master m;
    m.AddSimDrive(1, kQM25);
    m.AddSimDrive(3, kQM150);
    m.AddListed("a", 1, kQM25, true);
    ASSERT_TRUE(m.TickUntil([&] { return m.host.HasLog("a start lead-in datas."); }, 20));
    m.Ticks(3);
    // Between two ticks: a leaves, c is added into the same slot.
    ASSERT_TRUE(m.host.frame.RemoveInverterAt(0));
    // c is at address 3, added with no upload asked for, into the slot a left.
    CStandInfo& c = m.AddListed("c", 3, kQM150, false);
    m.Ticks(30);
    EXPECT_TRUE(m.host.HasLog("a removed from the list, lead-in datas cancelled."));
    EXPECT_EQ(c.m_bParamsLoaded, 0);
    EXPECT_FALSE(m.host.HasLog("c finishing all lead-in datas."));
    // The last frame is a poll to c; the upload's reads were not resumed on c.
    EXPECT_EQ(Reg(m.port.sent.back().bytes), 0x3210);
    EXPECT_EQ(m.port.sent.back().bytes[0], 3);
}

TEST(Scheduler, ListShorterThanTheCursorStartsAgainAtTheFirstDrive)
{
    Master m;
    m.AddSimDrive(1, kQM25);
    m.AddSimDrive(2, kQM25);
    m.AddLoaded("a", 1, kQM25);
    m.AddLoaded("b", 2, kQM25);
    m.Ticks(3);  // a polled, its idle visit moved the cursor to b, b polled
    ASSERT_EQ(m.core.m_nPoll, 1);
    ASSERT_TRUE(m.host.frame.RemoveInverterAt(1));
    m.Ticks(6);
    // The cursor, past the end of the shortened list, goes back to 0, and the latest poll goes to
    // a.
    EXPECT_EQ(m.core.m_nPoll, 0);
    EXPECT_EQ(m.port.sent.back().bytes[0], 1);
}

TEST(Scheduler, PortResetDropsTheOperationWithoutLeavingAnythingStuck)
{
    {
        // An upload: logged, asked for again, finished once the port is back.
        Master m;
        m.AddSimDrive(1, kQM25);
        CStandInfo& d = m.AddListed("pump", 1, kQM25, true);
        ASSERT_TRUE(m.TickUntil([&] { return m.host.HasLog("pump start lead-in datas."); }, 20));
        m.Ticks(6);
        // Unplugging drops the port flag and stops the upload with a log line. The upload's
        // request flag stays raised, so setting m_bReopenPort restarts the upload, and it
        // finishes.
        m.port.Unplug();
        m.Ticks(3);
        EXPECT_EQ(m.host.frame.m_bPortOK, 0);
        EXPECT_TRUE(m.host.HasLog("pump lead-in datas stopped: the serial port was closed."));
        EXPECT_EQ(d.m_bReqUpload, 1);
        m.host.frame.m_bReopenPort = 1;
        ASSERT_TRUE(m.TickUntil([&] { return d.m_bParamsLoaded == 1; }, 200));
        EXPECT_EQ(m.host.frame.m_bPortOK, 1);
    }
    for (bool removed : {false, true}) {
        // A register-block read, dropped by the port or cancelled with its
        // drive: the wave page's busy flag is cleared.
        SCOPED_TRACE(removed ? "drive removed" : "port closed");
        drivesim::LineConfig lc{115200};
        // 1000 registers keep the read running when it is interrupted after 60.
        lc.nFreeArea = 1000;
        Master m(lc);
        m.AddSimDrive(1, kQM25);
        m.AddLoaded("pump", 1, kQM25);
        MainFrameState& f = m.StartWaveRead(1000);
        ASSERT_TRUE(m.TickUntil([&] { return f.m_nWaveDone >= 60; }, 40));
        if (removed)
            ASSERT_TRUE(f.RemoveInverterAt(0));
        else
            m.port.Unplug();
        m.Ticks(2);
        EXPECT_EQ(f.m_bWaveBusy, 0);
        // The cancel line appears only when the drive was removed. A closed port clears the busy
        // flag without it.
        EXPECT_EQ(m.host.HasLog("pump removed from the list, register block read cancelled."), removed);
    }
    {
        // A download: logged.
        Master m;
        m.AddSimDrive(1, kQM25);
        CStandInfo& d = m.AddLoaded("pump", 1, kQM25);
        m.Ticks(2);
        d.m_bReqDownload = 1;
        m.Ticks(10);
        // The port is closed directly rather than unplugged, and the download's stop line must
        // appear with no closing line.
        m.core.ClosePort();
        m.Ticks(2);
        EXPECT_TRUE(m.host.HasLog("pump parameters inputting operation stopped: the serial port was closed."));
        EXPECT_FALSE(m.host.HasLog("pump Finishing all parameters inputting operation"));
    }
    {
        // A control write waiting for its reply: written once the port is back.
        Master m;
        drivesim::Drive* sim = m.AddSimDrive(1, kQM25);
        CStandInfo& d = m.AddLoaded("pump", 1, kQM25);
        m.Ticks(4);
        // Writes are unanswered, so the command-block write is still waiting for its reply when
        // the port goes.
        m.port.intercept = [](const Bytes& req) -> std::optional<Bytes> {
            if (Func(req) == 0x10)
                return Bytes{};
            return std::nullopt;
        };
        d.SetCommFrequency(3000);
        ASSERT_TRUE(m.TickUntil([&] { return FindFrame(m, 0x10, 0x3200) >= 0; }, 20));
        m.port.Unplug();
        m.Ticks(2);
        m.port.intercept = nullptr;
        m.host.frame.m_bReopenPort = 1;
        uint16_t w = 0;
        // With the port reopened and the intercept removed, the new frequency reaches 0x3201
        // within 40 ticks.
        EXPECT_TRUE(m.TickUntil([&] { return sim->Peek(0x3201, w) && w == 3000; }, 40));
    }
}

TEST(Scheduler, EmptyListHandsScanRequestsOverAndReopensThePort)
{
    Master m;
    // A drive at address 4 is on the line, but none is listed.
    m.AddSimDrive(4, kQM250);
    m.port.Unplug();
    m.Ticks(2);
    EXPECT_EQ(m.host.frame.m_bPortOK, 0);
    m.host.frame.m_bReopenPort = 1;
    // The port reopens with the list empty, and the poll cursor stays at 0.
    m.Ticks(2);
    EXPECT_EQ(m.host.frame.m_bPortOK, 1);
    EXPECT_EQ(m.core.m_nPoll, 0);
    ScanState& scan = m.host.frame.m_Scan;
    // The scan starts at address 3, where no drive answers, so it ends with no reply.
    scan.bScanning = 1;
    scan.bScanRequest = 1;
    scan.nStartAddr = 3;
    ASSERT_TRUE(m.TickUntil([&] { return scan.bNoReply == 1; }, 10));
    scan.bNoReply = 0;
    // With one address marked tried and a new request raised, the scan finds the drive at 4. Its
    // identity, kQM250, is stored in ident slot 5.
    scan.nTried = 1;
    scan.bScanRequest = 1;
    ASSERT_TRUE(m.TickUntil([&] { return scan.bFound == 1; }, 10));
    EXPECT_EQ(scan.nFoundAddr, 4);
    EXPECT_EQ(scan.nIdent[5], kQM250);
}
