/*
 * Serves the text control protocol over a non-blocking UNIX stream socket. Open binds and listens,
 * AddPollFds adds the listener and clients to the caller's poll set, and Serve, called after poll,
 * accepts waiting clients and runs each complete line through RunCommand, sending one answer per
 * line. Each client keeps its unfinished input in its own buffer between Serve calls. Close, which
 * the destructor also runs, closes every descriptor and removes the socket file.
 */
#include "drivesim/ControlChannel.h"

#include "drivesim/Command.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace drivesim {

bool ControlChannel::Open(const std::string& path)
{
    struct stat st {};
    // lstat looks at the path itself rather than a link target. Only a leftover socket is removed;
    // any other file makes Open fail.
    if (lstat(path.c_str(), &st) == 0) {
        if (!S_ISSOCK(st.st_mode)) {
            std::fprintf(stderr, "drivesim: %s exists and is not a socket\n", path.c_str());
            return false;
        }
        unlink(path.c_str());
    }
    sockaddr_un addr {};
    addr.sun_family = AF_UNIX;
    // sun_path must also hold the terminating NUL that memcpy copies below.
    if (path.size() >= sizeof addr.sun_path) {
        std::fprintf(stderr, "drivesim: control path too long: %s\n", path.c_str());
        return false;
    }
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 8) != 0) {
        std::fprintf(stderr, "drivesim: control socket %s: %s\n", path.c_str(), std::strerror(errno));
        if (fd >= 0)
            close(fd);
        return false;
    }
    m_listener = fd;
    m_path = path;
    return true;
}

void ControlChannel::Close()
{
    for (const Client& c : m_clients)
        close(c.fd);
    m_clients.clear();
    if (m_listener >= 0) {
        close(m_listener);
        unlink(m_path.c_str());
        m_listener = -1;
    }
}

void ControlChannel::AddPollFds(std::vector<pollfd>& fds) const
{
    if (m_listener >= 0)
        fds.push_back({m_listener, POLLIN, 0});
    for (const Client& c : m_clients)
        fds.push_back({c.fd, POLLIN, 0});
}

void ControlChannel::Serve(Line& line)
{
    if (m_listener < 0)
        return;
    // The listener is non-blocking, so accept4 fails once every waiting connection has been taken.
    for (;;) {
        const int fd = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            break;
        m_clients.push_back({fd, {}});
    }
    // i advances only when the client is kept, because erase shifts the next client into slot i.
    for (std::size_t i = 0; i < m_clients.size();) {
        if (ServeClient(line, m_clients[i])) {
            ++i;
        } else {
            close(m_clients[i].fd);
            m_clients.erase(m_clients.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

bool ControlChannel::ServeClient(Line& line, Client& c)
{
    char buf[1024];
    bool closed = false;
    // Reads until the socket would block. EINTR also ends this round, and the rest is read on the
    // next Serve. A zero read means the peer hung up, yet lines already buffered are still
    // answered below.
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
        // Lines may end in CRLF, so the CR is dropped before parsing.
        if (!cmd.empty() && cmd.back() == '\r')
            cmd.pop_back();
        const std::string answer = RunCommand(line, cmd) + "\n";
        std::size_t sent = 0;
        while (sent < answer.size()) {
            // MSG_NOSIGNAL makes a send to a vanished peer return an error instead of raising
            // SIGPIPE. When the socket buffer is full, the loop waits up to 100 ms for room and
            // retries.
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
    // Every complete line has been consumed by now, so what remains is an unfinished line; if it
    // exceeds 65536 bytes the client is dropped.
    return !closed && c.in.size() <= 65536;
}

}  // namespace drivesim
