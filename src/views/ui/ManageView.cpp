/*
 * Builds the right column's tab host: a vertical tab strip and three pages stacked in one
 * rectangle, with at most the chosen one shown. A tab click or SelectTab runs SwitchPage.
 * SwitchPage asks TabHostState for the new page visibility and the widths of the frame's inner
 * splitter panes, then applies them to the frame's shown flags, the splitter and the pages. The
 * information page's master reports to the frame through a CFrameMasterHost owned here, which the
 * destructor unhooks first.
 */
#include "views/ui/ManageView.h"

#include <QFont>
#include <QMessageBox>
#include <QResizeEvent>
#include <QTabBar>

#include "app/ui/MainFrm.h"
#include "app/ui/StaticSplitter.h"
#include "link/ui/Tab1.h"
#include "views/ui/FrameMasterHost.h"
#include "views/ui/Tab2.h"
#include "views/ui/Tab4.h"

CManageView::CManageView(CMainFrame& frame, QWidget* parent)
    : QWidget(parent), m_frame(frame), m_pMasterHost(std::make_unique<CFrameMasterHost>(frame))
{
    setObjectName("CManageView");
    m_tab = new QTabBar(this);
    m_tab->setObjectName("m_tab");
    m_tab->setShape(QTabBar::RoundedEast);
    m_tab->setExpanding(false);
    QFont font(QStringLiteral("Liberation Sans"), 10);  // the template's font, which the tab texts use
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("WenQuanYi Micro Hei")});
    m_tab->setFont(font);
    m_tab->addTab("Information");
    m_tab->addTab("Control");
    m_tab->addTab("Wave shape");
    for (int i = 0; i < m_tab->count(); ++i) m_tab->setTabToolTip(i, m_tab->tabText(i));
    // tabBarClicked fires also for the tab already current, which SwitchPage needs to collapse the
    // host; a click outside any tab gives -1 and is ignored.
    connect(m_tab, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index < 0) return;
        m_tab->setCurrentIndex(index);
        SwitchPage();
    });

    // The pages in the order they are made; the information page's timer runs
    // from here on, whether or not it is shown.
    m_pageControl = new CTab2(m_frame, this);
    m_pageInfo = new CTab1(m_frame.m_CommSet, this);
    m_pageInfo->setObjectName("CTab1");
    m_pageInfo->Core().SetHost(m_pMasterHost.get());
    m_pageWave = new CTab4(m_frame, this);
    connect(m_pageInfo, &CTab1::portNotice, this, [this](const QString& text) {
        m_frame.PostMessageBox(text, "note", QMessageBox::Warning);
    });
    connect(m_pageInfo, &CTab1::portOpened, this,
            [this](const QString& text) { m_pMasterHost->AddLog(text.toStdString()); });
    m_pageInfo->show();
    m_pageControl->hide();
    m_pageWave->hide();
    PlacePages();
}

CManageView::~CManageView()
{
    // The page's master stops reaching the frame before the host goes.
    if (m_pageInfo != nullptr) m_pageInfo->Core().SetHost(nullptr);
}

TabHostView CManageView::GetTabHostView() const
{
    return TabHostView{m_tab != nullptr, m_tab != nullptr ? m_tab->currentIndex() : -1, m_state.m_bCollapsed};
}

void CManageView::SelectTab(int nTab)
{
    m_tab->setCurrentIndex(nTab);
    SwitchPage();
}

void CManageView::SwitchPage()
{
    CStaticSplitter* splitter = m_frame.GetInnerSplitter();
    if (splitter == nullptr) return;
    // Panes 1 and 2 share the width, and their sum is the room the state divides anew.
    const int shared = splitter->GetPaneSize(1) + splitter->GetPaneSize(2);
    const auto result = m_state.SwitchPage(m_tab->currentIndex(), shared);
    // An empty result leaves the flags, the splitter and the pages as they were.
    if (!result) return;
    m_frame.m_bInfoShown = result->bInfoShown ? 1 : 0;
    m_frame.m_bControlShown = result->bControlShown ? 1 : 0;
    m_frame.m_bWaveShown = result->bWaveShown ? 1 : 0;
    splitter->SetPaneInfo(2, result->nColumn2);
    splitter->SetPaneInfo(1, result->nColumn1);
    // Both pane sizes are set first, so a single layout pass applies them.
    splitter->RecalcLayout();
    // When the result shows no page, the pages keep their current visibility.
    if (result->bShowsPage) {
        m_pageInfo->setVisible(result->nSel == 0);
        m_pageControl->setVisible(result->nSel == 1);
        m_pageWave->setVisible(result->nSel == 2);
    }
}

void CManageView::resizeEvent(QResizeEvent* event)
{
    PlacePages();
    QWidget::resizeEvent(event);
}

void CManageView::PlacePages()
{
    const int w = width();
    const int h = height();
    m_tab->setGeometry(w - kTabStripWidth, 0, kTabStripWidth, h);
    // The pages take all the room left of the strip and one pixel less than the full height.
    // std::max keeps the sizes at zero when the widget is narrower than the strip: a width of 20
    // gives a page width of 0.
    const QRect pages(0, 0, std::max(w - kTabStripWidth, 0), std::max(h - 1, 0));
    m_pageInfo->setGeometry(pages);
    m_pageControl->setGeometry(pages);
    m_pageWave->setGeometry(pages);
}
