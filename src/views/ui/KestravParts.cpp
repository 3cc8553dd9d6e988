#include "views/ui/KestravParts.h"

#include "app/ui/MainFrm.h"
#include "views/ui/KestravView.h"
#include "views/ui/LeftView.h"
#include "views/ui/ManageView.h"
#include "views/ui/Tab5.h"

bool CKestravParts::CreateViews(CMainFrame& frame, QWidget* parent, FrameViews& views)
{
    auto* left = new CLeftView(frame, parent);
    auto* list = new CKestravView(frame, parent);
    auto* manage = new CManageView(frame, parent);
    views.pLeftView = left;
    views.pTree = left;
    views.pListView = list;
    views.pManageView = manage;
    views.pTabHost = manage;
    return true;
}

bool CKestravParts::RunComPortDialog(CMainFrame& /*frame*/)
{
    // The COM settings dialog opens here once it exists.
    return false;
}

void CKestravParts::RunControlSetting(CMainFrame& frame)
{
    CTab5 dlg(frame, &frame);
    dlg.exec();
}

void CKestravParts::RunComTest(CMainFrame& /*frame*/)
{
    // The serial test terminal opens here, with the information page's port
    // closed around it, once it exists.
}
