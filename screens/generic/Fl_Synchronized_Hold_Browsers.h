#pragma once
// A hold browser that keeps a partner browser in step with itself: after
// every event it handles, the partner is scrolled to the same vertical
// position and selects the same line. Two of them side by side, each the
// other's partner, act as one list of several columns (the power-needs
// scenario editor's device names and counts).
//
// Mirroring runs no callback of the partner and delivers it no event, so two
// browsers that are each other's partner never call each other in a loop.

#include "screens/generic/ProgramWidgets.h"

class Fl_Synchronized_Hold_Browsers : public Widget<Fl_Hold_Browser>
{
public:
    Fl_Synchronized_Hold_Browsers(int x, int y, int w, int h, const char* label = nullptr);
    ~Fl_Synchronized_Hold_Browsers() override;

    int handle(int event) override;

    // The partner (not owned); null: a plain hold browser. The owner sets it
    // once both browsers exist.
    Fl_Browser* m_SynchronizedBrowser;
};
