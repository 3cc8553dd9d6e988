// The main window: title "Tevanor-Kestrav", always maximised; the toolbar, the
// status bar of seven panes, the client area split into the upper row (drive
// tree, main list view, tab host) and the event log below; the menu commands
// and the supervision timers. The frame's state lives in MainFrameState.
#pragma once

#include <QMainWindow>
#include <QMessageBox>
#include <map>
#include <string>

#include "app/MainFrameState.h"
#include "app/ui/FrameParts.h"

class CFrameSupervision;
class CMyStatusBar;
class CStaticSplitter;
class MassageOutput;
class QAction;
class QMenu;
class QTimer;
class QToolBar;

class CMainFrame : public QMainWindow, public MainFrameState {
    Q_OBJECT
public:
    // parts provides the views and dialogs of the areas built on top of the
    // frame; without it the upper row holds empty panes.
    explicit CMainFrame(IFrameParts* parts = nullptr, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // False when a bar or a view could not be created.
    bool IsCreated() const { return m_bCreated; }
    // Shows the window, always maximised.
    void ActivateFrame();

    // Adds a line to the event log.
    void AddLog(const std::string& text) override;

    // Ideal sizes of the panes for a client area of cx by cy, then both splitters
    // lay out again.
    void LayoutPanes(int cx, int cy);

    // Command handlers.
    void OnCommand(int nCommand);
    void OnConnectionSetup();
    void OnComTerminal();
    void OnControlSetting();
    void OnDisconnect();
    void OnRunInverter();
    void OnStopInverter();
    void OnFaultReset();
    void OnComTestTool();
    void OnViewStyle(int nCommand);
    void OnFileSave();
    void OnFileSaveAs();
    void OnAppAbout();

    // Timer 1 every 1000 ms, timer 2 every 100 ms.
    virtual void OnTimer(int nIDEvent);

    // A message box with an OK button, opened once the running handler or timer
    // tick has returned; it never waits.
    void PostMessageBox(const QString& text, const QString& caption, QMessageBox::Icon icon);

    // Panes 4, 5 and 6 show the port name, parity and baud rate of m_CommSet.
    void ShowCommSettings();

    CStaticSplitter* GetOuterSplitter() const { return m_wndSplitter; }
    CStaticSplitter* GetInnerSplitter() const { return m_wndSplitter2; }
    MassageOutput* GetLogView() const { return m_pLogView; }
    CMyStatusBar* GetStatusBar() const { return m_wndStatusBar; }
    QToolBar* GetToolBar() const { return m_wndToolBar; }
    // The main list view in the inner splitter's middle column, if it exists.
    QWidget* GetRightPane() const { return m_views.pListView; }
    const FrameViews& GetViews() const { return m_views; }
    // Actions of the menu bar and of the toolbar, by command; nullptr when absent.
    QAction* GetMenuAction(int nCommand) const;
    QAction* GetToolAction(int nCommand) const;
    QTimer* GetTimer(int nIDEvent) const;
    // The supervision run by the timers, with the bus scan and the recorder.
    CFrameSupervision* GetSupervision() const { return m_pSupervision; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool OnCreate();
    bool OnCreateClient();
    void CreateMenus();
    void CreateToolBar();
    void UpdateViewChecks();

    IFrameParts* m_parts = nullptr;
    bool m_bCreated = false;
    CStaticSplitter* m_wndSplitter = nullptr;
    CStaticSplitter* m_wndSplitter2 = nullptr;
    MassageOutput* m_pLogView = nullptr;
    CMyStatusBar* m_wndStatusBar = nullptr;
    QToolBar* m_wndToolBar = nullptr;
    FrameViews m_views;
    QTimer* m_pTimer1 = nullptr;
    QTimer* m_pTimer2 = nullptr;
    CFrameSupervision* m_pSupervision = nullptr;
    std::map<int, QAction*> m_menuActions;
    std::map<int, QAction*> m_toolActions;
};
