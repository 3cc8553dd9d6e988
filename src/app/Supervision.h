// The frame's own supervision, run from its two window timers:
//  - every 100 ms (timer 2): one bus-scan step, the CSV recording, the silence
//    counters of the listed drives, the list view's refresh, the status panes
//    with the current drive's name and working condition, and the run watchdog
//    of the current drive;
//  - every 1000 ms (timer 1): the delayed run and stop countdowns of every
//    listed drive and the fault alert.
// It also takes what the Modbus master reports of the line (a drive silent, a
// run write sent, a monitor block read), which the working condition and the
// run watchdog are judged by.
#pragma once

#include <cstdint>
#include <string>

#include "app/BusScan.h"
#include "app/MainFrameState.h"
#include "app/Recorder.h"
#include "app/SupervisionHost.h"

// Where the run watchdog stands for one drive. A run the user asks for is
// withdrawn only when the drive has been asked and has not reported running:
// its grace (kRunGraceMs) counts from the first monitor reply after the
// scheduler took the run write that says standing, and a monitor reply that
// says running ends the watch. While no such reply
// comes (a reply lost, the line busy, a drive that went silent) nothing is
// counted: the program never stops a drive because the line was uncertain.
enum class RunWatch : std::uint8_t {
    Idle,      // no run request waiting for the drive
    Waiting,   // a run is asked for but the scheduler has not taken its write yet
    Sent,      // the scheduler took the write; no monitor reply since
    Counting,  // a monitor reply since says standing: the grace runs
};

class Supervision {
public:
    // The run watchdog's grace, and the frame ticks a run may wait: from the
    // first monitor reply after its write, or while a drive that stopped on
    // its own keeps the run bit.
    static constexpr std::uint32_t kRunGraceMs = 1000;
    static constexpr std::uint32_t kRunWaitTicks = kRunGraceMs / 100;

    Supervision(MainFrameState& frame, ISupervisionHost& host, IWallClock& clock,
                IRecordFiles& files);

    // Timer 2 every 100 ms, timer 1 every 1000 ms; other ids do nothing.
    void OnTimer(int nIDEvent);
    void OnFastTick();
    void OnSlowTick();

    BusScan& Scan() { return m_scan; }
    Recorder& GetRecorder() { return m_recorder; }

    // ---- what the Modbus master reports --------------------------------------------
    // A request to the drive ended without an answer. A request still on the
    // line changes nothing: the drive's latest finished request counts.
    void OnDriveSilent(CStandInfo& drive);
    // A control write carrying the run bit went out to the drive.
    void OnRunSent(CStandInfo& drive);
    // A monitor-block reply of the drive was stored in its record.
    void OnMonitorRead(CStandInfo& drive);

    RunWatch GetRunWatch(const CStandInfo& drive) const;

    // The fault alert's log line for the names gathered in a tick.
    static std::string FaultLogText(const std::string& strNames);

private:
    void CheckRunRequest(CStandInfo& drive);
    // One tick of a wait that counts: the run is withdrawn at kRunWaitTicks.
    void CountRunWait(CStandInfo& drive);
    void WithdrawRun(CStandInfo& drive);

    MainFrameState& m_frame;
    ISupervisionHost& m_host;
    Recorder m_recorder;
    BusScan m_scan;
    RunWatch m_watch[MainFrameState::MAX_INVERTERS] = {};
};
