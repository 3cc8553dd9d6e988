/*
 * Run, Stop and Fault reset check the control authority where it applies, fetch the current
 * drive's record and set request flags on it. Disconnect removes the current entry from the drive
 * list and repairs the frame's selection. Each returns a CommandResult and shows nothing itself.
 */
#include "app/FrameCommands.h"

bool IsRunStopAllowed(int nControlLock)
{
    return nControlLock == CtrlAllowAll || nControlLock == CtrlRunStopOnly;
}

CommandResult RunInverter(MainFrameState& frame)
{
    if (!IsRunStopAllowed(frame.m_nControlLock)) return CommandResult::Refused;
    CStandInfo* record = nullptr;
    if (!frame.GetCurrentInverter(record)) return CommandResult::NoDrive;
    record->RunStop(true);
    record->SetDirection(false);
    return CommandResult::Done;
}

CommandResult StopInverter(MainFrameState& frame)
{
    if (!IsRunStopAllowed(frame.m_nControlLock)) return CommandResult::Refused;
    CStandInfo* record = nullptr;
    if (!frame.GetCurrentInverter(record)) return CommandResult::NoDrive;
    record->RunStop(false);
    return CommandResult::Done;
}

CommandResult FaultReset(MainFrameState& frame)
{
    CStandInfo* record = nullptr;
    if (!frame.GetCurrentInverter(record)) return CommandResult::NoDrive;
    record->SetReset(true);
    return CommandResult::Done;
}

std::string DisconnectLogText(const std::string& strName)
{
    return "cut the connection " + strName + ", and cancel it from the equipments list";
}

DisconnectResult Disconnect(MainFrameState& frame)
{
    DisconnectResult out;
    if (frame.GetInverterCount() == 0) return out;
    // A negative m_nCurInverter becomes a huge unsigned index, which GetInverterAt rejects, so out
    // stays NoDrive.
    const auto index = static_cast<unsigned>(frame.m_nCurInverter);
    CStandInfo* record = nullptr;
    if (!frame.GetInverterAt(index, record)) return out;
    // The name is copied before removal because RemoveInverterAt clears the record's name to free
    // its slot.
    out.strName = record->m_strName;
    if (!frame.RemoveInverterAt(index)) return out;
    out.result = CommandResult::Done;
    out.pRemoved = record;

    frame.m_nCurInverter = 0;
    CStandInfo* current = nullptr;
    const int groups = frame.GetCurrentInverter(current) ? current->GetGroupCount() : 0;
    // Example: if the new current drive has 5 groups, group 7 falls back to 0 and group 3 stays;
    // an emptied list gives 0 groups, so any group becomes 0.
    if (frame.m_nCurGroup < 0 || frame.m_nCurGroup >= groups) frame.m_nCurGroup = 0;
    frame.m_bListChanged = 1;
    frame.AddLog(DisconnectLogText(out.strName));
    return out;
}
