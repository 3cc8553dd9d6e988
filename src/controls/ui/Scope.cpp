/*
 * Draws the scope into an off-screen image, m_surface, and paintEvent copies only the exposed part
 * of that image to the window. Repaint and resizing mark a full repaint as due; the next paint
 * lays the areas out, fills the background and draws every part. RedrawPlot, DrawArrowNow,
 * DrawDragStep and DrawSliderNow draw into the image only while it is complete for the current
 * size; otherwise they leave the work to that full repaint. Mouse events go to OnLButtonDown,
 * OnMouseMove and OnLButtonUp. An ungrab, hiding, deactivation, disabling, or a move without the
 * left button during a drag calls OnCaptureLost. The title strip and the slider thumb are
 * generated in code when the widget is constructed.
 */
#include "controls/ui/Scope.h"

#include "controls/ui/ColorRefQt.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>
#include <QResizeEvent>

namespace {

QRect ToQRect(const ClientRect& r)
{
    return QRect(r.left, r.top, r.Width(), r.Height());
}

// A 1-pixel line from (x0, y) towards (x1, y), the end point left out.
void HLine(QPainter& p, int x0, int x1, int y, const QColor& c)
{
    // A negative length is handled by filling from x1 + 1 up to x0. For example, x0 = 5 and x1 = 2
    // fill x = 3, 4 and 5.
    if (x1 > x0)
        p.fillRect(x0, y, x1 - x0, 1, c);
    else if (x1 < x0)
        p.fillRect(x1 + 1, y, x0 - x1, 1, c);
}

// A 1-pixel line from (x, y0) towards (x, y1), the end point left out.
void VLine(QPainter& p, int x, int y0, int y1, const QColor& c)
{
    if (y1 > y0)
        p.fillRect(x, y0, 1, y1 - y0, c);
    else if (y1 < y0)
        p.fillRect(x, y1 + 1, 1, y0 - y1, c);
}

// Raised (light top-left) or sunken (dark top-left) edges of a rectangle.
void Bevel(QPainter& p, const ClientRect& r, bool raised)
{
    // Each edge stops one pixel short. So (right, top) and (left, bottom) take the bottom-right
    // colour, and (right, bottom) is left as it was.
    const QColor tl = ToQColor(raised ? kScopeLight : kScopeDark);
    const QColor br = ToQColor(raised ? kScopeDark : kScopeLight);
    VLine(p, r.left, r.top, r.bottom, tl);
    HLine(p, r.left, r.right, r.top, tl);
    VLine(p, r.right, r.top, r.bottom, br);
    HLine(p, r.left, r.right, r.bottom, br);
}

// The largest font of the family whose cell (ascent plus descent) fits the given height.
QFont FontWithCellHeight(const QString& family, int cell, QFont::Weight weight)
{
    QFont f(family);
    f.setWeight(weight);
    f.setStyleStrategy(QFont::NoAntialias);
    // Sizes are tried from cell downwards until the metrics height fits. If none fits, the font
    // keeps the last size tried, 2 pixels.
    for (int px = cell; px > 1; --px) {
        f.setPixelSize(px);
        if (QFontMetrics(f).height() <= cell)
            break;
    }
    return f;
}

// Title bar strip: a vertical grey gradient, one shade per row, almost black at the top and
// almost white at the bottom.
QImage MakeTitleBarBitmap()
{
    QImage img(CScopeModel::kBarBitmapWidth, CScopeModel::kBarBitmapHeight, QImage::Format_RGB32);
    const int rows = img.height();
    for (int y = 0; y < rows; ++y) {
        // Integer division spreads 8..247 over the rows. With 17 rows, y = 0 gives 8, y = 8 gives
        // 127 and y = 16 gives 247. The image needs at least two rows.
        const int shade = 8 + y * (247 - 8) / (rows - 1);
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb(shade, shade, shade));
    }
    return img;
}

// Slider thumb: a vertical gold knob with a dark outline and a grip line across its middle.
QImage MakeThumbBitmap()
{
    const int w = CScopeModel::kThumbWidth;
    const int h = CScopeModel::kThumbHeight;
    QImage img(w, h, QImage::Format_RGB32);
    const QRgb outline = qRgb(72, 52, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            QRgb c;
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) {
                c = outline;
            } else {
                // Brightest just left of the middle, darker towards both sides.
                const int d = x < 4 ? 4 - x : x - 4;
                c = qRgb(255 - 8 * d, 215 - 14 * d, 40 - 4 * d);
            }
            // The grip row overrides the gradient from column 2 to column w - 3, so it never
            // touches the side outline.
            if (y == h / 2 && x > 1 && x < w - 2)
                c = qRgb(150, 110, 10);
            img.setPixel(x, y, c);
        }
    }
    return img;
}

}  // namespace

CScope::CScope(QWidget* parent)
    : QWidget(parent),
      m_bmpTitleBar(MakeTitleBarBitmap()),
      m_bmpThumb(MakeThumbBitmap()),
      m_fontTitle(FontWithCellHeight(QStringLiteral("WenQuanYi Micro Hei"), 18, QFont::Bold)),
      m_fontLabel(FontWithCellHeight(QStringLiteral("Liberation Sans"), 15, QFont::Thin))
{
    // The inverted copy is what the slider shows while it is pressed or dragged.
    m_bmpThumbInverted = m_bmpThumb.copy();
    m_bmpThumbInverted.invertPixels(QImage::InvertRgb);
    // With tracking on, moves without a pressed button also reach OnMouseMove.
    setMouseTracking(true);
    // The copied image covers every pixel that is painted, so Qt need not clear the area first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CScope::~CScope() = default;

bool CScope::SurfaceCurrent() const
{
    // This is false after Repaint or a resize, before the first paint, and whenever the widget
    // size differs from the image.
    return !m_bFullPending && !m_surface.isNull() && m_surface.size() == size();
}

void CScope::Repaint()
{
    m_bFullPending = true;
    update();
}

void CScope::FullRepaint()
{
    // At zero width or height the layout still follows the size. The image is dropped, so
    // paintEvent draws nothing.
    if (width() <= 0 || height() <= 0) {
        Layout(width(), height());
        m_surface = QImage();
        return;
    }
    // The image is reallocated only when the size changed; otherwise it is drawn over in place.
    if (m_surface.size() != size())
        m_surface = QImage(size(), QImage::Format_RGB32);
    QPainter p(&m_surface);
    OnEraseBkgnd(p);
    OnPaint(p);
    // The flag is cleared only once a complete drawing exists.
    m_bFullPending = false;
}

void CScope::OnEraseBkgnd(QPainter& p)
{
    // The layout runs before any part is drawn, so every rectangle matches the current size.
    Layout(width(), height());
    p.fillRect(rect(), ToQColor(kScopeBackground));
}

void CScope::OnPaint(QPainter& p)
{
    DrawTitle(p);
    DrawPanel(p);
    DrawGrid(p);
    DrawTrace(p);
    for (int k = 0; k < kArrowCount; ++k)
        DrawArrow(p, k, false);
    DrawAxisLabels(p);
    // The slider is drawn last, pressed while a drag is under way.
    DrawSlider(p, m_bDragging);
}

void CScope::RedrawPlot()
{
    if (!SurfaceCurrent()) {
        update();  // the full repaint due draws the plot as well
        return;
    }
    const QRect plot = ToQRect(m_rcPlot);
    {
        QPainter p(&m_surface);
        // The clip keeps the grid's fill and bevel inside the plot rectangle. DrawGrid and
        // DrawTrace then intersect it with m_rgnClip.
        p.setClipRect(plot);
        DrawGrid(p);
        DrawTrace(p);
    }
    update(plot);
}

void CScope::DrawArrowNow(int k, bool hot)
{
    if (!SurfaceCurrent())
        return;  // the full repaint due draws every arrow
    {
        QPainter p(&m_surface);
        DrawArrow(p, k, hot);
    }
    const ScopeTriangle& t = Arrow(k);
    QPolygon poly;
    for (const ScopePoint& pt : t.pt)
        poly << QPoint(pt.x, pt.y);
    // The arrow's bounding box is grown by one pixel on each side before it is pushed to the
    // window.
    update(poly.boundingRect().adjusted(-1, -1, 1, 1));
}

void CScope::DrawDragStep()
{
    if (!SurfaceCurrent()) {
        update();
        return;
    }
    {
        QPainter p(&m_surface);
        // Everything except the background and the title is redrawn, because a drag step can move
        // the zero line, the labels and the thumb.
        DrawPanel(p);
        DrawGrid(p);
        DrawTrace(p);
        DrawAxisLabels(p);
        DrawSlider(p, true);
        for (int k = 0; k < kArrowCount; ++k)
            DrawArrow(p, k, false);
    }
    update();
}

void CScope::DrawSliderNow(bool pressed)
{
    if (!SurfaceCurrent())
        return;
    {
        QPainter p(&m_surface);
        DrawSlider(p, pressed);
    }
    // The area is grown by kThumbHeight below the slider, so it also covers a thumb whose top lies
    // as low as the slider's bottom edge.
    update(ToQRect(m_rcSlider).adjusted(-1, -1, 1, 1 + kThumbHeight));
}

void CScope::DrawTitle(QPainter& p)
{
    const QFontMetrics fm(m_fontTitle);
    const QString title = QString::fromStdString(m_strTitle);
    const ClientRect r = TitleRect(width(), fm.height());
    p.setFont(m_fontTitle);
    p.setPen(ToQColor(kScopeTitleText));
    p.drawText(ToQRect(r), Qt::AlignCenter | Qt::TextSingleLine, title);
    // Each piece copies a column range, srcX to srcX + width, of the strip to dstX on the title's
    // top row.
    for (const ScopeBarPiece& piece : TitleBarPieces(r, fm.horizontalAdvance(title)))
        p.drawImage(QPoint(piece.dstX, r.top), m_bmpTitleBar,
                    QRect(piece.srcX, 0, piece.width, kBarBitmapHeight));
}

void CScope::DrawPanel(QPainter& p)
{
    p.fillRect(ToQRect(m_rcPanel), ToQColor(kScopePanel));
    Bevel(p, m_rcPanel, true);
}

void CScope::DrawGrid(QPainter& p)
{
    p.fillRect(ToQRect(m_rcPlot), ToQColor(kScopePlot));
    Bevel(p, m_rcPlot, false);

    p.save();
    // The clip is intersected when the caller already clipped, as RedrawPlot does, and replaced
    // otherwise. save and restore keep it from reaching later parts.
    p.setClipRect(ToQRect(m_rgnClip), p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    const QColor grid = ToQColor(kScopeGrid);
    for (int y : GridRows())
        HLine(p, m_rcPlot.left, m_rcPlot.right, y, grid);
    for (int x : GridColumns())
        VLine(p, x, m_rcPlot.top, m_rcPlot.bottom, grid);
    p.restore();
}

void CScope::DrawTrace(QPainter& p)
{
    const std::vector<ScopePoint> pts = TracePoints();
    // With fewer than two points there is no line to draw.
    if (pts.size() < 2)
        return;
    QPolygon poly;
    poly.reserve(static_cast<qsizetype>(pts.size()));
    for (const ScopePoint& pt : pts)
        poly << QPoint(pt.x, pt.y);

    p.save();
    p.setClipRect(ToQRect(m_rgnClip), p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(ToQColor(kScopeTrace), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(poly);
    p.restore();
}

void CScope::DrawArrow(QPainter& p, int k, bool hot)
{
    // An index out of range or an arrow marked not valid draws nothing.
    if (k < 0 || k >= kArrowCount || !m_rgnArrow[k].valid)
        return;
    QPolygon poly;
    for (const ScopePoint& pt : m_rgnArrow[k].pt)
        poly << QPoint(pt.x, pt.y);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    // A hot arrow takes the trace colour; otherwise it is dark.
    p.setBrush(ToQColor(hot ? kScopeTrace : kScopeDark));
    p.drawPolygon(poly);
    p.restore();
}

void CScope::DrawAxisLabels(QPainter& p)
{
    const QFontMetrics fm(m_fontLabel);
    p.setFont(m_fontLabel);
    p.setPen(ToQColor(kScopeLabelText));
    for (const ScopeLabel& label : AxisLabels()) {
        const QString text = QString::fromStdString(label.text);
        const int w = fm.horizontalAdvance(text);
        QPoint at;
        switch (label.align) {
        // drawText takes a baseline point, so the Top alignments add the ascent to the given top
        // y. For example, a CenterTop label 30 pixels wide at x = 100 starts at x = 85.
        case ScopeLabel::Align::RightBaseline:
            at = QPoint(label.x - w, label.y);
            break;
        case ScopeLabel::Align::LeftTop:
            at = QPoint(label.x, label.y + fm.ascent());
            break;
        case ScopeLabel::Align::CenterTop:
            at = QPoint(label.x - w / 2, label.y + fm.ascent());
            break;
        case ScopeLabel::Align::RightTop:
            at = QPoint(label.x - w, label.y + fm.ascent());
            break;
        }
        p.drawText(at, text);
    }
}

void CScope::DrawSlider(QPainter& p, bool pressed)
{
    p.fillRect(ToQRect(m_rcSlider), ToQColor(kScopePanel));
    Bevel(p, m_rcSlider, false);
    p.drawImage(QPoint(m_rcSlider.left, ThumbTop()), pressed ? m_bmpThumbInverted : m_bmpThumb);
}

bool CScope::event(QEvent* e)
{
    // The capture loss is reported before Qt's own handling of the event.
    if (e->type() == QEvent::UngrabMouse)
        OnCaptureLost();
    return QWidget::event(e);
}

void CScope::paintEvent(QPaintEvent* e)
{
    // A missing or out-of-date image is completed here, before anything is copied.
    if (!SurfaceCurrent())
        FullRepaint();
    if (m_surface.isNull())
        return;
    QPainter p(this);
    p.drawImage(e->rect(), m_surface, e->rect());
}

void CScope::resizeEvent(QResizeEvent* e)
{
    // Hit tests follow the new size at once; the drawing follows with the repaint.
    Layout(e->size().width(), e->size().height());
    Repaint();
    QWidget::resizeEvent(e);
}

void CScope::mousePressEvent(QMouseEvent* e)
{
    // Only the left button reaches the handler; other buttons are still accepted.
    if (e->button() == Qt::LeftButton) {
        const QPoint pt = e->position().toPoint();
        OnLButtonDown(pt.x(), pt.y());
    }
    // Taken here, so that the moves and the release of this button come back to this window
    // wherever the pointer goes.
    e->accept();
}

void CScope::mouseMoveEvent(QMouseEvent* e)
{
    // A move without the left button while a drag is under way: the release went elsewhere.
    if (m_bDragging && !(e->buttons() & Qt::LeftButton))
        OnCaptureLost();
    const QPoint pt = e->position().toPoint();
    OnMouseMove(pt.x(), pt.y());
    e->accept();
}

void CScope::mouseReleaseEvent(QMouseEvent* e)
{
    // Only the left button's release ends a press.
    if (e->button() == Qt::LeftButton)
        OnLButtonUp();
    e->accept();
}

void CScope::hideEvent(QHideEvent* e)
{
    // A hidden widget no longer gets the release, so the drag or press ends here.
    OnCaptureLost();
    QWidget::hideEvent(e);
}

void CScope::changeEvent(QEvent* e)
{
    // Losing activation or being disabled also ends a drag; gaining them does nothing.
    if ((e->type() == QEvent::ActivationChange && !isActiveWindow()) ||
        (e->type() == QEvent::EnabledChange && !isEnabled()))
        OnCaptureLost();
    QWidget::changeEvent(e);
}
