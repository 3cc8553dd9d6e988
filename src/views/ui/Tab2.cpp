#include "views/ui/Tab2.h"

#include "app/ui/MainFrm.h"

CTab2::CTab2(CMainFrame& frame, QWidget* parent) : QWidget(parent), m_frame(frame)
{
    setObjectName("CTab2");
}
