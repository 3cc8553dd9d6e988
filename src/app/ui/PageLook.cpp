/*
 * Gives pages a shared ground colour and dialogs a font with a fallback family list; PaintPage
 * turns on autoFillBackground, since otherwise the Window colour is not painted.
 */
#include "app/ui/PageLook.h"

#include <QPalette>
#include <QWidget>

const QColor kPageBack(160, 180, 220);

QFont DialogFont(int pointSize)
{
    QFont font(QStringLiteral("Liberation Sans"), pointSize);
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("WenQuanYi Micro Hei")});
    return font;
}

void PaintPage(QWidget& page)
{
    page.setAutoFillBackground(true);
    QPalette pal = page.palette();
    pal.setColor(QPalette::Window, kPageBack);
    pal.setColor(QPalette::WindowText, Qt::black);
    page.setPalette(pal);
}
