/*
 * Fills the setting dialog's drop-down lists from the frame and the current drive, then writes the
 * chosen entries back on OK. The group, parameter and length lists depend on each other: the group
 * selection picks which parameters FillParams lists, and FillLengths offers lengths from the
 * selected parameter to the group's end, at most kWindowMax. The window lists remember their drive
 * by record and by name, and OnOK writes the window only when WindowDrive finds both still in the
 * frame's list. Export, import and EEPROM save act on the drive current at the click, through the
 * prompts interface.
 */
#include "views/Tab5Core.h"

#include <algorithm>

#include "app/MainFrameState.h"
#include "catalogue/Catalogue.h"
#include "catalogue/NumberText.h"
#include "catalogue/StandInfo.h"
#include "views/ParamBackup.h"

namespace {

// Set index handed to GetParamSetTables for a series whose drive has no set of its own.
constexpr int kQM150Set = 2;

// The numbers 1 .. count, each followed by suffix, the entry for value selected.
SettingList NumberList(int count, const char* suffix, int value)
{
    SettingList list;
    list.items.reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i)
        list.items.push_back(IntText(i) + suffix);
    // A value outside 1 .. count gives no selection: count 100 with value 0 gives -1, while value
    // 5 selects index 4, the entry "5 row".
    list.nSel = value >= 1 && value <= count ? value - 1 : -1;
    return list;
}

int SelectedNumber(const SettingList& list, int previous)
{
    // Turns the zero-based selection back into its number; with no selection the previous value is
    // kept, so OnOK leaves a frame setting unchanged when its list has none.
    return list.HasSelection() ? list.nSel + 1 : previous;
}

// The table the window lists come from: the drive's own set, or for a
// series without one the QM150 set.
const ParamSetTables* WindowTable(const CStandInfo& d)
{
    const ParamSetTables* set = d.GetParamSet();
    // GetParamSetTables may still give nullptr; callers then count zero groups.
    return set != nullptr ? set : GetParamSetTables(kQM150Set);
}

}  // namespace

CTab5Core::CTab5Core(MainFrameState& frame, ISettingPrompts& prompts)
    : m_frame(frame), m_prompts(prompts)
{
}

CStandInfo* CTab5Core::CurrentDrive() const
{
    CStandInfo* d = nullptr;
    if (!m_frame.GetCurrentInverter(d))
        return nullptr;
    return d;
}

CStandInfo* CTab5Core::WindowDrive() const
{
    if (m_pWindowDrive == nullptr)
        return nullptr;
    // Pointer and name must both match, so a record that left the list or was renamed since
    // OnInitDialog gets no window written by OnOK.
    for (int i = 0; i < m_frame.GetInverterCount(); ++i) {
        CStandInfo* d = nullptr;
        if (m_frame.GetInverterAt(static_cast<unsigned>(i), d) && d == m_pWindowDrive &&
            d->m_strName == m_strWindowDrive)
            return d;
    }
    return nullptr;
}

int CTab5Core::GroupSize(int group) const
{
    // Gives 0 without a window drive, without a table, or for a group outside the table; an
    // unselected group (-1) thus yields an empty parameter list.
    if (m_pWindowDrive == nullptr)
        return 0;
    const ParamSetTables* set = WindowTable(*m_pWindowDrive);
    if (set == nullptr || group < 0 || group >= set->nGroupCount)
        return 0;
    return set->nGroupSize[group];
}

void CTab5Core::OnInitDialog()
{
    // 1-3. The capacity and the two cycles.
    m_listCapacity = NumberList(kCapacityMax, " row", m_frame.m_nListCapacity);
    m_listInterval = NumberList(kIntervalMax, "s", m_frame.m_nListInterval);
    m_listFileInterval = NumberList(kIntervalMax, "s", m_frame.m_nFileInterval);

    // 4-5. The drive's part.
    m_listGroup = {};
    m_listParam = {};
    m_listLength = {};
    m_pWindowDrive = nullptr;
    m_strWindowDrive.clear();
    CStandInfo* d = CurrentDrive();
    // Only a drive whose parameters are loaded gets the caption, the batch actions and the window
    // lists; otherwise the three window lists stay empty.
    if (d != nullptr && d->m_bParamsLoaded == 1) {
        m_strCaption = d->m_strName + kSettingCaptionSuffix;
        m_bBatchEnabled = true;
        m_pWindowDrive = d;
        m_strWindowDrive = d->m_strName;
        const ParamSetTables* set = WindowTable(*d);
        const int groups = set != nullptr ? set->nGroupCount : 0;
        for (int g = 0; g < groups; ++g)
            m_listGroup.items.emplace_back(GetGroupNameText(set, g));
        // A stored group outside the table leaves no group selected, so FillParams lists nothing
        // and FillLengths, finding no parameter, lists nothing too.
        m_listGroup.nSel = d->m_nWindowGroup >= 0 && d->m_nWindowGroup < groups ? d->m_nWindowGroup : -1;
        // The group selection must be set first, and FillLengths must follow FillParams, because
        // FillLengths reads both selections.
        FillParams(m_listGroup.nSel, d->m_nWindowIndex);
        FillLengths(d->m_nWindowLength);
    } else {
        m_strCaption = kSettingCaption;
        m_bBatchEnabled = false;
    }

    // 6. The display radios.
    m_bRecordMode = m_frame.m_bRecordMode != 0;
}

void CTab5Core::FillParams(int group, int sel)
{
    m_listParam = {};
    if (m_pWindowDrive == nullptr)
        return;
    const int size = GroupSize(group);
    for (int i = 0; i < size; ++i)
        m_listParam.items.push_back(m_pWindowDrive->GetParamCode(group, i) + " " +
                                    m_pWindowDrive->GetParamName(group, i));
    m_listParam.nSel = sel >= 0 && sel < size ? sel : -1;
}

void CTab5Core::FillLengths(int keepLength)
{
    // At most to the group's end from the first parameter, and at most 30.
    m_listLength = {};
    if (!m_listParam.HasSelection())
        return;
    // Example: group size 40 with parameter 25 selected leaves room 15, so lengths 1 .. 15;
    // parameter 5 leaves 35, clamped to 30.
    const int room = GroupSize(m_listGroup.nSel) - m_listParam.nSel;
    const int count = std::clamp(room, 0, kWindowMax);
    for (int i = 1; i <= count; ++i)
        m_listLength.items.push_back(IntText(i));
    // A kept length past the new count is shortened: 20 with count 15 selects "15" (index 14); 0
    // selects nothing.
    m_listLength.nSel = keepLength >= 1 ? std::min(keepLength, count) - 1 : -1;
}

void CTab5Core::OnRollDisplay()
{
    m_bRecordMode = true;
    // The radios write the frame at once, so cancelling the dialog does not undo them.
    m_frame.m_bRecordMode = 1;
}

void CTab5Core::OnListDisplay()
{
    m_bRecordMode = false;
    m_frame.m_bRecordMode = 0;
}

void CTab5Core::OnSelchangeGroup(int sel)
{
    if (m_pWindowDrive == nullptr || sel < 0 || sel >= static_cast<int>(m_listGroup.items.size()))
        return;
    // The length is read before FillParams and FillLengths clear the lists, so the chosen length
    // carries over, shortened if the new group has less room.
    const int length = SelectedNumber(m_listLength, 0);
    m_listGroup.nSel = sel;
    // The first parameter is selected; in an empty group index 0 is out of range and nothing is
    // selected.
    FillParams(sel, 0);
    FillLengths(length);
}

void CTab5Core::OnSelchangeParam(int sel)
{
    if (sel < 0 || sel >= static_cast<int>(m_listParam.items.size()))
        return;
    const int length = SelectedNumber(m_listLength, 0);
    m_listParam.nSel = sel;
    FillLengths(length);
}

void CTab5Core::OnSaveEeprom()
{
    // Uses the drive current now, which may differ from the one the window lists were filled for.
    CStandInfo* d = CurrentDrive();
    if (d == nullptr)
        return;
    if (!m_prompts.AskYesNo(kSettingEepromQuestion, kSettingNote, PromptIcon::Question))
        return;
    // The master serves the save as an operation of its own: no control write.
    d->m_bSaveEeprom = 1;
}

std::string CTab5Core::UnreadWarning(int count)
{
    return IntText(count) +
           " parameters were never read from the inverter, the file would not hold their values. "
           "Export anyway?";
}

CStandInfo* CTab5Core::BackupDrive()
{
    CStandInfo* d = CurrentDrive();
    // Without a current drive this returns nullptr silently; only a drive with no parameters gets
    // the warning.
    if (d != nullptr && d->GetParamTotal() <= 0) {
        m_prompts.Tell(kBackupNoSetText, kBackupCaption, PromptIcon::Warning);
        return nullptr;
    }
    return d;
}

void CTab5Core::OnExport()
{
    CStandInfo* d = BackupDrive();
    if (d == nullptr)
        return;
    // The unread-values question comes before the file dialog; declining either ends the export
    // before any file is written.
    const int unread = CountUnreadValues(*d);
    if (unread > 0 && !m_prompts.AskYesNo(UnreadWarning(unread), kBackupCaption, PromptIcon::Warning))
        return;
    std::string path;
    if (!m_prompts.ChooseSaveFile(kBackupExportTitle,
                                  BackupDefaultFileName(d->GetSeriesName(), d->m_strName), path))
        return;
    // Only the result is filled here, for BackupMessage to word the failure.
    BackupCheck check;
    check.result = ExportBackupFile(*d, path);
    if (check.result != BackupResult::Ok)
        m_prompts.Tell(BackupMessage(check, path, d->GetParamTotal()), kBackupCaption, PromptIcon::Error);
}

void CTab5Core::OnImport()
{
    // Unlike export, import asks for confirmation before checking for a drive.
    if (!m_prompts.AskYesNo(kBackupImportQuestion, kBackupCaption, PromptIcon::Question))
        return;
    CStandInfo* d = BackupDrive();
    if (d == nullptr)
        return;
    std::string path;
    if (!m_prompts.ChooseOpenFile(kBackupImportTitle, path))
        return;
    const BackupCheck check = ImportBackupFile(*d, path);
    if (check.result != BackupResult::Ok)
        m_prompts.Tell(BackupMessage(check, path, d->GetParamTotal()), kBackupCaption, PromptIcon::Error);
}

void CTab5Core::OnOK()
{
    // 1. The cycles and the capacity.
    m_frame.m_nFileInterval = SelectedNumber(m_listFileInterval, m_frame.m_nFileInterval);
    m_frame.m_nListCapacity = SelectedNumber(m_listCapacity, m_frame.m_nListCapacity);
    m_frame.m_nListInterval = SelectedNumber(m_listInterval, m_frame.m_nListInterval);

    // 2. The monitor window of the drive the lists were filled for.
    CStandInfo* d = WindowDrive();
    if (d == nullptr)
        return;
    // Group and index are written together only when both are selected; the length is written on
    // its own, so a partial selection keeps the drive's other window fields.
    if (m_listGroup.HasSelection() && m_listParam.HasSelection()) {
        d->m_nWindowGroup = m_listGroup.nSel;
        d->m_nWindowIndex = m_listParam.nSel;
    }
    if (m_listLength.HasSelection())
        d->m_nWindowLength = m_listLength.nSel + 1;
}
