// The one place where a 0x00BBGGRR colour of the core meets Qt's colours.
#pragma once

#include "controls/ColorRef.h"

#include <QColor>

inline QColor ToQColor(ColorRef cr)
{
    return QColor(ColorRefRed(cr), ColorRefGreen(cr), ColorRefBlue(cr));
}

inline ColorRef FromQColor(const QColor& color)
{
    return MakeColorRef(color.red(), color.green(), color.blue());
}
