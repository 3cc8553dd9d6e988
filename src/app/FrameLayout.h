// Pane sizes of the main window: the three columns of the upper row (drive tree,
// list view, tab host) and the upper row's height, from the frame's client size
// and the tab host's state; and how a splitter fits its panes' ideal sizes.
#pragma once

#include <optional>
#include <span>
#include <vector>

// The tab host as the layout sees it.
struct TabHostView {
    bool bTabExists = false;  // the tab control has been created
    int nCurSel = -1;         // the tab control's current selection
    bool bCollapsed = true;
};

struct PaneLayout {
    int nColumn[3] = {0, 0, 0};  // ideal widths, never below 0
    int nUpperRow = 0;           // ideal height of the upper row
    bool bSetsShownFlags = false;  // the flags below apply (the tab control exists)
    bool bInfoShown = false;
    bool bControlShown = false;
    bool bWaveShown = false;
};

// Ideal sizes for a client area of cx by cy; nothing when either is 0 (minimised).
std::optional<PaneLayout> LayoutPanes(int cx, int cy, const TabHostView& tabHost);

// How a static splitter shares nAvailable pixels among its panes: every pane
// but the last gets its ideal size as far as room is left, the last pane takes
// whatever remains. Negative ideals count as 0.
std::vector<int> FitPanes(std::span<const int> ideal, int nAvailable);
