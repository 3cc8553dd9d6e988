// The main window's status bar: the message pane and six fixed panes whose
// widths come from their initial texts, with a progress control lying over
// pane 1.
#pragma once

#include <QStatusBar>
#include <vector>

#include "app/StatusPanes.h"

class QLabel;
class QProgressBar;

class CMyStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit CMyStatusBar(QWidget* parent = nullptr);

    static constexpr int kPaneCount = 7;

    // Writes pane 0 .. 6 (the message pane takes the idle text's place).
    void SetPaneText(int nPane, const QString& text);
    QString GetPaneText(int nPane) const;
    // The label of pane 0 .. 6; nullptr outside the range.
    QLabel* GetPane(int nPane) const;
    // Pane width for a text in this bar's font.
    int PaneWidthFor(const QString& text) const;

    // Progress control, as the Modbus scheduler drives it.
    void SetProgressRange(int nLower, int nUpper);
    void SetProgressPos(int nPos);
    const ProgressState& GetProgress() const { return m_progress; }
    QProgressBar* GetProgressControl() const { return m_wndProgress; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowProgress();
    void PlaceProgress();

    std::vector<QLabel*> m_panes;
    QProgressBar* m_wndProgress = nullptr;
    ProgressState m_progress;
};
