// The application object: starts the program with its main window.
#pragma once

#include <memory>

#include "app/ui/FrameParts.h"

class CMainFrame;
class QApplication;

class CKestravApp {
public:
    CKestravApp();
    ~CKestravApp();

    // Fonts, the main window with its views, shown maximised. False when the
    // window could not be created; the user has then been told.
    bool InitInstance(IFrameParts* parts);

    CMainFrame* GetMainWnd() const { return m_pMainWnd.get(); }

    // The program's fonts: Liberation Sans for Latin text, WenQuanYi Micro Hei
    // for Chinese text.
    static void SetApplicationFont();

private:
    std::unique_ptr<CMainFrame> m_pMainWnd;
};
