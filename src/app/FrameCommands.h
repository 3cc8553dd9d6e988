// The frame's commands on the current drive: Run, Stop, Faulty reset and
// Disconnect. They only change the records and the frame's fields; the Modbus
// scheduler sends what results.
#pragma once

#include <string>

#include "app/MainFrameState.h"

enum class CommandResult {
    Done,     // the command changed the drive or the list
    NoDrive,  // there is no current drive: nothing happened
    Refused,  // the control authority forbids it: nothing happened
};

// Refusal of Run and Stop while the control authority forbids them.
inline constexpr const char* kRunStopLockedText = "Control authority is locked, please unlock now!";
inline constexpr const char* kRunStopLockedCaption = "note";

// Run and Stop are allowed under CtrlAllowAll and CtrlRunStopOnly only.
bool IsRunStopAllowed(int nControlLock);

// Run forward (or start the run delay) on the current drive.
CommandResult RunInverter(MainFrameState& frame);
// Stop (or start the stop delay) on the current drive.
CommandResult StopInverter(MainFrameState& frame);
// Fault reset of the current drive; never restricted by the control authority.
CommandResult FaultReset(MainFrameState& frame);

struct DisconnectResult {
    CommandResult result = CommandResult::NoDrive;
    std::string strName;             // name of the removed drive
    CStandInfo* pRemoved = nullptr;  // its record slot, now free
};

// Removes the current drive from the list (no confirmation): the first drive
// becomes current, the list counts as changed, one log line is added. A group
// that lies outside the new current drive's parameter set goes back to 0; the
// page and a group that still fits keep their values.
DisconnectResult Disconnect(MainFrameState& frame);

// The log line of a Disconnect.
std::string DisconnectLogText(const std::string& strName);
