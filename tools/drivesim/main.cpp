// drivesim: the simulated drive line on a pseudo-terminal.
//
// Opens a pseudo-terminal pair, prints "pty <slave path>" as the first line on
// stdout, and answers Modbus RTU requests written to the slave side as the
// drives given with --drive. See README.md.
#include "drivesim/Command.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

using namespace drivesim;

namespace {

volatile sig_atomic_t g_stop = 0;

void OnSignal(int)
{
    g_stop = 1;
}

double NowMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

const char* const kUsage =
    "usage: drivesim --drive ADDR:IDENT[:OPTION]... [--drive ...] [options]\n"
    "\n"
    "  --drive ADDR:IDENT[:OPTION]...  a drive at slave address ADDR (1-247) with identity\n"
    "                  word IDENT (e.g. 0x1101: QM25, 400V). Options:\n"
    "                    older       identification block reads 0 (older QM25/QM150 drive)\n"
    "                    power=N     rated power in 0.1 kW (default 75)\n"
    "                    version=N   software version in 0.01 (default 100)\n"
    "                    ramp=N      acceleration in 0.01 Hz per second (default 2500)\n"
    "                    startdelay=MS  a run command takes effect MS ms later (default 0)\n"
    "                    strict      read-only writes answer exception 04\n"
    "                    KNOB        a fault knob, see below\n"
    "  --baud N        line rate for pacing and frame silence (default 9600)\n"
    "  --pace          send reply bytes at the line rate, 11 bits a character\n"
    "  --link PATH     make PATH a symbolic link to the pseudo-terminal\n"
    "  --control PATH  UNIX socket for control commands (one text line each)\n"
    "  --free-area N   N (1-1000) read-only registers from 0x4000 with a moving sine wave\n"
    "  --strict-readonly  every drive answers writes to read-only registers with exception 04\n"
    "  --trace         log requests and replies on stderr\n"
    "\n"
    "Fault knobs, NAME[=VALUE][@COUNT]. Without @COUNT a knob is persistent (until the\n"
    "control command 'clear'); with @COUNT it acts on the next COUNT replies (one-shot: @1).\n"
    "  delay=MS      reply delayed by MS ms       split=N/GAP  reply in N pieces, GAP ms apart\n"
    "  crc           wrong CRC                    addr[=A]     reply from address A (own+1), valid CRC\n"
    "  truncate[=N]  last N bytes missing (1)     trail[=MS]   extra byte after the CRC, MS ms later (0)\n"
    "  noise[=B]     leading byte B (0xFF)        length[=W]   W more data words (1), valid CRC\n"
    "  late[=MS]     reply after MS ms (300)      silence      no reply\n"
    "  babble[=N]    N noise bytes (300) at the line rate instead of the reply\n"
    "\n"
    "Control commands: ping; get ADDR REG [COUNT]; set ADDR REG VALUE...; release ADDR [REG];\n"
    "fault ADDR CODE; alarm ADDR WORD; knob ADDR KNOB...; clear ADDR; counters ADDR; line\n";

struct Options {
    LineConfig line;
    std::vector<DriveConfig> drives;
    std::string link;
    std::string control;
    bool pace = false;
    bool trace = false;
};

bool ParseInt(const char* text, long lo, long hi, int& value)
{
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text, &end, 0);
    if (errno != 0 || end == text || *end != '\0' || v < lo || v > hi)
        return false;
    value = static_cast<int>(v);
    return true;
}

bool ParseOptions(int argc, char** argv, Options& opt)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&](const char*& out) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "drivesim: %s needs a value\n", a.c_str());
                return false;
            }
            out = argv[++i];
            return true;
        };
        const char* v = nullptr;
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        } else if (a == "--drive") {
            if (!next(v))
                return false;
            DriveConfig cfg;
            std::string error;
            if (!ParseDriveSpec(v, cfg, error)) {
                std::fprintf(stderr, "drivesim: --drive %s: %s\n", v, error.c_str());
                return false;
            }
            opt.drives.push_back(cfg);
        } else if (a == "--baud") {
            if (!next(v) || !ParseInt(v, 50, 4000000, opt.line.nBaud)) {
                std::fprintf(stderr, "drivesim: bad --baud\n");
                return false;
            }
        } else if (a == "--free-area") {
            if (!next(v) || !ParseInt(v, 1, FREE_AREA_MAX, opt.line.nFreeArea)) {
                std::fprintf(stderr, "drivesim: --free-area wants 1 to %d\n", FREE_AREA_MAX);
                return false;
            }
        } else if (a == "--link") {
            if (!next(v))
                return false;
            opt.link = v;
        } else if (a == "--control") {
            if (!next(v))
                return false;
            opt.control = v;
        } else if (a == "--pace") {
            opt.pace = true;
        } else if (a == "--strict-readonly") {
            opt.line.bStrictReadOnly = true;
        } else if (a == "--trace") {
            opt.trace = true;
        } else {
            std::fprintf(stderr, "drivesim: unknown option %s\n%s", a.c_str(), kUsage);
            return false;
        }
    }
    if (opt.drives.empty()) {
        std::fprintf(stderr, "drivesim: no --drive given\n%s", kUsage);
        return false;
    }
    return true;
}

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

struct Client {
    int fd = -1;
    std::string in;
};

int OpenControl(const std::string& path)
{
    struct stat st {};
    if (lstat(path.c_str(), &st) == 0) {
        if (!S_ISSOCK(st.st_mode)) {
            std::fprintf(stderr, "drivesim: %s exists and is not a socket\n", path.c_str());
            return -1;
        }
        unlink(path.c_str());
    }
    sockaddr_un addr {};
    addr.sun_family = AF_UNIX;
    if (path.size() >= sizeof addr.sun_path) {
        std::fprintf(stderr, "drivesim: control path too long: %s\n", path.c_str());
        return -1;
    }
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 8) != 0) {
        std::fprintf(stderr, "drivesim: control socket %s: %s\n", path.c_str(), std::strerror(errno));
        if (fd >= 0)
            close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

int main(int argc, char** argv)
{
    Options opt;
    if (!ParseOptions(argc, argv, opt))
        return 2;

    Line line(opt.line);
    for (const DriveConfig& cfg : opt.drives) {
        if (line.AddDrive(cfg) == nullptr) {
            std::fprintf(stderr, "drivesim: slave address %d given twice\n", cfg.nAddress);
            return 2;
        }
    }

    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        std::fprintf(stderr, "drivesim: cannot open a pseudo-terminal: %s\n", std::strerror(errno));
        return 1;
    }
    const char* name = ptsname(master);
    if (name == nullptr) {
        std::fprintf(stderr, "drivesim: ptsname: %s\n", std::strerror(errno));
        return 1;
    }
    const std::string slavePath = name;
    // Our own handle on the slave side keeps the pair alive while the master
    // program closes and reopens the port, and carries the raw settings.
    const int slave = open(slavePath.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave < 0) {
        std::fprintf(stderr, "drivesim: cannot open %s: %s\n", slavePath.c_str(), std::strerror(errno));
        return 1;
    }
    termios tio {};
    if (tcgetattr(slave, &tio) == 0) {
        cfmakeraw(&tio);
        tcsetattr(slave, TCSANOW, &tio);
    }
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);

    if (!opt.link.empty()) {
        struct stat st {};
        if (lstat(opt.link.c_str(), &st) == 0) {
            if (!S_ISLNK(st.st_mode)) {
                std::fprintf(stderr, "drivesim: %s exists and is not a symbolic link\n", opt.link.c_str());
                return 1;
            }
            unlink(opt.link.c_str());
        }
        if (symlink(slavePath.c_str(), opt.link.c_str()) != 0) {
            std::fprintf(stderr, "drivesim: cannot link %s: %s\n", opt.link.c_str(), std::strerror(errno));
            return 1;
        }
    }
    int listener = -1;
    if (!opt.control.empty()) {
        listener = OpenControl(opt.control);
        if (listener < 0)
            return 1;
    }

    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
    signal(SIGPIPE, SIG_IGN);

    std::printf("pty %s\n", slavePath.c_str());
    std::fflush(stdout);

    const double charMs = CharTimeMs(opt.line.nBaud);
    const double silenceMs = std::max(3.5 * charMs, 5.0);
    std::vector<Client> clients;
    Bytes rx;
    double lastRx = 0;
    std::multimap<double, Bytes> schedule;  // bytes due at a time
    std::string out;                        // due bytes not yet taken by the terminal
    double lastAdvance = NowMs();

    auto handleFrame = [&](const std::uint8_t* data, std::size_t len, double now) {
        if (opt.trace)
            Trace("<-", data, len);
        const Reply reply = line.HandleFrame(data, len);
        if (opt.trace && reply.empty())
            std::fprintf(stderr, "-> (no reply)\n");
        double t = now;
        for (const Chunk& c : reply) {
            t += c.nDelayMs;
            if (opt.trace) {
                const std::string dir = "-> +" + std::to_string(c.nDelayMs) + "ms";
                Trace(dir.c_str(), c.bytes.data(), c.bytes.size());
            }
            if (opt.pace) {
                for (std::size_t i = 0; i < c.bytes.size(); ++i)
                    schedule.emplace(t + static_cast<double>(i) * charMs, Bytes{c.bytes[i]});
                t += static_cast<double>(c.bytes.size()) * charMs;
            } else {
                schedule.emplace(t, c.bytes);
            }
        }
    };

    while (g_stop == 0) {
        double now = NowMs();
        double wait = 10.0;  // drive dynamics every 10 ms
        if (!schedule.empty())
            wait = std::min(wait, schedule.begin()->first - now);
        if (!rx.empty())
            wait = std::min(wait, lastRx + silenceMs - now);
        wait = std::max(wait, 0.0);

        std::vector<pollfd> fds;
        fds.push_back({master, static_cast<short>(POLLIN | (out.empty() ? 0 : POLLOUT)), 0});
        if (listener >= 0)
            fds.push_back({listener, POLLIN, 0});
        for (const Client& c : clients)
            fds.push_back({c.fd, POLLIN, 0});
        timespec ts {};
        ts.tv_sec = static_cast<time_t>(wait / 1000.0);
        ts.tv_nsec = static_cast<long>(std::fmod(wait, 1000.0) * 1e6);
        const int n = ppoll(fds.data(), fds.size(), &ts, nullptr);
        if (n < 0 && errno != EINTR) {
            std::fprintf(stderr, "drivesim: poll: %s\n", std::strerror(errno));
            break;
        }
        now = NowMs();

        const int elapsed = static_cast<int>(now - lastAdvance);
        if (elapsed >= 1) {
            line.Advance(elapsed);
            lastAdvance += elapsed;
        }

        if (n > 0 && (fds[0].revents & POLLIN) != 0) {
            std::uint8_t buf[512];
            const ssize_t got = read(master, buf, sizeof buf);
            if (got > 0) {
                rx.insert(rx.end(), buf, buf + got);
                lastRx = now;
            }
        }
        // A request ends as soon as its function code and length say it is
        // complete with a correct CRC, otherwise after a silence.
        while (!rx.empty()) {
            const int need = RequestLength(rx.data(), rx.size());
            if (need > 0 && rx.size() >= static_cast<std::size_t>(need) &&
                CrcOk(rx.data(), static_cast<std::size_t>(need))) {
                handleFrame(rx.data(), static_cast<std::size_t>(need), now);
                rx.erase(rx.begin(), rx.begin() + need);
                continue;
            }
            break;
        }
        if (!rx.empty() && now - lastRx >= silenceMs) {
            handleFrame(rx.data(), rx.size(), now);
            rx.clear();
        }

        while (!schedule.empty() && schedule.begin()->first <= now) {
            const Bytes& b = schedule.begin()->second;
            out.append(b.begin(), b.end());
            schedule.erase(schedule.begin());
        }
        if (!out.empty()) {
            ssize_t put = write(master, out.data(), out.size());
            if (put < 0 && errno == EAGAIN) {
                // Nobody reads the terminal: its input is stale, drop it.
                tcflush(slave, TCIFLUSH);
                put = write(master, out.data(), out.size());
            }
            if (put > 0)
                out.erase(0, static_cast<std::size_t>(put));
            else if (put < 0 && errno != EAGAIN && errno != EINTR)
                out.clear();
        }

        if (listener >= 0) {
            for (;;) {
                const int fd = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
                if (fd < 0)
                    break;
                clients.push_back({fd, {}});
            }
        }
        for (std::size_t i = 0; i < clients.size();) {
            Client& c = clients[i];
            char buf[1024];
            bool closed = false;
            for (;;) {
                const ssize_t got = read(c.fd, buf, sizeof buf);
                if (got > 0) {
                    c.in.append(buf, static_cast<std::size_t>(got));
                    continue;
                }
                if (got == 0 || (errno != EAGAIN && errno != EINTR))
                    closed = true;
                break;
            }
            std::size_t nl;
            while ((nl = c.in.find('\n')) != std::string::npos) {
                std::string cmd = c.in.substr(0, nl);
                c.in.erase(0, nl + 1);
                if (!cmd.empty() && cmd.back() == '\r')
                    cmd.pop_back();
                const std::string answer = RunCommand(line, cmd) + "\n";
                std::size_t sent = 0;
                while (sent < answer.size()) {
                    const ssize_t put = send(c.fd, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
                    if (put > 0) {
                        sent += static_cast<std::size_t>(put);
                    } else if (put < 0 && errno == EAGAIN) {
                        pollfd p{c.fd, POLLOUT, 0};
                        poll(&p, 1, 100);
                    } else {
                        closed = true;
                        break;
                    }
                }
            }
            if (closed || c.in.size() > 65536) {
                close(c.fd);
                clients.erase(clients.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
    }

    for (const Client& c : clients)
        close(c.fd);
    if (listener >= 0) {
        close(listener);
        unlink(opt.control.c_str());
    }
    if (!opt.link.empty())
        unlink(opt.link.c_str());
    close(slave);
    close(master);
    return 0;
}
