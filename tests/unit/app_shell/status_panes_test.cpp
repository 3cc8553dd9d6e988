#include <gtest/gtest.h>

#include <string>

#include "app/StatusPanes.h"

TEST(StatusPanes, InitialTextsKeepTheirTrailingBlanks)
{
    const auto panes = StatusPanes();
    ASSERT_EQ(panes.size(), 7u);
    const std::string texts[] = {"", "ID_INDICATOR_MYPROGRESS   ", "XXXXX变频器", "XXXXXXXXXXXX",
                                 "COM1  ", "N    ", "9600     "};
    const int ids[] = {0, 61452, 61449, 61450, 61446, 61447, 61448};
    for (std::size_t i = 0; i < panes.size(); ++i) {
        EXPECT_EQ(panes[i].strInitial, texts[i]) << i;
        EXPECT_EQ(panes[i].nId, ids[i]) << i;
    }
}

TEST(ProgressState, RangesAndPositionsAsTheLinkSetsThem)
{
    struct Case {
        int lower, upper, pos;
        ProgressState::Shown shown;
    };
    const Case cases[] = {
        {0, 18, 0, {0, 18, 0}},     // upload start, 19 groups
        {0, 18, 18, {0, 18, 18}},   // upload end: full
        {0, 19, 19, {0, 19, 19}},   // download end: full
        {0, 19, 25, {0, 19, 19}},   // a position past the range shows as full
        {0, 19, -3, {0, 19, 0}},
        {0, -1, 0, {0, 1, 1}},      // no parameter set: upload range 0 to -1
        {0, 0, 0, {0, 1, 1}},       // no parameter set: download range 0 to 0
        {5, 5, 5, {0, 1, 1}},
    };
    for (const auto& c : cases) {
        ProgressState p;
        p.SetRange(c.lower, c.upper);
        p.SetPos(c.pos);
        const auto s = p.GetShown();
        EXPECT_EQ(s.nMinimum, c.shown.nMinimum) << c.lower << ".." << c.upper << " @" << c.pos;
        EXPECT_EQ(s.nMaximum, c.shown.nMaximum) << c.lower << ".." << c.upper << " @" << c.pos;
        EXPECT_EQ(s.nValue, c.shown.nValue) << c.lower << ".." << c.upper << " @" << c.pos;
        EXPECT_GT(s.nMaximum, s.nMinimum);
    }
    // Until the first operation the bar is empty.
    const auto s = ProgressState{}.GetShown();
    EXPECT_EQ(s.nValue, s.nMinimum);
}
