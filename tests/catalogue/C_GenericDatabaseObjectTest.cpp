// Identity of catalogue objects: names, ids and positions in the kind's
// lists, their failures, equality; the lists themselves.

#include "CatalogueTestKinds.h"

#include "support/TestSupport.h"
#include "catalogue/CatalogueLists.h"
#include "foundation/C_ZarkelException.h"
#include "foundation/I_StringsLocalizer.h"

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>

namespace
{
std::string messageOf(const std::function<void()>& f)
{
    try
    {
        f();
    }
    catch (const C_ZarkelException& e)
    {
        return e.what();
    }
    return "(no exception)";
}
} // namespace

// The test environment's gadget types, in byte order of the names:
// Alp(4) Alpha(0) Beta(1) Zed(1) alpha(2) \xE9t\xE9(3).
TEST(GenericDatabaseObject, NewObjectHasIdsZeroAndEmptyName)
{
    const C_TestGadget gadget;
    EXPECT_EQ("", gadget.getName());
    EXPECT_EQ(0u, gadget.getTypeId());
    EXPECT_EQ(0u, gadget.getManufacturerId());
    EXPECT_EQ("Alpha", gadget.getTypeName());
    EXPECT_EQ(1, gadget.getTypeIndex());
    EXPECT_EQ("Acme", gadget.getManufacturerName());
    EXPECT_EQ(0, gadget.getManufacturerIndex());
}

TEST(GenericDatabaseObject, TypeLookupsFollowByteOrder)
{
    C_TestGadget gadget;
    struct Case
    {
        const char* name;
        unsigned int id;
        int index;
    };
    const Case cases[] = {{"Alp", 4, 0}, {"Alpha", 0, 1}, {"Beta", 1, 2}, {"alpha", 2, 4}, {"\xE9t\xE9", 3, 5}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        gadget.setType(c.name);
        EXPECT_EQ(c.id, gadget.getTypeId());
        EXPECT_EQ(c.name, gadget.getTypeName());
        EXPECT_EQ(c.index, gadget.getTypeIndex());
    }
    // Two names with id 1: the one that sorts first.
    gadget.setTypeId(1);
    EXPECT_EQ("Beta", gadget.getTypeName());
    EXPECT_EQ(2, gadget.getTypeIndex());
}

TEST(GenericDatabaseObject, UnknownNamesAndIdsThrowAndChangeNothing)
{
    C_TestGadget gadget;
    gadget.setType("Beta");
    EXPECT_EQ("Alpha  is not a valid type", messageOf([&] { gadget.setType("Alpha "); }));
    EXPECT_EQ("Alphas is not a valid type", messageOf([&] { gadget.setType("Alphas"); }));
    EXPECT_EQ(1u, gadget.getTypeId());
    EXPECT_EQ("Nobody is not a valid manufacturer", messageOf([&] { gadget.setManufacturer("Nobody"); }));
    EXPECT_EQ(0u, gadget.getManufacturerId());
    gadget.setManufacturer("Bolt");
    EXPECT_EQ(5u, gadget.getManufacturerId());
    EXPECT_EQ(1, gadget.getManufacturerIndex());

    gadget.setTypeId(4294967295u);
    EXPECT_EQ(4294967295u, gadget.getTypeId());
    EXPECT_EQ("4294967295 is not a valid type Id", messageOf([&] { gadget.getTypeName(); }));
    EXPECT_EQ("4294967295 is not a valid type Id", messageOf([&] { gadget.getTypeIndex(); }));
    gadget.setManufacturerId(7);
    EXPECT_EQ("7 is not a valid manufacturer Id", messageOf([&] { gadget.getManufacturerName(); }));
    EXPECT_EQ("7 is not a valid manufacturer Id", messageOf([&] { gadget.getManufacturerIndex(); }));
    EXPECT_EQ(2u, C_TestGadget::getTypeIdFromName("alpha"));
    EXPECT_EQ(5u, C_TestGadget::getManufacturerIdFromName("Bolt"));
}

// A name as written comes first; else the name letter case aside, as a data
// provider may write it: "ALPHA" is "Alpha" (0) or "alpha" (2), the smaller
// id; "\xC9T\xC9" is "\xE9t\xE9" (3); "BOLT" is "Bolt" (5).
TEST(GenericDatabaseObject, ANameWrittenInAnotherCaseIsTheSameName)
{
    C_TestGadget gadget;
    const struct
    {
        const char* name;
        unsigned int id;
    } types[] = {{"alpha", 2}, {"ALPHA", 0}, {"aLpHa", 0}, {"\xC9T\xC9", 3}, {"zED", 1}};
    for (const auto& c : types)
    {
        gadget.setType(c.name);
        EXPECT_EQ(c.id, gadget.getTypeId()) << c.name;
    }
    gadget.setManufacturer("BOLT");
    EXPECT_EQ(5u, gadget.getManufacturerId());
}

// A file of records converts to the same objects, byte for byte, in every
// language of the program: French calls id 3 "Beta", which is id 1 in
// English; a name written in any case, in either language, is one id.
TEST(GenericDatabaseObject, ARecordConvertsToTheSameObjectInEveryLanguage)
{
    // The gadget lists in English again for the tests that follow, read from
    // the environment's folder once the copy is gone, however the test ends.
    struct EnglishListsAfterwards
    {
        ~EnglishListsAfterwards()
        {
            I_StringsLocalizer::setLanguage(std::string("English"));
            C_TestGadget::loadTypesList();
            C_TestGadget::loadManufacturersList();
        }
    };
    const EnglishListsAfterwards englishAfterwards;
    // French lists of this test's own.
    const CatalogueTest::LanguageCopy languages;
    CatalogueTest::writeList(languages.root() + "/Francais/GadgetsTypesList.xml", "types_list",
                             {{"Alpha FR", 0}, {"Beta", 3}});
    TestSupport::TemporaryDirectory folder;
    const std::string records = folder.file("gadgets.csv");
    TestSupport::writeFile(records, "Pump;Beta;Acme;2\nFan;BETA;bolt;3\nHeater;alpha fr;ACME;4\n");
    const unsigned int expectedTypes[] = {1, 1, 0};
    std::vector<std::string> english;
    for (const char* language : {"English", "Francais"})
    {
        SCOPED_TRACE(language);
        I_StringsLocalizer::setLanguage(std::string(language));
        C_TestGadget::loadTypesList();
        C_TestGadget::loadManufacturersList();
        for (int record = 0; record < 3; ++record)
        {
            C_TestGadget gadget;
            ASSERT_NO_THROW(gadget.loadFromCSVFile(records, record)) << record;
            EXPECT_EQ(expectedTypes[record], gadget.getTypeId()) << record;
            const std::string saved = folder.file(std::string(language) + std::to_string(record) + ".gadget.xml");
            gadget.saveToFile(saved);
            if (english.size() < 3)
                english.push_back(TestSupport::readFile(saved));
            else
                EXPECT_EQ(english[record], TestSupport::readFile(saved)) << record;
        }
    }
    EXPECT_EQ(english.size(), 3u);
}

// A list rewritten for one test is its copy's: the environment's list and
// the folder the localizer reads stay as they were once the copy's scope is
// left, whichever way it is left: at its end, by a return halfway (as a
// failed ASSERT_* returns from its function) or by an exception thrown
// through it.
TEST(CatalogueLists, AListRewrittenForOneTestLeavesTheSharedListAsItWas)
{
    const std::string shared = CatalogueTest::languageRoot() + "/Francais/GadgetsTypesList.xml";
    const std::string before = TestSupport::readFile(shared);
    const std::string sharedFolder = I_StringsLocalizer::ms_PathToLanguageListFile;
    enum class End { AT_ITS_END, RETURN_HALFWAY, EXCEPTION };
    int reachedTheEnd = 0;
    const auto rewriteAndLeave = [&reachedTheEnd](End end) {
        const CatalogueTest::LanguageCopy languages;
        CatalogueTest::writeList(languages.root() + "/Francais/GadgetsTypesList.xml", "types_list", {{"Changed", 7}});
        EXPECT_NE(I_StringsLocalizer::ms_PathToLanguageListFile.find(languages.root()), std::string::npos)
            << "the copy is read from";
        if (end == End::RETURN_HALFWAY)
            return;
        if (end == End::EXCEPTION)
            throw std::runtime_error("left through an exception");
        ++reachedTheEnd;
    };
    struct Case { const char* what; End end; };
    for (const Case& c : {Case{"at its end", End::AT_ITS_END}, Case{"by a return halfway", End::RETURN_HALFWAY},
                          Case{"by an exception", End::EXCEPTION}})
    {
        reachedTheEnd = 0;
        if (c.end == End::EXCEPTION)
            EXPECT_THROW(rewriteAndLeave(c.end), std::runtime_error) << c.what;
        else
            rewriteAndLeave(c.end);
        EXPECT_EQ(reachedTheEnd, c.end == End::AT_ITS_END ? 1 : 0) << c.what << ": left where it should be";
        EXPECT_EQ(TestSupport::readFile(shared), before) << c.what;
        EXPECT_EQ(I_StringsLocalizer::ms_PathToLanguageListFile, sharedFolder) << c.what;
    }
}

TEST(GenericDatabaseObject, EqualityComparesNameAndIdsOnly)
{
    C_TestGadget a, b;
    a.setName("Pump");
    b.setName("Pump");
    a.m_Power = 1.0;
    b.m_Power = 2.0;
    const C_GenericDatabaseObject<C_TestGadget>& baseA = a;
    const C_GenericDatabaseObject<C_TestGadget>& baseB = b;
    EXPECT_TRUE(baseA == baseB);
    EXPECT_FALSE(a == b); // the kind's own equality adds its data
    b.setName("pump");
    EXPECT_FALSE(baseA == baseB);
    b.setName("Pump");
    b.setManufacturerId(5);
    EXPECT_FALSE(baseA == baseB);

    const C_TestGadget copy(a);
    EXPECT_TRUE(copy == a);
    C_TestGadget assigned;
    assigned = b;
    EXPECT_EQ(5u, assigned.getManufacturerId());
    EXPECT_EQ("Pump", assigned.getName());
}

TEST(GenericDatabaseObject, ListsAreReadOnceInTheLanguageOfTheirFirstNeed)
{
    // Gadget lists were read in English; a language change does not reload them.
    const C_TestGadget english;
    I_StringsLocalizer::setLanguage(std::string("Francais"));
    const C_TestGadget later;
    EXPECT_EQ("Alpha", later.getTypeName());

    // Logs have no list files: empty lists, lookups of id 0 fail, construction works.
    {
        const C_TestLog log;
        EXPECT_TRUE(C_TestLog::ms_TypesList.empty());
        EXPECT_EQ("0 is not a valid type Id", messageOf([&] { log.getTypeName(); }));
    }
    // A file that appears later is read at the next construction, in the
    // language current then.
    CatalogueTest::writeList(CatalogueTest::languageRoot() + "/Francais/LogsTypesList.xml", "types_list",
                             {{"Journal", 0}});
    const C_TestLog log;
    EXPECT_EQ("Journal", log.getTypeName());
    I_StringsLocalizer::setLanguage(std::string("English"));
    // Logs have no list again for the tests that follow in this process.
    boost::filesystem::remove(CatalogueTest::languageRoot() + "/Francais/LogsTypesList.xml");
    C_TestLog::ms_TypesList.clear();
}

TEST(CatalogueLists, ListsFollowALanguageChangeWhenTheScreensAskAndKeepTheirIds)
{
    C_TestGadget gadget;
    gadget.setTypeId(0);
    gadget.setManufacturerId(5);
    I_StringsLocalizer::setLanguage(std::string("Francais"));
    EXPECT_EQ("Alpha", gadget.getTypeName()); // objects do not read the lists again

    // A damaged manufacturer list in the new language: the names read before stay.
    const std::string damaged = CatalogueTest::languageRoot() + "/Francais/GadgetsManufacturersList.xml";
    TestSupport::writeFile(damaged, "<?xml version=\"1.0\"?>\n<boost_serialization signature=");
    EXPECT_NO_THROW(CatalogueLists::followLanguage());
    EXPECT_EQ("Alpha FR", gadget.getTypeName());
    EXPECT_EQ(1u, C_TestGadget::ms_TypesList.size());
    EXPECT_EQ("Bolt", gadget.getManufacturerName());
    boost::filesystem::remove(damaged);

    // A list filled by hand is nobody else's to read.
    static CatalogueLists::NameIdList byHand{{"Mine", 0}};
    CatalogueLists::loadLanguageList(byHand, "GadgetsTypesList.xml", "types_list");
    CatalogueLists::followLanguage();
    EXPECT_EQ((CatalogueLists::NameIdList{{"Mine", 0}}), byHand);

    // Back in English through a screen's call.
    I_StringsLocalizer::setLanguage(std::string("English"));
    C_TestGadget::loadTypesList();
    EXPECT_EQ("Alpha", gadget.getTypeName());
    EXPECT_EQ(6u, C_TestGadget::ms_TypesList.size());
    EXPECT_EQ("Bolt", gadget.getManufacturerName());
}

TEST(CatalogueLists, EmptyCountDuplicatesAndMissingFiles)
{
    TestSupport::TemporaryDirectory folder;
    CatalogueLists::NameIdList list;
    CatalogueLists::loadList(list, folder.path(), "NoneTypesList.xml", "types_list");
    EXPECT_TRUE(list.empty());

    CatalogueTest::writeList(folder.file("EmptyTypesList.xml"), "types_list", {});
    CatalogueLists::loadList(list, folder.path(), "EmptyTypesList.xml", "types_list");
    EXPECT_TRUE(list.empty());
    // Still empty, so the next call reads again.
    CatalogueTest::writeList(folder.file("EmptyTypesList.xml"), "types_list", {{"A", 3}});
    CatalogueLists::loadList(list, folder.path() + "/", "EmptyTypesList.xml", "types_list");
    EXPECT_EQ(3u, list.at("A"));
    // Filled: not read again.
    CatalogueTest::writeList(folder.file("EmptyTypesList.xml"), "types_list", {{"B", 4}});
    CatalogueLists::loadList(list, folder.path(), "EmptyTypesList.xml", "types_list");
    EXPECT_EQ(1u, list.size());

    TestSupport::writeFile(folder.file("TwiceTypesList.xml"),
                           "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
                           "<!DOCTYPE boost_serialization>\n"
                           "<boost_serialization signature=\"serialization::archive\" version=\"18\">\n"
                           "<types_list class_id=\"0\" tracking_level=\"0\" version=\"0\">\n"
                           "\t<count>2</count>\n\t<item_version>0</item_version>\n"
                           "\t<item class_id=\"1\" tracking_level=\"0\" version=\"0\">\n"
                           "\t\t<first>Same</first>\n\t\t<second>1</second>\n\t</item>\n"
                           "\t<item>\n\t\t<first>Same</first>\n\t\t<second>2</second>\n\t</item>\n"
                           "</types_list>\n</boost_serialization>\n");
    CatalogueLists::NameIdList twice;
    CatalogueLists::loadList(twice, folder.path(), "TwiceTypesList.xml", "types_list");
    ASSERT_EQ(1u, twice.size());
    EXPECT_EQ(1u, twice.at("Same"));

    // A damaged file raises the archive's error; what was read before stays.
    TestSupport::writeFile(folder.file("BrokenTypesList.xml"),
                           TestSupport::readFile(folder.file("TwiceTypesList.xml")).substr(0, 400));
    CatalogueLists::NameIdList broken;
    EXPECT_THROW(CatalogueLists::loadList(broken, folder.path(), "BrokenTypesList.xml", "types_list"),
                 std::exception);
}

TEST(CatalogueLists, JoinPath)
{
    EXPECT_EQ("D/InvertersTypesList.xml", CatalogueLists::joinPath("D", "InvertersTypesList.xml"));
    EXPECT_EQ("D/x.xml", CatalogueLists::joinPath("D/", "x.xml"));
    EXPECT_EQ("D:x.xml", CatalogueLists::joinPath("D:", "x.xml"));
    EXPECT_EQ("x.xml", CatalogueLists::joinPath("", "x.xml"));
}

TEST(CatalogueLists, EveryShippedListLoads)
{
    const char* collections[] = {"Inverters",  "Modules",     "Projects", "Regulators",         "HVConverters",
                                 "MeteoStations", "FieldGroups", "Devices", "Economics", "PowerNeedsScenarii",
                                 "DevicePowerProfiles", "Sites", "Batteries", "Fields"};
    for (const char* language : {"English", "Francais"})
    {
        const std::string directory = TestSupport::dataPath(std::string("Tavrell/Language/") + language);
        for (const char* collection : collections)
        {
            SCOPED_TRACE(std::string(language) + "/" + collection);
            CatalogueLists::NameIdList types, manufacturers;
            CatalogueLists::loadList(types, directory, std::string(collection) + "TypesList.xml", "types_list");
            CatalogueLists::loadList(manufacturers, directory, std::string(collection) + "ManufacturersList.xml",
                                     "manufacturers_list");
            std::set<unsigned int> typeIds, manufacturerIds;
            for (const auto& e : types)
                typeIds.insert(e.second);
            for (const auto& e : manufacturers)
                manufacturerIds.insert(e.second);
            EXPECT_EQ(1u, typeIds.count(0));
            EXPECT_EQ(1u, manufacturerIds.count(0));
            if (std::string(collection) == "Projects")
            {
                EXPECT_EQ((std::set<unsigned int>{0, 1, 2, 3}), typeIds);
            }
            if (std::string(collection) == "MeteoStations")
            {
                EXPECT_EQ(1u, types.count("SGDI"));
            }
        }
    }
}

TEST(GenericDatabaseObject, ObjectsCanBeMadeBeforeLocalisationHasALanguage)
{
    const std::vector<std::string> languages = I_StringsLocalizer::ms_LanguageList;
    I_StringsLocalizer::ms_LanguageList.clear();
    EXPECT_EQ("", CatalogueLists::languageDirectory());
    EXPECT_NO_THROW(C_TestTag());
    I_StringsLocalizer::ms_LanguageList = languages;
    EXPECT_EQ(CatalogueTest::languageRoot() + "/English", CatalogueLists::languageDirectory());
}
