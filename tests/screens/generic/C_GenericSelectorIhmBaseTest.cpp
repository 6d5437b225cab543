// The selector base: its layout, the catalogue it reads from the kind's
// folder (missing folder, damaged files, bundles, duplicates, order), its
// filters, the browser, new objects, the write-back of edits and the lock.
#include <gtest/gtest.h> // before FLTK's drawing header, which brings X11's macros

#include "ScreenTestKinds.h"

#include "screens/generic/C_GenericSelectorIhmBase.h"

#include "catalogue/C_CommercialDatabaseBundle.h"
#include "foundation/widgets/FltkTestSupport.h"
#include "support/Screenshot.h"
#include "support/ShownTexts.h"
#include "support/ScriptedUserDialogs.h"

#include <FL/Fl_Double_Window.H>

#include <boost/filesystem.hpp>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{
namespace fs = boost::filesystem;
using Base = C_GenericSelectorIhmBase<C_ScreenGadgetIhm, C_ScreenGadget>;

// A selector as the inverter and module selectors make theirs: the filter
// widgets shown and placed, resetFilters unticks them, updateFilters refills.
class C_ScreenGadgetSelectorIhm : public Base
{
public:
    // The base is built first, and a virtual call made while its constructor runs reaches the
    // base's own version. Resets or refills done there never pass through the overrides below, so
    // m_Resets starts from a finished base.
    explicit C_ScreenGadgetSelectorIhm(bool offersFilters = false)
    {
        if (offersFilters)
        {
            // The filter widgets are siblings of m_FiltersGroup, not its children, so resizing the
            // group moves none of them. Each one needs its own place in window coordinates.
            m_FiltersGroup->resize(10, 290, 340, 85);
            m_TypeFilterButton->resize(20, 305, 120, 25);
            m_TypeChoice->resize(145, 305, 195, 25);
            m_ManufacturerFilterButton->resize(20, 340, 120, 25);
            m_ManufacturerChoice->resize(145, 340, 195, 25);
            // The base leaves these five hidden. As the group is not their parent, showing it
            // would not bring the others up, so each one is shown by itself.
            for (Fl_Widget* w : std::vector<Fl_Widget*>{m_FiltersGroup, m_TypeFilterButton, m_TypeChoice,
                                                       m_ManufacturerFilterButton, m_ManufacturerChoice})
                w->show();
        }
        setLabels();
    }
    void resetFilters() override
    {
        // Setting value() on an FLTK button does not run its callback. After this the ticks are
        // clear, but the list of filters and the browser stay as they were until the caller
        // refreshes them.
        ++m_Resets;
        m_TypeFilterButton->value(0);
        m_ManufacturerFilterButton->value(0);
    }
    void updateFilters() override
    {
        // The base brings the filters up to date first and the browser is refilled from them
        // afterwards. In the other order the lines would still follow the previous filters.
        Base::updateFilters();
        fillBrowser();
    }

    // Gives the texts on show, so it shrinks when a filter hides objects. Browser lines are
    // numbered from 1, hence the loop from 1 up to and including size().
    std::vector<std::string> lines() const
    {
        std::vector<std::string> texts;
        for (int i = 1; i <= m_ObjectsBrowser->size(); ++i)
            texts.push_back(m_ObjectsBrowser->getItemText(i));
        return texts;
    }
    // Gives the whole catalogue in its own order, whatever the filters hide. Comparing it with
    // lines() tells a filtering effect from a change in the catalogue itself.
    std::vector<std::string> names() const
    {
        std::vector<std::string> texts;
        for (const C_ScreenGadget* object : m_Objects)
            texts.push_back(object->getName());
        return texts;
    }

    using Base::m_CurrentObject;
    using Base::m_EditedObject;
    using Base::m_Filters;
    using Base::m_FiltersGroup;
    using Base::m_Locked;
    using Base::m_LockButton;
    using Base::m_LockedImage;
    using Base::m_ManufacturerChoice;
    using Base::m_ManufacturerFilterButton;
    using Base::m_NewObjectButton;
    using Base::m_NewObjectImage;
    using Base::m_Objects;
    using Base::m_TypeChoice;
    using Base::m_TypeFilterButton;
    using Base::m_UnlockedImage;
    using Base::m_StringsFileNames;
    // Goes up by one for each resetFilters() call that reaches the override.
    int m_Resets = 0;
};

// Members are destroyed in reverse order, so the window, and the selector inside it, goes before
// the scripted dialogs and the environment. Keep m_Window declared after those two, or the
// selector would outlive what it was built on.
class GenericSelectorIhmBase : public ::testing::Test
{
protected:
    // The tests pick choices by position from 0 but build gadgets by identifier, and the two
    // differ: position 1 of the types is Poly, identifier 2, and position 1 of the manufacturers
    // is Maker B, identifier 20.
    GenericSelectorIhmBase() : m_Environment({{"Mono", 1}, {"Poly", 2}}, {{"Maker A", 10}, {"Maker B", 20}}) {}

    // Gives the path without creating the folder, which lets a test start with no folder at all.
    std::string folder() const { return m_Environment.folderOf("ScreenGadgets"); }
    // The file name is used as it stands, extension included, so a test can write names that
    // should be passed over. The catalogue is read while the selector is constructed, so files
    // have to be saved before open().
    void save(const C_ScreenGadget& gadget, const std::string& fileName)
    {
        fs::create_directories(folder());
        gadget.saveToFile(folder() + "/" + fileName);
    }
    // The objects are handed over in the order given and with their repeats, so that sorting and
    // removing duplicates are left to the selector.
    void saveBundle(const std::vector<C_ScreenGadget>& objects, const std::string& fileName)
    {
        fs::create_directories(folder());
        C_CommercialDatabaseBundle<C_ScreenGadget> bundle;
        bundle.m_Identifier = "test";
        bundle.m_Objects.assign(objects.begin(), objects.end());
        bundle.saveToFile(folder() + "/" + fileName);
    }
    // Builds the selector in a window; the owner counts its callbacks.
    C_ScreenGadgetSelectorIhm& open(bool offersFilters = false)
    {
        // An FLTK window becomes the current group when constructed, so the selector made next is
        // added to it as a child, and end() stops further widgets from joining. The window then
        // owns the selector and deletes it. The counter is attached last, so nothing that happens
        // during construction is counted.
        m_Window.reset(new Fl_Double_Window(0, 0, 775, 585, "Selector"));
        m_Selector = new C_ScreenGadgetSelectorIhm(offersFilters);
        m_Window->end();
        m_Owner.attach(m_Selector);
        return *m_Selector;
    }
    // The user picks a line of the browser.
    void pick(int line)
    {
        // select() marks the line without running the callback, so do_callback() has to follow to
        // stand for the user's click. Lines count from 1.
        m_Selector->m_ObjectsBrowser->select(line);
        m_Selector->m_ObjectsBrowser->do_callback();
    }

    ScreenTest::Environment m_Environment;
    TestSupport::ScriptedUserDialogs m_Dialogs;
    std::unique_ptr<Fl_Double_Window> m_Window;
    // Not owned: it points into m_Window and is valid for as long as that window lives. It stays
    // null until open() has run.
    C_ScreenGadgetSelectorIhm* m_Selector = nullptr;
    FltkTest::CallbackCounter m_Owner;
};

using ScreenTest::make;

TEST_F(GenericSelectorIhmBase, AMissingFolderIsCreatedAndListsEmpty)
{
    // Checked first, because a folder that was already there would let the next check pass without
    // anything having been created.
    ASSERT_FALSE(fs::exists(folder()));
    C_ScreenGadgetSelectorIhm& selector = open();
    EXPECT_TRUE(fs::is_directory(folder()));
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());
    EXPECT_TRUE(selector.m_Objects.empty());
    EXPECT_EQ(selector.m_ObjectsBrowser->size(), 0);
    EXPECT_FALSE(selector.m_ObjectIhm->visible());
    // With nothing picked yet, the current object and the edited one are the same pointer. They
    // part at the first pick, when the current object becomes a catalogue entry and the edited one
    // a copy of it.
    EXPECT_EQ(selector.m_CurrentObject, selector.m_EditedObject);
    EXPECT_EQ(selector.m_ObjectIhm->getObject(), selector.m_EditedObject);
    // The order is part of the check: the strings shared by all selectors come first, then those
    // of the kind.
    EXPECT_EQ(selector.m_StringsFileNames,
              (std::vector<std::string>{"GenericSelectorIhm.xml", "ScreenGadgetsSelectorIhm.xml"}));
}

TEST_F(GenericSelectorIhmBase, ConstructionLaysOutLockedWithHiddenFilters)
{
    C_ScreenGadgetSelectorIhm& selector = open();
    EXPECT_EQ(selector.w(), 775);
    EXPECT_EQ(selector.h(), 585);
    // A group without a resizable keeps its children at their size when it is itself resized, so
    // the places below hold whatever the window does.
    EXPECT_EQ(selector.resizable(), nullptr);
    struct Place
    {
        Fl_Widget* widget;
        int x, y, w, h;
    };
    // The hidden filter widgets have places too, but not ones fit for use: the group ends at 690 +
    // 220 = 910, beyond the selector's width of 775. A selector that offers filters must therefore
    // place them as well as show them.
    for (const Place& p : std::vector<Place>{{selector.m_ObjectsBrowser, 10, 25, 340, 190},
                                             {selector.m_NewObjectButton, 10, 225, 150, 35},
                                             {selector.m_LockButton, 170, 225, 150, 35},
                                             {selector.m_FiltersGroup, 690, 55, 220, 60},
                                             {selector.m_TypeChoice, 700, 85, 200, 25},
                                             {selector.m_TypeFilterButton, 550, 85, 125, 25},
                                             {selector.m_ManufacturerChoice, 700, 115, 200, 25},
                                             {selector.m_ManufacturerFilterButton, 550, 115, 125, 25}})
    {
        EXPECT_EQ(p.widget->parent(), &selector);
        EXPECT_EQ(p.widget->x(), p.x);
        EXPECT_EQ(p.widget->y(), p.y);
        EXPECT_EQ(p.widget->w(), p.w);
        EXPECT_EQ(p.widget->h(), p.h);
    }
    EXPECT_EQ(selector.m_ObjectIhm->x(), 365);
    EXPECT_EQ(selector.m_ObjectIhm->y(), 10);
    EXPECT_EQ(selector.m_ObjectIhm->m_NameInput->x(), 365 + 90); // its widgets moved with it
    EXPECT_EQ(selector.m_ObjectIhm->parent(), &selector);
    EXPECT_EQ(selector.m_FiltersGroup->children(), 0);

    EXPECT_TRUE(selector.m_Locked);
    EXPECT_TRUE(selector.m_ObjectIhm->m_EditionLocked);
    EXPECT_EQ(selector.m_LockButton->getLabel(), "Unlock editing");
    EXPECT_EQ(selector.m_LockButton->image(), selector.m_LockedImage);
    EXPECT_EQ(selector.m_LockedImage->w(), 16); // the shipped picture was read
    EXPECT_EQ(selector.m_NewObjectButton->getLabel(), "New");
    EXPECT_EQ(selector.m_ObjectsBrowser->getLabel(), "Available objects");
    for (Fl_Widget* hidden : std::vector<Fl_Widget*>{selector.m_FiltersGroup, selector.m_TypeChoice,
                                                    selector.m_TypeFilterButton, selector.m_ManufacturerChoice,
                                                    selector.m_ManufacturerFilterButton})
        EXPECT_FALSE(hidden->visible());
    // The type list is greyed while its box is not ticked, yet its first entry is already chosen.
    // Ticking the box without touching the list would filter by that entry.
    EXPECT_FALSE(selector.m_TypeChoice->active());
    EXPECT_EQ(selector.m_TypeChoice->value(), 0);
    EXPECT_EQ(selector.m_TypeChoice->getItemText(1), "Poly");
    EXPECT_EQ(selector.m_ManufacturerChoice->getItemText(0), "Maker A");
}

TEST_F(GenericSelectorIhmBase, TheCatalogueIsReadFromFilesAndBundlesWithoutDuplicatesSortedByName)
{
    save(make<C_ScreenGadget>("beta", 1), "b.screengadget.xml");
    save(make<C_ScreenGadget>("Beta", 2), "Upper.SCREENGADGET.XML");
    save(make<C_ScreenGadget>("Beta", 2), "copy.screengadget.xml");        // equal: listed once
    save(make<C_ScreenGadget>("ignored", 3), "x.screengadget.xml.bak");    // not an object file
    fs::create_directory(folder() + "/dir.screengadget.xml");              // a sub-folder is skipped
    // The bundle holds Alpha 4 twice, and a beta 1 equal to the one in b.screengadget.xml.
    // Duplicates therefore have to go both within one bundle and between a bundle and a single
    // file.
    saveBundle({make<C_ScreenGadget>("Alpha", 4), make<C_ScreenGadget>("beta", 1), make<C_ScreenGadget>("Alpha", 4),
                make<C_ScreenGadget>("alpha", 5)},
               "old.screengadgets.bundle.bak"); // the bundle extension anywhere in the name
    saveBundle({make<C_ScreenGadget>("never", 6)}, "OTHER.SCREENGADGETS.BUNDLE"); // letter case counts

    C_ScreenGadgetSelectorIhm& selector = open();
    // The order is by character code, so capitals come before small letters: "Beta" stands ahead
    // of "alpha". Names that differ by case alone belong to different objects and are both kept.
    EXPECT_EQ(selector.names(), (std::vector<std::string>{"Alpha", "Beta", "alpha", "beta"}));
    EXPECT_EQ(selector.lines(), selector.names());
    // A value of 0 means that no line is selected: opening the selector picks nothing for the
    // user.
    EXPECT_EQ(selector.m_ObjectsBrowser->value(), 0);
    // Each line carries the pointer to its catalogue object. That is the link to rely on, since a
    // line number stops matching an index as soon as a filter hides something.
    EXPECT_EQ(selector.m_ObjectsBrowser->data(1), selector.m_Objects[0]);
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());
}

TEST_F(GenericSelectorIhmBase, BundlesWithDuplicatesListEachObjectOnceAndFilter)
{
    // Gadgets "N 000" to "N 199", Mono (1) when even, Poly (2) when odd, made by Maker A
    // (10) below 100 and Maker B (20) from 100 on; each bundle holds them out of order.
    const auto gadget = [](int n) {
        // The number is padded to three digits so that the order of the names is that of the
        // numbers. Without it "N 100" would sort before "N 99". Five characters and the terminator
        // fit in the eight.
        char name[8];
        std::snprintf(name, sizeof name, "N %03d", n);
        return make<C_ScreenGadget>(name, n, n % 2 == 0 ? 1 : 2, n < 100 ? 10 : 20);
    };
    std::vector<C_ScreenGadget> first, second;
    // 7 and 150 have no common factor, so the 150 steps reach each number from 0 to 149 once, but
    // jumbled: 0, 7, 14 and so on to 147, then 4.
    for (int i = 0; i < 150; ++i)
        first.push_back(gadget((i * 7) % 150)); // 0 to 149
    first.push_back(gadget(3));                 // a duplicate within the bundle
    // The same device with 13 and 100: 100, 113, 126 and so on to 191, then 104, each number from
    // 100 to 199 once.
    for (int i = 0; i < 100; ++i)
        second.push_back(gadget(100 + (i * 13) % 100)); // 100 to 199: 100 to 149 again
    // Being a duplicate is a matter of the whole object and not of the name: a different power is
    // enough to make this a second entry called "N 120".
    C_ScreenGadget other = gadget(120);
    other.m_Power = -1.0; // the same name, another object: listed too
    second.push_back(other);
    saveBundle(first, "a.screengadgets.bundle");
    saveBundle(second, "b.screengadgets.bundle");
    save(gadget(42), "n42.screengadget.xml"); // a file equal to a bundled object

    C_ScreenGadgetSelectorIhm& selector = open(true);
    // This makes 201 lines: the 200 numbers once each, and "N 120" a second time right after the
    // first. "N 000" to "N 119" take the indexes 0 to 119, so the pair sits at 120 and 121.
    std::vector<std::string> expected;
    for (int n = 0; n < 200; ++n)
    {
        expected.push_back(gadget(n).getName());
        if (n == 120)
            expected.push_back(gadget(n).getName());
    }
    EXPECT_EQ(selector.lines(), expected);
    EXPECT_EQ(selector.names(), expected);
    // Equal names keep the order read: the bundled N 120 before the other one.
    EXPECT_EQ(selector.m_Objects[120]->m_Power, 120.0);
    EXPECT_EQ(selector.m_Objects[121]->m_Power, -1.0);

    // Choosing the entry and ticking the box change the widgets alone. The filter takes effect
    // when the box's callback runs, so the entry has to be set before it.
    selector.m_TypeChoice->value(1); // Poly: odd numbers
    selector.m_TypeFilterButton->value(1);
    selector.m_TypeFilterButton->do_callback();
    selector.m_ManufacturerChoice->value(1); // Maker B: 100 on
    selector.m_ManufacturerFilterButton->value(1);
    selector.m_ManufacturerFilterButton->do_callback();
    expected.clear();
    // Both filters must let an object through, which leaves the odd numbers from 101 to 199, 50
    // lines. The second "N 120" has an even number's type, Mono, and drops out with the first.
    for (int n = 101; n < 200; n += 2)
        expected.push_back(gadget(n).getName());
    EXPECT_EQ(selector.lines(), expected);
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());
}

TEST_F(GenericSelectorIhmBase, UnreadableFilesAreNamedAndTheOthersStillList)
{
    // One good and one bad file of each sort, so that a failure in either reader is seen not to
    // stop the rest of the folder from being read.
    save(make<C_ScreenGadget>("Good", 1), "good.screengadget.xml");
    TestSupport::writeFile(folder() + "/broken.screengadget.xml", "<?xml broken");
    TestSupport::writeFile(folder() + "/damaged.screengadgets.bundle", "not a bundle");
    saveBundle({make<C_ScreenGadget>("From bundle", 2)}, "ok.screengadgets.bundle");

    C_ScreenGadgetSelectorIhm& selector = open();
    EXPECT_EQ(selector.names(), (std::vector<std::string>{"From bundle", "Good"}));
    // Two files fail, yet the user gets a single message that names both, rather than one message
    // for each.
    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    const std::string& message = m_Dialogs.m_Alerts[0];
    // rfind() with a start position of 0 can match at the very beginning and nowhere else, so this
    // checks how the message starts.
    EXPECT_EQ(message.rfind("These files could not be read and are not listed:", 0), 0u);
    EXPECT_NE(message.find(folder() + "/broken.screengadget.xml"), std::string::npos);
    EXPECT_NE(message.find(folder() + "/damaged.screengadgets.bundle"), std::string::npos);
    EXPECT_EQ(message.find("good.screengadget.xml"), std::string::npos);
}

// A file of another program whose name holds letters that Windows-1252
// lacks ("Module Łódź") is listed with "?" in their place, and the selector
// tells it as it opens: the file, the letters and the name as it is kept.
TEST_F(GenericSelectorIhmBase, LettersAFileCannotKeepAreToldAsTheSelectorOpens)
{
    save(make<C_ScreenGadget>("Module XX", 1), "lodz.screengadget.xml");
    const std::string file = folder() + "/lodz.screengadget.xml";
    std::string text = TestSupport::readFile(file);
    ASSERT_NE(text.find("Module XX"), std::string::npos);
    // The bytes are UTF-8: C5 81, C3 B3 and C5 BA are the three accented letters. The literal is
    // split before "d" because d is a hexadecimal digit, and the compiler would otherwise read it
    // as part of the escape.
    text.replace(text.find("Module XX"), 9, "Module \xC5\x81\xC3\xB3" "d\xC5\xBA");
    TestSupport::writeFile(file, text);

    C_ScreenGadgetSelectorIhm& selector = open();
    // The middle accented letter does exist in Windows-1252, as the byte F3, and is kept. The
    // other two have no place there and each become one "?".
    EXPECT_EQ(selector.names(), (std::vector<std::string>{"Module ?\xF3" "d?"}));
    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    // U+0141 and U+017A are the code points of the two lost letters. The letter that was kept is
    // not in the message.
    EXPECT_NE(m_Dialogs.m_Alerts[0].find(file + " holds characters that Orventa cannot keep, U+0141, U+017A: "),
              std::string::npos)
        << m_Dialogs.m_Alerts[0];
    EXPECT_NE(m_Dialogs.m_Alerts[0].find(" in \"Module ?\xF3" "d?\";"), std::string::npos) << m_Dialogs.m_Alerts[0];
}

// The message of the unreadable files comes once the selector is whole: a
// message window shown while its widgets are being made would take FLTK's
// current group away from them.
TEST_F(GenericSelectorIhmBase, UnreadableFilesAreNamedOnceTheSelectorIsBuilt)
{
    save(make<C_ScreenGadget>("Good", 1), "good.screengadget.xml");
    TestSupport::writeFile(folder() + "/empty.screengadget.xml", "");
    // Has to be set before open(), because the alert this is about comes while open() runs.
    m_Dialogs.m_ShowForgetsCurrentGroup = true;

    C_ScreenGadgetSelectorIhm& selector = open();
    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    EXPECT_NE(m_Dialogs.m_Alerts[0].find(folder() + "/empty.screengadget.xml"), std::string::npos);
    for (Fl_Widget* widget : std::vector<Fl_Widget*>{selector.m_ObjectsBrowser, selector.m_ObjectIhm,
                                                    selector.m_NewObjectButton, selector.m_LockButton,
                                                    selector.m_FiltersGroup, selector.m_TypeChoice,
                                                    selector.m_ManufacturerFilterButton})
        EXPECT_EQ(widget->parent(), &selector);
    // The browser, the editor, the two buttons, the filter group, the two choices and their two
    // tick boxes make nine. A widget that went astray would lower the count, even one the loop
    // above does not name.
    EXPECT_EQ(selector.children(), 9);
    EXPECT_EQ(selector.lines(), (std::vector<std::string>{"Good"}));
    pick(1);
    EXPECT_TRUE(selector.m_ObjectIhm->visible());
    // window() climbs the chain of parents, so this also shows that the selector itself is still
    // in the window.
    EXPECT_EQ(selector.m_ObjectIhm->window(), m_Window.get());
}

TEST_F(GenericSelectorIhmBase, FiltersByTypeAndManufacturerCountOnlyShownLines)
{
    save(make<C_ScreenGadget>("A mono maker A", 1, 1, 10), "a.screengadget.xml");
    save(make<C_ScreenGadget>("B poly maker A", 1, 2, 10), "b.screengadget.xml");
    save(make<C_ScreenGadget>("C poly maker B", 1, 2, 20), "c.screengadget.xml");
    C_ScreenGadgetSelectorIhm& selector = open(true);

    selector.m_TypeChoice->value(1); // Poly
    selector.m_TypeFilterButton->value(1);
    selector.m_TypeFilterButton->do_callback();
    ASSERT_EQ(selector.m_Filters.size(), 1u);
    EXPECT_NE(dynamic_cast<C_ObjectTypeFilter<C_ScreenGadget>*>(selector.m_Filters[0]), nullptr);
    EXPECT_TRUE(selector.m_TypeChoice->active());
    // The entry at position 1 is Poly, identifier 2, which the objects B and C carry.
    EXPECT_EQ(selector.lines(), (std::vector<std::string>{"B poly maker A", "C poly maker B"}));

    selector.m_ManufacturerChoice->value(1); // Maker B
    selector.m_ManufacturerFilterButton->value(1);
    selector.m_ManufacturerFilterButton->do_callback();
    // The second filter joins the first, type before manufacturer. B is Poly but made by Maker A,
    // so C alone passes both.
    ASSERT_EQ(selector.m_Filters.size(), 2u);
    EXPECT_NE(dynamic_cast<C_ObjectTypeFilter<C_ScreenGadget>*>(selector.m_Filters[0]), nullptr);
    EXPECT_NE(dynamic_cast<C_ObjectManufacturerFilter<C_ScreenGadget>*>(selector.m_Filters[1]), nullptr);
    EXPECT_EQ(selector.lines(), std::vector<std::string>{"C poly maker B"});
    EXPECT_EQ(selector.m_ObjectsBrowser->data(1), selector.m_Objects[2]); // line 1 is the third object

    // Unticking one box takes away its own filter and leaves the other at work. The object A would
    // now pass by type but is still held back by its maker.
    selector.m_TypeFilterButton->value(0);
    selector.m_TypeFilterButton->do_callback();
    EXPECT_FALSE(selector.m_TypeChoice->active());
    ASSERT_EQ(selector.m_Filters.size(), 1u);
    EXPECT_EQ(selector.lines(), std::vector<std::string>{"C poly maker B"});
}

TEST_F(GenericSelectorIhmBase, ATickedFilterWithAnEmptyListFiltersNothing)
{
    save(make<C_ScreenGadget>("Only", 1), "o.screengadget.xml");
    C_ScreenGadgetSelectorIhm& selector = open(true);
    // The list of types is static and the choice was filled from it at construction, so it has to
    // be filled again to follow the change.
    C_GenericDatabaseObject<C_ScreenGadget>::ms_TypesList.clear(); // a kind without types
    selector.fillTypeChoice();
    EXPECT_EQ(selector.m_TypeChoice->size(), 0);
    // -1 is the choice's way of saying that no entry is selected. No filter can be made from it,
    // and none must be, or the ticked box would hide the whole catalogue.
    EXPECT_EQ(selector.m_TypeChoice->value(), -1);
    selector.m_TypeFilterButton->value(1);
    selector.m_TypeFilterButton->do_callback();
    EXPECT_TRUE(selector.m_Filters.empty());
    EXPECT_EQ(selector.lines(), std::vector<std::string>{"Only"});
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());
}

TEST_F(GenericSelectorIhmBase, PickingALineShowsACopyAndTellsTheOwner)
{
    save(make<C_ScreenGadget>("First", 1), "a.screengadget.xml");
    save(make<C_ScreenGadget>("Second", 2), "b.screengadget.xml");
    C_ScreenGadgetSelectorIhm& selector = open();

    pick(2);
    EXPECT_EQ(selector.m_CurrentObject, selector.m_Objects[1]);
    // A different address with equal contents: the editor works on a copy, so typing in it does
    // not touch the catalogue until the edit is saved.
    EXPECT_NE(selector.m_EditedObject, selector.m_Objects[1]);
    EXPECT_EQ(*selector.m_EditedObject, *selector.m_Objects[1]);
    EXPECT_TRUE(selector.m_ObjectIhm->visible());
    EXPECT_EQ(selector.m_ObjectIhm->m_NameInput->getValue(), "Second");
    EXPECT_EQ(m_Owner.calls, 1);

    // No line: the editor hides, the current object stays.
    selector.m_ObjectsBrowser->deselect();
    selector.m_ObjectsBrowser->do_callback();
    EXPECT_FALSE(selector.m_ObjectIhm->visible());
    EXPECT_EQ(selector.m_CurrentObject, selector.m_Objects[1]);
    // The owner is called for an emptied selection too, so its callback cannot take it for granted
    // that a line is selected.
    EXPECT_EQ(m_Owner.calls, 2);
}

TEST_F(GenericSelectorIhmBase, TheNewObjectButtonUnlocksAndAddsOneObjectOnly)
{
    save(make<C_ScreenGadget>("Zeta", 1), "z.screengadget.xml");
    C_ScreenGadgetSelectorIhm& selector = open();
    selector.m_NewObjectButton->do_callback();
    EXPECT_FALSE(selector.m_Locked);
    EXPECT_FALSE(selector.m_ObjectIhm->m_EditionLocked);
    EXPECT_EQ(selector.m_LockButton->getLabel(), "Lock editing");
    EXPECT_EQ(selector.names(), (std::vector<std::string>{"New object", "Zeta"}));
    EXPECT_EQ(selector.m_ObjectsBrowser->value(), 1);
    EXPECT_EQ(selector.m_CurrentObject, selector.m_Objects[0]);
    EXPECT_EQ(selector.m_ObjectIhm->m_NameInput->getValue(), "New object");
    EXPECT_EQ(m_Owner.calls, 1);

    selector.m_NewObjectButton->do_callback(); // equal to the first new one: selected again
    EXPECT_EQ(selector.names(), (std::vector<std::string>{"New object", "Zeta"}));
    EXPECT_EQ(selector.m_ObjectsBrowser->value(), 1);
    // The owner is told again although nothing was added, since the button has made a selection
    // all the same.
    EXPECT_EQ(m_Owner.calls, 2);
    EXPECT_EQ(fs::directory_iterator(folder())->path().filename(), "z.screengadget.xml"); // nothing written
}

TEST_F(GenericSelectorIhmBase, SavingInTheEditorWritesTheEditBackIntoTheListedObject)
{
    save(make<C_ScreenGadget>("Alpha", 1), "a.screengadget.xml");
    save(make<C_ScreenGadget>("Beta", 2), "b.screengadget.xml");
    C_ScreenGadgetSelectorIhm& selector = open();
    pick(1);
    selector.m_LockButton->do_callback();
    // The address is kept to show that saving overwrites the listed object in place. Pointers held
    // by the browser lines and by m_CurrentObject therefore stay valid.
    C_ScreenGadget* const alpha = selector.m_Objects[0];
    selector.m_ObjectIhm->m_NameInput->setValue("Zulu");
    selector.m_ObjectIhm->m_PowerInput->value(7);

    // The answer is prepared before the press, because the file is asked for within the Save
    // callback. It has no extension, and the file that appears is zulu.screengadget.xml.
    m_Dialogs.answerFile(folder() + "/zulu");
    selector.m_ObjectIhm->m_SaveButton->do_callback();
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());
    EXPECT_TRUE(fs::exists(folder() + "/zulu.screengadget.xml"));
    EXPECT_EQ(alpha->getName(), "Zulu");
    EXPECT_EQ(alpha->m_Power, 7);
    EXPECT_EQ(selector.m_CurrentObject, alpha);
    EXPECT_EQ(selector.lines(), (std::vector<std::string>{"Zulu", "Beta"})); // not sorted again
    EXPECT_EQ(selector.m_ObjectsBrowser->value(), 1);
    // The pick, then the edit written back: the owner takes the object as it now is.
    EXPECT_EQ(m_Owner.calls, 2);
}

TEST_F(GenericSelectorIhmBase, AFailedSaveInTheEditorLeavesTheListedObjectAsItWas)
{
    save(make<C_ScreenGadget>("Alpha", 1), "a.screengadget.xml");
    C_ScreenGadgetSelectorIhm& selector = open();
    pick(1);
    selector.m_LockButton->do_callback();
    selector.m_ObjectIhm->m_NameInput->setValue("Zulu");

    // This folder does not exist, so the write fails after the user has already chosen a name.
    m_Dialogs.answerFile("/nonexistent-orventa-folder/zulu");
    selector.m_ObjectIhm->m_SaveButton->do_callback();
    EXPECT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    // The comparison covers the whole object. The edit must reach the catalogue only after the
    // file has been written, or a failed save would leave the list showing something that is on no
    // disk.
    EXPECT_EQ(*selector.m_Objects[0], make<C_ScreenGadget>("Alpha", 1));
    EXPECT_EQ(selector.lines(), std::vector<std::string>{"Alpha"});
    EXPECT_EQ(selector.m_ObjectIhm->m_NameInput->getValue(), "Zulu"); // the user's typing is kept on screen
    EXPECT_EQ(m_Owner.calls, 1); // the pick only: nothing was written back
}

TEST_F(GenericSelectorIhmBase, SelectObjectShowsEveryObjectAndMakesTheEqualOneCurrent)
{
    save(make<C_ScreenGadget>("A mono", 1, 1), "a.screengadget.xml");
    save(make<C_ScreenGadget>("B poly", 2, 2), "b.screengadget.xml");
    save(make<C_ScreenGadget>("C poly", 3, 2), "c.screengadget.xml");
    C_ScreenGadgetSelectorIhm& selector = open(true);
    // Makes "C poly" current, and the filter that follows then hides it. The next call thus starts
    // with a current object that has no line in the browser.
    pick(3);
    selector.m_TypeChoice->value(0);
    selector.m_TypeFilterButton->value(1);
    selector.m_TypeFilterButton->do_callback();
    ASSERT_EQ(selector.lines(), std::vector<std::string>{"A mono"});

    // The argument is a separate object, found by equality and not by address. It is hidden by the
    // type filter at this point, so the filters have to go before its line can be selected.
    selector.selectObject(make<C_ScreenGadget>("B poly", 2, 2));
    EXPECT_EQ(selector.m_Resets, 1);
    EXPECT_TRUE(selector.m_Filters.empty());
    EXPECT_EQ(selector.lines().size(), 3u);
    EXPECT_EQ(selector.m_ObjectsBrowser->value(), 2);
    EXPECT_EQ(selector.m_ObjectIhm->m_NameInput->getValue(), "B poly");
    // The object shown is the one edits go back to; the one current before is untouched.
    EXPECT_EQ(selector.m_CurrentObject, selector.m_Objects[1]);
    EXPECT_EQ(*selector.m_Objects[2], make<C_ScreenGadget>("C poly", 3, 2));
    // A selection made by the program does not run the owner's callback, so an owner can call
    // selectObject() without being called back in return.
    EXPECT_EQ(m_Owner.calls, 1); // the pick only

    // Equal to no listed object: only a refill without filters.
    selector.selectObject(make<C_ScreenGadget>("Unknown"));
    EXPECT_EQ(selector.m_CurrentObject, selector.m_Objects[1]);
    EXPECT_EQ(selector.m_ObjectsBrowser->value(), 2);
    EXPECT_EQ(selector.names(), (std::vector<std::string>{"A mono", "B poly", "C poly"}));
}

TEST_F(GenericSelectorIhmBase, SelectOrAddObjectListsACopyOfAnUnknownObject)
{
    save(make<C_ScreenGadget>("Beta", 2), "b.screengadget.xml");
    C_ScreenGadgetSelectorIhm& selector = open();
    // Held in a variable so that its address can be compared below. The catalogue lists its own
    // copy, and the caller's object may go afterwards.
    const C_ScreenGadget site = make<C_ScreenGadget>("Alpha from project", 5);
    selector.selectOrAddObject(site);
    EXPECT_EQ(selector.names(), (std::vector<std::string>{"Alpha from project", "Beta"}));
    EXPECT_NE(selector.m_Objects[0], &site);
    EXPECT_EQ(selector.m_CurrentObject, selector.m_Objects[0]);
    EXPECT_EQ(selector.m_ObjectsBrowser->value(), 1);
    EXPECT_TRUE(selector.m_ObjectIhm->visible());

    selector.selectOrAddObject(make<C_ScreenGadget>("Beta", 2)); // listed: selected, not added
    EXPECT_EQ(selector.m_Objects.size(), 2u);
    EXPECT_EQ(selector.m_CurrentObject, selector.m_Objects[1]);
    EXPECT_EQ(selector.m_ObjectsBrowser->value(), 2);
    // Neither call told the owner, even the one that added an object. The New button differs here:
    // it stands for the user and does call back.
    EXPECT_EQ(m_Owner.calls, 0);
}

TEST_F(GenericSelectorIhmBase, TheLockButtonNamesItsNextActionAndFollowsTheLanguage)
{
    C_ScreenGadgetSelectorIhm& selector = open();
    selector.m_LockButton->do_callback();
    EXPECT_FALSE(selector.m_Locked);
    EXPECT_EQ(selector.m_LockButton->image(), selector.m_UnlockedImage);
    EXPECT_FALSE(selector.m_ObjectIhm->m_EditionLocked);
    selector.m_LockButton->do_callback();
    EXPECT_TRUE(selector.m_Locked);
    EXPECT_EQ(selector.m_LockButton->getLabel(), "Unlock editing");
    EXPECT_EQ(selector.m_LockButton->image(), selector.m_LockedImage);
    EXPECT_TRUE(selector.m_ObjectIhm->m_EditionLocked);

    // The change reaches a selector that is already open: its labels are replaced at once, without
    // building it again.
    I_StringsLocalizer::setLanguage("Francais");
    EXPECT_EQ(selector.m_LockButton->getLabel(), "D\xE9verrouiller");
    EXPECT_EQ(selector.m_NewObjectButton->getLabel(), "Nouveau");
    // The same accent in two encodings: getLabel() gives the Windows-1252 byte E9, while FLTK's
    // own label() holds the UTF-8 pair C3 A9 that it draws.
    EXPECT_EQ(std::string(selector.m_LockButton->label()), "D\xC3\xA9verrouiller");
    // The language is set through a static call and not on the selector, so it would outlast this
    // test if it were not put back.
    I_StringsLocalizer::setLanguage("English");
    EXPECT_EQ(m_Owner.calls, 0);
}

TEST_F(GenericSelectorIhmBase, TheChosenObjectShowsInTheUnlockedEditorBesideTheList)
{
    save(make<C_ScreenGadget>("Module mono 250 Wc", 250, 1, 10), "a.screengadget.xml");
    save(make<C_ScreenGadget>("Module poly 230 Wc", 230, 2, 20), "b.screengadget.xml");
    saveBundle({make<C_ScreenGadget>("Module \xE9t\xE9 180 Wc", 180, 2, 10)}, "catalogue.screengadgets.bundle");
    C_ScreenGadgetSelectorIhm& selector = open(true);
    pick(2);
    selector.m_LockButton->do_callback();
    // The window has to be really shown, since visible_r() is true only when the widget and all
    // its parents are visible.
    FltkTest::showAndWait(*m_Window);
    const std::string chosen = selector.m_ObjectsBrowser->getItemText(2);
    EXPECT_EQ(selector.m_ObjectIhm->m_NameInput->getValue(), chosen);
    EXPECT_TRUE(selector.m_ObjectIhm->m_NameInput->visible_r());
    EXPECT_TRUE(selector.m_ObjectIhm->m_SaveButton->visible_r()) << "unlocked";
    EXPECT_TRUE(TestSupport::shows(*m_Window, {}));
    // Taken before the window is hidden, while there is still something on screen to capture.
    TestSupport::writeScreenshot(*m_Window, "generic-selector");
    m_Window->hide();
}
} // namespace
