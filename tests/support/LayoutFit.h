// Geometric checks that a page shows what it holds: a word-wrapped label's
// text inside the label, and controls inside the group box that frames them.
// Each returns an empty string when it holds, else what sticks out where.
#pragma once

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QString>

// The text as the label draws it (its alignment, wrapped at words) inside
// the label's contents rectangle.
inline QString LabelTextOutside(const QLabel& label)
{
    const QRect room = label.contentsRect();
    const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    const QRect need = label.fontMetrics().boundingRect(room, flags, label.text());
    if (room.contains(need))
        return QString();
    return QStringLiteral("text needs %1x%2 at (%3,%4), the label has %5x%6")
        .arg(need.width())
        .arg(need.height())
        .arg(need.x())
        .arg(need.y())
        .arg(room.width())
        .arg(room.height());
}

// control, a sibling of box on the same page, inside the box's contents
// rectangle (below its title, within its frame).
inline QString OutsideBox(const QWidget& control, const QGroupBox& box)
{
    const QRect inner = box.contentsRect().translated(box.pos());
    if (inner.contains(control.geometry()))
        return QString();
    const QRect g = control.geometry();
    return QStringLiteral("\"%1\" at (%2,%3 %4x%5) outside the contents (%6,%7 %8x%9) of \"%10\"")
        .arg(control.property("text").toString())
        .arg(g.x())
        .arg(g.y())
        .arg(g.width())
        .arg(g.height())
        .arg(inner.x())
        .arg(inner.y())
        .arg(inner.width())
        .arg(inner.height())
        .arg(box.title());
}
