/*
 * Builds the status bar from StatusPanes(): pane 0 is a stretching message label, the rest are
 * fixed-width sunken labels sized to their initial texts. A QProgressBar is a free child laid over
 * the progress pane, and an event filter on that pane places it again whenever the pane moves,
 * resizes or is shown. Progress values go into m_progress first, and ShowProgress copies its shown
 * state to the control.
 */
#include "app/ui/MyStatusBar.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>

namespace {
constexpr int kPanePadding = 8;  // frame and inner margin of a pane, both sides
}

CMyStatusBar::CMyStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setObjectName("m_wndStatusBar");
    setSizeGripEnabled(false);
    // The panes keep their widths; in a window too narrow for them they are cut
    // off at the right instead of holding the window wide.
    setMinimumWidth(1);
    const auto panes = StatusPanes();
    for (std::size_t i = 0; i < panes.size(); ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QString("pane%1").arg(i));
        if (i == 0) {
            label->setText(kIdleMessage);
            label->setMinimumWidth(0);
            addWidget(label, 1);
        } else {
            const QString text = QString::fromUtf8(panes[i].strInitial);
            label->setText(text);
            label->setFrameShape(QFrame::Panel);
            label->setFrameShadow(QFrame::Sunken);
            // The width is the text's pixel advance plus kPanePadding, so a 52-pixel text gives a
            // 60-pixel pane; the width stays fixed when the text later changes.
            label->setFixedWidth(PaneWidthFor(text));
            addPermanentWidget(label);
        }
        m_panes.push_back(label);
    }

    m_wndProgress = new QProgressBar(this);
    m_wndProgress->setObjectName("m_wndProgress");
    m_wndProgress->setTextVisible(false);
    m_wndProgress->setOrientation(Qt::Horizontal);
    ShowProgress();
    // Installed after the loop, so that m_panes already holds the pane.
    m_panes[kProgressPane]->installEventFilter(this);
    PlaceProgress();
    m_wndProgress->show();
}

int CMyStatusBar::PaneWidthFor(const QString& text) const
{
    return fontMetrics().horizontalAdvance(text) + kPanePadding;
}

QLabel* CMyStatusBar::GetPane(int nPane) const
{
    // Checked against the panes actually built, so any index outside them gives nullptr.
    if (nPane < 0 || nPane >= static_cast<int>(m_panes.size())) return nullptr;
    return m_panes[static_cast<std::size_t>(nPane)];
}

void CMyStatusBar::SetPaneText(int nPane, const QString& text)
{
    if (QLabel* pane = GetPane(nPane)) pane->setText(text);
}

QString CMyStatusBar::GetPaneText(int nPane) const
{
    const QLabel* pane = GetPane(nPane);
    return pane != nullptr ? pane->text() : QString();
}

void CMyStatusBar::SetProgressRange(int nLower, int nUpper)
{
    m_progress.SetRange(nLower, nUpper);
    ShowProgress();
}

void CMyStatusBar::SetProgressPos(int nPos)
{
    m_progress.SetPos(nPos);
    ShowProgress();
}

void CMyStatusBar::ShowProgress()
{
    const auto shown = m_progress.GetShown();
    m_wndProgress->setRange(shown.nMinimum, shown.nMaximum);
    m_wndProgress->setValue(shown.nValue);
}

bool CMyStatusBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == GetPane(kProgressPane) &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Move ||
         event->type() == QEvent::Show)) {
        PlaceProgress();
    }
    // The filter only watches; the event still goes on to the pane.
    return QStatusBar::eventFilter(watched, event);
}

void CMyStatusBar::PlaceProgress()
{
    const QLabel* pane = GetPane(kProgressPane);
    // Pane and control are both children of this bar, so the pane's geometry is already in the
    // control's coordinates; raise() keeps the control above the label.
    m_wndProgress->setGeometry(pane->geometry());
    m_wndProgress->raise();
}
