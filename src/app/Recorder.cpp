/*
 * Writes CSV record lines. RecordData, polled often, runs a pass when the due time has come,
 * stamps all listed drives with one shared time and appends a line for each recording drive
 * through WriteLine. WriteLine adds the header when the file is missing and logs a failure through
 * the frame once per slot and path. PrepareRecordFile clears that memory and creates the file
 * ahead of the first pass.
 */
#include "app/Recorder.h"

#include <algorithm>
#include <limits>

#include "catalogue/NumberText.h"

namespace {

constexpr const char* kHeader =
    " recording time, output frequency, output current, output voltage, setting frequency, "
    "temperature, running condition";
constexpr const char* kLineEnd = "\r\n";
constexpr const char* kSeparator = ", ";
constexpr int kIntervalMin = 1;
constexpr int kIntervalMax = 360;

// value / divisor in fixed notation with the given decimals, independent of the locale.
std::string Fixed(int value, double divisor, int decimals)
{
    return FixedText(static_cast<double>(value) / divisor, decimals);
}

}  // namespace

Recorder::Recorder(MainFrameState& frame, IWallClock& clock, IRecordFiles& files)
    : m_frame(frame), m_clock(clock), m_files(files),
      m_tDue(std::numeric_limits<std::time_t>::min())
{
}

std::string Recorder::HeaderLine()
{
    return std::string(kHeader) + kLineEnd;
}

std::string Recorder::FormatStamp(const std::tm& time)
{
    char buf[64];
    // strftime returns 0 when the text does not fit, which gives an empty stamp.
    const std::size_t n = std::strftime(buf, sizeof buf, "%H:%M:%S %Y-%m-%d", &time);
    return std::string(buf, n);
}

std::string Recorder::TemperatureText(const CStandInfo& drive)
{
    if (drive.GetParamSet() == nullptr) return "";
    const std::string series = drive.GetSeriesName();
    int group = 13;
    // Any series other than QM25 and QM250 reads group 13, index 19; a raw value of 456 gives
    // "45.6".
    int index = 19;  // "FU-19" of the QM150 set
    if (series == "QM25") {
        group = 18;
        index = 36;  // "FU-36"
    } else if (series == "QM250") {
        group = 15;
        index = 21;  // "Fu-21"
    }
    return Fixed(drive.GetParam(group, index), 10.0, 1);
}

std::string Recorder::DataLine(const CStandInfo& drive, const std::string& strStamp)
{
    std::string line = " ";
    line += strStamp;
    line += kSeparator;
    // Example: a raw output frequency of 5000 gives "50.00", and a raw current of 123 gives
    // "12.3".
    line += Fixed(drive.GetOutFrequency(), 100.0, 2);
    line += kSeparator;
    line += Fixed(drive.GetOutCurrent(), 10.0, 1);
    line += kSeparator;
    line += Fixed(drive.GetOutVoltage(), 10.0, 1);
    line += kSeparator;
    line += Fixed(drive.GetSetFrequency(), 100.0, 2);
    line += kSeparator;
    line += TemperatureText(drive);
    line += kSeparator;
    line += drive.GetStateText();
    line += kLineEnd;
    return line;
}

std::string Recorder::FileErrorText(const std::string& strName, const std::string& strPath,
                                    const std::string& strReason)
{
    return "The record file " + strPath + " of " + strName + " cannot be written: " + strReason;
}

void Recorder::RecordData()
{
    const std::time_t now = m_clock.Now();
    if (m_tDue > now) return;
    const int interval = std::clamp(m_frame.m_nFileInterval, kIntervalMin, kIntervalMax);
    // The next pass counts from this pass's time, not from the old due time, so a late pass shifts
    // all later ones; an interval of 0 becomes 1 and 1000 becomes 360.
    m_tDue = now + interval;
    const std::string stamp = FormatStamp(m_clock.Local(now));

    const int count = std::clamp(m_frame.GetInverterCount(), 0, MainFrameState::MAX_INVERTERS);
    for (int i = 0; i < count; ++i) {
        CStandInfo* drive = nullptr;
        if (!m_frame.GetInverterAt(static_cast<unsigned>(i), drive) || drive == nullptr) continue;
        // Both flags must be exactly 1; any other value skips the drive.
        if (drive->m_bParamsLoaded != 1 || drive->m_Setting.m_bSaveRecord != 1) continue;
        WriteLine(*drive, DataLine(*drive, stamp));
    }
}

bool Recorder::PrepareRecordFile(CStandInfo& drive)
{
    const int slot = m_frame.SlotOf(drive);
    if (slot >= 0) {
        // Forgetting the earlier report lets a failure of the new file be logged again.
        m_bReported[slot] = false;
        m_strReported[slot].clear();
    }
    if (m_files.Exists(drive.m_Setting.m_strRecordFile)) return true;
    // An empty line makes WriteLine write the header alone.
    return WriteLine(drive, "");
}

bool Recorder::WriteLine(CStandInfo& drive, const std::string& strLine)
{
    const std::string& path = drive.m_Setting.m_strRecordFile;
    std::string text;
    if (!m_files.Exists(path)) text = HeaderLine();
    text += strLine;

    std::string reason;
    bool ok = false;
    // An empty path fails without calling Append and is reported with the reason "no file name".
    if (path.empty())
        reason = "no file name";
    else
        ok = m_files.Append(path, text, reason);

    const int slot = m_frame.SlotOf(drive);
    if (ok) {
        if (slot >= 0) m_bReported[slot] = false;
        return true;
    }
    // A drive outside the frame's slots has slot -1 and gets every failure logged; a changed path
    // is logged even while the flag is set.
    const bool reported = slot >= 0 && m_bReported[slot] && m_strReported[slot] == path;
    if (!reported) {
        m_frame.AddLog(FileErrorText(drive.m_strName, path, reason));
        if (slot >= 0) {
            m_bReported[slot] = true;
            m_strReported[slot] = path;
        }
    }
    return false;
}
