/*
 * Tests an owner-drawn button core whose drawing and shell calls go through overridable hooks,
 * using two fakes: GridCanvas paints fills into a pixel grid and logs round rectangles, text,
 * focus rectangles and images, while TestButton logs the shell hooks as strings and counts Repaint
 * calls. Each test sets colours, options or hover and press flags, calls DrawItem, OnMouseMove,
 * OnClicked or a setter, and compares pixels, logged calls and repaint counts with a table of
 * cases. Where a setter takes a final bool, the tables show a repaint only after a successful call
 * with true.
 */
#include "controls/OwnerButtonCore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr ColorRef kBlack = MakeColorRef(0, 0, 0);
constexpr ColorRef kNone = 0xFF000000u;  // a pixel nothing painted

// Classic-looking system colours, each distinct, so a pixel tells its source.
SysColors TestColors()
{
    SysColors sys;
    sys.crBtnFace = MakeColorRef(212, 208, 200);
    sys.crBtnText = MakeColorRef(1, 2, 3);
    sys.crBtnHighlight = MakeColorRef(255, 255, 255);
    sys.cr3dLight = MakeColorRef(223, 223, 223);
    sys.crBtnShadow = MakeColorRef(128, 128, 128);
    sys.cr3dDkShadow = MakeColorRef(64, 64, 64);
    return sys;
}

struct TextCall {
    std::string text;
    ClientRect rc;
    ColorRef cr;
};

struct RoundCall {
    ClientRect rc;
    std::optional<ColorRef> pen;
    std::optional<ColorRef> brush;
};

// Paints fills into a pixel grid and records everything else. Text measures
// 6 pixels per character and 10 pixels per line, on one line.
class GridCanvas : public ButtonCanvas {
public:
    // Pixels are stored row by row and start as kNone, so a pixel still holding it was never
    // filled.
    GridCanvas(int w, int h) : m_w(w), m_h(h), m_px(static_cast<std::size_t>(w * h), kNone) {}

    ColorRef At(int x, int y) const { return m_px[static_cast<std::size_t>(y * m_w + x)]; }

    void FillRect(const ClientRect& rc, ColorRef cr) override
    {
        // Rectangles are clipped to the grid and their right and bottom edges are exclusive, so a
        // 10 by 8 fill covers x 0 to 9 and y 0 to 7.
        for (int y = std::max(rc.top, 0); y < std::min(rc.bottom, m_h); ++y)
            for (int x = std::max(rc.left, 0); x < std::min(rc.right, m_w); ++x)
                m_px[static_cast<std::size_t>(y * m_w + x)] = cr;
    }
    void RoundRect(const ClientRect& rc, int w, int h, std::optional<ColorRef> pen,
                   std::optional<ColorRef> brush) override
    {
        // Every rounded rectangle the core asks for must use an 8 by 8 corner.
        EXPECT_EQ(w, 8);
        EXPECT_EQ(h, 8);
        rounds.push_back({rc, pen, brush});
    }
    ClientRect MeasureText(const std::string& text, const ClientRect& rc) override
    {
        // Only the top-left of rc is used; "RUN" measures 18 by 10 wherever it is placed.
        return {rc.left, rc.top, rc.left + 6 * static_cast<int>(text.size()), rc.top + 10};
    }
    void DrawText(const std::string& text, const ClientRect& rc, ColorRef cr) override
    {
        texts.push_back({text, rc, cr});
    }
    void DrawFocusRect(const ClientRect& rc) override { focus.push_back(rc); }
    void DrawStateImage(ImageKind kind, int entry, BtnPoint pt, bool disabled) override
    {
        images.push_back({kind, entry, pt, disabled});
    }

    struct ImageCall {
        ImageKind kind;
        int entry;
        BtnPoint pt;
        bool disabled;
    };
    std::vector<TextCall> texts;
    std::vector<RoundCall> rounds;
    std::vector<ClientRect> focus;
    std::vector<ImageCall> images;

private:
    int m_w, m_h;
    std::vector<ColorRef> m_px;
};

// The core with its shell hooks recorded.
class TestButton : public OwnerButtonCore {
public:
    // The core takes its default state and fill colours from the set passed here.
    TestButton() : OwnerButtonCore(TestColors()) {}

    std::vector<std::string> calls;
    int repaints = 0;
    bool hasMenu = false;
    int menuChoice = 0;
    bool shownWhileTracking = false;

    void Repaint() override { ++repaints; }
    void TakeFocus() override { calls.push_back("focus"); }
    void TrackMouseLeave() override { calls.push_back("track-leave"); }
    void PlayButtonSound(const ButtonSound& s) override { calls.push_back("sound:" + s.strName); }
    bool HasPopupMenu() const override { return hasMenu; }
    void CallMenuHook() override { calls.push_back("hook"); }
    int TrackPopupMenu() override
    {
        // Records whether the menu-shown flag is up while the menu is tracked, since OnClicked
        // clears it again before returning.
        shownWhileTracking = m_bMenuShown;
        calls.push_back("track");
        return menuChoice;
    }
    void PostMenuCommand(int n) override { calls.push_back("post:" + std::to_string(n)); }
    void OpenLink(const std::string& s) override { calls.push_back("link:" + s); }
};

// Swaps in the free rounded-face and rounded-border routines, so DrawItem paints the face and
// border through RoundRect.
class TestRoundButton : public TestButton {
public:
    int DrawBackground(ButtonCanvas& dc, ClientRect& rc) override { return RoundDrawBackground(*this, dc, rc); }
    int DrawBorder(ButtonCanvas& dc, ClientRect& rc) override { return RoundDrawBorder(dc, rc); }
};

// Colours are compared as text so a failure message shows the three channels.
std::string Rgb(ColorRef c)
{
    return std::to_string(ColorRefRed(c)) + "," + std::to_string(ColorRefGreen(c)) + "," +
           std::to_string(ColorRefBlue(c));
}

}  // namespace

// ShiftColor adds one shade to all three channels but shrinks it so no channel leaves 0..255,
// which keeps the differences between channels: for (236, 233, 216) + 30, red can rise only 19,
// giving (255, 252, 235). Shades outside -255..255 are refused and leave the colour as it was.
TEST(ButtonColor, ShiftColorTable)
{
    struct Case {
        ColorRef from;
        int shade;
        int result;
        ColorRef to;
    } cases[] = {
        {MakeColorRef(236, 233, 216), 30, BUTTON_OK, MakeColorRef(255, 252, 235)},
        {MakeColorRef(192, 192, 192), 30, BUTTON_OK, MakeColorRef(222, 222, 222)},
        {MakeColorRef(212, 208, 200), 30, BUTTON_OK, MakeColorRef(242, 238, 230)},
        {MakeColorRef(10, 20, 30), -50, BUTTON_OK, MakeColorRef(0, 10, 20)},
        {MakeColorRef(255, 255, 255), -255, BUTTON_OK, MakeColorRef(0, 0, 0)},
        {MakeColorRef(0, 0, 0), 255, BUTTON_OK, MakeColorRef(255, 255, 255)},
        {MakeColorRef(100, 100, 100), 0, BUTTON_OK, MakeColorRef(100, 100, 100)},
        {MakeColorRef(10, 20, 30), 300, BUTTON_BAD_ARGUMENT, MakeColorRef(10, 20, 30)},
        {MakeColorRef(10, 20, 30), -256, BUTTON_BAD_ARGUMENT, MakeColorRef(10, 20, 30)},
    };
    for (const Case& c : cases) {
        TestButton b;
        b.SetStateColor(ColorHoverBack, c.from, false);
        EXPECT_EQ(b.ShiftColor(ColorHoverBack, static_cast<std::int16_t>(c.shade), true), c.result);
        ColorRef got = 0;
        b.GetStateColor(ColorHoverBack, &got);
        EXPECT_EQ(Rgb(got), Rgb(c.to)) << Rgb(c.from) << " shade " << c.shade;
        // The true argument asks for a repaint, which only a successful shift makes.
        EXPECT_EQ(b.repaints, c.result == BUTTON_OK ? 1 : 0);
    }
}

TEST(ButtonColor, DefaultsAndIndexChecks)
{
    TestButton b;
    const SysColors sys = TestColors();
    // Default state colours alternate: even indices take the button face, odd ones the button
    // text.
    for (std::uint8_t i = 0; i < ColorCount; ++i)
        EXPECT_EQ(b.m_crState[i], i % 2 == 0 ? sys.crBtnFace : sys.crBtnText);
    EXPECT_EQ(b.GetFillColor(), sys.crBtnFace);

    // Index 6 is refused by all three accessors, and a refused GetStateColor leaves the caller's
    // value untouched.
    EXPECT_EQ(b.ShiftColor(6, 30, true), BUTTON_BAD_INDEX);
    EXPECT_EQ(b.SetStateColor(6, 0x123456, true), BUTTON_BAD_INDEX);
    ColorRef place = 0xABCDEF;
    EXPECT_EQ(b.GetStateColor(6, &place), BUTTON_BAD_INDEX);
    EXPECT_EQ(place, 0xABCDEFu);
    EXPECT_EQ(b.repaints, 0);

    // The pages' calls; SetFillColor does not repaint, ResetColors keeps the fill.
    b.ShiftColor(ColorHoverBack, 30, true);
    b.SetFillColor(0x00FCBDA2);
    EXPECT_EQ(b.repaints, 1);
    EXPECT_EQ(b.ResetColors(true), BUTTON_OK);
    // ResetColors undoes the earlier hover shift, putting the face colour back.
    EXPECT_EQ(b.m_crState[ColorHoverBack], sys.crBtnFace);
    EXPECT_EQ(b.GetFillColor(), 0x00FCBDA2u);
}

// Press styles map to offsets, shift down to (0, 2) and diagonal to (1, 1); style 2 and alignment
// 4 are refused and the offset stays as it was.
TEST(ButtonState, OptionResults)
{
    TestButton b;
    EXPECT_EQ(b.SetPressOffset(PressShiftDown, false), BUTTON_OK);
    EXPECT_EQ(b.m_ptPressOffset, (BtnPoint{0, 2}));
    EXPECT_EQ(b.SetPressOffset(2, true), BUTTON_BAD_PRESS_STYLE);
    EXPECT_EQ(b.m_ptPressOffset, (BtnPoint{0, 2}));
    EXPECT_EQ(b.SetPressOffset(PressShiftDiagonal, false), BUTTON_OK);
    EXPECT_EQ(b.m_ptPressOffset, (BtnPoint{1, 1}));
    EXPECT_EQ(b.SetImageAlignment(4, true), BUTTON_BAD_ALIGN);
    EXPECT_EQ(b.SetImageAlignment(AlignImageCorner, false), BUTTON_OK);
    EXPECT_EQ(b.m_nAlign, AlignImageCorner);
    EXPECT_EQ(b.repaints, 0);
}

// Attach replaces the low five bits of the style with BS_OWNERDRAW, records a check box for types
// 2 and 3 and the default flag for BS_DEFPUSHBUTTON; OnGetDlgCode then adds the matching default
// or non-default push-button code to the code passed in.
TEST(ButtonState, AttachStyleCheckAndDialogCode)
{
    struct Case {
        unsigned style;
        bool checkBox;
        bool isDefault;
    } cases[] = {
        {0x50010000u | BS_PUSHBUTTON, false, false},
        {0x50010000u | BS_DEFPUSHBUTTON, false, true},
        {0x50010000u | 3u /*auto check box*/, true, false},
        {0x50010000u | 2u /*check box*/, true, false},
    };
    for (const Case& c : cases) {
        TestButton b;
        EXPECT_EQ(b.Attach(c.style), (c.style & ~0x1Fu) | BS_OWNERDRAW);
        EXPECT_EQ(b.m_bCheckBox, c.checkBox) << c.style;
        EXPECT_EQ(b.m_bDefault, c.isDefault) << c.style;
        EXPECT_EQ(b.OnGetDlgCode(0x100), 0x100u | (c.isDefault ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON));
    }

    TestButton b;
    // OnSetStyle answers BS_OWNERDRAW and sets or clears the default flag only for the two
    // push-button types.
    EXPECT_EQ(b.OnSetStyle(BS_DEFPUSHBUTTON), BS_OWNERDRAW);
    EXPECT_TRUE(b.m_bDefault);
    b.OnSetStyle(5);  // another type leaves it
    EXPECT_TRUE(b.m_bDefault);
    b.OnSetStyle(BS_PUSHBUTTON);
    EXPECT_FALSE(b.m_bDefault);

    // Set-check: 1 and 2 check, 0 and anything else uncheck; push buttons ignore it.
    TestButton box;
    // Type 3 makes this button a check box, which OnSetCheck needs before it changes anything.
    box.Attach(3);
    const struct {
        long value;
        bool checked;
    } checks[] = {{2, true}, {5, false}, {1, true}, {0, false}, {-1, false}};
    for (const auto& c : checks) {
        EXPECT_EQ(box.OnSetCheck(c.value), 0);
        EXPECT_EQ(box.IsChecked(), c.checked) << c.value;
    }
    TestButton push;
    // A push button keeps its unchecked state and asks for no repaint.
    push.OnSetCheck(1);
    EXPECT_FALSE(push.IsChecked());
    EXPECT_EQ(push.repaints, 0);
}

// Border pixels of a 10 by 8 button in each state.
TEST(ButtonDraw, BorderPerState)
{
    // Flat buttons show edges only when hovered or pressed with the border shown: highlight
    // top-left and shadow bottom-right when hovered, the reverse when pressed. Raised buttons draw
    // two edges at rest, a one-pixel shadow frame when pressed, and when focused a black frame
    // with the raised edges moved in by one pixel.
    const SysColors s = TestColors();
    const ColorRef fill = MakeColorRef(162, 189, 252);
    struct Pixel {
        int x, y;
        ColorRef cr;
    };
    struct Case {
        const char* name;
        bool flat;
        bool hover;
        bool border;
        unsigned state;
        std::vector<Pixel> pixels;
    } cases[] = {
        {"flat at rest", true, false, true, 0, {{0, 0, fill}, {9, 7, fill}, {4, 4, fill}}},
        {"flat hovered", true, true, true, 0,
         {{0, 0, s.crBtnHighlight}, {8, 0, s.crBtnHighlight}, {0, 6, s.crBtnHighlight},
          {9, 0, s.crBtnShadow}, {0, 7, s.crBtnShadow}, {9, 7, s.crBtnShadow}, {1, 1, fill}}},
        {"flat pressed", true, false, true, ODS_SELECTED,
         {{0, 0, s.crBtnShadow}, {0, 6, s.crBtnShadow}, {9, 0, s.crBtnHighlight},
          {0, 7, s.crBtnHighlight}, {1, 1, fill}}},
        {"flat pressed without border", true, false, false, ODS_SELECTED, {{0, 0, fill}, {9, 7, fill}}},
        {"flat hovered without border", true, true, false, 0, {{0, 0, fill}}},
        {"flat focused", true, false, true, ODS_FOCUS, {{0, 0, fill}, {1, 1, fill}}},
        {"raised at rest", false, false, true, 0,
         {{0, 0, s.crBtnHighlight}, {0, 6, s.crBtnHighlight}, {0, 7, s.cr3dDkShadow},
          {8, 0, s.crBtnHighlight}, {9, 0, s.cr3dDkShadow}, {1, 1, s.cr3dLight}, {1, 5, s.cr3dLight}, {1, 6, s.crBtnShadow},
          {8, 1, s.crBtnShadow}, {8, 6, s.crBtnShadow}, {1, 7, s.cr3dDkShadow},
          {9, 7, s.cr3dDkShadow}, {2, 2, fill}, {7, 5, fill}}},
        {"raised pressed", false, false, true, ODS_SELECTED,
         {{0, 0, s.crBtnShadow}, {9, 7, s.crBtnShadow}, {9, 3, s.crBtnShadow}, {1, 1, fill}}},
        {"raised focused", false, false, true, ODS_FOCUS,
         {{0, 0, kBlack}, {9, 7, kBlack}, {1, 1, s.crBtnHighlight}, {2, 2, s.cr3dLight},
          {8, 6, s.cr3dDkShadow}, {7, 5, s.crBtnShadow}}},
    };
    for (const Case& c : cases) {
        TestButton b;
        b.SetFillColor(fill);
        b.SetFlatLook(c.flat, false);
        b.SetBorderShown(c.border, false);
        b.m_bHover = c.hover;
        GridCanvas dc(10, 8);
        // The last argument is the caption; an empty one draws no text, so only fills are
        // compared.
        b.DrawItem(dc, {0, 0, 10, 8}, c.state, "");
        for (const Pixel& p : c.pixels)
            EXPECT_EQ(Rgb(dc.At(p.x, p.y)), Rgb(p.cr)) << c.name << " at " << p.x << "," << p.y;
    }
}

// A focus rectangle is inset 3 on a flat button that shows flat focus and 4 on a raised one; a
// flat button without flat focus gets none. A raised default button gets a black outer frame even
// unfocused, a flat one does not.
TEST(ButtonDraw, FocusRectAndDefaultFrame)
{
    struct Case {
        bool flat;
        bool flatFocus;
        bool isDefault;
        unsigned state;
        std::vector<ClientRect> focus;
        ColorRef corner;
    } cases[] = {
        {true, false, false, ODS_FOCUS, {}, MakeColorRef(9, 9, 9)},
        {true, true, false, ODS_FOCUS, {{3, 3, 37, 17}}, MakeColorRef(9, 9, 9)},
        {false, false, false, ODS_FOCUS, {{4, 4, 36, 16}}, kBlack},
        {false, false, true, 0, {}, kBlack},  // default, not focused: frame only
        {true, false, true, 0, {}, MakeColorRef(9, 9, 9)},  // flat default: no frame
    };
    for (const Case& c : cases) {
        TestButton b;
        b.SetFillColor(MakeColorRef(9, 9, 9));
        b.SetFlatLook(c.flat, false);
        b.SetFlatFocusShown(c.flatFocus, false);
        b.m_bDefault = c.isDefault;
        GridCanvas dc(40, 20);
        b.DrawItem(dc, {0, 0, 40, 20}, c.state, "");
        EXPECT_EQ(dc.focus, c.focus);
        EXPECT_EQ(Rgb(dc.At(0, 0)), Rgb(c.corner));
    }
}

// Caption placement and colour: the text measures 6 pixels per character
// and 10 pixels high, the button is 60 by 24.
TEST(ButtonDraw, CaptionPlacementAndColour)
{
    // Centring "RUN" in 60 by 24 gives left (60 - 18) / 2 = 21 and top (24 - 10) / 2 = 7. Pressing
    // moves it by the press offset, (1, 1) for style 0 and (0, 2) for style 1, but not on a check
    // box. Hover text wins over focus text and is also used when pressed or checked; a disabled
    // caption is drawn twice, highlight one pixel down-right first, then shadow in place.
    const SysColors s = TestColors();
    const ColorRef hoverText = MakeColorRef(1, 1, 1);
    const ColorRef normalText = MakeColorRef(3, 3, 3);
    const ColorRef focusText = MakeColorRef(5, 5, 5);
    struct Case {
        const char* name;
        bool checkBox;
        bool checked;
        bool hover;
        std::uint8_t pressStyle;
        unsigned state;
        std::vector<TextCall> texts;
    } cases[] = {
        // "RUN" is 18 by 10: centred at (21, 7).
        {"rest", false, false, false, 0, 0, {{"RUN", {21, 7, 39, 17}, normalText}}},
        {"hovered", false, false, true, 0, 0, {{"RUN", {21, 7, 39, 17}, hoverText}}},
        {"focused", false, false, false, 0, ODS_FOCUS, {{"RUN", {21, 7, 39, 17}, focusText}}},
        {"hovered and focused", false, false, true, 0, ODS_FOCUS, {{"RUN", {21, 7, 39, 17}, hoverText}}},
        {"pressed", false, false, false, 0, ODS_SELECTED, {{"RUN", {22, 8, 40, 18}, hoverText}}},
        {"pressed down style", false, false, false, 1, ODS_SELECTED, {{"RUN", {21, 9, 39, 19}, hoverText}}},
        {"check box pressed", true, false, false, 0, ODS_SELECTED, {{"RUN", {21, 7, 39, 17}, hoverText}}},
        {"check box checked", true, true, false, 0, 0, {{"RUN", {21, 7, 39, 17}, hoverText}}},
        {"disabled", false, false, false, 0, ODS_DISABLED,
         {{"RUN", {22, 8, 40, 18}, s.crBtnHighlight}, {"RUN", {21, 7, 39, 17}, s.crBtnShadow}}},
    };
    for (const Case& c : cases) {
        TestButton b;
        b.SetStateColor(ColorHoverText, hoverText, false);
        b.SetStateColor(ColorNormalText, normalText, false);
        b.SetStateColor(ColorFocusText, focusText, false);
        if (c.checkBox)
            b.Attach(3);
        b.SetChecked(c.checked, false);
        b.SetPressOffset(c.pressStyle, false);
        b.m_bHover = c.hover;
        GridCanvas dc(60, 24);
        b.DrawItem(dc, {0, 0, 60, 24}, c.state, "RUN");
        ASSERT_EQ(dc.texts.size(), c.texts.size()) << c.name;
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            EXPECT_EQ(dc.texts[i].rc, c.texts[i].rc) << c.name;
            EXPECT_EQ(Rgb(dc.texts[i].cr), Rgb(c.texts[i].cr)) << c.name;
        }
    }

    // An empty caption makes no DrawText call at all.
    TestButton b;
    GridCanvas dc(60, 24);
    b.DrawItem(dc, {0, 0, 60, 24}, 0, "");
    EXPECT_TRUE(dc.texts.empty());
}

// Each edge moves by half the size difference, truncated toward zero: (61 - 18) / 2 = 21, and for
// a box 20 wide and text 21 wide (20 - 21) / 2 = 0, so the text stays at the box's left; negative
// halves move it left and up, as the third case does from 5 to 0.
TEST(ButtonDraw, CenterCaptionTruncatesHalves)
{
    struct Case {
        ClientRect centre, bounds, expected;
    } cases[] = {
        {{0, 0, 60, 24}, {0, 0, 18, 10}, {21, 7, 39, 17}},
        {{0, 0, 61, 25}, {0, 0, 18, 10}, {21, 7, 39, 17}},     // odd difference: half truncated
        {{5, 5, 25, 15}, {5, 5, 35, 25}, {0, 0, 30, 20}},      // text wider and taller than the box
        {{0, 0, 20, 10}, {0, 0, 21, 11}, {0, 0, 21, 11}},      // -1 / 2 truncates toward zero
    };
    for (const Case& c : cases)
        EXPECT_EQ(CenterCaption(c.centre, c.bounds), c.expected);
}

// At rest, disabled or focused only the border is rounded and the face is a plain fill; hovered or
// pressed, a rounded face with a black pen and the hover background comes first, here the face
// (212, 208, 200) shifted by 30, and no plain fill is made.
TEST(ButtonDraw, RoundedFaceAndBorder)
{
    const ColorRef fill = MakeColorRef(162, 189, 252);
    struct Case {
        const char* name;
        bool hover;
        unsigned state;
        std::size_t rounds;
        bool filled;
    } cases[] = {
        {"rest", false, 0, 1, true},
        {"hovered", true, 0, 2, false},
        {"pressed", false, ODS_SELECTED, 2, false},
        {"disabled", false, ODS_DISABLED, 1, true},
        {"focused", false, ODS_FOCUS, 1, true},
    };
    for (const Case& c : cases) {
        TestRoundButton b;
        b.ShiftColor(ColorHoverBack, 30, true);
        b.SetFillColor(fill);
        b.m_bHover = c.hover;
        GridCanvas dc(30, 20);
        b.DrawItem(dc, {0, 0, 30, 20}, c.state, "");
        ASSERT_EQ(dc.rounds.size(), c.rounds) << c.name;
        EXPECT_EQ(Rgb(dc.At(0, 0)), Rgb(c.filled ? fill : kNone)) << c.name;
        if (c.rounds == 2) {
            EXPECT_EQ(dc.rounds[0].pen, kBlack);
            EXPECT_EQ(dc.rounds[0].brush, MakeColorRef(242, 238, 230));
        }
        // The border: black 1-pixel pen, no brush, over the whole rectangle.
        EXPECT_EQ(dc.rounds.back().rc, (ClientRect{0, 0, 30, 20}));
        EXPECT_EQ(dc.rounds.back().pen, kBlack);
        EXPECT_FALSE(dc.rounds.back().brush.has_value());
        EXPECT_TRUE(dc.focus.empty());
    }
}

// OnMouseMove takes whether the left button is held, whether the pointer is over the button and
// whether the application is active. Only flat buttons light up; entering with no button held
// lights one, plays the hover sound and starts leave tracking. A held button keeps an existing
// highlight but cannot start one, and an inactive application lights it only when inactive
// tracking is on. Each change of the highlight asks for one repaint.
TEST(ButtonHover, TrackingTable)
{
    struct Case {
        const char* name;
        bool flat;
        bool trackInactive;
        bool hoverBefore;
        bool leftHeld;
        bool over;
        bool appActive;
        bool hoverAfter;
        int repaints;
        std::vector<std::string> calls;
    } cases[] = {
        {"enters", true, true, false, false, true, true, true, 1, {"sound:h.wav", "track-leave"}},
        {"stays", true, true, true, false, true, true, true, 0, {}},
        {"enters with button held", true, true, false, true, true, true, false, 0, {}},
        {"held keeps highlight", true, true, true, true, true, true, true, 0, {}},
        {"held and moved off", true, true, true, true, false, true, false, 1, {}},
        {"moves elsewhere", true, true, true, false, false, true, false, 1, {}},
        {"not flat", false, true, false, false, true, true, false, 0, {}},
        {"inactive, tracking", true, true, false, false, true, false, true, 1, {"sound:h.wav", "track-leave"}},
        {"inactive, not tracking", true, false, false, false, true, false, false, 0, {}},
        {"inactive, not tracking, was lit", true, false, true, false, true, false, false, 1, {}},
    };
    for (const Case& c : cases) {
        TestButton b;
        // The third argument false stores the sound in slot 0, which hovering plays.
        b.SetButtonSound("h.wav", false, false, false);
        b.SetFlatLook(c.flat, false);
        b.SetTrackInactive(c.trackInactive);
        b.m_bHover = c.hoverBefore;
        b.OnMouseMove(c.leftHeld, c.over, c.appActive);
        EXPECT_EQ(b.m_bHover, c.hoverAfter) << c.name;
        EXPECT_EQ(b.repaints, c.repaints) << c.name;
        EXPECT_EQ(b.calls, c.calls) << c.name;
    }
}

// A click takes focus and plays the click sound first. A check box then toggles and goes no
// further; otherwise a popup menu, when there is one, runs the hook, tracks and posts a non-zero
// choice, and only without a menu does a non-empty link open.
TEST(ButtonClick, OrderOfTheClick)
{
    struct Case {
        const char* name;
        bool checkBox;
        bool menu;
        int choice;
        const char* link;
        std::vector<std::string> calls;
    } cases[] = {
        {"push", false, false, 0, "", {"focus", "sound:c.wav"}},
        {"link", false, false, 0, "http://example.invalid/", {"focus", "sound:c.wav", "link:http://example.invalid/"}},
        {"menu wins over link", false, true, 7, "x", {"focus", "sound:c.wav", "hook", "track", "post:7"}},
        {"menu closed without choice", false, true, 0, "", {"focus", "sound:c.wav", "hook", "track"}},
        {"check box", true, true, 7, "x", {"focus", "sound:c.wav"}},
    };
    for (const Case& c : cases) {
        TestButton b;
        if (c.checkBox)
            b.Attach(3);
        b.hasMenu = c.menu;
        b.menuChoice = c.choice;
        b.SetLink(c.link);
        b.SetButtonSound("c.wav", false, true, true);
        b.OnClicked();
        EXPECT_EQ(b.calls, c.calls) << c.name;
        EXPECT_EQ(b.IsChecked(), c.checkBox) << c.name;
        // The menu-shown flag is up during tracking and down again after the click.
        EXPECT_FALSE(b.m_bMenuShown);
        if (c.menu && !c.checkBox) {
            EXPECT_TRUE(b.shownWhileTracking);
        }
    }
}

// DrawItem sets m_bPressed from the menu-shown flag, but only while HasPopupMenu is true.
TEST(ButtonClick, MenuShownDrawsPressed)
{
    TestButton b;
    b.hasMenu = true;
    b.m_bMenuShown = true;
    GridCanvas dc(20, 10);
    b.DrawItem(dc, {0, 0, 20, 10}, 0, "");
    EXPECT_TRUE(b.m_bPressed);
    b.hasMenu = false;  // a shown flag without a menu does not press
    b.DrawItem(dc, {0, 0, 20, 10}, 0, "");
    EXPECT_FALSE(b.m_bPressed);
}

// The link and sound names are copied, not held as pointers, and are not cut short: 23 + 600 = 623
// characters survive. The second argument picks a resource over a file, the third picks slot 1
// over slot 0, the fourth adds asynchronous play; a null name clears the slot and its flags.
TEST(ButtonText, LinkAndSoundsOwnTheirText)
{
    TestButton b;
    std::string longLink = "http://example.invalid/" + std::string(600, 'a');
    b.SetLink(longLink);
    longLink.assign("changed");
    EXPECT_EQ(b.m_strLink.size(), 623u);
    EXPECT_EQ(b.SetLink(""), BUTTON_OK);
    EXPECT_TRUE(b.m_strLink.empty());

    char name[] = "click.wav";
    EXPECT_EQ(b.SetButtonSound(name, false, true, true), BUTTON_OK);
    name[0] = 'X';
    EXPECT_EQ(b.m_Sounds[1].strName, "click.wav");
    EXPECT_EQ(b.m_Sounds[1].nFlags, SND_FILENAME | SND_NODEFAULT | SND_NOWAIT | SND_ASYNC);
    const std::string longName(400, 'w');
    b.SetButtonSound(longName.c_str(), true, false, false);
    EXPECT_EQ(b.m_Sounds[0].strName, longName);
    EXPECT_EQ(b.m_Sounds[0].nFlags, SND_RESOURCE | SND_NODEFAULT | SND_NOWAIT);
    b.SetButtonSound(nullptr, false, true, false);
    EXPECT_TRUE(b.m_Sounds[1].strName.empty());
    EXPECT_EQ(b.m_Sounds[1].nFlags, 0u);
}

// A 16 by 16 image sits 3 pixels from the chosen edge and centred on the other axis, (24 - 16) / 2
// = 4 down, or (80 - 16) / 2 = 32 across when there is no caption, which then keeps the whole
// rectangle. With a caption, the caption rectangle is narrowed past the image, to start at 19 on
// the left or to run from 3 to 61 on the right. Pressing adds (1, 1) except on a check box; the
// corner image sits at (0, 0) and leaves the caption alone.
TEST(ButtonImage, PlaceImageTable)
{
    struct Case {
        const char* name;
        std::uint8_t align;
        bool text;
        bool pressed;
        bool checkBox;
        ClientRect image;    // only left and top matter
        ClientRect caption;
    } cases[] = {
        {"left, caption", AlignImageLeft, true, false, false, {3, 4}, {19, 0, 80, 24}},
        {"left, alone", AlignImageLeft, false, false, false, {32, 4}, {0, 0, 80, 24}},
        {"left, pressed", AlignImageLeft, true, true, false, {4, 5}, {19, 0, 80, 24}},
        {"left, check box pressed", AlignImageLeft, true, true, true, {3, 4}, {19, 0, 80, 24}},
        {"right, caption", AlignImageRight, true, false, false, {61, 4}, {3, 0, 61, 24}},
        {"right, alone", AlignImageRight, false, false, false, {32, 4}, {0, 0, 80, 24}},
        {"top, caption", AlignImageTop, true, false, false, {32, 3}, {0, 16, 80, 24}},
        {"top, alone", AlignImageTop, false, false, false, {32, 4}, {0, 0, 80, 24}},
        {"corner", AlignImageCorner, true, false, false, {0, 0}, {0, 0, 80, 24}},
        {"corner, pressed", AlignImageCorner, true, true, false, {1, 1}, {0, 0, 80, 24}},
    };
    for (const Case& c : cases) {
        TestButton b;
        if (c.checkBox)
            b.Attach(3);
        b.SetImageAlignment(c.align, false);
        ClientRect caption{0, 0, 80, 24};
        const ClientRect image = b.PlaceImage(c.text, {0, 0, 80, 24}, caption, c.pressed, 16, 16);
        EXPECT_EQ(image.left, c.image.left) << c.name;
        EXPECT_EQ(image.top, c.image.top) << c.name;
        EXPECT_EQ(caption, c.caption) << c.name;
    }
}

// Entry 1, the normal image, is used when it is set and the button is neither pressed nor, for a
// push button, hovered; a hovered check box keeps entry 1, while any press or an unset normal
// entry falls back to entry 0.
TEST(ButtonImage, EntryChoice)
{
    struct Case {
        bool checkBox;
        bool normalSet;
        bool hover;
        bool pressed;
        int entry;
    } cases[] = {
        {false, true, false, false, 1},  {false, true, true, false, 0},  {false, true, false, true, 0},
        {false, false, false, false, 0}, {true, true, true, false, 1},   {true, true, false, true, 0},
        {true, false, false, false, 0},
    };
    for (const Case& c : cases) {
        TestButton b;
        b.m_bCheckBox = c.checkBox;
        b.m_bHover = c.hover;
        b.m_bPressed = c.pressed;
        std::array<StateImage, 2> images{StateImage{true, 16, 16}, StateImage{c.normalSet, 16, 16}};
        EXPECT_EQ(b.ChooseImageEntry(images), c.entry);
    }
}

TEST(ButtonImage, IconDrawnBeforeCaptionNarrowsIt)
{
    TestButton b;
    // With icon entry 0 set and a disabled state, the icon is drawn first with the disabled flag
    // and the embossed caption's two draws come after, centred in what is left.
    b.m_Icons[0] = {true, 16, 16};
    GridCanvas dc(80, 24);
    b.DrawItem(dc, {0, 0, 80, 24}, ODS_DISABLED, "AB");
    ASSERT_EQ(dc.images.size(), 1u);
    EXPECT_EQ(dc.images[0].pt, (BtnPoint{3, 4}));
    EXPECT_TRUE(dc.images[0].disabled);
    // Caption centred in x = 19 .. 80: 12 wide, so at 19 + (61 - 12) / 2 = 43.
    ASSERT_EQ(dc.texts.size(), 2u);
    EXPECT_EQ(dc.texts[1].rc.left, 43);
}

TEST(ButtonImage, GreyCopyPixels)
{
    // Green weighs most and blue least in the grey value; black and white map to themselves. Only
    // pure white is left out of the emboss ink.
    EXPECT_EQ(Rgb(GreyPixel(MakeColorRef(255, 0, 0))), "76,76,76");
    EXPECT_EQ(Rgb(GreyPixel(MakeColorRef(0, 255, 0))), "149,149,149");
    EXPECT_EQ(Rgb(GreyPixel(MakeColorRef(0, 0, 255))), "29,29,29");
    EXPECT_EQ(Rgb(GreyPixel(MakeColorRef(0, 0, 0))), "0,0,0");
    EXPECT_EQ(Rgb(GreyPixel(MakeColorRef(255, 255, 255))), "255,255,255");
    EXPECT_FALSE(IsEmbossInk(MakeColorRef(255, 255, 255)));
    EXPECT_TRUE(IsEmbossInk(MakeColorRef(254, 255, 255)));
}

// EnableTip does nothing until a tool exists; an empty text creates none, a non-empty text creates
// one without activating it, and EnableTip then activates it.
TEST(ButtonTip, TextAndActivation)
{
    TestButton b;
    b.EnableTip(true);  // no tool yet: nothing
    EXPECT_FALSE(b.m_bTipActive);
    b.SetTipText("", true);
    EXPECT_FALSE(b.m_bTipHasTool);
    b.SetTipText("Run forward", false);
    EXPECT_TRUE(b.m_bTipHasTool);
    EXPECT_FALSE(b.m_bTipActive);
    b.EnableTip(true);
    EXPECT_TRUE(b.m_bTipActive);
    EXPECT_EQ(b.m_strTip, "Run forward");
}
