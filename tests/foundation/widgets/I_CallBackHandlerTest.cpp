// FLTK's plain callbacks land in member functions of the owning screen.
#include "foundation/widgets/I_CallBackHandler.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Group.H>

#include <boost/function.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Gives Screen a non-empty first base, so its I_CallBackHandler part starts at a different
// address. The tests then show whether a callback that travels through FLTK's void* still reaches
// the right object.
struct OtherBase
{
    virtual ~OtherBase() = default;
    std::string padding = "keeps the handler off the owner's address";
};

// The handler is not the owner's first base, so the two addresses differ.
class Screen : public OtherBase, public I_CallBackHandler<Fl_Widget*, void, void, false>
{
public:
    Screen() : first(0, 0, 10, 10), second(0, 0, 10, 10) {}
    // The name is read from the owner, so a wrongly adjusted this pointer shows up in the recorded
    // text.
    void onFirst() { calls.push_back("first:" + name); }
    void onSecond() { calls.push_back("second:" + name); }

    Fl_Button first;
    Fl_Button second;
    std::string name = "screen";
    std::vector<std::string> calls;
};

TEST(CallBackHandler, EachWidgetCallsItsOwnMethodOnTheOwner)
{
    Screen screen;
    using Handler = I_CallBackHandler<Fl_Widget*, void, void, false>;
    // Both sides become void* first, because comparing the typed pointers would convert one to the
    // other's base and find them equal.
    ASSERT_NE(static_cast<void*>(&screen), static_cast<void*>(static_cast<Handler*>(&screen)));
    const Fl_When when = screen.first.when();

    screen.setCallBack(&screen.first, &Screen::onFirst);
    screen.setCallBack(&screen.second, &Screen::onSecond);
    EXPECT_EQ(when, screen.first.when());
    // The stored pointer must be that of the handler base, since a void* carries no type from
    // which an offset could be corrected.
    EXPECT_EQ(static_cast<void*>(static_cast<Handler*>(&screen)), screen.first.user_data());

    // Run in the reverse of the binding order, so the record depends on the widget that fired.
    screen.second.do_callback();
    screen.first.do_callback();
    EXPECT_EQ((std::vector<std::string>{"second:screen", "first:screen"}), screen.calls);
}

TEST(CallBackHandler, BindingAgainReplacesTheMethod)
{
    Screen screen;
    screen.setCallBack(&screen.first, &Screen::onFirst);
    screen.setCallBack(&screen.first, &Screen::onSecond);
    screen.first.do_callback();
    EXPECT_EQ(std::vector<std::string>{"second:screen"}, screen.calls);
}

TEST(CallBackHandler, UnregisteredWidgetRaisesTheEmptyCallError)
{
    Screen screen;
    // Installs the static callback without setCallBack(), so no method is bound to this button.
    screen.first.callback(&Screen::fltk_callback, static_cast<I_CallBackHandler<Fl_Widget*, void, void, false>*>(&screen));
    try
    {
        screen.first.do_callback();
        FAIL() << "an empty callback was called";
    }
    catch (const boost::bad_function_call& e)
    {
        EXPECT_STREQ("call to empty boost::function", e.what());
    }
    EXPECT_TRUE(screen.getCallBack(&screen.first).empty()); // the empty entry was inserted
}

// The same template serves other keys, with a guard and an argument.
class Dispatcher : public I_CallBackHandler<int, int, int, true>
{
public:
    int twice(int v) { return 2 * v; }
};

TEST(CallBackHandler, OtherKeysWithAGuardAndAnArgument)
{
    Dispatcher d;
    d.setCallBack(3, &Dispatcher::twice);
    EXPECT_EQ(42, d.call(3, 21));
    // Key 4 was never bound; the guard does not turn that into a default result.
    EXPECT_THROW(d.call(4, 1), boost::bad_function_call);
}
} // namespace
