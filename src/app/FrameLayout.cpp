/*
 * Turns the client size and the tab host's state into ideal pane sizes, and shares a splitter's
 * real width among its panes.
 */
#include "app/FrameLayout.h"

#include <algorithm>

std::optional<PaneLayout> LayoutPanes(int cx, int cy, const TabHostView& tabHost)
{
    if (cx == 0 || cy == 0) return std::nullopt;
    PaneLayout layout;
    layout.nUpperRow = cy * 3 / 4;
    if (!tabHost.bTabExists) {
        layout.nColumn[0] = 170;
        layout.nColumn[1] = cx - 410;
        layout.nColumn[2] = 260;
    } else {
        // A collapsed host is laid out as selection 3, the default case, and so is any selection
        // outside 0 to 2; only cases 0 to 2 set a shown flag.
        const int sel = tabHost.bCollapsed ? 3 : tabHost.nCurSel;
        const double d = cx - 150;
        layout.bSetsShownFlags = true;
        layout.nColumn[0] = 170;
        switch (sel) {
        case 0:
            layout.bInfoShown = true;
            // Example: cx 1150 gives d 1000, so the list view gets 750 and the tab host 250 beside
            // the 170-pixel tree.
            layout.nColumn[1] = static_cast<int>(d * 0.75);
            layout.nColumn[2] = static_cast<int>(d * 0.25);
            break;
        case 1:
            layout.bControlShown = true;
            layout.nColumn[1] = static_cast<int>(d * 0.7);
            layout.nColumn[2] = static_cast<int>(d * 0.3);
            break;
        case 2:
            layout.bWaveShown = true;
            layout.nColumn[1] = static_cast<int>(d * 0.55);
            layout.nColumn[2] = static_cast<int>(d * 0.45);
            break;
        default: {
            // The tab host keeps 40 pixels unless cx is under 190; for example, cx 1000 gives
            // columns 170, 790 and 40.
            const int w = cx < 190 ? cx - 150 : 40;
            layout.nColumn[1] = cx - w - 170;
            layout.nColumn[2] = w;
            break;
        }
        }
    }
    for (int& w : layout.nColumn) w = std::max(w, 0);
    layout.nUpperRow = std::max(layout.nUpperRow, 0);
    return layout;
}

std::vector<int> FitPanes(std::span<const int> ideal, int nAvailable)
{
    std::vector<int> sizes(ideal.size(), 0);
    int left = std::max(nAvailable, 0);
    for (std::size_t i = 0; i + 1 < ideal.size(); ++i) {
        sizes[i] = std::min(std::max(ideal[i], 0), left);
        left -= sizes[i];
    }
    // Example: ideals 170, 750 and 250 in 1000 pixels give 170, 750 and 80; an empty ideal list
    // gives an empty result.
    if (!sizes.empty()) sizes.back() = left;
    return sizes;
}
