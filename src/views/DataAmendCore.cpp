/*
 * Backs the parameter edit dialog without a window. CurrentAmendTarget takes a snapshot when the
 * dialog opens: the frame's current drive record, its serial number, the current group and the
 * edited index. MakeAmendTexts turns that snapshot into the dialog's display texts. On OK,
 * ApplyAmend checks the typed text against the snapshot and the live drive list, stores the value
 * and queues its write. AmendOutcomeText and AmendCloses then tell the dialog which message to
 * show and whether to close. The snapshot's pointer is only used after FindListedDrive finds the
 * same record still listed under the same serial.
 */
#include "views/DataAmendCore.h"

#include <algorithm>

#include "app/MainFrameState.h"
#include "catalogue/NumberText.h"
#include "catalogue/StandInfo.h"
#include "views/ListPages.h"
#include "views/ListText.h"

namespace {

constexpr const char* kRangeSeparator = "～";
constexpr const char* kNoUnitText = "Null";

// The listed record with this serial number; nullptr once the drive is gone.
CStandInfo* FindListedDrive(MainFrameState& frame, std::uint32_t serial)
{
    // The count is clamped to 0..MAX_INVERTERS, so a negative or oversized count cannot index past
    // the frame's slots.
    const int count = std::clamp(frame.GetInverterCount(), 0, MainFrameState::MAX_INVERTERS);
    for (int i = 0; i < count; ++i) {
        // The match is by serial, not by slot index. A drive that moved in the list is still
        // found, and the first slot holding the serial wins.
        if (frame.GetInverterSerial(static_cast<unsigned>(i)) != serial) continue;
        CStandInfo* drive = nullptr;
        // If GetInverterAt fails, the result is nullptr, which the caller reads as the drive being
        // gone.
        return frame.GetInverterAt(static_cast<unsigned>(i), drive) ? drive : nullptr;
    }
    return nullptr;
}

// SETPARAM_OK, SETPARAM_READONLY and SETPARAM_RUNNING map to their own outcomes. Any other result
// code is reported as OutOfRange.
AmendOutcome FromSetParam(int result)
{
    switch (result) {
    case SETPARAM_OK: return AmendOutcome::Stored;
    case SETPARAM_READONLY: return AmendOutcome::ReadOnly;
    case SETPARAM_RUNNING: return AmendOutcome::Running;
    default: return AmendOutcome::OutOfRange;
    }
}

}  // namespace

AmendTarget CurrentAmendTarget(MainFrameState& frame)
{
    AmendTarget target;
    CStandInfo* drive = nullptr;
    // Either failure returns the default target (null drive, serial 0, group and index 0).
    // ApplyAmend then returns Closed, and MakeAmendTexts returns empty texts.
    if (!frame.GetCurrentInverter(drive) || drive == nullptr) return target;
    target.pDrive = drive;
    // The serial is recorded now so that ApplyAmend can later tell whether this record is still
    // listed under it.
    target.nSerial = frame.GetInverterSerial(static_cast<unsigned>(frame.m_nCurInverter));
    target.nGroup = frame.m_nCurGroup;
    target.nIndex = frame.m_nEditParam;
    return target;
}

AmendTexts MakeAmendTexts(const AmendTarget& target)
{
    AmendTexts texts;
    if (target.pDrive == nullptr) return texts;
    const CStandInfo& d = *target.pDrive;
    const ParamAttr attr = d.GetParamAttr(target.nGroup, target.nIndex);
    float value = 0.0f;
    float max = 0.0f;
    float min = 0.0f;
    std::string unit;
    // All four outputs are read in one call. Min and max feed the range row, and value feeds the
    // value row.
    d.GetParamInfo(target.nGroup, target.nIndex, &value, &max, &min, &unit);
    texts.strName = d.GetParamName(target.nGroup, target.nIndex);
    texts.strRange = TrimmedNumberText(min, attr.nDecimals) + kRangeSeparator + TrimmedNumberText(max, attr.nDecimals);
    // A hidden parameter shows kHiddenValueText in place of its value, but its range is still
    // shown.
    texts.strValue = attr.nKind == RANGE_HIDDEN ? std::string(kHiddenValueText) : TrimmedNumberText(value, attr.nDecimals);
    texts.strUnit = unit.empty() ? std::string(kNoUnitText) : unit;
    return texts;
}

AmendOutcome ApplyAmend(MainFrameState& frame, const AmendTarget& target, const std::string& text)
{
    // 1. The drive edited must still be listed (and be the same drive).
    if (target.pDrive == nullptr) return AmendOutcome::Closed;
    CStandInfo* drive = FindListedDrive(frame, target.nSerial);
    // The pointer comparison covers two cases: a serial that is no longer listed (nullptr) and a
    // serial now held by a different record. Both close with nothing changed.
    if (drive != target.pDrive) return AmendOutcome::Closed;

    // 2. Only a complete number counts; blanks alone are an empty text.
    double value = 0.0;
    switch (ParseNumberText(text, value)) {
    case NumberParse::Empty: return AmendOutcome::Closed;
    case NumberParse::NotANumber: return AmendOutcome::NotANumber;
    case NumberParse::Ok: break;
    }

    // 3. A full write queue refuses before anything is stored.
    if (drive->IsParamWriteQueueFull()) return AmendOutcome::QueueFull;

    // 4. Checked and stored, then queued for the drive.
    const AmendOutcome outcome = FromSetParam(drive->SetParam(value, target.nGroup, target.nIndex));
    // ReadOnly, Running and OutOfRange return here, so nothing is queued and m_nWriteValue keeps
    // its old value.
    if (outcome != AmendOutcome::Stored) return outcome;
    // m_nWriteValue takes the value read back from the record after SetParam, not the parsed
    // double.
    frame.m_nWriteValue = drive->GetParam(target.nGroup, target.nIndex);
    // The write is queued only after the record holds the new value.
    drive->QueueParamWrite(target.nGroup, target.nIndex);
    return AmendOutcome::Stored;
}

const char* AmendOutcomeText(AmendOutcome outcome)
{
    switch (outcome) {
    case AmendOutcome::NotANumber: return kAmendNotANumberText;
    case AmendOutcome::QueueFull: return kAmendQueueFullText;
    case AmendOutcome::ReadOnly: return kAmendReadOnlyText;
    case AmendOutcome::Running: return kAmendRunningText;
    case AmendOutcome::OutOfRange: return kAmendOutOfRangeText;
    case AmendOutcome::Closed:
    case AmendOutcome::Stored: break;
    }
    // Closed and Stored carry no message, so the dialog shows no error box for them.
    return nullptr;
}

bool AmendCloses(AmendOutcome outcome)
{
    // Only NotANumber and QueueFull keep the dialog open for another entry. ReadOnly, Running and
    // OutOfRange show their message and then close.
    return outcome != AmendOutcome::NotANumber && outcome != AmendOutcome::QueueFull;
}
