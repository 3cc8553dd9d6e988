/*
 * Opens OK-only boxes with open(), which returns at once, and lets WA_DeleteOnClose free them;
 * PostMessageBox queues the open with parent as context, so Qt drops the call if parent is
 * destroyed first.
 */
#include "app/ui/MessageBoxes.h"

#include <QMetaObject>
#include <QWidget>

QMessageBox* OpenMessageBox(QWidget* parent, const QString& text, const QString& caption,
                            QMessageBox::Icon icon)
{
    auto* box = new QMessageBox(icon, caption, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return box;
}

void PostMessageBox(QWidget* parent, const QString& text, const QString& caption,
                    QMessageBox::Icon icon)
{
    QMetaObject::invokeMethod(
        parent, [parent, text, caption, icon] { OpenMessageBox(parent, text, caption, icon); },
        Qt::QueuedConnection);
}
