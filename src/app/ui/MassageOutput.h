// The event-log view in the lower row of the main window: one column of
// time-stamped lines, newest on top, without a header.
#pragma once

#include <QTreeWidget>
#include <ctime>
#include <functional>
#include <optional>
#include <string>

#include "app/EventLog.h"

class MassageOutput : public QTreeWidget, private IEventLogHost {
    Q_OBJECT
public:
    using Chooser = std::function<std::optional<std::string>(const SaveDialogSpec&)>;
    using Clock = std::function<std::tm()>;

    // strLogFile is the frame's log path.
    MassageOutput(std::string& strLogFile, QWidget* parent = nullptr);

    void AddMessage(const std::string& strText);
    void SaveLog();
    void SaveLogAs();

    const EventLog& GetLog() const { return m_log; }

    // Seams for tests: the save-file dialog and the clock.
    void SetChooser(Chooser chooser) { m_chooser = std::move(chooser); }
    void SetClock(Clock clock) { m_clock = std::move(clock); }

    // The save-file dialog of the log, in the platform's manner.
    static std::optional<std::string> RunSaveDialog(QWidget* parent, const SaveDialogSpec& dlg);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::tm LocalNow() override;
    std::optional<std::string> ChooseSaveFile(const SaveDialogSpec& dlg) override;
    void ReportFileError(const std::string& strText) override;
    // Brings the shown rows in line with the log after a new line.
    void SyncRows();

    EventLog m_log;
    Chooser m_chooser;
    Clock m_clock;
};
