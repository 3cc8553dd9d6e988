// The CSV recorder: due time on the wall clock, which drives get a line, the
// line's fields and formats, and what happens to files that are missing or
// cannot be written.
#include <clocale>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "Fakes.h"

namespace {

// Identity words stored in m_nIdent[5]; each one picks the series the recorder formats a line for,
// and the qm35 row below shows a series that gets no temperature.
constexpr int kQM25 = 0x1101;
constexpr int kQM35 = 0x1102;
constexpr int kQM150 = 0x1103;
constexpr int kQM250 = 0x1104;

// Everything the recorder writes lands in files.files, so each test reads the written bytes
// straight from that map.
struct RecorderFixture : public ::testing::Test {
    LoggingFrame frame;
    FakeClock clock;
    FakeFiles files;
    Recorder rec{frame, clock, files};

    // Sets every flag the recorder checks: a record path, saving on, parameters loaded and the
    // last ask answered. Tests then clear one flag to show what it excludes; the new drive is
    // taken from the last listed slot.
    CStandInfo& Recording(const std::string& name, const std::string& path, int ident = kQM25)
    {
        EXPECT_TRUE(frame.AddInverter(name));
        CStandInfo& d = *frame.m_pInverter[frame.m_nInverterCount - 1];
        d.m_nIdent[5] = ident;
        d.m_Setting.m_strRecordFile = path;
        d.m_Setting.m_bSaveRecord = 1;
        d.m_bParamsLoaded = 1;
        d.m_bLastAskFailed = 0;
        return d;
    }

    // The data lines of a file, the header left out.
    std::vector<std::string> Lines(const std::string& path)
    {
        // Splits on CRLF only. Text left after the last CRLF is kept with an UNTERMINATED: prefix,
        // so a line written without its ending fails an equality check instead of vanishing. The
        // header comes back as element 0, and an unknown path yields an empty entry and no lines.
        std::vector<std::string> out;
        const std::string& text = files.files[path];
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t end = text.find("\r\n", at);
            if (end == std::string::npos) {
                out.push_back("UNTERMINATED:" + text.substr(at));
                break;
            }
            out.push_back(text.substr(at, end - at));
            at = end + 2;
        }
        return out;
    }
};

TEST_F(RecorderFixture, FirstCallIsDueAtOnceThenEveryIntervalOnTheWallClock)
{
    Recording("a", "/r/a.csv");
    rec.RecordData();
    ASSERT_EQ(Lines("/r/a.csv").size(), 2u);
    EXPECT_EQ(Lines("/r/a.csv")[0],
              " recording time, output frequency, output current, output voltage, setting "
              "frequency, temperature, running condition");
    // 100 ms ticks within the same second and up to the due time write nothing.
    for (int i = 0; i < 29; ++i) rec.RecordData();
    // Thirty calls in the first second and one at +2 s write nothing more. The next line is due 3
    // s after the first stamp, so the call at +3 writes it: the interval is measured on the wall
    // clock, not by counting calls.
    clock.now += 2;
    rec.RecordData();
    EXPECT_EQ(Lines("/r/a.csv").size(), 2u);
    clock.now += 1;
    rec.RecordData();
    const auto lines = Lines("/r/a.csv");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].substr(0, 21), " 10:00:00 2026-06-12,");
    EXPECT_EQ(lines[2].substr(0, 21), " 10:00:03 2026-06-12,");
}

TEST_F(RecorderFixture, ClockSetBackWritesNothingUntilTheOldDueTime)
{
    Recording("a", "/r/a.csv");
    rec.RecordData();
    // The due time is an absolute clock value kept by the recorder, so moving the clock back does
    // not move it.
    const std::time_t due = rec.GetDueTime();
    // Fifty steps of 60 s from an hour back end 600 s before the first stamp, still short of the
    // due time, so no line is written.
    clock.now -= 3600;
    for (int i = 0; i < 50; ++i) {
        clock.now += 60;
        rec.RecordData();
    }
    EXPECT_EQ(Lines("/r/a.csv").size(), 2u);
    clock.now = due;
    rec.RecordData();
    EXPECT_EQ(Lines("/r/a.csv").size(), 3u);
}

TEST_F(RecorderFixture, IntervalOf360GivesStampsSixMinutesApart)
{
    frame.m_nFileInterval = 360;
    Recording("a", "/r/a.csv");
    // Calls once a second for 721 seconds; lines fall at 0, 360 and 720 s, giving the header plus
    // three stamps six minutes apart.
    for (int s = 0; s <= 720; ++s) {
        rec.RecordData();
        clock.now += 1;
    }
    const auto lines = Lines("/r/a.csv");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1].substr(0, 9), " 10:00:00");
    EXPECT_EQ(lines[2].substr(0, 9), " 10:06:00");
    EXPECT_EQ(lines[3].substr(0, 9), " 10:12:00");
}

TEST_F(RecorderFixture, OnlyLoadedDrivesWithSaveGetLines)
{
    CStandInfo& loading = Recording("loading", "/r/loading.csv");
    loading.m_bParamsLoaded = 0;
    // The file is seeded with its header, so an unchanged file proves that no line and no second
    // header were appended.
    files.files["/r/loading.csv"] = Recorder::HeaderLine();
    CStandInfo& nosave = Recording("nosave", "/r/nosave.csv");
    nosave.m_Setting.m_bSaveRecord = 0;
    Recording("yes", "/r/yes.csv");
    rec.RecordData();
    EXPECT_EQ(files.files["/r/loading.csv"], Recorder::HeaderLine());
    // The path of a drive without saving is never touched, not even to create its header.
    EXPECT_EQ(files.files.count("/r/nosave.csv"), 0u);
    EXPECT_EQ(Lines("/r/yes.csv").size(), 2u);
}

TEST_F(RecorderFixture, DeletedFileIsCreatedAgainWithItsHeader)
{
    Recording("a", "/r/a.csv");
    rec.RecordData();
    // Erasing the entry makes Exists fail on the next due pass, so the header is written again
    // before the line: header plus one data line, not two data lines.
    files.files.erase("/r/a.csv");
    clock.now += 3;
    rec.RecordData();
    const auto lines = Lines("/r/a.csv");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0] + "\r\n", Recorder::HeaderLine());
}

TEST_F(RecorderFixture, TwoDrivesInOneFileWriteInListOrder)
{
    CStandInfo& a = Recording("a", "/r/both.csv");
    CStandInfo& b = Recording("b", "/r/both.csv");
    // Raw frequency words; 1000 becomes "10.00" in the line, a division by 100 shown with two
    // decimals.
    a.m_nStatus[1] = 1000;
    b.m_nStatus[1] = 2000;
    rec.RecordData();
    const auto lines = Lines("/r/both.csv");
    ASSERT_EQ(lines.size(), 3u);
    // One header for the shared file, then one line per drive in list order, a before b.
    EXPECT_NE(lines[1].find(", 10.00, "), std::string::npos);
    EXPECT_NE(lines[2].find(", 20.00, "), std::string::npos);
}

struct LineCase {
    const char* name;
    int ident;
    // Raw monitor words as the drive reports them, placed in the m_nStatus slots set below.
    int outFreq, current, voltage, setFreq;
    // Where the temperature parameter is stored for this series; a group of -1 leaves it unset.
    int group, index, temperature;
    const char* expected;  // the line after the stamp
};

class DataLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(DataLine, FieldsAndFormats)
{
    const LineCase c = GetParam();
    // A drive outside any list, so DataLine is checked as a function of one drive and a stamp; its
    // expected output starts with a space and ends with CRLF.
    CStandInfo d;
    d.m_strName = "x";
    d.m_nIdent[5] = c.ident;
    d.m_bLastAskFailed = 0;
    d.m_nStatus[1] = c.outFreq;
    d.m_nStatus[5] = c.current;
    d.m_nStatus[7] = c.voltage;
    d.m_nStatus[4] = c.setFreq;
    // Only the temperature comes from a parameter; the group and index differ by series, for
    // example 18/36 in the qm25 row and 15/21 in the qm250 row.
    if (c.group >= 0) d.SetParamRaw(c.temperature, c.group, c.index);
    EXPECT_EQ(Recorder::DataLine(d, "ST"), std::string(" ST, ") + c.expected + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Table, DataLine,
    ::testing::Values(
        LineCase{"qm25", kQM25, 5000, 123, 3800, 5000, 18, 36, 452,
                 "50.00, 12.3, 380.0, 50.00, 45.2, normal standby"},
        // Monitor words are unsigned (-5 is the word 65531, -2500 the word
        // 63036); the temperature is a signed parameter.
        LineCase{"qm250", kQM250, 1, -5, 0, 12345, 15, 21, -31,
                 "0.01, 6553.1, 0.0, 123.45, -3.1, normal standby"},
        LineCase{"qm150", kQM150, -2500, 7, 2205, 0, 13, 19, 600,
                 "630.36, 0.7, 220.5, 0.00, 60.0, normal standby"},
        // A series without a parameter set has no temperature to show.
        LineCase{"qm35", kQM35, 100, 10, 10, 100, -1, 0, 0, "1.00, 1.0, 1.0, 1.00, , normal standby"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(RecorderLocale, CommaDecimalLocaleChangesNothing)
{
    // Locale names vary between systems, so several spellings of comma-decimal locales are tried
    // in turn.
    const char* locales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"};
    // The name is copied into a string because the pointer setlocale returns may be overwritten by
    // the next setlocale call.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    const char* used = nullptr;
    for (const char* l : locales)
        if (std::setlocale(LC_ALL, l) != nullptr) {
            used = l;
            break;
        }
    // When no locale can be set the skip happens before anything is changed, so no restore is
    // needed.
    if (used == nullptr) GTEST_SKIP() << "no comma-decimal locale installed";
    CStandInfo d;
    d.m_nIdent[5] = kQM25;
    d.m_bLastAskFailed = 0;
    d.m_nStatus[1] = 5012;
    d.SetParamRaw(455, 18, 36);
    const std::string line = Recorder::DataLine(d, "ST");
    // Restored before the check, so a failing expectation cannot leave later tests in a
    // comma-decimal locale.
    std::setlocale(LC_ALL, saved.c_str());
    // 5012 still prints as "50.12" with a point, and 455 as "45.5".
    EXPECT_EQ(line, " ST, 50.12, 0.0, 0.0, 0.00, 45.5, normal standby\r\n");
}

TEST(RecorderStamp, Format)
{
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 0;
    t.tm_mday = 5;
    t.tm_hour = 7;
    t.tm_min = 8;
    t.tm_sec = 9;
    // tm_year counts from 1900 and tm_mon from 0, so month 0 prints as 01; every field is
    // zero-padded to two digits.
    EXPECT_EQ(Recorder::FormatStamp(t), "07:08:09 2026-01-05");
}

TEST_F(RecorderFixture, UnwritableFileIsReportedOnceAndOthersKeepRecording)
{
    Recording("bad", "/ro/bad.csv");
    Recording("good", "/r/good.csv");
    files.failing.insert("/ro/bad.csv");
    // Five passes 3 s apart: the good file gets header plus five lines (six), while the failing
    // path is tried each time but logged only once.
    for (int pass = 0; pass < 5; ++pass) {
        rec.RecordData();
        clock.now += 3;
    }
    const std::string report = Recorder::FileErrorText("bad", "/ro/bad.csv", "Permission denied");
    EXPECT_EQ(frame.CountLog(report), 1);
    EXPECT_EQ(Lines("/r/good.csv").size(), 6u);
    // Once it can be written again, a later failure is reported anew.
    files.failing.clear();
    rec.RecordData();
    clock.now += 3;
    // One successful write in between resets the report, so the next failure on the same path logs
    // the same text a second time.
    files.failing.insert("/ro/bad.csv");
    rec.RecordData();
    EXPECT_EQ(frame.CountLog(report), 2);
}

TEST(DiskFiles, AppendsBytesAsTheyAreAndReportsWhatCannotBeWritten)
{
    namespace fs = std::filesystem;
    // The folder name carries the process id so parallel test runs do not share files, and
    // remove_all clears leftovers from an earlier run.
    const fs::path dir = fs::temp_directory_path() / ("kx-recorder-" + std::to_string(getpid()));
    fs::remove_all(dir);
    ASSERT_TRUE(fs::create_directory(dir));
    DiskRecordFiles files;
    std::string reason;
    const std::string path = (dir / "a.csv").string();
    EXPECT_FALSE(files.Exists(path));
    EXPECT_TRUE(files.Append(path, "x\r\n", reason)) << reason;
    EXPECT_TRUE(files.Append(path, "y\r\n", reason)) << reason;
    EXPECT_TRUE(files.Exists(path));
    // Read in binary so the CRLF endings are compared byte for byte, with no newline translation.
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "x\r\ny\r\n");

    reason.clear();
    // A missing parent folder and a path that is a folder both fail, and each fills reason.
    EXPECT_FALSE(files.Append((dir / "missing" / "b.csv").string(), "z\r\n", reason));
    EXPECT_FALSE(reason.empty());
    reason.clear();
    EXPECT_FALSE(files.Append(dir.string(), "z\r\n", reason));  // a folder, not a file
    EXPECT_FALSE(reason.empty());
    fs::remove_all(dir);
}

}  // namespace
