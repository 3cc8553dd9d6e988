// Station record: drive commands, delayed run and stop, the run watchdog and the
// working-condition text.

#include "catalogue/StandInfo.h"
#include "catalogue/NumberText.h"

namespace {

// Sets or clears every bit of mask in word and leaves all other bits as they were.
void SetBits(int& word, int mask, bool on) {
    if (on)
        word |= mask;
    else
        word &= ~mask;
}

// Seconds of a delay that is in force: minutes x 60, the minutes kept to 1 .. 999
// so that a value written past the setter can neither overflow nor make the
// delayed command immediate.
int DelaySeconds(int minutes) {
    // A count of 0 or less becomes 1 minute, so an armed countdown is never zero; for example 5
    // minutes gives 300 seconds and 0 gives 60.
    if (minutes < 1) minutes = 1;
    if (minutes > CStandInfo::DELAY_MAX_MINUTES) minutes = CStandInfo::DELAY_MAX_MINUTES;
    return minutes * 60;
}

}  // namespace

// A run or stop with its delay switched on (flag 1 and a non-zero minute count) only arms the
// matching countdown and returns without touching the control word. Otherwise it cancels that
// countdown, writes the run bit, sets CW_ENABLES and marks the control words changed.
void CStandInfo::RunStop(bool run) {
    int& word = m_nControl[0];
    if (run) {
        if (m_Setting.m_bRunDelay == 1 && m_Setting.m_nRunDelay != 0) {
            // A negative countdown means none is pending, so a repeated request keeps a running
            // countdown instead of restarting it; a 3-minute delay arms 180.
            if (m_Setting.m_nRunCountdown < 0)
                m_Setting.m_nRunCountdown = DelaySeconds(m_Setting.m_nRunDelay);
            return;
        }
        // -1 marks that no delayed run is pending, and GetStateText shows a countdown only while
        // it is 0 or more.
        m_Setting.m_nRunCountdown = -1;
    } else {
        if (m_Setting.m_bStopDelay == 1 && m_Setting.m_nStopDelay != 0) {
            if (m_Setting.m_nStopCountdown < 0)
                m_Setting.m_nStopCountdown = DelaySeconds(m_Setting.m_nStopDelay);
            return;
        }
        m_Setting.m_nStopCountdown = -1;
        // A direct stop also drops the reverse request.
        SetBits(word, CW_REVERSE, false);
    }
    SetBits(word, CW_RUN, run);
    word |= CW_ENABLES;
    m_bControlChanged = 1;
}

// Only the bit changes here; m_bControlChanged is left as it is, unlike SetDirectionAndSend.
void CStandInfo::SetDirection(bool reverse) { SetBits(m_nControl[0], CW_REVERSE, reverse); }

void CStandInfo::SetDirectionAndSend(bool reverse) {
    SetBits(m_nControl[0], CW_REVERSE, reverse);
    m_bControlChanged = 1;
}

// Free stop and emergency stop both clear the reverse bit and cancel any pending delayed run and
// stop before flagging the change.
void CStandInfo::SetFreeStop(bool noFreeStop) {
    SetBits(m_nControl[0], CW_NO_FREE_STOP, noFreeStop);
    SetBits(m_nControl[0], CW_REVERSE, false);
    m_Setting.m_nRunCountdown = -1;
    m_Setting.m_nStopCountdown = -1;
    m_bControlChanged = 1;
}

void CStandInfo::SetEmergencyStop(bool noEmergencyStop) {
    SetBits(m_nControl[0], CW_NO_EM_STOP, noEmergencyStop);
    SetBits(m_nControl[0], CW_REVERSE, false);
    m_Setting.m_nRunCountdown = -1;
    m_Setting.m_nStopCountdown = -1;
    m_bControlChanged = 1;
}

void CStandInfo::SetReset(bool reset) {
    SetBits(m_nControl[0], CW_FAULT_RESET, reset);
    m_bControlChanged = 1;
}

void CStandInfo::SetCommFrequency(int value) {
    m_nControl[1] = value;
    m_bControlChanged = 1;
}

void CStandInfo::SetCommAnalog(int value) {
    m_nControl[2] = value;
    m_bControlChanged = 1;
}

void CStandInfo::SetControlReg9(int value) {
    m_nControl[9] = value;
    m_bControlChanged = 1;
}

// Accepts 0 to DELAY_MAX_MINUTES and leaves the stored value unchanged on false; 0 makes RunStop
// act at once, because it arms a countdown only for a non-zero count.
bool CStandInfo::SetRunDelay(int minutes) {
    if (minutes < 0 || minutes > DELAY_MAX_MINUTES) return false;
    m_Setting.m_nRunDelay = minutes;
    return true;
}

bool CStandInfo::SetStopDelay(int minutes) {
    if (minutes < 0 || minutes > DELAY_MAX_MINUTES) return false;
    m_Setting.m_nStopDelay = minutes;
    return true;
}

// Counts consecutive calls in which the run bit is set but the drive does not report running,
// saturating the counter. On the 10th such call the run bit is dropped. The next call then finds
// the bit clear and resets the count to 0.
void CStandInfo::CheckRunTimeout() {
    if ((m_nControl[0] & CW_RUN) != 0 && !IsRunning()) {
        if (m_nRunWait < 0xFFFFFFFFu) ++m_nRunWait;
        if (m_nRunWait >= 10) {
            m_nControl[0] &= ~CW_RUN;
            m_bControlChanged = 1;
        }
    } else {
        m_nRunWait = 0;
    }
}

// Picks the first text that applies, in this order: lost communication, fault name, alarm name,
// running with a pending stop, running direction, pending delayed run, standby.
std::string CStandInfo::GetStateText() const {
    // Silent for more than ten ticks, and the latest request went unanswered.
    if (m_nNoReply > 10 && m_bLastAskFailed != 0) return "without communication";
    std::string name = GetFaultName();
    if (!name.empty()) return name;
    name = GetAlarmName();
    if (!name.empty()) return name;
    if (IsRunning()) {
        if (m_Setting.m_nStopCountdown >= 0)
            return "stop after " + IntText(m_Setting.m_nStopCountdown) + " seconds";
        return IsForward() ? "run at clockwise" : "run at reverse";
    }
    if (m_Setting.m_nRunCountdown >= 0)
        return "start aferte " + IntText(m_Setting.m_nRunCountdown) + " seconds";
    return "normal standby";
}
