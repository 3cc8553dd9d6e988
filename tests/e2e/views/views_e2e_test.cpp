// The drive tree, the list view's pages and the parameter edit dialog in the
// program's main window against the simulated drive line: three drives of
// the three series with a parameter set are found and uploaded; the tree
// chooses the drive that Run starts, the pages show the drives' values, and
// an edit made in the dialog reaches the drive.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

#include "Artifacts.h"
#include "FrameDriving.h"
#include "SimProcess.h"
#include "app/CommandIds.h"
#include "app/ui/FrameSupervision.h"
#include "app/ui/Guide2.h"
#include "app/ui/Guide3.h"
#include "app/ui/MainFrm.h"
#include "link/PortMap.h"
#include "views/ui/DataAmend.h"
#include "views/ui/KestravParts.h"
#include "views/ui/KestravView.h"
#include "views/ui/LeftView.h"

namespace {

// Address, identity word (series in the low byte), output frequency and
// current of each drive on the line.
struct SimDrive {
    int address;
    int identity;
    int outFreq;
    int current;
    const char* series;
};

// The tests use the same number to index this table and m_pInverter, so the entries are in
// ascending address order, which is the order the scan adds drives in. Output frequency is in
// hundredths of a hertz and current in tenths of an ampere: 1234 shows as "12.34 (Hz)" and 56 as
// "5.6 (A)".
const SimDrive kDrives[] = {
    {3, 0x1101, 1234, 56, "QM25"},
    {4, 0x1103, 2500, 123, "QM150"},
    {7, 0x1104, 4000, 77, "QM250"},
};

// The first visible top-level message box, or null. The slots use it to check that a scan or an
// edit raised no error box.
QMessageBox* VisibleBox()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible()) return box;
    return nullptr;
}

// Gives an empty string for a cell that has no item, so a QTRY poll can run while the list is
// being rebuilt without dereferencing null.
QString Cell(const QTableWidget& list, int row, int column)
{
    const QTableWidgetItem* item = list.item(row, column);
    return item != nullptr ? item->text() : QString();
}

}  // namespace

// All slots share one simulator and one main window. The selected drive, the list interval and the
// record mode carry over from one slot to the next, and every later slot relies on initTestCase
// having found and uploaded the three drives.
class ViewsE2E : public QObject {
    Q_OBJECT

private:
    SimProcess m_sim;
    QTemporaryDir m_dir;
    CKestravParts m_parts;
    // Built in initTestCase only after the port map points at the simulator, and reset in
    // cleanupTestCase.
    std::unique_ptr<CMainFrame> m_frame;

    CLeftView* Tree() const { return qobject_cast<CLeftView*>(m_frame->GetViews().pLeftView); }
    CKestravView* List() const { return qobject_cast<CKestravView*>(m_frame->GetViews().pListView); }

    // Reads the status word at 0x3210 straight from the simulator rather than through the program.
    // A failed read gives an empty vector and counts as not running.
    bool SimRunning(int address)
    {
        const std::vector<int> w = m_sim.Get(address, 0x3210, 1);
        return w.size() == 1 && (w[0] & SW_RUNNING) != 0;
    }

    void ClickTreeItem(int drive, std::initializer_list<int> path) { ::ClickTreeItem(Tree(), drive, path); }
    void ClickTool(int command) { ::ClickTool(*m_frame, command); }

    // Waits for the list's next rebuild (the frame's tick does it) and grabs the window.
    void WaitAndGrab(const QString& name, const QString& title, int rows)
    {
        // The header title is checked first because the row count alone could still match the page
        // shown before.
        QTRY_COMPARE_WITH_TIMEOUT(List()->horizontalHeaderItem(0)->text(), title, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(List()->rowCount(), rows, 3000);
        QTest::qWait(250);
        QVERIFY(m_frame->grab().save(ArtifactPath(name)));
    }

private slots:
    void initTestCase()
    {
#ifndef KX_DRIVESIM
        QSKIP("drivesim is not built");
#else
        QVERIFY(m_dir.isValid());
        // The frame is set to the same 115200 below; a different baud would leave the master
        // unable to reach the drives.
        QStringList args = {"--baud", "115200"};
        for (const SimDrive& d : kDrives)
            args << "--drive" << QString("%1:0x%2").arg(d.address).arg(d.identity, 4, 16, QChar('0'));
        QVERIFY2(m_sim.Start(KX_DRIVESIM, args), m_sim.Error().c_str());
        // Register 0x3211 holds the output frequency and 0x3215 the current; the monitoring page
        // must show these values.
        for (const SimDrive& d : kDrives) {
            const std::string a = std::to_string(d.address) + " ";
            QCOMPARE(m_sim.Command("set " + a + std::to_string(0x3211) + " " + std::to_string(d.outFreq)),
                     std::string("ok"));
            QCOMPARE(m_sim.Command("set " + a + std::to_string(0x3215) + " " + std::to_string(d.current)),
                     std::string("ok"));
        }
        PortMap::Active().Set(1, m_sim.Path());

        m_frame = std::make_unique<CMainFrame>(&m_parts);
        m_frame->showNormal();
        m_frame->resize(1400, 860);
        QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
        m_frame->m_CommSet.strBaud = "115200";
        // Asks the frame to open the port on its next tick; the wait below holds until m_bPortOK
        // reports it open.
        m_frame->m_bReopenPort = 1;
        m_frame->GetSupervision()->SetRecordFolder(m_dir.path());
        QTRY_COMPARE_WITH_TIMEOUT(m_frame->m_bPortOK, uint8_t(1), 5000);
        QTest::qWait(300);

        // The wizard scans 1 .. 10 and every naming page is answered.
        CFrameSupervision* sup = m_frame->GetSupervision();
        // Each drive found opens a naming page, which this loop confirms. The loop ends once three
        // drives are listed or after 30 s, whichever comes first.
        QVERIFY(StartScan(*m_frame, 1, 10, true));
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 30000 && m_frame->GetInverterCount() < 3) {
            if (CGuide3* naming = sup->GetGuide3(); naming != nullptr && naming->isVisible()) {
                naming->GetOkButton()->click();
                // Waits for the page to close before polling again, so the same page is not
                // clicked twice.
                QTRY_VERIFY(sup->GetGuide3() == nullptr);
            }
            QTest::qWait(20);
        }
        QCOMPARE(m_frame->GetInverterCount(), 3);
        QTRY_VERIFY_WITH_TIMEOUT(m_frame->m_pInverter[0]->m_bParamsLoaded == 1 &&
                                     m_frame->m_pInverter[1]->m_bParamsLoaded == 1 &&
                                     m_frame->m_pInverter[2]->m_bParamsLoaded == 1,
                                 60000);
        // The uploads can finish while the scan is still probing the addresses above 7, so the
        // scan flag is awaited separately.
        QTRY_VERIFY_WITH_TIMEOUT(m_frame->m_Scan.bScanning == 0, 10000);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(QString::fromStdString(m_frame->m_pInverter[i]->GetSeriesName()), QString(kDrives[i].series));
        QCOMPARE(Tree()->topLevelItemCount(), 3);
        QVERIFY(VisibleBox() == nullptr);
#endif
    }

    void cleanupTestCase() { m_frame.reset(); }

    // Run from the toolbar starts the drive chosen in the tree, and no other.
    void runStartsTheDriveSelectedInTheTree()
    {
        struct Pick {
            int drive;
            std::initializer_list<int> path;
        };
        // Each pick is a drive index and a tree path below that drive. Picking drive 0 through the
        // nested path {3, 4} checks that clicking a deep item also makes its drive current.
        const Pick picks[] = {{1, {}}, {2, {2}}, {0, {3, 4}}};
        for (const Pick& pick : picks) {
            ClickTreeItem(pick.drive, pick.path);
            QCOMPARE(m_frame->m_nCurInverter, pick.drive);
            ClickTool(ID_RUN_INVERTER);
            const int address = kDrives[pick.drive].address;
            QTRY_VERIFY_WITH_TIMEOUT(SimRunning(address), 5000);
            // The pause gives a wrong start on another drive time to show in the simulator before
            // the others are checked.
            QTest::qWait(500);
            for (const SimDrive& other : kDrives)
                if (other.address != address) QVERIFY2(!SimRunning(other.address), qPrintable(QString::number(other.address)));
            ClickTool(ID_STOP_INVERTER);
            QTRY_VERIFY_WITH_TIMEOUT(!SimRunning(address), 5000);
        }
    }

    void pagesShowTheDrivesAndAreGrabbed()
    {
        // The monitoring page of each drive: record rows with its values.
        m_frame->m_nListInterval = 1;
        for (int i = 0; i < 3; ++i) {
            ClickTreeItem(i, {});
            const QString freq = QString::number(kDrives[i].outFreq / 100.0, 'f', 2) + " (Hz)";
            QTRY_COMPARE_WITH_TIMEOUT(Cell(*List(), 0, 1), freq, 4000);
            QTRY_VERIFY_WITH_TIMEOUT(List()->rowCount() >= 2, 4000);
            QCOMPARE(Cell(*List(), 1, 1), freq);
            QCOMPARE(Cell(*List(), 0, 2), QString::number(kDrives[i].current / 10.0, 'f', 1) + " (A)");
            QVERIFY(m_frame->grab().save(ArtifactPath(QString("views_monitor_%1.png").arg(kDrives[i].series))));
        }
        // The overview: one row per drive.
        m_frame->m_bRecordMode = 0;
        WaitAndGrab("views_overview.png", "equipment name", 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(Cell(*List(), i, 0), QString::fromStdString(m_frame->m_pInverter[i]->m_strName));
        m_frame->m_bRecordMode = 1;

        // Expected row counts for each series, in kDrives order.
        const int specRows[3] = {13, 11, 11};
        const int motorRows[3] = {10, 6, 5};
        for (int i = 0; i < 3; ++i) {
            const QString series = kDrives[i].series;
            ClickTreeItem(i, {1});
            WaitAndGrab("views_spec_" + series + ".png", "project", specRows[i]);
            QCOMPARE(Cell(*List(), 0, 0), QString("Rated power"));
            ClickTreeItem(i, {2});
            WaitAndGrab("views_motor_" + series + ".png", "name", motorRows[i]);
            ClickTreeItem(i, {3, 0});
            const int f0 = m_frame->m_pInverter[i]->GetGroupSize(0);
            WaitAndGrab("views_params_" + series + ".png", "function name", f0);
            // The values shown are the drive's own.
            const std::vector<int> words = m_sim.Get(kDrives[i].address, 0x0000, 1);
            QCOMPARE(static_cast<int>(words.size()), 1);
            QCOMPARE(Cell(*List(), 0, 1), QString("F0-00"));
            // The word is shown with two decimals and trailing zeros removed: 500 gives "5.00",
            // then "5"; 1230 gives "12.3".
            QCOMPARE(Cell(*List(), 0, 2), QString::number(words[0] / 100.0, 'f', 2).remove(QRegularExpression("\\.?0+$")));
        }
    }

    // An edit through the dialog lands on the simulated drive.
    void editReachesTheDrive_data()
    {
        QTest::addColumn<int>("drive");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("word");
        QTest::addColumn<QString>("shown");
        // The typed text is scaled by the parameter's decimal places. "1.105" on a three-decimal
        // parameter becomes the word 1105, and "0.53" on a two-decimal one becomes 53.
        QTest::newRow("QM150 F0-00") << 1 << 0 << 0 << "12.34" << 1234 << "12.34";
        QTest::newRow("QM25 F0-05, three decimals") << 0 << 0 << 5 << "1.105" << 1105 << "1.105";
        QTest::newRow("QM250 F0-00") << 2 << 0 << 0 << "0.53" << 53 << "0.53";
    }

    void editReachesTheDrive()
    {
        QFETCH(int, drive);
        QFETCH(int, group);
        QFETCH(int, index);
        QFETCH(QString, typed);
        QFETCH(int, word);
        QFETCH(QString, shown);
        ClickTreeItem(drive, {3, group});
        // Waits until the page has all rows of the group, so the row that is about to be clicked
        // exists.
        QTRY_COMPARE_WITH_TIMEOUT(List()->rowCount(), m_frame->m_pInverter[drive]->GetGroupSize(group), 3000);
        const QRect cell = List()->visualRect(List()->model()->index(index, 0));
        // The single click selects the row; the double-click then opens the amend dialog for it,
        // which GetAmendDialog returns.
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, cell.center());
        CDataAmend* dlg = List()->GetAmendDialog();
        QVERIFY(dlg != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(dlg));
        if (drive == 1) QVERIFY(dlg->grab().save(ArtifactPath("views_e2e_data_amend.png")));
        dlg->GetValueEdit()->setText(typed);
        QTest::mouseClick(dlg->GetOkButton(), Qt::LeftButton);
        QTRY_VERIFY(List()->GetAmendDialog() == nullptr);
        // No box after OK means the value was accepted without an error.
        QVERIFY(VisibleBox() == nullptr);
        // Register address is the group in the high byte and the index in the low byte, so F0-05
        // is 0x0005.
        const int reg = (group << 8) | index;
        QTRY_VERIFY_WITH_TIMEOUT(m_sim.Get(kDrives[drive].address, reg, 1) == std::vector<int>{word}, 5000);
        // Once the drive holds the word, the list must show the value read back in the same format
        // as typed.
        QTRY_COMPARE_WITH_TIMEOUT(Cell(*List(), index, 2), shown, 3000);
        // No other drive got it.
        for (int other = 0; other < 3; ++other)
            if (other != drive) QVERIFY(m_sim.Get(kDrives[other].address, reg, 1) != std::vector<int>{word});
    }
};

QTEST_MAIN(ViewsE2E)
#include "views_e2e_test.moc"
