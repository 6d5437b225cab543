// The link widget: fitted to its text, opens its address once on release,
// through the platform's opener (replaced here).
#include <gtest/gtest.h> // before FLTK's drawing header, which brings X11's macros

#include "foundation/widgets/C_URLOutputWidget.h"

#include "platform/Platform.h"

#include "FltkTestSupport.h"

#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <string>
#include <vector>

namespace
{
// Checks which address a link hands to the platform's opener, when it does so, and how the widget
// sizes itself. The fixture swaps the opener for one that records each address and reports
// success, so nothing is really opened. Tests reach it either through the widget's callback or by
// sending mouse events straight to handle(). Opener and failure reporter are process-wide
// settings, so both are reset after each test.
class UrlWidget : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Platform::setDocumentOpener([this](const std::string& address) {
            m_Opened.push_back(address);
            return true;
        });
    }
    void TearDown() override
    {
        // The recording opener captures this fixture and a reporter may capture a test's locals,
        // so neither may stay installed once the test is over.
        Platform::setDocumentOpener(nullptr);
        C_URLOutputWidget::setFailureReporter(nullptr);
    }
    std::vector<std::string> m_Opened;
};

// Pairs the text given to the widget with the address the opener must receive.
struct Address
{
    const char* shown;
    const char* opened;
};

TEST_F(UrlWidget, OpensTheAddressWithHttpOnlyWhenItNamesNoScheme)
{
    const Address addresses[] = {
        {"www.orventa.example", "http://www.orventa.example"},
        {"http://www.orventa.example/a?b=c", "http://www.orventa.example/a?b=c"},
        {"https://secure.example/path", "https://secure.example/path"},
        {"HTTPS://upper.example", "HTTPS://upper.example"},
        {"example.org/x://y", "http://example.org/x://y"}, // not a scheme name
        {"-rf", "http://-rf"},                                // never looks like an option
        {"caf\xE9.example", "http://caf\xC3\xA9.example"},    // handed over in UTF-8
    };
    Fl_Window window(0, 0, 300, 100);
    for (const Address& a : addresses)
    {
        // The open window adopts the link as a child although it lives on the stack.
        C_URLOutputWidget link(10, 10, a.shown);
        m_Opened.clear();
        link.do_callback(); // the widget's own callback is bound to goToUrl
        ASSERT_EQ(1u, m_Opened.size()) << a.shown;
        EXPECT_EQ(a.opened, m_Opened[0]);
        // A window deletes the children it still holds, so a stack widget has to leave it first.
        window.remove(link);
    }
    window.end();
}

// Only web pages go to the opener; any other address, and one the opener
// could not open, is told to the failure reporter, once.
TEST_F(UrlWidget, AnAddressThatIsNoWebPageOrIsNotOpenedIsReported)
{
    struct Report
    {
        std::string address;
        bool webPage;
        Platform::C_OpenOutcome::Kind kind;
    };
    std::vector<Report> reports;
    C_URLOutputWidget::setFailureReporter(
        [&reports](const std::string& address, bool webPage, const Platform::C_OpenOutcome& outcome) {
            reports.push_back({address, webPage, outcome.m_Kind});
        });
    Fl_Window window(0, 0, 300, 100);
    const char* notWeb[] = {"ftp://files.example", "file:///etc/passwd", "javascript://alert", "http:///no-host",
                            "smb://server/share"};
    for (const char* address : notWeb)
    {
        C_URLOutputWidget link(10, 10, address);
        m_Opened.clear();
        reports.clear();
        link.do_callback();
        EXPECT_TRUE(m_Opened.empty()) << address;
        ASSERT_EQ(reports.size(), 1u) << address;
        EXPECT_EQ(reports[0].address, address);
        EXPECT_FALSE(reports[0].webPage) << address;
        window.remove(link);
    }
    // A web page that the opener could not open.
    Platform::setDocumentOpener([this](const std::string& address) {
        m_Opened.push_back(address);
        return Platform::C_OpenOutcome(Platform::C_OpenOutcome::FAILED, 0, 3);
    });
    reports.clear();
    {
        C_URLOutputWidget link(10, 10, "www.orventa.example");
        link.do_callback();
        window.remove(link);
    }
    EXPECT_EQ(m_Opened, std::vector<std::string>{"http://www.orventa.example"});
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].address, "http://www.orventa.example");
    EXPECT_TRUE(reports[0].webPage);
    EXPECT_EQ(reports[0].kind, Platform::C_OpenOutcome::FAILED);
    window.end();
}

TEST_F(UrlWidget, OpensOnceOnReleaseAndShowsTheAddressAsGiven)
{
    Fl_Window window(100, 100, 400, 100);
    // FLTK places children relative to the window, not the group. The link's x therefore stays 120
    // and is not shifted by the group's 50.
    Fl_Group group(50, 40, 300, 50);
    auto* link = new C_URLOutputWidget(120, 30, "www.orventa.example");
    group.end();
    window.end();
    EXPECT_EQ(120, link->x()); // window coordinates
    EXPECT_EQ(30, link->y());
    EXPECT_STREQ("www.orventa.example", link->label());
    EXPECT_EQ(FL_BLUE, link->labelcolor());

    // FLTK sends the release only to a widget that accepted the push, so this must return 1 even
    // though nothing opens yet.
    EXPECT_EQ(1, link->handle(FL_PUSH));
    EXPECT_TRUE(m_Opened.empty());
    EXPECT_EQ(1, link->handle(FL_RELEASE));
    EXPECT_EQ(std::vector<std::string>{"http://www.orventa.example"}, m_Opened);
    EXPECT_STREQ("www.orventa.example", link->label());
    // Accepting the enter event is what makes FLTK send the matching leave event.
    EXPECT_EQ(1, link->handle(FL_ENTER));
    EXPECT_EQ(1, link->handle(FL_LEAVE));
}

TEST_F(UrlWidget, FirstDrawFitsTheBoxToTheText)
{
    Fl_Window window(0, 0, 400, 100);
    auto* link = new C_URLOutputWidget(20, 30, "https://www.orventa.example/a-long/path");
    window.end();
    // Until the first draw the box has a provisional size, since the text has not been measured
    // yet.
    EXPECT_EQ(60, link->w());
    EXPECT_EQ(20, link->h());
    FltkTest::showAndWait(window);

    int w = 0, h = 0;
    // fl_measure works with the current font, so the label's own font has to be selected first.
    fl_font(link->labelfont(), link->labelsize());
    // w is also an input: zero means no wrapping width, so the address is measured on one line.
    fl_measure(link->label(), w, h, 1);
    EXPECT_EQ(w, link->w());
    // The box is 3 pixels taller than the text: a measured height of 16 gives 19. Only the size
    // changes, the position stays.
    EXPECT_EQ(h + 3, link->h());
    EXPECT_EQ(20, link->x());
    EXPECT_EQ(30, link->y());
    window.hide();
}
} // namespace
