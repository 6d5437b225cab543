// Records of the older ';'-separated product database read into the
// equipment and economics kinds.

#include "model/pv/C_Battery.h"
#include "model/pv/C_EconomicParameters.h"
#include "model/pv/C_HVConverter.h"
#include "model/pv/C_Inverter.h"
#include "model/pv/C_PVModule.h"
#include "model/pv/C_PowerNeedsScenario.h"
#include "model/pv/C_Regulator.h"

#include "foundation/C_CSVFileParser.h"
#include "foundation/C_ImplausibleValue.h"
#include "foundation/C_ZarkelException.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <sstream>

namespace
{
// Adds a name to a kind's type or manufacturer list for the life of the
// object (the lists are loaded first, so the entry never stops a load).
template <class T>
class ScopedListEntry
{
public:
    // The reference is bound before the lists are loaded. That works because it refers to the
    // static map itself, so whatever the load puts there is seen through it too.
    ScopedListEntry(bool types, const std::string& name, unsigned int id)
        : m_List(listOf(types)), m_Name(name)
    {
        T loadsTheLists;
        (void)loadsTheLists;
        // An entry of the same name would be overwritten here and then erased by the destructor,
        // not put back. Use names that the loaded list does not hold, and do not nest two entries
        // of the same name in one list.
        m_List[name] = id;
    }
    // Runs on every way out of the test, a failed ASSERT or an exception included, so a name added
    // for one test is not found by the next.
    ~ScopedListEntry() { m_List.erase(m_Name); }

private:
    // The lists are static members of C_GenericDatabaseObject<T>, so each kind has its own pair. A
    // type registered for C_PVModule is unknown to C_Inverter, which is why the tests add entries
    // per kind.
    static std::map<std::string, unsigned int>& listOf(bool types)
    {
        return types ? C_GenericDatabaseObject<T>::ms_TypesList : C_GenericDatabaseObject<T>::ms_ManufacturersList;
    }
    // A reference and not a copy: the record readers look names up in the static map, so the entry
    // has to be made there.
    std::map<std::string, unsigned int>& m_List;
    std::string m_Name;
};

// A file whose records are lines: one line per record, cells by column.
std::string linesFile(const std::vector<std::map<int, std::string>>& records, int columns)
{
    std::ostringstream text;
    for (const auto& record : records)
    {
        // The width comes from the argument, not from the record. A column the map does not name
        // becomes an empty cell, and a key at or past the width is dropped, which is how a test
        // makes a record that ends early. {0:"a", 2:"c"} with 4 columns gives "a;;c;".
        for (int column = 0; column < columns; ++column)
        {
            const auto found = record.find(column);
            // The separator goes before every cell but the first, so 28 columns take 27
            // separators. Cells are written without quoting: a ';' or a line break inside one
            // would shift the cells after it.
            text << (column ? ";" : "") << (found == record.end() ? "" : found->second);
        }
        text << "\n";
    }
    return text.str();
}

// A file whose records are columns: column 0 holds headings.
std::string columnsFile(const std::vector<std::map<int, std::string>>& records, int lines)
{
    std::ostringstream text;
    // The table is turned round: the outer loop runs over the lines, and each record adds one cell
    // to each of them. Record r of the vector therefore ends up in column r + 1, and the tests
    // load the first record with index 1.
    for (int line = 0; line < lines; ++line)
    {
        text << "heading " << line;
        for (const auto& record : records)
        {
            // Here the map's key is the line number. A line the record does not name still gets
            // its separator, so the records after it stay in their own columns.
            const auto found = record.find(line);
            text << ";" << (found == record.end() ? "" : found->second);
        }
        text << "\n";
    }
    return text.str();
}

// GoogleTest builds a new fixture for each test, so no test sees the file written by another.
class CSVRecords : public ::testing::Test
{
protected:
    // Every call writes the same file name, so a second call in a test replaces the first content.
    // Finish reading from one parser before calling this again.
    C_CSVFileParser parse(const std::string& content)
    {
        TestSupport::writeFile(m_Folder.file("db.tsv"), content);
        return C_CSVFileParser(m_Folder.file("db.tsv"));
    }

    // Belongs to the fixture, so it outlives the parsers and records that are local to a test
    // body.
    TestSupport::TemporaryDirectory m_Folder;
};

// A module record that loads without complaint once its type and manufacturer are in the lists.
// Tests change single cells of it, so a refusal can be put down to the changed cell. It is
// returned by value, and each caller may alter its own copy.
std::map<int, std::string> moduleRecord()
{
    // Columns 20 to 22 and 26 are left out and so are written as empty cells. The last key is 27,
    // hence the width of 28 that the tests pass to linesFile.
    return {{0, "SW 250"}, {1, "Test module type"}, {2, "poly"}, {3, "250"}, {4, "37.6"}, {5, "8.81"},
            {6, "30.1"}, {7, "8.31"}, {8, "-1"}, {9, "182"}, {10, "6.72"}, {11, "ignored"}, {12, "6 0"},
            {13, "243.36"}, {14, "-0.45"}, {15, "180"}, {16, "25"}, {17, "30"}, {18, "1580 x 808 x 35"},
            {19, "18.6"}, {23, "Test module maker"}, {24, "REF-1"}, {25, "http://example.org"}, {27, "0.05"}};
}
} // namespace

// Reads a full module line and checks each value in the unit the model keeps, which for lengths
// and areas is not the unit of the file.
TEST_F(CSVRecords, ModuleLine)
{
    ScopedListEntry<C_PVModule> type(true, "Test module type", 7);
    ScopedListEntry<C_PVModule> maker(false, "Test module maker", 9);
    std::map<int, std::string> record = moduleRecord();
    // Two heading lines come before the record. The index given to the loader counts lines from 0,
    // headings included, so the record is number 2.
    const C_CSVFileParser parser = parse(linesFile({{{0, "heading"}}, {{0, "heading"}}, record}, 28));
    C_PVModule module;
    module.loadFromCSVDatabase(parser, 2);
    EXPECT_EQ("SW 250", module.getName());
    EXPECT_EQ(7u, module.getTypeId());
    EXPECT_EQ(9u, module.getManufacturerId());
    EXPECT_EQ("poly", module.getComment());
    EXPECT_EQ(250.0, module.getP_STC());
    EXPECT_EQ(6.72, module.getI_P_noct());
    // The "-1" in column 8 stands for a value not given and is no real temperature.
    EXPECT_TRUE(module.isT_ucUnknown());
    // The cell is "6 0": a space between digits is dropped, giving 60 and not 6.
    EXPECT_EQ(60, module.getCellsCount());
    // The file gives cm², the model keeps m²: 243.36 / 10,000 = 0.024336.
    EXPECT_DOUBLE_EQ(0.024336, module.getCellSurface());
    EXPECT_EQ(-0.45, module.getTemperatureCoefficient());
    EXPECT_EQ(180.0, module.getUnitCost());
    EXPECT_EQ(25.0, module.getLifeTime());
    // Taken from its own cell. The cost per surface, 20, times the surface of 1.27664 would give
    // about 25.5 instead.
    EXPECT_EQ(30.0, module.getInstallationCost());
    // The one cell "1580 x 808 x 35" holds width, height and thickness in mm, divided by 1,000 to
    // give metres.
    EXPECT_DOUBLE_EQ(1.58, module.getWidth());
    EXPECT_DOUBLE_EQ(0.808, module.getHeight());
    EXPECT_DOUBLE_EQ(0.035, module.getThickness());
    // Surface and volume follow from the dimensions: 1.58 x 0.808 = 1.27664, and times 0.035 =
    // 0.0446824. The products are rounded, hence a tolerance in place of an exact match.
    EXPECT_NEAR(1.27664, module.getSurface(), 1e-12);
    EXPECT_NEAR(0.0446824, module.getVolume(), 1e-12);
    EXPECT_EQ(18.6, module.getMass());
    EXPECT_EQ("REF-1", module.getReference());
    EXPECT_EQ("http://example.org", module.getWebSite());
    EXPECT_EQ(0.05, module.getCurrentCoefficient());
    // Members the record does not name keep the defaults of a new module.
    EXPECT_EQ(0.8, module.getConstructorPerformanceGuarantee());
    EXPECT_EQ(25.0, module.getConstructorPerformanceGuaranteeTime());
    EXPECT_EQ(20.0, module.getSurfacicInstallationCost());
}

// Covers the spellings of the dimensions and cells count that are accepted; those that are refused
// are in the next test.
TEST_F(CSVRecords, ModuleDimensionsAndCellsCountCells)
{
    ScopedListEntry<C_PVModule> type(true, "Test module type", 7);
    ScopedListEntry<C_PVModule> maker(false, "Test module maker", 9);
    struct Case
    {
        const char* dimensions;
        const char* cells;
        // Expected values in metres and cubic metres, while the cell is in millimetres.
        double width, height, thickness, volume;
        int count;
    };
    // The separator may be 'x' or '*', spaces around or inside a number do not matter, and text
    // after the number, as in "35 mm" or "72cells", is passed over. A wholly empty dimensions cell
    // gives 0 for all three lengths and for the volume, whereas a thickness alone left empty gives
    // -1. An empty cells count gives -1 too.
    const Case cases[] = {
        {"1580x808x35", "60", 1.58, 0.808, 0.035, 0.0446824, 60},
        {" 1580 * 808 * 35 ", "", 1.58, 0.808, 0.035, 0.0446824, -1}, // not given
        // A decimal comma, as a French spreadsheet writes it: 1.58 x 0.8085 x 0.035 m.
        {"1580x808,5x35", "60.0", 1.58, 0.8085, 0.035, 0.04471005, 60},
        {"1 580 x 808 x 35 mm", " 3 6 ", 1.58, 0.808, 0.035, 0.0446824, 36},
        {"", "72cells", 0.0, 0.0, 0.0, 0.0, 72},
        // The thickness left empty after its separator: not given, and so
        // is the volume it would make.
        {"1580x808x", "60", 1.58, 0.808, -1.0, -1.0, 60},
        {"1580 x 808 x  ", "60", 1.58, 0.808, -1.0, -1.0, 60},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.dimensions);
        std::map<int, std::string> record = moduleRecord();
        // Only these two cells differ from the valid record, so each row tests both readings at
        // once and neither may disturb the other.
        record[18] = c.dimensions;
        record[12] = c.cells;
        const C_CSVFileParser parser = parse(linesFile({record}, 28));
        C_PVModule module;
        module.loadFromCSVDatabase(parser, 0);
        EXPECT_DOUBLE_EQ(c.width, module.getWidth());
        EXPECT_DOUBLE_EQ(c.height, module.getHeight());
        EXPECT_DOUBLE_EQ(c.thickness, module.getThickness());
        // Also tells -1, not given, from the product that a thickness of -1 would make: 1.58 x
        // 0.808 x -1 is about -1.28.
        EXPECT_NEAR(c.volume, module.getVolume(), 1e-12);
        EXPECT_EQ(c.count, module.getCellsCount());
    }
}

// A cell that is not a number, a count that is not whole or does not fit, a
// name missing from its list: the record is refused, in the editor's words,
// naming the module, the cell's own label and the cell as the file holds it.
// Every such cell of the record is told, the module named once.
TEST_F(CSVRecords, ModuleCellsThatCannotBeReadRefuseTheRecord)
{
    // Both names are registered so that the valid record would load: only the cells a case changes
    // can bring a refusal.
    ScopedListEntry<C_PVModule> type(true, "Test module type", 7);
    ScopedListEntry<C_PVModule> maker(false, "Test module maker", 9);
    struct Case
    {
        // Cells to replace, by column. It is a map because one case breaks two cells, to check
        // that both are told in one message.
        std::map<int, std::string> cells;
        const char* told;
    };
    // "nan" and "inf" count as text that is no number, while 1e400, which is well formed but too
    // large for a double, is told as out of range. Spaces around a cell are dropped in the
    // message: " nan " is told as "nan". The limits are in the unit of the label. The degree sign
    // and the superscript two are single bytes, and the literal is split after \xB0 because the C
    // that follows is a hex digit and would be taken into the escape.
    const Case cases[] = {
        {{{1, "Perovskite"}}, "SW 250, Type: \"Perovskite\" is not in the list"},
        {{{23, "Nobody Solar"}}, "SW 250, Manufacturer: \"Nobody Solar\" is not in the list"},
        {{{3, "abc"}}, "SW 250, Pmax STC (W): \"abc\" is not a number"},
        {{{3, " nan "}}, "SW 250, Pmax STC (W): \"nan\" is not a number"},
        {{{4, "inf"}}, "SW 250, Voc (V): \"inf\" is not a number"},
        {{{9, "1e400"}}, "SW 250, Pmax NOCT (W): 1e400 lies outside 0 to 5,000"},
        {{{4, "1e400"}}, "SW 250, Voc (V): 1e400 lies outside the range above 0 up to 1,500"},
        {{{13, "-1e999"}}, "SW 250, Cell surface (cm\xB2): -1e999 lies outside 0 to 10,000"},
        {{{12, "abc"}}, "SW 250, Number of cells: \"abc\" is not a number"},
        {{{12, "60.5"}}, "SW 250, Number of cells: 60.5 is not a whole number"},
        {{{12, "1e12"}}, "SW 250, Number of cells: 1e12 lies outside 0 to 10,000"},
        {{{27, "x"}}, "SW 250, Current coefficient: \"x\" is not a number"},
        {{{3, "abc"}, {8, "-"}},
         "SW 250, Pmax STC (W): \"abc\" is not a number; NOCT (\xB0""C): \"-\" is not a number"},
        // Told as the file holds it, not as the count it reads.
        {{{12, "1e9"}}, "SW 250, Number of cells: 1e9 lies outside 0 to 10,000"},
        // Dimensions that do not give three numbers: no module of 0 mm.
        {{{18, "1580 x 808"}},
         "SW 250, Dimensions (mm): \"1580 x 808\" does not give three numbers (width x height x thickness)"},
        {{{18, "1580 x abc x 35"}},
         "SW 250, Dimensions (mm): \"1580 x abc x 35\" does not give three numbers (width x height x thickness)"},
        {{{18, "abc"}}, "SW 250, Dimensions (mm): \"abc\" does not give three numbers (width x height x thickness)"},
        {{{18, "1580x808x1e400"}}, "SW 250, Thickness (mm): 1e400 lies outside 0 to 100,000"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.told);
        // Starts again from the valid record, so that a cell broken by one case does not stay
        // broken in the next.
        std::map<int, std::string> record = moduleRecord();
        for (const auto& cell : c.cells)
            record[cell.first] = cell.second;
        const C_CSVFileParser parser = parse(linesFile({record}, 28));
        C_PVModule module;
        try
        {
            module.loadFromCSVDatabase(parser, 0);
            // Reached only when nothing was thrown. ADD_FAILURE records the failure and goes on,
            // so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        }
        catch (const C_ImplausibleValue& refused)
        {
            // One side is made a std::string because EXPECT_EQ on two C strings would compare
            // their addresses and not their text.
            EXPECT_EQ(std::string(c.told), refused.what());
        }
    }
}

// An empty cell is "not given", its costs, lifetime and mass too; a record
// that ends early is refused, told once at its first missing cell.
TEST_F(CSVRecords, EmptyModuleCellsAreNotGivenAndAShortRecordIsRefused)
{
    ScopedListEntry<C_PVModule> type(true, "Test module type", 7);
    ScopedListEntry<C_PVModule> maker(false, "Test module maker", 9);
    std::map<int, std::string> record = moduleRecord();
    // The type, manufacturer and dimensions cells keep their content: an empty name would have to
    // be found in a list, and empty dimensions have their own row in an earlier test.
    for (int column : {3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 19, 27})
        record[column] = "";
    const C_CSVFileParser parser = parse(linesFile({record}, 28));
    C_PVModule module;
    module.loadFromCSVDatabase(parser, 0);
    // The values that are doubles with -1 as their mark for not given. The cells count is an int
    // and the NOCT has its own query, so both are checked separately below.
    const double notGiven[] = {module.getP_STC(),    module.getV_oc(),        module.getI_sc(),
                               module.getV_pmax(),   module.getI_pmax(),      module.getP_noct(),
                               module.getI_P_noct(), module.getCellSurface(), module.getTemperatureCoefficient(),
                               module.getCurrentCoefficient()};
    for (double value : notGiven)
        EXPECT_EQ(-1.0, value);
    EXPECT_EQ(-1, module.getCellsCount());
    // An empty cell in column 8 ends in the same state as the "-1" of the full record.
    EXPECT_TRUE(module.isT_ucUnknown());
    EXPECT_EQ(-1.0, module.getUnitCost());
    EXPECT_EQ(-1.0, module.getLifeTime());
    EXPECT_EQ(-1.0, module.getInstallationCost());
    EXPECT_EQ(-1.0, module.getMass());

    // 18 columns are 0 to 17, so the dimensions in column 18 are the first cell missing. The
    // manufacturer in column 23 is missing as well, yet the message has one entry only.
    const C_CSVFileParser shortLine = parse(linesFile({moduleRecord()}, 18));
    C_PVModule cut;
    try
    {
        cut.loadFromCSVDatabase(shortLine, 0);
        ADD_FAILURE() << "a record without its last cells was accepted";
    }
    catch (const C_ImplausibleValue& refused)
    {
        // The message counts columns from 1, as a reader of the file would: index 18 is told as
        // column 19.
        EXPECT_EQ(std::string("SW 250, the record has no cell in column 19"), refused.what());
    }
}

// Every other member is checked after the refusal. This fixes the order of the reader: the
// manufacturer is looked up once the rest has been stored.
TEST_F(CSVRecords, InverterLineWithUnknownManufacturerFailsLast)
{
    ScopedListEntry<C_Inverter> type(true, "Test inverter type", 3);
    // The numeric cells all differ, so a column read into the wrong member shows up. No
    // expectation below rests on the cells that hold "x".
    const std::map<int, std::string> record = {
        {0, "Sunny 3000"}, {1, "Test inverter type"}, {2, "string"}, {3, "3000"}, {4, "3300"}, {5, "150"},
        {6, "450"}, {7, "12"}, {8, "95"}, {9, "1200"}, {10, "10"}, {11, "oui"}, {12, "x"}, {13, "IP65"},
        {14, "94"}, {15, "x"}, {16, "35"}, {17, "2"}, {18, "300"}, {19, "http://example.org"}, {20, "x"},
        {21, "No such maker"}};
    const C_CSVFileParser parser = parse(linesFile({{{0, "heading"}}, record}, 22));
    C_Inverter inverter;
    // The refusal does not undo what was read before it: the object keeps the values of the
    // record, so code that catches the exception must not take it for an untouched inverter.
    EXPECT_THROW(inverter.loadFromCSVDatabase(parser, 1), C_ZarkelException);
    EXPECT_EQ("Sunny 3000", inverter.getName());
    EXPECT_EQ(3u, inverter.getTypeId());
    EXPECT_EQ(3000.0, inverter.getNominalPower());
    EXPECT_EQ(3300.0, inverter.getMaximalPower());
    EXPECT_EQ(150.0, inverter.getMinimumInputVoltage());
    EXPECT_EQ(450.0, inverter.getMaximumInputVoltage());
    EXPECT_EQ(12.0, inverter.getMaximumInputCurrent());
    EXPECT_EQ(95.0, inverter.getMaximumEfficiency());
    EXPECT_EQ(1200.0, inverter.getUnitCost());
    EXPECT_EQ(10.0, inverter.getLifeTime());
    EXPECT_EQ("oui", inverter.getHaveTensionConverter());
    EXPECT_EQ("IP65", inverter.getProtectionType());
    EXPECT_EQ(94.0, inverter.getEuropeanEfficiency());
    EXPECT_EQ(35.0, inverter.getMass());
    EXPECT_EQ(2.0, inverter.getNumberOfEntryConnectors());
    EXPECT_EQ(300.0, inverter.getNominalInputVoltage());
    EXPECT_EQ("http://example.org", inverter.getWebSite());
    // The failed lookup leaves the id at 0.
    EXPECT_EQ(0u, inverter.getManufacturerId());
    // The record has no installation cost of its own. At 30 the logarithm is 0 and the cost is
    // 150; at 35 it is 150 x (1 + ln(35/30)), about 173.12.
    EXPECT_DOUBLE_EQ(150.0 * (1.0 + std::log(35.0 / 30.0)), inverter.getInstallationCost()); // from the mass
}

TEST_F(CSVRecords, RegulatorColumns)
{
    ScopedListEntry<C_Regulator> type(true, "Test regulator type", 2);
    std::vector<std::map<int, std::string>> records;
    // Three records with different values, 12, 24 and 36 for the voltage and 10, 20 and 30 for the
    // current, so that reading the wrong column cannot go unseen.
    for (int r = 0; r < 3; ++r)
        records.push_back({{0, "R" + std::to_string(r)}, {1, "Test regulator type"}, {2, "c"},
                           {3, std::to_string(12 * (r + 1))}, {4, std::to_string(10 * (r + 1))}, {5, "80"},
                           {6, "15"}, {7, "8"}});
    const C_CSVFileParser parser = parse(columnsFile(records, 8));
    C_Regulator regulator;
    // A regulator's record has no manufacturer line. The id is set beforehand to check that
    // loading leaves it alone.
    regulator.setManufacturerId(5);
    regulator.loadFromCSVDatabase(parser, 3); // the third record, in the fourth column
    EXPECT_EQ("R2", regulator.getName());
    EXPECT_EQ(2u, regulator.getTypeId());
    EXPECT_EQ(5u, regulator.getManufacturerId());
    EXPECT_EQ("c", regulator.getComment());
    EXPECT_EQ(36.0, regulator.getNominalVoltage());
    EXPECT_EQ(30.0, regulator.getNominalCurrent());
    EXPECT_EQ(80.0, regulator.getUnitCost());
    EXPECT_EQ(15.0, regulator.getInstallationCost());
    EXPECT_EQ(8.0, regulator.getLifeTime());

    // The same parser serves a second object. Index 1 is the first record, as column 0 holds the
    // headings.
    C_Regulator first;
    first.loadFromCSVDatabase(parser, 1);
    EXPECT_EQ(12.0, first.getNominalVoltage());
    EXPECT_EQ(10.0, first.getNominalCurrent());
}

// The battery's file uses percent and litres, the model fractions and cubic metres. Converted
// values are compared with EXPECT_DOUBLE_EQ, which allows for rounding, and values taken over as
// they stand with EXPECT_EQ.
TEST_F(CSVRecords, BatteryColumnConvertsUnits)
{
    ScopedListEntry<C_Battery> type(true, "Test battery type", 1);
    ScopedListEntry<C_Battery> maker(false, "Test battery maker", 6);
    const std::map<int, std::string> record = {
        {0, "OPzS 250"}, {1, "Test battery type"}, {2, "gel"}, {3, "2"}, {4, "250"}, {5, "80"}, {6, "70"},
        {7, "150"}, {8, "12"}, {9, "2"}, {10, "15"}, {11, "1200"}, {12, "3"}, {13, "ignored"}, {14, "18.5"},
        {15, "Test battery maker"}};
    const C_CSVFileParser parser = parse(columnsFile({record}, 16));
    C_Battery battery;
    battery.loadFromCSVDatabase(parser, 1);
    EXPECT_EQ("OPzS 250", battery.getName());
    EXPECT_EQ(1u, battery.getTypeId());
    EXPECT_EQ(6u, battery.getManufacturerId());
    EXPECT_EQ("gel", battery.getComment());
    EXPECT_EQ(2.0, battery.getTensionPerElement());
    EXPECT_EQ(250.0, battery.getCapacityPerElement());
    // 80 percent in the file is 0.8 in the model, and the depth of discharge goes from 70 to 0.7
    // in the same way.
    EXPECT_DOUBLE_EQ(0.8, battery.getFaradicEfficiency());
    EXPECT_DOUBLE_EQ(0.7, battery.getUnloadDeepness());
    EXPECT_EQ(150.0, battery.getUnitCost());
    EXPECT_EQ(12.0, battery.getLifeTime());
    // 2 litres are 0.002 m³.
    EXPECT_DOUBLE_EQ(0.002, battery.getVolume());
    // A cost per litre grows by 1,000 when told per cubic metre: 15 becomes 15,000.
    EXPECT_DOUBLE_EQ(15000.0, battery.getVolumicInstallationCost());
    // Worked out, not read: 15,000 per m³ x 0.002 m³ = 30, the same as 15 per litre x 2 litres.
    EXPECT_DOUBLE_EQ(30.0, battery.getInstallationCost());
    EXPECT_EQ(1200.0, battery.getNumberOfCycles());
    EXPECT_DOUBLE_EQ(0.03, battery.getMonthlySelfLosses());
    EXPECT_EQ(18.5, battery.getMass());
    // The record gives a volume but no dimensions, and none are made up from it: surface and width
    // stay 0.
    EXPECT_EQ(0.0, battery.getSurface());
    EXPECT_EQ(0.0, battery.getWidth());
}

TEST_F(CSVRecords, BatteryWithUnknownManufacturerIsRefused)
{
    ScopedListEntry<C_Battery> type(true, "Test battery type", 1);
    const std::map<int, std::string> record = {{0, "B"}, {1, "Test battery type"}, {2, "gel"}, {3, "2"},
                                               {15, "No such maker"}};
    const C_CSVFileParser parser = parse(columnsFile({record}, 16));
    C_Battery battery;
    try
    {
        battery.loadFromCSVDatabase(parser, 1);
        ADD_FAILURE() << "an unknown manufacturer was accepted";
    }
    catch (const C_ImplausibleValue& refused)
    {
        EXPECT_EQ(std::string("B, Manufacturer: \"No such maker\" is not in the list"), refused.what());
    }
    // Empty cells of the battery's own values are not given, and an empty
    // cost per volume gives an installation cost not given.
    EXPECT_EQ(2.0, battery.getTensionPerElement());
    EXPECT_EQ(-1.0, battery.getCapacityPerElement());
    // The mark for not given must not pass through the conversion: -1 percent would become -0.01,
    // which is no longer recognised as empty.
    EXPECT_EQ(-1.0, battery.getFaradicEfficiency());
    EXPECT_EQ(-1.0, battery.getNumberOfCycles());
    // As with the percentages, -1 is kept and not turned into -1,000 by the change from litres to
    // cubic metres.
    EXPECT_EQ(-1.0, battery.getVolumicInstallationCost());
    // Volume and cost per volume are both -1 here. Simply multiplied they would give a cost of 1,
    // which looks like a real one.
    EXPECT_EQ(-1.0, battery.getInstallationCost());
}

// A number that the file's unit (litres) takes beyond what a double holds is
// told with the range of the editor, in the editor's unit.
TEST_F(CSVRecords, BatteryCellBeyondADoubleInTheModelsUnitIsRefused)
{
    ScopedListEntry<C_Battery> type(true, "Test battery type", 1);
    ScopedListEntry<C_Battery> maker(false, "Test battery maker", 6);
    // 1e306 itself fits in a double, whose largest value is about 1.8e308. Per cubic metre it
    // would be 1e309, which overflows to infinity, so the number is lost only in the conversion.
    const std::map<int, std::string> record = {{0, "B"}, {1, "Test battery type"}, {10, "1e306"},
                                               {15, "Test battery maker"}};
    const C_CSVFileParser parser = parse(columnsFile({record}, 16));
    C_Battery battery;
    try
    {
        battery.loadFromCSVDatabase(parser, 1);
        ADD_FAILURE() << "accepted";
    }
    catch (const C_ImplausibleValue& refused)
    {
        // Shows the cell's own 1e306 and the limit per litre, not the overflowed value. \x80 is
        // the euro sign as a single Windows-1252 byte; the '/' after it ends the escape.
        EXPECT_EQ(std::string("B, Installation cost (\x80/l): 1e306 lies outside 0 to 1,000,000"), refused.what());
    }
}

// An empty cost, lifetime, mass, volume or installation cell is "not given",
// as an empty electrical cell is, in every kind: never a 0 that nobody wrote.
// A battery's installation cost, its cost per litre times its volume, is not
// given when either is not.
TEST_F(CSVRecords, EmptyCostLifetimeMassAndInstallationCellsAreNotGiven)
{
    // The names for all five kinds are registered up front, as the cases run later in one loop.
    // The regulator needs no manufacturer, since its record has no line for one.
    ScopedListEntry<C_PVModule> moduleType(true, "Test module type", 7);
    ScopedListEntry<C_PVModule> moduleMaker(false, "Test module maker", 9);
    ScopedListEntry<C_Inverter> inverterType(true, "Test inverter type", 3);
    ScopedListEntry<C_Inverter> inverterMaker(false, "Test inverter maker", 4);
    ScopedListEntry<C_Battery> batteryType(true, "Test battery type", 1);
    ScopedListEntry<C_Battery> batteryMaker(false, "Test battery maker", 6);
    ScopedListEntry<C_Regulator> regulatorType(true, "Test regulator type", 2);
    ScopedListEntry<C_HVConverter> converterType(true, "Test converter type", 4);
    ScopedListEntry<C_HVConverter> converterMaker(false, "Test converter maker", 8);
    using Values = std::vector<std::pair<const char*, double>>;
    struct Case
    {
        const char* kind;
        // Writes the file, loads the record and returns the values to check with their names.
        // Being a function, it runs inside the loop below, where a refusal is caught and reported
        // under the name of its kind.
        std::function<Values()> read;
    };
    const Case cases[] = {
        {"module",
         [&] {
             std::map<int, std::string> record = moduleRecord();
             // Unit cost, lifetime, installation cost and mass, in that order.
             for (int column : {15, 16, 17, 19})
                 record[column] = "";
             C_PVModule module;
             module.loadFromCSVDatabase(parse(linesFile({record}, 28)), 0);
             return Values{{"unit cost", module.getUnitCost()},
                           {"lifetime", module.getLifeTime()},
                           {"installation cost", module.getInstallationCost()},
                           {"mass", module.getMass()}};
         }},
        {"inverter",
         [&] {
             // The inverter's installation cost is not among the values returned: it has no cell
             // and is derived from the mass.
             const std::map<int, std::string> record = {
                 {0, "Sunny 3000"}, {1, "Test inverter type"}, {3, "3000"}, {21, "Test inverter maker"}};
             C_Inverter inverter;
             inverter.loadFromCSVDatabase(parse(linesFile({record}, 22)), 0);
             return Values{{"unit cost", inverter.getUnitCost()},
                           {"lifetime", inverter.getLifeTime()},
                           {"mass", inverter.getMass()}};
         }},
        {"battery",
         [&] {
             // Gives the cost per litre but no volume, the half-empty case: a plain product would
             // be 15,000 x -1 = -15,000 and not -1.
             const std::map<int, std::string> record = {
                 {0, "B"}, {1, "Test battery type"}, {10, "15"}, {15, "Test battery maker"}};
             C_Battery battery;
             battery.loadFromCSVDatabase(parse(columnsFile({record}, 16)), 1);
             return Values{{"unit cost", battery.getUnitCost()},
                           {"lifetime", battery.getLifeTime()},
                           {"volume", battery.getVolume()},
                           {"installation cost", battery.getInstallationCost()},
                           {"mass", battery.getMass()}};
         }},
        {"regulator",
         [&] {
             const std::map<int, std::string> record = {{0, "R"}, {1, "Test regulator type"}, {3, "12"}};
             C_Regulator regulator;
             regulator.loadFromCSVDatabase(parse(columnsFile({record}, 8)), 1);
             return Values{{"unit cost", regulator.getUnitCost()},
                           {"installation cost", regulator.getInstallationCost()},
                           {"lifetime", regulator.getLifeTime()}};
         }},
        {"HV converter",
         [&] {
             const std::map<int, std::string> record = {
                 {0, "T"}, {1, "Test converter type"}, {16, "Test converter maker"}};
             C_HVConverter converter;
             converter.loadFromCSVDatabase(parse(columnsFile({record}, 17)), 1);
             return Values{{"unit cost", converter.getUnitCost()},
                           {"installation cost", converter.getInstallationCost()}};
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind);
        Values values;
        // ASSERT and not EXPECT: after a refusal the list would be empty, and the loop below would
        // check nothing. It also ends the test, so the kinds after the refused one are not run.
        ASSERT_NO_THROW(values = c.read());
        for (const auto& value : values)
            EXPECT_EQ(-1.0, value.second) << value.first;
    }
}

TEST_F(CSVRecords, HVConverterColumn)
{
    ScopedListEntry<C_HVConverter> type(true, "Test converter type", 4);
    ScopedListEntry<C_HVConverter> maker(false, "Test converter maker", 8);
    std::map<int, std::string> record = {{0, "T100"}, {1, "Test converter type"}, {2, "oil"}, {12, "x"},
                                         {13, "900"}, {14, "http://example.org"}, {15, "x"},
                                         {16, "Test converter maker"}};
    for (int line = 3; line <= 11; ++line)
        record[line] = std::to_string(line * 10);
    const C_CSVFileParser parser = parse(columnsFile({record}, 17));
    C_HVConverter converter;
    converter.loadFromCSVDatabase(parser, 1);
    EXPECT_EQ("T100", converter.getName());
    EXPECT_EQ(4u, converter.getTypeId());
    EXPECT_EQ(8u, converter.getManufacturerId());
    EXPECT_EQ("oil", converter.getComment());
    // In the order of the file's lines: element i comes from line i + 3, so the nominal power is
    // 30 and the unit cost 110. Keep this order when adding a value, and the bound of the loop
    // below with it. The efficiency stays 70 as written, unlike the battery's percentages.
    const double values[] = {converter.getNominalPower(),     converter.getPrimaryVoltage(),
                             converter.getSecondaryVoltage(), converter.getMaxPrimaryVoltageVariation(),
                             converter.getEfficiency(),       converter.getOpenLoopLosses(),
                             converter.getCloseLoopLosses(),  converter.getImpedance(),
                             converter.getUnitCost()};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ((i + 3) * 10.0, values[i]) << "line " << i + 3;
    EXPECT_EQ(900.0, converter.getInstallationCost());
    EXPECT_EQ("http://example.org", converter.getWebSite());
}

TEST_F(CSVRecords, EconomicParametersColumn)
{
    std::map<int, std::string> record = {{0, "Tarif 2006"}, {1, "commentaire"}};
    const double numbers[] = {5, 6, 20, 1, 0.55, 0.3, 4.5, 12, 100, 200, 300, 19.6, 400, 0.11, 0.2};
    for (int line = 2; line <= 16; ++line)
    {
        std::ostringstream text;
        // A stream writes 19.6 as "19.6", where std::to_string would write "19.600000".
        text << numbers[line - 2];
        record[line] = text.str();
    }
    const C_CSVFileParser parser = parse(columnsFile({record}, 17));
    C_EconomicParameters parameters;
    parameters.loadFromCSVDatabase(parser, 1);
    EXPECT_EQ("Tarif 2006", parameters.getName());
    EXPECT_EQ("commentaire", parameters.getComment());
    // Inflation and the next rate are turned from percent into fractions, 5 into 0.05 and 6 into
    // 0.06. The interest rate of 4.5 and the tax rate of 19.6 below are kept in percent, so the
    // rates of this class do not share one unit.
    EXPECT_DOUBLE_EQ(0.05, parameters.getTauxInflation());
    EXPECT_DOUBLE_EQ(0.06, parameters.getTauxActualisation());
    EXPECT_EQ(20.0, parameters.getDureeAmortissment());
    EXPECT_EQ(1.0, parameters.getCoefficientMCO());
    EXPECT_EQ(0.55, parameters.getPrixVenteAC());
    EXPECT_EQ(0.3, parameters.getPrixVenteDC());
    EXPECT_EQ(4.5, parameters.getTauxInterets());
    EXPECT_EQ(12.0, parameters.getDureeRemoursement());
    EXPECT_EQ(100.0, parameters.getAideRegion());
    EXPECT_EQ(200.0, parameters.getAideADEME());
    EXPECT_EQ(300.0, parameters.getAideUE());
    EXPECT_EQ(19.6, parameters.getTauxTVA());
    EXPECT_EQ(400.0, parameters.getAideDepartement());
    EXPECT_EQ(0.11, parameters.getPrixAchatAC());
    EXPECT_EQ(0.2, parameters.getPrixAchatDC());
    // This kind's record has no type line, which is why the test registers no names; the id stays
    // 0.
    EXPECT_EQ(0u, parameters.getTypeId());
    // The record holds no hourly prices, yet there is one entry for each hour of the day after
    // loading.
    EXPECT_EQ(24u, parameters.getHourACPriceRate().size());
}

TEST_F(CSVRecords, ShortEconomicParametersColumnIsRefusedOnce)
{
    // The lines between those named are empty cells, which do not refuse the record; only a line
    // that is absent altogether does.
    std::map<int, std::string> record = {{0, "Short"}, {1, "c"}, {2, "5"}, {8, "4.5"}};
    const C_CSVFileParser parser = parse(columnsFile({record}, 16)); // no line 16
    C_EconomicParameters parameters;
    try
    {
        parameters.loadFromCSVDatabase(parser, 1);
        ADD_FAILURE() << "a column without line 16 was accepted";
    }
    catch (const C_ImplausibleValue& refused)
    {
        // Counted from 1, so index 16 is row 17. The message says row, not column, because this
        // record runs down the file.
        EXPECT_EQ(std::string("Short, the record has no cell in row 17"), refused.what());
    }
    // Both values come from lines before the missing one and were stored in spite of the refusal.
    EXPECT_DOUBLE_EQ(0.05, parameters.getTauxInflation());
    EXPECT_EQ(4.5, parameters.getTauxInterets());
}

TEST_F(CSVRecords, NeedsKindsHaveNoRecordReader)
{
    const C_CSVFileParser parser = parse("a;b;c\n");
    struct Case
    {
        std::function<void()> load;
        const char* message;
    };
    // The objects are declared before the table because its functions hold references to them and
    // run later.
    C_ElectricalDeviceUsageProfile profile;
    C_ElectricalDevice device;
    C_PowerNeedsScenario scenario;
    // The number before each class name is its length, as typeid names are written by GCC and
    // Clang: C_ElectricalDevice has 18 characters. Renaming a class, or a compiler that writes
    // these names differently, changes the expected text.
    const Case cases[] = {
        {[&] { profile.loadFromCSVDatabase(parser, 0); },
         "loadFromCSVDatabase method not implemented for class 30C_ElectricalDeviceUsageProfile"},
        {[&] { device.loadFromCSVDatabase(parser, 0); },
         "loadFromCSVDatabase method not implemented for class 18C_ElectricalDevice"},
        {[&] { scenario.loadFromCSVDatabase(parser, 0); },
         "loadFromCSVDatabase method not implemented for class 20C_PowerNeedsScenario"},
    };
    for (const Case& c : cases)
    {
        try
        {
            c.load();
            ADD_FAILURE() << c.message;
        }
        catch (const C_ZarkelException& error)
        {
            EXPECT_EQ(std::string(c.message), error.what());
        }
    }
}
