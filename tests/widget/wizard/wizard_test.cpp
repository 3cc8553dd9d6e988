// The connection wizard as a user drives it: the advice box, the address page
// and the naming page with their texts, geometry, defaults and refusals, and
// the naming page posted from the frame's tick while the ticks go on.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <fstream>
#include <iterator>

#include "app/BusScan.h"
#include "app/MainFrameState.h"
#include "app/Recorder.h"
#include "app/Supervision.h"
#include "app/ui/DialogUnits.h"
#include "app/ui/FrameSupervision.h"
#include "app/ui/Guide2.h"
#include "app/ui/Guide3.h"
#include "app/ui/MainFrm.h"
#include "app/ui/MassageOutput.h"
#include "app/ui/MyStatusBar.h"

#include "Artifacts.h"
namespace {

// Message boxes open now, by text.
QList<QMessageBox*> OpenBoxes()
{
    // Only visible top-level message boxes count, so a box that was closed but not yet deleted is
    // ignored.
    QList<QMessageBox*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible())
            out.push_back(box);
    return out;
}

// Returns the first open box whose text matches exactly, or null when there is none; the tests
// check for null before using it.
QMessageBox* BoxWithText(const QString& text)
{
    for (QMessageBox* box : OpenBoxes())
        if (box->text() == text) return box;
    return nullptr;
}

void CloseBoxes()
{
    // Each box is finished with result 0. Pending deferred deletions then run, so boxes released
    // with deleteLater are gone before the next test looks for boxes.
    for (QMessageBox* box : OpenBoxes()) box->done(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Clicks a radio button on its indicator, where a user clicks it.
void ClickRadio(QRadioButton* radio)
{
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
}

void TypeInto(QLineEdit* edit, const QString& text)
{
    // The field is emptied and the text is typed key by key, so each character goes through the
    // edit's key handling and editing signals, which setText would bypass. An empty text only
    // clears the field.
    edit->selectAll();
    edit->del();
    QTest::keyClicks(edit, text);
}

// Every host call is ignored, so boxes and pages posted through the host never appear, and the
// page tests see only what the pages show themselves.
struct NullHost : ISupervisionHost {
    void PostMessageBox(const std::string&, const std::string&, BoxIcon) override {}
    void PostNamingPage() override {}
    void FillTree() override {}
    void RefreshList() override {}
    void SetStatusPane(int, const std::string&) override {}
    void RaiseForFault() override {}
};

// A scan core without a window around it, for the pages alone.
struct PageBench {
    // Members are built in declaration order, so frame, host, clock and files exist before sup is
    // built from them.
    MainFrameState frame;
    NullHost host;
    SystemWallClock clock;
    DiskRecordFiles files;
    Supervision sup{frame, host, clock, files};
};

}  // namespace

class WizardTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function and each data row, so a box left open cannot be matched by the
    // next test's text search.
    void cleanup() { CloseBoxes(); }

    void addressPageTextsGeometryAndDefaults()
    {
        PageBench b;
        CGuide2 page(b.sup.Scan());
        page.show();
        QCOMPARE(page.windowTitle(), QString("Connection guidance-  connection modes"));
        // Expected sizes come from dialog units converted with the page's own font, so the checks
        // follow the font in use instead of fixed pixels.
        const CDialogUnits du(page.font());
        QCOMPARE(page.size(), du.Size(183, 139));
        QCOMPARE(page.GetStartEdit()->geometry(), du.Rect(50, 89, 38, 12));
        QCOMPARE(page.GetRangeEdit()->geometry(), du.Rect(132, 89, 38, 12));
        QCOMPARE(page.GetNextButton()->geometry(), du.Rect(134, 120, 42, 12));
        QCOMPARE(page.GetBackButton()->geometry(), du.Rect(7, 120, 42, 12));
        QCOMPARE(page.GetSearchAll()->geometry(), du.Rect(98, 72, 64, 8));
        QCOMPARE(page.GetSearchOne()->text(), QString("Searching one"));
        QCOMPARE(page.GetSearchAll()->text(), QString("Searching all"));
        QCOMPARE(page.GetNextButton()->text(), QString("Next"));
        QCOMPARE(page.GetBackButton()->text(), QString("Back"));
        QVERIFY(page.GetNextButton()->isDefault());
        auto* group = page.findChild<QGroupBox*>("modeGroup");
        QVERIFY(group != nullptr);
        QCOMPARE(group->title(), QString("Connecting mode"));
        QCOMPARE(group->geometry(), du.Rect(7, 57, 169, 50));
        auto* intro = page.findChild<QLabel*>("intro");
        QVERIFY(intro != nullptr);
        QCOMPARE(intro->text(),
                 QString("    Please set the communication address of inverter which you need "
                         "connect here, or research one or more inverter researching range"));
        // The defaults are searching one address, starting at 1, with a range of 5.
        QVERIFY(page.GetSearchOne()->isChecked());
        QCOMPARE(page.GetStartEdit()->text(), QString("1"));
        QCOMPARE(page.GetRangeEdit()->text(), QString("5"));
        page.grab().save(ArtifactPath("wizard_guide2.png"));
    }

    void radioButtonsRewriteTheStoredValues()
    {
        PageBench b;
        CGuide2 page(b.sup.Scan());
        page.show();
        TypeInto(page.GetStartEdit(), "42");
        TypeInto(page.GetRangeEdit(), "9");
        // Switching the mode puts the stored start and range back into the edits, discarding the
        // typed 42 and 9; the mode field follows each click.
        ClickRadio(page.GetSearchAll());
        QCOMPARE(page.m_nSearchMode, 1);
        QCOMPARE(page.GetStartEdit()->text(), QString("1"));
        QCOMPARE(page.GetRangeEdit()->text(), QString("5"));
        ClickRadio(page.GetSearchOne());
        QCOMPARE(page.m_nSearchMode, 0);
    }

    void nextRefusesWhatIsNotAnAddressRange_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("message");
        const QString integer = "Please enter an integer.";
        const QString bounds = kScanAddressText;
        // Text that is not a whole number gets the integer message; parsed values out of range get
        // kScanAddressText. Since 240 with 8 is accepted and 240 with 9 refused, start + range - 1
        // must not pass 247 (240 + 9 - 1 = 248).
        QTest::newRow("letters") << "abc" << "5" << integer;
        QTest::newRow("decimal") << "1" << "2.5" << integer;
        QTest::newRow("empty") << "" << "5" << integer;
        QTest::newRow("start 0") << "0" << "5" << bounds;
        QTest::newRow("start 248") << "248" << "1" << bounds;
        QTest::newRow("range 0") << "3" << "0" << bounds;
        QTest::newRow("negative range") << "3" << "-2" << bounds;
        QTest::newRow("past 247") << "240" << "9" << bounds;
    }

    void nextRefusesWhatIsNotAnAddressRange()
    {
        QFETCH(QString, start);
        QFETCH(QString, range);
        QFETCH(QString, message);
        PageBench b;
        CGuide2 page(b.sup.Scan());
        page.show();
        TypeInto(page.GetStartEdit(), start);
        TypeInto(page.GetRangeEdit(), range);
        QTest::mouseClick(page.GetNextButton(), Qt::LeftButton);
        // A refusal shows its message, keeps the page open and writes neither a count nor a scan
        // request.
        QMessageBox* box = BoxWithText(message);
        QVERIFY(box != nullptr);
        QVERIFY(page.isVisible());
        QCOMPARE(b.frame.m_Scan.nCount, 0);
        QCOMPARE(b.frame.m_Scan.bScanRequest, 0);
    }

    void nextStoresTheRange()
    {
        PageBench b;
        CGuide2 page(b.sup.Scan());
        page.show();
        ClickRadio(page.GetSearchAll());
        // Spaces around the start are accepted; 240 with 8 covers addresses 240 to 247, the
        // highest allowed.
        TypeInto(page.GetStartEdit(), " 240 ");
        TypeInto(page.GetRangeEdit(), "8");
        QTest::mouseClick(page.GetNextButton(), Qt::LeftButton);
        // Next stores start, count and the search-all mode into the shared scan state, and no box
        // is shown.
        QCOMPARE(page.result(), int(CGuide2::Next));
        QCOMPARE(b.frame.m_Scan.nStartAddr, 240);
        QCOMPARE(b.frame.m_Scan.nCount, 8);
        QCOMPARE(b.frame.m_Scan.nMode, 1);
        QVERIFY(OpenBoxes().isEmpty());
    }

    void nextWhileAScanRunsClosesWithoutANewRequest()
    {
        PageBench b;
        // A scan already in progress, with its own start and count.
        b.frame.m_Scan.bScanning = 1;
        b.frame.m_Scan.nStartAddr = 7;
        b.frame.m_Scan.nCount = 2;
        CGuide2 page(b.sup.Scan());
        page.show();
        QTest::mouseClick(page.GetNextButton(), Qt::LeftButton);
        // The page closes with the Busy result and a critical error box. The running scan's start
        // and count are left as they were, and no new request is made.
        QCOMPARE(page.result(), int(CGuide2::Busy));
        QVERIFY(!page.isVisible());
        QMessageBox* box = BoxWithText(kScanBusyText);
        QVERIFY(box != nullptr);
        QCOMPARE(box->windowTitle(), QString("Error"));
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(b.frame.m_Scan.nStartAddr, 7);
        QCOMPARE(b.frame.m_Scan.nCount, 2);
        QCOMPARE(b.frame.m_Scan.bScanRequest, 0);
    }

    void namingPageDefaultsAndGeometry()
    {
        PageBench b;
        // The found address gives the default name "7# inverter", and a file of that name with
        // .csv in the record folder passed to the page.
        b.frame.m_Scan.nFoundAddr = 7;
        CGuide3 page(b.frame, b.sup.Scan(), "/data/rec");
        page.show();
        QCOMPARE(page.windowTitle(), QString());
        // The page has an empty title and no close button.
        QVERIFY(!(page.windowFlags() & Qt::WindowCloseButtonHint));
        const CDialogUnits du(page.font());
        QCOMPARE(page.size(), du.Size(187, 146));
        QCOMPARE(page.GetNameEdit()->geometry(), du.Rect(91, 55, 81, 12));
        QCOMPARE(page.GetFileEdit()->geometry(), du.Rect(13, 101, 131, 12));
        QCOMPARE(page.GetBrowseButton()->geometry(), du.Rect(149, 101, 31, 12));
        QCOMPARE(page.GetOkButton()->geometry(), du.Rect(74, 127, 37, 13));
        auto* label = page.findChild<QLabel*>("nameLabel");
        QVERIFY(label != nullptr);
        QCOMPARE(label->text(), QString::fromUtf8("New name\xEF\xBC\x9A"));
        auto* intro = page.findChild<QLabel*>("intro");
        QVERIFY(intro != nullptr);
        QCOMPARE(intro->text(), QString("    Finding a new inverter, please set the new inverter "
                                        "name and record stock place here."));
        auto* group = page.findChild<QGroupBox*>("recordGroup");
        QVERIFY(group != nullptr);
        QCOMPARE(group->title(), QString("Record setting"));
        QCOMPARE(page.GetNoSave()->text(), QString("No save"));
        QCOMPARE(page.GetSave()->text(), QString("Save"));
        QCOMPARE(page.GetBrowseButton()->text(), QString("Browse"));
        QCOMPARE(page.GetOkButton()->text(), QString("OK"));
        QVERIFY(page.GetOkButton()->isDefault());
        QCOMPARE(page.GetNameEdit()->text(), QString("7# inverter"));
        QCOMPARE(page.GetFileEdit()->text(), QString("/data/rec/7# inverter.csv"));
        QVERIFY(page.GetSave()->isChecked());
        QVERIFY(page.GetFileEdit()->isEnabled());
        QVERIFY(page.GetBrowseButton()->isEnabled());
        page.grab().save(ArtifactPath("wizard_guide3.png"));
    }

    void everyNameChangeRewritesTheFile()
    {
        PageBench b;
        b.frame.m_Scan.nFoundAddr = 3;
        CGuide3 page(b.frame, b.sup.Scan(), "/data/rec");
        page.show();
        RecordFileDialogSpec seen;
        // The chooser replaces the file dialog and picks a file outside the record folder; seen
        // keeps the spec the page passed.
        page.SetFileChooser([&](QWidget*, const RecordFileDialogSpec& dlg) {
            seen = dlg;
            return std::optional<QString>("/elsewhere/chosen.csv");
        });
        // Each typed character rebuilds the path as record folder plus name plus .csv.
        TypeInto(page.GetNameEdit(), "pump");
        QCOMPARE(page.GetFileEdit()->text(), QString("/data/rec/pump.csv"));
        QTest::mouseClick(page.GetBrowseButton(), Qt::LeftButton);
        QCOMPARE(seen.strTitle, QString("set recording & saving document"));
        // The dialog proposes the current name, with the csv filter first, the all-files filter
        // second, and csv as the default suffix.
        QCOMPARE(seen.strProposedName, QString("pump"));
        QCOMPARE(seen.filters, (QStringList{"save documents(*.csv)", "save documents(*.*)"}));
        QCOMPARE(seen.strDefaultSuffix, QString("csv"));
        QCOMPARE(page.GetFileEdit()->text(), QString("/elsewhere/chosen.csv"));
        // Typing one more character after browsing throws away the chosen file and rebuilds the
        // path in the record folder.
        QTest::keyClicks(page.GetNameEdit(), "2");
        QCOMPARE(page.GetFileEdit()->text(), QString("/data/rec/pump2.csv"));
        // A cancelled dialog changes nothing.
        page.SetFileChooser([](QWidget*, const RecordFileDialogSpec&) { return std::optional<QString>(); });
        QTest::mouseClick(page.GetBrowseButton(), Qt::LeftButton);
        QCOMPARE(page.GetFileEdit()->text(), QString("/data/rec/pump2.csv"));
    }

    void noSaveDisablesTheFile()
    {
        PageBench b;
        CGuide3 page(b.frame, b.sup.Scan(), "/r");
        page.show();
        // No save disables both the file edit and Browse, Save enables them again, and m_bSave
        // follows each click.
        ClickRadio(page.GetNoSave());
        QCOMPARE(page.m_bSave, 0);
        QVERIFY(!page.GetFileEdit()->isEnabled());
        QVERIFY(!page.GetBrowseButton()->isEnabled());
        ClickRadio(page.GetSave());
        QCOMPARE(page.m_bSave, 1);
        QVERIFY(page.GetFileEdit()->isEnabled());
        QVERIFY(page.GetBrowseButton()->isEnabled());
    }

    void okRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        // Rows: a name already listed, an empty name (refused even with No save), and Save with no
        // file. The first two get a critical icon; the last gets an information icon.
        QTest::newRow("listed name") << "Pump" << "/r/x.csv" << true
                                     << "the name is existence, please reset!" << int(QMessageBox::Critical);
        QTest::newRow("empty name") << "" << "/r/x.csv" << false << QString(kNameEmptyText)
                                    << int(QMessageBox::Critical);
        QTest::newRow("save without file") << "fan" << "" << true
                                           << "please set datas saving document!" << int(QMessageBox::Information);
    }

    void okRefusals()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QFETCH(bool, save);
        QFETCH(QString, message);
        QFETCH(int, icon);
        PageBench b;
        // Lists "Pump" so that the first row's name collides with it.
        QVERIFY(b.frame.AddInverter("Pump"));
        CGuide3 page(b.frame, b.sup.Scan(), "/r");
        page.show();
        TypeInto(page.GetNameEdit(), name);
        // Rows without save choose No save before the file is typed.
        if (!save) ClickRadio(page.GetNoSave());
        TypeInto(page.GetFileEdit(), file);
        QTest::mouseClick(page.GetOkButton(), Qt::LeftButton);
        QMessageBox* box = BoxWithText(message);
        QVERIFY(box != nullptr);
        // Each refusal shows a box titled note, keeps the page open and leaves the scan's name
        // empty.
        QCOMPARE(box->windowTitle(), QString("note"));
        QCOMPARE(int(box->icon()), icon);
        QVERIFY(page.isVisible());
        QCOMPARE(b.frame.m_Scan.strName, std::string());
    }

    void okTakesNameFileAndChoice()
    {
        PageBench b;
        QVERIFY(b.frame.AddInverter("Pump"));
        CGuide3 page(b.frame, b.sup.Scan(), "/r");
        page.show();
        TypeInto(page.GetNameEdit(), "pump");  // letter case counts
        // With No save an empty file is accepted, and OK stores the name, an empty file and a
        // record flag of 0.
        ClickRadio(page.GetNoSave());
        TypeInto(page.GetFileEdit(), "");
        QTest::mouseClick(page.GetOkButton(), Qt::LeftButton);
        QCOMPARE(page.result(), int(QDialog::Accepted));
        QCOMPARE(b.frame.m_Scan.strName, std::string("pump"));
        QCOMPARE(b.frame.m_Scan.strFile, std::string());
        QCOMPARE(b.frame.m_Scan.bRecord, uint8_t(0));
        QVERIFY(OpenBoxes().isEmpty());
    }

    void connectionCommandLeadsThroughTheWizard()
    {
        // Drives the whole command through the main window. The advice question has No as its
        // default, and No ends the command. Back from the address page reopens the advice, and
        // Next asks for the scan.
        CMainFrame frame;
        CFrameSupervision* sup = frame.GetSupervision();
        QVERIFY(sup != nullptr);
        frame.OnConnectionSetup();
        QMessageBox* advice = sup->GetAdviceBox();
        QVERIFY(advice != nullptr);
        // The advice box is posted rather than shown at once, so the test waits for it to appear.
        QTRY_VERIFY(advice->isVisible());
        QCOMPARE(advice->windowTitle(), QString("Hello, thank you for using Tevanor!"));
        QCOMPARE(advice->icon(), QMessageBox::Question);
        QVERIFY(advice->text().startsWith(
            "\nWe suggest you should check if the following configrations are correct before "
            "using connection function:\n1. Check if RS485 terniminal"));
        QVERIFY(advice->text().endsWith("5. Software only support QM25,150,250 series inverters at present.  "));
        // The advice text holds exactly six line breaks.
        QCOMPARE(advice->text().count('\n'), 6);
        QCOMPARE(advice->defaultButton(), advice->button(QMessageBox::No));
        // No ends the command.
        advice->button(QMessageBox::No)->click();
        QTRY_VERIFY(sup->GetAdviceBox() == nullptr);
        QVERIFY(sup->GetGuide2() == nullptr);

        // Yes, then Back: the advice again; Yes, then Next: the scan is asked for.
        frame.OnConnectionSetup();
        QTRY_VERIFY(sup->GetAdviceBox() != nullptr);
        sup->GetAdviceBox()->button(QMessageBox::Yes)->click();
        QTRY_VERIFY(sup->GetGuide2() != nullptr && sup->GetGuide2()->isVisible());
        sup->GetGuide2()->GetBackButton()->click();
        QTRY_VERIFY(sup->GetAdviceBox() != nullptr && sup->GetAdviceBox()->isVisible());
        sup->GetAdviceBox()->button(QMessageBox::Yes)->click();
        QTRY_VERIFY(sup->GetGuide2() != nullptr && sup->GetGuide2()->isVisible());
        CGuide2* page = sup->GetGuide2();
        // Start keeps its default of 1 and the range becomes 3, so the request covers addresses 1
        // to 3.
        TypeInto(page->GetRangeEdit(), "3");
        page->GetNextButton()->click();
        QTRY_VERIFY(sup->GetGuide2() == nullptr);
        QCOMPARE(frame.m_Scan.bScanRequest, uint8_t(1));
        QCOMPARE(frame.m_Scan.nStartAddr, 1);
        QCOMPARE(frame.m_Scan.nCount, 3);
        // After Next the page is gone and the advice does not come back.
        QVERIFY(sup->GetAdviceBox() == nullptr);
    }

    void nextWhileAScanRunsLeadsBackToTheAdvice()
    {
        CMainFrame frame;
        frame.show();
        CFrameSupervision* sup = frame.GetSupervision();
        // A scan waiting for its probe's answer.
        frame.m_bPortOK = 1;
        frame.m_Scan.bScanning = 1;
        frame.m_Scan.nStartAddr = 20;
        frame.m_Scan.nCount = 5;
        frame.OnConnectionSetup();
        QTRY_VERIFY(sup->GetAdviceBox() != nullptr && sup->GetAdviceBox()->isVisible());
        sup->GetAdviceBox()->button(QMessageBox::Yes)->click();
        QTRY_VERIFY(sup->GetGuide2() != nullptr && sup->GetGuide2()->isVisible());
        sup->GetGuide2()->GetNextButton()->click();
        QTRY_VERIFY(BoxWithText(kScanBusyText) != nullptr);
        // One box at a time: the error first, the advice once it is closed.
        // The frame's ticks go on meanwhile.
        QVERIFY(frame.AddInverter("ticking"));
        // A drive added while the error box is open gives a reply counter that the frame's ticks
        // advance. Two more missed replies within 300 ms show that the ticks keep running.
        const std::uint32_t silenceBefore = frame.m_pInverter[0]->m_nNoReply;
        QTest::qWait(300);
        QVERIFY(sup->GetAdviceBox() == nullptr);
        // The advice stays closed while the error is open, and exactly one box is visible.
        QCOMPARE(OpenBoxes().size(), qsizetype(1));
        QVERIFY(frame.m_pInverter[0]->m_nNoReply >= silenceBefore + 2);
        QVERIFY(sup->GetGuide2() == nullptr);
        frame.OnConnectionSetup();  // the wizard is still open: nothing more
        QTest::qWait(50);
        QCOMPARE(OpenBoxes().size(), qsizetype(1));
        // Closing the error brings the advice back as the only box, with the scan's start and
        // request untouched; No then ends the command.
        BoxWithText(kScanBusyText)->button(QMessageBox::Ok)->click();
        QTRY_VERIFY(sup->GetAdviceBox() != nullptr && sup->GetAdviceBox()->isVisible());
        QCOMPARE(OpenBoxes().size(), qsizetype(1));
        QCOMPARE(frame.m_Scan.nStartAddr, 20);
        QCOMPARE(frame.m_Scan.bScanRequest, uint8_t(0));
        sup->GetAdviceBox()->button(QMessageBox::No)->click();
        QTRY_VERIFY(sup->GetAdviceBox() == nullptr);
    }

    void namingPageIsPostedAndTheTicksGoOn()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        CMainFrame frame;
        frame.show();
        CFrameSupervision* sup = frame.GetSupervision();
        sup->SetRecordFolder(dir.path());
        QVERIFY(frame.AddInverter("old"));
        CStandInfo* old = frame.m_pInverter[0];
        // A scan of one address whose probe found a drive at 9.
        ScanState& s = frame.m_Scan;
        s.bScanning = 1;
        s.nStartAddr = 9;
        s.nCount = 1;
        s.nMode = 1;
        s.bFound = 1;
        s.nFoundAddr = 9;
        s.nIdent[5] = 0x1103;
        // With the port open, the frame's tick posts the naming page from this found state without
        // any user command.
        frame.m_bPortOK = 1;
        QTRY_VERIFY(sup->GetGuide3() != nullptr && sup->GetGuide3()->isVisible());
        CGuide3* page = sup->GetGuide3();
        // The frame's ticks go on while the page waits for the user.
        const std::uint32_t before = old->m_nNoReply;
        QTRY_VERIFY(old->m_nNoReply >= before + 5);
        // Pane 2 still names the existing drive, and the scan stays in progress with no new
        // request while the page is open.
        QCOMPARE(frame.GetStatusBar()->GetPaneText(2), QString("old"));
        QCOMPARE(s.bScanning, uint8_t(1));
        QCOMPARE(s.bScanRequest, uint8_t(0));
        // The default file is the record folder set above plus the default name and .csv.
        const QString file = dir.path() + "/9# inverter.csv";
        QCOMPARE(page->GetFileEdit()->text(), file);
        page->GetOkButton()->click();
        // OK adds the drive as the second entry, with the default name, address 9 and the
        // identification word.
        QTRY_COMPARE(frame.GetInverterCount(), 2);
        CStandInfo* added = frame.m_pInverter[1];
        QCOMPARE(added->m_strName, std::string("9# inverter"));
        QCOMPARE(added->m_nAddress, 9);
        QCOMPARE(added->m_nIdent[5], 0x1103);
        // The whole file is read in binary and must hold nothing but the recorder's header line.
        std::ifstream in(file.toStdString(), std::ios::binary);
        const std::string text(std::istreambuf_iterator<char>(in), {});
        QCOMPARE(text, Recorder::HeaderLine());
        // The range is exhausted: the scan ends without a message.
        QTRY_COMPARE(s.bScanning, uint8_t(0));
        // The 300 ms wait confirms that no box arrives later.
        QTest::qWait(300);
        QVERIFY(OpenBoxes().isEmpty());
    }

    void scanWithPortClosedPostsOneBox()
    {
        CMainFrame frame;
        frame.show();
        // With the port closed and a scan of addresses 1 to 5 requested, a tick refuses it with
        // one box and clears both the request and the scanning flag. The 500 ms wait shows later
        // ticks post no second box.
        frame.m_bPortOK = 0;
        frame.m_Scan.nStartAddr = 1;
        frame.m_Scan.nCount = 5;
        frame.m_Scan.bScanRequest = 1;
        QTRY_VERIFY(BoxWithText(kScanPortText) != nullptr);
        QTest::qWait(500);
        QCOMPARE(OpenBoxes().size(), 1);
        QCOMPARE(frame.m_Scan.bScanRequest, uint8_t(0));
        QCOMPARE(frame.m_Scan.bScanning, uint8_t(0));
    }

    void faultAlertRestoresAMinimisedWindowOnce()
    {
        CMainFrame frame;
        frame.show();
        QVERIFY(frame.AddInverter("A"));
        frame.showMinimized();
        QTRY_VERIFY(frame.isMinimized());
        // Status word 0 is set to fault and one tick is run by hand; it restores the minimised
        // window to normal size, not maximised.
        frame.m_pInverter[0]->m_nStatus[0] = SW_FAULT;
        frame.OnTimer(1);
        QVERIFY(!frame.isMinimized());
        QVERIFY(!frame.isMaximized());
        // Still faulty a second later: no second alert.
        frame.showMinimized();
        QTRY_VERIFY(frame.isMinimized());
        // A second tick with the same fault leaves the window minimised, and the log holds the
        // alert row only once.
        frame.OnTimer(1);
        QVERIFY(frame.isMinimized());
        int alerts = 0;
        for (const std::string& row : frame.GetLogView()->GetLog().GetRows())
            if (row.find("A  faulty, please settle it on time!") != std::string::npos) ++alerts;
        QCOMPARE(alerts, 1);
    }
};

QTEST_MAIN(WizardTest)
#include "wizard_test.moc"
