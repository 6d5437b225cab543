// The unsaved mark of the main window's title follows every edit the project
// screen offers, at once: each page's editor tells the project screen, which
// takes the edit into the project, recomputes it and shows the mark. Each case
// starts from a project just read from its file (no mark), makes one edit as
// the user does, and expects the mark with the edit in the project itself.

#include "ProjectScreenTestSupport.h"

#include "app/fields/C_PVField2Ihm.h"
#include "app/fields/C_PVFieldIhm.h"
#include "app/project/C_PVFieldsGroupIhm.h"
#include "app/project/C_ProjectMainWindow.h"
#include "app/site/C_BasicMaskEditorIhm.h"
#include "app/site/C_PVSiteSelectorIhm.h"
#include "app/site/TerrainTestSupport.h"
#include "foundation/C_CaracterSetConversions.h"
#include "foundation/Units.h"
#include "geodesy/GeoStandards.h"
#include "screens/editors/C_EconomicParametersIhm.h"
#include "screens/editors/C_EconomicParametersSelectorIhm.h"
#include "screens/editors/C_ElectricalDeviceIhm.h"
#include "screens/editors/C_HVConverterIhm.h"
#include "screens/editors/C_HVConverterSelectorIhm.h"
#include "screens/editors/C_MeteoStationIhm.h"
#include "screens/editors/C_MeteoStationSelectorIhm.h"
#include "screens/editors/C_PVModuleIhm.h"
#include "screens/editors/C_PVModuleSelectorIhm.h"
#include "screens/editors/C_PowerNeedsScenarioIhm.h"
#include "support/ProjectSamples.h"

#include <FL/Fl_Double_Window.H>

#include <boost/filesystem.hpp>

#include <functional>
#include <memory>
#include <string>

namespace
{
// The first character of a title with unsaved changes.
bool marked(const Fl_Window& window) { return window.label() != nullptr && window.label()[0] == '*'; }

using FltkTest::userEdit;

// FLTK's value() runs no callback, so the edit reaches the screen through userEdit() alone; the
// text replaces the whole field in one step, without keys.
void type(Fl_Input& input, const std::string& text)
{
    input.value(text.c_str());
    userEdit(input);
}

// The number is set directly, so neither keys nor the reading of typed digits take part; the
// second test covers those.
void type(Fl_Value_Input& input, double value)
{
    input.value(value);
    userEdit(input);
}

// Prepares a project file, a collection object and a terrain folder for the tests; m_ProjectFile
// names the project that open() starts from, and a test may point it elsewhere, as the stand-alone
// one below does.
class ProjectChangeMark : public ProjectScreenTest::MainWindowFixture
{
protected:
    void SetUp() override
    {
        ProjectScreenTest::MainWindowFixture::SetUp();
        // The sample project as a grid-connected installation with its HV
        // converter, on a roof in Crest (Drôme), within the test terrain tile.
        std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(2);
        project->setTypeId(1);
        C_PVSite& site = project->getPVSite();
        site.setName("Toiture sud, Crest");
        // The point is given in radians: 44.73 degrees become about 0.7807 and 5.02 degrees about
        // 0.0876.
        site.setGeoPoint(Geo::C_GeoPoint(44.73 * Units::DEG_TO_RAD, 5.02 * Units::DEG_TO_RAD, 196.0, 0,
                                         Geo::WGS84_System, *Geo::C_GeoPoint::m_pDefaultEarth));
        C_HVConverter converter;
        converter.setName("Transformateur 250 kVA 400 V - 20 kV");
        converter.setUnitCost(9000.0);
        project->setHVConverter(converter);
        TestSupport::recomputeProject(*project);
        // The converter is also saved as an object of the data base, which gives the selector a
        // line to select; the first test requires a selected converter before each edit.
        const std::string folder = m_DataBase.file(C_HVConverter::ms_CollectionName);
        boost::filesystem::create_directories(folder);
        C_HVConverter::saveObjectFile(converter, folder + "/transformateur" + C_HVConverter::ms_FileExtension);
        m_ProjectFile = m_DataBase.file("crest.orventa");
        project->saveToBinaryFile(m_ProjectFile);
    }

    TestSupport::TemporaryDirectory m_Terrain;
};

TEST_F(ProjectChangeMark, EveryEditOfTheProjectScreenShowsTheMarkAtOnce)
{
    // Each edit receives the screen of a project just opened, so cases do not build on one
    // another's edits. Those that answer a dialog or use the fixture's terrain capture this.
    const struct
    {
        const char* name;
        std::function<void(C_PVProjectIhm&)> edit;
    } cases[] = {
        {"the station's climate, its series taken",
         [this](C_PVProjectIhm& screen) {
             // The selector's lock is toggled before its object is edited; the screen is opened
             // anew for each case, so one toggle is enough.
             screen.m_MeteoSelector->toggleEditionLock();
             C_MeteoStationIhm& editor = *screen.m_MeteoSelector->m_ObjectIhm;
             // Set before the edit, because the question comes up while userEdit() is still
             // running; 0 is the first button.
             m_Dialogs.answerChoice(0); // Yes
             // The new value must differ from the present one: 1 becomes 2, and anything else
             // becomes 1.
             editor.m_ClimateChoice->value(editor.m_ClimateChoice->value() == 1 ? 2 : 1);
             userEdit(*editor.m_ClimateChoice);
         }},
        {"the station's climate alone",
         [this](C_PVProjectIhm& screen) {
             screen.m_MeteoSelector->toggleEditionLock();
             C_MeteoStationIhm& editor = *screen.m_MeteoSelector->m_ObjectIhm;
             // The same change with the second button: refusing the series must not keep the
             // climate itself from marking the project.
             m_Dialogs.answerChoice(1); // No
             editor.m_ClimateChoice->value(editor.m_ClimateChoice->value() == 1 ? 2 : 1);
             userEdit(*editor.m_ClimateChoice);
         }},
        {"the station's name",
         [](C_PVProjectIhm& screen) {
             screen.m_MeteoSelector->toggleEditionLock();
             type(*screen.m_MeteoSelector->m_ObjectIhm->m_NameInput, "Montélimar");
         }},
        {"the site's name",
         [](C_PVProjectIhm& screen) {
             screen.m_SiteSelector->toggleEditionLock();
             type(*screen.m_SiteSelector->m_ObjectIhm->m_NameInput, "Toiture ouest, Crest");
         }},
        {"a point of the far horizon",
         [](C_PVProjectIhm& screen) {
             screen.m_SiteSelector->toggleEditionLock();
             C_BasicMaskEditorIhm& mask = *screen.m_SiteSelector->m_ObjectIhm->m_MaskEditor;
             // Filling the two inputs is not yet an edit of the project, so no callback is run for
             // them; the button takes 45 and 9 as one point.
             mask.getAzimuthInput()->value(45.0);
             mask.getElevationInput()->value(9.0);
             userEdit(*mask.getAddPointButton());
         }},
        {"the automatic terrain horizon",
         [this](C_PVProjectIhm& screen) {
             screen.m_SiteSelector->toggleEditionLock();
             C_BasicMaskEditorIhm& mask = *screen.m_SiteSelector->m_ObjectIhm->m_MaskEditor;
             mask.setEarthFileName(TerrainTest::earthFile(m_Terrain, "ridge"));
             m_Dialogs.answerChoice(2); // replace the points entered
             userEdit(*mask.getAutomaticMaskButton());
             // Exactly 360 points are expected, in keeping with the answer that replaces those
             // entered before. A failure here leaves only this lambda, and the loop's checks still
             // run.
             ASSERT_EQ(mask.getMaskData().size(), 360u);
             // The pages are turned for the picture; the edit itself does not need its page in
             // front.
             screen.m_Tabs->value(screen.m_SitePage);
             screen.m_SiteSelector->m_ObjectIhm->m_Tabs->value(screen.m_SiteSelector->m_ObjectIhm->m_MaskPage);
             FltkTest::settle();
             TestSupport::writeScreenshot(window(), "project-screen-terrain-horizon-taken");
         }},
        {"the economics' VAT",
         [](C_PVProjectIhm& screen) {
             screen.m_EconomicsSelector->toggleEditionLock();
             type(*screen.m_EconomicsSelector->m_ObjectIhm->m_TauxTVAInput, 5.5);
         }},
        {"the HV converter's name",
         [](C_PVProjectIhm& screen) {
             screen.m_HVConverterSelector->toggleEditionLock();
             type(*screen.m_HVConverterSelector->m_ObjectIhm->m_NameInput, "Transformateur 400 kVA");
         }},
        {"a field added",
         [](C_PVProjectIhm& screen) {
             userEdit(screen.m_FieldsGroupEditor->addFieldButton());
         }},
        {"a field removed",
         [](C_PVProjectIhm& screen) {
             C_PVFieldsGroupIhm& fields = *screen.m_FieldsGroupEditor;
             // Browser lines count from 1, so this is the second field. select() runs no callback:
             // userEdit() on the list tells the group which field is meant before the remove
             // button is pressed.
             fields.fieldsList().select(2);
             userEdit(fields.fieldsList());
             userEdit(fields.removeFieldButton());
         }},
        {"a field's name",
         [](C_PVProjectIhm& screen) {
             C_PVFieldsGroupIhm& fields = *screen.m_FieldsGroupEditor;
             fields.fieldsList().select(1);
             // The list's callback is what brings the chosen field to the page, so it comes before
             // the name is typed.
             userEdit(fields.fieldsList());
             type(fields.fieldPage().nameInput(), "Pan est");
         }},
        {"a field's module, edited in the field editor",
         [](C_PVProjectIhm& screen) {
             C_PVFieldsGroupIhm& fields = *screen.m_FieldsGroupEditor;
             fields.fieldsList().select(1);
             userEdit(fields.fieldsList());
             userEdit(fields.fieldPage().editButton());
             C_PVField2Ihm& editor = fields.fieldPage().getFieldEditor();
             editor.moduleSelector().toggleEditionLock();
             type(*editor.moduleSelector().m_ObjectIhm->m_NameInput, "SunPeak 255 M60");
             editor.hide();
             EXPECT_EQ(screen.project().getPVFields().getField(0).getPVModule().getName(), "SunPeak 255 M60");
         }},
        {"a device added to the needs",
         [](C_PVProjectIhm& screen) { userEdit(*screen.m_NeedsEditor->m_AddDeviceButton); }},
        {"a device's power",
         [](C_PVProjectIhm& screen) {
             C_PowerNeedsScenarioIhm& needs = *screen.m_NeedsEditor;
             needs.m_DevicesBrowser->select(1);
             userEdit(*needs.m_DevicesBrowser);
             type(*needs.m_DeviceIhm->m_MaxPowerInput, 180.0);
         }},
        {"a device's usage profile",
         [](C_PVProjectIhm& screen) {
             C_PowerNeedsScenarioIhm& needs = *screen.m_NeedsEditor;
             needs.m_DevicesBrowser->select(2);
             userEdit(*needs.m_DevicesBrowser);
             C_ElectricalDeviceUsageProfileIhm& profile = *needs.m_DeviceIhm->m_ProfileIhm;
             userEdit(*needs.m_DeviceIhm->m_EditProfileButton);
             // Index 7 is the eighth slider. Moving it changes the profile being edited; the OK
             // press comes last, to hand the profile back to the device.
             profile.m_HourSliders[7]->value(100.0);
             userEdit(*profile.m_HourSliders[7]);
             userEdit(*profile.m_OkButton);
         }},
        {"the project's name",
         [](C_PVProjectIhm& screen) { type(*screen.m_ProjectNameInput, "Maison Lefèvre"); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        C_PVProjectIhm& screen = open();
        // Preconditions of the edits: with no site or converter selected, their editors would have
        // no object to change.
        ASSERT_TRUE(screen.m_SiteSelector->m_ObjectsBrowser->value() != 0);
        ASSERT_TRUE(screen.m_HVConverterSelector->m_ObjectsBrowser->value() != 0);
        ASSERT_FALSE(marked(window())) << window().label();
        c.edit(screen);
        // The streamed message is evaluated only on failure, so front() is not called on an empty
        // list.
        EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
        EXPECT_TRUE(marked(window())) << window().label();
        EXPECT_TRUE(screen.project().hasChanged()) << "the project itself holds the edit";
        // Cleared so that an alert counts against the case that raised it, not the following ones.
        m_Dialogs.m_Alerts.clear();
    }
}
// Keys typed into a text field of the project page, as X delivers them to the
// focused field, mark the project at once: the title shows the mark after the
// first key, without Enter or leaving the field, and after each key the project
// holds what the field shows. A value field's number is judged when the field
// is left: the project, and so the mark, follow it then, with the number
// typed. The project is stand-alone so that every field of the page is shown
// (the autonomy too).
TEST_F(ProjectChangeMark, EveryTextTypedIntoAFieldOfTheProjectPageMarksOnceTheProjectHoldsIt)
{
    // Takes the place of the project written by SetUp(); open() in the loop below then starts from
    // it.
    std::unique_ptr<C_PVProject> standAlone = TestSupport::makeSampleProject(1);
    standAlone->setTypeId(3);
    // A stand-alone installation's 48 V bus: the keys typed after it stay
    // within the range of an output voltage.
    standAlone->setOutputVoltage(48.0);
    TestSupport::recomputeProject(*standAlone);
    m_ProjectFile = m_DataBase.file("stand-alone.orventa");
    standAlone->saveToBinaryFile(m_ProjectFile);

    using Text = std::function<std::string(const C_PVProject&)>;
    using Value = std::function<double(C_PVProject&)>;
    // In each row exactly one of text and number is set; the other, nullptr, makes an empty
    // std::function that tests false and so picks the branch below.
    const struct
    {
        const char* name;
        // Fl_Input_ is the common base: a text field is passed itself, a value field through the
        // inner input that receives its keys.
        std::function<Fl_Input_&(C_PVProjectIhm&)> input;
        Text text;    // the project's text, for a text input
        Value number; // the project's value, for a value input
        const char* typed;
    } cases[] = {
        {"project name", [](C_PVProjectIhm& s) -> Fl_Input_& { return *s.m_ProjectNameInput; },
         [](const C_PVProject& p) { return p.getName(); }, nullptr, " bis"},
        {"client name", [](C_PVProjectIhm& s) -> Fl_Input_& { return *s.m_ClientNameInput; },
         [](const C_PVProject& p) { return p.getClientName(); }, nullptr, " et Marc"},
        {"client address", [](C_PVProjectIhm& s) -> Fl_Input_& { return *s.m_ClientAdressInput; },
         [](const C_PVProject& p) { return p.getClientAdress(); }, nullptr, " Cedex"},
        {"client phone", [](C_PVProjectIhm& s) -> Fl_Input_& { return *s.m_ClientPhoneInput; },
         [](const C_PVProject& p) { return p.getClientPhoneNumber(); }, nullptr, " 12"},
        {"client e-mail", [](C_PVProjectIhm& s) -> Fl_Input_& { return *s.m_ClientEmailInput; },
         [](const C_PVProject& p) { return p.getClientEmail(); }, nullptr, ".fr"},
        {"input voltage", [](C_PVProjectIhm& s) -> Fl_Input_& { return s.m_InputVoltageInput->input; },
         nullptr, [](C_PVProject& p) { return p.getInputVoltage(); }, "5"},
        {"output voltage", [](C_PVProjectIhm& s) -> Fl_Input_& { return s.m_OutputVoltageInput->input; },
         nullptr, [](C_PVProject& p) { return p.getOutputVoltage(); }, "1"},
        {"autonomy", [](C_PVProjectIhm& s) -> Fl_Input_& { return s.m_AutonomyInput->input; }, nullptr,
         [](C_PVProject& p) { return p.getNoSunAutonomy(); }, "5"},
        {"meteo uncertainty",
         [](C_PVProjectIhm& s) -> Fl_Input_& { return s.m_MeteoUncertaintyInput->input; }, nullptr,
         [](C_PVProject& p) { return p.getMeteoUncertainty(); }, "2"},
        {"modules dirt", [](C_PVProjectIhm& s) -> Fl_Input_& { return s.m_ModulesDirtInput->input; },
         nullptr, [](C_PVProject& p) { return p.getModulesDirt(); }, "1"},
        {"characteristics spreading",
         [](C_PVProjectIhm& s) -> Fl_Input_& { return s.m_CharacteristicsSpreadingInput->input; }, nullptr,
         [](C_PVProject& p) { return p.getCaracteristicsSpreading(); }, "5"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        C_PVProjectIhm& screen = open();
        ASSERT_FALSE(marked(window())) << window().label();
        Fl_Input_& input = c.input(screen);
        ASSERT_TRUE(input.visible_r());
        Fl::focus(&input);
        // Puts the cursor at the end and drops any selection, which the first key would otherwise
        // replace.
        input.position(input.size());
        std::string shown = input.value();
        // The project's number before any key; a text field gets 0.0 here, which is not used.
        const double held = c.number ? c.number(screen.project()) : 0.0;
        for (const char* key = c.typed; *key != '\0'; ++key)
        {
            // One byte is sent as one key, so the typed texts must stay ASCII; the cast keeps the
            // key code from being negative.
            FltkTest::pressKeyInWindow(window(), static_cast<unsigned char>(*key), std::string(1, *key));
            shown += *key;
            // Stops the test when the field refuses or changes a key, since the comparisons below
            // rest on this text.
            ASSERT_EQ(std::string(input.value()), shown);
            if (c.text)
            {
                EXPECT_TRUE(marked(window())) << "after '" << shown << "': " << window().label();
                // The field's text is converted before comparing, as the project keeps its texts
                // in Latin-1.
                EXPECT_EQ(c.text(screen.project()), C_CaracterSetConversions::LocalToLatin1(shown));
            }
            else
            {
                // Half-typed, a number may be out of range or not the one meant: neither the mark
                // nor the project may follow it yet.
                EXPECT_FALSE(marked(window())) << "a number being typed: " << window().label();
                EXPECT_DOUBLE_EQ(c.number(screen.project()), held);
            }
        }
        // Checked after the last key and before Tab: an edit that refreshes the screen could take
        // the focus away.
        EXPECT_EQ(Fl::focus(), &input) << "the field keeps the focus";
        if (c.number)
        {
            FltkTest::pressKeysInWindow(window(), "\t");
            FltkTest::settle();
            EXPECT_TRUE(marked(window())) << window().label();
            // stod() reads the whole text shown, not the keys alone: a field showing "48" and
            // given the key 1 is expected to hold 481.
            EXPECT_DOUBLE_EQ(c.number(screen.project()), std::stod(shown));
        }
        EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
    }
    FltkTest::settle();
    TestSupport::writeScreenshot(window(), "project-page-typed-marked");
}
} // namespace
