// The wave display's state without any toolkit: the sample window in time, the scales and the
// zero line, the geometry of grid, labels, title bar, arrow buttons and slider, and the decisions
// taken on mouse presses, moves and releases. The window class draws what this class computes and
// implements the few drawing hooks below.
#pragma once

#include "controls/ClientRect.h"
#include "controls/ColorRef.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

constexpr ColorRef kScopeBackground = MakeColorRef(0, 0, 51);
constexpr ColorRef kScopePanel = MakeColorRef(160, 180, 220);  // also the slider face
constexpr ColorRef kScopePlot = MakeColorRef(0, 91, 127);
constexpr ColorRef kScopeTrace = MakeColorRef(0, 255, 0);  // also the highlighted arrow
constexpr ColorRef kScopeGrid = MakeColorRef(192, 192, 192);
constexpr ColorRef kScopeLight = MakeColorRef(255, 255, 255);
constexpr ColorRef kScopeDark = MakeColorRef(85, 85, 85);  // also the normal arrow
constexpr ColorRef kScopeTitleText = MakeColorRef(0, 255, 255);
constexpr ColorRef kScopeLabelText = MakeColorRef(0, 0, 0);


struct ScopePoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const ScopePoint&, const ScopePoint&) = default;
};

// One arrow button: a filled triangle (tip first, then the two base corners).
struct ScopeTriangle {
    ScopePoint pt[3];
    bool valid = false;  // no region exists before the first layout

    // The pixel at (x, y) is inside when its centre lies inside the triangle.
    bool Contains(int x, int y) const;
};

// One text of the axis labels and captions.
struct ScopeLabel {
    enum class Align { RightBaseline, LeftTop, CenterTop, RightTop };
    std::string text;
    int x = 0;
    int y = 0;
    Align align = Align::RightBaseline;
};

// One piece of the title bar's decoration: the bitmap's columns srcX .. srcX + width - 1
// copied to (dstX, title top).
struct ScopeBarPiece {
    int srcX = 0;
    int width = 0;
    int dstX = 0;
    friend bool operator==(const ScopeBarPiece&, const ScopeBarPiece&) = default;
};

class CScopeModel {
public:
    static constexpr int kArrowCount = 6;
    static constexpr int kThumbWidth = 10;
    static constexpr int kThumbHeight = 21;
    static constexpr int kBarBitmapWidth = 59;
    static constexpr int kBarBitmapHeight = 17;
    // Smallest time or value per division; also where the down arrows stop.
    static constexpr double kMinScale = 0.1;
    // Bound on the kept samples whatever the sample times are.
    static constexpr std::size_t kMaxSamples = 131072;
    // Mapped coordinates are kept inside this range before they become ints.
    static constexpr int kCoordLimit = 100000;

    CScopeModel();
    virtual ~CScopeModel();
    CScopeModel(const CScopeModel&) = delete;
    CScopeModel& operator=(const CScopeModel&) = delete;

    // Operations of the owner.
    void SetTitle(const std::string& title);
    void SetTimePerDiv(double seconds);
    void SetValuePerDiv(double value);
    void SetZeroValue(float value);
    void SetZeroPosition(int pos, int steps);
    void AddSample(double time, float value);
    void ClearSamples();
    // Redraws grid and trace of the plot area only; the window draws, the core has nothing to do.
    virtual void RedrawPlot() {}

    // Coordinate mapping.
    int TimeToX(double dt) const;
    int ValueToY(double value) const;
    int ZeroY() const;

    // Geometry of every area for a client area of the given size.
    void Layout(int width, int height);

    // Mouse, in client coordinates.
    void OnLButtonDown(int x, int y);
    void OnMouseMove(int x, int y);
    void OnLButtonUp();
    // The window lost the mouse while a drag may be under way: the drag ends as on a release.
    void OnCaptureLost();

    // Scale steps of the arrow buttons.
    static double StepValueUp(double v);
    static double StepValueDown(double v);
    static double StepTimeUp(double v);
    static double StepTimeDown(double v);

    // What the drawing routines draw.
    // Heights of the horizontal grid lines in drawing order (the zero line first).
    std::vector<int> GridRows() const;
    // x of the five vertical grid lines.
    std::vector<int> GridColumns() const;
    // One point per sample; sets m_bDrawing while computing.
    std::vector<ScopePoint> TracePoints();
    std::vector<ScopeLabel> AxisLabels() const;
    // Top of the slider thumb.
    int ThumbTop() const;
    // Zero position of the slider for a pointer at height y (not clamped).
    int SliderPosAt(int y) const;
    // The title rectangle for a title text of the given height.
    ClientRect TitleRect(int clientWidth, int textHeight) const;
    // The decoration pieces of both title bars, left bar first, each in laying order.
    static std::vector<ScopeBarPiece> TitleBarPieces(const ClientRect& titleRect, int textWidth);
    // Index of the arrow under the point, -1 for none.
    int ArrowAt(int x, int y) const;

    // Number text of the labels, independent of the locale.
    static std::string FormatFixed(double value, int decimals);

    // State, read-only.
    const std::string& Title() const { return m_strTitle; }
    double TimePerDiv() const { return m_dTimePerDiv; }
    double ValuePerDiv() const { return m_dValuePerDiv; }
    float ZeroValue() const { return m_fZeroValue; }
    int ZeroPos() const { return m_nZeroPos; }
    int ZeroSteps() const { return m_nZeroSteps; }
    const std::list<double>& Times() const { return m_listTime; }
    const std::list<double>& Values() const { return m_listValue; }
    int HotArrow() const { return m_nHotArrow; }
    bool IsDragging() const { return m_bDragging; }
    bool IsDrawing() const { return m_bDrawing; }
    bool IsLaidOut() const { return m_bLaidOut; }
    const ClientRect& PanelRect() const { return m_rcPanel; }
    const ClientRect& PlotRect() const { return m_rcPlot; }
    const ClientRect& SliderRect() const { return m_rcSlider; }
    const ClientRect& ClipRect() const { return m_rgnClip; }
    const ScopeTriangle& Arrow(int k) const;

protected:
    // Hooks of the window; the core calls them where the display must change.
    // Invalidate the whole control: layout and everything drawn again.
    virtual void Repaint() {}
    // Draw arrow k at once, highlighted or normal.
    virtual void DrawArrowNow(int /*k*/, bool /*hot*/) {}
    // Draw at once, after a drag step: panel, grid, trace, axis labels, slider (thumb inverted)
    // and the six arrows in the normal colour.
    virtual void DrawDragStep() {}
    // Draw the slider at once, the thumb inverted when pressed.
    virtual void DrawSliderNow(bool /*pressed*/) {}
    virtual void CaptureMouse() {}
    virtual void ReleaseMouse() {}

    // Scales and zero line.
    double m_dTimePerDiv = 2.0;
    double m_dValuePerDiv = 30.0;
    float m_fZeroValue = 0.0f;
    int m_nZeroPos = 5;
    int m_nZeroSteps = 10;

    // Samples, oldest first; both lists always have the same length.
    std::list<double> m_listTime;
    std::list<double> m_listValue;

    std::string m_strTitle;

    int m_nHotArrow = -1;
    bool m_bDragging = false;
    bool m_bDrawing = false;

    // Geometry; empty until the first layout.
    bool m_bLaidOut = false;
    ClientRect m_rcPanel;
    ClientRect m_rcPlot;
    ClientRect m_rcSlider;
    ClientRect m_rgnClip;
    ScopeTriangle m_rgnArrow[kArrowCount];

private:
    void TrimSamples();
    int ClampedSliderPosAt(int y) const;
};
