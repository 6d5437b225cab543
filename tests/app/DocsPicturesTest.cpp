// The check of the README's and the manual's pictures fails when the list of
// pictures it goes by cannot be read or names no picture, rather than
// checking nothing and passing.

#include "support/DocsPictures.h"
#include "support/TestSupport.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <fstream>
#include <string>

namespace
{
struct UnusableList
{
    const char* what;
    const char* contents; // nullptr: no file at all; "/": a folder in its place
};

const UnusableList UNUSABLE_LISTS[] = {
    {"missing", nullptr},
    {"a folder", "/"},
    {"empty", ""},
    {"comments only", "# README\n\n# User manual\n"},
    {"one word a line", "sample-mask-editor-fr.png\n"},
};
} // namespace

TEST(DocsPictures, AListThatCannotBeReadOrNamesNoPictureFails)
{
    for (const UnusableList& unusable : UNUSABLE_LISTS)
    {
        SCOPED_TRACE(unusable.what);
        TestSupport::TemporaryDirectory folder;
        const std::string list = folder.file("docs-pictures.txt");
        if (unusable.contents && std::string(unusable.contents) == "/")
            boost::filesystem::create_directory(list);
        else if (unusable.contents)
            std::ofstream(list) << unusable.contents;
        EXPECT_NONFATAL_FAILURE(TestSupport::expectDocsPicturesCurrent("sample-mask-editor-fr", list), list);
    }
}
