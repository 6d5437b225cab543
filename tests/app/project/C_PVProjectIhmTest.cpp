// The project screen: its pages and command buttons, the project page and its
// write-back into the project, the rules of each project type, and the
// overlays (splash, About, preferences, data-server dialog).

#include "ProjectScreenTestSupport.h"

#include "app/dialogs/C_OrventaAboutScreen.h"
#include "app/dialogs/C_OrventaPreferencesIhm.h"
#include "app/dialogs/C_OrventaSplashScreen.h"
#include "screens/editors/C_HVConverterIhm.h"
#include "screens/editors/C_HVConverterSelectorIhm.h"
#include "screens/editors/dataserver/C_OrventaTavrellDataIhm.h"
#include "screens/editors/dataserver/HttpTransfer.h"
#include "screens/results/C_ResultsIhm.h"
#include "support/EnglishAfterwards.h"
#include "support/PointerActions.h"

#include <chrono>
#include <iostream>

namespace
{
using ProjectScreen = ProjectScreenTest::Fixture;

// Built without choosing a type or language, the screen shows the state the other tests start
// from: type 0, English labels and no HV converter page. The tabs start at y 60 and the page at y
// 85, which leaves 25 pixels for the row of tab titles.
TEST_F(ProjectScreen, ANewProjectShowsSevenPagesInOrderTheProjectPageFirst)
{
    C_PVProjectIhm& screen = makeScreen();
    EXPECT_EQ(screen.w(), 1000);
    EXPECT_EQ(screen.h(), 710);
    EXPECT_EQ(tabTitles(),
              (std::vector<std::string>{"Project", "Meteo", "Site", "Needs", "PV fields", "Economics", "Results"}));
    EXPECT_EQ(screen.m_Tabs->value(), screen.m_ProjectPage);
    EXPECT_EQ(screen.m_Tabs->y(), 60);
    EXPECT_EQ(screen.m_ProjectPage->y(), 85);

    // A new project: grid-connected, alternating current.
    EXPECT_EQ(screen.project().getTypeId(), 0u);
    EXPECT_EQ(screen.m_CurrentTypeChoice->value(), 0);
    EXPECT_FALSE(screen.m_CurrentTypeChoice->active());
    EXPECT_FALSE(screen.m_AutonomyInput->visible());
    EXPECT_FALSE(screen.m_InputVoltageAutoButton->visible());
    // Hidden, yet still part of the page: its value goes into the project with the visible ones
    // when the page is written back.
    EXPECT_FALSE(screen.m_ModulesOldingInput->visible());
    EXPECT_EQ(screen.m_InputVoltageInput->getLabel(), "Inverter input voltage (V)");
    EXPECT_EQ(m_Dialogs.m_Choices.size(), 0u) << "no question at start-up without a newer version";
    screenshot("project-screen-project-page");
}

TEST_F(ProjectScreen, TheScreenSpeaksFrench)
{
    // The language is set before the screen is built, so this covers labels made in French from
    // the start. Renaming the widgets of an existing screen is covered by the language switch test
    // below.
    I_StringsLocalizer::setLanguage("Francais");
    C_PVProjectIhm& screen = makeScreen();
    // The expected titles are Latin-1 bytes, E9 being the accented e. The literal for the
    // economics page is cut after \xC9 because a hex escape takes every hex digit that follows:
    // joined to "conomie", the c would be read as part of the escape.
    EXPECT_EQ(tabTitles(), (std::vector<std::string>{"Projet", "M\xE9t\xE9o", "Site", "Besoins", "Champs PV",
                                                     "\xC9" "conomie", "R\xE9sultats"}));
    EXPECT_EQ(screen.m_AboutButton->getLabel(), "\xC0 propos");
    // The autonomy label depends on the type: types 0 to 2 speak of the grid, type 3 of the sun.
    // Without this choice the label would be the grid one.
    chooseType(3);
    EXPECT_EQ(screen.m_AutonomyInput->getLabel(), "Autonomie sans soleil (jours)");
    screenshot("project-screen-project-page-fr");
}

// The items of a choice (Latin-1), in menu order.
std::vector<std::string> itemTexts(const Widget<Fl_Choice>& choice)
{
    std::vector<std::string> texts;
    // FLTK counts the closing null item in size(), so the last real item is at size() - 2. A menu
    // of two items has size 3 and i takes 0 and 1; a choice without a menu has size 0 and gives an
    // empty list.
    for (int i = 0; i + 1 < choice.size(); ++i)
        texts.push_back(choice.getItemText(i));
    return texts;
}

std::string chosenText(const Widget<Fl_Choice>& choice)
{
    // value() is the index of the chosen item, and FLTK gives -1 when nothing is chosen, so the
    // choice passed in must have a selection.
    return choice.getItemText(choice.value());
}

// The lists are sorted by name, so a switch moves items to other indexes while the ids stay. Type
// 3 is the last English item but the first French one; a screen that kept the old index would show
// another type after the switch.
TEST_F(ProjectScreen, ALanguageSwitchRenamesTheChoicesAndTheCatalogueNamesBothWays)
{
    C_PVProjectIhm& screen = makeScreen();
    chooseType(3); // stand-alone: the output current can be chosen
    chooseCurrentType(1);
    // Type 3 keeps the HV converter page out of the tabs, but its widgets exist all the same and
    // have to follow the language like the rest.
    const C_HVConverterIhm& converter = *screen.m_HVConverterSelector->m_ObjectIhm;

    // The lists' names in each language's order (by name); the ids stay.
    struct Step
    {
        const char* language;
        std::vector<std::string> types;
        std::string standAlone; // the project's type, id 3
        std::vector<std::string> currents;
        std::vector<std::string> converterTypes;
        std::string transformer; // the new converter's type, id 0
        std::string unknownManufacturer;
    };
    // French comes first, so the screen built in English is renamed once in each direction. The
    // strings are in menu order, and a wrong order fails as much as a wrong name.
    const Step steps[] = {
        {"Francais",
         {"Autonome avec batteries", "Raccord\xE9 au r\xE9seau", "Raccord\xE9 au r\xE9seau avec convertisseur HT",
          "Raccord\xE9 au r\xE9seau avec secours sur batteries"},
         "Autonome avec batteries",
         {"Courant alternatif (AC)", "Courant continu (DC)"},
         {"Convertisseur \xE9l\xE9vateur", "Transformateur"},
         "Transformateur",
         "Inconnu"},
        {"English",
         {"Grid-connected", "Grid-connected with HV converter", "Grid-connected with battery backup",
          "Stand-alone with batteries"},
         "Stand-alone with batteries",
         {"Alternating current (AC)", "Direct current (DC)"},
         {"Step-up converter", "Transformer"},
         "Transformer",
         "Unknown"},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.language);
        I_StringsLocalizer::setLanguage(step.language);
        EXPECT_EQ(itemTexts(*screen.typeChoice()), step.types);
        EXPECT_EQ(chosenText(*screen.typeChoice()), step.standAlone); // the project's type still shows
        EXPECT_EQ(itemTexts(*screen.m_CurrentTypeChoice), step.currents);
        // Alternating comes before direct in both languages, so here the index stays equal to the
        // id, 1.
        EXPECT_EQ(screen.m_CurrentTypeChoice->value(), 1);
        EXPECT_EQ(itemTexts(*converter.typeChoice()), step.converterTypes);
        // The text is compared, not the index: the transformer has id 0 but stands second in both
        // languages, after the step-up converter.
        EXPECT_EQ(chosenText(*converter.typeChoice()), step.transformer);
        EXPECT_EQ(converter.manufacturerChoice()->getItemText(0), step.unknownManufacturer);
        // The model's own names follow too.
        EXPECT_EQ(screen.project().getTypeName(), step.standAlone);
        EXPECT_EQ(screen.project().getTypeId(), 3u);
        EXPECT_EQ(screen.project().getOutputCurrentType(), 1u);
        // Wrapped in std::string so that the characters are compared; == between two const char
        // pointers would compare addresses.
        if (std::string(step.language) == "Francais")
            screenshot("project-screen-after-switch-to-francais");
    }
}

TEST_F(ProjectScreen, TheCommandButtonsStandInOneRowWithTheDataServerButtonBelowAbout)
{
    C_PVProjectIhm& screen = makeScreen();
    struct Case
    {
        Widget<Fl_Button>* button;
        int x, y, w, h;
        const char* label;
        bool image;
    };
    // The six buttons of the row start 165 pixels apart: 160 of width and a gap of 5. The last one
    // ends at 832 + 160 = 992 in a screen 1000 wide. The data-server button starts 3 pixels below
    // the row, which ends at 50, and ends at 83, just above the pages at 85. A change to one
    // number usually calls for the same shift in its neighbours.
    const Case cases[] = {
        {screen.m_SaveButton, 7, 5, 160, 45, "Save", true},
        {screen.m_LoadButton, 172, 5, 160, 45, "Load", true},
        {screen.m_GeneratePDFButton, 337, 5, 160, 45, "PDF report", true},
        {screen.m_SettingsButton, 502, 5, 160, 45, "Settings", true},
        {screen.m_UserManualButton, 667, 5, 160, 45, "User manual", true},
        {screen.m_AboutButton, 832, 5, 160, 45, "About", true},
        {screen.m_DataServerButton, 832, 53, 160, 30, "Data server", false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.button->x(), c.x) << c.label;
        EXPECT_EQ(c.button->y(), c.y) << c.label;
        EXPECT_EQ(c.button->w(), c.w) << c.label;
        EXPECT_EQ(c.button->h(), c.h) << c.label;
        EXPECT_EQ(c.button->getLabel(), c.label);
        EXPECT_EQ(c.button->image() != nullptr, c.image) << c.label;
        // The data-server button has no picture, so image() is null there and must not be
        // followed.
        if (c.image)
        {
            EXPECT_GT(c.button->image()->w(), 0) << c.label << ": its picture was read";
        }
        EXPECT_TRUE(c.button->visible()) << c.label << ": no splash, the buttons show at once";
    }
}

TEST_F(ProjectScreen, TheHVConverterPageIsInTheTabsForTypeOneOnlyJustBeforeEconomics)
{
    C_PVProjectIhm& screen = makeScreen();
    const std::vector<std::string> withConverter = {"Project",      "Meteo",     "Site",   "Needs", "PV fields",
                                                    "HV converter", "Economics", "Results"};
    const std::vector<std::string> without = {"Project", "Meteo", "Site", "Needs", "PV fields", "Economics", "Results"};
    struct Step
    {
        unsigned int type;
        // A reference to one of the two lists above, which therefore have to be declared before
        // the steps and outlive them.
        const std::vector<std::string>& tabs;
    };
    // Type 1 twice in a row shows that choosing it again adds no second converter page. Types 0
    // and 2 then do without the page, type 1 brings it back at the same place, and type 3 removes
    // it straight away.
    const Step steps[] = {{1, withConverter}, {1, withConverter}, {0, without}, {2, without},
                          {1, withConverter}, {3, without}};
    for (const Step& step : steps)
    {
        chooseType(step.type);
        EXPECT_EQ(screen.project().getTypeId(), step.type);
        EXPECT_EQ(tabTitles(), step.tabs) << "type " << step.type;
    }
    chooseType(1);
    screen.m_Tabs->value(screen.m_TensionConverterPage);
    // In FLTK, setting value() from code runs no callback, so the callback is run by hand to let
    // the screen react as it does to a click on the tab.
    screen.m_Tabs->do_callback();
    screenshot("project-screen-hv-converter-page");
    // The type changes while the converter page is the shown one, the case in which the tabs could
    // be left pointing at a page that is no longer among them.
    chooseType(0);
    EXPECT_NE(screen.m_Tabs->value(), screen.m_TensionConverterPage) << "a removed page is not the shown one";
}

TEST_F(ProjectScreen, EachProjectTypeShowsItsCurrentChoiceAndAutonomy)
{
    C_PVProjectIhm& screen = makeScreen();
    struct Case
    {
        unsigned int type;
        bool currentChoiceActive;
        bool autonomyShown;
        const char* autonomyLabel;
    };
    // Type 3 alone leaves the current type free, while the autonomy is shown for types 2 and 3.
    // The label is checked for types 0 and 1 too, although their input is hidden.
    const Case cases[] = {
        {0, false, false, "Autonomy without grid (days)"},
        {1, false, false, "Autonomy without grid (days)"},
        {2, false, true, "Autonomy without grid (days)"},
        {3, true, true, "Autonomy without sun (days)"},
    };
    for (const Case& c : cases)
    {
        chooseType(c.type);
        // active() and visible() return integers, so they are compared with 0 to get a bool that
        // can be matched with the table.
        EXPECT_EQ(screen.m_CurrentTypeChoice->active() != 0, c.currentChoiceActive) << "type " << c.type;
        EXPECT_EQ(screen.m_AutonomyInput->visible() != 0, c.autonomyShown) << "type " << c.type;
        EXPECT_EQ(screen.m_AutonomyInput->getLabel(), c.autonomyLabel) << "type " << c.type;
    }
}

TEST_F(ProjectScreen, DirectCurrentWithTheAutomaticFlagDerivesTheBranchVoltageFromTheOutputVoltage)
{
    C_PVProjectIhm& screen = makeScreen();
    chooseType(3);
    enter(*screen.m_OutputVoltageInput, 24.0);
    chooseCurrentType(1);
    screen.m_InputVoltageAutoButton->value(1);
    // value(1) ticks the box without telling the screen; the derived voltage is computed when the
    // callback runs.
    screen.m_InputVoltageAutoButton->do_callback();

    // 24 V x 31 / 24 = 31 V.
    EXPECT_TRUE(screen.m_InputVoltageAutoButton->visible());
    EXPECT_DOUBLE_EQ(screen.m_InputVoltageInput->value(), 31.0);
    EXPECT_DOUBLE_EQ(screen.project().getInputVoltage(), 31.0);
    EXPECT_EQ(screen.m_InputVoltageInput->getLabel(), "DC voltage at NOCT (V)");
    EXPECT_EQ(screen.project().getOutputCurrentType(), 1u);
    screenshot("project-screen-stand-alone-dc");

    // Back to alternating current: the check button hides, the typed voltage is taken.
    chooseCurrentType(0);
    enter(*screen.m_InputVoltageInput, 230.0);
    EXPECT_FALSE(screen.m_InputVoltageAutoButton->visible());
    EXPECT_DOUBLE_EQ(screen.project().getInputVoltage(), 230.0);
    EXPECT_EQ(screen.m_InputVoltageInput->getLabel(), "Inverter input voltage (V)");

    // A type without free current type forces alternating current.
    chooseCurrentType(1);
    chooseType(2);
    EXPECT_EQ(screen.m_CurrentTypeChoice->value(), 0);
    EXPECT_EQ(screen.project().getOutputCurrentType(), 0u);
}

// The project page offers the input voltage for typing exactly when the
// project's own rule leaves it to the designer, and shows the voltage the
// project holds: with a DC output and Auto ticked it follows the output
// voltage (24 V x 31 / 24 = 31 V), in every other case it is the one typed.
TEST_F(ProjectScreen, TheInputVoltageIsTypedExactlyWhenTheProjectDoesNotDeriveIt)
{
    C_PVProjectIhm& screen = makeScreen();
    chooseType(3);
    enter(*screen.m_OutputVoltageInput, 24.0);
    struct Case
    {
        int currentType;
        bool automatic;
        bool derived;
        double shown;
    };
    // Deriving needs both conditions, direct current and Auto ticked, so one row out of four
    // expects 31 V. The last row keeps Auto ticked with alternating current: the tick alone must
    // not lock the field.
    const Case cases[] = {
        {0, false, false, 230.0},
        {1, false, false, 230.0},
        {1, true, true, 31.0},
        {0, true, false, 230.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "current type " << c.currentType << ", Auto " << c.automatic);
        chooseCurrentType(c.currentType);
        screen.m_InputVoltageAutoButton->value(c.automatic ? 1 : 0);
        screen.m_InputVoltageAutoButton->do_callback();
        // The voltage is typed again in each row that leaves it free. The last row follows the
        // derived one, so its 230 V shows that the field takes input again after having held 31 V.
        if (!c.derived)
            enter(*screen.m_InputVoltageInput, 230.0);
        EXPECT_EQ(screen.project().inputVoltageFollowsOutput(), c.derived);
        EXPECT_EQ(screen.m_InputVoltageInput->active() != 0, !c.derived);
        EXPECT_DOUBLE_EQ(screen.project().getInputVoltage(), c.shown);
        EXPECT_DOUBLE_EQ(screen.m_InputVoltageInput->value(), c.shown);
    }
}

// A direct-current output with "Auto" ticked: the program derives the branch
// voltage from the output voltage, so its field is not offered for typing
// (inactive); keys sent to it change nothing. Unticked, the voltage typed is
// kept and Auto stays unticked; ticked again, the derived voltage comes back
// and the field locks. Keys and clicks through the window, in both languages.
TEST_F(ProjectScreen, ABranchVoltageDerivedByAutoIsNotOfferedForTyping)
{
    C_PVProjectIhm& screen = makeScreen();
    chooseType(3);
    enter(*screen.m_OutputVoltageInput, 24.0);
    chooseCurrentType(1);
    // The keys and clicks below are sent through the window, so it has to be shown first.
    showWindow();
    Fl_Value_Input& input = *screen.m_InputVoltageInput;
    Fl_Check_Button& autoBox = *screen.m_InputVoltageAutoButton;
    // Clicks as a hand gives them, the pointer moving a pixel while held.
    const auto clickOn = [this](Fl_Widget& widget) {
        // FLTK widget positions are relative to the window and not to the parent group, so the
        // middle of the widget can be passed on as it is.
        TestSupport::leftClickMoving(*m_Window, widget.x() + widget.w() / 2, widget.y() + widget.h() / 2);
        FltkTest::settle();
    };
    const TestSupport::EnglishAfterwards back;
    for (const char* language : {"English", "Francais"})
    {
        SCOPED_TRACE(language);
        I_StringsLocalizer::setLanguage(std::string(language));
        // A click toggles the box, so it is given only when the box is unticked. The second
        // language starts with Auto ticked by the last click of the first one, and a click here
        // would untick it.
        if (autoBox.value() == 0)
            clickOn(autoBox);
        ASSERT_EQ(1, autoBox.value());
        // 24 V x 31 / 24 = 31 V.
        EXPECT_DOUBLE_EQ(screen.project().getInputVoltage(), 31.0);
        EXPECT_FALSE(input.active()) << "Auto ticked: the voltage is derived, not typed";
        clickOn(input);
        // The tab would end the entry in a field that takes keys. Here neither the 100 nor the tab
        // may reach the project, so 31 V stays in both the field and the model.
        FltkTest::pressKeysInWindow(*m_Window, "100\t");
        FltkTest::settle();
        EXPECT_DOUBLE_EQ(screen.project().getInputVoltage(), 31.0);
        EXPECT_DOUBLE_EQ(input.value(), 31.0);
        EXPECT_EQ(1, autoBox.value());
        screenshot(std::string("project-screen-branch-voltage-auto-") + language);

        clickOn(autoBox);
        EXPECT_EQ(0, autoBox.value());
        EXPECT_TRUE(input.active());
        // Unticked, the voltage derived is kept, never 0.
        EXPECT_DOUBLE_EQ(screen.project().getInputVoltage(), 31.0);
        EXPECT_DOUBLE_EQ(input.value(), 31.0);
        Fl::focus(&input.input);
        // Selects the whole text, cursor at 0 and mark at the end, so that the keys replace the 31
        // already there. Without the selection the digits would be inserted beside it and another
        // number would be read.
        input.input.position(0, input.input.size());
        FltkTest::pressKeysInWindow(*m_Window, "100\t");
        FltkTest::settle();
        EXPECT_DOUBLE_EQ(screen.project().getInputVoltage(), 100.0);
        EXPECT_DOUBLE_EQ(input.value(), 100.0);
        EXPECT_EQ(0, autoBox.value()) << "typing never ticks Auto";
        // googletest evaluates the streamed message only when the check fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();

        // The project now holds the 100 V typed above, so 31 V after this click can only come from
        // a new derivation out of the 24 V output.
        clickOn(autoBox);
        EXPECT_FALSE(input.active());
        EXPECT_DOUBLE_EQ(screen.project().getInputVoltage(), 31.0);
        EXPECT_DOUBLE_EQ(input.value(), 31.0);
    }
}

TEST_F(ProjectScreen, EveryProjectPageWidgetIsWrittenIntoTheProject)
{
    C_PVProjectIhm& screen = makeScreen();
    screen.m_ProjectNameInput->setValue("Ferme du Pr\xE9 Vert");
    screen.m_ClientNameInput->setValue("Jeanne Martin");
    screen.m_ClientAdressInput->setValue("3 rue des Lilas\r\n69000 Lyon");
    screen.m_ClientPhoneInput->setValue("+33 4 72 00 00 00");
    screen.m_ClientEmailInput->setValue("jeanne@example.org");
    screen.m_MeteoUncertaintyInput->value(4.5);
    screen.m_ModulesDirtInput->value(2.5);
    screen.m_ModulesOldingInput->value(1.5);
    screen.m_CharacteristicsSpreadingInput->value(3.5);
    screen.m_AutonomyInput->value(4.0);
    // This entry comes last because it triggers the write-back. The lines above just fill the
    // widgets; one edit then makes the screen write the whole page, so all the values set before
    // it arrive together.
    enter(*screen.m_OutputVoltageInput, 400.0);

    const C_PVProject& project = screen.project();
    EXPECT_EQ(project.getName(), "Ferme du Pr\xE9 Vert");
    EXPECT_EQ(project.getClientName(), "Jeanne Martin");
    // The line break inside the address has to survive the write-back as the same two characters,
    // \r\n.
    EXPECT_EQ(project.getClientAdress(), "3 rue des Lilas\r\n69000 Lyon");
    EXPECT_EQ(project.getClientPhoneNumber(), "+33 4 72 00 00 00");
    EXPECT_EQ(project.getClientEmail(), "jeanne@example.org");
    EXPECT_DOUBLE_EQ(project.getMeteoUncertainty(), 4.5);
    EXPECT_DOUBLE_EQ(project.getModulesDirt(), 2.5);
    EXPECT_DOUBLE_EQ(project.getModulesOlding(), 1.5) << "the hidden ageing input is still written back";
    EXPECT_DOUBLE_EQ(project.getCaracteristicsSpreading(), 3.5);
    EXPECT_DOUBLE_EQ(project.getNoSunAutonomy(), 4.0);
    EXPECT_DOUBLE_EQ(project.getOutputVoltage(), 400.0);
}

// A long line of the client's address reads in lines, not cut at the box's edge.
TEST_F(ProjectScreen, TheClientAddressWrapsAtItsBoxsWidth)
{
    C_PVProjectIhm& screen = makeScreen();
    // type() holds several flags in one number, so the wrap bit is masked out and the other flags
    // of the input are left free.
    EXPECT_NE(screen.m_ClientAdressInput->type() & FL_INPUT_WRAP, 0);
}

TEST_F(ProjectScreen, AnOutputVoltageTheProjectRefusesIsReportedAndChangesNothing)
{
    C_PVProjectIhm& screen = makeScreen();
    // A valid name waits in the page when the voltage is refused. It shows that the write-back is
    // all or nothing: had the name been written before the voltage was checked, the project would
    // hold it.
    screen.m_ProjectNameInput->setValue("Typed before the voltage");
    // 0 is the boundary itself: the rule is strictly greater than 0 V, so it is refused like a
    // negative voltage.
    enter(*screen.m_OutputVoltageInput, 0.0);
    // ASSERT and not EXPECT, because the next line reads the first alert and must not run on an
    // empty list.
    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    EXPECT_NE(m_Dialogs.m_Alerts[0].find("greater than 0 V"), std::string::npos) << m_Dialogs.m_Alerts[0];
    EXPECT_DOUBLE_EQ(screen.project().getOutputVoltage(), 220.0);
    EXPECT_EQ(screen.project().getName(), "") << "nothing of the page was written";
    EXPECT_DOUBLE_EQ(screen.m_OutputVoltageInput->value(), 220.0) << "the input shows the project's voltage again";
}

TEST_F(ProjectScreen, TheOneFieldWarningComesOncePerChoiceAndNotAfterEveryRefresh)
{
    C_PVProjectIhm& screen = makeScreen();
    // The fields go straight into the model of a project that starts with none, so it holds two.
    // That is one more than types 2 and 3 accept.
    screen.project().getPVFields().addField();
    screen.project().getPVFields().addField();

    // The warning arrives through the dialog that asks for a choice, so it is counted in m_Choices
    // and not among the alerts.
    chooseType(3);
    ASSERT_EQ(m_Dialogs.m_Choices.size(), 1u);
    EXPECT_EQ(m_Dialogs.m_Choices[0], "A project of this type holds one PV field only.");
    EXPECT_EQ(screen.project().getTypeId(), 0u) << "the refused type is not written";

    // The widgets are refreshed from the project: the choice shows type 0 again, no new warning.
    screen.updateWidgetsFromObject();
    screen.recompute();
    EXPECT_EQ(m_Dialogs.m_Choices.size(), 1u);

    // Every new choice of the user is warned about.
    chooseType(2);
    EXPECT_EQ(m_Dialogs.m_Choices.size(), 2u);
    EXPECT_EQ(screen.project().getTypeId(), 0u);
}

// A type the rules refuse for the group's fields is never shown as chosen nor
// written: after the warning the choice shows the type kept, the next edits of
// the page are taken without a new warning, and a save writes the type kept.
TEST_F(ProjectScreen, ARefusedTypeIsNeitherShownNorWrittenNorSaved)
{
    C_PVProjectIhm& screen = makeScreen();
    screen.project().getPVFields().addField();
    screen.project().getPVFields().addField();
    const auto shownTypeId = [&screen] {
        // Each menu item carries its type id in the user data pointer. The id is read and not the
        // index, which changes with the language. The cast goes through uintptr_t because a
        // pointer can be wider than unsigned int. mvalue() is null when nothing is chosen, so the
        // choice needs a selection.
        return static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(screen.typeChoice()->mvalue()->user_data()));
    };

    // Type 1 takes two fields, so it is accepted and becomes the type kept. Starting from 1 and
    // not from the default 0 shows that a refusal goes back to the type in force and not to that
    // of a new project.
    chooseType(1);
    ASSERT_EQ(screen.project().getTypeId(), 1u);
    for (unsigned int refused : {2u, 3u})
    {
        SCOPED_TRACE(refused);
        const std::size_t warnings = m_Dialogs.m_Choices.size();
        chooseType(refused);
        EXPECT_EQ(m_Dialogs.m_Choices.size(), warnings + 1);
        EXPECT_EQ(shownTypeId(), 1u) << "the choice shows the type kept";
        EXPECT_EQ(screen.project().getTypeId(), 1u);
        // Seven pages plus the HV converter page, which type 1 has and the refused types do not.
        EXPECT_EQ(tabTitles().size(), 8u) << "the page of the type kept stays";
    }

    // Later edits of the page are taken, without a warning.
    const std::size_t warnings = m_Dialogs.m_Choices.size();
    screen.m_ClientNameInput->setValue("Mme Durand");
    // setValue() only fills the input, so its callback is run to have the page written.
    screen.m_ClientNameInput->do_callback();
    enter(*screen.m_MeteoUncertaintyInput, 7.5);
    EXPECT_EQ(m_Dialogs.m_Choices.size(), warnings);
    EXPECT_EQ(screen.project().getClientName(), "Mme Durand");
    EXPECT_DOUBLE_EQ(screen.project().getMeteoUncertainty(), 7.5);

    // The write-back of a save takes the type kept even from a choice that
    // shows a refused type.
    screen.typeChoice()->value(3);
    // Makes sure that a refused type is really showing; otherwise the checks after the write-back
    // would prove nothing.
    ASSERT_GE(shownTypeId(), 2u);
    screen.updateObjectFromWidgets();
    EXPECT_EQ(screen.project().getTypeId(), 1u);
    EXPECT_EQ(shownTypeId(), 1u);

    const std::string file = m_DataBase.file("two-fields.orventa");
    // The file answer has to be ready before the button runs, because the save asks for the name
    // during its callback.
    m_Dialogs.answerFile(file);
    screen.m_SaveButton->do_callback();
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
    // A fresh project reads the file back, so the checks below bear on what was saved and not on
    // what the screen still holds in memory.
    C_PVProject saved;
    saved.loadFromBinaryFile(file);
    EXPECT_EQ(saved.getTypeId(), 1u);
    EXPECT_EQ(saved.getPVFields().getFieldsCount(), 2u);
    EXPECT_EQ(saved.getClientName(), "Mme Durand");
    screenshot("project-screen-refused-type");
}

TEST_F(ProjectScreen, AProjectOfASingleFieldTypeWithTwoFieldsIsWarnedAboutOnceUntilItChanges)
{
    C_PVProjectIhm& screen = makeScreen();
    C_PVProject& project = screen.project();
    // The type and the fields are set in the model, past the choice that would refuse them, which
    // gives a project already in conflict when the screen first shows it.
    project.setTypeId(3);
    project.getPVFields().addField();
    project.getPVFields().addField();

    screen.updateWidgetsFromObject();
    EXPECT_EQ(m_Dialogs.m_Choices.size(), 1u);
    // Warnings count 1 after the first refresh and still 1 after these three. The third field
    // below makes it 2, so the screen has to remember the state it last warned about and not
    // merely that it has warned.
    for (int i = 0; i < 3; ++i)
        screen.updateWidgetsFromObject();
    EXPECT_EQ(m_Dialogs.m_Choices.size(), 1u) << "the same state is not warned about again";

    project.getPVFields().addField();
    screen.updateWidgetsFromObject();
    EXPECT_EQ(m_Dialogs.m_Choices.size(), 2u) << "a third field is a change";
}

TEST_F(ProjectScreen, TheSplashHidesTheCommandsUntilItsTimeout)
{
    // Has to be set before the screen is built, since the screen decides then whether it makes a
    // splash.
    C_OrventaPreferences::setShowSplashScreenOnStartup(true);
    C_PVProjectIhm& screen = makeScreen();
    ASSERT_NE(screen.m_SplashScreen, nullptr);
    EXPECT_EQ(screen.m_SplashScreen->parent(), &screen);
    EXPECT_FALSE(screen.m_Tabs->visible());
    EXPECT_FALSE(screen.m_SaveButton->visible());
    EXPECT_FALSE(screen.m_DataServerButton->visible());
    screenshot("project-screen-splash");

    // What FLTK does when the splash's time is up.
    Fl::remove_timeout(C_OrventaSplashScreen::onTimeout, screen.m_SplashScreen);
    C_OrventaSplashScreen::onTimeout(screen.m_SplashScreen);
    EXPECT_FALSE(screen.m_SplashScreen->visible());
    EXPECT_TRUE(screen.m_Tabs->visible());
    EXPECT_TRUE(screen.m_SaveButton->visible());
    EXPECT_TRUE(screen.m_DataServerButton->visible());

    // The first About removes the splash for good; the second only shows About again.
    screen.m_AboutButton->do_callback();
    EXPECT_EQ(screen.m_SplashScreen, nullptr);
    // Kept so that the second About can be compared with the first: the same object has to be
    // shown again, not a new one.
    C_OrventaAboutScreen* about = screen.m_AboutScreen;
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->parent(), &screen);
    EXPECT_TRUE(about->visible());
    EXPECT_FALSE(screen.m_Tabs->visible());
    screenshot("project-screen-about");
    about->onOk();
    EXPECT_FALSE(about->visible());
    EXPECT_TRUE(screen.m_Tabs->visible());
    screen.m_AboutButton->do_callback();
    EXPECT_EQ(screen.m_AboutScreen, about);
    EXPECT_TRUE(about->visible());
}

TEST_F(ProjectScreen, TheSettingsHideTheCommandsAndClosingThemRecomputes)
{
    C_PVProjectIhm& screen = makeScreen();
    screen.m_SettingsButton->do_callback();
    EXPECT_TRUE(screen.m_PreferencesScreen->visible());
    EXPECT_FALSE(screen.m_Tabs->visible());
    EXPECT_FALSE(screen.m_AboutButton->visible());

    // The needs change while the preferences are open; closing them recomputes.
    screen.project().getPowerNeedsScenario().addDevice();
    // A reference into the project's own scenario, so the edits below change the project itself
    // without passing through the screen's widgets.
    C_ElectricalDevice& lamp = screen.project().getPowerNeedsScenario().getDevice(0).first;
    lamp.setMaxPower(100.0);
    // Gives the lamp its full 100 at index 20 in each of the twelve months, so the needs are no
    // longer empty when the preferences close.
    for (int month = 0; month < 12; ++month)
        lamp.getUsageProfile().setHourlyMaxPowerUsage(month, 20, 100.0);
    screen.m_PreferencesScreen->do_callback();
    EXPECT_FALSE(screen.m_PreferencesScreen->visible());
    EXPECT_TRUE(screen.m_Tabs->visible());
    EXPECT_TRUE(screen.m_AboutButton->visible());
    // Compares addresses: the results page has to work on the fields group of this project and not
    // on a copy.
    EXPECT_EQ(screen.m_ResultsIhm->getFieldsGroup(), &screen.project().getPVFields());
}

TEST_F(ProjectScreen, TheDataServerDialogComesBackWhenItsOwnCallbackRuns)
{
    C_PVProjectIhm& screen = makeScreen();
    EXPECT_FALSE(screen.m_DataServerDialog->visible());
    screen.m_DataServerButton->do_callback();
    EXPECT_TRUE(screen.m_DataServerDialog->visible());
    // hide() runs no callback, so the dialog is really hidden before its own callback is tried.
    screen.m_DataServerDialog->hide();
    screen.m_DataServerDialog->do_callback();
    EXPECT_TRUE(screen.m_DataServerDialog->visible());
    screen.m_DataServerDialog->hide();
}

TEST_F(ProjectScreen, TheUserManualIsHandedToTheDocumentOpenerAsAFullPath)
{
    C_PVProjectIhm& screen = makeScreen();
    screen.m_UserManualButton->do_callback();
    ASSERT_EQ(m_Opened.size(), 1u);
    // The relative path starts from the working directory and lexically_normal() removes the "..":
    // from /a/b the result begins with /a/Data. The test does not need the file to exist, because
    // the path is worked out from the text alone.
    EXPECT_EQ(m_Opened[0],
              boost::filesystem::absolute("../Data/Tavrell/Doc/Doc_Orventa_Fr.pdf").lexically_normal().string());
    EXPECT_EQ(m_Opened[0].front(), '/');
}

// ---------------------------------------------------------------- the version check at start-up

std::string versionAnswer(const std::string& version)
{
    // The answer has three lines: the version, a notes line and the address of the download page.
    // The third is what the screen opens after a yes.
    return TestSupport::LocalHttpServer::response(200, version + "\nnotes\nhttps://download.example.org/orventa");
}

TEST_F(ProjectScreen, ANewerVersionIsAskedAboutAndYesOpensTheDownloadPage)
{
    struct Case
    {
        const char* name;
        std::string answer;
        int button;
        std::vector<std::string> questions;
        std::vector<std::string> opened;
    };
    const std::string question = "A newer version of Orventa is available. Open the download page?";
    // The first two rows answer yes in advance, so a question asked by mistake would also open a
    // page. 10.0 checks that versions are compared as numbers: as text, "10.0" sorts before "9.4"
    // and would look older.
    const Case cases[] = {
        {"same version", versionAnswer("9.4"), 1, {}, {}},
        {"older version", versionAnswer("9.3"), 1, {}, {}},
        {"newer, no", versionAnswer("9.5"), 0, {question}, {}},
        {"newer, yes", versionAnswer("10.0"), 1, {question}, {"https://download.example.org/orventa"}},
    };
    for (const Case& c : cases)
    {
        TestSupport::LocalHttpServer server(c.answer);
        // The check runs while the screen is being built, so the server address and the prepared
        // answer have to be in place before makeScreen().
        C_OrventaPreferences::setDBServerUrl(server.url(""));
        m_Dialogs.m_Choices.clear();
        m_Opened.clear();
        m_Dialogs.m_DefaultChoice = c.button;
        testing::internal::CaptureStdout();
        makeScreen();
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(m_Dialogs.m_Choices, c.questions) << c.name;
        EXPECT_EQ(m_Opened, c.opened) << c.name;
        // Shows that no question in the first two rows means a version judged not newer, and not a
        // check that was skipped.
        EXPECT_FALSE(server.requests().empty()) << c.name << ": the check went to the configured server";
        // Destroys this turn's window while its server still exists; the server goes at the end of
        // the loop body.
        m_Window.reset();
    }
}

TEST_F(ProjectScreen, WithoutAnAnsweringServerTheScreenIsBuiltWithoutAQuestion)
{
    // The client's own limits are made long here: the start-up check must not
    // use them, or this test would wait ten minutes for the silent server.
    DataServer::C_HttpTimeouts slow;
    // 600000 ms is ten minutes, for connecting and for the request alike.
    slow.m_ConnectMs = 600000;
    slow.m_RequestMs = 600000;
    const DataServer::C_HttpTimeouts saved = DataServer::getHttpTimeouts();
    DataServer::setHttpTimeouts(slow);

    // Declared outside the loop, since its address is put in the table below and the server must
    // still be there in the second turn.
    TestSupport::LocalHttpServer silent("", true);
    struct Case
    {
        const char* name;
        std::string url;
    };
    // The two ways to get no answer: a port where nothing listens, which fails on connecting, and
    // a server that leaves the request unanswered, which ends only by a time limit.
    const Case cases[] = {
        {"refused", "http://127.0.0.1:" + std::to_string(TestSupport::unusedLocalPort())},
        {"silent", silent.url("")},
    };
    for (const Case& c : cases)
    {
        C_OrventaPreferences::setDBServerUrl(c.url);
        const auto start = std::chrono::steady_clock::now();
        testing::internal::CaptureStdout();
        C_PVProjectIhm& screen = makeScreen();
        // The capture has to end before the duration is printed, or that line would be swallowed
        // too. The text is kept this time because the check reports its failure on the standard
        // output.
        const std::string printed = testing::internal::GetCapturedStdout();
        // The duration is printed for the reader and not checked; a start-up check that used the
        // long limits would show as a test that hangs.
        std::cout << c.name << ": screen built in "
                  << std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() << " s"
                  << std::endl;
        EXPECT_EQ(m_Dialogs.m_Choices.size(), 0u) << c.name;
        EXPECT_NE(printed.find("connection error"), std::string::npos) << c.name;
        EXPECT_TRUE(screen.m_Tabs->visible()) << c.name;
        // The limits are shared by the whole program, so the short ones of the start-up check must
        // not remain for later transfers.
        EXPECT_EQ(DataServer::getHttpTimeouts().m_RequestMs, 600000) << c.name << ": the client's limits are put back";
        m_Window.reset();
    }
    // The checks in the loop are EXPECT, which do not leave the test, so a failed one still lets
    // this line put the earlier limits back for the tests that follow.
    DataServer::setHttpTimeouts(saved);
}
} // namespace
