// The label texts that tell values (LabelTexts) are those of the language
// folder in use: a language of the same name in another folder has its own.

#include "catalogue/LabelTexts.h"

#include "foundation/I_StringsLocalizer.h"
#include "foundation/LocalizerStateGuard.h"
#include "support/TestSupport.h"

#include <boost/archive/xml_oarchive.hpp>
#include <boost/filesystem.hpp>
#include <boost/serialization/map.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/vector.hpp>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace
{
template <class T>
void writeArchive(const std::string& path, const char* element, const T& value)
{
    std::ofstream out(path);
    boost::archive::xml_oarchive archive(out);
    archive << boost::serialization::make_nvp(element, value);
}

// A language folder holding one language, "English", whose ranges' label
// file holds the given texts (none: no such file).
void writeLanguageFolder(const std::string& folder, const std::map<std::string, std::string>& texts)
{
    boost::filesystem::create_directories(folder + "/English");
    writeArchive(folder + "/language_list.xml", "languagelist", std::vector<std::string>{"English"});
    if (!texts.empty())
        writeArchive(folder + "/English/" + LabelTexts::RANGES_FILE, "labels_list", texts);
}

TEST(LabelTexts, ATextIsThatOfTheLanguageFolderInUse)
{
    const struct
    {
        const char* name;
        std::map<std::string, std::string> first; // the folder read first
        std::map<std::string, std::string> then;  // the folder read next
        const char* expected;                     // LABEL_JOIN's text read next
    } cases[] = {
        {"another text of the same key", {{"LABEL_JOIN", "%1% and %2%"}}, {{"LABEL_JOIN", "%1% with %2%"}},
         "%1% with %2%"},
        {"a file the first folder lacks", {}, {{"LABEL_JOIN", "%1% with %2%"}}, "%1% with %2%"},
        {"a file the next folder lacks", {{"LABEL_JOIN", "%1% and %2%"}}, {}, "LABEL_JOIN"},
    };
    const LocalizerStateGuard localizerState;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const TestSupport::TemporaryDirectory first, then;
        writeLanguageFolder(first.path(), c.first);
        writeLanguageFolder(then.path(), c.then);
        I_StringsLocalizer::initialize(first.path());
        I_StringsLocalizer::setLanguage(0u);
        LabelTexts::ranges("LABEL_JOIN");
        I_StringsLocalizer::initialize(then.path());
        I_StringsLocalizer::setLanguage(0u);
        EXPECT_EQ(LabelTexts::ranges("LABEL_JOIN"), c.expected);
    }
}
} // namespace
