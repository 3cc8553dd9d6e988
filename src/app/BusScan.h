// The bus scan: the connection wizard's addresses, the step machine that hands
// one address at a time to the Modbus scheduler through m_Scan, and the
// turning of a found and named drive into a new record of the drive list.
//
// States: idle; requested (bScanRequest raised while idle, taken by the next
// step); running (a probe is out or its answer waits for the next step);
// naming (the naming page of a found drive is open: no step does anything
// until it closes); ended (back to idle). A scan that ends clears its request
// and its answer flags, so nothing of it is taken by a later scan.
#pragma once

#include <string>

#include "app/MainFrameState.h"
#include "app/Recorder.h"
#include "app/SlaveAddress.h"
#include "app/SupervisionHost.h"

// Texts of the scan and of the wizard's pages.
inline constexpr const char* kScanPortText = "Sorry, the serial ports can not be used!";
inline constexpr const char* kScanNothingText = "Sorry, not finding connecting inverter!";
inline constexpr const char* kScanBusyText =
    "sorry! there are current unfinished researching task, please retry later.";
inline constexpr const char* kScanErrorCaption = "Error";
inline constexpr const char* kScanAddressText =
    "the address must be 1 to 247, the range at least 1, and the last address of the range "
    "not above 247, please reset!";
inline constexpr const char* kNameExistsText = "the name is existence, please reset!";
inline constexpr const char* kNameEmptyText = "the name can not be empty, please reset!";
inline constexpr const char* kNoRecordFileText = "please set datas saving document!";
inline constexpr const char* kNoteCaption = "note";

// Slave addresses a scan may probe: kFirstSlaveAddress to kLastSlaveAddress.

// What Next on the first page leads to.
enum class ScanStart {
    Accepted,    // addresses stored; the scan is requested when the page has closed
    BadAddress,  // start, range or last address out of bounds: the page stays open
    Busy,        // a scan is running: the page closes without a new request
};

// What OK on the naming page leads to.
enum class NamingCheck {
    Accepted,
    NameEmpty,   // kNameEmptyText
    NameExists,  // kNameExistsText
    NoFile,      // kNoRecordFileText
};

class BusScan {
public:
    BusScan(MainFrameState& frame, ISupervisionHost& host, Recorder& recorder);

    // ---- first page --------------------------------------------------------------
    // Start 1 .. 247, range at least 1, start + range - 1 at most 247.
    static bool IsAddressRangeValid(int nStart, int nRange);
    // Next with whole numbers: checks them and, when no scan runs, stores
    // start, range and mode in m_Scan.
    ScanStart AcceptAddresses(int nStart, int nRange, int nMode);
    // The first page closed with its addresses accepted: the scan is requested.
    void RequestScan();

    // ---- step machine --------------------------------------------------------------
    // One step, every 100 ms.
    void ScanStep();
    bool IsNaming() const { return m_bNaming; }

    // ---- naming page -----------------------------------------------------------------
    // "<address># inverter".
    static std::string DefaultName(int nAddress);
    // folder + "/" + name + ".csv"; the default folder is the user's documents.
    static std::string RecordFileFor(const std::string& strFolder, const std::string& strName);
    // The checks of OK, in order.
    NamingCheck CheckNaming(const std::string& strName, const std::string& strFile,
                            bool bSave) const;
    // The naming page closed: with OK its name, file and record choice are in
    // m_Scan (strName, strFile, bRecord) and the drive is added; then the scan
    // goes on, unless it ended meanwhile.
    void OnNamingClosed(bool bOk);

    // Log lines.
    static std::string FoundLogText(int nAddress);
    static std::string AddedLogText(int nAddress, const std::string& strName);
    // The message when a drive is found with the list full.
    static std::string ListFullText(int nAddress);

private:
    void EndScan();
    void AddFoundDrive();
    void ContinueAfterFound();

    MainFrameState& m_frame;
    ISupervisionHost& m_host;
    Recorder& m_recorder;
    bool m_bNaming = false;
};
