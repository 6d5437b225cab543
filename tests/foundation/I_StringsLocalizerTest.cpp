/*
 * Checks how I_StringsLocalizer reads a list of languages and label files, finds a text by its
 * key, and reloads every registered localizer when the language changes. The tests share a fixture
 * that writes a small language folder and initialises the localizer's static state on it before
 * each test; they then rewrite single files to provoke reloads and failures. Archives are built as
 * plain strings, so that their counts and items can be made to disagree. Refusals are compared
 * through the text of the exception, and the order of relabelling through a global log that the
 * fixture empties.
 */
#include "foundation/C_ZarkelException.h"
#include "foundation/I_StringsLocalizer.h"

#include "LocalizerStateGuard.h"
#include "support/TestSupport.h"

#include <boost/archive/archive_exception.hpp>
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Labels = std::vector<std::pair<std::string, std::string>>;

// Shared by both archive builders and by the hand-written broken cases, so that those get past the
// archive header and fail only on the elements after it.
const std::string kHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
                            "<!DOCTYPE boost_serialization>\n"
                            "<boost_serialization signature=\"serialization::archive\" version=\"18\">\n";

// A label file in the archive library's layout, written by hand so that a
// key may occur twice.
std::string labelArchive(const Labels& labels)
{
    std::string xml = kHeader + "<labels_list class_id=\"0\" tracking_level=\"0\" version=\"0\">\n\t<count>" +
                      std::to_string(labels.size()) + "</count>\n\t<item_version>0</item_version>\n";
    bool first = true;
    for (const auto& label : labels)
    {
        // Only the first item carries the class attributes; the items after it are bare, as in the
        // archive library's own output.
        xml += first ? "\t<item class_id=\"1\" tracking_level=\"0\" version=\"0\">\n" : "\t<item>\n";
        xml += "\t\t<first>" + label.first + "</first>\n\t\t<second>" + label.second + "</second>\n\t</item>\n";
        first = false;
    }
    return xml + "</labels_list>\n</boost_serialization>\n";
}

// Builds a language list whose count can be made to lie. An empty count means the real number of
// names; any other text is written as it is, so {"Gamma"} with "2" promises one name more than the
// file holds.
std::string languageListArchive(const std::vector<std::string>& names, const std::string& count = "")
{
    std::string xml = kHeader + "<languagelist class_id=\"0\" tracking_level=\"0\" version=\"0\">\n\t<count>" +
                      (count.empty() ? std::to_string(names.size()) : count) +
                      "</count>\n\t<item_version>0</item_version>\n";
    for (const auto& name : names)
        xml += "\t<item>" + name + "</item>\n";
    return xml + "</languagelist>\n</boost_serialization>\n";
}

std::vector<std::string> gs_LabelsLog; // names of the localizers relabelled, in order

// Logs its name on each relabelling, which makes visible both which localizers a language change
// reached and in what order. The log is a global and outlives the localizers, so entries of a
// destroyed one stay until the log is cleared.
class RecordingLocalizer : public I_StringsLocalizer
{
public:
    RecordingLocalizer(const std::string& name, const std::string& fileName)
        : I_StringsLocalizer(fileName), m_Name(name)
    {
    }
    void setLabels() override { gs_LabelsLog.push_back(m_Name); }

private:
    std::string m_Name;
};

// Turns the expected refusal into a string that can be compared. Only C_ZarkelException is caught;
// an exception of another type leaves the function and fails the test.
std::string messageOf(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const C_ZarkelException& e)
    {
        return e.what();
    }
    // Returned when the action throws nothing, so that a missing refusal shows up as a differing
    // message instead of passing unnoticed.
    return "no exception";
}

// Two languages, Alpha and Beta, each with the label files A.xml and B.xml.
// The localizer's static state is put back after every test.
class StringsLocalizer : public ::testing::Test
{
protected:
    // The files must all be there before initialize is called, since it reads language_list.xml,
    // and before a test constructs a localizer, since the constructor reads its label file at
    // once.
    void SetUp() override
    {
        gs_LabelsLog.clear();

        write("language_list.xml", languageListArchive({"Alpha", "Beta"}));
        makeLanguage("Alpha");
        makeLanguage("Beta");
        // LABEL_SHARED stands in A.xml and B.xml with different texts, so the text found tells
        // which file won; LABEL_TWICE does the same for two items within one file.
        write("Alpha/A.xml", labelArchive({{"LABEL_OK", "Ok"},
                                           {"LABEL_SHARED", "from A"},
                                           {"LABEL_TWICE", "first"},
                                           {"LABEL_TWICE", "second"},
                                           {"LABEL_CAPITAL", "capital"}}));
        write("Alpha/B.xml", labelArchive({{"LABEL_SHARED", "from B"}, {"LABEL_ONLY_B", "b"}}));
        write("Beta/A.xml", labelArchive({{"LABEL_OK", "D'accord"},
                                          {"LABEL_SHARED", "de A"},
                                          {"LABEL_TWICE", "premier"},
                                          {"LABEL_CAPITAL", "\xE9t\xE9"}}));
        write("Beta/B.xml", labelArchive({{"LABEL_SHARED", "de B"}, {"LABEL_ONLY_B", "b"}}));
        // Index 0 is Alpha in the list written above. It is set here because initialize does not
        // go back to the first language by itself: an index of 1 outlasts a second call.
        I_StringsLocalizer::ms_CurrentLanguageIndex = 0;
        I_StringsLocalizer::initialize(m_Directory.path());
    }

    void makeLanguage(const std::string& name) { boost::filesystem::create_directory(m_Directory.file(name)); }
    void write(const std::string& name, const std::string& content) { TestSupport::writeFile(m_Directory.file(name), content); }
    std::string path(const std::string& name) const { return m_Directory.file(name); }

    // Declared before the directory on purpose: members are constructed in this order, so the
    // state is saved before SetUp changes it, and destroyed in reverse, so it is put back last.
    LocalizerStateGuard m_SavedState;
    TestSupport::TemporaryDirectory m_Directory;
};
} // namespace

TEST_F(StringsLocalizer, ReadsTheLanguageList)
{
    EXPECT_TRUE(I_StringsLocalizer::isClassInitialized());
    EXPECT_EQ(I_StringsLocalizer::getLanguageList(), (std::vector<std::string>{"Alpha", "Beta"}));
    EXPECT_EQ(I_StringsLocalizer::getCurrentLanguage(), "Alpha");
    EXPECT_EQ(I_StringsLocalizer::getPathToLanguageDir().string(), m_Directory.path() + "/Alpha");

    // A trailing separator is not doubled.
    I_StringsLocalizer::initialize(m_Directory.path() + "/");
    EXPECT_EQ(I_StringsLocalizer::getPathToLanguageDir().string(), m_Directory.path() + "/Alpha");
}

// The same two files are added in both orders, which shows that the order of adding decides and
// not the file names.
TEST_F(StringsLocalizer, EarlierFilesAndFirstOccurrencesWin)
{
    I_StringsLocalizer aThenB("A.xml");
    aThenB.addStringsFileName("B.xml");
    EXPECT_EQ(aThenB.getString("LABEL_SHARED"), "from A");
    EXPECT_EQ(aThenB.getString("LABEL_ONLY_B"), "b");
    EXPECT_EQ(aThenB.getString("LABEL_TWICE"), "first");

    I_StringsLocalizer bThenA("B.xml");
    bThenA.addStringsFileName("A.xml");
    EXPECT_EQ(bThenA.getString("LABEL_SHARED"), "from B");
    EXPECT_EQ(bThenA.getString("LABEL_OK"), "Ok");
}

TEST_F(StringsLocalizer, MissingKeyNamesKeyAndLanguage)
{
    I_StringsLocalizer localizer("A.xml");
    EXPECT_EQ(messageOf([&] { localizer.getString("LABEL_NOPE"); }), "StringLabel : LABEL_NOPE not found in Alpha");
    // Keys are case-sensitive.
    EXPECT_EQ(messageOf([&] { localizer.getString("LABEL_capital"); }),
              "StringLabel : LABEL_capital not found in Alpha");
    I_StringsLocalizer::setLanguage("Beta");
    // The key exists in Beta/B.xml, but this localizer was given only A.xml: a lookup stays within
    // the localizer's own files, and the message names the language now current.
    EXPECT_EQ(messageOf([&] { localizer.getString("LABEL_ONLY_B"); }), "StringLabel : LABEL_ONLY_B not found in Beta");
}

TEST_F(StringsLocalizer, LanguageChangeReloadsAndRelabelsInConstructionOrder)
{
    // Held by pointer so that it can be destroyed halfway through the test, while the second one
    // lives on.
    auto first = std::make_unique<RecordingLocalizer>("first", "A.xml");
    RecordingLocalizer second("second", "B.xml");
    second.addStringsFileName("A.xml");
    EXPECT_TRUE(gs_LabelsLog.empty()); // construction does not relabel

    I_StringsLocalizer::setLanguage("Beta");
    EXPECT_EQ(gs_LabelsLog, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(first->getString("LABEL_OK"), "D'accord");
    EXPECT_EQ(second.getString("LABEL_SHARED"), "de B");
    // Texts are taken byte for byte: Windows-1252 stays Windows-1252.
    EXPECT_EQ(second.getString("LABEL_CAPITAL"), "\xE9t\xE9");

    // Selecting the current language again still reloads and relabels.
    first.reset();
    // The list holds plain pointers, so a localizer must take itself out when destroyed; a pointer
    // left behind would be used at the next language change. The exact comparison also needs that
    // no other localizer is alive.
    EXPECT_EQ(I_StringsLocalizer::ms_LocalizersList, (std::vector<I_StringsLocalizer*>{&second}));
    gs_LabelsLog.clear();
    write("Beta/B.xml", labelArchive({{"LABEL_SHARED", "de B, revu"}}));
    // Index 1 is Beta, already current. The new text can only come from reading the rewritten file
    // again.
    I_StringsLocalizer::setLanguage(1u);
    EXPECT_EQ(gs_LabelsLog, (std::vector<std::string>{"second"}));
    EXPECT_EQ(second.getString("LABEL_SHARED"), "de B, revu");
}

TEST_F(StringsLocalizer, UnknownLanguageChangesNothing)
{
    RecordingLocalizer localizer("one", "A.xml");
    EXPECT_EQ(messageOf([] { I_StringsLocalizer::setLanguage("Gamma"); }), "Language : Gamma not available");
    // The list holds two languages, with indexes 0 and 1, so 2 is the first index out of range.
    EXPECT_EQ(messageOf([] { I_StringsLocalizer::setLanguage(2u); }), "Language index 2 not found");
    // Names match exactly.
    EXPECT_EQ(messageOf([] { I_StringsLocalizer::setLanguage("beta"); }), "Language : beta not available");
    EXPECT_EQ(I_StringsLocalizer::getCurrentLanguage(), "Alpha");
    EXPECT_EQ(localizer.getString("LABEL_OK"), "Ok");
    EXPECT_TRUE(gs_LabelsLog.empty());
}

TEST_F(StringsLocalizer, SecondInitializeReplacesTheListOnly)
{
    RecordingLocalizer localizer("one", "A.xml");
    I_StringsLocalizer::setLanguage("Beta");
    gs_LabelsLog.clear();
    // Beta keeps position 1 in the longer list, so the index kept from before still means Beta.
    write("language_list.xml", languageListArchive({"Gamma", "Beta", "Alpha"}));
    I_StringsLocalizer::initialize(m_Directory.path());
    EXPECT_EQ(I_StringsLocalizer::getLanguageList(), (std::vector<std::string>{"Gamma", "Beta", "Alpha"}));
    EXPECT_EQ(I_StringsLocalizer::ms_CurrentLanguageIndex, 1u);
    EXPECT_TRUE(gs_LabelsLog.empty());
    EXPECT_EQ(localizer.getString("LABEL_OK"), "D'accord");
}

TEST_F(StringsLocalizer, MissingLabelFileIsNamedAndNotRegistered)
{
    const std::size_t registered = I_StringsLocalizer::ms_LocalizersList.size();
    EXPECT_EQ(messageOf([] { I_StringsLocalizer localizer("Missing.xml"); }),
              "Error while opening file : " + path("Alpha/Missing.xml"));
    // A constructor that throws leaves no object, so an entry in the list would point at nothing.
    // The size is compared with the one before, whatever else is registered.
    EXPECT_EQ(I_StringsLocalizer::ms_LocalizersList.size(), registered);

    // Adding a missing file keeps the texts already loaded.
    I_StringsLocalizer localizer("A.xml");
    EXPECT_EQ(messageOf([&] { localizer.addStringsFileName("Missing.xml"); }),
              "Error while opening file : " + path("Alpha/Missing.xml"));
    EXPECT_EQ(localizer.getString("LABEL_OK"), "Ok");
}

TEST_F(StringsLocalizer, BrokenLabelFiles)
{
    // The name only labels a failure. For the wrong count, an empty archive gives the position of
    // the digit: everything before it is the same for any labels, and 7 is the length of
    // "<count>". The truncated file stops after 420 characters, inside the text of the second
    // label, so its first label is still whole.
    struct Case
    {
        const char* name;
        std::string content;
    };
    // Valid archive headers, broken "labels_list" elements.
    const Case broken[] = {
        {"item of another shape", kHeader + "<labels_list class_id=\"0\" tracking_level=\"0\" version=\"0\">\n"
                                            "<count>1</count><item_version>0</item_version>\n"
                                            "<item class_id=\"1\" tracking_level=\"0\" version=\"0\">"
                                            "<key>LABEL_OK</key><text>Ok</text></item>\n"
                                            "</labels_list>\n</boost_serialization>\n"},
        {"fewer items than counted", labelArchive({{"LABEL_OK", "Ok"}}).replace(labelArchive({}).find("<count>") + 7, 1, "3")},
        {"truncated", labelArchive({{"LABEL_OK", "Ok"}, {"LABEL_NO", "No"}}).substr(0, 420)},
        {"count not a number", kHeader + "<labels_list class_id=\"0\" tracking_level=\"0\" version=\"0\">\n"
                                         "<count>many</count>\n"},
    };
    for (const Case& c : broken)
    {
        write("Alpha/Broken.xml", c.content);
        const std::string message = messageOf([] { I_StringsLocalizer localizer("Broken.xml"); });
        const std::string suffix = "\nError while deserializing file : " + path("Alpha/Broken.xml");
        // Ends the test if the message is too short, as "no exception" would be: the unsigned
        // subtraction below would wrap round and substr would throw.
        ASSERT_GT(message.size(), suffix.size()) << c.name << ": " << message;
        EXPECT_EQ(message.substr(message.size() - suffix.size()), suffix) << c.name;
        // The cause in words, never the archive library's own text.
        EXPECT_EQ(message.substr(0, message.size() - suffix.size()), "not an Orventa label file, or damaged")
            << c.name;
    }

    // A file that is not an archive at all is told with its name too; a
    // picture renamed as a label file is no "input stream error".
    for (const std::string& notAnArchive : {std::string(), std::string("LABEL_OK\tOk\n"),
                                           std::string("<?xml version=\"1.0\"?><labels_list/>"),
                                           std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)})
    {
        // The last content is given with its length of 16 because it holds zero bytes; taken as a
        // plain C string it would end after 8.
        write("Alpha/Broken.xml", notAnArchive);
        const std::string message = messageOf([] { I_StringsLocalizer localizer("Broken.xml"); });
        EXPECT_EQ(message, "not an Orventa label file, or damaged\nError while deserializing file : " +
                               path("Alpha/Broken.xml"))
            << notAnArchive;
    }
}

// Localizers are reloaded and relabelled one at a time, in construction order, and the first
// failure stops the round. The language is not set back, so afterwards the localizers hold texts
// of different languages: Beta for the first, Alpha for the other two.
TEST_F(StringsLocalizer, FailingFileDuringLanguageChange)
{
    RecordingLocalizer first("first", "A.xml");
    RecordingLocalizer failing("failing", "B.xml");
    RecordingLocalizer last("last", "A.xml");
    // Written after the constructors, which have read Alpha's files; Beta/A.xml stays whole, so
    // only the second localizer fails.
    write("Beta/B.xml", "not an archive");
    EXPECT_THROW(I_StringsLocalizer::setLanguage("Beta"), C_ZarkelException);
    EXPECT_EQ(I_StringsLocalizer::getCurrentLanguage(), "Beta");
    EXPECT_EQ(gs_LabelsLog, (std::vector<std::string>{"first"}));
    EXPECT_EQ(first.getString("LABEL_OK"), "D'accord");
    // The failing localizer keeps the texts it had; the later one is untouched.
    EXPECT_EQ(failing.getString("LABEL_SHARED"), "from B");
    EXPECT_EQ(last.getString("LABEL_OK"), "Ok");
}

TEST_F(StringsLocalizer, BadLanguageListsKeepThePreviousList)
{
    const std::string listFile = path("language_list.xml");
    EXPECT_EQ(messageOf([&] { I_StringsLocalizer::initialize(path("nowhere")); }),
              "Error while opening file : " + path("nowhere/language_list.xml"));
    // The folder is kept along with the list: the path still leads to Alpha in the fixture's
    // folder, not under "nowhere".
    EXPECT_EQ(I_StringsLocalizer::getPathToLanguageDir().string(), path("Alpha"));

    struct Case
    {
        const char* name;
        std::string content;
    };
    const Case broken[] = {
        {"fewer items than counted", languageListArchive({"Gamma"}, "2")},
        // A count the file cannot hold is refused before anything is reserved.
        {"huge count", languageListArchive({"Gamma"}, "4000000000000")},
        {"item of another shape", kHeader + "<languagelist class_id=\"0\" tracking_level=\"0\" version=\"0\">"
                                            "<count>1</count><item_version>0</item_version><name>Gamma</name>"
                                            "</languagelist></boost_serialization>\n"},
    };
    // No case changes the list, so each one starts from the Alpha and Beta read in SetUp. Only the
    // end of the message is compared here; the full text is checked once, with the plain text file
    // below.
    for (const Case& c : broken)
    {
        write("language_list.xml", c.content);
        const std::string message = messageOf([&] { I_StringsLocalizer::initialize(m_Directory.path()); });
        const std::string suffix = "\nError while deserializing file : " + listFile;
        ASSERT_GT(message.size(), suffix.size()) << c.name << ": " << message;
        EXPECT_EQ(message.substr(message.size() - suffix.size()), suffix) << c.name;
        EXPECT_EQ(I_StringsLocalizer::getLanguageList(), (std::vector<std::string>{"Alpha", "Beta"})) << c.name;
    }
    write("language_list.xml", "Alpha\nBeta\n");
    const std::string message = messageOf([&] { I_StringsLocalizer::initialize(m_Directory.path()); });
    EXPECT_EQ(message, "not an Orventa language list, or damaged\nError while deserializing file : " + listFile);
    EXPECT_EQ(I_StringsLocalizer::getLanguageList(), (std::vector<std::string>{"Alpha", "Beta"}));
}
