// Runs the simulated drive line as a child process and reads the
// pseudo-terminal it publishes ("pty /dev/pts/N" on its first line).
#pragma once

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
        m_proc.setProgram(QStringLiteral(KX_DRIVESIM));
        m_proc.setArguments(args);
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
        m_path = line.mid(4).toStdString();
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

    const std::string& Path() const { return m_path; }
    const std::string& Error() const { return m_error; }

private:
    QProcess m_proc;
    std::string m_path;
    std::string m_error;
};
