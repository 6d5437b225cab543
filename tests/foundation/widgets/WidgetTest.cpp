// The wrappers keep texts in the stored form (Windows-1252, "\r\n") and hand
// FLTK its own form (UTF-8, "\n"), owning every text FLTK points at.
#include "foundation/widgets/Widget.h"

#include <FL/Fl_Box.H>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace
{
const std::string kLatin1 = "Caf\xE9 \x80\r\nm\xB2";
const std::string kLocal = "Caf\xC3\xA9 \xE2\x82\xAC\nm\xC2\xB2";

class WidgetWrappers : public ::testing::Test
{
protected:
    void SetUp() override { m_Window.reset(new Fl_Window(0, 0, 300, 200)); }
    void TearDown() override
    {
        m_Window->end();
        m_Window.reset();
    }
    std::unique_ptr<Fl_Window> m_Window;
};

std::string fltkLabel(const Fl_Widget& w)
{
    return w.label() ? w.label() : "<null>";
}

TEST_F(WidgetWrappers, LabelIsKeptStoredAndShownConverted)
{
    auto* unlabelled = new Widget<Fl_Box>(0, 0, 10, 10);
    EXPECT_EQ(nullptr, unlabelled->label());
    EXPECT_EQ("", unlabelled->getLabel());

    auto* box = new Widget<Fl_Box>(0, 0, 10, 10, kLatin1.c_str());
    EXPECT_EQ(kLocal, fltkLabel(*box));
    EXPECT_EQ(kLatin1, box->getLabel());
    EXPECT_NE(static_cast<const void*>(kLatin1.c_str()), static_cast<const void*>(box->label()));

    box->setLabel(std::string("Temp") + "\xE9rature\r\nmax"); // a temporary
    std::string overwrite(64, 'x');                            // reuse freed memory
    EXPECT_EQ("Temp\xC3\xA9rature\nmax", fltkLabel(*box));
    EXPECT_EQ("Temp\xE9rature\r\nmax", box->getLabel());
}

TEST_F(WidgetWrappers, TooltipIsKeptStoredAndShownConverted)
{
    auto* button = new Widget<Fl_Button>(0, 0, 10, 10, "b");
    EXPECT_EQ("", button->getTooltip());
    button->setTooltip(std::string("H\xE9misph\xE8re"));
    EXPECT_STREQ("H\xC3\xA9misph\xC3\xA8re", button->tooltip());
    EXPECT_EQ("H\xE9misph\xE8re", button->getTooltip());
}

TEST_F(WidgetWrappers, WindowTitleFollowsTheLabel)
{
    Widget<Fl_Double_Window> window(0, 0, 100, 100, "Fen\xEAtre");
    window.end();
    EXPECT_STREQ("Fen\xC3\xAAtre", window.label());
    window.setLabel("Donn\xE9" "es");
    EXPECT_STREQ("Donn\xC3\xA9" "es", window.label());
    EXPECT_EQ("Donn\xE9" "es", window.getLabel());
}

TEST_F(WidgetWrappers, InputValueRoundTripsAndReadsWhatTheUserTyped)
{
    auto* input = new Widget<Fl_Multiline_Input>(0, 0, 100, 50);
    input->setValue(kLatin1);
    EXPECT_EQ(kLocal, std::string(input->value()));
    EXPECT_EQ(kLatin1, input->getValue());

    // The user edits the text in FLTK: the wrapper reads FLTK's current text.
    input->Fl_Input_::value("ligne 1\n\xC3\xA9t\xC3\xA9");
    EXPECT_EQ("ligne 1\r\n\xE9t\xE9", input->getValue());
    input->Fl_Input_::value("");
    EXPECT_EQ("", input->getValue());
}

// A value longer than its input reads from its start: the cursor goes before
// the first character (FLTK puts it after the last, and scrolls to it). The
// same text set again (the screen refreshed while the user types) keeps the
// cursor where the user left it.
TEST_F(WidgetWrappers, ANewValueReadsFromItsStartTheSameTextKeepsTheCursor)
{
    auto* input = new Widget<Fl_Input>(0, 0, 40, 25);
    const std::string text = "Piedmont 45N 8E (PVGIS grid point)";
    input->setValue(text);
    EXPECT_EQ(0, input->position());
    EXPECT_EQ(0, input->mark());

    input->position(5);
    input->setValue(text);
    EXPECT_EQ(5, input->position()) << "the same text";
    input->setValue(text + " bis");
    EXPECT_EQ(0, input->position()) << "a new text";
    EXPECT_EQ(text + " bis", input->getValue());
}

TEST_F(WidgetWrappers, MenuItemsAreConvertedBothWays)
{
    auto* choice = new Widget<Fl_Choice>(0, 0, 100, 25);
    choice->addItem("F\xE9vrier");
    choice->addItem("Mars|Avril"); // FLTK's own rule: "|" separates several items
    EXPECT_EQ(3, choice->size() - 1);
    EXPECT_STREQ("F\xC3\xA9vrier", choice->menu()[0].text);
    EXPECT_EQ("F\xE9vrier", choice->getItemText(0));
    EXPECT_EQ("Avril", choice->getItemText(2));
    EXPECT_THROW(choice->getItemText(3), std::logic_error); // the array's terminator
    EXPECT_THROW(choice->getItemText(40), std::logic_error);

    int fired = 0;
    auto* bar = new Widget<Fl_Menu_Bar>(0, 0, 100, 25);
    bar->addItem("Fichier/Ouvrir\xE9", FL_CTRL + 'o', [](Fl_Widget*, void* n) { ++*static_cast<int*>(n); }, &fired);
    const Fl_Menu_Item* item = bar->find_item("Fichier/Ouvrir\xC3\xA9");
    ASSERT_NE(nullptr, item);
    EXPECT_EQ(FL_CTRL + 'o', item->shortcut());
    item->do_callback(bar);
    EXPECT_EQ(1, fired);
}

TEST_F(WidgetWrappers, BrowserLinesAreConvertedBothWaysAndCountFromOne)
{
    auto* browser = new Widget<Fl_Hold_Browser>(0, 0, 100, 100);
    int data = 7;
    browser->addItem("premi\xE8re");
    browser->addItem("deuxi\xE8me", &data);
    EXPECT_EQ(2, browser->size());
    EXPECT_STREQ("premi\xC3\xA8re", browser->text(1));
    EXPECT_EQ("premi\xE8re", browser->getItemText(1));
    EXPECT_EQ("deuxi\xE8me", browser->getItemText(2));
    EXPECT_EQ(&data, browser->data(2));
    EXPECT_THROW(browser->getItemText(3), std::logic_error);
    EXPECT_THROW(browser->getItemText(0), std::logic_error);
}
} // namespace
