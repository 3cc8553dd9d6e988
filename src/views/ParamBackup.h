// The parameter backup file: the raw values of one drive's whole parameter
// set, so that its settings can be kept on disk and written back to the same
// drive or to another drive of the same series.
//
// Format (bytes, every line ending in CR LF, nothing after the last line):
//   line 1          the drive's series name (CStandInfo::GetSeriesName)
//   lines 2..N + 1  m_nParam[0 .. N - 1] as signed decimal text ("%d"),
//                   N = CStandInfo::GetParamTotal (one more than the set's
//                   parameter count: the last line belongs to no parameter)
//
// Reading is strict: the whole file is checked before anything is stored.
// A file is good when its first line (less a UTF-8 byte-order mark) is the
// series name, the next N lines are each one whole number within -32768 ..
// 65535 (blanks and CRs around it allowed; both forms of a 16-bit word), and
// any lines after them are empty. Anything else is refused whole with one
// message naming the file and the line or the count.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CStandInfo;

// The system's texts of the backup file.
inline constexpr const char* kBackupCaption = "note";
inline constexpr const char* kBackupExportTitle = "export parameters";
inline constexpr const char* kBackupImportTitle = "Import parameters";
inline constexpr const char* kBackupFilter = "test document(*.csv)|*.csv|test document(*.*)|*.*||";
inline constexpr const char* kBackupDefaultExt = "csv";
inline constexpr const char* kBackupImportQuestion =
    "Starting the function is solo-located the communication port, if countinue?";
inline constexpr const char* kBackupMismatchText = "Imported docufments are not mated with the inverter!";
inline constexpr const char* kBackupNoSetText = "The inverter has no parameters to back up!";
// Follows "The file <name>" when the file is far larger than any backup.
inline constexpr const char* kBackupTooLargeText = " is too large to be a parameter backup!";

// A good file is a few kilobytes; a larger one than this is not read at all.
inline constexpr std::uintmax_t kBackupMaxFileBytes = 1 << 20;

// Takes one line out of the byte window buf[0 .. len): the line's bytes go to
// line without any CR; the result is the count of bytes used, the LF included
// (len when the window holds no LF; 0 when len is not positive).
int ReadTextLine(const char* buf, int len, std::string& line);

// The export dialog's default file name: series + "_" + drive name +
// " backup parameters", with '/' and control characters made '_'.
std::string BackupDefaultFileName(const std::string& series, const std::string& driveName);

// The whole file for the record, as the export writes it.
std::string FormatBackup(const CStandInfo& drive);

// Values of the set (the last, extra entry aside) that the upload never read:
// their file lines would not be the drive's values.
int CountUnreadValues(const CStandInfo& drive);

// Outcome of writing or reading a backup file.
enum class BackupResult {
    Ok,
    NoParameterSet,  // the drive's series has no parameter set
    OpenFailed,      // the file could not be opened
    TooLarge,        // the file is far larger than any backup (over kBackupMaxFileBytes)
    WriteFailed,     // the file could not be written in full
    SeriesMismatch,  // the first line is not the drive's series
    BadValue,        // a value line is not a whole number within -32768 .. 65535
    TooFewValues,    // the file ends before the last value
    ExtraLines,      // a non-empty line after the last value
};

// What reading found: the outcome, and the 1-based line or the count of
// value lines it is about.
struct BackupCheck {
    BackupResult result = BackupResult::Ok;
    int nLine = 0;    // BadValue, ExtraLines: the line; TooFewValues: value lines found
    std::vector<int> values;  // Ok: the N values, sign-extended to the record's form
};

// Checks the file's bytes against the series and the value count.
BackupCheck ParseBackup(const std::string& bytes, const std::string& series, int total);

// Writes the record's file at path through a temporary file in the same
// folder renamed into place: an existing file is replaced only by a complete
// new one. Ok, NoParameterSet, OpenFailed or WriteFailed.
BackupResult ExportBackupFile(const CStandInfo& drive, const std::string& path);

// Reads the file at path and, only when it is good, stores its values in the
// record, marks each as read and raises the download request. Otherwise the
// record stays as it was. The check tells what was found.
BackupCheck ImportBackupFile(CStandInfo& drive, const std::string& path);

// The message for an outcome other than Ok, naming the file (its name
// without the folder) and the line or count.
std::string BackupMessage(const BackupCheck& check, const std::string& path, int total);
