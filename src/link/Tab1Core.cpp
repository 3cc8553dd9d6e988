#include "link/Tab1Core.h"

#include <algorithm>
#include <cstring>

#include "app/SlaveAddress.h"
#include "catalogue/NumberText.h"
#include "link/ModbusCrc.h"
#include "link/PortMap.h"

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
    m_Arbiter.RearmUnaskedNotice();  // frames nobody asked for are told again on this opening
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
    m_Arbiter.EndHold();
    m_bPortUp = 0;  // closed on purpose: not lost
}

void Tab1Core::ResetLink()
{
    Clear<LinkTransaction>();
    m_Arbiter.EndHold();
    m_Arbiter.Dropped();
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
    return std::max(line_bounds::kMinTimeoutTicks, 2 + WireTicks(nTxLen, s));
}

bool Tab1Core::MayAsk(const CStandInfo& d, ReqKind k) const
{
    if (!IsSlaveAddress(d.m_nAddress) || IsWriteKind(k))
        return true;
    if (CommandWaits(d) && m_Arbiter.KeepsReadsBack(d.m_nAddress))
        return false;
    return m_Arbiter.MayStart(d.m_nAddress, false);
}

bool Tab1Core::CommandWaits(const CStandInfo& d)
{
    return d.m_bControlChanged != 0 || d.m_bReqWriteControl != 0;
}

bool Tab1Core::IsCommandWaiting() const
{
    return m_pFrameDrive != nullptr && CommandWaits(*m_pFrameDrive);
}

bool Tab1Core::IsCommandFrame() const
{
    return m_nFrameKind == ReqKind::WriteControl && m_bFrameSave == 0;
}

bool Tab1Core::IsLineQuiet() const
{
    return m_Arbiter.Quiet(QuietUs(), m_SendSettings.nBaud, WireBitsPerChar(m_SendSettings));
}

void Tab1Core::DropPendingFrame()
{
    m_bSendPending = 0;
    m_bReplyOk = 0;
    m_bBadReply = 0;
    m_bWriteFailed = 0;
    m_bTimeout = 1;
}

void Tab1Core::SendFrame()
{
    if (!m_comm.GetPortOpen() || IsLineKept() || m_bSendPending != 1 || WaitsForQuiet())
        return;
    // Only a frame that fits the send buffer and can carry an address, a
    // function code and a CRC goes out; anything else ends as a bad reply.
    const bool bSane = m_nTxLen >= 4 && m_nTxLen <= kTxBufSize && m_nReplyLen >= kExceptionLen &&
                       m_nReplyLen <= kRxBufSize;
    // Kept back while its slave owes a reply it could be taken for: within
    // the arbiter's bounds, so it stays pending.
    if (bSane && !m_Arbiter.MaySend(m_TxBuf, m_nTxLen, IsCommandFrame()))
        return;
    PutOnLine(bSane);
}

bool Tab1Core::IsLineKept()
{
    switch (m_Arbiter.Hold(m_bSendPending == 1, QuietUs())) {
    case HoldStep::Held:
        Listen();
        return true;
    case HoldStep::DropFrame:
        DropPendingFrame();
        Listen();
        return true;
    case HoldStep::Free:
        break;
    }
    return false;
}

bool Tab1Core::WaitsForQuiet()
{
    // A frame still arriving on the line: sending now would collide with it
    // on the two-wire line. The frame waits, at most kHoldLimitTicks.
    if (m_comm.GetInBufferCount() > 0 && !IsLineQuiet()) {
        if (++m_nBusyTicks >= kHoldLimitTicks) {
            m_nBusyTicks = 0;
            DropPendingFrame();
        }
        return true;
    }
    m_nBusyTicks = 0;
    // What waits in the input answers nothing of the frame to go: the
    // arbiter hears whose it was first (a late reply answers its own request).
    if (m_comm.GetInBufferCount() > 0) {
        const std::vector<uint8_t> bytes = m_comm.GetInput();
        m_Arbiter.Unawaited(bytes.data(), static_cast<int>(bytes.size()));
    }
    return false;
}

void Tab1Core::PutOnLine(bool bSane)
{
    SerialSettings s;
    if (!ParseSerialSettings(m_comm.GetSettings(), s))
        s = SerialSettings{};
    m_comm.SetInBufferCount(0);
    m_Carry.clear();
    m_comm.SetRThreshold(static_cast<short>(bSane ? m_nReplyLen : 0));
    m_bReplyOk = 0;
    m_bBadReply = 0;
    m_bTimeout = 0;
    m_bWriteFailed = 0;
    m_nSettleTicks = 0;
    m_bReplyWaits = 0;
    m_bSendPending = 0;
    if (!bSane) {
        m_bWaiting = 0;
        m_bBadReply = 1;
        return;
    }
    m_bWaiting = 1;
    m_nWaitTicks = 0;
    m_SendSettings = s;
    m_nTimeoutTicks = TimeoutTicks(m_nTxLen, s);
    m_nWaitLimitTicks = m_Arbiter.WaitTicks(m_TxBuf[0], m_nTimeoutTicks);
    m_nRxTicks = 0;
    m_nRxLimitTicks = WireTicks(m_nReplyLen, s) + 3;
    m_bEchoInDoubt =
        m_Arbiter.Sent(m_TxBuf, m_nTxLen, m_nReplyLen, m_nReplyKind, m_nTimeoutTicks, ++m_nSendTag) ? 1 : 0;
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
    m_Arbiter.NotSent();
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

void Tab1Core::TakeReplyBytes(const std::vector<uint8_t>& bytes, int at, int n)
{
    n = std::clamp(n, 0, kRxBufSize);
    if (at < 0 || at + n > static_cast<int>(bytes.size()))
        return;
    if (n > 0)
        std::memcpy(m_RxBuf, bytes.data() + at, static_cast<size_t>(n));
    m_nRxLen = n;
}

std::vector<uint8_t> Tab1Core::TakeInput()
{
    std::vector<uint8_t> bytes;
    bytes.swap(m_Carry);
    const std::vector<uint8_t> more = m_comm.GetInput();
    bytes.insert(bytes.end(), more.begin(), more.end());
    return bytes;
}

void Tab1Core::ReadReply(bool bEnded)
{
    // While the line is held or an accepted reply waits to be taken, what
    // comes is read once the line is quiet (Listen, SettleReply); so is what
    // nobody awaits, so that its frames are whole.
    if (m_bWaiting != 1)
        return;
    std::vector<uint8_t> bytes = TakeInput();
    // The reply's length reached in the middle of a longer frame (another
    // request's reply, late): it is judged whole, once it has come.
    const int rule = LineArbiter::FrameLengthByRule(bytes.data(), static_cast<int>(bytes.size()));
    if (!bEnded && rule > static_cast<int>(bytes.size()) && rule <= kRxBufSize) {
        m_Carry = std::move(bytes);
        m_nRxLimitTicks = std::max(m_nRxLimitTicks, WireTicks(rule, m_SendSettings) + 3);
        return;
    }
    JudgeReply(bytes);
}

void Tab1Core::JudgeReply(const std::vector<uint8_t>& bytes)
{
    // A burst longer than the buffer keeps only its first kRxBufSize bytes.
    StoreReply(bytes);
    switch (m_Arbiter.Hear(bytes.data(), static_cast<int>(bytes.size()))) {
    case Heard::Accepted:
        TakeReplyBytes(bytes, m_Arbiter.Offset(), m_Arbiter.Length());
        m_bReplyOk = 1;
        m_bWaiting = 0;
        break;
    case Heard::Passed:
        // The wait goes on, for the reply itself, and as long as the slave
        // has now been heard to answer late.
        m_nRxTicks = 0;
        m_nWaitLimitTicks = std::max(m_nWaitLimitTicks, m_Arbiter.WaitTicks(m_TxBuf[0], m_nTimeoutTicks));
        break;
    case Heard::Bad:
        m_bBadReply = 1;
        m_bWaiting = 0;
        break;
    }
}

void Tab1Core::EndBadReply()
{
    const std::vector<uint8_t> bytes = TakeInput();
    StoreReply(bytes);
    m_Arbiter.Spoilt(bytes.data(), static_cast<int>(bytes.size()));
    m_bReplyOk = 0;
    m_bBadReply = 1;
    m_bWaiting = 0;
}

void Tab1Core::EndWindow()
{
    m_bWaiting = 0;
    m_bReplyOk = 0;
    // A window that brought only another request's answer once more was
    // answered, badly: the request may go again.
    if (m_Arbiter.WindowEnded())
        m_bBadReply = 1;
    else
        m_bTimeout = 1;
}

void Tab1Core::Listen()
{
    if (m_bWaiting == 1 || m_bReplyOk == 1 || !m_comm.GetPortOpen() || m_comm.GetInBufferCount() <= 0 ||
        !IsLineQuiet())
        return;
    const std::vector<uint8_t> bytes = m_comm.GetInput();
    StoreReply(bytes);  // kept in m_RxBuf, never judged as a reply
    m_Arbiter.Unawaited(bytes.data(), static_cast<int>(bytes.size()));
}

void Tab1Core::SettleReply()
{
    m_bReplyWaits = 0;
    if (m_bReplyOk != 1 || !m_Arbiter.IsOn())
        return;
    // 1. Bytes still coming, or a second frame may yet begin: not settled
    // (but a fresh reply of a sure slave with no byte after it is). A line
    // that does not fall quiet makes the reply bad (neither is taken; the
    // request goes again). A command waiting for the drive takes no such
    // extra tick.
    const bool bSettled = IsLineQuiet() || (m_comm.GetInBufferCount() <= 0 && m_Arbiter.TakesUnsettled());
    if (!bSettled || (m_Arbiter.WaitsATickMore() && !IsCommandWaiting())) {
        if (++m_nSettleTicks >= kHoldLimitTicks) {
            const std::vector<uint8_t> bytes = m_comm.GetInput();
            m_Arbiter.Spoilt(bytes.data(), static_cast<int>(bytes.size()));
            m_bReplyOk = 0;
            m_bBadReply = 1;
        } else {
            m_bReplyWaits = 1;
        }
        return;
    }
    m_nSettleTicks = 0;
    // 2. What came after the reply: the same answer, a later answer, or a
    // second frame that makes it bad.
    if (m_comm.GetInBufferCount() <= 0)
        return;
    const std::vector<uint8_t> bytes = m_comm.GetInput();
    switch (m_Arbiter.HearAfter(bytes.data(), static_cast<int>(bytes.size()))) {
    case AfterReply::Stands:
        break;
    case AfterReply::Bad:
        m_bReplyOk = 0;
        m_bBadReply = 1;
        break;
    }
}

void Tab1Core::CheckReply()
{
    if (m_nWaitTicks != 0 && m_bWaiting == 1) {
        const int c = InputCount();
        if (c == m_nLastInCount) {
            if (c != 0)
                ReadReply(true);  // the count did not change for a whole tick
            else if (m_nWaitTicks >= m_nWaitLimitTicks)
                EndWindow();
        } else {
            // Still arriving. More bytes than the reply (or the longer frame
            // carried over) asks for, or longer than its own time on the wire
            // allows, cannot end well.
            ++m_nRxTicks;
            const int expected = std::max(
                m_nReplyLen, LineArbiter::FrameLengthByRule(m_Carry.data(), static_cast<int>(m_Carry.size())));
            if (c > expected || m_nRxTicks > m_nRxLimitTicks)
                EndBadReply();
        }
        m_nLastInCount = InputCount();  // what is left after a frame passed over
    } else {
        m_nLastInCount = 0;
        Listen();
    }
    if (m_bWaiting == 1)
        ++m_nWaitTicks;
    m_Arbiter.Tick();
}

uint16_t Tab1Core::Crc16Step(uint16_t crc, uint8_t byte)
{
    return ModbusCrcStep(crc, byte);
}

uint16_t Tab1Core::Crc16(const uint8_t* pData, int nLen)
{
    return ModbusCrc(pData, nLen);
}

void Tab1Core::Notify(const std::string& text)
{
    if (m_notice && !text.empty())
        m_notice(text);
}
