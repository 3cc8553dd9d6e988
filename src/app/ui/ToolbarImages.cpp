/*
 * Draws the toolbar pictures and the program icon in code with QPainter, into transparent pixmaps.
 * DrawOn paints one picture per id on a 22 x 22 grid. DrawToolbarImage scales that grid to the
 * asked pixel size, and ToolbarIcon puts a 19-pixel and a 22-pixel image into one QIcon. An id
 * with no case leaves the image fully transparent. ProgramIcon draws its own picture on a 32 x 32
 * grid.
 */
#include "app/ui/ToolbarImages.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

// All pictures are drawn on a 22 x 22 grid and scaled to the asked size.
void DrawOn(QPainter& p, int nIconId)
{
    // The default pen is kept in a local, so a case that changes the pen can go back to it, as the
    // Terminal picture does.
    const QColor ink(40, 40, 40);
    QPen pen(ink, 1.4);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    switch (nIconId) {
    case 198: {  // Connection: two drives joined by a line
        p.setBrush(QColor(90, 150, 220));
        p.drawRect(QRectF(2, 3, 7, 9));
        p.drawRect(QRectF(13, 10, 7, 9));
        p.setBrush(Qt::NoBrush);
        // The link runs from the first drive's right edge at x = 9 across to x = 13, then down to
        // the second drive's top at y = 10.
        p.setPen(QPen(QColor(0, 120, 0), 2));
        p.drawLine(QPointF(9, 7), QPointF(13, 7));
        p.drawLine(QPointF(13, 7), QPointF(13, 10));
        break;
    }
    case 199: {  // unused picture: a plug
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(6, 8, 10, 8));
        p.drawLine(QPointF(9, 8), QPointF(9, 3));
        p.drawLine(QPointF(13, 8), QPointF(13, 3));
        p.drawLine(QPointF(11, 16), QPointF(11, 20));
        break;
    }
    case 200: {  // Save: a disk
        p.setBrush(QColor(60, 90, 170));
        p.drawRect(QRectF(3, 3, 16, 16));
        p.setBrush(QColor(240, 240, 240));
        p.drawRect(QRectF(6, 3, 10, 6));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(6, 12, 10, 7));
        break;
    }
    case 202: {  // Control: a slider with its knob
        p.drawLine(QPointF(3, 7), QPointF(19, 7));
        p.drawLine(QPointF(3, 15), QPointF(19, 15));
        p.setBrush(QColor(220, 120, 40));
        p.drawRect(QRectF(12, 4, 4, 6));
        p.drawRect(QRectF(6, 12, 4, 6));
        break;
    }
    case 203: {  // unused picture: a lamp
        p.setBrush(QColor(250, 220, 80));
        p.drawEllipse(QRectF(5, 3, 12, 12));
        p.setBrush(QColor(150, 150, 150));
        p.drawRect(QRectF(8, 15, 6, 4));
        break;
    }
    case 204: {  // Information: "i" in a circle
        p.setBrush(QColor(60, 120, 210));
        p.drawEllipse(QRectF(2, 2, 18, 18));
        p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawPoint(QPointF(11, 6.5));
        p.drawLine(QPointF(11, 10), QPointF(11, 16));
        break;
    }
    case 205: {  // Wave: a sine trace on a screen
        p.setBrush(QColor(20, 40, 20));
        p.drawRect(QRectF(2, 3, 18, 16));
        QPainterPath path;
        // There are 33 points from x = 3 to x = 19. The angle i·π/8 reaches 4π at i = 32, which is
        // two full periods. y swings 5 either side of 11, from 6 to 16, with up being negative y.
        for (int i = 0; i <= 32; ++i) {
            const double x = 3.0 + 16.0 * i / 32.0;
            const double y = 11.0 - 5.0 * std::sin(i * 3.14159265358979 / 8.0);
            if (i == 0)
                path.moveTo(x, y);
            else
                path.lineTo(x, y);
        }
        // No brush, so the open path is stroked only and not filled.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(80, 240, 80), 1.4));
        p.drawPath(path);
        break;
    }
    case 207: {  // Terminal: a monitor with a prompt
        p.setBrush(QColor(230, 230, 230));
        p.drawRect(QRectF(2, 3, 18, 13));
        p.setBrush(QColor(30, 30, 60));
        p.drawRect(QRectF(4, 5, 14, 9));
        p.setPen(QPen(QColor(120, 255, 120), 1.2));
        p.drawLine(QPointF(6, 7), QPointF(8, 9));
        p.drawLine(QPointF(8, 9), QPointF(6, 11));
        p.drawLine(QPointF(10, 11), QPointF(14, 11));
        p.setPen(pen);
        p.drawLine(QPointF(7, 19), QPointF(15, 19));
        p.drawLine(QPointF(11, 16), QPointF(11, 19));
        break;
    }
    case 216: {  // Reset: a circular arrow
        p.setPen(QPen(QColor(200, 120, 0), 2.2, Qt::SolidLine, Qt::RoundCap));
        // Angles are in 1/16 degree: the arc starts at 60° and runs 290° counter-clockwise,
        // leaving a 70° gap between 350° and 60°; the head sits at the 60° end.
        p.drawArc(QRectF(4, 4, 14, 14), 60 * 16, 290 * 16);
        p.setBrush(QColor(200, 120, 0));
        p.setPen(Qt::NoPen);
        QPolygonF head;
        head << QPointF(12, 1.5) << QPointF(17.5, 4.5) << QPointF(12, 8.5);
        p.drawPolygon(head);
        break;
    }
    case 217: {  // Run: a green triangle
        p.setBrush(QColor(30, 170, 60));
        QPolygonF tri;
        tri << QPointF(5, 3) << QPointF(19, 11) << QPointF(5, 19);
        p.drawPolygon(tri);
        break;
    }
    case 218: {  // Stop: a red square
        p.setBrush(QColor(210, 40, 40));
        p.drawRect(QRectF(4, 4, 14, 14));
        break;
    }
    case 227: {  // Set: a gear
        p.setBrush(QColor(130, 130, 150));
        QPainterPath gear;
        const int teeth = 8;
        // Sixteen points π/8 apart, alternating between radius 9.5 and radius 7 around (11, 11),
        // make eight teeth.
        for (int i = 0; i < teeth * 2; ++i) {
            const double a = i * 3.14159265358979 / teeth;
            const double r = (i % 2 == 0) ? 9.5 : 7.0;
            const QPointF pt(11 + r * std::cos(a), 11 + r * std::sin(a));
            if (i == 0)
                gear.moveTo(pt);
            else
                gear.lineTo(pt);
        }
        gear.closeSubpath();
        gear.addEllipse(QPointF(11, 11), 3, 3);
        // Odd-even fill leaves the circle inside the toothed outline unfilled, which makes the
        // hole.
        gear.setFillRule(Qt::OddEvenFill);
        p.drawPath(gear);
        break;
    }
    default:
        break;
    }
}

}  // namespace

QPixmap DrawToolbarImage(int nIconId, int nSize)
{
    QPixmap pixmap(nSize, nSize);
    // A new QPixmap's contents are undefined, so it is cleared first.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 22 grid onto nSize pixels: at 19 the factor is 19/22, so grid point 22 lands on
    // pixel 19.
    p.scale(nSize / 22.0, nSize / 22.0);
    DrawOn(p, nIconId);
    return pixmap;
}

QIcon ToolbarIcon(int nIconId)
{
    QIcon icon;
    icon.addPixmap(DrawToolbarImage(nIconId, 19), QIcon::Normal);
    icon.addPixmap(DrawToolbarImage(nIconId, 22), QIcon::Active);
    return icon;
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // At 16 pixels the factor is 0.5, so the 28-unit rounded square becomes 14 pixels.
        p.scale(size / 32.0, size / 32.0);
        p.setPen(QPen(QColor(20, 50, 110), 1.5));
        p.setBrush(QColor(60, 110, 200));
        p.drawRoundedRect(QRectF(2, 2, 28, 28), 5, 5);
        p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(9, 7), QPointF(9, 25));
        p.drawLine(QPointF(23, 7), QPointF(10, 16));
        p.drawLine(QPointF(13, 14), QPointF(23, 25));
        // end() finishes the painting before the pixmap is handed to the icon; each size gets its
        // own painter.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
