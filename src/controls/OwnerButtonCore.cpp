/*
 * Paints and drives an owner-drawn button through an abstract canvas. DrawItem derives the
 * pressed, focused and disabled flags from the item state, then paints background, border, icon,
 * bitmap, caption and focus rectangle in that order. The caption rectangle is narrowed by each
 * image placed before it, and OnMouseMove keeps a hover flag on flat buttons. The m_crState colour
 * table is filled from system colours and changed by setters that return BUTTON_ codes and can
 * repaint. Style handling makes every button owner-drawn, and clicks toggle the check, run a popup
 * menu or open a link.
 */
#include "controls/OwnerButtonCore.h"

#include <algorithm>

namespace {

constexpr ColorRef kBlack = MakeColorRef(0, 0, 0);
constexpr ColorRef kWhite = MakeColorRef(255, 255, 255);
// Width and height of the corner ellipse used by the rounded background and border.
constexpr int kRoundEllipse = 8;

// One axis-parallel segment from a to b, b itself not painted.
ClientRect SegmentRect(BtnPoint a, BtnPoint b)
{
    // Gives a 1-pixel strip covering a up to, but not including, b in either direction; a=(5,2),
    // b=(1,2) gives {2,2,6,3}.
    if (a.y == b.y) {
        if (b.x >= a.x)
            return {a.x, a.y, b.x, a.y + 1};
        return {b.x + 1, a.y, a.x + 1, a.y + 1};
    }
    if (b.y >= a.y)
        return {a.x, a.y, a.x + 1, b.y};
    return {a.x, b.y + 1, a.x + 1, a.y + 1};
}

}  // namespace

// The first segment stops short of p2 and the second starts at it, so the corner is painted once.
std::array<ClientRect, 2> PolylineRects(BtnPoint p1, BtnPoint p2, BtnPoint p3)
{
    return {SegmentRect(p1, p2), SegmentRect(p2, p3)};
}

void FrameRect(ButtonCanvas& dc, const ClientRect& rc, ColorRef cr)
{
    // An empty or inverted rectangle draws nothing; otherwise four 1-pixel strips are drawn, and
    // the corners are painted twice.
    if (rc.Width() <= 0 || rc.Height() <= 0)
        return;
    dc.FillRect({rc.left, rc.top, rc.right, rc.top + 1}, cr);
    dc.FillRect({rc.left, rc.bottom - 1, rc.right, rc.bottom}, cr);
    dc.FillRect({rc.left, rc.top, rc.left + 1, rc.bottom}, cr);
    dc.FillRect({rc.right - 1, rc.top, rc.right, rc.bottom}, cr);
}

void Draw3dRect(ButtonCanvas& dc, const ClientRect& rc, ColorRef crTopLeft, ColorRef crBottomRight)
{
    if (rc.Width() <= 0 || rc.Height() <= 0)
        return;
    // The top and left strips stop one pixel short, so the bottom-right colour owns the top-right
    // and bottom-left corner pixels.
    dc.FillRect({rc.left, rc.top, rc.right - 1, rc.top + 1}, crTopLeft);
    dc.FillRect({rc.left, rc.top, rc.left + 1, rc.bottom - 1}, crTopLeft);
    dc.FillRect({rc.right - 1, rc.top, rc.right, rc.bottom}, crBottomRight);
    dc.FillRect({rc.left, rc.bottom - 1, rc.right, rc.bottom}, crBottomRight);
}

// Adds one offset to all three components, cut down so that no component leaves 0..255. For
// example, (250,100,0) shifted by +20 applies 5 to give (255,105,5), and (10,100,200) shifted by
// -30 applies -10 to give (0,90,190).
ColorRef ShiftedColor(ColorRef cr, int nShade)
{
    const int comp[3] = {ColorRefRed(cr), ColorRefGreen(cr), ColorRefBlue(cr)};
    int nApplied = nShade;
    for (int c : comp) {
        if (nShade > 0) {
            if (c + nShade > 255)
                nApplied = std::min(nApplied, 255 - c);
        } else if (c + nShade < 0) {
            nApplied = std::max(nApplied, -c);
        }
    }
    return MakeColorRef(comp[0] + nApplied, comp[1] + nApplied, comp[2] + nApplied);
}

// Pure black is returned directly; other colours get luminance weights, truncated to an integer,
// so (200,0,0) gives 59 grey. The top byte is ignored.
ColorRef GreyPixel(ColorRef cr)
{
    if ((cr & 0x00FFFFFFu) == 0)
        return kBlack;
    const double g = ColorRefRed(cr) * 0.299 + ColorRefGreen(cr) * 0.587 + ColorRefBlue(cr) * 0.114;
    const int n = static_cast<int>(g);
    return MakeColorRef(n, n, n);
}

// Any colour other than white counts as ink; the top byte is ignored.
bool IsEmbossInk(ColorRef cr) { return (cr & 0x00FFFFFFu) != kWhite; }

// Shifts rcBounds by half the size difference, which centres it when both share a top-left corner;
// a 40-wide text in a 100-wide area moves right by 30.
ClientRect CenterCaption(const ClientRect& rcCentre, const ClientRect& rcBounds)
{
    ClientRect rc = rcBounds;
    rc.Offset((rcCentre.Width() - rcBounds.Width()) / 2, (rcCentre.Height() - rcBounds.Height()) / 2);
    return rc;
}

// The fill colour is read after ResetColors so that it starts as the normal background.
OwnerButtonCore::OwnerButtonCore(const SysColors& sys) : m_sysInitial(sys)
{
    ResetColors(false);
    m_crFill = m_crState[ColorNormalBack];
}

// The index is checked before the shade, and shades outside -255..255 are refused without changing
// anything.
int OwnerButtonCore::ShiftColor(std::uint8_t nIndex, std::int16_t nShade, bool bRepaint)
{
    if (nIndex >= ColorCount)
        return BUTTON_BAD_INDEX;
    if (nShade < -255 || nShade > 255)
        return BUTTON_BAD_ARGUMENT;
    m_crState[nIndex] = ShiftedColor(m_crState[nIndex], nShade);
    if (bRepaint)
        Repaint();
    return BUTTON_OK;
}

int OwnerButtonCore::SetStateColor(std::uint8_t nIndex, ColorRef cr, bool bRepaint)
{
    if (nIndex >= ColorCount)
        return BUTTON_BAD_INDEX;
    m_crState[nIndex] = cr;
    if (bRepaint)
        Repaint();
    return BUTTON_OK;
}

int OwnerButtonCore::GetStateColor(std::uint8_t nIndex, ColorRef* pcr) const
{
    if (nIndex >= ColorCount)
        return BUTTON_BAD_INDEX;
    if (pcr)
        *pcr = m_crState[nIndex];
    return BUTTON_OK;
}

// Resets only the three background and three text entries, each to the button face or button text
// colour.
int OwnerButtonCore::ResetColors(bool bRepaint)
{
    const SysColors sys = GetSysColors();
    m_crState[ColorHoverBack] = sys.crBtnFace;
    m_crState[ColorNormalBack] = sys.crBtnFace;
    m_crState[ColorFocusBack] = sys.crBtnFace;
    m_crState[ColorHoverText] = sys.crBtnText;
    m_crState[ColorNormalText] = sys.crBtnText;
    m_crState[ColorFocusText] = sys.crBtnText;
    if (bRepaint)
        Repaint();
    return BUTTON_OK;
}

int OwnerButtonCore::SetFlatLook(bool bFlat, bool bRepaint)
{
    m_bFlat = bFlat;
    if (bRepaint)
        Repaint();
    return BUTTON_OK;
}

int OwnerButtonCore::SetBorderShown(bool bShown, bool bRepaint)
{
    m_bBorder = bShown;
    if (bRepaint)
        Repaint();
    return BUTTON_OK;
}

int OwnerButtonCore::SetFlatFocusShown(bool bShown, bool bRepaint)
{
    m_bFlatFocus = bShown;
    if (bRepaint)
        Repaint();
    return BUTTON_OK;
}

// Only the diagonal (1,1) and downward (0,2) styles exist; any other style is refused and the
// offset is kept.
int OwnerButtonCore::SetPressOffset(std::uint8_t nStyle, bool bRepaint)
{
    if (nStyle == PressShiftDiagonal)
        m_ptPressOffset = {1, 1};
    else if (nStyle == PressShiftDown)
        m_ptPressOffset = {0, 2};
    else
        return BUTTON_BAD_PRESS_STYLE;
    if (bRepaint)
        Repaint();
    return BUTTON_OK;
}

int OwnerButtonCore::SetTrackInactive(bool bTrack)
{
    m_bTrackInactive = bTrack;
    return BUTTON_OK;
}

// Returns OK without effect on a button that is not a check box.
int OwnerButtonCore::SetChecked(int nState, bool bRepaint)
{
    if (!m_bCheckBox)
        return BUTTON_OK;
    m_bChecked = nState != 0;
    if (bRepaint)
        Repaint();
    return BUTTON_OK;
}

int OwnerButtonCore::SetImageAlignment(std::uint8_t nAlign, bool bRepaint)
{
    if (nAlign > AlignImageCorner)
        return BUTTON_BAD_ALIGN;
    m_nAlign = nAlign;
    if (bRepaint)
        Repaint();
    return BUTTON_OK;
}

int OwnerButtonCore::SetLink(std::string_view strLink)
{
    m_strLink.assign(strLink);
    return BUTTON_OK;
}

int OwnerButtonCore::SetButtonSound(const char* pszSound, bool bResource, bool bOnClick, bool bAsync)
{
    // Slot 1 holds the click sound and slot 0 the hover sound played by OnMouseMove. A null or
    // empty name leaves the slot cleared.
    ButtonSound& sound = m_Sounds[bOnClick ? 1 : 0];
    sound = ButtonSound{};
    if (pszSound == nullptr || *pszSound == '\0')
        return BUTTON_OK;
    sound.strName = pszSound;
    sound.bResource = bResource;
    // These are PlaySound flags: no default sound when the name is not found, and no waiting when
    // a sound is already playing.
    sound.nFlags = (bResource ? SND_RESOURCE : SND_FILENAME) | SND_NODEFAULT | SND_NOWAIT;
    if (bAsync)
        sound.nFlags |= SND_ASYNC;
    return BUTTON_OK;
}

// Empty text is ignored entirely, bActivate included; otherwise the tool is recorded so that
// EnableTip works afterwards.
void OwnerButtonCore::SetTipText(const std::string& strText, bool bActivate)
{
    if (strText.empty())
        return;
    m_strTip = strText;
    m_bTipHasTool = true;
    m_bTipActive = bActivate;
    ApplyTip();
}

void OwnerButtonCore::EnableTip(bool bActivate)
{
    if (!m_bTipHasTool)
        return;
    m_bTipActive = bActivate;
    ApplyTip();
}

// A style with bit 0x2 makes a check box, and a default push button sets m_bDefault. The type bits
// are replaced by BS_OWNERDRAW and all other bits are kept.
unsigned OwnerButtonCore::Attach(unsigned nStyle)
{
    if (nStyle & 0x2u)
        m_bCheckBox = true;
    if ((nStyle & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
        m_bDefault = true;
    return (nStyle & ~BS_TYPEMASK) | BS_OWNERDRAW;
}

// Only the two push types change m_bDefault; every type still comes back as owner-draw.
unsigned OwnerButtonCore::OnSetStyle(unsigned nStyle)
{
    const unsigned nType = nStyle & BS_TYPEMASK;
    if (nType == BS_DEFPUSHBUTTON)
        m_bDefault = true;
    else if (nType == BS_PUSHBUTTON)
        m_bDefault = false;
    return (nStyle & ~BS_TYPEMASK) | BS_OWNERDRAW;
}

unsigned OwnerButtonCore::OnGetDlgCode(unsigned nDefaultCode) const
{
    return nDefaultCode | (IsDefaultButton() ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

int OwnerButtonCore::OnSetCheck(long nValue)
{
    // Check states 1 and 2 both count as checked.
    SetChecked(nValue == 1 || nValue == 2 ? 1 : 0, true);
    return 0;
}

void OwnerButtonCore::DrawItem(ButtonCanvas& dc, const ClientRect& rcItem, unsigned nItemState,
                               const std::string& strCaption)
{
    // Pressed means selected, or also checked for a check box, or also showing its menu for a menu
    // button.
    const bool bSelected = (nItemState & ODS_SELECTED) != 0;
    if (m_bCheckBox)
        m_bPressed = bSelected || m_bChecked;
    else
        m_bPressed = bSelected || (HasPopupMenu() && m_bMenuShown);
    m_bFocused = (nItemState & ODS_FOCUS) != 0;
    m_bDisabled = (nItemState & ODS_DISABLED) != 0;

    ClientRect rc = rcItem;
    // DrawBackground may deflate rc by 1 after framing it, so the border is drawn inside that
    // frame.
    if (m_bTransparent)
        PaintSavedBackground(dc);
    else
        DrawBackground(dc, rc);
    DrawBorder(dc, rc);

    const bool bHasText = !strCaption.empty();
    // The caption area starts as the whole item, and each placed image narrows it before the
    // caption is drawn.
    ClientRect rcCaption = rcItem;
    if (m_Icons[0].bSet)
        DrawIcon(dc, bHasText, rcItem, rcCaption, m_bPressed, m_bDisabled);
    if (m_Bitmaps[0].bSet)
        DrawBitmap(dc, bHasText, rcItem, rcCaption, m_bPressed, m_bDisabled);
    if (bHasText)
        DrawCaption(dc, strCaption, rcItem, rcCaption, m_bPressed, m_bDisabled);

    // The focus rectangle sits 3 pixels inside the border area, and flat buttons show it only with
    // flat focus switched on.
    if (m_bFocused && (!m_bFlat || m_bFlatFocus)) {
        ClientRect rcFocus = rc;
        rcFocus.Deflate(3);
        dc.DrawFocusRect(rcFocus);
    }
}

int OwnerButtonCore::DrawBackground(ButtonCanvas& dc, ClientRect& rc)
{
    // A raised button that is focused or default gets a black frame, and the fill is drawn inside
    // it.
    if (!m_bFlat && (m_bFocused || m_bDefault)) {
        FrameRect(dc, rc, kBlack);
        rc.Deflate(1);
    }
    dc.FillRect(rc, m_crFill);
    return 0;
}

int OwnerButtonCore::DrawBorder(ButtonCanvas& dc, ClientRect& rc)
{
    const SysColors sys = GetSysColors();
    // A pressed button gets a sunken or shadow frame. A flat button gets a raised border only
    // while hovering with borders on. A raised button gets the four-line bevel.
    if (m_bPressed) {
        if (m_bFlat) {
            if (m_bBorder)
                Draw3dRect(dc, rc, sys.crBtnShadow, sys.crBtnHighlight);
        } else {
            FrameRect(dc, rc, sys.crBtnShadow);
        }
        return 0;
    }
    if (m_bFlat) {
        if (m_bHover && m_bBorder)
            Draw3dRect(dc, rc, sys.crBtnHighlight, sys.crBtnShadow);
        return 0;
    }
    const int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
    // Each line is an L of two segments from p1 through the corner p2 to p3, whose endpoint is
    // excluded. Highlight and light run up the left and along the top, and the dark shadow and
    // shadow run along the bottom and up the right. Empty segments are skipped.
    const struct {
        ColorRef cr;
        BtnPoint p1, p2, p3;
    } lines[4] = {
        {sys.crBtnHighlight, {l, b - 1}, {l, t}, {r, t}},
        {sys.cr3dLight, {l + 1, b - 1}, {l + 1, t + 1}, {r, t + 1}},
        {sys.cr3dDkShadow, {l, b - 1}, {r - 1, b - 1}, {r - 1, t - 1}},
        {sys.crBtnShadow, {l + 1, b - 2}, {r - 2, b - 2}, {r - 2, t}},
    };
    for (const auto& line : lines)
        for (const ClientRect& seg : PolylineRects(line.p1, line.p2, line.p3))
            if (seg.Width() > 0 && seg.Height() > 0)
                dc.FillRect(seg, line.cr);
    return 0;
}

int OwnerButtonCore::ChooseImageEntry(const std::array<StateImage, 2>& images) const
{
    // Entry 0 is used while pressed, or also while hovering for buttons that are not check boxes;
    // otherwise entry 1 is used when it is set.
    const bool bFirst = m_bCheckBox ? m_bPressed : (m_bPressed || m_bHover);
    if (bFirst)
        return 0;
    return images[1].bSet ? 1 : 0;
}

ClientRect OwnerButtonCore::PlaceImage(bool bHasText, const ClientRect& rcItem, ClientRect& rcCaption,
                                    bool bPressed, int nWidth, int nHeight) const
{
    // With text, left alignment moves the image in by the margin and the caption by image width
    // plus margin; margin 4 and width 16 put the caption 20 to the right.
    ClientRect rcImage = rcItem;
    const int mx = m_ptImageMargin.x;
    const int my = m_ptImageMargin.y;
    switch (m_nAlign) {
    case AlignImageLeft:
        if (!bHasText) {
            rcImage.left += (rcImage.Width() - nWidth) / 2;
        } else {
            rcImage.left += mx;
            rcCaption.left += nWidth + mx;
        }
        rcImage.top += (rcImage.Height() - nHeight) / 2;
        break;
    case AlignImageRight:
        if (!bHasText) {
            rcImage.left += (rcImage.Width() - nWidth) / 2;
        } else {
            // The item rectangle is the button's client rectangle.
            rcCaption.right = rcCaption.Width() - nWidth - mx;
            rcCaption.left = mx;
            // The image is placed against the right edge, one margin in.
            rcImage.left = rcItem.right - nWidth - mx;
        }
        rcImage.top += (rcImage.Height() - nHeight) / 2;
        break;
    case AlignImageTop:
        rcImage.left += (rcImage.Width() - nWidth) / 2;
        if (!bHasText) {
            rcImage.top += (rcImage.Height() - nHeight) / 2;
        } else {
            // The top becomes the margin itself, and the caption moves down by the image height
            // only.
            rcImage.top = my;
            rcCaption.top += nHeight;
        }
        break;
    default:  // AlignImageCorner: nothing moves
        break;
    }
    // Check boxes never shift their images when pressed.
    if (bPressed && !m_bCheckBox)
        rcImage.Offset(m_ptPressOffset.x, m_ptPressOffset.y);
    return rcImage;
}

void OwnerButtonCore::DrawIcon(ButtonCanvas& dc, bool bHasText, const ClientRect& rcItem,
                               ClientRect& rcCaption, bool bPressed, bool bDisabled)
{
    const int nEntry = ChooseImageEntry(m_Icons);
    const StateImage& icon = m_Icons[static_cast<std::size_t>(nEntry)];
    const ClientRect rcImage =
        PlaceImage(bHasText, rcItem, rcCaption, bPressed, icon.nWidth, icon.nHeight);
    dc.DrawStateImage(ImageKind::Icon, nEntry, {rcImage.left, rcImage.top}, bDisabled);
}

void OwnerButtonCore::DrawBitmap(ButtonCanvas& dc, bool bHasText, const ClientRect& rcItem,
                                 ClientRect& rcCaption, bool bPressed, bool bDisabled)
{
    const int nEntry = ChooseImageEntry(m_Bitmaps);
    const StateImage& bitmap = m_Bitmaps[static_cast<std::size_t>(nEntry)];
    const ClientRect rcImage =
        PlaceImage(bHasText, rcItem, rcCaption, bPressed, bitmap.nWidth, bitmap.nHeight);
    dc.DrawStateImage(ImageKind::Bitmap, nEntry, {rcImage.left, rcImage.top}, bDisabled);
}

void OwnerButtonCore::DrawCaption(ButtonCanvas& dc, const std::string& strCaption,
                                  const ClientRect& /*rcItem*/, ClientRect& rcCaption, bool bPressed,
                                  bool bDisabled)
{
    // The caption moves by the same press offset as the images before it is centred.
    if (bPressed && !m_bCheckBox)
        rcCaption.Offset(m_ptPressOffset.x, m_ptPressOffset.y);
    const ClientRect rcCentre = rcCaption;
    rcCaption = CenterCaption(rcCentre, dc.MeasureText(strCaption, rcCaption));

    // Disabled text is drawn twice for an embossed look: highlight one pixel down-right, then
    // shadow at the centred place.
    if (bDisabled) {
        const SysColors sys = GetSysColors();
        rcCaption.Offset(1, 1);
        dc.DrawText(strCaption, rcCaption, sys.crBtnHighlight);
        rcCaption.Offset(-1, -1);
        dc.DrawText(strCaption, rcCaption, sys.crBtnShadow);
        return;
    }
    ColorRef cr = m_crState[ColorNormalText];
    // Hover and pressed take the hover text colour first, then focus, then normal.
    if (m_bHover || m_bPressed)
        cr = m_crState[ColorHoverText];
    else if (m_bFocused)
        cr = m_crState[ColorFocusText];
    dc.DrawText(strCaption, rcCaption, cr);
}

// While the left button is held, a move is ignored unless hover is already on. Raised buttons
// never hover. Hover starts when the pointer is over the button and the application is active or
// inactive tracking is on. The hover sound and mouse-leave tracking happen only when hover starts.
void OwnerButtonCore::OnMouseMove(bool bLeftHeld, bool bPointerOverThis, bool bAppActive)
{
    if (bLeftHeld && !m_bHover)
        return;
    if (!m_bFlat)
        return;
    const bool bActive = m_bTrackInactive || bAppActive;
    if (bPointerOverThis && bActive) {
        if (!m_bHover) {
            m_bHover = true;
            Repaint();
            if (!m_Sounds[0].strName.empty())
                PlayButtonSound(m_Sounds[0]);
            TrackMouseLeave();
        }
        return;
    }
    EndHover();
}

void OwnerButtonCore::EndHover()
{
    // Only a flat button that is hovering repaints here.
    if (m_bFlat && m_bHover) {
        m_bHover = false;
        Repaint();
    }
}

// Focus is taken and the click sound played first, then exactly one action runs: check toggle
// before popup menu before link.
void OwnerButtonCore::OnClicked()
{
    TakeFocus();
    if (!m_Sounds[1].strName.empty())
        PlayButtonSound(m_Sounds[1]);
    if (m_bCheckBox) {
        m_bChecked = !m_bChecked;
        Repaint();
    } else if (HasPopupMenu()) {
        RunPopupMenu();
    } else if (!m_strLink.empty()) {
        OpenLink(m_strLink);
    }
}

void OwnerButtonCore::RunPopupMenu()
{
    // m_bMenuShown stays true while the menu is tracked, so repaints draw the button pressed; a
    // zero command posts nothing.
    m_bMenuShown = true;
    Repaint();
    CallMenuHook();
    const int nCommand = TrackPopupMenu();
    m_bMenuShown = false;
    Repaint();
    if (nCommand != 0)
        PostMenuCommand(nCommand);
}

int RoundDrawBackground(OwnerButtonCore& button, ButtonCanvas& dc, ClientRect& rc)
{
    // Unless the button is hovering or pressed, the plain background is drawn by calling the base
    // method by its qualified name; otherwise a black-outlined rounded rectangle is filled with
    // the hover background.
    if (!button.m_bHover && !button.m_bPressed)
        return button.OwnerButtonCore::DrawBackground(dc, rc);
    dc.RoundRect(rc, kRoundEllipse, kRoundEllipse, kBlack, button.m_crState[ColorHoverBack]);
    return 0;
}

int RoundDrawBorder(ButtonCanvas& dc, const ClientRect& rc)
{
    // The rounded outline in a black 1-pixel pen without a brush, whatever the state.
    dc.RoundRect(rc, kRoundEllipse, kRoundEllipse, kBlack, std::nullopt);
    return 0;
}
