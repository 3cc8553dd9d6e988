/*
 * Serves a simulated drive line on a pseudo-terminal from one loop built on ppoll. Open creates
 * the master/slave pair and the optional symbolic link, and it must succeed before Run. Incoming
 * bytes collect in m_rx, are cut into frames and are passed to Line::HandleFrame. Reply bytes go
 * into m_schedule keyed by their due time in steady-clock milliseconds, then move to m_out once
 * due and are written without blocking. Each pass also moves the drives' time on in whole
 * milliseconds.
 */
#include "drivesim/PtyLine.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace drivesim {

namespace {

double NowMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Writes a direction tag followed by each byte as " %02x". hex holds a space, two digits and the
// terminator.
void Trace(const char* dir, const std::uint8_t* data, std::size_t len)
{
    std::string line = dir;
    char hex[4];
    for (std::size_t i = 0; i < len; ++i) {
        std::snprintf(hex, sizeof hex, " %02x", data[i]);
        line += hex;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

PtyLine::PtyLine(Line& line, const Options& opt) : m_line(line), m_opt(opt)
{
    m_charMs = CharTimeMs(opt.line.nBaud);
    // The silence is 3.5 characters but never under 5 ms; if a character takes 1 ms, a request
    // ends after 5 ms of quiet, not 3.5.
    m_silenceMs = std::max(3.5 * m_charMs, 5.0);
}

// The link is removed only when this object created it.
PtyLine::~PtyLine()
{
    if (m_linked)
        unlink(m_opt.link.c_str());
    if (m_slave >= 0)
        close(m_slave);
    if (m_master >= 0)
        close(m_master);
}

bool PtyLine::Open()
{
    // On any failure in Open, descriptors already opened stay set and the destructor closes them.
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0) {
        std::fprintf(stderr, "drivesim: cannot open a pseudo-terminal: %s\n", std::strerror(errno));
        return false;
    }
    const char* name = ptsname(m_master);
    if (name == nullptr) {
        std::fprintf(stderr, "drivesim: ptsname: %s\n", std::strerror(errno));
        return false;
    }
    m_slavePath = name;
    // Our own handle on the slave side keeps the pair alive while the master
    // program closes and reopens the port, and carries the raw settings.
    m_slave = open(m_slavePath.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_slave < 0) {
        std::fprintf(stderr, "drivesim: cannot open %s: %s\n", m_slavePath.c_str(), std::strerror(errno));
        return false;
    }
    // cfmakeraw turns off echo and line editing, so bytes pass through unchanged. A failing
    // tcgetattr is ignored and the settings are left as they are.
    termios tio {};
    if (tcgetattr(m_slave, &tio) == 0) {
        cfmakeraw(&tio);
        tcsetattr(m_slave, TCSANOW, &tio);
    }
    // A non-blocking master keeps Read and Write from stalling the loop.
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);

    if (m_opt.link.empty())
        return true;
    struct stat st {};
    // lstat does not follow the link, so an existing link is replaced, while a regular file or
    // directory at PATH is refused.
    if (lstat(m_opt.link.c_str(), &st) == 0) {
        if (!S_ISLNK(st.st_mode)) {
            std::fprintf(stderr, "drivesim: %s exists and is not a symbolic link\n", m_opt.link.c_str());
            return false;
        }
        unlink(m_opt.link.c_str());
    }
    if (symlink(m_slavePath.c_str(), m_opt.link.c_str()) != 0) {
        std::fprintf(stderr, "drivesim: cannot link %s: %s\n", m_opt.link.c_str(), std::strerror(errno));
        return false;
    }
    m_linked = true;
    return true;
}

void PtyLine::Run(ControlChannel& control, const volatile std::sig_atomic_t& stop)
{
    double lastAdvance = NowMs();
    while (stop == 0) {
        // 1. Wait for the terminal, the control channel, the next piece due,
        //    the end of a request's silence or the next 10 ms of dynamics.
        const double wait = WaitMs(NowMs());
        std::vector<pollfd> fds;
        // The set is rebuilt on every pass, with the master always first. POLLOUT is asked for
        // only while bytes are pending, so an idle writable terminal does not wake the loop.
        fds.push_back({m_master, static_cast<short>(POLLIN | (m_out.empty() ? 0 : POLLOUT)), 0});
        control.AddPollFds(fds);
        timespec ts {};
        // Splits the wait in milliseconds, e.g. 12.5 ms becomes 0 s and 12 500 000 ns.
        ts.tv_sec = static_cast<time_t>(wait / 1000.0);
        ts.tv_nsec = static_cast<long>(std::fmod(wait, 1000.0) * 1e6);
        const int n = ppoll(fds.data(), fds.size(), &ts, nullptr);
        // EINTR comes from the stop signals, so the loop goes on and re-checks stop.
        if (n < 0 && errno != EINTR) {
            std::fprintf(stderr, "drivesim: poll: %s\n", std::strerror(errno));
            break;
        }
        const double now = NowMs();

        // 2. The drives' time moves on.
        const int elapsed = static_cast<int>(now - lastAdvance);
        // Only whole milliseconds are passed on, and lastAdvance moves by exactly that amount, so
        // fractions carry over: after 2.7 ms, Advance(2) runs and the remaining 0.7 ms counts next
        // time.
        if (elapsed >= 1) {
            m_line.Advance(elapsed);
            lastAdvance += elapsed;
        }

        // 3. Requests in, replies scheduled, due bytes out.
        if (n > 0 && (fds[0].revents & POLLIN) != 0)
            Read(now);
        // CutFrames and Write run on every pass because silences and due times expire without any
        // descriptor activity.
        CutFrames(now);
        Write(now);

        // 4. Control commands.
        control.Serve(m_line);
    }
}

// Returns the shortest of 10 ms, the time to the next due piece and the end of the current
// silence. An overdue time is clamped to 0.
double PtyLine::WaitMs(double now) const
{
    double wait = 10.0;  // drive dynamics every 10 ms
    if (!m_schedule.empty())
        wait = std::min(wait, m_schedule.begin()->first - now);
    if (!m_rx.empty())
        wait = std::min(wait, m_lastRx + m_silenceMs - now);
    return std::max(wait, 0.0);
}

void PtyLine::Read(double now)
{
    std::uint8_t buf[512];
    // One read of up to 512 bytes. A result of zero or less (EAGAIN or no reader) is ignored, and
    // m_lastRx marks the last byte so the silence counts from it.
    const ssize_t got = read(m_master, buf, sizeof buf);
    if (got > 0) {
        m_rx.insert(m_rx.end(), buf, buf + got);
        m_lastRx = now;
    }
}

void PtyLine::CutFrames(double now)
{
    // A request ends as soon as its function code and length say it is
    // complete with a correct CRC, otherwise after a silence.
    while (!m_rx.empty()) {
        const int need = RequestLength(m_rx.data(), m_rx.size());
        // Several complete frames in one burst are each handled in turn. A frame whose length is
        // unknown, still short or fails its CRC blocks the loop until the silence.
        if (need > 0 && m_rx.size() >= static_cast<std::size_t>(need) &&
            CrcOk(m_rx.data(), static_cast<std::size_t>(need))) {
            HandleFrame(m_rx.data(), static_cast<std::size_t>(need), now);
            m_rx.erase(m_rx.begin(), m_rx.begin() + need);
            continue;
        }
        break;
    }
    if (!m_rx.empty() && now - m_lastRx >= m_silenceMs) {
        // After the silence, everything buffered, including noise, goes to the line model as one
        // frame.
        HandleFrame(m_rx.data(), m_rx.size(), now);
        m_rx.clear();
    }
}

void PtyLine::HandleFrame(const std::uint8_t* data, std::size_t len, double now)
{
    if (m_opt.trace)
        Trace("<-", data, len);
    const Reply reply = m_line.HandleFrame(data, len);
    if (m_opt.trace && reply.empty())
        std::fprintf(stderr, "-> (no reply)\n");
    // Each chunk's delay counts from the end of the previous one. With pacing at 1 ms a character,
    // an 8-byte chunk at delay 0 followed by one at delay 30 starts the second at now+38; without
    // pacing it starts at now+30.
    double t = now;
    for (const Chunk& c : reply) {
        t += c.nDelayMs;
        if (m_opt.trace) {
            const std::string dir = "-> +" + std::to_string(c.nDelayMs) + "ms";
            Trace(dir.c_str(), c.bytes.data(), c.bytes.size());
        }
        if (m_opt.pace) {
            for (std::size_t i = 0; i < c.bytes.size(); ++i)
                m_schedule.emplace(t + static_cast<double>(i) * m_charMs, Bytes{c.bytes[i]});
            t += static_cast<double>(c.bytes.size()) * m_charMs;
        } else {
            m_schedule.emplace(t, c.bytes);
        }
    }
}

void PtyLine::Write(double now)
{
    // Due pieces are joined in time order, and pieces with equal times keep their insertion order.
    while (!m_schedule.empty() && m_schedule.begin()->first <= now) {
        const Bytes& b = m_schedule.begin()->second;
        m_out.append(b.begin(), b.end());
        m_schedule.erase(m_schedule.begin());
    }
    if (m_out.empty())
        return;
    ssize_t put = write(m_master, m_out.data(), m_out.size());
    // EAGAIN means the terminal's buffer is full. Flushing the slave's input frees it, and the
    // write is tried once more.
    if (put < 0 && errno == EAGAIN) {
        // Nobody reads the terminal: its input is stale, drop it.
        tcflush(m_slave, TCIFLUSH);
        put = write(m_master, m_out.data(), m_out.size());
    }
    // A partial write keeps the rest for the next pass. Any other error drops all pending output.
    if (put > 0)
        m_out.erase(0, static_cast<std::size_t>(put));
    else if (put < 0 && errno != EAGAIN && errno != EINTR)
        m_out.clear();
}

}  // namespace drivesim
