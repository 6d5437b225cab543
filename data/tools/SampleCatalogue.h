#pragma once
// The sample catalogue shipped with the program: public monthly climate
// records of a few meteo stations, PV module records and inverter records
// (comma-separated tables, see sample-sources/README.md) are rewritten in the
// ';'-separated layouts of the older catalogue database, so that the
// program's own database converter turns them into object files and its
// bundle generator packs those into one bundle per kind.
//
// What the public records lack is filled as follows:
//  - meteo stations: the climate is the site's Koppen-Geiger class mapped to
//    the program's climate types (sample-sources/meteo-stations-climates.csv);
//    the Linke turbidity is that climate's default series, as the station
//    editor gives it when a climate is chosen; the relative sunshine duration
//    comes from the clearness index by the Angstrom-Prescott relation
//    inverted; water temperature, rain and the parameters c, a and D10 are 0;
//  - modules: width and height are estimated from the module area (the cell
//    grid of the usual crystalline layouts, a 2:1 rectangle for thin film);
//    the power and current at NOCT are estimated from the STC values, the
//    temperature coefficients and 800 W/m2; their unit and installation
//    costs, their mass, their thickness and the area of their cells are not
//    given (-1, never a value of 0);
//  - inverters: their unit cost and their mass are not given (-1).
// Manufacturer names are those of sample-sources/manufacturers.csv, one name
// per company, as the kinds' manufacturer lists hold them.
// Each object's comment says where its values come from.

#include <string>
#include <vector>

namespace SampleCatalogue
{
// A comma-separated table with one header row; no field is quoted.
class CommaTable
{
public:
    // Throws C_ZarkelException when the file cannot be read or a row does not
    // have as many fields as the header.
    explicit CommaTable(const std::string& path);

    std::size_t rowCount() const { return m_Rows.size(); }
    // The field of a row under a header name; an unknown name throws.
    const std::string& text(std::size_t row, const std::string& column) const;
    // The field read as a decimal number; a field that is not one throws.
    double number(std::size_t row, const std::string& column) const;

private:
    std::string m_Path;
    std::vector<std::string> m_Header;
    std::vector<std::vector<std::string>> m_Rows;
};

// Days of each month of a 365-day year.
extern const int MONTH_DAYS[12];
// Recommended mean day of each month (Klein 1977), day of the year.
extern const int MONTH_MEAN_DAY[12];

// Extraterrestrial daily irradiation on a horizontal plane, kWh/m2/day, at a
// latitude in radians on a day of the year (FAO-56, Allen et al. 1998, eq. 21).
double extraterrestrialDailyIrradiation(double latitude, int dayOfYear);
// Day length in hours (FAO-56 eq. 34).
double dayLength(double latitude, int dayOfYear);
// Relative sunshine duration n/N of a month from its mean daily global
// irradiation H (kWh/m2/day): H/H0 = a + b n/N with a = 0.25 and b = 0.50
// (Angstrom 1924, Prescott 1940; FAO-56 eq. 35 defaults), held in [0, 1].
double sunshineFraction(double latitude, int month, double dailyGlobal);

// Module width and height in metres, from its area in m2, its number of cells
// and whether it is made of crystalline cells.
void estimateModuleSize(double area, int cells, bool crystalline, double& width, double& height);

// Writes the ';'-separated layouts that the database converter reads. The
// station writer also needs the climates file (station_id -> climate name).
void writeMeteoStationsCSV(const CommaTable& stations, const CommaTable& climates, const std::string& path);
// The module and inverter writers take the manufacturer of each record from
// the manufacturers file (kind, source_manufacturer -> manufacturer, a name of
// the kind's manufacturer list).
void writeModulesCSV(const CommaTable& modules, const CommaTable& manufacturers, const std::string& path);
void writeInvertersCSV(const CommaTable& inverters, const CommaTable& manufacturers, const std::string& path);

// The type names of the English type lists for a source technology tag.
std::string moduleTypeName(const std::string& technology);

// Builds the shipped samples: from the source folder's tables, through the
// database converter into <workFolder>/Database/<Kind>, then one bundle per
// kind into <samplesFolder>/<Kind>/<identifier><bundle extension>. Localisation
// must be initialised with the English language (the type names of the
// layouts are English). Returns the paths of the bundles written.
std::vector<std::string> buildSamples(const std::string& sourceFolder, const std::string& workFolder,
                                      const std::string& samplesFolder, const std::string& identifier);
} // namespace SampleCatalogue
