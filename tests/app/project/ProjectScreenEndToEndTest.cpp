// A PV designer's road through the project screen, driven through its widgets:
// a station and a site chosen from a folder of sample objects, the needs set,
// two fields added and given real equipment, the economics chosen and changed.
// After each step the results page must show what the model computes for the
// same project built without any screen.

#include "ProjectScreenTestSupport.h"

#include "app/fields/C_PVFieldIhm.h"
#include "app/project/C_PVFieldsGroupIhm.h"
#include "app/site/C_PVSiteSelectorIhm.h"
#include "foundation/C_CaracterSetConversions.h"
#include "foundation/Units.h"
#include "geodesy/GeoStandards.h"
#include "model/solar/C_Climate.h"
#include "screens/editors/C_EconomicParametersSelectorIhm.h"
#include "screens/editors/C_ElectricalDeviceIhm.h"
#include "screens/editors/C_MeteoStationIhm.h"
#include "screens/editors/C_MeteoStationSelectorIhm.h"
#include "screens/editors/C_PowerNeedsScenarioIhm.h"
#include "support/ProjectSamples.h"
#include "support/SolarSamples.h"

namespace
{
// Rows of the public module and inverter tables (shared/data/pv-modules.csv,
// inverters.csv): name, STC power, open-circuit voltage, short-circuit current,
// voltage and current at the maximum power point, temperature coefficient of
// the power (%/K), NOCT (°C); for the inverters the AC power, the largest DC
// voltage and current, the largest and the European efficiency.
C_PVModule jinkoJKM285M60()
{
    C_PVModule module;
    module.setName("Jinko Solar JKM285M-60");
    module.setP_STC(284.80);
    module.setV_oc(38.7);
    module.setI_sc(9.54);
    module.setV_pmax(32.0);
    module.setI_pmax(8.9);
    module.setTemperatureCoefficient(-0.41);
    module.setT_uc(44.9);
    module.setP_noct(210.0);
    module.setWidth(0.992);
    module.setHeight(1.650);
    module.setSurface(0.992 * 1.650);
    module.setUnitCost(160.0);
    module.setLifeTime(25.0);
    return module;
}

C_Inverter solarEdgeSE6000H()
{
    C_Inverter inverter;
    inverter.setName("SolarEdge Technologies Ltd : SE6000H-US [240V]");
    inverter.setNominalPower(6046.0);
    inverter.setMaximumInputVoltage(480.0);
    inverter.setMaximumInputCurrent(15.476466);
    inverter.setMaximumEfficiency(98.94);
    inverter.setEuropeanEfficiency(98.65);
    inverter.setUnitCost(1700.0);
    inverter.setLifeTime(12.0);
    return inverter;
}

C_Inverter froniusPrimo82()
{
    C_Inverter inverter;
    inverter.setName("Fronius International GmbH: Fronius Primo 8.2-1 208-240 [240V]");
    inverter.setNominalPower(8200.0);
    inverter.setMaximumInputVoltage(800.0);
    inverter.setMaximumInputCurrent(12.753408);
    inverter.setMaximumEfficiency(97.54);
    inverter.setEuropeanEfficiency(96.92);
    inverter.setUnitCost(2100.0);
    inverter.setLifeTime(12.0);
    return inverter;
}

Geo::C_GeoPoint point(double latitude, double longitude, double height)
{
    return Geo::C_GeoPoint(latitude * Units::DEG_TO_RAD, longitude * Units::DEG_TO_RAD, height, 0, Geo::WGS84_System,
                           *Geo::C_GeoPoint::m_pDefaultEarth);
}

C_MeteoStation station(const std::string& name, unsigned int climate, const Geo::C_GeoPoint& where)
{
    C_MeteoStation station;
    station.setName(name);
    station.setTypeId(0);
    TestSupport::fillStationFromClimate(station, climate, false);
    station.setGeoPoint(where);
    station.setCountry(24); // France
    station.setGMT_Offset(1.0);
    return station;
}

C_PVSite site(const std::string& name, const Geo::C_GeoPoint& where)
{
    C_PVSite site;
    site.setName(name);
    site.setGeoPoint(where);
    site.setGMT_Offset(1.0); // central European time
    site.setAlbedoValues({0.5, 0.4, 0.3, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.3, 0.4});
    site.setMaskData({{-180.0, 6.0}, {-90.0, 15.0}, {0.0, 4.0}, {90.0, 12.0}, {179.0, 6.0}});
    return site;
}

C_EconomicParameters economics(const std::string& name, double salePrice, double grant)
{
    C_EconomicParameters parameters;
    parameters.setName(name);
    parameters.setTauxTVA(10.0);
    parameters.setTauxInflation(0.02);
    parameters.setTauxActualisation(0.04);
    parameters.setDureeAmortissment(20.0);
    parameters.setCoefficientMCO(1.0);
    parameters.setPrixVenteAC(salePrice);
    parameters.setPrixVenteDC(salePrice);
    parameters.setOtherCosts(900.0);
    parameters.setAideRegion(grant);
    return parameters;
}

// A television of 150 W used two hours every evening, twice in the house.
void setTelevision(C_ElectricalDevice& device)
{
    for (int month = 0; month < 12; ++month)
        for (int hour = 19; hour < 21; ++hour)
            device.getUsageProfile().setHourlyMaxPowerUsage(month, hour, 100.0);
}

// Field i's equipment and layout, as the field editor window writes them.
void equipField(C_PVField& field, int i)
{
    field.setName(i == 0 ? "Toiture sud" : "Garage ouest");
    field.setPVModule(jinkoJKM285M60());
    field.setInverter(i == 0 ? solarEdgeSE6000H() : froniusPrimo82());
    field.setSerialModulesCount(i == 0 ? 10 : 12);
    field.setParallelModulesCount(2);
    field.setInvertersCount(1);
    field.setOrientation((i == 0 ? -15.0 : 20.0) * Units::DEG_TO_RAD);
    field.setInclinaison((i == 0 ? 30.0 : 25.0) * Units::DEG_TO_RAD);
    // The field editor's automatic ageing: the first year's loss that the
    // module's guarantee implies.
    field.setPerYearModulePerformanceDecreaseCoefficient(field.getPVModule().getGuaranteedPerformanceDecrease(1.0));
}

template <class T>
void saveSample(const std::string& dataBase, const T& object)
{
    const std::string folder = dataBase + "/" + C_GenericDatabaseObject<T>::ms_CollectionName;
    boost::filesystem::create_directories(folder);
    C_GenericDatabaseObject<T>::saveObjectFile(object, folder + "/" + object.getName() +
                                                           C_GenericDatabaseObject<T>::ms_FileExtension);
}

// Selects the line of that name in a selector's list, as a click does.
void chooseInList(Widget<Fl_Hold_Browser>& list, const std::string& name)
{
    for (int line = 1; line <= list.size(); ++line)
    {
        if (list.getItemText(line) == name)
        {
            list.select(line);
            list.do_callback();
            return;
        }
    }
    FAIL() << name << " is not listed";
}

class ProjectScreenEndToEnd : public ProjectScreenTest::Fixture
{
protected:
    void SetUp() override
    {
        ProjectScreenTest::Fixture::SetUp();
        saveSample(m_DataBase.path(), station("Grenoble - Saint-Geoirs", 2, point(45.36, 5.33, 384.0)));
        saveSample(m_DataBase.path(), station("Marseille - Marignane", 3, point(43.44, 5.22, 32.0)));
        saveSample(m_DataBase.path(), site("Maison Perrin, Voiron", point(45.36, 5.59, 290.0)));
        saveSample(m_DataBase.path(), site("Hangar agricole, Tullins", point(45.30, 5.48, 200.0)));
        saveSample(m_DataBase.path(), economics("Tarif achat 2024", 0.13, 1500.0));
        saveSample(m_DataBase.path(), economics("Autoconsommation", 0.20, 0.0));
    }

    // The same project built without the screen, computed as the model computes it.
    void expectResults(const std::string& step)
    {
        C_PVProject reference;
        reference.setPVSite(m_Site);
        reference.setMeteoStation(m_Station);
        reference.setPowerNeedsScenario(m_Needs);
        reference.setEconomicParameters(m_Economics);
        for (int i = 0; i < m_Fields; ++i)
        {
            reference.getPVFields().addField();
            equipField(reference.getPVFields().getField(i), i);
        }
        TestSupport::recomputeProject(reference);
        if (m_Fields == 0)
            ProjectScreenTest::expectNothingProduced(reference, *m_Screen->m_ResultsIhm, step);
        else
            ProjectScreenTest::expectResultsOf(reference, *m_Screen->m_ResultsIhm, step);
    }

    C_PVSite m_Site;
    C_MeteoStation m_Station;
    C_PowerNeedsScenario m_Needs;
    C_EconomicParameters m_Economics;
    int m_Fields = 0;
};

TEST_F(ProjectScreenEndToEnd, EveryStepOfTheDesignShowsTheModelsResults)
{
    C_PVProjectIhm& screen = makeScreen();
    showWindow();
    ASSERT_EQ(screen.m_MeteoSelector->stations().size(), 2u);
    ASSERT_EQ(screen.m_SiteSelector->sites().size(), 2u);

    // 1. The station alone computes nothing yet.
    screen.m_Tabs->value(screen.m_MeteoPage);
    chooseInList(*screen.m_MeteoSelector->m_ObjectsBrowser, "Marseille - Marignane");
    chooseInList(*screen.m_MeteoSelector->m_ObjectsBrowser, "Grenoble - Saint-Geoirs");
    EXPECT_EQ(screen.project().getMeteoStation().getName(), "Grenoble - Saint-Geoirs");
    EXPECT_EQ(screen.m_ResultsIhm->yearDCProductionOutput().getText(), " 0");
    screenshot("project-screen-meteo-page");

    // 2. With the site the project is computed: no field, no production.
    screen.m_Tabs->value(screen.m_SitePage);
    chooseInList(*screen.m_SiteSelector->m_ObjectsBrowser, "Maison Perrin, Voiron");
    m_Station = *screen.m_MeteoSelector->m_ObjectIhm->getObject();
    m_Site = *screen.m_SiteSelector->m_ObjectIhm->getObject();
    EXPECT_EQ(screen.project().getPVSite().getName(), "Maison Perrin, Voiron");
    expectResults("site and station");
    screenshot("project-screen-site-page");

    // 3. The needs: two televisions, shown on the next change of page.
    screen.m_Tabs->value(screen.m_NeedsPage);
    screen.m_Tabs->do_callback();
    C_PowerNeedsScenarioIhm& needsEditor = *screen.m_NeedsEditor;
    needsEditor.m_AddDeviceButton->do_callback();
    ASSERT_EQ(screen.project().getPowerNeedsScenario().getDevicesCount(), 1u);
    C_ElectricalDevice& television = screen.project().getPowerNeedsScenario().getDevice(0).first;
    ASSERT_EQ(needsEditor.m_DeviceIhm->getObject(), &television);
    television.setName("T\xE9l\xE9vision");
    television.setMaxPower(150.0);
    setTelevision(television);
    needsEditor.m_DeviceCounter->value(2);
    needsEditor.m_DeviceCounter->do_callback();
    screenshot("project-screen-needs-page");
    screen.m_Tabs->value(screen.m_ResultsPage);
    screen.m_Tabs->do_callback();
    m_Needs = screen.project().getPowerNeedsScenario();
    ASSERT_EQ(m_Needs.getDevice(0).second, 2u);
    ASSERT_GT(m_Needs.getYearNeeds(), 0.0);
    expectResults("needs");

    // 4. Two fields, each given its equipment in the field page.
    screen.m_Tabs->value(screen.m_PVFieldsPage);
    screen.m_Tabs->do_callback();
    C_PVFieldsGroupIhm& fields = *screen.m_FieldsGroupEditor;
    fields.addFieldButton().do_callback();
    fields.addFieldButton().do_callback();
    ASSERT_EQ(screen.project().getPVFields().getFieldsCount(), 2u);
    for (int i = 0; i < 2; ++i)
    {
        equipField(screen.project().getPVFields().getField(i), i);
        fields.fieldPage().do_callback();
    }
    m_Fields = 2;
    expectResults("two fields");
    EXPECT_GT(screen.project().getPVFields().getYearACProduction(), 5000.0) << "about 12 kWp near Grenoble";
    screenshot("project-screen-pv-fields-page");

    // 5. The economics, chosen then changed.
    screen.m_Tabs->value(screen.m_EconomicsPage);
    screen.m_Tabs->do_callback();
    for (const char* name : {"Tarif achat 2024", "Autoconsommation"})
    {
        chooseInList(*screen.m_EconomicsSelector->m_ObjectsBrowser, name);
        m_Economics = *screen.m_EconomicsSelector->m_ObjectIhm->getObject();
        EXPECT_EQ(screen.project().getEconomicParameters().getName(), name);
        expectResults(name);
    }
    screenshot("project-screen-economics-page");

    screen.m_Tabs->value(screen.m_ResultsPage);
    screen.m_Tabs->do_callback();
    expectResults("results page chosen");
    screenshot("project-screen-end-to-end-results");

    // 6. Another site, 13 km away: its own sun paths and resource.
    screen.m_Tabs->value(screen.m_SitePage);
    chooseInList(*screen.m_SiteSelector->m_ObjectsBrowser, "Hangar agricole, Tullins");
    m_Site = *screen.m_SiteSelector->m_ObjectIhm->getObject();
    EXPECT_EQ(screen.project().getPVSite().getName(), "Hangar agricole, Tullins");
    expectResults("another site");
}

// The climate question answered Yes: the owner is told once the climate's
// series are in the station, so that the project and the station's line in
// the list hold them, even after another station was picked in between.
TEST_F(ProjectScreenEndToEnd, TheClimatesSeriesReachTheProjectAndStayWithTheStation)
{
    C_PVProjectIhm& screen = makeScreen();
    screen.m_Tabs->value(screen.m_MeteoPage);
    chooseInList(*screen.m_MeteoSelector->m_ObjectsBrowser, "Grenoble - Saint-Geoirs");
    C_MeteoStationIhm& editor = *screen.m_MeteoSelector->m_ObjectIhm;
    const std::vector<double> before = screen.project().getMeteoStation().getGlobalInsolationData();

    // Another climate of the list, whose series (northern hemisphere) the
    // station takes.
    const std::vector<std::string>& names = C_Climate::getClimateNamesList();
    const int item = editor.m_ClimateChoice->value() == 3 ? 4 : 3;
    C_Climate climate;
    climate.setCode(C_Climate::getCodeFromName(C_CaracterSetConversions::Latin1ToLocal(names.at(item))));
    C_MeteoStation expected;
    expected.setGlobalInsolationData(climate.getGlobalInsolationData(), false);
    expected.setAirTemperatureData(climate.getAirTemperatureData(), false);
    ASSERT_NE(expected.getGlobalInsolationData(), before);
    m_Dialogs.answerChoice(0); // Yes
    editor.m_ClimateChoice->value(item);
    editor.m_ClimateChoice->do_callback();
    ASSERT_EQ(m_Dialogs.m_Choices.size(), 1u);

    screen.m_Tabs->value(screen.m_ResultsPage);
    screen.m_Tabs->do_callback();
    EXPECT_EQ(screen.project().getMeteoStation().getGlobalInsolationData(), expected.getGlobalInsolationData());
    EXPECT_EQ(screen.project().getMeteoStation().getAirTemperatureData(), expected.getAirTemperatureData());

    chooseInList(*screen.m_MeteoSelector->m_ObjectsBrowser, "Marseille - Marignane");
    chooseInList(*screen.m_MeteoSelector->m_ObjectsBrowser, "Grenoble - Saint-Geoirs");
    EXPECT_EQ(screen.project().getMeteoStation().getName(), "Grenoble - Saint-Geoirs");
    EXPECT_EQ(screen.project().getMeteoStation().getGlobalInsolationData(), expected.getGlobalInsolationData());
}

// "Load a profile" in the device editor: the device's energies are shown
// afresh and the needs page tells the project, whose results show the new
// needs at once.
TEST_F(ProjectScreenEndToEnd, ALoadedUsageProfileReachesTheProjectsNeeds)
{
    C_PVProjectIhm& screen = makeScreen();
    screen.m_Tabs->value(screen.m_NeedsPage);
    screen.m_Tabs->do_callback();
    C_PowerNeedsScenarioIhm& needsEditor = *screen.m_NeedsEditor;
    needsEditor.m_AddDeviceButton->do_callback();
    C_ElectricalDevice& device = screen.project().getPowerNeedsScenario().getDevice(0).first;
    C_ElectricalDeviceIhm& deviceEditor = *needsEditor.m_DeviceIhm;
    deviceEditor.m_MaxPowerInput->value(150.0);
    deviceEditor.m_MaxPowerInput->do_callback();
    const double yearBefore = device.getYearEnergy();

    // An evening television profile, saved as the profile editor saves one.
    C_ElectricalDevice evening;
    evening.setMaxPower(150.0);
    setTelevision(evening);
    C_ElectricalDeviceUsageProfile profile = evening.getUsageProfile();
    profile.setName("Soir\xE9" "es");
    const std::string file = m_DataBase.file("soirees" + C_ElectricalDeviceUsageProfile::ms_FileExtension);
    C_ElectricalDeviceUsageProfile::saveObjectFile(profile, file);

    m_Dialogs.answerFile(file);
    deviceEditor.m_LoadProfileButton->do_callback();
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
    EXPECT_TRUE(device.getUsageProfile() == profile);
    const double year = evening.getYearEnergy();
    ASSERT_NE(year, yearBefore);
    EXPECT_DOUBLE_EQ(device.getYearEnergy(), year);
    EXPECT_DOUBLE_EQ(deviceEditor.m_YearEnergyOutput->getValue(), year * 0.001);
    for (int month = 0; month < 12; ++month)
        EXPECT_DOUBLE_EQ(deviceEditor.m_MonthEnergyOutputs[month]->getValue(), evening.getMonthEnergy(month) * 0.001);
    // The results page was told, with no other edit.
    const C_PowerNeedsScenario& needs = screen.project().getPowerNeedsScenario();
    const std::vector<double> shownNeeds = screen.m_ResultsIhm->yearChart().getNeeds();
    ASSERT_EQ(shownNeeds.size(), 12u);
    for (int month = 0; month < 12; ++month)
    {
        EXPECT_DOUBLE_EQ(needs.getMonthNeeds(month), evening.getMonthEnergy(month) * 0.001) << month; // kWh
        EXPECT_DOUBLE_EQ(shownNeeds[month], needs.getMonthNeeds(month)) << month;
    }
}
// Every way out of the usage profile window leaves the device's energies and
// the project's needs matching the device's profile: OK, Cancel and the close
// box keep the hours set (every change was written as it was made), and a save
// writes the hours to the file and keeps them, the window staying open.
TEST_F(ProjectScreenEndToEnd, EveryWayOutOfTheProfileWindowLeavesTheNeedsMatchingTheProfile)
{
    enum Way
    {
        OK,
        CANCEL,
        CLOSE_BOX,
        SAVE,
        SAVE_THEN_OK
    };
    const struct
    {
        const char* name;
        Way way;
        bool windowOpen;
    } ways[] = {
        {"OK", OK, false},
        {"Cancel", CANCEL, false},
        {"close box", CLOSE_BOX, false},
        {"save", SAVE, true},
        {"save, then OK", SAVE_THEN_OK, false},
    };
    for (const auto& w : ways)
    {
        SCOPED_TRACE(w.name);
        C_PVProjectIhm& screen = makeScreen();
        showWindow();
        screen.m_Tabs->value(screen.m_NeedsPage);
        screen.m_Tabs->do_callback();
        C_PowerNeedsScenarioIhm& needsEditor = *screen.m_NeedsEditor;
        needsEditor.m_AddDeviceButton->do_callback();
        needsEditor.m_DeviceCounter->value(2);
        needsEditor.m_DeviceCounter->do_callback();
        C_ElectricalDeviceIhm& deviceEditor = *needsEditor.m_DeviceIhm;
        deviceEditor.m_MaxPowerInput->value(150.0);
        deviceEditor.m_MaxPowerInput->do_callback();
        const C_ElectricalDevice& device = screen.project().getPowerNeedsScenario().getDevice(0).first;

        // The television's evening: 19h and 20h at 100 % in January, then
        // copied to every month.
        C_ElectricalDeviceUsageProfileIhm& window = *deviceEditor.m_ProfileIhm;
        deviceEditor.m_EditProfileButton->do_callback();
        ASSERT_TRUE(window.visible());
        for (int hour : {19, 20})
        {
            window.m_HourSliders[hour]->value(100.0);
            window.m_HourSliders[hour]->do_callback();
        }
        window.m_CopyToAllButton->do_callback();

        const std::string file = m_DataBase.file("television" + C_ElectricalDeviceUsageProfile::ms_FileExtension);
        switch (w.way)
        {
        case OK:
            window.m_OkButton->do_callback();
            break;
        case CANCEL:
            window.m_CancelButton->do_callback();
            break;
        case CLOSE_BOX:
            Fl::handle(FL_CLOSE, &window);
            break;
        case SAVE:
        case SAVE_THEN_OK:
            m_Dialogs.answerFile(file);
            window.m_SaveButton->do_callback();
            if (w.way == SAVE_THEN_OK)
                window.m_OkButton->do_callback();
            break;
        }
        EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
        EXPECT_EQ(window.visible() != 0, w.windowOpen);

        // 150 W for two hours every day: 150 x 2 x 31 = 9300 Wh in January,
        // 150 x 2 x 28 = 8400 Wh in February, 150 x 2 x 365 = 109 500 Wh a year.
        const double january = 9300.0;
        const double february = 8400.0;
        EXPECT_DOUBLE_EQ(device.getMonthEnergy(0), january);
        EXPECT_DOUBLE_EQ(device.getMonthEnergy(1), february);
        EXPECT_DOUBLE_EQ(device.getYearEnergy(), 109500.0);
        EXPECT_EQ(deviceEditor.m_MonthEnergyOutputs[0]->getText(), " 9.30");
        EXPECT_EQ(deviceEditor.m_YearEnergyOutput->getText(), " 109.50");
        for (int month = 0; month < 12; ++month)
            EXPECT_DOUBLE_EQ(deviceEditor.m_MonthEnergyOutputs[month]->getValue(), device.getMonthEnergy(month) * 0.001)
                << month;
        // Two of them in the project's needs, on the results page at once.
        const std::vector<double> shownNeeds = screen.m_ResultsIhm->yearChart().getNeeds();
        ASSERT_EQ(shownNeeds.size(), 12u);
        EXPECT_DOUBLE_EQ(shownNeeds[0], 2.0 * january * 0.001);
        for (int month = 0; month < 12; ++month)
            EXPECT_DOUBLE_EQ(shownNeeds[month], 2.0 * device.getMonthEnergy(month) * 0.001) << month;
        if (w.way == OK)
        {
            deviceEditor.m_Tabs->value(deviceEditor.m_ProfilePage);
            screenshot("project-screen-needs-profile-energies");
        }
        if (w.way == SAVE || w.way == SAVE_THEN_OK)
        {
            C_ElectricalDeviceUsageProfile saved;
            C_ElectricalDeviceUsageProfile::loadObjectFile(saved, file);
            EXPECT_EQ(saved.getHourlyMaxPowerUsage(6, 19), 100.0);
            EXPECT_EQ(saved.getHourlyMaxPowerUsage(6, 18), 0.0);
        }
        window.hide();
        m_Window.reset();
        boost::filesystem::remove(file);
    }
}
} // namespace
