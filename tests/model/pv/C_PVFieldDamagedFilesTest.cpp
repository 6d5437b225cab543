// Field files whose battery strings hold more batteries than a count can:
// refused with a clear error, the field left as it was.

#include "catalogue/LoadedValues.h"
#include "foundation/C_ZarkelException.h"
#include "model/pv/C_PVField.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <climits>

namespace
{
C_PVField fieldWithStrings(int serial, int parallel)
{
    C_PVField field;
    field.setName("strings");
    field.setSerialBatteriesCount(serial);
    field.setParallelBatteriesCount(parallel);
    return field;
}
} // namespace

TEST(C_PVFieldDamagedFiles, BatteryStringsBeyondACountAreRefused)
{
    const struct
    {
        int serial;
        int parallel;
        bool fits;
    } cases[] = {
        {65536, 65536, false},  {INT_MAX, 2, false},      {-65536, 65536, false}, {INT_MIN, -1, false},
        {46341, 46341, false},  {46340, 46340, true},     {1, INT_MAX, true},     {2, 4, true},
    };
    TestSupport::TemporaryDirectory folder;
    for (const auto& c : cases)
    {
        const std::string path = folder.file("f.field");
        fieldWithStrings(c.serial, c.parallel).saveToBinaryFile(path);
        C_PVField field;
        field.setName("before");
        if (c.fits)
        {
            field.loadFromBinaryFile(path);
            EXPECT_EQ(c.serial, field.getSerialBatteriesCount());
            EXPECT_EQ(c.parallel, field.getParallelBatteriesCount());
            continue;
        }
        try
        {
            field.loadFromBinaryFile(path);
            ADD_FAILURE() << c.serial << " x " << c.parallel << " read";
        }
        catch (const C_ZarkelException& e)
        {
            // The file, then the reader's own finding.
            EXPECT_EQ("The file " + path + " could not be read: not an Orventa PV field file, or damaged (The "
                      "field's battery strings hold too many batteries : " +
                          std::to_string(c.serial) + " x " + std::to_string(c.parallel) + ").",
                      std::string(e.what()));
        }
        EXPECT_EQ("before", field.getName());
        EXPECT_EQ(0, field.getSerialBatteriesCount());
    }

    // A product that fits but a count below zero: no field holds -1 batteries;
    // the count is taken at 0 and told with its editor's label.
    const struct
    {
        int serial;
        int parallel;
        const char* told;
    } negative[] = {{-1, INT_MAX, "Batteries in series: -1 lies outside 0 to 2147483647; 0 is taken."},
                    {3, -2, "Batteries in parallel: -2 lies outside 0 to 2147483647; 0 is taken."}};
    LoadedValues::takeNotes();
    for (const auto& c : negative)
    {
        const std::string path = folder.file("f.field");
        fieldWithStrings(c.serial, c.parallel).saveToBinaryFile(path);
        C_PVField field;
        ASSERT_NO_THROW(field.loadFromBinaryFile(path));
        EXPECT_GE(field.getSerialBatteriesCount(), 0);
        EXPECT_GE(field.getParallelBatteriesCount(), 0);
        const std::string note = LoadedValues::takeNotes();
        EXPECT_NE(note.find(c.told), std::string::npos) << note;
        EXPECT_NE(note.find(path), std::string::npos) << note;
    }
}
