/*
 * Decides which page a tab choice shows and how the list view and the tab host share their width;
 * choosing the shown page again collapses the host.
 */
#include "views/TabSwitch.h"

std::optional<TabSwitchResult> TabHostState::SwitchPage(int sel, int nShared)
{
    // A collapse stores 3 as the last page, so clicking the same tab again differs from it and
    // reopens that page: last 1, click 1 collapses, click 1 again shows page 1.
    if (sel == m_nLastSel) {
        if (!m_bCollapsed) {
            sel = 3;
            m_bCollapsed = true;
        } else {
            m_bCollapsed = false;
        }
    } else {
        m_bCollapsed = false;
    }
    m_nLastSel = sel;

    TabSwitchResult r;
    r.nSel = sel;
    // Widths truncate: 101 in case 1 gives 30 and 70, one pixel short of the total.
    const double t = nShared;
    switch (sel) {
    case 0:
        r.nColumn2 = static_cast<int>(t * 0.25);
        r.nColumn1 = static_cast<int>(t * 0.75);
        r.bInfoShown = true;
        r.bShowsPage = true;
        break;
    case 1:
        r.nColumn2 = static_cast<int>(t * 0.3);
        r.nColumn1 = static_cast<int>(t * 0.7);
        r.bControlShown = true;
        r.bShowsPage = true;
        break;
    case 2:
        r.nColumn2 = static_cast<int>(t * 0.45);
        r.nColumn1 = static_cast<int>(t * 0.55);
        r.bWaveShown = true;
        r.bShowsPage = true;
        break;
    case 3:
        // Collapsed, the tab host keeps 22 (or all when less): 500 gives 22 and 478.
        r.nColumn2 = nShared < 22 ? nShared : 22;
        r.nColumn1 = nShared - r.nColumn2;
        break;
    default:
        return std::nullopt;
    }
    return r;
}
