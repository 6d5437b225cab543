// The data server's answers: the version text (compared with the running
// version), the login answer and its bundle list, and a downloaded file
// checked as a bundle of each category (DataServer::checkBundleOfCategory).
// The first byte picks the answer.

#include "FuzzSupport.h"

#include "screens/editors/dataserver/BundleInstallation.h"
#include "screens/editors/dataserver/DataServerAnswers.h"
#include "screens/editors/dataserver/HttpTransfer.h"

#include <exception>
#include <string>
#include <vector>

namespace
{
const std::vector<std::string> CATEGORIES = {"Batteries", "Economics", "HVConverters", "Inverters",
                                             "MeteoStations", "Modules", "Regulators", "Sites"};

void readVersion(const std::string& body)
{
    std::string version, page;
    if (!DataServer::readVersionAnswer(body, version, page))
        return;
    DataServer::isOlderVersion("1.0", version);
    DataServer::isOlderVersion(version, "1.0");
    DataServer::isWebUrl(page);
}

void readLogin(const std::string& body)
{
    const std::string root = FuzzSupport::folder() + "/Documents/Orventa/Database";
    C_DataServerAccount account;
    if (!DataServer::readLoginAnswer(body, CATEGORIES, root, account))
        return;
    // Every bundle file stays a plain entry of its category folder.
    for (const auto& file : account.m_BundleFiles)
    {
        const std::string& path = file.first;
        const std::string::size_type slash = path.find_last_of('/');
        const std::string folder = path.substr(0, slash);
        const std::string name = path.substr(slash + 1);
        if (folder.size() <= root.size() || folder.compare(0, root.size() + 1, root + "/") != 0 ||
            folder.find('/', root.size() + 1) != std::string::npos || name.empty() || name == "." || name == "..")
            FuzzSupport::fail("a bundle file of the login answer leaves its category folder: " + path);
    }
}

void checkBundle(const std::uint8_t* data, std::size_t size, unsigned int category)
{
    const std::string path = FuzzSupport::writeInput(data, size, "download.tmp");
    try
    {
        DataServer::checkBundleOfCategory(CATEGORIES[category % CATEGORIES.size()], path);
    }
    catch (const std::exception&)
    {
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    FuzzSupport::start();
    const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 10)
    {
    case 0: readVersion(body); break;
    case 1: readLogin(body); break;
    default: checkBundle(data + 1, size - 1, data[0] % 10 - 2u); break;
    }
    return 0;
}
