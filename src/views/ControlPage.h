// The control page's toolkit-free core: it commands the frame's current drive
// (run forward or reverse, stop, free-run and emergency stop, fault reset),
// takes its frequency and analog references and its delayed run and stop, and
// sets the frame-wide control authority. The Qt page forwards its events here
// and shows what the core tells it through IControlPageView.
//
// States the page goes through on its 100 ms tick (OnTimer(1)), in order:
//  1. authority: a new m_nControlLock re-enables the frequency reference and
//     the run/stop buttons;
//  2. a current drive whose parameters are loaded is mirrored: the range of
//     the frequency slider (its maximum frequency when known), the slider
//     positions and the reference and delay texts, each only when its value
//     changed; its own start or stop disarms its delays;
//  3. the command buttons follow the authority and, for a loaded drive, its
//     running state, fault and series;
//  4. the delay check boxes and their edits follow the current drive's record.
//
// Everything a user types is checked before it reaches the record: a
// reference must be a complete number that fits its register (and the
// drive's maximum frequency, when known); delay minutes must be whole and
// within the record's range. A refusal shows a message and writes nothing.
#pragma once

#include <climits>
#include <cstdint>
#include <string>

#include "controls/ClientRect.h"

class CStandInfo;
class MainFrameState;

// The system's texts of the page.
inline constexpr const char* kControlLockedText = "Control authority had been locked, please unlock!";
inline constexpr const char* kControlLockedCaption = "note";
inline constexpr const char* kEnterIntegerText = "Please enter an integer.";
inline constexpr const char* kEntryCaption = "Tevanor-Kestrav";

// Upper ends of the references, in register units (0.01 Hz, 0.01 %).
inline constexpr int kFrequencyRegisterMax = 65535;
inline constexpr int kAnalogMax = 10000;
// Range of the frequency slider before a drive's maximum is known.
inline constexpr int kFrequencySliderStart = 5000;

// "Please enter a number between 0.00 and 500.00." for a reference whose
// upper end is maxUnits hundredths.
std::string ReferenceRangeText(int maxUnits);
// "Please enter an integer between 0 and 999."
std::string DelayRangeText();

enum class PageField { Frequency, Analog, RunDelay, StopDelay };
enum class PageCommand { Fwd, Rev, Stop, EmStop, FrStop, Reset };
enum class PageIcon { Error, Warning };

// What became of a command button's click.
enum class CommandOutcome {
    Done,     // the command went into the current drive's record
    NoDrive,  // allowed, but there is no current drive
    Locked,   // refused by the control authority (message shown)
};

// What ParseDelayText made of a delay text.
enum class DelayParse {
    Ok,          // whole minutes within 0 .. 999
    NotInteger,  // empty, or anything but blanks around a signed whole number
    OutOfRange,  // a whole number outside 0 .. 999
};

// Delay minutes as typed: blanks around, an optional sign, decimal digits.
DelayParse ParseDelayText(const std::string& text, int& minutes);

// A typed reference in register units: a complete number of the grammar the
// parameter edit uses, scaled by hundredths with the same rule; false when
// the text is no number or the result is not a whole int.
bool ParseReferenceText(const std::string& text, int& units);

// The frequency reference's upper end for a drive: its maximum frequency when
// that is known (parameters loaded, a series with a set, F0-06 read), else
// the register's 655.35 Hz.
int FrequencyLimit(const CStandInfo& drive);
bool IsMaxFrequencyKnown(const CStandInfo& drive);

// Which controls the authority allows.
bool AuthorityAllowsFrequency(int lock);
bool AuthorityAllowsRunStop(int lock);

// Enabling of the six command buttons.
struct CommandEnabling {
    bool bFwd = true;
    bool bRev = true;
    bool bStop = true;
    bool bFrStop = true;
    bool bEmStop = true;
    bool bReset = true;
    friend bool operator==(const CommandEnabling&, const CommandEnabling&) = default;
};
// loaded: the current drive if its parameters are loaded, else nullptr; drive:
// the current drive, loaded or not, else nullptr.
CommandEnabling ComputeCommandEnabling(int lock, const CStandInfo* loaded, const CStandInfo* drive);

// The delay check boxes and their edits.
struct DelayState {
    bool bRunChecked = false;
    bool bStopChecked = false;
    bool bRunCheckEnabled = true;
    bool bStopCheckEnabled = true;
    bool bRunEditEnabled = false;
    bool bStopEditEnabled = false;
    friend bool operator==(const DelayState&, const DelayState&) = default;
};
// From a drive's record: a check box shows its armed flag; while the drive
// stands only the run delay can be set, while it runs only the stop delay; an
// edit is open while its check box is set and enabled.
DelayState ComputeDelayState(const CStandInfo& drive);

// What a group box's own frame takes of it, in pixels: its title above the
// first row of controls, its frame below the last row.
struct BoxFrame {
    int nTitle = 0;
    int nBottom = 0;
};

// Rectangles of the page's controls for a client area of W x H. The page's
// unit is u = H / 60: each box is as high as its share of u says and starts
// its first row 2u below its top, as long as its rows fit. A box whose title
// takes more than 2u starts its rows below the title; a box whose rows would
// end past its frame grows to hold them, moving the boxes below it down. A
// radio never reaches past 5 px short of its box's right edge.
struct ControlPageLayout {
    ClientRect rcAuthorityBox, rcFrequencyBox, rcAnalogBox, rcCommandBox, rcDelayBox;
    ClientRect rcRadio[4];  // allow all, prohibit all, frequency only, run/stop only
    ClientRect rcFreqEdit, rcFreqUnit, rcFreqSlider;
    ClientRect rcAnalogEdit, rcAnalogUnit, rcAnalogSlider;
    ClientRect rcButton[6];  // FWD, REV, STOP, FR-STOP, EM-STOP, RESET
    ClientRect rcStopCheck, rcStopEdit, rcRunCheck, rcRunEdit;
};
ControlPageLayout ComputeControlPageLayout(int W, int H, const BoxFrame& frame);

// What the page shows; the Qt page implements it, tests record it.
class IControlPageView {
public:
    virtual ~IControlPageView() = default;
    // The authority's radio and the enabling of the frequency edit and slider.
    virtual void ShowAuthority(int lock, bool bFrequencyEnabled) = 0;
    virtual void SetCommandEnabling(const CommandEnabling& e) = 0;
    virtual void SetFrequencyRange(int nMax) = 0;
    // f is Frequency or Analog.
    virtual void SetSliderPos(PageField f, int nPos) = 0;
    virtual void SetFieldText(PageField f, const std::string& text) = 0;
    virtual void SetDelayState(const DelayState& s) = 0;
    // A message box with OK; it must not wait inside a tick.
    virtual void ShowMessage(const std::string& text, const std::string& caption, PageIcon icon) = 0;
    virtual void FocusField(PageField f) = 0;
};

class Tab2Core {
public:
    static constexpr int kNone = INT_MIN;  // no register value, minute count or state takes it
    static constexpr int kTickMs = 100;

    Tab2Core(MainFrameState& frame, IControlPageView& view);

    // Radios: m_nControlLock = lock; the next tick applies it.
    void OnAuthority(int lock);
    CommandOutcome OnCommand(PageCommand cmd);
    // A typed reference is committed (the edit was left, or Enter).
    void OnCommitFrequency(const std::string& text);
    void OnCommitAnalog(const std::string& text);
    // A slider was released with the mouse at nPos.
    void OnFrequencySlider(int nPos);
    void OnAnalogSlider(int nPos);
    // An edit got the focus: it shows the record's value.
    void OnEnterField(PageField f);
    // A delay check box was clicked (f is RunDelay or StopDelay): arms or
    // disarms the delay with the minutes of editText, its edit's text (minutes
    // that are not taken stay unwritten, without a message of their own).
    void OnDelayCheck(PageField f, bool bChecked, const std::string& editText);
    // Delay minutes typed into an edit are committed.
    void OnCommitDelay(PageField f, const std::string& text);
    // Timer 1 every 100 ms; other ids do nothing.
    void OnTimer(int nIDEvent);

    // Last-mirrored values (kNone before the first).
    int m_nLastLock = kNone;
    int m_nLastMaxFreq = kNone;
    int m_nLastFreqPos = kNone;
    int m_nLastAnalogPos = kNone;
    int m_nLastFreq = kNone;
    int m_nLastAnalog = kNone;
    int m_nLastRunDelay = kNone;
    int m_nLastStopDelay = kNone;
    const CStandInfo* m_pLastDrive = nullptr;  // the drive mirrored last
    bool m_bHaveEnabling = false;
    CommandEnabling m_LastEnabling;
    bool m_bHaveDelay = false;
    DelayState m_LastDelay;

private:
    CStandInfo* CurrentDrive();
    std::string FieldText(const CStandInfo& d, PageField f) const;
    void ShowLocked();
    void RefuseReference(CStandInfo& d, PageField f, int maxUnits);
    bool ReadDelay(PageField f, const std::string& text, int& minutes);
    void ApplyAuthority();
    void ForgetMirror();
    void MirrorMaxFrequency(CStandInfo& d);
    void MirrorPositions(const CStandInfo& d);
    void MirrorTexts(const CStandInfo& d);
    void ApplyRunTransition(CStandInfo& d);
    void ApplyEnabling(const CStandInfo* loaded, const CStandInfo* drive);
    void ApplyDelayState(const CStandInfo& d, bool bForce);

    MainFrameState& m_frame;
    IControlPageView& m_view;
};
