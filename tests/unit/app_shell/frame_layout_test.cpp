/*
 * Tests LayoutPanes, which turns the client width and height and the tab host state into three
 * column widths, the upper row height, and which of the info, control and wave panes are shown,
 * and FitPanes, which fits ideal pane sizes into the room available. The first column is always
 * 170; the other two share the width less 150, split by the selected tab and clamped at zero on
 * narrow windows. A zero width or height yields no layout.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "app/FrameLayout.h"

TEST(FrameLayout, ColumnsFollowTheTabHostState)
{
    struct Case {
        int cx;
        TabHostView tab;
        std::array<int, 3> columns;
        std::array<bool, 3> shown;  // info, control, wave
    };
    // With the selected tab 0, 1 or 2 and the third field false, the pane of that tab is shown;
    // the third field true, or tab -1, shows none and gives the fixed 940 and 40.
    const Case cases[] = {
        {1150, {true, 0, false}, {170, 750, 250}, {true, false, false}},
        {1150, {true, 1, false}, {170, 700, 300}, {false, true, false}},
        {1150, {true, 2, false}, {170, 550, 450}, {false, false, true}},
        {1150, {true, 1, true}, {170, 940, 40}, {false, false, false}},
        {1150, {true, -1, false}, {170, 940, 40}, {false, false, false}},
        {180, {true, 0, true}, {170, 0, 30}, {false, false, false}},
        {189, {true, 0, true}, {170, 0, 39}, {false, false, false}},
        {190, {true, 0, true}, {170, 0, 40}, {false, false, false}},
        {100, {true, 0, true}, {170, 0, 0}, {false, false, false}},
        {1001 + 150, {true, 0, false}, {170, 750, 250}, {true, false, false}},
        {1153, {true, 2, false}, {170, 551, 451}, {false, false, true}},  // 1003 x 0.55 = 551.65
        {1153, {true, 1, false}, {170, 702, 300}, {false, true, false}},  // 1003 x 0.3 = 300.9
        {100, {true, 1, false}, {170, 0, 0}, {false, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cx);
        const auto layout = LayoutPanes(c.cx, 800, c.tab);
        ASSERT_TRUE(layout.has_value());
        EXPECT_EQ(layout->nColumn[0], c.columns[0]);
        EXPECT_EQ(layout->nColumn[1], c.columns[1]);
        EXPECT_EQ(layout->nColumn[2], c.columns[2]);
        EXPECT_TRUE(layout->bSetsShownFlags);
        EXPECT_EQ(layout->bInfoShown, c.shown[0]);
        EXPECT_EQ(layout->bControlShown, c.shown[1]);
        EXPECT_EQ(layout->bWaveShown, c.shown[2]);
    }
}

TEST(FrameLayout, BeforeTheTabControlExists)
{
    // A default TabHostView splits the 850 left after 150 into 590 and 260, takes three quarters
    // of 400 for the upper row (300), and sets no shown flags, so the caller keeps its own.
    const auto layout = LayoutPanes(1000, 400, TabHostView{});
    ASSERT_TRUE(layout.has_value());
    EXPECT_EQ(layout->nColumn[0], 170);
    EXPECT_EQ(layout->nColumn[1], 590);
    EXPECT_EQ(layout->nColumn[2], 260);
    EXPECT_EQ(layout->nUpperRow, 300);
    EXPECT_FALSE(layout->bSetsShownFlags);
    EXPECT_EQ(LayoutPanes(300, 400, TabHostView{})->nColumn[1], 0);
}

TEST(FrameLayout, UpperRowIsThreeQuartersAndMinimisedChangesNothing)
{
    // Three quarters with the fraction dropped: 801 gives 600 and 3 gives 2.
    EXPECT_EQ(LayoutPanes(1150, 801, {true, 0, true})->nUpperRow, 600);
    EXPECT_EQ(LayoutPanes(1150, 3, {true, 0, true})->nUpperRow, 2);
    EXPECT_FALSE(LayoutPanes(0, 800, {true, 0, true}).has_value());
    EXPECT_FALSE(LayoutPanes(1150, 0, {true, 0, true}).has_value());
}

TEST(FrameLayout, SplitterGivesTheLastPaneTheRemainder)
{
    struct Case {
        std::vector<int> ideal;
        int available;
        std::vector<int> sizes;
    };
    // 170 + 940 + 40 is 1150 against 1130, so the last pane loses 20; spare room goes to the last
    // pane; a short fit clips panes from the end; a negative ideal counts as 0; a negative room
    // gives zeros.
    const Case cases[] = {
        {{170, 940, 40}, 1130, {170, 940, 20}},   // the 20 px excess comes off the last pane
        {{170, 750, 250}, 1200, {170, 750, 280}},
        {{170, 0, 30}, 160, {160, 0, 0}},
        {{170, 0, 30}, 0, {0, 0, 0}},
        {{-5, 10, 3}, 50, {0, 10, 40}},
        {{600, 100}, 500, {500, 0}},
        {{600, 100}, -4, {0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(FitPanes(c.ideal, c.available), c.sizes);
}
