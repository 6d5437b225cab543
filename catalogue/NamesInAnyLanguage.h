#pragma once
// The lookup of a name in the lists of names of every language: the type and
// manufacturer lists of the catalogue kinds, and the climate and country
// names. The ids are the same in every language, so that a file written in any
// language reads the same: a name is looked for in the list of each language's
// folder and in the names a caller holds in memory, and the answer never
// depends on the current language.
//
// The rule: among every name equal to the one looked for, the smallest id;
// when no name is equal, among every name equal to it letter case aside (as
// Windows-1252 writes upper and lower case, accented letters included: a
// name a data provider wrote in capitals is the same name), the smallest id.
//
// Each language's file is read at its first need and read again as soon as
// it changed: its place on the disk, length or times of change tell it, and
// a file changed within the last second (whose times a rewrite within the
// same step of the file system's clock would keep) is compared byte for byte.
// A list replaced while the program runs is never answered from its former
// content.

#include <functional>
#include <string>
#include <vector>

namespace NamesInAnyLanguage
{
// How a file holds its names: a std::map<std::string, unsigned int> of name
// to id (the type and manufacturer lists), or a std::map<unsigned int,
// std::string> of code to name (the climate and country names).
enum class Form
{
    NAME_TO_ID,
    ID_TO_NAME
};

// The names a caller holds in memory: visit is called with each name and its id.
using Visit = std::function<void(const std::string& name, unsigned int id)>;
using HeldNames = std::function<void(const Visit& visit)>;

// The text with each Windows-1252 upper-case letter replaced by its lower case.
std::string folded(const std::string& text);

// The id of name by the rule above, in the file fileName of each language's
// folder (root/language/fileName), read as form under elementName, and in the
// names held (none when held is empty). A missing file, or one that cannot be
// read, names nothing. False, id unchanged, when nothing names it.
bool find(const std::string& root, const std::vector<std::string>& languages, const std::string& fileName,
          const std::string& elementName, Form form, const HeldNames& held, const std::string& name,
          unsigned int& id);
} // namespace NamesInAnyLanguage
