// The build's data-table generator: a table it refuses leaves no archive and
// no temporary file behind, and the archives it writes are the UTF-8 they
// declare.

#include "foundation/C_CheckedXmlIArchive.h"
#include "support/IndependentXml.h"
#include "support/TestSupport.h"

#include <boost/filesystem.hpp>
#include <boost/serialization/map.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/utility.hpp>
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
const std::string GENERATOR = std::string(ORVENTA_BIN_DIR) + "/../tools/DataArchiveGenerator";

// Runs the generator on table -> archive; its exit status (-1: did not end normally).
int generate(const std::string& table, const std::string& archive)
{
    const pid_t child = ::fork();
    if (child == 0)
    {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 2);
        ::execl(GENERATOR.c_str(), GENERATOR.c_str(), table.c_str(), archive.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace

TEST(DataArchiveGenerator, RefusedTablesLeaveNothingBehind)
{
    const struct
    {
        const char* what;
        const char* table;
    } refused[] = {
        {"duplicate key", "#archive labels_list\nLABEL_A\tOne\nLABEL_A\tTwo\n"},
        {"missing tab", "#archive labels_list\nLABEL_A One\n"},
        {"bad code", "#archive codemap CountryNames\nx1\tFrance\n"},
        {"duplicate code", "#archive codemap CountryNames\n1\tFrance\n1\tItaly\n"},
        {"bad id", "#archive namelist types_list\nCIS\tnone\n"},
        {"duplicate name", "#archive namelist types_list\nCIS\t1\nCIS\t2\n"},
        {"unknown kind", "#archive nothing\nA\n"},
        {"no kind", "LABEL_A\tOne\n"},
    };
    ASSERT_TRUE(boost::filesystem::exists(GENERATOR));
    for (const auto& c : refused)
    {
        TestSupport::TemporaryDirectory folder;
        TestSupport::writeFile(folder.file("table.tsv"), c.table);
        EXPECT_EQ(1, generate(folder.file("table.tsv"), folder.file("out.xml"))) << c.what;
        EXPECT_EQ(1u, TestSupport::countEntries(folder.path())) << c.what;
    }
}

TEST(DataArchiveGenerator, AcceptedTableGivesTheArchiveAlone)
{
    TestSupport::TemporaryDirectory folder;
    TestSupport::writeFile(folder.file("table.tsv"), "#archive labels_list\nLABEL_A\tOne\n");
    EXPECT_EQ(0, generate(folder.file("table.tsv"), folder.file("out.xml")));
    EXPECT_EQ(2u, TestSupport::countEntries(folder.path()));
    EXPECT_NE(TestSupport::readFile(folder.file("out.xml")).find("<second>One</second>"), std::string::npos);
}

// The archives are the UTF-8 their header declares: an XML reader that is no
// part of the program reads each text as the table writes it, and the
// program reads the texts of the system, in Windows-1252 with "\r\n" line
// ends.
TEST(DataArchiveGenerator, ArchivesAreTheUtf8TheyDeclare)
{
    TestSupport::TemporaryDirectory folder;
    TestSupport::writeFile(folder.file("labels.tsv"),
                           "#archive labels_list\nLABEL_A\tF\xC3\xA9vrier \xE2\x82\xAC\\nsuite\n"
                           "LABEL_B\t\xC2\xAB\xC2\xA0" "Oui\xC2\xA0\xC2\xBB\n");
    TestSupport::writeFile(folder.file("types.tsv"), "#archive namelist types_list\n\xC3\x89t\xC3\xA9\t3\nHiver\t4\n");
    ASSERT_EQ(0, generate(folder.file("labels.tsv"), folder.file("labels.xml")));
    ASSERT_EQ(0, generate(folder.file("types.tsv"), folder.file("types.xml")));

    const IndependentXml::C_Read labels = IndependentXml::readFile(folder.file("labels.xml"));
    ASSERT_EQ(labels.m_Error, "");
    EXPECT_TRUE(labels.holds("F\xC3\xA9vrier \xE2\x82\xAC\nsuite"));
    EXPECT_TRUE(labels.holds("\xC2\xAB\xC2\xA0Oui\xC2\xA0\xC2\xBB"));
    const IndependentXml::C_Read types = IndependentXml::readFile(folder.file("types.xml"));
    ASSERT_EQ(types.m_Error, "");
    EXPECT_TRUE(types.holds("\xC3\x89t\xC3\xA9"));

    std::ifstream in(folder.file("labels.xml"));
    C_CheckedXmlIArchive archive(in);
    std::map<std::string, std::string> read;
    archive >> boost::serialization::make_nvp("labels_list", read);
    archive.finish();
    EXPECT_EQ(read, (std::map<std::string, std::string>{{"LABEL_A", "F\xE9vrier \x80\r\nsuite"},
                                                       {"LABEL_B", "\xAB\xA0Oui\xA0\xBB"}}));
}
