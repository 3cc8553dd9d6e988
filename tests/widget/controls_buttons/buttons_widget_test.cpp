// Owner-drawn and rounded buttons on screen: every state grabbed to an image
// and its face, border and caption pixels checked under a fixed palette;
// hover, click order, focus on disabling, and the optional features.
#include "controls/ui/OwnerButton.h"
#include "controls/ui/RoundButton.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

#include "Artifacts.h"
namespace {

// Fixed colours for the whole test, so pixel checks do not depend on the desktop theme; each
// grabbed pixel is compared against one of these.
const QColor kFace(212, 208, 200);
const QColor kText(0, 0, 128);
const QColor kLight(255, 255, 255);
const QColor kMidlight(227, 227, 227);
const QColor kDark(128, 128, 128);
const QColor kShadow(64, 64, 64);
const QColor kWindow(0, 128, 128);
const QColor kPageFill(162, 189, 252);    // 0x00FCBDA2
const QColor kHoverFace(242, 238, 230);   // kFace lightened by 30
const QColor kBlack(0, 0, 0);

// The same colours go into the active, inactive and disabled groups, so a button drawn while its
// window is inactive, or while it is disabled, still picks from these values.
QPalette TestPalette()
{
    QPalette pal;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Button, kFace);
        pal.setColor(group, QPalette::ButtonText, kText);
        pal.setColor(group, QPalette::Light, kLight);
        pal.setColor(group, QPalette::Midlight, kMidlight);
        pal.setColor(group, QPalette::Dark, kDark);
        pal.setColor(group, QPalette::Shadow, kShadow);
        pal.setColor(group, QPalette::Window, kWindow);
        pal.setColor(group, QPalette::Base, Qt::white);
        pal.setColor(group, QPalette::Text, Qt::black);
    }
    return pal;
}

// Formats a colour as (r,g,b), so a failing QCOMPARE prints readable numbers; alpha is not shown.
QString Name(const QColor& c) { return QStringLiteral("(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue()); }

// QColor built from a QRgb ignores the alpha component, so grabbed pixels compare equal to the
// opaque constants above.
QColor Pixel(const QImage& img, int x, int y) { return QColor(img.pixel(x, y)); }

// Bounding box of the pixels of one colour, optionally inside an area.
QRect BoxOf(const QImage& img, const QColor& c, QRect area = QRect())
{
    // A null area means the whole image.
    if (area.isNull())
        area = img.rect();
    // Starts null. Uniting a null rect with a pixel gives that pixel, so the first match becomes
    // the box. If no pixel has the colour the result stays null, and callers test absence with
    // isNull.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (QColor(img.pixel(x, y)) == c)
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

// Writes the image under ArtifactDir for inspection. A QVERIFY inside a void helper only returns
// from the helper, so a failed save marks the test failed but lets the caller go on.
void Save(const QImage& img, const QString& name)
{
    const QString dir = ArtifactDir();
    QVERIFY(img.save(dir + "/" + name + ".png"));
}

// A page with an edit and a button, as the control page puts them.
struct Page {
    // The host is the parent of the edit and the button, so both are destroyed with the Page.
    QWidget host;
    QLineEdit* edit;
    COwnerButton* button;

    explicit Page(bool round)
    {
        host.resize(220, 120);
        edit = new QLineEdit(&host);
        edit->setGeometry(10, 10, 100, 24);
        // Both kinds are then handled through the COwnerButton pointer, so the tests call the same
        // methods on either.
        button = round ? new CRoundButton(QStringLiteral("FWD"), &host)
                       : new COwnerButton(QStringLiteral("FWD"), &host);
        button->setGeometry(20, 50, 80, 26);
        if (round) {
            // What the pages do right after their dialog is initialised.
            button->ShiftColor(ColorHoverBack, 30, true);
            button->SetFillColor(0x00FCBDA2);
        } else {
            // The plain button gets the non-flat look whose raised frame raisedButtonStates checks
            // pixel by pixel.
            button->SetFlatLook(false, false);
        }
        host.show();
        // Hover and focus tests need the host to be the active window; Ready waits for that.
        host.activateWindow();
    }
    // False if the window does not become active within QTest's timeout; each test QVERIFYs this
    // before touching the button.
    bool Ready() { return QTest::qWaitForWindowActive(&host); }

    // Moves the pointer onto the button; first off it, as the toolkit drops a
    // move to where the pointer already is.
    void Hover(QPoint at = QPoint())
    {
        QTest::mouseMove(&host, QPoint(host.width() - 2, host.height() - 2));
        QTest::mouseMove(button, at.isNull() ? button->rect().center() : at);
    }
    // Moves to a host corner outside the button, one pixel away from Hover's first point, so it is
    // never a move to the point where the pointer already is.
    void Unhover() { QTest::mouseMove(&host, QPoint(host.width() - 3, host.height() - 3)); }
};

// Event sink that stands in for the menu owner and the hook window. It accepts only the button's
// command and menu-hook events, hands them to onEvent, and passes every other event to QObject.
class RecordingObject : public QObject {
public:
    std::function<void(QEvent*)> onEvent;
    bool event(QEvent* e) override
    {
        if (e->type() == ButtonCommandEvent::EventType() || e->type() == ButtonMenuHookEvent::EventType()) {
            if (onEvent)
                onEvent(e);
            // Returning true marks the event as handled even when no callback is set.
            return true;
        }
        return QObject::event(e);
    }
};

}  // namespace

class ButtonsWidgetTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all tests. The application-wide palette and font reach every Page created
    // afterwards.
    void initTestCase()
    {
        QApplication::setPalette(TestPalette());
        // Aliased text, so that caption pixels carry the text colour exactly.
        QFont font(QStringLiteral("Liberation Sans"), 9);
        font.setStyleStrategy(QFont::NoAntialias);
        QApplication::setFont(font);
    }

    // Runs after each test. The link opener and sound player are static hooks shared by every
    // button, so a lambda that captures a finished test's locals must not survive into the next
    // test.
    void cleanup()
    {
        COwnerButton::LinkOpener() = nullptr;
        COwnerButton::SoundPlayer() = nullptr;
    }

    // One row per drawn state. Only the round button has a hovered row.
    void roundButtonStates_data()
    {
        QTest::addColumn<QString>("state");
        for (const char* s : {"normal", "hovered", "pressed", "focused", "disabled", "default"})
            QTest::newRow(s) << QString::fromLatin1(s);
    }

    void roundButtonStates()
    {
        QFETCH(QString, state);
        Page page(true);
        QVERIFY(page.Ready());
        COwnerButton* b = page.button;
        const QPoint centre = b->rect().center();
        // Puts the button into the row's state; the normal row changes nothing.
        if (state == "hovered")
            page.Hover();
        else if (state == "pressed")
            QTest::mousePress(b, Qt::LeftButton, {}, centre);
        else if (state == "focused")
            b->setFocus();
        else if (state == "disabled")
            b->setEnabled(false);
        else if (state == "default")
            b->setDefault(true);
        // Lets pending repaint, focus and hover events run before the grab.
        QCoreApplication::processEvents();
        if (state == "hovered")
            QVERIFY(b->m_bHover);

        const QImage img = b->grab().toImage();
        Save(img, "round_button_" + state);
        const int w = img.width(), h = img.height();
        // Hovered and pressed both draw the lightened hover face; every other state draws the page
        // fill set in Page.
        const bool lit = state == "hovered" || state == "pressed";
        const QColor face = lit ? kHoverFace : kPageFill;

        // Face beside the caption and the rounded black border in every state.
        QCOMPARE(Name(Pixel(img, 3, h / 2)), Name(face));
        QCOMPARE(Name(Pixel(img, w - 4, h / 2)), Name(face));
        QCOMPARE(Name(Pixel(img, 0, h / 2)), Name(kBlack));
        QCOMPARE(Name(Pixel(img, w / 2, 0)), Name(kBlack));
        QCOMPARE(Name(Pixel(img, w - 1, h / 2)), Name(kBlack));
        QCOMPARE(Name(Pixel(img, w / 2, h - 1)), Name(kBlack));
        // Corners outside the rounded shape: the fill at rest, untouched when lit.
        if (lit)
            QVERIFY(Pixel(img, 0, 0) != kHoverFace && Pixel(img, 0, 0) != kBlack);
        else
            QCOMPARE(Name(Pixel(img, 0, 0)), Name(kPageFill));

        // Caption search area, inset 4 pixels left and right and 3 at top and bottom so the border
        // is excluded. On the 80 by 26 button it spans 72 by 20.
        const QRect caption(4, 3, w - 8, h - 6);
        // A disabled caption has no text-colour pixels. It is drawn in light and dark, and the
        // light copy's box sits one pixel right of and below the dark one.
        if (state == "disabled") {
            QVERIFY(BoxOf(img, kText, caption).isNull());
            const QRect hi = BoxOf(img, kLight, caption);
            const QRect lo = BoxOf(img, kDark, caption);
            QVERIFY(!hi.isNull() && !lo.isNull());
            QCOMPARE(hi.topLeft(), lo.topLeft() + QPoint(1, 1));
        } else {
            QVERIFY(!BoxOf(img, kText, caption).isNull());
        }
        if (state == "focused" || state == "default") {
            // Flat: no focus rectangle, no black frame; the same picture as at rest.
            Page rest(true);
            QVERIFY(rest.Ready());
            QCOMPARE(rest.button->grab().toImage(), img);
        }
        if (state == "default")
            QVERIFY(b->IsDefaultButton());
        // The press is released so the button is not left held down when the page goes away.
        if (state == "pressed")
            QTest::mouseRelease(b, Qt::LeftButton, {}, centre);
    }

    // By default a pressed caption is drawn one pixel right and one down from its lit position.
    // With PressShiftDown it is drawn two pixels down and none sideways.
    void pressedCaptionMovesByOffset()
    {
        Page page(true);
        QVERIFY(page.Ready());
        COwnerButton* b = page.button;
        const QPoint centre = b->rect().center();
        // The reference caption is grabbed while hovered, the state the button is in under the
        // pointer just before a press.
        page.Hover();
        const QRect lit = BoxOf(b->grab().toImage(), kText);
        QTest::mousePress(b, Qt::LeftButton, {}, centre);
        const QRect pressed = BoxOf(b->grab().toImage(), kText);
        QTest::mouseRelease(b, Qt::LeftButton, {}, centre);
        // For example, a lit caption box starting at (30,8) is expected at (31,9) when pressed.
        QCOMPARE(pressed.topLeft(), lit.topLeft() + QPoint(1, 1));

        // Later presses use the new offset; only the caption position is compared.
        b->SetPressOffset(PressShiftDown, false);
        QTest::mousePress(b, Qt::LeftButton, {}, centre);
        const QRect down = BoxOf(b->grab().toImage(), kText);
        QTest::mouseRelease(b, Qt::LeftButton, {}, centre);
        QCOMPARE(down.topLeft(), lit.topLeft() + QPoint(0, 2));
    }

    void raisedButtonStates_data()
    {
        QTest::addColumn<QString>("state");
        for (const char* s : {"normal", "pressed", "focused", "disabled", "default"})
            QTest::newRow(s) << QString::fromLatin1(s);
    }

    void raisedButtonStates()
    {
        QFETCH(QString, state);
        Page page(false);
        QVERIFY(page.Ready());
        COwnerButton* b = page.button;
        if (state == "pressed")
            QTest::mousePress(b, Qt::LeftButton, {}, b->rect().center());
        else if (state == "focused")
            b->setFocus();
        else if (state == "disabled")
            b->setEnabled(false);
        else if (state == "default")
            b->setDefault(true);
        QCoreApplication::processEvents();
        const QImage img = b->grab().toImage();
        Save(img, "owner_button_" + state);
        const int w = img.width(), h = img.height();

        // One expected pixel: its position in the grab and its colour.
        struct Px {
            int x, y;
            QColor c;
        };
        QList<Px> expected;
        if (state == "pressed") {
            // The press takes the focus: the black frame, the pressed frame inside.
            expected = {{0, 0, kBlack}, {w - 1, h - 1, kBlack}, {1, 1, kDark},
                        {w - 2, h - 2, kDark}, {2, 2, kFace}, {3, h / 2, kFace}};
        } else if (state == "focused" || state == "default") {
            // Black frame, the raised border one pixel inside.
            expected = {{0, 0, kBlack},        {w - 1, h - 1, kBlack},  {1, 1, kLight},
                        {2, 2, kMidlight},     {w - 2, h - 2, kShadow}, {w - 3, h - 3, kDark},
                        {5, 4, kFace}};
            // The focus rectangle, 3 pixels further in, inverts every other pixel.
            const QColor inverted(255 - kFace.red(), 255 - kFace.green(), 255 - kFace.blue());
            // The focus rectangle's dots invert every other pixel, so at (4,4) the focused button
            // shows the face (212,208,200) inverted to (43,47,55). The default button has no focus
            // rectangle and shows the plain face there.
            expected.append({4, 4, state == "focused" ? inverted : kFace});
        } else {
            // At rest the frame is light on the outer top and left edges, midlight inside them,
            // shadow on the outer bottom and right edges and dark inside them. (0,h-1) lies on the
            // bottom edge, so it is shadow, while (0,h-2) is still light.
            expected = {{0, 0, kLight},       {0, h - 2, kLight},         {0, h - 1, kShadow},
                        {1, 1, kMidlight},    {w - 1, 0, kShadow},        {w - 1, h - 1, kShadow},
                        {w - 2, 1, kDark},    {w - 2, h - 2, kDark},      {3, h / 2, kFace}};
        }
        // QVERIFY2 stops at the first mismatch and reports the state, the position, the colour
        // found and the colour wanted.
        for (const Px& p : expected)
            QVERIFY2(Pixel(img, p.x, p.y) == p.c,
                     qPrintable(QStringLiteral("%1 at %2,%3: %4, want %5")
                                    .arg(state).arg(p.x).arg(p.y)
                                    .arg(Name(Pixel(img, p.x, p.y)), Name(p.c))));
        if (state == "pressed")
            QTest::mouseRelease(b, Qt::LeftButton, {}, b->rect().center());
    }

    void hoverStartsAndEnds()
    {
        Page page(true);
        QVERIFY(page.Ready());
        COwnerButton* b = page.button;
        page.Hover();
        QVERIFY(b->m_bHover);
        // (3,13) is a face pixel beside the caption at the vertical middle of the 26-pixel-high
        // button.
        QCOMPARE(Name(Pixel(b->grab().toImage(), 3, 13)), Name(kHoverFace));
        page.Unhover();
        QVERIFY(!b->m_bHover);
        QCOMPARE(Name(Pixel(b->grab().toImage(), 3, 13)), Name(kPageFill));

        // Losing the focus ends the highlight too.
        page.Hover();
        // Taking the focus alone keeps the hover; moving the focus to the edit ends it.
        b->setFocus();
        QVERIFY(b->m_bHover);
        page.edit->setFocus();
        QVERIFY(!b->m_bHover);
    }

    // A change of the application palette (the system colours) resets the
    // state colours: the hover face loses its ShiftColor lightening; the fill
    // colour stays.
    void systemColourChangeResetsHoverFaceKeepsFill()
    {
        Page page(true);
        QVERIFY(page.Ready());
        COwnerButton* b = page.button;
        // ShiftColor by 30 lightened the hover face from the button face, (212,208,200) to
        // (242,238,230).
        QCOMPARE(b->m_crState[ColorHoverBack], MakeColorRef(242, 238, 230));  // kHoverFace
        QPalette pal = TestPalette();
        pal.setColor(QPalette::Button, QColor(236, 233, 216));
        // A new application palette is the system-colour change. processEvents delivers the
        // palette-change event before the state colour is read.
        QApplication::setPalette(pal);
        QCoreApplication::processEvents();
        const ColorRef after = b->m_crState[ColorHoverBack];
        // The test palette is restored before the checks, so a failing QCOMPARE does not leave the
        // changed palette for later tests.
        QApplication::setPalette(TestPalette());
        QCOMPARE(b->GetFillColor(), 0x00FCBDA2u);
        // After the change the hover face equals the new button colour, without the +30
        // lightening.
        QCOMPARE(after, MakeColorRef(236, 233, 216));
    }

    // A page that sets a palette or a style sheet on the button's parent (or
    // on the button) keeps the face colour set with ShiftColor.
    void pagePaletteAndStyleSheetKeepTheShiftedFace_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("parent palette") << 0;
        QTest::newRow("parent style sheet") << 1;
        QTest::newRow("button palette") << 2;
        QTest::newRow("parent style sheet twice") << 3;
    }
    void pagePaletteAndStyleSheetKeepTheShiftedFace()
    {
        QFETCH(int, change);
        Page page(true);
        QVERIFY(page.Ready());
        COwnerButton* b = page.button;
        // Copy of all state colours after ShiftColor; the whole array is compared after the
        // change.
        const auto shifted = b->m_crState;
        QPalette pal = TestPalette();
        pal.setColor(QPalette::Window, QColor(200, 220, 240));
        pal.setColor(QPalette::Button, QColor(236, 233, 216));
        switch (change) {
        case 0: page.host.setPalette(pal); break;
        case 1: page.host.setStyleSheet("QLineEdit { color: #102030; } QWidget { background: #f0f0e0; }"); break;
        case 2: b->setPalette(pal); break;
        // Sets a style sheet on the parent and then clears it again.
        default:
            page.host.setStyleSheet("QWidget { background: #f0f0e0; }");
            page.host.setStyleSheet("");
            break;
        }
        QCoreApplication::processEvents();
        QCOMPARE(b->m_crState, shifted);
        QCOMPARE(b->GetFillColor(), 0x00FCBDA2u);
        Save(b->grab().toImage(), QStringLiteral("button_after_page_palette_%1").arg(change));
    }

    void clickTakesFocusBeforeThePageHandler()
    {
        Page page(true);
        QVERIFY(page.Ready());
        page.edit->setFocus();
        QVERIFY(page.edit->hasFocus());
        QWidget* focusSeen = nullptr;
        // The lambda records which widget has the focus at the moment clicked is emitted.
        QObject::connect(page.button, &QAbstractButton::clicked, page.button,
                         [&] { focusSeen = QApplication::focusWidget(); });
        page.button->click();
        // The focus had already moved from the edit to the button when clicked fired, so a page
        // handler that reads the focus sees the button.
        QCOMPARE(focusSeen, page.button);
    }

    void doubleClickGivesTwoClicks()
    {
        Page page(true);
        QVERIFY(page.Ready());
        QSignalSpy clicks(page.button, &QAbstractButton::clicked);
        // Through the window, as the platform delivers it: press, release,
        // press, release, the second press turned into a double-click.
        const QPoint c = page.button->mapTo(&page.host, page.button->rect().center());
        QTest::mouseDClick(page.host.windowHandle(), Qt::LeftButton, {}, c);
        // Two clicks are counted: the double-click press is counted as a second click rather than
        // being dropped.
        QCOMPARE(clicks.count(), 2);
    }

    void disablingKeepsTheEditsFocus()
    {
        Page page(true);
        QVERIFY(page.Ready());
        auto* other = new QLineEdit(&page.host);
        other->setGeometry(120, 50, 80, 24);
        other->show();
        page.edit->setFocus();
        QTest::keyClicks(page.edit, QStringLiteral("12"));
        // Disabling a button that does not hold the focus leaves the focus in the edit.
        page.button->setEnabled(false);
        QVERIFY(page.edit->hasFocus());
        page.button->setEnabled(true);

        // The button's own focus moves on to the next control when it is disabled.
        page.button->setFocus();
        QVERIFY(page.button->hasFocus());
        page.Hover();
        QVERIFY(page.button->m_bHover);
        // Disabling the focused, hovered button moves the focus to another widget and clears the
        // hover.
        page.button->setEnabled(false);
        QVERIFY(!page.button->hasFocus());
        QVERIFY(QApplication::focusWidget() != nullptr);
        QVERIFY(!page.button->m_bHover);
    }

    void checkBoxToggles()
    {
        Page page(false);
        QVERIFY(page.Ready());
        COwnerButton* b = page.button;
        // After Attach, each click toggles the checked state; two clicks return it to unchecked.
        b->Attach(3);  // an automatic check box
        QVERIFY(b->m_bCheckBox);
        b->click();
        QVERIFY(b->IsChecked());
        const QImage img = b->grab().toImage();
        // Drawn pressed while checked (inside the focus frame the click gave it).
        QCOMPARE(Name(Pixel(img, 1, 1)), Name(kDark));
        b->click();
        QVERIFY(!b->IsChecked());
    }

    void attachDefaultStyle()
    {
        Page page(false);
        QVERIFY(page.Ready());
        // With the default push button style, the button becomes the dialog default, answers the
        // dialog-code query with DLGC_DEFPUSHBUTTON and draws the black outer frame at (0,0).
        page.button->Attach(BS_DEFPUSHBUTTON);
        QVERIFY(page.button->isDefault());
        QVERIFY(page.button->IsDefaultButton());
        QCOMPARE(page.button->OnGetDlgCode(0), unsigned(DLGC_DEFPUSHBUTTON));
        QCOMPARE(Name(Pixel(page.button->grab().toImage(), 0, 0)), Name(kBlack));
    }

    void tipCursorLinkAndSounds()
    {
        Page page(true);
        QVERIFY(page.Ready());
        COwnerButton* b = page.button;

        // An empty text gives no tooltip even when enabled. A text given with false is kept but
        // not shown until EnableTip(true).
        b->SetTipText(QString(), true);
        QVERIFY(b->toolTip().isEmpty());
        b->SetTipText(QStringLiteral("Run forward"), false);
        QVERIFY(b->toolTip().isEmpty());
        b->EnableTip(true);
        QCOMPARE(b->toolTip(), QStringLiteral("Run forward"));

        // Temporary directory, deleted with its files at the end of the test.
        QTemporaryDir dir;
        QImage cursorImage(16, 16, QImage::Format_ARGB32);
        cursorImage.fill(Qt::red);
        const QString path = dir.filePath(QStringLiteral("hand.png"));
        QVERIFY(cursorImage.save(path));
        // A loadable image gives a bitmap cursor. A missing file returns BUTTON_NO_IMAGE and the
        // cursor shows the arrow. An empty path returns BUTTON_OK and also leaves the arrow.
        QCOMPARE(b->SetHoverCursor(path, true), int(BUTTON_OK));
        QCOMPARE(b->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(b->SetHoverCursor(dir.filePath(QStringLiteral("missing.png")), false), int(BUTTON_NO_IMAGE));
        QCOMPARE(b->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(b->SetHoverCursor(path, false), int(BUTTON_OK));
        QCOMPARE(b->SetHoverCursor(QString(), false), int(BUTTON_OK));
        QCOMPARE(b->cursor().shape(), Qt::ArrowCursor);

        QStringList order;
        // The hooks record each call in order instead of opening a link or playing a sound.
        COwnerButton::LinkOpener() = [&](const QString& link) { order << "link " + link; };
        COwnerButton::SoundPlayer() = [&](const ButtonSound& s) { order << "sound " + QString::fromStdString(s.strName); };
        // A 324-character link, 24 characters of prefix plus 300: the opener must receive the
        // whole text.
        const std::string longLink = "https://example.invalid/" + std::string(300, 'p');
        b->SetLink(longLink);
        // Two sounds are set. The expected order shows the hover sound playing on entry, then the
        // click sound, then the link opening.
        b->SetButtonSound("click.wav", false, true, false);
        b->SetButtonSound("hover.wav", false, false, false);
        page.Hover();
        b->click();
        QCOMPARE(order, QStringList({"sound hover.wav", "sound click.wav",
                                     "link " + QString::fromStdString(longLink)}));
    }

    void popupMenuPostsItsCommand()
    {
        Page page(true);
        QVERIFY(page.Ready());
        COwnerButton* b = page.button;
        RecordingObject owner;
        RecordingObject hookWindow;
        QList<int> commands;
        QList<qintptr> hookValues;
        bool menuVisibleAtHook = true;
        bool shownFlagAtCommand = true;
        // Records the command and whether the button still counted its menu as shown when the
        // command arrived.
        owner.onEvent = [&](QEvent* e) {
            commands << static_cast<ButtonCommandEvent*>(e)->Command();
            shownFlagAtCommand = b->m_bMenuShown;
        };
        // The hook must carry the message and value given to SetPopupMenuHook and the button's own
        // menu. It records whether that menu was still visible.
        hookWindow.onEvent = [&](QEvent* e) {
            auto* hook = static_cast<ButtonMenuHookEvent*>(e);
            QCOMPARE(hook->Message(), 0x8001);
            QCOMPARE(hook->Menu(), b->PopupMenu());
            menuVisibleAtHook = hook->Menu()->isVisible();
            hookValues << hook->Value();
        };

        // Left without a parent; the button's replacement of it destroys it, as checked at the
        // end.
        auto* menu = new QMenu;
        menu->addAction(QStringLiteral("First"))->setData(41);
        menu->addAction(QStringLiteral("Second"))->setData(42);
        QCOMPARE(b->SetPopupMenu(menu, &owner, true), int(BUTTON_OK));
        QCOMPARE(b->SetPopupMenuHook(&hookWindow, 0x8001, 77), int(BUTTON_OK));
        QStringList order;
        COwnerButton::LinkOpener() = [&](const QString&) { order << "link"; };
        b->SetLink("https://example.invalid/");

        // Choose the second entry once the menu is up.
        bool pressedWhileShown = false;
        // The zero timer fires while the menu is open inside click(). It records the shown flag,
        // then presses Down twice to reach the second entry and Return to choose it.
        QTimer::singleShot(0, [&] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(popup);
            pressedWhileShown = b->m_bMenuShown;
            QTest::keyClick(popup, Qt::Key_Down);
            QTest::keyClick(popup, Qt::Key_Down);
            QTest::keyClick(popup, Qt::Key_Return);
        });
        b->click();
        QVERIFY(pressedWhileShown);
        // The command is posted, so none has arrived when click returns. QTRY_COMPARE spins the
        // event loop until 42, the second action's data, shows up.
        QVERIFY(commands.isEmpty());  // posted, not sent
        QTRY_COMPARE(commands, QList<int>({42}));
        // By the time the command arrives, the button no longer counts its menu as shown, and the
        // hook fired after the menu was hidden.
        QVERIFY(!shownFlagAtCommand);
        QCOMPARE(hookValues, QList<qintptr>({77}));
        QVERIFY(!menuVisibleAtHook);
        QVERIFY(order.isEmpty());  // the menu takes the click, not the link

        // Closing the menu without a choice posts nothing.
        QTimer::singleShot(0, [&] {
            // The key is only sent if a popup is actually up.
            if (auto* popup = QApplication::activePopupWidget())
                QTest::keyClick(popup, Qt::Key_Escape);
        });
        b->click();
        QCoreApplication::processEvents();
        // Still one command: closing with Escape added none.
        QCOMPARE(commands.size(), 1);

        // A new menu replaces and destroys the old one.
        QPointer<QMenu> old(menu);
        // Null clears the menu and deletes the old one; the QPointer turns null when that QMenu is
        // destroyed.
        b->SetPopupMenu(nullptr, nullptr, false);
        QVERIFY(old.isNull());
    }

    void imagesGreyCopyAndTransparency()
    {
        Page page(true);
        QVERIFY(page.Ready());
        COwnerButton* b = page.button;
        // With no caption, the icon alone decides the layout.
        b->setText(QString());
        QImage red(16, 16, QImage::Format_ARGB32);
        red.fill(QColor(255, 0, 0));
        // IconAutoGrey gives a grey copy for the rest state. The red icon's centre shows
        // (76,76,76) at rest and pure red while hovered.
        QCOMPARE(b->SetStateIcons(red, IconAutoGrey), int(BUTTON_OK));
        // Alone on an 80 by 26 face, the icon is centred at (32, 5).
        QImage img = b->grab().toImage();
        Save(img, "owner_button_grey_icon");
        QCOMPARE(Name(Pixel(img, 40, 13)), Name(QColor(76, 76, 76)));
        // Hovering switches to the coloured icon.
        page.Hover(QPoint(10, 13));
        img = b->grab().toImage();
        QCOMPARE(Name(Pixel(img, 40, 13)), Name(QColor(255, 0, 0)));

        // Bitmaps replace the icons; the transparent colour shows the face.
        QImage bmp(16, 16, QImage::Format_RGB32);
        // Magenta is passed as the transparent colour, so the blue row at y 8 is the only part of
        // the bitmap that is drawn.
        bmp.fill(QColor(255, 0, 255));
        for (int x = 0; x < 16; ++x)
            bmp.setPixel(x, 8, qRgb(0, 0, 255));
        QCOMPARE(b->SetStateBitmaps(bmp, MakeColorRef(255, 0, 255)), int(BUTTON_OK));
        // Setting bitmaps clears the icon slot.
        QVERIFY(!b->m_Icons[0].bSet);
        page.Unhover();
        img = b->grab().toImage();
        // (40,6) is in the bitmap's magenta area and shows the page fill. (40,13) is row 8 of the
        // bitmap placed at y 5, the blue line.
        QCOMPARE(Name(Pixel(img, 40, 6)), Name(kPageFill));
        QCOMPARE(Name(Pixel(img, 40, 5 + 8)), Name(QColor(0, 0, 255)));

        b->setEnabled(false);  // embossed: highlight one down-right, shadow in place
        img = b->grab().toImage();
        Save(img, "owner_button_disabled_bitmap");
        // The disabled blue row is drawn dark at y 13 with the light copy at y 14; (40,10) lies in
        // the transparent area and keeps the fill.
        QCOMPARE(Name(Pixel(img, 40, 13)), Name(kDark));
        QCOMPARE(Name(Pixel(img, 40, 14)), Name(kLight));
        QCOMPARE(Name(Pixel(img, 40, 10)), Name(kPageFill));

        // Resizes the button to the 16 by 16 bitmap and sets the image margin to zero.
        b->FitToImage();
        QCOMPARE(b->size(), QSize(16, 16));
        QCOMPARE(b->m_ptImageMargin, (BtnPoint{0, 0}));
    }

    void parentBackground()
    {
        Page page(true);
        QVERIFY(page.Ready());
        page.host.setAutoFillBackground(true);
        COwnerButton* b = page.button;
        // A capture is refused before UseParentBackground(true), and a null pixmap is refused
        // after it.
        QCOMPARE(b->CaptureBackground(page.host.grab()), int(BUTTON_BAD_ARGUMENT));
        b->UseParentBackground(true);
        QCOMPARE(b->CaptureBackground(QPixmap()), int(BUTTON_BAD_ARGUMENT));
        const QImage img = b->grab().toImage();
        // With the parent background on, the face beside the caption shows the host's window
        // colour.
        QCOMPARE(Name(Pixel(img, 3, 13)), Name(kWindow));
        QCOMPARE(Name(Pixel(img, 0, 13)), Name(kBlack));  // the border still drawn
    }
};

QTEST_MAIN(ButtonsWidgetTest)
#include "buttons_widget_test.moc"
