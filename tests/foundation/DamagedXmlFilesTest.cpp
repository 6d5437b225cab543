// Damaged XML files read by the foundation's readers (label files, the
// language list, data functions) and by the XML archive they share: every
// damage is an error the caller can catch, never the end of the program, and
// the reader's state stays as it was.

#include "LocalizerStateGuard.h"

#include "foundation/C_BasicDataFunction.h"
#include "foundation/C_CheckedXmlIArchive.h"
#include "foundation/I_StringsLocalizer.h"
#include "foundation/ToleratedValues.h"
#include "support/TestSupport.h"

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/xml_archive_exception.hpp>
#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/serialization/map.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/utility.hpp>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <sstream>
#include <type_traits>
#include <vector>

namespace
{
typedef std::map<std::string, std::string> Labels;

std::string labelsArchive(const Labels& labels)
{
    std::ostringstream out;
    {
        boost::archive::xml_oarchive archive(out);
        archive << boost::serialization::make_nvp("labels_list", labels);
    }
    return out.str();
}

// Reads text as a labels archive, closing tag included.
Labels readLabels(const std::string& text)
{
    std::istringstream in(text);
    C_CheckedXmlIArchive archive(in);
    Labels labels;
    archive >> boost::serialization::make_nvp("labels_list", labels);
    archive.finish();
    return labels;
}

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::string::size_type at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// A stale errno must not reach a message.
const int STALE_ERRNO = ENOSPC;
} // namespace

TEST(CheckedXmlIArchive, ReadsWhatTheLibrarysArchiveWrites)
{
    const Labels labels = {{"LABEL_NO", "No"}, {"LABEL_OK", "Ok"}, {"LABEL_\xE9t\xE9", "<&>\"'"}};
    EXPECT_EQ(labels, readLabels(labelsArchive(labels)));
    // Whatever follows the closing tag is not read.
    EXPECT_EQ(labels, readLabels(labelsArchive(labels) + "trailing bytes"));
}

TEST(CheckedXmlIArchive, DamageIsAnArchiveErrorWithoutSystemText)
{
    const std::string good = labelsArchive({{"LABEL_NO", "No"}, {"LABEL_OK", "Ok"}});
    const std::string::size_type tail = good.rfind("</boost_serialization>");
    ASSERT_NE(tail, std::string::npos);
    const std::string body = good.substr(0, tail);
    const struct
    {
        const char* what;
        std::string text;
    } cases[] = {
        {"closing tag missing", body},
        {"closing tag cut", body + "</boost_ser"},
        {"closing tag without its bracket", body + "</boost_serialization"},
        {"closing tag of another name", body + "</boost_serializatXon>\n"},
        {"no closing tag but other text", body + "<<<<\n"},
        {"archive cut in an item", good.substr(0, good.find("<second>No"))},
        {"end tag longer than expected", replaced(good, "</first>", "</first_and_then_some_more_letters>")},
        {"end tag shorter than expected", replaced(good, "</second>", "</s>")},
        {"end tag of another name", replaced(good, "</first>", "</frist>")},
        {"empty file", ""},
        {"header cut", good.substr(0, 60)},
    };
    for (const auto& c : cases)
    {
        errno = STALE_ERRNO;
        try
        {
            readLabels(c.text);
            ADD_FAILURE() << c.what << ": read without error";
        }
        catch (const boost::archive::archive_exception& e)
        {
            EXPECT_EQ(std::string(e.what()).find(std::strerror(STALE_ERRNO)), std::string::npos) << c.what;
        }
    }
}

TEST(CheckedXmlIArchive, AnEndTagOfAnotherNameIsATagMismatch)
{
    const std::string good = labelsArchive({{"LABEL_OK", "Ok"}});
    for (const char* tag : {"</firstly>", "</firs>", "</frist>", "</first_and_then_some_more_letters_than_expected>"})
        EXPECT_THROW(readLabels(replaced(good, "</first>", tag)), boost::archive::xml_archive_exception) << tag;
}

namespace
{
// An archive of one whole number of type T, its text replaced by text.
template <class T> std::string wholeNumberArchive(const std::string& text)
{
    std::ostringstream out;
    {
        boost::archive::xml_oarchive archive(out);
        const T zero = 0;
        archive << boost::serialization::make_nvp("n", zero);
    }
    return replaced(out.str(), "<n>0</n>", "<n>" + text + "</n>");
}

template <class T, class Archive> T readWhole(const std::string& document)
{
    std::istringstream in(document);
    Archive archive(in);
    T value = 0;
    archive >> boost::serialization::make_nvp("n", value);
    return value;
}

// A text the library's archive reads as a whole number of type T is read to
// the same number; one it refuses is refused too, and passed on as written
// under a tolerance: a 64-bit number carries its ticket in its value, a
// narrower one at its address.
template <class T> void expectReadAsTheLibraryReadsIt(const char* type, const std::vector<std::string>& valid)
{
    for (const std::string& text : valid)
    {
        SCOPED_TRACE(std::string(type) + " \"" + text + "\"");
        const std::string document = wholeNumberArchive<T>(text);
        EXPECT_EQ((readWhole<T, C_CheckedXmlIArchive>(document)), (readWhole<T, boost::archive::xml_iarchive>(document)));
    }
    for (const std::string text : {"abc", "12,5", "12.5", "", "nan", "1 2", "0x10", "99999999999999999999999"})
    {
        SCOPED_TRACE(std::string(type) + " \"" + text + "\"");
        const std::string document = wholeNumberArchive<T>(text);
        EXPECT_THROW((readWhole<T, boost::archive::xml_iarchive>(document)), boost::archive::archive_exception);
        EXPECT_THROW((readWhole<T, C_CheckedXmlIArchive>(document)), boost::archive::archive_exception);
        const ToleratedValues::C_Tolerance tolerance;
        std::istringstream in(document);
        C_CheckedXmlIArchive archive(in);
        T value = 1;
        ASSERT_NO_THROW(archive >> boost::serialization::make_nvp("n", value));
        EXPECT_EQ(tolerance.unclaimed(), 1u);
        std::optional<std::string> written;
        if constexpr (std::is_same_v<T, std::int64_t>)
            written = ToleratedValues::claimWhole(value);
        else
            written = ToleratedValues::claimWholeAt(&value);
        EXPECT_EQ(written, std::optional<std::string>(text));
        EXPECT_EQ(tolerance.unclaimed(), 0u);
    }
}
} // namespace

TEST(CheckedXmlIArchive, AWholeNumberIsReadAsTheLibraryReadsItAndATextThatIsNoneIsPassedOnAsWritten)
{
    expectReadAsTheLibraryReadsIt<int>("int", {"42", "42 ", "+42", "-7", "0", "2147483647", "-2147483648"});
    expectReadAsTheLibraryReadsIt<unsigned int>("unsigned", {"0", "7", "4294967295", "3\n"});
    expectReadAsTheLibraryReadsIt<std::int64_t>("int64", {"60", "-1", "9223372036854775807", "-9223372036854775807"});
    expectReadAsTheLibraryReadsIt<bool>("bool", {"0", "1"});
    // Spaces before the number, which the library refuses, cost nothing:
    // the number is read as a real number is.
    EXPECT_EQ((readWhole<int, C_CheckedXmlIArchive>(wholeNumberArchive<int>("\n  42"))), 42);
}

// A ticket left at an address that a later whole number is read into is not
// handed back there: a check of the later number never takes the text of the
// earlier one, which stays unclaimed and refuses its file.
TEST(CheckedXmlIArchive, ATextLeftAtAnAddressIsNotTakenForTheNumberReadThereLater)
{
    const ToleratedValues::C_Tolerance tolerance;
    unsigned int value = 1;
    {
        std::istringstream in(wholeNumberArchive<unsigned int>("abc"));
        C_CheckedXmlIArchive archive(in);
        archive >> boost::serialization::make_nvp("n", value);
    }
    {
        std::istringstream in(wholeNumberArchive<unsigned int>("5"));
        C_CheckedXmlIArchive archive(in);
        archive >> boost::serialization::make_nvp("n", value);
    }
    EXPECT_EQ(value, 5u);
    EXPECT_EQ(ToleratedValues::claimWholeAt(&value), std::nullopt);
    EXPECT_EQ(tolerance.unclaimed(), 1u);
    EXPECT_EQ(tolerance.unclaimedText(), std::optional<std::string>("abc"));
}

TEST(DamagedXmlFiles, LabelFiles)
{
    for (const std::string& path : TestSupport::damagedFiles("labels"))
    {
        errno = STALE_ERRNO;
        try
        {
            I_StringsLocalizer localizer(path);
            ADD_FAILURE() << path << ": read without error";
        }
        catch (const std::exception& e)
        {
            EXPECT_EQ(std::string(e.what()).find(std::strerror(STALE_ERRNO)), std::string::npos) << path;
        }
    }
}

TEST(DamagedXmlFiles, LanguageListKeepsTheLanguages)
{
    LocalizerStateGuard guard;
    const std::vector<std::string> before = I_StringsLocalizer::getLanguageList();
    ASSERT_FALSE(before.empty());
    TestSupport::TemporaryDirectory folder;
    for (const std::string& path : TestSupport::damagedFiles("language-list"))
    {
        TestSupport::writeFile(folder.file("language_list.xml"), TestSupport::readFile(path));
        EXPECT_THROW(I_StringsLocalizer::initialize(folder.path()), std::exception) << path;
        EXPECT_EQ(before, I_StringsLocalizer::getLanguageList()) << path;
    }
}

TEST(DamagedXmlFiles, DataFunctionKeepsItsPoints)
{
    for (const std::string& path : TestSupport::damagedFiles("data-function"))
    {
        Maths::C_BasicDataFunction function;
        function.addPoint(3.0, 4.0);
        const std::map<double, double> before = function.getData();
        EXPECT_THROW(function.load(path), std::exception) << path;
        EXPECT_EQ(before, function.getData()) << path;
    }
}
