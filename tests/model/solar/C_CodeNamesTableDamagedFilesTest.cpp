// Damaged climate and country name files: an error the caller can catch,
// never the end of the program.

#include "model/solar/C_CodeNamesTable.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

TEST(C_CodeNamesTableDamagedFiles, AreRefused)
{
    for (const std::string& path : TestSupport::damagedFiles("code-names"))
    {
        // The table reads "../Data/Tavrell/Language/<language>/<file name>".
        C_CodeNamesTable table("../../../../../../../../../../../.." + path, "CountryNames");
        EXPECT_THROW(table.ensureLoaded(), std::exception) << path;
    }
}
