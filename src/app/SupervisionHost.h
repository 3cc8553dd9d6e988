// What the frame's supervision (the 100 ms and 1000 ms ticks, the bus scan and
// the CSV recording) needs from its surroundings: the wall clock, the record
// files, and the window for everything the user sees. The main window provides
// the real ones; tests stand in with fakes.
#pragma once

#include <ctime>
#include <string>

// The wall clock: stamps of the record lines and the recorder's due time.
class IWallClock {
public:
    virtual ~IWallClock() = default;
    // Seconds since the epoch.
    virtual std::time_t Now() = 0;
    // The local calendar time of t.
    virtual std::tm Local(std::time_t t) = 0;
};

// The record files, reached by the paths the user chose.
class IRecordFiles {
public:
    virtual ~IRecordFiles() = default;
    virtual bool Exists(const std::string& strPath) = 0;
    // Appends the bytes as they are, creating the file when it is missing.
    // False, with the reason, when the file cannot be opened or written.
    virtual bool Append(const std::string& strPath, const std::string& bytes,
                        std::string& strReason) = 0;
};

// Icon of a message box.
enum class BoxIcon {
    Error,
    Information,
    Warning,
};

// The window around the supervision. Every call comes from inside a timer tick
// or a page's handler: what opens a box or a page posts it and returns at once.
class ISupervisionHost {
public:
    virtual ~ISupervisionHost() = default;
    // A message box with an OK button, shown after the current tick has returned.
    virtual void PostMessageBox(const std::string& strText, const std::string& strCaption,
                                BoxIcon icon) = 0;
    // Opens the naming page for the drive the scan found (m_Scan.nFoundAddr);
    // when it closes, BusScan::OnNamingClosed must be called.
    virtual void PostNamingPage() = 0;
    // The drive tree is rebuilt from the drive list.
    virtual void FillTree() = 0;
    // The main list view refreshes itself.
    virtual void RefreshList() = 0;
    // Status-bar pane 2 (drive name) or 3 (working condition).
    virtual void SetStatusPane(int nPane, const std::string& strText) = 0;
    // The fault alert: the main window comes to the foreground, restored first
    // if it is minimised, then its open pop-up, if any.
    virtual void RaiseForFault() = 0;
};

// The real clock and files.
class SystemWallClock : public IWallClock {
public:
    std::time_t Now() override;
    std::tm Local(std::time_t t) override;
};

class DiskRecordFiles : public IRecordFiles {
public:
    bool Exists(const std::string& strPath) override;
    bool Append(const std::string& strPath, const std::string& bytes,
                std::string& strReason) override;
};
