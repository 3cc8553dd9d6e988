#include "views/ui/KestravParts.h"

#include "app/ui/MainFrm.h"
#include "views/ui/KestravView.h"
#include "views/ui/LeftView.h"
#include "views/ui/ManageView.h"
#include "views/ui/Tab5.h"

#include <QMessageBox>

#include "link/ui/ComPort.h"
#include "link/ui/ComTest.h"
#include "link/ui/Tab1.h"

bool CKestravParts::CreateViews(CMainFrame& frame, QWidget* parent, FrameViews& views)
{
    auto* left = new CLeftView(frame, parent);
    auto* list = new CKestravView(frame, parent);
    auto* manage = new CManageView(frame, parent);
    views.pLeftView = left;
    views.pTree = left;
    views.pListView = list;
    views.pList = list;
    views.pManageView = manage;
    views.pTabHost = manage;
    return true;
}

namespace {

// The information page, whose core is the Modbus master; null before the
// views exist.
CTab1* InfoPage(CMainFrame& frame)
{
    auto* manage = qobject_cast<CManageView*>(frame.GetViews().pManageView);
    return manage != nullptr ? manage->GetInfoPage() : nullptr;
}

// Whether the user lets the terminal interrupt a parameter upload or
// download; No is the default.
bool AskInterruptTransfer(CMainFrame& frame)
{
    QMessageBox box(QMessageBox::Question, kComTestInterruptCaption, kComTestInterruptText,
                    QMessageBox::Yes | QMessageBox::No, &frame);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace

bool CKestravParts::RunComPortDialog(CMainFrame& frame)
{
    CTab1* info = InfoPage(frame);
    CComPort dlg(frame, [info] { return info != nullptr && info->Comm().GetPortOpen(); }, &frame);
    return dlg.exec() == QDialog::Accepted;
}

void CKestravParts::RunControlSetting(CMainFrame& frame)
{
    CTab5 dlg(frame, &frame);
    dlg.exec();
}

void CKestravParts::RunComTest(CMainFrame& frame)
{
    CTab1* info = InfoPage(frame);
    if (info != nullptr && info->Core().IsTransferring() && !AskInterruptTransfer(frame))
        return;
    // 1. The master lets go of its port and stays off it.
    if (info != nullptr) {
        info->Core().ClosePort();
        info->Core().SetTerminalHold(true);
    }
    // 2. The terminal, with a port of its own; the port closes with the window.
    {
        CComTest dlg(&frame);
        dlg.exec();
    }
    // 3. The master takes its port back with the frame's settings.
    if (info != nullptr)
        info->Core().SetTerminalHold(false);
    frame.m_bReopenPort = 1;
}
