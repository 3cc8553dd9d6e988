// The tab host's pages against the simulated line: the information page shows
// the current drive as the drive reports itself; the control page runs,
// reverses and stops a drive under each control authority; a delay counts
// down and fires; the tab host expands and collapses.
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "Artifacts.h"
#include "E2ESupport.h"
#include "SimProcess.h"
#include "app/ui/MainFrm.h"
#include "app/ui/StaticSplitter.h"
#include "controls/ui/FloatEdit.h"
#include "controls/ui/RoundButton.h"
#include "link/PortMap.h"
#include "link/ui/Tab1.h"
#include "views/ui/KestravParts.h"
#include "views/ui/ManageView.h"
#include "views/ui/Tab2.h"

namespace {

// One simulated drive: the bus address it answers on, the identity word passed to the simulator,
// and the series text that the information page and the drive's name are expected to show.
struct SimDrive {
    int address;
    int identity;
    const char* series;
};
// Each entry becomes a "--drive ADDRESS:0xIDENT" simulator argument and a drive added to the frame
// in this order, so index i of m_pInverter is kDrives[i].
const SimDrive kDrives[] = {{1, 0x1101, "QM25"}, {2, 0x1103, "QM150"}, {3, 0x1104, "QM250"}};

constexpr int kStatusReg = 0x3210;
// Status bits the tests mask out of kStatusReg. Forward running has both bits set; reverse running
// has only kSW_RUNNING set.
constexpr int kSW_RUNNING = 0x0004;
constexpr int kSW_FORWARD = 0x4000;

}  // namespace

// One simulator and one main frame are shared by every test. QtTest runs the slots in declaration
// order, so later tests start from the tab, lock and current-drive state that earlier ones leave
// behind.
class PagesE2E : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void tabHostExpandsAndCollapses();
    void informationPageShowsTheCurrentDrive();
    void frequenciesAbove327HzShowAndRecordUnsigned();
    void controlPageUnderEachAuthority_data();
    void controlPageUnderEachAuthority();
    void aDelayedRunCountsDownAndFires();

private:
    // qobject_cast yields null if the manage view is not a CManageView.
    CManageView* Host() const { return qobject_cast<CManageView*>(m_frame->GetViews().pManageView); }
    CTab2* Control() const { return Host()->GetControlPage(); }
    // Reads the value column (column 1) of the information list at the given row.
    QString InfoCell(int row) const { return Host()->GetInfoPage()->GetInfoList()->item(row, 1)->text(); }
    // Returns -1 when the simulator gives back no word, so comparisons with expected values fail
    // instead of indexing an empty vector.
    int SimWord(int address, int reg) const
    {
        const std::vector<int> w = m_sim.Get(address, reg, 1);
        return w.empty() ? -1 : w[0];
    }
    // Clicks the tab's centre as a user would, so the host's own click handling runs, including
    // the toggle that collapses the strip when the selected tab is clicked again.
    void ClickTab(int index)
    {
        QTabBar* bar = Host()->GetTabControl();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    QStringList VisibleBoxTexts() const
    {
        QStringList texts;
        // Boxes are found as children of the frame, so only notices parented to the frame are
        // seen.
        for (auto* box : m_frame->findChildren<QMessageBox*>())
            if (box->isVisible()) texts << box->text();
        return texts;
    }
    void CloseBoxes()
    {
        // Presses Ok on each visible box to dismiss it.
        for (auto* box : m_frame->findChildren<QMessageBox*>())
            if (box->isVisible()) box->button(QMessageBox::Ok)->click();
    }

    // mutable lets the const helper SimWord call into the simulator.
    mutable SimProcess m_sim;
    std::unique_ptr<CKestravParts> m_parts;
    std::unique_ptr<CMainFrame> m_frame;
};

void PagesE2E::initTestCase()
{
#ifndef KX_DRIVESIM
    // Without a built simulator the whole suite is skipped.
    QSKIP("drivesim is not built");
#else
    QStringList args = {"--baud", "115200"};
    for (const SimDrive& d : kDrives)
        args << "--drive" << QString("%1:0x%2").arg(d.address).arg(d.identity, 4, 16, QChar('0'));
    QVERIFY2(m_sim.Start(KX_DRIVESIM, args), m_sim.Error().c_str());
    // COM1 is mapped to the simulator's line, which is why the information page later shows
    // "COM1".
    PortMap::Active().Set(1, m_sim.Path());

    m_parts = std::make_unique<CKestravParts>();
    m_frame = std::make_unique<CMainFrame>(m_parts.get());
    m_frame->showNormal();
    m_frame->resize(1200, 800);
    m_frame->m_CommSet.strBaud = "115200";
    m_frame->m_bReopenPort = 1;
    // Setting the baud and then m_bReopenPort makes the frame open the port; the frame is given up
    // to 5 s to report it open.
    QTRY_COMPARE_WITH_TIMEOUT(m_frame->m_bPortOK, uint8_t(1), 5000);

    // The drives as the bus scan adds them: the identification words are
    // the drives' own registers 0x320A-0x320F.
    for (const SimDrive& s : kDrives) {
        const std::vector<int> ident = m_sim.Get(s.address, 0x320A, 6);
        QCOMPARE(int(ident.size()), 6);
        QVERIFY(m_frame->AddInverter(std::string(s.series) + " drive"));
        // The drive just added is the last one, at m_nInverterCount - 1.
        CStandInfo& d = *m_frame->m_pInverter[m_frame->m_nInverterCount - 1];
        d.m_nAddress = s.address;
        for (int i = 0; i < 6; ++i)
            d.m_nIdent[i] = static_cast<int16_t>(ident[static_cast<size_t>(i)]);
        d.m_bReqMonitor = 1;
        d.m_bReqControlBlock = 1;
        d.m_bReqUpload = 1;
    }
    // Waits up to 60 s until all three drives have finished loading their parameters, so that
    // every test starts with populated drives.
    QTRY_VERIFY_WITH_TIMEOUT(m_frame->m_pInverter[0]->m_bParamsLoaded == 1 &&
                                 m_frame->m_pInverter[1]->m_bParamsLoaded == 1 &&
                                 m_frame->m_pInverter[2]->m_bParamsLoaded == 1,
                             60000);
#endif
}

void PagesE2E::cleanupTestCase()
{
    m_frame.reset();
    m_parts.reset();
}

void PagesE2E::tabHostExpandsAndCollapses()
{
    CManageView* host = Host();
    CStaticSplitter* inner = m_frame->GetInnerSplitter();
    QTabBar* bar = host->GetTabControl();
    QCOMPARE(bar->count(), 3);
    const QStringList tabs = {"Information", "Control", "Wave shape"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(bar->tabText(i), tabs[i]);
        QCOMPARE(bar->tabToolTip(i), tabs[i]);
    }
    // The host starts collapsed with m_nLastSel 3, which is outside the tab indices 0 to 2.
    QVERIFY(host->GetState().m_bCollapsed);
    QCOMPARE(host->GetState().m_nLastSel, 3);
    QVERIFY(host->GetInfoPage()->isVisible());
    QVERIFY(!Control()->isVisible());
    // The combined height of splitter panes 1 and 2. Expanding shares it out again: for example,
    // with 600 px the control tab gives pane 1 420 px (70%) and the information tab gives 450 px
    // (75%).
    const int shared = inner->sizes()[1] + inner->sizes()[2];

    ClickTab(1);
    QVERIFY(!host->GetState().m_bCollapsed);
    QVERIFY(Control()->isVisible());
    QVERIFY(!host->GetInfoPage()->isVisible());
    QCOMPARE(inner->sizes()[1], static_cast<int>(shared * 0.7));
    QVERIFY(m_frame->m_bControlShown);

    ClickTab(1);
    QVERIFY(host->GetState().m_bCollapsed);
    // Collapsed, pane 2 keeps just 22 px for the tab strip.
    QCOMPARE(inner->sizes()[2], 22);
    QCOMPARE(m_frame->m_bInfoShown + m_frame->m_bControlShown + m_frame->m_bWaveShown, 0);
    QVERIFY(Control()->isVisible());  // the page last shown stays in the strip

    ClickTab(0);
    QVERIFY(!host->GetState().m_bCollapsed);
    QVERIFY(host->GetInfoPage()->isVisible());
    QCOMPARE(inner->sizes()[1], static_cast<int>(shared * 0.75));
}

void PagesE2E::informationPageShowsTheCurrentDrive()
{
    if (Host()->GetState().m_bCollapsed || !Host()->GetInfoPage()->isVisible()) ClickTab(0);
    for (int i = 0; i < 3; ++i) {
        // Switching m_nCurInverter is enough for the page to follow; QTRY waits for the refresh,
        // and the remaining cells are then read directly.
        m_frame->m_nCurInverter = i;
        const SimDrive& s = kDrives[i];
        QTRY_COMPARE(InfoCell(0), QString(s.series));
        QCOMPARE(InfoCell(1), QStringLiteral("7.5KW"));
        QCOMPARE(InfoCell(2), QStringLiteral("400V"));
        QCOMPARE(InfoCell(3), QStringLiteral("1.00"));
        QCOMPARE(InfoCell(5), QString(s.series) + " drive");
        QCOMPARE(InfoCell(6), QStringLiteral("Modbus RTU"));
        QCOMPARE(InfoCell(7), QString::number(s.address));
        QCOMPARE(InfoCell(8), QStringLiteral("COM1"));
        QCOMPARE(InfoCell(9), QStringLiteral("115200"));
        QTRY_COMPARE(InfoCell(11), QStringLiteral("normal standby"));
        QCOMPARE(InfoCell(13), QStringLiteral("0.00Hz"));
        QCOMPARE(InfoCell(17), QStringLiteral("shut"));
        QCOMPARE(InfoCell(19), QStringLiteral("no"));
    }
    // A monitored value the drive reports shows within a poll.
    QCOMPARE(m_sim.Command("set 3 " + std::to_string(0x3217) + " 3800"), std::string("ok"));
    QTRY_COMPARE(InfoCell(14), QStringLiteral("380.0V"));
    // "release" ends the forced value. After "release 1" further down, the frequency returns to
    // 0.00Hz.
    QCOMPARE(m_sim.Command("release 3"), std::string("ok"));
    QVERIFY(m_frame->grab().save(ArtifactPath("pages_info_qm250.png")));
    // Restores drive 0 as current for the tests that follow.
    m_frame->m_nCurInverter = 0;
}

// A drive turning at 400.00 Hz reports the word 40000, which the record holds
// sign-extended: the information page and the CSV record still read 400.00.
void PagesE2E::frequenciesAbove327HzShowAndRecordUnsigned()
{
    if (Host()->GetState().m_bCollapsed || !Host()->GetInfoPage()->isVisible()) ClickTab(0);
    m_frame->m_nCurInverter = 0;  // QM25, address 1
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("qm25.csv");
    CStandInfo& d = *m_frame->m_pInverter[0];
    d.m_Setting.m_strRecordFile = path.toStdString();
    d.m_Setting.m_bSaveRecord = 1;
    const int interval = m_frame->m_nFileInterval;
    // An interval of 1 makes records get written quickly; the saved value is restored before the
    // test ends.
    m_frame->m_nFileInterval = 1;

    QCOMPARE(m_sim.Command("set 1 0x3211 40000"), std::string("ok"));
    // 40000 is above 32767, so as int16 it would read -25536. Both the output (cell 13) and
    // setting (cell 12) frequencies must show 400.00Hz.
    QCOMPARE(m_sim.Command("set 1 0x3214 40000"), std::string("ok"));
    QTRY_COMPARE_WITH_TIMEOUT(InfoCell(13), QStringLiteral("400.00Hz"), 3000);
    QCOMPARE(InfoCell(12), QStringLiteral("400.00Hz"));
    QVERIFY(m_frame->grab().save(ArtifactPath("pages_info_400hz.png")));
    // Stamp, output frequency, current, voltage, setting frequency.
    const QRegularExpression line("^ \\S+ \\S+, 400\\.00, [^,]+, [^,]+, 400\\.00, ");
    // Retries for up to 5 s; on failure the file's contents are printed.
    QTRY_VERIFY2_WITH_TIMEOUT(!Lines(ReadFile(path)).filter(line).isEmpty(), qPrintable(ReadFile(path).c_str()), 5000);

    d.m_Setting.m_bSaveRecord = 0;
    m_frame->m_nFileInterval = interval;
    QCOMPARE(m_sim.Command("release 1"), std::string("ok"));
    QTRY_COMPARE_WITH_TIMEOUT(InfoCell(13), QStringLiteral("0.00Hz"), 3000);
}

void PagesE2E::controlPageUnderEachAuthority_data()
{
    // "lock" is the index of the authority radio button clicked; the two flags state whether
    // run/stop and the frequency reference should be enabled under it.
    QTest::addColumn<int>("lock");
    QTest::addColumn<bool>("runStop");
    QTest::addColumn<bool>("frequency");
    QTest::newRow("allow all") << 0 << true << true;
    QTest::newRow("prohibit all") << 1 << false << false;
    QTest::newRow("frequency only") << 2 << false << true;
    QTest::newRow("run/stop only") << 3 << true << false;
}

void PagesE2E::controlPageUnderEachAuthority()
{
    QFETCH(int, lock);
    QFETCH(bool, runStop);
    QFETCH(bool, frequency);
    if (Host()->GetState().m_bCollapsed || !Control()->isVisible()) ClickTab(1);
    QVERIFY(Control()->isVisible());
    m_frame->m_nCurInverter = 0;
    constexpr int address = 1;  // QM25
    CStandInfo& d = *m_frame->m_pInverter[0];
    CTab2* page = Control();
    page->GetRadio(lock)->click();
    // The radio index is stored as the frame's control lock unchanged.
    QCOMPARE(m_frame->m_nControlLock, lock);

    // The frequency reference: typed and committed with Enter.
    QTRY_COMPARE(page->GetFrequencyEdit()->isEnabled(), frequency);
    QTRY_COMPARE(page->GetButton(PageCommand::Fwd)->isEnabled(), runStop);
    QCOMPARE(page->GetButton(PageCommand::Rev)->isEnabled(), runStop);
    // For lock 0 the target is 1000, typed as "10"; for lock 2 it is 2000, typed as "20". The
    // drive's register 0x3201 must then hold the target in hundredths of a hertz.
    const int target = 1000 + 500 * lock;
    if (frequency) {
        page->GetFrequencyEdit()->setFocus();
        // selectAll makes the typed digits replace the old value.
        page->GetFrequencyEdit()->selectAll();
        QTest::keyClicks(page->GetFrequencyEdit(), QString::number(target / 100));
        QTest::keyClick(page->GetFrequencyEdit(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(SimWord(address, 0x3201), target, 3000);
    }
    if (!runStop) {
        // Refused buttons cannot be pressed; the drive stays as it is.
        QTest::mouseClick(page->GetButton(PageCommand::Fwd), Qt::LeftButton);
        // A fixed wait, because the check is that nothing happens.
        QTest::qWait(500);
        QCOMPARE(SimWord(address, kStatusReg) & kSW_RUNNING, 0);
        QVERIFY(VisibleBoxTexts().isEmpty());
        // Free-run stop and the fault reset are never refused.
        QCOMPARE(m_sim.Command("fault 1 2"), std::string("ok"));
        QTRY_VERIFY_WITH_TIMEOUT(page->GetButton(PageCommand::Reset)->isEnabled(), 3000);
        QTest::mouseClick(page->GetButton(PageCommand::Reset), Qt::LeftButton);
        // Status bit 0x0008 must clear on the drive and the frame must no longer see a fault.
        QTRY_VERIFY_WITH_TIMEOUT(!d.IsFault() && (SimWord(address, kStatusReg) & 0x0008) == 0, 3000);
        QTRY_VERIFY(!page->GetButton(PageCommand::Reset)->isEnabled());
        CloseBoxes();  // the frame's fault notice
        // Authorities without run/stop end here; the run, reverse and stop sequence below needs
        // enabled buttons.
        return;
    }
    // FWD runs the drive forward.
    QTest::mouseClick(page->GetButton(PageCommand::Fwd), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT((SimWord(address, kStatusReg) & (kSW_RUNNING | kSW_FORWARD)) == (kSW_RUNNING | kSW_FORWARD),
                             3000);
    QTRY_VERIFY_WITH_TIMEOUT(page->GetButton(PageCommand::Stop)->isEnabled(), 3000);
    QVERIFY(page->GetButton(PageCommand::EmStop)->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(d.GetOutFrequency() > 0, 3000);
    QVERIFY(page->GetStopDelayCheck()->isEnabled());
    // While running, only the stop delay can be armed.
    QVERIFY(!page->GetRunDelayCheck()->isEnabled());
    if (lock == 0)
        QVERIFY(m_frame->grab().save(ArtifactPath("pages_control_running.png")));
    // REV reverses it.
    QTest::mouseClick(page->GetButton(PageCommand::Rev), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT((SimWord(address, kStatusReg) & (kSW_RUNNING | kSW_FORWARD)) == kSW_RUNNING, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(InfoCell(11), QStringLiteral("run at reverse"), 3000);
    // STOP stops it.
    QTest::mouseClick(page->GetButton(PageCommand::Stop), Qt::LeftButton);
    // Stopping can take longer than starting, so the timeout is 10 s.
    QTRY_VERIFY_WITH_TIMEOUT((SimWord(address, kStatusReg) & kSW_RUNNING) == 0, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!page->GetButton(PageCommand::Stop)->isEnabled(), 3000);
    QVERIFY(VisibleBoxTexts().isEmpty());
}

void PagesE2E::aDelayedRunCountsDownAndFires()
{
    if (Host()->GetState().m_bCollapsed || !Control()->isVisible()) ClickTab(1);
    CTab2* page = Control();
    page->GetRadio(0)->click();
    // Uses the second drive, at bus address 2.
    m_frame->m_nCurInverter = 1;  // QM150
    constexpr int address = 2;
    CStandInfo& d = *m_frame->m_pInverter[1];
    QTRY_VERIFY(page->GetRunDelayCheck()->isEnabled());
    // Clicks 8 px from the left edge at half height, where the check box's indicator sits.
    QTest::mouseClick(page->GetRunDelayCheck(), Qt::LeftButton, {}, QPoint(8, page->GetRunDelayCheck()->height() / 2));
    QCOMPARE(d.m_Setting.m_bRunDelay, 1);
    QLineEdit* edit = page->GetRunDelayEdit();
    QVERIFY(edit->isEnabled());
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "1");
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(d.m_Setting.m_nRunDelay, 1);
    QTest::mouseClick(page->GetButton(PageCommand::Fwd), Qt::LeftButton);
    // The one minute typed becomes a 60-second countdown when FWD is pressed; the drive is not
    // started yet.
    QCOMPARE(d.m_Setting.m_nRunCountdown, 60);
    // Shortened for the test: the frame counts down once a second.
    d.m_Setting.m_nRunCountdown = 3;
    // Counting down from 3, the cell shows "2second" after about a second.
    QTRY_COMPARE_WITH_TIMEOUT(InfoCell(17), QStringLiteral("2second"), 3000);
    QTRY_COMPARE_WITH_TIMEOUT(d.m_strCondition, std::string("start aferte 1 seconds"), 3000);
    // With one second left, the drive must still be stopped.
    QCOMPARE(SimWord(address, kStatusReg) & kSW_RUNNING, 0);
    QTRY_VERIFY_WITH_TIMEOUT((SimWord(address, kStatusReg) & kSW_RUNNING) != 0, 5000);
    QTRY_COMPARE(InfoCell(17), QStringLiteral("shut"));
    // The start disarms the delays of this drive: the minutes read 0, both
    // boxes are clear and only the stop delay can be armed.
    QTRY_COMPARE_WITH_TIMEOUT(edit->text(), QStringLiteral("0"), 3000);
    QCOMPARE(d.m_Setting.m_bRunDelay, 0);
    QVERIFY(!page->GetRunDelayCheck()->isChecked());
    QVERIFY(!page->GetRunDelayCheck()->isEnabled());
    QVERIFY(page->GetStopDelayCheck()->isEnabled());
    // A QM150 that runs keeps EM-STOP off.
    QVERIFY(page->GetButton(PageCommand::Stop)->isEnabled());
    // Unlike the QM25 in the previous test, this running drive leaves EM-STOP disabled.
    QVERIFY(!page->GetButton(PageCommand::EmStop)->isEnabled());
    QTest::mouseClick(page->GetButton(PageCommand::Stop), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT((SimWord(address, kStatusReg) & kSW_RUNNING) == 0, 10000);
    QVERIFY(VisibleBoxTexts().isEmpty());
}

// Generates main(), which creates the application object and runs every slot in declaration order.
QTEST_MAIN(PagesE2E)
#include "pages_e2e_test.moc"
