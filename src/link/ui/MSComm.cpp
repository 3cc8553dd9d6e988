/*
 * Implements the serial control on a QSerialPort that is opened on the device path the port map
 * gives COMn. The port number and the buffer sizes can only be set while the port is closed, so
 * they must be set before SetPortOpen(true). Settings are handed to the port at once and again at
 * every open. Every failure leaves its reason, prefixed with the port label, in the one text
 * GetLastError returns. Arrivals and write errors come in through the port's signals, which stamp
 * the receive time, set the comm event and call the owner's callback; a lost device closes the
 * port and emits portLost.
 */
#include "link/ui/MSComm.h"
#include "catalogue/NumberText.h"

#include <unistd.h>

#include <algorithm>
#include <limits>

namespace {

short ClampShort(qint64 n)
{
    // Counts from QSerialPort are 64-bit; clamping them to 0..32767 keeps them in a short, so
    // 40000 waiting bytes read as 32767 instead of wrapping to a negative number.
    return static_cast<short>(std::clamp<qint64>(n, 0, 32767));
}

// Why a device could not be opened, in the user's words. The serial port
// reports a device that another program holds (its lock file, or the device
// opened exclusively) as a permission error; a device we may read and write
// is then in use, not forbidden.
std::string OpenFailureText(const QSerialPort& port, const std::string& strPath)
{
    // access() checks the process's real permissions on the path. Only when both reading and
    // writing are allowed is the permission error reported as a busy device; otherwise Qt's own
    // error text is kept.
    if (port.error() == QSerialPort::PermissionError && access(strPath.c_str(), R_OK | W_OK) == 0)
        return "it is in use by another program";
    return port.errorString().toStdString();
}

}  // namespace

// A null map falls back to the active map, and the pointer is kept, so the map must outlive the
// control.
CMSComm::CMSComm(QObject* parent, const PortMap* map)
    : QObject(parent), m_map(map != nullptr ? map : &PortMap::Active())
{
    // The clock starts here, so receive stamps and GetQuietUs share one origin.
    m_clock.start();
    connect(&m_port, &QSerialPort::readyRead, this, &CMSComm::OnReadyRead);
    connect(&m_port, &QSerialPort::errorOccurred, this, &CMSComm::OnErrorOccurred);
}

CMSComm::~CMSComm()
{
    // The callback is cleared before the close, so any handler that runs from here on finds it
    // empty and calls no owner code.
    m_onComm = nullptr;
    if (m_port.isOpen())
        m_port.close();
}

std::string CMSComm::PortLabel() const
{
    std::string label = "COM" + IntText(m_nCommPort);
    const std::string& path = m_map->Path(m_nCommPort);
    // Only a port number the map leads somewhere gets its path in brackets; for any other number
    // the label is just "COM" and the number.
    if (!path.empty())
        label += " (" + path + ")";
    return label;
}

void CMSComm::SetCommPort(short nPort)
{
    // While the port is open, a change of number is refused with an error and the old number is
    // kept, so the open device still matches its label.
    if (m_port.isOpen()) {
        m_strError = "COM" + IntText(nPort) + " cannot be chosen while " + PortLabel() + " is open";
        return;
    }
    m_nCommPort = nPort;
}

short CMSComm::GetCommPort() const
{
    return m_nCommPort;
}

bool CMSComm::ApplySettings(const SerialSettings& s, std::string& strWhy)
{
    QSerialPort::Parity parity = QSerialPort::NoParity;
    // Any parity letter other than O, E, M or S, N included, falls to no parity.
    switch (s.cParity) {
    case 'O': parity = QSerialPort::OddParity; break;
    case 'E': parity = QSerialPort::EvenParity; break;
    case 'M': parity = QSerialPort::MarkParity; break;
    case 'S': parity = QSerialPort::SpaceParity; break;
    default: break;
    }
    // The && chain stops at the first setter that refuses, leaving the later ones unapplied. Data
    // bits are cast straight to QSerialPort's values, which carry the same numbers 5 to 8, and any
    // stop-bit count but 2 means one stop bit.
    const bool ok = m_port.setBaudRate(s.nBaud) &&
                    m_port.setDataBits(static_cast<QSerialPort::DataBits>(s.nDataBits)) &&
                    m_port.setParity(parity) &&
                    m_port.setStopBits(s.nStopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    if (!ok) {
        // A refusal with no port error means the values themselves were rejected. The error is
        // cleared so that it does not carry over into the next call.
        strWhy = m_port.error() == QSerialPort::NoError ? std::string("the device does not support them")
                                                         : m_port.errorString().toStdString();
        m_port.clearError();
    }
    return ok;
}

bool CMSComm::SetSettings(const std::string& strSettings)
{
    SerialSettings s;
    if (!ParseSerialSettings(strSettings, s)) {
        m_strError = PortLabel() + ": the settings \"" + strSettings + "\" are not valid; keeping " +
                     FormatSerialSettings(m_settings);
        return false;
    }
    std::string why;
    if (!ApplySettings(s, why)) {
        std::string ignored;
        // A refused set may have applied some values before the one that failed, so the previous
        // settings are reapplied to bring the port back in line with m_settings; a failure here is
        // ignored.
        ApplySettings(m_settings, ignored);
        m_strError = PortLabel() + " refused the settings " + strSettings + ": " + why + "; keeping " +
                     FormatSerialSettings(m_settings);
        return false;
    }
    // m_settings changes only after the port accepted every value.
    m_settings = s;
    return true;
}

std::string CMSComm::GetSettings() const
{
    return FormatSerialSettings(m_settings);
}

bool CMSComm::SetPortOpen(bool bOpen)
{
    // Closing a closed port and opening an open one both succeed without touching it.
    if (!bOpen) {
        if (m_port.isOpen())
            m_port.close();
        return true;
    }
    if (m_port.isOpen())
        return true;

    const std::string& path = m_map->Path(m_nCommPort);
    if (path.empty()) {
        m_strError = "COM" + IntText(m_nCommPort) + " could not be opened: only COM1 to COM8 lead to a device";
        return false;
    }
    m_port.setPortName(QString::fromStdString(path));
    // The read buffer size has to be set before the open; SetInBufferSize refuses changes while
    // the port is open, so the size stays as set here.
    m_port.setReadBufferSize(m_nInBufferSize);
    std::string why;
    // The settings are applied again to the newly named port, so it opens with m_settings.
    if (!ApplySettings(m_settings, why)) {
        m_strError = PortLabel() + " could not be opened: " + why;
        return false;
    }
    if (!m_port.open(QIODevice::ReadWrite)) {
        m_strError = PortLabel() + " could not be opened: " + OpenFailureText(m_port, path);
        m_port.clearError();
        return false;
    }
    // A fresh open starts with no pending event, so an event left from an earlier session is not
    // reported again.
    m_nCommEvent = COMM_EV_NONE;
    return true;
}

bool CMSComm::GetPortOpen() const
{
    return m_port.isOpen();
}

void CMSComm::SetInBufferSize(short nSize)
{
    // Sizes change only while the port is closed and only to positive values; any other call is
    // ignored without an error.
    if (m_port.isOpen() || nSize <= 0)
        return;
    m_nInBufferSize = nSize;
}

short CMSComm::GetInBufferSize() const
{
    return m_nInBufferSize;
}

void CMSComm::SetOutBufferSize(short nSize)
{
    if (m_port.isOpen() || nSize <= 0)
        return;
    m_nOutBufferSize = nSize;
}

short CMSComm::GetOutBufferSize() const
{
    return m_nOutBufferSize;
}

short CMSComm::GetInBufferCount() const
{
    return m_port.isOpen() ? ClampShort(m_port.bytesAvailable()) : 0;
}

void CMSComm::SetInBufferCount(short nCount)
{
    // Only a count of 0 has an effect: it discards the bytes waiting in the port's input. Other
    // values are ignored, and so is a call on a closed port.
    if (nCount == 0 && m_port.isOpen())
        m_port.clear(QSerialPort::Input);
}

short CMSComm::GetOutBufferCount() const
{
    return m_port.isOpen() ? ClampShort(m_port.bytesToWrite()) : 0;
}

void CMSComm::SetOutBufferCount(short nCount)
{
    if (nCount == 0 && m_port.isOpen())
        m_port.clear(QSerialPort::Output);
}

void CMSComm::SetInputLen(short nLen)
{
    if (nLen >= 0)
        m_nInputLen = nLen;
}

short CMSComm::GetInputLen() const
{
    return m_nInputLen;
}

void CMSComm::SetInputMode(int nMode)
{
    if (nMode == COMM_INPUT_TEXT || nMode == COMM_INPUT_BINARY)
        m_nInputMode = nMode;
}

int CMSComm::GetInputMode() const
{
    return m_nInputMode;
}

void CMSComm::SetRThreshold(short nThreshold)
{
    if (nThreshold >= 0)
        m_nRThreshold = nThreshold;
}

short CMSComm::GetRThreshold() const
{
    return m_nRThreshold;
}

std::vector<uint8_t> CMSComm::GetInput()
{
    if (!m_port.isOpen())
        return {};
    // An InputLen of 0 takes every waiting byte. Otherwise each call takes at most InputLen: with
    // InputLen 10 and 25 bytes waiting, three calls return 10, 10 and 5 bytes.
    const QByteArray data = m_nInputLen > 0 ? m_port.read(m_nInputLen) : m_port.readAll();
    return std::vector<uint8_t>(data.begin(), data.end());
}

bool CMSComm::SetOutput(const std::vector<uint8_t>& bytes)
{
    if (!m_port.isOpen()) {
        SetWriteError("the port is not open");
        return false;
    }
    if (bytes.empty())
        return true;
    // m_bWriting marks the span of the write, so a WriteError emitted from inside write() sets
    // m_bWriteError instead of raising the comm event.
    m_bWriting = true;
    m_bWriteError = false;
    const qint64 n = m_port.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    m_bWriting = false;
    // Success needs every byte taken and no write error signalled during the write.
    if (n == static_cast<qint64>(bytes.size()) && !m_bWriteError)
        return true;
    // A reason already recorded by the signal handler is kept. Otherwise a negative count or a
    // port error quotes the system's text, and a short write reports the counts, such as "only 3
    // of 8 bytes were taken".
    if (!m_bWriteError) {
        const bool bError = n < 0 || m_port.error() != QSerialPort::NoError;
        SetWriteError(bError ? m_port.errorString().toStdString()
                             : "only " + IntText(static_cast<int>(n)) + " of " +
                                   IntText(static_cast<int>(bytes.size())) + " bytes were taken");
        m_port.clearError();
    }
    return false;
}

void CMSComm::SetWriteError(const std::string& strWhy)
{
    m_strError = PortLabel() + ": writing to the port failed: " + strWhy;
}

short CMSComm::GetCommEvent() const
{
    return m_nCommEvent;
}

void CMSComm::SetOnComm(std::function<void()> onComm)
{
    m_onComm = std::move(onComm);
}

std::string CMSComm::GetLastError() const
{
    return m_strError;
}

long long CMSComm::GetQuietUs() const
{
    // Before any arrival it reports half the largest long long, so any quiet time a caller
    // compares against counts as already passed.
    if (m_nLastReceiveNs < 0)
        return std::numeric_limits<long long>::max() / 2;
    // Nanoseconds since the last arrival, in microseconds: 2,500,000 ns gives 2500.
    return (m_clock.nsecsElapsed() - m_nLastReceiveNs) / 1000;
}

void CMSComm::OnReadyRead()
{
    // Every arrival is stamped, even one that raises no event, so the quiet time counts from the
    // latest byte.
    m_nLastReceiveNs = m_clock.nsecsElapsed();
    // There is no event while the threshold is 0 or fewer bytes than it are waiting. With a
    // threshold of 8, arrivals of 5 and then 4 unread bytes raise the event only on the second
    // arrival, when 9 bytes wait.
    if (m_nRThreshold <= 0 || m_port.bytesAvailable() < m_nRThreshold)
        return;
    m_nCommEvent = COMM_EV_RECEIVE;
    if (m_onComm)
        m_onComm();
}

void CMSComm::OnErrorOccurred(QSerialPort::SerialPortError error)
{
    if (error == QSerialPort::WriteError && m_port.isOpen()) {
        SetWriteError(m_port.errorString().toStdString());
        m_port.clearError();
        // Inside SetOutput the failure becomes its return value; outside it, the failure came
        // later and is raised as a comm event.
        if (m_bWriting) {
            m_bWriteError = true;  // SetOutput returns it
            return;
        }
        m_nCommEvent = COMM_EV_WRITE_ERROR;
        if (m_onComm)
            m_onComm();
        return;
    }
    // A device that went away (a USB adapter pulled, the far end of a
    // pseudo-terminal closed) shows as a resource or read error.
    if (error != QSerialPort::ResourceError && error != QSerialPort::ReadError)
        return;
    // An error on a port that is already closed is ignored, so a lost device is reported only
    // once.
    if (!m_port.isOpen())
        return;
    // A read error comes with whatever error number was left over (a hung-up
    // terminal reads as end of file), so it is not quoted.
    const std::string why = error == QSerialPort::ResourceError ? m_port.errorString().toStdString()
                                                                 : std::string("the device hung up or cannot be read");
    m_port.close();
    m_port.clearError();
    m_strError = PortLabel() + " was lost and has been closed: " + why;
    // portLost carries the same text that GetLastError then returns.
    emit portLost(QString::fromStdString(m_strError));
}
