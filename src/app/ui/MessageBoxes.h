// Message boxes that never hold up a timer tick: opened without waiting, or
// posted so that they open once the current tick has returned.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// A message box with OK, opened without waiting; deleted when it closes.
QMessageBox* OpenMessageBox(QWidget* parent, const QString& text, const QString& caption,
                            QMessageBox::Icon icon);

// The same box, opened from the event loop after the caller has returned
// (for texts raised inside a tick). Dropped if parent is gone by then.
void PostMessageBox(QWidget* parent, const QString& text, const QString& caption,
                    QMessageBox::Icon icon);
