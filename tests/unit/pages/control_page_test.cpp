// The control page's core: authority, commands, typed references and delays,
// the 100 ms mirroring and the layout, each as a table of cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/MainFrameState.h"
#include "views/ControlPage.h"

namespace {

// Fake view that appends each call's name to calls and keeps the last value it was given, so a
// test can check both which updates a tick made, in order, and what the page would now show. The
// -1 starting values mark a slot that was never set.
struct FakeView : IControlPageView {
    struct Message {
        std::string text, caption;
        PageIcon icon;
    };
    // Tick clears this first, so after a Tick it holds only that tick's calls.
    std::vector<std::string> calls;  // every call, in order
    std::vector<Message> messages;
    // Indexed by the PageField value. The tests read 0 as the frequency edit, 1 as the analog
    // edit, 2 as the run delay and 3 as the stop delay.
    std::string text[4];
    int pos[2] = {-1, -1};
    int range = -1;
    int lock = -1;
    bool freqEnabled = true;
    CommandEnabling enabling;
    DelayState delay;
    int focused = -1;

    void ShowAuthority(int l, bool f) override
    {
        calls.push_back("authority");
        lock = l;
        freqEnabled = f;
    }
    void SetCommandEnabling(const CommandEnabling& e) override
    {
        calls.push_back("enabling");
        enabling = e;
    }
    void SetFrequencyRange(int n) override
    {
        calls.push_back("range");
        range = n;
    }
    void SetSliderPos(PageField f, int n) override
    {
        calls.push_back("pos");
        // Any field other than Frequency lands in slot 1, which the tests read as the analog
        // slider.
        pos[f == PageField::Frequency ? 0 : 1] = n;
    }
    void SetFieldText(PageField f, const std::string& t) override
    {
        calls.push_back("text");
        text[static_cast<int>(f)] = t;
    }
    void SetDelayState(const DelayState& s) override
    {
        calls.push_back("delay");
        delay = s;
    }
    void ShowMessage(const std::string& t, const std::string& c, PageIcon i) override
    {
        calls.push_back("message");
        messages.push_back({t, c, i});
    }
    void FocusField(PageField f) override
    {
        calls.push_back("focus");
        focused = static_cast<int>(f);
    }
};

// QM25 (set 1) whose F0-06 is flat index 6.
constexpr int kQM25 = 0x0101;
// Series codes written into m_nIdent[5]. The tests treat kQM35 as a drive without a parameter set,
// so its maximum frequency is never known.
constexpr int kQM150 = 0x0103;
constexpr int kQM35 = 0x0002;

// frame and view are declared before core, so both are constructed before core receives references
// to them in the initialiser list; reordering the members would hand core unconstructed objects.
class ControlPageTest : public ::testing::Test {
protected:
    ControlPageTest() : core(frame, view) {}

    // Adds a drive and sets its series and its loaded flag. It writes maxFreq into group 0, index
    // 6 (F0-06) only when the series has a parameter set, then returns the newly added last drive.
    CStandInfo& AddDrive(const char* name, int ident, bool loaded, int maxFreq)
    {
        EXPECT_TRUE(frame.AddInverter(name));
        CStandInfo& d = *frame.m_pInverter[frame.m_nInverterCount - 1];
        d.m_nIdent[5] = ident;
        d.m_bParamsLoaded = loaded ? 1 : 0;
        if (d.GetParamSet() != nullptr)
            d.SetParamRaw(maxFreq, 0, 6);
        return d;
    }
    // Timer id 1 drives the page's periodic mirroring.
    void Tick()
    {
        view.calls.clear();
        core.OnTimer(1);
    }

    MainFrameState frame;
    FakeView view;
    Tab2Core core;
};

// ---- commands under each authority ----------------------------------------------------

struct CommandCase {
    int lock;
    PageCommand cmd;
    CommandOutcome outcome;
    // A Locked case expects 0, the value preset before the command, which shows the word was not
    // touched.
    int word;  // command word after it, from 0
};

// Under CtrlProhibitAll only FrStop and Reset still pass, and CtrlFrequencyOnly refuses Rev and
// EmStop. Rev's word is Fwd's 0x001F plus 0x0800, and Stop's 0x001E is Fwd's word with bit 0
// cleared.
const CommandCase kCommandCases[] = {
    {CtrlAllowAll, PageCommand::Fwd, CommandOutcome::Done, 0x001F},
    {CtrlAllowAll, PageCommand::Rev, CommandOutcome::Done, 0x081F},
    {CtrlAllowAll, PageCommand::Stop, CommandOutcome::Done, 0x001E},
    {CtrlAllowAll, PageCommand::EmStop, CommandOutcome::Done, 0x0000},
    {CtrlAllowAll, PageCommand::FrStop, CommandOutcome::Done, 0x0000},
    {CtrlAllowAll, PageCommand::Reset, CommandOutcome::Done, 0x0080},
    {CtrlRunStopOnly, PageCommand::Rev, CommandOutcome::Done, 0x081F},
    {CtrlRunStopOnly, PageCommand::Stop, CommandOutcome::Done, 0x001E},
    {CtrlProhibitAll, PageCommand::Fwd, CommandOutcome::Locked, 0},
    {CtrlProhibitAll, PageCommand::Stop, CommandOutcome::Locked, 0},
    {CtrlProhibitAll, PageCommand::EmStop, CommandOutcome::Locked, 0},
    {CtrlProhibitAll, PageCommand::FrStop, CommandOutcome::Done, 0x0000},
    {CtrlProhibitAll, PageCommand::Reset, CommandOutcome::Done, 0x0080},
    {CtrlFrequencyOnly, PageCommand::Rev, CommandOutcome::Locked, 0},
    {CtrlFrequencyOnly, PageCommand::EmStop, CommandOutcome::Locked, 0},
};

// Each case starts from a zero word and a clear changed flag. It also checks that OnAuthority
// stores the lock in the frame. A refusal must leave m_bControlChanged at 0 and show exactly one
// error message, and a success shows none.
TEST_F(ControlPageTest, CommandsUnderEachAuthority)
{
    CStandInfo& d = AddDrive("fan", kQM25, true, 5000);
    for (const auto& c : kCommandCases) {
        d.m_nControl[0] = 0;
        d.m_bControlChanged = 0;
        view.messages.clear();
        core.OnAuthority(c.lock);
        EXPECT_EQ(frame.m_nControlLock, c.lock);
        EXPECT_EQ(core.OnCommand(c.cmd), c.outcome) << c.lock << " " << static_cast<int>(c.cmd);
        EXPECT_EQ(d.m_nControl[0], c.word) << c.lock << " " << static_cast<int>(c.cmd);
        const bool locked = c.outcome == CommandOutcome::Locked;
        EXPECT_EQ(d.m_bControlChanged, locked ? 0 : 1);
        ASSERT_EQ(view.messages.size(), locked ? 1u : 0u);
        if (locked) {
            EXPECT_EQ(view.messages[0].text, "Control authority had been locked, please unlock!");
            EXPECT_EQ(view.messages[0].caption, "note");
            EXPECT_EQ(view.messages[0].icon, PageIcon::Error);
        }
    }
}

// No drive is added, so the lock check must run before the drive check. CtrlProhibitAll gives
// Locked plus a message, and CtrlAllowAll gives NoDrive for both a run and a reset.
TEST_F(ControlPageTest, RefusalComesBeforeTheDriveTest)
{
    core.OnAuthority(CtrlProhibitAll);
    EXPECT_EQ(core.OnCommand(PageCommand::Fwd), CommandOutcome::Locked);
    EXPECT_EQ(view.messages.size(), 1u);
    core.OnAuthority(CtrlAllowAll);
    EXPECT_EQ(core.OnCommand(PageCommand::Fwd), CommandOutcome::NoDrive);
    EXPECT_EQ(core.OnCommand(PageCommand::Reset), CommandOutcome::NoDrive);
}

// ---- typed references ----------------------------------------------------------------

struct FrequencyCase {
    const char* text;
    int ident;      // series of the drive
    bool loaded;    // its parameters are loaded
    int maxFreq;    // F0-06
    // Compared through ReadParamWord as an unsigned word, so 65535 still matches after being
    // stored in a signed field.
    int sent;       // the reference stored, or -1 for a refusal
    const char* refusal;
};

// The limit shown is F0-06 in hundredths when it is known, so 5000 gives 50.00 and 50000 gives
// 500.00. Otherwise it is 655.35, both for an unloaded drive and for kQM35. Extra decimals are cut
// rather than rounded, so "12.345" becomes 1234. Surrounding spaces are trimmed. An empty string,
// a lone dot, two dots, an exponent or a sign is refused.
const FrequencyCase kFrequencyCases[] = {
    {"0.29", kQM25, true, 5000, 29, ""},
    {"12.345", kQM25, true, 5000, 1234, ""},
    {"50", kQM25, true, 5000, 5000, ""},
    {" 7.5 ", kQM25, true, 5000, 750, ""},
    {"50.01", kQM25, true, 5000, -1, "Please enter a number between 0.00 and 50.00."},
    {"400", kQM25, true, 50000, 40000, ""},
    {"999.99", kQM25, true, 50000, -1, "Please enter a number between 0.00 and 500.00."},
    {"999.99", kQM25, false, 50000, -1, "Please enter a number between 0.00 and 655.35."},
    {"655.35", kQM25, false, 5000, 65535, ""},
    {"655.36", kQM35, true, 0, -1, "Please enter a number between 0.00 and 655.35."},
    {"600", kQM35, true, 0, 60000, ""},
    {"", kQM25, true, 5000, -1, "Please enter a number between 0.00 and 50.00."},
    {".", kQM25, true, 5000, -1, "Please enter a number between 0.00 and 50.00."},
    {"1.2.3", kQM25, true, 5000, -1, "Please enter a number between 0.00 and 50.00."},
    {"1e3", kQM25, true, 5000, -1, "Please enter a number between 0.00 and 50.00."},
    {"-1", kQM25, true, 5000, -1, "Please enter a number between 0.00 and 50.00."},
    {"0", kQM25, true, 5000, 0, ""},
};

// Each case builds a fresh frame, view and page so no authority, message or record state carries
// over between rows.
TEST_F(ControlPageTest, FrequencyCommits)
{
    for (const auto& c : kFrequencyCases) {
        MainFrameState f;
        FakeView v;
        Tab2Core page(f, v);
        ASSERT_TRUE(f.AddInverter("fan"));
        CStandInfo& d = f.m_Inverter[0];
        d.m_nIdent[5] = c.ident;
        d.m_bParamsLoaded = c.loaded ? 1 : 0;
        d.SetParamRaw(c.maxFreq, 0, 6);
        // A sentinel reference. A refusal must leave it unchanged and redisplay it, as 1234
        // hundredths shown as "12.34".
        d.m_nControl[1] = 1234;
        page.OnCommitFrequency(c.text);
        if (c.sent >= 0) {
            EXPECT_EQ(ReadParamWord(d.m_nControl[1], false), c.sent) << c.text;
            EXPECT_EQ(d.m_bControlChanged, 1) << c.text;
            EXPECT_TRUE(v.messages.empty()) << c.text;
        } else {
            EXPECT_EQ(d.m_nControl[1], 1234) << c.text;
            EXPECT_EQ(d.m_bControlChanged, 0) << c.text;
            ASSERT_EQ(v.messages.size(), 1u) << c.text;
            EXPECT_EQ(v.messages[0].text, c.refusal) << c.text;
            EXPECT_EQ(v.messages[0].caption, "Tevanor-Kestrav");
            EXPECT_EQ(v.text[0], "12.34") << "restored from the record";
        }
    }
}

// Marking F0-06 unread makes the maximum unknown even though 5000 is stored, so "600" is accepted
// as 60000 rather than refused against 50.00.
TEST_F(ControlPageTest, AnUnreadMaximumIsNotKnown)
{
    CStandInfo& d = AddDrive("fan", kQM25, true, 5000);
    d.m_bParamUnread[d.GetFlatIndex(0, 6)] = 1;
    EXPECT_FALSE(IsMaxFrequencyKnown(d));
    core.OnCommitFrequency("600");
    EXPECT_EQ(ReadParamWord(d.m_nControl[1], false), 60000);
}

struct AnalogCase {
    const char* text;
    int sent;
};

// Values are percentages in hundredths, from 0.00 to 100.00, so "55.5" is stored as 5550. Text, an
// empty string and a negative value are refused.
const AnalogCase kAnalogCases[] = {
    {"0.29", 29}, {"100", 10000}, {"55.5", 5550}, {"100.01", -1}, {"abc", -1}, {"", -1}, {"-0.5", -1},
};

// The analog reference is accepted under CtrlProhibitAll as well as CtrlAllowAll, so authority
// does not gate it. A refusal redisplays the record's 77 as "0.77".
TEST_F(ControlPageTest, AnalogCommitsUnderEveryAuthority)
{
    CStandInfo& d = AddDrive("fan", kQM25, true, 5000);
    for (int lock : {CtrlAllowAll, CtrlProhibitAll}) {
        core.OnAuthority(lock);
        for (const auto& c : kAnalogCases) {
            d.m_nControl[2] = 77;
            view.messages.clear();
            core.OnCommitAnalog(c.text);
            if (c.sent >= 0) {
                EXPECT_EQ(d.m_nControl[2], c.sent) << c.text;
                EXPECT_TRUE(view.messages.empty());
            } else {
                EXPECT_EQ(d.m_nControl[2], 77) << c.text;
                ASSERT_EQ(view.messages.size(), 1u) << c.text;
                EXPECT_EQ(view.messages[0].text, "Please enter a number between 0.00 and 100.00.");
                EXPECT_EQ(view.text[1], "0.77");
            }
        }
    }
}

// Under CtrlProhibitAll and CtrlRunStopOnly, a typed or slider value equal to the mirrored
// reference (25.00, or 2500) is accepted silently and only redisplayed. A different value shows
// the locked message and leaves 2500 in the record. CtrlFrequencyOnly lets both sliders write.
TEST_F(ControlPageTest, RefusedFrequencyUnderTheAuthority)
{
    CStandInfo& d = AddDrive("fan", kQM25, true, 5000);
    d.m_nControl[1] = 2500;
    Tick();  // mirrors 25.00
    for (int lock : {CtrlProhibitAll, CtrlRunStopOnly}) {
        core.OnAuthority(lock);
        view.messages.clear();
        view.text[0].clear();
        core.OnCommitFrequency("25");  // equal to the mirrored reference: no message
        EXPECT_TRUE(view.messages.empty());
        EXPECT_EQ(view.text[0], "25.00");
        core.OnCommitFrequency("30");
        ASSERT_EQ(view.messages.size(), 1u);
        EXPECT_EQ(view.messages[0].text, kControlLockedText);
        EXPECT_EQ(d.m_nControl[1], 2500);
        core.OnFrequencySlider(2500);
        EXPECT_EQ(view.messages.size(), 1u);
        core.OnFrequencySlider(3000);
        EXPECT_EQ(view.messages.size(), 2u);
        EXPECT_EQ(d.m_nControl[1], 2500);
    }
    core.OnAuthority(CtrlFrequencyOnly);
    core.OnFrequencySlider(3000);
    EXPECT_EQ(d.m_nControl[1], 3000);
    core.OnAnalogSlider(10000);
    EXPECT_EQ(d.m_nControl[2], 10000);
}

// ---- delays -----------------------------------------------------------------------------

struct DelayCase {
    const char* text;
    DelayParse result;
    int minutes;
};

// The accepted range is 0 to 999 minutes. A leading sign is allowed, so "+3" and "-0" pass, and
// outer spaces are trimmed. Blank input, a fraction, a suffix, a lone sign or an inner space is
// NotInteger. "-1", "1000" and a 20-digit number that would overflow an int are OutOfRange.
const DelayCase kDelayCases[] = {
    {"5", DelayParse::Ok, 5},          {" 12 ", DelayParse::Ok, 12},      {"+3", DelayParse::Ok, 3},
    {"999", DelayParse::Ok, 999},      {"0", DelayParse::Ok, 0},          {"-0", DelayParse::Ok, 0},
    {"", DelayParse::NotInteger, 0},   {"  ", DelayParse::NotInteger, 0}, {"1.5", DelayParse::NotInteger, 0},
    {"2m", DelayParse::NotInteger, 0}, {"-", DelayParse::NotInteger, 0},  {"1 2", DelayParse::NotInteger, 0},
    {"1000", DelayParse::OutOfRange, 0}, {"-1", DelayParse::OutOfRange, 0},
    {"99999999999999999999", DelayParse::OutOfRange, 0},
};

TEST(DelayText, Parse)
{
    for (const auto& c : kDelayCases) {
        // Preset to -7 so every failing parse can be shown to leave the output untouched.
        int minutes = -7;
        EXPECT_EQ(ParseDelayText(c.text, minutes), c.result) << c.text;
        EXPECT_EQ(minutes, c.result == DelayParse::Ok ? c.minutes : -7) << c.text;
    }
}

// A commit stores the trimmed integer. A NotInteger or OutOfRange result shows its own message,
// puts focus back on the offending field and keeps the stored minutes.
TEST_F(ControlPageTest, DelayCommitsAndRefusals)
{
    CStandInfo& d = AddDrive("fan", kQM25, true, 5000);
    d.m_Setting.m_nRunDelay = 4;
    core.OnCommitDelay(PageField::RunDelay, " 7 ");
    EXPECT_EQ(d.m_Setting.m_nRunDelay, 7);
    EXPECT_TRUE(view.messages.empty());

    core.OnCommitDelay(PageField::RunDelay, "1.5");
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].text, "Please enter an integer.");
    EXPECT_EQ(view.messages[0].caption, "Tevanor-Kestrav");
    EXPECT_EQ(view.focused, static_cast<int>(PageField::RunDelay));
    EXPECT_EQ(d.m_Setting.m_nRunDelay, 7);

    core.OnCommitDelay(PageField::StopDelay, "1000");
    ASSERT_EQ(view.messages.size(), 2u);
    EXPECT_EQ(view.messages[1].text, "Please enter an integer between 0 and 999.");
    EXPECT_EQ(view.focused, static_cast<int>(PageField::StopDelay));
    EXPECT_EQ(d.m_Setting.m_nStopDelay, 0);

    // A check box arms the delay with its edit's minutes.
    core.OnDelayCheck(PageField::RunDelay, true, "2");
    // Checking the box takes the minutes from the edit text passed in, so "2" replaces the 7
    // committed earlier.
    EXPECT_EQ(d.m_Setting.m_bRunDelay, 1);
    EXPECT_EQ(d.m_Setting.m_nRunDelay, 2);
    EXPECT_TRUE(view.delay.bRunChecked);
    EXPECT_TRUE(view.delay.bRunEditEnabled);
    const size_t shown = view.messages.size();
    // Unchecking with unparsable text clears the flag without a message, keeps the previous
    // minutes and disables the edit.
    core.OnDelayCheck(PageField::RunDelay, false, "abc");
    EXPECT_EQ(view.messages.size(), shown) << "the edit's own commit tells the user";
    EXPECT_EQ(d.m_Setting.m_bRunDelay, 0);
    EXPECT_EQ(d.m_Setting.m_nRunDelay, 2);
    EXPECT_FALSE(view.delay.bRunEditEnabled);
}

// ---- the 100 ms tick --------------------------------------------------------------------

TEST_F(ControlPageTest, MirrorsALoadedDriveOnceAndThenOnlyChanges)
{
    // With no drive, a tick only shows the authority and the button enabling. After a drive is
    // added but not loaded, a tick only refreshes the delay boxes from the record.
    Tick();
    EXPECT_EQ(view.calls, (std::vector<std::string>{"authority", "enabling"}));
    CStandInfo& d = AddDrive("fan", kQM25, false, 5000);
    d.m_nControl[1] = 2500;
    Tick();  // not loaded: no mirroring, only the delay boxes from the record
    EXPECT_EQ(view.calls, (std::vector<std::string>{"delay"}));
    // Once loaded, the first tick mirrors everything: the slider range from F0-06 (5000), both
    // slider positions and all four texts.
    d.m_bParamsLoaded = 1;
    Tick();
    EXPECT_EQ(view.range, 5000);
    EXPECT_EQ(view.pos[0], 2500);
    EXPECT_EQ(view.pos[1], 0);
    EXPECT_EQ(view.text[0], "25.00");
    EXPECT_EQ(view.text[1], "0.00");
    EXPECT_EQ(view.text[2], "0");
    EXPECT_EQ(view.text[3], "0");
    // With nothing changed, the next tick makes no view call at all. A new analog value of 5050
    // causes just one slider position and one text update, showing "50.50".
    Tick();
    EXPECT_TRUE(view.calls.empty());
    d.m_nControl[2] = 5050;
    Tick();
    EXPECT_EQ(view.calls, (std::vector<std::string>{"pos", "text"}));
    EXPECT_EQ(view.text[1], "50.50");
}

TEST_F(ControlPageTest, ReferencesAreUnsignedWords)
{
    // 400 Hz as the drive's read-back stores it, sign-extended, under 500 Hz.
    CStandInfo& d = AddDrive("fan", kQM25, true, 50000);
    // 40000 - 65536 is -25536. Read as an unsigned word that is 40000, below the 50000 maximum, so
    // it is shown as 400.00 and the record is not rewritten.
    d.m_nControl[1] = 40000 - 65536;
    d.m_nControl[2] = 10000;
    Tick();
    EXPECT_EQ(view.range, 50000);
    EXPECT_EQ(view.pos[0], 40000);
    EXPECT_EQ(view.text[0], "400.00");
    EXPECT_EQ(d.m_nControl[1], 40000 - 65536) << "not above the maximum";
}

// After F0-06 drops from 5000 to 3000, the tick clamps the 4000 reference down to 3000 in the
// record without setting m_bControlChanged, so nothing is queued for writing. The range follows in
// the same tick, and the slider and text follow on the next one.
TEST_F(ControlPageTest, ALowerMaximumLowersTheReferenceWithoutAWrite)
{
    CStandInfo& d = AddDrive("fan", kQM25, true, 5000);
    d.m_nControl[1] = 4000;
    Tick();
    d.SetParamRaw(3000, 0, 6);
    Tick();
    EXPECT_EQ(d.m_nControl[1], 3000);
    EXPECT_EQ(d.m_bControlChanged, 0);
    EXPECT_EQ(view.range, 3000);
    Tick();
    EXPECT_EQ(view.pos[0], 3000);
    EXPECT_EQ(view.text[0], "30.00");
}

// Without a known maximum, the range falls back to kFrequencyRegisterMax and 45000 is neither
// clamped nor changed.
TEST_F(ControlPageTest, AnUnknownMaximumClampsNothing)
{
    CStandInfo& d = AddDrive("old", kQM35, true, 0);  // no parameter set
    d.m_nControl[1] = 45000;
    Tick();
    EXPECT_EQ(view.range, kFrequencyRegisterMax);
    EXPECT_EQ(d.m_nControl[1], 45000);
    EXPECT_EQ(view.pos[0], 45000);
}

struct EnablingCase {
    int lock;
    int ident;
    bool loaded;
    // Status word bits: SW_RUNNING and SW_FAULT are the ones the enabling depends on.
    int status;
    CommandEnabling e;  // FWD REV STOP FR-STOP EM-STOP RESET
    bool freq;
};

// For a loaded drive, the stop buttons need SW_RUNNING, and kQM150 never gets EM-STOP. RESET needs
// SW_FAULT under any authority. CtrlFrequencyOnly enables no button but keeps the frequency
// controls. CtrlRunStopOnly and CtrlProhibitAll disable the frequency controls.
const EnablingCase kEnablingCases[] = {
    {CtrlAllowAll, kQM25, true, SW_RUNNING, {true, true, true, true, true, false}, true},
    {CtrlAllowAll, kQM25, true, 0, {true, true, false, false, false, false}, true},
    {CtrlAllowAll, kQM150, true, SW_RUNNING, {true, true, true, true, false, false}, true},
    {CtrlRunStopOnly, kQM150, true, SW_RUNNING | SW_FAULT, {true, true, true, true, false, true}, false},
    {CtrlRunStopOnly, kQM25, true, 0, {true, true, false, false, false, false}, false},
    {CtrlFrequencyOnly, kQM25, true, SW_RUNNING, {false, false, false, false, false, false}, true},
    {CtrlProhibitAll, kQM25, true, SW_FAULT, {false, false, false, false, false, true}, false},
    // Not loaded: the authority alone, RESET by the fault bit.
    {CtrlAllowAll, kQM25, false, 0, {true, true, true, true, true, false}, true},
    {CtrlProhibitAll, kQM25, false, SW_FAULT, {false, false, false, false, false, true}, false},
};

TEST_F(ControlPageTest, EnablingByAuthorityRunningFaultAndSeries)
{
    // Fresh objects per case. The authority is set first and then a single timer tick produces the
    // enabling, frequency flag and lock that are checked.
    for (const auto& c : kEnablingCases) {
        MainFrameState f;
        FakeView v;
        Tab2Core page(f, v);
        ASSERT_TRUE(f.AddInverter("fan"));
        f.m_Inverter[0].m_nIdent[5] = c.ident;
        f.m_Inverter[0].m_bParamsLoaded = c.loaded ? 1 : 0;
        f.m_Inverter[0].m_nStatus[0] = c.status;
        page.OnAuthority(c.lock);
        page.OnTimer(1);
        EXPECT_EQ(v.enabling, c.e) << c.lock << " " << c.ident << " " << c.status;
        EXPECT_EQ(v.freqEnabled, c.freq);
        EXPECT_EQ(v.lock, c.lock);
    }
}

TEST_F(ControlPageTest, ADrivesOwnStartDisarmsItsDelays)
{
    CStandInfo& d = AddDrive("fan", kQM25, true, 5000);
    d.m_Setting.m_bRunDelay = 1;
    d.m_Setting.m_nRunDelay = 2;
    // The first tick only records the running state, so an armed run delay survives it. While the
    // drive is stopped, the stop delay's check box stays disabled.
    Tick();  // first look: nothing disarmed
    EXPECT_EQ(d.m_Setting.m_bRunDelay, 1);
    EXPECT_TRUE(view.delay.bRunChecked);
    EXPECT_TRUE(view.delay.bRunCheckEnabled);
    EXPECT_FALSE(view.delay.bStopCheckEnabled);

    d.m_Setting.m_bStopDelay = 1;
    d.m_Setting.m_nStopDelay = 3;
    // A stopped-to-running change seen on the current drive clears the run delay's flag and
    // minutes. It also clears the stop flag but keeps its 3 minutes.
    d.m_nStatus[0] = SW_RUNNING;  // the delayed run started it
    Tick();
    EXPECT_EQ(d.m_Setting.m_nRunDelay, 0);
    EXPECT_EQ(d.m_Setting.m_nStopDelay, 3);
    EXPECT_EQ(d.m_Setting.m_bRunDelay, 0);
    EXPECT_EQ(d.m_Setting.m_bStopDelay, 0);
    EXPECT_EQ(view.delay, (DelayState{false, false, false, true, false, false}));
    // The cleared run minutes reach the edit text on the following tick.
    Tick();
    EXPECT_EQ(view.text[2], "0");

    d.m_Setting.m_bStopDelay = 1;
    // A running-to-stopped change clears the stop delay's flag and minutes.
    d.m_nStatus[0] = 0;  // and a stop
    Tick();
    EXPECT_EQ(d.m_Setting.m_nStopDelay, 0);
    EXPECT_EQ(d.m_Setting.m_bStopDelay, 0);
    EXPECT_EQ(view.delay, (DelayState{false, false, true, false, false, false}));
}

// Each drive's running state is compared with that drive's own last seen state, so switching to a
// drive that is already running is not treated as a start.
TEST_F(ControlPageTest, ChoosingAnotherDriveNeverDisarmsItsDelays)
{
    CStandInfo& a = AddDrive("fan", kQM25, true, 5000);
    CStandInfo& b = AddDrive("pump", kQM25, true, 5000);
    a.m_nStatus[0] = 0;
    a.m_Setting.m_bRunDelay = 1;
    a.m_Setting.m_nRunDelay = 2;
    b.m_nStatus[0] = SW_RUNNING;
    b.m_Setting.m_bStopDelay = 1;
    b.m_Setting.m_nStopDelay = 5;
    Tick();
    frame.m_nCurInverter = 1;
    Tick();
    EXPECT_EQ(b.m_Setting.m_bStopDelay, 1);
    EXPECT_EQ(b.m_Setting.m_nStopDelay, 5);
    EXPECT_EQ(view.delay, (DelayState{false, true, false, true, false, true}));
    EXPECT_EQ(view.text[3], "5");
    frame.m_nCurInverter = 0;
    Tick();
    EXPECT_EQ(a.m_Setting.m_bRunDelay, 1);
    EXPECT_EQ(a.m_Setting.m_nRunDelay, 2);
    EXPECT_EQ(view.delay, (DelayState{true, false, true, false, true, false}));
    EXPECT_EQ(view.text[2], "2");

    // Drive B stopped while it was not current: its own change disarms it
    // when it is looked at again.
    b.m_nStatus[0] = 0;
    frame.m_nCurInverter = 1;
    Tick();
    EXPECT_EQ(b.m_Setting.m_bStopDelay, 0);
    EXPECT_EQ(b.m_Setting.m_nStopDelay, 0);
    EXPECT_EQ(a.m_Setting.m_bRunDelay, 1);
}

TEST_F(ControlPageTest, ARecordResetForgetsTheRunningState)
{
    CStandInfo& d = AddDrive("fan", kQM25, true, 5000);
    d.m_nStatus[0] = SW_RUNNING;
    Tick();
    // The tick stored 1 as the last running state. Reset returns it to RUN_NOT_SEEN, so the next
    // tick treats the drive as a first look and disarms nothing.
    EXPECT_EQ(d.m_nLastRunning, 1);
    d.Reset();
    EXPECT_EQ(d.m_nLastRunning, CStandInfo::RUN_NOT_SEEN);
}

TEST_F(ControlPageTest, EnteringAnEditShowsTheRecord)
{
    // Entering a field shows the record even for an unloaded drive. -1 is shown as the unsigned
    // word 65535 in hundredths, "655.35".
    CStandInfo& d = AddDrive("fan", kQM25, false, 5000);
    d.m_nControl[1] = -1;  // 0xFFFF
    d.m_nControl[2] = 29;
    d.m_Setting.m_nRunDelay = 12;
    d.m_Setting.m_nStopDelay = 999;
    const char* expected[4] = {"655.35", "0.29", "12", "999"};
    for (int f = 0; f < 4; ++f) {
        core.OnEnterField(static_cast<PageField>(f));
        EXPECT_EQ(view.text[f], expected[f]);
    }
}

// ---- layout -------------------------------------------------------------------------------

struct LayoutCase {
    int w, h;
    BoxFrame frame;
    int authorityHeight;
    int frequencyHeight;
    int commandHeight;
    int delayHeight;
    bool sideBySide;
};

// The boxes keep their heights in the page's unit u = H / 60 where their rows
// fit; a box too low for its rows, or whose title is higher than 2u, grows.
const LayoutCase kLayoutCases[] = {
    {514, 600, {}, 115, 50, 90, 80, false},      // the fourth radio ends 5 px below 11u
    {515, 600, {}, 110, 50, 90, 80, true},       // two a row, the second radio cut to the box
    {516, 600, {}, 70, 50, 90, 80, true},
    {300, 480, {}, 111, 40, 74, 64, false},      // u = 8: the buttons' second row needs 3u + 50
    {300, 660, {}, 121, 55, 99, 88, false},      // u = 11: everything fits as the template says
    {305, 584, {21, 3}, 119, 45, 83, 73, false}, // the page in a 1280 x 800 frame, a 21 px title
    {700, 480, {21, 3}, 69, 44, 82, 72, true},
};

// u is h / 60, so 600 gives u = 10. row is the larger of 2u and the frame's title height, so 584
// with a 21 px title gives u = 9 and row = 21. The radios sit two per row only from width 515.
TEST(ControlPageLayoutTest, SwitchPointAndRows)
{
    for (const auto& c : kLayoutCases) {
        const ControlPageLayout l = ComputeControlPageLayout(c.w, c.h, c.frame);
        const int u = c.h / 60;
        const int row = std::max(2 * u, c.frame.nTitle);  // first row below a box's top
        // A second-column radio ends at 515 or 10 px inside the right edge, whichever is less, so
        // at width 515 it ends at 505.
        const int radioRight = std::min(515, c.w - 10);
        EXPECT_EQ(l.rcAuthorityBox, (ClientRect{5, u, c.w - 5, u + c.authorityHeight})) << c.w << "x" << c.h;
        EXPECT_EQ(l.rcRadio[0], (ClientRect{10, u + row, 260, u + row + 20}));
        if (c.sideBySide) {
            EXPECT_EQ(l.rcRadio[1], (ClientRect{265, u + row, radioRight, u + row + 20})) << c.w;
            EXPECT_EQ(l.rcRadio[2], (ClientRect{10, u + row + 25, 260, u + row + 45}));
            EXPECT_EQ(l.rcRadio[3], (ClientRect{265, u + row + 25, radioRight, u + row + 45}));
        } else {
            // In one column each radio is 25 px below the previous one, so the fourth starts 75 px
            // below the first.
            EXPECT_EQ(l.rcRadio[1], (ClientRect{10, u + row + 25, 260, u + row + 45})) << c.w;
            EXPECT_EQ(l.rcRadio[3], (ClientRect{10, u + row + 75, 260, u + row + 95}));
        }
        // Each box starts 2u below the bottom of the box above it.
        const int fTop = l.rcAuthorityBox.bottom + 2 * u;
        EXPECT_EQ(l.rcFrequencyBox, (ClientRect{5, fTop, c.w - 5, fTop + c.frequencyHeight})) << c.w << "x" << c.h;
        EXPECT_EQ(l.rcFreqEdit, (ClientRect{10, fTop + row, 90, fTop + row + 20}));
        EXPECT_EQ(l.rcFreqUnit, (ClientRect{95, fTop + row, 115, fTop + row + 20}));
        EXPECT_EQ(l.rcFreqSlider, (ClientRect{120, fTop + row, c.w - 10, fTop + row + 20}));
        EXPECT_EQ(l.rcAnalogBox.top, l.rcFrequencyBox.bottom + 2 * u);
        const ClientRect& cmd = l.rcCommandBox;
        EXPECT_EQ(cmd.top, l.rcAnalogBox.bottom + 2 * u);
        EXPECT_EQ(cmd.Height(), c.commandHeight) << c.w << "x" << c.h;
        // Three buttons share the inner width with 5 px gaps between them. At w = 300, (300 - 30)
        // / 3 gives 90, so button 0 spans 10 to 100 and button 1 starts at 105.
        const int bw = (c.w - 10 - 20) / 3;
        EXPECT_EQ(l.rcButton[0], (ClientRect{10, cmd.top + row, 10 + bw, cmd.top + row + 25}));
        EXPECT_EQ(l.rcButton[1].left, 15 + bw);
        EXPECT_EQ(l.rcButton[2].right, c.w - 10);
        // The second row of buttons starts u plus the 25 px button height below the first row.
        EXPECT_EQ(l.rcButton[3].top, cmd.top + row + u + 25);
        EXPECT_EQ(l.rcButton[5].right, c.w - 10);
        const ClientRect& dly = l.rcDelayBox;
        EXPECT_EQ(dly.top, cmd.bottom + 2 * u);
        EXPECT_EQ(dly.Height(), c.delayHeight) << c.w << "x" << c.h;
        EXPECT_EQ(l.rcStopCheck, (ClientRect{10, dly.top + row, 140, dly.top + row + 20}));
        EXPECT_EQ(l.rcStopEdit, (ClientRect{145, dly.top + row, 220, dly.top + row + 20}));
        EXPECT_EQ(l.rcRunCheck.top, dly.top + row + u + 20);
        // Every row inside its box's frame.
        EXPECT_LE(l.rcRadio[3].bottom + c.frame.nBottom, l.rcAuthorityBox.bottom);
        EXPECT_LE(l.rcButton[5].bottom + c.frame.nBottom, cmd.bottom);
        EXPECT_LE(l.rcRunEdit.bottom + c.frame.nBottom, dly.bottom);
    }
}

}  // namespace
