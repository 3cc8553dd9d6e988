#include "views/ui/Tab4.h"

#include "app/ui/MainFrm.h"

CTab4::CTab4(CMainFrame& frame, QWidget* parent) : QWidget(parent), m_frame(frame)
{
    setObjectName("CTab4");
}
