/*
 * Builds the main window in a fixed order: the split client area with its views, log pane and two
 * timers, then the menus, the toolbar, the status bar and the supervision. Every menu and toolbar
 * action routes its command id through OnCommand, which dispatches it and then resyncs the View
 * menu's check marks. Timer ticks are forwarded to the supervision, and each resize recomputes the
 * pane sizes through the free LayoutPanes function.
 */
#include "app/ui/MainFrm.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QResizeEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "app/CommandIds.h"
#include "app/FrameCommands.h"
#include "app/FrameMenus.h"
#include "app/ui/AboutDlg.h"
#include "app/ui/FrameSupervision.h"
#include "app/ui/MassageOutput.h"
#include "app/ui/MyStatusBar.h"
#include "app/ui/StaticSplitter.h"
#include "app/ui/ToolbarImages.h"
#include "catalogue/Catalogue.h"
#include "app/ui/MessageBoxes.h"

namespace {

constexpr const char* kTitle = "Tevanor-Kestrav";

}  // namespace

CMainFrame::CMainFrame(IFrameParts* parts, QWidget* parent) : QMainWindow(parent), m_parts(parts)
{
    setObjectName("CMainFrame");
    setWindowTitle(kTitle);
    setWindowIcon(ProgramIcon());
    // A failure anywhere in OnCreate leaves m_bCreated false, which IsCreated reports to the
    // caller.
    m_bCreated = OnCreate();
}

CMainFrame::~CMainFrame()
{
    // Timers stop before the views they would reach go away.
    if (m_pTimer1 != nullptr) m_pTimer1->stop();
    if (m_pTimer2 != nullptr) m_pTimer2->stop();
    // The views and pages read the frame's state: they go before it does.
    delete takeCentralWidget();
    // The cleared pointers make LayoutPanes and the other guarded calls do nothing during the rest
    // of destruction.
    m_wndSplitter = m_wndSplitter2 = nullptr;
    m_pLogView = nullptr;
    m_views = FrameViews{};
}

bool CMainFrame::OnCreate()
{
    // A client-area failure returns before any menu, toolbar, status bar or supervision exists.
    if (!OnCreateClient()) return false;
    CreateMenus();
    CreateToolBar();
    m_wndStatusBar = new CMyStatusBar(this);
    setStatusBar(m_wndStatusBar);
    m_pSupervision = new CFrameSupervision(*this);
    // Runs after both bars exist, so the Toolbar and Status bar checks reflect their real
    // visibility.
    UpdateViewChecks();
    return true;
}

bool CMainFrame::OnCreateClient()
{
    m_wndSplitter = new CStaticSplitter(Qt::Vertical, this);
    m_wndSplitter->setObjectName("m_wndSplitter");
    m_wndSplitter2 = new CStaticSplitter(Qt::Horizontal, m_wndSplitter);
    m_wndSplitter2->setObjectName("m_wndSplitter2");

    FrameViews views;
    if (m_parts != nullptr) {
        // A failed creation or any of the three required views missing discards the outer
        // splitter, and with it the inner one and whatever the parts put there. The tree and the
        // tab host may be absent and are null-checked where used.
        if (!m_parts->CreateViews(*this, m_wndSplitter2, views) || views.pLeftView == nullptr ||
            views.pListView == nullptr || views.pManageView == nullptr) {
            delete m_wndSplitter;
            m_wndSplitter = m_wndSplitter2 = nullptr;
            return false;
        }
    } else {
        // Without parts, plain placeholder widgets fill the three columns.
        views.pLeftView = new QWidget(m_wndSplitter2);
        views.pListView = new QWidget(m_wndSplitter2);
        views.pManageView = new QWidget(m_wndSplitter2);
    }
    m_views = views;
    m_pLogView = new MassageOutput(m_strLogFile, m_wndSplitter);
    m_pLogView->setObjectName("MassageOutput");

    m_wndSplitter2->AddPane(m_views.pLeftView);
    m_wndSplitter2->AddPane(m_views.pListView);
    m_wndSplitter2->AddPane(m_views.pManageView);
    m_wndSplitter->AddPane(m_wndSplitter2);
    m_wndSplitter->AddPane(m_pLogView);
    // Each pane starts at 100 until the first resize computes the real sizes.
    m_wndSplitter2->SetPaneInfo(0, 100);
    m_wndSplitter2->SetPaneInfo(1, 100);
    m_wndSplitter2->SetPaneInfo(2, 100);
    m_wndSplitter->SetPaneInfo(0, 100);
    m_wndSplitter->SetPaneInfo(1, 100);
    setCentralWidget(m_wndSplitter);

    // Both timers start here, before OnCreate makes the supervision, which is why OnTimer checks
    // it for null.
    m_pTimer2 = new QTimer(this);
    m_pTimer2->setTimerType(Qt::PreciseTimer);
    connect(m_pTimer2, &QTimer::timeout, this, [this] { OnTimer(2); });
    m_pTimer2->start(100);
    m_pTimer1 = new QTimer(this);
    m_pTimer1->setTimerType(Qt::PreciseTimer);
    connect(m_pTimer1, &QTimer::timeout, this, [this] { OnTimer(1); });
    m_pTimer1->start(1000);
    return true;
}

void CMainFrame::CreateMenus()
{
    QMenu* menu = nullptr;
    for (const MenuRow& row : MenuBarRows()) {
        // A row that names a menu opens a new top-level menu; the rows after it add items to that
        // menu until the next one opens.
        if (row.strMenu != nullptr) {
            menu = menuBar()->addMenu(QString::fromUtf8(row.strMenu));
            // The menu that opens with the Toolbar item refreshes all View checks each time it is
            // about to show.
            if (row.nCommand == ID_VIEW_TOOLBAR)
                connect(menu, &QMenu::aboutToShow, this, [this] { UpdateViewChecks(); });
        }
        // Rows before the first menu have no menu to go into and are skipped; command 0 means a
        // separator.
        if (menu == nullptr) continue;
        if (row.nCommand == 0) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QString::fromUtf8(row.strItem));
        const int command = row.nCommand;
        action->setStatusTip(QString::fromStdString(SplitPrompt(CommandPrompt(command)).strMessage));
        switch (command) {
        case ID_FILE_NEW:
            action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
            // Also added to the window itself, so the shortcut stays live there.
            addAction(action);
            break;
        case ID_FILE_SAVE:
            action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
            addAction(action);
            break;
        case ID_VIEW_TOOLBAR:
        case ID_VIEW_STATUS_BAR:
        case ID_VIEW_INFORMATION:
        case ID_VIEW_CONTROL:
        case ID_VIEW_WAVE:
            action->setCheckable(true);
            break;
        default:
            break;
        }
        connect(action, &QAction::triggered, this, [this, command] { OnCommand(command); });
        // A command listed twice keeps only its last action in the map.
        m_menuActions[command] = action;
    }
}

void CMainFrame::CreateToolBar()
{
    m_wndToolBar = new QToolBar(this);
    m_wndToolBar->setObjectName("m_wndToolBar");
    m_wndToolBar->setMovable(true);
    m_wndToolBar->setFloatable(false);
    m_wndToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_wndToolBar->setIconSize(QSize(22, 22));
    addToolBar(Qt::TopToolBarArea, m_wndToolBar);

    const auto icons = ToolbarIconIds();
    for (const ToolbarButton& button : ToolbarButtons()) {
        if (button.nCommand == 0) {
            m_wndToolBar->addSeparator();
            continue;
        }
        const int command = button.nCommand;
        const auto prompt = SplitPrompt(CommandPrompt(command));
        QAction* action = m_wndToolBar->addAction(QString::fromUtf8(button.strText));
        // An image index outside the icon list leaves the button with text only.
        if (button.nImage >= 0 && static_cast<std::size_t>(button.nImage) < icons.size())
            action->setIcon(ToolbarIcon(icons[static_cast<std::size_t>(button.nImage)]));
        action->setStatusTip(QString::fromStdString(prompt.strMessage));
        action->setToolTip(QString::fromStdString(prompt.strTip));
        connect(action, &QAction::triggered, this, [this, command] { OnCommand(command); });
        // Keeps each text-under-icon button at least 40 by 40 and no wider than 80.
        if (QWidget* w = m_wndToolBar->widgetForAction(action)) {
            w->setMinimumSize(40, 40);
            w->setMaximumWidth(80);
        }
        m_toolActions[command] = action;
    }

    QAction* toggle = GetMenuAction(ID_VIEW_TOOLBAR);
    // Hiding the toolbar by any route, such as its context menu, clears the Toolbar check as well.
    connect(m_wndToolBar, &QToolBar::visibilityChanged, toggle, &QAction::setChecked);
}

QAction* CMainFrame::GetMenuAction(int nCommand) const
{
    const auto it = m_menuActions.find(nCommand);
    return it != m_menuActions.end() ? it->second : nullptr;
}

QAction* CMainFrame::GetToolAction(int nCommand) const
{
    const auto it = m_toolActions.find(nCommand);
    return it != m_toolActions.end() ? it->second : nullptr;
}

QTimer* CMainFrame::GetTimer(int nIDEvent) const
{
    // Ids other than 1 and 2 give nullptr.
    return nIDEvent == 1 ? m_pTimer1 : nIDEvent == 2 ? m_pTimer2 : nullptr;
}

void CMainFrame::ActivateFrame()
{
    showMaximized();
    raise();
    activateWindow();
}

void CMainFrame::AddLog(const std::string& text)
{
    if (m_pLogView != nullptr) m_pLogView->AddMessage(text);
}

void CMainFrame::resizeEvent(QResizeEvent* event)
{
    // The frame's client area lies below the menu bar (toolbar and status bar
    // lie inside it, as the layout's three-quarter rule expects).
    const int menuHeight = menuBar() != nullptr && menuBar()->isVisible() ? menuBar()->height() : 0;
    LayoutPanes(event->size().width(), event->size().height() - menuHeight);
    QMainWindow::resizeEvent(event);
}

void CMainFrame::LayoutPanes(int cx, int cy)
{
    if (m_wndSplitter == nullptr || m_wndSplitter2 == nullptr) return;
    // Without a tab host, a default TabHostView goes to the layout.
    const TabHostView tab = m_views.pTabHost != nullptr ? m_views.pTabHost->GetTabHostView() : TabHostView{};
    const auto layout = ::LayoutPanes(cx, cy, tab);
    // When the layout yields nothing, the panes keep their current sizes.
    if (!layout) return;
    // The shown flags change only when the layout reports them; UpdateViewChecks turns them into
    // the Information, Control and Wave checks.
    if (layout->bSetsShownFlags) {
        m_bInfoShown = layout->bInfoShown ? 1 : 0;
        m_bControlShown = layout->bControlShown ? 1 : 0;
        m_bWaveShown = layout->bWaveShown ? 1 : 0;
    }
    // Only the upper row's height is set; the log pane below takes what is left. The outer
    // splitter lays out first, then the inner one.
    for (int i = 0; i < 3; ++i) m_wndSplitter2->SetPaneInfo(i, layout->nColumn[i]);
    m_wndSplitter->SetPaneInfo(0, layout->nUpperRow);
    m_wndSplitter->RecalcLayout();
    m_wndSplitter2->RecalcLayout();
}

void CMainFrame::UpdateViewChecks()
{
    const std::pair<int, bool> checks[] = {
        {ID_VIEW_TOOLBAR, m_wndToolBar != nullptr && m_wndToolBar->isVisibleTo(this)},
        {ID_VIEW_STATUS_BAR, m_wndStatusBar != nullptr && m_wndStatusBar->isVisibleTo(this)},
        {ID_VIEW_INFORMATION, m_bInfoShown != 0},
        {ID_VIEW_CONTROL, m_bControlShown != 0},
        {ID_VIEW_WAVE, m_bWaveShown != 0},
    };
    for (const auto& [command, checked] : checks) {
        // A command whose action is missing is skipped.
        if (QAction* a = GetMenuAction(command)) a->setChecked(checked);
    }
}

void CMainFrame::OnCommand(int nCommand)
{
    switch (nCommand) {
    case ID_FILE_NEW: OnConnectionSetup(); break;
    case ID_FILE_SAVE: OnFileSave(); break;
    case ID_FILE_SAVE_AS: OnFileSaveAs(); break;
    case ID_APP_EXIT: close(); break;
    case ID_APP_ABOUT: OnAppAbout(); break;
    case ID_COM_TERMINAL: OnComTerminal(); break;
    case ID_CONTROL_SETTING: OnControlSetting(); break;
    case ID_DISCONNECT: OnDisconnect(); break;
    case ID_RUN_INVERTER: OnRunInverter(); break;
    case ID_STOP_INVERTER: OnStopInverter(); break;
    case ID_FAULT_RESET: OnFaultReset(); break;
    case ID_COMTEST_TOOL: OnComTestTool(); break;
    // Triggering has already toggled the check mark, so the toolbar's visibility follows the new
    // check state.
    case ID_VIEW_TOOLBAR:
        if (QAction* a = GetMenuAction(ID_VIEW_TOOLBAR)) m_wndToolBar->setVisible(a->isChecked());
        break;
    case ID_VIEW_STATUS_BAR:
        if (QAction* a = GetMenuAction(ID_VIEW_STATUS_BAR)) m_wndStatusBar->setVisible(a->isChecked());
        break;
    case ID_VIEW_INFORMATION:
    case ID_VIEW_CONTROL:
    case ID_VIEW_WAVE:
        OnViewStyle(nCommand);
        break;
    // Unknown ids are ignored, but the checks below are still refreshed.
    default:
        break;
    }
    // Runs after every command, keeping the View checks true even when a handler declined to act.
    UpdateViewChecks();
}

void CMainFrame::OnConnectionSetup()
{
    if (m_pSupervision != nullptr) m_pSupervision->OnConnectionSetup();
}

void CMainFrame::OnComTerminal()
{
    if (m_parts == nullptr) return;
    // The status bar panes are rewritten only when the port dialog reports success.
    if (m_parts->RunComPortDialog(*this)) ShowCommSettings();
}

void CMainFrame::ShowCommSettings()
{
    if (m_wndStatusBar == nullptr) return;
    const char* port = GetComPortText(m_CommSet.nPort);
    // A port number with no name shows an empty pane.
    m_wndStatusBar->SetPaneText(4, QString::fromUtf8(port != nullptr ? port : ""));
    m_wndStatusBar->SetPaneText(5, QString::fromStdString(m_CommSet.strParity));
    m_wndStatusBar->SetPaneText(6, QString::fromStdString(m_CommSet.strBaud));
}

void CMainFrame::OnControlSetting()
{
    if (m_parts != nullptr) m_parts->RunControlSetting(*this);
}

void CMainFrame::OnComTestTool()
{
    if (m_parts != nullptr) m_parts->RunComTest(*this);
}

void CMainFrame::OnDisconnect()
{
    const DisconnectResult out = Disconnect(*this);
    // The tree is refilled only after a completed disconnect.
    if (out.result != CommandResult::Done) return;
    if (m_views.pTree != nullptr) m_views.pTree->FillTree();
}

void CMainFrame::PostMessageBox(const QString& text, const QString& caption, QMessageBox::Icon icon)
{
    ::PostMessageBox(this, text, caption, icon);
}

void CMainFrame::OnRunInverter()
{
    // Only a refusal is reported; the box opens after this handler returns.
    if (RunInverter(*this) == CommandResult::Refused)
        PostMessageBox(kRunStopLockedText, kRunStopLockedCaption, QMessageBox::Critical);
}

void CMainFrame::OnStopInverter()
{
    if (StopInverter(*this) == CommandResult::Refused)
        PostMessageBox(kRunStopLockedText, kRunStopLockedCaption, QMessageBox::Critical);
}

void CMainFrame::OnFaultReset() { FaultReset(*this); }

void CMainFrame::OnViewStyle(int nCommand)
{
    // Nothing happens without both the list view and the tab host.
    if (GetRightPane() == nullptr || m_views.pTabHost == nullptr) return;
    // Information selects tab 0, Control tab 1 and Wave tab 2.
    const int tab = nCommand == ID_VIEW_INFORMATION ? 0 : nCommand == ID_VIEW_CONTROL ? 1 : 2;
    m_views.pTabHost->SelectTab(tab);
}

void CMainFrame::OnFileSave()
{
    if (m_pLogView != nullptr) m_pLogView->SaveLog();
}

void CMainFrame::OnFileSaveAs()
{
    if (m_pLogView != nullptr) m_pLogView->SaveLogAs();
}

void CMainFrame::OnAppAbout()
{
    CAboutDlg dialog(this);
    // exec blocks until the About box is closed.
    dialog.exec();
}

void CMainFrame::OnTimer(int nIDEvent)
{
    // Ticks that arrive while there is no supervision are dropped.
    if (m_pSupervision != nullptr) m_pSupervision->OnTimer(nIDEvent);
}
