// The type and manufacturer lists of every kind, in every shipped language
// (read from the shipped data, as the program reads them):
// the names are the language's, the ids the same in every language, so that
// a name written in any language stands for one id; and the lookup that finds
// a name in the current language's list, else in another language's.

#include "catalogue/CatalogueLists.h"
#include "foundation/I_StringsLocalizer.h"
#include "support/EnglishAfterwards.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{
const char* const COLLECTIONS[] = {"Inverters", "Modules", "Projects", "Regulators", "HVConverters",
                                   "MeteoStations", "FieldGroups", "Devices", "Economics", "PowerNeedsScenarii",
                                   "DevicePowerProfiles", "Sites", "Batteries", "Fields"};
const char* const LANGUAGES[] = {"English", "Francais"};

std::string languageDirectory(const std::string& language)
{
    return std::string(ORVENTA_DATA_DIR) + "/Tavrell/Language/" + language;
}

std::set<unsigned int> ids(const CatalogueLists::NameIdList& list)
{
    std::set<unsigned int> found;
    for (const auto& entry : list)
        found.insert(entry.second);
    return found;
}

} // namespace

TEST(CatalogueListsLanguages, EveryLanguageListsTheSameIds)
{
    for (const char* collection : COLLECTIONS)
        for (const char* suffix : {"TypesList.xml", "ManufacturersList.xml"})
        {
            const std::string file = std::string(collection) + suffix;
            const char* element = std::string(suffix) == "TypesList.xml" ? "types_list" : "manufacturers_list";
            CatalogueLists::NameIdList english;
            CatalogueLists::loadList(english, languageDirectory("English"), file, element);
            ASSERT_FALSE(english.empty()) << file;
            for (const char* language : LANGUAGES)
            {
                CatalogueLists::NameIdList other;
                CatalogueLists::loadList(other, languageDirectory(language), file, element);
                EXPECT_EQ(ids(other), ids(english)) << file << " in " << language;
            }
        }
}

// The module types: "Polycrystalline silicon" in English, "Silicium
// polycristallin" in French, both id 1, found whatever the current language
// and in whatever letter case they are written.
TEST(CatalogueListsLanguages, ANameIsFoundInEitherLanguagesList)
{
    const TestSupport::EnglishAfterwards back;
    for (const char* current : LANGUAGES)
    {
        SCOPED_TRACE(current);
        I_StringsLocalizer::setLanguage(std::string(current));
        CatalogueLists::NameIdList list;
        CatalogueLists::loadList(list, CatalogueLists::languageDirectory(), "ModulesTypesList.xml", "types_list");
        unsigned int id = 99;
        EXPECT_TRUE(CatalogueLists::findInAnyLanguage(list, "ModulesTypesList.xml", "types_list",
                                                      "Polycrystalline silicon", id));
        EXPECT_EQ(id, 1u);
        id = 99;
        EXPECT_TRUE(CatalogueLists::findInAnyLanguage(list, "ModulesTypesList.xml", "types_list",
                                                      "Silicium polycristallin", id));
        EXPECT_EQ(id, 1u);
        // Letter case aside, as a data provider may write a name; blanks matter.
        id = 99;
        EXPECT_TRUE(CatalogueLists::findInAnyLanguage(list, "ModulesTypesList.xml", "types_list",
                                                      "SILICIUM polycristallin", id));
        EXPECT_EQ(id, 1u);
        id = 99;
        EXPECT_FALSE(CatalogueLists::findInAnyLanguage(list, "ModulesTypesList.xml", "types_list",
                                                       "Polycrystalline silicon ", id));
        EXPECT_FALSE(CatalogueLists::findInAnyLanguage(list, "ModulesTypesList.xml", "types_list", "Perovskite", id));
        EXPECT_EQ(id, 99u);
    }
}
