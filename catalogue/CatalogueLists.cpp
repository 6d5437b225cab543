#include "catalogue/CatalogueLists.h"

#include "catalogue/NamesInAnyLanguage.h"
#include "foundation/C_CheckedXmlIArchive.h"
#include "foundation/I_StringsLocalizer.h"

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>
#include <boost/serialization/map.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/utility.hpp>

#include <fstream>
#include <vector>

namespace CatalogueLists
{
namespace
{
// A list loaded by loadLanguageList and the language directory it was read from.
struct LanguageList
{
    NameIdList* list;
    std::string fileName;
    const char* elementName;
    std::string directory;
};

// The lists are the kinds' static members: they outlive every use of this registry.
std::vector<LanguageList>& registry()
{
    static std::vector<LanguageList> lists;
    return lists;
}

LanguageList& registered(NameIdList& list, const std::string& fileName, const char* elementName)
{
    for (LanguageList& entry : registry())
        if (entry.list == &list)
            return entry;
    registry().push_back({&list, fileName, elementName, std::string()});
    return registry().back();
}

// Reads the entry's list in the language of that directory.
void readIn(LanguageList& entry, const std::string& directory)
{
    if (directory.empty())
        return;
    if (entry.list->empty())
    {
        loadList(*entry.list, directory, entry.fileName, entry.elementName);
        if (!entry.list->empty())
            entry.directory = directory;
        return;
    }
    if (entry.directory.empty() || entry.directory == directory)
        return; // filled by hand, or already in this language
    entry.directory = directory;
    NameIdList names;
    try
    {
        loadList(names, directory, entry.fileName, entry.elementName);
    }
    catch (const std::exception&)
    {
        return; // the names of the previous language stay
    }
    if (!names.empty())
        entry.list->swap(names);
}
} // namespace

std::string languageDirectory()
{
    // Before localisation is initialised there is no language directory yet:
    // the lists stay empty and are looked for again at the next need.
    if (I_StringsLocalizer::ms_CurrentLanguageIndex >= I_StringsLocalizer::getLanguageList().size())
        return std::string();
    return boost::filesystem::path(I_StringsLocalizer::getPathToLanguageDir()).generic_string();
}

std::string joinPath(const std::string& directory, const std::string& fileName)
{
    if (directory.empty())
        return fileName;
    const char last = directory.back();
    if (last == '/' || last == ':')
        return directory + fileName;
    return directory + "/" + fileName;
}

void loadList(NameIdList& list, const std::string& directory, const std::string& fileName,
              const char* elementName)
{
    if (!list.empty() || directory.empty())
        return;
    const boost::filesystem::path path(joinPath(directory, fileName));
    if (!boost::filesystem::exists(path))
        return;
    std::ifstream in(path.string());
    C_CheckedXmlIArchive ar(in);
    // The library's map reader clears the list, then inserts every entry as
    // soon as it is read (a name read twice keeps its first id), so entries
    // read before a failure stay.
    ar >> boost::serialization::make_nvp(elementName, list);
    ar.finish();
}

void loadLanguageList(NameIdList& list, const std::string& fileName, const char* elementName)
{
    readIn(registered(list, fileName, elementName), languageDirectory());
}

bool findInAnyLanguage(const NameIdList& list, const std::string& fileName, const char* elementName,
                       const std::string& name, unsigned int& id)
{
    // The list in memory may hold another language's names than the current
    // one (a list follows a language change only when the screens ask), and
    // names added by hand: it is searched with every language's file.
    const NamesInAnyLanguage::HeldNames held = [&list](const NamesInAnyLanguage::Visit& visit) {
        for (const auto& entry : list)
            visit(entry.first, entry.second);
    };
    return NamesInAnyLanguage::find(I_StringsLocalizer::ms_PathToLanguageListFile,
                                    I_StringsLocalizer::getLanguageList(), fileName, elementName,
                                    NamesInAnyLanguage::Form::NAME_TO_ID, held, name, id);
}

void followLanguage()
{
    const std::string directory = languageDirectory();
    for (LanguageList& entry : registry())
    {
        try
        {
            readIn(entry, directory);
        }
        catch (const std::exception&)
        {
            // A list that had no names and cannot be read now stays empty.
        }
    }
}
} // namespace CatalogueLists
