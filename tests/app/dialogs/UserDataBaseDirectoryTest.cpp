// The user database folder a user picks: its normal form, and whether it can
// hold the database.

#include "app/dialogs/UserDataBaseDirectory.h"

#include "support/TestSupport.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

namespace
{
namespace fs = boost::filesystem;

// Checks the two steps a picked folder goes through: normalise() rewrites the path as text, and
// makeUsable() tries the folder on the disk, creating it if need be. The second has lasting
// effects, so its cases share one temporary folder and build on each other in order.
TEST(UserDataBaseDirectory, PathsAreWrittenInTheirNormalForm)
{
    // The name with an accent is split after \xA9 because a hexadecimal escape takes every hex
    // digit that follows, and the "e" of "es" is one.
    const struct
    {
        const char* given;
        const char* normal;
    } cases[] = {
        {"/home/designer/Orventa", "/home/designer/Orventa"},
        {"/home/designer/Orventa/", "/home/designer/Orventa"},
        {"/home/designer/./Orventa", "/home/designer/Orventa"},
        {"/home/designer/Old/../Orventa", "/home/designer/Orventa"},
        {"/home//designer///Orventa", "/home/designer/Orventa"},
        {"/", "/"},
        {"/home/Base de donn\xC3\xA9" "es", "/home/Base de donn\xC3\xA9" "es"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UserDataBaseDirectory::normalise(c.given), c.normal) << c.given;
}

TEST(UserDataBaseDirectory, AFolderIsUsableWhenItExistsOrCanBeCreatedAndCanBeWritten)
{
    TestSupport::TemporaryDirectory folder;
    TestSupport::writeFile(folder.file("plain-file"), "x");
    const struct
    {
        std::string path;
        bool usable;
    } cases[] = {
        {folder.path(), true},
        {folder.file("New"), true},
        {folder.file("New/Deeper/Still"), true},
        {"", false},
        {folder.file("plain-file"), false},
        {folder.file("plain-file/Below"), false},
        {"/proc", false},
        {"/proc/Orventa", false},
    };
    for (const auto& c : cases)
    {
        // "New" comes before "New/Deeper/Still" for a reason: it is checked to be empty before the
        // later case puts a folder in it.
        EXPECT_EQ(UserDataBaseDirectory::makeUsable(c.path), c.usable) << c.path;
        if (c.usable)
        {
            EXPECT_TRUE(fs::is_directory(c.path)) << c.path;
            EXPECT_TRUE(fs::is_empty(c.path) || c.path == folder.path()) << "no probe file is left in " << c.path;
        }
    }
    // Only what the cases created, and the file, are in the folder.
    int entries = 0;
    for (fs::directory_iterator it(folder.path()), end; it != end; ++it)
        ++entries;
    // The two entries are "plain-file" and "New". "Deeper" and "Still" lie below "New" and are not
    // counted, as the iterator does not descend.
    EXPECT_EQ(entries, 2);
}
} // namespace
