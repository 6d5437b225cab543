#pragma once
// The data server's text answers, read without any window: the latest
// version answer and the login answer with its list of bundle files.

#include "screens/editors/dataserver/C_DataServerAccount.h"

#include <string>
#include <utility>
#include <vector>

namespace DataServer
{
// The version answer holds three lines: the latest version, a line not read
// and the download page. False, and nothing set, for any other line count.
bool readVersionAnswer(const std::string& body, std::string& version, std::string& page);

// The bundle files of a login answer's fourth line: pairs of a path relative
// to the user database directory ("Category/file.bundle") and a URL, separated
// by blanks. A pair whose folder is not one of categories, whose file name
// would leave that folder, is not a bundle of that category or is longer than
// the file system takes, or whose URL is not an https one, is left out, and
// its path added to refused with why when given. False (and no file) for an
// odd number of fields; an empty line gives no file.
bool readBundleUrls(const std::string& line, const std::vector<std::string>& categories,
                    const std::string& userDataBasePath, std::vector<std::pair<std::string, std::string>>& files,
                    std::vector<std::pair<std::string, C_DataServerAccount::Refusal>>* refused = nullptr);

// The login answer holds seven lines: the database name, its detail, a line
// not read, the bundle files, and three more lines not read. False, and the
// account unchanged, for any other line count.
bool readLoginAnswer(const std::string& body, const std::vector<std::string>& categories,
                     const std::string& userDataBasePath, C_DataServerAccount& account);
} // namespace DataServer
