// The main list view in the middle column of the main window.
#pragma once

#include <QTreeWidget>

class CMainFrame;

class CKestravView : public QTreeWidget {
    Q_OBJECT
public:
    CKestravView(CMainFrame& frame, QWidget* parent = nullptr);

private:
    CMainFrame& m_frame;
};
