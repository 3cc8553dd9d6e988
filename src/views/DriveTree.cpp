/*
 * Turns the frame's drive list into the items a tree rebuild shows, and maps a selected item back
 * to the frame's current drive, page and group. The two directions share only texts: drive names,
 * the g_strTreeBranch page texts and the group names of each series' set. A selection is therefore
 * resolved by exact text matches, found by depth from which ancestor texts are empty.
 * FindFunctionGroup searches the current drive's series, so a group selection sets the drive
 * before looking up the group.
 */
#include "views/DriveTree.h"

#include <algorithm>

#include "app/MainFrameState.h"
#include "catalogue/Catalogue.h"
#include "catalogue/StandInfo.h"

std::vector<TreeDrive> BuildDriveTree(const MainFrameState& frame)
{
    std::vector<TreeDrive> tree;
    // The count is clamped to 0..MAX_INVERTERS so the loop stays inside the m_pInverter slots.
    const int count = std::clamp(frame.GetInverterCount(), 0, MainFrameState::MAX_INVERTERS);
    for (int i = 0; i < count; ++i) {
        const CStandInfo* drive = frame.m_pInverter[i];
        TreeDrive item;
        item.strName = drive->m_strName;
        // Series "QM25", "QM250" and "QM150" have groups; every other none.
        if (const ParamSetTables* set = FindParamSet(drive->GetSeriesName())) {
            // Group items follow the set's group order, one per group, from 0 to nGroupCount - 1.
            for (int g = 0; g < set->nGroupCount; ++g) item.strGroups.emplace_back(GetGroupNameText(set, g));
        }
        tree.push_back(std::move(item));
    }
    return tree;
}

bool FindBranch(const std::string& text, int& page)
{
    // The search is exact and case-sensitive. The fifth, empty entry matches only an empty text.
    for (std::size_t i = 0; i < g_strTreeBranch.size(); ++i) {
        if (text == g_strTreeBranch[i]) {
            page = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

bool FindFunctionGroup(MainFrameState& frame, const std::string& text, int& group)
{
    CStandInfo* drive = nullptr;
    if (!frame.GetCurrentInverter(drive) || drive == nullptr) return false;
    const ParamSetTables* set = FindParamSet(drive->GetSeriesName());
    if (set == nullptr) return false;
    for (int g = 0; g < set->nGroupCount; ++g) {
        if (text == GetGroupNameText(set, g)) {
            group = g;
            return true;
        }
    }
    return false;
}

void ApplyTreeSelection(MainFrameState& frame, const TreePath& path)
{
    int index = 0;
    // With an empty parent text, the item is at the top level, which is a drive.
    if (path.strParent.empty()) {
        // A drive item.
        if (frame.FindInverterByName(path.strItem, index)) {
            frame.m_nCurInverter = index;
            // Picking a drive returns to page 0 ("Monitor information") and group 0, whatever was
            // shown before.
            frame.m_nCurPage = 0;
            frame.m_nCurGroup = 0;
        }
        return;
    }
    int page = 0;
    if (path.strGrand.empty()) {
        // A page item.
        if (frame.FindInverterByName(path.strParent, index)) {
            frame.m_nCurInverter = index;
            // The drive is set even if the page text is not found. The group resets only when the
            // page changes.
            if (FindBranch(path.strItem, page)) {
                frame.m_nCurPage = page;
                frame.m_nCurGroup = 0;
            }
        }
        return;
    }
    // Items four levels deep are not handled, so the frame stays as it was.
    if (!path.strGreat.empty()) return;
    // A group item.
    if (frame.FindInverterByName(path.strGrand, index)) frame.m_nCurInverter = index;
    if (FindBranch(path.strParent, page)) frame.m_nCurPage = page;
    int group = 0;
    if (FindFunctionGroup(frame, path.strItem, group)) frame.m_nCurGroup = group;
}
