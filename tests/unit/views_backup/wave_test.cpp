// The wave page's controller tick by tick against the display's model, a
// fake window and a hand-set clock.
#include <gtest/gtest.h>

#include <cmath>

#include "app/MainFrameState.h"
#include "controls/ScopeModel.h"
#include "views/Tab4Core.h"

namespace {

struct FakeScope : CScopeModel {
    // Counts plot redraws; the block test expects one per plotted word (100).
    int nRedraws = 0;
    void RedrawPlot() override { ++nRedraws; }
};

// Records what the controller pushes to the window and returns controls whenever the controller
// reads the fields. Tests change controls to stand in for the user's choices.
struct FakeView : ITab4View {
    int nMode = -1;
    bool bChoose = false;
    std::string pause = "Pause";
    std::vector<std::string> names;
    Tab4Controls controls{0, 0, "b400", "100", "100"};
    std::vector<std::string> messages;
    int nShown = 0;

    void ApplyMode(int mode) override { nMode = mode; }
    void SetChooseEnabled(bool e) override { bChoose = e; }
    void SetPauseText(const std::string& t) override { pause = t; }
    void FillInverterList(const std::vector<std::string>& n) override { names = n; }
    void ShowMembers() override { ++nShown; }
    Tab4Controls ReadControls() override { return controls; }
    void PostMessage(const std::string& text) override { messages.push_back(text); }
};

struct LogFrame : MainFrameState {
    std::vector<std::string> logs;
    // Keeps every log line so tests can check the last one the controller wrote.
    void AddLog(const std::string& text) override { logs.push_back(text); }
};

struct Wave : ::testing::Test {
    LogFrame frame;
    FakeScope scope;
    FakeView view;
    double now = 5.0e6;  // some 58 days of uptime
    // The controller reads time only through this lambda, so time moves just as Run advances now,
    // by 0.01 s for each 10 ms step.
    CTab4Core core{frame, scope, view, [this] { return now; }};

    void SetUp() override
    {
        core.OnInitDialog();
        // Entries are reset after OnInitDialog, so every test starts from address "b400" and
        // length "100".
        view.controls = {0, 0, "b400", "100", "100"};
    }
    // Both timers for ms milliseconds, timer 1 every 30 ms, timer 2 every 100 ms.
    void Run(int ms)
    {
        // Ticks every 10 ms up to ms. Run(100) fires timer 1 at 30, 60 and 90 and timer 2 at 100.
        // Run(90) fires timer 1 three times but no timer 2, and Run(30) fires timer 1 once.
        for (int t = 10; t <= ms; t += 10) {
            now += 0.01;
            if (t % 30 == 0)
                core.OnTimer(1);
            if (t % 100 == 0)
                core.OnTimer(2);
        }
    }
    CStandInfo& Add(const std::string& name, int freq)
    {
        frame.AddInverter(name);
        CStandInfo& d = *frame.m_pInverter[frame.m_nInverterCount - 1];
        // m_nStatus[1] is the frequency in hundredths: 5000 reads as 50 Hz. Setting m_bListChanged
        // lets the controller notice the new list.
        d.m_nStatus[1] = freq;
        frame.m_bListChanged = 1;
        return d;
    }
    // What the master does for a block read from this drive.
    void ServeBlock(const std::string& drive, int done, int (*word)(int))
    {
        // A block can only be served after the controller asked for it. Words from done onward are
        // zeroed, and clearing m_bWaveBusy last is what lets the next timer-1 tick plot the block.
        ASSERT_EQ(frame.m_bWaveStart, 1);
        frame.m_bWaveStart = 0;
        frame.m_strWaveDrive = drive;
        for (int i = 0; i < frame.m_nWaveLength; ++i)
            frame.m_nWave[i] = i < done ? word(i) : 0;
        frame.m_nWaveDone = done;
        frame.m_bWaveBusy = 0;
    }
    void TestDataMode()
    {
        core.OnTestData();
        // The 100 ms of ticks let the mode switch take effect before the test goes on.
        Run(100);
    }
};

}  // namespace

TEST(DisplayFilter, Steps)
{
    struct {
        float T;
        std::vector<float> expected;
    } cases[] = {{100.0f, {10.0f, 18.0f, 24.4f}}, {10.0f, {50.0f, 50.0f, 50.0f}}, {20.0f, {50.0f}}, {0.0f, {50.0f}}};
    for (const auto& c : cases) {
        float y = 0.0f;
        for (float e : c.expected) {
            // At T = 100 each step moves y a fifth of the way to 50: 0→10, 10→18, 18→24.4. The
            // cases with T of 20, 10 and 0 reach 50 on the first step.
            y = DisplayFilter(y, 50.0f, c.T);
            EXPECT_NEAR(y, e, 1e-4) << c.T;
        }
    }
}

TEST_F(Wave, StartWithoutADrivePlotsAFlatLineAtZero)
{
    Run(300);
    EXPECT_EQ(view.nMode, WaveModeMonitor);
    EXPECT_TRUE(view.names.empty());
    EXPECT_EQ(scope.Title(), "output frequency");
    // Monitor mode with no drive still sets the frequency scale: zero at step 45 of 50, and every
    // sample is 0.
    EXPECT_EQ(scope.ZeroPos(), 45);
    EXPECT_EQ(scope.ZeroSteps(), 50);
    ASSERT_FALSE(scope.Values().empty());
    for (double v : scope.Values())
        EXPECT_EQ(v, 0.0);
}

TEST_F(Wave, FirstDriveIsAppliedAndPlotted)
{
    Run(200);
    Add("pump", 5000);  // 50 Hz
    Run(100);
    EXPECT_EQ(view.names, std::vector<std::string>{"pump"});
    EXPECT_EQ(core.m_nAppliedInverter, 0);
    EXPECT_FLOAT_EQ(core.m_fValue, 50.0f);
    EXPECT_DOUBLE_EQ(scope.ValuePerDiv(), 20.0);
    // Applying the first drive clears the plot, leaving at most one sample. The filtered value
    // then settles to within 0.5 of 50 over 3 s.
    const size_t cleared = scope.Values().size();
    EXPECT_LE(cleared, 1u);
    Run(3000);
    EXPECT_NEAR(scope.Values().back(), 50.0, 0.5);
}

TEST_F(Wave, ChoosingAnotherSignalAppliesAndRetitles)
{
    CStandInfo& d = Add("pump", 5000);
    // m_nStatus[8] is in tenths of a volt, so 5400 reads as 540 V. Choose is enabled only while
    // the selected signal differs from the applied one, and OnChoose disables it again.
    d.m_nStatus[8] = 5400;  // bus voltage 540 V
    Run(200);
    EXPECT_FALSE(view.bChoose);
    view.controls.nSignalSel = 3;
    core.OnSelchangeSignal();
    Run(100);
    EXPECT_TRUE(view.bChoose);
    core.OnChoose();
    Run(100);
    EXPECT_FALSE(view.bChoose);
    EXPECT_EQ(scope.Title(), "bus voltage");
    EXPECT_DOUBLE_EQ(scope.ValuePerDiv(), 200.0);
    EXPECT_FLOAT_EQ(core.m_fValue, 540.0f);
}

TEST_F(Wave, BlockOfAHundredFillsTheSixDivisionsAndNamesItsDrive)
{
    Add("pump", 0);
    TestDataMode();
    EXPECT_EQ(scope.Title(), "datas measurement");
    view.controls.strAddress = "4000";
    core.OnChoose();
    EXPECT_EQ(frame.m_bWaveBusy, 1);
    EXPECT_EQ(frame.m_nWaveAddress, 0x4000);
    EXPECT_EQ(frame.m_nWaveLength, 100);
    // Nine timer-1 ticks pass while the read is busy, and no sample is added.
    Run(90);
    EXPECT_TRUE(scope.Values().empty());  // waits for the read
    ServeBlock("pump", 100, [](int i) { return static_cast<int>(1000 * std::sin(i / 100.0 * 6.2832)); });
    const int redraws = scope.nRedraws;
    // A single timer-1 tick plots all 100 words, with one redraw each. Spread over six divisions
    // that gives 100/60 per division, and 100 samples 0.1 apart span 99 × 0.1 = 9.9. An amplitude
    // of 1000 gives about 500 per division around a zero near 0.
    Run(30);
    ASSERT_EQ(scope.Values().size(), 100u);
    EXPECT_EQ(scope.nRedraws - redraws, 100);
    EXPECT_NEAR(scope.TimePerDiv(), 100.0 / 60.0, 1e-9);
    EXPECT_NEAR(scope.Times().back() - scope.Times().front(), 9.9, 1e-6);
    EXPECT_NEAR(scope.ValuePerDiv(), 500.0, 1.0);
    EXPECT_NEAR(scope.ZeroValue(), 0.0, 1.0);
    EXPECT_EQ(frame.logs.back(), "pump datas measurement: 100 registers from 4000 plotted.");
    Run(300);
    EXPECT_EQ(scope.Values().size(), 100u);  // idle again
}

TEST_F(Wave, ReadThatFailedPartWayPlotsOnlyTheWordsRead)
{
    TestDataMode();
    core.OnChoose();
    // Only words 0..36 are plotted, so the last value plus the zero value is 36. The log gives "37
    // of 100" and the address in upper case.
    ServeBlock("fan", 37, [](int i) { return i; });
    Run(30);
    EXPECT_EQ(scope.Values().size(), 37u);
    EXPECT_EQ(scope.Values().back() + scope.ZeroValue(), 36.0);  // kept relative to the zero value
    EXPECT_EQ(frame.logs.back(), "fan datas measurement: 37 of 100 registers from B400 read and plotted.");
}

TEST_F(Wave, LengthChosenWhileAReadRunsPlotsNoEntryNeverRead)
{
    TestDataMode();
    core.OnChoose();  // 100 registers
    view.controls.strLength = "500";
    // A second OnChoose while m_bWaveBusy is set leaves the requested length at 100, so no entry
    // beyond the words read can be plotted.
    core.OnChoose();  // under way: nothing new asked
    EXPECT_EQ(frame.m_nWaveLength, 100);
    ServeBlock("pump", 100, [](int i) { return i; });
    Run(30);
    EXPECT_EQ(scope.Values().size(), 100u);
}

TEST_F(Wave, FlatOrEmptyBlockKeepsAValuePerDivision)
{
    struct {
        const char* name;
        int done;
    } cases[] = {{"constant", 100}, {"empty", 0}};
    for (const auto& c : cases) {
        // Each case switches to test data again and sets 30 per division. A constant block or an
        // empty one keeps that scale, and a constant block puts the zero value at the constant 77.
        TestDataMode();
        scope.SetValuePerDiv(30.0);
        core.OnChoose();
        ServeBlock("pump", c.done, [](int) { return 77; });
        Run(30);
        EXPECT_DOUBLE_EQ(scope.ValuePerDiv(), 30.0) << c.name;
        if (c.done > 0) {
            EXPECT_FLOAT_EQ(scope.ZeroValue(), 77.0f) << c.name;
        }
        EXPECT_EQ(scope.Values().size(), static_cast<size_t>(c.done)) << c.name;
    }
}

TEST_F(Wave, RefusedBlockEntryIsPutBackAndStartsNoRead)
{
    constexpr const char* kLength = "Data length must be 10 to 1000!";
    constexpr const char* kNumber = "Please enter a positive integer.";
    constexpr const char* kRange = "Data address and length must stay within register FFFF!";
    struct {
        const char* address;
        const char* length;
        const char* message;  // nullptr: taken, and the read is asked for
    } cases[] = {
        {"4000", "5000", kLength},
        {"4000", "9", kLength},
        {"4000", "1001", kLength},
        {"4000", "0", kLength},
        {"4000", "abc", kNumber},
        {"4000", "-5", kNumber},
        {"4000", "", kNumber},
        {"ffff", "10", kRange},
        {"fff7", "10", kRange},
        {"10000", "10", kRange},
        {"", "10", kRange},
        {"  ", "100", kRange},
        {"fff6", "10", nullptr},
        {"0", "1000", nullptr},
        {"4000", "100", nullptr},
        {" b400", "10", nullptr},
    };
    // Lengths must be digits from 10 to 1000. The hex address plus the length may reach 0x10000
    // but not pass it: fff6 + 10 = 0x10000 is taken, while fff7 + 10 = 0x10001 is refused. A blank
    // address is refused for range, and a leading space before a valid address is taken.
    TestDataMode();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("address \"") + c.address + "\", length \"" + c.length + "\"");
        view.messages.clear();
        // Every case starts from known earlier entries and a made-up earlier read, so a refusal
        // can be seen to leave all of them untouched.
        core.m_strAddress = "1234";
        core.m_nLength = 50;
        view.controls.strAddress = c.address;
        view.controls.strLength = c.length;
        frame.m_bWaveBusy = 0;
        frame.m_bWaveStart = 0;
        frame.m_nWaveAddress = 0x0777;  // the block of an earlier read
        frame.m_nWaveLength = 77;
        frame.m_nWaveDone = 77;
        core.m_bBlockPending = false;
        // Adds a sample so the check that a refusal keeps the plot has something to keep.
        scope.AddSample(now, 1.0f);
        const int shown = view.nShown;
        core.OnChoose();
        if (c.message != nullptr) {
            ASSERT_EQ(view.messages, std::vector<std::string>{c.message});
            // The fields show the previous entries again ...
            EXPECT_EQ(core.m_strAddress, "1234");
            EXPECT_EQ(core.m_nLength, 50u);
            EXPECT_GT(view.nShown, shown);
            // ... and nothing is read: neither the entries nor the previous ones.
            EXPECT_EQ(frame.m_bWaveStart, 0);
            EXPECT_EQ(frame.m_bWaveBusy, 0);
            EXPECT_EQ(frame.m_nWaveAddress, 0x0777);
            EXPECT_EQ(frame.m_nWaveLength, 77);
            EXPECT_EQ(frame.m_nWaveDone, 77);
            EXPECT_FALSE(core.m_bBlockPending);
            EXPECT_FALSE(scope.Values().empty());  // the plot shown stays
        } else {
            EXPECT_TRUE(view.messages.empty());
            EXPECT_EQ(core.m_strAddress, c.address);
            EXPECT_EQ(frame.m_bWaveStart, 1);
            EXPECT_EQ(frame.m_bWaveBusy, 1);
            EXPECT_EQ(frame.m_nWaveAddress, std::stoi(c.address, nullptr, 16));
            EXPECT_EQ(frame.m_nWaveLength, std::stoi(c.length));
            EXPECT_LE(frame.m_nWaveAddress + frame.m_nWaveLength, 0x10000);
            EXPECT_TRUE(core.m_bBlockPending);
        }
    }
}

TEST_F(Wave, AppliedDriveIsKeptByItsRecordWhileListed)
{
    Add("a", 1000);
    CStandInfo& b = Add("b", 2000);
    Run(100);
    view.controls.nInverterSel = 1;
    core.OnChoose();
    Run(300);
    EXPECT_FLOAT_EQ(core.m_fValue, 20.0f);
    const size_t plotted = scope.Values().size();

    // "a" leaves: "b" moves to index 0 and stays applied, the plot goes on.
    ASSERT_TRUE(frame.RemoveInverterAt(0));
    Run(100);
    EXPECT_EQ(view.names, std::vector<std::string>{"b"});
    EXPECT_EQ(core.m_nAppliedInverter, 0);
    EXPECT_EQ(core.m_nInverterSel, 0);
    EXPECT_FLOAT_EQ(core.m_fValue, 20.0f);
    EXPECT_GT(scope.Values().size(), plotted);

    // "b" leaves, "c" comes in its slot: another drive, display cleared.
    ASSERT_TRUE(frame.RemoveInverterAt(0));
    Add("c", 3000);
    (void)b;
    Run(100);
    EXPECT_EQ(view.names, std::vector<std::string>{"c"});
    EXPECT_FLOAT_EQ(core.m_fValue, 30.0f);
    EXPECT_LE(scope.Values().size(), 1u);
}

TEST_F(Wave, ListChangeWithoutTheFramesFlagIsFollowed)
{
    Run(100);
    frame.AddInverter("quiet");  // m_bListChanged left as it was
    // No list-change flag is set, yet the controller still fills the list within 100 ms.
    frame.m_bListChanged = 0;
    Run(100);
    EXPECT_EQ(view.names, std::vector<std::string>{"quiet"});
}

TEST_F(Wave, PauseAddsNothingAndContinueStartsEmpty)
{
    Run(300);
    // Paused, the label reads "Continue" and no sample is added. Continuing restores "Pause" and
    // starts from an empty plot.
    core.OnPause();
    EXPECT_EQ(view.pause, "Continue");
    const size_t n = scope.Values().size();
    Run(300);
    EXPECT_EQ(scope.Values().size(), n);
    core.OnPause();
    EXPECT_EQ(view.pause, "Pause");
    EXPECT_TRUE(scope.Values().empty());
}

TEST_F(Wave, ExampleIsASineOfFiftyAndLeavesItsScaleWithoutADrive)
{
    core.OnExample();
    Run(100);
    EXPECT_EQ(scope.Title(), "voltage");
    EXPECT_DOUBLE_EQ(scope.ValuePerDiv(), 50.0);
    EXPECT_EQ(scope.ZeroPos(), 5);
    EXPECT_EQ(scope.ZeroSteps(), 10);
    // Filter time 0 lets samples follow the sine unsmoothed, so over 7 s the peaks reach about
    // ±50.
    core.m_nFilterTime = 0;
    Run(7000);
    double lo = 1e9, hi = -1e9;
    for (double v : scope.Values()) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_NEAR(hi, 50.0, 1.0);
    EXPECT_NEAR(lo, -50.0, 1.0);
    // To Monitor with no drive listed: the example's scales stay.
    core.OnMonitor();
    Run(100);
    EXPECT_EQ(scope.Title(), "voltage");
    EXPECT_DOUBLE_EQ(scope.ValuePerDiv(), 50.0);
    EXPECT_EQ(scope.ZeroPos(), 5);
}
