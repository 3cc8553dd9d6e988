// The wave page without its window: feeds the wave display in one of three
// modes from two timers.
//
// Modes:
//  - WaveModeMonitor: every 30 ms one monitored value (output frequency,
//    output current, output voltage or bus voltage) of the applied drive,
//    through the display filter; 0 while no drive is applied.
//  - WaveModeTestData: idle until "Update datas" asks the Modbus master for a
//    block of 10 to 1000 registers of the current drive (an address or
//    length refused asks for nothing); waits while the frame's m_bWaveBusy
//    is raised; then plots, in one tick, the words the read delivered (the
//    frame's m_nWaveDone of them) and idles again. The log names the drive
//    the block was read from.
//  - WaveModeExample: a sine wave of amplitude 50 and period 2π s.
// Timer 1 (30 ms) adds samples unless paused; timer 2 (100 ms) applies mode
// changes, titles, scales, the monitored value and the drive list. The page
// never talks to the line: the block read is a hand-shake through the
// frame's flags (the page raises m_bWaveBusy and m_bWaveStart together and
// then only reads m_bWaveBusy).
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

class CScopeModel;
class CStandInfo;
class MainFrameState;

enum WaveMode : int {
    WaveModeMonitor = 0,
    WaveModeTestData = 1,
    WaveModeExample = 2,
};

inline constexpr int kWaveNone = -1;  // no mode applied yet; no signal shown

inline constexpr const char* kWaveTestDataTitle = "datas measurement";
inline constexpr const char* kWaveExampleTitle = "voltage";
inline constexpr const char* kWavePauseText = "Pause";
inline constexpr const char* kWaveContinueText = "Continue";
inline constexpr const char* kWaveNumberText = "Please enter a positive integer.";
inline constexpr const char* kWaveLengthText = "Data length must be 10 to 1000!";
inline constexpr const char* kWaveRangeText = "Data address and length must stay within register FFFF!";

// First-order display filter: y moves 20/T of the way to x (T in ms); at
// once when T is below 20.
float DisplayFilter(float y, float x, float timeMs);

// The contents of the page's bound controls.
struct Tab4Controls {
    int nInverterSel = 0;
    int nSignalSel = 0;
    std::string strAddress;  // hexadecimal digits
    std::string strLength;   // unsigned decimal
    std::string strFilter;   // unsigned decimal
};

// What the page's window does for the core.
class ITab4View {
public:
    virtual ~ITab4View() = default;
    // Shows, hides, relabels and places the controls for the mode.
    virtual void ApplyMode(int mode) = 0;
    virtual void SetChooseEnabled(bool enabled) = 0;
    virtual void SetPauseText(const std::string& text) = 0;
    // The drive list's entries (the members' selection follows in ShowMembers).
    virtual void FillInverterList(const std::vector<std::string>& names) = 0;
    // The members into the bound controls.
    virtual void ShowMembers() = 0;
    // The bound controls' contents.
    virtual Tab4Controls ReadControls() = 0;
    // A message box, posted so that no tick waits for it.
    virtual void PostMessage(const std::string& text) = 0;
};

class CTab4Core {
public:
    static constexpr int kLengthMin = 10;
    static constexpr int kLengthMax = 1000;

    // clock: seconds of a steady clock.
    CTab4Core(MainFrameState& frame, CScopeModel& scope, ITab4View& view, std::function<double()> clock);

    void OnInitDialog();
    // Timer 1 every 30 ms, timer 2 every 100 ms.
    void OnTimer(int nIDEvent);
    void OnChoose();
    void OnPause();
    void OnClear();
    void OnMonitor() { SetMode(WaveModeMonitor); }
    void OnTestData() { SetMode(WaveModeTestData); }
    void OnExample() { SetMode(WaveModeExample); }
    void OnKillfocusFilter() { TakeControls(); }
    void OnSelchangeSignal() { TakeControls(); }
    void OnSelchangeInverter() { TakeControls(); }

    // The steady clock of the running program, in seconds.
    static double SteadySeconds();

    // Members (see the page's description).
    int m_nMode = WaveModeMonitor;
    int m_nPrevMode = kWaveNone;
    int m_nInverterSel = 0;
    int m_nSignalSel = 0;
    int m_nAppliedInverter = 0;
    int m_nAppliedSignal = 0;
    int m_nShownSignal = kWaveNone;
    std::string m_strAddress = "b400";
    unsigned m_nLength = 100;
    unsigned m_nFilterTime = 100;
    float m_fFilterTime = 0.0f;
    float m_fValue = 0.0f;
    float m_fFiltered = 0.0f;
    double m_dNow = 0.0;
    bool m_bPaused = false;
    bool m_bBlockPending = false;
    int m_nBlockLength = 0;
    int m_nNextSample = 0;
    bool m_bChooseEnabled = false;
    std::vector<std::string> m_listNames;  // what the drive list shows

private:
    // What became of the block's entries (address and length) when the
    // controls were taken.
    enum class BlockEntry {
        Taken,    // both in the members
        Refused,  // a message shown; the members and the fields keep the previous ones
    };

    void SetMode(int mode);
    // Copies the controls into the members; refused fields keep their values.
    BlockEntry TakeControls();
    void OnSampleTick();
    void OnModeTick();
    void ApplyMode();
    void PlotBlock();
    // Follows the frame's drive list: refills the names, keeps the applied
    // drive by its record while it stays listed.
    void FollowDriveList();
    bool ListDiffers() const;
    void FillInverterCombo();
    float SignalValue(const CStandInfo& d) const;
    void ShowSignalScale();

    MainFrameState& m_frame;
    CScopeModel& m_scope;
    ITab4View& m_view;
    std::function<double()> m_clock;
    // The drive list as last shown: record and name of each entry.
    std::vector<std::pair<const CStandInfo*, std::string>> m_listSeen;
    const CStandInfo* m_pApplied = nullptr;  // the applied drive's record, or none
};
