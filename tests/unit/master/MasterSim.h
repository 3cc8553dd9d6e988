// The Modbus master on an in-process line of simulated drives, tick by tick,
// with no test framework (the unit tests use it through MasterFixture.h, the
// fuzz targets directly).
//
// SimSerial stands in for the serial control: a frame written to Output goes
// to the drivesim line model at once, and the reply's pieces arrive between
// ticks at the times the model gives them (plus, when paced, their time on
// the wire), raising the receive event the way the control does. Pieces
// arrive in the order of their times, as on the pseudo-terminal line: a reply
// held back arrives after the replies to later requests. FakeHost is
// the window: the frame's state, and records of log lines, progress calls,
// notices and the line signals.
#pragma once


#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/MainFrameState.h"
#include "drivesim/Frame.h"
#include "drivesim/Line.h"
#include "link/MasterHost.h"
#include "link/SerialControl.h"
#include "link/Tab1Core.h"

namespace mastertest {

using Bytes = std::vector<uint8_t>;

// Told when a fixture step cannot be done (the drive list is full): stops
// the program unless the unit tests make it a test failure (MasterFixture.h).
inline void AbortOnFixtureFault(const char* what)
{
    std::fprintf(stderr, "master fixture: %s\n", what);
    std::abort();
}
inline void (*g_onFixtureFault)(const char*) = &AbortOnFixtureFault;

class SimSerial : public ISerialControl {
public:
    struct Sent {
        int nTick;
        Bytes bytes;
    };

    explicit SimSerial(drivesim::Line& line) : m_line(line) {}

    drivesim::Line& m_line;
    int nTick = 0;
    int nNowMs = 0;
    bool bPaced = false;  // add the bytes' time on the wire at the settings' baud
    bool bOpen = false;
    bool bFailOpen = false;
    int nOpenTries = 0;     // opens asked for
    std::string strError;   // what GetLastError says
    int nRefuseWrites = 0;  // the next writes are refused
    std::vector<Sent> sent;
    // Stands in for the line where it returns a reply (without CRC; an empty
    // one: silence); nullopt lets the line answer.
    std::function<std::optional<Bytes>(const Bytes& request)> intercept;
    // Told every request before the line answers it (to set a drive's knobs
    // for this one reply).
    std::function<void(const Bytes& request)> onRequest;
    Bytes input;

    // Delivers every piece due by ms, raising the receive event.
    void AdvanceTo(int ms)
    {
        while (!m_pending.empty() && m_pending.front().nAtMs <= ms) {
            const Pending piece = m_pending.front();
            m_pending.pop_front();
            if (!bOpen)
                continue;
            // The piece arrives at its own time: the receive event sees that clock.
            nNowMs = std::max(nNowMs, piece.nAtMs);
            m_nLastReceiveMs = piece.nAtMs;
            input.insert(input.end(), piece.bytes.begin(), piece.bytes.end());
            if (m_nRThreshold > 0 && input.size() >= static_cast<size_t>(m_nRThreshold) && m_onComm) {
                m_nCommEvent = COMM_EV_RECEIVE;
                m_onComm();
            }
        }
        nNowMs = ms;
    }
    // The last write fails on its way out: the event comes between ticks.
    void FailWrite()
    {
        strError = "COM1 (/dev/sim): writing to the port failed: Input/output error";
        m_nCommEvent = COMM_EV_WRITE_ERROR;
        if (m_onComm)
            m_onComm();
    }
    // Bytes that arrive at ms whatever was sent (noise on the line).
    void DeliverAt(int ms, const Bytes& bytes)
    {
        auto at = std::find_if(m_pending.begin(), m_pending.end(), [ms](const Pending& p) { return p.nAtMs > ms; });
        m_pending.insert(at, {ms, bytes});
    }
    // Unplugs the adapter: the port closes by itself.
    static constexpr const char* kLostText = "COM1 (/dev/sim) was lost and has been closed: the device went away";
    void Unplug()
    {
        bOpen = false;
        input.clear();
        strError = kLostText;
    }

    void SetCommPort(short n) override { m_nPort = n; }
    short GetCommPort() const override { return m_nPort; }
    bool SetSettings(const std::string& s) override
    {
        SerialSettings parsed;
        if (!ParseSerialSettings(s, parsed))
            return false;
        m_settings = parsed;
        m_strSettings = s;
        return true;
    }
    std::string GetSettings() const override { return m_strSettings; }
    bool SetPortOpen(bool b) override
    {
        if (b)
            ++nOpenTries;
        if (b && bFailOpen) {
            strError = "COM1 could not be opened";
            return false;
        }
        bOpen = b;
        input.clear();
        return true;
    }
    bool GetPortOpen() const override { return bOpen; }
    void SetInBufferSize(short) override {}
    short GetInBufferSize() const override { return 512; }
    void SetOutBufferSize(short) override {}
    short GetOutBufferSize() const override { return 256; }
    short GetInBufferCount() const override
    {
        return static_cast<short>(std::min<size_t>(input.size(), 32767));
    }
    void SetInBufferCount(short n) override
    {
        if (n == 0)
            input.clear();
    }
    short GetOutBufferCount() const override { return 0; }
    void SetOutBufferCount(short) override {}
    void SetInputLen(short) override {}
    short GetInputLen() const override { return 0; }
    void SetInputMode(int) override {}
    int GetInputMode() const override { return COMM_INPUT_BINARY; }
    void SetRThreshold(short n) override { m_nRThreshold = n; }
    short GetRThreshold() const override { return m_nRThreshold; }
    std::vector<uint8_t> GetInput() override
    {
        Bytes out;
        out.swap(input);
        return out;
    }
    bool SetOutput(const std::vector<uint8_t>& bytes) override
    {
        if (!bOpen)
            return false;
        if (nRefuseWrites > 0) {
            --nRefuseWrites;
            strError = "COM1 (/dev/sim): writing to the port failed: Input/output error";
            return false;
        }
        sent.push_back({nTick, bytes});
        if (onRequest)
            onRequest(bytes);
        drivesim::Reply reply;
        std::optional<Bytes> own = intercept ? intercept(bytes) : std::nullopt;
        if (own && !own->empty()) {
            drivesim::AppendCrc(*own);
            reply.push_back({0, *own});
        } else if (!own) {
            reply = m_line.HandleFrame(bytes);
        }
        int at = nNowMs + (bPaced ? drivesim::WireTimeMs(bytes.size(), m_settings.nBaud) : 0);
        for (const drivesim::Chunk& c : reply) {
            at += c.nDelayMs;
            if (!bPaced) {
                DeliverAt(at, c.bytes);
                continue;
            }
            // Paced: each byte arrives at the end of its own time on the wire.
            for (size_t k = 0; k < c.bytes.size(); ++k)
                DeliverAt(at + drivesim::WireTimeMs(k + 1, m_settings.nBaud), Bytes{c.bytes[k]});
            at += drivesim::WireTimeMs(c.bytes.size(), m_settings.nBaud);
        }
        return true;
    }
    short GetCommEvent() const override { return m_nCommEvent; }
    void SetOnComm(std::function<void()> f) override { m_onComm = std::move(f); }
    std::string GetLastError() const override { return strError; }
    long long GetQuietUs() const override
    {
        return m_nLastReceiveMs < 0 ? 1LL << 40 : (static_cast<long long>(nNowMs) - m_nLastReceiveMs) * 1000;
    }

private:
    struct Pending {
        int nAtMs;
        Bytes bytes;
    };
    std::deque<Pending> m_pending;
    short m_nPort = 1;
    std::string m_strSettings = "9600,N,8,1";
    SerialSettings m_settings;
    short m_nRThreshold = 0;
    short m_nCommEvent = COMM_EV_NONE;
    std::function<void()> m_onComm;
    int m_nLastReceiveMs = -1;  // when bytes last arrived
};

class FakeHost : public IMasterHost {
public:
    struct Notice {
        std::string text;
        std::string caption;
    };
    MainFrameState frame;
    std::vector<std::string> logs;
    std::vector<std::pair<int, int>> ranges;
    std::vector<int> positions;
    std::vector<Notice> notices;
    std::vector<std::string> runAccepted;
    std::vector<std::string> asked;
    std::vector<std::string> silent;
    int nProgressLower = 0;
    int nProgressUpper = 0;
    int nProgressOutside = 0;  // positions set outside the range last set (or before any)
    bool bProgressRange = false;

    MainFrameState& Frame() override { return frame; }
    void AddLog(const std::string& text) override { logs.push_back(text); }
    void SetProgressRange(int lower, int upper) override
    {
        ranges.emplace_back(lower, upper);
        nProgressLower = lower;
        nProgressUpper = upper;
        bProgressRange = true;
    }
    void SetProgressPos(int pos) override
    {
        positions.push_back(pos);
        if (!bProgressRange || pos < nProgressLower || pos > nProgressUpper)
            ++nProgressOutside;
    }
    void PostNotice(const std::string& text, const std::string& caption) override
    {
        notices.push_back({text, caption});
    }
    void OnRunAccepted(CStandInfo& d) override { runAccepted.push_back(d.m_strName); }
    void OnDriveAsked(CStandInfo& d) override { asked.push_back(d.m_strName); }
    void OnDriveSilent(CStandInfo& d) override { silent.push_back(d.m_strName); }

    bool HasLog(const std::string& text) const
    {
        return std::find(logs.begin(), logs.end(), text) != logs.end();
    }
    int CountLog(const std::string& text) const
    {
        return static_cast<int>(std::count(logs.begin(), logs.end(), text));
    }
};

// Built with the address sanitizer (long runs are cut short there).
inline bool Sanitized()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

// Identity words: series in bits 0-7, voltage class in bits 8-11, bit 12 set
// when the drive reports its identity itself.
constexpr uint16_t kQM25 = 0x1101;
constexpr uint16_t kQM150 = 0x1103;
constexpr uint16_t kQM250 = 0x1104;
constexpr uint16_t kQM35 = 0x1102;

// A master with its line, port and host, ticked by hand.
struct Master {
    explicit Master(drivesim::LineConfig lineConfig = {115200}) : line(lineConfig), port(line), core(port, host.frame.m_CommSet)
    {
        host.frame.m_CommSet.strBaud = std::to_string(lineConfig.nBaud);
        core.SetHost(&host);
        core.OpenPort();
    }

    drivesim::Line line;
    FakeHost host;
    SimSerial port;
    Tab1Core core;
    int nTick = 0;

    // A drive on the line and, when named, in the drive list as the bus scan
    // adds a newly found drive (poll, control block read and upload asked).
    drivesim::Drive* AddSimDrive(int address, uint16_t identity, bool older = false, int power = 75)
    {
        drivesim::DriveConfig c;
        c.nAddress = address;
        c.nIdentity = identity;
        c.bOlder = older;
        c.nPower = power;
        return line.AddDrive(c);
    }
    CStandInfo& AddListed(const std::string& name, int address, uint16_t identity, bool newDrive)
    {
        if (!host.frame.AddInverter(name))
            g_onFixtureFault("the drive could not be added to the list");
        CStandInfo& d = *host.frame.m_pInverter[host.frame.m_nInverterCount - 1];
        d.m_nAddress = address;
        d.m_nIdent[5] = static_cast<int16_t>(identity);
        if (newDrive) {
            d.m_bReqControlBlock = 1;
            d.m_bReqUpload = 1;
        }
        return d;
    }
    // A listed drive whose parameters are loaded as the simulator holds them.
    CStandInfo& AddLoaded(const std::string& name, int address, uint16_t identity)
    {
        CStandInfo& d = AddListed(name, address, identity, false);
        d.m_bParamsLoaded = 1;
        d.m_nWindowLength = 0;
        drivesim::Drive* sim = line.Find(address);
        for (int g = 0; sim != nullptr && g < d.GetGroupCount(); ++g)
            for (int i = 0; i < d.GetGroupSize(g); ++i) {
                uint16_t w = 0;
                if (sim->Peek(static_cast<uint16_t>((g << 8) | i), w))
                    d.SetParamRaw(static_cast<int16_t>(w), g, i);
            }
        return d;
    }

    // What the wave page does to have `length` registers read from 0x4000.
    MainFrameState& StartWaveRead(int length)
    {
        MainFrameState& f = host.frame;
        f.m_nWaveAddress = 0x4000;
        f.m_nWaveLength = length;
        f.m_bWaveBusy = 1;
        f.m_bWaveStart = 1;
        return f;
    }

    void Tick()
    {
        port.nTick = nTick;
        core.OnTimer(1);
        ++nTick;
        port.AdvanceTo(nTick * Tab1Core::kTickMs);
        line.Advance(Tab1Core::kTickMs);
    }
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            Tick();
    }
    // Ticks until pred holds, at most limit ticks; false when it never did.
    template <class Pred>
    bool TickUntil(Pred pred, int limit = 2000)
    {
        for (int i = 0; i < limit; ++i) {
            if (pred())
                return true;
            Tick();
        }
        return pred();
    }

    // Frames sent from index `from` on.
    std::vector<SimSerial::Sent> SentFrom(size_t from) const
    {
        return std::vector<SimSerial::Sent>(port.sent.begin() + static_cast<long>(std::min(from, port.sent.size())),
                                            port.sent.end());
    }
};

// Function, register and count of a request frame.
inline int Func(const Bytes& f) { return f.size() > 1 ? f[1] : -1; }
inline int Reg(const Bytes& f) { return f.size() > 3 ? (f[2] << 8) | f[3] : -1; }
inline int Count(const Bytes& f) { return f.size() > 5 ? (f[4] << 8) | f[5] : -1; }

// Index of the first frame sent from `from` on with this function and register; -1 if none.
inline int FindFrame(const Master& m, int func, int reg, size_t from = 0)
{
    for (size_t i = from; i < m.port.sent.size(); ++i)
        if (Func(m.port.sent[i].bytes) == func && Reg(m.port.sent[i].bytes) == reg)
            return static_cast<int>(i);
    return -1;
}

// Frames from `from` on whose register lies in one parameter group.
inline std::vector<Bytes> GroupFrames(const Master& m, int func, int group, size_t from = 0)
{
    std::vector<Bytes> out;
    for (size_t i = from; i < m.port.sent.size(); ++i) {
        const Bytes& f = m.port.sent[i].bytes;
        if (Func(f) == func && (Reg(f) >> 8) == group)
            out.push_back(f);
    }
    return out;
}

// The first n replies to requests at each register come from another slave
// (a bad reply); later ones are the line's own.
inline void BadReplies(Master& m, std::map<int, int> remaining)
{
    m.port.intercept = [remaining](const Bytes& req) mutable -> std::optional<Bytes> {
        auto it = remaining.find(Reg(req));
        if (it == remaining.end() || it->second == 0)
            return std::nullopt;
        --it->second;
        return Bytes{static_cast<uint8_t>(req[0] + 1), req[1], 2, 0, 0};
    };
}

inline std::string Hex(const Bytes& b)
{
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    for (size_t i = 0; i < b.size(); ++i) {
        if (i)
            s += ' ';
        s += digits[b[i] >> 4];
        s += digits[b[i] & 15];
    }
    return s;
}

}  // namespace mastertest
