// The drive tree in the left column of the main window: each listed drive
// with its four pages and, under "Function parameters", the function groups
// of its series. Selecting an item sets the frame's current drive, page and
// group; a rebuild selects nothing and changes none of them.
#pragma once

#include <QIcon>
#include <QTreeWidget>

#include "app/ui/FrameParts.h"

class CMainFrame;

class CLeftView : public QTreeWidget, public IDriveTree {
    Q_OBJECT
public:
    // Background and text colours of the tree.
    static constexpr QRgb kBackColor = 0xFFA2BDFC;  // RGB(162, 189, 252)
    static constexpr QRgb kTextColor = 0xFF005E1F;  // RGB(0, 94, 31)
    static constexpr int kImageSize = 17;

    CLeftView(CMainFrame& frame, QWidget* parent = nullptr);

    // Rebuilds the whole tree from the frame's drive list.
    void FillTree() override;
    // The selection changed: the frame's current drive, page and group follow.
    void OnSelchanged();
    // Text of the item last selected.
    const QString& GetSelectedText() const { return m_strSelected; }

private:
    CMainFrame& m_frame;
    QString m_strSelected;
    QIcon m_image[3];  // drive, page, function group
};
