// The views and dialogs that the main window gets from the areas built on top
// of it.
#pragma once

#include "app/ui/FrameParts.h"

class CKestravParts : public IFrameParts {
public:
    bool CreateViews(CMainFrame& frame, QWidget* parent, FrameViews& views) override;
    bool RunComPortDialog(CMainFrame& frame) override;
    void RunControlSetting(CMainFrame& frame) override;
    void RunComTest(CMainFrame& frame) override;
};
