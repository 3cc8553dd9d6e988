// The tab host's page switch: which page a tab choice shows, when it collapses
// the host, and how it shares the width of the list view and the tab host.
#pragma once

#include <optional>

struct TabSwitchResult {
    int nSel = 3;               // page shown: 0, 1, 2, or 3 for collapsed
    int nColumn1 = 0;           // width set for the list view
    int nColumn2 = 0;           // width set for the tab host
    bool bInfoShown = false;
    bool bControlShown = false;
    bool bWaveShown = false;
    bool bShowsPage = false;    // nSel is a page to show (the others hidden)
};

class TabHostState {
public:
    // sel: the tab control's current selection (negative for none); nShared:
    // the current widths of the list view and the tab host together. Nothing
    // when no tab is selected.
    std::optional<TabSwitchResult> SwitchPage(int sel, int nShared);

    int m_nLastSel = 3;       // page the last switch handled, 3 for collapsed
    bool m_bCollapsed = true;  // the host starts collapsed
};
