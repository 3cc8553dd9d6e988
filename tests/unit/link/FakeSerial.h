// A stand-in for the serial control: records what the owner set and wrote
// (with the tick it happened in) and delivers received bytes between ticks,
// raising the receive event the way the control does.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "link/SerialControl.h"

class FakeSerial : public ISerialControl {
public:
    struct Write {
        int nTick;
        std::vector<uint8_t> bytes;
    };

    int nTick = 0;                    // the fixture's current tick
    long long nNowUs = 0;             // the control's clock: the fixture sets it at each tick
    long long nLastReceiveUs = -1;    // when bytes last arrived; -1 before any
    // Bytes delivered between two ticks arrive this long after the tick before.
    long long nDeliverAfterUs = 25000;
    std::vector<std::string> calls;   // property writes, in order ("CommPort=8")
    std::vector<Write> writes;        // Output, with the tick
    std::vector<uint8_t> input;       // bytes waiting
    bool bOpen = false;
    bool bFailOpen = false;           // the next opens fail
    int nEvents = 0;                  // events raised
    int nRefuseWrites = 0;            // the next writes are refused
    char cRefuseParity = 0;           // a parity the device cannot do ('E'), or 0

    // Bytes arriving between ticks; the receive event is raised when
    // RThreshold > 0 and at least that many bytes wait.
    void Deliver(const std::vector<uint8_t>& bytes)
    {
        if (!bOpen)
            return;
        nLastReceiveUs = nNowUs + nDeliverAfterUs;
        input.insert(input.end(), bytes.begin(), bytes.end());
        if (m_nRThreshold > 0 && input.size() >= static_cast<size_t>(m_nRThreshold) && m_onComm) {
            m_nCommEvent = COMM_EV_RECEIVE;
            ++nEvents;
            m_onComm();
        }
    }

    void SetCommPort(short n) override { calls.push_back("CommPort=" + std::to_string(n)); m_nPort = n; }
    short GetCommPort() const override { return m_nPort; }
    bool SetSettings(const std::string& s) override
    {
        calls.push_back("Settings=" + s);
        SerialSettings parsed;
        if (!ParseSerialSettings(s, parsed)) {
            m_strError = "settings refused: " + s;
            return false;
        }
        if (parsed.cParity == cRefuseParity) {  // the settings in force are kept
            m_strError = "COM" + std::to_string(m_nPort) + " (/dev/fake) refused the settings " + s +
                         ": the device does not support them; keeping " + m_strSettings;
            return false;
        }
        m_strSettings = s;
        return true;
    }
    std::string GetSettings() const override { return m_strSettings; }
    bool SetPortOpen(bool b) override
    {
        calls.push_back(std::string("PortOpen=") + (b ? "1" : "0"));
        if (b && bFailOpen) {
            m_strError = "COM" + std::to_string(m_nPort) + " (/dev/none) could not be opened: No such file";
            return false;
        }
        bOpen = b;
        if (!b)
            input.clear();
        return true;
    }
    bool GetPortOpen() const override { return bOpen; }
    void SetInBufferSize(short n) override { calls.push_back("InBufferSize=" + std::to_string(n)); }
    short GetInBufferSize() const override { return 512; }
    void SetOutBufferSize(short n) override { calls.push_back("OutBufferSize=" + std::to_string(n)); }
    short GetOutBufferSize() const override { return 256; }
    short GetInBufferCount() const override
    {
        return static_cast<short>(std::min<size_t>(input.size(), 32767));
    }
    void SetInBufferCount(short n) override
    {
        calls.push_back("InBufferCount=" + std::to_string(n));
        if (n == 0)
            input.clear();
    }
    short GetOutBufferCount() const override { return 0; }
    void SetOutBufferCount(short n) override { calls.push_back("OutBufferCount=" + std::to_string(n)); }
    void SetInputLen(short n) override { calls.push_back("InputLen=" + std::to_string(n)); }
    short GetInputLen() const override { return 0; }
    void SetInputMode(int n) override { calls.push_back("InputMode=" + std::to_string(n)); }
    int GetInputMode() const override { return 1; }
    void SetRThreshold(short n) override { calls.push_back("RThreshold=" + std::to_string(n)); m_nRThreshold = n; }
    short GetRThreshold() const override { return m_nRThreshold; }
    std::vector<uint8_t> GetInput() override
    {
        std::vector<uint8_t> out;
        out.swap(input);
        return out;
    }
    bool SetOutput(const std::vector<uint8_t>& bytes) override
    {
        if (!bOpen)
            return false;
        if (nRefuseWrites > 0) {
            --nRefuseWrites;
            m_strError = "COM" + std::to_string(m_nPort) + " (/dev/fake): writing to the port failed: Input/output error";
            return false;
        }
        writes.push_back({nTick, bytes});
        return true;
    }
    // A write that fails on its way out, after SetOutput took it: raises the
    // event between ticks.
    void FailWrite(const std::string& why)
    {
        m_strError = "COM" + std::to_string(m_nPort) + " (/dev/fake): writing to the port failed: " + why;
        m_nCommEvent = COMM_EV_WRITE_ERROR;
        ++nEvents;
        if (m_onComm)
            m_onComm();
    }
    short GetCommEvent() const override { return m_nCommEvent; }
    void SetOnComm(std::function<void()> f) override { m_onComm = std::move(f); }
    std::string GetLastError() const override { return m_strError; }
    long long GetQuietUs() const override { return nLastReceiveUs < 0 ? 1LL << 40 : nNowUs - nLastReceiveUs; }

private:
    short m_nPort = 1;
    std::string m_strSettings = "9600,N,8,1";
    short m_nRThreshold = 0;
    short m_nCommEvent = COMM_EV_NONE;
    std::string m_strError;
    std::function<void()> m_onComm;
};

// Modbus CRC-16 written here independently of the link's, to build replies.
inline std::vector<uint8_t> WithCrc(std::vector<uint8_t> frame)
{
    unsigned crc = 0xFFFF;
    for (uint8_t b : frame) {
        crc ^= b;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
    }
    frame.push_back(static_cast<uint8_t>(crc & 0xFF));
    frame.push_back(static_cast<uint8_t>(crc >> 8));
    return frame;
}
