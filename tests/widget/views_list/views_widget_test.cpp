// The drive tree, the main list view and the parameter edit dialog on screen,
// over a frame without a port: what the user sees and what a click sets.
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

#include "Artifacts.h"
#include "app/ui/MainFrm.h"
#include "views/DriveTree.h"
#include "views/ui/DataAmend.h"
#include "views/ui/KestravView.h"
#include "views/ui/LeftView.h"

namespace {

// Adds a drive to the frame and returns the frame's record for it, which is the last one by index.
// m_nIdent[5] gets the ident, which the tests show decides the drive's parameter groups, and
// m_bParamsLoaded is set unless loaded is false.
CStandInfo& AddDrive(CMainFrame& frame, const std::string& name, int ident, bool loaded = true)
{
    frame.AddInverter(name);
    CStandInfo* d = nullptr;
    frame.GetInverterAt(static_cast<unsigned>(frame.GetInverterCount() - 1), d);
    d->m_nIdent[5] = ident;
    d->m_bParamsLoaded = loaded ? 1 : 0;
    return *d;
}

// Texts of an item's direct children, from column 0, in order.
QStringList Children(const QTreeWidgetItem* item)
{
    QStringList out;
    for (int i = 0; i < item->childCount(); ++i) out << item->child(i)->text(0);
    return out;
}

// Message boxes shown without a parent are top-level widgets, so the search goes through those. It
// returns the first visible one, or null.
QMessageBox* VisibleBox()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible()) return box;
    return nullptr;
}

// Ends each visible box with done(0) instead of a button click, so boxes with any set of buttons
// close.
void CloseBoxes()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible()) box->done(0);
}

// Header texts by column; a column without a header item gives an empty string.
QStringList Titles(const QTableWidget& list)
{
    QStringList out;
    for (int i = 0; i < list.columnCount(); ++i) {
        const QTableWidgetItem* h = list.horizontalHeaderItem(i);
        out << (h != nullptr ? h->text() : QString());
    }
    return out;
}

// Hidden columns count as width 0, so hidden and visible columns can be compared in one list.
QList<int> Widths(const QTableWidget& list)
{
    QList<int> out;
    for (int i = 0; i < list.columnCount(); ++i) out << (list.isColumnHidden(i) ? 0 : list.columnWidth(i));
    return out;
}

// Empty text for a cell with no item.
QString Cell(const QTableWidget& list, int row, int column)
{
    const QTableWidgetItem* item = list.item(row, column);
    return item != nullptr ? item->text() : QString();
}

}  // namespace

class ViewsWidgetTest : public QObject {
    Q_OBJECT

private:
    // Made fresh for each test in init and destroyed in cleanup.
    std::unique_ptr<CMainFrame> m_frame;
    // The two views are parented to m_host, which owns and deletes them; these pointers only reach
    // them.
    CLeftView* m_tree = nullptr;
    CKestravView* m_list = nullptr;
    std::unique_ptr<QWidget> m_host;

private slots:
    // Runs before every test. It builds a new frame and a host window with the tree in the left
    // 250 pixels and the list in the remaining 850.
    void init()
    {
        m_frame = std::make_unique<CMainFrame>(nullptr);
        // The frame's own timers play no part here: the test ticks the list itself.
        m_frame->GetTimer(1)->stop();
        m_frame->GetTimer(2)->stop();
        m_host = std::make_unique<QWidget>();
        m_host->resize(1100, 500);
        m_tree = new CLeftView(*m_frame, m_host.get());
        m_tree->setGeometry(0, 0, 250, 500);
        m_list = new CKestravView(*m_frame, m_host.get());
        m_list->setGeometry(250, 0, 850, 500);
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    }

    // Runs after every test, including a failed one. Leftover boxes are closed first, then the
    // host and its views are destroyed before the frame they were built on.
    void cleanup()
    {
        CloseBoxes();
        m_host.reset();
        m_frame.reset();
    }

    void treeShowsDrivesPagesAndGroups()
    {
        AddDrive(*m_frame, "QM25 drive", 0x1101);
        AddDrive(*m_frame, "QM150 drive", 0x1103);
        AddDrive(*m_frame, "QM35 drive", 0x1102);
        // The tree is built only by FillTree, after the drives are added.
        m_tree->FillTree();
        QCOMPARE(m_tree->topLevelItemCount(), 3);
        QStringList pages;  // the four page items, in list-view page order
        // The page items come from g_strTreeBranch in order; child 3 is the group branch.
        for (int b = 0; b < kTreeBranches; ++b) pages << g_strTreeBranch[static_cast<std::size_t>(b)];
        for (int i = 0; i < 3; ++i) QCOMPARE(Children(m_tree->topLevelItem(i)), pages);
        // The ident sets the group count: 0x1101 gives 19 groups, 0x1103 gives 14 and 0x1102 none.
        QCOMPARE(m_tree->topLevelItem(0)->child(3)->childCount(), 19);
        QCOMPARE(m_tree->topLevelItem(1)->child(3)->childCount(), 14);
        // The ninth group of the second drive.
        QCOMPARE(m_tree->topLevelItem(1)->child(3)->child(8)->text(0), QString("Fb Function"));
        QCOMPARE(m_tree->topLevelItem(2)->child(3)->childCount(), 0);
        // The first drive and its group branch are open, the others closed.
        QVERIFY(m_tree->topLevelItem(0)->isExpanded());
        QVERIFY(m_tree->topLevelItem(0)->child(3)->isExpanded());
        QVERIFY(!m_tree->topLevelItem(1)->isExpanded());
        QVERIFY(m_tree->rootIsDecorated());
        QCOMPARE(m_tree->palette().color(QPalette::Base), QColor(162, 189, 252));
        QCOMPARE(m_tree->palette().color(QPalette::Text), QColor(0, 94, 31));
        QVERIFY(!m_tree->topLevelItem(0)->icon(0).isNull());
        QVERIFY(m_tree->grab().save(ArtifactPath("views_tree.png")));
    }

    void treeSelectionSetsTheFrame_data()
    {
        QTest::addColumn<QList<int>>("path");  // child positions from the top
        QTest::addColumn<int>("drive");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("group");
        // For example, the path {0, 3, 2} goes to drive 0, then its group branch at child 3, then
        // the third group there, and is expected as page 3, group 2.
        QTest::newRow("second drive") << QList<int>{1} << 1 << 0 << 0;
        QTest::newRow("motor page of the first") << QList<int>{0, 2} << 0 << 2 << 0;
        QTest::newRow("third group of a QM25") << QList<int>{0, 3, 2} << 0 << 3 << 2;
        QTest::newRow("series data page of the third") << QList<int>{2, 1} << 2 << 1 << 0;
        QTest::newRow("group branch itself") << QList<int>{1, 3} << 1 << 3 << 0;
    }

    void treeSelectionSetsTheFrame()
    {
        QFETCH(QList<int>, path);
        QFETCH(int, drive);
        QFETCH(int, page);
        QFETCH(int, group);
        AddDrive(*m_frame, "A", 0x1101);
        AddDrive(*m_frame, "B", 0x1103);
        AddDrive(*m_frame, "C", 0x1104);
        m_tree->FillTree();
        // The frame starts at drive 2, page 1, group 5, so every expected field must be written by
        // the click: a click on a drive resets page and group to 0.
        m_frame->m_nCurInverter = 2;
        m_frame->m_nCurPage = 1;
        m_frame->m_nCurGroup = 5;
        QTreeWidgetItem* item = m_tree->topLevelItem(path[0]);
        for (int i = 1; i < path.size(); ++i) item = item->child(path[i]);
        // Brings the item into view, so its rect lies on the viewport before the click.
        m_tree->scrollToItem(item);
        QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, {}, m_tree->visualItemRect(item).center());
        QCOMPARE(m_frame->m_nCurInverter, drive);
        QCOMPARE(m_frame->m_nCurPage, page);
        QCOMPARE(m_frame->m_nCurGroup, group);
        QCOMPARE(m_tree->GetSelectedText(), item->text(0));
    }

    // Neither a rebuild with a selection standing nor the focus coming to the
    // tree changes the frame's fields.
    void rebuildAndFocusChangeNothing()
    {
        AddDrive(*m_frame, "A", 0x1101);
        AddDrive(*m_frame, "B", 0x1103);
        m_tree->FillTree();
        // Selecting by code, without a click, already sets the drive and the page.
        m_tree->topLevelItem(1)->child(2)->setSelected(true);
        QCOMPARE(m_frame->m_nCurInverter, 1);
        QCOMPARE(m_frame->m_nCurPage, 2);
        m_frame->m_nCurInverter = 0;
        m_frame->m_nCurPage = 3;
        m_frame->m_nCurGroup = 4;
        // The rebuild drops the selection and leaves the frame's fields as they were set just
        // above.
        m_tree->FillTree();
        QCOMPARE(m_tree->selectedItems().size(), 0);
        m_tree->clearFocus();
        m_tree->setFocus();
        QApplication::processEvents();
        QCOMPARE(m_frame->m_nCurInverter, 0);
        QCOMPARE(m_frame->m_nCurPage, 3);
        QCOMPARE(m_frame->m_nCurGroup, 4);
    }

    void listColumnsPerPageAndResize()
    {
        AddDrive(*m_frame, "A", 0x1101);
        // The column widths below are fractions of this viewport width.
        const int w = m_list->viewport()->width();
        // Record mode 1 on the monitoring page.
        m_list->RefreshList();
        QCOMPARE(Titles(*m_list), (QStringList{"recording time", "output frequency", "output current",
                                               "output voltage", "bus voltage", "setting frequency",
                                               "working condition"}));
        // Column 1 gets an eighth of the width and column 0 one and a half eighths; with w at 848
        // that is 106 and 159.
        QCOMPARE(Widths(*m_list)[1], w / 8);
        QCOMPARE(Widths(*m_list)[0], static_cast<int>(w * 1.5 / 8));
        // One row, already selected, with the selection mark on it.
        QCOMPARE(m_list->rowCount(), 1);
        QVERIFY(m_list->item(0, 0)->isSelected());
        QCOMPARE(m_list->GetSelectionMark(), 0);
        // The series data page: two columns, the others keep their titles.
        m_frame->m_nCurPage = PageSpecification;
        m_list->RefreshList();
        QCOMPARE(Titles(*m_list).mid(0, 3), (QStringList{"project", "project discription", "output current"}));
        // Column 0 is fixed at 150, column 1 takes the rest, and the other five are hidden.
        QCOMPARE(Widths(*m_list), (QList<int>{150, w - 150, 0, 0, 0, 0, 0}));
        QCOMPARE(m_list->rowCount(), 13);
        // The last of the 13 rows; its text begins with a space.
        QCOMPARE(Cell(*m_list, 12, 0), QString(" IP protect"));
        // A resize sets the widths again and leaves the rows alone.
        m_list->resize(m_list->width() - 100, m_list->height());
        // processEvents lets the resize event reach the list, which then sets the widths again.
        QApplication::processEvents();
        const int w2 = m_list->viewport()->width();
        QCOMPARE(Widths(*m_list)[1], w2 - 150);
        QCOMPARE(m_list->rowCount(), 13);
        // Overview mode.
        m_frame->m_nCurPage = PageMonitor;
        // With record mode off the list shows the overview: one row per drive, with the drive name
        // in column 0.
        m_frame->m_bRecordMode = 0;
        m_list->RefreshList();
        QCOMPARE(Titles(*m_list)[0], QString("equipment name"));
        QCOMPARE(Widths(*m_list)[5], 150);
        QCOMPARE(Widths(*m_list)[6], 0);
        QCOMPARE(Cell(*m_list, 0, 0), QString("A"));
        QCOMPARE(m_list->palette().color(QPalette::Text), QColor(85, 116, 185));
    }

    // With no drive, any page builds no rows; removing the only drive empties the list but keeps
    // its column titles.
    void listEmptiesWithoutADrive()
    {
        m_list->RefreshList();
        QCOMPARE(m_list->rowCount(), 0);
        AddDrive(*m_frame, "A", 0x1101);
        m_frame->m_nCurPage = PageMotor;
        m_list->RefreshList();
        QCOMPARE(m_list->rowCount(), 10);
        const QStringList titles = Titles(*m_list);
        m_frame->RemoveInverterAt(0);
        m_list->RefreshList();
        QCOMPARE(m_list->rowCount(), 0);
        QCOMPARE(Titles(*m_list), titles);
    }

    void parameterPageAndEditDialog()
    {
        CStandInfo& d = AddDrive(*m_frame, "A", 0x1101);
        // Raw 1105 at group 0, index 5, shown as 1.105.
        d.SetParamRaw(1105, 0, 5);  // F0-05, three decimals
        m_frame->m_nCurPage = PageParameters;
        m_frame->m_nCurGroup = 0;
        m_list->RefreshList();
        QCOMPARE(m_list->rowCount(), 16);
        QCOMPARE(Cell(*m_list, 5, 1), QString("F0-05"));
        QCOMPARE(Cell(*m_list, 5, 2), QString("1.105"));
        QCOMPARE(Cell(*m_list, 5, 3), QString("30"));
        QCOMPARE(Cell(*m_list, 15, 2), QString("*****"));
        QCOMPARE(Cell(*m_list, 14, 3), QString("-----"));

        // A double click with no row selected since the build opens nothing.
        m_list->OnDblclk();
        // A row must be selected after the build; OnDblclk alone opens no dialog.
        QVERIFY(m_list->GetAmendDialog() == nullptr);

        const QRect cell = m_list->visualRect(m_list->model()->index(5, 0));
        // The click selects row 5, and the double click opens the edit dialog for it and sets
        // m_nEditParam to that row.
        QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(m_list->viewport(), Qt::LeftButton, {}, cell.center());
        CDataAmend* dlg = m_list->GetAmendDialog();
        QVERIFY(dlg != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(dlg));
        QCOMPARE(m_frame->m_nEditParam, 5);
        QCOMPARE(dlg->windowTitle(), QString("Parameter rectifying"));
        QTableWidget* rows = dlg->GetList();
        QCOMPARE(Cell(*rows, 0, 0), QString("Function"));
        QCOMPARE(Cell(*rows, 1, 0), QString("Fange "));
        QCOMPARE(Cell(*rows, 0, 1), QString::fromStdString(d.GetParamName(0, 5)));
        // The range uses a full-width tilde, hence fromUtf8.
        QCOMPARE(Cell(*rows, 1, 1), QString::fromUtf8("0～30"));
        QCOMPARE(Cell(*rows, 2, 1), QString("1.105"));
        QCOMPARE(Cell(*rows, 3, 1), QString("Null"));
        QCOMPARE(dlg->GetUnitStatic()->text(), QString());
        // The value edit takes the focus once the dialog is shown.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg->GetValueEdit()));
        QVERIFY(dlg->grab().save(ArtifactPath("views_data_amend.png")));

        // While it is open the frame moves on: the list is rebuilt for another group.
        m_frame->m_nCurGroup = 1;
        // Both the frame's group and its edited row change under the open dialog; the checks
        // further down show the value still goes to group 0, index 5.
        m_frame->m_nEditParam = 0;
        m_list->RefreshList();

        // Not a number: the box, the dialog stays, nothing changes.
        for (const char* text : {"abc", "1,5", "12abc"}) {
            // "1,5" and "12abc" show that a comma or trailing letters make the text not a number.
            dlg->GetValueEdit()->setText(text);
            QTest::mouseClick(dlg->GetOkButton(), Qt::LeftButton);
            QMessageBox* box = VisibleBox();
            QVERIFY(box != nullptr);
            QCOMPARE(box->text(), QString("operation fail! The data is not a number."));
            QCOMPARE(box->windowTitle(), QString("Error"));
            QCOMPARE(box->icon(), QMessageBox::Critical);
            // The dialog stays open after the box, unlike the refusals in the next test.
            CloseBoxes();
            QVERIFY(dlg->isVisible());
            QCOMPARE(d.GetParam(0, 5), 1105);
            QCOMPARE(d.GetParamWriteCount(), 0);
        }
        // A number: stored in the parameter edited, queued, closed.
        dlg->GetValueEdit()->setText("2.25");
        // Enter confirms; 2.25 with three decimals is stored raw as 2250.
        QTest::keyClick(dlg->GetValueEdit(), Qt::Key_Return);
        QTRY_VERIFY(m_list->GetAmendDialog() == nullptr);
        QVERIFY(VisibleBox() == nullptr);
        QCOMPARE(d.GetParam(0, 5), 2250);
        // Group 1, index 0, where the frame moved to, is untouched.
        QCOMPARE(d.GetParam(1, 0), 0);
        ParamWrite w;
        // One write is queued, for the edited parameter.
        QVERIFY(d.GetNextParamWrite(w));
        QCOMPARE(w.nGroup, 0);
        QCOMPARE(w.nIndex, 5);
        QCOMPARE(w.nValue, 2250);
        QCOMPARE(m_frame->m_nWriteValue, 2250);
    }

    void editRefusalsCloseWithTheirBox_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QString>("message");
        // Row 14 is read only, row 6 is refused while the drive runs, and row 5 refuses 30.001
        // because its range ends at 30. Blank text closes the dialog with no box at all.
        QTest::newRow("read only") << 14 << "1" << false << "operation fail! The parameter is read only.";
        QTest::newRow("running") << 6 << "50" << true << "operation fail! The parameter is unchangeable in running.";
        QTest::newRow("out of range") << 5 << "30.001" << false << "operation fail! The data is out of range.";
        QTest::newRow("empty") << 5 << "  " << false << "";
    }

    void editRefusalsCloseWithTheirBox()
    {
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(bool, running);
        QFETCH(QString, message);
        CStandInfo& d = AddDrive(*m_frame, "A", 0x1101);
        // SW_RUNNING in the first status word marks the drive as running.
        if (running) d.m_nStatus[0] |= SW_RUNNING;
        // Each row's stored value starts at raw 77, so any write would show.
        d.SetParamRaw(77, 0, row);
        m_frame->m_nCurPage = PageParameters;
        m_list->RefreshList();
        m_list->selectRow(row);
        m_list->OnDblclk();
        CDataAmend* dlg = m_list->GetAmendDialog();
        QVERIFY(dlg != nullptr);
        dlg->GetValueEdit()->setText(text);
        dlg->GetOkButton()->click();
        // Every refusal closes the dialog along with its box, unlike a text that is not a number.
        QTRY_VERIFY(m_list->GetAmendDialog() == nullptr);
        QMessageBox* box = VisibleBox();
        if (message.isEmpty()) {
            QVERIFY(box == nullptr);
        } else {
            QVERIFY(box != nullptr);
            QCOMPARE(box->text(), message);
            QCOMPARE(box->windowTitle(), QString("Error"));
        }
        // The stored value and the write queue stay untouched in all rows.
        QCOMPARE(d.GetParam(0, row), 77);
        QCOMPARE(d.GetParamWriteCount(), 0);
    }

    // The access code typed for Fn-00 of a QM250 drive opens its factory group
    // once the list is built again.
    void factoryGroupOpensWithItsCode()
    {
        // With ident 0x1104, group 13 shows only Fn-00 until the code is typed.
        CStandInfo& d = AddDrive(*m_frame, "A", 0x1104);
        m_frame->m_nCurPage = PageParameters;
        m_frame->m_nCurGroup = 13;
        m_list->RefreshList();
        QCOMPARE(m_list->rowCount(), 1);
        QCOMPARE(Cell(*m_list, 0, 1), QString("Fn-00"));
        QCOMPARE(Cell(*m_list, 0, 2), QString("*****"));
        m_list->selectRow(0);
        m_list->OnDblclk();
        CDataAmend* dlg = m_list->GetAmendDialog();
        QVERIFY(dlg != nullptr);
        // The dialog hides the stored code too.
        QCOMPARE(Cell(*dlg->GetList(), 2, 1), QString("*****"));
        QCOMPARE(Cell(*dlg->GetList(), 1, 1), QString::fromUtf8("0～9999"));
        dlg->GetValueEdit()->setText("7391");
        dlg->GetOkButton()->click();
        QTRY_VERIFY(m_list->GetAmendDialog() == nullptr);
        QCOMPARE(d.GetParam(13, 0), 7391);
        m_list->RefreshList();
        // Rebuilding the same group keeps its one row.
        QCOMPARE(m_list->rowCount(), 1);  // not before a rebuild
        // Leaving the group and coming back builds it with all its rows.
        m_frame->m_nCurGroup = 12;
        m_list->RefreshList();
        m_frame->m_nCurGroup = 13;
        m_list->RefreshList();
        QCOMPARE(m_list->rowCount(), d.GetGroupSize(13));
    }

    void cancelChangesNothing()
    {
        CStandInfo& d = AddDrive(*m_frame, "A", 0x1101);
        m_frame->m_nCurPage = PageParameters;
        m_list->RefreshList();
        m_list->selectRow(5);
        m_list->OnDblclk();
        CDataAmend* dlg = m_list->GetAmendDialog();
        QVERIFY(dlg != nullptr);
        dlg->GetValueEdit()->setText("3");
        // Escape cancels, and the typed value goes nowhere.
        QTest::keyClick(dlg, Qt::Key_Escape);
        QTRY_VERIFY(m_list->GetAmendDialog() == nullptr);
        // Nothing was stored at row 5, so it stays at 0.
        QCOMPARE(d.GetParam(0, 5), 0);
        QCOMPARE(d.GetParamWriteCount(), 0);
    }
};

// Builds the application and runs each slot between init and cleanup; the moc include serves the
// Q_OBJECT class declared in this file.
QTEST_MAIN(ViewsWidgetTest)
#include "views_widget_test.moc"
