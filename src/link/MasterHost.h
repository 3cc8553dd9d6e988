// What the Modbus master needs from the window it lives in: the frame's state
// (drive list, scan hand-shake, register buffer, serial settings), the event
// log, the status bar's progress control, notices for the user, and the
// signals the frame's supervision judges the line by. The main window
// implements it; tests stand in with a fake.
#pragma once

#include <string>

class CStandInfo;
class MainFrameState;

class IMasterHost {
public:
    virtual ~IMasterHost() = default;

    // The frame's state: drive list, m_bPortOK, m_bReopenPort, m_Scan, the
    // current drive, page and group, and the wave page's register buffer.
    virtual MainFrameState& Frame() = 0;

    // One event-log line; the log stamps it with date and time.
    virtual void AddLog(const std::string& text) = 0;

    // The status bar's progress control.
    virtual void SetProgressRange(int nLower, int nUpper) = 0;
    virtual void SetProgressPos(int nPos) = 0;

    // A message box with an error icon. Called inside a tick: the host must
    // show it after the tick has returned (posted), never wait for it here.
    virtual void PostNotice(const std::string& text, const std::string& caption) = 0;

    // A control write whose command word carries the run bit goes out to the
    // drive (every sending, resends included).
    virtual void OnRunSent(CStandInfo& /*drive*/) {}
    // A control write whose command word carried the run bit was accepted by
    // the drive (a normal reply, not an exception).
    virtual void OnRunAccepted(CStandInfo& /*drive*/) {}
    // A request frame went out to this drive (every send, resends included).
    virtual void OnDriveAsked(CStandInfo& drive) = 0;
    // A request to this drive ended without an answer: time-out, or a bad
    // reply after the last resend.
    virtual void OnDriveSilent(CStandInfo& drive) = 0;
    // A monitor-block reply of this drive was stored in its record.
    virtual void OnMonitorRead(CStandInfo& /*drive*/) {}
    // The port refused the serial settings the master opened it with and
    // runs on with the ones it had; the master has put those into
    // Frame().m_CommSet. The window shows them where it shows the settings.
    virtual void OnCommSettingsKept() {}
};
