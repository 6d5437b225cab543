#pragma once
// The screens the whole-program screen tests look at, each built in a window
// of its own as the program holds it: a selector of the catalogue's objects,
// the project screen holding the shipped project, the field page, the far and
// near masks, a new building, the needs. Each test chooses the states it
// looks at in them.

#include "app/project/SampleProjectFile.h"

#include "app/fields/C_PVFieldIhm.h"
#include "app/project/C_PVProjectIhm.h"
#include "app/site/C_BasicMaskEditorIhm.h"
#include "app/site/C_BuildingMaskObjectEditorWidget.h"
#include "app/site/C_MaskSceneEditorWidget.h"
#include "model/solar/C_BuildingMaskObject.h"
#include "screens/editors/C_PowerNeedsScenarioIhm.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Double_Window.H>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ScreenBuilders
{
// States of a screen worth looking at (an object shown, an overlay opened,
// edition unlocked...), by name; each reached from the one before.
using States = std::vector<std::pair<std::string, std::function<void()>>>;

// A screen in its window, what it shows (kept alive as long as the window),
// and its states.
struct Screen
{
    std::unique_ptr<Fl_Window> window;
    std::shared_ptr<void> shown;
    States states;
};

// A window of the given size holding the widget the builder makes.
template <class Build>
std::unique_ptr<Fl_Window> hosted(int w, int h, Build build)
{
    std::unique_ptr<Fl_Window> window(new Fl_Double_Window(w, h, "Orventa"));
    build();
    window->end();
    return window;
}

// A window that is a screen of its own (a dialog, a results window).
inline Screen windowAlone(Fl_Window* window)
{
    return Screen{std::unique_ptr<Fl_Window>(window), {}, {}};
}

// The line of a browser chosen as the designer clicks it.
inline void clickLine(Fl_Browser& browser, int line)
{
    browser.select(line);
    browser.set_changed();
    browser.do_callback();
}

// The object on that line of a selector's list, shown in its editor as the
// designer clicks it.
template <class Selector>
void choose(Selector& selector, int line)
{
    clickLine(*selector.m_ObjectsBrowser, line);
}

// A selector of the catalogue's objects in the project screen's page size.
template <class Selector>
Selector* selectorIn(Screen& screen)
{
    Selector* selector = nullptr;
    screen.window = hosted(1000, 650, [&] { selector = new Selector(); });
    return selector;
}

// The project screen in the main window's size, the shipped project read
// into it as the open command reads it.
inline C_PVProjectIhm* sampleProjectScreenIn(Screen& screen)
{
    C_PVProjectIhm* page = nullptr;
    screen.window = hosted(1000, 710, [&] { page = new C_PVProjectIhm(); });
    page->onBeforeLoad();
    page->project().loadFromBinaryFile(ProjectTest::sampleProjectFile());
    page->onAfterLoad();
    return page;
}

// The page of a field, in the size the fields group gives it.
inline C_PVFieldIhm* fieldPageIn(Screen& screen)
{
    C_PVFieldIhm* page = nullptr;
    screen.window = hosted(400, 530, [&] { page = new C_PVFieldIhm(); });
    return page;
}

// The far mask editor of a site, in its dialog's size.
inline C_BasicMaskEditorIhm* farMaskIn(Screen& screen, C_PVSite& site)
{
    C_BasicMaskEditorIhm* mask = nullptr;
    screen.window = hosted(C_BasicMaskEditorIhm::EDITOR_WIDTH, C_BasicMaskEditorIhm::EDITOR_HEIGHT,
                           [&] { mask = new C_BasicMaskEditorIhm(); });
    mask->setSite(&site);
    return mask;
}

// The needs editor in the project screen's page size, showing a scenario.
inline C_PowerNeedsScenarioIhm* needsIn(Screen& screen, C_PowerNeedsScenario& needs)
{
    C_PowerNeedsScenarioIhm* editor = nullptr;
    screen.window = hosted(1000, 650, [&] { editor = new C_PowerNeedsScenarioIhm(); });
    editor->setObject(&needs);
    return editor;
}

// The device on that line of the needs editor's list, chosen as the designer
// clicks it: its count and its editor beside the list.
inline void chooseDevice(C_PowerNeedsScenarioIhm& needs, int line)
{
    clickLine(*needs.m_DevicesBrowser, line);
}

// The near mask of a site, its obstacles on its map, a window of its own.
inline Screen nearMask(C_PVSite& site)
{
    Fl_Group::current(nullptr);
    return windowAlone(new C_MaskSceneEditorWidget(&site));
}

// A building of the near mask, as its dialog shows a new one.
inline Screen newBuilding()
{
    Fl_Group::current(nullptr);
    auto building = std::make_shared<C_BuildingMaskObject>();
    auto* editor = new C_BuildingMaskObjectEditorWidget();
    editor->setObject(building.get());
    return Screen{std::unique_ptr<Fl_Window>(editor), building, {}};
}
} // namespace ScreenBuilders
