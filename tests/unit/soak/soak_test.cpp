// The soak: the Modbus master and the frame's supervision, tick by tick, on
// the in-process line of 32 simulated drives of mixed series (QM25, QM150,
// QM250, drives of a series without a parameter set, older drives that must
// be probed), for KX_SOAK_TICKS ticks of 50 ms (default 150,000).
//
// Phase 1, faults: the line's replies are spoiled at random (delay, split,
// bad CRC, wrong address, truncation, extra byte, noise byte, wrong length,
// late reply, silence, babble; drives slow or silent for a while; noise
// bursts on the line, some just after a frame; the adapter unplugged), in
// spells of calm, light, moderate and stormy weather; a drive's previous
// read reply sent once more before its own; the user's
// operations start at random: parameter writes through the record's queue,
// commands, monitor windows, page and group changes, downloads, EEPROM saves,
// register-block reads, drive trips, the serial terminal borrowing the port,
// reopen requests, and drives disconnected and found again by a scan (which
// asks for their upload). Replies come up to 1.5 s late: the line arbiter
// ties a reply to its request for 2 s after the request.
// Phase 2, clean: the faults stop, the drives are stopped and their trips
// cleared, every disconnected drive is scanned back, and the line stays clean
// for the rest of the run (at least 45,000 ticks).
//
// Checked: no frame goes to a drive that is not listed (or being probed); no
// value marked read differs from the simulator's (at every finished upload,
// every 10,000 ticks and at the end); memory stays flat; after 45,000 clean
// ticks every drive has its parameters or waits for the re-ask of a given-up
// upload; at the end every drive is listed, loaded, in "normal standby", with
// no request, operation or flag left raised and nothing failing any more.
//
// KX_SOAK_SEED picks another run, KX_SOAK_OP_TICKS the mean ticks between
// two user operations (40), KX_SOAK_LATEST_MS how late a reply may be held
// back (1500);
// KX_SOAK_LOG=1 prints every event-log line with its tick,
// KX_SOAK_TRACE=<address> every frame to that drive and the faults put on
// its replies, KX_SOAK_WATCH=<address>:<group>:<index> every change of that
// parameter's value in the record and of what the line arbiter knows of its
// slave.
#include <unistd.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <random>
#include <set>

#include "MasterFixture.h"
#include "app/BusScan.h"
#include "app/FrameCommands.h"
#include "app/Supervision.h"

using namespace mastertest;

namespace {

constexpr int kDrives = 32;
constexpr int kBaud = 115200;
// The latest a reply may be held back after its request went out, in ms:
// with the request's and the reply's time on the wire (3 and 7 ms at most)
// it arrives within the 2 s the line arbiter ties a reply to its request.
constexpr int kLatestMs = 1500;
constexpr int kCleanTicks = 45000;
constexpr int kCheckEvery = 10000;
constexpr int kTouchedTicks = 4000;  // a value written this recently may be on its way
constexpr size_t kKeptLogs = 256;
constexpr const char* kNormalText = "normal standby";
// After a parameter's code: a read-back the drive did not answer or refused.
constexpr const char* kReadBackFailedText = " Read back failed";
constexpr const char* kReadBackRefusedText = " Read back refused, exception ";

bool EndsWith(const std::string& s, const char* tail)
{
    const std::string t(tail);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

long ResidentKb()
{
    std::ifstream in("/proc/self/statm");
    long size = 0;
    long resident = 0;
    in >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long EnvLong(const char* name, long fallback)
{
    const char* v = std::getenv(name);
    return v != nullptr && *v != 0 ? std::strtol(v, nullptr, 10) : fallback;
}

// KX_SOAK_WATCH=<address>:<group>:<index>, or address 0.
std::array<int, 3> WatchedParam()
{
    std::array<int, 3> w{};
    if (const char* v = std::getenv("KX_SOAK_WATCH"))
        std::sscanf(v, "%d:%d:%d", &w[0], &w[1], &w[2]);
    return w;
}

// The frame's window around the supervision: boxes are counted.
class SoakWindow : public ISupervisionHost {
public:
    void PostMessageBox(const std::string& text, const std::string&, BoxIcon) override
    {
        ++nBoxes;
        strLastBox = text;
    }
    void PostNamingPage() override {}
    void FillTree() override {}
    void RefreshList() override {}
    void SetStatusPane(int, const std::string&) override {}
    void RaiseForFault() override {}

    long nBoxes = 0;
    std::string strLastBox;
};

class SoakClock : public IWallClock {
public:
    std::time_t Now() override { return now; }
    std::tm Local(std::time_t t) override
    {
        std::tm out{};
        gmtime_r(&t, &out);
        return out;
    }
    std::time_t now = 1781258400;
};

class NoFiles : public IRecordFiles {
public:
    bool Exists(const std::string&) override { return false; }
    bool Append(const std::string&, const std::string&, std::string&) override { return true; }
};

// The master's window: the line signals go to the supervision; the event log
// keeps its latest lines and counts the rest.
class SoakHost : public IMasterHost {
public:
    SoakHost(MainFrameState& f, Supervision& s) : frame(f), sup(s) {}

    MainFrameState& Frame() override { return frame; }
    void AddLog(const std::string& text) override
    {
        ++nLogs;
        if (bEcho)
            std::printf("%d %s\n", nTickNow != nullptr ? *nTickNow : 0, text.c_str());
        if (recent.size() == kKeptLogs)
            recent.pop_front();
        recent.push_back(text);
        if (onLog)
            onLog(text);
    }
    void SetProgressRange(int, int) override {}
    void SetProgressPos(int) override {}
    void PostNotice(const std::string&, const std::string&) override { ++nNotices; }
    void OnRunSent(CStandInfo& d) override { sup.OnRunSent(d); }
    void OnDriveAsked(CStandInfo&) override { ++nAsked; }
    void OnDriveSilent(CStandInfo& d) override
    {
        ++nSilent;
        sup.OnDriveSilent(d);
    }
    void OnMonitorRead(CStandInfo& d) override
    {
        if (onMonitor)
            onMonitor(d);
        sup.OnMonitorRead(d);
    }

    MainFrameState& frame;
    Supervision& sup;
    std::deque<std::string> recent;
    std::function<void(const std::string&)> onLog;
    std::function<void(CStandInfo&)> onMonitor;
    long nLogs = 0;
    const bool bEcho = std::getenv("KX_SOAK_LOG") != nullptr;  // each line printed with its tick
    const int* nTickNow = nullptr;
    long nNotices = 0;
    long nAsked = 0;
    long nSilent = 0;
};

// What the run counted.
struct Tally {
    long nFaults = 0;
    long nOutages = 0;
    long nUnplugs = 0;
    long nTerminals = 0;
    long nSlowSpells = 0;
    long nScans = 0;
    long nBursts = 0;
    long nOps = 0;
    long nWrites = 0;
    long nRemovals = 0;
    long nReadds = 0;
    long nUploadsDone = 0;
    long nGiveUps = 0;
    long nReasks = 0;
    long nChecked = 0;  // values compared with the simulator's
    long nMonitors = 0;  // monitor blocks compared
    long nSettledAt = -1;  // clean ticks until everything had settled
};

class Soak {
public:
    Soak(long ticks, std::uint32_t seed)
        : m(drivesim::LineConfig{kBaud, drivesim::FREE_AREA_MAX, false}),
          sup(m.host.frame, window, clock, files),
          host(m.host.frame, sup),
          rng(seed),
          nTicks(ticks),
          nFaultEnd(ticks - std::max<long>(90000, ticks * 15 / 100))
    {
        m.core.SetHost(&host);
        host.nTickNow = &m.nTick;
        m.port.bPaced = true;
        host.onLog = [this](const std::string& text) { OnLog(text); };
        host.onMonitor = [this](CStandInfo& d) { CheckMonitor(d); };
        m.port.onRequest = [this](const Bytes& req) { OnRequest(req); };
        for (int a = 1; a <= kDrives; ++a)
            AddSim(a);
        for (auto& t : touched)
            t.fill(-1);
        for (auto& u : unreadBack)
            u.fill(-1);
    }

    MainFrameState& F() { return m.host.frame; }

    // ---- the line ------------------------------------------------------------------

    void AddSim(int address)
    {
        static const std::uint16_t kinds[] = {kQM25, kQM150, kQM250, kQM25, kQM150, kQM250, kQM35};
        const int k = (address - 1) % 8;
        drivesim::Drive* sim = nullptr;
        if (k == 7)  // an older drive: identified by the probe's later steps
            sim = m.AddSimDrive(address, address % 16 == 0 ? 0x0003 : 0x0001, true);
        else
            sim = m.AddSimDrive(address, kinds[k], false, 15 + 10 * address);
        // Read-only parameters get values of their own, so that a reply
        // stored against the wrong registers shows.
        const ParamSetTables* set = sim->ParamSet();
        for (int g = 0; set != nullptr && g < set->nGroupCount; ++g)
            for (int i = 0; i < set->nGroupSize[g]; ++i)
                if (set->attr[set->nGroupStart[g] + i].nAccess == ACCESS_READONLY)
                    sim->Poke(static_cast<std::uint16_t>((g << 8) | i),
                              static_cast<std::uint16_t>(address * 1000 + g * 40 + i));
    }

    int Rand(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(rng) < p; }

    // Every frame: it must be for a listed drive or the address being probed;
    // in the fault phase its reply may be spoiled.
    void OnRequest(const Bytes& req)
    {
        const int address = req.empty() ? -1 : req[0];
        const ScanState& s = F().m_Scan;
        const bool bProbe = s.bScanning == 1 && address >= s.nStartAddr && address < s.nStartAddr + s.nCount;
        if (!F().IsAddressInList(address) && !bProbe && ++nStray <= 5)
            ADD_FAILURE() << "tick " << m.nTick << ": frame to unlisted address " << address << ": " << Hex(req);
        if (address == nTrace)
            std::printf("%d > %s\n", m.nTick, Hex(req).c_str());
        drivesim::Drive* sim = m.line.Find(address);
        if (!bFaults || sim == nullptr)
            return;
        // A slow drive: each reply comes late by its own amount, often past
        // the time-out.
        if (slowUntil[static_cast<size_t>(address)] > m.nTick) {
            AddKnob(*sim, address, {drivesim::KnobKind::Late, Rand(100, nLatestMs), 0, 1});
            return;
        }
        if (!Chance(dFaultRate))
            return;
        ++tally.nFaults;
        // A burst of noise just after the frame went out, the drive's reply
        // later: the burst is judged a bad reply and the frame resent while
        // the first reply is still on its way.
        int lateness = 0;
        if (Chance(0.25)) {
            ++tally.nBursts;
            m.port.DeliverAt(m.port.nNowMs + Rand(0, 30), NoiseBytes(Rand(3, 40)));
            lateness = Rand(60, nLatestMs);
            AddKnob(*sim, address, {drivesim::KnobKind::Delay, lateness, 0, 1});
        }
        // One to three spoilers on the reply, together never later than nLatestMs.
        bool bOtherAddress = false;
        for (int n = Chance(0.7) ? 1 : Chance(0.66) ? 2 : 3; n > 0; --n) {
            drivesim::Knob k;
            switch (Rand(0, 11)) {
            case 0: k = {drivesim::KnobKind::Delay, Rand(0, nLatestMs - lateness), 0, 1}; break;
            case 1: k = {drivesim::KnobKind::Split, Rand(2, 4), Rand(0, 40), 1}; break;
            case 2: k = {drivesim::KnobKind::Crc, 0, 0, 1}; break;
            case 3: k = {drivesim::KnobKind::Address, -1, 0, 1}; break;
            case 4: k = {drivesim::KnobKind::Truncate, Rand(1, 3), 0, 1}; break;
            case 5: k = {drivesim::KnobKind::Trail, Chance(0.5) ? 0 : Rand(20, 200), 0, 1}; break;
            case 6: k = {drivesim::KnobKind::Noise, Rand(0, 255), 0, 1}; break;
            case 7: k = {drivesim::KnobKind::Length, Chance(0.5) ? 1 : -1, 0, 1}; break;
            case 8: k = {drivesim::KnobKind::Late, Rand(std::min(160, nLatestMs - lateness), nLatestMs - lateness), 0, 1}; break;
            case 9: k = {drivesim::KnobKind::Silence, 0, 0, 1}; break;
            case 10: k = {drivesim::KnobKind::Again, Rand(20, 40), 0, 1}; break;
            default: k = {drivesim::KnobKind::Babble, Rand(5, 400), 0, 1}; break;
            }
            if (k.kind == drivesim::KnobKind::Delay || k.kind == drivesim::KnobKind::Late) {
                if (lateness > 0 || bOtherAddress)
                    continue;  // one lateness a reply
                lateness = k.nValue;
            }
            // A reply under another drive's address comes without delay: a
            // late reply is tied to its drive by nothing but its address, so
            // late under another's it would pass for that drive's own.
            if (k.kind == drivesim::KnobKind::Address) {
                if (lateness > 0)
                    continue;
                bOtherAddress = true;
            }
            AddKnob(*sim, address, k);
        }
    }

    void AddKnob(drivesim::Drive& sim, int address, const drivesim::Knob& k)
    {
        sim.Knobs().Add(k);
        if (address == nTrace)
            std::printf("%d   knob %d %d %d\n", m.nTick, static_cast<int>(k.kind), k.nValue, k.nValue2);
    }

    Bytes NoiseBytes(int n)
    {
        Bytes noise(static_cast<size_t>(n));
        for (auto& b : noise)
            b = static_cast<std::uint8_t>(Rand(0, 255));
        return noise;
    }

    int nTrace = std::getenv("KX_SOAK_TRACE") ? std::atoi(std::getenv("KX_SOAK_TRACE")) : -1;
    std::array<int, 3> nWatch = WatchedParam();
    std::array<int, 2> nWatched{-99999, -1};

    // The terminal closes: the master takes its port back.
    void TerminalBack()
    {
        if (!m.core.IsTerminalHold() || (m.nTick < nTerminalUntil && bFaults))
            return;
        m.core.SetTerminalHold(false);
        F().m_bReopenPort = 1;
    }

    void PlugBack()
    {
        if (m.port.bFailOpen && (m.nTick >= nPlugBackAt || !bFaults))
            m.port.bFailOpen = false;
    }

    void Weather()
    {
        if (m.nTick < nWeatherUntil)
            return;
        nWeatherUntil = m.nTick + Rand(500, 20000);
        static const double rates[] = {0.0, 0.02, 0.08, 0.3};
        const int r = Rand(0, 9);
        dFaultRate = bStormy ? rates[3] : rates[r < 3 ? 0 : r < 7 ? 1 : r < 9 ? 2 : 3];
    }

    void LineFaults()
    {
        // A burst of noise now and then, more of them in bad weather.
        if (Chance(dFaultRate / 8)) {
            ++tally.nBursts;
            m.port.DeliverAt(m.port.nNowMs + Rand(0, 49), NoiseBytes(Rand(1, 30)));
        }
        // The adapter unplugged, back after a while (the master reopens the
        // port by itself every 2 s).
        if (m.port.bOpen && Chance(1.0 / 40000)) {
            ++tally.nUnplugs;
            m.port.Unplug();
            m.port.bFailOpen = true;
            nPlugBackAt = m.nTick + Rand(0, 400);
        }
        // A drive that answers slowly for a while.
        if (Chance(1.0 / 700)) {
            ++tally.nSlowSpells;
            slowUntil[static_cast<size_t>(Rand(1, kDrives))] = m.nTick + Rand(200, 3000);
        }
        // A drive that stops answering for a while.
        if (Chance(1.0 / 3000)) {
            ++tally.nOutages;
            drivesim::Drive* sim = m.line.Find(Rand(1, kDrives));
            sim->Knobs().Add({drivesim::KnobKind::Silence, 0, 0, Rand(5, 80)});
        }
    }

    // ---- the user ------------------------------------------------------------------

    CStandInfo* PickDrive(int* index = nullptr)
    {
        const int n = F().GetInverterCount();
        if (n <= 0)
            return nullptr;
        const int i = Rand(0, n - 1);
        CStandInfo* d = nullptr;
        F().GetInverterAt(static_cast<unsigned>(i), d);
        if (index != nullptr)
            *index = i;
        return d;
    }

    void Touch(const CStandInfo& d, int flat)
    {
        const int slot = F().SlotOf(d);
        if (slot >= 0 && flat >= 0 && flat < CStandInfo::PARAM_VALUES)
            touched[static_cast<size_t>(slot)][static_cast<size_t>(flat)] = m.nTick;
    }

    // A parameter edit confirmed in the edit dialog: a value within the
    // parameter's range, stored and queued.
    void WriteParam(CStandInfo& d)
    {
        const int groups = d.GetGroupCount();
        if (d.m_bParamsLoaded != 1 || groups <= 0 || d.IsParamWriteQueueFull())
            return;
        const int g = Rand(0, groups - 1);
        if (d.GetGroupSize(g) <= 0)
            return;
        const int i = Rand(0, d.GetGroupSize(g) - 1);
        float value = 0;
        float max = 0;
        float min = 0;
        std::string unit;
        d.GetParamInfo(g, i, &value, &max, &min, &unit);
        const int div = CStandInfo::GetDecimalDivisor(d.GetParamAttr(g, i).nDecimals);
        const int lo = static_cast<int>(std::ceil(static_cast<double>(min) * div));
        const int hi = static_cast<int>(std::floor(static_cast<double>(max) * div));
        if (hi < lo)
            return;
        const double typed = static_cast<double>(Rand(lo, hi)) / div;
        if (d.SetParam(typed, g, i) != SETPARAM_OK)
            return;
        ASSERT_TRUE(d.QueueParamWrite(g, i));
        Touch(d, d.GetFlatIndex(g, i));
        ++tally.nWrites;
    }

    void Command()
    {
        int index = 0;
        if (PickDrive(&index) == nullptr)
            return;
        F().m_nCurInverter = index;
        CStandInfo* d = nullptr;
        ASSERT_TRUE(F().GetCurrentInverter(d));
        switch (Rand(0, 5)) {
        case 0: RunInverter(F()); break;
        case 1:
        case 2: StopInverter(F()); break;
        case 3: FaultReset(F()); break;
        case 4: d->SetCommFrequency(Rand(0, 5000)); break;
        default: d->SetDirectionAndSend(Chance(0.5)); break;
        }
    }

    void Window(CStandInfo& d)
    {
        const int groups = d.GetGroupCount();
        if (groups <= 0 || Chance(0.2)) {
            d.m_nWindowLength = 0;
            return;
        }
        const int g = Rand(0, groups - 1);
        if (d.GetGroupSize(g) <= 0)
            return;
        d.m_nWindowGroup = g;
        d.m_nWindowIndex = Rand(0, d.GetGroupSize(g) - 1);
        d.m_nWindowLength = Rand(1, 30);
    }

    void Page()
    {
        int index = 0;
        CStandInfo* d = PickDrive(&index);
        if (d == nullptr)
            return;
        F().m_nCurInverter = index;
        F().m_nCurPage = Rand(PageMonitor, PageParameters);
        F().m_nCurGroup = d->GetGroupCount() > 0 ? Rand(0, d->GetGroupCount() - 1) : 0;
    }

    void Trip()
    {
        drivesim::Drive* sim = m.line.Find(Rand(1, kDrives));
        sim->InjectFault(Chance(0.5) ? static_cast<std::uint16_t>(Rand(1, 20)) : 0);
    }

    // A scan over a range that runs past the last drive: listed drives are
    // skipped, disconnected ones found and named, empty addresses time out.
    void ScanRange()
    {
        if (sup.Scan().IsNaming() || F().m_Scan.bScanning == 1 || F().m_Scan.bScanRequest == 1)
            return;
        const int first = Rand(kDrives - 8, kDrives);
        ASSERT_EQ(sup.Scan().AcceptAddresses(first, Rand(1, 8), 1), ScanStart::Accepted);
        sup.Scan().RequestScan();
        ++tally.nScans;
    }

    void Remove()
    {
        if (F().GetInverterCount() <= kDrives - 8)
            return;
        int index = 0;
        CStandInfo* d = PickDrive(&index);
        if (d == nullptr)
            return;
        F().m_nCurInverter = index;
        const int address = d->m_nAddress;
        const DisconnectResult r = Disconnect(F());
        ASSERT_EQ(r.result, CommandResult::Done);
        ++tally.nRemovals;
        removed.push_back({address, m.nTick + Rand(200, 20000)});
    }

    void UserOperation()
    {
        ++tally.nOps;
        const int what = Rand(0, 99);
        CStandInfo* d = PickDrive();
        if (d == nullptr)
            return;
        if (what < 30) {
            WriteParam(*d);
        } else if (what < 50) {
            Command();
        } else if (what < 58) {
            Window(*d);
        } else if (what < 66) {
            Page();
        } else if (what < 76) {
            // An import of the values the record holds, then their download.
            if (d->m_bParamsLoaded == 1)
                d->m_bReqDownload = 1;
        } else if (what < 81) {
            d->m_bSaveEeprom = 1;
        } else if (what < 91) {
            if (F().m_bWaveBusy == 0)
                m.StartWaveRead(Rand(1, MainFrameState::WAVE_REGS));
        } else if (what < 92) {
            Trip();
        } else if (what < 93) {
            // The serial terminal borrows the port (a modal window: the user
            // does nothing else meanwhile), or the settings dialog reopens it.
            if (Chance(0.5)) {
                ++tally.nTerminals;
                m.core.ClosePort();
                m.core.SetTerminalHold(true);
                nTerminalUntil = m.nTick + Rand(20, 2000);
            } else {
                F().m_bReopenPort = 1;
            }
        } else if (what < 95) {
            ScanRange();
        } else {
            // The drive's upload comes with its scan back into the list.
            Remove();
        }
    }

    // A disconnected drive is found again by a scan of its address and named
    // as the naming page proposes.
    void Readd()
    {
        ScanState& s = F().m_Scan;
        if (sup.Scan().IsNaming()) {
            s.strName = BusScan::DefaultName(s.nFoundAddr);
            s.strFile.clear();
            s.bRecord = 0;
            sup.Scan().OnNamingClosed(true);
            // A new record: nothing of it was read before its upload starts.
            CStandInfo* d = nullptr;
            if (F().GetInverterAt(static_cast<unsigned>(F().GetInverterCount() - 1), d)) {
                const auto slot = static_cast<size_t>(F().SlotOf(*d));
                uploadStart[slot] = -1;
                touched[slot].fill(-1);
                unreadBack[slot].fill(-1);
            }
            return;
        }
        if (s.bScanning == 1 || s.bScanRequest == 1)
            return;
        for (auto it = removed.begin(); it != removed.end(); ++it) {
            if (F().IsAddressInList(it->first)) {
                ++tally.nReadds;
                removed.erase(it);
                return;
            }
            if (it->second > m.nTick && bFaults)
                continue;
            it->second = m.nTick + 500;  // tried again later if the probe fails
            ASSERT_EQ(sup.Scan().AcceptAddresses(it->first, 1, 0), ScanStart::Accepted);
            sup.Scan().RequestScan();
            return;
        }
    }

    // ---- checks --------------------------------------------------------------------

    void OnLog(const std::string& text)
    {
        const auto drive = [&](const char* tail) -> CStandInfo* {
            if (!EndsWith(text, tail))
                return nullptr;
            int index = -1;
            CStandInfo* d = nullptr;
            if (!F().FindInverterByName(text.substr(0, text.size() - std::string(tail).size()), index) ||
                !F().GetInverterAt(static_cast<unsigned>(index), d))
                return nullptr;
            return d;
        };
        if (CStandInfo* d = drive(" start lead-in datas.")) {
            uploadStart[static_cast<size_t>(F().SlotOf(*d))] = m.nTick;
        } else if (CStandInfo* done = drive(" finishing all lead-in datas.")) {
            ++tally.nUploadsDone;
            CheckValues(*done, uploadStart[static_cast<size_t>(F().SlotOf(*done))], "upload finished");
        } else if (EndsWith(text, " lead-in datas failed and were given up.")) {
            ++tally.nGiveUps;
        } else if (EndsWith(text, " lead-in datas asked for again.")) {
            ++tally.nReasks;
        } else {
            NoteDownloadNotReadBack(text);
        }
    }

    // A download's read-back that failed leaves its parameter marked unread;
    // the line names the parameter by its code alone, the drive is the one
    // being downloaded.
    void NoteDownloadNotReadBack(const std::string& text)
    {
        CStandInfo* d = m.core.m_pOpDrive;
        if (m.core.m_bDownloading != 1 || d == nullptr)
            return;
        size_t end = std::string::npos;
        if (EndsWith(text, kReadBackFailedText))
            end = text.size() - std::string(kReadBackFailedText).size();
        else if (const size_t at = text.find(kReadBackRefusedText); at != std::string::npos)
            end = at;
        const int slot = F().SlotOf(*d);
        if (end == std::string::npos || slot < 0)
            return;
        const std::string code = text.substr(0, end);
        for (int g = 0; g < d->GetGroupCount(); ++g)
            for (int i = 0; i < d->GetGroupSize(g); ++i)
                if (d->GetParamCode(g, i) == code) {
                    unreadBack[static_cast<size_t>(slot)][static_cast<size_t>(d->GetFlatIndex(g, i))] = m.nTick;
                    return;
                }
        ADD_FAILURE() << "tick " << m.nTick << ": " << d->m_strName << " has no parameter " << code;
    }

    // A stored monitor block is the drive's: its bus voltage never changes
    // and its status word has no bits but running, fault and forward.
    void CheckMonitor(const CStandInfo& d)
    {
        ++tally.nMonitors;
        drivesim::Drive* sim = m.line.Find(d.m_nAddress);
        std::uint16_t bus = 0;
        ASSERT_NE(sim, nullptr);
        ASSERT_TRUE(sim->Peek(0x3218, bus));
        if (((d.m_nStatus[8] & 0xFFFF) != bus || (d.m_nStatus[0] & ~0x400C) != 0) && ++nWrong <= 10 &&
            !bCountWrongOnly)
            ADD_FAILURE() << "tick " << m.nTick << ": " << d.m_strName << " monitor block stored with status "
                          << d.m_nStatus[0] << " and bus voltage " << d.m_nStatus[8] << ", the drive's " << bus;
    }

    // Values marked read must be the drive's, except those the user wrote
    // since `since` or still queued, and those of an import still to be
    // downloaded.
    void CheckValues(const CStandInfo& d, long since, const char* when)
    {
        drivesim::Drive* sim = m.line.Find(d.m_nAddress);
        const int slot = F().SlotOf(d);
        ASSERT_NE(sim, nullptr);
        ASSERT_GE(slot, 0);
        if (uploadStart[static_cast<size_t>(slot)] < 0)
            return;  // listed, its upload not yet started
        if (d.m_bReqDownload == 1 || (m.core.m_bDownloading == 1 && m.core.m_pOpDrive == &d))
            return;  // the record holds the imported values until they are written
        std::set<int> queued;
        for (int q = 0; q < d.m_nParamWriteCount; ++q)
            queued.insert(d.GetFlatIndex(d.m_ParamWrite[q].nGroup, d.m_ParamWrite[q].nIndex));
        for (int g = 0; g < d.GetGroupCount(); ++g)
            for (int i = 0; i < d.GetGroupSize(g); ++i) {
                const int flat = d.GetFlatIndex(g, i);
                if (flat < 0 || d.m_bParamUnread[flat] != 0 || queued.count(flat) != 0 ||
                    touched[static_cast<size_t>(slot)][static_cast<size_t>(flat)] >= since)
                    continue;
                ++tally.nChecked;
                std::uint16_t w = 0;
                if (!sim->Peek(static_cast<std::uint16_t>((g << 8) | i), w) || (d.GetParam(g, i) & 0xFFFF) != w) {
                    if (++nWrong <= 10 && !bCountWrongOnly)
                        ADD_FAILURE() << "tick " << m.nTick << " (" << when << "): " << d.m_strName << " "
                                      << d.GetParamCode(g, i) << " holds " << (d.GetParam(g, i) & 0xFFFF)
                                      << ", the drive " << w;
                }
            }
    }

    void CheckAllValues(long since, const char* when)
    {
        for (int i = 0; i < F().GetInverterCount(); ++i) {
            CStandInfo* d = nullptr;
            F().GetInverterAt(static_cast<unsigned>(i), d);
            CheckValues(*d, since, when);
        }
    }

    bool AllListed()
    {
        for (int a = 1; a <= kDrives; ++a)
            if (!F().IsAddressInList(a))
                return false;
        return true;
    }

    // What is still not settled, or "" once everything is.
    std::string Unsettled()
    {
        const MainFrameState& f = F();
        if (!AllListed())
            return "a drive is not listed again";
        if (f.m_bWaveBusy != 0 || f.m_bWaveStart != 0)
            return "the register-block read is busy";
        if (f.m_Scan.bScanning != 0 || f.m_Scan.bScanRequest != 0)
            return "a scan runs";
        if (f.m_bPortOK != 1 || f.m_bReopenPort != 0)
            return "the port is not up";
        const Tab1Core& c = m.core;
        if (c.m_bExtracting || c.m_bWritingControl || c.m_bWritingParam || c.m_bSavingEeprom ||
            c.m_bReadingControl || c.m_bUploading || c.m_bRefreshingGroup || c.m_bRereading || c.m_bDownloading)
            return "an operation is busy";
        for (int i = 0; i < f.GetInverterCount(); ++i) {
            const CStandInfo& d = *f.m_pInverter[i];
            if (d.m_bParamsLoaded != 1)
                return d.m_strName + " has no parameters";
            // Every value was read, but one whose write failed and whose
            // read-back failed too, and one a download could not read back:
            // those stay marked unread.
            const auto slot = static_cast<size_t>(f.SlotOf(d));
            const long upload = uploadStart[slot];
            for (int g = 0; g < d.GetGroupCount(); ++g)
                for (int k = 0; k < d.GetGroupSize(g); ++k) {
                    const auto flat = static_cast<size_t>(d.GetFlatIndex(g, k));
                    if (d.m_bParamUnread[flat] != 0 && touched[slot][flat] < upload && unreadBack[slot][flat] < upload)
                        return d.m_strName + " " + d.GetParamCode(g, k) + " is unread";
                }
            if (d.GetStateText() != kNormalText)
                return d.m_strName + " is in " + d.GetStateText();
            if (d.m_bReqUpload || d.m_bReqDownload || d.m_bReqWriteParam || d.m_bReqWriteControl ||
                d.m_bSaveEeprom || d.m_bReqControlBlock || d.m_bReqRegisterBlock || d.m_bReqRefreshGroup ||
                d.m_bControlChanged || d.m_nParamWriteCount != 0)
                return d.m_strName + " has a request raised";
        }
        return {};
    }

    // ---- the run -------------------------------------------------------------------

    void Tick()
    {
        m.Tick();
        Watch();
        m.port.sent.clear();  // checked as they went out
        if (m.nTick % 2 == 0) {
            clock.now = 1781258400 + m.nTick / 20;
            sup.OnTimer(2);
        }
        if (m.nTick % 20 == 0)
            sup.OnTimer(1);
    }

    // KX_SOAK_WATCH: a parameter's value and what the line arbiter knows of
    // its slave, each change.
    void Watch()
    {
        if (nWatch[0] <= 0)
            return;
        for (int k = 0; k < F().GetInverterCount(); ++k) {
            const CStandInfo& d = *F().m_pInverter[k];
            if (d.m_nAddress != nWatch[0])
                continue;
            const int value = d.GetParam(nWatch[1], nWatch[2]);
            const LineArbiter& g = m.core.m_Arbiter;
            const int state = (g.KeepsReadsBack(nWatch[0]) ? 100 : 0) + g.OwedCount(nWatch[0]) * 10 +
                              (m.core.IsLineHeld() ? 1 : 0);
            if (value != nWatched[0] || state != nWatched[1])
                std::printf("%d watch: value %d, unread %d; reads kept back %d, owes %d, late %d ticks; line held %d\n",
                            m.nTick, value, d.m_bParamUnread[d.GetFlatIndex(nWatch[1], nWatch[2])],
                            g.KeepsReadsBack(nWatch[0]) ? 1 : 0, g.OwedCount(nWatch[0]), g.LateTicks(nWatch[0]),
                            m.core.IsLineHeld() ? 1 : 0);
            nWatched = {value, state};
        }
    }

    // The user's first scan lists every drive on the clean line.
    void ScanAll()
    {
        ASSERT_EQ(sup.Scan().AcceptAddresses(1, kDrives, 1), ScanStart::Accepted);
        sup.Scan().RequestScan();
        for (int t = 0; t < 5000 && (F().m_Scan.bScanning == 1 || F().m_Scan.bScanRequest == 1); ++t) {
            Tick();
            Readd();
        }
        ASSERT_TRUE(AllListed()) << window.strLastBox;
    }

    void StopFaults()
    {
        bFaults = false;
        for (const auto& sim : m.line.Drives()) {
            sim->Knobs().Clear();
            sim->InjectFault(0);
        }
        // The user stops every drive and leaves the parameter page.
        for (int i = 0; i < F().GetInverterCount(); ++i)
            F().m_pInverter[i]->RunStop(false);
        F().m_nCurPage = PageMonitor;
    }

    // A drive found again while it runs is stopped once it shows running.
    void StopRunning()
    {
        for (int i = 0; i < F().GetInverterCount(); ++i) {
            CStandInfo& d = *F().m_pInverter[i];
            if (d.IsRunning() && d.m_bControlChanged == 0 && d.m_bReqWriteControl == 0)
                d.RunStop(false);
        }
    }

    // One tick: the faults and the user while the faults last, what comes
    // back, the tick itself and the periodic check; false after a fatal
    // failure.
    bool Step()
    {
        if (bFaults) {
            Weather();
            LineFaults();
            if (Chance(dOpRate) && !m.core.IsTerminalHold())
                UserOperation();
        }
        PlugBack();
        TerminalBack();
        Readd();
        Tick();
        if (::testing::Test::HasFatalFailure())
            return false;
        if (m.nTick % kCheckEvery == 0)
            CheckAllValues(m.nTick - kTouchedTicks, "periodic check");
        return true;
    }

    // The fault phase alone, for nTicks ticks, wrong values counted (nWrong).
    void RunFaults()
    {
        ScanAll();
        if (::testing::Test::HasFatalFailure())
            return;
        while (m.nTick < nTicks)
            if (!Step())
                return;
    }

    void Run()
    {
        const auto start = std::chrono::steady_clock::now();
        ScanAll();
        if (::testing::Test::HasFatalFailure())
            return;
        long rssBase = -1;
        const long rssStart = ResidentKb();
        long logsAtBase = 0;
        while (m.nTick < nTicks) {
            if (m.nTick == nFaultEnd)
                StopFaults();
            if (!Step())
                return;
            if (rssBase < 0 && m.nTick >= nTicks / 10) {
                rssBase = ResidentKb();
                logsAtBase = host.nLogs;
            }
            if (!bFaults) {
                const long clean = m.nTick - nFaultEnd;
                if (clean % 1000 == 0)
                    StopRunning();
                if (tally.nSettledAt < 0 && clean >= 1000 && clean % 500 == 0 && Unsettled().empty()) {
                    tally.nSettledAt = clean;
                    nMonitorsSettled = tally.nMonitors;
                }
                if (clean == kCleanTicks)
                    CheckAfterCleanTicks();
                if (tally.nSettledAt >= 0) {
                    // Settled stays settled: nothing fails, nothing is held.
                    EXPECT_FALSE(m.core.IsLineHeld()) << "tick " << m.nTick;
                    if (m.core.IsLineHeld())
                        return;
                }
            }
        }
        const long silentAtEnd = host.nSilent;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const long rssEnd = ResidentKb();

        // The end.
        EXPECT_EQ(Unsettled(), "");
        EXPECT_GE(tally.nSettledAt, 0) << "never settled";
        CheckAllValues(m.nTick + 1, "end");
        EXPECT_EQ(nWrong, 0);
        EXPECT_EQ(nStray, 0);
        EXPECT_EQ(host.recent.size(), std::min<size_t>(kKeptLogs, static_cast<size_t>(host.nLogs)));
        EXPECT_TRUE(m.core.m_PendingLog.empty());
        EXPECT_LT(m.core.m_Refused.size(), 64u);
        if (!Sanitized()) {
            EXPECT_LT(rssEnd - rssBase, 2048) << "resident memory grew";
        }
        EXPECT_EQ(host.nSilent, silentAtEnd);

        std::printf("soak: %ld ticks (faults until %ld), seed %u, %.1f s\n", static_cast<long>(m.nTick), nFaultEnd,
                    nSeed, seconds);
        std::printf("soak: resident %ld kB at start, %ld kB at tick %ld, %ld kB at the end\n", rssStart, rssBase,
                    nTicks / 10, rssEnd);
        std::printf("soak: frames %u, faults %ld, noise bursts %ld, slow spells %ld, outages %ld, unplugged %ld, "
                    "operations %ld (parameter writes %ld, range scans %ld, terminal %ld), removals %ld, re-additions %ld\n",
                    m.line.Counters().nFrames, tally.nFaults, tally.nBursts, tally.nSlowSpells, tally.nOutages, tally.nUnplugs,
                    tally.nOps, tally.nWrites, tally.nScans, tally.nTerminals, tally.nRemovals, tally.nReadds);
        std::printf("soak: uploads finished %ld, given up %ld, asked for again %ld; values compared %ld; "
                    "monitor blocks %ld; log lines %ld (%ld after tick %ld), notices %ld, boxes %ld, silent %ld\n",
                    tally.nUploadsDone, tally.nGiveUps, tally.nReasks, tally.nChecked, tally.nMonitors, host.nLogs,
                    host.nLogs - logsAtBase, nTicks / 10, host.nNotices, window.nBoxes, host.nSilent);
        // The poll cycle on the clean line: a given-up upload's longest wait
        // (640 answered polls) against the 45,000 clean ticks.
        const long polls = (tally.nMonitors - nMonitorsSettled) / kDrives;
        const long settledTicks = nTicks - nFaultEnd - tally.nSettledAt;
        std::printf("soak: settled %ld clean ticks after the faults stopped; then a poll every %.1f ticks a drive "
                    "(640 polls: %.0f ticks)\n",
                    tally.nSettledAt, polls > 0 ? static_cast<double>(settledTicks) / static_cast<double>(polls) : 0.0,
                    polls > 0 ? 640.0 * static_cast<double>(settledTicks) / static_cast<double>(polls) : 0.0);
    }

    // After 45,000 clean ticks a drive without its parameters can only be
    // waiting for the re-ask of an upload it gave up.
    void CheckAfterCleanTicks()
    {
        const std::string left = Unsettled();
        if (left.empty())
            return;
        for (int i = 0; i < F().GetInverterCount(); ++i) {
            const CStandInfo& d = *F().m_pInverter[i];
            if (d.m_bParamsLoaded == 1)
                continue;
            EXPECT_GT(d.m_nUploadGiveUps, 0) << d.m_strName << " has no parameters and no upload given up";
        }
        std::printf("soak: after %d clean ticks: %s\n", kCleanTicks, left.c_str());
    }

    Master m;
    SoakWindow window;
    SoakClock clock;
    NoFiles files;
    Supervision sup;
    SoakHost host;
    std::mt19937 rng;
    std::uint32_t nSeed = 0;
    long nTicks;
    long nFaultEnd;
    bool bFaults = true;
    double dFaultRate = 0;
    int nLatestMs = static_cast<int>(EnvLong("KX_SOAK_LATEST_MS", kLatestMs));
    double dOpRate = 1.0 / static_cast<double>(std::max(1L, EnvLong("KX_SOAK_OP_TICKS", 40)));
    long nWeatherUntil = 0;
    long nPlugBackAt = 0;
    long nTerminalUntil = 0;
    std::array<long, kDrives + 1> slowUntil{};  // by address
    std::vector<std::pair<int, long>> removed;  // address, when it is scanned for again
    std::array<std::array<long, CStandInfo::PARAM_VALUES>, MainFrameState::MAX_INVERTERS> touched{};
    std::array<long, MainFrameState::MAX_INVERTERS> uploadStart{};
    // Tick of a download's read-back that failed, by slot and flat index.
    std::array<std::array<long, CStandInfo::PARAM_VALUES>, MainFrameState::MAX_INVERTERS> unreadBack{};
    Tally tally;
    int nStray = 0;
    int nWrong = 0;
    bool bCountWrongOnly = false;  // wrong values are counted, not failures
    bool bStormy = false;          // the weather is always at its worst
    long nMonitorsSettled = 0;
};

}  // namespace

TEST(Soak, ThirtyTwoDrivesUnderRandomFaultsAndOperations)
{
    const long ticks = EnvLong("KX_SOAK_TICKS", 150000);
    const auto seed = static_cast<std::uint32_t>(EnvLong("KX_SOAK_SEED", 20261212));
    ASSERT_GE(ticks, 100000) << "the clean phase alone needs 90,000 ticks";
    auto soak = std::make_unique<Soak>(ticks, seed);
    soak->nSeed = seed;
    soak->Run();
}

TEST(Soak, StormyLineStoresWrongValuesOnlyWithTheArbiterOff)
{
    // The fault phase in its worst weather throughout, replies up to 1.5 s
    // late: with the line arbiter no value stored is wrong; switched off, the
    // same faults store wrong values (what the arbiter prevents).
    const auto seed = static_cast<std::uint32_t>(EnvLong("KX_SOAK_SEED", 20261212));
    const long ticks = EnvLong("KX_SOAK_STORM_TICKS", 150000);
    for (bool guard : {true, false}) {
        SCOPED_TRACE(guard ? "arbiter on" : "arbiter off");
        auto soak = std::make_unique<Soak>(ticks, seed);
        soak->nSeed = seed;
        soak->bCountWrongOnly = !guard;
        soak->bStormy = true;
        soak->m.core.SetArbiterOn(guard);
        soak->RunFaults();
        std::printf("soak, storm, arbiter %s: %d wrong values or monitor blocks in %ld ticks\n", guard ? "on" : "off",
                    soak->nWrong, ticks);
        if (guard)
            EXPECT_EQ(soak->nWrong, 0);
        else
            EXPECT_GT(soak->nWrong, 0);
    }
}
