// The transaction engine of the Modbus master: turns request flags into
// frames, judges the finished transaction, resends after a bad reply and
// stores the words of an accepted reply where they belong. Once per tick,
// after the scheduler and before the link sends.
#include <algorithm>
#include <cstring>

#include "app/MainFrameState.h"
#include "app/SlaveAddress.h"
#include "catalogue/StandInfo.h"
#include "link/MasterHost.h"
#include "link/Tab1Core.h"

using enum ReqKind;

namespace {

// Registers of the drive's map the engine addresses.
constexpr int kRegControl = 0x3200;
constexpr int kControlWords = 10;
constexpr int kControlWriteWords = 4;
constexpr int kRegSave = 0x3209;
constexpr int kRegIdent = 0x320A;
constexpr int kIdentWords = 6;
constexpr int kRegMonitor = 0x3210;
constexpr int kMonitorWords = 11;
constexpr int kRegOlderProbe = 0x0861;
constexpr int kRegOlderPower1 = 0x000D;  // series index 1
constexpr int kRegOlderPower3 = 0x0009;  // series index 3

constexpr int kMaxResends = 3;
constexpr int kParamBlockMax = 32;   // registers of one parameter read
constexpr int kWindowMax = 30;       // registers of the monitor window
constexpr int kWaveBlockMax = 30;    // registers of one register-block read

// Order in which kinds 1 to 8 are built and judged.
constexpr ReqKind kOrder[] = {ReadControlBlock, ReadRegisterBlock, ReadMonitorWindow, ReadMonitor,
                          ReadParams,       WriteControl,      WriteParam,        WriteParams};

// A reply word: high byte first, the high byte taken as signed.
int Word(const uint8_t* p)
{
    return static_cast<int8_t>(p[0]) * 256 + p[1];
}

}  // namespace

bool Tab1Core::IsLineIdle() const
{
    // An accepted reply that has not settled is not taken yet (SettleReply).
    return m_bSendPending != 1 && m_bWaiting != 1 && m_bReplyWaits != 1;
}

void Tab1Core::RunTransaction()
{
    // 1-2. The identification probe goes before everything else.
    if (m_bRequest[ReadIdentity] == 1) {
        if (IsLineIdle())
            BuildIdentityStep(0);
        return;
    }
    if (m_nResult[ReadIdentity] == ReqResult::Active) {
        if (IsLineIdle())
            JudgeIdentity();
        return;
    }
    // 3. Kinds 1 to 8 address the record the scheduler bound them to.
    if (m_pTarget == nullptr)
        return;
    // 4. Building.
    for (ReqKind k : kOrder) {
        if (m_bRequest[k] == 1) {
            if (IsLineIdle())
                BuildFrame(k);
            return;
        }
    }
    // 5. Judging.
    for (ReqKind k : kOrder) {
        if (m_nResult[k] == ReqResult::Active) {
            if (IsLineIdle())
                JudgeFrame(k);
            return;
        }
    }
}

void Tab1Core::EndRequest(ReqKind k, ReqResult nResult)
{
    m_nResult[k] = nResult;
    m_bRequest[k] = 0;
    m_nRetry = 0;
    m_bResend = 0;
}

void Tab1Core::PutFrame(int nLen, int nReplyLen, int nReplyKind)
{
    const uint16_t crc = Crc16(m_TxBuf, nLen);
    m_TxBuf[nLen] = static_cast<uint8_t>(crc & 0xFF);
    m_TxBuf[nLen + 1] = static_cast<uint8_t>(crc >> 8);
    m_nTxLen = nLen + 2;
    m_nReplyLen = nReplyLen;
    m_nReplyKind = nReplyKind;
    m_nFrameTxLen = m_nTxLen;
    m_nFrameReplyLen = nReplyLen;
    m_nFrameReplyKind = nReplyKind;
    m_bRepeat = 0;
    m_bSendPending = 1;
}

void Tab1Core::PutRead(int nAddress, int nRegister, int nCount)
{
    m_TxBuf[0] = static_cast<uint8_t>(nAddress & 0xFF);
    m_TxBuf[1] = 0x03;
    m_TxBuf[2] = static_cast<uint8_t>((nRegister >> 8) & 0xFF);
    m_TxBuf[3] = static_cast<uint8_t>(nRegister & 0xFF);
    m_TxBuf[4] = 0x00;
    m_TxBuf[5] = static_cast<uint8_t>(nCount & 0xFF);
    PutFrame(6, 2 * nCount + 5, REPLY_READ);
}

void Tab1Core::PutWrite(int nAddress, int nRegister, const int* pWords, int nCount)
{
    m_TxBuf[0] = static_cast<uint8_t>(nAddress & 0xFF);
    m_TxBuf[1] = 0x10;
    m_TxBuf[2] = static_cast<uint8_t>((nRegister >> 8) & 0xFF);
    m_TxBuf[3] = static_cast<uint8_t>(nRegister & 0xFF);
    m_TxBuf[4] = 0x00;
    m_TxBuf[5] = static_cast<uint8_t>(nCount & 0xFF);
    m_TxBuf[6] = static_cast<uint8_t>((2 * nCount) & 0xFF);
    for (int j = 0; j < nCount; ++j) {
        m_TxBuf[7 + 2 * j] = static_cast<uint8_t>((pWords[j] >> 8) & 0xFF);
        m_TxBuf[8 + 2 * j] = static_cast<uint8_t>(pWords[j] & 0xFF);
    }
    PutFrame(7 + 2 * nCount, 8, REPLY_WRITE);
}

// ---- the identification probe ----------------------------------------------------

void Tab1Core::BuildIdentityStep(int nStep)
{
    m_bRequest[ReadIdentity] = 0;
    if (!IsSlaveAddress(m_nProbeAddr)) {
        EndRequest(ReadIdentity, ReqResult::Failed);
        return;
    }
    m_nResult[ReadIdentity] = ReqResult::Active;
    m_nProbeStep = nStep;
    m_nFrameKind = ReadIdentity;
    m_pFrameDrive = nullptr;
    switch (nStep) {
    case 0:
        PutRead(m_nProbeAddr, kRegIdent, kIdentWords);
        m_bRepeat = m_nRetry > 0 ? 1 : 0;  // started again after a bad reply
        break;
    case 1:
        PutRead(m_nProbeAddr, kRegOlderProbe, 1);
        break;
    default: {
        int* ident = m_pHost != nullptr ? m_pHost->Frame().m_Scan.nIdent : nullptr;
        const bool bSeries1 = ident != nullptr && (ident[5] & 0xFF) == 1;
        PutRead(m_nProbeAddr, bSeries1 ? kRegOlderPower1 : kRegOlderPower3, 2);
        break;
    }
    }
}

void Tab1Core::JudgeIdentity()
{
    if (m_bWriteFailed == 1) {
        EndRequest(ReadIdentity, ReqResult::Failed);
        return;
    }
    if (m_bBadReply == 1) {
        // Any bad reply starts the probe again from step 0; the three resends
        // are one budget for the whole probe.
        if (m_nRetry < kMaxResends) {
            ++m_nRetry;
            m_bRequest[ReadIdentity] = 1;
        } else {
            EndRequest(ReadIdentity, ReqResult::Failed);
        }
        return;
    }
    if (m_bTimeout == 1 || m_bReplyOk != 1 || m_pHost == nullptr) {
        EndRequest(ReadIdentity, ReqResult::Failed);
        return;
    }
    m_bReplyOk = 0;
    m_Arbiter.Taken(false);
    int* ident = m_pHost->Frame().m_Scan.nIdent;
    const bool bException = (m_RxBuf[1] & 0x80) != 0;
    switch (m_nProbeStep) {
    case 0:
        if (bException) {
            // The drive answered without identifying itself: no word of this
            // reply is kept; the older-series steps tell what it is.
            for (int i = 0; i < kIdentWords; ++i)
                ident[i] = 0;
        } else {
            for (int i = 0; i < kIdentWords; ++i)
                ident[i] = Word(m_RxBuf + 3 + 2 * i);
            if ((ident[5] & 0xF000) != 0) {
                EndRequest(ReadIdentity, ReqResult::Done);
                return;
            }
        }
        BuildIdentityStep(1);
        return;
    case 1:
        // Older series: a normal reply marks series index 1, an exception
        // series index 3; voltage class 1; bits 12-15 stay 0.
        ident[5] = bException ? 0x0103 : 0x0101;
        BuildIdentityStep(2);
        return;
    default:
        if (!bException) {
            // Power comes in 0.01 kW as an unsigned word; the record holds 0.1 kW.
            ident[3] = (Word(m_RxBuf + 3) & 0xFFFF) / 10;
            ident[4] = Word(m_RxBuf + 5);
        }
        EndRequest(ReadIdentity, ReqResult::Done);
        return;
    }
}

// ---- kinds 1 to 8 ------------------------------------------------------------------

void Tab1Core::BuildFrame(ReqKind k)
{
    CStandInfo& d = *m_pTarget;
    if (m_bResend == 1 && m_nFrameKind == k && m_pFrameDrive == m_pTarget) {
        // A resend repeats exactly the frame of the failed attempt.
        m_bRequest[k] = 0;
        m_bResend = 0;
        m_nTxLen = m_nFrameTxLen;
        m_nReplyLen = m_nFrameReplyLen;
        m_nReplyKind = m_nFrameReplyKind;
        m_bRepeat = 1;
        m_bSendPending = 1;
        NoteAsked(d);
        return;
    }
    m_bRequest[k] = 0;
    m_bResend = 0;
    m_nException[k] = 0;
    m_nFrameKind = k;
    m_pFrameDrive = &d;
    Clear<FrameContent>();
    if (!IsSlaveAddress(d.m_nAddress)) {
        EndRequest(k, ReqResult::Failed);
        return;
    }
    bool bBuilt = false;
    switch (k) {
    case ReadMonitor: bBuilt = BuildMonitorRead(d); break;
    case ReadMonitorWindow: bBuilt = BuildWindowRead(d); break;
    case ReadControlBlock: bBuilt = BuildControlRead(d); break;
    case ReadParams: bBuilt = BuildParamsRead(d); break;
    case WriteControl: bBuilt = BuildControlWrite(d); break;
    case WriteParam: bBuilt = BuildParamWrite(d); break;
    case WriteParams: bBuilt = BuildParamsWrite(d); break;
    case ReadRegisterBlock: bBuilt = BuildRegisterBlockRead(d); break;
    default: break;
    }
    if (!bBuilt) {
        EndRequest(k, ReqResult::Failed);
        return;
    }
    m_nResult[k] = ReqResult::Active;
    NoteAsked(d);
}

void Tab1Core::NoteAsked(CStandInfo& d)
{
    if (m_pHost == nullptr)
        return;
    m_pHost->OnDriveAsked(d);
    if (IsCommandFrame() && (m_nFrameCommand & CW_RUN) != 0)
        m_pHost->OnRunSent(d);
}

bool Tab1Core::BuildMonitorRead(const CStandInfo& d)
{
    m_nFrameCount = kMonitorWords;
    PutRead(d.m_nAddress, kRegMonitor, kMonitorWords);
    return true;
}

bool Tab1Core::BuildWindowRead(const CStandInfo& d)
{
    // The window is cut at its group's end; it is stored from the flat
    // index of its first parameter, both fixed now.
    const int group = d.m_nWindowGroup;
    const int index = d.m_nWindowIndex;
    const int flat = d.GetFlatIndex(group, index);
    const int count = std::min({d.m_nWindowLength & 0xFF, kWindowMax, d.GetGroupSize(group) - index});
    if (!d.IsParamInSet(group, index) || flat < 0 || count <= 0 ||
        flat + count > CStandInfo::PARAM_VALUES)
        return false;
    m_nFrameGroup = group;
    m_nFrameIndex = index;
    m_nFrameFlat = flat;
    m_nFrameCount = count;
    PutRead(d.m_nAddress, (group << 8) | index, count);
    return true;
}

bool Tab1Core::BuildControlRead(const CStandInfo& d)
{
    m_nFrameCount = kControlWords;
    PutRead(d.m_nAddress, kRegControl, kControlWords);
    return true;
}

bool Tab1Core::BuildParamsRead(const CStandInfo& d)
{
    const int count = std::min(m_nEnd - m_nIndex, kParamBlockMax);
    if (count <= 0 || !d.IsParamInSet(m_nGroup, m_nIndex) ||
        !d.IsParamInSet(m_nGroup, m_nIndex + count - 1))
        return false;
    m_nFrameGroup = m_nGroup;
    m_nFrameIndex = m_nIndex;
    m_nFrameCount = count;
    PutRead(d.m_nAddress, (m_nGroup << 8) | m_nIndex, count);
    return true;
}

bool Tab1Core::BuildControlWrite(const CStandInfo& d)
{
    if (m_bSaveFrame == 1) {
        const int one = 1;
        m_bFrameSave = 1;
        m_nFrameCount = 1;
        PutWrite(d.m_nAddress, kRegSave, &one, 1);
    } else {
        m_nFrameCommand = d.m_nControl[0];
        m_nFrameCount = kControlWriteWords;
        PutWrite(d.m_nAddress, kRegControl, d.m_nControl, kControlWriteWords);
    }
    return true;
}

bool Tab1Core::BuildParamWrite(const CStandInfo& d)
{
    if (!d.IsParamInSet(m_nGroup, m_nIndex))
        return false;
    m_nFrameGroup = m_nGroup;
    m_nFrameIndex = m_nIndex;
    m_nFrameCount = 1;
    PutWrite(d.m_nAddress, (m_nGroup << 8) | m_nIndex, &m_nWriteWord, 1);
    return true;
}

bool Tab1Core::BuildParamsWrite(const CStandInfo& d)
{
    if (m_nBlock < 1 || m_nBlock > kWriteBlockMax || !d.IsParamInSet(m_nGroup, m_nIndex) ||
        !d.IsParamInSet(m_nGroup, m_nIndex + m_nBlock - 1))
        return false;
    int words[kWriteBlockMax] = {};
    for (int j = 0; j < m_nBlock; ++j)
        words[j] = d.GetParam(m_nGroup, m_nIndex + j);
    m_nFrameGroup = m_nGroup;
    m_nFrameIndex = m_nIndex;
    m_nFrameCount = m_nBlock;
    PutWrite(d.m_nAddress, (m_nGroup << 8) | m_nIndex, words, m_nBlock);
    return true;
}

bool Tab1Core::BuildRegisterBlockRead(const CStandInfo& d)
{
    if (m_pHost == nullptr)
        return false;
    const MainFrameState& frame = m_pHost->Frame();
    const int length = std::clamp(frame.m_nWaveLength, 0, MainFrameState::WAVE_REGS);
    const int done = frame.m_nWaveDone;
    const int count = std::min(length - done, kWaveBlockMax);
    if (done < 0 || count <= 0)
        return false;
    m_nFrameIndex = done;
    m_nFrameCount = count;
    PutRead(d.m_nAddress, (frame.m_nWaveAddress + done) & 0xFFFF, count);
    return true;
}

void Tab1Core::JudgeFrame(ReqKind k)
{
    if (!TakeReply(k))
        return;
    CStandInfo& d = *m_pFrameDrive;
    const bool bException = (m_RxBuf[1] & 0x80) != 0;
    m_nException[k] = bException ? m_RxBuf[2] : 0;
    const uint8_t* words = m_RxBuf + 3;
    switch (k) {
    case ReadMonitor: StoreMonitor(d, bException, words); return;
    case ReadMonitorWindow: StoreWindow(d, bException, words); return;
    case ReadControlBlock: StoreControlBlock(d, bException, words); return;
    case ReadParams: StoreParams(d, bException, words); return;
    // A normal reply accepts a write, an exception refuses it (m_nException tells which).
    case WriteControl: EndRequest(k, ReqResult::Done); return;
    case WriteParam: EndRequest(k, ReqResult::Done); return;
    case WriteParams: EndRequest(k, ReqResult::Done); return;
    case ReadRegisterBlock: StoreRegisterBlock(bException, words); return;
    default: EndRequest(k, ReqResult::Failed); return;
    }
}

bool Tab1Core::TakeReply(ReqKind k)
{
    // The reply belongs to the frame built for this kind and drive; anything
    // else (a frame of a cancelled operation) is not taken.
    if (m_nFrameKind != k || m_pFrameDrive != m_pTarget) {
        if (m_bReplyOk == 1)
            NoteTaken(k, false);
        EndRequest(k, ReqResult::Failed);
        return false;
    }
    CStandInfo& d = *m_pFrameDrive;
    if (m_bWriteFailed == 1) {
        // The port refused the frame: the drive is not to blame, and
        // sending it again would meet the same port.
        EndRequest(k, ReqResult::Failed);
        return false;
    }
    if (m_bBadReply == 1) {
        if (m_nRetry < kMaxResends) {
            ++m_nRetry;
            m_bRequest[k] = 1;
            m_bResend = 1;
        } else {
            EndRequest(k, ReqResult::Failed);
            if (m_pHost != nullptr)
                m_pHost->OnDriveSilent(d);
        }
        return false;
    }
    if (m_bTimeout == 1) {
        EndRequest(k, ReqResult::Failed);
        if (m_pHost != nullptr)
            m_pHost->OnDriveSilent(d);
        return false;
    }
    if (m_bReplyOk != 1) {
        EndRequest(k, ReqResult::Failed);
        return false;
    }
    // Parameter values carry a mark each, so words not yet confirmed are
    // stored as such. The command and monitor blocks and the wave page's
    // registers have none: words that may be another request's are not
    // stored there but read again, as are any the arbiter has in doubt.
    const Trust trust = m_Arbiter.AcceptedTrust();
    const bool bMarked = k == ReadParams || k == ReadMonitorWindow;
    m_bReplyInDoubt = trust == Trust::InDoubt || (trust == Trust::Unconfirmed && !bMarked) ? 1 : 0;
    m_bReplyUnconfirmed = trust == Trust::Unconfirmed && bMarked ? 1 : 0;
    NoteTaken(k, m_bReplyInDoubt == 0);
    return true;
}

void Tab1Core::NoteTaken(ReqKind k, bool bStored)
{
    m_bReplyOk = 0;
    m_Arbiter.Taken(bStored);
    if (!bStored || m_pFrameDrive == nullptr || m_pHost == nullptr)
        return;
    const int at = ListIndexOf(m_pFrameDrive);
    if (at < 0)
        return;
    StoredReply& r = m_Stored[static_cast<size_t>(m_nStoredNext)];
    m_nStoredNext = (m_nStoredNext + 1) % kStoredMax;
    r = {m_nSendTag, k, m_pFrameDrive, m_pHost->Frame().GetInverterSerial(static_cast<unsigned>(at)),
         m_nFrameGroup, m_nFrameIndex, m_nFrameCount, m_nFrameFlat};
}

void Tab1Core::StoreMonitor(CStandInfo& d, bool bException, const uint8_t* words)
{
    if (!bException && m_bReplyInDoubt == 0) {
        for (int i = 0; i < kMonitorWords; ++i)
            d.m_nStatus[i] = Word(words + 2 * i);
        if (m_pHost != nullptr)
            m_pHost->OnMonitorRead(d);
    }
    EndRequest(ReadMonitor, ReqResult::Done);
}

void Tab1Core::StoreWindow(CStandInfo& d, bool bException, const uint8_t* words)
{
    if (bException) {
        EndRequest(ReadMonitorWindow, ReqResult::Failed);
        return;
    }
    // A reply in doubt leaves the values to be read again; a read that was
    // under way when an import asked for the download does not overwrite
    // the imported values.
    if (m_bReplyInDoubt == 1) {
        MarkInDoubt(d, m_nFrameFlat, m_nFrameCount);
        d.m_bReqReread = 1;
        EndRequest(ReadMonitorWindow, ReqResult::Done);
        return;
    }
    for (int j = 0; j < m_nFrameCount && d.m_bReqDownload == 0; ++j) {
        d.m_nParam[m_nFrameFlat + j] = Word(words + 2 * j);
        d.m_bParamUnread[m_nFrameFlat + j] = ReadMark();
    }
    EndRequest(ReadMonitorWindow, ReqResult::Done);
}

void Tab1Core::StoreControlBlock(CStandInfo& d, bool bException, const uint8_t* words)
{
    if (m_bReplyInDoubt == 1)
        d.m_bReqControlBlock = 1;  // read again
    else if (!bException)
        for (int i = 0; i < kControlWords; ++i)
            d.m_nControl[i] = Word(words + 2 * i);
    EndRequest(ReadControlBlock, ReqResult::Done);
}

void Tab1Core::StoreParams(CStandInfo& d, bool bException, const uint8_t* words)
{
    if (bException) {
        // Nothing stored; the reading goes on with the next block.
        m_Refused.push_back(
            {m_nFrameGroup, m_nFrameIndex, m_nFrameCount, m_nException[ReadParams]});
    } else {
        for (int j = 0; j < m_nFrameCount; ++j) {
            // Only values of the drive's own set are stored (a drive without
            // one maps every parameter onto flat index 0, F0-00's place), and
            // a group refresh or a download's read-back does not read over
            // imported values that wait for their download.
            if (!d.IsParamInSet(m_nFrameGroup, m_nFrameIndex + j) ||
                ((m_bRefreshingGroup == 1 || m_bRereading == 1 || m_bDownloading == 1) && d.m_bReqDownload == 1))
                continue;
            const int flat = d.GetFlatIndex(m_nFrameGroup, m_nFrameIndex + j);
            if (flat < 0 || flat >= CStandInfo::PARAM_VALUES)
                continue;
            if (m_bReplyInDoubt == 1) {
                // Maybe another block's words: not stored, read again.
                d.m_bParamUnread[flat] = CStandInfo::PARAM_IN_DOUBT;
                d.m_bReqReread = 1;
                continue;
            }
            d.m_nParam[flat] = Word(words + 2 * j);
            d.m_bParamUnread[flat] = ReadMark();
        }
    }
    m_nIndex = m_nFrameIndex + m_nFrameCount;
    m_nException[ReadParams] = 0;
    if (m_nIndex >= m_nEnd) {
        EndRequest(ReadParams, ReqResult::Done);
    } else {
        // The next block, with three resends of its own.
        m_nRetry = 0;
        m_bRequest[ReadParams] = 1;
    }
}

void Tab1Core::StoreRegisterBlock(bool bException, const uint8_t* words)
{
    if (bException || m_pHost == nullptr) {
        EndRequest(ReadRegisterBlock, ReqResult::Failed);
        return;
    }
    MainFrameState& frame = m_pHost->Frame();
    if (m_bReplyInDoubt == 1) {
        // Maybe another request's words: the same block is read again, a
        // few times at most (a live signal may repeat its own past words).
        if (++m_nDoubtReads > kMaxResends) {
            m_nDoubtReads = 0;
            EndRequest(ReadRegisterBlock, ReqResult::Failed);
            return;
        }
        m_nRetry = 0;
        m_bRequest[ReadRegisterBlock] = 1;
        return;
    }
    m_nDoubtReads = 0;
    for (int j = 0; j < m_nFrameCount; ++j)
        frame.m_nWave[m_nFrameIndex + j] = Word(words + 2 * j);
    frame.m_nWaveDone = m_nFrameIndex + m_nFrameCount;
    if (frame.m_nWaveDone < std::clamp(frame.m_nWaveLength, 0, MainFrameState::WAVE_REGS)) {
        m_nRetry = 0;
        m_bRequest[ReadRegisterBlock] = 1;
    } else {
        EndRequest(ReadRegisterBlock, ReqResult::Done);
    }
}
