/*
 * Builds the About box at a fixed size in dialog units of its own font: the program icon, a
 * version label and a default OK button that accepts the dialog.
 */
#include "app/ui/AboutDlg.h"

#include <QLabel>
#include <QPushButton>

#include "app/ui/DialogUnits.h"
#include "app/ui/ToolbarImages.h"

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromUtf8("关于 Kestrav"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const CDialogUnits du(font());
    // 249 by 51 dialog units, so the box grows and shrinks with the font.
    setFixedSize(du.Rect(0, 0, 249, 51).size());

    auto* icon = new QLabel(this);
    icon->setPixmap(ProgramIcon().pixmap(32, 32));
    icon->setGeometry(du.Rect(11, 14, 20, 20));

    m_text = new QLabel("Kestrav V0.11", this);
    m_text->setObjectName("versionText");
    m_text->setGeometry(du.Rect(40, 14, 140, 10));

    m_ok = new QPushButton(QString::fromUtf8("确定"), this);
    m_ok->setObjectName("okButton");
    m_ok->setDefault(true);
    m_ok->setGeometry(du.Rect(192, 7, 50, 14));
    // OK closes through accept, so the dialog ends as Accepted.
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}
