// The serial test terminal's toolkit-free core: its own port settings, the
// send text and the bytes it stands for, the receive log and automatic
// sending. The terminal's window shows the fields and forwards its events
// (a list's selection, the send text losing the focus, the buttons, the
// serial control's receive event and its 100 ms timer) to the operations
// of the same names.
//
// States:
//  - the port is open or closed, as the serial control says; a closed port
//    sends nothing, and choosing another entry in a port list tries again;
//  - the log takes lines while the text last shown has fewer than
//    kLogLineLimit lines, and is full otherwise: then Send sends nothing
//    while the log is not empty, automatic sending pauses with it and the
//    inputs are enabled again; Clear (or auto-clear) lets it go on;
//  - automatic sending is off, or on and counting the 100 ms ticks up to the
//    chosen delay.
//
// The send buffer holds kSendBufSize bytes. A send text with more bytes than
// that, or with a pair of characters that is not a hexadecimal byte, is
// refused as a whole: the text stays as typed, the buffer is emptied (so
// nothing is sent) and the window tells the user why. A CRC that does not
// fit is refused the same way and changes nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "link/SerialControl.h"

// Refusals of the send text and of the CRC; captioned kComTestRefusalCaption.
inline constexpr const char* kComTestRefusalCaption = "Error";
inline constexpr const char* kComTestNotHexText =
    "The send data hold a byte that is not hexadecimal, please correct it!";
inline constexpr const char* kComTestTooLongText = "The send data hold more than 64 bytes, please shorten them!";
inline constexpr const char* kComTestNoRoomText = "No room for the CRC, the send data can hold at most 64 bytes!";

// Line prefixes of the log.
inline constexpr const char* kSentPrefix = "<= ";
inline constexpr const char* kReceivedPrefix = "=> ";
inline constexpr const char* kSeparatorLine = "  ";

// What ParseSendText made of the text.
enum class SendTextResult {
    Unchanged,  // the text is the one last parsed: the bytes stay as they are
    Parsed,     // the bytes now stand for the text (none for an empty text)
    NotHex,     // refused: a pair is not a hexadecimal byte
    TooLong,    // refused: more bytes than the send buffer holds
};

// What OnCrc did.
enum class CrcResult {
    Nothing,   // no bytes to protect
    Appended,  // the CRC was appended and the send text rewritten
    NoRoom,    // refused: the buffer has no room for two more bytes
};

// What OnSend did.
enum class SendResult {
    Nothing,  // no bytes, or the port is closed
    LogFull,  // the log is full and not empty: nothing sent
    WriteFailed,  // the port refused the bytes (the reason in the control's GetLastError()): nothing logged
    Sent,
};

// How OpenPort ended; the reason of a failure is the control's GetLastError().
enum class TerminalOpen {
    Opened,
    NotOpened,        // the port stays closed
    SettingsRefused,  // open, with the settings it had before
};

class ComTestCore {
public:
    static constexpr int kSendBufSize = 64;
    static constexpr int kLogLineLimit = 1024;
    static constexpr int kDelayEntries = 1199;  // 0.1s .. 119.9s
    static constexpr int kTickMs = 100;

    explicit ComTestCore(ISerialControl& comm);
    ComTestCore(const ComTestCore&) = delete;
    ComTestCore& operator=(const ComTestCore&) = delete;
    ~ComTestCore();

    // Told each time the log is shown anew (m_strReceive changed and counts
    // from now on as the text shown).
    void SetOnShow(std::function<void()> onShow) { m_onShow = std::move(onShow); }

    // (Re)opens the port with the terminal's own settings; every arrival
    // raises the receive event.
    TerminalOpen OpenPort();
    // The send text left its edit: parses it into the send buffer unless it
    // is the text last parsed.
    SendTextResult ParseSendText(const std::string& strText);
    // Appends the CRC-16 of the bytes (low byte first) and rewrites the send
    // text from the bytes.
    CrcResult OnCrc();
    // Sends the bytes once, with their line on top of the log.
    SendResult OnSend();
    // Empties the log and shows it.
    void OnClear();
    // The serial control's receive event: the waiting bytes become a line.
    void OnCommEvent();
    // Timer 1, every 100 ms: automatic sending at the chosen delay.
    void OnTimer(int nIDEvent);

    // Whether the six lists, the send text and Send take input: not while
    // automatic sending runs on a log that is not full.
    bool AreInputsEnabled() const { return !(m_bAutoSend && !IsLogFull()); }
    // The log shown has kLogLineLimit lines or more.
    bool IsLogFull() const { return m_nShownLines >= kLogLineLimit; }

    // The settings text of the terminal's own settings: "9600,N,8,1".
    std::string SettingsText() const;
    // Entry i (0-based) of the delay list: "0.1s" .. "119.9s".
    static std::string DelayText(int nIndex);
    // prefix, then two lowercase hexadecimal digits and a blank per byte.
    static std::string HexLine(const char* prefix, const uint8_t* pBytes, int nLen);
    // Lines of a text: one more than its line breaks.
    static int CountLines(const std::string& strText);
    // CRC-16 of Modbus (the master's).
    static uint16_t Crc16(const uint8_t* pData, int nLen);

    // ---- the terminal's fields, with their starting values ----
    ISerialControl& m_comm;
    int m_nPort = 0;  // COM1
    std::string m_strBaud = "9600";
    std::string m_strDataBits = "8";
    std::string m_strStopBits = "1";
    std::string m_strParity = "N";
    int m_nDelay = 4;  // 0.5s
    std::string m_strSend;
    uint8_t m_SendBuf[kSendBufSize] = {};
    int m_nSendLen = 0;
    std::string m_strReceive;  // the log, lines joined by CR LF, newest first
    bool m_bAutoClear = false;
    bool m_bAutoSend = false;
    int m_nSendTicks = 0;
    int m_nShownLines = 1;  // lines of the log text last shown

private:
    void PutOnTop(const std::string& strLine);
    void Show();

    std::function<void()> m_onShow;
};

// The question before the terminal interrupts a parameter upload or download
// of the master (Yes/No, No the default).
inline constexpr const char* kComTestInterruptCaption = "note";
inline constexpr const char* kComTestInterruptText =
    "Parameters are being uploaded or downloaded, interrupt it and run the ComTest tool?";
