// The meteo station editor: the time offset choice (whole hours shown, a
// stored half or quarter hour kept until the user picks another hour), the
// apply of each edit, the climate question, the series pages, the yearly
// totals and the edit lock.
#include <gtest/gtest.h> // before FLTK's drawing header, which brings X11's macros

#include "screens/editors/C_MeteoStationIhm.h"

#include "EditorTestSupport.h"

#include "catalogue/ValueFields.h"
#include "foundation/C_CaracterSetConversions.h"
#include "foundation/widgets/CustomLabels.h"
#include "foundation/widgets/FltkTestSupport.h"
#include "geodesy/C_Earth.h"
#include "model/solar/C_Climate.h"
#include "model/solar/C_Country.h"
#include "screens/results/charts/C_YearHistogramWidget.h"
#include "screens/results/widgets/C_CoordinatesInputWidget.h"
#include "screens/results/widgets/C_ValueOutputWidget.h"
#include "screens/results/widgets/C_WorldMapWidget.h"
#include "support/EnglishAfterwards.h"
#include "support/AloneInNewProcess.h"
#include "support/CoordinatesTyping.h"
#include "foundation/I_StringsLocalizer.h"
#include "support/ReferenceTable.h"
#include "support/Screenshot.h"
#include "support/PointerActions.h"
#include "support/RealUserDialogs.h"
#include "support/ScriptedUserDialogs.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/fl_draw.H>

#include <locale>
#include <memory>
#include <sstream>
#include <valarray>
#include <vector>

namespace
{
std::vector<double> months(double first, double step)
{
    std::vector<double> values;
    for (int m = 0; m < 12; ++m)
        values.push_back(first + step * m);
    return values;
}

// Genève's monthly series, rounded as a designer would type them from the
// long-term means: horizontal global, beam and diffuse irradiation (kWh/m2)
// and air temperature (degrees C), January first.
const std::vector<double> GENEVA_GLOBAL = {35, 56, 101, 134, 163, 178, 188, 162, 115, 70, 38, 28};
const std::vector<double> GENEVA_BEAM = {16, 27, 54, 72, 89, 99, 112, 95, 65, 36, 17, 12};
const std::vector<double> GENEVA_DIFFUSE = {19, 29, 47, 62, 74, 79, 76, 67, 50, 34, 21, 16};
const std::vector<double> GENEVA_TEMPERATURE = {1.5, 2.6, 6.6, 10.2, 14.5, 18.3, 20.7, 20.0, 15.8, 11.1, 5.9, 2.4};
constexpr unsigned int SWITZERLAND = 65;
constexpr unsigned int OCEANIC = 5;
constexpr double GENEVA_LONGITUDE = 6.13;

// Genève-Cointrin (46.25 N, 6.13 E), in the temperate climate type (oceanic);
// other latitudes move it for the hemisphere cases.
C_MeteoStation makeStation(double offset, double latitudeDegrees = 46.25)
{
    C_MeteoStation station;
    station.setName("Gen\xE8ve");
    station.setComment("Relev\xE9s 1991-2010");
    station.setCountry(SWITZERLAND);
    station.setClimate(OCEANIC);
    station.setGMT_Offset(offset);
    Geo::C_GeoPoint point = station.getGeoPoint();
    point = std::valarray<double>{latitudeDegrees * M_PI / 180.0, GENEVA_LONGITUDE * M_PI / 180.0, 400.0};
    station.setGeoPoint(point);
    station.setGlobalInsolationData(GENEVA_GLOBAL, false);
    station.setDirectRadiationData(GENEVA_BEAM, false);
    station.setDiffuseRadiationData(GENEVA_DIFFUSE, false);
    station.setAirTemperatureData(GENEVA_TEMPERATURE, false);
    return station;
}

// The editor in a window, as the selector holds it; the owner records the
// station's global series each time the editor tells it of an edit.
struct HostedStation
{
    explicit HostedStation(const C_MeteoStation& initial) : m_Station(initial)
    {
        m_Window.reset(new Fl_Double_Window(0, 0, 990, 550, "Meteo station"));
        m_Editor = new C_MeteoStationIhm();
        m_Window->end();
        m_Editor->callback(&HostedStation::notified, this);
        m_Editor->setObject(&m_Station);
    }
    static void notified(Fl_Widget*, void* data)
    {
        auto* self = static_cast<HostedStation*>(data);
        self->m_Notified.push_back(self->m_Station.getGlobalInsolationData());
    }
    void typeName(const std::string& name)
    {
        m_Editor->m_NameInput->setValue(name);
        m_Editor->m_NameInput->do_callback();
    }
    C_MeteoStation m_Station;
    std::unique_ptr<Fl_Double_Window> m_Window;
    C_MeteoStationIhm* m_Editor;
    std::vector<std::vector<double>> m_Notified;
};

class MeteoStationIhm : public ::testing::Test
{
protected:
    MeteoStationIhm() { init_custom_labels(); } // as start-up does: the tab titles' label type
    TestSupport::ScriptedUserDialogs m_Dialogs;
};

TEST_F(MeteoStationIhm, ConstructionShowsTheDefaultItemsAndTheFirstSeries)
{
    C_MeteoStationIhm editor;
    EXPECT_EQ(editor.w(), 990);
    EXPECT_EQ(editor.h(), 550);
    EXPECT_FALSE(editor.hasObject());
    EXPECT_EQ(editor.m_TimeOffsetChoice->size() - 1, 27);
    EXPECT_EQ(editor.m_TimeOffsetChoice->value(), 13);
    EXPECT_EQ(editor.m_CountryChoice->value(), 66);
    EXPECT_EQ(editor.m_ClimateChoice->value(), 4);
    EXPECT_EQ(editor.m_CountryChoice->size() - 1, static_cast<int>(C_Country::getCountryNamesList().size()));
    EXPECT_EQ(editor.m_ClimateChoice->size() - 1, static_cast<int>(C_Climate::getClimateNamesList().size()));
    EXPECT_TRUE(editor.typeChoice()->visible());
    EXPECT_EQ(editor.typeChoice()->y(), 100);
    EXPECT_EQ(editor.m_Tabs->value(), editor.m_LocationPage);
    EXPECT_EQ(editor.m_SeriesButtons[0]->value(), 1);
    EXPECT_TRUE(editor.m_Histograms[0]->visible());
    for (int i = 1; i < C_MeteoStationIhm::SERIES_COUNT; ++i)
    {
        EXPECT_EQ(editor.m_SeriesButtons[i]->value(), 0) << i;
        EXPECT_FALSE(editor.m_Histograms[i]->visible()) << i;
    }
    EXPECT_EQ(editor.m_GlobalTotal->getPrecision(), 0);
    EXPECT_EQ(editor.m_LoadButton->getLabel(), "Load");
    EXPECT_EQ(editor.m_Histograms[1]->getBarColor(), 88u);
    EXPECT_EQ(editor.m_Histograms[2]->getBarColor(), 95u);
    EXPECT_EQ(editor.m_Histograms[6]->getBarColor(), 216u);
}

TEST_F(MeteoStationIhm, TheTimeOffsetItemsReadUtcAndTheHour)
{
    C_MeteoStationIhm editor;
    const struct
    {
        int item;
        const char* text;
    } cases[] = {{0, "UTC -12"}, {11, "UTC -1"}, {12, "UTC "}, {13, "UTC +1"}, {26, "UTC +14"}};
    for (const auto& c : cases)
        EXPECT_EQ(editor.m_TimeOffsetChoice->getItemText(c.item), c.text) << c.item;
}

TEST_F(MeteoStationIhm, AStoredOffsetShowsTheItemOfItsWholeHours)
{
    const struct
    {
        double offset;
        int item;
    } cases[] = {{-12.0, 0}, {0.0, 12}, {14.0, 26}, {5.5, 17}, {-3.5, 9}, {5.75, 17}, {-0.5, 12}};
    for (const auto& c : cases)
    {
        HostedStation hosted(makeStation(c.offset));
        EXPECT_EQ(hosted.m_Editor->m_TimeOffsetChoice->value(), c.item) << c.offset;
    }
}

TEST_F(MeteoStationIhm, AHalfOrQuarterHourOffsetSurvivesEditingTheNameAndApplying)
{
    for (double offset : {5.5, -3.5, 5.75, 9.5, -9.5})
    {
        HostedStation hosted(makeStation(offset));
        hosted.typeName("Bombay");
        EXPECT_EQ(hosted.m_Station.getName(), "Bombay");
        EXPECT_DOUBLE_EQ(hosted.m_Station.getGMT_Offset(), offset);
        hosted.typeName("Bombay Santacruz"); // a second apply, after the widgets were shown again
        EXPECT_DOUBLE_EQ(hosted.m_Station.getGMT_Offset(), offset);
        EXPECT_EQ(hosted.m_Notified.size(), 2u);
    }
}

TEST_F(MeteoStationIhm, ChoosingAnHourStoresThatWholeHour)
{
    HostedStation hosted(makeStation(5.5));
    hosted.m_Editor->m_TimeOffsetChoice->value(19);
    hosted.m_Editor->m_TimeOffsetChoice->do_callback();
    EXPECT_DOUBLE_EQ(hosted.m_Station.getGMT_Offset(), 7.0);
    hosted.m_Editor->m_TimeOffsetChoice->value(0);
    hosted.m_Editor->m_TimeOffsetChoice->do_callback();
    EXPECT_DOUBLE_EQ(hosted.m_Station.getGMT_Offset(), -12.0);
    EXPECT_EQ(hosted.m_Notified.size(), 2u);
}

TEST_F(MeteoStationIhm, NoOffsetItemChosenWritesNothing)
{
    // An offset outside the list shows no item; an apply keeps it (never -13).
    HostedStation hosted(makeStation(20.0));
    EXPECT_EQ(hosted.m_Editor->m_TimeOffsetChoice->value(), -1);
    hosted.typeName("Far east");
    EXPECT_DOUBLE_EQ(hosted.m_Station.getGMT_Offset(), 20.0);

    HostedStation cleared(makeStation(2.0));
    cleared.m_Editor->m_TimeOffsetChoice->value(static_cast<const Fl_Menu_Item*>(nullptr));
    cleared.typeName("Cleared");
    EXPECT_DOUBLE_EQ(cleared.m_Station.getGMT_Offset(), 2.0);
}

TEST_F(MeteoStationIhm, TheCommentIsAppliedWithTheNextApply)
{
    HostedStation hosted(makeStation(1.0));
    EXPECT_EQ(hosted.m_Editor->m_CommentInput->getValue(), "Relev\xE9s 1991-2010");
    EXPECT_EQ(hosted.m_Editor->m_NameInput->getValue(), "Gen\xE8ve");
    hosted.m_Editor->m_CommentInput->setValue("Nouvelle s\xE9rie");
    EXPECT_EQ(hosted.m_Station.getComment(), "Relev\xE9s 1991-2010");
    hosted.typeName("Gen\xE8ve Cointrin");
    EXPECT_EQ(hosted.m_Station.getComment(), "Nouvelle s\xE9rie");
    EXPECT_EQ(hosted.m_Station.getName(), "Gen\xE8ve Cointrin");
}

TEST_F(MeteoStationIhm, TheYearlyTotalsAreTheSumsOfTheMonths)
{
    HostedStation hosted(makeStation(1.0));
    // Genève's twelve months, added by hand.
    EXPECT_DOUBLE_EQ(hosted.m_Editor->m_GlobalTotal->getValue(), 1268.0);
    EXPECT_DOUBLE_EQ(hosted.m_Editor->m_DirectTotal->getValue(), 694.0);
    EXPECT_DOUBLE_EQ(hosted.m_Editor->m_DiffuseTotal->getValue(), 574.0);

    HostedStation emptyHost{C_MeteoStation()}; // a new station: no radiation yet
    EXPECT_DOUBLE_EQ(emptyHost.m_Editor->m_GlobalTotal->getValue(), 0.0);
    EXPECT_DOUBLE_EQ(emptyHost.m_Editor->m_DirectTotal->getValue(), 0.0);
    EXPECT_DOUBLE_EQ(emptyHost.m_Editor->m_DiffuseTotal->getValue(), 0.0);
}

TEST_F(MeteoStationIhm, AnEditedHistogramReachesItsSeries)
{
    HostedStation hosted(makeStation(1.0));
    EXPECT_EQ(hosted.m_Editor->m_Histograms[5]->getValues(), GENEVA_TEMPERATURE);
    hosted.m_Editor->m_Histograms[1]->setValues(months(50.0, 1.0));
    hosted.m_Editor->m_Histograms[1]->do_callback();
    EXPECT_EQ(hosted.m_Station.getGlobalInsolationData(), months(50.0, 1.0));
    EXPECT_DOUBLE_EQ(hosted.m_Editor->m_GlobalTotal->getValue(), 12 * 50.0 + 66 * 1.0);
    EXPECT_EQ(hosted.m_Station.getAirTemperatureData(), GENEVA_TEMPERATURE);
}

int otherClimateItem(const C_MeteoStation& station)
{
    const std::vector<std::string>& names = C_Climate::getClimateNamesList();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] != station.getClimate().getName())
            return static_cast<int>(i);
    return -1;
}

TEST_F(MeteoStationIhm, AnsweringNoChangesTheClimateAndKeepsTheSeries)
{
    HostedStation hosted(makeStation(1.0));
    const int item = otherClimateItem(hosted.m_Station);
    ASSERT_GE(item, 0);
    m_Dialogs.answerChoice(1);
    hosted.m_Editor->m_ClimateChoice->value(item);
    hosted.m_Editor->m_ClimateChoice->do_callback();
    ASSERT_EQ(m_Dialogs.m_Choices.size(), 1u);
    EXPECT_EQ(m_Dialogs.m_Choices[0], hosted.m_Editor->getString("LABEL_CHANGE_METEO_FROM_CLIMATE"));
    EXPECT_EQ(hosted.m_Station.getClimate().getName(), C_Climate::getClimateNamesList()[item]);
    EXPECT_EQ(hosted.m_Station.getGlobalInsolationData(), GENEVA_GLOBAL);
    EXPECT_EQ(hosted.m_Station.getAirTemperatureData(), GENEVA_TEMPERATURE);
    EXPECT_EQ(hosted.m_Notified.size(), 1u);
}

// A designer at the keyboard, typing on without waiting for what a key
// brings up: one key a turn of FLTK's loop, each to the window X gives it to
// (an open menu or a question that holds the grab, else a question up, else
// the editor's window). The designer waits only while a menu that has taken
// its item still holds the grab, which takes no key: the next key goes to
// the window that has the keyboard once the menu's loop ends. Once every key
// is typed, a question still up is clicked on its button labelled clicked.
class TypingDesigner
{
public:
    struct Key
    {
        int keysym;
        std::string text;
        // Not null: the key is typed again, a turn each, until this widget
        // has the keyboard (Tab from field to field).
        Fl_Widget* until = nullptr;
    };

    TypingDesigner(Fl_Window& window, std::vector<Key> keys, std::string clicked, std::string screenshot)
        : m_Window(window), m_Keys(std::move(keys)), m_Clicked(std::move(clicked)), m_Screenshot(std::move(screenshot))
    {
        Fl::add_timeout(0.0, &TypingDesigner::turn, this);
    }
    ~TypingDesigner() { Fl::remove_timeout(&TypingDesigner::turn, this); }

    // Runs FLTK's loop until the designer is done (a bounded count of turns).
    void runUntilDone()
    {
        for (int i = 0; i < 2000 && !m_Done; ++i)
            Fl::wait(0.01);
    }

    bool m_Done = false;
    // Whether a question was up once every key was typed, and its message.
    bool m_QuestionUpAfterTyping = false;

private:
    static void turn(void* self)
    {
        TypingDesigner& d = *static_cast<TypingDesigner*>(self);
        if (d.m_Done)
            return;
        // The next turn is asked first: a key may open a menu or a question,
        // whose own loop turns while this key is handled.
        Fl::repeat_timeout(0.01, &TypingDesigner::turn, self);
        // A menu that has taken its item holds the grab until its own loop
        // ends, though it is no longer the window X gives keys to: the key
        // waits for the window that has the keyboard next.
        if (Fl::grab() != nullptr && Fl::modal() != Fl::grab())
            return;
        if (d.m_Next < d.m_Keys.size())
        {
            const Key key = d.m_Keys[d.m_Next];
            if (key.until == nullptr || Fl::focus() == key.until || ++d.m_Repeats > 20)
            {
                ++d.m_Next;
                d.m_Repeats = 0;
                if (key.until != nullptr)
                    return;
            }
            Fl_Window* target = Fl::grab() != nullptr ? Fl::grab() : Fl::modal() != nullptr ? Fl::modal() : &d.m_Window;
            FltkTest::withKeyEvent(key.keysym, key.text, 0, [target] { return Fl::handle(FL_KEYBOARD, target); });
            return;
        }
        d.m_Done = true;
        Fl_Window* question = Fl::modal();
        d.m_QuestionUpAfterTyping = question != nullptr && question->shown();
        if (!d.m_QuestionUpAfterTyping)
            return;
        TestSupport::writeScreenshot(*question, d.m_Screenshot);
        for (int i = 0; i < question->children(); ++i)
        {
            Fl_Widget& button = *question->child(i);
            if (dynamic_cast<Fl_Button*>(&button) != nullptr && button.label() != nullptr &&
                C_CaracterSetConversions::LocalToLatin1(button.label()) == d.m_Clicked)
                TestSupport::leftClick(*question, button.x() + button.w() / 2, button.y() + button.h() / 2);
        }
    }

    Fl_Window& m_Window;
    std::vector<Key> m_Keys;
    std::string m_Clicked;
    std::string m_Screenshot;
    std::size_t m_Next = 0;
    int m_Repeats = 0;
};

// The designer types the station's name, Tabs to the climate, opens it with
// space, takes the next climate with Down and Return, waits while the menu
// that took it still holds the grab, then types on without waiting for the
// question: Tab to the comment, its text with a space, the Return that ends
// its line. The question the climate asks, in the program's own message
// window, takes none of those keys: it is still up once they are typed,
// only a click answers it ("No": the station keeps its series), and the keys
// reach the comment as typed.
TEST_F(MeteoStationIhm, TheClimateQuestionTakesNoKeyTypedOn)
{
    // Whether the menu's grab takes the X keyboard from the editor's window
    // depends on the windows that earlier tests of the process showed and
    // closed: the test runs in a new process of its own.
    if (!TestSupport::runningAloneInNewProcess())
        return TestSupport::runAloneInNewProcess();
    const TestSupport::EnglishAfterwards back;
    for (const char* language : {"English", "Francais"})
    {
        SCOPED_TRACE(language);
        I_StringsLocalizer::setLanguage(language);
        HostedStation hosted(makeStation(1.0));
        const TestSupport::RealUserDialogs realDialogs;
        FltkTest::showAndWait(*hosted.m_Window);
        UserDialogs::setMainWindow(hosted.m_Window.get());
        const std::string before = hosted.m_Station.getClimate().getName();
        const int chosen = hosted.m_Editor->m_ClimateChoice->value() + 1;
        ASSERT_LT(chosen, static_cast<int>(C_Climate::getClimateNamesList().size()));

        std::vector<TypingDesigner::Key> keys;
        for (char c : std::string("Lyon"))
            keys.push_back({c, std::string(1, c)});
        const std::vector<TypingDesigner::Key> choose = {
            {FL_Tab, "", hosted.m_Editor->m_ClimateChoice}, {' ', " "}, {FL_Down, ""}, {FL_Enter, "\r"}};
        keys.insert(keys.end(), choose.begin(), choose.end());
        keys.push_back({FL_Tab, ""});
        for (char c : std::string("Saint Geoirs"))
            keys.push_back({c, std::string(1, c)});
        keys.push_back({FL_Enter, "\r"});

        // The name typed over the one shown, selected whole.
        Fl::focus(hosted.m_Editor->m_NameInput);
        hosted.m_Editor->m_NameInput->position(0, hosted.m_Editor->m_NameInput->size());
        TypingDesigner designer(*hosted.m_Window, keys, hosted.m_Editor->getString("LABEL_NO"),
                                std::string("MeteoStationIhm_ClimateQuestion_") + language);
        designer.runUntilDone();
        FltkTest::settle();

        EXPECT_TRUE(designer.m_Done);
        EXPECT_TRUE(designer.m_QuestionUpAfterTyping) << "no key typed on answered the question";
        EXPECT_EQ(Fl::modal(), nullptr) << "the click answered it";
        EXPECT_EQ(hosted.m_Station.getClimate().getName(), C_Climate::getClimateNamesList()[chosen]);
        EXPECT_NE(hosted.m_Station.getClimate().getName(), before);
        EXPECT_EQ(hosted.m_Station.getGlobalInsolationData(), GENEVA_GLOBAL) << "No keeps the series";
        EXPECT_STREQ(hosted.m_Editor->m_NameInput->value(), "Lyon");
        EXPECT_STREQ(hosted.m_Editor->m_CommentInput->value(), "Saint Geoirs\n");
        EXPECT_EQ(Fl::focus(), hosted.m_Editor->m_CommentInput);
        UserDialogs::setMainWindow(nullptr);
        hosted.m_Window->hide();
    }
}

TEST_F(MeteoStationIhm, AnsweringYesCopiesTheClimateSeriesBeforeTheOwnerIsTold)
{
    const struct
    {
        double latitude;
        int shift; // month m takes the climate's month (m + shift) mod 12
    } cases[] = {{45.0, 0}, {0.0, 0}, {-20.0, 6}};
    for (const auto& c : cases)
    {
        HostedStation hosted(makeStation(1.0, c.latitude));
        const int item = otherClimateItem(hosted.m_Station);
        C_Climate climate;
        climate.setCode(C_Climate::getCodeFromName(C_CaracterSetConversions::Latin1ToLocal(C_Climate::getClimateNamesList()[item])));
        const std::vector<double>& global = climate.getGlobalInsolationData();
        ASSERT_EQ(global.size(), 12u);
        m_Dialogs.answerChoice(0);
        hosted.m_Editor->m_ClimateChoice->value(item);
        hosted.m_Editor->m_ClimateChoice->do_callback();

        // The owner is told once, with the copied series: what it takes from
        // the station then is complete.
        ASSERT_EQ(hosted.m_Notified.size(), 1u) << c.latitude;
        EXPECT_EQ(hosted.m_Notified[0], hosted.m_Station.getGlobalInsolationData()) << c.latitude;
        EXPECT_NE(hosted.m_Notified[0], months(40.0, 10.0)) << c.latitude;
        for (int m = 0; m < 12; ++m)
        {
            EXPECT_DOUBLE_EQ(hosted.m_Station.getGlobalInsolationData()[m], global[(m + c.shift) % 12]) << c.latitude;
            EXPECT_DOUBLE_EQ(hosted.m_Station.getAirTemperatureData()[m],
                             climate.getAirTemperatureData()[(m + c.shift) % 12]);
        }
        // The histograms show the copied series at once.
        EXPECT_EQ(hosted.m_Editor->m_Histograms[1]->getValues(), hosted.m_Station.getGlobalInsolationData());
    }
}

TEST_F(MeteoStationIhm, ASeriesButtonShowsItsHistogramOnlyEvenWhenLocked)
{
    HostedStation hosted(makeStation(1.0));
    FltkTest::showAndWait(*hosted.m_Window);
    hosted.m_Editor->lockEdition();
    hosted.m_Editor->m_Tabs->value(hosted.m_Editor->m_DataPage);
    for (int chosen : {3, 6, 0})
    {
        Fl::focus(hosted.m_Editor->m_SeriesButtons[chosen]);
        hosted.m_Editor->m_SeriesButtons[chosen]->do_callback();
        for (int i = 0; i < C_MeteoStationIhm::SERIES_COUNT; ++i)
        {
            EXPECT_EQ(hosted.m_Editor->m_SeriesButtons[i]->value(), i == chosen ? 1 : 0) << chosen << " " << i;
            EXPECT_EQ(hosted.m_Editor->m_Histograms[i]->visible() != 0, i == chosen) << chosen << " " << i;
        }
    }
    Fl::focus(hosted.m_Editor->m_SeriesButtons[1]);
    hosted.m_Editor->m_SeriesButtons[1]->do_callback();
    FltkTest::settle();
    TestSupport::writeScreenshot(*hosted.m_Window, "MeteoStationIhm_data");
    hosted.m_Window->hide();
}

const double DEG = M_PI / 180.0;

// Whether the window shows the map's red cross around (x, y): the map is an
// equirectangular 600 x 300 image inside a 3-pixel frame, so a position maps
// to column (lon + 180) / 360 * 600 and row (90 - lat) / 180 * 300.
bool redCrossAt(Fl_Window& window, const C_WorldMapWidget& map, double latDeg, double lonDeg)
{
    const int cx = map.x() + 3 + static_cast<int>((lonDeg + 180.0) / 360.0 * 600.0);
    const int cy = map.y() + 3 + static_cast<int>((90.0 - latDeg) / 180.0 * 300.0);
    window.make_current();
    const int size = 5;
    std::unique_ptr<uchar[]> pixels(fl_read_image(nullptr, cx - 2, cy - 2, size, size));
    int red = 0;
    for (int i = 0; i < size * size; ++i)
    {
        const uchar* p = &pixels[3 * i];
        if (p[0] > 200 && p[1] < 60 && p[2] < 60)
            ++red;
    }
    return red >= 5; // the centre row and column of the cross
}

TEST_F(MeteoStationIhm, ThePositionInputAndTheMapLieWhereTheEditorPlacesThem)
{
    HostedStation hosted(makeStation(1.0));
    C_MeteoStationIhm& editor = *hosted.m_Editor;
    EXPECT_EQ(editor.m_CoordinatesInput->parent(), editor.m_LocationPage);
    EXPECT_EQ(editor.m_CoordinatesInput->x(), 280);
    EXPECT_EQ(editor.m_CoordinatesInput->y(), 355);
    EXPECT_EQ(editor.m_CoordinatesInput->w(), 435);
    EXPECT_EQ(editor.m_CoordinatesInput->h(), 115);
    EXPECT_EQ(editor.m_CoordinatesInput->latitudeInput().y(), 355);
    EXPECT_TRUE(editor.m_CoordinatesInput->isAltitudeEditable());
    EXPECT_EQ(editor.m_WorldMap->parent(), editor.m_LocationPage);
    EXPECT_EQ(editor.m_WorldMap->x(), 380);
    EXPECT_EQ(editor.m_WorldMap->y(), 40);
    EXPECT_EQ(editor.m_WorldMap->w(), 606);
    EXPECT_EQ(editor.m_WorldMap->h(), 306);
}

TEST_F(MeteoStationIhm, TheStationsPositionIsShownAndMarked)
{
    HostedStation hosted(makeStation(1.0, -33.9));
    const Geo::C_GeoPoint& shown = hosted.m_Editor->m_CoordinatesInput->getGeoPoint();
    EXPECT_DOUBLE_EQ(shown.get_Lat(), -33.9 * DEG);
    EXPECT_DOUBLE_EQ(shown.get_Lon(), GENEVA_LONGITUDE * DEG);
    EXPECT_DOUBLE_EQ(shown.get_Alt(), 400.0);
    EXPECT_EQ(hosted.m_Editor->m_WorldMap->getGeoPoint(), &shown);
    FltkTest::showAndWait(*hosted.m_Window);
    EXPECT_TRUE(redCrossAt(*hosted.m_Window, *hosted.m_Editor->m_WorldMap, -33.9, GENEVA_LONGITUDE));
    hosted.m_Window->hide();
}

TEST_F(MeteoStationIhm, ATypedPositionIsAppliedAtOnceAndTheMarkerFollows)
{
    const struct
    {
        double lat;
        double lon;
    } cases[] = {{64.13, -21.9}, {-33.92, 18.42}, {35.68, 139.69}};
    for (const auto& c : cases)
    {
        HostedStation hosted(makeStation(5.5));
        C_CoordinatesInputWidget& input = *hosted.m_Editor->m_CoordinatesInput;
        input.latitudeInput().setLat(c.lat * DEG);
        input.longitudeInput().setLon(c.lon * DEG);
        input.latitudeInput().do_callback();

        EXPECT_NEAR(hosted.m_Station.getGeoPoint().get_Lat(), c.lat * DEG, 1e-12) << c.lat;
        EXPECT_NEAR(hosted.m_Station.getGeoPoint().get_Lon(), c.lon * DEG, 1e-12) << c.lon;
        EXPECT_DOUBLE_EQ(hosted.m_Station.getGeoPoint().get_Alt(), 400.0);
        EXPECT_EQ(hosted.m_Notified.size(), 1u) << "the owner is told of the new position";
        // The other fields are applied as they stand: the half-hour offset stays.
        EXPECT_DOUBLE_EQ(hosted.m_Station.getGMT_Offset(), 5.5);
        EXPECT_EQ(hosted.m_Station.getName(), "Gen\xE8ve");

        const Geo::C_GeoPoint* marked = hosted.m_Editor->m_WorldMap->getGeoPoint();
        ASSERT_NE(marked, nullptr);
        EXPECT_NEAR(marked->get_Lat(), c.lat * DEG, 1e-12);
        EXPECT_NEAR(marked->get_Lon(), c.lon * DEG, 1e-12);
        FltkTest::showAndWait(*hosted.m_Window);
        EXPECT_TRUE(redCrossAt(*hosted.m_Window, *hosted.m_Editor->m_WorldMap, c.lat, c.lon)) << c.lat;
        EXPECT_FALSE(redCrossAt(*hosted.m_Window, *hosted.m_Editor->m_WorldMap, 46.25, GENEVA_LONGITUDE))
            << "old mark gone";
        hosted.m_Window->hide();
    }
}

TEST_F(MeteoStationIhm, ATypedAltitudeIsApplied)
{
    HostedStation hosted(makeStation(1.0));
    C_CoordinatesInputWidget& input = *hosted.m_Editor->m_CoordinatesInput;
    input.altitudeInput().setValue(1250.0);
    input.altitudeInput().do_callback();
    EXPECT_DOUBLE_EQ(hosted.m_Station.getGeoPoint().get_Alt(), 1250.0); // no geoid in the default Earth model
    EXPECT_DOUBLE_EQ(hosted.m_Station.getGeoPoint().get_Lat(), 46.25 * DEG);
    EXPECT_EQ(hosted.m_Notified.size(), 1u);
}

// A position typed key by key through the window moves the station once, when
// the field is left, to the value typed; a value outside its range is told
// and the station stays where it was.
TEST_F(MeteoStationIhm, APositionTypedIsJudgedWhenItsFieldIsLeft)
{
    Geo::C_Earth earth; // the default Earth model, made as start-up makes it: no geoid
    HostedStation hosted(makeStation(1.0));
    CoordinatesTyping::typeEveryCase(
        *hosted.m_Editor->m_CoordinatesInput,
        [&hosted](double lat, double lon, double altitude) {
            Geo::C_GeoPoint point = hosted.m_Station.getGeoPoint();
            point = std::valarray<double>{lat * DEG, lon * DEG, altitude};
            hosted.m_Station.setGeoPoint(point);
            hosted.m_Editor->updateWidgetsFromObject();
        },
        [&hosted] { return hosted.m_Station.getGeoPoint(); }, [&hosted] { return hosted.m_Notified.size(); },
        m_Dialogs.m_Alerts);
}

TEST_F(MeteoStationIhm, TheLockActsOnTheInputsAndTheFileButtons)
{
    HostedStation hosted(makeStation(1.0));
    C_MeteoStationIhm& editor = *hosted.m_Editor;
    editor.lockEdition();
    const std::vector<Fl_Widget*> inputs = {editor.m_NameInput,        editor.m_CountryChoice, editor.typeChoice(),
                                            editor.m_CommentInput,     editor.m_TimeOffsetChoice,
                                            editor.m_ClimateChoice,    editor.m_CoordinatesInput};
    for (Fl_Widget* input : inputs)
        EXPECT_TRUE(EditorTest::locked(input));
    for (auto* histogram : editor.m_Histograms)
        EXPECT_FALSE(histogram->active());
    for (auto* button : editor.m_SeriesButtons)
        EXPECT_TRUE(button->active());
    EXPECT_FALSE(editor.m_LoadButton->visible());
    EXPECT_FALSE(editor.m_SaveButton->visible());
    editor.unlockEdition();
    for (Fl_Widget* input : inputs)
        EXPECT_FALSE(EditorTest::locked(input));
    EXPECT_TRUE(editor.m_LoadButton->visible());
    FltkTest::showAndWait(*hosted.m_Window);
    TestSupport::writeScreenshot(*hosted.m_Window, "MeteoStationIhm");
    hosted.m_Window->hide();
}

// The dialogs of the test, which also note what the chart draws whenever a
// message is up.
class ChartWatchingDialogs : public TestSupport::ScriptedUserDialogs
{
public:
    explicit ChartWatchingDialogs(C_YearHistogramWidget& chart) : m_Chart(chart) {}
    void alert(const std::string& message, const std::string& button) override
    {
        m_DrawnWhileTold.push_back(m_Chart.getValues());
        TestSupport::ScriptedUserDialogs::alert(message, button);
    }
    std::vector<std::vector<double>> m_DrawnWhileTold;

private:
    C_YearHistogramWidget& m_Chart;
};

// The monthly values editor of a series, typed in key by key through the
// window: every key stays as typed, as in every value field; at Ok every
// month its range holds is kept, every month it refuses, or whose text is no
// number, keeps the value it had and is named, all of them in one message;
// the chart never draws a refused value, not even while the message is up.
TEST_F(MeteoStationIhm, TheMonthlyEditorKeepsEveryAcceptedMonthAndNamesEveryRefusedOneAtOnce)
{
    C_MeteoStation station = makeStation(1.0);
    const std::vector<double> before = months(0.30, 0.01);
    station.setSolarFractionData(before, false);
    HostedStation hosted(station);
    FltkTest::showAndWait(*hosted.m_Window);
    hosted.m_Editor->m_Tabs->value(hosted.m_Editor->m_DataPage);
    C_YearHistogramWidget& fractions = *hosted.m_Editor->m_Histograms[0];
    ChartWatchingDialogs dialogs(fractions);
    fractions.openEditor();
    FltkTest::settle();

    const struct
    {
        unsigned month;
        const char* keys;
        const char* shown;
    } typed[] = {{0, "9990.5", "9990.5"}, {1, "0.6", "0.6"},   {2, "1.5", "1.5"},     {3, "92.4", "92.4"},
                 {4, "0.5", "0.5"},       {5, "0--.7..", "0--.7.."}, {6, "0.-3", "0.-3"}, {7, "0.4e1", "0.4e1"},
                 {8, ".5.5", ".5.5"}};
    for (const auto& t : typed)
    {
        SCOPED_TRACE(t.keys);
        Widget<Fl_Value_Input>& input = fractions.inputOfMonth(t.month);
        Fl::focus(&input.input);
        input.input.position(0, input.input.size());
        FltkTest::pressKeysInWindow(*hosted.m_Window, std::string(t.keys) + "\t");
        FltkTest::settle();
        EXPECT_EQ(std::string(input.input.value()), t.shown);
    }
    EXPECT_TRUE(dialogs.m_Alerts.empty()) << "the months are judged together, at Ok";
    EXPECT_EQ(hosted.m_Station.getSolarFractionData(), before);
    TestSupport::writeScreenshot(*hosted.m_Window, "meteo-station-monthly-fractions-typed");

    fractions.onEditOk();
    FltkTest::settle();
    std::vector<double> kept = before;
    kept[1] = 0.6;
    kept[4] = 0.5;
    ASSERT_EQ(dialogs.m_Alerts.size(), 1u) << "every refused month in one message";
    const std::string& told = dialogs.m_Alerts[0];
    const std::string series = hosted.m_Editor->getString("LABEL_SOLARFRACTION");
    for (const char* refused : {", January: 9990.5 is refused, the value must lie between 0 and 1.",
                                ", March: 1.5 is refused, the value must lie between 0 and 1.",
                                ", April: 92.4 is refused, the value must lie between 0 and 1.",
                                // No key is dropped into another number.
                                ", June: 0--.7.. is refused, it is not a number",
                                ", July: 0.-3 is refused, it is not a number",
                                ", August: 0.4e1 is refused, it is not a number",
                                ", September: .5.5 is refused, it is not a number"})
        EXPECT_NE(told.find(series + refused), std::string::npos) << told;
    for (const char* accepted : {"February", "May"})
        EXPECT_EQ(told.find(accepted), std::string::npos) << told;
    EXPECT_EQ(hosted.m_Station.getSolarFractionData(), kept);
    EXPECT_EQ(fractions.getValues(), kept);
    ASSERT_EQ(dialogs.m_DrawnWhileTold.size(), 1u);
    EXPECT_EQ(dialogs.m_DrawnWhileTold[0], kept) << "no refused value drawn while the message is up";
    EXPECT_FALSE(fractions.isEditing());
    TestSupport::writeScreenshot(*hosted.m_Window, "meteo-station-monthly-fractions-kept");
}

// The months of each series read their range and scale from the series'
// entry in the one table of values, the entry the station's load bounds the
// series to: the largest value it keeps is taken as typed, what lies just
// above it is refused.
TEST_F(MeteoStationIhm, EachSeriesMonthsReadTheirEntryOfTheTable)
{
    using namespace ValueFields;
    HostedStation hosted(makeStation(1.0));
    FltkTest::showAndWait(*hosted.m_Window);
    hosted.m_Editor->m_Tabs->value(hosted.m_Editor->m_DataPage);
    const C_ValueField* const entries[C_MeteoStationIhm::SERIES_COUNT] = {
        &STATION_SOLAR_FRACTION, &STATION_GLOBAL,          &STATION_DIRECT,    &STATION_DIFFUSE,
        &STATION_LINKE,          &STATION_AIR_TEMPERATURE, &STATION_WIND_SPEED};
    for (int i = 0; i < C_MeteoStationIhm::SERIES_COUNT; ++i)
    {
        SCOPED_TRACE(entries[i]->m_LabelKey);
        C_YearHistogramWidget& chart = *hosted.m_Editor->m_Histograms[i];
        EXPECT_EQ(chart.monthsEntry(), entries[i]);
        for (int other = 0; other < C_MeteoStationIhm::SERIES_COUNT; ++other)
            if (other == i)
                hosted.m_Editor->m_Histograms[other]->show();
            else
                hosted.m_Editor->m_Histograms[other]->hide();
        const double greatest = entries[i]->m_Range.m_High * entries[i]->m_ShownScale;
        for (const double typed : {greatest * 1.01, greatest})
        {
            m_Dialogs.m_Alerts.clear();
            chart.openEditor();
            FltkTest::settle();
            Widget<Fl_Value_Input>& may = chart.inputOfMonth(4);
            Fl::focus(&may.input);
            may.input.position(0, may.input.size());
            std::ostringstream keys;
            keys.imbue(std::locale::classic());
            keys << typed << "\t";
            FltkTest::pressKeysInWindow(*hosted.m_Window, keys.str());
            chart.onEditOk();
            EXPECT_EQ(m_Dialogs.m_Alerts.size(), typed > greatest ? 1u : 0u) << keys.str();
        }
        EXPECT_DOUBLE_EQ(chart.getValues()[4], greatest);
    }
}

// A station filled from the "Mountain" climate's defaults at 45 N holds a
// December day of 2,990 Wh/m2 against a cloudless day of 1,992: the editor
// names the months above the cloudless sky of the station's place, on both
// pages, in the screen's language; the months are those of the independent
// computation (tests/reference/solar/cloudless_bounds_reference.py), for the
// same defaults at 45 S. Months typed back below it take the notice away.
TEST_F(MeteoStationIhm, MonthsAboveTheCloudlessSkyAreNamed)
{
    const TestSupport::ReferenceTable reference("solar/cloudless_bounds_reference.tsv");
    const char* const monthKeys[12] = {"LABEL_JANUARY", "LABEL_FEBRUARY", "LABEL_MARCH",     "LABEL_APRIL",
                                       "LABEL_MAY",     "LABEL_JUNE",     "LABEL_JULY",      "LABEL_AUGUST",
                                       "LABEL_SEPTEMBER", "LABEL_OCTOBER", "LABEL_NOVEMBER", "LABEL_DECEMBER"};
    const unsigned int mountain = 4;
    for (const double latitude : {45.0, -45.0})
    {
        SCOPED_TRACE(latitude);
        C_MeteoStation station = makeStation(0.0, latitude);
        Geo::C_GeoPoint point = station.getGeoPoint();
        point = std::valarray<double>{latitude * M_PI / 180.0, 0.0, 0.0};
        station.setGeoPoint(point);
        // Geneva's months, six months on in the south.
        station.setGlobalInsolationData(GENEVA_GLOBAL, latitude < 0.0);
        const std::vector<double> geneva = station.getGlobalInsolationData();
        HostedStation hosted(station);
        C_MeteoStationIhm& editor = *hosted.m_Editor;
        EXPECT_FALSE(editor.m_AboveClearSkyNotice->visible()); // Geneva's own months

        const std::vector<std::string>& climates = C_Climate::getClimateNamesList();
        int item = 0;
        while (item < static_cast<int>(climates.size()) &&
               C_Climate::getCodeFromName(C_CaracterSetConversions::Latin1ToLocal(climates[item])) != mountain)
            ++item;
        m_Dialogs.answerChoice(0);
        editor.m_ClimateChoice->value(item);
        editor.m_ClimateChoice->do_callback();
        ASSERT_EQ(hosted.m_Station.getClimate().getCode(), mountain);
        std::string months;
        for (std::size_t row = 0; row < reference.size(); ++row)
            if (reference(row, "climate") == mountain && reference(row, "latitude") == latitude &&
                reference(row, "above") != 0.0)
                months += (months.empty() ? "" : ", ") + editor.getString(monthKeys[static_cast<int>(reference(row, "month"))]);
        ASSERT_FALSE(months.empty());
        EXPECT_TRUE(editor.m_AboveClearSkyNotice->visible());
        EXPECT_EQ(editor.m_AboveClearSkyNotice->getLabel().substr(0, months.size() + 1), months + ":");
        if (latitude > 0.0)
        {
            FltkTest::showAndWait(*hosted.m_Window);
            TestSupport::writeScreenshot(*hosted.m_Window, "meteo-station-above-the-cloudless-sky");
            editor.m_Tabs->value(editor.m_DataPage);
            TestSupport::writeScreenshot(*hosted.m_Window, "meteo-station-above-the-cloudless-sky-data");
            const TestSupport::InLanguage french("Francais");
            const std::string first = editor.getString(monthKeys[0]) + ", ";
            EXPECT_EQ(editor.m_AboveClearSkyNotice->getLabel().substr(0, first.size()), first);
            EXPECT_NE(editor.m_AboveClearSkyNotice->getLabel().find("sans nuage"), std::string::npos);
            editor.m_Tabs->value(editor.m_LocationPage);
            TestSupport::writeScreenshot(*hosted.m_Window, "meteo-station-above-the-cloudless-sky-francais");
        }

        // Geneva's months typed back: none is above.
        editor.m_Histograms[1]->setValues(geneva);
        editor.m_Histograms[1]->do_callback();
        EXPECT_FALSE(editor.m_AboveClearSkyNotice->visible());
    }
}
} // namespace

