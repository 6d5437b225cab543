/*
 * Gives a climate code its localised name and its monthly series: the name comes from one table
 * shared by all climates, the series from the constants below. A code arrives through setCode, by
 * copy or from an archive, and for codes 0 to 7 updateDefaultData derives the series from it, so
 * they are neither copied nor stored. The default constructor loads the names, and the static
 * lookups load them on demand. A names file that cannot be opened therefore shows up as an
 * exception from whichever of these calls comes first.
 */
#include "model/solar/C_Climate.h"

#include "foundation/C_CaracterSetConversions.h"
#include "foundation/C_ZarkelException.h"
#include "model/solar/C_CodeNamesTable.h"

namespace
{
// Built on the first call, so the static references below can be bound during static
// initialisation whatever the order of the other source files. Construction only takes the two
// strings; the file is read later, by ensureLoaded.
C_CodeNamesTable& namesTable()
{
    static C_CodeNamesTable table("ClimateNames.xml", "ClimateNames");
    return table;
}

// Default monthly series per climate code. Rows, in order: month insolation,
// solar fraction, direct radiation, diffuse radiation, global insolation, air
// temperature, water temperature, wind speed, parameter c, parameter a, Linke
// turbidity, parameter D10, rain. Code 7 shares the table of code 0.
const double kDefaultTables[7][13][12] = {
    // climate code 0
    {
        {215.69, 203.71, 225.47, 224.8, 235.76, 220.54, 220.68, 223.73, 220.66, 242.56, 236.23, 217.67},
        {0.59, 0.61, 0.61, 0.62, 0.63, 0.61, 0.59, 0.6, 0.61, 0.65, 0.66, 0.59},
        {82.69, 84.06, 99.04, 96.4, 95.25, 87.05, 89.63, 92.02, 96.88, 103.39, 97.4, 84.99},
        {71.5, 67.33, 74.56, 70.71, 69.1, 65.32, 66.68, 70.44, 69.22, 72.48, 66.32, 69.51},
        {154.15, 151.26, 173.54, 167, 164.29, 152.27, 156.31, 162.5, 165.95, 175.87, 163.79, 154.52},
        {25.05, 25.54, 26.21, 26.4, 26.15, 25.36, 24.71, 24.84, 25.4, 25.91, 25.83, 25.17},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // not given for climate types
        {3.12, 3.24, 3.22, 3.15, 3.11, 3.17, 3.34, 3.32, 3.18, 3.03, 3.07, 2.99},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // not given for climate types
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // not given for climate types
        {3.66, 3.69, 3.79, 3.65, 3.71, 3.81, 3.7, 3.76, 3.84, 3.75, 3.64, 3.59},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // not given for climate types
        {158.73, 150.31, 140.38, 119.95, 143.48, 144.87, 141.9, 148.73, 113.05, 97.61, 98.57, 135.6},
    },
    // climate code 1
    {
        {150.73, 148.5, 169.5, 183.77, 206.73, 200.68, 229.09, 222, 189.64, 182.23, 159.59, 149.41},
        {0.48, 0.47, 0.47, 0.47, 0.49, 0.47, 0.54, 0.56, 0.51, 0.53, 0.5, 0.48},
        {42.12, 45.15, 55.84, 67.03, 75.25, 73.37, 83.71, 72.56, 63.6, 54.61, 45.74, 39.85},
        {37.92, 46.13, 62.18, 73.03, 84.46, 85.77, 86.28, 83.06, 68, 56.25, 40.27, 35.74},
        {79.9, 90.96, 118.11, 140.02, 159.8, 159.14, 169.99, 155.62, 131.56, 110.82, 86.01, 75.63},
        {9.33, 10.61, 13.56, 17.73, 21.28, 24.17, 26.32, 26.18, 23.73, 19.4, 15.05, 10.82},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // not given for climate types
        {3.49, 3.65, 3.78, 3.84, 3.54, 3.41, 3.33, 3.32, 3.36, 3.34, 3.08, 3.28},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // not given for climate types
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // not given for climate types
        {3.05, 3.24, 3.72, 3.92, 4, 4.08, 3.92, 3.89, 3.58, 3.41, 3.09, 2.99},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // not given for climate types
        {78.51, 80.73, 105.76, 120.2, 139.63, 176.48, 156.16, 162.13, 146.86, 99.44, 85.28, 79.16},
    },
    // climate code 2
    {
        {98.79, 122.25, 176, 200.71, 247.13, 257.08, 257.71, 224.17, 173.38, 138.83, 91.21, 83.25},
        {0.37, 0.44, 0.49, 0.5, 0.53, 0.53, 0.53, 0.51, 0.47, 0.43, 0.34, 0.33},
        {20.65, 31.57, 53.92, 66.7, 87.01, 89.94, 89.72, 72.73, 50.78, 33.16, 17.89, 14.87},
        {17.64, 25.12, 45.08, 63.22, 78.48, 83.96, 80.12, 69.5, 49.81, 33.9, 20.38, 15.52},
        {38.46, 56.82, 99, 129.88, 165.37, 173.82, 169.93, 142.1, 100.64, 67.01, 38.27, 30.39},
        {-7.78, -5.81, -0.98, 6.32, 12.48, 17.66, 20.57, 19.46, 14.72, 7.98, 1.14, -4.94},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // not given for climate types
        {3.47, 3.59, 3.65, 3.75, 3.57, 3.23, 3.04, 2.95, 3.1, 3.35, 3.5, 3.45},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // not given for climate types
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // not given for climate types
        {2.75, 2.87, 3.28, 3.61, 3.55, 3.69, 3.76, 3.46, 3.14, 2.89, 2.74, 2.39},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // not given for climate types
        {50.35, 41.42, 50.33, 55.09, 66.13, 76.62, 94.76, 86.98, 77.84, 74.97, 62.06, 55.99},
    },
    // climate code 3
    {
        {144.51, 147.92, 195.56, 214.66, 265.35, 289.18, 323.74, 300.69, 240.44, 199.46, 151.46, 137.17},
        {0.48, 0.49, 0.53, 0.55, 0.61, 0.66, 0.73, 0.72, 0.65, 0.58, 0.5, 0.47},
        {37.65, 44.28, 74.47, 87.29, 115.14, 128.78, 141.74, 124.51, 91.63, 63.92, 38.06, 31.37},
        {29.71, 36.81, 54.55, 66.94, 76.08, 75.64, 72.85, 67.38, 55.46, 44.75, 31.93, 27.37},
        {67.36, 81.11, 128.94, 154.17, 191.24, 204.28, 214.54, 191.77, 147, 108.65, 70.01, 58.74},
        {9.28, 9.89, 12.23, 14.25, 18.05, 22.18, 24.31, 24.47, 21.28, 17.63, 12.97, 10.07},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // not given for climate types
        {3.83, 4.02, 3.82, 4.14, 3.86, 3.58, 3.56, 3.53, 3.43, 3.65, 3.93, 4.13},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // not given for climate types
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // not given for climate types
        {2.69, 2.92, 3.25, 3.34, 3.49, 3.6, 3.72, 3.67, 3.42, 3.16, 2.85, 2.7},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // not given for climate types
        {74.57, 65.19, 53.77, 56.24, 40.9, 25.35, 15.17, 21.96, 45.95, 73.97, 94.53, 85.11},
    },
    // climate code 4
    {
        {186, 185.7, 205.4, 206.5, 210.55, 194.6, 209.05, 195.3, 189.85, 199.95, 189.95, 185.4},
        {0.6, 0.6, 0.56, 0.53, 0.5, 0.45, 0.48, 0.48, 0.51, 0.58, 0.61, 0.61},
        {67.3, 76.2, 100.45, 104.75, 110.25, 94.2, 96, 87.1, 76.15, 77.7, 67.25, 61.95},
        {34.35, 38.85, 53.55, 67.4, 74.7, 79.05, 78.5, 72.05, 61.35, 47.25, 36.45, 30.8},
        {101.45, 115.1, 153.65, 172.1, 184.9, 173.05, 174.45, 159.25, 137.45, 125, 103.7, 92.7},
        {-0.9, 0.06, 2.61, 5.23, 8.56, 10.94, 12.04, 11.94, 9.49, 6.59, 2.48, -0.34},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // not given for climate types
        {4.47, 4.56, 4.6, 4.51, 4.24, 3.96, 3.83, 3.7, 3.92, 4.21, 4.39, 4.47},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // not given for climate types
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // not given for climate types
        {2.45, 2.73, 3.06, 3.26, 3.16, 3.14, 3.17, 3.16, 2.99, 2.77, 2.54, 2.35},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // not given for climate types
        {46.95, 46.53, 57.16, 64.68, 74.37, 99.79, 134.95, 133.21, 94.63, 65.05, 58.53, 53.84},
    },
    // climate code 5
    {
        {66.37, 88.89, 132.9, 167.66, 205.55, 220.66, 241.18, 221.12, 172.64, 128.41, 78.06, 59.83},
        {0.26, 0.33, 0.38, 0.43, 0.45, 0.48, 0.53, 0.52, 0.47, 0.4, 0.3, 0.24},
        {12.65, 20.53, 39.29, 56.78, 74.91, 81.1, 89.52, 75.77, 52.23, 29.84, 14.41, 9.22},
        {18.41, 28.05, 47.9, 64.81, 80.19, 83.37, 81.81, 72.16, 52.51, 36.34, 21.43, 15.93},
        {31.26, 48.86, 87.68, 122.23, 156.03, 165.42, 172.3, 148.79, 105.31, 66.6, 36.05, 25.3},
        {2.82, 3.72, 6.9, 9.79, 14.06, 17.31, 19.07, 19.14, 15.71, 11.67, 6.7, 3.69},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // not given for climate types
        {3.87, 3.85, 3.81, 3.79, 3.4, 3.31, 3.28, 3.02, 3.2, 3.41, 3.59, 3.74},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // not given for climate types
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // not given for climate types
        {2.86, 3.11, 3.32, 3.39, 3.5, 3.57, 3.59, 3.62, 3.34, 3.14, 2.91, 2.82},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // not given for climate types
        {68.51, 58.81, 56.42, 64.62, 70.24, 67.09, 70.75, 73.31, 72.74, 81.34, 87.4, 77.31},
    },
    // climate code 6
    {
        {15.7, 75.7, 222.89, 386.17, 468.07, 439.29, 351.59, 234.33, 160.9, 86.47, 20.59, 7.97},
        {0.11, 0.37, 0.66, 0.73, 0.7, 0.62, 0.49, 0.42, 0.4, 0.34, 0.13, 0.07},
        {0.4, 4.45, 28.95, 80.65, 134.35, 129.3, 94.4, 47.7, 23.55, 6.45, 0.6, 0.15},
        {0.65, 3.8, 14.95, 31.3, 51.65, 69.35, 71, 51.1, 24.15, 8, 1.25, 0.25},
        {1.25, 8.5, 44.2, 112.1, 186.2, 198.75, 165.45, 98.95, 47.7, 14.45, 2.05, 0.35},
        {-24.34, -24.62, -22.61, -16.26, -6.89, 0.96, 4.27, 2.49, -2.53, -9.87, -16.61, -20.96},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // not given for climate types
        {6.3, 6.29, 6.06, 6.05, 6.31, 5.81, 6.04, 6.33, 7.23, 7.57, 6.71, 6.69},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // not given for climate types
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // not given for climate types
        {1.28, 1.84, 2.56, 2.77, 2.81, 2.98, 2.92, 2.74, 2.61, 2.23, 1.37, 1.2},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // not given for climate types
        {19.5, 17.69, 19.75, 15.88, 15.38, 20.5, 28.56, 33.56, 29.94, 25.38, 21.81, 17.63},
    },
};

// Code of a climate that has not been given one. It lies above 7, so updateDefaultData finds no
// table for it.
const unsigned int kAllBits = 0xFFFFFFFFu;
} // namespace

// These two refer to the shared table's own containers and are bound before any file is read, so
// they show the names only after ensureLoaded has run. The map can also grow afterwards: setCode
// with a code it lacks adds an entry with an empty name.
std::map<unsigned int, std::string>& C_Climate::ms_ClimateNames = namesTable().names();
const std::vector<std::string>& C_Climate::ms_ClimateNamesList = namesTable().sortedNames();

// Each series starts with twelve zeros, so months 0 to 11 can be read before a code is set. The
// name stays empty until then.
C_Climate::C_Climate()
    : m_Code(kAllBits), m_AirTemperatureData(12, 0.0), m_WaterTemperatureData(12, 0.0), m_WindSpeedData(12, 0.0),
      m_MonthInsolationData(12, 0.0), m_GlobalInsolationData(12, 0.0), m_DirectRadiationData(12, 0.0),
      m_DiffuseRadiationData(12, 0.0), m_SolarFractionData(12, 0.0), m_LinkTroubleData(12, 0.0),
      m_Parameter_cData(12, 0.0), m_Parameter_aData(12, 0.0), m_Parameter_D10Data(12, 0.0), m_RainData(12, 0.0)
{
    // setCode does not load the names itself and relies on this call. With an unloaded table,
    // nameOf would hand out an empty name, and the climate would keep it even after a later load.
    ensureNamesLoaded();
}

// For codes 0 to 7 the series are rebuilt from the code, which gives the same values as the source
// holds, since no method changes a single series. The name is copied as text, without asking the
// names table.
C_Climate::C_Climate(const C_Climate& other) : m_Code(other.m_Code), m_Name(other.m_Name) { updateDefaultData(); }

C_Climate& C_Climate::operator=(const C_Climate& other)
{
    if (this != &other)
    {
        // The code has to be assigned before updateDefaultData runs, because that call picks the
        // table by m_Code.
        m_Code = other.m_Code;
        m_Name = other.m_Name;
        updateDefaultData();
    }
    return *this;
}

C_Climate::~C_Climate() = default;

// Only the code counts, not the name or the series: climates with codes 0 and 7 differ although
// their series are equal.
bool C_Climate::operator==(const C_Climate& other) const { return m_Code == other.m_Code; }

// A code the table lacks gives an empty name rather than an error, because nameOf adds the missing
// entry.
void C_Climate::takeNameFromTable() { m_Name = namesTable().nameOf(m_Code); }

void C_Climate::setCode(unsigned int code)
{
    // Stored first because both calls below read m_Code. For example, setCode(2) takes the name
    // held under 2 and a January air temperature of -7.78.
    m_Code = code;
    takeNameFromTable();
    updateDefaultData();
}

void C_Climate::updateDefaultData()
{
    // Protects the index below: the default code, with all bits set, would read far past the seven
    // tables. The code is unsigned, so no lower limit is needed.
    if (m_Code > 7)
        return;
    // Code 7 has no table of its own and would index an eighth one that does not exist, so it is
    // sent to table 0; codes 0 to 6 select the table at their own position.
    const double(&table)[13][12] = kDefaultTables[m_Code == 7 ? 0 : m_Code];
    // The pointers must follow the row order of kDefaultTables, which is not the order in which
    // the members are declared. A swap would still compile and would silently exchange two series.
    // With code 1, row 5 gives m_AirTemperatureData a January value of 9.33, and row 10, the Linke
    // turbidity, gives m_LinkTroubleData 3.05.
    std::vector<double>* const rows[13] = {&m_MonthInsolationData, &m_SolarFractionData, &m_DirectRadiationData,
                                           &m_DiffuseRadiationData, &m_GlobalInsolationData, &m_AirTemperatureData,
                                           &m_WaterTemperatureData, &m_WindSpeedData, &m_Parameter_cData,
                                           &m_Parameter_aData, &m_LinkTroubleData, &m_Parameter_D10Data, &m_RainData};
    // assign replaces the whole content, so it also fills the empty vectors of a climate being
    // copy-constructed, and each series ends up with exactly twelve values. The rows of zeros are
    // written like the others.
    for (int r = 0; r < 13; ++r)
        rows[r]->assign(table[r], table[r] + 12);
}

// load calls this before it stores the code. It also makes sure that the names are loaded, which
// takeNameFromTable needs right after, and it may replace the code through the reference.
void C_Climate::checkLoadedCode(unsigned int& code) { namesTable().checkLoadedCode(code, "LABEL_CLIMATETYPE"); }

// For callers that read the public references directly. Repeating the call is cheap, because a
// loaded table returns at once.
void C_Climate::loadClimateNames() { namesTable().ensureLoaded(); }

void C_Climate::ensureNamesLoaded() { namesTable().ensureLoaded(); }

unsigned int C_Climate::getCodeFromName(const std::string& name)
{
    // This static call may come before any climate has been constructed, and the search also looks
    // through the names already held.
    ensureNamesLoaded();
    unsigned int code = 0;
    // The search is given Latin-1 text, hence the conversion, while the message quotes the name as
    // the caller passed it. A failed search throws, so the initial 0 is not mistaken for a found
    // code.
    if (!namesTable().findCodeInAnyLanguage(C_CaracterSetConversions::LocalToLatin1(name), code))
        throw C_ZarkelException("Climate : " + name + " not found");
    return code;
}

// The list is sorted by name, so the position of an entry is not its climate code. It holds the
// names read from the file, without the empty ones that setCode can add to the map.
const std::vector<std::string>& C_Climate::getClimateNamesList()
{
    ensureNamesLoaded();
    return ms_ClimateNamesList;
}
