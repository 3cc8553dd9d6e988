// The serial-communications control as the Modbus master and the serial test
// terminal use it: one get and one put per property, the receive event
// delivered to the owner through a callback. The Qt class CMSComm implements
// it on a real port; tests stand in with a fake.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// CommEvent values the system looks at.
enum : short {
    COMM_EV_NONE = 0,
    COMM_EV_RECEIVE = 2,  // RThreshold or more bytes are waiting
    COMM_EV_WRITE_ERROR = 1010,  // bytes queued by SetOutput could not be written (GetLastError says why)
};

// InputMode values.
enum : int {
    COMM_INPUT_TEXT = 0,
    COMM_INPUT_BINARY = 1,
};

class ISerialControl {
public:
    virtual ~ISerialControl() = default;

    // 1-based port number: 1 is COM1. Takes effect at the next open; refused
    // while the port is open.
    virtual void SetCommPort(short nPort) = 0;
    virtual short GetCommPort() const = 0;

    // "baud,parity,data bits,stop bits", e.g. "9600,N,8,1". A malformed text
    // is refused (false) and the settings in force are kept. Applies at once,
    // also to an open port.
    virtual bool SetSettings(const std::string& strSettings) = 0;
    virtual std::string GetSettings() const = 0;

    // Opens or closes the port. An open that fails leaves the port closed and
    // the reason in GetLastError().
    virtual bool SetPortOpen(bool bOpen) = 0;
    virtual bool GetPortOpen() const = 0;

    // Buffer sizes are written while the port is closed.
    virtual void SetInBufferSize(short nSize) = 0;
    virtual short GetInBufferSize() const = 0;
    virtual void SetOutBufferSize(short nSize) = 0;
    virtual short GetOutBufferSize() const = 0;

    // Bytes waiting to be read; writing 0 empties the input.
    virtual short GetInBufferCount() const = 0;
    virtual void SetInBufferCount(short nCount) = 0;
    // Bytes not yet sent; writing 0 discards them.
    virtual short GetOutBufferCount() const = 0;
    virtual void SetOutBufferCount(short nCount) = 0;

    // 0: Input returns every waiting byte; n > 0: at most n.
    virtual void SetInputLen(short nLen) = 0;
    virtual short GetInputLen() const = 0;
    virtual void SetInputMode(int nMode) = 0;
    virtual int GetInputMode() const = 0;

    // With n > 0 the receive event is raised once n or more bytes wait; with 0
    // never.
    virtual void SetRThreshold(short nThreshold) = 0;
    virtual short GetRThreshold() const = 0;

    // Returns and removes the waiting bytes (see InputLen).
    virtual std::vector<uint8_t> GetInput() = 0;
    // Queues the bytes for sending, in order, and returns at once: true when
    // all of them were taken; false when the port is closed or refused them
    // or took only part (the reason in GetLastError()). A write that fails
    // later, on its way out, raises OnComm with COMM_EV_WRITE_ERROR.
    virtual bool SetOutput(const std::vector<uint8_t>& bytes) = 0;

    // The event that raised the last OnComm: COMM_EV_RECEIVE or
    // COMM_EV_WRITE_ERROR.
    virtual short GetCommEvent() const = 0;

    // OnComm: called between timer ticks, never from inside a property call.
    virtual void SetOnComm(std::function<void()> onComm) = 0;

    // Microseconds since the last byte arrived at the port (read or still
    // waiting), on the control's own steady clock; very large before the
    // first byte. The master reckons from it when a reply has ended and when
    // the line is quiet.
    virtual long long GetQuietUs() const = 0;

    // Why the last open, settings change or write was refused or failed, or
    // why the port closed by itself; names the COM port, the device and the
    // system's error ("COM1 (/dev/ttyUSB0): writing to the port failed: ...").
    virtual std::string GetLastError() const = 0;
};

// The four fields of a settings text.
struct SerialSettings {
    int nBaud = 9600;
    char cParity = 'N';  // 'N', 'O', 'E', 'M' or 'S'
    int nDataBits = 8;   // 5 to 8
    int nStopBits = 1;   // 1 or 2
};

// Parses a settings text strictly: exactly four comma-separated fields, no
// blanks; a standard baud rate; parity N, O, E, M or S (either case); data
// bits 5 to 8; stop bits 1 or 2. Returns false and leaves out alone otherwise.
bool ParseSerialSettings(const std::string& strText, SerialSettings& out);

// The settings text of s, e.g. "9600,N,8,1".
std::string FormatSerialSettings(const SerialSettings& s);

// Bits one character takes on the wire, as the link reckons it: 11, or 12
// with a parity bit or a second stop bit.
int WireBitsPerChar(const SerialSettings& s);
