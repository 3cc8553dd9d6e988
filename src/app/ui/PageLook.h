// The look the pages and dialogs share: the dialog font (Liberation Sans with
// WenQuanYi Micro Hei for the Chinese texts) and the pages' blue-grey ground
// RGB(160, 180, 220) with black texts.
#pragma once

#include <QColor>
#include <QFont>

class QWidget;

// The ground of the pages, RGB(160, 180, 220).
extern const QColor kPageBack;

// Liberation Sans at pointSize, falling back to WenQuanYi Micro Hei for
// characters it lacks.
QFont DialogFont(int pointSize);

// Fills page with its own ground kPageBack and sets its texts black; the
// other roles of its palette are left as they are.
void PaintPage(QWidget& page);
