// Station record: reset, register accessors and the single-parameter write queue.
#include "catalogue/StandInfo.h"
#include "catalogue/NumberText.h"


CStandInfo::CStandInfo() { Reset(); }

CStandInfo::~CStandInfo() = default;

// Reset values match the header's member initializers. m_bReqMonitor starts at 1 so a fresh slot
// is polled at once, and m_bLastAskFailed starts at 1 because nothing has been answered yet.
void CStandInfo::Reset() {
    m_strName.clear();
    m_strCondition.clear();
    m_bParamsLoaded = 0;
    m_bReqMonitor = 1;
    m_bReqMonitorWindow = 0;
    m_bReqControlBlock = 0;
    m_bReqUpload = 0;
    m_bReqRefreshGroup = 0;
    m_bReqWriteControl = 0;
    m_bReqWriteParam = 0;
    m_bReqDownload = 0;
    m_bReqRegisterBlock = 0;
    m_bReqReread = 0;
    m_bSaveEeprom = 0;
    m_nWindowGroup = 0;
    m_nWindowIndex = 0;
    m_nWindowLength = 1;
    m_bControlChanged = 0;
    m_nNoReply = 0;
    m_nRunWait = 0;
    m_bLastAskFailed = 1;
    // RUN_NOT_SEEN keeps the control page from treating its first look at this drive as a change
    // of running state.
    m_nLastRunning = RUN_NOT_SEEN;

    m_Setting.m_bSaveRecord = 0;
    m_Setting.m_strRecordFile.clear();
    m_Setting.m_fSetting1 = 50.0f;
    m_Setting.m_fSetting2 = 100.0f;
    m_Setting.m_bStopDelay = 0;
    m_Setting.m_bRunDelay = 0;
    m_Setting.m_nStopDelay = 0;
    m_Setting.m_nRunDelay = 0;
    // A countdown below 0 means no delayed stop or run is armed.
    m_Setting.m_nStopCountdown = -1;
    m_Setting.m_nRunCountdown = -1;
    m_Setting.m_bSpare = 0;
    m_Setting.m_strSpare.clear();
    m_Setting.m_nSpare1 = 0;
    m_Setting.m_nSpare2 = 0;

    m_nAddress = 1;
    for (int& v : m_nControl) v = 0;
    for (int& v : m_nStatus) v = 0;
    for (int& v : m_nIdent) v = 0;
    for (int& v : m_nParam) v = 0;

    // Every entry is cleared, not only the count, so unused slots stay zeroed just as
    // PopParamWrite leaves the slot it frees.
    for (ParamWrite& w : m_ParamWrite) w = ParamWrite{};
    m_nParamWriteCount = 0;
    // No value is marked unread here; an upload marks the set's values when it starts.
    for (std::uint8_t& b : m_bParamUnread) b = 0;
    m_bCommandInDoubt = 0;
    m_nControlTries = 0;
    m_nUploadTries = 0;
    m_nUploadGiveUps = 0;
    m_nUploadPolls = 0;
}

bool CStandInfo::IsRunning() const { return (m_nStatus[0] & SW_RUNNING) != 0; }
bool CStandInfo::IsStatusBit1() const { return (m_nStatus[0] & SW_BIT1) != 0; }
bool CStandInfo::IsFault() const { return (m_nStatus[0] & SW_FAULT) != 0; }
bool CStandInfo::IsForward() const { return (m_nStatus[0] & SW_FORWARD) != 0; }
int CStandInfo::GetOutFrequency() const { return MonitorWord(1); }
int CStandInfo::GetStatusReg2() const { return m_nStatus[2]; }
int CStandInfo::GetStatusReg3() const { return m_nStatus[3]; }
int CStandInfo::GetSetFrequency() const { return MonitorWord(4); }
int CStandInfo::GetOutCurrent() const { return MonitorWord(5); }
int CStandInfo::GetStatusReg6() const { return m_nStatus[6]; }
int CStandInfo::GetOutVoltage() const { return MonitorWord(7); }
int CStandInfo::GetBusVoltage() const { return MonitorWord(8); }
int CStandInfo::GetFaultCode() const { return m_nStatus[9]; }
int CStandInfo::GetAlarmWord() const { return m_nStatus[10]; }
// The magnitudes are unsigned words, held sign-extended like every reply word.
int CStandInfo::MonitorWord(int entry) const { return m_nStatus[entry] & 0xFFFF; }

// Rated power, version and identity word are unsigned words, held sign-extended.
int CStandInfo::GetRatedPower() const { return m_nIdent[3] & 0xFFFF; }
int CStandInfo::GetVersion() const { return m_nIdent[4] & 0xFFFF; }
int CStandInfo::GetIdentWord() const { return m_nIdent[5] & 0xFFFF; }
// Example: identity word 0x3A05 shifted right by 12 and masked gives 3.
int CStandInfo::GetIdentHigh() const { return (GetIdentWord() >> 12) & 0x0F; }

std::string CStandInfo::GetAddressText() const {
    return IntText(m_nAddress);
}

bool CStandInfo::QueueParamWrite(int group, int index) {
    // The count is checked at both ends before it indexes m_ParamWrite, so a full queue refuses
    // the write and stores nothing.
    if (m_nParamWriteCount < 0 || m_nParamWriteCount >= PARAM_WRITE_QUEUE) return false;
    if (!IsParamInSet(group, index)) return false;
    ParamWrite& w = m_ParamWrite[m_nParamWriteCount];
    w.nGroup = group;
    w.nIndex = index;
    // The value is copied from the record now. A later edit of the same parameter queues a second
    // entry and leaves this one unchanged.
    w.nValue = GetParam(group, index);
    ++m_nParamWriteCount;
    m_bReqWriteParam = 1;
    return true;
}

bool CStandInfo::IsParamWriteQueueFull() const {
    return m_nParamWriteCount >= PARAM_WRITE_QUEUE;
}

int CStandInfo::GetParamWriteCount() const { return m_nParamWriteCount; }

// This only peeks at the front. The entry stays until PopParamWrite removes it after sending.
bool CStandInfo::GetNextParamWrite(ParamWrite& write) const {
    if (m_nParamWriteCount <= 0 || m_nParamWriteCount > PARAM_WRITE_QUEUE) return false;
    write = m_ParamWrite[0];
    return true;
}

void CStandInfo::PopParamWrite() {
    // A count outside 1 to PARAM_WRITE_QUEUE is forced to 0, which empties the queue.
    if (m_nParamWriteCount <= 0 || m_nParamWriteCount > PARAM_WRITE_QUEUE) {
        m_nParamWriteCount = 0;
        return;
    }
    // The entries shift one slot toward the front, keeping their order. Example: with a count of
    // 3, slots 1 and 2 move to 0 and 1, the count drops to 2 and slot 2 is cleared.
    for (int i = 1; i < m_nParamWriteCount; ++i) m_ParamWrite[i - 1] = m_ParamWrite[i];
    --m_nParamWriteCount;
    m_ParamWrite[m_nParamWriteCount] = ParamWrite{};
    // The request is raised again only while writes remain. Once the queue empties, the flag is
    // left as the caller set it.
    if (m_nParamWriteCount > 0) m_bReqWriteParam = 1;
}

int ReadParamWord(int stored, bool isSigned) {
    const int word = stored & 0xFFFF;
    // Example: stored -25536 gives the word 40000. Read as signed this becomes 40000 - 65536 =
    // -25536; read as unsigned it stays 40000.
    if (isSigned && word >= 0x8000) return word - 0x10000;
    return word;
}
