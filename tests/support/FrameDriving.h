// Driving the main window as a user does, for the end-to-end tests: the
// connection wizard's first steps, a click on a drive tree item, a click on a
// toolbar button.
#pragma once

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

#include <initializer_list>

#include "app/ui/FrameSupervision.h"
#include "app/ui/Guide2.h"
#include "app/ui/MainFrm.h"

// The connection command with its advice box answered Yes and its first page
// filled (all addresses when all, from start over range) and taken on; false
// when a window did not come or go within 5 s.
inline bool StartScan(CMainFrame& frame, int start, int range, bool all)
{
    CFrameSupervision* sup = frame.GetSupervision();
    frame.OnConnectionSetup();
    if (!QTest::qWaitFor([&] { return sup->GetAdviceBox() != nullptr && sup->GetAdviceBox()->isVisible(); }))
        return false;
    sup->GetAdviceBox()->button(QMessageBox::Yes)->click();
    if (!QTest::qWaitFor([&] { return sup->GetGuide2() != nullptr && sup->GetGuide2()->isVisible(); }))
        return false;
    CGuide2* page = sup->GetGuide2();
    if (all) page->GetSearchAll()->click();
    page->GetStartEdit()->setText(QString::number(start));
    page->GetRangeEdit()->setText(QString::number(range));
    page->GetNextButton()->click();
    return QTest::qWaitFor([&] { return sup->GetGuide2() == nullptr; });
}

// Clicks the tree item of drive `drive` reached by the child positions in
// path, expanding on the way; fails the test when an item is missing or the
// click did not select it.
inline void ClickTreeItem(QTreeWidget* tree, int drive, std::initializer_list<int> path)
{
    QVERIFY(tree != nullptr);
    QTreeWidgetItem* item = tree->topLevelItem(drive);
    QVERIFY(item != nullptr);
    for (int i : path) {
        item->setExpanded(true);
        item = item->child(i);
        QVERIFY(item != nullptr);
    }
    tree->scrollToItem(item);
    QApplication::processEvents();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    QVERIFY(item->isSelected());
}

// Clicks the toolbar button of the command.
inline void ClickTool(CMainFrame& frame, int command)
{
    QAction* action = frame.GetToolAction(command);
    QVERIFY(action != nullptr);
    QWidget* button = frame.GetToolBar()->widgetForAction(action);
    QVERIFY(button != nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}
