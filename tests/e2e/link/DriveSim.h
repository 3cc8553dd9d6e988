// Runs the simulated drive line as a child process and reads the
// pseudo-terminal it publishes ("pty /dev/pts/N" on its first line).
#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <string>

class DriveSim {
public:
    ~DriveSim() { Stop(); }

    // Starts drivesim with the given arguments; false with the reason in
    // Error() when it did not come up.
    bool Start(const QStringList& args)
    {
#ifdef KX_DRIVESIM
        // The program opens the terminal through a link of its own name:
        // QSerialPort locks a device under its name, and terminal numbers
        // come round again while other tests run at the same time.
        static int s_nSerial = 0;
        m_link = "/tmp/kx-sim-" + std::to_string(QCoreApplication::applicationPid()) + "-" +
                 std::to_string(++s_nSerial);
        m_proc.setProgram(QStringLiteral(KX_DRIVESIM));
        m_proc.setArguments(QStringList(args) << "--link" << QString::fromStdString(m_link));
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
#else
        (void)args;
        m_error = "drivesim is not built";
        return false;
#endif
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

    // The link to the terminal, which the program opens.
    const std::string& Path() const { return m_link; }
    // The terminal itself.
    const std::string& Pty() const { return m_pty; }
    const std::string& Error() const { return m_error; }

private:
    QProcess m_proc;
    std::string m_link;
    std::string m_pty;
    std::string m_error;
};
