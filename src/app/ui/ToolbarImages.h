// The pictures of the toolbar buttons and the program's icon, drawn in code.
#pragma once

#include <QIcon>
#include <QPixmap>

// Image of toolbar icon resource nIconId (198 .. 227) at nSize x nSize pixels,
// transparent outside the picture.
QPixmap DrawToolbarImage(int nIconId, int nSize);
// Button icon: the 19 x 19 normal image and the 22 x 22 hot image shown under
// the mouse.
QIcon ToolbarIcon(int nIconId);
// The program's icon (resource 128).
QIcon ProgramIcon();
