#include "link/Tab1Core.h"

#include <algorithm>
#include <cstring>

#include "app/SlaveAddress.h"
#include "catalogue/NumberText.h"
#include "link/PortMap.h"

namespace {

// Where the link's tick counters stop counting.
constexpr int kCountCap = 1 << 16;

}  // namespace

Tab1Core::Tab1Core(ISerialControl& comm, const CommSetting& commSet) : m_comm(comm), m_CommSet(commSet)
{
    ResetLink();
    m_comm.SetOnComm([this] { OnCommEvent(); });
}

Tab1Core::~Tab1Core()
{
    m_comm.SetOnComm(nullptr);
}

void Tab1Core::OnTimer(int nIDEvent)
{
    if (nIDEvent != 1)
        return;
    RefreshInfoList();
    ScheduleRequests();
    SettleReply();
    RunTransaction();
    SendFrame();
    CheckReply();
    ++m_nRefreshTicks;
}

std::string Tab1Core::SettingsText(const CommSetting& set)
{
    return set.strBaud + "," + set.strParity + "," + set.strDataBits + "," + set.strStopBits;
}

bool Tab1Core::TakeSettingsText(const std::string& text, CommSetting& set)
{
    SerialSettings s;
    if (!ParseSerialSettings(text, s))
        return false;
    set.strBaud = IntText(s.nBaud);
    set.strParity = std::string(1, s.cParity);
    set.strDataBits = IntText(s.nDataBits);
    set.strStopBits = IntText(s.nStopBits);
    return true;
}

std::string Tab1Core::PortRetryLine(const std::string& reason)
{
    if (reason.empty())
        return kPortRetryText + 1;  // the sentence alone, without its leading blank
    return reason + (reason.back() == '.' ? "" : ".") + kPortRetryText;
}

void Tab1Core::OpenPort()
{
    const std::string strSettings = SettingsText(m_CommSet);
    ClosePort();

    if (m_CommSet.nPort < 0 || m_CommSet.nPort >= PortMap::kPorts) {
        Notify("The serial port number " + IntText(m_CommSet.nPort + 1) +
               " is outside COM1 to COM8; the port stays closed.");
        return;
    }
    m_comm.SetCommPort(static_cast<short>(m_CommSet.nPort + 1));
    m_comm.SetInBufferSize(512);
    m_comm.SetOutBufferSize(256);
    m_comm.SetOutBufferCount(0);
    if (!m_comm.GetPortOpen() && !m_comm.SetPortOpen(true)) {
        ReportPortFailure(m_comm.GetLastError());
        return;
    }
    NotePortOpened();
    m_bWriteFailLogged = 0;
    m_comm.SetInputLen(0);
    m_comm.SetInputMode(COMM_INPUT_BINARY);
    m_comm.SetRThreshold(0);
    if (!m_comm.SetSettings(strSettings)) {
        Notify(m_comm.GetLastError());
        KeepPortSettings();
        return;
    }
    if (m_opened)
        m_opened(m_CommSet.nPort, strSettings);
}

void Tab1Core::ClosePort()
{
    if (m_comm.GetPortOpen())
        m_comm.SetPortOpen(false);
    EndHold();
    m_bPortUp = 0;  // closed on purpose: not lost
}

void Tab1Core::ResetLink()
{
    Clear<LinkTransaction>();
    EndHold();
    ResetEngineState();
}

int Tab1Core::WireTicks(int nLen, const SerialSettings& s)
{
    if (nLen <= 0 || s.nBaud <= 0)
        return 0;
    // nLen characters take nLen * bits * 1000 / baud ms; ticks = ceil(ms / 50).
    const long long num = static_cast<long long>(nLen) * WireBitsPerChar(s) * (1000 / kTickMs);
    return static_cast<int>((num + s.nBaud - 1) / s.nBaud);
}

int Tab1Core::WireUs(int nLen, const SerialSettings& s)
{
    if (nLen <= 0 || s.nBaud <= 0)
        return 0;
    return static_cast<int>(static_cast<long long>(nLen) * WireBitsPerChar(s) * 1000000LL / s.nBaud);
}

int Tab1Core::TimeoutTicks(int nTxLen, const SerialSettings& s)
{
    return std::max(3, 2 + WireTicks(nTxLen, s));
}

void Tab1Core::StartHold(int nQuietTicks)
{
    m_bHold = 1;
    m_nQuietTicks = nQuietTicks;
    m_nHeldTicks = 0;
}

void Tab1Core::EndHold()
{
    Clear<LinkHold>();
}

bool Tab1Core::MayAsk(const CStandInfo& d, ReqKind k) const
{
    return m_bGuardOn != 1 || !IsSlaveAddress(d.m_nAddress) ||
           m_Guard.MayStart(d.m_nAddress, IsWriteKind(k) ? 0x10 : 0x03);
}

void Tab1Core::DropPendingFrame()
{
    m_bSendPending = 0;
    m_bReplyOk = 0;
    m_bBadReply = 0;
    m_bWriteFailed = 0;
    m_bTimeout = 1;
}

bool Tab1Core::KeepHold()
{
    // 1. Whatever came is read and thrown away.
    DrainUnawaited();
    // 2. The last frame's reply is overdue twice over and the line is quiet.
    if (IsHoldOver()) {
        EndHold();
        return false;
    }
    // 3. A frame held too long is not sent: it ends as a time-out.
    if (m_bSendPending != 1) {
        m_nHeldTicks = 0;
    } else if (++m_nHeldTicks >= kHoldLimitTicks) {
        DropPendingFrame();
        m_nHeldTicks = 0;
    }
    return true;
}

bool Tab1Core::IsHoldOver() const
{
    return m_nSentTicks >= 2 * m_nTimeoutTicks && m_nQuietTicks >= m_nTimeoutTicks;
}

void Tab1Core::DrainUnawaited()
{
    if (m_comm.GetInBufferCount() > 0)
        NoteUnawaited(m_comm.GetInput());
}

void Tab1Core::NoteUnawaited(const std::vector<uint8_t>& bytes)
{
    if (bytes.empty())
        return;
    if (m_bHold == 1)
        m_nQuietTicks = 0;  // thrown away, and the line is not quiet
    if (m_bReplyOk == 1)
        NoteAfterReply(bytes);  // an accepted reply not yet taken may have a second frame
    else
        NoteStray(bytes);
}

bool Tab1Core::KeepForSlave()
{
    if (m_bGuardOn != 1 || m_Guard.MaySend(m_TxBuf, m_nTxLen)) {
        m_nGuardTicks = 0;
        return false;
    }
    // Kept back until its slave is clear; one that never falls quiet ends
    // the frame as a time-out unsent.
    if (++m_nGuardTicks >= kGuardLimitTicks) {
        DropPendingFrame();
        m_nGuardTicks = 0;
    }
    return true;
}

void Tab1Core::SendFrame()
{
    if (!m_comm.GetPortOpen())
        return;
    if (m_bHold == 1 && KeepHold())
        return;
    if (m_bSendPending != 1)
        return;

    // Only a frame that fits the send buffer and can carry an address, a
    // function code and a CRC goes out; anything else ends as a bad reply.
    const bool bSane = m_nTxLen >= 4 && m_nTxLen <= kTxBufSize && m_nReplyLen >= kExceptionLen &&
                       m_nReplyLen <= kRxBufSize;
    if (bSane && KeepForSlave())
        return;

    SerialSettings s;
    if (!ParseSerialSettings(m_comm.GetSettings(), s))
        s = SerialSettings{};

    // What still waits in the input answers nothing: whose it was is noted.
    if (m_bGuardOn == 1 && m_comm.GetInBufferCount() > 0)
        NoteStray(m_comm.GetInput());
    m_comm.SetInBufferCount(0);
    m_comm.SetRThreshold(static_cast<short>(bSane ? m_nReplyLen : 0));
    m_bReplyOk = 0;
    m_bBadReply = 0;
    m_bTimeout = 0;
    m_bWriteFailed = 0;
    m_bSecondFrame = 0;
    m_nSettleTicks = 0;
    m_bSettleTick = 0;
    m_bReplyWaits = 0;
    m_bSendPending = 0;
    if (!bSane) {
        m_bWaiting = 0;
        m_bBadReply = 1;
        return;
    }
    m_bWaiting = 1;
    m_nWaitTicks = 0;
    m_nTimeoutTicks = TimeoutTicks(m_nTxLen, s);
    // A second frame would begin 3.5 characters after the reply, and show
    // with its first character; two more and 2 ms spare.
    m_nReplyEndUs = WireUs(m_nTxLen + m_nReplyLen, s);
    m_nSecondFrameUs = WireUs(6, s) + 2000;
    m_nWaitLimitTicks = m_bGuardOn == 1 ? m_Guard.WaitTicks(m_TxBuf[0], m_nTimeoutTicks) : m_nTimeoutTicks;
    m_nRxTicks = 0;
    m_nRxLimitTicks = WireTicks(m_nReplyLen, s) + 3;
    m_nSentTicks = 0;
    m_Guard.Sent(m_TxBuf, m_nTxLen);
    if (!m_comm.SetOutput(std::vector<uint8_t>(m_TxBuf, m_TxBuf + m_nTxLen)))
        WriteFailed();
}

void Tab1Core::OnCommEvent()
{
    switch (m_comm.GetCommEvent()) {
    case COMM_EV_RECEIVE:
        ReadReply();
        break;
    case COMM_EV_WRITE_ERROR:
        if (m_bWaiting == 1)
            WriteFailed();
        break;
    default:
        break;
    }
}

void Tab1Core::WriteFailed()
{
    // The drive never heard the frame: no resend and no time-out, which
    // would count as the drive's silence.
    m_bWaiting = 0;
    m_bReplyOk = 0;
    m_bBadReply = 0;
    m_bTimeout = 0;
    m_bWriteFailed = 1;
    m_Guard.Answered(m_TxBuf[0]);  // nothing of it reached the drive
    if (m_bWriteFailLogged == 0 && m_pHost != nullptr) {
        m_bWriteFailLogged = 1;
        m_pHost->AddLog(m_comm.GetLastError());
    }
}

int Tab1Core::StoreReply(const std::vector<uint8_t>& bytes)
{
    const int n = static_cast<int>(std::min(bytes.size(), static_cast<size_t>(kRxBufSize)));
    if (n > 0)
        std::memcpy(m_RxBuf, bytes.data(), static_cast<size_t>(n));
    m_nRxLen = n;
    return n;
}

bool Tab1Core::IsExpectedReply(int n) const
{
    if (n < kExceptionLen || n > kRxBufSize || m_nTxLen < 4 || m_RxBuf[0] != m_TxBuf[0])
        return false;
    if (Crc16(m_RxBuf, n) != 0)
        return false;
    const uint8_t func = m_TxBuf[1];
    if (m_RxBuf[1] == static_cast<uint8_t>(func + 0x80))
        return n == kExceptionLen;
    if (m_RxBuf[1] != func || n != m_nReplyLen)
        return false;
    switch (m_nReplyKind) {
    case REPLY_READ:
        return m_RxBuf[2] == n - 5;
    case REPLY_WRITE:
        return n == 8 && m_nTxLen >= 6 && std::memcmp(m_RxBuf + 2, m_TxBuf + 2, 4) == 0;
    default:
        return true;
    }
}

void Tab1Core::ReadReply()
{
    // The control returns every waiting byte; a burst longer than the buffer
    // keeps only its first kRxBufSize bytes, and is judged by its full length.
    const std::vector<uint8_t> bytes = m_comm.GetInput();
    if (m_bHold == 1 || m_bReplyOk == 1) {
        NoteUnawaited(bytes);  // dropped
        return;
    }
    StoreReply(bytes);
    if (m_bWaiting == 1)
        JudgeReply(bytes);
    else
        NoteStray(bytes);  // kept in m_RxBuf, never judged
}

void Tab1Core::JudgeReply(const std::vector<uint8_t>& bytes)
{
    const int n = static_cast<int>(bytes.size());
    const bool bFits = n <= kRxBufSize;
    if (bFits && IsExpectedReply(n)) {
        m_bReplyOk = 1;
        const bool bOnTime = m_nWaitTicks <= m_nTimeoutTicks;
        // A slave that has sent frames out of turn gets a tick more.
        m_bSettleTick = m_Guard.LateTicks(m_TxBuf[0]) > 0 ? 1 : 0;
        m_Guard.Accepted(m_TxBuf[0], bOnTime);
    } else {
        m_bBadReply = 1;
        NoteFrames(bytes, m_TxBuf[0]);
    }
    m_bWaiting = 0;
    // After a bad reply, or one accepted for a repeated frame, the line
    // is held: the reply still owed may come yet. So it is after a reply
    // that came later than its time-out (awaited longer from a late slave):
    // more of the slave's late frames may follow it.
    const bool bLate = m_bGuardOn == 1 && m_nWaitTicks > m_nTimeoutTicks;
    if (m_bBadReply == 1 || m_bRepeat == 1 || bLate)
        StartHold(0);
}

void Tab1Core::EndBadReply()
{
    const std::vector<uint8_t> bytes = m_comm.GetInput();
    StoreReply(bytes);
    NoteFrames(bytes, m_TxBuf[0]);
    m_bReplyOk = 0;
    m_bBadReply = 1;
    m_bWaiting = 0;
    StartHold(0);
}

void Tab1Core::NoteStray(const std::vector<uint8_t>& bytes)
{
    NoteFrames(bytes, -1);
}

int Tab1Core::WholeFrameLength(const uint8_t* p, int n)
{
    uint16_t crc = 0xFFFF;
    for (int i = 0; i < n; ++i) {
        crc = Crc16Step(crc, p[i]);
        if (crc == 0 && i + 1 >= kExceptionLen)
            return i + 1;
    }
    return 0;
}

int Tab1Core::NoteFrames(const std::vector<uint8_t>& bytes, int nAwaited, int nWatched)
{
    // Whole frames (the CRC over them comes to 0) are taken one after the
    // other; each came out of turn (a whole frame of the awaited slave among
    // bytes judged bad answers something else). Where no whole frame begins,
    // the bytes are a spoilt frame of the slave they begin with (the rest is
    // its): the awaited slave's first answers its request, as far as can be
    // told (not of a slave known to answer late or twice); or they are a
    // noise byte that is passed over.
    const int n = static_cast<int>(bytes.size());
    bool bAnswered = false;
    int nOfWatched = 0;
    for (int start = 0; start < n;) {
        const uint8_t* p = bytes.data() + start;
        const int whole = WholeFrameLength(p, n - start);
        const int len = whole > 0 ? whole : n - start;
        if (!bAnswered && whole == 0 && p[0] == nAwaited && m_Guard.LateTicks(nAwaited) == 0) {
            m_Guard.Answered(nAwaited);
            bAnswered = true;
        } else {
            const int slave = m_Guard.OutOfTurn(p, len);
            if (slave < 0 && whole == 0) {
                ++start;  // noise
                continue;
            }
            if (slave >= 0 && slave == nWatched)
                ++nOfWatched;
        }
        start += len;
    }
    return nOfWatched;
}

void Tab1Core::NoteAfterReply(const std::vector<uint8_t>& bytes)
{
    if (NoteFrames(bytes, -1, m_RxBuf[0]) > 0)
        m_bSecondFrame = 1;
}

void Tab1Core::ListenOutOfTurn()
{
    if (m_bGuardOn != 1 || m_bWaiting == 1 || m_bHold == 1 || !m_comm.GetPortOpen())
        return;
    DrainUnawaited();
}

bool Tab1Core::EndedTooNearTheTick() const
{
    const long long sinceSendUs = static_cast<long long>(m_nSentTicks) * kTickMs * 1000;
    return sinceSendUs - m_nReplyEndUs < m_nSecondFrameUs;
}

void Tab1Core::SettleReply()
{
    m_bReplyWaits = 0;
    if (m_bGuardOn != 1 || m_bReplyOk != 1)
        return;
    // Bytes short of the receive threshold still wait in the input.
    DrainUnawaited();
    // Two frames of one slave for one request: which answered it cannot be
    // told, so neither is taken, and the request goes again after the hold.
    // So too when the line does not fall quiet after the reply.
    const bool bNoisy = m_bHold == 1 && !IsHoldOver() && ++m_nSettleTicks >= kHoldLimitTicks;
    if (m_bSecondFrame == 1 || bNoisy) {
        m_bSecondFrame = 0;
        m_nSettleTicks = 0;
        m_bReplyOk = 0;
        m_bBadReply = 1;
        StartHold(0);
        return;
    }
    // A reply the line is held after is taken once the hold is over; any
    // other once it has settled.
    if (m_bHold == 1) {
        m_bReplyWaits = IsHoldOver() ? 0 : 1;
        if (m_bReplyWaits == 0) {
            m_nSettleTicks = 0;
            EndHold();
        }
    } else if (m_bSettleTick == 1) {
        m_bSettleTick = 0;
        m_bReplyWaits = 1;
    } else if (EndedTooNearTheTick()) {
        m_bReplyWaits = 1;
    }
}

void Tab1Core::CheckReply()
{
    if (m_nWaitTicks != 0 && m_bWaiting == 1) {
        const int c = m_comm.GetInBufferCount();
        if (c == m_nLastInCount) {
            if (c != 0) {
                ReadReply();  // the count did not change for a whole tick
            } else if (m_nWaitTicks >= m_nWaitLimitTicks) {
                m_bTimeout = 1;
                m_bWaiting = 0;
                m_bReplyOk = 0;
                // The slave owes the reply (the guard keeps it apart); with
                // the guard off the whole line is held.
                if (m_bGuardOn != 1)
                    StartHold(m_nSentTicks);  // no byte since the frame went out
            }
        } else {
            // Still arriving. More bytes than the reply asked for, or longer
            // than the reply's own time on the wire allows, cannot end well.
            ++m_nRxTicks;
            if (c > m_nReplyLen || m_nRxTicks > m_nRxLimitTicks)
                EndBadReply();
        }
        m_nLastInCount = c;
    } else {
        m_nLastInCount = 0;
        ListenOutOfTurn();
    }
    if (m_bWaiting == 1)
        ++m_nWaitTicks;
    // Both counters need only reach twice the longest time-out.
    m_nSentTicks = std::min(m_nSentTicks + 1, kCountCap);
    m_nQuietTicks = std::min(m_nQuietTicks + 1, kCountCap);
    m_Guard.Tick();
}

uint16_t Tab1Core::Crc16Step(uint16_t crc, uint8_t byte)
{
    crc = static_cast<uint16_t>(crc ^ byte);
    for (int bit = 0; bit < 8; ++bit) {
        const bool lsb = (crc & 1u) != 0;
        crc = static_cast<uint16_t>(crc >> 1);
        if (lsb)
            crc = static_cast<uint16_t>(crc ^ 0xA001u);
    }
    return crc;
}

uint16_t Tab1Core::Crc16(const uint8_t* pData, int nLen)
{
    uint16_t crc = 0xFFFF;
    for (int i = 0; i < nLen; ++i)
        crc = Crc16Step(crc, pData[i]);
    return crc;
}

void Tab1Core::Notify(const std::string& text)
{
    if (m_notice && !text.empty())
        m_notice(text);
}
