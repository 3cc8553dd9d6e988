#include "link/ComTestCore.h"

#include <vector>

#include "catalogue/NumberText.h"
#include "link/Tab1Core.h"

namespace {

bool IsSeparator(char c)
{
    return c == ' ' || c == ',';
}

// Value of a hexadecimal digit, -1 for any other character.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

ComTestCore::ComTestCore(ISerialControl& comm) : m_comm(comm)
{
    m_comm.SetOnComm([this] { OnCommEvent(); });
}

ComTestCore::~ComTestCore()
{
    m_comm.SetOnComm(nullptr);
}

std::string ComTestCore::SettingsText() const
{
    return m_strBaud + "," + m_strParity + "," + m_strDataBits + "," + m_strStopBits;
}

TerminalOpen ComTestCore::OpenPort()
{
    if (m_comm.GetPortOpen())
        m_comm.SetPortOpen(false);
    m_comm.SetCommPort(static_cast<short>(m_nPort + 1));
    m_comm.SetInBufferSize(512);
    m_comm.SetOutBufferSize(256);
    m_comm.SetOutBufferCount(0);
    if (!m_comm.SetPortOpen(true))
        return TerminalOpen::NotOpened;
    m_comm.SetInputLen(0);
    m_comm.SetInputMode(COMM_INPUT_BINARY);
    m_comm.SetRThreshold(1);
    if (!m_comm.SetSettings(SettingsText()))
        return TerminalOpen::SettingsRefused;
    return TerminalOpen::Opened;
}

SendTextResult ComTestCore::ParseSendText(const std::string& strText)
{
    // 1-2. The text last parsed keeps its bytes (a CRC added by the button too).
    if (strText == m_strSend)
        return SendTextResult::Unchanged;
    m_strSend = strText;
    m_nSendLen = 0;

    // 3. Pairs of characters, separated by blanks or commas; a character left
    // alone before a separator or at the end stands for "0" and itself.
    uint8_t bytes[kSendBufSize] = {};
    int nLen = 0;
    const size_t n = strText.size();
    size_t i = 0;
    while (i < n) {
        char first = strText[i++];
        while (IsSeparator(first) && i < n)
            first = strText[i++];
        if (IsSeparator(first))
            break;  // separators at the end add nothing
        const bool bPair = i < n && !IsSeparator(strText[i]);
        const char second = bPair ? strText[i++] : '0';
        if (!bPair && i < n)
            ++i;  // the separator after a lone character
        const int hi = bPair ? HexDigit(first) : 0;
        const int lo = HexDigit(bPair ? second : first);
        if (hi < 0 || lo < 0)
            return SendTextResult::NotHex;
        if (nLen == kSendBufSize)
            return SendTextResult::TooLong;
        bytes[nLen++] = static_cast<uint8_t>(hi * 16 + lo);
    }
    for (int k = 0; k < nLen; ++k)
        m_SendBuf[k] = bytes[k];
    m_nSendLen = nLen;
    return SendTextResult::Parsed;
}

CrcResult ComTestCore::OnCrc()
{
    if (m_nSendLen <= 0)
        return CrcResult::Nothing;
    if (m_nSendLen + 2 > kSendBufSize)
        return CrcResult::NoRoom;
    const uint16_t crc = Crc16(m_SendBuf, m_nSendLen);
    m_SendBuf[m_nSendLen++] = static_cast<uint8_t>(crc & 0xFF);
    m_SendBuf[m_nSendLen++] = static_cast<uint8_t>(crc >> 8);
    m_strSend = HexLine("", m_SendBuf, m_nSendLen);
    return CrcResult::Appended;
}

SendResult ComTestCore::OnSend()
{
    // 1-2. The line, and auto-clear. An emptied log counts as the one shown,
    // so that auto-clear lets a full log go on.
    if (m_bAutoClear) {
        m_strReceive.clear();
        m_nShownLines = 1;
    }
    // 3-4.
    if (m_nSendLen <= 0 || !m_comm.GetPortOpen())
        return SendResult::Nothing;
    m_comm.SetInBufferCount(0);
    // 5.
    const std::string strLine = HexLine(kSentPrefix, m_SendBuf, m_nSendLen);
    // 6. Nothing goes out on a full log.
    if (!m_strReceive.empty() && IsLogFull())
        return SendResult::LogFull;
    // 7. Bytes the port refused are not logged as sent.
    if (!m_comm.SetOutput(std::vector<uint8_t>(m_SendBuf, m_SendBuf + m_nSendLen)))
        return SendResult::WriteFailed;
    // 8. A separator above the previous exchange, then the line.
    if (!m_strReceive.empty())
        PutOnTop(kSeparatorLine);
    if (!IsLogFull()) {
        PutOnTop(strLine);
        Show();
    }
    return SendResult::Sent;
}

void ComTestCore::OnClear()
{
    m_strReceive.clear();
    Show();
}

void ComTestCore::OnCommEvent()
{
    if (m_comm.GetCommEvent() != COMM_EV_RECEIVE)
        return;
    // Every byte taken from the control is shown: Input may hold more than
    // the count read just before it.
    (void)m_comm.GetInBufferCount();
    const std::vector<uint8_t> bytes = m_comm.GetInput();
    if (IsLogFull())
        return;  // consumed without a line
    PutOnTop(HexLine(kReceivedPrefix, bytes.data(), static_cast<int>(bytes.size())));
    Show();
}

void ComTestCore::OnTimer(int nIDEvent)
{
    if (nIDEvent != 1)
        return;
    if (!m_bAutoSend) {
        m_nSendTicks = 0;
        return;
    }
    // A count already past the delay (the delay was shortened while the log
    // was full) sends at once rather than never.
    if (++m_nSendTicks >= m_nDelay + 1) {
        m_nSendTicks = 0;
        OnSend();
    }
}

std::string ComTestCore::DelayText(int nIndex)
{
    const int tenths = nIndex + 1;
    return IntText(tenths / 10) + "." + IntText(tenths % 10) + "s";
}

std::string ComTestCore::HexLine(const char* prefix, const uint8_t* pBytes, int nLen)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string line(prefix);
    line.reserve(line.size() + 3 * static_cast<size_t>(nLen > 0 ? nLen : 0));
    for (int i = 0; i < nLen; ++i) {
        line += kDigits[pBytes[i] >> 4];
        line += kDigits[pBytes[i] & 0x0F];
        line += ' ';
    }
    return line;
}

int ComTestCore::CountLines(const std::string& strText)
{
    int n = 1;
    for (char c : strText)
        if (c == '\n')
            ++n;
    return n;
}

uint16_t ComTestCore::Crc16(const uint8_t* pData, int nLen)
{
    return Tab1Core::Crc16(pData, nLen);
}

void ComTestCore::PutOnTop(const std::string& strLine)
{
    m_strReceive = m_strReceive.empty() ? strLine : strLine + "\r\n" + m_strReceive;
}

void ComTestCore::Show()
{
    m_nShownLines = CountLines(m_strReceive);
    if (m_onShow)
        m_onShow();
}
