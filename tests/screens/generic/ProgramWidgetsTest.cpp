// The wrappers of the FLTK classes that the program's screens construct, and
// the screens' callback handler: every class takes the wrapper level its kind
// calls for, texts reach FLTK converted, and callbacks land in the screen's own
// member functions.
#include <gtest/gtest.h> // before FLTK's drawing header, which brings X11's macros

#include "screens/generic/ProgramWidgets.h"

#include "foundation/C_CaracterSetConversions.h"
#include "foundation/C_ZarkelException.h"
#include "foundation/widgets/FltkTestSupport.h"
#include "support/Screenshot.h"

#include <FL/Fl_Double_Window.H>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace
{
// The level each program class sits on.
template <class FL>
constexpr bool isMenu = std::is_base_of<MenuWidget<FL>, Widget<FL>>::value;
template <class FL>
constexpr bool isBrowser = std::is_base_of<BrowserWidget<FL>, Widget<FL>>::value;
template <class FL>
constexpr bool hasValue = std::is_base_of<StringValueWidget<FL>, Widget<FL>>::value;
// A class is plain only when it has the common level and none of the three richer ones. The
// negative terms matter: a richer wrapper that also offers the common level would otherwise count
// as plain.
template <class FL>
constexpr bool isPlain = std::is_base_of<BaseWidget<FL>, Widget<FL>>::value && !isMenu<FL> && !isBrowser<FL> &&
                         !hasValue<FL>;

// These checks run while compiling, so a class moved to another wrapper level stops the build
// before a test can run.
static_assert(isMenu<Fl_Choice>, "choices carry items");
static_assert(isBrowser<Fl_Hold_Browser>, "hold browsers carry lines with data");
static_assert(hasValue<Fl_Input> && hasValue<Fl_Multiline_Input>, "editable texts carry a converted value");
static_assert(isPlain<Fl_Box> && isPlain<Fl_Button> && isPlain<Fl_Check_Button> && isPlain<Fl_Counter> &&
                  isPlain<Fl_Group> && isPlain<Fl_Round_Button> && isPlain<Fl_Scroll> && isPlain<Fl_Tabs> &&
                  isPlain<Fl_Value_Input> && isPlain<Fl_Value_Slider> && isPlain<Fl_Window>,
              "every other class has the label and tooltip level only");
// Read-only and secret texts have no converting value: screens use FLTK's own.
static_assert(isPlain<Fl_Output> && isPlain<Fl_Secret_Input>, "outputs and secret inputs are plain");

// The bytes above 0x7F are the point of this label: a pure ASCII text reads the same before and
// after conversion and would not show a conversion that was skipped.
const std::string kLatin1Label = "Surface (m\xB2) \x80";

class ProgramWidgets : public ::testing::Test
{
protected:
    // FLTK's group constructor makes the new window the current group, so widgets created with new
    // in a test become its children and are freed with it. That is why the tests delete none of
    // them.
    void SetUp() override { m_Window.reset(new Fl_Double_Window(0, 0, 480, 330)); }
    void TearDown() override
    {
        // Closing the group before destroying it keeps FLTK from adding later widgets to a window
        // that is gone. Tests that have already called end() lose nothing by the second call.
        m_Window->end();
        m_Window.reset();
    }
    std::unique_ptr<Fl_Double_Window> m_Window;
};

// One case per plain class: the label given at construction and the tooltip set
// later are kept as given and handed to FLTK converted.
template <class FL>
void checkLabelAndTooltip()
{
    // Every instantiation fails at the same source lines, so the trace is what tells which class
    // was being checked.
    SCOPED_TRACE(typeid(FL).name());
    auto* widget = new Widget<FL>(0, 0, 80, 25, kLatin1Label.c_str());
    const std::string local = C_CaracterSetConversions::Latin1ToLocal(kLatin1Label);
    EXPECT_EQ(widget->getLabel(), kLatin1Label);
    // A null label must stop here, since building a std::string from a null pointer is undefined.
    // The assertion leaves only this helper, so the caller goes on to the next class.
    ASSERT_NE(widget->label(), nullptr);
    EXPECT_EQ(std::string(widget->label()), local);

    std::string tooltip = "Co\xFBt unitaire";
    widget->setTooltip(tooltip);
    tooltip = "overwritten"; // the wrapper owns the text FLTK points at
    EXPECT_EQ(widget->getTooltip(), "Co\xFBt unitaire");
    EXPECT_EQ(std::string(widget->tooltip()), C_CaracterSetConversions::Latin1ToLocal("Co\xFBt unitaire"));
}

// Groups, scrolls, tabs and windows are plain too but are tested separately: their constructors
// would make them the current group, and the widgets created next would land inside them.
TEST_F(ProgramWidgets, EveryPlainClassKeepsItsTextsAndHandsFltkConvertedCopies)
{
    checkLabelAndTooltip<Fl_Box>();
    checkLabelAndTooltip<Fl_Button>();
    checkLabelAndTooltip<Fl_Check_Button>();
    checkLabelAndTooltip<Fl_Counter>();
    checkLabelAndTooltip<Fl_Output>();
    checkLabelAndTooltip<Fl_Round_Button>();
    checkLabelAndTooltip<Fl_Secret_Input>();
    checkLabelAndTooltip<Fl_Value_Input>();
    checkLabelAndTooltip<Fl_Value_Slider>();
}

TEST_F(ProgramWidgets, GroupsScrollsAndTabsHoldTheWidgetsMadeInsideThem)
{
    // Each constructor opens its group, so the next widget becomes its child: box in scroll,
    // scroll in page, page in tabs. Each end() hands the current group back to the parent, hence
    // the closing from the inside out.
    auto* tabs = new Widget<Fl_Tabs>(0, 0, 300, 200);
    auto* page = new Widget<Fl_Group>(0, 25, 300, 175, "Page");
    auto* scroll = new Widget<Fl_Scroll>(0, 25, 300, 175);
    auto* inner = new Widget<Fl_Box>(0, 25, 600, 400, "Map");
    scroll->end();
    page->end();
    tabs->end();
    EXPECT_EQ(inner->parent(), scroll);
    EXPECT_EQ(scroll->parent(), page);
    EXPECT_EQ(page->parent(), tabs);
    EXPECT_EQ(tabs->value(), page);
}

TEST_F(ProgramWidgets, AWindowShowsItsLabelAsItsTitle)
{
    // With the fixture's window still open, the window below would be added to it as a child
    // window instead of being a top-level one with a title.
    m_Window->end();
    // The literal is split because a hex escape takes every hex digit that follows: without the
    // break, the "e" of "es" would be read as part of \xE9.
    Widget<Fl_Window> window(0, 0, 200, 100, "Donn\xE9" "es");
    window.end();
    EXPECT_EQ(std::string(window.label()), "Donn\xC3\xA9" "es");
    window.setLabel("Fen\xEAtre");
    EXPECT_EQ(std::string(window.label()), "Fen\xC3\xAAtre");
    EXPECT_EQ(window.getLabel(), "Fen\xEAtre");
}

TEST_F(ProgramWidgets, ChoiceItemsCountFromZeroAndBrowserLinesFromOne)
{
    auto* choice = new Widget<Fl_Choice>(0, 0, 100, 25);
    choice->addItem("Mono|Poly");                 // two entries
    choice->addItem("Thin film/a-Si", 0, nullptr, reinterpret_cast<void*>(7)); // '|' kept, '/' a submenu
    // The menu is one flat array in which a submenu's title takes an index as well: Mono 0, Poly
    // 1, Thin film 2, a-Si 3. The user data given with the path therefore sits on entry 3.
    EXPECT_EQ(choice->getItemText(0), "Mono");
    EXPECT_EQ(choice->getItemText(1), "Poly");
    EXPECT_EQ(choice->getItemText(2), "Thin film"); // the submenu's title
    EXPECT_EQ(choice->getItemText(3), "a-Si");
    EXPECT_EQ(choice->menu()[3].user_data(), reinterpret_cast<void*>(7));

    auto* browser = new Widget<Fl_Hold_Browser>(0, 30, 100, 100);
    int object = 0;
    browser->addItem("Onduleur \xE9t\xE9", &object);
    EXPECT_EQ(browser->getItemText(1), "Onduleur \xE9t\xE9");
    EXPECT_EQ(browser->data(1), &object);
}

TEST_F(ProgramWidgets, OnlyTheTwoEditableTextsConvertTheirValue)
{
    auto* input = new Widget<Fl_Input>(0, 0, 100, 25);
    input->setValue("Module \xE9t\xE9");
    EXPECT_EQ(std::string(input->value()), "Module \xC3\xA9t\xC3\xA9");
    EXPECT_EQ(input->getValue(), "Module \xE9t\xE9");

    auto* comment = new Widget<Fl_Multiline_Input>(0, 30, 100, 50);
    // Besides the character set, line ends are converted: the widget holds a bare \n, and reading
    // back restores \r\n. The 16 characters given here are 15 inside FLTK and 16 again from
    // getValue().
    comment->setValue("ligne 1\r\nligne 2");
    EXPECT_EQ(std::string(comment->value()), "ligne 1\nligne 2");
    EXPECT_EQ(comment->getValue(), "ligne 1\r\nligne 2");

    auto* password = new Widget<Fl_Secret_Input>(0, 90, 100, 25);
    password->value("s3cret");
    EXPECT_EQ(std::string(password->value()), "s3cret");
}

// A screen as the program writes one: the handler is not its first base, and
// a derived screen binds in its own constructor after the base has bound.
class BaseScreen : public Widget<Fl_Group>, public I_CallBackHandler<Fl_Widget*, void, void, false>
{
public:
    // The group is current from its base constructor on, so both buttons become its children and
    // are destroyed with it; end() closes it.
    BaseScreen() : Widget<Fl_Group>(0, 0, 300, 100)
    {
        m_Ok = new Widget<Fl_Button>(10, 10, 80, 25, "Ok");
        m_Apply = new Widget<Fl_Button>(100, 10, 80, 25, "Apply");
        setCallBack(m_Ok, &BaseScreen::onOk);
        setCallBack(m_Apply, &BaseScreen::onOk);
        end();
    }
    void onOk() { m_Calls.push_back("ok"); }
    void onFail() { throw C_ZarkelException("Error while opening file : /x"); }

    Widget<Fl_Button>* m_Ok;
    Widget<Fl_Button>* m_Apply;
    std::vector<std::string> m_Calls;
};

class DerivedScreen : public BaseScreen
{
public:
    // The base constructor has finished by now, so m_Apply exists and is bound to onOk. This
    // binding replaces that one and leaves m_Ok as it was.
    DerivedScreen() { setCallBack(m_Apply, &DerivedScreen::onApply); }
    void onApply() { m_Calls.push_back("apply"); }
};

TEST_F(ProgramWidgets, CallbacksLandInTheScreensMethodsAndTheLastBindingWins)
{
    m_Window->end();
    BaseScreen base;
    // do_callback() runs the bound function directly, so the screen needs neither to be shown nor
    // to receive an event.
    base.m_Ok->do_callback();
    base.m_Apply->do_callback(); // two widgets, one method: each runs it
    EXPECT_EQ(base.m_Calls, (std::vector<std::string>{"ok", "ok"}));

    DerivedScreen derived; // the base bound Apply first, the derived screen again
    derived.m_Apply->do_callback();
    derived.m_Ok->do_callback();
    EXPECT_EQ(derived.m_Calls, (std::vector<std::string>{"apply", "ok"}));
    using Handler = I_CallBackHandler<Fl_Widget*, void, void, false>;
    // The handler base lies at another address than the start of the screen. FLTK carries the
    // pointer as void*, which loses its type, so what is stored must be the address of the handler
    // part, the type it is cast back to.
    EXPECT_EQ(derived.m_Apply->user_data(), static_cast<void*>(static_cast<Handler*>(&derived)));
}

TEST_F(ProgramWidgets, AnyWidgetCanBeBoundAndErrorsOfTheMethodPassThrough)
{
    m_Window->end();
    BaseScreen screen;
    Fl_Window separate(0, 0, 50, 50); // not a child of the screen
    separate.end();
    // The widget keeps a pointer to the screen, so the screen must outlive the binding; here it is
    // declared first and destroyed last.
    screen.setCallBack(&separate, &BaseScreen::onOk);
    separate.do_callback();
    EXPECT_EQ(screen.m_Calls, std::vector<std::string>{"ok"});

    // Rebinding replaces onOk. The exception has to travel through FLTK's do_callback() to the
    // caller, so a handler that swallowed it would fail this test.
    screen.setCallBack(screen.m_Ok, &BaseScreen::onFail);
    EXPECT_THROW(screen.m_Ok->do_callback(), C_ZarkelException);
}

// Only the writing of the picture is checked; how the widgets look is left to whoever opens it.
TEST_F(ProgramWidgets, GalleryOfTheProgramsWidgetClasses)
{
    auto* caption = new Widget<Fl_Box>(10, 10, 200, 25, "Caption \xE9t\xE9 (m\xB2)");
    caption->align(FL_ALIGN_INSIDE | FL_ALIGN_LEFT);
    new Widget<Fl_Button>(10, 40, 100, 25, "Button");
    auto* check = new Widget<Fl_Check_Button>(120, 40, 120, 25, "Check");
    check->value(1);
    auto* choice = new Widget<Fl_Choice>(250, 40, 120, 25);
    choice->addItem("Monocristallin|Polycristallin");
    choice->value(0);
    auto* counter = new Widget<Fl_Counter>(10, 75, 150, 25);
    counter->value(12);
    auto* output = new Widget<Fl_Output>(170, 75, 120, 25);
    output->value("1234.5");
    auto* round = new Widget<Fl_Round_Button>(300, 75, 120, 25, "Round");
    round->type(FL_RADIO_BUTTON);
    round->value(1);
    auto* input = new Widget<Fl_Input>(10, 110, 150, 25);
    input->setValue("Nom \xE9t\xE9");
    auto* secret = new Widget<Fl_Secret_Input>(170, 110, 120, 25);
    secret->value("password");
    auto* valueInput = new Widget<Fl_Value_Input>(300, 110, 80, 25);
    valueInput->value(0.2);
    auto* slider = new Widget<Fl_Value_Slider>(10, 145, 280, 25);
    slider->type(FL_HOR_NICE_SLIDER);
    slider->bounds(0, 90);
    // On a scale of 0 to 90, the value 30 puts the knob a third of the way along.
    slider->value(30);
    auto* comment = new Widget<Fl_Multiline_Input>(10, 180, 200, 60);
    comment->setValue("Ligne 1\r\nLigne 2");
    auto* browser = new Widget<Fl_Hold_Browser>(220, 180, 160, 60);
    browser->addItem("Ligne \xE9t\xE9", nullptr);
    browser->addItem("Ligne 2", nullptr);
    browser->select(1);
    auto* tabs = new Widget<Fl_Tabs>(10, 250, 200, 70);
    // The page starts 25 pixels below the top of the tabs (275 against 250); Fl_Tabs draws the tab
    // labels in that gap.
    auto* page = new Widget<Fl_Group>(10, 275, 200, 45, "Onglet");
    new Widget<Fl_Box>(20, 280, 100, 25, "Page");
    page->end();
    tabs->end();
    auto* scroll = new Widget<Fl_Scroll>(220, 250, 160, 70);
    // The box, 300 by 150, is larger than the 160 by 70 scroll area, so the picture shows scroll
    // bars.
    new Widget<Fl_Box>(220, 250, 300, 150, "Scrolled");
    scroll->end();
    m_Window->end();
    FltkTest::showAndWait(*m_Window);
    const std::string path = TestSupport::writeScreenshot(*m_Window, "program-widgets");
    EXPECT_FALSE(path.empty());
    m_Window->hide();
}
} // namespace
