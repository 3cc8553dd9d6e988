// The request scheduler of the Modbus master: port supervision, the bus
// scan's probes, and the round-robin visit of the listed drives, serving each
// drive's pending requests one operation at a time. Once per tick, before the
// transaction engine; a pass may start the next one within the same tick.
#include <algorithm>

#include "app/MainFrameState.h"
#include "app/SlaveAddress.h"
#include "catalogue/StandInfo.h"
#include "link/MasterHost.h"
#include "link/Tab1Core.h"
#include "catalogue/NumberText.h"

using enum ReqKind;

namespace {

constexpr int kRefreshTicks = 50;     // a group refresh after more than this many ticks
constexpr int kMaxTries = 3;          // control writes and uploads: tries before giving up
// A given-up upload is asked for again once the drive has answered this many
// monitor polls in a row; the number doubles with each later give-up.
constexpr int kUploadPollsFirst = 10;
constexpr int kUploadPollsMax = 640;
constexpr const char* kUploadAgainText = " lead-in datas asked for again.";
// A register-block read asked for while no drive is current.
constexpr const char* kWaveNoDriveText = "No drive chosen, register block read cancelled.";
// After a parameter's code: a write or a read-back the drive did not take.
constexpr const char* kWriteRefusedText = " Write refused, exception ";
constexpr const char* kWriteFailedText = " Write failed";
constexpr const char* kReadBackRefusedText = " Read back refused, exception ";
constexpr const char* kReadBackFailedText = " Read back failed";
// Passes in one tick: every drive's idle visit at most twice, plus the finishes.
constexpr int kMaxPasses = 2 * MainFrameState::MAX_INVERTERS + 8;

// A write of the same parameter waits in the drive's queue.
bool IsWriteQueued(const CStandInfo& d, const ParamWrite& w)
{
    const int count = std::clamp(d.m_nParamWriteCount, 0, CStandInfo::PARAM_WRITE_QUEUE);
    for (int i = 0; i < count; ++i)
        if (d.m_ParamWrite[i].nGroup == w.nGroup && d.m_ParamWrite[i].nIndex == w.nIndex)
            return true;
    return false;
}

// The catalogue does not let the parameter be written.
bool IsReadOnly(const CStandInfo& d, int group, int index)
{
    return d.GetParamAttr(group, index).nAccess == ACCESS_READONLY;
}

// The bit of a download block's parameter j (Tab1Core::m_nDownUnwritten).
uint16_t BlockBit(int j)
{
    return static_cast<uint16_t>(1u << j);
}

}  // namespace

// The operations of a visit, in priority order (the order of Op). A drop is
// what closing the port does to the busy operation, a cancel what the removal
// of its drive from the list does: a cancel logs the drive's name + " removed
// from the list, " + name + " cancelled."; both free the wave page's busy flag
// where freesWave says so.
constexpr Tab1Core::OperationRow Tab1Core::kOperations[kOps] = {
    // op, record's request byte, busy flag, kind, kind reading back, name,
    // start, finish, freesWave, drop, drop's log text
    {Op::Poll, &CStandInfo::m_bReqMonitor, &OperationState::m_bPolling, ReadMonitor, ReadMonitor,
     "monitor poll", &Tab1Core::StartPlain, &Tab1Core::FinishPoll, false, DropRule::Nothing, nullptr},
    {Op::Window, &CStandInfo::m_bReqMonitorWindow, &OperationState::m_bReadingWindow,
     ReadMonitorWindow, ReadMonitorWindow, "monitor window read", &Tab1Core::StartWindow,
     &Tab1Core::FinishWindow, false, DropRule::Nothing, nullptr},
    {Op::RegisterBlock, &CStandInfo::m_bReqRegisterBlock, &OperationState::m_bExtracting,
     ReadRegisterBlock, ReadRegisterBlock, "register block read", &Tab1Core::StartRegisterBlock,
     &Tab1Core::FinishRegisterBlock, true, DropRule::Nothing, nullptr},
    {Op::WriteControl, &CStandInfo::m_bReqWriteControl, &OperationState::m_bWritingControl,
     WriteControl, WriteControl, "control write", &Tab1Core::StartControlWrite,
     &Tab1Core::FinishControlWrite, false, DropRule::AskAgain, nullptr},
    {Op::WriteParam, &CStandInfo::m_bReqWriteParam, &OperationState::m_bWritingParam, WriteParam,
     ReadParams, "parameter write", &Tab1Core::StartParamWrite, &Tab1Core::FinishParamWrite,
     false, DropRule::ParamWrite, nullptr},
    {Op::SaveEeprom, &CStandInfo::m_bSaveEeprom, &OperationState::m_bSavingEeprom, WriteControl,
     WriteControl, "EEPROM save", &Tab1Core::StartEepromSave, &Tab1Core::FinishEepromSave, false,
     DropRule::AskAgain, nullptr},
    {Op::ReadControl, &CStandInfo::m_bReqControlBlock, &OperationState::m_bReadingControl,
     ReadControlBlock, ReadControlBlock, "control block read", &Tab1Core::StartPlain,
     &Tab1Core::FinishReadControl, false, DropRule::AskAgain, nullptr},
    {Op::Upload, &CStandInfo::m_bReqUpload, &OperationState::m_bUploading, ReadParams, ReadParams,
     "lead-in datas", &Tab1Core::StartUpload, &Tab1Core::FinishUpload, false, DropRule::AskAgain,
     " lead-in datas stopped: the serial port was closed."},
    {Op::RefreshGroup, &CStandInfo::m_bReqRefreshGroup, &OperationState::m_bRefreshingGroup,
     ReadParams, ReadParams, "group refresh", &Tab1Core::StartRefreshGroup,
     &Tab1Core::FinishRefreshGroup, false, DropRule::Nothing, nullptr},
    {Op::Reread, &CStandInfo::m_bReqReread, &OperationState::m_bRereading, ReadParams, ReadParams,
     "read again", &Tab1Core::StartReread, &Tab1Core::FinishReread, false, DropRule::AskAgain, nullptr},
    // Runs again, from the start, once the port is back.
    {Op::Download, &CStandInfo::m_bReqDownload, &OperationState::m_bDownloading, WriteParams,
     ReadParams, "parameters inputting operation", &Tab1Core::StartDownload,
     &Tab1Core::FinishDownload, false, DropRule::AskAgain,
     " parameters inputting operation stopped: the serial port was closed."},
};

// Each row stands at the place of its operation.
constexpr bool Tab1Core::RowsInOrder()
{
    for (int i = 0; i < kOps; ++i)
        if (kOperations[i].op != static_cast<Op>(i))
            return false;
    return true;
}

const Tab1Core::OperationRow* Tab1Core::BusyOperation() const
{
    static_assert(RowsInOrder());
    for (const OperationRow& row : kOperations)
        if (this->*row.busy == 1)
            return &row;
    return nullptr;
}

void Tab1Core::ResetEngineState()
{
    Clear<EngineRequests>();
    Clear<EngineCursors>();
    Clear<FrameBinding>();
    Clear<SchedulerVisit>();
    Clear<OperationState>();
}

void Tab1Core::ScheduleRequests()
{
    const bool bReopened = SupervisePort();
    if (m_pHost == nullptr)
        return;
    for (const std::string& line : m_PendingLog)
        m_pHost->AddLog(line);
    m_PendingLog.clear();
    HandBackSettings();
    // The tick that reopened the port serves nothing more, so that the
    // line saying the port is open comes before what the drives do next.
    if (bReopened)
        return;
    LogUnaskedFrames();
    ReadAgainInDoubt();
    m_nPassedOver = 0;
    // The drive list and the current drive stay as they are within a tick.
    CheckParkedWaveRead(m_pHost->Frame());
    for (int pass = 0; pass < kMaxPasses; ++pass)
        if (!SchedulePass())
            break;
}

bool Tab1Core::SchedulePass()
{
    MainFrameState& f = m_pHost->Frame();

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
        const ReqResult result = m_nResult[ReadIdentity];
        if (result == ReqResult::Done) {
            f.m_Scan.bFound = 1;
            f.m_Scan.nFoundAddr = m_nProbeAddr;
        } else if (result == ReqResult::Failed) {
            f.m_Scan.bNoReply = 1;
        }
        if (result == ReqResult::Done || result == ReqResult::Failed) {
            m_nResult[ReadIdentity] = ReqResult::Idle;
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
    // control-block read, an upload, a group refresh or a download). Nor does
    // one whose frames a reply the drive may still send could pass for: it
    // waits for the drive (MayAsk).
    bool bWaitsForDrive = false;
    for (const OperationRow& row : kOperations) {
        if (d.*row.request == 1 && BusyOperation() == nullptr) {
            if (!MayAsk(d, row.kind)) {
                bWaitsForDrive = true;
                continue;
            }
            if (StartOperation(d, row))
                return false;
            continue;  // nothing to send: the walk goes on
        }
        if (this->*row.busy == 1) {
            const ReqKind k = OperationKind(row);
            if (m_nResult[k] == ReqResult::Done || m_nResult[k] == ReqResult::Failed)
                return FinishOperation(d, row);
            return false;
        }
    }

    // 5. Nothing to start and nothing busy: the idle visit, or, while a
    // request waits for the drive, the next drive.
    if (bWaitsForDrive)
        return PassOver(d);
    IdleVisit(d);
    return true;
}

ReqKind Tab1Core::OperationKind(const OperationRow& row) const
{
    switch (m_nWritePhase) {
    case kPhaseReadBack: return row.readBackKind;
    case kPhaseWriteOne: return WriteParam;  // only a download writes one at a time
    default: return row.kind;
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

// The list index of a drive seen before: the same record, under the name
// and in the same addition to the list it was seen with (a record freed and
// given again between two ticks is another drive, even under the same
// name); -1 once it has left the list.
int Tab1Core::AdditionIndex(const CStandInfo* pDrive, const std::string& name, uint32_t serial)
{
    const int at = ListIndexOf(pDrive);
    if (at < 0 || pDrive->m_strName != name ||
        m_pHost->Frame().GetInverterSerial(static_cast<unsigned>(at)) != serial)
        return -1;
    return at;
}

// The list index of the busy operation's drive, or -1.
int Tab1Core::OpDriveIndex()
{
    return AdditionIndex(m_pOpDrive, m_strOpName, m_nOpSerial);
}

void Tab1Core::BindOperation(CStandInfo& d, const OperationRow& row)
{
    m_nTarget = m_nPoll;
    m_pTarget = &d;
    m_pOpDrive = &d;
    m_strOpName = d.m_strName;
    m_nOpSerial = m_pHost->Frame().GetInverterSerial(static_cast<unsigned>(m_nPoll));
    this->*row.busy = 1;
}

void Tab1Core::EndOperation()
{
    Clear<OperationState>();
}

bool Tab1Core::StartOperation(CStandInfo& d, const OperationRow& row)
{
    d.*row.request = 0;
    return (this->*row.start)(d, row);
}

bool Tab1Core::StartPlain(CStandInfo& d, const OperationRow& row)
{
    BindOperation(d, row);
    m_bRequest[row.kind] = 1;
    return true;
}

bool Tab1Core::StartWindow(CStandInfo& d, const OperationRow& row)
{
    // Values waiting for their download (an import) are not read over.
    if (d.m_nWindowLength == 0 || !d.IsParamInSet(d.m_nWindowGroup, d.m_nWindowIndex) ||
        d.m_bReqDownload == 1)
        return false;
    return StartPlain(d, row);
}

bool Tab1Core::StartRegisterBlock(CStandInfo& d, const OperationRow& row)
{
    ForgetWaveDrive();  // running now: cancelled with its operation
    return StartPlain(d, row);
}

bool Tab1Core::StartControlWrite(CStandInfo& d, const OperationRow& row)
{
    BindOperation(d, row);
    m_bSaveFrame = 0;
    m_bRequest[WriteControl] = 1;
    return true;
}

bool Tab1Core::StartEepromSave(CStandInfo& d, const OperationRow& row)
{
    BindOperation(d, row);
    m_bSaveFrame = 1;
    m_bRequest[WriteControl] = 1;
    return true;
}

bool Tab1Core::StartParamWrite(CStandInfo& d, const OperationRow& row)
{
    ParamWrite w;
    if (!d.GetNextParamWrite(w))
        return false;
    if (!d.IsParamInSet(w.nGroup, w.nIndex)) {
        m_pHost->AddLog(d.m_strName + " parameter " + IntText(w.nGroup) + "-" + IntText(w.nIndex) +
                        " lies outside its parameter set and was not written.");
        d.PopParamWrite();
        return false;
    }
    BindOperation(d, row);
    m_CurWrite = w;
    m_nWritePhase = 0;
    m_nGroup = w.nGroup;
    m_nIndex = w.nIndex;
    m_nWriteWord = w.nValue;
    m_bRequest[WriteParam] = 1;
    return true;
}

bool Tab1Core::StartUpload(CStandInfo& d, const OperationRow& row)
{
    m_pHost->AddLog(d.m_strName + " start lead-in datas.");
    const int count = d.GetGroupCount();
    // Every value of the set counts as unread until a reply brings it. An
    // upload asked for again after one failed goes on where that one
    // stopped: what it read stands, so a line that loses a reply now and
    // then still brings the whole set in.
    const bool bAgain = d.m_nUploadTries > 0 || d.m_nUploadGiveUps > 0;
    for (int g = 0; g < count && !bAgain; ++g)
        for (uint8_t& mark : Marks(d, d.GetFlatIndex(g, 0), d.GetGroupSize(g)))
            mark = 1;
    m_nUpGroup = NextUnreadGroup(d, 0);
    if (m_nUpGroup >= count) {
        // No parameter set (or nothing in it, or nothing left): nothing to read.
        d.m_bParamsLoaded = 1;
        d.m_nUploadTries = 0;
        d.m_nUploadGiveUps = 0;
        m_pHost->AddLog(d.m_strName + " finishing all lead-in datas.");
        return false;
    }
    BindOperation(d, row);
    m_Refused.clear();
    m_pHost->SetProgressRange(0, count - 1);
    m_pHost->SetProgressPos(bAgain ? m_nUpGroup : 0);
    RequestGroupRead(d);
    return true;
}

bool Tab1Core::StartRefreshGroup(CStandInfo& d, const OperationRow& row)
{
    const int group = m_pHost->Frame().m_nCurGroup;
    if (group < 0 || group >= d.GetGroupCount() || d.GetGroupSize(group) <= 0 ||
        d.m_bReqDownload == 1)
        return false;
    BindOperation(d, row);
    m_Refused.clear();
    m_nUpGroup = group;
    RequestGroupRead(d);
    return true;
}

bool Tab1Core::StartReread(CStandInfo& d, const OperationRow& row)
{
    // An import waiting for its download is not read over: later.
    if (d.m_bReqDownload == 1) {
        d.m_bReqReread = 1;
        return false;
    }
    BindOperation(d, row);
    m_Refused.clear();
    if (RequestInDoubtRead(d))
        return true;
    EndOperation();
    return false;
}

bool Tab1Core::StartDownload(CStandInfo& d, const OperationRow& row)
{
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
    BindOperation(d, row);
    RequestDownloadBlock(d);
    return true;
}

int Tab1Core::NextUnreadGroup(CStandInfo& d, int group) const
{
    const int count = d.GetGroupCount();
    for (; group < count; ++group) {
        const std::span<uint8_t> marks = Marks(d, d.GetFlatIndex(group, 0), d.GetGroupSize(group));
        if (std::any_of(marks.begin(), marks.end(), [](uint8_t mark) { return mark != 0; }))
            break;
    }
    return group;
}

void Tab1Core::Aim(CStandInfo& d, int group, int index)
{
    m_nTarget = m_nPoll;
    m_pTarget = &d;
    m_nGroup = group;
    m_nIndex = index;
}

void Tab1Core::RequestGroupRead(CStandInfo& d)
{
    Aim(d, m_nUpGroup, 0);
    m_nEnd = d.GetGroupSize(m_nUpGroup);
    m_bRequest[ReadParams] = 1;
}

void Tab1Core::RequestReadBack(CStandInfo& d, int group, int first, int end)
{
    m_nWritePhase = kPhaseReadBack;
    Aim(d, group, first);
    m_nEnd = end;
    m_Refused.clear();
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

void Tab1Core::RequestDownloadBlock(CStandInfo& d)
{
    Aim(d, m_nDownGroup, m_nDownIndex);
    m_bRequest[WriteParams] = 1;
}

void Tab1Core::FinishDownloadLog(const CStandInfo& d)
{
    if (m_nLeftOut > 0)
        m_pHost->AddLog(d.m_strName + " " + IntText(m_nLeftOut) +
                        " parameters never read from the inverter were not written.");
    m_pHost->AddLog(d.m_strName + " Finishing all parameters inputting operation");
}

bool Tab1Core::FinishOperation(CStandInfo& d, const OperationRow& row)
{
    const ReqKind k = OperationKind(row);
    const ReqResult result = m_nResult[k];
    const int code = m_nException[k];
    m_nResult[k] = ReqResult::Idle;
    return (this->*row.finish)(d, result, code);
}

bool Tab1Core::FinishPoll(CStandInfo& d, ReqResult result, int /*code*/)
{
    const bool bAnswered = result == ReqResult::Done;
    if (bAnswered)
        d.NoteReplyAccepted();
    EndOperation();
    CountUploadPoll(d, bAnswered);
    return true;
}

bool Tab1Core::FinishWindow(CStandInfo& /*d*/, ReqResult /*result*/, int /*code*/)
{
    EndOperation();
    return true;
}

bool Tab1Core::FinishRegisterBlock(CStandInfo& d, ReqResult result, int /*code*/)
{
    const bool bAnswered = result == ReqResult::Done;
    if (bAnswered)
        d.NoteReplyAccepted();
    m_pHost->Frame().m_bWaveBusy = 0;
    EndOperation();
    if (!bAnswered)
        m_pHost->PostNotice("data extraction failed!", "note ");
    return true;
}

bool Tab1Core::FinishControlWrite(CStandInfo& d, ReqResult result, int code)
{
    const int sent = m_nFrameCommand;
    if (result == ReqResult::Done) {
        d.NoteReplyAccepted();
        d.m_nControlTries = 0;
        if (code == 0) {
            if ((sent & CW_RUN) != 0)
                m_pHost->OnRunAccepted(d);
            // The echo taken may have been an earlier unanswered command's:
            // the word is written once more when the drive owes none.
            if (m_bEchoInDoubt == 1)
                d.m_bCommandInDoubt = 1;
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
    EndOperation();
    return true;
}

bool Tab1Core::FinishEepromSave(CStandInfo& d, ReqResult result, int code)
{
    if (result == ReqResult::Done) {
        d.NoteReplyAccepted();
        if (code != 0)
            m_pHost->AddLog(d.m_strName + " EEPROM save refused, exception " + IntText(code));
    } else {
        m_pHost->AddLog(d.m_strName + " EEPROM save failed");
    }
    m_bSaveFrame = 0;
    EndOperation();
    return true;
}

bool Tab1Core::FinishReadControl(CStandInfo& d, ReqResult result, int /*code*/)
{
    // Every command write sends the record's command block: one the drive
    // did not answer is read again at its next visit.
    if (result == ReqResult::Done)
        d.NoteReplyAccepted();
    else
        d.m_bReqControlBlock = 1;
    EndOperation();
    return false;
}

bool Tab1Core::FinishUpload(CStandInfo& d, ReqResult result, int /*code*/)
{
    if (result != ReqResult::Done) {
        EndOperation();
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
    m_pHost->SetProgressPos(std::min(m_nUpGroup, d.GetGroupCount() - 1));
    LogRefusedBlocks(d);
    m_nUpGroup = NextUnreadGroup(d, m_nUpGroup + 1);
    if (m_nUpGroup < d.GetGroupCount()) {
        RequestGroupRead(d);
        return false;
    }
    // Not finished while values it read are in doubt: they are read again,
    // and so are those whose reply's own may still follow.
    MarkUnconfirmedInDoubt(d);
    if (RequestInDoubtRead(d))
        return false;
    d.m_bParamsLoaded = 1;
    d.m_nUploadTries = 0;
    d.m_nUploadGiveUps = 0;
    d.m_nUploadPolls = 0;
    EndOperation();
    m_pHost->AddLog(d.m_strName + " finishing all lead-in datas.");
    return false;
}

bool Tab1Core::FinishRefreshGroup(CStandInfo& d, ReqResult result, int /*code*/)
{
    if (result == ReqResult::Done)
        d.NoteReplyAccepted();
    m_Refused.clear();
    EndOperation();
    return false;
}

bool Tab1Core::FinishReread(CStandInfo& d, ReqResult result, int /*code*/)
{
    LogRefusedBlocks(d);
    if (result == ReqResult::Done) {
        d.NoteReplyAccepted();
        if (d.m_bReqDownload == 0 && RequestInDoubtRead(d))
            return false;
        if (d.m_bReqDownload == 1)
            d.m_bReqReread = 1;  // after the download
    } else {
        d.m_bReqReread = 1;  // unanswered: asked again at a later visit
    }
    EndOperation();
    return false;
}

// The download, block by block, in the phases of m_nWritePhase:
//  - kPhaseWrite: a block of up to kWriteBlockMax values in one write; a
//    block the drive takes is done.
//  - kPhaseWriteOne: a block the drive refused or did not answer, written
//    again one parameter at a time as an edit writes it; read-only ones are
//    skipped, each one the drive does not take is logged with the edit's
//    texts. A parameter that draws no reply either ends this for the block.
//  - kPhaseReadBack: what the block did not write is read back in one read,
//    so that the record holds the drive's values; a read-back that fails
//    marks them unread. None while a newer import waits for its download.
// Then the next block; the progress moves block by block as ever.
bool Tab1Core::FinishDownload(CStandInfo& d, ReqResult result, int code)
{
    if (result == ReqResult::Done) {
        d.NoteReplyAccepted();
        m_bDownSilent = 0;
    }
    switch (m_nWritePhase) {
    case kPhaseWrite:
        // 1. A block the drive refused or did not answer is written again,
        // one parameter at a time; one a silent drive did not answer is not.
        m_bBlockUnanswered = result != ReqResult::Done ? 1 : 0;
        if (m_bBlockUnanswered == 1 && m_bDownSilent == 1) {
            SkipSilentBlock(d);
            NextDownloadStep(d);
            return false;
        }
        if (result != ReqResult::Done || code != 0)
            m_nWritePhase = kPhaseWriteOne;  // from its first parameter (NextDownloadStep)
        break;
    case kPhaseWriteOne:
        // 2. One parameter of it. Neither the block nor its first single
        // write answered: the drive has gone silent; the block is logged
        // once and not read back.
        if (result != ReqResult::Done && m_bBlockUnanswered == 1 && m_nDownOneJudged == 0) {
            m_bDownSilent = 1;
            SkipSilentBlock(d);
            NextDownloadStep(d);
            return false;
        }
        NoteDownloadOne(d, result, code);
        break;
    default:
        // 3. The read-back of what the block did not take.
        NoteDownloadReadBack(d, result);
        break;
    }
    // 4. The block's next parameter, then its read-back, then the next block.
    if (m_nWritePhase == kPhaseWriteOne && (WriteDownloadOne(d) || ReadBackDownloadBlock(d)))
        return false;
    NextDownloadStep(d);
    return false;
}

void Tab1Core::SkipSilentBlock(CStandInfo& d)
{
    // What the drive holds there is not known: read again once it answers.
    LogNotWritten(d.GetParamCode(m_nDownGroup, m_nDownIndex), ReqResult::Failed, 0);
    for (uint8_t& mark : Marks(d, d.GetFlatIndex(m_nDownGroup, m_nDownIndex), m_nBlock))
        mark = CStandInfo::PARAM_IN_DOUBT;
    d.m_bReqReread = 1;
}

void Tab1Core::NoteDownloadOne(CStandInfo& d, ReqResult result, int code)
{
    ++m_nDownOneJudged;
    const int at = m_nDownOne++;
    if (result == ReqResult::Done && code == 0)
        return;  // the record holds what the drive took
    m_nDownUnwritten |= BlockBit(at);
    LogNotWritten(d.GetParamCode(m_nDownGroup, m_nDownIndex + at), result, code);
    if (result == ReqResult::Done)
        return;
    // Neither the block nor this parameter was answered: the rest of the
    // block is not tried one at a time, and is read back with it.
    for (; m_nDownOne < m_nBlock; ++m_nDownOne) {
        const int index = m_nDownIndex + m_nDownOne;
        m_nDownUnwritten |= BlockBit(m_nDownOne);
        if (!IsReadOnly(d, m_nDownGroup, index))
            LogNotWritten(d.GetParamCode(m_nDownGroup, index), result, code);
    }
}

bool Tab1Core::WriteDownloadOne(CStandInfo& d)
{
    // Read-only parameters are not written, only read back.
    for (; m_nDownOne < m_nBlock; ++m_nDownOne) {
        const int index = m_nDownIndex + m_nDownOne;
        if (!IsReadOnly(d, m_nDownGroup, index)) {
            Aim(d, m_nDownGroup, index);
            m_nWriteWord = d.GetParam(m_nDownGroup, index);
            m_bRequest[WriteParam] = 1;
            return true;
        }
        m_nDownUnwritten |= BlockBit(m_nDownOne);
    }
    return false;
}

bool Tab1Core::ReadBackDownloadBlock(CStandInfo& d)
{
    // A newer import waits for its download: its values are not read over.
    if (m_nDownUnwritten == 0 || d.m_bReqDownload == 1)
        return false;
    // One read from the first parameter not written to the last.
    int first = 0;
    while ((m_nDownUnwritten & BlockBit(first)) == 0)
        ++first;
    int last = m_nBlock - 1;
    while ((m_nDownUnwritten & BlockBit(last)) == 0)
        --last;
    RequestReadBack(d, m_nDownGroup, m_nDownIndex + first, m_nDownIndex + last + 1);
    return true;
}

void Tab1Core::NoteDownloadReadBack(CStandInfo& d, ReqResult result)
{
    // Read: the engine has stored the drive's values. Otherwise the values
    // not written are marked unread, as the record does not hold the drive's.
    if (result != ReqResult::Done || !m_Refused.empty()) {
        const int exc = m_Refused.empty() ? 0 : m_Refused.front().nCode;
        for (int j = 0; j < m_nBlock; ++j) {
            if ((m_nDownUnwritten & BlockBit(j)) == 0)
                continue;
            MarkUnread(d, m_nDownGroup, m_nDownIndex + j);
            LogNotReadBack(d.GetParamCode(m_nDownGroup, m_nDownIndex + j), result, exc);
        }
    }
    m_Refused.clear();
}

void Tab1Core::NextDownloadStep(CStandInfo& d)
{
    m_nWritePhase = kPhaseWrite;
    m_nDownOne = 0;
    m_nDownUnwritten = 0;
    m_bBlockUnanswered = 0;
    m_nDownOneJudged = 0;
    m_nDownIndex += m_nBlock;
    if (m_nDownIndex >= d.GetGroupSize(m_nDownGroup)) {
        m_nDownIndex = 0;
        ++m_nDownGroup;
    }
    if (NextDownloadBlock(d)) {
        RequestDownloadBlock(d);
    } else {
        EndOperation();
        FinishDownloadLog(d);
    }
    m_pHost->SetProgressPos(m_nDownGroup);
}

void Tab1Core::LogNotWritten(const std::string& code, ReqResult result, int exc)
{
    if (result == ReqResult::Done)
        m_pHost->AddLog(code + kWriteRefusedText + IntText(exc));
    else
        m_pHost->AddLog(code + kWriteFailedText);
}

void Tab1Core::LogNotReadBack(const std::string& code, ReqResult result, int exc)
{
    if (result == ReqResult::Done)
        m_pHost->AddLog(code + kReadBackRefusedText + IntText(exc));
    else
        m_pHost->AddLog(code + kReadBackFailedText);
}

bool Tab1Core::FinishParamWrite(CStandInfo& d, ReqResult result, int exc)
{
    const std::string code = d.GetParamCode(m_CurWrite.nGroup, m_CurWrite.nIndex);
    if (m_nWritePhase == kPhaseWrite) {
        d.PopParamWrite();
        if (result == ReqResult::Done)
            d.NoteReplyAccepted();
        if (result == ReqResult::Done && exc == 0) {
            // The drive holds the written value now. A read that came back
            // after the edit (the upload, a monitor window) may have put the
            // old one into the record; imported values waiting for their
            // download stay as they are.
            if (d.m_bReqDownload == 0)
                StoreWrittenValue(d);
            EndOperation();
            return false;
        }
        // Not taken: the record must not keep the typed value, so the
        // parameter is read back from the drive.
        LogNotWritten(code, result, exc);
        // Unless the record's value is still to be sent: a later edit of
        // the parameter waits in the queue, or an imported value waits for
        // its download. Reading the drive's value over it would lose it.
        if (d.m_bReqDownload == 1 || IsWriteQueued(d, m_CurWrite)) {
            EndOperation();
            return false;
        }
        // Unanswered, the write may or may not have reached the drive: the
        // value is in doubt until the read back brings the drive's.
        if (result != ReqResult::Done)
            MarkUnread(d, m_CurWrite.nGroup, m_CurWrite.nIndex);
        RequestReadBack(d, m_CurWrite.nGroup, m_CurWrite.nIndex, m_CurWrite.nIndex + 1);
        return false;
    }
    // The read-back ended.
    if (result == ReqResult::Done)
        d.NoteReplyAccepted();
    if (result != ReqResult::Done || !m_Refused.empty()) {
        MarkUnread(d, m_CurWrite.nGroup, m_CurWrite.nIndex);
        LogNotReadBack(code, result, m_Refused.empty() ? 0 : m_Refused.front().nCode);
    }
    m_Refused.clear();
    m_nWritePhase = kPhaseWrite;
    EndOperation();
    return false;
}

void Tab1Core::MarkUnread(CStandInfo& d, int group, int index)
{
    const int flat = d.GetFlatIndex(group, index);
    if (flat >= 0 && flat < CStandInfo::PARAM_VALUES)
        d.m_bParamUnread[flat] = 1;
}

std::span<uint8_t> Tab1Core::Marks(CStandInfo& d, int flat, int count)
{
    if (flat < 0 || flat >= CStandInfo::PARAM_VALUES || count <= 0)
        return {};
    const int n = std::min(count, CStandInfo::PARAM_VALUES - flat);
    return {d.m_bParamUnread + flat, static_cast<size_t>(n)};
}

void Tab1Core::MarkInDoubt(CStandInfo& d, int flat, int count)
{
    for (uint8_t& mark : Marks(d, flat, count))
        if (mark == 0 || mark == CStandInfo::PARAM_UNCONFIRMED)
            mark = CStandInfo::PARAM_IN_DOUBT;
}

void Tab1Core::MarkUnconfirmedInDoubt(CStandInfo& d)
{
    for (uint8_t& mark : d.m_bParamUnread)
        if (mark == CStandInfo::PARAM_UNCONFIRMED)
            mark = CStandInfo::PARAM_IN_DOUBT;
}

bool Tab1Core::RequestInDoubtRead(CStandInfo& d)
{
    // The first value in doubt and those after it in its group, one read's worth.
    constexpr int kReadMax = 32;
    for (int g = 0; g < d.GetGroupCount(); ++g) {
        const int size = d.GetGroupSize(g);
        for (int i = 0; i < size; ++i) {
            const int flat = d.GetFlatIndex(g, i);
            if (flat < 0 || flat >= CStandInfo::PARAM_VALUES || d.m_bParamUnread[flat] != CStandInfo::PARAM_IN_DOUBT)
                continue;
            int n = 1;
            while (n < kReadMax && i + n < size && flat + n < CStandInfo::PARAM_VALUES &&
                   d.m_bParamUnread[flat + n] == CStandInfo::PARAM_IN_DOUBT)
                ++n;
            Aim(d, g, i);
            m_nEnd = i + n;
            m_bRequest[ReadParams] = 1;
            return true;
        }
    }
    return false;
}

void Tab1Core::ReadAgainInDoubt()
{
    for (uint32_t tag : m_Arbiter.TakeInDoubt())
        for (const StoredReply& r : m_Stored)
            if (r.nTag == tag && IsStillListed(r))
                ReadAgain(r);
    for (uint32_t tag : m_Arbiter.TakeConfirmed())
        for (const StoredReply& r : m_Stored)
            if (r.nTag == tag && IsStillListed(r))
                Confirm(r);
}

bool Tab1Core::IsStillListed(const StoredReply& r)
{
    const int at = r.pDrive != nullptr ? ListIndexOf(r.pDrive) : -1;
    return at >= 0 && m_pHost->Frame().GetInverterSerial(static_cast<unsigned>(at)) == r.nSerial;
}

void Tab1Core::Confirm(const StoredReply& r)
{
    const int flat = r.kind == ReadMonitorWindow ? r.nFlat : r.pDrive->GetFlatIndex(r.nGroup, r.nIndex);
    for (uint8_t& mark : Marks(*r.pDrive, flat, r.nCount))
        if (mark == CStandInfo::PARAM_UNCONFIRMED)
            mark = 0;
}

void Tab1Core::ReadAgain(const StoredReply& r)
{
    CStandInfo& d = *r.pDrive;
    switch (r.kind) {
    case ReadMonitor: d.m_bReqMonitor = 1; return;
    case ReadControlBlock: d.m_bReqControlBlock = 1; return;
    case ReadMonitorWindow:
        MarkInDoubt(d, r.nFlat, r.nCount);
        d.m_bReqReread = 1;
        return;
    case ReadParams:
    case WriteParam:
    case WriteParams:
        MarkInDoubt(d, d.GetFlatIndex(r.nGroup, r.nIndex), r.nCount);
        d.m_bReqReread = 1;
        return;
    case WriteControl: d.m_bControlChanged = 1; return;  // the command word once more
    default: return;
    }
}

void Tab1Core::LogUnaskedFrames()
{
    const int slave = m_Arbiter.TakeUnaskedNotice();
    if (slave >= 0)
        m_pHost->AddLog(kUnaskedFramesText + IntText(slave) + kUnaskedFramesTail);
}

void Tab1Core::StoreWrittenValue(CStandInfo& d)
{
    const int flat = d.GetFlatIndex(m_CurWrite.nGroup, m_CurWrite.nIndex);
    if (flat < 0 || flat >= CStandInfo::PARAM_VALUES)
        return;
    d.SetParamRaw(m_CurWrite.nValue, m_CurWrite.nGroup, m_CurWrite.nIndex);
    d.m_bParamUnread[flat] = 0;
}

void Tab1Core::LogRefusedBlocks(CStandInfo& d)
{
    for (const RefusedBlock& b : m_Refused) {
        m_pHost->AddLog(d.GetParamCode(b.nGroup, b.nIndex) + " Read refused, exception " +
                        IntText(b.nCode));
        for (uint8_t& mark : Marks(d, d.GetFlatIndex(b.nGroup, b.nIndex), b.nCount))
            if (mark == CStandInfo::PARAM_IN_DOUBT)
                mark = 1;
    }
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
    if (f.IsAddressInList(a) || !IsSlaveAddress(a)) {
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

    // 2. The wave page's register block, read from the current drive.
    if (f.m_bWaveStart == 1 && m_nPoll == f.m_nCurInverter) {
        f.m_bWaveStart = 0;
        NoteWaveDrive(d, m_nPoll);
        f.m_nWaveLength = std::clamp(f.m_nWaveLength, 1, MainFrameState::WAVE_REGS);
        f.m_nWaveDone = 0;
        f.m_strWaveDrive = d.m_strName;
        d.m_bReqRegisterBlock = 1;
        for (int i = 0; i < f.m_nWaveLength; ++i)
            f.m_nWave[i] = 0;
    }

    // 3. A changed command part becomes a control write; so does a command
    // sent while an earlier one's echo was owed, once the drive owes none.
    if (d.m_bCommandInDoubt == 1 && !m_Arbiter.OwesWrite(d.m_nAddress, kCommandEcho)) {
        d.m_bCommandInDoubt = 0;
        d.m_bControlChanged = 1;
    }
    QueueChangedCommand(d);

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

    // 7-8. A reopen of the port with new settings; on to the next drive.
    NextDrive(f);
}

void Tab1Core::NextDrive(MainFrameState& f)
{
    ServeReopenRequest(f);
    if (++m_nPoll >= f.GetInverterCount())
        m_nPoll = 0;
}

void Tab1Core::QueueChangedCommand(CStandInfo& d)
{
    if (d.m_bControlChanged == 0)
        return;
    d.m_bControlChanged = 0;
    d.m_bReqWriteControl = 1;
}

bool Tab1Core::PassOver(CStandInfo& d)
{
    // A changed command is never held back by what the drive owes: it
    // becomes its write here as at the idle visit, and goes out at the
    // drive's next visit, before the reads that wait.
    QueueChangedCommand(d);
    MainFrameState& f = m_pHost->Frame();
    ScanHandOver();
    NextDrive(f);
    return ++m_nPassedOver < f.GetInverterCount();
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
    if (const OperationRow* row = BusyOperation()) {
        m_pHost->AddLog(m_strOpName + " removed from the list, " + row->name + " cancelled.");
        if (row->freesWave)
            m_pHost->Frame().m_bWaveBusy = 0;
    }
    ClearEngineRequests();
    Clear<OperationState>();
}

void Tab1Core::ClearEngineRequests()
{
    // Every kind but the identification probe, which the scan owns.
    const uint8_t bProbeRequest = m_bRequest[ReadIdentity];
    const ReqResult probeResult = m_nResult[ReadIdentity];
    const int nProbeException = m_nException[ReadIdentity];
    Clear<EngineRequests>();
    m_bRequest[ReadIdentity] = bProbeRequest;
    m_nResult[ReadIdentity] = probeResult;
    m_nException[ReadIdentity] = nProbeException;
    m_bSendPending = 0;
}

void Tab1Core::DropOperation()
{
    // The port closed under a running operation: whatever it was waiting for
    // is taken back, so that nothing stays stuck or is lost.
    const OperationRow* row = BusyOperation();
    if (row == nullptr || m_pOpDrive == nullptr) {
        if (row != nullptr)
            this->*row->busy = 0;
        return;
    }
    CStandInfo& d = *m_pOpDrive;
    const bool bListed = OpDriveIndex() >= 0;
    if (row->freesWave)
        m_pHost->Frame().m_bWaveBusy = 0;
    if (row->dropLogText != nullptr)
        m_pHost->AddLog(m_strOpName + row->dropLogText);
    if (bListed) {
        switch (row->drop) {
        case DropRule::Nothing: break;
        case DropRule::AskAgain: d.*row->request = 1; break;
        case DropRule::ParamWrite: DropParamWrite(d); break;
        }
    }
    Clear<OperationState>();
}

void Tab1Core::DropParamWrite(CStandInfo& d)
{
    if (m_nWritePhase == kPhaseWrite) {
        d.m_bReqWriteParam = 1;  // the write is still at the front of the queue
        return;
    }
    MarkUnread(d, m_CurWrite.nGroup, m_CurWrite.nIndex);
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

// The wave page's register-block read is read from the current drive (the
// frame's m_nCurInverter, the drive the tree chose and the status bar names),
// at every tick before the read starts:
//  - waiting: the frame's start flag is raised. The current drive is
//    followed (FollowCurrentDrive) until its idle visit takes the flag; a
//    drive chosen meanwhile is read instead. The read is cancelled when the
//    drive it waits for leaves the list (not read from the drive that
//    becomes current then), and when no drive is current at all (an empty
//    list, an index past its end), so that the page never waits for ever.
//  - parked: taken, the drive's record request raised, the read not yet
//    started; cancelled when that drive leaves the list (or its record is
//    reused, which clears the request).
//  - running: the register-block operation; it goes with its drive as every
//    operation does (CancelOperation).
void Tab1Core::CheckParkedWaveRead(MainFrameState& f)
{
    if (f.m_bWaveStart == 1) {
        FollowCurrentDrive(f);
        return;
    }
    if (m_pWaveDrive == nullptr)
        return;
    if (AdditionIndex(m_pWaveDrive, m_strWaveName, m_nWaveSerial) < 0 || m_pWaveDrive->m_bReqRegisterBlock != 1)
        CancelWaveRead(f, m_strWaveName);
}

void Tab1Core::FollowCurrentDrive(MainFrameState& f)
{
    if (m_pWaveDrive != nullptr && AdditionIndex(m_pWaveDrive, m_strWaveName, m_nWaveSerial) < 0) {
        CancelWaveRead(f, m_strWaveName);
        return;
    }
    CStandInfo* pCurrent = nullptr;
    if (!f.GetCurrentInverter(pCurrent) || pCurrent == nullptr) {
        CancelWaveRead(f, "");
        return;
    }
    NoteWaveDrive(*pCurrent, f.m_nCurInverter);
}

void Tab1Core::NoteWaveDrive(CStandInfo& d, int index)
{
    m_pWaveDrive = &d;
    m_strWaveName = d.m_strName;
    m_nWaveSerial = m_pHost->Frame().GetInverterSerial(static_cast<unsigned>(index));
}

void Tab1Core::ForgetWaveDrive()
{
    m_pWaveDrive = nullptr;
    m_strWaveName.clear();
    m_nWaveSerial = 0;
}

// Ends the read before it started: strDrive is the drive that left the list,
// or "" when no drive is current. The page then plots nothing and names that
// drive (or none).
void Tab1Core::CancelWaveRead(MainFrameState& f, const std::string& strDrive)
{
    m_pHost->AddLog(strDrive.empty() ? std::string(kWaveNoDriveText)
                                     : strDrive + " removed from the list, " + Row(Op::RegisterBlock).name +
                                           " cancelled.");
    f.m_bWaveStart = 0;
    f.m_bWaveBusy = 0;
    f.m_nWaveDone = 0;
    f.m_strWaveDrive = strDrive;
    ForgetWaveDrive();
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
    const std::string line = PortRetryLine(text);
    Notify(line);
    Log(line);
}

void Tab1Core::KeepPortSettings()
{
    CommSetting kept = m_CommSet;
    if (!TakeSettingsText(m_comm.GetSettings(), kept))
        return;
    m_KeptSettings = kept;
    HandBackSettings();
}

void Tab1Core::HandBackSettings()
{
    if (!m_KeptSettings || m_pHost == nullptr)
        return;
    m_pHost->Frame().m_CommSet = *m_KeptSettings;
    m_KeptSettings.reset();
    m_pHost->OnCommSettingsKept();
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
