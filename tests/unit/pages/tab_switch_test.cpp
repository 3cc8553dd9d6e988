// The tab host's page switch as a table: from a state, a tab choice with the
// shared width gives the page shown, the widths set and the new state.
#include <gtest/gtest.h>

#include "views/TabSwitch.h"

namespace {

// One row of the table: the state set before the call, the tab chosen with the shared width, the
// expected result and the state expected after; name labels each failure.
struct SwitchCase {
    const char* name;
    int lastSel;  // state before
    bool collapsed;
    int sel;      // the tab control's selection
    int shared;   // list view + tab host
    bool result;  // a result at all
    // Expected selection and column widths. Expanded rows keep fixed shares, truncated:
    // Information 3/4 and 1/4, Control 7/10 and 3/10, Wave 55/100 and 45/100. At 999 Control gives
    // 699 and 299, one short of the total. Collapsed rows give selection 3, width 22 for column 2
    // and the rest to column 1. Below 22, column 1 gets 0 and column 2 all of it.
    int nSel, col1, col2;
    bool info, control, wave, showsPage;
    // Choosing the tab already shown collapses. Choosing a tab while collapsed, or a different
    // tab, expands. With no tab selected there is no result, yet the last selection still becomes
    // -1.
    int lastSelAfter;
    bool collapsedAfter;
};

const SwitchCase kSwitchCases[] = {
    {"first choice of Control expands", 3, true, 1, 1000, true, 1, 700, 300, false, true, false, true, 1, false},
    {"Control again collapses", 1, false, 1, 1000, true, 3, 978, 22, false, false, false, false, 3, true},
    {"third click expands on Control", 3, true, 1, 1000, true, 1, 700, 300, false, true, false, true, 1, false},
    {"Information at 1001 truncates", 3, true, 0, 1001, true, 0, 750, 250, true, false, false, true, 0, false},
    {"Control at 999", 0, false, 1, 999, true, 1, 699, 299, false, true, false, true, 1, false},
    {"another tab switches page", 0, false, 2, 1000, true, 2, 550, 450, false, false, true, true, 2, false},
    {"Wave again collapses", 2, false, 2, 850, true, 3, 828, 22, false, false, false, false, 3, true},
    {"collapse below 22 takes it all", 0, false, 0, 15, true, 3, 0, 15, false, false, false, false, 3, true},
    {"collapse at exactly 22", 0, false, 0, 22, true, 3, 0, 22, false, false, false, false, 3, true},
    {"no tab selected changes no width", 1, false, -1, 1000, false, 0, 0, 0, false, false, false, false, -1, false},
    {"expanded tab 0 from collapsed", 3, true, 0, 400, true, 0, 300, 100, true, false, false, true, 0, false},
};

TEST(TabHostState, SwitchPage)
{
    for (const auto& c : kSwitchCases) {
        TabHostState s;
        s.m_nLastSel = c.lastSel;
        s.m_bCollapsed = c.collapsed;
        const auto r = s.SwitchPage(c.sel, c.shared);
        ASSERT_EQ(r.has_value(), c.result) << c.name;
        if (r) {
            EXPECT_EQ(r->nSel, c.nSel) << c.name;
            EXPECT_EQ(r->nColumn1, c.col1) << c.name;
            EXPECT_EQ(r->nColumn2, c.col2) << c.name;
            EXPECT_EQ(r->bInfoShown, c.info) << c.name;
            EXPECT_EQ(r->bControlShown, c.control) << c.name;
            EXPECT_EQ(r->bWaveShown, c.wave) << c.name;
            EXPECT_EQ(r->bShowsPage, c.showsPage) << c.name;
        }
        EXPECT_EQ(s.m_nLastSel, c.lastSelAfter) << c.name;
        EXPECT_EQ(s.m_bCollapsed, c.collapsedAfter) << c.name;
    }
}

// A fresh state starts collapsed on 3, so repeated clicks on one tab alternate between expanding
// and collapsing.
TEST(TabHostState, StartsCollapsedAndCyclesOnOneTab)
{
    TabHostState s;
    EXPECT_TRUE(s.m_bCollapsed);
    EXPECT_EQ(s.m_nLastSel, 3);
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(s.SwitchPage(1, 1000)->nSel, 1);
        EXPECT_FALSE(s.m_bCollapsed);
        EXPECT_EQ(s.SwitchPage(1, 1000)->nSel, 3);
        EXPECT_TRUE(s.m_bCollapsed);
    }
}

}  // namespace
