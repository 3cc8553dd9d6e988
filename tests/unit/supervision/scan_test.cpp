// The bus scan's step machine, tick by tick, against a stand-in of the
// scheduler's side of the hand-shake.
#include "Fakes.h"

namespace {

using Scan = SupervisionFixture;

struct RangeCase {
    int start;
    int range;
    bool valid;
};

class AddressRange : public ::testing::TestWithParam<RangeCase> {};

// The static check and AcceptAddresses must agree. The valid rows keep start at 1 or more and
// start + range - 1 at 247 or less: 243 + 5 - 1 = 247 passes, 244 + 5 - 1 = 248 does not. The
// INT_MAX range row must also be refused.
TEST_P(AddressRange, IsCheckedBeforeAnyProbe)
{
    const RangeCase c = GetParam();
    EXPECT_EQ(BusScan::IsAddressRangeValid(c.start, c.range), c.valid);

    // A fresh frame: on refusal nStartAddr stays 1 and nCount 0, the values the test relies on for
    // a new frame.
    LoggingFrame frame;
    FakeHost host;
    FakeClock clock;
    FakeFiles files;
    Supervision sup(frame, host, clock, files);
    EXPECT_EQ(sup.Scan().AcceptAddresses(c.start, c.range, 1),
              c.valid ? ScanStart::Accepted : ScanStart::BadAddress);
    if (!c.valid) {
        // Nothing stored: the page keeps its own values.
        EXPECT_EQ(frame.m_Scan.nStartAddr, 1);
        EXPECT_EQ(frame.m_Scan.nCount, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, AddressRange,
                         ::testing::Values(RangeCase{1, 5, true}, RangeCase{1, 247, true},
                                           RangeCase{247, 1, true}, RangeCase{243, 5, true},
                                           RangeCase{244, 5, false}, RangeCase{1, 248, false},
                                           RangeCase{0, 5, false}, RangeCase{-3, 5, false},
                                           RangeCase{248, 1, false}, RangeCase{1, 0, false},
                                           RangeCase{5, -1, false},
                                           RangeCase{200, 2147483647, false}));

TEST_F(Scan, BadAddressesSetDirectlyAreRefusedWithoutAProbe)
{
    master.drives = {{1, 0x1101}};
    // Written straight into ScanState, bypassing AcceptAddresses: a count of 0 must be caught by
    // the step machine itself, which clears the request, shows kScanAddressText once and never
    // probes.
    frame.m_Scan.nStartAddr = 1;
    frame.m_Scan.nCount = 0;
    frame.m_Scan.bScanRequest = 1;
    RunScan();
    EXPECT_TRUE(master.probed.empty());
    EXPECT_EQ(frame.m_Scan.bScanRequest, 0);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, kScanAddressText);
    for (int t = 0; t < 20; ++t) Tick();
    EXPECT_EQ(host.boxes.size(), 1u);
}

struct WalkCase {
    const char* name;
    // Mode 0 stops at the first drive found and mode 1 walks the whole range; with drives at 3 and
    // 4 that is probes 1–3 against 1–5.
    int mode;
    std::vector<int> probed;
    std::vector<std::string> listed;
};

class Walk : public SupervisionFixture, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(Walk, DrivesAtThreeAndFour)
{
    const WalkCase c = GetParam();
    master.drives = {{3, 0x1101}, {4, 0x1103}};
    StartScan(1, 5, c.mode);
    int named = 0;
    // Each RunScan returns when a naming page opens or the scan falls idle. Each page is answered
    // as pump1, pump2 and so on, and the guard bounds the number of pages.
    for (int guard = 0; guard < 10; ++guard) {
        ASSERT_GE(RunScan(), 0);
        if (!sup.Scan().IsNaming()) break;
        ++named;
        NameIt("pump" + std::to_string(named));
    }
    EXPECT_EQ(master.probed, c.probed);
    ASSERT_EQ(frame.GetInverterCount(), static_cast<int>(c.listed.size()));
    for (std::size_t i = 0; i < c.listed.size(); ++i)
        EXPECT_EQ(frame.GetInverterName(static_cast<unsigned>(i)), c.listed[i]);
    // The streamed text is evaluated only when the expectation fails, that is when boxes is
    // non-empty, so boxes[0] is read only then.
    EXPECT_TRUE(host.boxes.empty()) << host.boxes[0].text;
    EXPECT_EQ(frame.m_Scan.bScanRequest, 0);
    // The tree is refilled once per drive that was named and added.
    EXPECT_EQ(host.treeFills, named);
    // Nothing starts again by itself.
    for (int t = 0; t < 30; ++t) Tick();
    EXPECT_EQ(master.probed, c.probed);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Walk,
    ::testing::Values(WalkCase{"one", 0, {1, 2, 3}, {"pump1"}},
                      WalkCase{"all", 1, {1, 2, 3, 4, 5}, {"pump1", "pump2"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Scan, NewRecordGetsAddressFileIdentityAndFirstRequests)
{
    master.drives = {{7, 0x1104}};
    StartScan(7, 1, 0);
    RunScan();
    NameIt("fan", "/rec/fan.csv", true);
    ASSERT_EQ(frame.GetInverterCount(), 1);
    const CStandInfo& d = *frame.m_pInverter[0];
    EXPECT_EQ(d.m_nAddress, 7);
    EXPECT_EQ(d.m_Setting.m_strRecordFile, "/rec/fan.csv");
    EXPECT_EQ(d.m_Setting.m_bSaveRecord, 1);
    // The new drive starts with parameters unloaded and with monitor, control-block and upload
    // requests set, so the scheduler fetches its data next.
    EXPECT_EQ(d.m_bParamsLoaded, 0);
    EXPECT_EQ(d.m_bReqMonitor, 1);
    EXPECT_EQ(d.m_bReqControlBlock, 1);
    EXPECT_EQ(d.m_bReqUpload, 1);
    EXPECT_EQ(d.m_nIdent[5], 0x1104);
    EXPECT_EQ(frame.m_bListChanged, 1);
    EXPECT_EQ(frame.logs, (std::vector<std::string>{
                              "Find an inverter whose address is 7 on the bus line",
                              "Please add 7 as inverter address to the programe list and name as fan."}));
    // The file was created with its header line by the naming.
    EXPECT_EQ(files.files["/rec/fan.csv"], Recorder::HeaderLine());
}

TEST_F(Scan, ListedAddressIsSkippedWithoutAProbe)
{
    // Address 2 is already listed, so the fake master answers it as no reply without a probe; the
    // scan moves on to 3 and, finding no new drive, ends with the nothing-found box.
    Listed("old", 2);
    master.drives = {{2, 0x1101}};
    StartScan(1, 3, 1);
    RunScan();
    EXPECT_EQ(master.probed, (std::vector<int>{1, 3}));
    EXPECT_EQ(master.skipped, (std::vector<int>{2}));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, kScanNothingText);
}

TEST_F(Scan, EmptyRangeTriesEveryAddressThenSaysNothingFoundOnce)
{
    StartScan(1, 10, 1);
    EXPECT_GE(RunScan(), 0);
    EXPECT_EQ(master.probed, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    ASSERT_EQ(host.boxes.size(), 1u);
    // Ten unanswered probes end in exactly one error box, and the thirty idle ticks that follow
    // neither probe nor show it again.
    EXPECT_EQ(host.boxes[0].text, "Sorry, not finding connecting inverter!");
    EXPECT_EQ(host.boxes[0].caption, "Error");
    EXPECT_EQ(host.boxes[0].icon, BoxIcon::Error);
    for (int t = 0; t < 30; ++t) Tick();
    EXPECT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(master.probed.size(), 10u);
}

TEST_F(Scan, PortClosedEndsTheScanOnceAndClearsTheRequest)
{
    // With the port down the fake master drops every probe; the scan must end by itself, with one
    // port box and the request cleared.
    master.portOk = false;
    StartScan(1, 5, 1);
    for (int t = 0; t < 30; ++t) Tick();
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Sorry, the serial ports can not be used!");
    EXPECT_EQ(frame.m_Scan.bScanning, 0);
    EXPECT_EQ(frame.m_Scan.bScanRequest, 0);
    // The port comes back: no scan starts by itself.
    master.portOk = true;
    for (int t = 0; t < 30; ++t) Tick();
    EXPECT_TRUE(master.probed.empty());
    EXPECT_EQ(host.boxes.size(), 1u);
}

TEST_F(Scan, PortLostWhileNamingAddsTheDriveThenEndsWithoutRestart)
{
    master.drives = {{1, 0x1101}, {2, 0x1101}};
    StartScan(1, 5, 1);
    RunScan();
    ASSERT_TRUE(sup.Scan().IsNaming());
    // Ticks go on while the page is open; the port goes away meanwhile.
    master.portOk = false;
    for (int t = 0; t < 20; ++t) Tick();
    EXPECT_EQ(host.namingPages, 1);
    EXPECT_TRUE(host.boxes.empty());
    NameIt("a");
    EXPECT_EQ(frame.GetInverterCount(), 1);
    for (int t = 0; t < 30; ++t) Tick();
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, kScanPortText);
    master.portOk = true;
    for (int t = 0; t < 30; ++t) Tick();
    EXPECT_EQ(master.probed, (std::vector<int>{1}));
    EXPECT_EQ(host.boxes.size(), 1u);
    EXPECT_FALSE(sup.Scan().IsNaming());
}

TEST_F(Scan, NoProbeGoesOutWhileTheNamingPageIsOpen)
{
    master.drives = {{1, 0x1101}, {2, 0x1101}};
    StartScan(1, 3, 1);
    RunScan();
    ASSERT_TRUE(sup.Scan().IsNaming());
    for (int t = 0; t < 50; ++t) Tick();
    // No probe goes out while the page is open, whatever the number of ticks: only address 1 is
    // ever probed.
    EXPECT_EQ(master.probed, (std::vector<int>{1}));
    EXPECT_EQ(host.namingPages, 1);
    // A second scan is refused while this one waits for its page.
    EXPECT_EQ(sup.Scan().AcceptAddresses(1, 3, 0), ScanStart::Busy);
}

TEST_F(Scan, EscapeOnTheNamingPageAddsNothingAndTheScanGoesOn)
{
    master.drives = {{1, 0x1101}, {2, 0x1101}};
    StartScan(1, 2, 1);
    RunScan();
    // Escape adds nothing, and the scan resumes at address 2, which is named "second"; no
    // added-log line mentions address 1.
    sup.Scan().OnNamingClosed(false);
    RunScan();
    NameIt("second");
    RunScan();
    EXPECT_EQ(master.probed, (std::vector<int>{1, 2}));
    ASSERT_EQ(frame.GetInverterCount(), 1);
    EXPECT_EQ(frame.GetInverterName(0), "second");
    EXPECT_EQ(frame.CountLog(BusScan::AddedLogText(1, "second")), 0);
    EXPECT_EQ(host.treeFills, 1);
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(Scan, FullListEndsTheScanWithAMessageBeforeNaming)
{
    // Thirty-two listed drives at addresses 100–131 fill the list. The first drive found ends the
    // scan with ListFullText before any page opens.
    for (int i = 0; i < 32; ++i) Listed("d" + std::to_string(i), 100 + i);
    master.drives = {{1, 0x1101}, {2, 0x1101}};
    StartScan(1, 5, 1);
    RunScan();
    EXPECT_EQ(host.namingPages, 0);
    EXPECT_FALSE(sup.Scan().IsNaming());
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, BusScan::ListFullText(1));
    EXPECT_EQ(frame.m_Scan.bScanning, 0);
    EXPECT_EQ(frame.m_Scan.bScanRequest, 0);
    EXPECT_EQ(master.probed, (std::vector<int>{1}));
}

TEST_F(Scan, EmptyNameNeverEntersTheList)
{
    master.drives = {{1, 0x1101}};
    StartScan(1, 1, 0);
    RunScan();
    // An empty name adds nothing and triggers no tree refill.
    NameIt("");
    EXPECT_EQ(frame.GetInverterCount(), 0);
    EXPECT_EQ(host.treeFills, 0);
}

TEST_F(Scan, LateAnswerOfAnEarlierScanIsNotCounted)
{
    // A no-reply that arrives while no scan runs is dropped at the next step:
    // counted, it would stand for address 1 and address 2 would never be probed.
    master.drives = {{1, 0x1101}};
    // Set before the scan starts, so a stale no-reply is already waiting when the first step runs.
    frame.m_Scan.bNoReply = 1;
    StartScan(1, 2, 1);
    RunScan();
    ASSERT_TRUE(sup.Scan().IsNaming());
    NameIt("a");
    RunScan();
    EXPECT_EQ(master.probed, (std::vector<int>{1, 2}));
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(Scan, NextWhileAScanRunsLeavesItAlone)
{
    StartScan(1, 5, 1);
    // One tick lets the scan start; a second AcceptAddresses is then refused and changes none of
    // the stored start, count or mode.
    Tick();
    EXPECT_EQ(sup.Scan().AcceptAddresses(100, 3, 0), ScanStart::Busy);
    EXPECT_EQ(frame.m_Scan.nStartAddr, 1);
    EXPECT_EQ(frame.m_Scan.nCount, 5);
    EXPECT_EQ(frame.m_Scan.nMode, 1);
}

TEST_F(Scan, NamingChecksInOrder)
{
    Listed("Pump", 9);
    const BusScan& scan = sup.Scan();
    // Checks run in order: an empty name is reported before anything else, and names are compared
    // case-sensitively ("pump" passes beside "Pump").
    EXPECT_EQ(scan.CheckNaming("", "/x.csv", true), NamingCheck::NameEmpty);
    EXPECT_EQ(scan.CheckNaming("Pump", "", true), NamingCheck::NameExists);
    // A file is required only when saving is asked for.
    EXPECT_EQ(scan.CheckNaming("pump", "", true), NamingCheck::NoFile);
    EXPECT_EQ(scan.CheckNaming("pump", "", false), NamingCheck::Accepted);
    EXPECT_EQ(scan.CheckNaming("pump", "/x.csv", true), NamingCheck::Accepted);
    EXPECT_EQ(BusScan::DefaultName(12), "12# inverter");
    EXPECT_EQ(BusScan::RecordFileFor("/home/u/Documents", "pump"), "/home/u/Documents/pump.csv");
    // RecordFileFor adds a slash between folder and name, without doubling it for the root folder.
    EXPECT_EQ(BusScan::RecordFileFor("/", "pump"), "/pump.csv");
}

TEST_F(Scan, RecordFileThatCannotBeCreatedIsLoggedOnceAndTheDriveIsAdded)
{
    master.drives = {{1, 0x1101}};
    // The path cannot be written, so creating the file at naming fails; the failure is logged and
    // the drive is still added.
    files.failing.insert("/nowhere/a.csv");
    StartScan(1, 1, 0);
    RunScan();
    NameIt("a", "/nowhere/a.csv", true);
    ASSERT_EQ(frame.GetInverterCount(), 1);
    EXPECT_EQ(frame.CountLog(Recorder::FileErrorText("a", "/nowhere/a.csv", "Permission denied")), 1);
    // The recorder's passes do not repeat the report.
    frame.m_pInverter[0]->m_bParamsLoaded = 1;
    // Ten passes 3 s apart keep trying to append (more than three appends), yet the report made at
    // naming is not repeated.
    for (int s = 0; s < 10; ++s) {
        clock.now += 3;
        Tick();
    }
    EXPECT_GT(files.appends, 3);
    EXPECT_EQ(frame.CountLog(Recorder::FileErrorText("a", "/nowhere/a.csv", "Permission denied")), 1);
}

}  // namespace
