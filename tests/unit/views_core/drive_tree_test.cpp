// The drive tree's rebuild and the frame fields its selection sets.
#include <gtest/gtest.h>

#include "ViewsFixtures.h"
#include "views/DriveTree.h"

namespace {

// Each drive item carries its series' group names: 19 for QM25, 16 for QM250, 14 for QM150, and
// none for QM35 or QM15.
TEST(DriveTree, DrivesWithTheirSeriesGroups)
{
    MainFrameState frame;
    AddDrive(frame, "A", kIdentQM25);
    AddDrive(frame, "B", kIdentQM250);
    AddDrive(frame, "C", kIdentQM150);
    AddDrive(frame, "D", kIdentQM35);
    AddDrive(frame, "E", kIdentQM15);
    const auto tree = BuildDriveTree(frame);
    ASSERT_EQ(tree.size(), 5u);
    EXPECT_EQ(tree[0].strName, "A");
    EXPECT_EQ(tree[0].strGroups.size(), 19u);
    EXPECT_EQ(tree[0].strGroups[2], "F2 Function");
    EXPECT_EQ(tree[1].strGroups.size(), 16u);
    EXPECT_EQ(tree[2].strGroups.size(), 14u);
    EXPECT_EQ(tree[2].strGroups[8], "Fb Function");
    EXPECT_TRUE(tree[3].strGroups.empty());
    EXPECT_TRUE(tree[4].strGroups.empty());
}

// One selection: the path from the selected item up toward the root, and the drive, page and group
// the frame should hold afterwards.
struct SelectCase {
    const char* what;
    TreePath path;
    int drive;
    int page;
    int group;
};

// The frame starts at drive 1, page 1, group 5 (names: "A" QM25, "B" QM25, "b" QM150).
const SelectCase kSelectCases[] = {
    {"second drive item", {"B", "", "", ""}, 1, 0, 0},
    {"motor page of the first drive", {"Motor parameter", "A", "", ""}, 0, 2, 0},
    {"third group under a QM25 drive", {"F2 Function", "Function parameters", "A", ""}, 0, 3, 2},
    {"monitor page", {"Monitor information", "b", "", ""}, 2, 0, 0},
    {"names differ in case", {"b", "", "", ""}, 2, 0, 0},
    {"unknown drive", {"Z", "", "", ""}, 1, 1, 5},
    {"unknown page keeps page and group", {"Nothing", "A", "", ""}, 0, 1, 5},
    // The group is looked up in the series of the drive made current first.
    {"group of the QM150 drive", {"Fb Function", "Function parameters", "b", ""}, 2, 3, 8},
    {"group name the series lacks", {"Fd Function", "Function parameters", "b", ""}, 2, 3, 5},
    {"too deep", {"x", "Fb Function", "Function parameters", "b"}, 1, 1, 5},
};

TEST(DriveTree, SelectionSetsDrivePageAndGroup)
{
    // In these cases a drive item sets its drive and resets page and group to 0. A page item under
    // a drive sets that drive and page, and a group item sets page 3 and the group's index. A name
    // that matches nothing, or a path four items deep, leaves the fields it cannot match
    // unchanged.
    for (const SelectCase& c : kSelectCases) {
        MainFrameState frame;
        AddDrive(frame, "A", kIdentQM25);
        AddDrive(frame, "B", kIdentQM25);
        AddDrive(frame, "b", kIdentQM150);
        // Non-zero starting values show which fields a selection leaves alone.
        frame.m_nCurInverter = 1;
        frame.m_nCurPage = 1;
        frame.m_nCurGroup = 5;
        ApplyTreeSelection(frame, c.path);
        EXPECT_EQ(frame.m_nCurInverter, c.drive) << c.what;
        EXPECT_EQ(frame.m_nCurPage, c.page) << c.what;
        EXPECT_EQ(frame.m_nCurGroup, c.group) << c.what;
    }
}

TEST(DriveTree, SameNamesSelectTheFirstListed)
{
    MainFrameState frame;
    AddDrive(frame, "A", kIdentQM25);
    AddDrive(frame, "A", kIdentQM150);
    frame.m_nCurInverter = 1;
    // Drive names are matched in list order, so the first of two drives named A is chosen even
    // though the second is current.
    ApplyTreeSelection(frame, {"A", "", "", ""});
    EXPECT_EQ(frame.m_nCurInverter, 0);
}

TEST(DriveTree, FindBranchAndGroup)
{
    // FindBranch matches page names case-sensitively and leaves the output untouched when nothing
    // matches.
    int page = 9;
    EXPECT_TRUE(FindBranch("Motor parameter", page));
    EXPECT_EQ(page, 2);
    EXPECT_FALSE(FindBranch("motor parameter", page));
    EXPECT_EQ(page, 2);
    MainFrameState frame;
    int group = 7;
    // With no drive, or with a drive whose series has no groups, no group name matches and group
    // keeps its value.
    EXPECT_FALSE(FindFunctionGroup(frame, "F0 Function", group));
    AddDrive(frame, "X", kIdentQM35);
    EXPECT_FALSE(FindFunctionGroup(frame, "F0 Function", group));
    EXPECT_EQ(group, 7);
}

}  // namespace
