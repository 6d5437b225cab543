/*
 * Turns plain comma-separated source tables of weather stations, PV modules and inverters into
 * three commercial bundle files for the catalogue. Data moves in three stages: CommaTable reads
 * and checks a source table, a writer per kind derives the missing values and writes a
 * semicolon-separated file by fixed column positions, and convertAndBundle has the database
 * converter turn that file into objects and packs them into a bundle. buildSamples runs the stages
 * in order while the user database folder points into the work folder, a global setting that the
 * conversion depends on. Bad input ends the build with an exception instead of being skipped.
 */
#include "SampleCatalogue.h"

#include "catalogue/C_CommercialDatabaseBundle.h"
#include "catalogue/ValueRanges.h"
#include "foundation/C_ZarkelException.h"
#include "model/pv/C_Inverter.h"
#include "model/pv/C_PVModule.h"
#include "model/solar/C_Climate.h"
#include "model/solar/C_MeteoStation.h"
#include "screens/editors/utilities/C_CommercialBundleGeneratorUtilityIhm.h"
#include "screens/editors/utilities/C_DataBaseConverterUtilityIhm.h"
#include "catalogue/C_OrventaPreferences.h"

#include <boost/filesystem.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace SampleCatalogue
{
// February counts 28 days, so monthly sums stand for a common year. The source gives daily means:
// 2 kWh/m2 a day in January becomes 62 for the month.
const int MONTH_DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// Day of the year, counted from 1, whose sun position stands for the whole month; the index is the
// month from 0. February's 47 is 31 + 16, the 16th.
const int MONTH_MEAN_DAY[12] = {17, 47, 75, 105, 135, 162, 198, 228, 258, 288, 318, 344};

namespace
{
// Endings of the monthly column names in the stations table, such as temp_air_degC_jan. They must
// match its header exactly, and their order must follow MONTH_DAYS.
const char* const MONTHS[12] = {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};
const double PI = 3.14159265358979323846;
const double DEG = PI / 180.0;

// The catalogue's mark of a value its source does not give.
const double NOT_GIVEN = ValueRanges::NOT_GIVEN;

// Category indices of the database converter window.
const int METEO_CATEGORY = 1;
const int MODULE_CATEGORY = 2;
const int INVERTER_CATEGORY = 3;

// Empty fields are kept, so positions stay aligned with the header: "a,,b" gives three fields,
// "a," gives two and an empty line gives one empty field. Quotes have no special meaning, so a
// cell cannot contain the separator.
std::vector<std::string> splitAt(const std::string& line, char separator)
{
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    for (;;)
    {
        const std::string::size_type end = line.find(separator, start);
        fields.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return fields;
        start = end + 1;
    }
}

// A number written so that reading it back gives the same double.
std::string exact(double value)
{
    // 17 significant digits identify a double uniquely. The longest such text has 24 characters,
    // as in -1.7976931348623157e+308, so 32 bytes leave room for the terminator.
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// The database layouts cut fields at every ';': a text must not hold one.
std::string field(const std::string& text)
{
    // Swapping one character for another keeps the text readable and the number of columns
    // unchanged.
    std::string out = text;
    std::replace(out.begin(), out.end(), ';', ',');
    return out;
}

// One line of a converter input file, with its number of columns fixed at construction. Columns
// that are never set stay empty but still get their separator, so later ones keep their position.
// A column past the end throws std::out_of_range.
class Record
{
public:
    explicit Record(std::size_t columns) : m_Fields(columns) {}
    // Texts go through field() here, so callers need not care about semicolons in source names and
    // comments.
    void set(std::size_t column, const std::string& text) { m_Fields.at(column) = field(text); }
    void set(std::size_t column, double value) { m_Fields.at(column) = exact(value); }
    std::string line() const
    {
        std::string out;
        // The separator goes before each field except the first: n columns give n - 1 semicolons,
        // with none at the end.
        for (std::size_t i = 0; i < m_Fields.size(); ++i)
            out += (i == 0 ? "" : ";") + m_Fields[i];
        return out + "\n";
    }

private:
    std::vector<std::string> m_Fields;
};

void writeLines(const std::string& path, const std::vector<std::string>& headers, const std::vector<Record>& records)
{
    // Binary mode keeps "\n" as the line end on every platform, and an existing file is replaced.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const std::string& header : headers)
        out << header << "\n";
    for (const Record& record : records)
        out << record.line();
    // Closing before the test flushes the buffer, so a full disk is noticed too. A failed open
    // also ends up here, because the stream stays in its failed state through the writes.
    out.close();
    if (!out)
        throw C_ZarkelException("Cannot write " + path);
}

// The object files of a kind's folder, in name order.
std::vector<std::string> objectFiles(const std::string& folder, const std::string& extension)
{
    std::vector<std::string> files;
    for (const auto& entry : boost::filesystem::directory_iterator(folder))
    {
        const std::string name = entry.path().filename().string();
        // The name must be longer than the extension, so a file named by the extension alone is
        // left out. The comparison is case-sensitive.
        if (name.size() > extension.size() && name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
            files.push_back(entry.path().string());
    }
    // Directory iteration has no defined order; sorting gives the bundle the same order of objects
    // on each run.
    std::sort(files.begin(), files.end());
    return files;
}

// Translates a source's spelling of a manufacturer into the catalogue's name. Both kind and
// spelling must match exactly, and the first matching row wins. A missing row stops the build, so
// a new manufacturer in the source data needs a row in the manufacturers table first.
std::string manufacturerOf(const CommaTable& manufacturers, const std::string& kind, const std::string& source)
{
    for (std::size_t r = 0; r < manufacturers.rowCount(); ++r)
        if (manufacturers.text(r, "kind") == kind && manufacturers.text(r, "source_manufacturer") == source)
            return manufacturers.text(r, "manufacturer");
    throw C_ZarkelException("No " + kind + " manufacturer given for " + source);
}

// Converts one CSV file into objects of type T and returns the path of the bundle made from them.
// The category steers the converter while T decides which folder is read back, so both must mean
// the same kind.
template <class T>
std::string convertAndBundle(int category, const std::string& csv, const std::string& samplesFolder,
                             const std::string& identifier)
{
    const std::string kindFolder = C_GenericDatabaseObject<T>::getDefaultDirectory();
    // Emptying the folder keeps objects of an earlier run out of the bundle, as everything found
    // there afterwards is packed. This deletes whatever the folder holds, so the user database
    // path must already point into the work folder, as buildSamples arranges.
    boost::filesystem::remove_all(kindFolder);
    boost::filesystem::create_directories(kindFolder);
    C_DataBaseConverterUtilityIhm::convert(category, csv);

    C_CommercialDatabaseBundle<T> bundle;
    C_CommercialBundleGeneratorUtilityIhm::fillBundle(
        bundle, identifier, objectFiles(kindFolder, C_GenericDatabaseObject<T>::ms_FileExtension));
    // The three kinds share one identifier; the collection folder and the extension come from T.
    const boost::filesystem::path output = boost::filesystem::path(samplesFolder) /
                                           C_GenericDatabaseObject<T>::ms_CollectionName /
                                           (identifier + C_GenericDatabaseObject<T>::ms_BundleFileExtension);
    boost::filesystem::create_directories(output.parent_path());
    bundle.saveToFile(output.string());
    return output.string();
}
} // namespace

// The first non-empty line becomes the header, and each later one must have as many fields. text()
// relies on this equal width when it indexes a row. Row numbers in messages count data rows from
// 1, without the header or blank lines, so they can differ from line numbers in an editor.
CommaTable::CommaTable(const std::string& path) : m_Path(path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw C_ZarkelException("Cannot open " + path);
    std::string line;
    while (std::getline(in, line))
    {
        // The file is opened in binary mode, so Windows line ends leave a carriage return. It must
        // go before the test for an empty line, or a blank line would count as a row with one
        // field.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        std::vector<std::string> fields = splitAt(line, ',');
        if (m_Header.empty())
            m_Header = fields;
        else if (fields.size() != m_Header.size())
            throw C_ZarkelException(path + ": row " + std::to_string(m_Rows.size() + 1) + " has " +
                                    std::to_string(fields.size()) + " fields, the header " +
                                    std::to_string(m_Header.size()));
        else
            m_Rows.push_back(fields);
    }
}

// Looks a cell up by data row, counted from 0, and exact column name. An unknown column and a row
// out of range both throw. The reference points into the table and is valid only as long as the
// table lives.
const std::string& CommaTable::text(std::size_t row, const std::string& column) const
{
    const auto found = std::find(m_Header.begin(), m_Header.end(), column);
    if (found == m_Header.end())
        throw C_ZarkelException(m_Path + ": no column " + column);
    return m_Rows.at(row)[found - m_Header.begin()];
}

// Reads a cell as a finite number or throws, so an empty cell never turns into 0. The decimal sign
// is a point whatever the locale.
double CommaTable::number(std::size_t row, const std::string& column) const
{
    const std::string& cell = text(row, column);
    double value = 0.0;
    const char* first = cell.data();
    const char* last = cell.data() + cell.size();
    // std::from_chars does not accept a leading plus sign, so "+5.5" is read from its second
    // character.
    if (first != last && *first == '+')
        ++first;
    const std::from_chars_result result = std::from_chars(first, last, value);
    // The whole cell must be used up: "12.5W" stops at the W and is refused, as is "12 " with a
    // trailing space. The finite test is needed because from_chars accepts "inf" and "nan".
    if (cell.empty() || result.ec != std::errc() || result.ptr != last || !std::isfinite(value))
        throw C_ZarkelException(m_Path + ": " + column + " of row " + std::to_string(row + 1) + " is not a number: " +
                                cell);
    return value;
}

namespace
{
// Tilt of the sun against the equator, in radians. It peaks at 0.409, about 23.4 degrees, near day
// 172, where the sine's argument is about 1.571.
double declination(int dayOfYear) { return 0.409 * std::sin(2.0 * PI * dayOfYear / 365.0 - 1.39); }

// Sunset hour angle, 0 in the polar night and pi in the polar day.
double sunsetHourAngle(double latitude, int dayOfYear)
{
    const double x = -std::tan(latitude) * std::tan(declination(dayOfYear));
    // Without the limits, acos would return NaN where the sun does not rise or set. At 70 degrees
    // north on day 172, x is about -1.19; it is cut to -1 and gives pi, a day of 24 hours.
    return std::acos(std::max(-1.0, std::min(1.0, x)));
}
} // namespace

// Daily energy on a horizontal surface above the atmosphere, in kWh/m2, for a latitude in radians.
// At the equator on day 75 the sunset angle is pi/2 and the result about 10.5. In the polar night
// the angle is 0, both terms vanish and the result is 0.
double extraterrestrialDailyIrradiation(double latitude, int dayOfYear)
{
    const double solarConstant = 0.0820; // MJ m-2 min-1
    // Correction for the changing distance to the sun: about 1.033 around the new year and 0.967
    // in midsummer.
    const double dr = 1.0 + 0.033 * std::cos(2.0 * PI * dayOfYear / 365.0);
    const double delta = declination(dayOfYear);
    const double ws = sunsetHourAngle(latitude, dayOfYear);
    const double megajoules = 24.0 * 60.0 / PI * solarConstant * dr *
                              (ws * std::sin(latitude) * std::sin(delta) +
                               std::cos(latitude) * std::cos(delta) * std::sin(ws));
    // One kWh is 3.6 MJ.
    return megajoules / 3.6;
}

// Hours between sunrise and sunset. The hour angle covers half the day, so pi/2 gives 12 hours and
// pi gives 24.
double dayLength(double latitude, int dayOfYear) { return 24.0 / PI * sunsetHourAngle(latitude, dayOfYear); }

// Solves the Angstrom-Prescott relation, global / extraterrestrial = 0.25 + 0.50 * fraction, for
// the fraction. A global value of 6 against 10 outside the atmosphere gives (0.6 - 0.25) / 0.5 =
// 0.7. The month counts from 0, the latitude is in radians and the irradiation is a daily mean in
// kWh/m2.
double sunshineFraction(double latitude, int month, double dailyGlobal)
{
    const double h0 = extraterrestrialDailyIrradiation(latitude, MONTH_MEAN_DAY[month]);
    // In the polar night there is nothing to divide by, so the month counts as having no sunshine.
    if (!(h0 > 0.0))
        return 0.0;
    const double fraction = (dailyGlobal / h0 - 0.25) / 0.50;
    // Very dull months fall below the 0.25 offset and very clear ones can exceed 0.75; both are
    // held within 0 to 1.
    return std::max(0.0, std::min(1.0, fraction));
}

void estimateModuleSize(double area, int cells, bool crystalline, double& width, double& height)
{
    // Cells across and along the usual crystalline layouts.
    static const std::map<int, std::pair<int, int>> GRIDS = {
        {36, {4, 9}}, {60, {6, 10}}, {72, {6, 12}}, {96, {8, 12}}, {128, {8, 16}}};
    const auto grid = GRIDS.find(cells);
    double across = 1.0, along = 2.0;
    if (crystalline && grid != GRIDS.end())
    {
        across = grid->second.first;
        along = grid->second.second;
    }
    const double pitch = std::sqrt(area / (across * along));
    width = across * pitch;
    height = along * pitch;
}

// Several technologies share one catalogue type, such as CIS and CIGS; writeModulesCSV keeps the
// exact one in the comment column. An unlisted technology throws, so a new one must be added here
// and, if crystalline, to the test in writeModulesCSV as well.
std::string moduleTypeName(const std::string& technology)
{
    static const std::map<std::string, std::string> TYPES = {
        {"Mono-c-Si", "Monocrystalline silicon"}, {"HIT-Si", "Monocrystalline silicon"},
        {"Multi-c-Si", "Polycrystalline silicon"}, {"a-Si/nc", "Amorphous silicon"},
        {"CdTe", "CdTe"},                          {"CIS", "CIS"},
        {"CIGS", "CIS"}};
    const auto found = TYPES.find(technology);
    if (found == TYPES.end())
        throw C_ZarkelException("No module type for the technology " + technology);
    return found->second;
}

void writeMeteoStationsCSV(const CommaTable& stations, const CommaTable& climates, const std::string& path)
{
    // Climates are joined to stations by station_id. If an id occurs twice the last row wins, and
    // climates of unlisted stations have no effect.
    std::map<std::string, std::string> climateOf;
    for (std::size_t r = 0; r < climates.rowCount(); ++r)
        climateOf[climates.text(r, "station_id")] = climates.text(r, "climate");

    std::vector<Record> records;
    for (std::size_t r = 0; r < stations.rowCount(); ++r)
    {
        const std::string& id = stations.text(r, "station_id");
        const auto climateName = climateOf.find(id);
        if (climateName == climateOf.end())
            throw C_ZarkelException("No climate given for the station " + id);
        C_Climate climate;
        climate.setCode(C_Climate::getCodeFromName(climateName->second));
        // The solar functions take radians, while column 4 below stays in degrees.
        const double latitude = stations.number(r, "latitude_deg") * DEG;

        // Columns 0 to 8 describe the station, 9 to 152 hold twelve blocks of twelve months, 153
        // stays empty, 154 to 165 hold the rain and 166 the climate.
        Record record(167);
        record.set(0, stations.text(r, "country"));
        record.set(1, stations.text(r, "station_name"));
        record.set(2, stations.text(r, "source_dataset") + ", " + id + ". Linke turbidity: climate defaults. "
                          "Sunshine fraction: from the global irradiation (Angstrom-Prescott).");
        record.set(3, stations.number(r, "longitude_deg"));
        record.set(4, stations.number(r, "latitude_deg"));
        record.set(5, stations.number(r, "altitude_m"));
        record.set(6, std::string());
        record.set(7, stations.number(r, "utc_offset_h"));
        record.set(8, std::string("SGDI")); // global, direct and diffuse given
        for (int m = 0; m < 12; ++m)
        {
            const std::string month = MONTHS[m];
            const double days = MONTH_DAYS[m];
            const double ghi = stations.number(r, "ghi_kwh_m2_day_" + month);
            const double dhi = stations.number(r, "dhi_kwh_m2_day_" + month);
            const double fraction = sunshineFraction(latitude, m, ghi);
            // Fraction times the longest possible sunshine: 0.5 of a 12-hour day over 31 days
            // gives 186 hours.
            record.set(9 + m, fraction * dayLength(latitude, MONTH_MEAN_DAY[m]) * days); // sunshine hours
            record.set(21 + m, fraction);
            // Direct irradiation is what remains of the global after the diffuse, so the three
            // series always add up. Daily means of 5 global and 2 diffuse over 30 days give 90
            // direct, 60 diffuse and 150 global.
            record.set(33 + m, (ghi - dhi) * days);
            record.set(45 + m, dhi * days);
            record.set(57 + m, ghi * days);
            record.set(69 + m, stations.number(r, "temp_air_degC_" + month));
            record.set(81 + m, 0.0);  // water temperature
            record.set(93 + m, stations.number(r, "wind_speed_m_s_" + month));
            record.set(105 + m, 0.0); // parameter c
            record.set(117 + m, 0.0); // parameter a
            record.set(129 + m, climate.getLinkTroubleData()[m]);
            record.set(141 + m, 0.0); // parameter D10
            record.set(154 + m, 0.0); // rain
        }
        record.set(153, std::string());
        record.set(166, climateName->second);
        records.push_back(record);
    }
    writeLines(path,
               {"Orventa sample meteo stations", "country;name;comment;longitude;latitude;altitude;zone;UTC offset;type",
                "monthly series: sunshine h, sunshine fraction, direct, diffuse, global kWh/m2, air temperature, "
                "water temperature, wind m/s, c, a, Linke turbidity, D10, -, rain; climate"},
               records);
}

// Copies the rated values, estimates what the source lacks and says so in the comment column.
// Columns 11, 20 to 22, 25 and 26 are not set and come out empty.
void writeModulesCSV(const CommaTable& modules, const CommaTable& manufacturers, const std::string& path)
{
    std::vector<Record> records;
    for (std::size_t r = 0; r < modules.rowCount(); ++r)
    {
        const std::string& name = modules.text(r, "Name");
        const std::string& manufacturer = modules.text(r, "Manufacturer");
        const std::string& technology = modules.text(r, "Technology");
        const bool crystalline = technology == "Mono-c-Si" || technology == "Multi-c-Si" || technology == "HIT-Si";
        const double area = modules.number(r, "A_c");
        const int cells = static_cast<int>(modules.number(r, "N_s"));
        double width = 0.0, height = 0.0;
        estimateModuleSize(area, cells, crystalline, width, height);

        // NOCT: 800 W/m2 and the NOCT cell temperature, the power and the
        // current scaled by irradiance and by their temperature coefficients.
        const double tnoct = modules.number(r, "T_NOCT");
        const double gamma = modules.number(r, "gamma_r");
        const double alpha = modules.number(r, "alpha_sc_pct");
        // The coefficients are in percent per kelvin, hence the 0.01, and count from 25 degrees.
        // With 300 W, -0.4 %/K and a NOCT of 45 degrees this is 300 * 0.8 * 0.92 = 220.8 W.
        const double pnoct = modules.number(r, "STC") * 0.8 * (1.0 + 0.01 * gamma * (tnoct - 25.0));
        const double inoct = modules.number(r, "I_mp_ref") * 0.8 * (1.0 + 0.01 * alpha * (tnoct - 25.0));

        std::string reference = name;
        // The manufacturer has its own column, so it is cut from the front of the name: "Acme
        // X200" by "Acme" becomes "X200". Here the source's spelling counts, not the catalogue's
        // name from manufacturerOf.
        if (reference.compare(0, manufacturer.size(), manufacturer) == 0)
            reference = reference.substr(manufacturer.size());
        // If nothing but spaces is left, the search returns npos and the whole text is erased,
        // which leaves the reference empty.
        reference.erase(0, reference.find_first_not_of(' '));

        Record record(28);
        record.set(0, name);
        record.set(1, moduleTypeName(technology));
        record.set(2, technology + ", CEC module list of " + modules.text(r, "Date") + " (SAM " +
                          modules.text(r, "Version") + "), PTC " + modules.text(r, "PTC") +
                          " W. Power and current at NOCT and the dimensions are estimates.");
        record.set(3, modules.number(r, "STC"));
        record.set(4, modules.number(r, "V_oc_ref"));
        record.set(5, modules.number(r, "I_sc_ref"));
        record.set(6, modules.number(r, "V_mp_ref"));
        record.set(7, modules.number(r, "I_mp_ref"));
        record.set(8, tnoct);
        record.set(9, pnoct);
        record.set(10, inoct);
        record.set(12, std::to_string(cells));
        record.set(13, std::string()); // cell area: not given
        record.set(14, gamma);
        // The public records give no price: the unit and installation costs
        // are not given (-1), never a price of 0.
        record.set(15, NOT_GIVEN); // unit cost
        record.set(16, 25.0);      // lifetime, years: the performance guarantee's length
        record.set(17, NOT_GIVEN); // installation cost
        // The thickness is left empty: not given.
        record.set(18, exact(width * 1000.0) + "x" + exact(height * 1000.0) + "x");
        record.set(19, std::string()); // mass: not given
        record.set(23, manufacturerOf(manufacturers, "module", manufacturer));
        record.set(24, reference);
        record.set(27, alpha);
        records.push_back(record);
    }
    writeLines(path,
               {"Orventa sample PV modules",
                "name;type;comment;P STC W;Voc V;Isc A;Vmp V;Imp A;T NOCT C;P NOCT W;Imp NOCT A;;cells;cell cm2;"
                "gamma %/K;cost;lifetime;installation;WxHxT mm;mass kg;;;;manufacturer;reference;web site;;alpha %/K"},
               records);
}

// Mostly a direct copy of source values into the inverter layout of 22 columns. Columns 11 to 13,
// 15, 19 and 20 are not set and come out empty.
void writeInvertersCSV(const CommaTable& inverters, const CommaTable& manufacturers, const std::string& path)
{
    std::vector<Record> records;
    for (std::size_t r = 0; r < inverters.rowCount(); ++r)
    {
        Record record(22);
        record.set(0, inverters.text(r, "Name"));
        record.set(1, std::string("Grid inverter"));
        record.set(2, inverters.text(r, "CEC_Type") + ", " + inverters.text(r, "Phases") + " phase(s), " +
                          inverters.text(r, "Vac") + " V AC. CEC inverter list (" + inverters.text(r, "CEC_Date") +
                          "), Sandia inverter model parameters (King et al. 2007).");
        record.set(3, inverters.number(r, "Paco"));
        record.set(4, inverters.number(r, "Paco")); // the largest AC output
        record.set(5, inverters.number(r, "Mppt_low"));
        record.set(6, inverters.number(r, "Mppt_high"));
        record.set(7, inverters.number(r, "Idcmax"));
        record.set(8, inverters.number(r, "Eff_max_pct"));
        record.set(9, NOT_GIVEN); // unit cost: the public records give none
        record.set(10, 10.0);     // lifetime, years
        record.set(14, inverters.number(r, "Eff_Euro_pct"));
        record.set(16, std::string()); // mass: not given
        record.set(17, 1.0); // inputs
        record.set(18, inverters.number(r, "Vdco"));
        record.set(21, manufacturerOf(manufacturers, "inverter", inverters.text(r, "Manufacturer")));
        records.push_back(record);
    }
    writeLines(path, {"name;type;comment;Pnom W;Pmax W;Vmin V;Vmax V;Imax A;max eff %;cost;lifetime;transformer;;"
                      "protection;euro eff %;;mass kg;inputs;Vnom V;web site;;manufacturer"},
               records);
}

// Returns the bundle paths in the order stations, modules, inverters. The CSV files and the
// converted objects stay in the work folder.
std::vector<std::string> buildSamples(const std::string& sourceFolder, const std::string& workFolder,
                                      const std::string& samplesFolder, const std::string& identifier)
{
    namespace fs = boost::filesystem;
    const fs::path source(sourceFolder);
    const fs::path work(workFolder);
    fs::create_directories(work);
    // The converter writes into the user database folder: the work folder's
    // for the time of the build, the previous one afterwards.
    struct DatabaseFolder
    {
        // The old path is read when restore is constructed, so restore must be declared before the
        // path is changed. Its destructor puts the path back on an exception too.
        std::string m_Previous = C_OrventaPreferences::getUserDataBasePath();
        ~DatabaseFolder() { C_OrventaPreferences::setUserDataBasePath(m_Previous); }
    } restore;
    C_OrventaPreferences::setUserDataBasePath((work / "Database").string());

    const std::string stations = (work / "MeteoStations.csv").string();
    const std::string modules = (work / "Modules.csv").string();
    const std::string inverters = (work / "Inverters.csv").string();
    // All three CSV files are written before the first conversion, so an error in a source table
    // stops the build before any bundle is replaced.
    writeMeteoStationsCSV(CommaTable((source / "meteo-stations-monthly.csv").string()),
                          CommaTable((source / "meteo-stations-climates.csv").string()), stations);
    const CommaTable manufacturers((source / "manufacturers.csv").string());
    writeModulesCSV(CommaTable((source / "pv-modules.csv").string()), manufacturers, modules);
    writeInvertersCSV(CommaTable((source / "inverters.csv").string()), manufacturers, inverters);

    // The braces evaluate their elements from left to right, and restore is destroyed only after
    // the last one, so all three conversions still use the work folder.
    return {convertAndBundle<C_MeteoStation>(METEO_CATEGORY, stations, samplesFolder, identifier),
            convertAndBundle<C_PVModule>(MODULE_CATEGORY, modules, samplesFolder, identifier),
            convertAndBundle<C_Inverter>(INVERTER_CATEGORY, inverters, samplesFolder, identifier)};
}
} // namespace SampleCatalogue
