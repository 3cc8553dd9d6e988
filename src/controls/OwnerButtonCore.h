// Toolkit-free heart of the owner-drawn button: its fields, colour operations,
// result codes, state decisions and the drawing steps, which paint through a
// small canvas interface. The Qt button derives from it and only forwards
// events and supplies the canvas.
#pragma once

#include "controls/ClientRect.h"
#include "controls/ColorRef.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Result codes of the button operations; no operation shows a message.
enum : int {
    BUTTON_OK = 0,
    BUTTON_NO_IMAGE = 1,
    BUTTON_NO_MASK = 2,
    BUTTON_BAD_INDEX = 3,
    BUTTON_BAD_ALIGN = 4,
    BUTTON_BAD_ARGUMENT = 5,
    BUTTON_BAD_PRESS_STYLE = 6,
};

// State colour indexes.
enum : std::uint8_t {
    ColorHoverBack = 0,
    ColorHoverText = 1,
    ColorNormalBack = 2,
    ColorNormalText = 3,
    ColorFocusBack = 4,
    ColorFocusText = 5,
    ColorCount = 6,
};

// Press styles of SetPressOffset.
enum : std::uint8_t { PressShiftDiagonal = 0, PressShiftDown = 1 };

// Image placements relative to the caption.
enum : std::uint8_t {
    AlignImageLeft = 0,
    AlignImageTop = 1,
    AlignImageRight = 2,
    AlignImageCorner = 3,
};

// Item state bits of a drawing request.
enum : unsigned { ODS_SELECTED = 0x1, ODS_DISABLED = 0x4, ODS_FOCUS = 0x10 };

// Button style types and dialog codes.
enum : unsigned {
    BS_PUSHBUTTON = 0,
    BS_DEFPUSHBUTTON = 1,
    BS_OWNERDRAW = 11,
    BS_TYPEMASK = 0x1F,
    DLGC_DEFPUSHBUTTON = 0x10,
    DLGC_UNDEFPUSHBUTTON = 0x20,
};

// Play flags kept with a button sound.
enum : unsigned {
    SND_ASYNC = 0x0001,
    SND_NODEFAULT = 0x0002,
    SND_NOWAIT = 0x2000,
    SND_FILENAME = 0x20000,
    SND_RESOURCE = 0x40004,
};

struct BtnPoint {
    int x = 0;
    int y = 0;
    bool operator==(const BtnPoint&) const = default;
};

// The system colours the button reads: face, text, highlight, 3-D light,
// shadow and dark shadow.
struct SysColors {
    ColorRef crBtnFace = 0;
    ColorRef crBtnText = 0;
    ColorRef crBtnHighlight = 0;
    ColorRef cr3dLight = 0;
    ColorRef crBtnShadow = 0;
    ColorRef cr3dDkShadow = 0;
};

// Size of one state image; the shell keeps the pixels.
struct StateImage {
    bool bSet = false;
    int nWidth = 0;
    int nHeight = 0;
};

enum class ImageKind { Icon, Bitmap };

// A hover or click sound: a file name, or the name of a resource sound. The
// name is owned by the record. An empty name means no sound.
struct ButtonSound {
    std::string strName;
    bool bResource = false;
    unsigned nFlags = 0;
};

// What the drawing steps paint on. Lines are drawn as filled rectangles.
class ButtonCanvas {
public:
    virtual ~ButtonCanvas() = default;
    virtual void FillRect(const ClientRect& rc, ColorRef cr) = 0;
    // A rectangle with corners rounded by an ellipse of nEllipseW by nEllipseH,
    // outlined with a 1-pixel pen of colour *pen (none: no outline) and filled
    // with *brush (none: not filled).
    virtual void RoundRect(const ClientRect& rc, int nEllipseW, int nEllipseH,
                           std::optional<ColorRef> pen, std::optional<ColorRef> brush) = 0;
    // Bounding box of the text word-wrapped into rc's width, placed at rc's
    // top-left corner (wider than rc when one word does not fit).
    virtual ClientRect MeasureText(const std::string& strText, const ClientRect& rc) = 0;
    // The text word-wrapped into rc, each line centred, from rc's top.
    virtual void DrawText(const std::string& strText, const ClientRect& rc, ColorRef cr) = 0;
    // Dotted focus rectangle drawn by inverting.
    virtual void DrawFocusRect(const ClientRect& rc) = 0;
    // One state image at its own size, top-left at pt; embossed when disabled.
    virtual void DrawStateImage(ImageKind kind, int nEntry, BtnPoint pt, bool bDisabled) = 0;
};

// Rectangles that paint one GDI-style polyline from p1 through p2 to p3 with
// axis-parallel segments; the end point p3 itself is not painted.
std::array<ClientRect, 2> PolylineRects(BtnPoint p1, BtnPoint p2, BtnPoint p3);

// A 1-pixel frame inside rc in one colour.
void FrameRect(ButtonCanvas& dc, const ClientRect& rc, ColorRef cr);

// A 1-pixel two-colour rectangle: crTopLeft on the top and left edges,
// crBottomRight on the bottom and right edges.
void Draw3dRect(ButtonCanvas& dc, const ClientRect& rc, ColorRef crTopLeft, ColorRef crBottomRight);

// Lightens (positive shade) or darkens a colour by the same amount in every
// component, limited so that no component leaves 0..255.
ColorRef ShiftedColor(ColorRef cr, int nShade);

// The grey copy of one icon pixel: black stays black, any other colour becomes
// the grey level r*0.299 + g*0.587 + b*0.114, truncated.
ColorRef GreyPixel(ColorRef cr);

// Whether a pixel of an image laid on white is drawn by the embossed look.
bool IsEmbossInk(ColorRef cr);

// Where the caption's bounding box goes inside the centring box.
ClientRect CenterCaption(const ClientRect& rcCentre, const ClientRect& rcBounds);

class OwnerButtonCore {
public:
    explicit OwnerButtonCore(const SysColors& sys);
    virtual ~OwnerButtonCore() = default;
    OwnerButtonCore(const OwnerButtonCore&) = delete;
    OwnerButtonCore& operator=(const OwnerButtonCore&) = delete;

    // Colours and looks.
    int ShiftColor(std::uint8_t nIndex, std::int16_t nShade, bool bRepaint);
    void SetFillColor(ColorRef cr) { m_crFill = cr; }
    ColorRef GetFillColor() const { return m_crFill; }
    int SetStateColor(std::uint8_t nIndex, ColorRef cr, bool bRepaint);
    int GetStateColor(std::uint8_t nIndex, ColorRef* pcr) const;
    int ResetColors(bool bRepaint);
    int SetFlatLook(bool bFlat, bool bRepaint);
    int SetBorderShown(bool bShown, bool bRepaint);
    int SetFlatFocusShown(bool bShown, bool bRepaint);
    int SetPressOffset(std::uint8_t nStyle, bool bRepaint);
    int SetTrackInactive(bool bTrack);
    int SetChecked(int nState, bool bRepaint);
    bool IsChecked() const { return m_bChecked; }
    virtual bool IsDefaultButton() const { return m_bDefault; }

    // Optional features kept in the core.
    int SetImageAlignment(std::uint8_t nAlign, bool bRepaint);
    int SetLink(std::string_view strLink);
    int SetButtonSound(const char* pszSound, bool bResource, bool bOnClick, bool bAsync);
    void SetTipText(const std::string& strText, bool bActivate);
    void EnableTip(bool bActivate);

    // Control messages.
    unsigned Attach(unsigned nStyle);        // gives the owner-drawn style
    unsigned OnSetStyle(unsigned nStyle);    // gives the style passed on
    unsigned OnGetDlgCode(unsigned nDefaultCode) const;
    int OnSetCheck(long nValue);

    // Drawing.
    void DrawItem(ButtonCanvas& dc, const ClientRect& rcItem, unsigned nItemState,
                  const std::string& strCaption);
    virtual int DrawBackground(ButtonCanvas& dc, ClientRect& rc);
    virtual int DrawBorder(ButtonCanvas& dc, ClientRect& rc);
    virtual void DrawIcon(ButtonCanvas& dc, bool bHasText, const ClientRect& rcItem,
                          ClientRect& rcCaption, bool bPressed, bool bDisabled);
    virtual void DrawBitmap(ButtonCanvas& dc, bool bHasText, const ClientRect& rcItem,
                            ClientRect& rcCaption, bool bPressed, bool bDisabled);
    virtual void DrawCaption(ButtonCanvas& dc, const std::string& strCaption,
                             const ClientRect& rcItem, ClientRect& rcCaption, bool bPressed,
                             bool bDisabled);
    ClientRect PlaceImage(bool bHasText, const ClientRect& rcItem, ClientRect& rcCaption, bool bPressed,
                       int nWidth, int nHeight) const;
    int ChooseImageEntry(const std::array<StateImage, 2>& images) const;

    // Pointer and click.
    void OnMouseMove(bool bLeftHeld, bool bPointerOverThis, bool bAppActive);
    void EndHover();
    void OnClicked();
    void RunPopupMenu();

    // Fields, with the defaults set by the constructor.
    BtnPoint m_ptImageMargin{3, 3};
    BtnPoint m_ptPressOffset{1, 1};
    ColorRef m_crFill = 0;
    bool m_bFlat = true;
    bool m_bHover = false;
    bool m_bTransparent = false;
    bool m_bPressed = false;
    bool m_bFocused = false;
    bool m_bDisabled = false;
    bool m_bDefault = false;
    bool m_bCheckBox = false;
    std::uint8_t m_nAlign = AlignImageLeft;
    bool m_bBorder = true;
    bool m_bFlatFocus = false;
    std::array<ColorRef, ColorCount> m_crState{};
    bool m_bMenuShown = false;
    bool m_bTrackInactive = true;
    bool m_bChecked = false;
    std::string m_strLink;
    std::array<StateImage, 2> m_Icons{};
    std::array<StateImage, 2> m_Bitmaps{};
    std::array<ButtonSound, 2> m_Sounds{};
    std::string m_strTip;
    bool m_bTipHasTool = false;
    bool m_bTipActive = false;

protected:
    // What the shell provides.
    virtual void Repaint() {}
    virtual SysColors GetSysColors() const { return m_sysInitial; }
    virtual void TakeFocus() {}
    virtual void TrackMouseLeave() {}
    virtual void PlayButtonSound(const ButtonSound&) {}
    virtual bool HasPopupMenu() const { return false; }
    virtual void CallMenuHook() {}
    virtual int TrackPopupMenu() { return 0; }  // the chosen command, 0 for none
    virtual void PostMenuCommand(int) {}
    virtual void OpenLink(const std::string&) {}
    virtual void PaintSavedBackground(ButtonCanvas&) {}
    virtual void ApplyTip() {}

private:
    SysColors m_sysInitial;
};

// The rounded button's face and border steps.
int RoundDrawBackground(OwnerButtonCore& button, ButtonCanvas& dc, ClientRect& rc);
int RoundDrawBorder(ButtonCanvas& dc, const ClientRect& rc);
