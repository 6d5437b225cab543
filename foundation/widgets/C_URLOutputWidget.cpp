#include "foundation/widgets/C_URLOutputWidget.h"

#include "foundation/C_CaracterSetConversions.h"
#include "platform/Platform.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <cctype>
#include <iostream>

namespace
{
// A scheme name (a letter, then letters, digits, "+", "-" or ".") followed by "://".
bool hasScheme(const std::string& url)
{
    const std::string::size_type end = url.find("://");
    if (end == std::string::npos || end == 0 || !std::isalpha(static_cast<unsigned char>(url[0])))
        return false;
    for (std::string::size_type i = 1; i < end; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(url[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.')
            return false;
    }
    return true;
}

// The address to open: the text itself when it begins with a scheme such as
// "http://" or "https://", else the text after "http://".
std::string addressToOpen(const std::string& url)
{
    return hasScheme(url) ? url : "http://" + url;
}

// A web page: the scheme http or https (in any case) and a host after "://".
bool isWebPage(const std::string& address)
{
    const std::string::size_type end = address.find("://");
    if (end == std::string::npos)
        return false;
    std::string scheme = address.substr(0, end);
    for (char& c : scheme)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string::size_type host = end + 3;
    return (scheme == "http" || scheme == "https") && host < address.size() && address[host] != '/';
}

C_URLOutputWidget::FailureReporter& failureReporter()
{
    static C_URLOutputWidget::FailureReporter reporter;
    return reporter;
}

void reportFailure(const std::string& address, bool webPage, const Platform::C_OpenOutcome& outcome)
{
    if (failureReporter())
        failureReporter()(address, webPage, outcome);
    else
        std::cerr << "Error : the link " << address << (webPage ? " could not be opened" : " is not a web page")
                  << std::endl;
}

void setCursor(Fl_Widget* widget, Fl_Cursor cursor)
{
    if (Fl_Window* window = widget->window())
        window->cursor(cursor, FL_BLACK, FL_WHITE);
}
} // namespace

C_URLOutputWidget::C_URLOutputWidget(int x, int y, const std::string& url)
    : Fl_Box(0, 0, 60, 20)
    , m_Url(url)
    , m_LocalUrl(C_CaracterSetConversions::Latin1ToLocal(url))
{
    align(FL_ALIGN_INSIDE);
    position(x, y);
    label(m_LocalUrl.c_str());
    labelcolor(FL_BLUE);
    setCallBack(this, &C_URLOutputWidget::goToUrl);
}

C_URLOutputWidget::~C_URLOutputWidget() = default;

void C_URLOutputWidget::draw()
{
    int textWidth = 0;
    int textHeight = 0;
    const Fl_Font font = fl_font();
    const Fl_Fontsize size = fl_size();
    fl_font(labelfont(), labelsize());
    fl_measure(m_LocalUrl.c_str(), textWidth, textHeight, 1);
    fl_font(font, size);

    Fl_Widget::size(textWidth, textHeight + 3);
    Fl_Box::draw();
    fl_color(FL_BLUE);
    fl_line_style(FL_SOLID, 1);
    fl_line(x(), y() + h(), x() + w(), y() + h());
    fl_line_style(0);
}

int C_URLOutputWidget::handle(int event)
{
    switch (event)
    {
    case FL_PUSH:
        return 1;
    case FL_RELEASE:
        goToUrl();
        return 1;
    case FL_ENTER:
        setCursor(this, FL_CURSOR_HAND);
        return 1;
    case FL_LEAVE:
        setCursor(this, FL_CURSOR_DEFAULT);
        return 1;
    default:
        return Fl_Box::handle(event);
    }
}

void C_URLOutputWidget::goToUrl()
{
    // The opener starts the desktop's handler with an argument vector, never a
    // shell. A link is no way to start another kind of handler (a file, a
    // program's own scheme): only web pages reach it.
    const std::string address = addressToOpen(m_LocalUrl);
    if (!isWebPage(address))
    {
        reportFailure(m_LocalUrl, false, Platform::C_OpenOutcome(Platform::C_OpenOutcome::NOT_STARTED, 0, 0));
        return;
    }
    const Platform::C_OpenOutcome outcome = Platform::openDocument(address);
    if (!outcome)
        reportFailure(address, true, outcome);
}

void C_URLOutputWidget::setFailureReporter(FailureReporter reporter) { failureReporter() = std::move(reporter); }
