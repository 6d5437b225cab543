#pragma once
// A read-only hours:minutes:seconds display.

#include "foundation/widgets/I_CallBackHandler.h"
#include "foundation/widgets/Widget.h"

#include <string>

class C_TimeOutputWidget : public Widget<Fl_Group>, public I_CallBackHandler<Fl_Widget*, void, void, false>
{
public:
    // x and y are relative to the origin of the group being built.
    C_TimeOutputWidget(int x, int y);
    ~C_TimeOutputWidget() override;

    // Shows hours as hh:mm:ss (whole seconds, rounded down; no wrap at 24 hours).
    void setTime(const double& hours);

private:
    double m_Time;
    Widget<Fl_Box>* m_pTimeBox;
    std::string m_Text;
};
