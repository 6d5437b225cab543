#include "catalogue/CatalogueLists.h"

#include "foundation/C_CheckedXmlIArchive.h"
#include "foundation/I_StringsLocalizer.h"

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>
#include <boost/serialization/map.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/utility.hpp>

#include <fstream>

namespace CatalogueLists
{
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
} // namespace CatalogueLists
