#include "app/Supervision.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kFastTimer = 2;
constexpr int kSlowTimer = 1;
constexpr int kPaneName = 2;
constexpr int kPaneCondition = 3;

}  // namespace

Supervision::Supervision(MainFrameState& frame, ISupervisionHost& host, IWallClock& clock,
                         IRecordFiles& files)
    : m_frame(frame), m_host(host), m_recorder(frame, clock, files),
      m_scan(frame, host, m_recorder)
{
}

void Supervision::OnTimer(int nIDEvent)
{
    if (nIDEvent == kFastTimer)
        OnFastTick();
    else if (nIDEvent == kSlowTimer)
        OnSlowTick();
}

RunWatch Supervision::GetRunWatch(const CStandInfo& drive) const
{
    const int slot = m_frame.SlotOf(drive);
    return slot >= 0 ? m_watch[slot] : RunWatch::Idle;
}

void Supervision::OnFastTick()
{
    // 1. The bus scan; a found drive's naming page is posted, never waited for.
    m_scan.ScanStep();

    // 2. The CSV recording, which decides itself whether a pass is due.
    m_recorder.RecordData();

    // 3. Silence counters: 100 ms ticks since the drive's last accepted reply.
    const int count = std::clamp(m_frame.GetInverterCount(), 0, MainFrameState::MAX_INVERTERS);
    for (int i = 0; i < count; ++i) {
        CStandInfo* drive = nullptr;
        if (!m_frame.GetInverterAt(static_cast<unsigned>(i), drive) || drive == nullptr) continue;
        // With the port closed no request can reach the drive. (The master
        // clears the mark with every reply it accepts and the counter with it.)
        if (m_frame.m_bPortOK != 1)
            drive->m_bLastAskFailed = 1;
        if (drive->m_nNoReply < std::numeric_limits<std::uint32_t>::max()) ++drive->m_nNoReply;
    }

    // 4. The list view.
    m_host.RefreshList();

    // 5-7. The current drive: name and working condition in the status bar,
    // then the run watchdog. With no current drive no record is touched.
    CStandInfo* current = nullptr;
    if (m_frame.m_nCurInverter >= 0 &&
        m_frame.GetCurrentInverter(current) && current != nullptr) {
        m_host.SetStatusPane(kPaneName, current->m_strName);
        m_host.SetStatusPane(kPaneCondition,
                             current->m_strName.empty() ? std::string() : current->GetStateText());
        CheckRunRequest(*current);
    } else {
        m_host.SetStatusPane(kPaneName, "");
        m_host.SetStatusPane(kPaneCondition, "");
    }
}

std::string Supervision::FaultLogText(const std::string& strNames)
{
    return strNames + " faulty, please settle it on time!";
}

void Supervision::OnSlowTick()
{
    m_frame.m_bFaultNow = 0;
    std::string names;
    const int count = std::clamp(m_frame.GetInverterCount(), 0, MainFrameState::MAX_INVERTERS);
    for (int i = 0; i < count; ++i) {
        CStandInfo* drive = nullptr;
        if (!m_frame.GetInverterAt(static_cast<unsigned>(i), drive) || drive == nullptr) continue;
        CStandInfo& d = *drive;
        CStandSetting& set = d.m_Setting;
        if (set.m_nRunCountdown >= 0) {
            if (set.m_nRunCountdown == 0) {
                d.m_nControl[0] |= CW_RUN | CW_NO_FREE_STOP | CW_NO_EM_STOP;
                d.m_bControlChanged = 1;
            }
            --set.m_nRunCountdown;
        }
        if (set.m_nStopCountdown >= 0) {
            if (set.m_nStopCountdown == 0) {
                d.m_nControl[0] &= ~CW_RUN;
                d.m_nControl[0] |= CW_NO_FREE_STOP | CW_NO_EM_STOP;
                d.m_bControlChanged = 1;
            }
            --set.m_nStopCountdown;
        }
        if (d.IsFault()) {
            m_frame.m_bFaultNow = 1;
            names += d.m_strName;
            names += ' ';
        }
    }
    if (m_frame.m_bFaultNow == 1 && m_frame.m_bFaultBefore == 0) {
        m_frame.AddLog(FaultLogText(names));
        m_host.RaiseForFault();
    }
    m_frame.m_bFaultBefore = m_frame.m_bFaultNow;
}

// ---- what the master reports ---------------------------------------------------------

void Supervision::OnDriveSilent(CStandInfo& drive)
{
    drive.m_bLastAskFailed = 1;
}

void Supervision::OnRunSent(CStandInfo& drive)
{
    const int slot = m_frame.SlotOf(drive);
    if (slot < 0 || (drive.m_nControl[0] & CW_RUN) == 0) return;
    // A monitor reply from now on decides.
    m_watch[slot] = RunWatch::Sent;
    drive.m_nRunWait = 0;
}

void Supervision::OnMonitorRead(CStandInfo& drive)
{
    const int slot = m_frame.SlotOf(drive);
    if (slot < 0) return;
    RunWatch& w = m_watch[slot];
    if (w != RunWatch::Sent && w != RunWatch::Counting) return;
    // Running ends the watch; the first reply that says standing starts the grace.
    if (drive.IsRunning()) {
        w = RunWatch::Idle;
    } else if (w == RunWatch::Sent) {
        w = RunWatch::Counting;
        drive.m_nRunWait = 0;
    }
}

// ---- run watchdog --------------------------------------------------------------------

void Supervision::WithdrawRun(CStandInfo& drive)
{
    drive.m_nControl[0] &= ~CW_RUN;
    drive.m_bControlChanged = 1;
    const int slot = m_frame.SlotOf(drive);
    if (slot >= 0) m_watch[slot] = RunWatch::Idle;
}

void Supervision::CountRunWait(CStandInfo& drive)
{
    if (drive.m_nRunWait < std::numeric_limits<std::uint32_t>::max()) ++drive.m_nRunWait;
    if (drive.m_nRunWait >= kRunWaitTicks) WithdrawRun(drive);
}

void Supervision::CheckRunRequest(CStandInfo& drive)
{
    const int slot = m_frame.SlotOf(drive);
    if (slot < 0) return;
    RunWatch& w = m_watch[slot];
    if ((drive.m_nControl[0] & CW_RUN) == 0 || drive.IsRunning()) {
        w = RunWatch::Idle;
        drive.m_nRunWait = 0;
        return;
    }
    const bool bWritePending = drive.m_bControlChanged != 0 || drive.m_bReqWriteControl != 0;
    switch (w) {
    case RunWatch::Idle:
        if (bWritePending) {
            // Not on the line yet: nothing is counted while it waits its turn.
            w = RunWatch::Waiting;
            drive.m_nRunWait = 0;
            return;
        }
        // The run bit stays while the drive reports standing: it stopped on
        // its own, and the bit would start it again with the next write.
        CountRunWait(drive);
        return;
    case RunWatch::Waiting:
        // The scheduler took the write request: a monitor reply after it decides.
        if (!bWritePending) w = RunWatch::Sent;
        return;
    case RunWatch::Sent:
        return;
    case RunWatch::Counting:
        CountRunWait(drive);
        return;
    }
}
