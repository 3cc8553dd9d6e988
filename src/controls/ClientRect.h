// A rectangle in a control's client coordinates, as the custom controls
// compute them: left and top edges inside, right and bottom just outside.
#pragma once

struct ClientRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    void Offset(int dx, int dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    void Deflate(int n)
    {
        left += n;
        top += n;
        right -= n;
        bottom -= n;
    }
    friend bool operator==(const ClientRect&, const ClientRect&) = default;
};
