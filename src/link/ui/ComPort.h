// The COM settings dialog "COM terminal setting": the port and line settings
// of the Modbus master. It shows the frame's m_CommSet; OK writes the fields
// that changed and asks the master once to reopen its port (also, with
// nothing changed, when the port is closed); Cancel, Esc and the close box
// change nothing.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "link/ComPortCore.h"

class MainFrameState;
class QComboBox;
class QPushButton;
class QRadioButton;

class CComPort : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidthDu = 194;
    static constexpr int kHeightDu = 124;

    // frame: the settings shown and written, and the reopen request.
    // isPortOpen: whether the master's port is open now.
    CComPort(MainFrameState& frame, std::function<bool()> isPortOpen, QWidget* parent = nullptr);

    // Reads the lists, writes the changed fields and ends with OK.
    void OnOK();
    void accept() override { OnOK(); }

    // What the last OK did.
    const ComPortApply& GetApplied() const { return m_applied; }

    // The dialog's controls, never null once it is built (for tests).
    QComboBox* GetPortList() const { return m_listPort; }
    QComboBox* GetBaudList() const { return m_listBaud; }
    QComboBox* GetStopBitsList() const { return m_listStopBits; }
    QComboBox* GetParityList() const { return m_listParity; }
    QComboBox* GetDataBitsList() const { return m_listDataBits; }
    QRadioButton* GetModbusButton() const { return m_radioModbus; }
    QRadioButton* GetUssButton() const { return m_radioUss; }
    QPushButton* GetOkButton() const { return m_ok; }
    QPushButton* GetCancelButton() const { return m_cancel; }

    // The members, exchanged with the lists.
    int m_nPort = -1;
    std::string m_strBaud;
    std::string m_strStopBits;
    std::string m_strDataBits;
    std::string m_strParity;

private:
    void OnInitDialog();
    // false: members into the lists; true: lists into the members.
    void UpdateData(bool bSaveAndValidate);

    MainFrameState& m_frame;
    std::function<bool()> m_isPortOpen;
    ComPortApply m_applied;
    QComboBox* m_listPort = nullptr;
    QComboBox* m_listBaud = nullptr;
    QComboBox* m_listStopBits = nullptr;
    QComboBox* m_listParity = nullptr;
    QComboBox* m_listDataBits = nullptr;
    QRadioButton* m_radioModbus = nullptr;
    QRadioButton* m_radioUss = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
