// The drive tree in the left column of the main window.
#pragma once

#include <QTreeWidget>

#include "app/ui/FrameParts.h"

class CMainFrame;

class CLeftView : public QTreeWidget, public IDriveTree {
    Q_OBJECT
public:
    CLeftView(CMainFrame& frame, QWidget* parent = nullptr);

    // Rebuilds the tree from the frame's drive list: one entry per drive, in list order.
    void FillTree() override;

private:
    CMainFrame& m_frame;
};
