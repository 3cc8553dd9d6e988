// The Modbus master driven tick by tick against a line whose answers the
// fuzzer chooses: the simulated drives' own replies, silence, replies made of
// the fuzzer's bytes (CRC added, so they pass the frame check), the drives'
// replies with one byte changed (CRC added again), and noise between ticks.
// Drives of every series (QM25, QM150, QM250 and QM35, which has no
// parameter set) are listed, removed and listed again, and the user's
// operations are asked for through the records and the frame's state, as the
// pages and dialogs ask for them: uploads, downloads, queued parameter
// writes, control writes, the EEPROM save, register-block reads, the monitor
// window, the group refresh; the port goes away and comes back.
//
// After every tick:
//  - at most one operation is busy, and a busy operation is bound to a drive
//    that is listed under the name it started with (the same addition of it);
//  - with the port closed nothing is busy;
//  - a drive record's parameters, status and control block changed only
//    where the frame last sent, to that drive's address, names the register
//    (a reply is stored only against the request it answers);
//  - m_nWaveDone lies within 0 .. m_nWaveLength; every progress position lies
//    within the range last set.
// When the input is used up the line answers cleanly for a while: then every
// request byte of every listed drive has been served and nothing is busy
// but the polls.
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "unit/master/MasterSim.h"

namespace {

using mastertest::Bytes;
using mastertest::Master;

class Input {
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool Empty() const { return m_pos >= m_size; }
    uint8_t Byte() { return Empty() ? 0 : m_data[m_pos++]; }
    int Word() { return (Byte() << 8) | Byte(); }
    Bytes Take(size_t n)
    {
        Bytes out;
        while (n-- > 0 && !Empty())
            out.push_back(m_data[m_pos++]);
        return out;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

struct Series {
    const char* name;
    uint16_t identity;
    int address;
};
constexpr std::array<Series, 4> kSeries = {{
    {"QM25", mastertest::kQM25, 1},
    {"QM150", mastertest::kQM150, 2},
    {"QM250", mastertest::kQM250, 3},
    {"QM35", mastertest::kQM35, 4},
}};

// Drives listed at most: a bus of a few drives keeps a run short; the drain
// serves them all well within its ticks.
constexpr int kMaxDrives = 8;
constexpr int kDrainTicks = 4000;

// The busy flags, read by name.
int BusyCount(const Tab1Core& c)
{
    const uint8_t flags[] = {c.m_bPolling,      c.m_bReadingWindow,   c.m_bExtracting,
                             c.m_bWritingControl, c.m_bWritingParam, c.m_bSavingEeprom,
                             c.m_bReadingControl, c.m_bUploading,    c.m_bRefreshingGroup,
                             c.m_bRereading,      c.m_bDownloading};
    int n = 0;
    for (uint8_t f : flags) {
        FUZZ_CHECK(f == 0 || f == 1);
        n += f;
    }
    return n;
}

int ListIndexOf(const MainFrameState& f, const CStandInfo* d)
{
    for (int i = 0; i < f.m_nInverterCount; ++i)
        if (f.m_pInverter[i] == d)
            return i;
    return -1;
}

// What a drive record held before a tick.
struct Snapshot {
    const CStandInfo* pDrive;
    int nParam[CStandInfo::PARAM_VALUES];
    int nStatus[CStandInfo::STATUS_REGS];
    int nControl[CStandInfo::CONTROL_REGS];
};

class Harness {
public:
    explicit Harness(Input& in) : m_in(in)
    {
        for (const Series& s : kSeries) {
            drivesim::DriveConfig c;
            c.nAddress = s.address;
            c.nIdentity = s.identity;
            c.nFreeArea = drivesim::FREE_AREA_MAX;
            m.line.AddDrive(c);
        }
        m.port.intercept = [this](const Bytes& req) { return Answer(req); };
    }

    void Run()
    {
        for (int step = 0; step < 3000 && !m_in.Empty(); ++step)
            Step();
        Drain();
    }

private:
    Input& m_in;
    Master m;
    int m_nAdded = 0;
    const CStandInfo* m_pBound = nullptr;  // the drive of the busy operation
    uint32_t m_nBoundSerial = 0;           // and its addition
    std::vector<Snapshot> m_before;
    int m_nWaveBefore[MainFrameState::WAVE_REGS] = {};
    uint8_t m_bWaveStartBefore = 0;

    MainFrameState& F() { return m.host.frame; }

    // The line's answer to one request, chosen by the fuzzer.
    std::optional<Bytes> Answer(const Bytes& req)
    {
        switch (m_in.Byte() % 5) {
        case 0:
            return std::nullopt;  // the drive's own
        case 1:
            return Bytes{};  // silence
        case 2: {             // the fuzzer's bytes after the asked address and function
            Bytes r = {req[0], req[1]};
            const Bytes tail = m_in.Take(m_in.Byte() % 72);
            r.insert(r.end(), tail.begin(), tail.end());
            return r;
        }
        case 3: {  // the drive's own with one byte changed
            drivesim::Reply reply = m.line.HandleFrame(req);
            Bytes r;
            for (const drivesim::Chunk& c : reply)
                r.insert(r.end(), c.bytes.begin(), c.bytes.end());
            if (r.size() < 3)
                return Bytes{};
            r.resize(r.size() - 2);
            r[m_in.Byte() % r.size()] ^= static_cast<uint8_t>(1 + m_in.Byte() % 255);
            return r;
        }
        default:
            return m_in.Take(m_in.Byte() % 72);
        }
    }

    CStandInfo* Drive(uint8_t pick)
    {
        CStandInfo* d = nullptr;
        if (F().m_nInverterCount == 0 || !F().GetInverterAt(pick % F().m_nInverterCount, d))
            return nullptr;
        return d;
    }

    void AddDrive()
    {
        const Series& s = kSeries[m_in.Byte() % kSeries.size()];
        // The same name again at times (a record given back and taken anew),
        // never two listed drives of one name (the naming page refuses it).
        int listed = 0;
        std::string name = s.name + std::to_string(++m_nAdded);
        if (m_in.Byte() % 4 == 0 && !F().FindInverterByName("drive", listed))
            name = "drive";
        if (F().m_nInverterCount >= kMaxDrives || !F().AddInverter(name))
            return;
        CStandInfo& d = *F().m_pInverter[F().m_nInverterCount - 1];
        d.m_nAddress = s.address;
        d.m_nIdent[5] = static_cast<int16_t>(s.identity);
        d.m_bReqControlBlock = 1;
        d.m_bReqUpload = 1;
        F().m_bListChanged = 1;
    }

    void EditParam(CStandInfo& d)
    {
        const int groups = d.GetGroupCount();
        if (groups <= 0 || d.IsParamWriteQueueFull())
            return;
        const int g = m_in.Byte() % groups;
        const int size = d.GetGroupSize(g);
        if (size <= 0)
            return;
        const int i = m_in.Byte() % size;
        const int raw = m_in.Word();
        if (m_in.Byte() % 2 == 0) {
            // A typed value, checked as the edit dialog does.
            if (d.SetParam(raw / 10.0, g, i) == SETPARAM_OK)
                d.QueueParamWrite(g, i);
        } else {
            d.SetParamRaw(raw, g, i);
            d.QueueParamWrite(g, i);
        }
    }

    void Import(CStandInfo& d)
    {
        // What a good backup file stores: every value, marked read.
        const uint8_t seed = m_in.Byte();
        for (int g = 0; g < d.GetGroupCount(); ++g)
            for (int i = 0; i < d.GetGroupSize(g); ++i) {
                d.SetParamRaw(d.GetParam(g, i) ^ (seed & 1), g, i);
                const int flat = d.GetFlatIndex(g, i);
                if (flat >= 0 && flat < CStandInfo::PARAM_VALUES)
                    d.m_bParamUnread[flat] = 0;
            }
        d.m_bReqDownload = 1;
    }

    void Command(CStandInfo& d)
    {
        switch (m_in.Byte() % 6) {
        case 0: d.RunStop(true); break;
        case 1: d.RunStop(false); break;
        case 2: d.SetDirectionAndSend(m_in.Byte() % 2 == 1); break;
        case 3: d.SetCommFrequency(m_in.Word()); break;
        case 4: d.SetReset(m_in.Byte() % 2 == 1); break;
        default: d.SetEmergencyStop(m_in.Byte() % 2 == 1); break;
        }
    }

    void StartWave()
    {
        if (F().m_bWaveBusy == 1)
            return;  // the page starts one read at a time
        const int choice = m_in.Byte() % 4;
        const int address = choice == 0 ? 0x3210 : choice == 1 ? 0x4000 : m_in.Word();
        int length = m_in.Word() % (MainFrameState::WAVE_REGS + 1);
        if (m_in.Byte() % 8 == 0)
            length = MainFrameState::WAVE_REGS;
        // As the wave page asks: the count read so far starts again at 0.
        F().m_nWaveDone = 0;
        m.StartWaveRead(length).m_nWaveAddress = address;
    }

    void Operate()
    {
        CStandInfo* d = Drive(m_in.Byte());
        switch (m_in.Byte() % 16) {
        case 0: AddDrive(); break;
        case 1:
            if (F().m_nInverterCount > 0 && F().RemoveInverterAt(m_in.Byte() % F().m_nInverterCount))
                F().m_bListChanged = 1;
            break;
        case 2: if (d) d->m_bReqUpload = 1; break;
        case 3: if (d) Import(*d); break;
        case 4: if (d) EditParam(*d); break;
        case 5: if (d) Command(*d); break;
        case 6: if (d) d->m_bSaveEeprom = 1; break;
        case 7: StartWave(); break;
        case 8:
            if (d) {
                d->m_nWindowGroup = m_in.Byte() % 20;
                d->m_nWindowIndex = m_in.Byte() % 40;
                d->m_nWindowLength = m_in.Byte() % 32;
            }
            break;
        case 9:  // the parameter page of a drive and group on show
            F().m_nCurInverter = m_in.Byte() % std::max(1, F().m_nInverterCount);
            F().m_nCurPage = m_in.Byte() % 4;
            F().m_nCurGroup = m_in.Byte() % 20;
            if (d && m_in.Byte() % 2 == 0)
                d->m_bReqRefreshGroup = 1;
            break;
        case 10: if (d) d->m_bReqControlBlock = 1; break;
        case 11:  // the adapter goes away; the master opens it again
            m.port.Unplug();
            break;
        case 12: m.port.bFailOpen = m_in.Byte() % 4 == 0; break;
        case 13: m.port.nRefuseWrites = m_in.Byte() % 4; break;
        case 14: F().m_bReopenPort = 1; break;
        default: {  // noise between ticks
            const Bytes noise = m_in.Take(m_in.Byte() % 40);
            m.port.DeliverAt(m.port.nNowMs + m_in.Byte() % 200, noise);
            break;
        }
        }
    }

    void Step()
    {
        const int ops = m_in.Byte() % 4;
        for (int i = 0; i < ops; ++i)
            Operate();
        const int ticks = 1 + m_in.Byte() % 8;
        for (int i = 0; i < ticks; ++i)
            Tick();
    }

    void Tick()
    {
        TakeSnapshot();
        const size_t sentBefore = m.port.sent.size();
        const Bytes last = sentBefore > 0 ? m.port.sent.back().bytes : Bytes{};
        const size_t logsBefore = m.host.logs.size();
        m.Tick();
        // An operation cancelled in this tick may be followed by one bound
        // to the new drive in the same record.
        for (size_t i = logsBefore; i < m.host.logs.size(); ++i)
            if (m.host.logs[i].find(" cancelled.") != std::string::npos)
                m_pBound = nullptr;
        CheckStored(last);
        CheckWave(last);
        CheckState();
    }

    void TakeSnapshot()
    {
        std::memcpy(m_nWaveBefore, F().m_nWave, sizeof m_nWaveBefore);
        m_bWaveStartBefore = F().m_bWaveStart;
        m_before.resize(static_cast<size_t>(F().m_nInverterCount));
        for (int i = 0; i < F().m_nInverterCount; ++i) {
            const CStandInfo& d = *F().m_pInverter[i];
            Snapshot& s = m_before[static_cast<size_t>(i)];
            s.pDrive = &d;
            std::memcpy(s.nParam, d.m_nParam, sizeof s.nParam);
            std::memcpy(s.nStatus, d.m_nStatus, sizeof s.nStatus);
            std::memcpy(s.nControl, d.m_nControl, sizeof s.nControl);
        }
    }

    // A value may change in a tick only where the last frame sent before it
    // asked for its register at its drive's address.
    static bool Covers(const Bytes& frame, const CStandInfo& d, int reg)
    {
        if (frame.size() < 8 || frame[0] != d.m_nAddress || (frame[1] != 0x03 && frame[1] != 0x10))
            return false;
        const int first = (frame[2] << 8) | frame[3];
        const int count = (frame[4] << 8) | frame[5];
        return reg >= first && reg < first + count;
    }

    // The register of each flat index of the drive's set (-1 for none), kept
    // by series.
    static const std::vector<int>& RegistersOfFlats(const CStandInfo& d)
    {
        static std::map<std::string, std::vector<int>> bySeries;
        const std::string series = d.GetSeriesName();
        auto it = bySeries.find(series);
        if (it != bySeries.end())
            return it->second;
        std::vector<int> regs(CStandInfo::PARAM_VALUES, -1);
        for (int g = 0; d.GetParamSet() != nullptr && g < d.GetGroupCount(); ++g)
            for (int i = 0; i < d.GetGroupSize(g); ++i) {
                const int flat = d.GetFlatIndex(g, i);
                if (flat >= 0 && flat < CStandInfo::PARAM_VALUES)
                    regs[static_cast<size_t>(flat)] = (g << 8) | i;
            }
        return bySeries.emplace(series, std::move(regs)).first->second;
    }

    void CheckStored(const Bytes& last)
    {
        for (const Snapshot& s : m_before) {
            if (ListIndexOf(F(), s.pDrive) < 0)
                continue;
            const CStandInfo& d = *s.pDrive;
            if (std::memcmp(d.m_nParam, s.nParam, sizeof s.nParam) != 0) {
                const std::vector<int>& regs = RegistersOfFlats(d);
                for (int flat = 0; flat < CStandInfo::PARAM_VALUES; ++flat)
                    if (d.m_nParam[flat] != s.nParam[flat])
                        FUZZ_CHECK(Covers(last, d, regs[static_cast<size_t>(flat)]));
            }
            if (std::memcmp(d.m_nStatus, s.nStatus, sizeof s.nStatus) != 0)
                for (int i = 0; i < CStandInfo::STATUS_REGS; ++i)
                    if (d.m_nStatus[i] != s.nStatus[i])
                        FUZZ_CHECK(last.size() > 1 && last[1] == 0x03 && Covers(last, d, 0x3210 + i));
            // Entry 0, the command word, is the master's own to change (a
            // drive in fault has its run request withdrawn).
            if (std::memcmp(d.m_nControl + 1, s.nControl + 1, sizeof s.nControl - sizeof s.nControl[0]) != 0)
                for (int i = 1; i < CStandInfo::CONTROL_REGS; ++i)
                    if (d.m_nControl[i] != s.nControl[i])
                        FUZZ_CHECK(last.size() > 1 && last[1] == 0x03 && Covers(last, d, 0x3200 + i));
        }
    }

    // The wave page's buffer: cleared when a drive's visit takes the read,
    // otherwise changed only where the last frame, to the address of the
    // drive that took it, read the register of that entry.
    void CheckWave(const Bytes& last)
    {
        const MainFrameState& f = F();
        if (std::memcmp(m_nWaveBefore, f.m_nWave, sizeof m_nWaveBefore) == 0)
            return;
        const bool taken = m_bWaveStartBefore == 1 && f.m_bWaveStart == 0;
        int address = -1;
        for (int i = 0; i < f.m_nInverterCount; ++i)
            if (f.m_pInverter[i]->m_strName == f.m_strWaveDrive)
                address = f.m_pInverter[i]->m_nAddress;
        const bool read = last.size() == 8 && last[0] == address && last[1] == 0x03;
        const int first = read ? (last[2] << 8) | last[3] : 0;
        const int count = read ? (last[4] << 8) | last[5] : 0;
        for (int j = 0; j < MainFrameState::WAVE_REGS; ++j) {
            if (f.m_nWave[j] == m_nWaveBefore[j] || (taken && f.m_nWave[j] == 0))
                continue;
            const int reg = (f.m_nWaveAddress + j) & 0xFFFF;
            if (std::getenv("KX_FUZZ_DEBUG") && !(read && ((reg - first) & 0xFFFF) < count))
                std::fprintf(stderr, "wave[%d] %d -> %d, register %04X, wave drive %s at %d, done %d of %d, last frame %s\n",
                             j, m_nWaveBefore[j], f.m_nWave[j], reg, f.m_strWaveDrive.c_str(), address,
                             f.m_nWaveDone, f.m_nWaveLength, mastertest::Hex(last).c_str());
            FUZZ_CHECK(read && ((reg - first) & 0xFFFF) < count);
        }
    }

    void CheckState()
    {
        const Tab1Core& c = m.core;
        const int busy = BusyCount(c);
        FUZZ_CHECK(busy <= 1);
        FUZZ_CHECK((busy == 1) == (c.m_pOpDrive != nullptr));
        if (!m.port.bOpen)
            FUZZ_CHECK(busy == 0);
        if (c.m_pOpDrive != nullptr) {
            const int at = ListIndexOf(F(), c.m_pOpDrive);
            FUZZ_CHECK(at >= 0);
            FUZZ_CHECK(c.m_pOpDrive->m_strName == c.m_strOpName);
            const uint32_t serial = F().GetInverterSerial(static_cast<unsigned>(at));
            if (c.m_pOpDrive != m_pBound) {
                m_pBound = c.m_pOpDrive;
                m_nBoundSerial = serial;
            }
            // Not the same record given to another drive in between.
            FUZZ_CHECK(serial == m_nBoundSerial);
        } else {
            m_pBound = nullptr;
        }
        const MainFrameState& f = m.host.frame;
        FUZZ_CHECK(f.m_nWaveDone >= 0 && f.m_nWaveDone <= f.m_nWaveLength);
        FUZZ_CHECK(m.host.nProgressOutside == 0);
    }

    // The line answers cleanly: everything asked for is served, within a
    // bounded time.
    void Drain()
    {
        m.port.intercept = nullptr;
        m.port.bFailOpen = false;
        m.port.nRefuseWrites = 0;
        F().m_bReopenPort = 0;
        int i = 0;
        for (; i < kDrainTicks && !Unsettled().empty(); ++i)
            Tick();
        if (std::getenv("KX_FUZZ_DEBUG"))
            std::fprintf(stderr, "drain: %d ticks, %d drives\n", i, F().m_nInverterCount);
        const std::string left = Unsettled();
        if (!left.empty())
            std::fprintf(stderr, "still waiting after %d clean ticks: %s\n", kDrainTicks, left.c_str());
        FUZZ_CHECK(left.empty());
    }

    // What is still asked for or busy; "" when everything is served.
    std::string Unsettled()
    {
        const Tab1Core& c = m.core;
        std::string left;
        auto need = [&left](bool cond, const std::string& what) {
            if (cond)
                left += what + "; ";
        };
        need(!m.port.bOpen, "port closed");
        need(c.m_bWritingControl != 0, "control write busy");
        need(c.m_bWritingParam != 0, "parameter write busy");
        need(c.m_bSavingEeprom != 0, "EEPROM save busy");
        need(c.m_bReadingControl != 0, "control block read busy");
        need(c.m_bDownloading != 0, "download busy");
        need(c.m_bExtracting != 0, "register block read busy");
        for (int i = 0; i < F().m_nInverterCount; ++i) {
            const CStandInfo& d = *F().m_pInverter[i];
            const std::string n = d.m_strName + " ";
            need(d.m_bReqWriteControl != 0, n + "control write asked");
            need(d.m_bControlChanged != 0, n + "command changed");
            need(d.m_bReqWriteParam != 0, n + "parameter write asked");
            need(d.m_nParamWriteCount != 0, n + "parameter writes queued");
            need(d.m_bSaveEeprom != 0, n + "EEPROM save asked");
            need(d.m_bReqControlBlock != 0, n + "control block read asked");
            need(d.m_bReqDownload != 0, n + "download asked");
            need(d.m_bReqRegisterBlock != 0, n + "register block read asked");
        }
        if (F().m_nInverterCount > 0) {
            need(F().m_bWaveBusy != 0, "wave read busy");
            need(F().m_bWaveStart != 0, "wave read asked");
        }
        return left;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input in(data, size);
    Harness h(in);
    h.Run();
    return 0;
}
