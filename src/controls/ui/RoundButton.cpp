/*
 * Hands background and border drawing to RoundDrawBackground and RoundDrawBorder; SetRoundCorners
 * ignores its flag and only decides whether to repaint.
 */
#include "controls/ui/RoundButton.h"

int CRoundButton::SetRoundCorners(bool /*bRound*/, bool bRepaint)
{
    if (bRepaint)
        Repaint();
    return BUTTON_OK;
}

int CRoundButton::DrawBackground(ButtonCanvas& dc, ClientRect& rc) { return RoundDrawBackground(*this, dc, rc); }

int CRoundButton::DrawBorder(ButtonCanvas& dc, ClientRect& rc) { return RoundDrawBorder(dc, rc); }
