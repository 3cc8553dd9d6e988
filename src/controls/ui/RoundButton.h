// The owner-drawn button with a rounded face and a rounded border; the only
// button class the pages create.
#pragma once

#include "controls/ui/OwnerButton.h"

class CRoundButton : public COwnerButton {
    Q_OBJECT

public:
    using COwnerButton::COwnerButton;

    // The corners are always rounded; the flag is not looked at.
    int SetRoundCorners(bool bRound, bool bRepaint);

    int DrawBackground(ButtonCanvas& dc, ClientRect& rc) override;
    int DrawBorder(ButtonCanvas& dc, ClientRect& rc) override;
};
