/*
 * Keeps the event log as timestamped lines, newest first and capped at kMaxRows in memory, and
 * appends each one to the log file once a file is set. m_strLogFile is a reference to the owner's
 * string: an empty value means unsaved, and SaveLog and SaveLogAs set it only after a write
 * succeeds. SaveLog writes all rows oldest first to a chosen file. SaveLogAs copies the current
 * file to the new path, falling back to the rows when the source cannot be opened.
 */
#include "app/EventLog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

std::string FormatTime(const std::tm& time, const char* format)
{
    char buf[64];
    const std::size_t n = std::strftime(buf, sizeof buf, format, &time);
    return std::string(buf, n);
}

bool PutAll(std::FILE* file, const char* data, std::size_t size)
{
    return std::fwrite(data, 1, size, file) == size;
}

// Closes the file and tells whether everything reached it.
bool CloseChecked(FilePtr file)
{
    // release stops the deleter closing a second time; fclose flushes buffered bytes, so a late
    // write error shows up here.
    return std::fclose(file.release()) == 0;
}

bool SameFile(const std::string& a, const std::string& b)
{
    std::error_code ec;
    // equivalent fails for a target that does not exist yet, so canonical paths are compared
    // instead, and plain strings if that fails too.
    if (std::filesystem::equivalent(a, b, ec) && !ec) return true;
    const auto ca = std::filesystem::weakly_canonical(a, ec);
    if (ec) return a == b;
    const auto cb = std::filesystem::weakly_canonical(b, ec);
    if (ec) return a == b;
    return ca == cb;
}

}  // namespace

EventLog::EventLog(IEventLogHost& host, std::string& strLogFile)
    : m_host(host), m_strLogFile(strLogFile)
{
}

std::string EventLog::FormatLine(const std::tm& time, const std::string& strText)
{
    return FormatTime(time, kStampFormat) + "    " + strText;
}

std::string EventLog::FileErrorText(const std::string& strPath, const std::string& strReason)
{
    return "The log file " + strPath + " cannot be written: " + strReason;
}

void EventLog::Report(const std::string& strPath, int nErrno)
{
    // An errno of 0 gives a generic reason.
    m_host.ReportFileError(FileErrorText(strPath, nErrno != 0 ? std::strerror(nErrno) : "write error"));
}

void EventLog::AddMessage(const std::string& strText)
{
    const std::string line = FormatLine(m_host.LocalNow(), strText);
    m_rows.push_front(line);
    // New lines go to the front, so pop_back drops the oldest.
    if (m_rows.size() > kMaxRows) m_rows.pop_back();

    if (m_strLogFile.empty()) return;
    errno = 0;
    // The file is opened and closed for each line, in binary mode so "\r\n" is written as is.
    FilePtr file(std::fopen(m_strLogFile.c_str(), "ab"));
    bool ok = file != nullptr;
    if (ok) {
        const std::string bytes = line + "\r\n";
        ok = PutAll(file.get(), bytes.data(), bytes.size());
        ok = CloseChecked(std::move(file)) && ok;
    }
    if (ok) {
        m_bAppendFailed = false;
    } else if (!m_bAppendFailed) {
        m_bAppendFailed = true;
        Report(m_strLogFile, errno);
    }
}

SaveDialogSpec EventLog::MakeSpec(bool bSaveAs)
{
    SaveDialogSpec dlg;
    dlg.strTitle = bSaveAs ? "save as" : "save";
    dlg.strDefExt = "txt";
    dlg.strFileName = "recording affairs" + FormatTime(m_host.LocalNow(), "%Y%m%d");
    dlg.strFilter = bSaveAs ? "save as document(*.txt)|*.txt|save document(*.*)|*.*||"
                             : "save document(*.txt)|*.txt|save document(*.*)|*.*||";
    return dlg;
}

bool EventLog::WriteRows(std::FILE* file) const
{
    // Rows are stored newest first, so they are written in reverse to match the order of later
    // appends.
    for (auto it = m_rows.rbegin(); it != m_rows.rend(); ++it) {
        if (!PutAll(file, it->data(), it->size()) || !PutAll(file, "\r\n", 2)) return false;
    }
    return true;
}

void EventLog::SaveLog()
{
    // Once a file is set, Save does nothing, because every new line is already appended there.
    if (!m_strLogFile.empty()) return;
    const auto path = m_host.ChooseSaveFile(MakeSpec(false));
    if (!path || path->empty()) return;

    errno = 0;
    FilePtr file(std::fopen(path->c_str(), "ab"));
    bool ok = file != nullptr;
    if (ok) {
        ok = WriteRows(file.get());
        ok = CloseChecked(std::move(file)) && ok;
    }
    if (!ok) {
        // The log stays unsaved; the lines are still shown and Save may be tried again.
        Report(*path, errno);
        return;
    }
    m_strLogFile = *path;
    m_bAppendFailed = false;
}

void EventLog::SaveLogAs()
{
    if (m_strLogFile.empty()) {
        SaveLog();
        return;
    }
    const auto path = m_host.ChooseSaveFile(MakeSpec(true));
    if (!path || path->empty()) return;

    // The current file itself already holds the log: nothing to copy, and
    // emptying it first would lose it.
    if (SameFile(*path, m_strLogFile)) return;

    // Open the current file before creating the new one.
    FilePtr source(std::fopen(m_strLogFile.c_str(), "rb"));
    errno = 0;
    // "wb" empties the target, which is why SameFile was checked first.
    FilePtr target(std::fopen(path->c_str(), "wb"));
    if (target == nullptr) {
        Report(*path, errno);
        return;
    }
    bool ok = true;
    int nErrno = 0;
    // An unreadable current file is replaced by the rows held in memory.
    if (source != nullptr) {
        std::vector<char> chunk(kCopyChunk);
        for (;;) {
            const std::size_t n = std::fread(chunk.data(), 1, chunk.size(), source.get());
            if (n > 0 && !PutAll(target.get(), chunk.data(), n)) {
                ok = false;
                nErrno = errno;
                break;
            }
            // A short read ends the copy; ferror tells a read error from end of file.
            if (n < chunk.size()) {
                if (std::ferror(source.get())) {
                    ok = false;
                    nErrno = errno;
                }
                break;
            }
        }
    } else {
        ok = WriteRows(target.get());
        if (!ok) nErrno = errno;
    }
    // Cleared so that a close failure reports its own errno.
    errno = 0;
    if (!CloseChecked(std::move(target)) && ok) {
        ok = false;
        nErrno = errno;
    }
    if (!ok) {
        // Logging goes on in the current file, which is untouched.
        Report(*path, nErrno);
        return;
    }
    m_strLogFile = *path;
    m_bAppendFailed = false;
}
