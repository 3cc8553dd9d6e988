/*
 * Turns dialog-template coordinates into pixels from the font's metrics, measured once when the
 * object is built.
 */
#include "app/ui/DialogUnits.h"

#include <QFontMetrics>
#include <QString>

CDialogUnits::CDialogUnits(const QFont& font)
{
    const QFontMetrics fm(font);
    const QString sample = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // Rounded average width of the 52 letters: a 364-pixel sample gives 364/26 = 14, then (14+1)/2
    // = 7.
    m_nBaseX = (fm.horizontalAdvance(sample) / 26 + 1) / 2;
    m_nBaseY = fm.height();
    if (m_nBaseX <= 0) m_nBaseX = 6;
    if (m_nBaseY <= 0) m_nBaseY = 13;
}

QRect CDialogUnits::Rect(int x, int y, int w, int h) const
{
    // With bases 7 and 16, x 4 becomes 7 pixels and y 8 becomes 16.
    return QRect(x * m_nBaseX / 4, y * m_nBaseY / 8, w * m_nBaseX / 4, h * m_nBaseY / 8);
}

QSize CDialogUnits::Size(int w, int h) const
{
    return QSize(w * m_nBaseX / 4, h * m_nBaseY / 8);
}
