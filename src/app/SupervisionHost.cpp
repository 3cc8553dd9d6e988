/*
 * Provides the real wall clock and record files: local time through localtime_r, existence through
 * std::filesystem, and appends that report the first errno seen as the reason.
 */
#include "app/SupervisionHost.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

std::time_t SystemWallClock::Now()
{
    return std::time(nullptr);
}

std::tm SystemWallClock::Local(std::time_t t)
{
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

bool DiskRecordFiles::Exists(const std::string& strPath)
{
    std::error_code ec;
    // The error_code overload keeps a failing check from throwing; it then reports false.
    return std::filesystem::exists(std::filesystem::path(strPath), ec);
}

bool DiskRecordFiles::Append(const std::string& strPath, const std::string& bytes,
                             std::string& strReason)
{
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    errno = 0;
    // Mode "ab" creates a missing file, never truncates, and writes the bytes unchanged.
    std::unique_ptr<std::FILE, Closer> file(std::fopen(strPath.c_str(), "ab"));
    if (file == nullptr) {
        strReason = errno != 0 ? std::strerror(errno) : "open error";
        return false;
    }
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    // The write's errno is kept before fclose can overwrite it, so the reason names the first
    // failure.
    const int writeErrno = errno;
    errno = 0;
    // release hands the file to an explicit fclose so its result can be checked and the deleter
    // does not close it twice.
    const bool closed = std::fclose(file.release()) == 0;
    if (!written || !closed) {
        const int e = writeErrno != 0 ? writeErrno : errno;
        strReason = e != 0 ? std::strerror(e) : "write error";
        return false;
    }
    return true;
}
