// The main window as the Modbus master of the information page sees it.
#pragma once

#include "link/MasterHost.h"

class CMainFrame;

class CFrameMasterHost : public IMasterHost {
public:
    explicit CFrameMasterHost(CMainFrame& frame) : m_frame(frame) {}

    MainFrameState& Frame() override;
    void AddLog(const std::string& text) override;
    void SetProgressRange(int nLower, int nUpper) override;
    void SetProgressPos(int nPos) override;
    void PostNotice(const std::string& text, const std::string& caption) override;
    // The supervision of the frame's timers judges the line by these.
    void OnRunSent(CStandInfo& drive) override;
    void OnDriveAsked(CStandInfo& drive) override;
    void OnDriveSilent(CStandInfo& drive) override;
    void OnMonitorRead(CStandInfo& drive) override;
    // The status bar's port, parity and baud rate panes show them.
    void OnCommSettingsKept() override;

private:
    CMainFrame& m_frame;
};
