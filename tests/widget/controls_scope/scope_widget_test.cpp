#include "controls/ui/Scope.h"

#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QWindow>
#include <QtTest>

#include <cmath>

#include "Artifacts.h"
namespace {

QPoint Inside(const ScopeTriangle& t)
{
    return {(t.pt[0].x + t.pt[1].x + t.pt[2].x) / 3, (t.pt[0].y + t.pt[1].y + t.pt[2].y) / 3};
}

QRgb Rgb(ColorRef c)
{
    return qRgb(ColorRefRed(c), ColorRefGreen(c), ColorRefBlue(c));
}

QImage Grab(QWidget& w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QString Hex(QRgb c)
{
    return QString::asprintf("#%06x", c & 0xFFFFFFu);
}

// Whether the colour appears at (x, y) or one pixel around it (the 2-pixel trace pen).
bool Near(const QImage& img, int x, int y, QRgb colour)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (img.valid(x + dx, y + dy) && (img.pixel(x + dx, y + dy) & 0xFFFFFFu) == (colour & 0xFFFFFFu))
                return true;
    return false;
}

void SaveArtifact(const QImage& img, const QString& name)
{
    const QString dir = ArtifactDir();
    QVERIFY2(img.save(dir + QLatin1Char('/') + name), qPrintable(dir + QLatin1Char('/') + name));
}

// A move with no button held, as the window system sends it for a tracked pointer.
void HoverTo(QWidget& w, QPoint p, Qt::MouseButtons held = Qt::NoButton)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(w.mapToGlobal(p)), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

}  // namespace

class ScopeWidgetTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void gridAndFaces();
    void traceIsDrawnWhereTheMappingSays();
    void arrowClicksAndHover();
    void zeroLineDragEndsOnReleaseAnywhere();
    void zeroLineDragEndsWhenTheMouseIsLost();

private:
    QWidget* m_host = nullptr;
    CScope* m_scope = nullptr;
};

void ScopeWidgetTest::init()
{
    // The display sits inside a larger window, so that the pointer can leave it.
    m_host = new QWidget;
    m_host->resize(700, 400);
    m_scope = new CScope(m_host);
    m_scope->setGeometry(50, 50, 600, 300);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host));
}

void ScopeWidgetTest::cleanup()
{
    delete m_host;
    m_host = nullptr;
    m_scope = nullptr;
}

void ScopeWidgetTest::gridAndFaces()
{
    CScope& s = *m_scope;
    const QImage img = Grab(s);
    SaveArtifact(img, QStringLiteral("scope_empty.png"));
    QCOMPARE(img.size(), QSize(600, 300));

    const ClientRect plot = s.PlotRect();  // 48,30 .. 563,251
    QCOMPARE(Hex(img.pixel(1, 1)), Hex(Rgb(kScopeBackground)));
    QCOMPARE(Hex(img.pixel(1, 150)), Hex(Rgb(kScopeBackground)));
    QCOMPARE(Hex(img.pixel(598, 298)), Hex(Rgb(kScopeBackground)));
    QCOMPARE(Hex(img.pixel(200, 292)), Hex(Rgb(kScopePanel)));
    QCOMPARE(Hex(img.pixel(3, 100)), Hex(Rgb(kScopeLight)));   // panel's raised edge
    QCOMPARE(Hex(img.pixel(596, 100)), Hex(Rgb(kScopeDark)));
    QCOMPARE(Hex(img.pixel(48, 100)), Hex(Rgb(kScopeDark)));   // plot's sunken edge
    QCOMPARE(Hex(img.pixel(563, 100)), Hex(Rgb(kScopeLight)));
    QCOMPARE(Hex(img.pixel(plot.left + 5, plot.top + 5)), Hex(Rgb(kScopePlot)));

    // Zero line in the middle, the quarter lines, and five time divisions.
    for (int y : {140, 195, 85}) {
        QCOMPARE(Hex(img.pixel(100, y)), Hex(Rgb(kScopeGrid)));
        QCOMPARE(Hex(img.pixel(100, y + 1)), Hex(Rgb(kScopePlot)));
    }
    QCOMPARE(Hex(img.pixel(100, 250)), Hex(Rgb(kScopePlot)));  // the row at 250 lies outside the clip
    for (int x : {133, 219, 305, 391, 477}) {
        QCOMPARE(Hex(img.pixel(x, 60)), Hex(Rgb(kScopeGrid)));
        QCOMPARE(Hex(img.pixel(x + 1, 60)), Hex(Rgb(kScopePlot)));
    }
    // Grid lines stop 2 pixels inside the plot.
    QCOMPARE(Hex(img.pixel(plot.left + 1, 140)), Hex(Rgb(kScopePlot)));
    QCOMPARE(Hex(img.pixel(133, plot.top + 1)), Hex(Rgb(kScopePlot)));

    // Arrows in the normal colour, the slider face and its thumb.
    for (int k = 0; k < 6; ++k) {
        const QPoint p = Inside(s.Arrow(k));
        QCOMPARE(Hex(img.pixel(p)), Hex(Rgb(kScopeDark)));
    }
    const ClientRect sl = s.SliderRect();
    QCOMPARE(Hex(img.pixel(sl.left + 4, sl.bottom - 3)), Hex(Rgb(kScopePanel)));
    const QRgb thumb = img.pixel(sl.left + 3, s.ThumbTop() + 5);
    QVERIFY2(qRed(thumb) > 200 && qGreen(thumb) > 150 && qBlue(thumb) < 80, qPrintable(Hex(thumb)));

    // Title text somewhere in the title line, the grey bars at its sides.
    bool titleText = false;
    for (int x = 250; x < 350 && !titleText; ++x)
        for (int y = 3; y < 21 && !titleText; ++y)
            titleText = (img.pixel(x, y) & 0xFFFFFFu) == (Rgb(kScopeTitleText) & 0xFFFFFFu);
    QVERIFY(titleText);
    QVERIFY(qGray(img.pixel(10, 4)) < 40);
    QVERIFY(qGray(img.pixel(10, 19)) > 200);
}

void ScopeWidgetTest::traceIsDrawnWhereTheMappingSays()
{
    CScope& s = *m_scope;
    Grab(s);  // first full paint
    // Twelve seconds of a sine of 1.5 divisions, fed as the wave page does: add, then redraw the plot.
    for (int i = 0; i < 240; ++i) {
        const double t = 100.0 + i * 0.05;
        s.AddSample(t, static_cast<float>(45.0 * std::sin(t)));
        s.RedrawPlot();
    }
    const QImage img = Grab(s);
    SaveArtifact(img, QStringLiteral("scope_trace.png"));

    const std::vector<ScopePoint> pts = s.TracePoints();
    QCOMPARE(pts.size(), std::size_t(240));
    const ClientRect clip = s.ClipRect();
    int checked = 0;
    for (std::size_t i = 5; i < pts.size() - 5; i += 17) {
        const ScopePoint p = pts[i];
        QVERIFY(p.y > clip.top + 2 && p.y < clip.bottom - 2);
        QVERIFY2(Near(img, p.x, p.y, Rgb(kScopeTrace)), qPrintable(QString("point %1,%2").arg(p.x).arg(p.y)));
        // Ten pixels above or below the curve is the plot face or a grid line, not the trace.
        const int off = p.y > s.ZeroY() ? -12 : 12;
        QVERIFY(!Near(img, p.x, p.y + off, Rgb(kScopeTrace)));
        ++checked;
    }
    QVERIFY(checked >= 10);

    // A trace far out of range is cut off at the clip region: nothing green outside the plot.
    s.AddSample(112.1, 5000.0f);
    s.RedrawPlot();
    const QImage cut = Grab(s);
    for (int x = 0; x < cut.width(); ++x)
        for (int y : {0, 10, 24, 29, 30, 31})
            QVERIFY2((cut.pixel(x, y) & 0xFFFFFFu) != (Rgb(kScopeTrace) & 0xFFFFFFu), qPrintable(QString::number(x)));

    // Emptying the samples leaves an empty grid.
    s.ClearSamples();
    const QImage empty = Grab(s);
    for (const ScopePoint& p : pts)
        QVERIFY(!Near(empty, p.x, p.y, Rgb(kScopeTrace)));
}

void ScopeWidgetTest::arrowClicksAndHover()
{
    CScope& s = *m_scope;
    Grab(s);
    QTest::mouseClick(&s, Qt::LeftButton, Qt::NoModifier, Inside(s.Arrow(0)));
    QCOMPARE(s.ValuePerDiv(), 40.0);
    QTest::mouseClick(&s, Qt::LeftButton, Qt::NoModifier, Inside(s.Arrow(1)));
    QTest::mouseClick(&s, Qt::LeftButton, Qt::NoModifier, Inside(s.Arrow(1)));
    QCOMPARE(s.ValuePerDiv(), 20.0);
    QTest::mouseClick(&s, Qt::LeftButton, Qt::NoModifier, Inside(s.Arrow(3)));
    QCOMPARE(s.TimePerDiv(), 1.9);
    QTest::mouseClick(&s, Qt::LeftButton, Qt::NoModifier, Inside(s.Arrow(2)));
    QCOMPARE(s.TimePerDiv(), 2.0);

    s.AddSample(0.0, 1.0f);
    s.AddSample(1.0, 1.0f);
    QTest::mouseClick(&s, Qt::LeftButton, Qt::NoModifier, Inside(s.Arrow(4)));
    QCOMPARE(s.ZeroValue(), 4.0f);
    QVERIFY(s.Times().empty());

    // Hover: the arrow under the pointer turns green, and back when the pointer leaves it.
    Grab(s);  // the repaint after the clicks has happened
    const QPoint a4 = Inside(s.Arrow(4));
    HoverTo(s, a4);
    QCOMPARE(s.HotArrow(), 4);
    QCOMPARE(Hex(Grab(s).pixel(a4)), Hex(Rgb(kScopeTrace)));
    HoverTo(s, QPoint(200, 150));
    QCOMPARE(s.HotArrow(), -1);
    QCOMPARE(Hex(Grab(s).pixel(a4)), Hex(Rgb(kScopeDark)));
}

void ScopeWidgetTest::zeroLineDragEndsOnReleaseAnywhere()
{
    CScope& s = *m_scope;
    Grab(s);
    // Through the window, as the window system delivers the mouse: the display keeps the
    // pointer from the press to the release wherever it goes.
    QWindow* win = m_host->windowHandle();
    QVERIFY(win);
    const QPoint origin = s.pos();
    const ClientRect sl = s.SliderRect();  // 575,30 .. 585,251, 10 steps
    QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, origin + QPoint(sl.left + 5, sl.top));
    QVERIFY(s.IsDragging());
    QCOMPARE(s.ZeroPos(), 0);
    QImage img = Grab(s);
    // The thumb is drawn inverted while pressed.
    const QRgb pressed = img.pixel(sl.left + 3, s.ThumbTop() + 5);
    QVERIFY2(qRed(pressed) < 60 && qBlue(pressed) > 170, qPrintable(Hex(pressed)));

    // Drag to step 7: the zero line follows at trunc(221 * 0.7) below the plot top.
    QTest::mouseMove(win, origin + QPoint(sl.left + 5, 185));
    QCOMPARE(s.ZeroPos(), 7);
    QCOMPARE(s.ZeroY(), 30 + 154);
    img = Grab(s);
    QCOMPARE(Hex(img.pixel(100, 184)), Hex(Rgb(kScopeGrid)));
    QCOMPARE(Hex(img.pixel(100, 140)), Hex(Rgb(kScopePlot)));

    // Dragged out of the display, far below: the last step.
    QTest::mouseMove(win, QPoint(680, 390));
    QCOMPARE(s.ZeroPos(), 10);

    // Released over the host window, above and left of the display: the pointer first moves
    // there with the button held (above the slider: step 0), and the drag ends all the same.
    QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(!s.IsDragging());
    QCOMPARE(s.ZeroPos(), 0);
    img = Grab(s);
    const QRgb released = img.pixel(sl.left + 3, s.ThumbTop() + 5);
    QVERIFY2(qRed(released) > 200 && qBlue(released) < 80, qPrintable(Hex(released)));
    QTest::mouseMove(win, origin + QPoint(sl.left + 5, sl.bottom - 1));
    QCOMPARE(s.ZeroPos(), 0);
}

void ScopeWidgetTest::zeroLineDragEndsWhenTheMouseIsLost()
{
    CScope& s = *m_scope;
    Grab(s);
    const ClientRect sl = s.SliderRect();

    // A move that arrives without the button: the release went elsewhere.
    QTest::mousePress(&s, Qt::LeftButton, Qt::NoModifier, QPoint(sl.left + 5, sl.top + 50));
    QVERIFY(s.IsDragging());
    const int pos = s.ZeroPos();
    HoverTo(s, QPoint(sl.left + 5, sl.bottom - 1));
    QVERIFY(!s.IsDragging());
    QCOMPARE(s.ZeroPos(), pos);
    QTest::mouseRelease(&s, Qt::LeftButton, Qt::NoModifier, QPoint(sl.left + 5, sl.bottom - 1));

    // Hidden while dragging.
    QTest::mousePress(&s, Qt::LeftButton, Qt::NoModifier, QPoint(sl.left + 5, sl.top + 50));
    QVERIFY(s.IsDragging());
    s.hide();
    QVERIFY(!s.IsDragging());
    s.show();

    // Disabled while dragging.
    QTest::mousePress(&s, Qt::LeftButton, Qt::NoModifier, QPoint(sl.left + 5, sl.top + 50));
    QVERIFY(s.IsDragging());
    s.setEnabled(false);
    QVERIFY(!s.IsDragging());
}

QTEST_MAIN(ScopeWidgetTest)
#include "scope_widget_test.moc"
