#pragma once
// A table of code -> localised name read once from an XML archive of the
// current language folder ("../Data/Tavrell/Language/<language>/<file>"),
// as used by the climate and country value classes.

#include <map>
#include <set>
#include <string>
#include <vector>

class C_CodeNamesTable
{
public:
    // fileName: the file in the language folder; elementName: the archive element
    // holding the std::map<unsigned int, std::string>.
    C_CodeNamesTable(const std::string& fileName, const std::string& elementName);

    // Reads the file unless an earlier read succeeded. A failure leaves the
    // table not loaded (the next call tries again) and passes the archive
    // library's exception on.
    void ensureLoaded();
    bool isLoaded() const { return m_Loaded; }

    // The name stored for a code; an absent code gets an empty name, which is
    // added to the table.
    const std::string& nameOf(unsigned int code);

    // Whether the file read names the code (codes that nameOf added later are
    // not the file's).
    bool holds(unsigned int code) const { return m_FileCodes.count(code) != 0; }
    // The file's name, for messages ("ClimateNames.xml").
    const std::string& fileName() const { return m_FileName; }

    // The code of name among the table's names and those of the same file in
    // every language of the language list, by the rule of NamesInAnyLanguage
    // (equal names first, then names equal letter case aside; the smallest
    // code): the codes are the same in every language, so that a name written
    // in any language is found (a file of stations written in French converts
    // in an English program) and the answer does not depend on the current
    // language. A language's file that cannot be read names nothing. False,
    // code unchanged, when nothing names it.
    bool findCodeInAnyLanguage(const std::string& name, unsigned int& code) const;

    // A code read from a file that the file of names does not hold is reported
    // through the loaded-values error path, named by the station editor's field
    // (labelKey in MeteoStationsIhm.xml) with the file's names as the choices,
    // and replaced by the smallest code the file holds.
    void checkLoadedCode(unsigned int& code, const char* labelKey);

    std::map<unsigned int, std::string>& names() { return m_Names; }
    const std::vector<std::string>& sortedNames() const { return m_SortedNames; }

private:
    // The table's file in the folder of a language; throws as ensureLoaded.
    std::map<unsigned int, std::string> readNames(const std::string& language) const;

    std::string m_FileName;
    std::string m_ElementName;
    std::map<unsigned int, std::string> m_Names;
    std::vector<std::string> m_SortedNames;
    std::set<unsigned int> m_FileCodes;
    bool m_Loaded = false;
};
