// The simulated drive line as a child process: its pseudo-terminal, its
// control channel (one command line, one answer line), and a host for the
// Modbus master that records what the master tells the window. Shared by the
// end-to-end tests and the benchmark.
#pragma once

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "app/MainFrameState.h"
#include "link/MasterHost.h"

class SimProcess {
public:
    ~SimProcess() { Stop(); }

    // Starts drivesim with args and a control socket of its own; false with
    // the reason in Error() when it did not come up.
    bool Start(const QString& program, QStringList args)
    {
        static int s_count = 0;
        m_control = QDir::tempPath().toStdString() + "/kx-master-" + std::to_string(getpid()) + "-" +
                    std::to_string(++s_count) + ".sock";
        // The master opens the terminal through a link of its own name:
        // QSerialPort locks a device under its name, and terminal numbers
        // come round again while other tests run at the same time.
        m_link = QDir::tempPath().toStdString() + "/kx-sim-" + std::to_string(getpid()) + "-" +
                 std::to_string(s_count);
        args << "--control" << QString::fromStdString(m_control) << "--link" << QString::fromStdString(m_link);
        m_proc.setProgram(program);
        m_proc.setArguments(args);
        return Launch();
    }

    // Stops the simulator if it runs (Stop hangs up its terminal, so the
    // master sees its device go away, and removes the link), then starts a
    // new one with the same options: its new terminal comes back under the
    // same link.
    bool Restart()
    {
        Stop();
        return Launch();
    }

    void Stop()
    {
        if (m_proc.state() == QProcess::NotRunning)
            return;
        m_proc.terminate();
        if (!m_proc.waitForFinished(3000)) {
            m_proc.kill();
            m_proc.waitForFinished(3000);
        }
    }

private:
    bool Launch()
    {
        m_proc.setProcessChannelMode(QProcess::SeparateChannels);
        m_proc.start();
        if (!m_proc.waitForStarted(5000)) {
            m_error = "drivesim did not start: " + m_proc.errorString().toStdString();
            return false;
        }
        while (!m_proc.canReadLine()) {
            if (!m_proc.waitForReadyRead(5000)) {
                m_error = "drivesim printed no terminal: " + m_proc.readAllStandardError().toStdString();
                return false;
            }
        }
        const QString line = QString::fromUtf8(m_proc.readLine()).trimmed();
        if (!line.startsWith("pty ")) {
            m_error = "drivesim printed \"" + line.toStdString() + "\"";
            return false;
        }
        m_pty = line.mid(4).toStdString();
        return true;
    }

public:

    // One control command; its answer line without the line end, or
    // "error ..." when the channel could not be used.
    std::string Command(const std::string& command)
    {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return "error socket";
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, m_control.c_str(), sizeof addr.sun_path - 1);
        std::string answer;
        if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
            const std::string line = command + "\n";
            if (write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size())) {
                char c = 0;
                while (read(fd, &c, 1) == 1 && c != '\n')
                    answer += c;
            }
        } else {
            answer = "error connect";
        }
        close(fd);
        return answer;
    }

    // Words from reg on, as unsigned values; empty on an error.
    std::vector<int> Get(int address, int reg, int count)
    {
        const std::string answer =
            Command("get " + std::to_string(address) + " " + std::to_string(reg) + " " + std::to_string(count));
        std::vector<int> words;
        if (answer.rfind("ok", 0) != 0)
            return words;
        std::istringstream in(answer.substr(2));
        int w = 0;
        while (in >> w)
            words.push_back(w);
        return words;
    }

    // A value of `counters ADDR`, e.g. "saves".
    int Counter(int address, const std::string& name)
    {
        const std::string answer = Command("counters " + std::to_string(address));
        const std::string key = name + "=";
        const auto at = answer.find(key);
        if (at == std::string::npos)
            return -1;
        return std::atoi(answer.c_str() + at + key.size());
    }

    // The link to the terminal, which the master opens.
    const std::string& Path() const { return m_link; }
    // The terminal itself.
    const std::string& Pty() const { return m_pty; }
    const std::string& Error() const { return m_error; }

private:
    QProcess m_proc;
    std::string m_pty;
    std::string m_link;
    std::string m_control;
    std::string m_error;
};

// The window as the master sees it, recording what it is told.
class RecordingHost : public IMasterHost {
public:
    MainFrameState frame;
    std::vector<std::string> logs;
    std::vector<std::string> notices;
    std::vector<std::string> silent;
    int nRunAccepted = 0;
    int nLastPos = -1;

    MainFrameState& Frame() override { return frame; }
    void AddLog(const std::string& text) override { logs.push_back(text); }
    void SetProgressRange(int, int) override {}
    void SetProgressPos(int pos) override { nLastPos = pos; }
    void PostNotice(const std::string& text, const std::string&) override { notices.push_back(text); }
    void OnRunAccepted(CStandInfo&) override { ++nRunAccepted; }
    void OnDriveAsked(CStandInfo&) override {}
    void OnDriveSilent(CStandInfo& d) override { silent.push_back(d.m_strName); }

    bool HasLog(const std::string& text) const
    {
        return std::find(logs.begin(), logs.end(), text) != logs.end();
    }
};
