// The far end of a pseudo-terminal, held by the test: the program opens the
// slave device as its COM port; the test reads requests and writes replies on
// the master side, from the event loop.
#pragma once

#include <fcntl.h>
#include <sys/types.h>
#include <stdlib.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class PtyPeer {
public:
    PtyPeer()
    {
        m_fd = posix_openpt(O_RDWR | O_NOCTTY);
        if (m_fd < 0 || grantpt(m_fd) != 0 || unlockpt(m_fd) != 0)
            return;
        const char* name = ptsname(m_fd);
        if (name != nullptr)
            m_path = name;
        fcntl(m_fd, F_SETFL, fcntl(m_fd, F_GETFL) | O_NONBLOCK);
        // Hold the slave side open too (never read), so that the master
        // does not report a hang-up before the program opens its port.
        m_slaveFd = ::open(m_path.c_str(), O_RDWR | O_NOCTTY);
        // The program opens the terminal through a link of its own name:
        // QSerialPort locks a device under its name, and terminal numbers
        // come round again while other tests run at the same time.
        static int s_nSerial = 0;
        m_link = "/tmp/kx-pty-" + std::to_string(getpid()) + "-" + std::to_string(++s_nSerial);
        ::unlink(m_link.c_str());
        if (::symlink(m_path.c_str(), m_link.c_str()) != 0)
            m_link.clear();
        m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { OnReadable(); });
    }
    ~PtyPeer() { Close(); }
    PtyPeer(const PtyPeer&) = delete;
    PtyPeer& operator=(const PtyPeer&) = delete;

    bool Ok() const { return m_fd >= 0 && !m_path.empty() && !m_link.empty(); }
    // What the program opens: a symbolic link to the slave side.
    const std::string& SlavePath() const { return m_link; }

    // Called with everything received so far (the test clears it).
    std::function<void(std::vector<uint8_t>&)> onRequest;
    std::vector<uint8_t> received;

    void Write(const std::vector<uint8_t>& bytes)
    {
        if (m_fd >= 0 && !bytes.empty())
            (void)!::write(m_fd, bytes.data(), bytes.size());
    }

    void Close()
    {
        m_notifier.reset();
        if (m_fd >= 0)
            ::close(m_fd);
        if (m_slaveFd >= 0)
            ::close(m_slaveFd);
        m_fd = -1;
        m_slaveFd = -1;
        if (!m_link.empty())
            ::unlink(m_link.c_str());
    }

private:
    void OnReadable()
    {
        uint8_t buf[512];
        ssize_t n = ::read(m_fd, buf, sizeof buf);
        if (n <= 0) {
            // No slave open (yet, or any more): stop listening until data
            // can flow again.
            return;
        }
        received.insert(received.end(), buf, buf + n);
        if (onRequest)
            onRequest(received);
    }

    int m_fd = -1;
    int m_slaveFd = -1;
    std::string m_path;
    std::string m_link;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
