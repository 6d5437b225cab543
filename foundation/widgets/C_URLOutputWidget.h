#pragma once
// A web address shown as a blue, underlined link that opens in the desktop's
// default browser when clicked. The box fits itself to the text when drawn.

#include "foundation/widgets/I_CallBackHandler.h"

#include <FL/Fl_Box.H>

#include <string>

class C_URLOutputWidget : public Fl_Box, public I_CallBackHandler<Fl_Widget*, void, void, false>
{
public:
    // x and y are window coordinates, not relative to the group being built.
    C_URLOutputWidget(int x, int y, const std::string& url);
    ~C_URLOutputWidget() override;

    void draw() override;
    int handle(int event) override;

    // Opens the address, with "http://" put before it when it names no scheme.
    void goToUrl();

private:
    std::string m_Url;
    std::string m_LocalUrl; // m_Url in FLTK's character set; FLTK's label points at it
};
