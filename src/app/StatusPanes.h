// The status bar's seven panes and the progress control over pane 1.
#pragma once

#include <span>

struct StatusPane {
    int nId;                 // 0 for the message pane
    const char* strInitial;  // initial text; it also fixes the pane's width
};

inline constexpr int ID_SEPARATOR = 0;
inline constexpr int ID_INDICATOR_MYPROGRESS = 61452;
inline constexpr int IDC_MYPROGRESS = 61451;
inline constexpr int kProgressPane = 1;

// Panes 0 .. 6: messages, progress, drive name, working condition, port,
// parity, baud rate.
std::span<const StatusPane> StatusPanes();

// Text of the message pane while no command prompt is shown.
inline constexpr const char* kIdleMessage = "if needing help, please press F1";

// Range and position of the progress control as the link sets them, and what
// the bar shows. A range whose upper end is not above its lower end (a series
// without parameters gives 0 to -1 for an upload and 0 to 0 for a download)
// has nothing left to do, so it shows as a full bar, never as a busy one.
class ProgressState {
public:
    void SetRange(int nLower, int nUpper);
    void SetPos(int nPos);

    int GetLower() const { return m_nLower; }
    int GetUpper() const { return m_nUpper; }
    int GetPos() const { return m_nPos; }

    // What a bar widget is given: a range with maximum above minimum and a value
    // inside it.
    struct Shown {
        int nMinimum;
        int nMaximum;
        int nValue;
    };
    Shown GetShown() const;

private:
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nPos = 0;
};
