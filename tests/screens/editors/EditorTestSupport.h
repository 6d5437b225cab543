#pragma once
// Shared set-up of the equipment editor and selector tests: the shipped
// languages in English, a fresh user database, a window to host a screen and
// helpers that drive the inputs as the user does.
#include <gtest/gtest.h> // before FLTK's drawing header, which brings X11's macros

#include "catalogue/C_OrventaPreferences.h"
#include "catalogue/ValueRanges.h"
#include "screens/generic/ProgramWidgets.h"
#include "screens/results/widgets/C_ValueOutputWidget.h"
#include "foundation/C_CaracterSetConversions.h"
#include "foundation/I_StringsLocalizer.h"
#include "foundation/LocalizerStateGuard.h"
#include "foundation/widgets/FltkTestSupport.h"
#include "support/Screenshot.h"
#include "support/ScriptedUserDialogs.h"
#include "support/ShownTexts.h"
#include "support/TableBounds.h"
#include "support/TestSupport.h"

#include <FL/Fl_Choice.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Output.H>
#include <FL/Fl_Value_Input.H>

#include <algorithm>
#include <functional>
#include <locale>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace EditorTest
{
class Environment
{
public:
    Environment() : m_PreviousRoot(C_OrventaPreferences::getUserDataBasePath())
    {
        I_StringsLocalizer::initialize(TestSupport::dataPath("Tavrell/Language"));
        I_StringsLocalizer::setLanguage("English");
        C_OrventaPreferences::setUserDataBasePath(m_Database.path() + "/Database");
    }
    ~Environment() { C_OrventaPreferences::setUserDataBasePath(m_PreviousRoot); }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    std::string folderOf(const std::string& collection) const { return m_Database.path() + "/Database/" + collection; }

private:
    LocalizerStateGuard m_Localizer;
    TestSupport::TemporaryDirectory m_Database;
    std::string m_PreviousRoot;
};

// The user selects the whole text of a value input, presses keys (in
// FltkTest::pressKeysInWindow's notation) through its window, then Return.
inline void retype(Fl_Value_Input* input, const std::string& keys)
{
    Fl::focus(&input->input);
    input->input.position(0, input->input.size());
    FltkTest::pressKeysInWindow(*input->window(), keys + "\r");
}

// The user types a number into a value input, over its whole text, and presses Return.
inline void enter(Fl_Value_Input* input, double value)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.precision(15);
    text << value;
    retype(input, text.str());
}

// The text a value input shows.
inline std::string shownText(const Fl_Value_Input* input)
{
    return input->input.value();
}

// The user deletes the whole text of a value input and leaves it.
inline void clear(Fl_Value_Input* input)
{
    Fl::focus(&input->input);
    input->input.value("");
    input->input.do_callback();
    Fl::focus(nullptr);
}

// A value the catalogue stores as -1 ("not given"), read through get: shown
// as an empty field; kept when another field is written and when its empty
// field is written back; saved when a value is typed (shown in the field's
// format, stored as typed / shownScale); not given again, never 0, once the
// field is cleared.
template <class Get>
void expectNotGivenRoundTrip(Fl_Value_Input* field, Fl_Value_Input* other, Get get, const char* typed, double stored)
{
    ASSERT_NE(field, nullptr);
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(-1.0, get());
    EXPECT_EQ("", shownText(field));
    retype(other, "7");
    EXPECT_EQ(-1.0, get());
    EXPECT_EQ("", shownText(field));
    retype(field, typed);
    EXPECT_DOUBLE_EQ(stored, get());
    char format[128];
    field->format(format);
    EXPECT_DOUBLE_EQ(std::stod(format), std::stod(typed));
    EXPECT_EQ(format, shownText(field));
    clear(field);
    EXPECT_EQ(-1.0, get());
    EXPECT_EQ("", shownText(field));
}

// The value inputs among the descendants of group, in the order FLTK holds them.
inline std::vector<Fl_Value_Input*> valueInputsOf(Fl_Group& group)
{
    std::vector<Fl_Value_Input*> inputs;
    for (int i = 0; i < group.children(); ++i)
    {
        Fl_Widget* child = group.child(i);
        if (auto* input = dynamic_cast<Fl_Value_Input*>(child))
            inputs.push_back(input);
        else if (Fl_Group* inner = child->as_group())
            for (Fl_Value_Input* found : valueInputsOf(*inner))
                inputs.push_back(found);
    }
    return inputs;
}

// The value fields of a screen, each with its entry in the one table of
// values (catalogue/ValueFields.h).
using TableFields = std::vector<std::pair<Widget<Fl_Value_Input>*, const C_ValueField*>>;

// Every value input of the screen is one of its table fields, and each reads
// its label, range and scale from its entry: labelled with the entry's label
// (its text in label(entry), Windows-1252), it holds the entry's range in
// the field's unit. A screen without value inputs, or a table field that is
// none of them, fails.
inline void expectEveryFieldFromTheTable(const std::vector<Fl_Value_Input*>& inputs, const TableFields& fields,
                                         const std::function<std::string(const C_ValueField&)>& label)
{
    ASSERT_FALSE(inputs.empty()) << "no value input found";
    for (const auto& field : fields)
        EXPECT_NE(std::find(inputs.begin(), inputs.end(), field.first), inputs.end())
            << "a table field that is no value input of the screen: " << field.second->m_LabelKey;
    for (Fl_Value_Input* input : inputs)
    {
        const auto found = std::find_if(fields.begin(), fields.end(),
                                        [input](const auto& field) { return field.first == input; });
        ASSERT_NE(found, fields.end()) << "a field outside the table: " << (input->label() ? input->label() : "");
        const C_ValueField& entry = *found->second;
        SCOPED_TRACE(entry.m_LabelKey);
        EXPECT_EQ(C_CaracterSetConversions::LocalToLatin1(input->label() ? input->label() : ""), label(entry));
        TestSupport::expectTableBounds(*input, entry);
    }
}

// The user picks an item of a choice.
inline void pick(Fl_Choice* choice, int index)
{
    choice->value(index);
    choice->do_callback();
}

// A window of the given size holding what is built until end().
inline std::unique_ptr<Fl_Double_Window> openWindow(int width, int height, const char* title)
{
    std::unique_ptr<Fl_Double_Window> window(new Fl_Double_Window(0, 0, width, height, title));
    return window;
}

// Whether the editor's lock holds a widget: deactivated, or for a text box
// that is no output, read-only (a locked comment stays active, to be read
// whole, and takes no typing).
inline bool locked(const Fl_Widget* widget)
{
    const auto* box = dynamic_cast<const Fl_Input_*>(widget);
    const bool output = dynamic_cast<const Fl_Output*>(widget) != nullptr;
    return widget->active() == 0 || (box != nullptr && !output && box->readonly() != 0);
}

// Whether every widget is locked (true) or none is (false).
inline bool allLocked(const std::vector<Fl_Widget*>& widgets, bool lockedOnes)
{
    for (const Fl_Widget* widget : widgets)
        if (locked(widget) != lockedOnes)
            return false;
    return true;
}

// The widget of a page of the editor whose label is the text of the key.
template <class W, class Editor>
W* widgetOf(Editor& editor, const char* key)
{
    const std::string text = C_CaracterSetConversions::Latin1ToLocal(editor.getString(key));
    for (int p = 0; p < editor.m_Tabs->children(); ++p)
    {
        auto* page = static_cast<Fl_Group*>(editor.m_Tabs->child(p));
        for (int i = 0; i < page->children(); ++i)
            if (auto* widget = dynamic_cast<W*>(page->child(i)))
                if (widget->label() != nullptr && text == widget->label())
                    return widget;
    }
    ADD_FAILURE() << "no widget " << key;
    return nullptr;
}

// Shows every page of the tabs in turn: the page shows, every text on it fits
// and each widget listed for the page shows there with the given value (as
// FLTK shows it, UTF-8); then one screenshot per page.
template <class Editor>
void expectEveryPage(Fl_Double_Window& window, Editor& editor, const std::string& name,
                     const std::vector<std::vector<std::pair<Fl_Widget*, std::string>>>& shownPerPage)
{
    FltkTest::showAndWait(window);
    for (int i = 0; i < editor.m_Tabs->children(); ++i)
    {
        SCOPED_TRACE(name + " page " + std::to_string(i + 1));
        editor.m_Tabs->value(editor.m_Tabs->child(i));
        FltkTest::settle();
        EXPECT_TRUE(editor.m_Tabs->child(i)->visible_r());
        EXPECT_TRUE(TestSupport::shows(window, {}));
        if (static_cast<size_t>(i) < shownPerPage.size())
            for (const auto& shown : shownPerPage[i])
            {
                EXPECT_TRUE(shown.first->visible_r()) << shown.second;
                EXPECT_EQ(TestSupport::shownValue(*shown.first), shown.second);
            }
        TestSupport::writeScreenshot(window, name + "-" + std::to_string(i + 1));
    }
    editor.m_Tabs->value(editor.m_Tabs->child(0));
}
// An editor of the kind T in a window of its own, showing an object of the
// fixture, unlocked; the owner counts the editor's callbacks.
template <class Editor, class T>
class EditorFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Window = openWindow(400, 425, "Editor");
        m_Editor = new Editor();
        m_Window->end();
        m_Owner.attach(m_Editor);
        m_Editor->setObject(&m_Object);
        m_Editor->unlockEdition();
    }
    Fl_Value_Input* input(const char* key) { return widgetOf<Fl_Value_Input>(*m_Editor, key); }
    C_ValueOutputWidget* output(const char* key) { return widgetOf<C_ValueOutputWidget>(*m_Editor, key); }

    Environment m_Environment;
    TestSupport::ScriptedUserDialogs m_Dialogs;
    std::unique_ptr<Fl_Double_Window> m_Window;
    Editor* m_Editor = nullptr;
    T m_Object;
    FltkTest::CallbackCounter m_Owner;
};
} // namespace EditorTest
