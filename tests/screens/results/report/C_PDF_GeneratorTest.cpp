// The PDF report of a project, read back with poppler and qpdf: pages, texts
// and numbers against the model's getters, the drawings' geometry, and the
// report's failures (nothing written, nothing left behind, the caller told).

#include "screens/results/report/C_PDF_Generator.h"

#include "screens/results/SiteSolarResource.h"
#include "foundation/C_CaracterSetConversions.h"
#include "foundation/C_ZarkelException.h"
#include "foundation/I_StringsLocalizer.h"
#include "foundation/Units.h"
#include "geodesy/C_Earth.h"
#include "geodesy/C_GeoPoint.h"
#include "geodesy/GeoStandards.h"
#include "catalogue/LoadNotes.h"
#include "model/pv/C_PVProject.h"
#include "screens/results/widgets/QuantityFormat.h"

#include "PdfReader.h"
#include "support/EnglishAfterwards.h"
#include "support/NorthCrossingSites.h"
#include "support/ProjectSamples.h"
#include "support/TestSupport.h"
#include "support/ProgramEarth.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <csignal>
#include <limits>
#include <memory>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

using namespace ReportTest;

namespace
{
namespace fs = boost::filesystem;

const double K = 72.0 / 2.54; // points per centimetre

// The number a formatted text shows (its groups joined up).
double shownNumber(const std::string& text)
{
    std::string joined;
    for (char c : text)
        if (c != ' ')
            joined += c;
    return std::stod(joined);
}

// A shown number is the value cut (not rounded) to `decimals` digits.
void expectCutTo(const std::string& shown, double value, int decimals)
{
    ASSERT_FALSE(shown.empty()) << "no number for " << value;
    const double step = std::pow(10.0, -decimals);
    const double expected = std::trunc(std::fabs(value) / step * (1.0 + 1e-12)) * step * (value < 0.0 ? -1.0 : 1.0);
    EXPECT_NEAR(shownNumber(shown), expected, step * 1e-6) << "shown '" << shown << "' for " << value;
}

class ReportTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        I_StringsLocalizer::setLanguage(std::string("English"));
        TestSupport::programEarth(); // the default Earth model, as start-up makes it
    }

    std::string write(C_PVProject& project, const std::string& name = "report.pdf")
    {
        const std::string path = folder.file(name);
        generator.writeReport(project, path);
        return path;
    }

    // Entries of the folder (temporary files included).
    std::vector<std::string> folderEntries() const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.path()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    TestSupport::TemporaryDirectory folder;
    C_PDF_Generator generator;
};
} // namespace

// ---------------------------------------------------------------- number texts

TEST(ReportNumberText, CutsGroupsAndSigns)
{
    const struct
    {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {1234.5, 2, " 1 234.50"},   {-0.5, 1, " -0.5"},       {1234567.0, 0, " 1 234 567"},
        {2.999, 2, " 2.99"},        {1.0078125, 3, " 1.007"}, {0.0, 2, " 0.00"},
        {-0.25, 2, " -0.25"},       {-0.001, 2, " -0.00"},    {0.999, 2, " 0.99"},
        {99999.0, 0, " 99 999"},    {0.0078125, 3, " 0.007"}, {20.0, 0, " 20"},
        {7.5, 1, " 7.5"},           {123.0, 0, " 123"},       {1000.0, 0, " 1 000"},
        {-1234.567, 1, " -1 234.5"}, {12345678901.0, 0, " 12 345 678 901"}, // beyond 32 bits
        // Decimal values that binary doubles hold just below themselves keep their digits.
        {30.0 * Units::DEG_TO_RAD * Units::RAD_TO_DEG, 0, " 30"}, {0.29, 2, " 0.29"}, {1.1, 1, " 1.1"},
        {4.35, 2, " 4.35"}, {-0.29, 2, " -0.29"}, {1000000.29, 2, " 1 000 000.29"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(C_PDF_Generator::formatNumber(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
}

TEST(ReportNumberText, NonFiniteValuesGiveAnEmptyText)
{
    EXPECT_EQ(C_PDF_Generator::formatNumber(std::numeric_limits<double>::quiet_NaN(), 2), "");
    EXPECT_EQ(C_PDF_Generator::formatNumber(std::numeric_limits<double>::infinity(), 0), "");
    EXPECT_EQ(C_PDF_Generator::formatNumber(-std::numeric_limits<double>::infinity(), 1), "");
}

// ---------------------------------------------------------------- the sample report

namespace
{
// printf's own rounding, as the site page prints its positions and albedos.
std::string printed(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof(text), format, value);
    return text;
}

bool hasWord(const std::vector<Word>& words, const std::string& text)
{
    for (const Word& w : words)
        if (w.text == text)
            return true;
    return false;
}

const Word* findWord(const std::vector<Word>& words, const std::string& text)
{
    for (const Word& w : words)
        if (w.text == text)
            return &w;
    return nullptr;
}
} // namespace

TEST_F(ReportTest, SampleReportOfTwoFieldsHasItsPagesTextsAndNumbers)
{
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(2);
    const std::string pdf = write(*project);
    ASSERT_EQ(pageCount(pdf), 7u);
    renderPages(pdf, "report");

    // Every page: logo, printing advice, "Page n / 7".
    for (unsigned int page = 1; page <= 7; ++page)
    {
        const std::string text = pageText(pdf, page);
        EXPECT_NE(text.find("Please consider the environment before printing this report."), std::string::npos) << page;
        EXPECT_NE(text.find("Page " + std::to_string(page) + " / 7"), std::string::npos) << page;
        EXPECT_EQ(pageImages(pdf, page), 1u) << page;
    }

    // Title page: Windows-1252 texts read back as the same characters.
    const std::string title = pageText(pdf, 1);
    for (const char* expected : {"Photovoltaic installation", "Production and economics", "study report",
                                 "Maison Lef\u00e8vre - toiture sud", "Claire Lef\u00e8vre",
                                 "12 chemin des \u00c9coles", "Le Haut-Bourg", "38000 Grenoble",
                                 "+33 4 76 00 00 00", "claire.lefevre@example.org"})
        EXPECT_NE(title.find(expected), std::string::npos) << expected;
    // The empty line of the address is dropped: three lines 0.7 cm apart from y 12.
    const std::vector<Word> words = pageWords(pdf, 1);
    const Word* first = findWord(words, "12");
    const Word* second = findWord(words, "Le");
    const Word* third = findWord(words, "38000");
    const Word* caption = findWord(words, "Address:");
    ASSERT_TRUE(first && second && third && caption);
    EXPECT_NEAR(first->yMax, caption->yMax, 0.01);
    EXPECT_NEAR(second->yMax - first->yMax, 0.7 * K, 0.05);
    EXPECT_NEAR(third->yMax - second->yMax, 0.7 * K, 0.05);
    EXPECT_NEAR(first->xMin, 11.0 * K, 0.05);
    EXPECT_NEAR(caption->xMin, 6.0 * K, 0.05);

    // Site page.
    const std::string site = pageText(pdf, 2);
    const C_PVSite& s = project->getPVSite();
    const C_MeteoStation& m = project->getMeteoStation();
    EXPECT_EQ(valueAfter(site, "Site name"), "Toituresud,Grenoble");
    EXPECT_EQ(valueAfter(site, "Station name"), "Grenoble-Saint-Geoirs");
    const std::vector<std::string> siteLines = lines(site);
    std::vector<std::string> latitudes, altitudes;
    for (const std::string& line : siteLines)
    {
        if (line.find("Latitude") != std::string::npos)
            latitudes.push_back(valueAfter(line, "Latitude (\u00b0)"));
        if (line.find("Altitude") != std::string::npos)
            altitudes.push_back(valueAfter(line, "Altitude (m)"));
    }
    EXPECT_EQ(latitudes, (std::vector<std::string>{printed("%.2f", s.getGeoPoint().get_Lat() * Units::RAD_TO_DEG),
                                                   printed("%.2f", m.getGeoPoint().get_Lat() * Units::RAD_TO_DEG)}));
    EXPECT_EQ(latitudes.front(), "45.19");
    EXPECT_EQ(altitudes, (std::vector<std::string>{"212", "384"}));
    // The site's albedos, by quarter: (0.6 + 0.5 + 0.3) / 3, 0.2, 0.2, (0.2 + 0.3 + 0.5) / 3.
    EXPECT_EQ(valueAfter(site, "January to March"), "0.47");
    EXPECT_EQ(valueAfter(site, "April to June"), "0.20");
    EXPECT_EQ(valueAfter(site, "July to September"), "0.20");
    EXPECT_EQ(valueAfter(site, "October to December"), "0.33");
    EXPECT_NE(site.find("Sun paths and far-horizon mask"), std::string::npos);
    for (const char* month : {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"})
        EXPECT_TRUE(hasWord(pageWords(pdf, 2), month)) << month;

    // Field pages, against the fields' getters.
    for (unsigned int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        const C_PVField& f = project->getPVFields().getField(static_cast<int>(i));
        const std::string text = pageText(pdf, 2 * i + 3);
        EXPECT_NE(text.find("PV field #" + std::to_string(i + 1)), std::string::npos);
        // Texts as shown (spaces removed), and numbers cut to their decimals.
        const std::pair<const char*, std::string> texts[] = {
            {"Field name", i == 0 ? "Pansud" : "Champ2"},
            {"Technology", "Monocrystallinesilicon"},
            {"Number of modules", std::to_string(f.getModulesCount())},
            {"Modules in series", std::to_string(9 + i)},
            {"Strings in parallel", "2"},
            {"Reference", "SunPeak250M60"},
            {"Nominal power (W)", "4600"},
            {"Maximum input voltage (V)", "550"},
            {"Number of inverters", "1"},
            {"Total inverter power (kW)", "4.6"},
            // A 250 W module, with the tenth of a watt of its row.
            {"Power at STC (Wp)", "250.0"},
            {"Horizontal module spacing (mm)", "20"},
            {"Vertical module spacing (mm)", "30"},
            {"Horizontal half margin (mm)", "300"},
            {"Vertical half margin (mm)", "250"}};
        for (const auto& t : texts)
            EXPECT_EQ(valueAfter(text, t.first), t.second) << t.first;
        const struct
        {
            const char* caption;
            double value;
            int decimals;
        } numbers[] = {{"Voltage at maximum power (V)", f.getPVModule().getV_pmax(), 1},
                       {"Short-circuit current (A)", f.getPVModule().getI_sc(), 2},
                       {"Efficiency at STC (%)", 250.0 / (0.992 * 1.640) / 10.0, 1},
                       {"Installed power (kWp)", 250.0 * (9 + i) * 2 / 1000.0, 2},
                       {"Modules surface (m\u00b2)", f.getModulesSurface(), 1},
                       {"Field length (m)", f.getFieldLength(), 2},
                       {"Field width (m)", f.getFieldWidth(), 2}};
        for (const auto& n : numbers)
            expectCutTo(valueAfter(text, n.caption), n.value, n.decimals);
        EXPECT_NE(lineWith(text, "Onduleur R\u00e9seau 4.6"), "");
        EXPECT_NE(pageText(pdf, 2 * i + 4).find("Module layout of PV field #" + std::to_string(i + 1)),
                  std::string::npos);
    }
    const std::string fixedField = pageText(pdf, 3);
    EXPECT_EQ(valueAfter(fixedField, "Tracking"), "Fixedplane");
    EXPECT_EQ(valueAfter(fixedField, "Orientation (\u00b0)"), "-10");
    EXPECT_EQ(valueAfter(fixedField, "Tilt (\u00b0)"), "30");

    // Production and economics page, against the group's and the economics' getters.
    const std::string production = pageText(pdf, 7);
    const C_PVFieldsGroup& group = project->getPVFields();
    C_EconomicParameters& economics = project->getEconomicParameters();
    const double peak = group.getPeakPower();
    EXPECT_EQ(valueAfter(production, "Total number of modules"), "38");
    const struct
    {
        const char* caption;
        double value;
        int decimals;
    } numbers[] = {
        {"Peak power (kWp)", 9.5, 2},
        {"Yearly DC production (kWh)", group.getYearDCProduction(), 0},
        {"Yearly AC production (kWh)", group.getYearACProduction(), 0},
        {"Yearly needs (kWh)", project->getPowerNeedsScenario().getYearNeeds(), 0},
        {"DC specific production (kWh/kWp)", 1000.0 * group.getYearDCProduction() / peak, 0},
        {"AC specific production (kWh/kWp)", 1000.0 * group.getYearACProduction() / peak, 0},
        {"System K coefficient (%)", group.getSystemKCoefficient() * 100.0, 2},
        {"Net investment (\u20ac)", economics.getTotalInvestment(), 0},
        {"Discounted energy cost (\u20ac/kWh)", economics.getCGA(), 3},
        {"Net present value (\u20ac)", economics.getVAN(), 0},
        {"Discounted payback time (years)", economics.getTRA(), 0},
        {"Internal rate of return (%)", economics.getTRI() * 100.0, 2},
        {"Capital enrichment rate", economics.getTEC(), 2}};
    for (const auto& n : numbers)
        expectCutTo(valueAfter(production, n.caption), n.value, n.decimals);
    // Yearly needs: a 150 W fridge at 40 % all day and six 60 W lights for five evening hours.
    expectCutTo(valueAfter(production, "Yearly needs (kWh)"), (150.0 * 0.4 * 24 + 6 * 60.0 * 5) * 365 / 1000.0, 0);
}

TEST_F(ReportTest, FrenchReportReadsItsTextsInFrench)
{
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(1);
    std::string pdf;
    {
        const TestSupport::InLanguage french("Francais");
        pdf = write(*project);
    }
    renderPages(pdf, "report-fr");
    ASSERT_EQ(pageCount(pdf), 5u);
    EXPECT_NE(pageText(pdf, 1).find("Installation photovolta\u00efque"), std::string::npos);
    EXPECT_NE(pageText(pdf, 2).find("Juil"), std::string::npos);
    EXPECT_NE(pageText(pdf, 2).find("D\u00e9c"), std::string::npos);
    EXPECT_NE(pageText(pdf, 3).find("Champ PV n\u00b01"), std::string::npos);
    EXPECT_NE(pageText(pdf, 5).find("Investissement net (\u20ac)"), std::string::npos);
    EXPECT_NE(pageText(pdf, 5).find("Page 5 / 5"), std::string::npos);
}

TEST_F(ReportTest, PagesAreTwoPerFieldPlusThreeAndEveryReportCountsFromOne)
{
    for (unsigned int fields : {0u, 1u, 3u})
    {
        std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(fields);
        const std::string pdf = write(*project, "report" + std::to_string(fields) + ".pdf");
        EXPECT_EQ(pageCount(pdf), 2 * fields + 3) << fields;
        EXPECT_EQ(generator.getPagesCount(), 2 * fields + 3) << fields;
        const unsigned int last = 2 * fields + 3;
        EXPECT_NE(pageText(pdf, last).find("Production results"), std::string::npos) << fields;
        EXPECT_NE(pageText(pdf, 1).find("Page 1 / " + std::to_string(last)), std::string::npos) << fields;
    }
}

TEST_F(ReportTest, TrackingTypesShowTheAnglesTheyKeep)
{
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(6);
    const struct
    {
        unsigned int tracking;
        const char* text;
        bool orientation, tilt;
    } cases[] = {{0, "Fixedplane", true, true},
                 {1, "Azimuthaltracking", false, true},
                 {2, "Equatorialtracking", true, false},
                 {3, "Two-axistracking", false, false},
                 {4, "North-southaxistracking", false, false},
                 {7, "North-southaxistracking", false, false}};
    for (unsigned int i = 0; i < 6; ++i)
    {
        C_PVField& field = project->getPVFields().getField(static_cast<int>(i));
        field.setTrackingType(cases[i].tracking);
        field.setOrientation(25.0 * Units::DEG_TO_RAD);
        field.setInclinaison(35.0 * Units::DEG_TO_RAD);
    }
    const std::string pdf = write(*project);
    for (unsigned int i = 0; i < 6; ++i)
    {
        SCOPED_TRACE(cases[i].tracking);
        const std::string text = pageText(pdf, 2 * i + 3);
        EXPECT_EQ(valueAfter(text, "Tracking"), cases[i].text);
        EXPECT_EQ(valueAfter(text, "Orientation (\u00b0)"), cases[i].orientation ? "25" : "");
        EXPECT_EQ(valueAfter(text, "Tilt (\u00b0)"), cases[i].tilt ? "35" : "");
    }
}

TEST_F(ReportTest, ProductionPageHidesWhatTheProjectKindDoesNotHave)
{
    // DC output: no AC rows. Stand-alone (type 3): no indicators, but the
    // investment and the energy cost.
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(1);
    project->setOutputCurrentType(1);
    project->setTypeId(3);
    TestSupport::recomputeProject(*project);
    // Its field holds no battery yet: nothing the page shows depends on one.
    ASSERT_LT(project->getPVFields().getField(0).getBattery().getFaradicEfficiency(), 0.0);
    const std::string pdf = write(*project);
    renderPages(pdf, "report-standalone-before-battery");
    const std::string text = pageText(pdf, 5);
    for (const char* undefined : {"nan", "inf", " -"})
        EXPECT_EQ(text.find(undefined), std::string::npos) << undefined;
    EXPECT_EQ(text.find("Yearly AC production"), std::string::npos);
    EXPECT_EQ(text.find("AC specific production"), std::string::npos);
    EXPECT_NE(text.find("Yearly DC production (kWh)"), std::string::npos);
    for (const char* hidden : {"Net present value", "Discounted payback time", "Internal rate of return",
                               "Capital enrichment rate"})
        EXPECT_EQ(text.find(hidden), std::string::npos) << hidden;
    expectCutTo(valueAfter(text, "Net investment (\u20ac)"),
                project->getEconomicParameters().getTotalInvestment(), 0);
    expectCutTo(valueAfter(text, "Discounted energy cost (\u20ac/kWh)"), project->getEconomicParameters().getCGA(),
                3);
    // The hidden rows keep their grid: the tables have as many row lines as before.
    EXPECT_EQ(pagePaths(write(*project, "again.pdf"), 5).size(), 9u + 2u + 7u + 2u);
}

TEST_F(ReportTest, ProjectWithoutFieldsOrPaybackShowsZerosAndEmptyCells)
{
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(0);
    project->getEconomicParameters().setPrixVenteAC(0.0);
    project->getEconomicParameters().setPrixVenteDC(0.0);
    ASSERT_EQ(project->getEconomicParameters().getTRA(), 99999.0);
    const std::string pdf = write(*project);
    ASSERT_EQ(pageCount(pdf), 3u);
    const std::string text = pageText(pdf, 3);
    EXPECT_EQ(valueAfter(text, "Total number of modules"), "0");
    EXPECT_EQ(valueAfter(text, "Peak power (kWp)"), "0.00");
    EXPECT_EQ(valueAfter(text, "DC specific production (kWh/kWp)"), "");
    EXPECT_EQ(valueAfter(text, "AC specific production (kWh/kWp)"), "");
    // Never paid back: no figure, as on the results page (not the model's 99999 years).
    EXPECT_EQ(valueAfter(text, "Discounted payback time (years)"), "");
    EXPECT_EQ(text.find("nan"), std::string::npos);
    EXPECT_EQ(text.find("inf"), std::string::npos);
}

// ---------------------------------------------------------------- module layout drawing

namespace
{
bool isColour(const std::vector<double>& colour, double r, double g, double b)
{
    return colour.size() == 3 && std::fabs(colour[0] - r) < 1e-3 && std::fabs(colour[1] - g) < 1e-3 &&
           std::fabs(colour[2] - b) < 1e-3;
}

// The lower-left and upper-right corners (cm) of a filled rectangle path.
std::pair<std::pair<double, double>, std::pair<double, double>> corners(const PathOp& path)
{
    double x1 = 1e9, y1 = 1e9, x2 = -1e9, y2 = -1e9;
    for (const auto& p : path.points)
    {
        x1 = std::min(x1, p.first / K);
        y1 = std::min(y1, p.second / K);
        x2 = std::max(x2, p.first / K);
        y2 = std::max(y2, p.second / K);
    }
    return {{x1, y1}, {x2, y2}};
}

struct Layout
{
    std::vector<PathOp> fields, modules, wires;
};

Layout layoutOf(const std::string& pdf, unsigned int page)
{
    Layout layout;
    for (const PathOp& path : pagePaths(pdf, page))
    {
        if (path.paint == "B" && isColour(path.fillColour, 1, 1, 1))
            layout.fields.push_back(path);
        else if (path.paint == "B" && isColour(path.fillColour, 0, 0, 1))
            layout.modules.push_back(path);
        else if (path.paint == "S")
            layout.wires.push_back(path);
    }
    return layout;
}
} // namespace

class ReportLayoutTest : public ReportTest
{
protected:
    // A one-field project whose field and module have the given sizes (m);
    // the module is 1 m wide and 1.6 m high unless said.
    Layout draw(double length, double width, double hSpacing, double vSpacing, bool landscape, bool towardWidth,
                double moduleWidth = 1.0, double moduleHeight = 1.6)
    {
        std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(1);
        C_PVField& field = project->getPVFields().getField(0);
        C_PVModule module = field.getPVModule();
        module.setWidth(moduleWidth);
        module.setHeight(moduleHeight);
        field.setPVModule(module);
        field.setFieldLength(length);
        field.setFieldWidth(width);
        field.setHorizontalModulesSpacing(hSpacing);
        field.setVerticalModulesSpacing(vSpacing);
        field.setIsLandscapeOriented(landscape);
        field.setSerialWiringIsTowardWidth(towardWidth);
        const std::string pdf = write(*project);
        EXPECT_EQ(pageCount(pdf), 5u);
        EXPECT_NE(pageText(pdf, 4).find("Module layout of PV field #1"), std::string::npos);
        return layoutOf(pdf, 4);
    }
};

TEST_F(ReportLayoutTest, FieldsAreDrawnToScaleInTheirArea)
{
    // 17 m x 22 m at 1 m per cm, 34 m x 10 m at 2 m per cm; 17 x 22 at the
    // ratio where both scales agree.
    const struct
    {
        double length, width;
        double x1, y1, x2, y2;
    } cases[] = {{17.0, 22.0, 2, 4, 19, 26}, {34.0, 10.0, 2, 21, 19, 26}, {8.5, 11.0, 2, 4, 19, 26},
                 {5.0, 22.0, 2, 4, 7, 26}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.length);
        const Layout layout = draw(c.length, c.width, 0.0, 0.0, false, false);
        ASSERT_EQ(layout.fields.size(), 1u);
        const auto box = corners(layout.fields[0]);
        EXPECT_NEAR(box.first.first, c.x1, 1e-3);
        EXPECT_NEAR(box.first.second, c.y1, 1e-3);
        EXPECT_NEAR(box.second.first, c.x2, 1e-3);
        EXPECT_NEAR(box.second.second, c.y2, 1e-3);
    }
}

TEST_F(ReportLayoutTest, ModulesFillRowsAndColumnsCentredWithTheirWiring)
{
    // 17 m x 22 m, 1 m per cm; portrait modules 1.6 m along the length, 1 m
    // across: floor(17.02 / 1.62) = 10 columns, floor(22.03 / 1.03) = 21 rows.
    // Leftovers 17 - 16.2 = 0.8 and 22 - 21.63 = 0.37 cm, shared with one
    // spacing on both sides: the first module starts at 2 + (0.8 + 0.02) / 2
    // and 4 + (0.37 + 0.03) / 2.
    Layout layout = draw(17.0, 22.0, 0.02, 0.03, false, false);
    ASSERT_EQ(layout.modules.size(), 210u);
    auto first = corners(layout.modules.front());
    EXPECT_NEAR(first.first.first, 2.41, 1e-3);
    EXPECT_NEAR(first.first.second, 4.2, 1e-3);
    EXPECT_NEAR(first.second.first - first.first.first, 1.6, 1e-3);
    EXPECT_NEAR(first.second.second - first.first.second, 1.0, 1e-3);
    auto last = corners(layout.modules.back()); // row 20, column 9
    EXPECT_NEAR(last.first.first, 2.41 + 9 * 1.62, 1e-3);
    EXPECT_NEAR(last.first.second, 4.2 + 20 * 1.03, 1e-3);
    // One string per column: vertical lines through the columns' centres,
    // 0.5 cm beyond the field.
    ASSERT_EQ(layout.wires.size(), 10u);
    for (unsigned int c = 0; c < 10; ++c)
    {
        const PathOp& wire = layout.wires[c];
        ASSERT_EQ(wire.points.size(), 2u);
        EXPECT_NEAR(wire.points[0].first / K, 2.41 + 0.8 + c * 1.62, 1e-3);
        EXPECT_NEAR(wire.points[0].second / K, 3.5, 1e-3);
        EXPECT_NEAR(wire.points[1].second / K, 26.5, 1e-3);
        EXPECT_NEAR(wire.lineWidth, 1.0, 1e-9);
    }

    // Landscape swaps the module's sides; wiring toward the width draws one
    // line per row: floor(17.02 / 1.02) = 16 columns, floor(22.03 / 1.63) = 13 rows.
    layout = draw(17.0, 22.0, 0.02, 0.03, true, true);
    ASSERT_EQ(layout.modules.size(), 16u * 13u);
    first = corners(layout.modules.front());
    EXPECT_NEAR(first.second.first - first.first.first, 1.0, 1e-3);
    EXPECT_NEAR(first.second.second - first.first.second, 1.6, 1e-3);
    ASSERT_EQ(layout.wires.size(), 13u);
    EXPECT_NEAR(layout.wires[0].points[0].first / K, 1.5, 1e-3);
    EXPECT_NEAR(layout.wires[0].points[1].first / K, 19.5, 1e-3);
    // Row 0 starts at 4 + (22 - 13 x 1.63 + 0.03) / 2 and is 1.6 cm high.
    EXPECT_NEAR(layout.wires[0].points[0].second / K, 4.0 + (22.0 - 13 * 1.63 + 0.03) / 2.0 + 0.8, 1e-3);
}

TEST_F(ReportLayoutTest, FieldsWithoutRoomOrSizeDrawWhatTheyCan)
{
    // No length or no width: the title alone.
    for (const auto& size : {std::make_pair(0.0, 5.0), std::make_pair(5.0, 0.0), std::make_pair(-3.0, 5.0)})
    {
        const Layout layout = draw(size.first, size.second, 0.02, 0.02, false, false);
        EXPECT_TRUE(layout.fields.empty() && layout.modules.empty() && layout.wires.empty()) << size.first;
    }
    // A module larger than the field: the field alone, without modules or wiring.
    for (bool towardWidth : {false, true})
    {
        const Layout layout = draw(1.0, 0.5, 0.02, 0.02, false, towardWidth);
        EXPECT_EQ(layout.fields.size(), 1u);
        EXPECT_TRUE(layout.modules.empty() && layout.wires.empty());
    }
    // A module whose size is not given (-1 in a new record), or a pitch of 0.
    Layout layout = draw(10.0, 5.0, 0.02, 0.02, false, false, -1.0, -1.0);
    EXPECT_EQ(layout.fields.size(), 1u);
    EXPECT_TRUE(layout.modules.empty() && layout.wires.empty());
    layout = draw(10.0, 5.0, 0.0, 0.0, false, false, 0.0, 0.0);
    EXPECT_TRUE(layout.modules.empty() && layout.wires.empty());
}

TEST_F(ReportLayoutTest, AnEndlessFieldIsDrawnAsOneBlockOfModules)
{
    // Ten million modules in a row: one blue area over the field's length.
    const Layout layout = draw(1.6e7, 1.0, 0.0, 0.0, false, false);
    ASSERT_EQ(layout.fields.size(), 1u);
    ASSERT_EQ(layout.modules.size(), 1u);
    EXPECT_TRUE(layout.wires.empty());
    const auto block = corners(layout.modules[0]);
    EXPECT_NEAR(block.first.first, 2.0, 1e-3);
    EXPECT_NEAR(block.second.first, 19.0, 1e-3);
}

// ---------------------------------------------------------------- sun-path diagram

TEST_F(ReportTest, SunPathDiagramShowsTheMaskPathsAndHourLines)
{
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(0);
    std::vector<PathOp> paths = pagePaths(write(*project), 2);
    std::vector<PathOp> masks, noon, hours;
    for (const PathOp& path : paths)
    {
        if (isColour(path.strokeColour, 0.8, 0, 0))
            masks.push_back(path);
        if (isColour(path.strokeColour, 1, 0, 0))
            noon.push_back(path);
        if (isColour(path.strokeColour, 0, 0, 1))
            hours.push_back(path);
    }
    // The mask: one solid polyline through its entries, azimuth -180 on the
    // grid's left edge (x 2 cm), then back at north on the right edge (x 19
    // cm) at north's height: the horizon closes at north, no step there.
    ASSERT_EQ(masks.size(), 1u);
    const std::map<double, double>& mask = project->getPVSite().getMaskData();
    ASSERT_EQ(mask.begin()->first, -180.0);
    ASSERT_EQ(masks[0].points.size(), mask.size() + 1);
    auto point = masks[0].points.begin();
    for (const auto& entry : mask)
    {
        EXPECT_NEAR(point->first / K, 2.0 + (entry.first + 180.0) * 17.0 / 360.0, 1e-3) << entry.first;
        EXPECT_NEAR(point->second / K, 4.0 + entry.second * 9.0 / 90.0, 1e-3) << entry.first;
        ++point;
    }
    EXPECT_NEAR(masks[0].points.front().first / K, 2.0, 1e-3);
    EXPECT_NEAR(masks[0].points.back().first / K, 19.0, 1e-3);
    EXPECT_NEAR(masks[0].points.back().second, masks[0].points.front().second, 1e-3);
    EXPECT_FALSE(masks[0].dashed);
    // Noon is the one red, dashed hour line: a loop January to December and back.
    ASSERT_EQ(noon.size(), 1u);
    EXPECT_TRUE(noon[0].dashed);
    EXPECT_EQ(noon[0].points.size(), 13u);
    EXPECT_EQ(noon[0].points.front(), noon[0].points.back());
    // Hours whose sun is below the horizon all year draw no line: at 45 N the
    // sun is up at 07:00 to 16:00 UT on every month's day, never at 21:00 to 03:00.
    EXPECT_GE(hours.size(), 9u);
    EXPECT_LE(hours.size(), 16u);

    // Without a mask there is no red line; the rest is drawn as before.
    project->getPVSite().setMaskData({});
    const std::vector<PathOp> unmasked = pagePaths(write(*project, "unmasked.pdf"), 2);
    for (const PathOp& path : unmasked)
        EXPECT_FALSE(isColour(path.strokeColour, 0.8, 0, 0));
    EXPECT_EQ(unmasked.size(), paths.size() - 1);
}

// A site five hours behind UT (40.7 N, 74 W) and one an hour ahead on its
// zone's central meridian (45 N, 15 E): the hour lines stand at the site's own
// legal hours, the noon line near the south, and every line of the diagram
// stays inside its chart (x 2 to 19 cm and y 4 to 13 cm; the axes reach 5 %
// beyond).
TEST_F(ReportTest, SunPathDiagramTellsTheSitesOwnTimeAndStaysInsideItsChart)
{
    const struct
    {
        double latitude, longitude, offset;
    } sites[] = {{40.7, -74.0, -5.0}, {45.0, 15.0, 1.0}};
    for (const auto& where : sites)
    {
        std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(0);
        C_PVSite& site = project->getPVSite();
        site.setGeoPoint(Geo::C_GeoPoint(where.latitude * Units::DEG_TO_RAD, where.longitude * Units::DEG_TO_RAD, 0.0,
                                         0, Geo::WGS84_System, *Geo::C_GeoPoint::m_pDefaultEarth));
        site.setGMT_Offset(where.offset);
        TestSupport::recomputeProject(*project);
        const std::vector<PathOp> paths = pagePaths(write(*project), 2);
        int noonLines = 0, leaders = 0;
        for (const PathOp& path : paths)
        {
            bool inDiagram = false;
            for (const auto& p : path.points)
                inDiagram = inDiagram || p.second / K < 14.0;
            if (!inDiagram)
                continue; // the tables above
            for (const auto& p : path.points)
            {
                EXPECT_GE(p.first / K, 2.0 - 1e-3) << where.offset;
                EXPECT_LE(p.first / K, 2.0 + 1.05 * 17.0 + 1e-3) << where.offset;
                EXPECT_GE(p.second / K, 4.0 - 1e-3) << where.offset;
                EXPECT_LE(p.second / K, 4.0 + 1.05 * 9.0 + 1e-3) << where.offset;
            }
            if (isColour(path.strokeColour, 0, 0.8, 0))
                ++leaders;
            if (!isColour(path.strokeColour, 1, 0, 0))
                continue;
            ++noonLines;
            // Legal noon lies within the equation of time (some 6 degrees of
            // azimuth here) of the south, on the grid line at x 10.5 cm.
            for (const auto& p : path.points)
                EXPECT_NEAR(p.first / K, 10.5, 6.5 * 17.0 / 360.0) << where.offset;
        }
        EXPECT_EQ(noonLines, 1) << where.offset;
        EXPECT_EQ(leaders, 12) << where.offset;
    }
}

// A site in the southern hemisphere and one in the tropics, whose sun passes
// north (azimuth +-180 on the chart): a day path or the noon loop that passes
// north leaves the chart at one edge and comes back at the other, so it is
// drawn as pieces, one stroke each, and no stroke runs across the chart. Each
// month's path is cut once where the sun culminates north that day, the noon
// loop once at every passage north of its months' noon sun (both from
// python3-ephem).
TEST_F(ReportTest, SunPathsThatPassNorthAreCutAtTheChartsEdges)
{
    for (const TestSupport::NorthCrossingSite& where : TestSupport::northCrossingSites())
    {
        SCOPED_TRACE(where.name);
        std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(0);
        where.place(project->getPVSite(), *Geo::C_GeoPoint::m_pDefaultEarth);
        TestSupport::recomputeProject(*project);
        const std::string pdf = write(*project, where.name + ".pdf");
        renderPages(pdf, "report-sun-paths-" + where.name);

        unsigned int dayPieces = 0, noonPieces = 0;
        for (const PathOp& path : pagePaths(pdf, 2))
        {
            const bool dayPath = isColour(path.strokeColour, 0, 0, 0) && path.lineWidth == 1.0 && !path.dashed;
            const bool hourLine = path.dashed && (isColour(path.strokeColour, 1, 0, 0) || isColour(path.strokeColour, 0, 0, 1));
            if (!dayPath && !hourLine)
                continue;
            dayPieces += dayPath ? 1 : 0;
            noonPieces += isColour(path.strokeColour, 1, 0, 0) ? 1 : 0;
            // Half the chart's width: 180 degrees of azimuth, 8.5 cm.
            for (std::size_t i = 1; i < path.points.size(); ++i)
                EXPECT_LE(std::fabs(path.points[i].first - path.points[i - 1].first) / K, 8.5)
                    << (dayPath ? "day path" : "hour line") << " from " << path.points[i - 1].first / K << " cm to "
                    << path.points[i].first / K << " cm";
        }
        unsigned int expectedDayPieces = 0;
        for (bool north : where.culminatesNorth)
            expectedDayPieces += north ? 2 : 1;
        EXPECT_EQ(dayPieces, expectedDayPieces);
        EXPECT_EQ(noonPieces, 1u + where.noonLoopCrossings());
    }
}

// Read from the written file: every word of the sun-path chart (the month
// names and the axes' figures, below the chart's title at 14 cm) is crossed by
// no line, or stands on a white ground that is painted over every line that
// crosses the word and under none of them. And it shows: pdftoppm draws dark
// pixels in its box.
namespace
{
bool segmentCrossesBox(std::pair<double, double> a, std::pair<double, double> b, double x1, double y1, double x2,
                       double y2)
{
    // Liang and Barsky's clipping of the segment a-b by the box.
    double t0 = 0.0, t1 = 1.0;
    const double dx = b.first - a.first, dy = b.second - a.second;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.first - x1, x2 - a.first, a.second - y1, y2 - a.second};
    for (int k = 0; k < 4; ++k)
    {
        if (p[k] == 0.0)
        {
            if (q[k] < 0.0)
                return false;
            continue;
        }
        const double r = q[k] / p[k];
        if (p[k] < 0.0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1)
            return false;
    }
    return true;
}

// The dark pixels (grey below one half) that pdftoppm draws at 144 dpi in a
// box of a page (points from the page's top-left corner); with no output
// root, pdftoppm writes the picture to its standard output.
unsigned int darkPixels(const std::string& pdf, unsigned int page, double xMin, double yMin, double xMax, double yMax)
{
    const double scale = 2.0; // pixels per point at 144 dpi
    const std::string p = std::to_string(page);
    auto pixel = [scale](double points) { return std::to_string(static_cast<int>(std::lround(points * scale))); };
    const std::string pgm =
        run("pdftoppm -gray -r 144 -f " + p + " -l " + p + " -x " + pixel(xMin) + " -y " + pixel(yMin) + " -W " +
            std::to_string(static_cast<int>(std::ceil((xMax - xMin) * scale))) + " -H " +
            std::to_string(static_cast<int>(std::ceil((yMax - yMin) * scale))) + " '" + pdf + "'");
    // "P5 <width> <height> 255" and one byte a pixel.
    std::istringstream header(pgm);
    std::string magic;
    unsigned int w = 0, h = 0, maximum = 0;
    header >> magic >> w >> h >> maximum;
    const std::size_t start = static_cast<std::size_t>(header.tellg()) + 1;
    EXPECT_EQ(magic, "P5");
    EXPECT_EQ(pgm.size(), start + std::size_t(w) * h);
    unsigned int dark = 0;
    for (std::size_t i = start; i < pgm.size(); ++i)
        dark += static_cast<unsigned char>(pgm[i]) < 128 ? 1 : 0;
    return dark;
}

void expectChartWordsClear(const std::string& pdf)
{
    const double pageHeight = 841.89; // A4, in points; the words' rows count from the top
    const std::vector<PathOp> paintings = pagePaintings(pdf, 2);
    unsigned int checked = 0;
    for (const Word& word : pageWords(pdf, 2))
    {
        const double bottom = pageHeight - word.yMax, top = pageHeight - word.yMin; // from the page's bottom
        if (bottom < 3.0 * K || top > 13.9 * K)
            continue;
        ++checked;
        // The last white ground under the whole word.
        std::size_t from = 0;
        for (std::size_t i = 0; i < paintings.size(); ++i)
        {
            const PathOp& ground = paintings[i];
            if (ground.paint != "f" || !isColour(ground.fillColour, 1, 1, 1))
                continue;
            const auto c = corners(ground);
            if (c.first.first * K <= word.xMin + 0.3 && c.second.first * K >= word.xMax - 0.3 &&
                c.first.second * K <= bottom + 0.3 && c.second.second * K >= top - 0.3)
                from = i + 1;
        }
        // A line that touches the word's edges does not strike it.
        const double x1 = word.xMin + 0.5, x2 = word.xMax - 0.5, y1 = bottom + 0.5, y2 = top - 0.5;
        for (std::size_t i = from; i < paintings.size(); ++i)
        {
            const PathOp& line = paintings[i];
            if (line.paint == "f")
                continue;
            for (std::size_t k = 1; k < line.points.size(); ++k)
                if (segmentCrossesBox(line.points[k - 1], line.points[k], x1, y1, x2, y2))
                {
                    ADD_FAILURE() << "'" << word.text << "' at " << word.xMin / K << " cm, " << bottom / K
                                  << " cm is struck by a line from (" << line.points[k - 1].first / K << ", "
                                  << line.points[k - 1].second / K << ") to (" << line.points[k].first / K << ", "
                                  << line.points[k].second / K << ") cm";
                    k = line.points.size();
                    i = paintings.size();
                }
        }
        EXPECT_GT(darkPixels(pdf, 2, word.xMin, word.yMin, word.xMax, word.yMax), 0u) << word.text;
    }
    // Twelve months, 13 azimuths and 19 elevations.
    EXPECT_EQ(checked, 12u + 13u + 19u);
}
} // namespace

TEST_F(ReportTest, NoLineOfTheSunPathChartStrikesItsWords)
{
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(0);
    const std::string pdf = write(*project, "sun-paths.pdf");
    renderPages(pdf, "report-sun-path-words");
    expectChartWordsClear(pdf);
    // Sites whose sun rises in the chart's corners, where the month names stand.
    for (const TestSupport::NorthCrossingSite& where : TestSupport::northCrossingSites())
    {
        SCOPED_TRACE(where.name);
        where.place(project->getPVSite(), *Geo::C_GeoPoint::m_pDefaultEarth);
        TestSupport::recomputeProject(*project);
        expectChartWordsClear(write(*project, where.name + "-words.pdf"));
    }
}

// ---------------------------------------------------------------- failures

namespace
{
// File size limit of the process, as a full disk refuses the bytes beyond it.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_Saved);
        m_OldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_Saved;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_Saved);
        std::signal(SIGXFSZ, m_OldHandler);
    }

private:
    rlimit m_Saved;
    void (*m_OldHandler)(int);
};
} // namespace

TEST_F(ReportTest, AReportThatCannotBeWrittenFailsAndLeavesNothingBehind)
{
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(1);
    const std::string old = "an older report";

    // Missing folder.
    const std::string missing = folder.file("missing/report.pdf");
    EXPECT_THROW(generator.writeReport(*project, missing), C_ZarkelException);
    EXPECT_TRUE(folderEntries().empty());

    // A folder where the file should be.
    fs::create_directory(folder.file("taken.pdf"));
    EXPECT_THROW(generator.writeReport(*project, folder.file("taken.pdf")), C_ZarkelException);
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"taken.pdf"});
    fs::remove(folder.file("taken.pdf"));

    // A full disk: the older report stays as it was, no temporary file is left.
    TestSupport::writeFile(folder.file("report.pdf"), old);
    try
    {
        FileSizeLimit full(4096);
        generator.writeReport(*project, folder.file("report.pdf"));
        ADD_FAILURE() << "a report larger than the disk's room was reported written";
    }
    catch (const C_ZarkelException& e)
    {
        const std::string message = e.what();
        EXPECT_NE(message.find("The report could not be written to " + folder.file("report.pdf")), std::string::npos)
            << message;
        EXPECT_NE(message.find("too large"), std::string::npos) << message;
    }
    EXPECT_EQ(TestSupport::readFile(folder.file("report.pdf")), old);
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"report.pdf"});

    // A folder that cannot be written (root writes anywhere: nothing to test then).
    const std::string locked = folder.file("locked");
    fs::create_directory(locked);
    fs::permissions(locked, fs::owner_read | fs::owner_exe);
    if (::access(locked.c_str(), W_OK) != 0)
    {
        EXPECT_THROW(generator.writeReport(*project, locked + "/report.pdf"), C_ZarkelException);
        EXPECT_TRUE(fs::is_empty(locked));
    }
    fs::permissions(locked, fs::owner_all);

    // And the same generator writes the next report as it should.
    const std::string pdf = write(*project);
    EXPECT_EQ(pageCount(pdf), 5u);
    EXPECT_EQ(folderEntries().size(), 2u); // locked/ and report.pdf
}

TEST_F(ReportTest, GenerateWithoutDocumentOrProjectFailsWithoutAFile)
{
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(0);
    generator.setFileName(folder.file("report.pdf"));
    generator.setPVProject(project.get());
    EXPECT_THROW(generator.generate(), C_ZarkelException); // no document
    generator.setPVProject(nullptr);
    generator.createDocument();
    EXPECT_THROW(generator.generate(), C_ZarkelException); // no project
    EXPECT_TRUE(folderEntries().empty());
    generator.freeDocument();
    generator.freeDocument(); // nothing to free: nothing happens
    EXPECT_EQ(generator.getDocument(), nullptr);
    EXPECT_EQ(generator.getPagesCount(), 0u);
}

namespace
{
// A generator whose page label is given by the test.
class PageLabelGenerator : public C_PDF_Generator
{
public:
    void setPageLabel(const std::string& text) { m_Strings["LABEL_PAGE"] = text; }
};
} // namespace

TEST_F(ReportTest, PageLabelIsAFormatAndAStrayPercentFallsBackToItsText)
{
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(0);
    PageLabelGenerator labelled;
    const struct
    {
        const char* label;
        const char* line;
    } cases[] = {{"Page", "Page 2 / 3"}, {"100%% Page", "100% Page 2 / 3"}, {"Page %", "Page % 2 / 3"},
                 {"Page %d of", "Page %d of 2 / 3"}};
    for (const auto& c : cases)
    {
        labelled.setPageLabel(c.label);
        labelled.writeReport(*project, folder.file("labelled.pdf"));
        EXPECT_NE(pageText(folder.file("labelled.pdf"), 2).find(c.line), std::string::npos) << c.label;
    }
}

TEST_F(ReportTest, MissingLogoLeavesTheFootersWithoutIt)
{
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(0);
    const fs::path home = fs::current_path();
    fs::current_path(folder.path()); // "../Data/Images" does not resolve from there
    try
    {
        generator.writeReport(*project, folder.file("report.pdf"));
    }
    catch (...)
    {
        fs::current_path(home);
        throw;
    }
    fs::current_path(home);
    for (unsigned int page = 1; page <= 3; ++page)
    {
        EXPECT_EQ(pageImages(folder.file("report.pdf"), page), 0u);
        EXPECT_NE(pageText(folder.file("report.pdf"), page).find("Page " + std::to_string(page) + " / 3"),
                  std::string::npos);
    }
}

// ---------------------------------------------------------------- fonts, cells, layouts that match their fields

namespace
{
// Every text laid into a cell lies within the room of its cell (cm).
void expectEveryTextInItsCell(const C_PDF_Generator& generator)
{
    ASSERT_FALSE(generator.getFittedTexts().empty());
    for (const C_PDF_Generator::FittedText& t : generator.getFittedTexts())
    {
        EXPECT_GE(t.left, t.roomLeft - 1e-3) << "page " << t.page << ": '" << t.text << "'";
        EXPECT_LE(t.right, t.roomRight + 1e-3) << "page " << t.page << ": '" << t.text << "' is "
                                               << t.right - t.roomRight << " cm wider than its cell";
    }
}

// Both fonts DejaVu Sans, embedded (as a subset of the glyphs drawn).
void expectEmbeddedDejaVu(const std::string& pdf)
{
    const std::vector<FontInfo> fonts = documentFonts(pdf);
    ASSERT_EQ(fonts.size(), 2u);
    for (const FontInfo& font : fonts)
    {
        EXPECT_TRUE(font.embedded) << font.name;
        EXPECT_TRUE(font.subset) << font.name;
        EXPECT_EQ(font.type, "TrueType") << font.name;
        EXPECT_NE(font.name.find("+DejaVuSans"), std::string::npos) << font.name;
    }
    EXPECT_NE(fonts[0].name.find("Bold") == std::string::npos, fonts[1].name.find("Bold") == std::string::npos);
}

// Read from the written file, not from the generator's own record of what it
// placed: on every page, no word of a table crosses one of the table's column
// lines (the thin solid vertical strokes between and beside its cells), so no
// text runs past its cell into the next one or out of the table.
void expectNoWordCrossesAColumnLine(const std::string& pdf)
{
    const double pageHeight = 841.89; // A4, in points; the words' rows count from the top
    const unsigned int pages = pageCount(pdf);
    unsigned int checkedColumns = 0;
    for (unsigned int page = 1; page <= pages; ++page)
    {
        struct Column
        {
            double x, top, bottom; // points, from the page's top
        };
        std::vector<Column> columns;
        for (const PathOp& path : pagePaths(pdf, page))
        {
            if (path.paint != "S" || path.dashed || path.lineWidth != 0.0 || path.points.size() != 2)
                continue;
            const auto& a = path.points[0];
            const auto& b = path.points[1];
            if (std::fabs(a.first - b.first) > 1e-3 || std::fabs(a.second - b.second) < 1.0)
                continue;
            columns.push_back({a.first, pageHeight - std::max(a.second, b.second),
                               pageHeight - std::min(a.second, b.second)});
        }
        checkedColumns += static_cast<unsigned int>(columns.size());
        for (const Word& word : pageWords(pdf, page))
        {
            const double middle = (word.yMin + word.yMax) / 2.0;
            for (const Column& column : columns)
                EXPECT_FALSE(middle > column.top && middle < column.bottom && word.xMin < column.x - 0.2 &&
                             word.xMax > column.x + 0.2)
                    << "page " << page << ": '" << word.text << "' (" << word.xMin << " to " << word.xMax
                    << " pt) crosses the column line at " << column.x << " pt";
        }
    }
    EXPECT_GT(checkedColumns, 0u) << "no table found in " << pdf;
}

// The modules drawn on each field's layout page are the field's modules.
void expectLayoutsHoldTheirCounts(const std::string& pdf, const C_PVProject& project)
{
    const C_PVFieldsGroup& group = project.getPVFields();
    for (unsigned int i = 0; i < group.getFieldsCount(); ++i)
    {
        const C_PVField& field = group.getField(static_cast<int>(i));
        EXPECT_EQ(layoutOf(pdf, 2 * i + 4).modules.size(), static_cast<std::size_t>(field.getModulesCount()))
            << field.getName();
    }
}

// The shipped sample project, as a new user opens it.
std::unique_ptr<C_PVProject> shippedSample()
{
    const fs::path folder = fs::path(ORVENTA_DATA_DIR) / "Samples" / "Projects";
    std::unique_ptr<C_PVProject> project(new C_PVProject);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".orventa")
            project->loadFromBinaryFile(entry.path().string());
    TestSupport::recomputeProject(*project);
    return project;
}

// A catalogue name as the report shows it, found after its caption (spaces removed).
std::string withoutSpaces(const std::string& latin1)
{
    std::string text;
    for (char c : C_CaracterSetConversions::Latin1ToLocal(latin1))
        if (c != ' ')
            text += c;
    return text;
}

// A figure as the report shows it, found after its caption (spaces removed).
std::string shown(const QuantityFormat& kind, double value)
{
    std::string text;
    for (char c : kind.text(value))
        if (c != ' ')
            text += c;
    return text;
}

// A page's text with every run of blanks and line ends made one space: a
// paragraph laid on several lines reads as one.
std::string oneLine(const std::string& text)
{
    std::string joined;
    for (char c : text)
    {
        const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\f';
        if (!blank)
            joined += c;
        else if (!joined.empty() && joined.back() != ' ')
            joined += ' ';
    }
    return joined;
}

// Read from the written file: the rows of a page's tables (their outlines,
// thin solid closed rectangles) and the words whose middle lies in each. No
// two empty rows follow each other, and no table ends with an empty row.
void expectNoEmptyRows(const std::string& pdf, unsigned int page)
{
    const double pageHeight = 841.89; // A4, in points; the words' rows count from the top
    struct Row
    {
        double top, bottom, left, right; // points, from the page's top
    };
    std::vector<Row> rows;
    for (const PathOp& path : pagePaths(pdf, page))
    {
        if (path.paint != "S" || path.dashed || path.lineWidth != 0.0 || path.points.size() != 5 ||
            path.points.front() != path.points.back())
            continue;
        const auto c = corners(path);
        rows.push_back({pageHeight - c.second.second * K, pageHeight - c.first.second * K, c.first.first * K,
                        c.second.first * K});
    }
    ASSERT_FALSE(rows.empty()) << "no table on page " << page;
    const std::vector<Word> words = pageWords(pdf, page);
    auto empty = [&words](const Row& row) {
        for (const Word& word : words)
        {
            const double middle = (word.yMin + word.yMax) / 2.0;
            if (middle > row.top && middle < row.bottom && word.xMin >= row.left && word.xMax <= row.right)
                return false;
        }
        return true;
    };
    for (std::size_t r = 0; r < rows.size(); ++r)
    {
        // The next row of the same table shares this row's bottom edge.
        const bool last = r + 1 == rows.size() || std::fabs(rows[r + 1].top - rows[r].bottom) > 0.01;
        EXPECT_FALSE(empty(rows[r]) && (last || empty(rows[r + 1])))
            << "page " << page << ": empty row from " << rows[r].top / K << " cm below the top";
    }
}
} // namespace

TEST_F(ReportTest, FontsAreEmbeddedAndTheDocumentNamesItsProject)
{
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(2);
    const std::string pdf = write(*project);
    expectEmbeddedDejaVu(pdf);
    EXPECT_EQ(documentInfo(pdf, "Title"), "Maison Lef\u00e8vre - toiture sud");
    EXPECT_EQ(documentInfo(pdf, "Creator"), "Orventa");
    // Words read back as written: the embedded font's widths are the ones the
    // text was placed with ("P V field" when a viewer put its own font in).
    const std::vector<Word> words = pageWords(pdf, 3);
    EXPECT_TRUE(hasWord(words, "PV"));
    EXPECT_TRUE(hasWord(words, "Pan"));
    EXPECT_TRUE(hasWord(words, "sud"));
    EXPECT_TRUE(hasWord(pageWords(pdf, 1), "Lef\u00e8vre"));
}

TEST_F(ReportTest, TwoFieldReportDrawsItsModulesAndKeepsEveryTextInItsCell)
{
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(2);
    const std::string pdf = write(*project);
    expectLayoutsHoldTheirCounts(pdf, *project);
    expectEveryTextInItsCell(generator);
    expectNoWordCrossesAColumnLine(pdf);
}

TEST_F(ReportTest, EveryFixtureFieldIsDrawnWithItsModules)
{
    // Portrait and landscape, wiring along and across, tracking of each kind.
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(6);
    expectLayoutsHoldTheirCounts(write(*project), *project);
}

TEST_F(ReportTest, LongNamesAreFittedToTheirCells)
{
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(1);
    C_PVField& field = project->getPVFields().getField(0);
    C_Inverter inverter = field.getInverter();
    inverter.setName("SolarEdge Technologies Ltd : SE3800H-US [240V]");
    field.setInverter(inverter);
    // The station's long name: the airport of Saint-Geoirs, where it stands.
    project->getMeteoStation().setName(
        "Grenoble-Alpes-Is\xE8re Airport, Saint-\xC9tienne-de-Saint-Geoirs (Is\xE8re), France");
    project->setName("Maison Lef\xE8vre - toiture sud, extension du garage et carport de la maison voisine");
    const std::string pdf = write(*project);
    expectEveryTextInItsCell(generator);
    expectNoWordCrossesAColumnLine(pdf);

    // The inverter's reference is made smaller and kept whole; the station's
    // name goes on two lines.
    bool reference = false, station = false;
    for (const C_PDF_Generator::FittedText& t : generator.getFittedTexts())
    {
        if (t.text == inverter.getName())
        {
            reference = true;
            EXPECT_LT(t.size, 0.4f);
            EXPECT_EQ(t.page, 3u);
        }
        if (t.text.find("Grenoble-Alpes") == 0)
        {
            station = true;
            EXPECT_NE(t.text, project->getMeteoStation().getName());
            EXPECT_EQ(t.page, 2u);
        }
    }
    EXPECT_TRUE(reference);
    EXPECT_TRUE(station);
    EXPECT_NE(pageText(pdf, 3).find("SE3800H-US [240V]"), std::string::npos);
    renderPages(pdf, "report-long-names");
}

TEST_F(ReportTest, NamesOfTheCatalogueListsFollowTheReportsLanguage)
{
    // The module's type and the manufacturers' names are read from the lists
    // of the language the report is written in, whichever language the
    // objects' own lists were loaded in. Manufacturer 0 is the one name of
    // those lists that differs between the languages.
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(1);
    C_PVField& field = project->getPVFields().getField(0);
    C_PVModule module = field.getPVModule();
    module.setManufacturerId(0);
    field.setPVModule(module);
    C_Inverter inverter = field.getInverter();
    inverter.setManufacturerId(0);
    field.setInverter(inverter);
    const TestSupport::EnglishAfterwards back;
    const struct
    {
        const char* language;
        const char* technologyCaption;
        const char* technology;
        const char* manufacturerCaption;
        const char* manufacturer;
    } cases[] = {{"Francais", "Technologie", "Siliciummonocristallin", "Fabricant", "Inconnu"},
                 {"English", "Technology", "Monocrystallinesilicon", "Manufacturer", "Unknown"},
                 {"Francais", "Technologie", "Siliciummonocristallin", "Fabricant", "Inconnu"}};
    for (const auto& c : cases)
    {
        I_StringsLocalizer::setLanguage(std::string(c.language));
        const std::string text = pageText(write(*project), 3);
        EXPECT_EQ(valueAfter(text, c.technologyCaption), c.technology) << c.language;
        std::vector<std::string> manufacturers;
        for (const std::string& line : lines(text))
            if (line.find(c.manufacturerCaption) != std::string::npos)
                manufacturers.push_back(valueAfter(line, c.manufacturerCaption));
        // The module's manufacturer, then the inverter's.
        EXPECT_EQ(manufacturers, (std::vector<std::string>{c.manufacturer, c.manufacturer})) << c.language;
    }
}

TEST_F(ReportTest, AMissingFontFileIsNamedAndNothingIsWritten)
{
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(1);
    const std::string missing = folder.file("fonts/DejaVuSans.ttf");
    generator.setFontFiles(missing, C_PDF_Generator::DEFAULT_BOLD_FONT_FILE);
    try
    {
        generator.writeReport(*project, folder.file("report.pdf"));
        ADD_FAILURE() << "a report without its font was written";
    }
    catch (const C_ZarkelException& e)
    {
        EXPECT_NE(std::string(e.what()).find("The report could not be written to " + folder.file("report.pdf") +
                                             ": cannot read the font file " + missing),
                  std::string::npos)
            << e.what();
    }
    EXPECT_TRUE(folderEntries().empty());
    generator.setFontFiles(C_PDF_Generator::DEFAULT_REGULAR_FONT_FILE, C_PDF_Generator::DEFAULT_BOLD_FONT_FILE);
    EXPECT_EQ(pageCount(write(*project)), 5u);
}

TEST_F(ReportTest, ShippedSampleReportHoldsTheModelsFiguresAndItsModules)
{
    std::unique_ptr<C_PVProject> project = shippedSample();
    ASSERT_EQ(project->getPVFields().getFieldsCount(), 1u);
    const std::string pdf = write(*project, "sample.pdf");
    renderPages(pdf, "sample-report");
    ASSERT_EQ(pageCount(pdf), 5u);
    expectEmbeddedDejaVu(pdf);
    expectEveryTextInItsCell(generator);
    expectNoWordCrossesAColumnLine(pdf);
    expectLayoutsHoldTheirCounts(pdf, *project);
    EXPECT_EQ(documentInfo(pdf, "Title"), C_CaracterSetConversions::Latin1ToLocal(project->getName()));

    const C_PVField& field = project->getPVFields().getField(0);
    const std::string fieldPage = pageText(pdf, 3);
    EXPECT_EQ(valueAfter(fieldPage, "Number of modules"), std::to_string(field.getModulesCount()));
    // The module's and the inverter's references, in that order on the page.
    const std::vector<std::string> references = [&fieldPage] {
        std::vector<std::string> found;
        for (const std::string& line : lines(fieldPage))
            if (line.find("Reference") != std::string::npos)
                found.push_back(valueAfter(line, "Reference"));
        return found;
    }();
    EXPECT_EQ(references, (std::vector<std::string>{withoutSpaces(field.getPVModule().getName()),
                                                     withoutSpaces(field.getInverter().getName())}));
    EXPECT_EQ(valueAfter(fieldPage, "Modules in series"), std::to_string(field.getSerialModulesCount()));
    EXPECT_EQ(valueAfter(fieldPage, "Strings in parallel"), std::to_string(field.getParallelModulesCount()));
    EXPECT_EQ(valueAfter(fieldPage, "Power at STC (Wp)"), shown(Quantity::ModulePower, field.getPVModule().getP_STC()));
    EXPECT_EQ(valueAfter(fieldPage, "Installed power (kWp)"), shown(Quantity::PeakPower, field.getPeakPower() * 0.001));
    // The public table's 344.95 W with its tenth of a watt, cut; twelve of them
    // make 4139.4 W, 4.13 kWp cut to two decimals: the page multiplies out.
    EXPECT_EQ(valueAfter(fieldPage, "Number of modules"), "12");
    EXPECT_EQ(valueAfter(fieldPage, "Power at STC (Wp)"), "344.9");
    EXPECT_EQ(valueAfter(fieldPage, "Installed power (kWp)"), "4.13");
    EXPECT_EQ(valueAfter(fieldPage, "Modules surface (m\u00b2)"), shown(Quantity::Area, field.getModulesSurface()));
    EXPECT_EQ(valueAfter(fieldPage, "Tilt (\u00b0)"), shown(Quantity::Angle, field.getInclinaison() * Units::RAD_TO_DEG));

    const C_PVFieldsGroup& group = project->getPVFields();
    C_EconomicParameters& economics = project->getEconomicParameters();
    const double peak = group.getPeakPower();
    const std::string results = pageText(pdf, 5);
    const struct
    {
        const char* caption;
        const QuantityFormat& kind;
        double value;
    } figures[] = {{"Peak power (kWp)", Quantity::PeakPower, peak * 0.001},
                   {"Yearly DC production (kWh)", Quantity::Energy, group.getYearDCProduction()},
                   {"Yearly AC production (kWh)", Quantity::Energy, group.getYearACProduction()},
                   {"DC specific production (kWh/kWp)", Quantity::SpecificEnergy, 1000.0 * group.getYearDCProduction() / peak},
                   {"AC specific production (kWh/kWp)", Quantity::SpecificEnergy, 1000.0 * group.getYearACProduction() / peak},
                   {"System K coefficient (%)", Quantity::Percentage, group.getSystemKCoefficient() * 100.0},
                   {"Net investment (\u20ac)", Quantity::Currency, economics.getTotalInvestment()},
                   {"Discounted energy cost (\u20ac/kWh)", Quantity::EnergyCost, economics.getCGA()},
                   {"Net present value (\u20ac)", Quantity::Currency, economics.getVAN()},
                   {"Discounted payback time (years)", Quantity::PaybackYears, economics.getTRA()},
                   {"Internal rate of return (%)", Quantity::Percentage, economics.getTRI() * 100.0}};
    for (const auto& figure : figures)
    {
        EXPECT_FALSE(figure.kind.text(figure.value).empty()) << figure.caption;
        EXPECT_EQ(valueAfter(results, figure.caption), shown(figure.kind, figure.value)) << figure.caption;
    }
    EXPECT_EQ(valueAfter(results, "Total number of modules"), std::to_string(group.getModulesCount()));

    // The same report in French, as the user manual shows it.
    const TestSupport::EnglishAfterwards back;
    I_StringsLocalizer::setLanguage(std::string("Francais"));
    const std::string french = write(*project, "exemple.pdf");
    renderPages(french, "sample-report-fr");
    expectEveryTextInItsCell(generator);
    expectNoWordCrossesAColumnLine(french);
    expectLayoutsHoldTheirCounts(french, *project);
    EXPECT_EQ(valueAfter(pageText(french, 3), "Technologie"), "Siliciummonocristallin");
    EXPECT_EQ(valueAfter(pageText(french, 3), "Puissance STC (Wc)"),
              shown(Quantity::ModulePower, field.getPVModule().getP_STC()));
    EXPECT_EQ(valueAfter(pageText(french, 3), "Puissance STC (Wc)"), "344.9");
}

// The shipped sample saved by the program, its module's STC power then made
// not a number in the file: the load takes it as not given (-1). The report
// prints no figure that is not one: the module's power, its efficiency and the
// field's installed power are blank, and so are the installation's figures
// that the field's power makes (from the -1 W of "not given" they would be
// -0.01 kWp and -16 kWh).
TEST_F(ReportTest, AFieldWhoseModuleGivesNoPowerIsReportedWithoutFigures)
{
    std::unique_ptr<C_PVProject> sample = shippedSample();
    const double power = sample->getPVFields().getField(0).getPVModule().getP_STC();
    const std::string file = folder.file("sample.orventa");
    sample->saveToBinaryFile(file);
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    const std::string from(reinterpret_cast<const char*>(&power), sizeof power);
    const std::string to(reinterpret_cast<const char*>(&notANumber), sizeof notANumber);
    ASSERT_NE(bytes.find(from), std::string::npos);
    bytes.replace(bytes.find(from), from.size(), to);
    std::ofstream(file, std::ios::binary) << bytes;

    C_PVProject project;
    project.loadFromBinaryFile(file);
    LoadNotes::take();
    ASSERT_EQ(project.getPVFields().getField(0).getPVModule().getP_STC(), -1.0);
    TestSupport::recomputeProject(project);

    // The field's page and the installation's page say why their figures are
    // blank, in the words of the screens' notice.
    const struct
    {
        const char* language;
        const char* notice; // Windows-1252
    } languages[] = {
        {"English", "The module \"SunPower SPR-X21-345\" of the field \"Pan sud\" does not give its power at STC, "
                    "its value \"Pmax STC (W)\": the field is not computed, and neither are the figures of the "
                    "installation. Give it in the module's editor, or choose a module that gives its power."},
        {"Francais", "Le module \xAB SunPower SPR-X21-345 \xBB du champ \xAB Pan sud \xBB ne donne pas sa puissance "
                     "STC, sa valeur \xAB Pmax STC (W) \xBB : le champ n'est pas calcul\xE9, ni les chiffres de "
                     "l'installation. Donnez-la dans l'\xE9" "diteur du module, ou choisissez un module qui donne sa "
                     "puissance."}};
    const TestSupport::EnglishAfterwards back;
    for (const auto& l : languages)
    {
        const std::string language = l.language;
        I_StringsLocalizer::setLanguage(language);
        const std::string pdf = write(project, "no-power-" + language + ".pdf");
        renderPages(pdf, "report-module-without-power-" + language);
        expectEveryTextInItsCell(generator);
        for (unsigned int page : {3u, 5u})
        {
            const std::string text = pageText(pdf, page);
            for (const char* undefined : {"nan", "inf"})
                EXPECT_EQ(text.find(undefined), std::string::npos) << language << ", page " << page << ": " << undefined;
            EXPECT_NE(oneLine(text).find(C_CaracterSetConversions::Latin1ToLocal(l.notice)), std::string::npos)
                << language << ", page " << page << ":\n" << text;
        }
        EXPECT_EQ(pageText(pdf, 5).find(" -"), std::string::npos) << language;
    }
    I_StringsLocalizer::setLanguage(std::string("English"));
    const std::string pdf = write(project);
    const std::string fieldPage = pageText(pdf, 3);
    for (const char* caption : {"Power at STC (Wp)", "Efficiency at STC (%)", "Installed power (kWp)"})
        EXPECT_EQ(valueAfter(fieldPage, caption), "") << caption;
    EXPECT_EQ(valueAfter(fieldPage, "Number of modules"), "12");
    const std::string results = pageText(pdf, 5);
    for (const char* caption : {"Peak power (kWp)", "Yearly DC production (kWh)", "Yearly AC production (kWh)",
                                "DC specific production (kWh/kWp)", "System K coefficient (%)",
                                "Net investment (\u20ac)", "Net present value (\u20ac)"})
        EXPECT_EQ(valueAfter(results, caption), "") << caption;
    EXPECT_EQ(valueAfter(results, "Total number of modules"), "12");

    // A module that gives its power: no notice.
    std::unique_ptr<C_PVProject> sound = shippedSample();
    const std::string soundPdf = write(*sound, "sound.pdf");
    for (unsigned int page : {3u, 5u})
        EXPECT_EQ(pageText(soundPdf, page).find("does not give its power"), std::string::npos) << page;
}

// The shipped sample, its field then left without a module in series: the
// project produces nothing. The report prints no cost of its kWh (the model's
// 0.000 per kWh of nothing), no production per kWp and no K coefficient; the
// field's page and the installation's page say why, in the words of the
// screens' notice, in English and in French. A module whose dimensions are not
// given gives no efficiency nor modules surface either.
TEST_F(ReportTest, AProjectThatProducesNothingIsReportedWithoutFiguresOfWhatItProduces)
{
    std::unique_ptr<C_PVProject> project = shippedSample();
    C_PVField& field = project->getPVFields().getField(0);
    const int serial = field.getSerialModulesCount();
    ASSERT_GT(serial, 0);
    field.setSerialModulesCount(0);
    TestSupport::recomputeProject(*project);
    ASSERT_EQ(project->getEconomicParameters().getCGA(), 0.0);

    const struct
    {
        const char* language;
        const char* notice; // Windows-1252
        const char* captions[4];
    } languages[] = {
        {"English",
         "The field \"Pan sud\" produces nothing: it has no module in series or no string of modules, and so none "
         "of its checks is sound. Give it modules in series and strings.",
         {"Discounted energy cost (\u20ac/kWh)", "DC specific production (kWh/kWp)", "System K coefficient (%)",
          "Peak power (kWp)"}},
        {"Francais",
         "Le champ \xAB Pan sud \xBB ne produit rien : il n'a aucun module en s\xE9rie ou aucune cha\xEEne de "
         "modules, et aucune de ses v\xE9rifications n'est donc valide. Donnez-lui des modules en s\xE9rie et des "
         "cha\xEEnes.",
         {nullptr, nullptr, nullptr, nullptr}},
    };
    const TestSupport::EnglishAfterwards back;
    for (const auto& l : languages)
    {
        const std::string language = l.language;
        I_StringsLocalizer::setLanguage(language);
        const std::string pdf = write(*project, "nothing-" + language + ".pdf");
        renderPages(pdf, "report-producing-nothing-" + language);
        expectEveryTextInItsCell(generator);
        for (unsigned int page : {3u, 5u})
        {
            const std::string text = pageText(pdf, page);
            EXPECT_NE(oneLine(text).find(C_CaracterSetConversions::Latin1ToLocal(l.notice)), std::string::npos)
                << language << ", page " << page << ":\n" << text;
        }
        if (l.captions[0] == nullptr)
            continue;
        const std::string results = pageText(pdf, 5);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(valueAfter(results, l.captions[i]), "") << l.captions[i];
        EXPECT_EQ(valueAfter(results, l.captions[3]), "0.00");
        EXPECT_EQ(valueAfter(results, "Yearly AC production (kWh)"), "0");
    }

    // Produce again: the figures and no notice.
    I_StringsLocalizer::setLanguage(std::string("English"));
    field.setSerialModulesCount(serial);
    TestSupport::recomputeProject(*project);
    std::string results = pageText(write(*project, "producing.pdf"), 5);
    expectCutTo(valueAfter(results, "Discounted energy cost (\u20ac/kWh)"), project->getEconomicParameters().getCGA(), 3);
    EXPECT_EQ(oneLine(results).find("produces nothing"), std::string::npos);

    // A module whose height is not given: no efficiency, no modules surface.
    field.getPVModule().setHeight(-1.0);
    field.setPVModule(C_PVModule(field.getPVModule()));
    const std::string fieldPage = pageText(write(*project, "no-height.pdf"), 3);
    EXPECT_EQ(valueAfter(fieldPage, "Efficiency at STC (%)"), "");
    EXPECT_EQ(valueAfter(fieldPage, "Modules surface (m\u00b2)"), "");
    EXPECT_NE(valueAfter(fieldPage, "Installed power (kWp)"), "");
}

// The shipped sample, its module's temperature coefficient not given, then
// its Voc: the field's page and the installation's page print the screens'
// notice naming the module and the value, in English and in French. Without
// the coefficient the production figures are blank; without Voc they stand.
TEST_F(ReportTest, AValueNotGivenIsNamedOnTheFieldPageAndTheResultsPage)
{
    const struct
    {
        const char* what;
        void (*empty)(C_PVModule&);
        bool computed;
        const char* english; // UTF-8
        const char* french;
    } cases[] = {
        {"temperature coefficient", [](C_PVModule& m) { m.setTemperatureCoefficient(-1.0); }, false,
         "The module \"SunPower SPR-X21-345\" of the field \"Pan sud\" does not give its value \"Coeff. T "
         "(%/\u00b0C)\": the field is not computed",
         "Le module \u00ab SunPower SPR-X21-345 \u00bb du champ \u00ab Pan sud \u00bb ne donne pas sa valeur "
         "\u00ab Coeff. T (%/\u00b0C) \u00bb"},
        {"Voc", [](C_PVModule& m) { m.setV_oc(-1.0); }, true,
         "The module \"SunPower SPR-X21-345\" of the field \"Pan sud\" does not give its value \"Voc (V)\": the "
         "checks that need it are not made",
         "Le module \u00ab SunPower SPR-X21-345 \u00bb du champ \u00ab Pan sud \u00bb ne donne pas sa valeur "
         "\u00ab Voc (V) \u00bb"},
    };
    const TestSupport::EnglishAfterwards back;
    for (const auto& c : cases)
    {
        std::unique_ptr<C_PVProject> project = shippedSample();
        c.empty(project->getPVFields().getField(0).getPVModule());
        TestSupport::recomputeProject(*project);
        for (const char* language : {"English", "Francais"})
        {
            SCOPED_TRACE(std::string(c.what) + ", " + language);
            I_StringsLocalizer::setLanguage(std::string(language));
            const bool english = std::string(language) == "English";
            const std::string pdf = write(*project, std::string("value-not-given-") + language + ".pdf");
            if (std::string(c.what) == "temperature coefficient")
                renderPages(pdf, std::string("report-value-not-given-") + language);
            for (unsigned int page : {3u, 5u})
                EXPECT_NE(oneLine(pageText(pdf, page)).find(english ? c.english : c.french), std::string::npos)
                    << "page " << page << ":\n" << oneLine(pageText(pdf, page));
            const std::string results = pageText(pdf, 5);
            const char* caption = english ? "Yearly DC production (kWh)" : "Production annuelle DC (kWh)";
            EXPECT_EQ(valueAfter(results, caption).empty(), !c.computed) << caption;
        }
    }
}

// The shipped sample, its module then without a price (-1, as a catalogue
// module imported without one): the model sums the -1 as a price, a negative
// modules cost. The report prints no investment nor any indicator made from
// it, in English and in French; production figures stay.
TEST_F(ReportTest, AModuleWithoutPriceIsReportedWithoutInvestmentNorIndicators)
{
    std::unique_ptr<C_PVProject> project = shippedSample();
    project->getPVFields().getField(0).getPVModule().setUnitCost(-1.0);
    TestSupport::recomputeProject(*project);
    ASSERT_LT(project->getEconomicParameters().getModulesCost(), 0.0);

    const struct
    {
        const char* language;
        const char* captions[6]; // UTF-8
    } languages[] = {
        {"English",
         {"Net investment (\u20ac)", "Discounted energy cost (\u20ac/kWh)", "Net present value (\u20ac)",
          "Discounted payback time (years)", "Internal rate of return (%)", "Capital enrichment rate"}},
        {"Francais",
         {"Investissement net (\u20ac)", "Co\u00fbt actualis\u00e9 du kWh (\u20ac/kWh)",
          "Valeur actuelle nette (\u20ac)", "Temps de retour actualis\u00e9 (ans)",
          "Taux de rentabilit\u00e9 interne (%)", "Taux d'enrichissement du capital"}},
    };
    const TestSupport::EnglishAfterwards back;
    for (const auto& l : languages)
    {
        const std::string language = l.language;
        I_StringsLocalizer::setLanguage(language);
        const std::string pdf = write(*project, "no-price-" + language + ".pdf");
        renderPages(pdf, "report-module-without-price-" + language);
        expectEveryTextInItsCell(generator);
        const std::string results = pageText(pdf, 5);
        for (const char* caption : l.captions)
        {
            EXPECT_NE(oneLine(results).find(caption), std::string::npos) << language << ": " << caption;
            EXPECT_EQ(valueAfter(results, caption), "") << language << ": " << caption;
        }
        EXPECT_EQ(results.find(" -"), std::string::npos) << language;
        // The line of the results page names the price missing below the tables.
        EXPECT_NE(oneLine(results).find(language == "English" ? "does not give its price"
                                                               : "ne donne pas son prix"),
                  std::string::npos)
            << language << ": " << oneLine(results);
    }
    I_StringsLocalizer::setLanguage(std::string("English"));
    const std::string results = pageText(write(*project), 5);
    EXPECT_NE(valueAfter(results, "Peak power (kWp)"), "");
    EXPECT_NE(valueAfter(results, "Yearly AC production (kWh)"), "");
}

// A stand-alone project with DC output has no inverter: its field page prints
// no inverter section (no "Nominal power (W) -1" nor "Number of inverters
// 0"). With AC output, an inverter value that is not given (-1) is printed
// blank, as the screens show it.
TEST_F(ReportTest, TheFieldPagePrintsOnlyTheInvertersFiguresThatAreGiven)
{
    std::unique_ptr<C_PVProject> project = shippedSample();
    project->setTypeId(3);
    project->setOutputCurrentType(1);
    TestSupport::recomputeProject(*project);
    const char* const inverterCaptions[] = {"Inverter", "Nominal power (W)", "Maximum input voltage (V)",
                                            "Number of inverters", "Total inverter power (kW)"};
    std::string fieldPage = pageText(write(*project, "standalone.pdf"), 3);
    renderPages(write(*project, "standalone-again.pdf"), "report-standalone-dc-output");
    for (const char* caption : inverterCaptions)
        EXPECT_EQ(lineWith(fieldPage, caption), "") << caption;
    EXPECT_NE(lineWith(fieldPage, "Installed power (kWp)"), "");
    EXPECT_NE(lineWith(fieldPage, "Field length (m)"), "");
    // Nor the section's empty rows: every row of the table holds a text, but
    // for a single empty row between two sections.
    expectNoEmptyRows(folder.file("standalone-again.pdf"), 3);

    project = shippedSample();
    C_Inverter& inverter = project->getPVFields().getField(0).getInverter();
    inverter.setNominalPower(-1.0);
    inverter.setMaximumInputVoltage(-1.0);
    fieldPage = pageText(write(*project, "inverter-not-given.pdf"), 3);
    for (const char* caption : inverterCaptions)
        EXPECT_NE(lineWith(fieldPage, caption), "") << caption;
    EXPECT_EQ(valueAfter(fieldPage, "Nominal power (W)"), "");
    EXPECT_EQ(valueAfter(fieldPage, "Maximum input voltage (V)"), "");
    EXPECT_EQ(valueAfter(fieldPage, "Total inverter power (kW)"), "");
    EXPECT_EQ(valueAfter(fieldPage, "Number of inverters"), std::to_string(project->getPVFields().getField(0).getInvertersCount()));
    expectNoEmptyRows(folder.file("inverter-not-given.pdf"), 3);
}

// The shipped sample with its field at the largest counts the field editor
// accepts, 100,000 modules in series and 100,000 strings of its 344.95 W
// module: ten thousand million modules, each count and product written whole
// (no wrap at 2^31), and the specific production the sample's own.
TEST_F(ReportTest, TheLargestFieldIsReportedWithItsOwnCounts)
{
    std::unique_ptr<C_PVProject> project = shippedSample();
    const C_PVFieldsGroup& group = project->getPVFields();
    const double sampleSpecific = group.getYearDCProduction() * 1000.0 / group.getPeakPower();
    C_PVField& field = project->getPVFields().getField(0);
    field.setSerialModulesCount(100000);
    field.setParallelModulesCount(100000);
    TestSupport::recomputeProject(*project);
    const std::string pdf = write(*project, "largest.pdf");
    expectEveryTextInItsCell(generator);

    const std::string fieldPage = pageText(pdf, 3);
    EXPECT_EQ(valueAfter(fieldPage, "Number of modules"), "10000000000");
    EXPECT_EQ(valueAfter(fieldPage, "Modules in series"), "100000");
    EXPECT_EQ(valueAfter(fieldPage, "Strings in parallel"), "100000");
    // 10^10 x 344.95 W, cut to two decimals of a kWp.
    EXPECT_EQ(valueAfter(fieldPage, "Installed power (kWp)"), "3449500000.00");
    const std::string results = pageText(pdf, 5);
    EXPECT_EQ(valueAfter(results, "Total number of modules"), "10000000000");
    EXPECT_EQ(valueAfter(results, "Peak power (kWp)"), "3449500000.00");
    EXPECT_EQ(valueAfter(results, "DC specific production (kWh/kWp)"), shown(Quantity::SpecificEnergy, sampleSpecific));
    EXPECT_FALSE(shown(Quantity::Energy, group.getYearDCProduction()).empty());
    EXPECT_EQ(valueAfter(results, "Yearly DC production (kWh)"), shown(Quantity::Energy, group.getYearDCProduction()));
}

namespace
{
// The station awaited's line as a page's text reads it: pdftotext gives its
// no-break spaces as plain ones.
std::string awaitedLineAsRead()
{
    std::string line = C_CaracterSetConversions::Latin1ToLocal(SiteSolarResource::stationAwaitedLine());
    for (std::size_t at = line.find("\u00a0"); at != std::string::npos; at = line.find("\u00a0", at))
        line.replace(at, 2, " ");
    return line;
}
} // namespace

// A project whose meteo station is not chosen yet (a new project holds a
// blank one): the site page's station table gives no name and no position,
// not the 45.00, 0.00 and 0 of a station that does not exist, and says that
// the figures wait for a station, with the line of the site's solar resource
// page, in each language. The site's own rows keep its position; the sample
// project's station keeps its own.
TEST_F(ReportTest, AProjectWithoutStationShowsNoStationPositionAndSaysItIsAwaited)
{
    const TestSupport::EnglishAfterwards back;
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(0);
    project->setMeteoStation(C_MeteoStation());
    TestSupport::recomputeProject(*project);
    const Geo::C_GeoPoint& site = project->getPVSite().getGeoPoint();
    for (const char* language : {"English", "Francais"})
    {
        SCOPED_TRACE(language);
        I_StringsLocalizer::setLanguage(std::string(language));
        const std::string pdf = write(*project, std::string("without-station-") + language + ".pdf");
        renderPages(pdf, std::string("report-without-station-") + language);
        const std::string page = pageText(pdf, 2);
        const auto caption = [this](const char* key) {
            return C_CaracterSetConversions::Latin1ToLocal(generator.getString(key));
        };
        EXPECT_EQ(valueAfter(page, caption("LABEL_STATIONNAME")), "");
        // Each position caption is on two rows: the site's, then the station's.
        const struct
        {
            const char* key;
            std::string site;
        } rows[] = {{"LABEL_LATITUDE", printed("%.2f", site.get_Lat() * Units::RAD_TO_DEG)},
                    {"LABEL_LONGITUDE", printed("%.2f", site.get_Lon() * Units::RAD_TO_DEG)},
                    {"LABEL_ALTITUDE", printed("%.0f", site.get_Alt())}};
        for (const auto& row : rows)
        {
            std::vector<std::string> shown;
            for (const std::string& line : lines(page))
                if (line.find(caption(row.key)) != std::string::npos)
                    shown.push_back(valueAfter(line, caption(row.key)));
            EXPECT_EQ(shown, (std::vector<std::string>{row.site, ""})) << row.key;
        }
        EXPECT_NE(oneLine(page).find(awaitedLineAsRead()), std::string::npos) << page;
        expectEveryTextInItsCell(generator);
    }

    // The sample's station, chosen: its position, and no word of a station awaited.
    I_StringsLocalizer::setLanguage(std::string("English"));
    project = TestSupport::makeSampleProject(0);
    const std::string page = pageText(write(*project, "with-station.pdf"), 2);
    EXPECT_EQ(valueAfter(page, "Station name"), "Grenoble-Saint-Geoirs");
    EXPECT_EQ(oneLine(page).find(awaitedLineAsRead()), std::string::npos);
    std::vector<std::string> latitudes;
    for (const std::string& line : lines(page))
        if (line.find("Latitude") != std::string::npos)
            latitudes.push_back(valueAfter(line, "Latitude (\u00b0)"));
    EXPECT_EQ(latitudes.size(), 2u);
    EXPECT_EQ(latitudes.back(),
              printed("%.2f", project->getMeteoStation().getGeoPoint().get_Lat() * Units::RAD_TO_DEG));
}

// A new project, its site and its station not chosen yet: the site page gives
// no figure that nobody gave, neither the 45.00, 0.00 and 0 of a site or a
// station that does not exist, nor their albedo, nor sun paths for that
// place (the months that name them are not written).
TEST_F(ReportTest, ANewProjectsSitePageGivesNoFigureNobodyGave)
{
    C_PVProject project;
    TestSupport::recomputeProject(project);
    ASSERT_TRUE(SiteSolarResource::siteAwaited(project.getPVSite()));
    const std::string pdf = write(project, "new-project.pdf");
    renderPages(pdf, "report-new-project");
    const std::string page = pageText(pdf, 2);
    for (const char* caption : {"Site name", "Station name", "January to March", "April to June", "July to September",
                                "October to December"})
        EXPECT_EQ(valueAfter(page, caption), "") << caption;
    for (const char* caption : {"Latitude (\u00b0)", "Longitude (\u00b0)", "Altitude (m)"})
    {
        for (const std::string& line : lines(page))
        {
            if (line.find(caption) != std::string::npos)
            {
                EXPECT_EQ(valueAfter(line, caption), "") << caption;
            }
        }
    }
    // Months that only the sun paths name (the albedo's captions name others).
    for (const char* month : {"Feb", "Aug", "Nov"})
        EXPECT_EQ(page.find(month), std::string::npos) << month;
    expectEveryTextInItsCell(generator);
}
