// The CSV record files: one per drive whose record choice is "Save". Every
// m_nFileInterval seconds of wall time, each such drive whose parameters are
// loaded gets one line in its file; a missing file is created with the header
// line first. Lines are written as bytes, each ending in CR LF.
#pragma once

#include <ctime>
#include <string>

#include "app/MainFrameState.h"
#include "app/SupervisionHost.h"

class Recorder {
public:
    Recorder(MainFrameState& frame, IWallClock& clock, IRecordFiles& files);

    // Called every 100 ms; writes the lines of a pass when it is due.
    void RecordData();

    // A newly named drive with "Save": its file is created with the header
    // line unless it exists. A failure is logged once; false then.
    bool PrepareRecordFile(CStandInfo& drive);

    // " recording time, ..." with CR LF.
    static std::string HeaderLine();
    // One data line with CR LF; strStamp is the pass's formatted time.
    static std::string DataLine(const CStandInfo& drive, const std::string& strStamp);
    // "%H:%M:%S %Y-%m-%d".
    static std::string FormatStamp(const std::tm& time);
    // The heat-sink temperature field: the series' temperature parameter / 10
    // with one decimal, or "" for a drive without a parameter set.
    static std::string TemperatureText(const CStandInfo& drive);
    // The log line of a record file that cannot be created or written.
    static std::string FileErrorText(const std::string& strName, const std::string& strPath,
                                     const std::string& strReason);

    // Wall time of the next pass; the earliest time at start.
    std::time_t GetDueTime() const { return m_tDue; }

private:
    // Appends text (the header first when the file is missing); reports a
    // failure once per drive until a write to it succeeds again.
    bool WriteLine(CStandInfo& drive, const std::string& strLine);

    MainFrameState& m_frame;
    IWallClock& m_clock;
    IRecordFiles& m_files;
    std::time_t m_tDue;
    // Per record slot: the failure of this path was logged already.
    std::string m_strReported[MainFrameState::MAX_INVERTERS];
    bool m_bReported[MainFrameState::MAX_INVERTERS] = {};
};
