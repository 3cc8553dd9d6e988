// State of the main frame that crosses subsystems: the 32 station records and the
// ordered drive list, the tree selection, the serial settings, the control
// authority, the recording and display settings, the hand-shake fields with the
// Modbus scheduler and the register buffer of the wave page. The main window owns
// or derives from it; pages, dialogs and the Modbus master reach it directly.
#pragma once

#include <cstdint>
#include <string>

#include "app/CommSetting.h"
#include "catalogue/StandInfo.h"

// Control authority, MainFrameState::m_nControlLock.
enum ControlAuthority : int {
    CtrlAllowAll = 0,       // everything
    CtrlProhibitAll = 1,    // no frequency reference, run, stop, emergency or free-run stop
    CtrlFrequencyOnly = 2,  // the frequency reference only
    CtrlRunStopOnly = 3,    // run, stop, emergency stop and free-run stop only
};

// List-view page chosen in the drive tree, MainFrameState::m_nCurPage.
enum ListPage : int {
    PageMonitor = 0,
    PageSpecification = 1,
    PageMotor = 2,
    PageParameters = 3,
};

// Bus-scan state shared by the frame, the wizard pages and the scheduler.
struct ScanState {
    std::uint8_t bScanning = 0;    // a scan is running
    std::uint8_t bFound = 0;       // the probe of the current address got an identity reply
    std::uint8_t bNoReply = 0;     // the probe failed, or the address is listed and was skipped
    int nFound = 0;                // drives found in this scan
    int nTried = 0;                // addresses finished; the next probe is nStartAddr + nTried
    int nFoundAddr = 1;            // slave address of the last identity reply
    int nStartAddr = 1;            // first address to probe
    int nCount = 0;                // number of addresses to probe
    int nMode = 0;                 // 0 stop at the first drive found, 1 scan the whole range
    std::string strName;           // name given to the found drive on the naming page
    std::string strFile;           // CSV record file chosen on the naming page
    std::uint8_t bRecord = 0;      // record choice of the naming page (1 = "Save")
    int nIdent[6] = {};            // identification words read by the probe
    std::uint8_t bScanRequest = 0; // request to the scheduler to probe the next address
};

class MainFrameState {
public:
    static constexpr int MAX_INVERTERS = 32;  // record slots and list entries
    static constexpr int WAVE_REGS = 1000;    // size of the register buffer m_nWave

    MainFrameState();
    virtual ~MainFrameState();
    MainFrameState(const MainFrameState&) = delete;
    MainFrameState& operator=(const MainFrameState&) = delete;

    // ---- drive list -------------------------------------------------------------------
    // Takes the lowest free slot, resets and names it and appends it to the list.
    // False when 32 drives are listed or the name is empty.
    bool AddInverter(const std::string& name);
    // Frees the record of list entry index and closes the gap; false when index is
    // not below the count.
    bool RemoveInverterAt(unsigned index);
    // Gives every field of slot 0 .. 31 its reset value; false for any other slot.
    bool ResetInverterSlot(int slot);
    // The slot 0 .. 31 holding record, or -1 when it is none of the frame's.
    int SlotOf(const CStandInfo& record) const;
    int GetInverterCount() const;
    // Record of list entry index; false (record untouched) when index is not below the count.
    bool GetInverterAt(unsigned index, CStandInfo*& record);
    // As GetInverterAt with m_nCurInverter.
    bool GetCurrentInverter(CStandInfo*& record);
    // Name of list entry index; "" when index is not below the count.
    std::string GetInverterName(unsigned index) const;
    // First list index whose name equals name exactly; index written only when found.
    bool FindInverterByName(const std::string& name, int& index) const;
    // True when a listed record has this slave address.
    bool IsAddressInList(int address) const;
    // Serial number of the drive of list entry index: every addition gets a new
    // one, so a reused slot never passes for the drive it held before. 0 when
    // index is not below the count.
    std::uint32_t GetInverterSerial(unsigned index) const;
    // Hands a text to the event log; the window overrides it (the base drops it).
    virtual void AddLog(const std::string& text);

    // ---- fields ---------------------------------------------------------------------
    CStandInfo m_Inverter[MAX_INVERTERS];        // record slots; free while the name is ""
    CStandInfo* m_pInverter[MAX_INVERTERS] = {}; // drive list in order of addition; unused entries point at slot 0
    int m_nInverterCount = 0;                    // entries of m_pInverter in use, 0 to 32
    std::uint8_t m_bFaultNow = 0;                // a listed drive reported a fault in this one-second tick
    std::uint8_t m_bFaultBefore = 0;             // m_bFaultNow of the previous one-second tick
    std::string m_strLogFile;                    // event-log text file; "" until first saved
    CommSetting m_CommSet;                       // serial settings: COM1, 9600, N, 8, 1 at start
    std::uint8_t m_bReopenPort = 0;              // request to reopen the port with changed settings
    std::uint8_t m_bPortOK = 0;                  // 1 while the serial port is open (scheduler, every tick)
    std::uint8_t m_bListChanged = 1;             // the drive list changed; the wave page refills its choice
    std::uint8_t m_bInfoShown = 0;               // the information page is shown
    std::uint8_t m_bControlShown = 0;            // the control page is shown
    std::uint8_t m_bWaveShown = 0;               // the wave page is shown
    int m_nCurInverter = 0;                      // list index of the current drive
    int m_nCurPage = PageMonitor;                // list-view page chosen in the tree (ListPage)
    int m_nCurGroup = 0;                         // function group shown on PageParameters
    std::uint8_t m_bRecordMode = 1;              // page 0: record rows of the current drive (1) or overview (0)
    int m_nListInterval = 1;                     // seconds between record rows of the list view, 1 to 360
    int m_nListCapacity = 26;                    // maximum record rows of the list view, 1 to 100
    int m_nFileInterval = 3;                     // seconds between CSV record lines, 1 to 360
    int m_nEditParam = 0;                        // index within m_nCurGroup of the parameter chosen for editing
    int m_nWriteValue = 0;                       // raw value of the last confirmed single write; the writes themselves queue in the record
    int m_nControlLock = CtrlAllowAll;           // control authority (ControlAuthority)
    int m_nWave[WAVE_REGS] = {};                 // register buffer of the block read; m_nWave[i] = i at start
    std::uint8_t m_bWaveBusy = 0;                // a register-block read is in progress
    std::uint8_t m_bWaveStart = 0;               // request to start the register-block read
    int m_nWaveDone = 0;                         // registers of the block read so far (next m_nWave index)
    std::string m_strWaveDrive;                  // name of the drive whose visit took the last m_bWaveStart
    int m_nWaveAddress = 0;                      // first register of the block
    int m_nWaveLength = 0;                       // registers in the block, at most WAVE_REGS
    ScanState m_Scan;                            // bus-scan state
    std::uint32_t m_nSlotSerial[MAX_INVERTERS] = {};  // serial of the drive each slot was last given to
    std::uint32_t m_nLastSerial = 0;                  // serial of the latest addition
};
