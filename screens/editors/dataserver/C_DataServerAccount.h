#pragma once
// The account logged into the data server: its product database and the
// bundle files it gives access to.

#include <string>
#include <utility>
#include <vector>

class C_DataServerAccount
{
public:
    C_DataServerAccount();
    ~C_DataServerAccount();

    // Line 1 of the last readable login answer; "none" while no account is
    // logged in or when the account has no database.
    std::string m_DatabaseName;
    // Line 2 of that answer, shown in parentheses after the name.
    std::string m_DatabaseDetail;
    // (local file path, URL) of each bundle file of the account, in the
    // answer's order.
    std::vector<std::pair<std::string, std::string>> m_BundleFiles;
    // Why a pair of the answer's list was refused.
    enum class Refusal
    {
        NotABundleName, // not a bundle of a category folder's kind
        NameTooLong,    // longer than the file system takes
        NotSecure,      // its address is not an https one
        UnreadableList  // the list has a file without its address: none is kept
    };
    // The relative paths of the answer's list that were refused, with why,
    // in the answer's order.
    std::vector<std::pair<std::string, Refusal>> m_RefusedFiles;
};
