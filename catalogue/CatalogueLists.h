#pragma once
// Reading of the per-kind type and manufacturer lists: XML archives of a
// std::map<std::string, unsigned int> under "types_list" or
// "manufacturers_list", in the current language's directory, named after the
// kind's collection ("InvertersTypesList.xml", "InvertersManufacturersList.xml").
// The names are in the language; the ids are the same in every language, so a
// list read again after a language change names the same types.

#include <map>
#include <string>

namespace CatalogueLists
{
typedef std::map<std::string, unsigned int> NameIdList;

// The current language's directory (from the localisation service); empty
// while localisation has no language yet.
std::string languageDirectory();

// Joins a file name to a directory as the file system does: a "/" between
// the two unless the directory is empty or already ends with "/" or ":".
std::string joinPath(const std::string& directory, const std::string& fileName);

// Fills list from directory/fileName unless list already holds entries or
// directory is empty. A missing file leaves the list empty. A file that exists but cannot be read
// raises the serialization library's error; entries read before the failure
// stay in the list. When a name appears twice the first entry read is kept.
void loadList(NameIdList& list, const std::string& directory, const std::string& fileName,
              const char* elementName);

// Fills list from the current language's directory unless it already holds
// the names of that language, and remembers it so that followLanguage() can
// read it again: loadList's rules apply to a first load. After a language
// change the list is read into a new list that replaces it only when the new
// language's file gave names; a missing or damaged file keeps the names the
// list held. A list filled otherwise (by hand) is left alone.
void loadLanguageList(NameIdList& list, const std::string& fileName, const char* elementName);

// The id of name among the names list holds and those of the same file in
// every language, by the rule of NamesInAnyLanguage (equal names first, then
// names equal letter case aside; the smallest id): the ids are the same in
// every language, so that a name written in any language is found, and the
// answer does not depend on the current language. False, id unchanged, when
// nothing names it; a file of a language that cannot be read names nothing.
bool findInAnyLanguage(const NameIdList& list, const std::string& fileName, const char* elementName,
                       const std::string& name, unsigned int& id);

// Reads again, in the current language, every list loaded by loadLanguageList
// from another language's directory. Never throws: a list whose new file
// cannot be read keeps its names.
void followLanguage();
} // namespace CatalogueLists
