/*
 * Adapts the main window to the interface the Modbus master talks to. Log lines and notices go to
 * the frame, progress goes to the frame's status bar, and the line's run, silence and monitor
 * events go to the core of the frame's supervision. Each forwarding call does nothing while the
 * frame has no status bar or supervision, so the master may call these at any time.
 */
#include "views/ui/FrameMasterHost.h"

#include <QMessageBox>

#include "app/ui/FrameSupervision.h"
#include "app/ui/MainFrm.h"
#include "app/ui/MyStatusBar.h"

MainFrameState& CFrameMasterHost::Frame() { return m_frame; }

void CFrameMasterHost::AddLog(const std::string& text) { m_frame.AddLog(text); }

void CFrameMasterHost::SetProgressRange(int nLower, int nUpper)
{
    if (CMyStatusBar* bar = m_frame.GetStatusBar()) bar->SetProgressRange(nLower, nUpper);
}

void CFrameMasterHost::SetProgressPos(int nPos)
{
    if (CMyStatusBar* bar = m_frame.GetStatusBar()) bar->SetProgressPos(nPos);
}

void CFrameMasterHost::PostNotice(const std::string& text, const std::string& caption)
{
    // Every notice from the master shows with the critical icon, whatever its caption.
    m_frame.PostMessageBox(QString::fromStdString(text), QString::fromStdString(caption),
                           QMessageBox::Critical);
}

void CFrameMasterHost::OnRunSent(CStandInfo& drive)
{
    if (CFrameSupervision* sup = m_frame.GetSupervision()) sup->Core().OnRunSent(drive);
}

void CFrameMasterHost::OnDriveAsked(CStandInfo& /*drive*/)
{
    // A request on the line tells nothing yet: its answer or its failure does.
}

void CFrameMasterHost::OnDriveSilent(CStandInfo& drive)
{
    if (CFrameSupervision* sup = m_frame.GetSupervision()) sup->Core().OnDriveSilent(drive);
}

void CFrameMasterHost::OnMonitorRead(CStandInfo& drive)
{
    if (CFrameSupervision* sup = m_frame.GetSupervision()) sup->Core().OnMonitorRead(drive);
}

void CFrameMasterHost::OnCommSettingsKept() { m_frame.ShowCommSettings(); }
