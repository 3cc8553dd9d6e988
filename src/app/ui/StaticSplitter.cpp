/*
 * Keeps an ideal size for each pane in m_nIdeal beside QSplitter's own sizes. Each resize fits the
 * panes again from the ideals through FitPanes, and dragging a handle copies the current sizes
 * back into the ideals. m_bLayingOut marks the code's own setSizes, so OnMoved leaves the ideals
 * alone while it runs.
 */
#include "app/ui/StaticSplitter.h"

#include <QResizeEvent>

#include "app/FrameLayout.h"

CStaticSplitter::CStaticSplitter(Qt::Orientation orientation, QWidget* parent)
    : QSplitter(orientation, parent)
{
    setChildrenCollapsible(true);
    setOpaqueResize(true);
    setHandleWidth(5);
    connect(this, &QSplitter::splitterMoved, this, [this] { OnMoved(); });
}

void CStaticSplitter::AddPane(QWidget* pane)
{
    // Panes may be made as small as the layout says, down to nothing.
    pane->setMinimumSize(0, 0);
    // Ignored policies keep the panes' size hints from pulling against the sizes set here.
    pane->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    addWidget(pane);
    // A new pane's ideal stays 0 until SetPaneInfo sets it.
    m_nIdeal.push_back(0);
}

void CStaticSplitter::SetPaneInfo(int nPane, int nIdeal)
{
    if (nPane < 0 || static_cast<std::size_t>(nPane) >= m_nIdeal.size()) return;
    m_nIdeal[static_cast<std::size_t>(nPane)] = nIdeal < 0 ? 0 : nIdeal;
}

int CStaticSplitter::GetIdeal(int nPane) const
{
    if (nPane < 0 || static_cast<std::size_t>(nPane) >= m_nIdeal.size()) return 0;
    return m_nIdeal[static_cast<std::size_t>(nPane)];
}

int CStaticSplitter::GetPaneSize(int nPane) const
{
    const QList<int> s = sizes();
    if (nPane < 0 || nPane >= s.size()) return 0;
    return s[nPane];
}

void CStaticSplitter::RecalcLayout()
{
    if (m_nIdeal.empty()) return;
    const int extent = orientation() == Qt::Horizontal ? width() : height();
    // The handles take room between the panes: 3 panes with 5-pixel handles in a 400-pixel extent
    // leave 390 pixels to share.
    const int handles = handleWidth() * static_cast<int>(m_nIdeal.size() - 1);
    const std::vector<int> fitted = FitPanes(m_nIdeal, extent - handles);
    m_bLayingOut = true;
    setSizes(QList<int>(fitted.begin(), fitted.end()));
    m_bLayingOut = false;
}

void CStaticSplitter::resizeEvent(QResizeEvent* event)
{
    QSplitter::resizeEvent(event);
    RecalcLayout();
}

void CStaticSplitter::OnMoved()
{
    if (m_bLayingOut) return;
    // Dragging a bar makes the new sizes the ideal ones.
    const QList<int> s = sizes();
    for (int i = 0; i < s.size() && static_cast<std::size_t>(i) < m_nIdeal.size(); ++i)
        m_nIdeal[static_cast<std::size_t>(i)] = s[i];
}
