/*
 * Exercises CScopeModel, the core of a scope control that decides what is drawn. The tests cover
 * the layout of panel, plot, slider and six arrow triangles for a client size, the mapping of
 * values and times to pixels, grid lines and axis labels. They also cover the scale stepping
 * rules, the sample window, clamping of bad input, and mouse handling. The Probe subclass counts
 * each repaint, plot redraw, arrow, drag-step, slider and capture call the model makes, so tests
 * check what is asked for and when. Hit tests only answer after Layout has set the rectangles.
 */
#include "controls/ScopeModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

// Records what the core asks the window to draw.
class Probe : public CScopeModel {
public:
    // Counters for each hook; arrows keeps every (arrow index, hot) pair and sliders each pressed
    // state, both in call order.
    int repaints = 0;
    int plotRedraws = 0;
    int dragSteps = 0;
    int captures = 0;
    int releases = 0;
    std::vector<std::pair<int, bool>> arrows;
    std::vector<bool> sliders;

    void RedrawPlot() override { ++plotRedraws; }

protected:
    void Repaint() override { ++repaints; }
    void DrawArrowNow(int k, bool hot) override { arrows.emplace_back(k, hot); }
    void DrawDragStep() override { ++dragSteps; }
    void DrawSliderNow(bool pressed) override { sliders.push_back(pressed); }
    void CaptureMouse() override { ++captures; }
    void ReleaseMouse() override { ++releases; }
};

// Integer centroid of a triangle; for these 12 by 12 arrows it lies well inside, so clicking it
// hits the arrow.
ScopePoint Inside(const ScopeTriangle& t)
{
    return {(t.pt[0].x + t.pt[1].x + t.pt[2].x) / 3, (t.pt[0].y + t.pt[1].y + t.pt[2].y) / 3};
}

// Clicks arrow k at its centroid, which is how the tests press a scale or zero arrow.
void Press(Probe& s, int k)
{
    const ScopePoint p = Inside(s.Arrow(k));
    s.OnLButtonDown(p.x, p.y);
}

}  // namespace

// ---- Layout ---------------------------------------------------------------------------------

struct LayoutCase {
    int w, h;
    ClientRect panel, plot, slider, clip;
    // Both derive from the size: y0 = h - 19, and mid = (panel.right - panel.left) / 2 + 20, e.g.
    // (596 - 3) / 2 + 20 = 316.
    int y0, mid;  // tip line of the arrows; tip of arrow 4
};

TEST(ScopeLayout, RectanglesAndArrowsAtSeveralSizes)
{
    // Every row follows one pattern. The panel is inset 3 at the left, 25 at the top and 4 at the
    // right and bottom. The plot runs from (48, 30) to (w - 37, h - 49), the slider is 10 wide
    // from w - 25, and the clip is the plot shrunk by 2 on every side.
    const LayoutCase cases[] = {
        {600, 300, {3, 25, 596, 296}, {48, 30, 563, 251}, {575, 30, 585, 251}, {50, 32, 561, 249}, 281, 316},
        {400, 250, {3, 25, 396, 246}, {48, 30, 363, 201}, {375, 30, 385, 201}, {50, 32, 361, 199}, 231, 216},
        {801, 421, {3, 25, 797, 417}, {48, 30, 764, 372}, {776, 30, 786, 372}, {50, 32, 762, 370}, 402, 417},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        CScopeModel s;
        s.Layout(c.w, c.h);
        EXPECT_EQ(s.PanelRect(), c.panel);
        EXPECT_EQ(s.PlotRect(), c.plot);
        EXPECT_EQ(s.SliderRect(), c.slider);
        EXPECT_EQ(s.ClipRect(), c.clip);
        const int l = c.panel.left, r = c.panel.right, y0 = c.y0, m = c.mid;
        // Arrows 0 and 1 sit near the panel's left, 2 and 3 near its right, and 4 and 5 around the
        // middle. Arrows 0, 2 and 4 point right (tip beyond the base) and 1, 3 and 5 point left,
        // each 12 deep and 12 high.
        const ScopePoint tips[6] = {{l + 65, y0}, {l + 25, y0}, {r - 25, y0}, {r - 65, y0}, {m, y0}, {m - 40, y0}};
        const int baseX[6] = {l + 53, l + 37, r - 37, r - 53, m - 12, m - 28};
        for (int k = 0; k < 6; ++k) {
            SCOPED_TRACE(k);
            const ScopeTriangle& t = s.Arrow(k);
            ASSERT_TRUE(t.valid);
            EXPECT_EQ(t.pt[0], tips[k]);
            EXPECT_EQ(t.pt[1].x, baseX[k]);
            EXPECT_EQ(t.pt[2].x, baseX[k]);
            EXPECT_EQ(std::abs(t.pt[1].y - t.pt[2].y), 12);
            // Each arrow's centroid must hit-test back to its own index.
            EXPECT_EQ(s.ArrowAt(Inside(t).x, Inside(t).y), k);
        }
    }
}

TEST(ScopeLayout, MiddlePairCentredFromTheControlsLeftEdge)
{
    CScopeModel s;
    s.Layout(600, 300);
    // Panel 3 .. 596: its true centre is 299.5; the pair is centred on (596 - 3) / 2 = 296.
    const int centre = (s.Arrow(4).pt[0].x + s.Arrow(5).pt[0].x) / 2;
    EXPECT_EQ(centre, 296);
}

TEST(ScopeLayout, ArrowHitTestFollowsTheTriangle)
{
    CScopeModel s;
    s.Layout(600, 300);
    // Arrow 0: tip (68, 281), base x 56 from y 275 to 287.
    EXPECT_EQ(s.ArrowAt(66, 281), 0);
    // A point on the base column counts as inside, while the tip column and points just beside the
    // slanted edge do not, since hits are judged on pixel centres.
    EXPECT_EQ(s.ArrowAt(56, 276), 0);
    EXPECT_EQ(s.ArrowAt(55, 281), -1);  // behind the base
    EXPECT_EQ(s.ArrowAt(68, 281), -1);  // the tip pixel's centre lies outside
    EXPECT_EQ(s.ArrowAt(66, 276), -1);  // beside the slanted edge
    EXPECT_EQ(s.ArrowAt(200, 281), -1);
}

TEST(ScopeLayout, NothingIsHitBeforeTheFirstLayout)
{
    Probe s;
    // Every third pixel over an area larger than any tested size is clicked. With no layout no
    // arrow or slider answers, so nothing repaints, no drag starts and the scales keep their
    // defaults of 30 and 2.
    for (int y = 0; y < 400; y += 3)
        for (int x = 0; x < 700; x += 3)
            s.OnLButtonDown(x, y);
    EXPECT_EQ(s.repaints, 0);
    EXPECT_FALSE(s.IsDragging());
    EXPECT_EQ(s.ValuePerDiv(), 30.0);
    EXPECT_EQ(s.TimePerDiv(), 2.0);
}

TEST(ScopeLayout, TitleBarPieces)
{
    const ClientRect title{3, 3, 597, 21};
    // gap = (594 - 54 - 16) / 2 = 262, n = 262 / 10 - 1 = 25 tiles per bar.
    const auto pieces = CScopeModel::TitleBarPieces(title, 54);
    // Each bar is a left end, n tiles and a right end. Going by the expected numbers, the third
    // field is the start x and the second a width, so tiles step by 10 from 8 and the first bar's
    // end ends at 265. With a 560-wide title the gap is (594 - 560 - 16) / 2 = 9, and 9 / 10 - 1
    // is below zero, so no tiles are made.
    ASSERT_EQ(pieces.size(), 2u * (2 + 25));
    EXPECT_EQ(pieces[0], (ScopeBarPiece{0, 59, 3}));
    EXPECT_EQ(pieces[1], (ScopeBarPiece{10, 10, 8}));
    EXPECT_EQ(pieces[25], (ScopeBarPiece{10, 10, 248}));
    EXPECT_EQ(pieces[26], (ScopeBarPiece{5, 54, 3 + 262 - 54}));  // ends at 3 + gap
    // The second bar mirrors the first, starting 262 before the title's right edge.
    EXPECT_EQ(pieces[27], (ScopeBarPiece{0, 59, 597 - 262}));
    EXPECT_EQ(pieces.back(), (ScopeBarPiece{5, 54, 597 - 262 + 262 - 54}));

    // A title nearly as wide as the bar: no tiles, only the two ends of each bar.
    EXPECT_EQ(CScopeModel::TitleBarPieces(title, 560).size(), 4u);
}

// ---- Mapping, grid and labels -----------------------------------------------------------------

TEST(ScopeMapping, ZeroLineAndCoordinates)
{
    CScopeModel s;
    s.Layout(600, 300);  // plot 48,30 .. 563,251: W 515, H 221
    // The zero line sits pos / steps down the plot, truncated; the default 5 of 10 gives trunc(221
    // * 0.5) = 110. One value division is a quarter of the height (55.25 px), and the six 2 s
    // divisions (12 s) span the 515 px width.
    EXPECT_EQ(s.ZeroY(), 30 + 110);
    EXPECT_EQ(s.ValueToY(0.0), 140);
    EXPECT_EQ(s.ValueToY(30.0), 84);    // trunc(140 - 55.25)
    EXPECT_EQ(s.ValueToY(-30.0), 195);  // trunc(195.25)
    EXPECT_EQ(s.TimeToX(0.0), 48);
    EXPECT_EQ(s.TimeToX(6.0), 305);     // trunc(48 + 257.5)
    EXPECT_EQ(s.TimeToX(12.0), 563);

    s.SetZeroPosition(45, 50);
    // The thumb moves over the plot height less 21 pixels, so at 45 of 50 its top is 30 +
    // trunc(200 * 0.9).
    EXPECT_EQ(s.ZeroY(), 30 + 198);     // trunc(221 * 0.9)
    EXPECT_EQ(s.ThumbTop(), 30 + 180);  // trunc((221 - 21) * 0.9)
}

TEST(ScopeMapping, GridLines)
{
    CScopeModel s;
    s.Layout(600, 300);
    // zeroY 140, quarter 55: below 195 and 250, above 85, and the zero line twice.
    EXPECT_EQ(s.GridRows(), (std::vector<int>{140, 195, 250, 85, 140}));
    // Five inner columns at trunc(48 + k * 515 / 6), e.g. k = 1 gives 133; the plot edges are not
    // listed.
    EXPECT_EQ(s.GridColumns(), (std::vector<int>{133, 219, 305, 391, 477}));
    // With the zero line on the top edge, only rows at and below it remain.
    s.SetZeroPosition(0, 10);  // zero line on the top edge
    EXPECT_EQ(s.GridRows(), (std::vector<int>{30, 85, 140, 195}));
}

TEST(ScopeLabels, ValueAndTimeTexts)
{
    struct Case {
        double perDiv;
        std::vector<std::string> below, above;
    };
    // One decimal is expected when the scale is below 1 and none otherwise; labels step one
    // division from zero in each direction.
    const Case cases[] = {
        {0.5, {"-0.5", "-1.0"}, {"0.5", "1.0"}},
        {1.0, {"-1", "-2"}, {"1", "2"}},
        {30.0, {"-30", "-60"}, {"30", "60"}},
    };
    for (const Case& c : cases) {
        CScopeModel s;
        s.Layout(600, 300);
        s.SetValuePerDiv(c.perDiv);
        const auto labels = s.AxisLabels();
        // zero label, Y, X, Z, two below (195, 250), two above (85, 30), then the time labels
        ASSERT_EQ(labels.size(), 1u + 3 + 2 + 2 + 7);
        EXPECT_EQ(labels[0].text, c.perDiv < 1.0 ? "0.0" : "0");
        EXPECT_EQ(labels[4].text, c.below[0]);
        EXPECT_EQ(labels[5].text, c.below[1]);
        EXPECT_EQ(labels[6].text, c.above[0]);
        EXPECT_EQ(labels[7].text, c.above[1]);
        EXPECT_EQ(labels[7].y, 40);  // on the top edge: moved down by 10
    }

    CScopeModel s;
    s.Layout(600, 300);
    const auto labels = s.AxisLabels();
    // Axis letters sit at fixed offsets: Y 3 right of the plot's left edge, X 9 left of its right
    // edge, and Z near the middle arrows at (299, 286).
    EXPECT_EQ(labels[1].text, "Y");
    EXPECT_EQ(labels[1].x, 51);
    EXPECT_EQ(labels[2].text, "X");
    EXPECT_EQ(labels[2].x, 554);
    EXPECT_EQ(labels[3].text, "Z");
    EXPECT_EQ(labels[3].x, 299);
    EXPECT_EQ(labels[3].y, 286);
    std::vector<std::string> times;
    for (std::size_t i = labels.size() - 7; i < labels.size(); ++i)
        times.push_back(labels[i].text);
    // Seven time labels, one per division from 0 to 6 × 2 s; the last sits on the plot's right
    // edge, 2 below its bottom.
    EXPECT_EQ(times, (std::vector<std::string>{"0.0", "2.0", "4.0", "6.0", "8.0", "10.0", "12.0"}));
    EXPECT_EQ(labels.back().x, 563);
    EXPECT_EQ(labels.back().y, 253);
}

TEST(ScopeLabels, ZeroLabelNearTheTopMovesDown)
{
    CScopeModel s;
    s.Layout(600, 300);
    s.SetZeroPosition(0, 10);
    // Zero on the top edge (y 30) moves its label down 10 as the value labels do; at zeroY 52 it
    // stays put.
    EXPECT_EQ(s.AxisLabels()[0].y, 40);
    s.SetZeroPosition(1, 10);  // zeroY 52
    EXPECT_EQ(s.AxisLabels()[0].y, 52);
}

// ---- Scale steps ----------------------------------------------------------------------------

TEST(ScopeSteps, ValuePerDivisionTable)
{
    // The expected values add the step of the value's decade, and when that reaches the next
    // decade they add that decade's step too. For example, 99 + 10 = 109, then + 100 = 209, and
    // 0.9 + 0.1 = 1.0, then + 1 = 2.0.
    const std::pair<double, double> up[] = {
        {30, 40}, {90, 200}, {9, 20}, {0.9, 2.0}, {99, 209}, {999, 2099}, {0.1, 0.2}, {1000, 2000},
    };
    for (auto [from, to] : up)
        EXPECT_EQ(CScopeModel::StepValueUp(from), to) << from;
    // Going down, 2, 11 and 101 all land on 0.9 and 10 lands on 9, while 20 and 2000 drop by one
    // decade step; 0.1 is the floor and stays.
    const std::pair<double, double> down[] = {
        {2, 0.9}, {11, 0.9}, {101, 0.9}, {1.5, 0.4}, {20, 10}, {10, 9}, {0.2, 0.1}, {0.1, 0.1}, {2000, 1000},
    };
    for (auto [from, to] : down)
        EXPECT_EQ(CScopeModel::StepValueDown(from), to) << from;
}

TEST(ScopeSteps, TenthsDoNotDrift)
{
    // 0.9 up gives exactly 2.0 and back down exactly 0.9.
    EXPECT_EQ(CScopeModel::StepValueUp(0.9), 2.0);
    EXPECT_EQ(CScopeModel::StepValueDown(2.0), 0.9);

    // 30 stepped down 19 times: every value exactly its tenths, ending on 0.1, which stays.
    const double expected[] = {20, 10, 9, 8, 7, 6, 5, 4, 3, 2, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1, 0.1};
    double v = 30;
    for (double e : expected) {
        v = CScopeModel::StepValueDown(v);
        // Exact equality is intended, so any rounding error built up over repeated steps would
        // fail here.
        EXPECT_EQ(v, e);
    }

    // Time per division: 2.0 down 19 times gives exactly 0.1; 100 steps up from 2.0 exactly 12.0.
    double t = 2.0;
    for (int i = 0; i < 19; ++i)
        t = CScopeModel::StepTimeDown(t);
    EXPECT_EQ(t, 0.1);
    EXPECT_EQ(CScopeModel::StepTimeDown(t), 0.1);
    t = 2.0;
    for (int i = 0; i < 100; ++i)
        t = CScopeModel::StepTimeUp(t);
    // Time steps are 0.1 either way, so 100 steps add exactly 10 and 100 down return exactly to
    // 2.0.
    EXPECT_EQ(t, 12.0);
    for (int i = 0; i < 100; ++i)
        t = CScopeModel::StepTimeDown(t);
    EXPECT_EQ(t, 2.0);
}

TEST(ScopeSteps, ScalesSetDirectlyStayAsTheyAre)
{
    CScopeModel s;
    // Neither value is a multiple of 0.1, so this shows the setters keep them and the steps add to
    // them unchanged.
    const double block = 1000 / 10.0 / 6.0;  // a block length / 60
    s.SetTimePerDiv(block);
    EXPECT_EQ(s.TimePerDiv(), block);
    s.SetValuePerDiv(37.0 / 4.0 / 10.0);  // a value range / 4
    EXPECT_EQ(s.ValuePerDiv(), 0.925);
    // Stepped as they are, not rounded to tenths.
    EXPECT_DOUBLE_EQ(CScopeModel::StepValueUp(0.925), 1.025 + 1.0);
    EXPECT_DOUBLE_EQ(CScopeModel::StepValueDown(0.925), 0.825);
    EXPECT_DOUBLE_EQ(CScopeModel::StepTimeUp(block), block + 0.1);
    // Results below 0.1 are raised to 0.1 for both scales.
    EXPECT_EQ(CScopeModel::StepValueDown(0.15), 0.1);
    EXPECT_EQ(CScopeModel::StepTimeDown(0.05), 0.1);
}

TEST(ScopeSteps, ArrowPressesChangeScalesAndRepaint)
{
    Probe s;
    s.Layout(600, 300);
    std::vector<double> seen;
    // Arrow 0 raises the value scale. 30 climbs by 10 to 90, jumps to 200 on crossing 100 and then
    // goes on by 100, with one repaint per press.
    for (int i = 0; i < 8; ++i) {
        Press(s, 0);
        seen.push_back(s.ValuePerDiv());
    }
    EXPECT_EQ(seen, (std::vector<double>{40, 50, 60, 70, 80, 90, 200, 300}));
    EXPECT_EQ(s.repaints, 8);

    // Arrow 3 lowers time by 0.1 per press, from 2.0 to 0.1 in 19 presses; arrow 2 raises it.
    for (int i = 0; i < 19; ++i)
        Press(s, 3);
    EXPECT_EQ(s.TimePerDiv(), 0.1);
    Press(s, 2);
    EXPECT_EQ(s.TimePerDiv(), 0.2);
}

TEST(ScopeSteps, ZeroArrowsMoveTheZeroValueAndEmptyTheTrace)
{
    Probe s;
    s.Layout(600, 300);
    s.AddSample(0.0, 1.0f);
    s.AddSample(0.1, 2.0f);
    // Arrow 4 raises the zero value by 6 here and arrow 5 lowers it. Pressing one drops every
    // stored sample and asks for one plot redraw and one repaint, and the zero label then shows
    // the new value.
    Press(s, 4);
    EXPECT_EQ(s.ZeroValue(), 6.0f);
    EXPECT_TRUE(s.Times().empty());
    EXPECT_TRUE(s.Values().empty());
    EXPECT_EQ(s.plotRedraws, 1);
    EXPECT_EQ(s.repaints, 1);
    EXPECT_EQ(s.AxisLabels()[0].text, "6");
    Press(s, 5);
    Press(s, 5);
    EXPECT_EQ(s.ZeroValue(), -6.0f);
}

// ---- Samples --------------------------------------------------------------------------------

TEST(ScopeSamples, WindowOfSixDivisions)
{
    CScopeModel s;
    // Samples older than the newest by more than six divisions (12 s at the default 2 s) are
    // trimmed from the front.
    s.AddSample(0.0, 1.0f);
    s.AddSample(12.0, 2.0f);
    EXPECT_EQ(s.Times().size(), 2u);  // exactly 12.0 s older stays
    s.AddSample(12.01, 3.0f);
    EXPECT_EQ(s.Times(), (std::list<double>{12.0, 12.01}));
    EXPECT_EQ(s.Values(), (std::list<double>{2.0, 3.0}));
    s.AddSample(100.0, 4.0f);
    EXPECT_EQ(s.Times(), (std::list<double>{100.0}));  // one sample alone stays
}

TEST(ScopeSamples, OlderSampleIsDroppedAndTrimmingGoesOn)
{
    CScopeModel s;
    // The page's millisecond clock wrapping: times jump back from 49.7 days to 0.
    s.AddSample(4294967.20, 1.0f);
    s.AddSample(4294967.26, 2.0f);
    // All 1000 later times are below 4294967.26 and so are dropped, leaving only the first two.
    for (int i = 0; i < 1000; ++i)
        s.AddSample(i * 0.03, 5.0f);
    EXPECT_EQ(s.Times().size(), 2u);
    EXPECT_EQ(s.Values().size(), 2u);

    CScopeModel t;
    t.AddSample(10.0, 1.0f);
    t.AddSample(11.0, 1.0f);
    t.AddSample(5.0, 9.0f);   // older than the newest: dropped
    t.AddSample(11.0, 2.0f);  // as old as the newest: kept
    EXPECT_EQ(t.Times(), (std::list<double>{10.0, 11.0, 11.0}));
    t.AddSample(30.0, 3.0f);
    EXPECT_EQ(t.Times(), (std::list<double>{30.0}));

    // Non-finite times are not stored.
    t.AddSample(std::numeric_limits<double>::quiet_NaN(), 1.0f);
    t.AddSample(std::numeric_limits<double>::infinity(), 1.0f);
    EXPECT_EQ(t.Times(), (std::list<double>{30.0}));
}

TEST(ScopeSamples, EqualTimesAreBoundedToo)
{
    CScopeModel s;
    // With equal times nothing ages out, so only the kMaxSamples cap keeps both lists at that
    // length.
    for (std::size_t i = 0; i < CScopeModel::kMaxSamples + 500; ++i)
        s.AddSample(1.0, static_cast<float>(i % 7));
    EXPECT_EQ(s.Times().size(), CScopeModel::kMaxSamples);
    EXPECT_EQ(s.Values().size(), CScopeModel::kMaxSamples);
}

TEST(ScopeSamples, ZeroValueOffsetAtInsertion)
{
    CScopeModel s;
    s.SetZeroValue(0.3f);
    s.AddSample(0.0, 0.1f);
    s.SetZeroValue(0.0f);  // earlier samples keep their offset
    s.AddSample(1.0, 0.1f);
    // A stored value is the sample minus the zero value set when it was added, subtracted in float
    // before widening.
    EXPECT_EQ(s.Values(), (std::list<double>{static_cast<double>(0.1f - 0.3f), static_cast<double>(0.1f)}));
}

TEST(ScopeSamples, TracePointsFromTheOldestSample)
{
    CScopeModel s;
    s.Layout(600, 300);
    // Times are measured from the oldest sample. 100, 106 and 112 s therefore map to 0, 6 and 12 s
    // across the plot, and the values 0, 30 and -30 to the y values from the mapping test.
    EXPECT_TRUE(s.TracePoints().empty());
    s.AddSample(100.0, 0.0f);
    s.AddSample(106.0, 30.0f);
    s.AddSample(112.0, -30.0f);
    EXPECT_EQ(s.TracePoints(), (std::vector<ScopePoint>{{48, 140}, {305, 84}, {563, 195}}));
    EXPECT_FALSE(s.IsDrawing());
}

// ---- Setters and clamping -------------------------------------------------------------------

TEST(ScopeSetters, RepaintOnlyOnChange)
{
    // Setting a scale or zero position to its current value (2, 30, 5 of 10) does not repaint.
    // SetZeroValue repaints even when unchanged, and so does a new title.
    Probe s;
    s.SetTimePerDiv(2.0);
    s.SetValuePerDiv(30.0);
    s.SetZeroPosition(5, 10);
    EXPECT_EQ(s.repaints, 0);
    s.SetZeroValue(0.0f);  // always
    s.SetTitle("voltage");
    EXPECT_EQ(s.repaints, 2);
    EXPECT_EQ(s.Title(), "voltage");
    s.SetTimePerDiv(1.0);
    s.SetValuePerDiv(20.0);
    s.SetZeroPosition(45, 50);
    EXPECT_EQ(s.repaints, 5);
    // ClearSamples asks for one plot redraw.
    s.ClearSamples();
    EXPECT_EQ(s.plotRedraws, 1);
}

TEST(ScopeSetters, DefaultTitle)
{
    CScopeModel s;
    EXPECT_EQ(s.Title(), "示波器");
}

TEST(ScopeClamping, ScalesOfZeroOrBelow)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Zero, negative and non-finite scales, -0.0 and NaN included, all become kMinScale, while a
    // small positive one is kept.
    for (double bad : {0.0, -0.0, -1.0, -1e300, nan, inf, -inf}) {
        CScopeModel s;
        s.SetTimePerDiv(bad);
        s.SetValuePerDiv(bad);
        EXPECT_EQ(s.TimePerDiv(), CScopeModel::kMinScale) << bad;
        EXPECT_EQ(s.ValuePerDiv(), CScopeModel::kMinScale) << bad;
    }
    CScopeModel s;
    s.SetValuePerDiv(0.001);  // small but valid: kept
    EXPECT_EQ(s.ValuePerDiv(), 0.001);
}

TEST(ScopeClamping, ZeroPositionAndSteps)
{
    struct Case {
        int pos, steps, wantPos, wantSteps;
    };
    // Steps below 1 become 1 and pos is then clamped to 0 .. steps. For example, 3 of 0 gives 1 of
    // 1, -1 of 10 gives 0 of 10, and 12 of 10 gives 10 of 10.
    const Case cases[] = {{3, 0, 1, 1}, {0, 0, 0, 1}, {2, -4, 1, 1}, {-1, 10, 0, 10}, {12, 10, 10, 10}, {45, 50, 45, 50}};
    for (const Case& c : cases) {
        CScopeModel s;
        s.Layout(600, 300);
        s.SetZeroPosition(c.pos, c.steps);
        EXPECT_EQ(s.ZeroPos(), c.wantPos) << c.pos << "/" << c.steps;
        EXPECT_EQ(s.ZeroSteps(), c.wantSteps) << c.pos << "/" << c.steps;
        // Whatever the clamping, the zero line stays inside the plot.
        EXPECT_GE(s.ZeroY(), s.PlotRect().top);
        EXPECT_LE(s.ZeroY(), s.PlotRect().bottom);
    }
}

TEST(ScopeClamping, MappingStaysInRange)
{
    CScopeModel s;
    s.Layout(600, 300);
    // At kMinScale, huge, infinite and NaN inputs clamp to ±kCoordLimit. Large values go to
    // negative y, and NaN is treated like a large value.
    s.SetValuePerDiv(0.0);
    const int lim = CScopeModel::kCoordLimit;
    EXPECT_EQ(s.ValueToY(1e300), -lim);
    EXPECT_EQ(s.ValueToY(-1e300), lim);
    EXPECT_EQ(s.ValueToY(std::numeric_limits<double>::infinity()), -lim);
    EXPECT_EQ(s.ValueToY(std::numeric_limits<double>::quiet_NaN()), -lim);
    EXPECT_EQ(s.TimeToX(1e300), lim);

    // A zero value stepped towards the float limit stays a number.
    s.SetValuePerDiv(1e300);
    s.Layout(600, 300);
    const ScopePoint p = Inside(s.Arrow(4));
    s.OnLButtonDown(p.x, p.y);
    EXPECT_EQ(s.ZeroValue(), std::numeric_limits<float>::max());
}

TEST(ScopeClamping, SliderOfNoHeight)
{
    Probe s;
    // A height of 79 leaves 79 - 49 - 30 = 0 pixels of plot, so a press on the slider cannot start
    // a drag.
    s.Layout(600, 79);  // plot and slider 0 pixels high
    ASSERT_EQ(s.SliderRect().Height(), 0);
    s.OnLButtonDown(580, 30);
    EXPECT_FALSE(s.IsDragging());

    // A drag under way while the control shrinks to no height.
    s.Layout(600, 300);
    s.OnLButtonDown(580, 140);
    ASSERT_TRUE(s.IsDragging());
    // Shrinking mid-drag must not push the position out of 0 .. steps for any mouse y.
    s.Layout(600, 79);
    for (int y : {-100, 29, 30, 31, 500}) {
        s.OnMouseMove(580, y);
        EXPECT_GE(s.ZeroPos(), 0);
        EXPECT_LE(s.ZeroPos(), s.ZeroSteps());
    }
    s.Layout(600, 60);  // smaller than the margins: negative heights
    s.OnMouseMove(580, 10);
    EXPECT_GE(s.ZeroPos(), 0);
    EXPECT_LE(s.ZeroPos(), s.ZeroSteps());
}

// ---- Slider and hover -----------------------------------------------------------------------

TEST(ScopeMouse, SliderPressDragAndRelease)
{
    Probe s;
    s.Layout(600, 300);  // slider 575,30 .. 585,251: 221 high, 10 steps
    // A press on the slider starts a drag, captures the mouse, sets the position under the cursor
    // and repaints.
    s.OnLButtonDown(580, 30);
    EXPECT_TRUE(s.IsDragging());
    EXPECT_EQ(s.ZeroPos(), 0);
    EXPECT_EQ(s.captures, 1);
    EXPECT_EQ(s.repaints, 1);
    s.OnLButtonUp();
    s.OnLButtonDown(580, 250);  // bottom row
    EXPECT_EQ(s.ZeroPos(), 10);
    s.OnLButtonUp();
    s.OnLButtonDown(575, 140);  // left edge inside: (110 + 11) / 221 * 10
    EXPECT_EQ(s.ZeroPos(), 5);

    const int before = s.dragSteps;
    s.OnMouseMove(580, 145);  // within the same step: nothing drawn
    EXPECT_EQ(s.dragSteps, before);
    s.OnMouseMove(580, -40);
    EXPECT_EQ(s.ZeroPos(), 0);
    // While dragging, x is ignored and y is clamped, so a point far outside still gives the last
    // step; only the two step changes are drawn.
    s.OnMouseMove(9999, 900);  // far below, outside the control
    EXPECT_EQ(s.ZeroPos(), 10);
    EXPECT_EQ(s.dragSteps, before + 2);

    // Release draws the slider unpressed and releases the capture, giving three releases for the
    // three presses.
    s.OnLButtonUp();
    EXPECT_FALSE(s.IsDragging());
    EXPECT_EQ(s.sliders.back(), false);
    EXPECT_EQ(s.releases, 3);
    s.OnMouseMove(580, 30);  // no drag: the position stays
    EXPECT_EQ(s.ZeroPos(), 10);

    s.OnLButtonDown(585, 140);  // right edge is outside
    EXPECT_FALSE(s.IsDragging());
}

TEST(ScopeMouse, LosingTheMouseEndsTheDrag)
{
    Probe s;
    s.Layout(600, 300);
    s.OnLButtonDown(580, 100);
    ASSERT_TRUE(s.IsDragging());
    // Losing capture ends the drag like a release and draws the slider unpressed once; later moves
    // no longer change the position.
    s.OnCaptureLost();
    EXPECT_FALSE(s.IsDragging());
    EXPECT_EQ(s.sliders, (std::vector<bool>{false}));
    const int pos = s.ZeroPos();
    s.OnMouseMove(580, 240);
    EXPECT_EQ(s.ZeroPos(), pos);
}

TEST(ScopeMouse, HoverHighlightsOneArrow)
{
    Probe s;
    s.Layout(600, 300);
    const ScopePoint a4 = Inside(s.Arrow(4));
    // Moving off the arrows with none hot draws nothing. Entering arrow 4 draws it hot once,
    // moving within it draws nothing more, and leaving draws it plain.
    s.OnMouseMove(10, 10);
    EXPECT_TRUE(s.arrows.empty());
    s.OnMouseMove(a4.x, a4.y);
    s.OnMouseMove(a4.x + 1, a4.y);
    EXPECT_EQ(s.HotArrow(), 4);
    s.OnMouseMove(10, 10);
    EXPECT_EQ(s.HotArrow(), -1);
    EXPECT_EQ(s.arrows, (std::vector<std::pair<int, bool>>{{4, true}, {4, false}}));
}
