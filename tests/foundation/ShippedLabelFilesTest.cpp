// The shipped label files: every one loads in every language, both languages
// hold the same keys per file, and every label key named in the sources exists
// in every language.

#include "foundation/I_StringsLocalizer.h"

#include "LocalizerStateGuard.h"
#include "support/TestSupport.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>

namespace
{
namespace fs = boost::filesystem;

using KeySet = std::set<std::string>;

class KeyReader : public I_StringsLocalizer
{
public:
    explicit KeyReader(const std::string& fileName) : I_StringsLocalizer(fileName) {}
    KeySet keys() const
    {
        KeySet result;
        for (const auto& entry : m_Strings)
            result.insert(entry.first);
        return result;
    }
};

// The label files of a language folder: the archives whose object is a
// "labels_list" (the folder may also hold lists of other kinds).
std::set<std::string> labelFilesOf(const fs::path& folder)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".xml" &&
            TestSupport::readFile(entry.path().string()).find("\n<labels_list ") != std::string::npos)
            names.insert(entry.path().filename().string());
    return names;
}

// Every "LABEL_..." string literal of the program's and the library's sources.
// A literal ending in "_" is the prefix of keys composed at run time, not a key.
std::map<std::string, std::string> keysNamedInSources()
{
    const std::regex literal("\"(LABEL_[A-Z0-9_]+)\"");
    std::map<std::string, std::string> keys; // key -> first file naming it
    for (const char* folder : {"foundation", "screens", "app", "catalogue", "model"})
    {
        const fs::path root = fs::path(ORVENTA_SOURCE_DIR) / folder;
        if (!fs::exists(root))
            continue;
        for (fs::recursive_directory_iterator it(root), end; it != end; ++it)
        {
            const std::string extension = it->path().extension().string();
            if (extension != ".cpp" && extension != ".h" && extension != ".hpp")
                continue;
            const std::string text = TestSupport::readFile(it->path().string());
            for (std::sregex_iterator m(text.begin(), text.end(), literal), none; m != none; ++m)
            {
                const std::string key = (*m)[1];
                if (key.back() != '_')
                    keys.emplace(key, fs::relative(it->path(), ORVENTA_SOURCE_DIR).string());
            }
        }
    }
    return keys;
}
} // namespace

TEST(ShippedLabelFiles, EveryLanguageLoadsTheSameKeysAndEveryKeyTheCodeReads)
{
    LocalizerStateGuard savedState;
    const std::string languageDirectory = TestSupport::dataPath("Tavrell/Language");
    I_StringsLocalizer::initialize(languageDirectory);
    const std::vector<std::string> languages = I_StringsLocalizer::getLanguageList();
    ASSERT_EQ(languages, (std::vector<std::string>{"English", "Francais"}));

    // language -> label file -> keys, loaded through the localizer.
    std::map<std::string, std::map<std::string, KeySet>> keys;
    for (const std::string& language : languages)
    {
        I_StringsLocalizer::setLanguage(language);
        const std::set<std::string> files = labelFilesOf(fs::path(languageDirectory) / language);
        EXPECT_EQ(files.count("StandartLabels.xml"), 1u) << language;
        for (const std::string& file : files)
        {
            KeyReader reader(file);
            keys[language][file] = reader.keys();
            EXPECT_FALSE(keys[language][file].empty()) << language << "/" << file;
        }
    }

    const auto& reference = keys[languages.front()];
    for (const std::string& language : languages)
    {
        for (const auto& file : reference)
        {
            const auto other = keys[language].find(file.first);
            if (other == keys[language].end())
            {
                ADD_FAILURE() << file.first << " is missing in " << language;
                continue;
            }
            for (const std::string& key : file.second)
                EXPECT_EQ(other->second.count(key), 1u) << key << " of " << file.first << " is missing in " << language;
            for (const std::string& key : other->second)
                EXPECT_EQ(file.second.count(key), 1u)
                    << key << " of " << file.first << " in " << language << " is missing in " << languages.front();
        }
        for (const auto& file : keys[language])
            EXPECT_EQ(reference.count(file.first), 1u) << file.first << " of " << language << " is missing in "
                                                       << languages.front();
    }

    for (const auto& named : keysNamedInSources())
        for (const std::string& language : languages)
        {
            bool found = false;
            for (const auto& file : keys[language])
                found = found || file.second.count(named.first) == 1;
            EXPECT_TRUE(found) << named.first << " (read in " << named.second << ") is in no label file of "
                               << language;
        }
}
