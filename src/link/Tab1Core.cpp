#include "link/Tab1Core.h"

#include <algorithm>
#include <cstring>

#include "link/PortMap.h"
#include "catalogue/NumberText.h"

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

bool Tab1Core::KeepHold()
{
    // 1. Whatever came is read and thrown away.
    if (m_comm.GetInBufferCount() > 0) {
        (void)m_comm.GetInput();
        m_nQuietTicks = 0;
    }
    // 2. The last frame's reply is overdue twice over and the line is quiet.
    if (m_nSentTicks >= 2 * m_nTimeoutTicks && m_nQuietTicks >= m_nTimeoutTicks) {
        EndHold();
        return false;
    }
    // 3. A frame held too long is not sent: it ends as a time-out.
    if (m_bSendPending != 1) {
        m_nHeldTicks = 0;
    } else if (++m_nHeldTicks >= kHoldLimitTicks) {
        m_bSendPending = 0;
        m_bReplyOk = 0;
        m_bBadReply = 0;
        m_bWriteFailed = 0;
        m_bTimeout = 1;
        m_nHeldTicks = 0;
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

    SerialSettings s;
    if (!ParseSerialSettings(m_comm.GetSettings(), s))
        s = SerialSettings{};

    m_comm.SetInBufferCount(0);
    m_comm.SetRThreshold(static_cast<short>(bSane ? m_nReplyLen : 0));
    m_bReplyOk = 0;
    m_bBadReply = 0;
    m_bTimeout = 0;
    m_bWriteFailed = 0;
    m_bSendPending = 0;
    if (!bSane) {
        m_bWaiting = 0;
        m_bBadReply = 1;
        return;
    }
    m_bWaiting = 1;
    m_nWaitTicks = 0;
    m_nTimeoutTicks = TimeoutTicks(m_nTxLen, s);
    m_nRxTicks = 0;
    m_nRxLimitTicks = WireTicks(m_nReplyLen, s) + 3;
    m_nSentTicks = 0;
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
    if (m_bHold == 1) {
        if (!bytes.empty())
            m_nQuietTicks = 0;  // thrown away
        return;
    }
    if (m_bReplyOk == 1)
        return;  // an accepted reply has not been taken yet: drop these
    StoreReply(bytes);
    if (m_bWaiting == 1) {
        const bool bFits = bytes.size() <= static_cast<size_t>(kRxBufSize);
        if (bFits && IsExpectedReply(static_cast<int>(bytes.size())))
            m_bReplyOk = 1;
        else
            m_bBadReply = 1;
        m_bWaiting = 0;
        // After a bad reply, or one accepted for a repeated frame, the line
        // is held: the reply still owed may come yet.
        if (m_bBadReply == 1 || m_bRepeat == 1)
            StartHold(0);
    }
}

void Tab1Core::EndBadReply()
{
    StoreReply(m_comm.GetInput());
    m_bReplyOk = 0;
    m_bBadReply = 1;
    m_bWaiting = 0;
    StartHold(0);
}

void Tab1Core::CheckReply()
{
    if (m_nWaitTicks != 0 && m_bWaiting == 1) {
        const int c = m_comm.GetInBufferCount();
        if (c == m_nLastInCount) {
            if (c != 0) {
                ReadReply();  // the count did not change for a whole tick
            } else if (m_nWaitTicks >= m_nTimeoutTicks) {
                m_bTimeout = 1;
                m_bWaiting = 0;
                m_bReplyOk = 0;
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
    }
    if (m_bWaiting == 1)
        ++m_nWaitTicks;
    // Both counters need only reach twice the longest time-out.
    m_nSentTicks = std::min(m_nSentTicks + 1, kCountCap);
    m_nQuietTicks = std::min(m_nQuietTicks + 1, kCountCap);
}

uint16_t Tab1Core::Crc16(const uint8_t* pData, int nLen)
{
    uint16_t crc = 0xFFFF;
    for (int i = 0; i < nLen; ++i) {
        crc = static_cast<uint16_t>(crc ^ pData[i]);
        for (int bit = 0; bit < 8; ++bit) {
            const bool lsb = (crc & 1u) != 0;
            crc = static_cast<uint16_t>(crc >> 1);
            if (lsb)
                crc = static_cast<uint16_t>(crc ^ 0xA001u);
        }
    }
    return crc;
}

void Tab1Core::Notify(const std::string& text)
{
    if (m_notice && !text.empty())
        m_notice(text);
}
