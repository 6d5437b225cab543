// Field files whose battery strings hold more batteries than a count can:
// the field opens, that count taken at its limit and told, as any value out
// of its range.

#include "catalogue/LoadNotes.h"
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

TEST(C_PVFieldDamagedFiles, BatteryStringsBeyondACountCostOnlyThatCount)
{
    // Strings whose batteries (serial x parallel) pass what a count holds
    // (2,147,483,647): the field opens, its strings in parallel taken at what
    // the batteries in series leave, floor(2,147,483,647 / serial), and told.
    const struct
    {
        int serial;
        int parallel;
        int keptSerial;
        int keptParallel;
        const char* told; // "" when the strings fit
    } cases[] = {
        {65536, 65536, 65536, 32767, "Batteries in parallel: 65,536 lies outside 0 to 32,767; 32,767 is taken."},
        {INT_MAX, 2, INT_MAX, 1, "Batteries in parallel: 2 lies outside 0 to 1; 1 is taken."},
        {46341, 46341, 46341, 46340, "Batteries in parallel: 46,341 lies outside 0 to 46,340; 46,340 is taken."},
        // A count below zero is taken at 0, and then its strings fit.
        {-65536, 65536, 0, 65536, "Batteries in series: -65,536 lies outside 0 to 2,147,483,647; 0 is taken."},
        {46340, 46340, 46340, 46340, ""},
        {1, INT_MAX, 1, INT_MAX, ""},
        {2, 4, 2, 4, ""},
    };
    TestSupport::TemporaryDirectory folder;
    LoadNotes::take();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.serial) + " x " + std::to_string(c.parallel));
        const std::string path = folder.file("f.field");
        fieldWithStrings(c.serial, c.parallel).saveToBinaryFile(path);
        C_PVField field;
        ASSERT_NO_THROW(field.loadFromBinaryFile(path));
        EXPECT_EQ("strings", field.getName());
        EXPECT_EQ(c.keptSerial, field.getSerialBatteriesCount());
        EXPECT_EQ(c.keptParallel, field.getParallelBatteriesCount());
        const std::string note = LoadNotes::take();
        if (std::string(c.told).empty())
        {
            EXPECT_EQ("", note);
            continue;
        }
        EXPECT_NE(note.find(c.told), std::string::npos) << note;
        EXPECT_NE(note.find(path), std::string::npos) << note;
        EXPECT_EQ(note.find("damaged"), std::string::npos) << note;
    }

    // A product that fits but a count below zero: no field holds -1 batteries;
    // the count is taken at 0 and told with its editor's label.
    const struct
    {
        int serial;
        int parallel;
        const char* told;
    } negative[] = {{-1, INT_MAX, "Batteries in series: -1 lies outside 0 to 2,147,483,647; 0 is taken."},
                    {3, -2, "Batteries in parallel: -2 lies outside 0 to 2,147,483,647; 0 is taken."}};
    LoadNotes::take();
    for (const auto& c : negative)
    {
        const std::string path = folder.file("f.field");
        fieldWithStrings(c.serial, c.parallel).saveToBinaryFile(path);
        C_PVField field;
        ASSERT_NO_THROW(field.loadFromBinaryFile(path));
        EXPECT_GE(field.getSerialBatteriesCount(), 0);
        EXPECT_GE(field.getParallelBatteriesCount(), 0);
        const std::string note = LoadNotes::take();
        EXPECT_NE(note.find(c.told), std::string::npos) << note;
        EXPECT_NE(note.find(path), std::string::npos) << note;
    }
}
