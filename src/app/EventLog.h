// The event log: time-stamped lines, newest first, at most 50 of them shown;
// once saved to a text file, every new line is appended to that file too.
#pragma once

#include <cstdio>
#include <ctime>
#include <deque>
#include <optional>
#include <string>

// A save-file dialog as the log asks for it.
struct SaveDialogSpec {
    std::string strTitle;     // "save" or "save as"
    std::string strDefExt;    // "txt"
    std::string strFileName;  // proposed name: "recording affairs" and the date
    std::string strFilter;    // "name|pattern|name|pattern||"
};

// What the log needs from its surroundings.
class IEventLogHost {
public:
    virtual ~IEventLogHost() = default;
    // The current local time.
    virtual std::tm LocalNow() = 0;
    // A save-file dialog: the chosen path, or nothing on Cancel.
    virtual std::optional<std::string> ChooseSaveFile(const SaveDialogSpec& dlg) = 0;
    // A file that could not be opened or written; the host shows it to the user
    // outside any timer tick.
    virtual void ReportFileError(const std::string& strText) = 0;
};

class EventLog {
public:
    static constexpr std::size_t kMaxRows = 50;
    static constexpr std::size_t kCopyChunk = 10000;

    // strLogFile is the frame's log path ("" until the first Save).
    EventLog(IEventLogHost& host, std::string& strLogFile);

    // Adds one line: the stamp, four blanks and the text.
    void AddMessage(const std::string& strText);
    // Save: only while no log file is set; writes the shown lines oldest first,
    // appending to the chosen file, which takes every later line.
    void SaveLog();
    // Save as: a new file that gets a copy of the current log file.
    void SaveLogAs();

    // Row 0 is the newest line.
    const std::deque<std::string>& GetRows() const { return m_rows; }
    const std::string& GetLogFile() const { return m_strLogFile; }

    // The stamp of a line: date, two blanks, the time on the 24-hour clock
    // (the list view's rows and the CSV files stamp the same way).
    static constexpr const char* kStampFormat = "%Y-%m-%d  %H:%M:%S";
    // kStampFormat, four blanks, the text.
    static std::string FormatLine(const std::tm& time, const std::string& strText);
    // Text of the file error reported for path and the system's reason.
    static std::string FileErrorText(const std::string& strPath, const std::string& strReason);

private:
    SaveDialogSpec MakeSpec(bool bSaveAs);
    bool WriteRows(std::FILE* file) const;
    void Report(const std::string& strPath, int nErrno);

    IEventLogHost& m_host;
    std::string& m_strLogFile;
    std::deque<std::string> m_rows;
    // An append failure is reported once until a write succeeds again.
    bool m_bAppendFailed = false;
};
