// The tab host in the right column of the main window: a vertical tab strip on
// its right edge with the tabs "Information", "Control" and "Wave shape", and
// the three pages over the rest. It starts collapsed.
#pragma once

#include <QWidget>

#include <memory>

#include "app/ui/FrameParts.h"
#include "views/TabSwitch.h"

class CMainFrame;
class CTab1;
class CTab2;
class CTab4;
class CFrameMasterHost;
class QTabBar;

class CManageView : public QWidget, public ITabHost {
    Q_OBJECT
public:
    static constexpr int kTabStripWidth = 25;

    CManageView(CMainFrame& frame, QWidget* parent = nullptr);
    ~CManageView() override;

    TabHostView GetTabHostView() const override;
    void SelectTab(int nTab) override;
    // Shows the page of the selected tab and shares the width anew; choosing the
    // page already shown collapses the host.
    void SwitchPage();

    QTabBar* GetTabControl() const { return m_tab; }
    CTab1* GetInfoPage() const { return m_pageInfo; }
    CTab2* GetControlPage() const { return m_pageControl; }
    CTab4* GetWavePage() const { return m_pageWave; }
    const TabHostState& GetState() const { return m_state; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlacePages();

    CMainFrame& m_frame;
    std::unique_ptr<CFrameMasterHost> m_pMasterHost;
    QTabBar* m_tab = nullptr;
    CTab1* m_pageInfo = nullptr;
    CTab2* m_pageControl = nullptr;
    CTab4* m_pageWave = nullptr;
    TabHostState m_state;
};
