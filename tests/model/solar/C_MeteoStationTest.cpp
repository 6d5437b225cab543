/*
 * Checks a weather station from its default values through copying, clear-sky results and a linked
 * site to CSV import and archive round trips. Where computed tables matter, a test fills the
 * monthly series and offset first and sets the position last, because setting the position is what
 * brings the tables up to date. The clear-sky getters take the month first, counted from 0 for
 * January, then the hour. The import tests write small files into a temporary directory and read
 * them back through the CSV parser.
 */
#include "SolarFixture.h"
#include "foundation/C_CSVFileParser.h"
#include "foundation/C_ImplausibleValue.h"
#include "foundation/C_ZarkelException.h"
#include "foundation/Units.h"
#include "model/solar/C_PVSite.h"
#include "support/TestSupport.h"

#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include "foundation/portable_binary_iarchive.h"
#include "foundation/portable_binary_oarchive.h"
#include <cmath>
#include <sstream>

namespace
{
class MeteoStation : public SolarTest
{
};

// Twelve different values, each equal to its month number, so a shifted series shows where every
// month went; equal values would hide a missing shift.
std::vector<double> oneToTwelve()
{
    std::vector<double> v;
    for (int i = 1; i <= 12; ++i)
        v.push_back(i);
    return v;
}

TEST_F(MeteoStation, DefaultStation)
{
    C_MeteoStation s;
    EXPECT_NEAR(s.getGeoPoint().get_Lat(), 45.0 * Units::DEG_TO_RAD, 1e-15);
    EXPECT_EQ(s.getGeoPoint().get_Lon(), 0.0);
    EXPECT_EQ(s.getGMT_Offset(), 0.0);
    EXPECT_EQ(s.getCountry().getCode(), 0u);
    EXPECT_EQ(s.getClimate().getCode(), 0u);
    EXPECT_EQ(s.getRainData(), std::vector<double>(12, 0.0));
    EXPECT_EQ(s.getPVSite(), nullptr);
    // Without a call to setGeoPoint the clear-sky results read zero, even at noon in July.
    EXPECT_EQ(s.getClearSkyGlobalIrradiation(6, 12), 0.0);
    EXPECT_EQ(s.getClearSkyDailyBeamIrradiation(6), 0.0);
}

TEST_F(MeteoStation, SouthernHemisphereShiftsBySixMonths)
{
    C_MeteoStation s;
    // With true, slot m receives input (m + 6) % 12: January takes July's 7 and July takes
    // January's 1.
    s.setRainData(oneToTwelve(), true);
    EXPECT_EQ(s.getRainData(), (std::vector<double>{7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6}));
    s.setRainData(oneToTwelve(), false);
    EXPECT_EQ(s.getRainData(), oneToTwelve());
    // A series that does not have twelve values is refused before anything is stored, so the
    // previous one survives.
    EXPECT_THROW(s.setRainData({1, 2, 3}, false), C_ZarkelException);
    EXPECT_EQ(s.getRainData(), oneToTwelve());
}

// Copies keep every data member, the comment included; equality ignores it.
TEST_F(MeteoStation, CopiesKeepAllDataAndEqualityIgnoresTheComment)
{
    C_MeteoStation a;
    a.setName("Blagnac");
    a.setComment("runway 14R");
    a.setZone("Midi");
    a.setGMT_Offset(1.0);
    fillFromClimate(a, 1, false);
    a.setGeoPoint(point(43.6, 1.44, 150.0));
    C_MeteoStation b(a);
    EXPECT_EQ(b.getComment(), "runway 14R");
    EXPECT_TRUE(b == a);
    C_MeteoStation c;
    c = a;
    EXPECT_EQ(c.getComment(), "runway 14R");
    EXPECT_TRUE(c == a);
    EXPECT_EQ(c.getClearSkyGlobalIrradiation(6, 12), a.getClearSkyGlobalIrradiation(6, 12));

    b.setComment("other");
    EXPECT_TRUE(b == a);
    b.setZone("Nord");
    EXPECT_FALSE(b == a);
    C_MeteoStation d(a);
    // The offset is compared without a tolerance: a difference of 1e-7 hour already makes two
    // stations unequal.
    d.setGMT_Offset(1.0000001);
    EXPECT_FALSE(d == a);
}

// The site link belongs to the owner: a copy is unlinked and an assignment
// keeps the target's own link, so no copy ever reaches a freed site.
TEST_F(MeteoStation, CopiesNeverTakeTheSiteLink)
{
    C_MeteoStation owned;
    C_PVSite ownersSite;
    owned.setPVSite(&ownersSite);
    {
        C_PVSite temporarySite;
        C_MeteoStation listed;
        listed.setPVSite(&temporarySite);
        C_MeteoStation copy(listed);
        EXPECT_EQ(copy.getPVSite(), nullptr);
        // The source is linked to a site that ends with this block, so taking over its link would
        // leave the longer-lived station pointing at a destroyed object.
        owned = listed;
    }
    EXPECT_EQ(owned.getPVSite(), &ownersSite);
}

TEST_F(MeteoStation, GmtOffsetReachesTheTablesWithTheNextPosition)
{
    C_MeteoStation s;
    fillFromClimate(s, 1, false);
    s.setGeoPoint(point(43.6, 1.44, 150.0));
    const double before = s.getClearSkyGlobalIrradiation(5, 12);
    s.setGMT_Offset(2.0);
    EXPECT_EQ(s.getClearSkyGlobalIrradiation(5, 12), before);
    // The same coordinates again: an unchanged position must still recompute the tables, or the
    // new offset would never reach them.
    s.setGeoPoint(point(43.6, 1.44, 150.0));
    EXPECT_NE(s.getClearSkyGlobalIrradiation(5, 12), before);
}

// Worked values of the clear-sky model.
TEST_F(MeteoStation, ClearSkyWorkedValues)
{
    C_MeteoStation s;
    s.setGeoPoint(point(0.0, 0.0, 0.0));
    // March at the equator: the hour angle at noon is 15 x the equation of time.
    const double g = 74 * 0.0172142063211;
    // Equation of time in hours, about -0.156 here, which makes the noon hour angle about -2.34
    // degrees. Longitude 0 and offset 0 leave no other correction to the solar time.
    const double e = 3.82 * (0.000075 + 0.001868 * std::cos(g) - 0.032077 * std::sin(g) - 0.014615 * std::cos(2 * g) -
                             0.04089 * std::sin(2 * g));
    EXPECT_NEAR(s.getHourAngle(2, 12), 15.0 * e * Units::DEG_TO_RAD, 1e-14);
    // Linke turbidity 0 (never filled): A0 = 0.002 / Trd, so the night diffuse is 0.002 x I0.
    EXPECT_NEAR(s.getClearSkyDiffuseHorizontal(0, 0), 0.002 * MONTHLY_EXTRATERRESTRIAL_IRRADIANCE[0], 1e-9);
    EXPECT_EQ(s.getClearSkyBeamNormal(0, 0), 0.0);

    // 1000 m higher: every air mass times exp(-1000 / 8434.5), diffuse unchanged.
    C_MeteoStation high;
    high.setGeoPoint(point(0.0, 0.0, 1000.0));
    EXPECT_NEAR(high.getAirMass(6, 10), s.getAirMass(6, 10) * std::exp(-1000.0 / 8434.5), 1e-12);
    EXPECT_DOUBLE_EQ(high.getClearSkyDiffuseHorizontal(6, 10), s.getClearSkyDiffuseHorizontal(6, 10));
}

TEST_F(MeteoStation, LinkedSiteFollowsTheStation)
{
    C_MeteoStation s;
    fillFromClimate(s, 1, false);
    s.setGeoPoint(point(43.6, 1.44, 150.0));
    C_PVSite site;
    site.setGeoPoint(point(43.6, 1.44, 150.0));
    // The link has two ends and the test sets both: the station needs the site to pass changes on,
    // the site needs the station to read its data.
    s.setPVSite(&site);
    site.setMeteoStation(&s);
    // The site takes the hour first and the month second, the reverse of the station's clear-sky
    // getters: this is 14 h in July.
    const double before = site.getAirTemperature(14, 6);
    std::vector<double> warmer = s.getAirTemperatureData();
    for (double& t : warmer)
        t += 2.0;
    s.setAirTemperatureData(warmer, false);
    EXPECT_NEAR(site.getAirTemperature(14, 6), before + 2.0, 1e-12);
    const double global = site.getPlaneGlobalYearTotal();
    // The diffuse series is replaced by a constant, yet the plane total must stay exactly the same
    // for this station.
    s.setDiffuseRadiationData(std::vector<double>(12, 5.0), false);
    EXPECT_EQ(site.getPlaneGlobalYearTotal(), global);
}

TEST_F(MeteoStation, ReadsALineOfTheOlderDatabase)
{
    TestSupport::TemporaryDirectory dir;
    // Each series cell holds its column number / 1000, a value every series takes.
    std::string line = std::string("France;Toulouse;old station;1.44;43.6;150;Midi;1;SG");
    // Columns 0 to 8 describe the station, 9 to 165 hold the monthly data and 166 the climate. A
    // series takes twelve cells, so the first starts at 9, the second at 21 and the one at index
    // 10 at 129, ending at 140.
    for (int c = 9; c <= 165; ++c)
        line += ";" + std::to_string(c) + "e-3";
    line += ";Subtropical";
    TestSupport::writeFile(dir.file("stations.csv"), line + "\n");
    C_CSVFileParser parser(dir.file("stations.csv"));
    C_MeteoStation s;
    s.loadFromCSVDatabase(parser, 0);
    EXPECT_EQ(s.getName(), "Toulouse");
    EXPECT_EQ(s.getComment(), "old station");
    // The record gives longitude before latitude, both in degrees, while the station holds
    // radians; the altitude is taken unchanged.
    EXPECT_NEAR(s.getGeoPoint().get_Lat(), 43.6 * Units::DEG_TO_RAD, 1e-15);
    EXPECT_NEAR(s.getGeoPoint().get_Lon(), 1.44 * Units::DEG_TO_RAD, 1e-15);
    EXPECT_EQ(s.getGeoPoint().get_Alt(), 150.0);
    EXPECT_EQ(s.getZone(), "Midi");
    EXPECT_EQ(s.getGMT_Offset(), 1.0);
    EXPECT_DOUBLE_EQ(s.getMonthInsolationData()[0], 0.009);
    EXPECT_DOUBLE_EQ(s.getSolarFractionData()[0], 0.021);
    EXPECT_DOUBLE_EQ(s.getLinkTroubleData()[11], 0.140);
    EXPECT_DOUBLE_EQ(s.getParameter_D10Data()[11], 0.152);
    EXPECT_DOUBLE_EQ(s.getRainData()[0], 0.154); // column 153 is skipped
    EXPECT_DOUBLE_EQ(s.getRainData()[11], 0.165);
    EXPECT_EQ(s.getClimate().getCode(), C_Climate::getCodeFromName("Subtropical"));
    EXPECT_EQ(s.getCountry().getCode(), C_Country::getCodeFromName("France"));

    // An unknown type and a line that ends early refuse the record, each told
    // once in the editor's words, its column numbered from 1.
    TestSupport::writeFile(dir.file("bad.csv"), "France;Albi;c;2.1;43.9;170;Z;1;NoSuchType;1\n");
    C_CSVFileParser bad(dir.file("bad.csv"));
    C_MeteoStation t;
    try
    {
        t.loadFromCSVDatabase(bad, 0);
        FAIL();
    }
    catch (const C_ImplausibleValue& e)
    {
        // Both faults arrive in one message. The record has ten cells, indices 0 to 9, so the
        // first absent one is index 10, reported as column 11.
        EXPECT_STREQ(e.what(),
                     "Albi, Type: \"NoSuchType\" is not in the list; the record has no cell in column 11");
    }
    // A refusal does not undo what was already read: the name and offset stay set, while the rain
    // series keeps its default zeros.
    EXPECT_EQ(t.getName(), "Albi");
    EXPECT_EQ(t.getGMT_Offset(), 1.0);
    EXPECT_EQ(t.getRainData(), std::vector<double>(12, 0.0));

    // A record whose values have no physical sense is refused, naming the value.
    struct Case { int column; const char* cell; const char* reported; };
    // Columns count from 0 here, and a monthly cell is 9 + 12 x series + month: 9 + 5 * 12 + 3 =
    // 72 is April of the series at index 5.
    const Case cases[] = {
        {4, "95", "Albi, Latitude (\xB0): 95 lies outside -90 to 90"},
        {7, "20", "Albi, Time offset (h): 20 lies outside -12 to 14"},
        // A month outside its range, named as the station editor names it.
        {9 + 12, "1.5", "Albi, January, Sunshine fraction: 1.5 lies outside 0 to 1"},
        {9 + 5 * 12 + 3, "-150", "Albi, April, Air temperature (\xB0""C): -150 lies outside -100 to 100"},
        {9 + 10 * 12, "-1", "Albi, January, Linke turbidity: -1 lies outside 0 to 20"},
    };
    for (const Case& c : cases)
    {
        // A record that would be accepted as it stands, so the one cell replaced below is the sole
        // cause of the refusal. The filler 0.5 has to fit every series, including the sunshine
        // fraction with its upper limit of 1.
        std::vector<std::string> cells{"France", "Albi", "c", "2.1", "43.9", "170", "Z", "1", "SG"};
        for (int column = 9; column <= 165; ++column)
            cells.push_back("0.5");
        cells.push_back("Subtropical");
        cells[c.column] = c.cell;
        std::string record;
        // The separator depends on the text so far being non-empty, which works because the first
        // cell is never empty; an empty one would lose its semicolon and shift the columns.
        for (const std::string& cell : cells)
            record += (record.empty() ? "" : ";") + cell;
        TestSupport::writeFile(dir.file("implausible.csv"), record + "\n");
        C_CSVFileParser implausible(dir.file("implausible.csv"));
        C_MeteoStation u;
        try
        {
            u.loadFromCSVDatabase(implausible, 0);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << c.reported << ": accepted";
        }
        catch (const C_ZarkelException& e)
        {
            EXPECT_NE(std::string(e.what()).find(c.reported), std::string::npos) << e.what();
        }
    }
}

// A station file written in French (its country and climate in French, as
// Windows-1252) converts in an English program to the same codes as the
// English names.
TEST_F(MeteoStation, ALineNamesItsCountryAndClimateInEitherLanguage)
{
    TestSupport::TemporaryDirectory dir;
    std::string line = "Allemagne;Berlin;c;13.4;52.5;34;Z;1;SG";
    for (int c = 9; c <= 165; ++c)
        line += ";0.5";
    // The literal is split after each \xE9 because a hex escape takes in every hex digit that
    // follows, and the d and e of the word are such digits.
    line += ";M\xE9" "diterran\xE9" "en";
    TestSupport::writeFile(dir.file("stations.csv"), line + "\n");
    C_CSVFileParser parser(dir.file("stations.csv"));
    C_MeteoStation s;
    ASSERT_NO_THROW(s.loadFromCSVDatabase(parser, 0));
    EXPECT_EQ(s.getCountry().getCode(), C_Country::getCodeFromName("Germany"));
    EXPECT_EQ(s.getClimate().getCode(), C_Climate::getCodeFromName("Mediterranean"));
}

template <class Out, class In> void roundTrip(const C_MeteoStation& source, C_MeteoStation& target)
{
    // The output archive lives in its own block because an XML archive writes its closing tags
    // when destroyed; reading before that would meet an incomplete document.
    std::stringstream s;
    {
        Out out(s);
        out << boost::serialization::make_nvp("object", source);
    }
    In in(s);
    in >> boost::serialization::make_nvp("object", target);
}

TEST_F(MeteoStation, SavedAndLoadedStationsAreEqualWithComputedTables)
{
    C_MeteoStation a;
    a.setName("Nice");
    a.setComment("bord de mer");
    a.setZone("Sud-Est");
    a.setGMT_Offset(1.0);
    fillFromClimate(a, 3, false);
    a.setGeoPoint(point(43.7, 7.2, 5.0));

    C_MeteoStation fromXml, fromBinary;
    roundTrip<boost::archive::xml_oarchive, boost::archive::xml_iarchive>(a, fromXml);
    roundTrip<boost::archive::portable_binary_oarchive, boost::archive::portable_binary_iarchive>(a, fromBinary);
    for (const C_MeteoStation* loaded : {&fromXml, &fromBinary})
    {
        EXPECT_TRUE(*loaded == a);
        // Needs its own check, since the equality above passes even when the comment is lost.
        EXPECT_EQ(loaded->getComment(), "bord de mer");
        // Rules out the case where both tables are zero and the comparison below would pass
        // without any having been computed.
        EXPECT_GT(loaded->getClearSkyGlobalIrradiation(6, 12), 0.0);
        EXPECT_DOUBLE_EQ(loaded->getClearSkyGlobalIrradiation(6, 12), a.getClearSkyGlobalIrradiation(6, 12));
    }
}
} // namespace
