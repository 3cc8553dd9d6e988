// The request scheduler of the Modbus master: port supervision, the bus
// scan's probes, and the round-robin visit of the listed drives, serving each
// drive's pending requests one operation at a time. Once per tick, before the
// transaction engine; a pass may start the next one within the same tick.
#include <algorithm>

#include "app/MainFrameState.h"
#include "catalogue/StandInfo.h"
#include "link/MasterHost.h"
#include "link/Tab1Core.h"
#include "catalogue/NumberText.h"

namespace {

constexpr int kWriteBlockMax = 9;     // registers of one download block
constexpr int kRefreshTicks = 50;     // a group refresh after more than this many ticks
constexpr int kMaxTries = 3;          // control writes and uploads: tries before giving up
// A given-up upload is asked for again once the drive has answered this many
// monitor polls in a row; the number doubles with each later give-up.
constexpr int kUploadPollsFirst = 10;
constexpr int kUploadPollsMax = 640;
constexpr const char* kUploadAgainText = " lead-in datas asked for again.";
// Passes in one tick: every drive's idle visit at most twice, plus the finishes.
constexpr int kMaxPasses = 2 * MainFrameState::MAX_INVERTERS + 8;

}  // namespace

// Operations of a visit, in priority order. The EEPROM save is an operation
// of its own after the single-parameter write.
enum : int {
    OpPoll = 0,
    OpWindow,
    OpRegisterBlock,
    OpWriteControl,
    OpWriteParam,
    OpSaveEeprom,
    OpReadControl,
    OpUpload,
    OpRefreshGroup,
    OpDownload,
    OpCount,
};

namespace {

const char* OperationText(int op)
{
    switch (op) {
    case OpPoll: return "monitor poll";
    case OpWindow: return "monitor window read";
    case OpRegisterBlock: return "register block read";
    case OpWriteControl: return "control write";
    case OpWriteParam: return "parameter write";
    case OpSaveEeprom: return "EEPROM save";
    case OpReadControl: return "control block read";
    case OpUpload: return "lead-in datas";
    case OpRefreshGroup: return "group refresh";
    default: return "parameters inputting operation";
    }
}

}  // namespace

uint8_t& Tab1Core::BusyFlag(int op)
{
    switch (op) {
    case OpPoll: return m_bPolling;
    case OpWindow: return m_bReadingWindow;
    case OpRegisterBlock: return m_bExtracting;
    case OpWriteControl: return m_bWritingControl;
    case OpWriteParam: return m_bWritingParam;
    case OpSaveEeprom: return m_bSavingEeprom;
    case OpReadControl: return m_bReadingControl;
    case OpUpload: return m_bUploading;
    case OpRefreshGroup: return m_bRefreshingGroup;
    default: return m_bDownloading;
    }
}

int Tab1Core::BusyOperation() const
{
    const uint8_t* flags[OpCount] = {&m_bPolling,       &m_bReadingWindow, &m_bExtracting,
                                     &m_bWritingControl, &m_bWritingParam, &m_bSavingEeprom,
                                     &m_bReadingControl, &m_bUploading,    &m_bRefreshingGroup,
                                     &m_bDownloading};
    for (int op = 0; op < OpCount; ++op)
        if (*flags[op] == 1)
            return op;
    return -1;
}

void Tab1Core::ResetEngineState()
{
    for (int k = 0; k < REQ_KINDS; ++k) {
        m_bRequest[k] = 0;
        m_nResult[k] = REQ_IDLE;
        m_nException[k] = 0;
    }
    m_nTarget = 0;
    m_pTarget = nullptr;
    m_nGroup = 0;
    m_nIndex = 0;
    m_nEnd = 0;
    m_nRetry = 0;
    m_bResend = 0;
    m_bSaveFrame = 0;
    m_nFrameKind = -1;
    m_pFrameDrive = nullptr;
    m_Refused.clear();

    m_nPoll = 0;
    m_bProbing = 0;
    m_bPolling = 0;
    m_bReadingWindow = 0;
    m_bExtracting = 0;
    m_bWritingControl = 0;
    m_bWritingParam = 0;
    m_bSavingEeprom = 0;
    m_bReadingControl = 0;
    m_bUploading = 0;
    m_bRefreshingGroup = 0;
    m_bDownloading = 0;
    m_pOpDrive = nullptr;
    m_strOpName.clear();
    m_nWritePhase = 0;
    m_nLeftOut = 0;
}

void Tab1Core::ScheduleRequests()
{
    const bool bReopened = SupervisePort();
    if (m_pHost == nullptr)
        return;
    for (const std::string& line : m_PendingLog)
        m_pHost->AddLog(line);
    m_PendingLog.clear();
    // The tick that reopened the port serves nothing more, so that the
    // line saying the port is open comes before what the drives do next.
    if (bReopened)
        return;
    for (int pass = 0; pass < kMaxPasses; ++pass)
        if (!SchedulePass())
            break;
}

bool Tab1Core::SchedulePass()
{
    MainFrameState& f = m_pHost->Frame();
    CheckParkedWaveRead(f);

    // 1. Port supervision.
    if (!m_comm.GetPortOpen()) {
        f.m_bPortOK = 0;
        ServeReopenRequest(f);
        DropOperation();
        ResetLink();
        return false;
    }
    f.m_bPortOK = 1;

    // 2. A probe is out: nothing else is served until its outcome is taken.
    if (m_bProbing == 1) {
        const int result = m_nResult[ReadIdentity];
        if (result == REQ_DONE) {
            f.m_Scan.bFound = 1;
            f.m_Scan.nFoundAddr = m_nProbeAddr;
        } else if (result == REQ_FAILED) {
            f.m_Scan.bNoReply = 1;
        }
        if (result == REQ_DONE || result == REQ_FAILED) {
            m_nResult[ReadIdentity] = REQ_IDLE;
            m_bProbing = 0;
        }
        return false;
    }

    // A busy operation belongs to its drive record: the cursor follows the
    // record, and a record that left the list takes its operation with it.
    if (m_pOpDrive != nullptr) {
        const int at = OpDriveIndex();
        if (at < 0)
            CancelOperation();
        else
            m_nPoll = at;
    }

    // 3. No drive at the cursor.
    CStandInfo* pDrive = nullptr;
    if (m_nPoll < 0 || !f.GetInverterAt(static_cast<unsigned>(m_nPoll), pDrive) ||
        pDrive == nullptr) {
        ScanHandOver();
        m_nPoll = 0;
        ServeReopenRequest(f);
        return false;
    }
    CStandInfo& d = *pDrive;

    // 4. The visit: operations in priority order. One operation at a time
    // owns the engine's cursors and reply: nothing starts while another is
    // busy (so a single-parameter write or an EEPROM save waits for a
    // control-block read, an upload, a group refresh or a download).
    for (int op = 0; op < OpCount; ++op) {
        if (RequestByte(d, op) == 1 && BusyOperation() < 0) {
            if (StartOperation(d, op))
                return false;
            continue;  // nothing to send: the walk goes on
        }
        if (BusyFlag(op) == 1) {
            const int k = OperationKind(op);
            if (m_nResult[k] == REQ_DONE || m_nResult[k] == REQ_FAILED)
                return FinishOperation(d, op);
            return false;
        }
    }

    // 5. Nothing to start and nothing busy.
    IdleVisit(d);
    return true;
}

uint8_t& Tab1Core::RequestByte(CStandInfo& d, int op)
{
    switch (op) {
    case OpPoll: return d.m_bReqMonitor;
    case OpWindow: return d.m_bReqMonitorWindow;
    case OpRegisterBlock: return d.m_bReqRegisterBlock;
    case OpWriteControl: return d.m_bReqWriteControl;
    case OpWriteParam: return d.m_bReqWriteParam;
    case OpSaveEeprom: return d.m_bSaveEeprom;
    case OpReadControl: return d.m_bReqControlBlock;
    case OpUpload: return d.m_bReqUpload;
    case OpRefreshGroup: return d.m_bReqRefreshGroup;
    default: return d.m_bReqDownload;
    }
}

int Tab1Core::OperationKind(int op) const
{
    switch (op) {
    case OpPoll: return ReadMonitor;
    case OpWindow: return ReadMonitorWindow;
    case OpRegisterBlock: return ReadRegisterBlock;
    case OpWriteControl:
    case OpSaveEeprom: return WriteControl;
    case OpReadControl: return ReadControlBlock;
    case OpUpload:
    case OpRefreshGroup: return ReadParams;
    case OpDownload: return WriteParams;
    default: return m_nWritePhase == 1 ? ReadParams : WriteParam;  // OpWriteParam, its read-back
    }
}

int Tab1Core::ListIndexOf(const CStandInfo* pDrive)
{
    MainFrameState& f = m_pHost->Frame();
    const int count = std::clamp(f.GetInverterCount(), 0, MainFrameState::MAX_INVERTERS);
    for (int i = 0; i < count; ++i)
        if (f.m_pInverter[i] == pDrive)
            return i;
    return -1;
}

// The list index of the busy operation's drive: the same record, under the
// name and in the same addition to the list it started with (a record freed
// and given again between two ticks is another drive, even under the same
// name); -1 once it has left the list.
int Tab1Core::OpDriveIndex()
{
    const int at = ListIndexOf(m_pOpDrive);
    if (at < 0 || m_pOpDrive->m_strName != m_strOpName ||
        m_pHost->Frame().GetInverterSerial(static_cast<unsigned>(at)) != m_nOpSerial)
        return -1;
    return at;
}

void Tab1Core::BindOperation(CStandInfo& d, int op)
{
    m_nTarget = m_nPoll;
    m_pTarget = &d;
    m_pOpDrive = &d;
    m_strOpName = d.m_strName;
    m_nOpSerial = m_pHost->Frame().GetInverterSerial(static_cast<unsigned>(m_nPoll));
    BusyFlag(op) = 1;
}

void Tab1Core::EndOperation(int op)
{
    BusyFlag(op) = 0;
    m_pOpDrive = nullptr;
    m_strOpName.clear();
}

bool Tab1Core::StartOperation(CStandInfo& d, int op)
{
    MainFrameState& f = m_pHost->Frame();
    RequestByte(d, op) = 0;
    switch (op) {
    case OpPoll:
        BindOperation(d, op);
        m_bRequest[ReadMonitor] = 1;
        return true;
    case OpWindow:
        // Values waiting for their download (an import) are not read over.
        if (d.m_nWindowLength == 0 || !d.IsParamInSet(d.m_nWindowGroup, d.m_nWindowIndex) ||
            d.m_bReqDownload == 1)
            return false;
        BindOperation(d, op);
        m_bRequest[ReadMonitorWindow] = 1;
        return true;
    case OpRegisterBlock:
        m_pWaveDrive = nullptr;  // running now: cancelled with its operation
        m_strWaveName.clear();
        BindOperation(d, op);
        m_bRequest[ReadRegisterBlock] = 1;
        return true;
    case OpWriteControl:
        BindOperation(d, op);
        m_bSaveFrame = 0;
        m_bRequest[WriteControl] = 1;
        return true;
    case OpSaveEeprom:
        BindOperation(d, op);
        m_bSaveFrame = 1;
        m_bRequest[WriteControl] = 1;
        return true;
    case OpWriteParam: {
        ParamWrite w;
        if (!d.GetNextParamWrite(w))
            return false;
        if (!d.IsParamInSet(w.nGroup, w.nIndex)) {
            m_pHost->AddLog(d.m_strName + " parameter " + IntText(w.nGroup) + "-" + IntText(w.nIndex) +
                            " lies outside its parameter set and was not written.");
            d.PopParamWrite();
            return false;
        }
        BindOperation(d, op);
        m_CurWrite = w;
        m_nWritePhase = 0;
        m_nGroup = w.nGroup;
        m_nIndex = w.nIndex;
        m_nWriteWord = w.nValue;
        m_bRequest[WriteParam] = 1;
        return true;
    }
    case OpReadControl:
        BindOperation(d, op);
        m_bRequest[ReadControlBlock] = 1;
        return true;
    case OpUpload: {
        m_pHost->AddLog(d.m_strName + " start lead-in datas.");
        const int count = d.GetGroupCount();
        m_nUpGroup = NextNonEmptyGroup(d, 0);
        if (m_nUpGroup >= count) {
            // No parameter set (or nothing in it): nothing to read.
            d.m_bParamsLoaded = 1;
            d.m_nUploadTries = 0;
            m_pHost->AddLog(d.m_strName + " finishing all lead-in datas.");
            return false;
        }
        // Every value of the set counts as unread until a reply brings it.
        for (int g = 0; g < count; ++g)
            for (int i = 0; i < d.GetGroupSize(g); ++i) {
                const int flat = d.GetFlatIndex(g, i);
                if (flat >= 0 && flat < CStandInfo::PARAM_VALUES)
                    d.m_bParamUnread[flat] = 1;
            }
        BindOperation(d, op);
        m_Refused.clear();
        m_pHost->SetProgressRange(0, count - 1);
        m_pHost->SetProgressPos(0);
        RequestGroupRead(d);
        return true;
    }
    case OpRefreshGroup: {
        const int group = f.m_nCurGroup;
        if (group < 0 || group >= d.GetGroupCount() || d.GetGroupSize(group) <= 0 ||
            d.m_bReqDownload == 1)
            return false;
        BindOperation(d, op);
        m_Refused.clear();
        m_nUpGroup = group;
        RequestGroupRead(d);
        return true;
    }
    default: {  // OpDownload
        m_pHost->AddLog(d.m_strName + " Start input all functuion datas into inverter.");
        const int count = d.GetGroupCount();
        m_nDownGroup = 0;
        m_nDownIndex = 0;
        m_nLeftOut = 0;
        if (count <= 0) {
            m_pHost->AddLog(d.m_strName + " Finishing all parameters inputting operation");
            return false;
        }
        m_pHost->SetProgressRange(0, count);
        m_pHost->SetProgressPos(0);
        if (!NextDownloadBlock(d)) {
            // Not one value of the set was ever read: nothing to write.
            FinishDownloadLog(d);
            m_pHost->SetProgressPos(count);
            return false;
        }
        BindOperation(d, op);
        m_nGroup = m_nDownGroup;
        m_nIndex = m_nDownIndex;
        m_bRequest[WriteParams] = 1;
        return true;
    }
    }
}

int Tab1Core::NextNonEmptyGroup(const CStandInfo& d, int group) const
{
    const int count = d.GetGroupCount();
    while (group < count && d.GetGroupSize(group) <= 0)
        ++group;
    return group;
}

void Tab1Core::RequestGroupRead(CStandInfo& d)
{
    m_nTarget = m_nPoll;
    m_pTarget = &d;
    m_nGroup = m_nUpGroup;
    m_nIndex = 0;
    m_nEnd = d.GetGroupSize(m_nUpGroup);
    m_bRequest[ReadParams] = 1;
}

bool Tab1Core::NextDownloadBlock(const CStandInfo& d)
{
    // From (m_nDownGroup, m_nDownIndex) on: values never read from the drive
    // are left out; a block is a run of at most 9 read values within a group.
    const int count = d.GetGroupCount();
    while (m_nDownGroup < count) {
        const int size = d.GetGroupSize(m_nDownGroup);
        while (m_nDownIndex < size) {
            const int flat = d.GetFlatIndex(m_nDownGroup, m_nDownIndex);
            if (flat >= 0 && flat < CStandInfo::PARAM_VALUES && d.m_bParamUnread[flat] == 0)
                break;
            ++m_nLeftOut;
            ++m_nDownIndex;
        }
        if (m_nDownIndex < size) {
            int n = 0;
            while (n < kWriteBlockMax && m_nDownIndex + n < size) {
                const int flat = d.GetFlatIndex(m_nDownGroup, m_nDownIndex + n);
                if (flat < 0 || flat >= CStandInfo::PARAM_VALUES || d.m_bParamUnread[flat] != 0)
                    break;
                ++n;
            }
            m_nBlock = n;
            return true;
        }
        ++m_nDownGroup;
        m_nDownIndex = 0;
    }
    return false;
}

void Tab1Core::FinishDownloadLog(const CStandInfo& d)
{
    if (m_nLeftOut > 0)
        m_pHost->AddLog(d.m_strName + " " + IntText(m_nLeftOut) +
                        " parameters never read from the inverter were not written.");
    m_pHost->AddLog(d.m_strName + " Finishing all parameters inputting operation");
}

bool Tab1Core::FinishOperation(CStandInfo& d, int op)
{
    MainFrameState& f = m_pHost->Frame();
    const int k = OperationKind(op);
    const int result = m_nResult[k];
    const int code = m_nException[k];
    const bool bAnswered = result == REQ_DONE;
    m_nResult[k] = REQ_IDLE;

    switch (op) {
    case OpPoll:
        if (bAnswered)
            d.NoteReplyAccepted();
        EndOperation(op);
        CountUploadPoll(d, bAnswered);
        return true;
    case OpWindow:
        EndOperation(op);
        return true;
    case OpRegisterBlock:
        if (bAnswered)
            d.NoteReplyAccepted();
        f.m_bWaveBusy = 0;
        EndOperation(op);
        if (!bAnswered)
            m_pHost->PostNotice("data extraction failed!", "note ");
        return true;
    case OpWriteControl: {
        const int sent = m_nFrameCommand;
        if (bAnswered) {
            d.NoteReplyAccepted();
            d.m_nControlTries = 0;
            if (code == 0) {
                if ((sent & CW_RUN) != 0)
                    m_pHost->OnRunAccepted(d);
                if ((sent & CW_FAULT_RESET) != 0 && (d.m_nControl[0] & CW_FAULT_RESET) != 0) {
                    // The reset went out; the word goes out once more with it clear.
                    d.m_nControl[0] &= ~CW_FAULT_RESET;
                    d.m_bControlChanged = 1;
                }
            } else {
                m_pHost->AddLog(d.m_strName + " control write refused, exception " + IntText(code));
                if ((sent & CW_FAULT_RESET) != 0)
                    d.m_nControl[0] &= ~CW_FAULT_RESET;
            }
        } else if (d.m_nControlTries + 1 < kMaxTries) {
            // Sent again at the drive's next visit.
            ++d.m_nControlTries;
            d.m_bControlChanged = 1;
        } else {
            d.m_nControlTries = 0;
            m_pHost->AddLog(d.m_strName + " control write failed three times and was given up.");
            if ((sent & CW_FAULT_RESET) != 0)
                d.m_nControl[0] &= ~CW_FAULT_RESET;
        }
        EndOperation(op);
        return true;
    }
    case OpSaveEeprom:
        if (bAnswered) {
            d.NoteReplyAccepted();
            if (code != 0)
                m_pHost->AddLog(d.m_strName + " EEPROM save refused, exception " + IntText(code));
        } else {
            m_pHost->AddLog(d.m_strName + " EEPROM save failed");
        }
        m_bSaveFrame = 0;
        EndOperation(op);
        return true;
    case OpWriteParam:
        return FinishParamWrite(d, result, code);
    case OpReadControl:
        if (bAnswered)
            d.NoteReplyAccepted();
        EndOperation(op);
        return false;
    case OpUpload:
        if (!bAnswered) {
            EndOperation(op);
            LogRefusedBlocks(d);
            ++d.m_nUploadTries;
            if (d.m_nUploadTries < kMaxTries) {
                m_pHost->AddLog(d.m_strName + " lead-in datas failed, asked for again later.");
            } else {
                // Asked for again once the drive has answered enough polls.
                if (d.m_nUploadGiveUps < 255)
                    ++d.m_nUploadGiveUps;
                d.m_nUploadPolls = 0;
                m_pHost->AddLog(d.m_strName + " lead-in datas failed and were given up.");
            }
            return false;
        }
        d.NoteReplyAccepted();
        m_pHost->SetProgressPos(m_nUpGroup);
        LogRefusedBlocks(d);
        m_nUpGroup = NextNonEmptyGroup(d, m_nUpGroup + 1);
        if (m_nUpGroup < d.GetGroupCount()) {
            RequestGroupRead(d);
            return false;
        }
        d.m_bParamsLoaded = 1;
        d.m_nUploadTries = 0;
        d.m_nUploadGiveUps = 0;
        d.m_nUploadPolls = 0;
        EndOperation(op);
        m_pHost->AddLog(d.m_strName + " finishing all lead-in datas.");
        return false;
    case OpRefreshGroup:
        if (bAnswered)
            d.NoteReplyAccepted();
        m_Refused.clear();
        EndOperation(op);
        return false;
    default: {  // OpDownload
        if (bAnswered && code == 0) {
            d.NoteReplyAccepted();
        } else {
            if (bAnswered)
                d.NoteReplyAccepted();
            m_pHost->AddLog(d.GetParamCode(m_nDownGroup, m_nDownIndex) + " Write failed");
        }
        m_nDownIndex += m_nBlock;
        if (m_nDownIndex >= d.GetGroupSize(m_nDownGroup)) {
            m_nDownIndex = 0;
            ++m_nDownGroup;
        }
        if (NextDownloadBlock(d)) {
            m_nTarget = m_nPoll;
            m_pTarget = &d;
            m_nGroup = m_nDownGroup;
            m_nIndex = m_nDownIndex;
            m_bRequest[WriteParams] = 1;
        } else {
            EndOperation(op);
            FinishDownloadLog(d);
        }
        m_pHost->SetProgressPos(m_nDownGroup);
        return false;
    }
    }
}

bool Tab1Core::FinishParamWrite(CStandInfo& d, int result, int exc)
{
    const std::string code = d.GetParamCode(m_CurWrite.nGroup, m_CurWrite.nIndex);
    if (m_nWritePhase == 0) {
        d.PopParamWrite();
        if (result == REQ_DONE)
            d.NoteReplyAccepted();
        if (result == REQ_DONE && exc == 0) {
            EndOperation(OpWriteParam);
            return false;
        }
        // Not taken: the record must not keep the typed value, so the
        // parameter is read back from the drive.
        if (result == REQ_DONE)
            m_pHost->AddLog(code + " Write refused, exception " + IntText(exc));
        else
            m_pHost->AddLog(code + " Write failed");
        m_nWritePhase = 1;
        m_nTarget = m_nPoll;
        m_pTarget = &d;
        m_nGroup = m_CurWrite.nGroup;
        m_nIndex = m_CurWrite.nIndex;
        m_nEnd = m_CurWrite.nIndex + 1;
        m_Refused.clear();
        m_bRequest[ReadParams] = 1;
        return false;
    }
    // The read-back ended.
    const int flat = d.GetFlatIndex(m_CurWrite.nGroup, m_CurWrite.nIndex);
    if (result == REQ_DONE)
        d.NoteReplyAccepted();
    if (result != REQ_DONE || !m_Refused.empty()) {
        if (flat >= 0 && flat < CStandInfo::PARAM_VALUES)
            d.m_bParamUnread[flat] = 1;
        if (result == REQ_DONE)
            m_pHost->AddLog(code + " Read back refused, exception " + IntText(m_Refused.front().nCode));
        else
            m_pHost->AddLog(code + " Read back failed");
    }
    m_Refused.clear();
    m_nWritePhase = 0;
    EndOperation(OpWriteParam);
    return false;
}

void Tab1Core::LogRefusedBlocks(const CStandInfo& d)
{
    for (const RefusedBlock& b : m_Refused)
        m_pHost->AddLog(d.GetParamCode(b.nGroup, b.nIndex) + " Read refused, exception " +
                        IntText(b.nCode));
    m_Refused.clear();
}

void Tab1Core::ScanHandOver()
{
    MainFrameState& f = m_pHost->Frame();
    ScanState& scan = f.m_Scan;
    if (scan.bScanRequest != 1 || scan.bScanning != 1)
        return;
    scan.bScanRequest = 0;
    const int a = scan.nStartAddr + scan.nTried;
    if (f.IsAddressInList(a) || a < 1 || a > 247) {
        // Listed already, or no slave address at all: answered without a probe.
        scan.bNoReply = 1;
        return;
    }
    m_nProbeAddr = a;
    m_bProbing = 1;
    m_bRequest[ReadIdentity] = 1;
}

void Tab1Core::IdleVisit(CStandInfo& d)
{
    MainFrameState& f = m_pHost->Frame();

    // 1. The scan's probe, or the drive's next poll.
    if (f.m_Scan.bScanRequest == 1 && f.m_Scan.bScanning == 1) {
        ScanHandOver();
    } else {
        d.m_bReqMonitor = 1;
        if (d.m_nWindowLength != 0 && d.m_bParamsLoaded == 1 &&
            d.IsParamInSet(d.m_nWindowGroup, d.m_nWindowIndex))
            d.m_bReqMonitorWindow = 1;
    }
    // A failed upload is asked for again at a later visit.
    if (d.m_bParamsLoaded == 0 && d.m_nUploadTries > 0 && d.m_nUploadTries < kMaxTries)
        d.m_bReqUpload = 1;

    // 2. The wave page's register block, read from this drive.
    if (f.m_bWaveStart == 1) {
        f.m_bWaveStart = 0;
        m_pWaveDrive = &d;
        m_strWaveName = d.m_strName;
        f.m_nWaveLength = std::clamp(f.m_nWaveLength, 1, MainFrameState::WAVE_REGS);
        f.m_nWaveDone = 0;
        f.m_strWaveDrive = d.m_strName;
        d.m_bReqRegisterBlock = 1;
        for (int i = 0; i < f.m_nWaveLength; ++i)
            f.m_nWave[i] = 0;
    }

    // 3. A changed command part becomes a control write.
    if (d.m_bControlChanged != 0) {
        d.m_bControlChanged = 0;
        d.m_bReqWriteControl = 1;
    }

    // 4. The group on show on the parameter page is re-read now and then.
    if (m_nPoll == f.m_nCurInverter && f.m_nCurPage == PageParameters &&
        m_nRefreshTicks > kRefreshTicks) {
        d.m_bReqRefreshGroup = 1;
        m_nRefreshTicks = 0;
    }

    // 5. A drive in fault gets its run request withdrawn.
    if (d.IsFault() && (d.m_nControl[0] & CW_RUN) != 0) {
        d.m_nControl[0] &= ~CW_RUN;
        d.m_bControlChanged = 1;
    }

    // 6. Changes of the working condition go to the log.
    const std::string text = d.GetStateText();
    if (text != d.m_strCondition) {
        d.m_strCondition = text;
        m_pHost->AddLog(d.m_strName + " enter into " + text + " condition.");
    }

    // 7. A reopen of the port with new settings.
    ServeReopenRequest(f);

    // 8. On to the next drive.
    ++m_nPoll;
    if (m_nPoll >= f.GetInverterCount())
        m_nPoll = 0;
}

void Tab1Core::ServeReopenRequest(MainFrameState& f)
{
    // The terminal's hold leaves the request raised: it is served once the
    // terminal has given the port back.
    if (f.m_bReopenPort != 1 || m_bTerminalHold == 1)
        return;
    f.m_bReopenPort = 0;
    OpenPort();
}

void Tab1Core::CancelOperation()
{
    // The drive left the list: its operation ends here, never continued on
    // the drive that took its place.
    const int op = BusyOperation();
    if (op >= 0) {
        m_pHost->AddLog(m_strOpName + " removed from the list, " + OperationText(op) +
                        " cancelled.");
        if (op == OpRegisterBlock)
            m_pHost->Frame().m_bWaveBusy = 0;
        BusyFlag(op) = 0;
    }
    ClearEngineRequests();
    m_pOpDrive = nullptr;
    m_strOpName.clear();
    m_nWritePhase = 0;
}

void Tab1Core::ClearEngineRequests()
{
    for (int k = ReadMonitor; k < REQ_KINDS; ++k) {
        m_bRequest[k] = 0;
        m_nResult[k] = REQ_IDLE;
        m_nException[k] = 0;
    }
    m_pTarget = nullptr;
    m_bSendPending = 0;
    m_bResend = 0;
    m_nRetry = 0;
    m_bSaveFrame = 0;
    m_Refused.clear();
}

void Tab1Core::DropOperation()
{
    // The port closed under a running operation: whatever it was waiting for
    // is taken back, so that nothing stays stuck or is lost.
    const int op = BusyOperation();
    if (op < 0 || m_pOpDrive == nullptr) {
        if (op >= 0)
            BusyFlag(op) = 0;
        return;
    }
    CStandInfo& d = *m_pOpDrive;
    const bool bListed = OpDriveIndex() >= 0;
    switch (op) {
    case OpRegisterBlock:
        m_pHost->Frame().m_bWaveBusy = 0;
        break;
    case OpWriteControl:
        if (bListed)
            d.m_bReqWriteControl = 1;
        break;
    case OpSaveEeprom:
        if (bListed)
            d.m_bSaveEeprom = 1;
        break;
    case OpWriteParam:
        if (bListed) {
            if (m_nWritePhase == 0) {
                d.m_bReqWriteParam = 1;  // the write is still at the front of the queue
            } else {
                const int flat = d.GetFlatIndex(m_CurWrite.nGroup, m_CurWrite.nIndex);
                if (flat >= 0 && flat < CStandInfo::PARAM_VALUES)
                    d.m_bParamUnread[flat] = 1;
            }
        }
        break;
    case OpReadControl:
        if (bListed)
            d.m_bReqControlBlock = 1;
        break;
    case OpUpload:
        m_pHost->AddLog(m_strOpName + " lead-in datas stopped: the serial port was closed.");
        if (bListed)
            d.m_bReqUpload = 1;
        break;
    case OpDownload:
        m_pHost->AddLog(m_strOpName +
                        " parameters inputting operation stopped: the serial port was closed.");
        if (bListed)
            d.m_bReqDownload = 1;  // runs again, from the start, once the port is back
        break;
    default:
        break;
    }
    BusyFlag(op) = 0;
    m_pOpDrive = nullptr;
    m_strOpName.clear();
    m_nWritePhase = 0;
}

void Tab1Core::CountUploadPoll(CStandInfo& d, bool bAnswered)
{
    // Only a given-up upload counts the drive's answers.
    if (d.m_bParamsLoaded != 0 || d.m_nUploadTries < kMaxTries || d.m_nUploadGiveUps == 0)
        return;
    if (!bAnswered) {
        d.m_nUploadPolls = 0;
        return;
    }
    ++d.m_nUploadPolls;
    const int shift = std::min(d.m_nUploadGiveUps - 1, 6);
    const int needed = std::min(kUploadPollsFirst << shift, kUploadPollsMax);
    if (d.m_nUploadPolls < static_cast<uint32_t>(needed))
        return;
    // A fresh budget of tries; the upload starts within this visit.
    d.m_nUploadPolls = 0;
    d.m_nUploadTries = 0;
    d.m_bReqUpload = 1;
    m_pHost->AddLog(d.m_strName + kUploadAgainText);
}

void Tab1Core::CheckParkedWaveRead(MainFrameState& f)
{
    // The drive that took the register-block read left the list (or its
    // record was reused, which clears the request) before the read started.
    if (m_pWaveDrive == nullptr)
        return;
    const bool bStillThere = ListIndexOf(m_pWaveDrive) >= 0 && m_pWaveDrive->m_strName == m_strWaveName &&
                             m_pWaveDrive->m_bReqRegisterBlock == 1;
    if (bStillThere)
        return;
    m_pHost->AddLog(m_strWaveName + " removed from the list, " + OperationText(OpRegisterBlock) + " cancelled.");
    f.m_bWaveBusy = 0;
    m_pWaveDrive = nullptr;
    m_strWaveName.clear();
}

bool Tab1Core::SupervisePort()
{
    if (m_comm.GetPortOpen()) {
        NotePortOpened();
        return false;
    }
    if (m_bPortUp == 1) {
        // Open at the last look and not closed here: the device went away.
        std::string text = m_comm.GetLastError();
        if (text.empty())
            text = "COM" + IntText(m_CommSet.nPort + 1) + " was lost and has been closed.";
        ReportPortFailure(text);
    }
    if (m_bReopening != 1 || m_bTerminalHold == 1)
        return false;
    if (++m_nReopenTicks < kReopenTicks)
        return false;
    m_bQuietOpen = 1;
    OpenPort();
    m_bQuietOpen = 0;
    return m_comm.GetPortOpen();
}

void Tab1Core::ReportPortFailure(const std::string& text)
{
    m_bPortUp = 0;
    m_bReopening = 1;
    m_nReopenTicks = 0;
    if (m_bQuietOpen == 1 && m_bPortReported == 1)
        return;  // the master's own retry: told once already
    m_bPortReported = 1;
    const std::string line = text + kPortRetryText;
    Notify(line);
    Log(line);
}

void Tab1Core::NotePortOpened()
{
    m_bPortUp = 1;
    m_bReopening = 0;
    m_bPortReported = 0;
    m_nReopenTicks = 0;
}

void Tab1Core::Log(const std::string& text)
{
    if (m_pHost != nullptr)
        m_pHost->AddLog(text);
    else
        m_PendingLog.push_back(text);
}
