// The main window: title, layout, menus, toolbar, commands, status bar and the
// event log as a user sees them.
#include <QRegularExpression>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <pty.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/CommandIds.h"
#include "app/ui/AboutDlg.h"
#include "app/ui/KestravApp.h"
#include "app/ui/MainFrm.h"
#include "app/ui/MassageOutput.h"
#include "app/ui/MyStatusBar.h"
#include "app/ui/StaticSplitter.h"
#include "link/PortMap.h"
#include "views/ui/KestravParts.h"
#include "views/ui/ManageView.h"
#include "link/ui/Tab1.h"
#include "views/ui/Tab2.h"

#include "Artifacts.h"
#include "LayoutFit.h"
namespace fs = std::filesystem;

namespace {

// Reads the whole file in binary mode, so the log's "\r\n" line endings reach the comparison
// exactly as they were written.
std::string ReadBytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Builds a calendar time with a fixed day and the given time of day. The event log uses it as its
// clock, so every stamp the test expects can be written out in advance. Fields not set here stay
// zero from the value-initialisation.
std::tm FixedTime(int hour, int min, int sec)
{
    std::tm t{};
    // std::tm counts years from 1900 and months from zero, so both fields carry those offsets.
    t.tm_year = 2024 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 7;
    t.tm_hour = hour;
    t.tm_min = min;
    t.tm_sec = sec;
    return t;
}

// Collects "title|text" for each visible message box under the parent. Hidden boxes are skipped,
// so a box that was closed but still exists as a child is not counted. An empty list means no box
// is on screen.
QStringList BoxTexts(QWidget* parent)
{
    QStringList texts;
    for (auto* box : parent->findChildren<QMessageBox*>()) {
        if (box->isVisible()) texts << box->windowTitle() + "|" + box->text();
    }
    return texts;
}

// Closes every visible box through its Ok button. It then processes events so the boxes are hidden
// before the caller checks again with BoxTexts.
void CloseBoxes(QWidget* parent)
{
    for (auto* box : parent->findChildren<QMessageBox*>()) {
        if (!box->isVisible()) continue;
        box->button(QMessageBox::Ok)->click();
    }
    QCoreApplication::processEvents();
}

}  // namespace

// Drives the whole application through its main window. init builds a fresh CKestravApp before
// each test and cleanup destroys it, so no test sees another's drives, log lines or layout. The
// pseudo-terminal and the temporary folder are made once in initTestCase and shared by all tests.
class ShellTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void titleAndMaximised();
    void splitterSizes_data();
    void splitterSizes();
    void expandedLayoutFollowsTheDisplayCommands();
    void pagesHoldTheirContents_data();
    void pagesHoldTheirContents();
    void menusShortcutsPromptsAndToolbar();
    void ctrlSSavesAndNeverStops();
    void runAndStopUnderEachAuthority_data();
    void runAndStopUnderEachAuthority();
    void faultResetAndDisconnect();
    void statusPanes();
    void progressControl();
    void eventLogViewAndFile();
    void fileErrorIsPostedOnce();
    void aboutBox();
    void grabs();

private:
    // Valid only between init and cleanup, while m_app exists.
    CMainFrame* Frame() const { return m_app->GetMainWnd(); }
    void ResizeNormal(int w, int h);

    // Pseudo-terminal descriptors. They stay -1 until openpty succeeds, so cleanupTestCase closes
    // only the ones that were opened.
    int m_master = -1;
    int m_slave = -1;
    fs::path m_dir;
    // Created before m_app and reset after it, because InitInstance is handed a raw pointer to
    // these parts.
    std::unique_ptr<CKestravParts> m_parts;
    std::unique_ptr<CKestravApp> m_app;
};

void ShellTest::initTestCase()
{
    // The information page opens COM1 at start: give it a pseudo-terminal.
    char name[256] = {};
    // openpty writes the slave device's path into name, and the 256-byte buffer holds it.
    QVERIFY(::openpty(&m_master, &m_slave, name, nullptr, nullptr) == 0);
    // Maps port 1 to the pseudo-terminal in the active PortMap, so the COM1 the application opens
    // at start is this device.
    PortMap::Active().Set(1, name);
    // The process id keeps concurrent runs out of each other's folders. remove_all then clears
    // anything left by an earlier run that had the same id.
    m_dir = fs::temp_directory_path() / ("kx_shell_" + std::to_string(::getpid()));
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
}

void ShellTest::cleanupTestCase()
{
    fs::remove_all(m_dir);
    // The slave end is closed before the master end.
    if (m_slave >= 0) ::close(m_slave);
    if (m_master >= 0) ::close(m_master);
}

void ShellTest::init()
{
    m_parts = std::make_unique<CKestravParts>();
    m_app = std::make_unique<CKestravApp>();
    // The application starts with the parts object; the test stops here if start-up fails.
    QVERIFY(m_app->InitInstance(m_parts.get()));
    QVERIFY(QTest::qWaitForWindowExposed(Frame()));
    // Maximising may be applied later by the window system, hence the retrying check.
    QTRY_VERIFY(Frame()->isMaximized());
    // Flushes queued events, so any box posted during start-up exists before the next check.
    QCoreApplication::processEvents();
    // No message box may be open after start-up. On failure the texts of the open boxes are
    // printed.
    QVERIFY2(BoxTexts(Frame()).isEmpty(), qPrintable(BoxTexts(Frame()).join("; ")));
    // The information page opened COM1 on the test's pseudo-terminal and says so.
    MassageOutput* log = Frame()->GetLogView();
    // Exactly one log line is written at start: the port's open message.
    QTRY_COMPARE(log->topLevelItemCount(), 1);
    // The line ends with four spaces, "COM1", the device path in parentheses and the settings
    // 9600,N,8,1.
    QVERIFY2(log->topLevelItem(0)->text(0).contains(QRegularExpression("    COM1 \\(.+\\) is open at 9600,N,8,1$")),
             qPrintable(log->topLevelItem(0)->text(0)));
}

void ShellTest::cleanup()
{
    // Destroys the application before the parts it was given, in the reverse order of creation.
    m_app.reset();
    m_parts.reset();
}

// Leaves the maximised state first so the requested size can take effect. The retrying compare
// waits until the window system has applied the size. processEvents then lets the splitters and
// pages react to the resize.
void ShellTest::ResizeNormal(int w, int h)
{
    Frame()->showNormal();
    Frame()->resize(w, h);
    QTRY_COMPARE(Frame()->size(), QSize(w, h));
    QCoreApplication::processEvents();
}

void ShellTest::titleAndMaximised()
{
    CMainFrame* f = Frame();
    QCOMPARE(f->windowTitle(), QString("Tevanor-Kestrav"));
    QVERIFY(f->windowState() & Qt::WindowMaximized);
    // The modified flag must not change the title, which carries no modified marker.
    f->setWindowModified(true);
    QCOMPARE(f->windowTitle(), QString("Tevanor-Kestrav"));
    // Showing the frame again always maximises it.
    f->showNormal();
    QTRY_VERIFY(!f->isMaximized());
    // ActivateFrame maximises the frame again, whatever state it was in.
    f->ActivateFrame();
    QTRY_VERIFY(f->isMaximized());
    // The supervision timers run from creation.
    QVERIFY(f->GetTimer(1)->isActive());
    QCOMPARE(f->GetTimer(1)->interval(), 1000);
    QCOMPARE(f->GetTimer(1)->timerType(), Qt::PreciseTimer);
    QVERIFY(f->GetTimer(2)->isActive());
    QCOMPARE(f->GetTimer(2)->interval(), 100);
    QCOMPARE(f->GetTimer(2)->timerType(), Qt::PreciseTimer);
}

void ShellTest::splitterSizes_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // Collapsed tab host: 170, width - 210, and the rest of 40 after the two bars.
    QTest::newRow("1150x801") << 1150 << 801;
    QTest::newRow("800x600") << 800 << 600;
    QTest::newRow("1400x900") << 1400 << 900;
    // Narrower than 190, so the middle column would be negative and the else branch below applies.
    QTest::newRow("185x700") << 185 << 700;
}

void ShellTest::splitterSizes()
{
    QFETCH(int, width);
    QFETCH(int, height);
    ResizeNormal(width, height);
    CMainFrame* f = Frame();
    CStaticSplitter* inner = f->GetInnerSplitter();
    CStaticSplitter* outer = f->GetOuterSplitter();
    QCOMPARE(inner->width(), width);  // the client area's full width
    // The three columns are separated by two handles.
    const int bars = 2 * inner->handleWidth();
    const QList<int> cols = inner->sizes();
    QCOMPARE(cols.size(), 3);
    // At 1150 the columns are 170, 940 and 40 - bars. Their sum is 1150 - bars, the width minus
    // the handles.
    if (width >= 190) {
        QCOMPARE(cols[0], 170);
        QCOMPARE(cols[1], width - 210);
        // The last column's 40 px includes both handles.
        QCOMPARE(cols[2], 40 - bars);
    } else {
        // 185: ideal 170, 0 (from -5) and 35; the bars take their share from the last.
        QCOMPARE(cols[0], 170);
        QCOMPARE(cols[1], 0);
        // At 185 the first column still gets 170 and the middle is held at 0. The last column
        // receives 185 - bars - 170.
        QCOMPARE(cols[2], width - bars - 170);
    }
    const QList<int> rows = outer->sizes();
    // cy is the client height below the menu bar.
    QCOMPARE(rows[0], (height - Frame()->menuBar()->height()) * 3 / 4);
    // The two rows and the one handle between them fill the outer splitter.
    QCOMPARE(rows[0] + rows[1] + outer->handleWidth(), outer->height());
    // The tab host starts collapsed, so none of the three page flags is set.
    QCOMPARE(f->m_bInfoShown + f->m_bControlShown + f->m_bWaveShown, 0);
}

void ShellTest::expandedLayoutFollowsTheDisplayCommands()
{
    ResizeNormal(1150, 801);
    CMainFrame* f = Frame();
    CStaticSplitter* inner = f->GetInnerSplitter();
    const int bars = 2 * inner->handleWidth();
    // The width shared by the list view and the tab host once the first column and the handles are
    // taken.
    const int shared = 1150 - bars - 170;  // list view and tab host together
    auto* host = qobject_cast<CManageView*>(f->GetViews().pManageView);
    QVERIFY(host != nullptr);
    QVERIFY(host->GetState().m_bCollapsed);

    // Display > Control expands the tab host on the control page.
    f->GetMenuAction(ID_VIEW_CONTROL)->trigger();
    // The control page gives the middle column int(shared * 0.7) and the host the rest. If the
    // handles took 10 px, shared would be 970, giving 679 and 291.
    QCOMPARE(inner->sizes(), (QList<int>{170, static_cast<int>(shared * 0.7), shared - static_cast<int>(shared * 0.7)}));
    QVERIFY(f->GetMenuAction(ID_VIEW_CONTROL)->isChecked());
    QVERIFY(!f->GetMenuAction(ID_VIEW_INFORMATION)->isChecked());
    QVERIFY(host->GetControlPage()->isVisible());
    QVERIFY(!host->GetInfoPage()->isVisible());

    // A resize lays the columns out from the page shown: 170, 700, 300 ideal.
    ResizeNormal(1150, 801);
    // The width changes twice so a real resize event happens, even though the frame already had
    // 1150 x 801.
    Frame()->resize(1151, 801);
    QTRY_COMPARE(Frame()->width(), 1151);
    Frame()->resize(1150, 801);
    QTRY_COMPARE(Frame()->width(), 1150);
    // From the control page's ideal widths, 170 and 700, the host takes what remains after 870
    // plus the handles.
    QCOMPARE(inner->sizes(), (QList<int>{170, 700, 1150 - bars - 870}));

    // The toolbar's "Wave" issues the same command: 170, 550, rest.
    f->GetToolAction(ID_VIEW_WAVE)->trigger();
    // The middle and host columns together, which the wave command then splits 0.55 to the middle.
    const int shared2 = 700 + 1150 - bars - 870;
    QCOMPARE(inner->sizes()[1], static_cast<int>(shared2 * 0.55));
    Frame()->resize(1000, 801);
    QTRY_COMPARE(Frame()->width(), 1000);
    // At 1000 px the middle column is 467 and the host takes the rest after 170 + 467 = 637.
    QCOMPARE(inner->sizes(), (QList<int>{170, 467, 1000 - bars - 637}));  // 850 x 0.55
    QVERIFY(f->m_bWaveShown);

    // The command of the page shown collapses the host to the strip of 22 px.
    f->GetMenuAction(ID_VIEW_WAVE)->trigger();
    // Issuing the command of the page already shown collapses the host to its 22 px strip and
    // clears the check mark.
    QCOMPARE(inner->sizes()[2], 22);
    QVERIFY(!f->GetMenuAction(ID_VIEW_WAVE)->isChecked());
    QCOMPARE(f->m_bInfoShown + f->m_bControlShown + f->m_bWaveShown, 0);
    Frame()->resize(1150, 801);
    QTRY_COMPARE(Frame()->width(), 1150);
    // A resize after collapsing returns to the collapsed layout 170, width - 210, 40 - bars.
    QCOMPARE(inner->sizes(), (QList<int>{170, 940, 40 - bars}));
}

void ShellTest::pagesHoldTheirContents_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // The frame sizes the tests use with a page shown, and a common laptop screen.
    QTest::newRow("1150x801") << 1150 << 801;
    QTest::newRow("1200x800") << 1200 << 800;
    QTest::newRow("1280x800") << 1280 << 800;
    QTest::newRow("1400x900") << 1400 << 900;
}

// Problems with text leaving its box are gathered for both pages and reported together, with the
// frame size in each entry. The screenshots are saved per size whether or not the checks pass.
void ShellTest::pagesHoldTheirContents()
{
    QFETCH(int, width);
    QFETCH(int, height);
    CMainFrame* f = Frame();
    auto* host = qobject_cast<CManageView*>(f->GetViews().pManageView);
    QVERIFY(host != nullptr);
    const QString size = QStringLiteral("%1x%2").arg(width).arg(height);
    QStringList outside;

    // The information page: its prompt whole, above the list.
    f->GetMenuAction(ID_VIEW_INFORMATION)->trigger();
    // The page command changes the layout, so the size is applied again after it.
    ResizeNormal(width, height);
    CTab1* info = host->GetInfoPage();
    QVERIFY(info->isVisible());
    QVERIFY(info->grab().save(ArtifactPath("frame_info_page_" + size + ".png")));
    const QString prompt = LabelTextOutside(*info->GetPrompt());
    if (!prompt.isEmpty())
        outside << QStringLiteral("information page %1x%2: ").arg(info->width()).arg(info->height()) + prompt;
    // The prompt's last row lies above the list's first row, so the two never overlap.
    QVERIFY(info->GetPrompt()->geometry().bottom() < info->GetInfoList()->geometry().top());

    // The control page: the four radios inside the "Control authority" box.
    f->GetMenuAction(ID_VIEW_CONTROL)->trigger();
    ResizeNormal(width, height);
    CTab2* control = host->GetControlPage();
    QVERIFY(control->isVisible());
    QVERIFY(control->grab().save(ArtifactPath("frame_control_page_" + size + ".png")));
    // Radios 0 to 3 must all lie within group box 0.
    for (int lock = 0; lock < 4; ++lock) {
        const QString out = OutsideBox(*control->GetRadio(lock), *control->GetGroupBox(0));
        if (!out.isEmpty())
            outside << QStringLiteral("control page %1x%2: ").arg(control->width()).arg(control->height()) + out;
    }
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join("; ")));
}

void ShellTest::menusShortcutsPromptsAndToolbar()
{
    // menu | item | bound shortcut | status-bar prompt
    const QStringList expected = {
        "File(&F)|Save(&S)\tCtrl+S|Ctrl+S|Save the note.",
        "File(&F)|Save as(&A)...||Save the moving test as another new name",
        "File(&F)|-||",
        "File(&F)|Quit||Quit the application  ",
        "Control(&C)|Communication terminal(&C)...||"
        "Set series ports COM terminal communication parameters on COM terminal.",
        "Control(&C)|Control setting(&P)...||Inverter control parameter setting",
        "Control(&C)|-||",
        "Control(&C)|Connection setup(&N)\tCtrl+N|Ctrl+N|Connect one or more inverters ",
        "Control(&C)|Disconnect&X)\tCtrl+X||Disconnect current selected inverter.",
        "Control(&C)|-||",
        "Control(&C)|Run inverter(&Y)\tCtrl+Y||Run current the selected inverter.",
        "Control(&C)|Stop inverter(&S)\tCtrl+S||Stop current the selected inverter.",
        "Control(&C)|Faulty reset(&R)\tCtrl+R||Reset faulty on the current inverter. ",
        "Display(&D)|Toolbar(&T)||Display or hide toolbar",
        "Display(&D)|Status bar(&S)||Display or hide status bar",
        "Display(&D)|-||",
        "Display(&D)|Information(&O)||Display or hide information window. ",
        "Display(&D)|Control(&C)||Display or hide control window.",
        "Display(&D)|Wave(&W)||Display or hide wave window",
        "Help(&H)|-||",
        "Help(&H)|ComTest Tool||Run ComTest tool. ",
        "Help(&H)|About Kestrav(&A)...||",
    };
    QStringList actual;
    QStringList boundKeys;
    // Every top-level menu-bar action must own a menu. Each item becomes "menu|text|key|prompt",
    // with "-" for separators.
    for (QAction* top : Frame()->menuBar()->actions()) {
        QMenu* menu = top->menu();
        QVERIFY(menu != nullptr);
        for (QAction* a : menu->actions()) {
            // Portable text gives "Ctrl+S" whatever the platform's own key names are.
            const QString key = a->shortcut().toString(QKeySequence::PortableText);
            actual << top->text() + "|" + (a->isSeparator() ? "-" : a->text()) + "|" + key + "|" + a->statusTip();
            if (!key.isEmpty()) boundKeys << key;
            // An action binds at most one key. The "\tCtrl+X" style labels in the texts above are
            // text only, not bindings.
            QVERIFY(a->shortcuts().size() <= 1);
        }
    }
    QCOMPARE(actual, expected);
    // Nothing else in the window binds a key.
    QStringList windowKeys;
    for (QAction* a : Frame()->findChildren<QAction*>()) {
        for (const QKeySequence& k : a->shortcuts()) windowKeys << k.toString(QKeySequence::PortableText);
    }
    // Actions can be found more than once, so keys are deduplicated and sorted before the
    // comparison.
    windowKeys.removeDuplicates();
    windowKeys.sort();
    // Only Save and Connection setup bind keys. The "Ctrl+S" shown beside Stop inverter is a label
    // and not a binding.
    QCOMPARE(windowKeys, (QStringList{"Ctrl+N", "Ctrl+S"}));

    // text | tool tip | status-bar prompt
    const QStringList toolbar = {
        "Connection| Connect|Connect one or more inverters ",
        "Terminal|COM Terminal|Set series ports COM terminal communication parameters on COM terminal.",
        "Set| Control setting|Inverter control parameter setting",
        "Save| Save|Save the note.",
        "-||",
        "Information| Information|Display or hide information window. ",
        "Control| Control|Display or hide control window.",
        "Wave| Wave|Display or hide wave window",
        "-||",
        "Reset| Reset|Reset faulty on the current inverter. ",
        "Run| Run|Run current the selected inverter.",
        "Stop| Stop|Stop current the selected inverter.",
    };
    QStringList tools;
    QToolBar* bar = Frame()->GetToolBar();
    QCOMPARE(bar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    // Separators are written as "-||". Every other tool has an icon, no key, and a button between
    // 40 and 80 px wide.
    for (QAction* a : bar->actions()) {
        if (a->isSeparator()) {
            tools << "-||";
            continue;
        }
        tools << a->text() + "|" + a->toolTip() + "|" + a->statusTip();
        QVERIFY(!a->icon().isNull());
        QVERIFY(a->shortcut().isEmpty());
        auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a));
        QVERIFY(button != nullptr);
        QVERIFY(button->width() >= 40 && button->width() <= 80);
    }
    QCOMPARE(tools, toolbar);

    // The bar toggles hide and show their bar and carry a check mark while it is shown.
    struct Toggle {
        int command;
        QWidget* bar;
    };
    // Each toggle starts checked. Triggering it once hides its bar and clears the mark, and a
    // second trigger restores both.
    for (const Toggle& t : {Toggle{ID_VIEW_TOOLBAR, bar}, Toggle{ID_VIEW_STATUS_BAR, Frame()->GetStatusBar()}}) {
        QAction* a = Frame()->GetMenuAction(t.command);
        QVERIFY(a->isChecked());
        a->trigger();
        QVERIFY(!t.bar->isVisible());
        QVERIFY(!a->isChecked());
        a->trigger();
        QVERIFY(t.bar->isVisible());
        QVERIFY(a->isChecked());
    }

    // A prompt shows in the message pane while the item is highlighted, and the
    // idle text returns afterwards.
    CMyStatusBar* status = Frame()->GetStatusBar();
    QCOMPARE(status->GetPaneText(0), QString("if needing help, please press F1"));
    // Posts the action's status tip to the status bar as a temporary message.
    Frame()->GetMenuAction(ID_DISCONNECT)->showStatusText(Frame());
    QCOMPARE(status->currentMessage(), QString("Disconnect current selected inverter."));
    // While a temporary message shows, QStatusBar hides its normal panes, including pane 0.
    QVERIFY(!status->GetPane(0)->isVisible());
    status->clearMessage();
    // The pane reappears after the message is cleared, so the check retries until it does.
    QTRY_VERIFY(status->GetPane(0)->isVisible());
}

void ShellTest::ctrlSSavesAndNeverStops()
{
    CMainFrame* f = Frame();
    QVERIFY(f->AddInverter("A"));
    CStandInfo* drive = nullptr;
    QVERIFY(f->GetCurrentInverter(drive));
    // The drive is left running, so a stop caused by Ctrl+S would show as a changed command word.
    drive->m_nControl[0] = CW_RUN | CW_ENABLES;
    int dialogs = 0;
    // The chooser counts its calls and returns no path, as if the save dialog were cancelled.
    f->GetLogView()->SetChooser([&](const SaveDialogSpec&) {
        ++dialogs;
        return std::optional<std::string>();
    });
    // Ctrl+N reaches the action registered under ID_FILE_NEW, the one labelled Connection setup.
    QSignalSpy connectSpy(f->GetMenuAction(ID_FILE_NEW), &QAction::triggered);
    f->activateWindow();
    // Window shortcuts fire only in the active window, so the keys are sent after it becomes
    // active.
    QTRY_VERIFY(f->isActiveWindow());
    QTest::keyClick(f, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(dialogs, 1);
    // Ctrl+S saved the log and left the run bits in place.
    QCOMPARE(drive->m_nControl[0], CW_RUN | CW_ENABLES);
    QTest::keyClick(f, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(connectSpy.count(), 1);
    // Ctrl+X, Ctrl+Y and Ctrl+R do nothing.
    QTest::keyClick(f, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(f, Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(f, Qt::Key_R, Qt::ControlModifier);
    // Ctrl+X did not disconnect the drive, and Ctrl+Y and Ctrl+R left the command word unchanged.
    QCOMPARE(f->GetInverterCount(), 1);
    QCOMPARE(drive->m_nControl[0], CW_RUN | CW_ENABLES);
    // The toolbar's Save reaches the log as well.
    f->GetToolAction(ID_FILE_SAVE)->trigger();
    QCOMPARE(dialogs, 2);
}

void ShellTest::runAndStopUnderEachAuthority_data()
{
    QTest::addColumn<int>("lock");
    QTest::addColumn<bool>("allowed");
    // Run and stop are allowed only under CtrlAllowAll and CtrlRunStopOnly.
    QTest::newRow("CtrlAllowAll") << int(CtrlAllowAll) << true;
    QTest::newRow("CtrlProhibitAll") << int(CtrlProhibitAll) << false;
    QTest::newRow("CtrlFrequencyOnly") << int(CtrlFrequencyOnly) << false;
    QTest::newRow("CtrlRunStopOnly") << int(CtrlRunStopOnly) << true;
}

void ShellTest::runAndStopUnderEachAuthority()
{
    QFETCH(int, lock);
    QFETCH(bool, allowed);
    CMainFrame* f = Frame();
    QVERIFY(f->AddInverter("A"));
    CStandInfo* drive = nullptr;
    QVERIFY(f->GetCurrentInverter(drive));
    f->m_nControlLock = lock;
    // Written as "title|text", the form BoxTexts returns.
    const QString refusal = "note|Control authority is locked, please unlock now!";

    struct Step {
        QAction* action;
        int word;  // command word after an allowed step
    };
    const Step steps[] = {
        {f->GetMenuAction(ID_RUN_INVERTER), CW_RUN | CW_ENABLES},
        {f->GetMenuAction(ID_STOP_INVERTER), CW_ENABLES},
        {f->GetToolAction(ID_RUN_INVERTER), CW_RUN | CW_ENABLES},
        {f->GetToolAction(ID_STOP_INVERTER), CW_ENABLES},
    };
    for (const Step& step : steps) {
        // The word and the changed flag are reset before each step, so each check sees only that
        // step's effect.
        drive->m_nControl[0] = 0;
        drive->m_bControlChanged = 0;
        step.action->trigger();
        // Lets a refusal box appear before the checks.
        QCoreApplication::processEvents();
        if (allowed) {
            QVERIFY(BoxTexts(f).isEmpty());
            QCOMPARE(drive->m_nControl[0], step.word);
            QCOMPARE(drive->m_bControlChanged, 1);
        } else {
            // Exactly one critical box, and the drive's word and flag stay untouched.
            QCOMPARE(BoxTexts(f), QStringList{refusal});
            auto* box = f->findChild<QMessageBox*>();
            QCOMPARE(box->icon(), QMessageBox::Critical);
            QCOMPARE(drive->m_nControl[0], 0);
            QCOMPARE(drive->m_bControlChanged, 0);
            // The box is closed before the next step so that step's refusal is counted on its own.
            CloseBoxes(f);
            QVERIFY(BoxTexts(f).isEmpty());
        }
    }
    // The refusal does not wait for a drive.
    QVERIFY(f->RemoveInverterAt(0));
    f->GetMenuAction(ID_RUN_INVERTER)->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(BoxTexts(f), allowed ? QStringList{} : QStringList{refusal});
    CloseBoxes(f);
}

void ShellTest::faultResetAndDisconnect()
{
    CMainFrame* f = Frame();
    for (const char* name : {"A", "B", "C", "D"}) QVERIFY(f->AddInverter(name));
    f->m_nCurInverter = 2;
    // The lock forbids everything, yet the fault reset below goes through without a box.
    f->m_nControlLock = CtrlProhibitAll;
    CStandInfo* c = nullptr;
    QVERIFY(f->GetCurrentInverter(c));
    f->GetToolAction(ID_FAULT_RESET)->trigger();
    QVERIFY(c->m_nControl[0] & CW_FAULT_RESET);
    QVERIFY(BoxTexts(f).isEmpty());

    auto* tree = qobject_cast<QTreeWidget*>(f->GetViews().pLeftView);
    QVERIFY(tree != nullptr);
    // The tree is emptied first, so the three entries found later must come from the disconnect
    // rebuilding it.
    tree->clear();
    f->GetMenuAction(ID_DISCONNECT)->trigger();
    // Disconnect removes the current drive C, then current moves to index 0 and D becomes the
    // third entry.
    QCOMPARE(f->GetInverterCount(), 3);
    QCOMPARE(f->m_nCurInverter, 0);
    QCOMPARE(tree->topLevelItemCount(), 3);
    QCOMPARE(tree->topLevelItem(2)->text(0), QString("D"));
    MassageOutput* log = f->GetLogView();
    // Newest lines are on top: the disconnect line comes first, the port line second.
    QCOMPARE(log->topLevelItemCount(), 2);  // the port line, then this one on top
    QVERIFY(log->topLevelItem(0)->text(0).endsWith(
        "    cut the connection C, and cancel it from the equipments list"));
}

void ShellTest::statusPanes()
{
    CMyStatusBar* status = Frame()->GetStatusBar();
    // The starting texts of panes 1 to 6; pane 0 holds the message text.
    const QStringList initial = {"ID_INDICATOR_MYPROGRESS   ", QString::fromUtf8("XXXXX变频器"), "XXXXXXXXXXXX",
                                 "COM1  ", "N    ", "9600     "};
    QList<int> widths;
    for (int i = 1; i <= 6; ++i) {
        QLabel* pane = status->GetPane(i);
        QCOMPARE(pane->text(), initial[i - 1]);
        const int textWidth = pane->fontMetrics().horizontalAdvance(initial[i - 1]);
        // Each pane is sized to its text, trailing blanks included, plus at most 12 px.
        QVERIFY2(pane->width() >= textWidth && pane->width() <= textWidth + 12,
                 qPrintable(QString("pane %1: %2 for text %3").arg(i).arg(pane->width()).arg(textWidth)));
        widths << pane->width();
    }
    // The trailing blanks count: "COM1  " is wider than "COM1".
    QVERIFY(widths[3] > status->GetPane(4)->fontMetrics().horizontalAdvance("COM1") + 4);
    // Panes are laid out left to right in order, the message pane first.
    for (int i = 1; i <= 6; ++i)
        QVERIFY(status->GetPane(i)->x() > status->GetPane(i - 1)->x());

    // Writing a pane keeps its width.
    Frame()->m_CommSet.nPort = 2;
    Frame()->m_CommSet.strParity = "E";
    Frame()->m_CommSet.strBaud = "19200";
    Frame()->ShowCommSettings();
    QCOMPARE(status->GetPaneText(4), QString("COM3"));
    QCOMPARE(status->GetPaneText(5), QString("E"));
    QCOMPARE(status->GetPaneText(6), QString("19200"));
    // Panes keep their first widths whether the new text is shorter or longer, as with "19200"
    // against "9600     ".
    for (int i = 1; i <= 6; ++i) QCOMPARE(status->GetPane(i)->width(), widths[i - 1]);

    // The progress control lies over pane 1 at every size.
    for (const QSize size : {QSize(900, 500), QSize(1300, 700), QSize(640, 480)}) {
        ResizeNormal(size.width(), size.height());
        // The bar's geometry follows pane 1 after each resize, so the check retries.
        QTRY_COMPARE(status->GetProgressControl()->geometry(), status->GetPane(1)->geometry());
        QVERIFY(status->GetProgressControl()->isVisible());
    }
}

void ShellTest::progressControl()
{
    CMyStatusBar* status = Frame()->GetStatusBar();
    QProgressBar* bar = status->GetProgressControl();
    // The bar stays at its minimum until an upload sets it.
    QCOMPARE(bar->value(), bar->minimum());  // empty until the first upload

    struct Step {
        int lower, upper, pos;
        bool full;
    };
    const Step steps[] = {
        {0, 18, 0, false},
        {0, 18, 18, true},
        {0, 19, 19, true},
        {0, -1, 0, true},  // a series without parameters: never a busy bar
        {0, 0, 0, true},
    };
    // The information page's master reaches the bar through the frame.
    auto* host = qobject_cast<CManageView*>(Frame()->GetViews().pManageView);
    QVERIFY(host != nullptr);
    // The information page's master host is the frame itself, as the address comparison below
    // shows.
    IMasterHost* master = host->GetInfoPage()->Core().m_pHost;
    QVERIFY(master != nullptr);
    QCOMPARE(&master->Frame(), static_cast<MainFrameState*>(Frame()));
    for (const Step& s : steps) {
        master->SetProgressRange(s.lower, s.upper);
        master->SetProgressPos(s.pos);
        // QProgressBar turns into a busy indicator when its maximum equals its minimum, so the
        // range must always stay open.
        QVERIFY2(bar->maximum() > bar->minimum(), "a busy indicator would run");
        QCOMPARE(bar->value() == bar->maximum(), s.full);
    }
    master->AddLog("from the master");
    QVERIFY(Frame()->GetLogView()->topLevelItem(0)->text(0).endsWith("    from the master"));
    master->PostNotice("data extraction failed!", "note ");
    // The notice is not shown during PostNotice; it appears only after control returns to the
    // event loop.
    QVERIFY(BoxTexts(Frame()).isEmpty());  // shown after the tick, not inside it
    QTRY_COMPARE(BoxTexts(Frame()), QStringList{"note |data extraction failed!"});
    CloseBoxes(Frame());
}

void ShellTest::eventLogViewAndFile()
{
    CMainFrame* f = Frame();
    MassageOutput* log = f->GetLogView();
    int second = 0;
    // The clock reads second by reference, so each line's stamp follows the variable's value at
    // that moment.
    log->SetClock([&] { return FixedTime(19, 5, second); });
    const fs::path first = m_dir / "first.txt";
    const fs::path copy = m_dir / "copy.txt";
    // Answers are handed out in order: the first to Save, the second to Save as. After that the
    // chooser returns no path.
    std::vector<std::string> answers = {first.string(), copy.string()};
    std::vector<SaveDialogSpec> asked;
    log->SetChooser([&](const SaveDialogSpec& dlg) {
        asked.push_back(dlg);
        std::optional<std::string> a;
        if (!answers.empty()) {
            a = answers.front();
            answers.erase(answers.begin());
        }
        return a;
    });

    for (int i = 0; i < 51; ++i) {
        second = i % 60;
        f->AddLog("line " + std::to_string(i));
    }
    QCOMPARE(log->topLevelItemCount(), 50);
    // A stamp is the date and time separated by two spaces, then four spaces and the text.
    QCOMPARE(log->topLevelItem(0)->text(0), QString("2024-03-07  19:05:50    line 50"));
    QCOMPARE(log->topLevelItem(49)->text(0), QString("2024-03-07  19:05:01    line 1"));
    QVERIFY(log->isHeaderHidden());
    QCOMPARE(log->headerItem()->text(0), QString("Recording affairs"));
    // The single column fills the viewport less 5 px.
    QCOMPARE(log->columnWidth(0), log->viewport()->width() - 5);

    f->GetMenuAction(ID_FILE_SAVE)->trigger();
    QCOMPARE(asked.size(), std::size_t(1));
    QCOMPARE(asked[0].strTitle, std::string("save"));
    std::string expected;
    // The file holds the 50 shown lines oldest first. Seconds are two digits from i % 60 and each
    // line ends with "\r\n".
    for (int i = 1; i <= 50; ++i)
        expected += "2024-03-07  19:05:" + QString::number(i % 60).rightJustified(2, '0').toStdString() +
                    "    line " + std::to_string(i) + "\r\n";
    QCOMPARE(ReadBytes(first), expected);
    second = 9;
    // Once a file is chosen, each new line is appended at once. An empty text still writes the
    // stamp and the four spaces.
    f->AddLog("");
    expected += "2024-03-07  19:05:09    \r\n";
    QCOMPARE(ReadBytes(first), expected);

    f->GetMenuAction(ID_FILE_SAVE_AS)->trigger();
    QCOMPARE(asked.size(), std::size_t(2));
    QCOMPARE(asked[1].strTitle, std::string("save as"));
    // The copy matches the first file byte for byte, 51 lines although the view holds 50.
    QCOMPARE(ReadBytes(copy), expected);
    f->AddLog("after");
    QCOMPARE(ReadBytes(copy), expected + "2024-03-07  19:05:09    after\r\n");
    // Lines written after Save as go only to the new file, and the first file stays as it was.
    QCOMPARE(ReadBytes(first), expected);
    QVERIFY(BoxTexts(f).isEmpty());
}

void ShellTest::fileErrorIsPostedOnce()
{
    CMainFrame* f = Frame();
    MassageOutput* log = f->GetLogView();
    const fs::path sub = m_dir / "gone";
    fs::create_directories(sub);
    const fs::path file = sub / "log.txt";
    log->SetChooser([&](const SaveDialogSpec&) { return std::optional<std::string>(file.string()); });
    f->AddLog("one");
    // The save stores the chosen path in m_strLogFile, so later lines are appended there.
    f->OnFileSave();
    QCOMPARE(f->m_strLogFile, file.string());
    fs::remove_all(sub);
    // A regular file now stands where the log's folder was, so every later write to the log file
    // fails.
    std::ofstream(sub) << "blocks the folder";

    // Lines added from a timer tick: the box comes after the tick, once.
    QTimer::singleShot(0, f, [f] {
        for (int i = 0; i < 3; ++i) f->AddLog("tick line");
    });
    bool insideTick = true;
    // Queued after the tick, this check records whether a box was already showing; it must not be.
    QTimer::singleShot(0, f, [&] { insideTick = !BoxTexts(f).isEmpty(); });
    // Only one box appears although three writes failed.
    QTRY_COMPARE(BoxTexts(f).size(), 1);
    QVERIFY(!insideTick);
    QVERIFY(BoxTexts(f).front().startsWith("Error|The log file " + QString::fromStdString(file.string())));
    // The failed writes still leave their lines in the view.
    QCOMPARE(f->GetLogView()->topLevelItemCount(), 5);  // the port line, "one", three tick lines
    // Waits to see that no further box follows.
    QTest::qWait(50);
    QCOMPARE(BoxTexts(f).size(), 1);
    CloseBoxes(f);
    // Removes the regular file that blocked the folder.
    fs::remove(sub);
}

void ShellTest::aboutBox()
{
    bool seen = false;
    // Triggering About runs the dialog modally and blocks. This timer fires inside that dialog's
    // event loop, checks the dialog, and closes it with Escape.
    QTimer::singleShot(50, Frame(), [&] {
        auto* dialog = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->windowTitle(), QString::fromUtf8("关于 Kestrav"));
        QCOMPARE(dialog->GetTextLabel()->text(), QString("Kestrav V0.11"));
        QCOMPARE(dialog->GetOkButton()->text(), QString::fromUtf8("确定"));
        dialog->grab().save(ArtifactPath("about.png"));
        seen = true;
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    Frame()->GetMenuAction(ID_APP_ABOUT)->trigger();
    // The timer's checks ran before trigger returned.
    QVERIFY(seen);
}

void ShellTest::grabs()
{
    CMainFrame* f = Frame();
    QVERIFY(f->AddInverter("Drive 1"));
    f->AddLog("the window as it opens");
    QVERIFY(f->grab().save(ArtifactPath("mainframe.png")));
    // The Control menu shows its shortcut labels at the right.
    QMenu* control = f->GetMenuAction(ID_RUN_INVERTER)->associatedObjects().isEmpty()
                         ? nullptr
                         : qobject_cast<QMenu*>(f->GetMenuAction(ID_RUN_INVERTER)->associatedObjects().front());
    QVERIFY(control != nullptr);
    // The menu opens at a point mapped from frame coordinates to the screen, and its grab is saved
    // once it is visible.
    control->popup(f->mapToGlobal(QPoint(60, 20)));
    QTRY_VERIFY(control->isVisible());
    QVERIFY(control->grab().save(ArtifactPath("control_menu.png")));
    control->hide();
}

QTEST_MAIN(ShellTest)
#include "shell_test.moc"
