// The parameter backup file's reading: the fuzzer chooses the drive's series
// (QM25, QM150, QM250, or QM35 without a parameter set) and the file, either
// as raw bytes or spelled from a table of value lines (so that whole files of
// a set's few hundred values are within reach). Checked:
//  - ReadTextLine on any window: uses 0 .. len bytes, up to and with the
//    first LF; the line is those bytes less the LF and every CR;
//  - ParseBackup agrees with a plain reading of the format: a file accepted
//    has the series line and exactly the needed count of values, each within
//    -32768 .. 65535 (stored sign-extended), and only empty lines after; a
//    refusal names the first line that breaks it;
//  - ImportBackupFile stores exactly the accepted values, marks them read and
//    asks for the download; a refused file changes no record.
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "catalogue/StandInfo.h"
#include "fuzz/FuzzCheck.h"
#include "views/ParamBackup.h"

namespace {

constexpr std::array<uint16_t, 4> kIdentities = {0x1101, 0x1103, 0x1104, 0x1102};

// Value lines the spelled files are made of.
constexpr std::array<const char*, 24> kLines = {
    "0",      "1",      "-1",     "32767",  "32768",   "65535",   "65536",  "-32768",
    "-32769", " 12 ",   "\t-7\t", "+5",     "",        "   ",     "1e3",    "0x10",
    "000001", "0000001", "-0",    "99999999", "12a",   "- 3",     "\xEF\xBB\xBF" "5", "7\r\r",
};

// The file's lines, split at LF with every CR dropped.
std::vector<std::string> SplitLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (bytes[i] != '\r') {
            line.push_back(bytes[i]);
        }
    }
    if (!line.empty() || bytes.empty() || bytes.back() != '\n')
        lines.push_back(line);
    return lines;
}

std::string Trim(const std::string& s)
{
    size_t a = 0;
    size_t b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t'))
        ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t'))
        --b;
    return s.substr(a, b - a);
}

// A value line as the format defines it: blanks, an optional sign, digits.
bool Value(const std::string& line, long& value)
{
    const std::string t = Trim(line);
    size_t p = 0;
    bool negative = false;
    if (p < t.size() && (t[p] == '+' || t[p] == '-')) {
        negative = t[p] == '-';
        ++p;
    }
    if (p == t.size() || t.size() - p > 6)
        return false;
    long v = 0;
    for (; p < t.size(); ++p) {
        if (t[p] < '0' || t[p] > '9')
            return false;
        v = v * 10 + (t[p] - '0');
    }
    value = negative ? -v : v;
    return value >= -32768 && value <= 65535;
}

void CheckReadTextLine(const std::string& bytes, int len)
{
    std::string line = "left over";
    const int used = ReadTextLine(bytes.data(), len, line);
    if (len <= 0) {
        FUZZ_CHECK(used == 0 && line.empty());
        return;
    }
    FUZZ_CHECK(used >= 1 && used <= len);
    const std::string window = bytes.substr(0, static_cast<size_t>(used));
    const size_t lf = bytes.substr(0, static_cast<size_t>(len)).find('\n');
    FUZZ_CHECK(lf == std::string::npos ? used == len : used == static_cast<int>(lf) + 1);
    std::string expected;
    for (char c : window)
        if (c != '\r' && c != '\n')
            expected.push_back(c);
    FUZZ_CHECK(line == expected);
}

void CheckParse(const BackupCheck& check, const std::string& bytes, const std::string& series, int total)
{
    std::string body = bytes;
    if (body.compare(0, 3, "\xEF\xBB\xBF") == 0)
        body.erase(0, 3);
    const std::vector<std::string> lines = SplitLines(body);
    if (lines[0] != series) {
        FUZZ_CHECK(check.result == BackupResult::SeriesMismatch);
        return;
    }
    for (int i = 0; i < total; ++i) {
        const size_t at = static_cast<size_t>(i) + 1;
        long v = 0;
        if (at >= lines.size()) {
            FUZZ_CHECK(check.result == BackupResult::TooFewValues && check.nLine == i);
            return;
        }
        if (!Value(lines[at], v)) {
            FUZZ_CHECK(check.result == BackupResult::BadValue && check.nLine == i + 2);
            return;
        }
        if (check.result == BackupResult::Ok)
            FUZZ_CHECK(check.values[static_cast<size_t>(i)] == (v > 32767 ? v - 65536 : v));
    }
    for (size_t at = static_cast<size_t>(total) + 1; at < lines.size(); ++at)
        if (!Trim(lines[at]).empty()) {
            FUZZ_CHECK(check.result == BackupResult::ExtraLines && check.nLine == static_cast<int>(at) + 1);
            return;
        }
    FUZZ_CHECK(check.result == BackupResult::Ok);
    FUZZ_CHECK(check.values.size() == static_cast<size_t>(total));
    for (int v : check.values)
        FUZZ_CHECK(v >= -32768 && v <= 32767);
}

void CheckImport(const std::string& bytes, uint16_t identity, const BackupCheck& parsed)
{
    static const std::string path = "/tmp/kx_fuzz_backup_" + std::to_string(getpid()) + ".csv";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    FUZZ_CHECK(f != nullptr);
    FUZZ_CHECK(std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size());
    std::fclose(f);

    static CStandInfo drive;
    static CStandInfo before;
    drive.Reset();
    drive.m_nIdent[5] = static_cast<int16_t>(identity);
    for (int i = 0; i < CStandInfo::PARAM_VALUES; ++i) {
        drive.m_nParam[i] = 1000 + i;
        drive.m_bParamUnread[i] = static_cast<uint8_t>(i % 2);
    }
    std::memcpy(before.m_nParam, drive.m_nParam, sizeof drive.m_nParam);
    std::memcpy(before.m_bParamUnread, drive.m_bParamUnread, sizeof drive.m_bParamUnread);

    const BackupCheck check = ImportBackupFile(drive, path);
    std::remove(path.c_str());
    const int total = std::min(drive.GetParamTotal(), CStandInfo::PARAM_VALUES);
    if (total <= 0) {
        FUZZ_CHECK(check.result == BackupResult::NoParameterSet);
    } else if (bytes.size() > kBackupMaxFileBytes) {
        FUZZ_CHECK(check.result == BackupResult::TooLarge);
    } else {
        FUZZ_CHECK(check.result == parsed.result && check.nLine == parsed.nLine);
    }
    if (check.result != BackupResult::Ok) {
        FUZZ_CHECK(std::memcmp(before.m_nParam, drive.m_nParam, sizeof drive.m_nParam) == 0);
        FUZZ_CHECK(std::memcmp(before.m_bParamUnread, drive.m_bParamUnread, sizeof drive.m_bParamUnread) == 0);
        FUZZ_CHECK(drive.m_bReqDownload == 0);
        return;
    }
    for (int i = 0; i < CStandInfo::PARAM_VALUES; ++i) {
        if (i < total) {
            FUZZ_CHECK(drive.m_nParam[i] == check.values[static_cast<size_t>(i)]);
            FUZZ_CHECK(drive.m_bParamUnread[i] == 0);
        } else {
            FUZZ_CHECK(drive.m_nParam[i] == before.m_nParam[i]);
            FUZZ_CHECK(drive.m_bParamUnread[i] == before.m_bParamUnread[i]);
        }
    }
    FUZZ_CHECK(drive.m_bReqDownload == 1);
}

// Spells a file: each byte picks a value line, or (top bit set) repeats the
// last line up to 127 times; a little past the largest file taken at most.
std::string Spell(const std::string& series, const uint8_t* data, size_t size)
{
    std::string bytes = series + "\r\n";
    std::string last = "0";
    for (size_t i = 0; i < size && bytes.size() <= kBackupMaxFileBytes; ++i) {
        if (data[i] & 0x80) {
            for (int n = data[i] & 0x7F; n > 0; --n)
                bytes += last + "\r\n";
        } else {
            last = kLines[data[i] % kLines.size()];
            bytes += last + (data[i] & 0x40 ? "\n" : "\r\n");
        }
    }
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const uint16_t identity = kIdentities[data[0] % kIdentities.size()];
    const bool spelled = (data[0] & 0x80) != 0;
    const bool import = (data[0] & 0x40) != 0;
    CStandInfo probe;
    probe.m_nIdent[5] = static_cast<int16_t>(identity);
    const std::string series = probe.GetSeriesName();
    const int total = std::min(probe.GetParamTotal(), CStandInfo::PARAM_VALUES);

    const std::string bytes = spelled ? Spell(series, data + 2, size - 2)
                                      : std::string(reinterpret_cast<const char*>(data + 2), size - 2);
    CheckReadTextLine(bytes, static_cast<int>(bytes.size()) - data[1] % 4);

    const BackupCheck check = ParseBackup(bytes, series, total);
    CheckParse(check, bytes, series, total);
    if (std::getenv("KX_FUZZ_DEBUG"))
        std::fprintf(stderr, "%s, %d values needed: result %d, line %d, %zu values\n", series.c_str(), total,
                     static_cast<int>(check.result), check.nLine, check.values.size());
    if (import)
        CheckImport(bytes, identity, check);
    return 0;
}
