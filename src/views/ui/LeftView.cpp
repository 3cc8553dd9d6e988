#include "views/ui/LeftView.h"

#include "app/ui/MainFrm.h"

CLeftView::CLeftView(CMainFrame& frame, QWidget* parent) : QTreeWidget(parent), m_frame(frame)
{
    setObjectName("CLeftView");
    setHeaderHidden(true);
    FillTree();
}

void CLeftView::FillTree()
{
    clear();
    for (int i = 0; i < m_frame.GetInverterCount(); ++i) {
        addTopLevelItem(new QTreeWidgetItem(
            {QString::fromStdString(m_frame.GetInverterName(static_cast<unsigned>(i)))}));
    }
}
