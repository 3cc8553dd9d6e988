// A splitter with fixed panes: each pane has an ideal size; on every layout the
// panes but the last get their ideal sizes as far as room is left and the last
// pane takes the remainder.
#pragma once

#include <QSplitter>
#include <vector>

class CStaticSplitter : public QSplitter {
    Q_OBJECT
public:
    explicit CStaticSplitter(Qt::Orientation orientation, QWidget* parent = nullptr);

    // Adds a pane; its minimum size is 0 and it can never be collapsed away.
    void AddPane(QWidget* pane);

    // Ideal size of pane i (below 0 counts as 0); every pane's minimum is 0.
    void SetPaneInfo(int nPane, int nIdeal);
    int GetIdeal(int nPane) const;
    // Current size of pane i (0 outside the range).
    int GetPaneSize(int nPane) const;
    // Lays the panes out again from their ideal sizes.
    void RecalcLayout();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnMoved();

    std::vector<int> m_nIdeal;
    bool m_bLayingOut = false;
};
