#pragma once
// The file work of installing product-database bundles from the data server
// into the user database directory: older bundles renamed aside, each new
// bundle downloaded into a temporary file of its category folder and put in
// place only once it reads as a bundle of that category's kind.

#include <string>
#include <vector>

namespace DataServer
{
// Renames every "*.bundle" entry of each category folder below
// userDataBasePath to "*.backup" (an older file of that name is removed
// first); other entries stay. A missing category folder is skipped. Returns
// one text per entry that could not be renamed (path and reason); the other
// entries are renamed all the same.
std::vector<std::string> backupBundleFiles(const std::string& userDataBasePath,
                                           const std::vector<std::string>& categories);

// Throws C_ZarkelException, or the archive's error, unless file reads to its
// end as a bundle of the catalogue kind stored in the category folder (one
// of "Batteries", "Economics", "HVConverters", "Inverters", "MeteoStations",
// "Modules", "Regulators", "Sites").
void checkBundleOfCategory(const std::string& category, const std::string& file);

// Downloads url into the file localPath (a file of a category folder, whose
// name is the folder's name) and reports what failed, or an empty text on
// success. The download lands in a temporary file of that folder (created
// when missing) and replaces localPath only when the answer was a complete
// 200 whose body reads as a bundle of the folder's kind. On failure the
// temporary file is removed and localPath is as before the call, or, when it
// had been renamed aside as "*.backup" and is absent now, restored from that
// backup.
std::string installBundleFile(const std::string& localPath, const std::string& url, const std::string& credentials);
} // namespace DataServer
