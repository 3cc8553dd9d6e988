#include "views/ui/KestravView.h"

#include "app/ui/MainFrm.h"

CKestravView::CKestravView(CMainFrame& frame, QWidget* parent) : QTreeWidget(parent), m_frame(frame)
{
    setObjectName("CKestravView");
    setRootIsDecorated(false);
    setHeaderHidden(true);
}
