// The serial test terminal "ComTest": a window over ComTestCore with its own
// serial control (the terminal's own port and settings, COM1, 9600, N, 8, 1 at
// every run). The lists reopen the port, the send text is parsed when it
// loses the focus, "<= CRC" appends the CRC, "Send" and the 100 ms timer
// send, the receive event adds lines to the log. There is no OK or Cancel
// button: the close box, Esc and Enter end it, and its port closes with it.
#pragma once

#include <QDialog>
#include <QTimer>

#include "link/ComTestCore.h"
#include "link/ui/MSComm.h"

class PortMap;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class CComTest : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidthDu = 303;
    static constexpr int kHeightDu = 226;

    // map: where COM1..COM8 lead; the program's active map when null.
    explicit CComTest(QWidget* parent = nullptr, const PortMap* map = nullptr);

    // The terminal's core and its own serial control, alive as long as the window.
    ComTestCore& Core() { return m_core; }
    CMSComm& Comm() { return m_comm; }

    // The window's controls and timer, never null once it is built (for tests).
    QComboBox* GetPortList() const { return m_listPort; }
    QComboBox* GetBaudList() const { return m_listBaud; }
    QComboBox* GetDataBitsList() const { return m_listDataBits; }
    QComboBox* GetStopBitsList() const { return m_listStopBits; }
    QComboBox* GetParityList() const { return m_listParity; }
    QComboBox* GetDelayList() const { return m_listDelay; }
    QPushButton* GetSendButton() const { return m_btnSend; }
    QPushButton* GetClearButton() const { return m_btnClear; }
    QPushButton* GetCrcButton() const { return m_btnCrc; }
    QCheckBox* GetAutoSendBox() const { return m_checkAutoSend; }
    QCheckBox* GetAutoClearBox() const { return m_checkAutoClear; }
    QLineEdit* GetSendEdit() const { return m_editSend; }
    QPlainTextEdit* GetLogEdit() const { return m_editLog; }
    QTimer& GetTimer() { return m_timer; }

    // Handlers, as the controls call them.
    void OnSelchangePort();
    void OnSelchangeBaud();
    void OnSelchangeDataBits();
    void OnSelchangeStopBits();
    void OnSelchangeParity();
    void OnSelchangeDelay();
    void ParseSendText();
    void OnCrc();
    void OnSend();
    void OnClear();
    void OnAutoClear();
    void OnAutoSend();
    void OnTimer(int nIDEvent);

    // Ends the terminal (close box, Esc, Enter).
    void done(int r) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnInitDialog();
    void OpenPort();
    // Shows the lists, the check boxes and the delay (the send text and the
    // log are shown when the core changes them).
    void ShowSettings();
    void ShowLog();
    void Refuse(const char* text);

    CMSComm m_comm;  // declared before the core, which uses it
    ComTestCore m_core;
    QTimer m_timer;
    QGroupBox* m_frame = nullptr;
    QComboBox* m_listPort = nullptr;
    QComboBox* m_listBaud = nullptr;
    QComboBox* m_listDataBits = nullptr;
    QComboBox* m_listStopBits = nullptr;
    QComboBox* m_listParity = nullptr;
    QComboBox* m_listDelay = nullptr;
    QPushButton* m_btnSend = nullptr;
    QPushButton* m_btnClear = nullptr;
    QCheckBox* m_checkAutoSend = nullptr;
    QCheckBox* m_checkAutoClear = nullptr;
    QLineEdit* m_editSend = nullptr;
    QPushButton* m_btnCrc = nullptr;
    QPlainTextEdit* m_editLog = nullptr;
    bool m_bEnding = false;  // the window is closing
};
