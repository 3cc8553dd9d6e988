// The serial-communications control on QSerialPort. COMn is opened on the
// device path the port map gives it. The receive event is raised from
// readyRead, between timer ticks, whenever bytes arrive and at least
// RThreshold bytes wait (never while RThreshold is 0); each arrival is
// stamped on a steady clock (GetQuietUs). A write that the
// port refuses or takes only in part makes SetOutput return false; one that
// fails later on its way out (QSerialPort's WriteError) raises the event
// with COMM_EV_WRITE_ERROR; GetLastError then reads "COM1 (/dev/ttyUSB0):
// writing to the port failed: <the system's error>". A device that goes
// away closes the port, so the owner's next tick finds it closed. Nothing
// here ever waits for the line or shows a message box.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QSerialPort>
#include <QString>

#include "link/PortMap.h"
#include "link/SerialControl.h"

class CMSComm : public QObject, public ISerialControl {
    Q_OBJECT

public:
    // map: where COM1..COM8 lead; the program's active map when null.
    explicit CMSComm(QObject* parent = nullptr, const PortMap* map = nullptr);
    ~CMSComm() override;

    void SetCommPort(short nPort) override;
    short GetCommPort() const override;
    bool SetSettings(const std::string& strSettings) override;
    std::string GetSettings() const override;
    bool SetPortOpen(bool bOpen) override;
    bool GetPortOpen() const override;
    void SetInBufferSize(short nSize) override;
    short GetInBufferSize() const override;
    void SetOutBufferSize(short nSize) override;
    short GetOutBufferSize() const override;
    short GetInBufferCount() const override;
    void SetInBufferCount(short nCount) override;
    short GetOutBufferCount() const override;
    void SetOutBufferCount(short nCount) override;
    void SetInputLen(short nLen) override;
    short GetInputLen() const override;
    void SetInputMode(int nMode) override;
    int GetInputMode() const override;
    void SetRThreshold(short nThreshold) override;
    short GetRThreshold() const override;
    std::vector<uint8_t> GetInput() override;
    bool SetOutput(const std::vector<uint8_t>& bytes) override;
    short GetCommEvent() const override;
    void SetOnComm(std::function<void()> onComm) override;
    std::string GetLastError() const override;
    long long GetQuietUs() const override;

signals:
    // The port closed by itself (the device went away); the text says which
    // port and why.
    void portLost(const QString& text);

private:
    void OnReadyRead();
    void OnErrorOccurred(QSerialPort::SerialPortError error);
    void SetWriteError(const std::string& strWhy);
    // "COM1 (/dev/ttyUSB0)"
    std::string PortLabel() const;
    // Hands the settings to QSerialPort; false with the reason when it
    // refuses one.
    bool ApplySettings(const SerialSettings& s, std::string& strWhy);

    QSerialPort m_port;
    const PortMap* m_map;
    short m_nCommPort = 1;
    SerialSettings m_settings;
    short m_nInBufferSize = 1024;
    short m_nOutBufferSize = 512;
    short m_nInputLen = 0;
    int m_nInputMode = COMM_INPUT_TEXT;
    short m_nRThreshold = 0;
    short m_nCommEvent = COMM_EV_NONE;
    std::function<void()> m_onComm;
    std::string m_strError;
    QElapsedTimer m_clock;           // the steady clock GetQuietUs reads
    qint64 m_nLastReceiveNs = -1;    // when bytes last arrived, on it; -1 before any
    bool m_bWriting = false;     // inside SetOutput: a write error is its result, not an event
    bool m_bWriteError = false;  // a write error came while m_bWriting
};
