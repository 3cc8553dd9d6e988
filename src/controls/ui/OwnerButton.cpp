/*
 * Connects OwnerButtonCore to Qt. COwnerButton forwards paint, mouse, focus and change events to
 * the core and implements its overridable steps (repaint, colours, focus, sound, popup menu, link,
 * background, tip) with Qt calls. Painting goes through ButtonPainterCanvas, which is bound to one
 * QPainter for one paintEvent and turns the core's rectangles and ColorRef values into QPainter
 * calls. It draws the state images the button keeps in m_IconImages or m_BitmapImages, which the
 * image setters fill alongside the core's m_Icons and m_Bitmaps size records. The parent
 * background captured in m_bmpBack is dropped whenever the palette or the transparency setting
 * changes.
 */
#include "controls/ui/OwnerButton.h"

#include "controls/ui/ColorRefQt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QUrl>

namespace {

// ClientRect keeps right and bottom exclusive, so its width and height become the QRect size.
QRect ToQRect(const ClientRect& rc) { return QRect(rc.left, rc.top, rc.Width(), rc.Height()); }

// The image as the embossed look draws it: its ink pixels (opaque and not
// white) in one colour, everything else clear.
QImage InkImage(const QImage& src, const QColor& color)
{
    // Starts fully transparent at the source's size, so every pixel not set below stays clear.
    QImage ink(src.size(), QImage::Format_ARGB32);
    ink.fill(Qt::transparent);
    const QRgb rgbInk = color.rgb();
    for (int y = 0; y < src.height(); ++y) {
        for (int x = 0; x < src.width(); ++x) {
            const QRgb px = src.pixel(x, y);
            // Pixels with alpha below 128 count as clear; whether an opaque colour is ink is left
            // to IsEmbossInk.
            if (qAlpha(px) >= 128 && IsEmbossInk(MakeColorRef(qRed(px), qGreen(px), qBlue(px))))
                ink.setPixel(x, y, rgbInk);
        }
    }
    return ink;
}

}  // namespace

// Paints the core's drawing steps with a QPainter on the button.
class ButtonPainterCanvas : public ButtonCanvas {
public:
    ButtonPainterCanvas(QPainter& painter, COwnerButton& button) : m_p(painter), m_button(button) {}

    QPainter& Painter() { return m_p; }

    void FillRect(const ClientRect& rc, ColorRef cr) override
    {
        // Empty or inverted rectangles are skipped.
        if (rc.Width() > 0 && rc.Height() > 0)
            m_p.fillRect(ToQRect(rc), ToQColor(cr));
    }

    void RoundRect(const ClientRect& rc, int nEllipseW, int nEllipseH, std::optional<ColorRef> pen,
                   std::optional<ColorRef> brush) override
    {
        // A rectangle one pixel or less across has no room for the width - 1 outline drawn below.
        if (rc.Width() <= 1 || rc.Height() <= 1)
            return;
        m_p.save();
        m_p.setRenderHint(QPainter::Antialiasing, false);
        m_p.setPen(pen ? QPen(ToQColor(*pen), 1) : QPen(Qt::NoPen));
        // The call below halves nEllipseW and nEllipseH because drawRoundedRect takes radii: an
        // ellipse width of 6 gives a radius of 3.
        m_p.setBrush(brush ? QBrush(ToQColor(*brush)) : QBrush(Qt::NoBrush));
        // A 1-pixel outline of QRect(l, t, w - 1, h - 1) covers columns l .. r - 1.
        m_p.drawRoundedRect(QRect(rc.left, rc.top, rc.Width() - 1, rc.Height() - 1),
                            nEllipseW / 2.0, nEllipseH / 2.0, Qt::AbsoluteSize);
        m_p.restore();
    }

    ClientRect MeasureText(const std::string& strText, const ClientRect& rc) override
    {
        // Uses the button's font, as DrawText does, in a box as wide as rc (at least 1) and 65536
        // pixels tall, so only the width forces wrapping; the result keeps rc's top-left corner.
        const QFontMetrics fm(m_button.font());
        const QRect br = fm.boundingRect(QRect(rc.left, rc.top, std::max(rc.Width(), 1), 1 << 16),
                                         Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                                         QString::fromStdString(strText));
        return {rc.left, rc.top, rc.left + br.width(), rc.top + br.height()};
    }

    void DrawText(const std::string& strText, const ClientRect& rc, ColorRef cr) override
    {
        m_p.save();
        m_p.setFont(m_button.font());
        m_p.setPen(ToQColor(cr));
        m_p.drawText(ToQRect(rc), Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop,
                     QString::fromStdString(strText));
        m_p.restore();
    }

    // NotDestination inverts the pixels under each dot, so drawing the same rectangle twice
    // restores what was there.
    void DrawFocusRect(const ClientRect& rc) override
    {
        if (rc.Width() <= 0 || rc.Height() <= 0)
            return;
        m_p.save();
        m_p.setCompositionMode(QPainter::RasterOp_NotDestination);
        auto dot = [this](int x, int y) {
            // Only pixels with an even x + y are touched, giving the dotted pattern: from (0,0)
            // the top edge gets x = 0, 2, 4 and so on.
            if (((x + y) & 1) == 0)
                m_p.fillRect(QRect(x, y, 1, 1), Qt::black);
        };
        for (int x = rc.left; x < rc.right; ++x) {
            dot(x, rc.top);
            // In a one-pixel-high rectangle the top and bottom are the same row; skipping the
            // second pass keeps that row from being inverted twice.
            if (rc.bottom - 1 > rc.top)
                dot(x, rc.bottom - 1);
        }
        // The side columns skip the corner rows the loop above has already drawn.
        for (int y = rc.top + 1; y < rc.bottom - 1; ++y) {
            dot(rc.left, y);
            if (rc.right - 1 > rc.left)
                dot(rc.right - 1, y);
        }
        m_p.restore();
    }

    void DrawStateImage(ImageKind kind, int nEntry, BtnPoint pt, bool bDisabled) override
    {
        // Only entries 0 and 1 exist; any other index draws nothing.
        if (nEntry < 0 || nEntry > 1)
            return;
        const QImage& img = kind == ImageKind::Icon ? m_button.m_IconImages[nEntry]
                                                    : m_button.m_BitmapImages[nEntry];
        if (img.isNull())
            return;
        if (!bDisabled) {
            m_p.drawImage(QPoint(pt.x, pt.y), img);
            return;
        }
        // Icons are used as they are, so their clear pixels fail InkImage's alpha test; a bitmap's
        // cleared pixels become opaque white instead.
        QImage src = img;
        if (kind == ImageKind::Bitmap) {
            // The bitmap laid on white, then embossed.
            src = QImage(img.size(), QImage::Format_ARGB32);
            src.fill(Qt::white);
            QPainter onWhite(&src);
            onWhite.drawImage(0, 0, img);
        }
        // The ink is drawn twice: in the highlight colour one pixel down and right, then in the
        // shadow colour in place.
        const SysColors sys = m_button.GetSysColors();
        m_p.drawImage(QPoint(pt.x + 1, pt.y + 1), InkImage(src, ToQColor(sys.crBtnHighlight)));
        m_p.drawImage(QPoint(pt.x, pt.y), InkImage(src, ToQColor(sys.crBtnShadow)));
    }

private:
    QPainter& m_p;
    COwnerButton& m_button;
};

QEvent::Type ButtonCommandEvent::EventType()
{
    // Registered once on the first call and reused afterwards; Qt hands out a type number that no
    // other registered event type shares.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

QEvent::Type ButtonMenuHookEvent::EventType()
{
    // Registered once and reused, as for ButtonCommandEvent.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

// Always reads the Active colour group, so the result does not depend on whether the window is
// active.
static SysColors PaletteColors(const QPalette& pal)
{
    SysColors sys;
    sys.crBtnFace = FromQColor(pal.color(QPalette::Active, QPalette::Button));
    sys.crBtnText = FromQColor(pal.color(QPalette::Active, QPalette::ButtonText));
    sys.crBtnHighlight = FromQColor(pal.color(QPalette::Active, QPalette::Light));
    sys.cr3dLight = FromQColor(pal.color(QPalette::Active, QPalette::Midlight));
    sys.crBtnShadow = FromQColor(pal.color(QPalette::Active, QPalette::Dark));
    sys.cr3dDkShadow = FromQColor(pal.color(QPalette::Active, QPalette::Shadow));
    return sys;
}

// The core takes its colours from the parent's palette when there is a parent, otherwise from the
// application's; Init then records the application palette for later change checks.
COwnerButton::COwnerButton(QWidget* parent)
    : QPushButton(parent),
      OwnerButtonCore(PaletteColors(parent ? parent->palette() : QApplication::palette()))
{
    Init();
}

COwnerButton::COwnerButton(const QString& strText, QWidget* parent)
    : QPushButton(strText, parent),
      OwnerButtonCore(PaletteColors(parent ? parent->palette() : QApplication::palette()))
{
    Init();
}

COwnerButton::~COwnerButton() = default;

void COwnerButton::RecordSystemColours()
{
    const QPalette pal = QApplication::palette();
    m_rgbSysFace = pal.color(QPalette::Active, QPalette::Button).rgba();
    m_rgbSysText = pal.color(QPalette::Active, QPalette::ButtonText).rgba();
}

void COwnerButton::ResetOnSystemColourChange()
{
    // A page's palette or style sheet reaches the button as the same events
    // as a change of the application palette: only the latter resets the
    // state colours (and with them a face colour set by ShiftColor).
    const QPalette pal = QApplication::palette();
    if (pal.color(QPalette::Active, QPalette::Button).rgba() == m_rgbSysFace &&
        pal.color(QPalette::Active, QPalette::ButtonText).rgba() == m_rgbSysText)
        return;
    // Recorded before the reset, so a later event with the same application palette returns early
    // above.
    RecordSystemColours();
    ResetColors(true);
}

void COwnerButton::Init()
{
    RecordSystemColours();
    // Tracking delivers moves without a held button, which the hover state needs.
    setMouseTracking(true);
    // Connected before anyone else: the button's own click handling runs
    // before the page's handler of the same click.
    connect(this, &QAbstractButton::clicked, this, [this] { OnClicked(); });
}

std::function<void(const QString&)>& COwnerButton::LinkOpener()
{
    // Static and returned by reference, so a caller can replace or clear it; OpenLink and
    // PlayButtonSound check for an empty function before calling it.
    static std::function<void(const QString&)> opener = [](const QString& strLink) {
        QDesktopServices::openUrl(QUrl::fromUserInput(strLink));
    };
    return opener;
}

std::function<void(const ButtonSound&)>& COwnerButton::SoundPlayer()
{
    static std::function<void(const ButtonSound&)> player = [](const ButtonSound&) {
        QApplication::beep();
    };
    return player;
}

void COwnerButton::Attach(unsigned nStyle)
{
    OwnerButtonCore::Attach(nStyle);
    // The core's Attach sets m_bDefault; handing it to Qt keeps Qt's default-button handling in
    // step.
    setDefault(m_bDefault);
}

bool COwnerButton::IsDefaultButton() const { return isDefault(); }

void COwnerButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    ButtonPainterCanvas dc(painter, *this);
    // The dialog moves the default button; follow it.
    m_bDefault = isDefault();
    // Collects ODS_ flags for the core: a pressed, focused button gives ODS_SELECTED | ODS_FOCUS.
    // The whole client area and the button text go with them.
    unsigned nState = 0;
    if (isDown())
        nState |= ODS_SELECTED;
    if (!isEnabled())
        nState |= ODS_DISABLED;
    if (hasFocus())
        nState |= ODS_FOCUS;
    DrawItem(dc, {0, 0, width(), height()}, nState, text().toStdString());
}

void COwnerButton::mouseMoveEvent(QMouseEvent* e)
{
    QPushButton::mouseMoveEvent(e);
    const QPoint local = e->position().toPoint();
    bool bOver = rect().contains(local);
    // Being inside the rectangle is not enough: when another widget lies on top, the window's
    // child at that point is not this button.
    if (bOver && window() != this)
        bOver = window()->childAt(mapTo(window(), local)) == this;
    // Passes whether the left button is held, whether the cursor is really over the button, and
    // whether any application window is active.
    OnMouseMove((e->buttons() & Qt::LeftButton) != 0, bOver, QApplication::activeWindow() != nullptr);
}

void COwnerButton::leaveEvent(QEvent* e)
{
    QPushButton::leaveEvent(e);
    EndHover();
}

void COwnerButton::focusOutEvent(QFocusEvent* e)
{
    QPushButton::focusOutEvent(e);
    EndHover();
}

void COwnerButton::changeEvent(QEvent* e)
{
    QPushButton::changeEvent(e);
    switch (e->type()) {
    case QEvent::EnabledChange:
        // Qt has already moved the focus on when this button held it; the
        // focus of any other control, an edit being typed in above all, stays.
        if (!isEnabled())
            EndHover();
        break;
    case QEvent::ActivationChange:
        if (!isActiveWindow())
            EndHover();
        break;
    case QEvent::PaletteChange:
        // A palette change also makes the captured parent background stale, so it is dropped
        // before the system-colour check.
        DropCapture();
        ResetOnSystemColourChange();
        break;
    case QEvent::StyleChange:
        ResetOnSystemColourChange();
        break;
    default:
        break;
    }
}

void COwnerButton::Repaint() { update(); }

// Read from the button's own palette on each call, unlike the constructor, which reads the parent
// or application palette.
SysColors COwnerButton::GetSysColors() const { return PaletteColors(palette()); }

void COwnerButton::TakeFocus() { setFocus(Qt::OtherFocusReason); }

void COwnerButton::PlayButtonSound(const ButtonSound& sound)
{
    if (SoundPlayer())
        SoundPlayer()(sound);
}

bool COwnerButton::HasPopupMenu() const { return !m_pPopupMenu.isNull(); }

void COwnerButton::CallMenuHook()
{
    if (m_pHookWindow.isNull() || m_pPopupMenu.isNull())
        return;
    // sendEvent delivers at once, so the hook window has handled the menu before this call
    // returns.
    ButtonMenuHookEvent ev(m_nHookMessage, m_pPopupMenu.data(), m_nHookValue);
    QCoreApplication::sendEvent(m_pHookWindow.data(), &ev);
}

int COwnerButton::TrackPopupMenu()
{
    if (m_pPopupMenu.isNull())
        return 0;
    // exec blocks until the menu closes, showing it below the button's bottom-left corner; a
    // dismissed menu or an action whose data is not an integer gives 0.
    const QAction* pChosen = m_pPopupMenu->exec(mapToGlobal(QPoint(0, height())));
    return pChosen ? pChosen->data().toInt() : 0;
}

void COwnerButton::PostMenuCommand(int nCommand)
{
    // Posted rather than sent, so the owner handles the command later from the event loop; Qt
    // takes ownership of the posted event.
    if (!m_pMenuOwner.isNull())
        QCoreApplication::postEvent(m_pMenuOwner.data(), new ButtonCommandEvent(nCommand));
}

void COwnerButton::OpenLink(const std::string& strLink)
{
    if (LinkOpener())
        LinkOpener()(QString::fromStdString(strLink));
}

void COwnerButton::PaintSavedBackground(ButtonCanvas& dc)
{
    // Only a ButtonPainterCanvas has a painter to draw the pixmap with; any other canvas gets
    // nothing.
    auto* pCanvas = dynamic_cast<ButtonPainterCanvas*>(&dc);
    if (!pCanvas)
        return;
    // The capture is taken at the first paint that needs it and reused until DropCapture clears
    // it.
    if (m_bmpBack.isNull() && parentWidget()) {
        QPixmap pm(size());
        pm.fill(Qt::transparent);
        // The parent alone, without its children, at the button's place.
        parentWidget()->render(&pm, QPoint(), QRegion(geometry()), QWidget::DrawWindowBackground);
        m_bmpBack = pm;
    }
    if (!m_bmpBack.isNull())
        pCanvas->Painter().drawPixmap(0, 0, m_bmpBack);
}

void COwnerButton::ApplyTip()
{
    // An inactive tip clears the Qt tooltip rather than keeping the text.
    setToolTip(m_bTipActive ? QString::fromStdString(m_strTip) : QString());
}

void COwnerButton::ReleaseImages()
{
    // Clears both the core's size records and the pixels; every image setter starts here, which is
    // why icons and bitmaps never coexist.
    m_Icons = {};
    m_Bitmaps = {};
    for (QImage& img : m_IconImages)
        img = QImage();
    for (QImage& img : m_BitmapImages)
        img = QImage();
}

void COwnerButton::DropCapture() { m_bmpBack = QPixmap(); }

int COwnerButton::SetStateIcons(const QImage& iconIn, const QImage& iconOut)
{
    // Earlier icons or bitmaps go first; a null first icon then leaves no image at all, whatever
    // the second.
    ReleaseImages();
    if (iconIn.isNull()) {
        Repaint();
        return BUTTON_OK;
    }
    const QImage* sources[2] = {&iconIn, &iconOut};
    for (std::size_t i = 0; i < 2; ++i) {
        // A null second image just leaves entry 1 unset.
        if (sources[i]->isNull())
            continue;
        QImage img = sources[i]->convertToFormat(QImage::Format_ARGB32);
        // A failed conversion also drops an entry already set, so no half-set pair remains.
        if (img.isNull()) {
            ReleaseImages();
            return BUTTON_NO_IMAGE;
        }
        m_Icons[i] = {true, img.width(), img.height()};
        m_IconImages[i] = std::move(img);
    }
    Repaint();
    return BUTTON_OK;
}

int COwnerButton::SetStateIcons(const QImage& iconIn, IconAutoGreyTag)
{
    // A null icon goes to the plain overload, which clears the images.
    if (iconIn.isNull())
        return SetStateIcons(iconIn);
    QImage grey = iconIn.convertToFormat(QImage::Format_ARGB32);
    if (grey.isNull()) {
        ReleaseImages();
        return BUTTON_NO_IMAGE;
    }
    for (int y = 0; y < grey.height(); ++y) {
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb px = grey.pixel(x, y);
            // Only the colour goes through GreyPixel; the alpha is kept, so the grey copy keeps
            // the icon's shape and becomes entry 1, the normal state.
            const ColorRef cr = GreyPixel(MakeColorRef(qRed(px), qGreen(px), qBlue(px)));
            grey.setPixel(x, y, qRgba(ColorRefRed(cr), ColorRefGreen(cr), ColorRefBlue(cr), qAlpha(px)));
        }
    }
    return SetStateIcons(iconIn, grey);
}

int COwnerButton::SetStateBitmaps(const QImage& bitmapIn, ColorRef crTransIn, const QImage& bitmapOut,
                                  ColorRef crTransOut)
{
    ReleaseImages();
    if (bitmapIn.isNull()) {
        Repaint();
        return BUTTON_OK;
    }
    const QImage* sources[2] = {&bitmapIn, &bitmapOut};
    const ColorRef trans[2] = {crTransIn, crTransOut};
    for (std::size_t i = 0; i < 2; ++i) {
        if (sources[i]->isNull())
            continue;
        // RGB32 drops any alpha, so a pixel counts as transparent by its colour alone.
        const QImage rgb = sources[i]->convertToFormat(QImage::Format_RGB32);
        if (rgb.isNull()) {
            ReleaseImages();
            return BUTTON_NO_IMAGE;
        }
        // The transparent colour becomes clear, so the face shows through it.
        QImage masked = rgb.convertToFormat(QImage::Format_ARGB32);
        if (masked.isNull()) {
            ReleaseImages();
            return BUTTON_NO_MASK;
        }
        for (int y = 0; y < masked.height(); ++y)
            for (int x = 0; x < masked.width(); ++x) {
                const QRgb px = rgb.pixel(x, y);
                // The key's top byte is masked off before comparing, so 0xFF00FF00 and 0x0000FF00
                // both match pure green; a match becomes pixel value 0, fully clear.
                if (MakeColorRef(qRed(px), qGreen(px), qBlue(px)) == (trans[i] & 0x00FFFFFFu))
                    masked.setPixel(x, y, 0);
            }
        m_Bitmaps[i] = {true, masked.width(), masked.height()};
        m_BitmapImages[i] = std::move(masked);
    }
    Repaint();
    return BUTTON_OK;
}

void COwnerButton::FitToImage()
{
    const StateImage* pImage = nullptr;
    // Entry 0 (hovered or pressed) decides the size, with icons before bitmaps; with neither,
    // nothing changes.
    if (m_Icons[0].bSet)
        pImage = &m_Icons[0];
    else if (m_Bitmaps[0].bSet)
        pImage = &m_Bitmaps[0];
    if (!pImage)
        return;
    // The image margin is zeroed as the button takes the image's exact size.
    m_ptImageMargin = {0, 0};
    resize(pImage->nWidth, pImage->nHeight);
}

void COwnerButton::UseParentBackground(bool bRepaint)
{
    m_bTransparent = true;
    // The old capture is dropped, so the next paint renders the parent anew through
    // PaintSavedBackground.
    DropCapture();
    if (bRepaint)
        Repaint();
}

int COwnerButton::CaptureBackground(const QPixmap& parentClient)
{
    // Accepted only after UseParentBackground; the button's geometry is cut from the given pixmap
    // as the parent's client area.
    if (!m_bTransparent || parentClient.isNull())
        return BUTTON_BAD_ARGUMENT;
    DropCapture();
    m_bmpBack = parentClient.copy(geometry());
    return BUTTON_OK;
}

int COwnerButton::SetHoverCursor(const QString& strPath, bool bRepaint)
{
    // Only a cursor this button set is unset, so one set by other code stays.
    if (m_bHasCursor)
        unsetCursor();
    m_bHasCursor = false;
    if (strPath.isEmpty())
        return BUTTON_OK;
    const QPixmap pm(strPath);
    if (!pm.isNull()) {
        setCursor(QCursor(pm));
        m_bHasCursor = true;
    }
    if (bRepaint)
        Repaint();
    // A path that fails to load leaves no cursor and reports BUTTON_NO_IMAGE.
    return pm.isNull() ? BUTTON_NO_IMAGE : BUTTON_OK;
}

void COwnerButton::SetTipText(const QString& strText, bool bActivate)
{
    OwnerButtonCore::SetTipText(strText.toStdString(), bActivate);
}

int COwnerButton::SetPopupMenu(QMenu* pMenu, QObject* pOwner, bool bRepaint)
{
    // A different old menu is deleted; passing the current menu again keeps it alive and just
    // attaches it again.
    if (!m_pPopupMenu.isNull() && m_pPopupMenu.data() != pMenu)
        delete m_pPopupMenu.data();
    m_pPopupMenu = nullptr;
    m_pMenuOwner = nullptr;
    m_bMenuShown = false;
    if (pMenu) {
        // Reparented with its own window flags so it stays a popup window while the button, as
        // parent, owns it.
        pMenu->setParent(this, pMenu->windowFlags());
        // The QPointer members become null if the menu or owner is destroyed elsewhere, which
        // HasPopupMenu and PostMenuCommand check.
        m_pPopupMenu = pMenu;
        m_pMenuOwner = pOwner;
    }
    if (bRepaint)
        Repaint();
    return BUTTON_OK;
}

int COwnerButton::SetPopupMenuHook(QObject* pWindow, int nMessage, qintptr nValue)
{
    // Only stored here; CallMenuHook sends these values unchanged in a ButtonMenuHookEvent.
    m_pHookWindow = pWindow;
    m_nHookMessage = nMessage;
    m_nHookValue = nValue;
    return BUTTON_OK;
}
