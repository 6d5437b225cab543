#pragma once
// The bundle generator: a stand-alone window that packs object files of one
// catalogue kind into one bundle file of that kind. The user picks the kind,
// the object files and the bundle's identifier, then the file to write. Every
// object file is read before the bundle is written; the bundle replaces the
// chosen file only once it is completely written, and the user is told the
// outcome either way. What the bundle holds otherwise than its object files
// write it (a value taken within its range, a character the texts cannot
// keep) is told with the bundle written, in one message.

#include "screens/generic/C_UserDialogs.h"
#include "screens/generic/ProgramWidgets.h"

#include "catalogue/C_CommercialDatabaseBundle.h"
#include "catalogue/C_GenericDatabaseObject.h"
#include "catalogue/C_OrventaPreferences.h"
#include "catalogue/FileErrors.h"
#include "catalogue/FindingTexts.h"
#include "catalogue/LoadNotes.h"
#include "foundation/C_ZarkelException.h"
#include "foundation/I_StringsLocalizer.h"
#include "foundation/widgets/C_Ihm.h"

#include <boost/filesystem/path.hpp>

#include <cstddef>
#include <exception>
#include <string>
#include <vector>

class C_CommercialBundleGeneratorUtilityIhm : public I_StringsLocalizer, public C_Ihm
{
public:
    static constexpr int CATEGORY_COUNT = 7;

    C_CommercialBundleGeneratorUtilityIhm();
    ~C_CommercialBundleGeneratorUtilityIhm() override;

    // Shows one window and runs FLTK's loop until it is closed.
    static void run();

    void setLabels() override;
    void onClose() override;
    void update() override {}

    template <class T> void chooseObjectFiles();
    template <class T> void generateBundle();

    // The bundle of the given identifier holding the objects of the given
    // object files, read in the kind's own file form, in list order. Every
    // file is read before anything is written. The notes of the files read
    // (LoadNotes) say what the bundle holds (FindingTexts::C_ReadIntoBundle).
    template <class T>
    static void fillBundle(C_CommercialDatabaseBundle<T>& bundle, const std::string& identifier,
                           const std::vector<std::string>& objectFiles);

    // The path written for the name chosen in the save dialog: the bundle
    // extension is appended unless the name, longer than it, already ends
    // with it (letter case counts).
    static std::string completeWithExtension(const std::string& chosen, const std::string& extension);

    void onChooseFiles();
    void onGenerateBundle();

    Widget<Fl_Choice>* m_CategoryChoice;
    Widget<Fl_Input>* m_IdentifierInput;
    Widget<Fl_Button>* m_ChooseFilesButton;
    Widget<Fl_Button>* m_GenerateButton;
    std::vector<std::string> m_ChosenFiles;

private:
    std::string m_Title; // the window title as FLTK shows it

    template <class T> static std::string startFolder();
    template <class T> C_FileChooserRequest request(C_FileChooserRequest::Kind kind, const std::string& titleKey,
                                                    const std::string& extension) const;
};

template <class T>
std::string C_CommercialBundleGeneratorUtilityIhm::startFolder()
{
    const boost::filesystem::path folder =
        boost::filesystem::path(C_OrventaPreferences::getUserDataBasePath()) / C_GenericDatabaseObject<T>::ms_CollectionName;
    return folder.string();
}

template <class T>
C_FileChooserRequest C_CommercialBundleGeneratorUtilityIhm::request(C_FileChooserRequest::Kind kind,
                                                                    const std::string& titleKey,
                                                                    const std::string& extension) const
{
    C_FileChooserRequest request;
    request.m_Kind = kind;
    request.m_Title = getString(titleKey);
    request.m_Filter = getString("LABEL_FILES") + " \t*" + extension;
    request.m_Directory = startFolder<T>();
    return request;
}

template <class T>
void C_CommercialBundleGeneratorUtilityIhm::chooseObjectFiles()
{
    const std::vector<std::string> chosen = UserDialogs::chooseFiles(request<T>(
        C_FileChooserRequest::OPEN_MULTIPLE_FILES, "LABEL_CHOOSE_FILES_BUTTON", C_GenericDatabaseObject<T>::ms_FileExtension));
    m_ChosenFiles = chosen;
}

template <class T>
void C_CommercialBundleGeneratorUtilityIhm::fillBundle(C_CommercialDatabaseBundle<T>& bundle,
                                                       const std::string& identifier,
                                                       const std::vector<std::string>& objectFiles)
{
    bundle.m_Identifier = identifier;
    bundle.m_Objects.clear();
    bundle.m_Objects.reserve(objectFiles.size());
    const FindingTexts::C_ReadIntoBundle intoBundle;
    for (const std::string& path : objectFiles)
    {
        T object;
        C_GenericDatabaseObject<T>::loadObjectFile(object, path); // the kind's own form
        bundle.m_Objects.push_back(object);
    }
}

template <class T>
void C_CommercialBundleGeneratorUtilityIhm::generateBundle()
{
    const std::string& extension = C_GenericDatabaseObject<T>::ms_BundleFileExtension;
    const std::string chosen =
        UserDialogs::chooseFile(request<T>(C_FileChooserRequest::SAVE_FILE, "LABEL_SAVE_BUNDLE_AS", extension));
    if (chosen.empty())
        return;
    const std::string outputPath = completeWithExtension(chosen, extension);
    // The path as the messages name it, in the program's character set.
    const std::string shownPath = FileErrors::shownPath(outputPath);

    C_CommercialDatabaseBundle<T> bundle;
    const std::size_t notesBefore = LoadNotes::mark();
    fillBundle(bundle, m_IdentifierInput->getValue(), m_ChosenFiles);
    // Told with the bundle written, never after that message; dropped with a
    // bundle that could not be written.
    const std::string notes = LoadNotes::takeSince(notesBefore);
    try
    {
        bundle.saveToFile(outputPath);
    }
    catch (const std::exception& error)
    {
        throw C_ZarkelException(getString("LABEL_BUNDLE_NOT_WRITTEN") + "\n" + shownPath + "\n" + error.what());
    }
    UserDialogs::alert(getString("LABEL_BUNDLE_WRITTEN") + "\n" + shownPath + (notes.empty() ? "" : "\n\n" + notes),
                       getString("LABEL_OK"));
}
