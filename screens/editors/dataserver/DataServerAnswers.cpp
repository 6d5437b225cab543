#include "screens/editors/dataserver/DataServerAnswers.h"

#include "catalogue/CatalogueFiles.h"
#include "screens/editors/dataserver/BundleInstallation.h"
#include "screens/editors/dataserver/HttpTransfer.h"

#include <boost/filesystem/path.hpp>

#include <algorithm>
#include <exception>

namespace DataServer
{
bool readVersionAnswer(const std::string& body, std::string& version, std::string& page)
{
    const std::vector<std::string> fields = splitString(body, "\n");
    if (fields.size() != 3)
        return false;
    version = fields[0];
    page = fields[2];
    return true;
}

bool readBundleUrls(const std::string& line, const std::vector<std::string>& categories,
                    const std::string& userDataBasePath, std::vector<std::pair<std::string, std::string>>& files,
                    std::vector<std::pair<std::string, C_DataServerAccount::Refusal>>* refused)
{
    using Refusal = C_DataServerAccount::Refusal;
    files.clear();
    if (refused != nullptr)
        refused->clear();
    if (line.empty())
        return true;
    const std::vector<std::string> fields = splitString(line, " ");
    if (fields.size() % 2 != 0)
    {
        // The whole list is refused; kept as a refusal so that an installation
        // from it changes nothing instead of setting every bundle aside.
        if (refused != nullptr)
            refused->emplace_back(line, Refusal::UnreadableList);
        return false;
    }
    for (std::size_t i = 0; i < fields.size(); i += 2)
    {
        const boost::filesystem::path relative(fields[i]);
        const std::string folder = relative.parent_path().string();
        const std::string name = relative.filename().string();
        bool kept = std::find(categories.begin(), categories.end(), folder) != categories.end();
        // The file stays a plain entry of its category folder and is a bundle
        // of the folder's kind: nothing else of the user's is replaced.
        try
        {
            if (kept)
                CatalogueFiles::checkFileName(folder, name);
        }
        catch (const std::exception&)
        {
            kept = false;
        }
        Refusal refusal = Refusal::NotABundleName;
        if (kept && isBundleNameOfCategory(folder, name))
        {
            // A name the file system cannot take would fail only once the
            // bundles are set aside; a bundle comes over verified https only.
            if (!isStorableFileName(name))
                refusal = Refusal::NameTooLong;
            else if (!isSecureUrl(fields[i + 1]))
                refusal = Refusal::NotSecure;
            else
            {
                // Built from the checked folder and name, so that one file has
                // one path whatever separators the line doubled ("Modules//a...").
                files.emplace_back(
                    CatalogueFiles::appendPath(CatalogueFiles::appendPath(userDataBasePath, folder), name),
                    fields[i + 1]);
                continue;
            }
        }
        if (refused != nullptr && !fields[i].empty())
            refused->emplace_back(fields[i], refusal);
    }
    return true;
}

bool readLoginAnswer(const std::string& body, const std::vector<std::string>& categories,
                     const std::string& userDataBasePath, C_DataServerAccount& account)
{
    const std::vector<std::string> lines = splitString(body, "\n");
    if (lines.size() != 7)
        return false;
    account.m_DatabaseName = lines[0];
    account.m_DatabaseDetail = lines[1];
    readBundleUrls(lines[3], categories, userDataBasePath, account.m_BundleFiles, &account.m_RefusedFiles);
    return true;
}
} // namespace DataServer
