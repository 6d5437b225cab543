// Every window the program opens over its main window is titled, in the
// program's language, with a text of its label file: the title the X server
// holds for the window shown, built in one language and then switched to the
// other as the program switches. The result windows are opened as the
// designer opens them, by a click on their button.

#include "app/project/ProjectScreenTestSupport.h"

#include "app/dialogs/C_OrventaPreferencesIhm.h"
#include "app/fields/C_PVField2Ihm.h"
#include "app/site/C_BuildingMaskObjectEditorWidget.h"
#include "app/site/C_MaskSceneEditorWidget.h"
#include "catalogue/LabelTexts.h"
#include "foundation/C_CaracterSetConversions.h"
#include "screens/editors/C_ACPriceRateProfileIhm.h"
#include "screens/editors/C_ElectricalDeviceUsageProfileIhm.h"
#include "screens/editors/C_EuroPerWattInputIhm.h"
#include "screens/editors/dataserver/C_OrventaTavrellDataIhm.h"
#include "screens/editors/utilities/C_CommercialBundleGeneratorUtilityIhm.h"
#include "screens/editors/utilities/C_DataBaseConverterUtilityIhm.h"
#include "screens/results/C_PVFieldsGroupNeedsResultIhm.h"
#include "screens/results/C_PVFieldsGroupResult2Ihm.h"
#include "screens/results/C_PVFieldsGroupResultIhm.h"
#include "screens/results/C_ResultsIhm.h"
#include "support/EnglishAfterwards.h"
#include "support/PointerActions.h"
#include "support/ProjectSamples.h"

#include <FL/Fl_Double_Window.H>
#include <FL/x.H>
#include <X11/Xatom.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A window as the program opens it: the window to look at, and what must
// live as long as it (the window itself, or the screen that owns it).
struct OpenedWindow
{
    std::shared_ptr<void> m_Owner;
    Fl_Window* m_Window;
};

// Owns a window the program builds on its own.
template <class Window>
OpenedWindow ownWindow(Window* window)
{
    Fl_Window* const shown = window;
    return OpenedWindow{std::shared_ptr<void>(window, [](void* w) { delete static_cast<Window*>(w); }), shown};
}

// The title the X server holds for a shown window (_NET_WM_NAME, UTF-8).
std::string titleOnScreen(Fl_Window& window)
{
    const Atom name = XInternAtom(fl_display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(fl_display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(fl_display, fl_xid(&window), name, 0, 1024, False, utf8, &type, &format, &count, &after,
                           &data) == Success &&
        data != nullptr)
        title.assign(reinterpret_cast<const char*>(data), count);
    if (data != nullptr)
        XFree(data);
    return title;
}

// A window and the text of the label file that titles it.
struct TitledWindow
{
    const char* m_Name;
    const char* m_LabelFile;
    const char* m_Key;
    std::function<OpenedWindow()> m_Open;
};

class WindowTitles : public ProjectScreenTest::Fixture
{
protected:
    void SetUp() override
    {
        ProjectScreenTest::Fixture::SetUp();
        m_Project = TestSupport::makeSampleProject(2);
    }

    // The results page in a window of the project screen's size, its button
    // clicked: the window it opens.
    OpenedWindow openFromResultsPage(Fl_Widget& (*button)(C_ResultsIhm&), Fl_Window& (*opened)(C_ResultsIhm&))
    {
        auto host = std::make_shared<Fl_Double_Window>(0, 0, 990, 610, "Orventa");
        auto* page = new C_ResultsIhm();
        host->end();
        page->setFieldsGroup(&m_Project->getPVFields());
        FltkTest::showAndWait(*host);
        Fl_Widget& clicked = button(*page);
        TestSupport::leftClick(*host, clicked.x() + clicked.w() / 2, clicked.y() + clicked.h() / 2);
        Fl_Window& window = opened(*page);
        EXPECT_TRUE(window.shown()) << "the click opened the window";
        return OpenedWindow{host, &window};
    }

    std::vector<TitledWindow> windows()
    {
        return {
            {"preferences", "OrventaPreferencesIhm.xml", "LABEL_ORVENTAAPPLICATIONSETTINGS",
             [] { return ownWindow(new C_OrventaPreferencesIhm()); }},
            {"data server", "OrventaTavrellDataIhm.xml", "LABEL_TAVRELL_SCREEN",
             [] { return ownWindow(new C_OrventaTavrellDataIhm()); }},
            {"bundle generator", "CommercialBundleGeneratorUtilityIhm.xml", "LABEL_TITLE",
             [] { return ownWindow(new C_CommercialBundleGeneratorUtilityIhm()); }},
            {"database converter", "DataBaseConverterUtilityIhm.xml", "LABEL_TITLE",
             [] { return ownWindow(new C_DataBaseConverterUtilityIhm()); }},
            {"field editor", "PVField2Ihm.xml", "LABEL_TITLE",
             [this] {
                 auto* editor = new C_PVField2Ihm();
                 editor->setObject(&m_Project->getPVFields().getField(0));
                 return ownWindow(editor);
             }},
            {"device usage profile", "DevicePowerProfilesIhm.xml", "LABEL_TITLE",
             [] { return ownWindow(new C_ElectricalDeviceUsageProfileIhm()); }},
            {"building editor", "BuildingMaskObjectEditorWidget.xml", "LABEL_TITLE",
             [] { return ownWindow(new C_BuildingMaskObjectEditorWidget()); }},
            {"near obstacles", "CloseMasksEditorIhm.xml", "LABEL_TITLE",
             [this] { return ownWindow(new C_MaskSceneEditorWidget(&m_Project->getPVSite())); }},
            {"full-rate and off-peak hours", "ACPriceRateProfileIhm.xml", "LABEL_TITLE",
             [] { return ownWindow(new C_ACPriceRateProfileIhm()); }},
            {"cost per peak watt", "StandartLabels.xml", "LABEL_EUROPERWATT_TITLE",
             [] { return ownWindow(new C_EuroPerWattInputIhm()); }},
            {"graphic results of the fields", "PVFieldsResultIhm.xml", "LABEL_TITLE",
             [this] {
                 auto* window = new C_PVFieldsGroupResultIhm();
                 window->setFieldsGroup(&m_Project->getPVFields());
                 return ownWindow(window);
             }},
            {"field comparison", "PVFieldsResult2Ihm.xml", "LABEL_TITLE",
             [this] {
                 return openFromResultsPage(
                     [](C_ResultsIhm& page) -> Fl_Widget& { return page.comparisonButton(); },
                     [](C_ResultsIhm& page) -> Fl_Window& { return page.comparisonWindow(); });
             }},
            {"hourly production and needs", "PVFieldsNeedsResultIhm.xml", "LABEL_TITLE",
             [this] {
                 return openFromResultsPage(
                     [](C_ResultsIhm& page) -> Fl_Widget& { return page.hourlyNeedsButton(); },
                     [](C_ResultsIhm& page) -> Fl_Window& { return page.hourlyNeedsWindow(); });
             }},
        };
    }

    // The window shows the text of key in labelFile, in the current language,
    // as its title on the screen.
    static void expectTitled(Fl_Window& window, const TitledWindow& titled, const std::string& context)
    {
        const std::string text = LabelTexts::of(titled.m_LabelFile, titled.m_Key);
        ASSERT_NE(text, titled.m_Key) << context << ": the label file holds the title";
        ASSERT_FALSE(text.empty()) << context;
        FltkTest::showAndWait(window);
        FltkTest::settle();
        EXPECT_EQ(titleOnScreen(window), C_CaracterSetConversions::Latin1ToLocal(text)) << context;
    }

    std::unique_ptr<C_PVProject> m_Project;
};

TEST_F(WindowTitles, EveryWindowIsTitledInTheProgramsLanguage)
{
    const TestSupport::EnglishAfterwards back;
    for (const TitledWindow& titled : windows())
        for (const char* first : {"English", "Francais"})
        {
            const char* second = std::string(first) == "English" ? "Francais" : "English";
            I_StringsLocalizer::setLanguage(first);
            OpenedWindow opened = titled.m_Open();
            expectTitled(*opened.m_Window, titled, std::string(titled.m_Name) + ", " + first);
            if (std::string(first) == "Francais")
            {
                std::string picture = std::string("window-title-") + titled.m_Name;
                std::replace(picture.begin(), picture.end(), ' ', '-');
                TestSupport::writeScreenshot(*opened.m_Window, picture);
            }
            I_StringsLocalizer::setLanguage(second);
            expectTitled(*opened.m_Window, titled, std::string(titled.m_Name) + ", " + first + " then " + second);
            opened.m_Window->hide();
        }
}
} // namespace
