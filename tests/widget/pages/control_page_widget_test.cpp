// The control page as a user works it: texts, colours and layout, typed and
// slid references, Enter, leaving an edit, a message box taking the focus,
// delays, authority radios, and pictures around the layout's switch point.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QtTest>

#include "Artifacts.h"
#include "LayoutFit.h"
#include "app/ui/MainFrm.h"
#include "app/ui/MessageBoxes.h"
#include "controls/ui/FloatEdit.h"
#include "controls/ui/RoundButton.h"
#include "views/ui/Tab2.h"

namespace {

// Finds visible message boxes among all children of parent; hidden ones that are still alive are
// skipped, so a box already answered is not counted again.
QList<QMessageBox*> OpenBoxes(QWidget* parent)
{
    QList<QMessageBox*> boxes;
    for (auto* box : parent->findChildren<QMessageBox*>())
        if (box->isVisible()) boxes << box;
    return boxes;
}

void CloseBoxes(QWidget* parent)
{
    for (auto* box : OpenBoxes(parent))
        box->button(QMessageBox::Ok)->click();
    // Lets the closes and the focus changes they cause be handled before the test goes on.
    QCoreApplication::processEvents();
}

}  // namespace

// init builds a fresh frame with one drive and a fresh page on it for every test, and cleanup
// tears them down, so no drive state carries over.
class ControlPageTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void textsAndColours();
    void grabsAroundTheSwitchPoint_data();
    void grabsAroundTheSwitchPoint();
    void boxesHoldTheirControls_data();
    void boxesHoldTheirControls();
    void enterCommitsAReference();
    void leavingCommitsAndABoxTakingTheFocusDoesNot();
    void refusedFrequencyIsRestored();
    void sliderClickOnTheChannelCommits();
    void delaysArmAndRefuse();
    void authorityRadiosEnable();

private:
    // The drive that init adds, the first one in the frame.
    CStandInfo& Drive() { return m_frame->m_Inverter[0]; }
    void TypeInto(QLineEdit* edit, const QString& text);
    // The window manager gives the page its activation back when a box closes.
    void ReactivatePage()
    {
        m_page->activateWindow();
        QTRY_VERIFY(m_page->isActiveWindow());
    }

    // Declared before the page, so the page, built on a reference to the frame, is destroyed
    // first.
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<CTab2> m_page;
};

void ControlPageTest::init()
{
    m_frame = std::make_unique<CMainFrame>(nullptr);
    // Both timers are stopped so they do not fire during a test.
    m_frame->GetTimer(1)->stop();
    m_frame->GetTimer(2)->stop();
    QVERIFY(m_frame->AddInverter("Fan 2"));
    Drive().m_nIdent[5] = 0x0101;  // QM25, F0-06 = 50.00 Hz
    // With 50.00 Hz as the limit the page reads references in hundredths: 5000 is the slider
    // maximum and the bound named by the refusal box.
    Drive().SetParamRaw(5000, 0, 6);
    Drive().m_bParamsLoaded = 1;
    // 2500 shows as "25.00" in the edit and as 2500 on the slider, which init waits for.
    Drive().m_nControl[1] = 2500;
    m_page = std::make_unique<CTab2>(*m_frame);
    m_page->resize(420, 600);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    m_page->activateWindow();
    QTRY_VERIFY(m_page->isActiveWindow());
    QTRY_COMPARE(m_page->GetFrequencySlider()->value(), 2500);  // the first tick mirrored the drive
}

void ControlPageTest::cleanup()
{
    // Boxes are closed first so no modal box outlives the page, then the page is reset before the
    // frame it refers to.
    CloseBoxes(m_page.get());
    m_page.reset();
    m_frame.reset();
}

void ControlPageTest::TypeInto(QLineEdit* edit, const QString& text)
{
    // Focus comes from a mouse reason, then selectAll and Delete empty the edit by key, so the
    // page sees user editing rather than setText.
    edit->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(edit->hasFocus());
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void ControlPageTest::textsAndColours()
{
    // Titles are compared exactly as the page sets them, in the order of GetGroupBox's index.
    const QStringList boxes = {"Control authority", "Communication frequency", "Commnunication analog",
                               "Inverter control", "Delay control"};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(m_page->GetGroupBox(i)->title(), boxes[i]);
    QCOMPARE(m_page->GetRadio(0)->text(), QStringLiteral("Allow all control rights"));
    QCOMPARE(m_page->GetRadio(1)->text(), QStringLiteral("Prohibit all control rights"));
    QCOMPARE(m_page->GetRadio(2)->text(), QStringLiteral("Only allow adjusting frequency"));
    QCOMPARE(m_page->GetRadio(3)->text(), QStringLiteral("Only allow run/stop control"));
    QVERIFY(m_page->GetRadio(0)->isChecked());
    const QStringList buttons = {"FWD", "REV", "STOP", "EM-STOP", "FR-STOP", "RESET"};
    for (int i = 0; i < 6; ++i) {
        CRoundButton* b = m_page->GetButton(static_cast<PageCommand>(i));
        QCOMPARE(b->text(), buttons[i]);
        // All six buttons share the same fill colour.
        QCOMPARE(b->m_crFill, ColorRef(0x00FCBDA2));
    }
    QCOMPARE(m_page->GetStopDelayCheck()->text(), QStringLiteral("Stop delay time"));
    QCOMPARE(m_page->GetRunDelayCheck()->text(), QStringLiteral("Run delay time"));
    QCOMPARE(m_page->palette().color(QPalette::Window), QColor(160, 180, 220));
    QCOMPARE(m_page->GetFrequencyEdit()->palette().color(QPalette::Base), QColor(233, 233, 220));
    // A standing drive: only the run delay can be armed, STOP and the like are off.
    QVERIFY(m_page->GetRunDelayCheck()->isEnabled());
    QVERIFY(!m_page->GetStopDelayCheck()->isEnabled());
    QVERIFY(!m_page->GetRunDelayEdit()->isEnabled());
    QVERIFY(m_page->GetButton(PageCommand::Fwd)->isEnabled());
    QVERIFY(!m_page->GetButton(PageCommand::Stop)->isEnabled());
    QVERIFY(!m_page->GetButton(PageCommand::Reset)->isEnabled());
    QCOMPARE(m_page->GetFrequencySlider()->maximum(), 5000);
    QCOMPARE(m_page->GetFrequencySlider()->value(), 2500);
}

void ControlPageTest::grabsAroundTheSwitchPoint_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<bool>("sideBySide");
    QTest::newRow("514") << 514 << false;
    QTest::newRow("515") << 515 << true;
    QTest::newRow("516") << 516 << true;
    QTest::newRow("300") << 300 << false;
}

void ControlPageTest::grabsAroundTheSwitchPoint()
{
    QFETCH(int, w);
    QFETCH(bool, sideBySide);
    // A running forward status enables STOP; the QTRY on STOP waits until the page has taken up
    // that status.
    Drive().m_nStatus[0] = SW_RUNNING | SW_FORWARD;
    m_page->resize(w, 600);
    QTRY_COMPARE(m_page->size(), QSize(w, 600));
    QTRY_VERIFY(m_page->GetButton(PageCommand::Stop)->isEnabled());
    const QRect r0 = m_page->GetRadio(0)->geometry();
    const QRect r1 = m_page->GetRadio(1)->geometry();
    // The first radio below the box's title of 21 px, 1 px lower than 2u; the
    // box as high as 7u where its two rows fit, and grown from 11u to hold the
    // fourth radio where they are three or four.
    QCOMPARE(r0, QRect(10, 31, 250, 20));
    QCOMPARE(r1.top() == r0.top(), sideBySide);
    // 514 gives 499, not over 500, and one radio a row, so 119; 515 gives 500 with radios side by
    // side, so 110; 516 gives 501, over 500, so 70.
    QCOMPARE(m_page->GetGroupBox(0)->height(), w - 15 > 500 ? 70 : sideBySide ? 110 : 119);
    // One picture per width is kept as a test artifact.
    QVERIFY(m_page->grab().save(ArtifactPath(QStringLiteral("control_page_%1.png").arg(w))));
}

void ControlPageTest::boxesHoldTheirControls_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    // The sizes the tab host gives the page in a frame of 1150 x 801, 1200 x 800,
    // 1280 x 800 and 1400 x 900, the page tests' own sizes, and both sides of
    // the switch to two radios a row.
    QTest::newRow("266x585") << 266 << 585;
    QTest::newRow("281x584") << 281 << 584;
    QTest::newRow("305x584") << 305 << 584;
    QTest::newRow("341x659") << 341 << 659;
    QTest::newRow("300x600") << 300 << 600;
    QTest::newRow("420x600") << 420 << 600;
    QTest::newRow("514x600") << 514 << 600;
    QTest::newRow("515x600") << 515 << 600;
    QTest::newRow("516x600") << 516 << 600;
    QTest::newRow("700x480") << 700 << 480;
}

void ControlPageTest::boxesHoldTheirControls()
{
    QFETCH(int, w);
    QFETCH(int, h);
    m_page->resize(w, h);
    QTRY_COMPARE(m_page->size(), QSize(w, h));
    auto* page = m_page.get();
    // Each inner list is matched with the group box at the same index, 0 to 4.
    const QList<QList<QWidget*>> boxed = {
        {page->GetRadio(0), page->GetRadio(1), page->GetRadio(2), page->GetRadio(3)},
        {page->GetFrequencyEdit(), page->GetFrequencySlider()},
        {page->GetAnalogEdit(), page->GetAnalogSlider()},
        {page->GetButton(PageCommand::Fwd), page->GetButton(PageCommand::Rev), page->GetButton(PageCommand::Stop),
         page->GetButton(PageCommand::FrStop), page->GetButton(PageCommand::EmStop),
         page->GetButton(PageCommand::Reset)},
        {page->GetStopDelayCheck(), page->GetStopDelayEdit(), page->GetRunDelayCheck(), page->GetRunDelayEdit()},
    };
    QStringList outside;
    for (int box = 0; box < boxed.size(); ++box) {
        for (QWidget* control : boxed[box]) {
            // OutsideBox returns an empty string when the control fits its box; every misfit is
            // collected so that one failure reports them all.
            const QString out = OutsideBox(*control, *page->GetGroupBox(box));
            if (!out.isEmpty()) outside << out;
        }
    }
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join("; ")));
    // Every radio shows its whole text.
    for (int lock = 0; lock < 4; ++lock) {
        QRadioButton* radio = page->GetRadio(lock);
        // A size hint no wider than the radio means its text is not cut off.
        QVERIFY2(radio->sizeHint().width() <= radio->width(), qPrintable(radio->text()));
    }
}

void ControlPageTest::enterCommitsAReference()
{
    TypeInto(m_page->GetFrequencyEdit(), "0.29");
    QTest::keyClick(m_page->GetFrequencyEdit(), Qt::Key_Return);
    // "0.29" becomes 29 in hundredths, and the changed flag is set.
    QCOMPARE(Drive().m_nControl[1], 29);
    QCOMPARE(Drive().m_bControlChanged, 1);
    QVERIFY(m_page->GetFrequencyEdit()->hasFocus());
    TypeInto(m_page->GetAnalogEdit(), "12.5");
    QTest::keyClick(m_page->GetAnalogEdit(), Qt::Key_Enter);
    QCOMPARE(Drive().m_nControl[2], 1250);
    // 12.5 becomes 1250 and the edit is rewritten with two decimals; QTRY allows the rewrite to
    // come later.
    QTRY_COMPARE(m_page->GetAnalogEdit()->text(), QStringLiteral("12.50"));
    QVERIFY(OpenBoxes(m_page.get()).isEmpty());
}

void ControlPageTest::leavingCommitsAndABoxTakingTheFocusDoesNot()
{
    TypeInto(m_page->GetFrequencyEdit(), "12");
    // A box of the program takes the focus while the user types: nothing is
    // committed.
    QMessageBox* box = OpenMessageBox(m_page.get(), "Somewhere else", "note", QMessageBox::Warning);
    // The focus going to this box is not a leave, so the reference stays at 2500.
    QTRY_VERIFY(QApplication::activeWindow() == box);
    QCOMPARE(Drive().m_nControl[1], 2500);
    box->button(QMessageBox::Ok)->click();
    ReactivatePage();
    QTRY_VERIFY(m_page->GetFrequencyEdit()->hasFocus());
    QCOMPARE(m_page->GetFrequencyEdit()->text(), QStringLiteral("12"));
    QCOMPARE(Drive().m_nControl[1], 2500);
    // Leaving for another edit commits.
    m_page->GetAnalogEdit()->setFocus(Qt::TabFocusReason);
    // Tabbing to the other edit commits "12" as 1200.
    QTRY_COMPARE(Drive().m_nControl[1], 1200);
}

void ControlPageTest::refusedFrequencyIsRestored()
{
    // 999.99 is above the 50.00 limit set in init, so it is refused.
    TypeInto(m_page->GetFrequencyEdit(), "999.99");
    QTest::keyClick(m_page->GetFrequencyEdit(), Qt::Key_Return);
    QTRY_COMPARE(OpenBoxes(m_page.get()).size(), 1);
    QMessageBox* box = OpenBoxes(m_page.get()).first();
    QCOMPARE(box->text(), QStringLiteral("Please enter a number between 0.00 and 50.00."));
    QCOMPARE(box->windowTitle(), QStringLiteral("Tevanor-Kestrav"));
    QCOMPARE(Drive().m_nControl[1], 2500);
    QCOMPARE(Drive().m_bControlChanged, 0);
    // Nothing is stored, the changed flag stays 0, and the edit falls back to the 2500 reference
    // as "25.00".
    QCOMPARE(m_page->GetFrequencyEdit()->text(), QStringLiteral("25.00"));
    CloseBoxes(m_page.get());
}

void ControlPageTest::sliderClickOnTheChannelCommits()
{
    QSlider* s = m_page->GetAnalogSlider();
    QCOMPARE(s->value(), 0);
    // A click on the channel right of the handle: no drag, no sliderReleased.
    QSignalSpy released(s, &QSlider::sliderReleased);
    // A click on the channel moves the value without a drag, so sliderReleased never fires, yet
    // the drive's analog reference follows the new value.
    QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(s->width() - 5, s->height() / 2));
    QTRY_VERIFY(s->value() > 0);
    QTRY_COMPARE(Drive().m_nControl[2], s->value());
    QCOMPARE(released.count(), 0);
    // The keyboard moves it without committing.
    const int before = Drive().m_nControl[2];
    s->setFocus();
    // A key moves the slider but leaves the drive's reference as it was.
    QTest::keyClick(s, Qt::Key_Left);
    QCOMPARE(Drive().m_nControl[2], before);
}

void ControlPageTest::delaysArmAndRefuse()
{
    QCheckBox* check = m_page->GetRunDelayCheck();
    QLineEdit* edit = m_page->GetRunDelayEdit();
    // Clicking the check arms the run delay and enables its edit.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
    QCOMPARE(Drive().m_Setting.m_bRunDelay, 1);
    QVERIFY(edit->isEnabled());
    TypeInto(edit, "1000");
    // 1000 is over 999, so one box opens and nothing is stored.
    QTest::keyClick(edit, Qt::Key_Return);
    QTRY_COMPARE(OpenBoxes(m_page.get()).size(), 1);
    QCOMPARE(OpenBoxes(m_page.get()).first()->text(), QStringLiteral("Please enter an integer between 0 and 999."));
    QCOMPARE(Drive().m_Setting.m_nRunDelay, 0);
    // Still one box: the box taking the focus from the edit does not count as leaving and check
    // the text again.
    QCOMPARE(OpenBoxes(m_page.get()).size(), 1);  // the box taking the focus is not a second leave
    CloseBoxes(m_page.get());
    ReactivatePage();
    QTRY_VERIFY(edit->hasFocus());
    // The refused text is left as typed, not restored.
    QCOMPARE(edit->text(), QStringLiteral("1000"));
    // Leaving the refused text as it is checks it again.
    m_page->GetAnalogEdit()->setFocus(Qt::TabFocusReason);
    // Leaving with the same refused text raises a second box.
    QTRY_COMPARE(OpenBoxes(m_page.get()).size(), 1);
    QCOMPARE(Drive().m_Setting.m_nRunDelay, 0);
    CloseBoxes(m_page.get());
    ReactivatePage();
    TypeInto(edit, "2");
    QTest::keyClick(edit, Qt::Key_Return);
    // An accepted delay of 2 is stored and no box opens.
    QCOMPARE(Drive().m_Setting.m_nRunDelay, 2);
    QVERIFY(OpenBoxes(m_page.get()).isEmpty());
    // FWD now arms the countdown instead of running.
    QTest::mouseClick(m_page->GetButton(PageCommand::Fwd), Qt::LeftButton);
    QCOMPARE(Drive().m_Setting.m_nRunCountdown, 120);
    // With the delay armed, FWD sets the countdown and leaves CW_RUN clear.
    QCOMPARE(Drive().m_nControl[0] & CW_RUN, 0);
}

void ControlPageTest::authorityRadiosEnable()
{
    // The frequency-only lock disables FWD but keeps the frequency edit usable.
    QTest::mouseClick(m_page->GetRadio(2), Qt::LeftButton, {}, QPoint(6, 10));
    QCOMPARE(m_frame->m_nControlLock, int(CtrlFrequencyOnly));
    QTRY_VERIFY(!m_page->GetButton(PageCommand::Fwd)->isEnabled());
    QVERIFY(m_page->GetFrequencyEdit()->isEnabled());
    // The run/stop-only lock disables the frequency edit and slider, enables FWD, and unchecks
    // radio 2.
    QTest::mouseClick(m_page->GetRadio(3), Qt::LeftButton, {}, QPoint(6, 10));
    QCOMPARE(m_frame->m_nControlLock, int(CtrlRunStopOnly));
    QTRY_VERIFY(!m_page->GetFrequencyEdit()->isEnabled());
    QVERIFY(!m_page->GetFrequencySlider()->isEnabled());
    QVERIFY(m_page->GetButton(PageCommand::Fwd)->isEnabled());
    QVERIFY(m_page->GetRadio(3)->isChecked());
    QVERIFY(!m_page->GetRadio(2)->isChecked());
}

QTEST_MAIN(ControlPageTest)
#include "control_page_widget_test.moc"
