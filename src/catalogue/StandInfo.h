// Station record: everything the system knows about one drive on the line.
// The frame owns 32 of them in fixed slots; the scheduler serves their request
// bytes and writes replies into their register mirrors; the views read them.
#pragma once

#include <cstdint>
#include <string>

#include "catalogue/ParamSet.h"

// Command word, m_nControl[0].
enum : int {
    CW_RUN = 0x0001,           // run request
    CW_NO_FREE_STOP = 0x0002,  // 1 = no free-run (coast) stop
    CW_NO_EM_STOP = 0x0004,    // 1 = no emergency stop
    CW_ENABLE1 = 0x0008,       // set with every immediate run or stop
    CW_ENABLE2 = 0x0010,       // set with every immediate run or stop
    CW_ENABLES = 0x001E,       // bits 1 to 4
    CW_FAULT_RESET = 0x0080,   // fault reset, sent once set and once cleared
    CW_REVERSE = 0x0800,       // 1 = reverse direction
};

// Status word, m_nStatus[0].
enum : int {
    SW_BIT1 = 0x0002,     // only tested by IsStatusBit1
    SW_RUNNING = 0x0004,  // the drive is running
    SW_FAULT = 0x0008,    // the drive has a fault
    SW_FORWARD = 0x4000,  // running forward; clear while running means reverse
};

// Results of CStandInfo::SetParam, tested in this order.
enum : int {
    SETPARAM_OK = 0,
    SETPARAM_READONLY = 1,    // "operation fail! The parameter is read only."
    SETPARAM_RUNNING = 2,     // "operation fail! The parameter is unchangeable in running."
    SETPARAM_OUTOFRANGE = 3,  // "operation fail! The data is out of range."
};

// Record-file and delay settings of one drive.
struct CStandSetting {
    std::uint8_t m_bSaveRecord = 0;  // record choice of the wizard: 1 = "Save", 0 = "No save"
    std::string m_strRecordFile;     // path of the drive's CSV record file
    float m_fSetting1 = 50.0f;       // reserved; not read
    float m_fSetting2 = 100.0f;      // reserved; not read
    std::uint8_t m_bStopDelay = 0;   // stop delay enabled; only the value 1 counts
    std::uint8_t m_bRunDelay = 0;    // run delay enabled; only the value 1 counts
    int m_nStopDelay = 0;            // stop delay in minutes, 0 to 999 (CStandInfo::SetStopDelay)
    int m_nRunDelay = 0;             // run delay in minutes, 0 to 999 (CStandInfo::SetRunDelay)
    int m_nStopCountdown = -1;       // seconds until a delayed stop; below 0 = none armed
    int m_nRunCountdown = -1;        // seconds until a delayed run; below 0 = none armed
    std::uint8_t m_bSpare = 0;       // reserved; not read
    std::string m_strSpare;          // reserved; not read
    int m_nSpare1 = 0;               // reserved; not read
    int m_nSpare2 = 0;               // reserved; not read
};

// One confirmed single-parameter write: which parameter and the raw value.
struct ParamWrite {
    int nGroup = 0;  // 0-based position of the function group in the drive's set
    int nIndex = 0;  // index within the group
    int nValue = 0;  // raw value; its low 16 bits go to the register
};

class CStandInfo {
public:
    static constexpr int CONTROL_REGS = 10;    // 0x3200 .. 0x3209
    static constexpr int STATUS_REGS = 16;     // 0x3210 .. 0x321A in entries 0 to 10
    static constexpr int IDENT_REGS = 6;       // 0x320A .. 0x320F
    static constexpr int PARAM_VALUES = 1000;  // raw parameter values by flat index
    static constexpr int DELAY_MAX_MINUTES = 999;
    static constexpr int PARAM_WRITE_QUEUE = 8;  // confirmed writes a drive can hold

    CStandInfo();
    virtual ~CStandInfo();
    CStandInfo(const CStandInfo&) = delete;
    CStandInfo& operator=(const CStandInfo&) = delete;

    // Gives every field its reset value (used by the frame's ResetInverterSlot).
    void Reset();
    // The master accepted a reply of this drive: its silence ends.
    void NoteReplyAccepted()
    {
        m_nNoReply = 0;
        m_bLastAskFailed = 0;
    }

    // ---- fields --------------------------------------------------------------------
    std::string m_strName;                 // name given in the wizard; "" marks a free slot
    std::string m_strCondition;            // working-condition text last logged for this drive
    std::uint8_t m_bParamsLoaded = 0;      // 1 once the upload of all groups has finished
    std::uint8_t m_bReqMonitor = 1;        // request: read the monitor block
    std::uint8_t m_bReqMonitorWindow = 0;  // request: read the monitor window
    std::uint8_t m_bReqControlBlock = 0;   // request: read back the control block
    std::uint8_t m_bReqUpload = 0;         // request: upload all parameter groups
    std::uint8_t m_bReqRefreshGroup = 0;   // request: re-read the group shown on the parameter page
    std::uint8_t m_bReqWriteControl = 0;   // request: write the control block
    std::uint8_t m_bReqWriteParam = 0;     // request: send the front of the parameter write queue
    std::uint8_t m_bReqDownload = 0;       // request: write all parameters
    std::uint8_t m_bReqRegisterBlock = 0;  // request: read the wave page's register block
    std::uint8_t m_bReqReread = 0;         // request: read the values in doubt again (PARAM_IN_DOUBT)
    std::uint8_t m_bSaveEeprom = 0;        // the next control write stores the parameters to EEPROM
    int m_nWindowGroup = 0;                // monitor window: parameter group
    int m_nWindowIndex = 0;                // monitor window: first index within the group
    int m_nWindowLength = 1;               // monitor window: registers, 1 to 30; 0 = no window poll
    std::uint8_t m_bControlChanged = 0;    // the command part changed and must be written
    std::uint32_t m_nNoReply = 0;          // 100 ms ticks since the last accepted reply (saturates)
    std::uint32_t m_nRunWait = 0;          // 100 ms ticks a run request has waited for "running"
    std::uint8_t m_bLastAskFailed = 1;     // 1 = the latest request got no answer, or none was sent yet
    CStandSetting m_Setting;               // record-file and delay settings
    int m_nAddress = 1;                    // Modbus slave address
    int m_nControl[CONTROL_REGS] = {};     // control block mirror, 0x3200 + i
    int m_nStatus[STATUS_REGS] = {};       // monitor block mirror, 0x3210 + i (entries 0 to 10)
    int m_nIdent[IDENT_REGS] = {};         // identification words, 0x320A + i
    int m_nParam[PARAM_VALUES] = {};       // raw parameter values by flat index

    // Confirmed single-parameter writes, oldest first (see QueueParamWrite).
    ParamWrite m_ParamWrite[PARAM_WRITE_QUEUE] = {};
    int m_nParamWriteCount = 0;  // entries of m_ParamWrite in use

    // Kept by the Modbus master.
    // 1 = the value at this flat index was never read from the drive: a new
    // upload marks every value of the set so at its start (one asked for
    // again after a failed one keeps what that one read) and each accepted
    // read clears the mark; a refused or failed read leaves it. A download
    // leaves marked values out; an import that stores values clears them.
    // PARAM_IN_DOUBT = what the record holds may not be the drive's: the
    // reply it came from turned out to be in doubt, or one in doubt was not
    // stored, or a write the drive left unanswered may or may not have
    // taken: it counts as unread and is read again.
    static constexpr std::uint8_t PARAM_IN_DOUBT = 2;
    // PARAM_UNCONFIRMED = read from a reply that repeated the drive's answer
    // to other registers (two blocks may hold the same words): it counts as
    // unread until the drive's own reply could no longer follow.
    static constexpr std::uint8_t PARAM_UNCONFIRMED = 3;
    std::uint8_t m_bParamUnread[PARAM_VALUES] = {};
    // A command went out while an earlier one to the drive was unanswered,
    // and an echo of that one could have been taken for it: the command
    // word is written once more when the drive owes no such echo.
    std::uint8_t m_bCommandInDoubt = 0;
    std::uint8_t m_nControlTries = 0;  // control writes failed in a row, 0 to 2
    std::uint8_t m_nUploadTries = 0;   // uploads failed since the last finished one, 0 to 3
    // A given-up upload (three failed) is asked for again after 10 monitor
    // polls answered in a row, 20 after the next give-up, and so on to 640.
    std::uint8_t m_nUploadGiveUps = 0;  // uploads given up since the last finished one
    std::uint32_t m_nUploadPolls = 0;   // monitor polls answered in a row since the last give-up

    // Kept by the control page: the running state it last saw of this drive
    // (0 standing, 1 running, RUN_NOT_SEEN before the first look), so that a
    // start or stop disarms the delays of this drive only when its own state
    // changes, not when another drive becomes current.
    static constexpr std::uint8_t RUN_NOT_SEEN = 2;
    std::uint8_t m_nLastRunning = RUN_NOT_SEEN;

    // ---- status and identification (raw values; callers scale) ----------------------
    // The five monitored magnitudes (output and setting frequency, output
    // current, output voltage, bus voltage) are unsigned words, 0 to 65535,
    // although m_nStatus holds them sign-extended: a drive at 400.00 Hz sends
    // 40000, held as -25536, and GetOutFrequency gives 40000. Every view, the
    // CSV record and the wave page read them through these accessors. The
    // status word, the fault code, the alarm word and the uninterpreted
    // entries come as stored.
    bool IsRunning() const;
    bool IsStatusBit1() const;
    bool IsFault() const;
    bool IsForward() const;
    int GetOutFrequency() const;  // 0.01 Hz, 0 to 65535
    int GetStatusReg2() const;
    int GetStatusReg3() const;
    int GetSetFrequency() const;  // 0.01 Hz, 0 to 65535
    int GetOutCurrent() const;    // 0.1 A, 0 to 65535
    int GetStatusReg6() const;
    int GetOutVoltage() const;  // 0.1 V, 0 to 65535
    int GetBusVoltage() const;  // 0.1 V, 0 to 65535
    int GetFaultCode() const;
    int GetAlarmWord() const;
    int GetRatedPower() const;  // 0.1 kW, 0 to 65535
    int GetVersion() const;     // 0.01, 0 to 65535
    int GetIdentHigh() const;   // bits 12 to 15 of the identity word
    int GetIdentWord() const;   // the identity word, 0 to 65535
    std::string GetAddressText() const;

    // ---- commands -------------------------------------------------------------------
    void RunStop(bool run);
    void SetDirection(bool reverse);
    void SetDirectionAndSend(bool reverse);
    void SetFreeStop(bool noFreeStop);
    void SetEmergencyStop(bool noEmergencyStop);
    void SetReset(bool reset);
    void SetCommFrequency(int value);
    void SetCommAnalog(int value);
    void SetControlReg9(int value);
    // Delay minutes, 0 to 999; anything else is refused (false) and the old value kept.
    bool SetRunDelay(int minutes);
    bool SetStopDelay(int minutes);
    void CheckRunTimeout();
    std::string GetStateText() const;

    // ---- parameter values -----------------------------------------------------------
    // Raw stored entry; 0 for a parameter outside the drive's set.
    int GetParam(int group, int index) const;
    // Stores a raw value unchecked; dropped for a parameter outside the drive's set.
    void SetParamRaw(int value, int group, int index);
    // Scaled value, limits and unit; all 0 and "" for a parameter outside the set.
    void GetParamInfo(int group, int index, float* value, float* max, float* min,
                      std::string* unit) const;
    // Checks and stores a typed value; SETPARAM_OUTOFRANGE for a parameter outside the set.
    int SetParam(double value, int group, int index);
    static int GetDecimalDivisor(int decimals);

    // ---- parameter write queue --------------------------------------------------------
    // A confirmed edit: after SetParam answered SETPARAM_OK, appends (group, index,
    // the value now stored) and raises m_bReqWriteParam. False, and nothing queued,
    // when the queue is full or the parameter lies outside the set; the editor checks
    // IsParamWriteQueueFull before SetParam so that a refused edit stores nothing.
    bool QueueParamWrite(int group, int index);
    bool IsParamWriteQueueFull() const;
    int GetParamWriteCount() const;
    // The oldest queued write; false when the queue is empty.
    bool GetNextParamWrite(ParamWrite& write) const;
    // Drops the oldest write once it has been sent (done or failed); raises
    // m_bReqWriteParam again while writes remain.
    void PopParamWrite();

    // ---- catalogue lookups --------------------------------------------------------------
    std::string GetSeriesName() const;
    std::string GetVoltageClassName() const;
    // The drive's parameter set; nullptr for a series without one.
    const ParamSetTables* GetParamSet() const;
    // True when (group, index) names a parameter of the drive's set.
    bool IsParamInSet(int group, int index) const;
    // Group start + index; 0 without a set, -1 outside the set. Values are read and
    // written through GetParam and SetParamRaw, which drop such parameters.
    int GetFlatIndex(int group, int index) const;
    ParamAttr GetParamAttr(int group, int index) const;
    std::string GetParamCode(int group, int index) const;
    std::string GetParamName(int group, int index) const;
    std::string GetParamNote(int group, int index) const;
    int GetGroupSize(int group) const;
    int GetGroupCount() const;
    int GetParamTotal() const;
    int GetMaxFrequency() const;  // 0.01 Hz, read as an unsigned word
    std::string GetFaultName() const;
    std::string GetAlarmName() const;

private:
    // Monitor block entry `entry` (0 to 10) read as an unsigned word, 0 to 65535.
    int MonitorWord(int entry) const;
    // Flat index of a parameter of the drive's set; false outside it (or without a set).
    bool FlatIndexOf(int group, int index, int& flat) const;
    // Minimum and maximum raw limits of a parameter; fixedAs16 reduces fixed limits
    // to 16-bit words the way the shown value is read.
    void GetLimits(const ParamAttr& attr, bool fixedAs16, int& min, int& max) const;
    // Raw value of the parameter with this number (group x 100 + index), read as a
    // word of the given signedness; 0 when it lies outside the set.
    int GetValueOfNumber(int number, bool isSigned) const;
};

// The low 16 bits of a stored word, signed or unsigned.
int ReadParamWord(int stored, bool isSigned);
