// What the main window needs of the windows that the areas built on top of it
// provide: the three views of the upper row and the dialogs of the link and the
// pages. The program hands one implementation to the frame when it is created.
#pragma once

#include "app/FrameLayout.h"

class CMainFrame;
class QWidget;

// The drive tree as the frame's commands use it.
class IDriveTree {
public:
    virtual ~IDriveTree() = default;
    // Rebuilds the tree from the frame's drive list.
    virtual void FillTree() = 0;
};

// The main list view as the frame's 100 ms tick uses it.
class IListView {
public:
    virtual ~IListView() = default;
    // Refreshes the rows from the records (called every 100 ms).
    virtual void RefreshList() = 0;
};

// The tab host as the frame's layout and Display commands use it.
class ITabHost {
public:
    virtual ~ITabHost() = default;
    // Whether the tab control exists, its current selection and the collapsed flag.
    virtual TabHostView GetTabHostView() const = 0;
    // Selects tab 0, 1 or 2 and lets the tab host switch pages (choosing the
    // page already shown collapses it).
    virtual void SelectTab(int nTab) = 0;
};

// The views of the upper row: column 0 the drive tree, column 1 the main list
// view, column 2 the tab host.
struct FrameViews {
    QWidget* pLeftView = nullptr;
    QWidget* pListView = nullptr;
    QWidget* pManageView = nullptr;
    IDriveTree* pTree = nullptr;   // may be null
    ITabHost* pTabHost = nullptr;  // may be null
    IListView* pList = nullptr;    // may be null
};

class IFrameParts {
public:
    virtual ~IFrameParts() = default;
    // Creates the three views as children of parent; false when one cannot be made.
    virtual bool CreateViews(CMainFrame& frame, QWidget* parent, FrameViews& views) = 0;
    // The COM settings dialog, modal; true when it ended with OK.
    virtual bool RunComPortDialog(CMainFrame& frame) = 0;
    // The control-setting dialog, modal.
    virtual void RunControlSetting(CMainFrame& frame) = 0;
    // The serial test terminal, modal, with the information page's port closed
    // around it.
    virtual void RunComTest(CMainFrame& frame) = 0;
};
