/*
 * Supplies the collection names and file extensions of the three test kinds, the gadget's CSV
 * record reader, and the folders in which the catalogue tests run. The registered environment
 * writes small language lists and a Documents folder under a temporary root, then points the
 * localizer at them. The root's path is shared through g_Root, which SetUp fills and which
 * languageRoot(), documentsFolder() and TearDown read, so those paths mean something only once
 * SetUp has run. LanguageCopy later duplicates that language folder and moves the localizer to the
 * duplicate.
 */
#include "CatalogueTestKinds.h"
#include "foundation/C_ImplausibleValue.h"
#include "foundation/C_CSVFileParser.h"

#include <new>
#include <stdexcept>

#include "support/TestSupport.h"
#include "foundation/I_StringsLocalizer.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <fstream>

template <>
std::string C_GenericDatabaseObject<C_TestGadget>::ms_CollectionName = "Gadgets";
template <>
std::string C_GenericDatabaseObject<C_TestGadget>::ms_FileExtension = ".gadget.xml";
template <>
std::string C_GenericDatabaseObject<C_TestGadget>::ms_BundleFileExtension = ".gadgets.bundle";
template <>
std::string C_GenericDatabaseObject<C_TestLog>::ms_CollectionName = "Logs";
template <>
std::string C_GenericDatabaseObject<C_TestLog>::ms_FileExtension = ".log";
template <>
std::string C_GenericDatabaseObject<C_TestLog>::ms_BundleFileExtension = ".logs.bundle";

template <>
std::string C_GenericDatabaseObject<C_TestTag>::ms_CollectionName = "Tags";
template <>
std::string C_GenericDatabaseObject<C_TestTag>::ms_FileExtension = ".tag.xml";
template <>
std::string C_GenericDatabaseObject<C_TestTag>::ms_BundleFileExtension = ".tags.bundle";

void C_TestGadget::loadFromCSVDatabase(const C_CSVFileParser& parser, int record)
{
    // A name that plays a failure of the machine or of the program.
    const std::string name = parser.getElement(record, 0);
    // Thrown before the try block, so these two leave with their own type and are not turned into
    // C_ImplausibleValue. A test can thus tell a failure of the machine or the program from a
    // refused record.
    if (name == "(out of memory)")
        throw std::bad_alloc();
    if (name == "(fault)")
        throw std::out_of_range("vector::_M_range_check");
    // As the kinds' record readers judge their record: what the record holds
    // wrong refuses it (C_ImplausibleValue) with the reader's words.
    try
    {
        // Columns are applied in order, straight to this object: if the manufacturer in column 2
        // is refused, the name and type from columns 0 and 1 are already set.
        setName(name);
        setTypeId(getTypeIdFromName(parser.getElement(record, 1)));
        setManufacturerId(getManufacturerIdFromName(parser.getElement(record, 2)));
        m_Power = parser.getElement<double>(record, 3);
    }
    catch (const C_ZarkelException& refused)
    {
        throw C_ImplausibleValue(refused.what());
    }
}

namespace CatalogueTest
{
namespace
{
std::string g_Root;

void writeLanguageList(const std::string& path, const std::vector<std::string>& names)
{
    std::ofstream out(path);
    // Declared after the stream, so destroyed before it: the archive writes its closing tag in its
    // destructor and needs the stream still open.
    boost::archive::xml_oarchive ar(out);
    ar << boost::serialization::make_nvp("languagelist", names);
}

// Every catalogue test runs with a language folder and a Documents folder of
// its own, made once for the whole test program.
class CatalogueEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // Each % becomes a random hexadecimal digit, so test programs running at the same time get
        // separate folders.
        const boost::filesystem::path root =
            boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("orventa-catalogue-%%%%-%%%%");
        g_Root = root.string();
        boost::filesystem::create_directories(root / "Language" / "English");
        boost::filesystem::create_directories(root / "Language" / "Francais");
        boost::filesystem::create_directories(root / "Documents");
        // The order fixes the indices: English is 0, which setLanguage(0u) selects below, and
        // Francais is 1.
        writeLanguageList((root / "Language" / "language_list.xml").string(), {"English", "Francais"});
        // The map writes its entries in byte order of the names, not as listed here: Alp, Alpha,
        // Beta, Zed, alpha, then the accented name. Beta and Zed share the id 1, and Alpha and
        // alpha differ only in case.
        writeList((root / "Language" / "English" / "GadgetsTypesList.xml").string(), "types_list",
                  {{"Beta", 1}, {"Alpha", 0}, {"alpha", 2}, {"Zed", 1}, {"\xE9t\xE9", 3}, {"Alp", 4}});
        writeList((root / "Language" / "English" / "GadgetsManufacturersList.xml").string(), "manufacturers_list",
                  {{"Acme", 0}, {"Bolt", 5}});
        writeList((root / "Language" / "Francais" / "GadgetsTypesList.xml").string(), "types_list",
                  {{"Alpha FR", 0}});
        ::setenv("XDG_DOCUMENTS_DIR", (root / "Documents").string().c_str(), 1);
        I_StringsLocalizer::initialize((root / "Language").string());
        I_StringsLocalizer::setLanguage(0u);
    }
    void TearDown() override
    {
        // With an error code, remove_all reports a failure here instead of throwing, so a folder
        // that cannot be removed does not disturb the end of the run.
        boost::system::error_code ignored;
        boost::filesystem::remove_all(g_Root, ignored);
    }
};

::testing::Environment* const g_Environment = ::testing::AddGlobalTestEnvironment(new CatalogueEnvironment);
} // namespace

std::string languageRoot() { return g_Root + "/Language"; }
std::string documentsFolder() { return g_Root + "/Documents"; }

void writeList(const std::string& path, const char* element, const std::map<std::string, unsigned int>& list)
{
    std::ofstream out(path);
    boost::archive::xml_oarchive ar(out);
    ar << boost::serialization::make_nvp(element, list);
}

LanguageCopy::LanguageCopy() : m_Root(m_Folder.file("Language"))
{
    boost::filesystem::create_directories(m_Root);
    // The iterator gives a folder before its contents, so the target folder exists by the time a
    // file is copied into it.
    for (const boost::filesystem::directory_entry& entry :
         boost::filesystem::recursive_directory_iterator(languageRoot()))
    {
        // For example, English/GadgetsTypesList.xml under the environment's folder becomes the
        // same relative path under m_Root.
        const boost::filesystem::path relative = boost::filesystem::relative(entry.path(), languageRoot());
        const boost::filesystem::path target = boost::filesystem::path(m_Root) / relative;
        if (boost::filesystem::is_directory(entry.path()))
            boost::filesystem::create_directories(target);
        else
            boost::filesystem::copy_file(entry.path(), target);
    }
    // The copy in the language the tests were reading.
    const unsigned int language = I_StringsLocalizer::ms_CurrentLanguageIndex;
    // The language index was read before this call and is set again after it. It names the same
    // language because the copied language_list.xml keeps the order.
    I_StringsLocalizer::initialize(m_Root);
    I_StringsLocalizer::setLanguage(language);
}
} // namespace CatalogueTest
