/*
 * Starts the program: sets the application font, then builds the main frame from the given parts
 * and shows it maximised, or destroys the frame and reports the failure.
 */
#include "app/ui/KestravApp.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>

#include "app/ui/MainFrm.h"

CKestravApp::CKestravApp() = default;

CKestravApp::~CKestravApp() = default;

void CKestravApp::SetApplicationFont()
{
    QFont font("Liberation Sans", 9);
    font.setFamilies({"Liberation Sans", "WenQuanYi Micro Hei"});
    QApplication::setFont(font);
}

bool CKestravApp::InitInstance(IFrameParts* parts)
{
    SetApplicationFont();
    m_pMainWnd = std::make_unique<CMainFrame>(parts);
    if (!m_pMainWnd->IsCreated()) {
        // The half-built frame goes before the error box opens.
        m_pMainWnd.reset();
        QMessageBox::critical(nullptr, "Tevanor-Kestrav", "The main window could not be created.");
        return false;
    }
    m_pMainWnd->ActivateFrame();
    return true;
}
