/*
 * Tests EventLog's line format, its list of shown rows, and how it saves to and keeps writing a
 * text file. FakeHost stands in for the window: a settable clock, a queue of save-dialog answers,
 * and records of each dialog shown and each file error reported. The EventLogTest fixture gives
 * every test its own temporary directory and an EventLog bound to the host and to strLogFile,
 * which the log sets to the file it writes to. Tests add messages, call SaveLog or SaveLogAs, and
 * then compare the file's bytes, where each line ends in CRLF.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/EventLog.h"

namespace fs = std::filesystem;

namespace {

std::tm MakeTime(int year, int mon, int day, int hour, int min, int sec)
{
    // Converts a calendar date to std::tm's offsets (years since 1900, months 0 to 11); weekday
    // and day-of-year stay zero and nothing normalises the fields.
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = mon - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = min;
    t.tm_sec = sec;
    return t;
}

std::string ReadBytes(const fs::path& p)
{
    // Reads in binary so the CRLF line ends compare exactly; a missing file gives an empty string.
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& p, const std::string& bytes)
{
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class FakeHost : public IEventLogHost {
public:
    // A fixed clock, 2024-03-07 13:05:09; tests change its fields to stamp later lines.
    std::tm now = MakeTime(2024, 3, 7, 13, 5, 9);
    // Answers are used from the front; an empty queue answers nullopt, which the log treats as a
    // cancelled dialog.
    std::vector<std::optional<std::string>> answers;  // next dialog answers, in order
    std::vector<SaveDialogSpec> dialogs;
    std::vector<std::string> errors;

    std::tm LocalNow() override { return now; }
    std::optional<std::string> ChooseSaveFile(const SaveDialogSpec& dlg) override
    {
        // Every dialog is recorded even when it is cancelled, so tests can count how many were
        // shown.
        dialogs.push_back(dlg);
        if (answers.empty()) return std::nullopt;
        auto a = answers.front();
        answers.erase(answers.begin());
        return a;
    }
    void ReportFileError(const std::string& text) override { errors.push_back(text); }
};

class EventLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The name holds the process id and the test name, so tests in the same or parallel runs
        // never share a folder; a leftover folder is removed first.
        dir = fs::temp_directory_path() /
              ("kx_eventlog_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        std::error_code ec;
        // Owner permissions are restored before removal; errors go into ec and are ignored, so
        // teardown never throws.
        fs::permissions(dir, fs::perms::owner_all, ec);
        fs::remove_all(dir, ec);
    }

    // Adds lines "L0", "L1", ... one second apart, starting at 13:05:09.
    void AddLines(int count, int first = 0)
    {
        for (int i = first; i < first + count; ++i) {
            // Seconds run 9 + i % 50, e.g. i = 3 gives 13:05:12 and i = 50 wraps back to 13:05:09;
            // the minute stays 05.
            host.now.tm_sec = 9 + i % 50;
            log.AddMessage("L" + std::to_string(i));
        }
    }
    // The expected row for message i of AddLines: date, two blanks, time, four blanks, text; e.g.
    // Line(1) is "2024-03-07  13:05:10    L1".
    static std::string Line(int i) { return "2024-03-07  13:05:" + Two(9 + i % 50) + "    L" + std::to_string(i); }
    static std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

    fs::path dir;
    FakeHost host;
    std::string strLogFile;
    // Declared after host and strLogFile, so both exist before the log that refers to them is
    // built.
    EventLog log{host, strLogFile};
};

}  // namespace

TEST(EventLogFormat, StampIsTwentyFourHourAndFourBlanks)
{
    struct Case {
        std::tm time;
        std::string text;
        std::string line;
    };
    // The cases cover an afternoon hour, an evening hour kept in 24-hour form, a zero-padded
    // morning hour, midnight with empty text (the stamp and four blanks remain), inner blanks kept
    // as they are, and multi-byte UTF-8 text.
    const Case cases[] = {
        {MakeTime(2024, 3, 7, 13, 5, 9), "found", "2024-03-07  13:05:09    found"},
        {MakeTime(2024, 3, 7, 19, 5, 0), "found", "2024-03-07  19:05:00    found"},
        {MakeTime(2024, 3, 7, 7, 5, 0), "found", "2024-03-07  07:05:00    found"},
        {MakeTime(2024, 12, 31, 0, 0, 0), "", "2024-12-31  00:00:00    "},
        {MakeTime(2025, 1, 2, 12, 59, 59), "a  b", "2025-01-02  12:59:59    a  b"},
        {MakeTime(2025, 1, 2, 23, 1, 2), "变频器", "2025-01-02  23:01:02    变频器"},
    };
    for (const auto& c : cases) EXPECT_EQ(EventLog::FormatLine(c.time, c.text), c.line);
}

// The same minute in the evening and in the morning reads differently in the
// shown log and in its text file.
TEST_F(EventLogTest, ShownLineAndFileTellEveningFromMorning)
{
    struct Case {
        int hour;
        const char* line;
    };
    const Case cases[] = {
        {19, "2024-03-07  19:05:00    drive found"},
        {7, "2024-03-07  07:05:00    drive found"},
    };
    const fs::path file = dir / "log.txt";
    host.answers = {file.string()};
    // The file is chosen before any message, so it starts empty and holds only the lines added
    // after this point.
    log.SaveLog();
    std::string expected;
    for (const auto& c : cases) {
        host.now = MakeTime(2024, 3, 7, c.hour, 5, 0);
        log.AddMessage("drive found");
        EXPECT_EQ(log.GetRows().front(), c.line);
        // Each new message both goes to the top of the shown rows and is appended to the file with
        // CRLF.
        expected += std::string(c.line) + "\r\n";
    }
    EXPECT_EQ(ReadBytes(file), expected);
}

TEST_F(EventLogTest, NewestOnTopAndAtMostFiftyRows)
{
    // After 51 messages only 50 rows stay: the newest, L50, first and the oldest kept, L1, last.
    AddLines(51);
    ASSERT_EQ(log.GetRows().size(), 50u);
    EXPECT_EQ(log.GetRows().front(), Line(50));
    EXPECT_EQ(log.GetRows().back(), Line(1));  // L0 was pushed out
}

TEST_F(EventLogTest, SaveAppendsShownLinesOldestFirstThenEveryNewLine)
{
    const fs::path file = dir / "log.txt";
    // Content already in the chosen file is kept; Save appends after it.
    WriteBytes(file, "old content\r\n");
    AddLines(51);
    host.answers = {file.string()};
    log.SaveLog();

    ASSERT_EQ(host.dialogs.size(), 1u);
    EXPECT_EQ(host.dialogs[0].strTitle, "save");
    EXPECT_EQ(host.dialogs[0].strDefExt, "txt");
    // The suggested file name ends in the host clock's date as yyyymmdd.
    EXPECT_EQ(host.dialogs[0].strFileName, "recording affairs20240307");
    EXPECT_EQ(host.dialogs[0].strFilter, "save document(*.txt)|*.txt|save document(*.*)|*.*||");
    EXPECT_EQ(strLogFile, file.string());

    std::string expected = "old content\r\n";
    // The shown rows are written oldest first (L1 to L50), the reverse of their shown order.
    for (int i = 1; i <= 50; ++i) expected += Line(i) + "\r\n";
    EXPECT_EQ(ReadBytes(file), expected);

    // Once a file is set, each further message is appended at once.
    AddLines(2, 51);
    expected += Line(51) + "\r\n" + Line(52) + "\r\n";
    EXPECT_EQ(ReadBytes(file), expected);
    EXPECT_TRUE(host.errors.empty());

    // A second Save does nothing, not even a dialog.
    log.SaveLog();
    EXPECT_EQ(host.dialogs.size(), 1u);
    EXPECT_EQ(ReadBytes(file), expected);
}

TEST_F(EventLogTest, CancelledSaveChangesNothing)
{
    AddLines(3);
    // No answers are queued, so both dialogs are cancelled: no file is set and the rows are
    // untouched.
    log.SaveLog();
    log.SaveLogAs();  // acts as Save while no file is set
    EXPECT_EQ(host.dialogs.size(), 2u);
    EXPECT_EQ(host.dialogs[1].strTitle, "save");
    EXPECT_TRUE(strLogFile.empty());
    EXPECT_EQ(log.GetRows().size(), 3u);
}

TEST_F(EventLogTest, SaveAsCopiesTheWholeFileAndContinuesThere)
{
    const fs::path first = dir / "first.txt";
    const fs::path second = dir / "second.txt";
    host.answers = {first.string()};
    AddLines(1);
    log.SaveLog();
    // A file larger than two copy chunks, with bytes the shown lines no longer hold.
    std::string big(25000, 'x');
    // A letter every 97 bytes makes a chunk copied to the wrong place show up in the byte
    // comparison.
    for (std::size_t i = 0; i < big.size(); i += 97) big[i] = static_cast<char>('a' + i % 26);
    WriteBytes(first, big);

    WriteBytes(second, "to be replaced");
    host.answers = {second.string()};
    // Save As copies the current file's bytes, not the shown rows, over the second file's old
    // content, and later messages go only to the new file.
    log.SaveLogAs();
    ASSERT_EQ(host.dialogs.size(), 2u);
    EXPECT_EQ(host.dialogs[1].strTitle, "save as");
    EXPECT_EQ(host.dialogs[1].strFilter, "save as document(*.txt)|*.txt|save document(*.*)|*.*||");
    EXPECT_EQ(host.dialogs[1].strFileName, "recording affairs20240307");
    EXPECT_EQ(strLogFile, second.string());
    EXPECT_EQ(ReadBytes(second), big);
    EXPECT_EQ(ReadBytes(first), big);  // the old file stays as it was

    AddLines(1, 1);
    EXPECT_EQ(ReadBytes(second), big + Line(1) + "\r\n");
    EXPECT_EQ(ReadBytes(first), big);
}

TEST_F(EventLogTest, SaveAsWritesTheShownLinesWhenTheFileHasGone)
{
    const fs::path first = dir / "first.txt";
    const fs::path second = dir / "second.txt";
    host.answers = {first.string(), second.string()};
    AddLines(2);
    log.SaveLog();
    // With the current file gone there is nothing to copy, so Save As writes the shown rows oldest
    // first instead, and the old path is not created again.
    fs::remove(first);
    log.SaveLogAs();
    EXPECT_EQ(ReadBytes(second), Line(0) + "\r\n" + Line(1) + "\r\n");
    EXPECT_FALSE(fs::exists(first));
}

TEST_F(EventLogTest, SaveAsOntoTheCurrentFileKeepsIt)
{
    const fs::path first = dir / "first.txt";
    AddLines(3);
    // The third answer names the same file as dir/./first.txt; neither spelling may double or
    // truncate the file, and strLogFile keeps the first spelling.
    host.answers = {first.string(), first.string(), (dir / "." / "first.txt").string()};
    log.SaveLog();
    const std::string before = ReadBytes(first);
    ASSERT_FALSE(before.empty());
    log.SaveLogAs();
    log.SaveLogAs();
    EXPECT_EQ(ReadBytes(first), before);
    EXPECT_EQ(strLogFile, first.string());
    AddLines(1, 3);
    EXPECT_EQ(ReadBytes(first), before + Line(3) + "\r\n");
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(EventLogTest, UnwritableFilesAreReportedOnceAndTheLinesKept)
{
    // Root writes through permissions, so a path below a regular file stands for
    // a file that cannot be created.
    const fs::path blocker = dir / "plain";
    WriteBytes(blocker, "x");
    // A path below a regular file cannot be created, whatever the permissions.
    const std::string bad = (blocker / "log.txt").string();  // cannot be created

    AddLines(2);
    host.answers = {bad};
    log.SaveLog();
    // One report that names the path; no file is set and both rows stay shown.
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_NE(host.errors[0].find(bad), std::string::npos);
    EXPECT_TRUE(strLogFile.empty());
    EXPECT_EQ(log.GetRows().size(), 2u);

    // Logging to a file that then becomes unwritable: one report for many lines.
    const fs::path sub = dir / "sub";
    fs::create_directories(sub);
    const fs::path file = sub / "log.txt";
    host.answers = {file.string()};
    log.SaveLog();
    ASSERT_EQ(strLogFile, file.string());
    fs::remove(file);
    fs::remove(sub);
    WriteBytes(sub, "now a file");  // the folder is gone; the path cannot be opened
    host.errors.clear();
    // Three messages fail to reach the file but produce one report, and all five rows stay shown.
    AddLines(3, 2);
    EXPECT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(log.GetRows().size(), 5u);
    EXPECT_EQ(log.GetRows().front(), Line(4));

    // Once the file can be written again, a later failure is reported again.
    fs::remove(sub);
    fs::create_directories(sub);
    AddLines(1, 5);
    // Once the folder exists again, the next message creates a new file holding only L5; lines
    // added during the failure are not written again.
    EXPECT_EQ(ReadBytes(file), Line(5) + "\r\n");
    fs::remove_all(sub);
    WriteBytes(sub, "file again");
    AddLines(1, 6);
    // A write that worked in between resets the reporting, so the new failure gives a second
    // report.
    EXPECT_EQ(host.errors.size(), 2u);

    // Save as onto a path that cannot be created keeps logging in the current file.
    fs::remove(sub);
    fs::create_directories(sub);
    host.answers = {bad};
    // Save As onto a path that cannot be created reports the error and leaves strLogFile on the
    // file in use.
    log.SaveLogAs();
    EXPECT_EQ(host.errors.size(), 3u);
    EXPECT_EQ(strLogFile, file.string());
}
