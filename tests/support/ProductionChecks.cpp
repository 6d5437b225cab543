/*
 * Walks the computed power and energy of each field by month and hour, then the group's own
 * totals, and passes every value through one check that reports and counts. The failures do not
 * stop the walk, so the count returned is complete.
 */
#include "support/ProductionChecks.h"

#include "model/pv/C_PVFieldsGroup.h"

#include <gtest/gtest.h>

namespace TestSupport
{
int expectNoNegativeProduction(const C_PVFieldsGroup& group)
{
    int negatives = 0;
    const auto check = [&negatives](double value, const char* what, int field, int month, int hour) {
        // Written as "at least zero, else fail" so that a NaN, for which every such comparison is
        // false, is counted too.
        if (value >= 0.0)
            return;
        ++negatives;
        ADD_FAILURE() << what << " of " << value << " (field " << field << ", month " << month << ", hour " << hour
                      << ")";
    };
    for (unsigned int i = 0; i < group.getFieldsCount(); ++i)
    {
        const C_PVField& field = group.getField(static_cast<int>(i));
        for (int m = 0; m < 12; ++m)
        {
            for (int h = 0; h < 24; ++h)
            {
                check(field.getHourACPower(m, h), "delivered power", i, m, h);
                check(field.getHourDCPower(m, h), "DC power", i, m, h);
                check(field.getHourStoragePowerTable()[m][h], "storage power", i, m, h);
            }
            // -1 in a message means that the value has no hour or, for the group, no field.
            check(field.getMonthACProduction(m), "delivered energy", i, m, -1);
            check(field.getMonthStorageProductions()[m], "storage energy", i, m, -1);
        }
    }
    for (int m = 0; m < 12; ++m)
    {
        for (int h = 0; h < 24; ++h)
            check(group.getHourACPower(m, h), "the group's delivered power", -1, m, h);
        check(group.getMonthACProduction(m), "the group's delivered energy", -1, m, -1);
    }
    return negatives;
}
} // namespace TestSupport
