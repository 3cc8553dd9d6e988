// The wave page of the tab host.
#pragma once

#include <QWidget>

class CMainFrame;

class CTab4 : public QWidget {
    Q_OBJECT
public:
    CTab4(CMainFrame& frame, QWidget* parent = nullptr);

private:
    CMainFrame& m_frame;
};
