// The drive tree without a window: what a rebuild shows (each listed drive
// with its four pages and, under "Function parameters", the function groups
// of its series) and what a selection sets in the frame (current drive, page
// and group). Items are found again by their texts only: a drive by its name,
// a page by its text, a group by its name.
#pragma once

#include <array>
#include <string>
#include <vector>

class MainFrameState;

// Texts of the page items by list-view page, as the tree shows them: the
// monitor page, the page of the series' fixed technical data, the motor data
// and the function groups; the fifth is never shown.
inline constexpr std::array<const char*, 5> g_strTreeBranch = {
    "Monitor information", "Technical specification", "Motor parameter", "Function parameters", ""};
// The page item that holds the group items.
inline constexpr int kGroupBranch = 3;
// The four page items shown under every drive.
inline constexpr int kTreeBranches = 4;

struct TreeDrive {
    std::string strName;                   // the drive item's text
    std::vector<std::string> strGroups;    // group items under "Function parameters"
};

// The tree a rebuild shows: the listed drives in list order.
std::vector<TreeDrive> BuildDriveTree(const MainFrameState& frame);

// Index of text among g_strTreeBranch (exact); page written only when found.
bool FindBranch(const std::string& text, int& page);
// Index of text among the group names of the current drive's series (exact);
// false without a current drive or for a series without a set; group written
// only when found.
bool FindFunctionGroup(MainFrameState& frame, const std::string& text, int& group);

// The texts of a selected item and its ancestors: the item itself first, then
// its parent, grandparent and great-grandparent ("" where there is none).
struct TreePath {
    std::string strItem;
    std::string strParent;
    std::string strGrand;
    std::string strGreat;
};

// The selection changed to the item of path: sets the frame's current drive,
// page and group as far as the item's texts are found; a field whose search
// fails keeps its value.
void ApplyTreeSelection(MainFrameState& frame, const TreePath& path);
