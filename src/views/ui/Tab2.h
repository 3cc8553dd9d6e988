// The control page of the tab host.
#pragma once

#include <QWidget>

class CMainFrame;

class CTab2 : public QWidget {
    Q_OBJECT
public:
    CTab2(CMainFrame& frame, QWidget* parent = nullptr);

private:
    CMainFrame& m_frame;
};
