/*
 * Keeps a window of time/value samples, maps them to plot pixels and turns presses on six arrow
 * triangles and a slider into scale and zero-line changes. Layout must run first: until then every
 * rectangle is empty and every triangle invalid, so nothing is hit. AddSample stores values
 * relative to the zero value and trims the lists to six time divisions. TracePoints, GridRows,
 * GridColumns and AxisLabels read the same scales, zero position and rectangles. The mouse
 * handlers change state and then call the protected hooks (Repaint, DrawArrowNow, DrawDragStep,
 * DrawSliderNow, CaptureMouse, ReleaseMouse), which a window subclass overrides to draw.
 */
#include "controls/ScopeModel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// A scale of 0 or below (or no number at all) would divide by zero in the mapping: it becomes the
// smallest scale the arrows give.
double ClampScale(double v)
{
    // Catches zero, negatives, NaN and infinities alike: ClampScale(-3) and ClampScale(inf) both
    // give 0.1.
    if (!std::isfinite(v) || !(v > 0.0))
        return CScopeModel::kMinScale;
    return v;
}

// A double as float without an out-of-range conversion.
float ToFloat(double v)
{
    if (std::isnan(v))
        return std::numeric_limits<float>::quiet_NaN();
    // Values beyond float range, infinities included, clamp to the largest float instead of an
    // undefined conversion.
    constexpr double kMax = static_cast<double>(std::numeric_limits<float>::max());
    return static_cast<float>(std::clamp(v, -kMax, kMax));
}

// A mapped coordinate as int, kept where an int can hold it and the painter can draw it; points
// far outside the plot are cut off by the clip region anyway.
int ToCoord(double v)
{
    constexpr double kLimit = CScopeModel::kCoordLimit;
    // NaN lands at -100000, far outside any plot.
    if (std::isnan(v))
        return -CScopeModel::kCoordLimit;
    // For example 3.7 gives 3, -3.7 gives -3 and 1e9 gives 100000.
    return static_cast<int>(std::clamp(v, -kLimit, kLimit));  // truncates toward zero
}

// The arrows step the scales in whole tenths, so that repeated steps do not drift: a scale that
// is a whole number of tenths is stepped as an integer count of tenths. Scales set directly by
// the owner (a block length / 60, a value range / 4) need not be tenths; they are stepped as they
// are.
bool AsTenths(double v, std::int64_t& tenths)
{
    if (!std::isfinite(v))
        return false;
    const double t = v * 10.0;
    // Beyond 1e15 tenths a double no longer holds every integer exactly, so counting tenths would
    // stop being exact.
    if (std::fabs(t) > 1e15)
        return false;
    const double r = std::round(t);
    // Relative tolerance: 0.3 * 10 is 3.0000000000000004 and counts as 3 tenths, while 0.25 * 10 =
    // 2.5 is rejected.
    if (std::fabs(t - r) > 1e-9 * std::max(1.0, std::fabs(t)))
        return false;
    tenths = static_cast<std::int64_t>(r);
    return true;
}

double FromTenths(std::int64_t tenths)
{
    return static_cast<double>(tenths) / 10.0;
}

}  // namespace

bool ScopeTriangle::Contains(int x, int y) const
{
    // Before Layout no triangle is valid, so no press or move hits an arrow.
    if (!valid)
        return false;
    // Twice the pixel centre, so that everything stays integer.
    const long long px = 2LL * x + 1;
    const long long py = 2LL * y + 1;
    long long cross[3];
    for (int i = 0; i < 3; ++i) {
        const ScopePoint& a = pt[i];
        const ScopePoint& b = pt[(i + 1) % 3];
        const long long ax = 2LL * a.x, ay = 2LL * a.y, bx = 2LL * b.x, by = 2LL * b.y;
        // Sign of the cross product of edge a-b and the point: it tells which side of that edge
        // the pixel centre lies on.
        cross[i] = (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    }
    // Strict signs put a centre exactly on an edge outside, and accept either winding order, which
    // the arrows use both of.
    const bool allPos = cross[0] > 0 && cross[1] > 0 && cross[2] > 0;
    const bool allNeg = cross[0] < 0 && cross[1] < 0 && cross[2] < 0;
    return allPos || allNeg;
}

CScopeModel::CScopeModel() : m_strTitle("示波器") {}

CScopeModel::~CScopeModel()
{
    m_listTime.clear();
    m_listValue.clear();
}

void CScopeModel::SetTitle(const std::string& title)
{
    m_strTitle = title;
    Repaint();
}

void CScopeModel::SetTimePerDiv(double seconds)
{
    // An unchanged scale causes no repaint. The samples are not trimmed here; the new window
    // applies at the next AddSample.
    seconds = ClampScale(seconds);
    if (seconds == m_dTimePerDiv)
        return;
    m_dTimePerDiv = seconds;
    Repaint();
}

void CScopeModel::SetValuePerDiv(double value)
{
    value = ClampScale(value);
    if (value == m_dValuePerDiv)
        return;
    m_dValuePerDiv = value;
    Repaint();
}

void CScopeModel::SetZeroValue(float value)
{
    m_fZeroValue = value;
    Repaint();
}

void CScopeModel::SetZeroPosition(int pos, int steps)
{
    // At least one step, so ZeroY and ThumbTop never divide by zero. SetZeroPosition(12, 10)
    // stores position 10, the plot bottom.
    steps = std::max(steps, 1);
    pos = std::clamp(pos, 0, steps);
    if (pos == m_nZeroPos && steps == m_nZeroSteps)
        return;
    m_nZeroPos = pos;
    m_nZeroSteps = steps;
    Repaint();
}

void CScopeModel::AddSample(double time, float value)
{
    if (m_bDrawing)
        return;
    // A sample without a usable time, or older than the newest one, would stop the trimming
    // (newest minus oldest no longer measures the window): it is dropped.
    if (!std::isfinite(time))
        return;
    if (!m_listTime.empty() && time < m_listTime.back())
        return;
    m_listTime.push_back(time);
    // The value is stored relative to the zero value of this moment, so a later zero change does
    // not move stored samples.
    m_listValue.push_back(static_cast<double>(value - m_fZeroValue));
    TrimSamples();
}

void CScopeModel::TrimSamples()
{
    // Six divisions is the width the plot shows. With 2 s per division and times 0, 5, 13: 13 - 0
    // > 12 drops 0, 13 - 5 = 8 stops.
    const double window = 6.0 * m_dTimePerDiv;
    // At least one sample stays, however old.
    while (m_listTime.size() > 1 && m_listTime.back() - m_listTime.front() > window) {
        m_listTime.pop_front();
        m_listValue.pop_front();
    }
    // Samples with equal times never leave the window: the count is bounded as well.
    while (m_listTime.size() > kMaxSamples) {
        m_listTime.pop_front();
        m_listValue.pop_front();
    }
}

void CScopeModel::ClearSamples()
{
    m_listTime.clear();
    m_listValue.clear();
    // Only the plot area is redrawn, not the whole control.
    RedrawPlot();
}

int CScopeModel::ZeroY() const
{
    const double frac = static_cast<double>(m_nZeroPos) / static_cast<double>(m_nZeroSteps);
    // Position 0 is the plot top and position steps the bottom: height 200, position 5 of 10 gives
    // top + 100.
    return m_rcPlot.top + ToCoord(std::trunc(static_cast<double>(m_rcPlot.Height()) * frac));
}

int CScopeModel::TimeToX(double dt) const
{
    const double w = static_cast<double>(m_rcPlot.Width());
    // dt counts from the oldest sample; six divisions span the width. Width 600, 2 s per division,
    // dt 3 gives left + 150.
    return ToCoord(static_cast<double>(m_rcPlot.left) + w * (dt / (6.0 * m_dTimePerDiv)));
}

int CScopeModel::ValueToY(double value) const
{
    const double h = static_cast<double>(m_rcPlot.Height());
    // Four value divisions span the plot height, positive values upward. Height 200, 30 per
    // division, value 60 gives ZeroY - 100.
    return ToCoord(static_cast<double>(ZeroY()) - h * (value / (4.0 * m_dValuePerDiv)));
}

void CScopeModel::Layout(int width, int height)
{
    // The panel leaves 25 pixels above for the title; the plot leaves 45 on the left and 45 at the
    // bottom for labels and arrows, and 33 on the right for the 10-wide slider strip. Drawing is
    // clipped 2 pixels inside the plot.
    m_rcPanel = {3, 25, width - 4, height - 4};
    m_rcPlot = {m_rcPanel.left + 45, m_rcPanel.top + 5, m_rcPanel.right - 33, m_rcPanel.bottom - 45};
    m_rcSlider = {m_rcPlot.right + 12, m_rcPlot.top, m_rcPlot.right + 22, m_rcPlot.bottom};
    m_rgnClip = {m_rcPlot.left + 2, m_rcPlot.top + 2, m_rcPlot.right - 2, m_rcPlot.bottom - 2};

    const int l = m_rcPanel.left;
    const int r = m_rcPanel.right;
    const int y0 = m_rcPanel.bottom - 15;
    const int hm = (r - l) / 2 + 20;  // counted from the control's left edge
    auto set = [&](int k, ScopePoint tip, ScopePoint b1, ScopePoint b2) {
        m_rgnArrow[k].pt[0] = tip;
        m_rgnArrow[k].pt[1] = b1;
        m_rgnArrow[k].pt[2] = b2;
        m_rgnArrow[k].valid = true;
    };
    set(0, {l + 65, y0}, {l + 53, y0 + 6}, {l + 53, y0 - 6});
    set(1, {l + 25, y0}, {l + 37, y0 + 6}, {l + 37, y0 - 6});
    set(4, {hm, y0}, {hm - 12, y0 + 6}, {hm - 12, y0 - 6});
    set(5, {hm - 40, y0}, {hm - 28, y0 - 6}, {hm - 28, y0 + 6});
    set(2, {r - 25, y0}, {r - 37, y0 + 6}, {r - 37, y0 - 6});
    set(3, {r - 65, y0}, {r - 53, y0 - 6}, {r - 53, y0 + 6});
    m_bLaidOut = true;
}

const ScopeTriangle& CScopeModel::Arrow(int k) const
{
    // An out-of-range index gets a triangle that is never valid and so contains nothing.
    static const ScopeTriangle none;
    if (k < 0 || k >= kArrowCount)
        return none;
    return m_rgnArrow[k];
}

int CScopeModel::ArrowAt(int x, int y) const
{
    // The first triangle containing the point wins.
    for (int k : {0, 1, 4, 5, 2, 3}) {
        if (m_rgnArrow[k].Contains(x, y))
            return k;
    }
    return -1;
}

double CScopeModel::StepValueUp(double v)
{
    std::int64_t n = 0;
    // Each check adds the step of the decade the count is in at that point: 3.0 is 30 tenths,
    // becomes 40 tenths, 4.0.
    if (AsTenths(v, n)) {
        if (n < 10)
            n += 1;
        if (n >= 10 && n < 100)
            n += 10;
        if (n >= 100 && n < 1000)
            n += 100;
        if (n >= 1000 && n < 10000)
            n += 1000;
        if (n >= 10000)
            n += 10000;
        return FromTenths(n);
    }
    // Scales that are not whole tenths step by decade on the double itself; ClampScale keeps the
    // result positive.
    if (v < 1.0)
        v += 0.1;
    if (v >= 1.0 && v < 10.0)
        v += 1.0;
    if (v >= 10.0 && v < 100.0)
        v += 10.0;
    if (v >= 100.0 && v < 1000.0)
        v += 100.0;
    if (v >= 1000.0)
        v += 1000.0;
    return ClampScale(v);
}

double CScopeModel::StepValueDown(double v)
{
    std::int64_t n = 0;
    // Example: 3.0 is 30 tenths, becomes 20 tenths, 2.0.
    if (AsTenths(v, n)) {
        if (n > 10 && n <= 100)
            n -= 10;
        if (n > 100 && n <= 1000)
            n -= 100;
        if (n > 1000 && n <= 10000)
            n -= 1000;
        if (n > 10000)
            n -= 10000;
        // At or below one unit the step is one tenth with a floor of 1 tenth, kMinScale: 10 tenths
        // gives 0.9, 1 tenth stays 0.1.
        if (n <= 10)
            n = n - 1 > 1 ? n - 1 : 1;
        return FromTenths(n);
    }
    if (v > 1.0 && v <= 10.0)
        v -= 1.0;
    if (v > 10.0 && v <= 100.0)
        v -= 10.0;
    if (v > 100.0 && v <= 1000.0)
        v -= 100.0;
    if (v > 1000.0)
        v -= 1000.0;
    if (v <= 1.0)
        v = v - 0.1 > 0.1 ? v - 0.1 : 0.1;
    return ClampScale(v);
}

double CScopeModel::StepTimeUp(double v)
{
    std::int64_t n = 0;
    // The time scale steps by one tenth whatever its size: 2.0 becomes 2.1.
    if (AsTenths(v, n))
        return FromTenths(n + 1);
    return ClampScale(v + 0.1);
}

double CScopeModel::StepTimeDown(double v)
{
    std::int64_t n = 0;
    if (AsTenths(v, n))
        return FromTenths(n - 1 > 1 ? n - 1 : 1);
    return v - 0.1 > 0.1 ? v - 0.1 : 0.1;
}

int CScopeModel::SliderPosAt(int y) const
{
    const long long hs = std::max(m_rcSlider.Height(), 1);  // an empty slider counts as one row
    const long long steps = m_nZeroSteps;                    // at least 1
    // Half a step's height is added so the pointer picks the nearest step: height 200 and 10 steps
    // give a 20-pixel step; top + 85 gives 4.75, hence 4, while top + 95 gives 5.25, hence 5.
    const long long offset = static_cast<long long>(y) - m_rcSlider.top + (hs / steps) / 2;
    const double pos = static_cast<double>(offset) / static_cast<double>(hs) * static_cast<double>(steps);
    // Keeps the int conversion defined for pointers far from the slider.
    constexpr double kLimit = std::numeric_limits<int>::max() / 2;
    return static_cast<int>(std::clamp(pos, -kLimit, kLimit));
}

int CScopeModel::ClampedSliderPosAt(int y) const
{
    return std::clamp(SliderPosAt(y), 0, m_nZeroSteps);
}

void CScopeModel::OnLButtonDown(int x, int y)
{
    // The zero value moves by a fifth of a value division, 6 at 30 per division. The stored
    // samples hold the old zero, so they are dropped.
    if (m_rgnArrow[4].Contains(x, y)) {
        m_fZeroValue = ToFloat(static_cast<double>(m_fZeroValue) + m_dValuePerDiv / 5.0);
        ClearSamples();
        Repaint();
    }
    if (m_rgnArrow[5].Contains(x, y)) {
        m_fZeroValue = ToFloat(static_cast<double>(m_fZeroValue) - m_dValuePerDiv / 5.0);
        ClearSamples();
        Repaint();
    }
    if (m_rgnArrow[0].Contains(x, y)) {
        m_dValuePerDiv = StepValueUp(m_dValuePerDiv);
        Repaint();
    }
    if (m_rgnArrow[1].Contains(x, y)) {
        m_dValuePerDiv = StepValueDown(m_dValuePerDiv);
        Repaint();
    }
    if (m_rgnArrow[2].Contains(x, y)) {
        m_dTimePerDiv = StepTimeUp(m_dTimePerDiv);
        Repaint();
    }
    if (m_rgnArrow[3].Contains(x, y)) {
        m_dTimePerDiv = StepTimeDown(m_dTimePerDiv);
        Repaint();
    }
    // The capture makes moves outside the control still reach OnMouseMove; the thumb jumps to the
    // pressed step at once.
    if (m_rcSlider.Contains(x, y)) {
        CaptureMouse();
        m_bDragging = true;
        m_nZeroPos = ClampedSliderPosAt(y);
        Repaint();
    }
}

void CScopeModel::OnMouseMove(int x, int y)
{
    bool inAny = false;
    for (int k : {0, 1, 4, 5, 2, 3}) {
        if (!m_rgnArrow[k].Contains(x, y))
            continue;
        inAny = true;
        // Drawing happens only when the hot arrow changes, not on every move inside it.
        if (m_nHotArrow != k) {
            m_nHotArrow = k;
            DrawArrowNow(k, true);
        }
    }
    // Leaving every arrow redraws the last hot one normal.
    if (!inAny && m_nHotArrow != -1) {
        DrawArrowNow(m_nHotArrow, false);
        m_nHotArrow = -1;
    }
    if (m_bDragging) {
        const int pos = ClampedSliderPosAt(y);
        // The drag redraws only when the step changes, not on every pixel.
        if (pos != m_nZeroPos) {
            m_nZeroPos = pos;
            DrawDragStep();
        }
    }
}

void CScopeModel::OnLButtonUp()
{
    // Runs whether or not a drag was under way.
    ReleaseMouse();
    m_bDragging = false;
    DrawSliderNow(false);
}

void CScopeModel::OnCaptureLost()
{
    // The capture is already gone, so only the drag state and the slider are reset.
    if (!m_bDragging)
        return;
    m_bDragging = false;
    DrawSliderNow(false);
}

std::vector<int> CScopeModel::GridRows() const
{
    std::vector<int> rows;
    const int zeroY = ZeroY();
    // A quarter of the height is one value division; rows on or beyond the plot's top and bottom
    // edges are left out.
    const int q = m_rcPlot.Height() / 4;
    rows.push_back(zeroY);
    for (int k = 1; k <= 3; ++k) {
        const int y = zeroY + k * q;
        if (y < m_rcPlot.bottom)
            rows.push_back(y);
    }
    for (int k = 3; k >= 0; --k) {
        const int y = zeroY - k * q;
        if (y > m_rcPlot.top)
            rows.push_back(y);
    }
    return rows;
}

std::vector<int> CScopeModel::GridColumns() const
{
    std::vector<int> cols;
    const int w = m_rcPlot.Width();
    // Sixths of the width: for width 600, left + 100 to left + 500.
    for (int i = 1; i <= 5; ++i)
        cols.push_back(m_rcPlot.left + (w * i) / 6);
    return cols;
}

std::vector<ScopePoint> CScopeModel::TracePoints()
{
    std::vector<ScopePoint> pts;
    // While set, AddSample drops new samples, so the lists are not changed during the walk.
    m_bDrawing = true;
    if (!m_listTime.empty()) {
        pts.reserve(m_listTime.size());
        const double t0 = m_listTime.front();
        auto v = m_listValue.begin();
        for (auto t = m_listTime.begin(); t != m_listTime.end() && v != m_listValue.end(); ++t, ++v)
            pts.push_back({TimeToX(*t - t0), ValueToY(*v)});
    }
    m_bDrawing = false;
    return pts;
}

std::string CScopeModel::FormatFixed(double value, int decimals)
{
    // to_chars ignores the locale; a result that would not fit in the buffer gives "?".
    // FormatFixed(2.5, 1) gives "2.5".
    char buf[512];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (res.ec != std::errc())
        return "?";
    return std::string(buf, res.ptr);
}

std::vector<ScopeLabel> CScopeModel::AxisLabels() const
{
    using A = ScopeLabel::Align;
    std::vector<ScopeLabel> labels;
    // One decimal below one unit per division: 0.5 shows "0.5", 30 shows "30".
    const int decimals = m_dValuePerDiv < 1.0 ? 1 : 0;
    const int zeroY = ZeroY();
    const int h = m_rcPlot.Height();
    const int w = m_rcPlot.Width();
    const int lx = m_rcPlot.left - 2;
    // Labels show absolute values: the zero value plus whole divisions, while the samples are
    // stored relative to it.
    const double zero = static_cast<double>(m_fZeroValue);

    // A label within 10 pixels of the plot top moves down 10 so its baseline text stays below the
    // top.
    labels.push_back({FormatFixed(zero, decimals), lx,
                      zeroY <= m_rcPlot.top + 10 ? zeroY + 10 : zeroY, A::RightBaseline});

    const int capY = m_rcPanel.bottom - 10;
    // Captions beside the arrow pairs: Y for the value scale, X for time, Z for the zero value.
    labels.push_back({"Y", m_rcPanel.left + 48, capY, A::RightBaseline});
    labels.push_back({"X", m_rcPanel.right - 42, capY, A::RightBaseline});
    labels.push_back({"Z", (m_rcPanel.right - m_rcPanel.left) / 2 + 3, capY, A::RightBaseline});

    for (int i = 1; i <= 4; ++i) {
        const int y = zeroY + (h * i) / 4;
        if (y <= m_rcPlot.bottom)
            labels.push_back({FormatFixed(zero - i * m_dValuePerDiv, decimals), lx, y, A::RightBaseline});
    }
    for (int i = 1; i <= 4; ++i) {
        const int y = zeroY - (h * i) / 4;
        if (y >= m_rcPlot.top)
            labels.push_back({FormatFixed(zero + i * m_dValuePerDiv, decimals), lx,
                              y <= m_rcPlot.top + 10 ? y + 10 : y, A::RightBaseline});
    }

    // Time labels under the plot, 0 at the left edge and six divisions at the right, as TimeToX
    // maps them.
    const int ty = m_rcPlot.bottom + 2;
    labels.push_back({"0.0", m_rcPlot.left, ty, A::LeftTop});
    for (int i = 1; i <= 5; ++i)
        labels.push_back({FormatFixed(i * m_dTimePerDiv, 1), m_rcPlot.left + (w * i) / 6, ty, A::CenterTop});
    labels.push_back({FormatFixed(6 * m_dTimePerDiv, 1), m_rcPlot.right, ty, A::RightTop});
    return labels;
}

int CScopeModel::ThumbTop() const
{
    const double frac = static_cast<double>(m_nZeroPos) / static_cast<double>(m_nZeroSteps);
    // The thumb travels the slider height less its own: height 200 at position 5 of 10 gives top +
    // 89.
    return m_rcSlider.top +
           ToCoord(std::trunc(static_cast<double>(m_rcSlider.Height() - kThumbHeight) * frac));
}

ClientRect CScopeModel::TitleRect(int clientWidth, int textHeight) const
{
    // A 3-pixel margin on the top, left and right.
    return {3, 3, clientWidth - 3, 3 + textHeight};
}

std::vector<ScopeBarPiece> CScopeModel::TitleBarPieces(const ClientRect& titleRect, int textWidth)
{
    std::vector<ScopeBarPiece> pieces;
    // gap is the room on each side of the text after 8 pixels of padding per side. Title width 300
    // and text 100 give gap 92 and 8 middle pieces.
    const int gap = (titleRect.Width() - textWidth - 16) / 2;
    const int n = gap / 10 - 1;
    constexpr int bw = kBarBitmapWidth;
    // Each bar: the left cap at s, middle pieces from the bitmap's columns 10 to 19 every 10
    // pixels, and a right cap ending at s + gap; later pieces overlap earlier ones. With gap 92
    // the right cap starts at s + 38. A gap below 10 gives no middle pieces.
    for (int s : {titleRect.left, titleRect.right - gap}) {
        pieces.push_back({0, bw, s});
        for (int i = 0; i < n; ++i)
            pieces.push_back({10, 10, s + 5 + 10 * i});
        pieces.push_back({5, bw - 5, s + gap - bw + 5});
    }
    return pieces;
}
