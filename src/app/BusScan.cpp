/*
 * Runs the bus scan as a step machine over the scan state in m_frame.m_Scan. The wizard's calls
 * store the addresses and raise bScanRequest, and ScanStep moves the scan on from the flags found
 * there. Other code writes bFound, bNoReply, nFoundAddr and nIdent into that state and takes
 * bScanRequest off it. A found drive opens the naming page, and m_bNaming stops every step until
 * OnNamingClosed adds the drive and either goes on to the next address or ends the scan.
 */
#include "app/BusScan.h"
#include "catalogue/NumberText.h"


namespace {

}  // namespace

BusScan::BusScan(MainFrameState& frame, ISupervisionHost& host, Recorder& recorder)
    : m_frame(frame), m_host(host), m_recorder(recorder)
{
}

bool BusScan::IsAddressRangeValid(int nStart, int nRange)
{
    if (nStart < kFirstSlaveAddress || nStart > kLastSlaveAddress) return false;
    if (nRange < 1) return false;
    // Written this way so start + range cannot overflow: start 240 with range 8 gives 7 <= 7,
    // valid; range 9 gives 8 > 7, refused.
    return nRange - 1 <= kLastSlaveAddress - nStart;
}

ScanStart BusScan::AcceptAddresses(int nStart, int nRange, int nMode)
{
    if (!IsAddressRangeValid(nStart, nRange)) return ScanStart::BadAddress;
    ScanState& s = m_frame.m_Scan;
    // Nothing is stored while busy, so a running or requested scan keeps its range.
    if (s.bScanning == 1 || s.bScanRequest == 1 || m_bNaming) return ScanStart::Busy;
    s.nStartAddr = nStart;
    s.nCount = nRange;
    // Every mode other than 1 is stored as 0.
    s.nMode = nMode == 1 ? 1 : 0;
    return ScanStart::Accepted;
}

void BusScan::RequestScan()
{
    ScanState& s = m_frame.m_Scan;
    if (s.bScanning == 1 || m_bNaming) return;
    s.bScanRequest = 1;
}

std::string BusScan::FoundLogText(int nAddress)
{
    return "Find an inverter whose address is " + IntText(nAddress) + " on the bus line";
}

std::string BusScan::AddedLogText(int nAddress, const std::string& strName)
{
    return "Please add " + IntText(nAddress) + " as inverter address to the programe list and name as " +
           strName + ".";
}

std::string BusScan::ListFullText(int nAddress)
{
    return "Sorry, the inverter list is full, the inverter whose address is " + IntText(nAddress) +
           " can not be added!";
}

std::string BusScan::DefaultName(int nAddress)
{
    return IntText(nAddress) + "# inverter";
}

std::string BusScan::RecordFileFor(const std::string& strFolder, const std::string& strName)
{
    std::string path = strFolder;
    // An empty folder gives just "name.csv"; a folder ending in '/' gets no second one.
    if (!path.empty() && path.back() != '/') path += '/';
    return path + strName + ".csv";
}

NamingCheck BusScan::CheckNaming(const std::string& strName, const std::string& strFile,
                                 bool bSave) const
{
    if (strName.empty()) return NamingCheck::NameEmpty;
    int index = 0;
    // The duplicate check comes only after the empty check, and the file is needed only when
    // saving.
    if (m_frame.FindInverterByName(strName, index)) return NamingCheck::NameExists;
    if (bSave && strFile.empty()) return NamingCheck::NoFile;
    return NamingCheck::Accepted;
}

void BusScan::EndScan()
{
    ScanState& s = m_frame.m_Scan;
    s.bScanning = 0;
    s.bScanRequest = 0;
    s.bFound = 0;
    s.bNoReply = 0;
}

void BusScan::ScanStep()
{
    ScanState& s = m_frame.m_Scan;
    // The naming page is open: the scan waits for it.
    if (m_bNaming) return;

    // 1. Idle: answers of an earlier scan are dropped here.
    if (s.bScanning != 1) {
        // While idle, late answer flags and counters are cleared, so an earlier scan's answers are
        // not taken.
        s.bFound = 0;
        s.bNoReply = 0;
        s.nFound = 0;
        s.nTried = 0;
        if (s.bScanRequest == 1) {
            // A request whose stored range is out of bounds is dropped with a message, and the
            // scan does not start.
            if (!IsAddressRangeValid(s.nStartAddr, s.nCount)) {
                s.bScanRequest = 0;
                m_host.PostMessageBox(kScanAddressText, kNoteCaption, BoxIcon::Error);
                return;
            }
            s.bScanning = 1;
        }
        return;
    }

    // 2. The port is not open.
    if (m_frame.m_bPortOK != 1) {
        EndScan();
        m_host.PostMessageBox(kScanPortText, kScanErrorCaption, BoxIcon::Error);
        return;
    }

    // 3. The probe found a drive.
    if (s.bFound == 1) {
        s.bFound = 0;
        ++s.nFound;
        m_frame.AddLog(FoundLogText(s.nFoundAddr));
        // A full list ends the scan before the naming page opens.
        if (m_frame.GetInverterCount() >= MainFrameState::MAX_INVERTERS) {
            EndScan();
            m_host.PostMessageBox(ListFullText(s.nFoundAddr), kScanErrorCaption, BoxIcon::Error);
            return;
        }
        // Set before posting, so each step returns at once until OnNamingClosed.
        m_bNaming = true;
        m_host.PostNamingPage();
        return;
    }

    // 4. No drive at the address, or it is listed already.
    if (s.bNoReply == 1) {
        s.bNoReply = 0;
        ++s.nTried;
        // Each address without a reply counts as tried and requests the next one: with nCount 3,
        // the third leaves nTried 3 and no request, so the next step reaches step 5.
        if (s.nTried < s.nCount) s.bScanRequest = 1;
        return;
    }

    // 5. Every address of the range answered.
    if (s.nTried >= s.nCount) {
        EndScan();
        // EndScan leaves nFound as it is, so it can still be tested here.
        if (s.nFound == 0)
            m_host.PostMessageBox(kScanNothingText, kScanErrorCaption, BoxIcon::Error);
    }
}

void BusScan::OnNamingClosed(bool bOk)
{
    // A close with no pending naming page, or a second close, does nothing.
    if (!m_bNaming) return;
    m_bNaming = false;
    if (bOk) AddFoundDrive();

    const ScanState& s = m_frame.m_Scan;
    if (s.bScanning != 1) return;  // the scan ended meanwhile
    ContinueAfterFound();
}

void BusScan::AddFoundDrive()
{
    ScanState& s = m_frame.m_Scan;
    const std::string name = s.strName;
    // With an empty name, no drive is added, but the scan still goes on in OnNamingClosed.
    if (name.empty()) return;  // an empty name marks a free slot; the page refuses it
    if (!m_frame.AddInverter(name)) {
        m_host.PostMessageBox(ListFullText(s.nFoundAddr), kScanErrorCaption, BoxIcon::Error);
        return;
    }
    const int last = m_frame.GetInverterCount() - 1;
    CStandInfo* drive = nullptr;
    if (last < 0 || !m_frame.GetInverterAt(static_cast<unsigned>(last), drive) || drive == nullptr)
        return;
    CStandInfo& d = *drive;
    d.m_nAddress = s.nFoundAddr;
    d.m_Setting.m_strRecordFile = s.strFile;
    d.m_Setting.m_bSaveRecord = s.bRecord == 1 ? 1 : 0;
    // The new drive starts unloaded, with monitor, control block and upload requested, so the
    // scheduler fetches them.
    d.m_bParamsLoaded = 0;
    d.m_bReqMonitor = 1;
    d.m_bReqControlBlock = 1;
    d.m_bReqUpload = 1;
    m_frame.AddLog(AddedLogText(s.nFoundAddr, name));
    for (int i = 0; i < CStandInfo::IDENT_REGS; ++i) d.m_nIdent[i] = s.nIdent[i];
    if (d.m_Setting.m_bSaveRecord == 1) m_recorder.PrepareRecordFile(d);
    m_host.FillTree();
    m_frame.m_bListChanged = 1;
}

void BusScan::ContinueAfterFound()
{
    ScanState& s = m_frame.m_Scan;
    // Mode 1 counts the found address as tried and goes on through the range; any other mode ends
    // at the first drive found.
    if (s.nMode == 1) {
        if (s.nTried >= s.nCount) {
            EndScan();
            return;
        }
        ++s.nTried;
        if (s.nTried < s.nCount) s.bScanRequest = 1;
        return;
    }
    EndScan();
}
