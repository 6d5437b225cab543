/*
 * Counts a group's fields by applying the caller's member-function check to each one that produces
 * something.
 */
#include "app/project/ValidityCounts.h"

#include "app/fields/FieldSizing.h"
#include "model/pv/C_PVFieldsGroup.h"

namespace ValidityCounts
{
unsigned int soundFields(const C_PVFieldsGroup& group, bool (C_PVField::*check)() const)
{
    unsigned int count = 0;
    for (unsigned int i = 0; i < group.getFieldsCount(); ++i)
    {
        const C_PVField& field = group.getField(static_cast<int>(i));
        // Production is tested first, so check is never called on a field producing nothing.
        if (!FieldSizing::fieldProducesNothing(field) && (field.*check)())
            ++count;
    }
    return count;
}
} // namespace ValidityCounts
