#pragma once
// Localised texts. The static half knows the language directory, the list of
// languages, the current language and every live localizer; each localizer
// (every screen derives from it) holds its label files and the key -> text
// map loaded from them in the current language. A language change reloads
// every live localizer and calls its setLabels(), in construction order.
//
// Layout on disk: <directory>/language_list.xml and
// <directory>/<language name>/<label file> for every language and label file.

#include <boost/filesystem/path.hpp>

#include <map>
#include <string>
#include <vector>

class I_StringsLocalizer
{
public:
    // Registers the localizer, records fileName and loads it in the current
    // language. Requires a successful initialize() with a non-empty list.
    explicit I_StringsLocalizer(const std::string& fileName);
    virtual ~I_StringsLocalizer();

    I_StringsLocalizer(const I_StringsLocalizer&) = delete;
    I_StringsLocalizer& operator=(const I_StringsLocalizer&) = delete;

    // Copies the texts into the widgets; every screen overrides it.
    virtual void setLabels();

    // Appends a label file (files registered first win on a shared key) and
    // reloads every file of this localizer.
    void addStringsFileName(const std::string& fileName);

    // Rebuilds the texts from the registered files in the current language.
    // On failure the texts loaded before are kept as they were. A localizer
    // that holds other texts of the language (lists of names) overrides it
    // to reload them too; a language change calls it before setLabels().
    virtual void reloadStrings();

    // The text of a key (exact, case-sensitive). The reference is valid until
    // the next reload of this localizer: copy it. Throws when the key is missing.
    const std::string& getString(const std::string& key) const;

    // Reads <directory>/language_list.xml. The current index is not changed
    // and no localizer is reloaded. On failure the previous directory and
    // list are kept.
    static void initialize(const std::string& directory);
    static bool isClassInitialized();
    static std::vector<std::string>& getLanguageList();
    static std::string& getCurrentLanguage();
    // The directory given to initialize() joined with the current language's name.
    static boost::filesystem::path getPathToLanguageDir();

    // Changes the language of the whole system, then reloads and relabels
    // every live localizer in construction order.
    static void setLanguage(unsigned int index);
    static void setLanguage(const std::string& name);

    static std::vector<std::string> ms_LanguageList;
    static std::vector<I_StringsLocalizer*> ms_LocalizersList;
    static bool ms_ClassIsInitialized;
    static unsigned int ms_CurrentLanguageIndex;
    // The language directory exactly as given to initialize().
    static std::string ms_PathToLanguageListFile;

protected:
    std::vector<std::string> m_StringsFileNames;
    std::map<std::string, std::string> m_Strings;

private:
    void unregister();
};
