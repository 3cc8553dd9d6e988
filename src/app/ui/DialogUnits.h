// Dialog templates are laid out in dialog units of the dialog's font: a
// horizontal unit is a quarter of the font's average character width, a
// vertical unit an eighth of its height.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

class CDialogUnits {
public:
    explicit CDialogUnits(const QFont& font);
    QRect Rect(int x, int y, int w, int h) const;
    QSize Size(int w, int h) const;
    int BaseX() const { return m_nBaseX; }
    int BaseY() const { return m_nBaseY; }

private:
    int m_nBaseX = 6;
    int m_nBaseY = 13;
};
