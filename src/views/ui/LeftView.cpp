#include "views/ui/LeftView.h"

#include <QHeaderView>
#include <QPainter>
#include <QSignalBlocker>

#include "app/ui/MainFrm.h"
#include "views/DriveTree.h"

namespace {

enum TreeImage { ImageDrive = 0, ImagePage = 1, ImageGroup = 2 };

// The 17 x 17 pictures of the tree on its background: a drive (a cabinet
// with a display), a page (a sheet with lines) and a function group (a
// folder tab).
QIcon DrawTreeImage(TreeImage image)
{
    const int n = CLeftView::kImageSize;
    QPixmap pixmap(n, n);
    pixmap.fill(QColor::fromRgb(CLeftView::kBackColor));
    QPainter p(&pixmap);
    p.setPen(QColor(40, 40, 40));
    switch (image) {
    case ImageDrive:
        p.setBrush(QColor(90, 150, 220));
        p.drawRect(3, 1, 10, 14);
        p.setBrush(QColor(40, 200, 80));
        p.drawRect(5, 3, 6, 3);
        p.drawLine(6, 9, 10, 9);
        p.drawLine(6, 11, 10, 11);
        break;
    case ImagePage:
        p.setBrush(Qt::white);
        p.drawRect(3, 1, 10, 14);
        for (int y = 4; y <= 12; y += 3) p.drawLine(5, y, 11, y);
        break;
    case ImageGroup:
        p.setBrush(QColor(240, 200, 80));
        p.drawRect(1, 5, 14, 9);
        p.drawRect(1, 3, 6, 2);
        break;
    }
    return QIcon(pixmap);
}

QTreeWidgetItem* AddItem(QTreeWidgetItem* parent, const std::string& text, const QIcon& icon)
{
    auto* item = new QTreeWidgetItem(parent, {QString::fromStdString(text)});
    item->setIcon(0, icon);
    return item;
}

std::string ItemText(const QTreeWidgetItem* item)
{
    return item != nullptr ? item->text(0).toStdString() : std::string();
}

}  // namespace

CLeftView::CLeftView(CMainFrame& frame, QWidget* parent) : QTreeWidget(parent), m_frame(frame)
{
    setObjectName("CLeftView");
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(kImageSize, kImageSize));
    // Long texts are not cut: the column is as wide as its items and the
    // tree scrolls sideways.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    setTextElideMode(Qt::ElideNone);
    setRootIsDecorated(false);  // the first rebuild switches the buttons on
    QPalette pal = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, QColor::fromRgb(kBackColor));
        pal.setColor(group, QPalette::Window, QColor::fromRgb(kBackColor));
        pal.setColor(group, QPalette::Text, QColor::fromRgb(kTextColor));
    }
    // The selection shows also while the tree has no focus.
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
                 pal.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(pal);
    m_image[ImageDrive] = DrawTreeImage(ImageDrive);
    m_image[ImagePage] = DrawTreeImage(ImagePage);
    m_image[ImageGroup] = DrawTreeImage(ImageGroup);
    // React to the selection, not to the current item: a tree that takes the
    // focus makes its first item current without selecting it.
    connect(this, &QTreeWidget::itemSelectionChanged, this, &CLeftView::OnSelchanged);
    FillTree();
}

void CLeftView::FillTree()
{
    // Deleting the items emits selection and current-item signals: a rebuild
    // must change none of the frame's fields.
    const QSignalBlocker blocker(this);
    clear();
    const std::vector<TreeDrive> tree = BuildDriveTree(m_frame);
    for (std::size_t i = 0; i < tree.size(); ++i) {
        auto* drive = new QTreeWidgetItem(this, {QString::fromStdString(tree[i].strName)});
        drive->setIcon(0, m_image[ImageDrive]);
        QTreeWidgetItem* groups = nullptr;
        for (int b = 0; b < kTreeBranches; ++b) {
            QTreeWidgetItem* page = AddItem(drive, g_strTreeBranch[static_cast<std::size_t>(b)], m_image[ImagePage]);
            if (b == kGroupBranch) groups = page;
        }
        for (const std::string& name : tree[i].strGroups) AddItem(groups, name, m_image[ImageGroup]);
        if (i == 0) {
            drive->setExpanded(true);
            groups->setExpanded(true);
        }
    }
    setRootIsDecorated(true);
    setItemsExpandable(true);
}

void CLeftView::OnSelchanged()
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty()) return;
    const QTreeWidgetItem* item = selected.front();
    m_strSelected = item->text(0);
    TreePath path;
    path.strItem = ItemText(item);
    const QTreeWidgetItem* parent = item->parent();
    path.strParent = ItemText(parent);
    const QTreeWidgetItem* grand = parent != nullptr ? parent->parent() : nullptr;
    path.strGrand = ItemText(grand);
    path.strGreat = ItemText(grand != nullptr ? grand->parent() : nullptr);
    ApplyTreeSelection(m_frame, path);
}
