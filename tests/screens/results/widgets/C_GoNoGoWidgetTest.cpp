// The validity light: red and empty when new, green only while go, text inside,
// title on its left, always 50 x 25.
#include <gtest/gtest.h>

#include "screens/results/widgets/C_GoNoGoWidget.h"

#include "foundation/widgets/FltkTestSupport.h"
#include "support/Screenshot.h"

#include <FL/Fl_Window.H>

namespace
{
// Both are indices into FLTK's colour map, equal to FL_RED and FL_GREEN, not RGB values.
const Fl_Color RED = 88;
const Fl_Color GREEN = 63;

TEST(GoNoGoWidget, NewLightIsARedEmptyBoxOfFiftyByTwentyFive)
{
    Fl_Window window(0, 0, 300, 100);
    // Built between the window's constructor, which opens it as the current group, and end(), so
    // the light becomes its child and is deleted with it; hence no delete here.
    auto* light = new C_GoNoGoWidget(120, 30);
    window.end();

    EXPECT_EQ(120, light->x());
    EXPECT_EQ(30, light->y());
    EXPECT_EQ(50, light->w());
    EXPECT_EQ(25, light->h());
    EXPECT_EQ(49u, light->color());
    EXPECT_EQ(FL_ALIGN_LEFT, light->align());
    ASSERT_EQ(1, light->children());
    const Widget<Fl_Box>& box = light->indicator();
    EXPECT_EQ(light->child(0), &box);
    // FLTK places children relative to the window, not their group, so the box repeats the light's
    // own 120, 30.
    EXPECT_EQ(120, box.x());
    EXPECT_EQ(30, box.y());
    EXPECT_EQ(50, box.w());
    EXPECT_EQ(25, box.h());
    EXPECT_EQ(FL_DOWN_BOX, box.box());
    EXPECT_EQ(RED, box.color());
    // 144 is FL_ALIGN_WRAP (128) plus FL_ALIGN_INSIDE (16).
    EXPECT_EQ(144, static_cast<int>(box.align()));
    EXPECT_EQ(nullptr, box.label());
    EXPECT_EQ(nullptr, light->label());
}

TEST(GoNoGoWidget, ColourFollowsTheLastSetting)
{
    Fl_Window window(0, 0, 300, 100);
    auto* light = new C_GoNoGoWidget(120, 30);
    window.end();
    // The repeated values check that setting the same state twice keeps the colour rather than
    // toggling it.
    const struct
    {
        bool go;
        Fl_Color colour;
    } steps[] = {{true, GREEN}, {false, RED}, {false, RED}, {true, GREEN}, {true, GREEN}};
    for (const auto& step : steps)
    {
        light->setGo(step.go);
        EXPECT_EQ(step.colour, light->indicator().color());
    }
}

TEST(GoNoGoWidget, TextInsideAndTitleLeftInTheLocalCharacterSet)
{
    Fl_Window window(0, 0, 300, 100);
    auto* light = new C_GoNoGoWidget(200, 30);
    window.end();
    light->setText("OK");
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, the
    // final "e" would be read as part of \xE9.
    light->setTitle("Tension d'entr\xE9" "e");
    EXPECT_EQ("OK", light->getText());
    EXPECT_STREQ("OK", light->indicator().label());
    EXPECT_EQ("Tension d'entr\xE9" "e", light->getTitle());
    // FLTK labels are UTF-8, so the single byte E9 becomes C3 A9 here, while getTitle() gives back
    // the local form.
    EXPECT_STREQ("Tension d'entr\xC3\xA9" "e", light->label());
}

TEST(GoNoGoWidget, Screenshot)
{
    Fl_Window window(0, 0, 300, 110, "Go/no-go lights");
    auto* go = new C_GoNoGoWidget(220, 15);
    go->setTitle("Voltage range");
    go->setText("OK");
    go->setGo(true);
    auto* noGo = new C_GoNoGoWidget(220, 60);
    noGo->setTitle("Needs coverage");
    noGo->setText("78 %");
    noGo->setGo(false);
    window.end();
    FltkTest::showAndWait(window);
    TestSupport::writeScreenshot(window, "go_no_go_widget");
    window.hide();
}
} // namespace
