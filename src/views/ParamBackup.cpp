/*
 * Writes and reads the parameter backup file of one drive record. Export formats the series line
 * and each raw value, then writes them through a temporary file renamed into place. Import checks
 * the file's size, reads all its bytes and passes them to ParseBackup, which walks them line by
 * line through NextLine and ReadTextLine. Only a file that passes every check has its values
 * copied into the record. BackupMessage then turns the outcome into the text shown.
 */
#include "views/ParamBackup.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

#include "catalogue/NumberText.h"
#include "catalogue/StandInfo.h"

namespace {

// Every line ends with it, the last one included, so an exported file always ends in a line end.
constexpr const char* kLineEnd = "\r\n";
constexpr int kWordMin = -32768;
constexpr int kWordMax = 65535;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// One value line: a whole number within -32768 .. 65535, blanks around it.
bool ParseValueLine(std::string_view line, int& value)
{
    std::string_view s = Trimmed(line);
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // A longer digit run can never be in range, and the cap also keeps v far from int overflow in
    // the loop below.
    if (s.empty() || s.size() > 6)
        return false;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    if (negative)
        v = -v;
    if (v < kWordMin || v > kWordMax)
        return false;
    // The record holds words sign-extended, as a reply stores them.
    value = v > 32767 ? v - 65536 : v;
    return true;
}

// Reads the next line from bytes at p; false at the end of the bytes.
bool NextLine(const std::string& bytes, std::size_t& p, std::string& line)
{
    if (p >= bytes.size())
        return false;
    const std::size_t left = bytes.size() - p;
    // ReadTextLine takes an int window, so a longer remainder is capped here and read by further
    // calls.
    const int len = left > static_cast<std::size_t>(INT32_MAX) ? INT32_MAX : static_cast<int>(left);
    p += static_cast<std::size_t>(ReadTextLine(bytes.data() + p, len, line));
    return true;
}

std::string FileName(const std::string& path)
{
    // Only '/' counts as a folder separator; a path without one is returned whole.
    const auto at = path.find_last_of('/');
    return at == std::string::npos ? path : path.substr(at + 1);
}

}  // namespace

int ReadTextLine(const char* buf, int len, std::string& line)
{
    line.clear();
    if (buf == nullptr || len <= 0)
        return 0;
    // A CR is dropped wherever it stands, not only before the LF: "12\r\n34" with len 7 gives "12"
    // and returns 4.
    for (int i = 0; i < len; ++i) {
        const char c = buf[i];
        if (c == '\n')
            return i + 1;
        if (c != '\r')
            line.push_back(c);
    }
    return len;
}

std::string BackupDefaultFileName(const std::string& series, const std::string& driveName)
{
    std::string name = series + "_" + driveName + " backup parameters";
    for (char& c : name) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up are kept, so multi-byte UTF-8 names pass unchanged.
        if (c == '/' || u < 0x20 || u == 0x7F)
            c = '_';
    }
    return name;
}

std::string FormatBackup(const CStandInfo& drive)
{
    std::string text = drive.GetSeriesName() + kLineEnd;
    // The cap keeps every index below PARAM_VALUES, however large the set's total.
    const int total = std::min(drive.GetParamTotal(), CStandInfo::PARAM_VALUES);
    for (int i = 0; i < total; ++i)
        text += IntText(drive.m_nParam[i]) + kLineEnd;
    return text;
}

int CountUnreadValues(const CStandInfo& drive)
{
    const int total = std::min(drive.GetParamTotal(), CStandInfo::PARAM_VALUES);
    int unread = 0;
    // The bound skips the last entry: with a total of 5, only entries 0 to 3 are counted.
    for (int i = 0; i + 1 < total; ++i)
        if (drive.m_bParamUnread[i] != 0)
            ++unread;
    return unread;
}

BackupCheck ParseBackup(const std::string& bytes, const std::string& series, int total)
{
    BackupCheck check;
    std::size_t p = 0;
    // Skips a UTF-8 byte-order mark; compare on a shorter string simply fails to match.
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
        p = 3;

    // 1. The series line; an empty file gives an empty line.
    std::string line;
    NextLine(bytes, p, line);
    if (line != series) {
        check.result = BackupResult::SeriesMismatch;
        return check;
    }

    // 2. The values, every one of them.
    std::vector<int> values;
    values.reserve(static_cast<std::size_t>(std::max(total, 0)));
    for (int i = 0; i < total; ++i) {
        if (!NextLine(bytes, p, line)) {
            check.result = BackupResult::TooFewValues;
            // Here nLine is the count of values found, not a line number.
            check.nLine = i;
            return check;
        }
        int value = 0;
        if (!ParseValueLine(line, value)) {
            check.result = BackupResult::BadValue;
            check.nLine = i + 2;
            return check;
        }
        values.push_back(value);
    }

    // 3. Nothing but empty lines after the last value.
    for (int n = total + 2; NextLine(bytes, p, line); ++n) {
        if (!Trimmed(line).empty()) {
            check.result = BackupResult::ExtraLines;
            check.nLine = n;
            return check;
        }
    }
    check.values = std::move(values);
    return check;
}

BackupResult ExportBackupFile(const CStandInfo& drive, const std::string& path)
{
    if (drive.GetParamTotal() <= 0)
        return BackupResult::NoParameterSet;
    const std::string text = FormatBackup(drive);
    // The temporary file lies beside the target, so the rename below stays within one folder.
    const std::string temp = path + ".kxtmp";
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (file == nullptr)
        return BackupResult::WriteFailed;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const bool closed = std::fclose(file) == 0;
    std::error_code ec;
    if (!written || !closed) {
        // The error_code forms throw nothing, so a failed cleanup still ends in WriteFailed.
        std::filesystem::remove(temp, ec);
        return BackupResult::WriteFailed;
    }
    std::filesystem::rename(temp, path, ec);
    // On a failed rename the target is left as it was and only the temporary file is removed.
    if (ec) {
        std::filesystem::remove(temp, ec);
        return BackupResult::WriteFailed;
    }
    return BackupResult::Ok;
}

BackupCheck ImportBackupFile(CStandInfo& drive, const std::string& path)
{
    BackupCheck check;
    const int total = std::min(drive.GetParamTotal(), CStandInfo::PARAM_VALUES);
    if (total <= 0) {
        check.result = BackupResult::NoParameterSet;
        return check;
    }
    std::error_code ec;
    // A size that cannot be read counts as OpenFailed, just like a stream that did not open.
    // Checking the size first keeps an oversized file from being loaded into memory.
    const auto size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    if (ec || !in) {
        check.result = BackupResult::OpenFailed;
        return check;
    }
    if (size > kBackupMaxFileBytes) {
        check.result = BackupResult::TooLarge;
        return check;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Only bad() counts here; reaching the end of the file sets eofbit, not badbit.
    if (in.bad()) {
        check.result = BackupResult::OpenFailed;
        return check;
    }
    check = ParseBackup(bytes, drive.GetSeriesName(), total);
    if (check.result != BackupResult::Ok)
        return check;
    // Ok guarantees exactly total values, so every index used here is within check.values.
    for (int i = 0; i < total; ++i) {
        drive.m_nParam[i] = check.values[static_cast<std::size_t>(i)];
        drive.m_bParamUnread[i] = 0;
    }
    // The request is raised only after all values and read flags are set.
    drive.m_bReqDownload = 1;
    return check;
}

std::string BackupMessage(const BackupCheck& check, const std::string& path, int total)
{
    const std::string name = FileName(path);
    switch (check.result) {
    case BackupResult::Ok: return "";
    case BackupResult::NoParameterSet: return kBackupNoSetText;
    case BackupResult::OpenFailed: return "The file " + name + " can not be opened!";
    case BackupResult::TooLarge: return "The file " + name + kBackupTooLargeText;
    case BackupResult::WriteFailed: return "Writing the file " + name + " failed!";
    case BackupResult::SeriesMismatch: return kBackupMismatchText;
    case BackupResult::BadValue:
        return "Line " + IntText(check.nLine) + " of " + name + " is not a parameter value!";
    case BackupResult::TooFewValues:
        return name + " holds " + IntText(check.nLine) + " parameter values, the inverter needs " +
               IntText(total) + "!";
    case BackupResult::ExtraLines:
        return "Line " + IntText(check.nLine) + " of " + name + " lies after the inverter's " +
               IntText(total) + " parameter values!";
    }
    // Reached only for a value outside the listed results.
    return "";
}
