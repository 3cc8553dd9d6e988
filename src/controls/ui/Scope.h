// The wave display: an oscilloscope-like strip chart drawn entirely by hand, with a title bar,
// a grid with value and time labels, six arrow buttons that change the scales and the zero value,
// and a slider that moves the zero line. The state and every decision live in CScopeModel; this
// window draws it and forwards the mouse.
#pragma once

#include "controls/ScopeModel.h"

#include <QFont>
#include <QImage>
#include <QWidget>

class QPainter;

class CScope : public QWidget, public CScopeModel {
    Q_OBJECT

public:
    explicit CScope(QWidget* parent = nullptr);
    ~CScope() override;

    // Redraws grid and trace into the window's image and shows only the plot area.
    void RedrawPlot() override;

    // Drawing routines, each on the given surface in client coordinates.
    void DrawTitle(QPainter& p);
    void DrawPanel(QPainter& p);
    void DrawGrid(QPainter& p);
    void DrawTrace(QPainter& p);
    void DrawArrow(QPainter& p, int k, bool hot);
    void DrawAxisLabels(QPainter& p);
    void DrawSlider(QPainter& p, bool pressed);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;

    void Repaint() override;
    void DrawArrowNow(int k, bool hot) override;
    void DrawDragStep() override;
    void DrawSliderNow(bool pressed) override;

private:
    // The whole control drawn again into the window's image: background, then every part.
    void FullRepaint();
    // Layout of every area for the current size, and the background.
    void OnEraseBkgnd(QPainter& p);
    // Every part, in order: title, panel, grid, trace, arrows, labels, slider.
    void OnPaint(QPainter& p);
    // True when the window's image holds a complete drawing of the current size.
    bool SurfaceCurrent() const;

    QImage m_surface;             // what the window shows
    bool m_bFullPending = true;   // a full repaint is due before anything is drawn piecemeal
    QImage m_bmpTitleBar;         // the title bar strip, 59 x 17
    QImage m_bmpThumb;            // the slider thumb, 10 x 21
    QImage m_bmpThumbInverted;
    QFont m_fontTitle;
    QFont m_fontLabel;
};
