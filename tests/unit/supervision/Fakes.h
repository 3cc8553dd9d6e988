// Stand-ins for the supervision's surroundings: the window, the wall clock,
// the record files, and the Modbus scheduler's side of the scan hand-shake.
#pragma once

#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/MainFrameState.h"
#include "app/Supervision.h"
#include "app/SupervisionHost.h"

struct Box {
    std::string text;
    std::string caption;
    BoxIcon icon;
};

class LoggingFrame : public MainFrameState {
public:
    void AddLog(const std::string& text) override { logs.push_back(text); }
    std::vector<std::string> logs;
    int CountLog(const std::string& text) const
    {
        int n = 0;
        for (const auto& l : logs) n += l == text ? 1 : 0;
        return n;
    }
};

class FakeHost : public ISupervisionHost {
public:
    void PostMessageBox(const std::string& text, const std::string& caption, BoxIcon icon) override
    {
        boxes.push_back({text, caption, icon});
    }
    void PostNamingPage() override { ++namingPages; }
    void FillTree() override { ++treeFills; }
    void RefreshList() override { ++listRefreshes; }
    void SetStatusPane(int pane, const std::string& text) override { panes[pane] = text; }
    void RaiseForFault() override { ++raises; }

    std::vector<Box> boxes;
    int namingPages = 0;
    int treeFills = 0;
    int listRefreshes = 0;
    int raises = 0;
    std::map<int, std::string> panes;
};

// Local time is UTC here, so that stamps do not depend on the machine.
class FakeClock : public IWallClock {
public:
    std::time_t Now() override { return now; }
    std::tm Local(std::time_t t) override
    {
        std::tm out{};
        gmtime_r(&t, &out);
        return out;
    }
    std::time_t now = 1781258400;  // 2026-06-12 10:00:00 UTC
};

class FakeFiles : public IRecordFiles {
public:
    bool Exists(const std::string& path) override { return files.count(path) != 0; }
    bool Append(const std::string& path, const std::string& bytes, std::string& reason) override
    {
        ++appends;
        if (failing.count(path) != 0) {
            reason = "Permission denied";
            return false;
        }
        files[path] += bytes;
        return true;
    }
    std::map<std::string, std::string> files;
    std::set<std::string> failing;
    int appends = 0;
};

// The scheduler's part of the scan: takes a request, probes the address
// (answered after a few of its ticks), and reports found or no reply.
class FakeMaster {
public:
    explicit FakeMaster(MainFrameState& f) : frame(f) {}

    void Tick()
    {
        frame.m_bPortOK = portOk ? 1 : 0;
        ScanState& s = frame.m_Scan;
        if (!portOk) {
            probing = false;  // the link is reset: the probe is dropped
            return;
        }
        if (probing) {
            if (--wait > 0) return;
            probing = false;
            if (drives.count(probeAddr) != 0) {
                s.bFound = 1;
                s.nFoundAddr = probeAddr;
                for (int i = 0; i < 6; ++i) s.nIdent[i] = i == 5 ? drives[probeAddr] : 0;
            } else {
                s.bNoReply = 1;
            }
            return;
        }
        if (s.bScanRequest == 1 && s.bScanning == 1) {
            s.bScanRequest = 0;
            const int a = s.nStartAddr + s.nTried;
            if (frame.IsAddressInList(a)) {
                s.bNoReply = 1;
                skipped.push_back(a);
                return;
            }
            probed.push_back(a);
            probeAddr = a;
            probing = true;
            wait = probeTicks;
        }
    }

    MainFrameState& frame;
    bool portOk = true;
    std::map<int, int> drives;  // address -> identity word
    std::vector<int> probed;
    std::vector<int> skipped;
    bool probing = false;
    int probeAddr = 0;
    int wait = 0;
    int probeTicks = 3;
};

struct SupervisionFixture : public ::testing::Test {
    LoggingFrame frame;
    FakeHost host;
    FakeClock clock;
    FakeFiles files;
    Supervision sup{frame, host, clock, files};
    FakeMaster master{frame};

    // One 100 ms tick: two ticks of the scheduler, then the frame's tick.
    void Tick()
    {
        master.Tick();
        master.Tick();
        sup.OnTimer(2);
    }

    // Ticks until the scan is idle with nothing requested and no page open.
    int RunScan(int maxTicks = 500)
    {
        for (int t = 0; t < maxTicks; ++t) {
            Tick();
            if (sup.Scan().IsNaming()) return t;
            if (frame.m_Scan.bScanning == 0 && frame.m_Scan.bScanRequest == 0) return t;
        }
        return -1;
    }

    CStandInfo& Listed(const std::string& name, int address)
    {
        EXPECT_TRUE(frame.AddInverter(name));
        CStandInfo& d = *frame.m_pInverter[frame.m_nInverterCount - 1];
        d.m_nAddress = address;
        return d;
    }

    void StartScan(int start, int range, int mode)
    {
        ASSERT_EQ(sup.Scan().AcceptAddresses(start, range, mode), ScanStart::Accepted);
        sup.Scan().RequestScan();
    }

    // Answers the open naming page as the user would with OK.
    void NameIt(const std::string& name, const std::string& file = "", bool save = false)
    {
        ASSERT_TRUE(sup.Scan().IsNaming());
        frame.m_Scan.strName = name;
        frame.m_Scan.strFile = file;
        frame.m_Scan.bRecord = save ? 1 : 0;
        sup.Scan().OnNamingClosed(true);
    }
};
