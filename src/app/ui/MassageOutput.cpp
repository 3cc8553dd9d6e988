/*
 * Shows the event log as a one-column list and serves as the log's host. m_log keeps the rows and
 * the file, and calls back through the private IEventLogHost overrides for the time, the save-file
 * name and file errors. AddMessage hands a line to the log first and only then mirrors it with
 * SyncRows, so the view follows the log. A set chooser or clock replaces the file dialog or the
 * system clock.
 */
#include "app/ui/MassageOutput.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QResizeEvent>
#include <QStringList>

#include "app/ui/MessageBoxes.h"

namespace {

// "name|pattern|name|pattern||" to the dialog's filters; each name carries its
// pattern in parentheses, which is where the dialog reads it from.
QStringList FilterNames(const std::string& filter)
{
    QStringList names;
    const QStringList parts = QString::fromStdString(filter).split('|');
    // Names sit at even indexes: "Log (*.log)|*.log|All (*.*)|*.*||" splits into six parts, keeps
    // parts 0 and 2 and stops at the empty part 4.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty()) break;
        names << parts[i];
    }
    return names;
}

}  // namespace

MassageOutput::MassageOutput(std::string& strLogFile, QWidget* parent)
    : QTreeWidget(parent), m_log(*this, strLogFile)
{
    setColumnCount(1);
    setHeaderLabels({"Recording affairs"});
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformRowHeights(true);
    header()->setStretchLastSection(false);
    // A starting width only; resizeEvent sets the column from the viewport from then on.
    setColumnWidth(0, 700);
}

void MassageOutput::AddMessage(const std::string& strText)
{
    m_log.AddMessage(strText);
    SyncRows();
}

void MassageOutput::SaveLog() { m_log.SaveLog(); }

void MassageOutput::SaveLogAs() { m_log.SaveLogAs(); }

void MassageOutput::SyncRows()
{
    const auto& rows = m_log.GetRows();
    if (rows.empty()) return;
    // Takes the front row as the newest line and puts it on top, then drops rows from the bottom
    // until the view holds no more rows than the log.
    auto* item = new QTreeWidgetItem({QString::fromStdString(rows.front())});
    insertTopLevelItem(0, item);
    while (static_cast<std::size_t>(topLevelItemCount()) > rows.size())
        delete takeTopLevelItem(topLevelItemCount() - 1);
}

void MassageOutput::resizeEvent(QResizeEvent* event)
{
    // The header does not stretch the column, so it is sized here to the viewport less 5 pixels.
    setColumnWidth(0, viewport()->width() - 5);
    QTreeWidget::resizeEvent(event);
}

std::tm MassageOutput::LocalNow()
{
    if (m_clock) return m_clock();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::optional<std::string> MassageOutput::ChooseSaveFile(const SaveDialogSpec& dlg)
{
    if (m_chooser) return m_chooser(dlg);
    return RunSaveDialog(window(), dlg);
}

std::optional<std::string> MassageOutput::RunSaveDialog(QWidget* parent, const SaveDialogSpec& dlg)
{
    QFileDialog dialog(parent, QString::fromStdString(dlg.strTitle));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(FilterNames(dlg.strFilter));
    dialog.setDefaultSuffix(QString::fromStdString(dlg.strDefExt));
    dialog.selectFile(QString::fromStdString(dlg.strFileName));
    // Cancel, or an accept with no file, gives std::nullopt; the dialog adds the default suffix
    // when the typed name has none.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    return files.front().toStdString();
}

void MassageOutput::ReportFileError(const std::string& strText)
{
    // Lines arrive from timer ticks: the box is opened once the tick is over.
    ::PostMessageBox(window(), QString::fromStdString(strText), "Error", QMessageBox::Critical);
}
