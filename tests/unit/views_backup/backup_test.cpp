// The parameter backup file: line reading, the format the export writes,
// the checks an import makes before it stores anything, and the file
// handling around them.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "catalogue/StandInfo.h"
#include "views/ParamBackup.h"

namespace {

constexpr int kQM25Ident = 0x1101;
// 813 values; with the series line the export is 814 lines, as the format test counts.
constexpr int kQM25Total = 813;

// Fills every one of PARAM_VALUES entries with (i * 37) % 2000 - 500, for example i = 1 gives
// -463. The ident written at index 5 selects the series.
void MakeQM25(CStandInfo& d)
{
    d.m_strName = "pump";
    d.m_nIdent[5] = kQM25Ident;
    for (int i = 0; i < CStandInfo::PARAM_VALUES; ++i)
        d.m_nParam[i] = (i * 37) % 2000 - 500;
}

std::string TempDir()
{
    // The process id in the folder name keeps runs in separate processes apart.
    const std::string dir = std::filesystem::temp_directory_path().string() + "/kx-backup-" +
                            std::to_string(getpid());
    std::filesystem::create_directories(dir);
    return dir;
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// "QM25" and n value lines v0, v1, ... (v_i = i), CR LF each.
std::string GoodFile(int n, const char* first = "QM25\r\n")
{
    // first can replace the series line or, given as "", drop it, which lets a caller join a
    // second run of value lines onto a file.
    std::string s = first;
    for (int i = 0; i < n; ++i)
        s += std::to_string(i) + "\r\n";
    return s;
}

}  // namespace

// ---- ReadTextLine ------------------------------------------------------------------

struct LineCase {
    const char* name;
    std::string buf;
    int len;
    int result;
    std::string line;
};

// The result is the count of bytes consumed, up to and including the LF, or all len bytes when no
// LF lies inside the window. The line keeps every byte but CR. For example, "500\r\n12" with len 7
// finds the LF at index 4 and returns 5 with "500". A zero or negative len returns 0 with an empty
// line.
const LineCase kLineCases[] = {
    {"CR LF ends the line", std::string("500\r\n12", 7), 7, 5, "500"},
    {"LF alone ends the line", std::string("-20\n7", 5), 5, 4, "-20"},
    {"CR anywhere is dropped", std::string("1\r2\r\n", 5), 5, 5, "12"},
    {"no LF: the whole window", std::string("12345678", 8), 8, 8, "12345678"},
    {"no LF, CR dropped", std::string("QM\r25", 5), 5, 5, "QM25"},
    {"empty line", std::string("\r\nx", 3), 3, 2, ""},
    {"zero length", std::string("abc", 3), 0, 0, ""},
    {"negative length", std::string("abc", 3), -4, 0, ""},
    {"LF past the window is not seen", std::string("1234\n", 5), 3, 3, "123"},
};

TEST(ReadTextLine, Table)
{
    for (const LineCase& c : kLineCases) {
        // The line starts as "stale", so each case proves the call overwrites it, even when it
        // consumes nothing.
        std::string line = "stale";
        EXPECT_EQ(ReadTextLine(c.buf.data(), c.len, line), c.result) << c.name;
        EXPECT_EQ(line, c.line) << c.name;
    }
}

TEST(ReadTextLine, LongLineIsReadWhole)
{
    const std::string s = std::string(5000, '7') + "\r\nnext";
    std::string line;
    // 5000 digits plus CR LF are consumed, 5002 bytes, with no cap on line length.
    EXPECT_EQ(ReadTextLine(s.data(), static_cast<int>(s.size()), line), 5002);
    EXPECT_EQ(line, std::string(5000, '7'));
}

// ---- default file name -------------------------------------------------------------

TEST(BackupDefaultFileName, Table)
{
    // Bytes below 0x20, DEL and "/" become "_". Bytes from 0x80 up, backslash and colon stay as
    // given.
    struct {
        const char* name;
        const char* drive;
        const char* expected;
    } cases[] = {
        {"plain", "pump", "QM25_pump backup parameters"},
        {"slash", "a/b", "QM25_a_b backup parameters"},
        {"control characters", "a\tb\x01", "QM25_a_b_ backup parameters"},
        {"DEL", "x\x7f", "QM25_x_ backup parameters"},
        {"UTF-8 kept", "\xe6\xb3\xb5", "QM25_\xe6\xb3\xb5 backup parameters"},
        {"backslash and colon kept", "a\\b:c", "QM25_a\\b:c backup parameters"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BackupDefaultFileName("QM25", c.drive), c.expected) << c.name;
}

// ---- the format --------------------------------------------------------------------

TEST(FormatBackup, QM25WritesSeriesAnd813ValuesEachWithCRLF)
{
    CStandInfo d;
    MakeQM25(d);
    d.m_nParam[0] = -20;
    d.m_nParam[1] = 500;
    d.m_nParam[812] = -32768;
    const std::string text = FormatBackup(d);
    EXPECT_EQ(text.rfind("QM25\r\n-20\r\n500\r\n", 0), 0u);
    EXPECT_EQ(text.substr(text.size() - 8), "-32768\r\n");
    size_t lines = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') {
            ++lines;
            ASSERT_GT(i, 0u);
            EXPECT_EQ(text[i - 1], '\r');
        }
    // The series line plus 813 values gives 814 LF bytes, and every one must be preceded by a CR.
    EXPECT_EQ(lines, 814u);
}

TEST(CountUnreadValues, LastLineDoesNotCount)
{
    CStandInfo d;
    MakeQM25(d);
    // For this drive only flags 0 through 811 are counted, so the two set below give 2.
    EXPECT_EQ(CountUnreadValues(d), 0);
    d.m_bParamUnread[812] = 1;  // the entry after the last parameter
    EXPECT_EQ(CountUnreadValues(d), 0);
    d.m_bParamUnread[0] = 1;
    d.m_bParamUnread[811] = 1;
    EXPECT_EQ(CountUnreadValues(d), 2);
}

// ---- the checks of an import -----------------------------------------------------------

struct ParseCase {
    const char* name;
    std::string bytes;
    BackupResult result;
    int line;
};

std::string WithLine(int valueIndex, const std::string& text)
{
    std::string s = "QM25\r\n";
    for (int i = 0; i < 5; ++i)
        s += (i == valueIndex ? text : std::to_string(i)) + "\r\n";
    return s;
}

const ParseCase kParseCases[] = {
    {"good", GoodFile(5), BackupResult::Ok, 0},
    {"LF line ends", "QM25\n0\n1\n2\n3\n4\n", BackupResult::Ok, 0},
    {"no line end after the last value", "QM25\r\n0\r\n1\r\n2\r\n3\r\n4", BackupResult::Ok, 0},
    {"byte-order mark", "\xEF\xBB\xBF" + GoodFile(5), BackupResult::Ok, 0},
    {"blanks around values", WithLine(2, "  \t-3 "), BackupResult::Ok, 0},
    {"empty lines after", GoodFile(5) + "\r\n \r\n", BackupResult::Ok, 0},
    {"unsigned form of a word", WithLine(0, "65535"), BackupResult::Ok, 0},
    {"lowest word", WithLine(0, "-32768"), BackupResult::Ok, 0},
    {"empty file", "", BackupResult::SeriesMismatch, 0},
    {"other series", GoodFile(5, "QM250\r\n"), BackupResult::SeriesMismatch, 0},
    {"series in other case", GoodFile(5, "qm25\r\n"), BackupResult::SeriesMismatch, 0},
    {"series with a blank", GoodFile(5, "QM25 \r\n"), BackupResult::SeriesMismatch, 0},
    {"fraction", WithLine(1, "12.9"), BackupResult::BadValue, 3},
    {"letters", WithLine(0, "abc"), BackupResult::BadValue, 2},
    {"trailing letters", WithLine(4, "12abc"), BackupResult::BadValue, 6},
    {"empty value line", WithLine(3, ""), BackupResult::BadValue, 5},
    {"above a word", WithLine(0, "65536"), BackupResult::BadValue, 2},
    {"below a word", WithLine(0, "-32769"), BackupResult::BadValue, 2},
    {"exponent", WithLine(0, "1e3"), BackupResult::BadValue, 2},
    {"sign alone", WithLine(0, "-"), BackupResult::BadValue, 2},
    {"too few", GoodFile(3), BackupResult::TooFewValues, 3},
    {"series line only", "QM25\r\n", BackupResult::TooFewValues, 0},
    {"extra value", GoodFile(6), BackupResult::ExtraLines, 7},
    {"extra after an empty line", GoodFile(5) + "\r\nx\r\n", BackupResult::ExtraLines, 8},
};

TEST(ParseBackup, Table)
{
    for (const ParseCase& c : kParseCases) {
        // The expected count is passed as 5, not the drive's 813, so short texts can cover every
        // rule.
        const BackupCheck check = ParseBackup(c.bytes, "QM25", 5);
        EXPECT_EQ(check.result, c.result) << c.name;
        EXPECT_EQ(check.nLine, c.line) << c.name;
        if (c.result == BackupResult::Ok)
            EXPECT_EQ(check.values.size(), 5u) << c.name;
        else
            EXPECT_TRUE(check.values.empty()) << c.name;
    }
}

TEST(ParseBackup, ValuesKeepTheRecordsSignExtendedForm)
{
    // Values above 32767 are stored as their 16-bit signed pattern: 65535 becomes -1 and 32768
    // becomes -32768. A leading "+" is accepted.
    const BackupCheck check = ParseBackup("QM25\r\n65535\r\n-1\r\n32768\r\n32767\r\n+7\r\n", "QM25", 5);
    ASSERT_EQ(check.result, BackupResult::Ok);
    EXPECT_EQ(check.values, (std::vector<int>{-1, -1, -32768, 32767, 7}));
}

TEST(ParseBackup, ValueLinesOfAnyLengthStayWhole)
{
    // Longer than the 8-byte window lines used to be read in: the next
    // value still lands on its own parameter.
    const std::string s = "QM25\r\n" + std::string(40, ' ') + "11\r\n22\r\n33\r\n44\r\n55\r\n";
    const BackupCheck check = ParseBackup(s, "QM25", 5);
    ASSERT_EQ(check.result, BackupResult::Ok);
    EXPECT_EQ(check.values, (std::vector<int>{11, 22, 33, 44, 55}));
}

TEST(BackupMessage, NamesTheFileAndTheLineOrCount)
{
    BackupCheck c;
    c.result = BackupResult::BadValue;
    c.nLine = 17;
    // Each message names only the last part of the path, so "/tmp/x/pump.csv" shows as "pump.csv".
    EXPECT_EQ(BackupMessage(c, "/tmp/x/pump.csv", 813), "Line 17 of pump.csv is not a parameter value!");
    c.result = BackupResult::TooFewValues;
    c.nLine = 500;
    EXPECT_EQ(BackupMessage(c, "pump.csv", 813), "pump.csv holds 500 parameter values, the inverter needs 813!");
    c.result = BackupResult::ExtraLines;
    c.nLine = 815;
    EXPECT_EQ(BackupMessage(c, "pump.csv", 813),
              "Line 815 of pump.csv lies after the inverter's 813 parameter values!");
    c.result = BackupResult::OpenFailed;
    EXPECT_EQ(BackupMessage(c, "/a/b.csv", 813), "The file b.csv can not be opened!");
    c.result = BackupResult::WriteFailed;
    EXPECT_EQ(BackupMessage(c, "/a/b.csv", 813), "Writing the file b.csv failed!");
    c.result = BackupResult::SeriesMismatch;
    EXPECT_EQ(BackupMessage(c, "/a/b.csv", 813), "Imported docufments are not mated with the inverter!");
}

// ---- files --------------------------------------------------------------------------

class BackupFiles : public ::testing::Test {
protected:
    // Each test gets the folder fresh and removes it with everything in it afterwards.
    void SetUp() override { m_dir = TempDir(); }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::string m_dir;
};

TEST_F(BackupFiles, ExportThenImportRestoresEveryValueAndAsksForTheDownload)
{
    CStandInfo d;
    MakeQM25(d);
    const std::string path = m_dir + "/pump.csv";
    ASSERT_EQ(ExportBackupFile(d, path), BackupResult::Ok);
    EXPECT_EQ(ReadAll(path), FormatBackup(d));
    // The export writes through a ".kxtmp" file next to the target and leaves none behind once it
    // succeeds.
    EXPECT_FALSE(std::filesystem::exists(path + ".kxtmp"));

    int saved[CStandInfo::PARAM_VALUES];
    std::copy(std::begin(d.m_nParam), std::end(d.m_nParam), saved);
    // Only the drive's first 813 entries are overwritten and marked unread. The import must
    // restore each value, clear its flag and set m_bReqDownload.
    for (int i = 0; i < kQM25Total; ++i) {
        d.m_nParam[i] = 1234;
        d.m_bParamUnread[i] = 1;
    }
    const BackupCheck check = ImportBackupFile(d, path);
    ASSERT_EQ(check.result, BackupResult::Ok);
    for (int i = 0; i < kQM25Total; ++i) {
        EXPECT_EQ(d.m_nParam[i], saved[i]) << i;
        EXPECT_EQ(d.m_bParamUnread[i], 0) << i;
    }
    EXPECT_EQ(d.m_bReqDownload, 1);
}

TEST_F(BackupFiles, ExportReplacesAnExistingFileWhole)
{
    CStandInfo d;
    MakeQM25(d);
    const std::string path = m_dir + "/old.csv";
    // The old file is 20000 bytes, far longer than the export, so an equal result proves no tail
    // of the old file is left.
    WriteAll(path, std::string(20000, 'x'));
    ASSERT_EQ(ExportBackupFile(d, path), BackupResult::Ok);
    EXPECT_EQ(ReadAll(path), FormatBackup(d));
}

TEST_F(BackupFiles, ExportIntoAMissingFolderFailsAndSaysSo)
{
    CStandInfo d;
    MakeQM25(d);
    EXPECT_EQ(ExportBackupFile(d, m_dir + "/no/such/pump.csv"), BackupResult::WriteFailed);
}

TEST_F(BackupFiles, ExportOntoAFolderLeavesNoTemporaryFile)
{
    CStandInfo d;
    MakeQM25(d);
    const std::string path = m_dir + "/folder";
    std::filesystem::create_directory(path);
    // A folder cannot be replaced by the file: the export fails, the folder stays and no temporary
    // file is left.
    EXPECT_EQ(ExportBackupFile(d, path), BackupResult::WriteFailed);
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".kxtmp"));
}

TEST_F(BackupFiles, DriveWithoutAParameterSetIsRefused)
{
    CStandInfo d;
    d.m_strName = "fan";
    d.m_nIdent[5] = 0x1200;  // QM15/16+
    EXPECT_EQ(ExportBackupFile(d, m_dir + "/fan.csv"), BackupResult::NoParameterSet);
    EXPECT_FALSE(std::filesystem::exists(m_dir + "/fan.csv"));
    WriteAll(m_dir + "/fan.csv", "QM15/16+\r\n");
    EXPECT_EQ(ImportBackupFile(d, m_dir + "/fan.csv").result, BackupResult::NoParameterSet);
    EXPECT_EQ(d.m_bReqDownload, 0);
}

TEST_F(BackupFiles, BadFilesLeaveTheRecordUntouched)
{
    struct {
        const char* name;
        std::string bytes;
        BackupResult result;
    } cases[] = {
        {"other series", GoodFile(kQM25Total, "QM250\r\n"), BackupResult::SeriesMismatch},
        {"a bad line", GoodFile(400) + "4x\r\n" + GoodFile(412, ""), BackupResult::BadValue},
        {"too few", GoodFile(812), BackupResult::TooFewValues},
        {"extra lines", GoodFile(814), BackupResult::ExtraLines},
        {"empty", "", BackupResult::SeriesMismatch},
    };
    for (const auto& c : cases) {
        CStandInfo d;
        MakeQM25(d);
        // A flag set before the import must survive any refused import, and the values must still
        // equal a fresh MakeQM25.
        d.m_bParamUnread[3] = 1;
        const std::string path = m_dir + "/bad.csv";
        WriteAll(path, c.bytes);
        EXPECT_EQ(ImportBackupFile(d, path).result, c.result) << c.name;
        CStandInfo fresh;
        MakeQM25(fresh);
        EXPECT_TRUE(std::equal(std::begin(d.m_nParam), std::end(d.m_nParam), std::begin(fresh.m_nParam)))
            << c.name;
        EXPECT_EQ(d.m_bParamUnread[3], 1) << c.name;
        EXPECT_EQ(d.m_bReqDownload, 0) << c.name;
    }
}

TEST_F(BackupFiles, MissingFileOrFolderCannotBeOpened)
{
    CStandInfo d;
    MakeQM25(d);
    EXPECT_EQ(ImportBackupFile(d, m_dir + "/missing.csv").result, BackupResult::OpenFailed);
    // Passing the test's folder as the path is refused as OpenFailed, the same as a missing file.
    EXPECT_EQ(ImportBackupFile(d, m_dir).result, BackupResult::OpenFailed);
    EXPECT_EQ(d.m_bReqDownload, 0);
}

// A good file padded with empty lines up to a size: up to 1 MiB it is read,
// beyond that it is refused as too large, though it opens.
TEST_F(BackupFiles, FileOverOneMebibyteIsTooLargeToBeABackup)
{
    struct Case {
        std::size_t size;
        std::string message;  // "" when read
    };
    const Case cases[] = {
        {std::size_t(1) << 20, ""},
        {(std::size_t(1) << 20) + 1, "The file huge.csv is too large to be a parameter backup!"},
        {std::size_t(2) << 20, "The file huge.csv is too large to be a parameter backup!"},
    };
    const std::string path = m_dir + "/huge.csv";
    for (const Case& c : cases) {
        CStandInfo d;
        MakeQM25(d);
        std::string bytes = GoodFile(kQM25Total);
        // The file is padded with LF bytes to exactly c.size. At 1 << 20 bytes, 1048576, it is
        // read; one byte more is refused, even though the extra content is only empty lines.
        bytes.resize(c.size, '\n');
        WriteAll(path, bytes);
        const BackupCheck check = ImportBackupFile(d, path);
        EXPECT_EQ(BackupMessage(check, path, kQM25Total), c.message) << c.size;
        EXPECT_EQ(d.m_bReqDownload, c.message.empty() ? 1 : 0) << c.size;
    }
}
