// The file name proposed by an editor's save dialog. The times are worked out
// by hand from the calendar and the zone rules given to the process: the
// zone of standard time UTC - 1 h with daylight saving (UTC) from the first
// Sunday of April (2009-04-05, 02:00 local) to the first Sunday of October,
// written for the C library as "FRA1PDT,M4.1.0,M10.1.0" (POSIX counts hours
// west of Greenwich as positive), and plain UTC.
#include "screens/generic/DefaultObjectFileName.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

namespace
{
struct Case
{
    const char* zone;
    std::string name;
    std::time_t now;
    std::string expected;
};

TEST(DefaultObjectFileName, NameThenLocalDateAndTimeWithoutColonsOrSeparators)
{
    const std::string fra = "FRA1PDT,M4.1.0,M10.1.0";
    const std::vector<Case> cases = {
        // 2009-06-15 12:34:56 UTC: daylight saving, local time = UTC.
        {fra.c_str(), "Inverter A", 1245069296, "Inverter A-2009-06-15T12-34-56"},
        // 2009-01-15 12:34:56 UTC: standard time, UTC - 1 h.
        {fra.c_str(), "Inverter A", 1232022896, "Inverter A-2009-01-15T11-34-56"},
        // The spring change, 2009-04-05 03:00:00 UTC, and the second before.
        {fra.c_str(), "Inverter A", 1238900399, "Inverter A-2009-04-05T01-59-59"},
        {fra.c_str(), "Inverter A", 1238900400, "Inverter A-2009-04-05T03-00-00"},
        {"UTC0", "A:B", 1245069296, "A-B-2009-06-15T12-34-56"},
        {"UTC0", "roof/south\\east", 1245069296, "roof-south-east-2009-06-15T12-34-56"},
        {"UTC0", "", 1245069296, "Batteries-2009-06-15T12-34-56"},
        {"UTC0", "Module \xE9t\xE9 ?", 0, "Module \xE9t\xE9 ?-1970-01-01T00-00-00"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name + " in " + c.zone);
        TestSupport::ScopedEnvironment zone("TZ", c.zone);
        tzset();
        EXPECT_EQ(DefaultObjectFileName::make(c.name, "Batteries", c.now), c.expected);
    }
    tzset();
}
} // namespace
