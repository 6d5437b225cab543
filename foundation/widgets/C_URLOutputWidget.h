#pragma once
// A web address shown as a blue, underlined link that opens in the desktop's
// default browser when clicked. The box fits itself to the text when drawn.

#include "foundation/widgets/I_CallBackHandler.h"
#include "platform/Platform.h"

#include <FL/Fl_Box.H>

#include <functional>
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
    // Only a web page (http or https) is handed to the opener; any other
    // address, and an address the opener could not open, goes to the failure
    // reporter.
    void goToUrl();

    // How a link that was not opened is told: the address (in FLTK's character
    // set), whether it is a web page, and the opener's outcome (for an address
    // that is no web page, which never reaches the opener: not started). The
    // program tells it in an alert; until a reporter is set, on the error
    // stream. An empty function restores that.
    using FailureReporter =
        std::function<void(const std::string& address, bool isWebPage, const Platform::C_OpenOutcome& outcome)>;
    static void setFailureReporter(FailureReporter reporter);

private:
    std::string m_Url;
    std::string m_LocalUrl; // m_Url in FLTK's character set; FLTK's label points at it
};
