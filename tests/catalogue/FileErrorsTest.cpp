// The words of a failed save, load or document opening: the file and the
// cause, from the system's error number where there is one, in both shipped
// languages; nothing of a library's own texts.

#include "catalogue/FileErrors.h"

#include "foundation/LocalizerStateGuard.h"
#include "foundation/I_StringsLocalizer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace
{
// The shipped label files, in one language, for the test's lifetime.
class ShippedLanguage
{
public:
    explicit ShippedLanguage(const std::string& language)
    {
        I_StringsLocalizer::initialize("../Data/Tavrell/Language");
        I_StringsLocalizer::ms_CurrentLanguageIndex = 0;
        const std::vector<std::string>& languages = I_StringsLocalizer::getLanguageList();
        for (std::size_t i = 0; i < languages.size(); ++i)
            if (languages[i] == language)
                I_StringsLocalizer::ms_CurrentLanguageIndex = static_cast<unsigned int>(i);
    }

private:
    LocalizerStateGuard m_Saved;
};

TEST(FileErrors, SystemErrorsAreToldInTheUsersWordsInBothLanguages)
{
    const struct
    {
        int error;
        const char* english;
        const char* french;
    } cases[] = {
        {ENOSPC, "no space left on the disk", "il n'y a plus de place sur le disque"},
        {EDQUOT, "no space left on the disk", "il n'y a plus de place sur le disque"},
        {EACCES, "permission denied", "permission refus\xE9" "e"},
        {EPERM, "permission denied", "permission refus\xE9" "e"},
        {EROFS, "the disk is read-only", "le disque est en lecture seule"},
        {ENOENT, "the file or its folder does not exist", "le fichier ou son dossier n'existe pas"},
        {EISDIR, "it is a folder", "c'est un dossier"},
        {EFBIG, "the file is too large", "le fichier est trop grand"},
        {EIO, "the disk reported an input/output error", "le disque a signal\xE9 une erreur d'entr\xE9" "e/sortie"},
    };
    for (const auto& c : cases)
    {
        {
            ShippedLanguage english("English");
            EXPECT_EQ(FileErrors::systemCause(c.error), c.english) << c.error;
        }
        {
            ShippedLanguage french("Francais");
            EXPECT_EQ(FileErrors::systemCause(c.error), c.french) << c.error;
        }
    }
    // An error without words of its own is told with the system's description.
    ShippedLanguage english("English");
    EXPECT_EQ(FileErrors::systemCause(ETIMEDOUT), std::strerror(ETIMEDOUT));
}

TEST(FileErrors, MessagesNameTheFileAndTheCause)
{
    ShippedLanguage english("English");
    EXPECT_EQ(FileErrors::notSaved("/home/anne/Documents/Orventa/villa.orventa", FileErrors::systemCause(ENOSPC)),
              "The file /home/anne/Documents/Orventa/villa.orventa could not be saved: no space left on the disk.");
    EXPECT_EQ(FileErrors::notRead("/tmp/photo.orventa", FileErrors::damagedCause("Projects")),
              "The file /tmp/photo.orventa could not be read: not an Orventa project file, or damaged.");
    // A path holding the marks of the texts is shown as it is; a UTF-8 path
    // becomes the system's Windows-1252.
    EXPECT_EQ(FileErrors::notRead("/tmp/%2% and %1%.orventa", "x"),
              "The file /tmp/%2% and %1%.orventa could not be read: x.");
    EXPECT_EQ(FileErrors::notRead("/tmp/\xC3\xA9t\xC3\xA9.orventa", "x"), "The file /tmp/\xE9t\xE9.orventa could not be read: x.");

    ShippedLanguage french("Francais");
    EXPECT_EQ(FileErrors::notRead("/tmp/photo.orventa", FileErrors::damagedCause("Projects")),
              "Le fichier /tmp/photo.orventa n'a pas pu \xEAtre lu\xA0: ce n'est pas un fichier de projet d'Orventa, ou "
              "il est endommag\xE9.");
}

TEST(FileErrors, EveryCatalogueKindHasItsNameInBothLanguages)
{
    const char* const kinds[] = {"Projects",  "Sites",        "MeteoStations", "Modules",
                                 "Inverters", "Regulators",   "Batteries",     "HVConverters",
                                 "Economics", "Devices",      "DevicePowerProfiles", "PowerNeedsScenarii",
                                 "Fields",    "FieldGroups"};
    for (const char* language : {"English", "Francais"})
    {
        ShippedLanguage shipped(language);
        const std::string anyKind = FileErrors::damagedCause("Gadgets");
        EXPECT_EQ(FileErrors::damagedCause(std::string()), anyKind);
        EXPECT_NE(FileErrors::damagedCause(FileErrors::BUNDLE_KIND), anyKind);
        for (const char* kind : kinds)
        {
            const std::string cause = FileErrors::damagedCause(kind);
            EXPECT_NE(cause, anyKind) << language << " " << kind;
            EXPECT_EQ(cause.find('%'), std::string::npos) << language << " " << kind;
        }
    }
    ShippedLanguage english("English");
    EXPECT_EQ(FileErrors::damagedCause("MeteoStations"), "not an Orventa meteo station file, or damaged");
    EXPECT_EQ(FileErrors::damagedCause("Gadgets"), "not an Orventa file of this kind, or damaged");
    EXPECT_EQ(FileErrors::emptyFileCause(), "the file is empty");
}

TEST(FileErrors, ADocumentThatDoesNotOpenIsToldWithItsPathAndWhy)
{
    using Platform::C_OpenOutcome;
    const std::string path = "/opt/orventa/Data/Tavrell/Doc/Doc_Orventa_Fr.pdf";
    const struct
    {
        C_OpenOutcome outcome;
        const char* why;
    } cases[] = {
        {C_OpenOutcome(C_OpenOutcome::NOT_STARTED, ENOENT, 0), "no program that opens documents (xdg-open) is installed"},
        {C_OpenOutcome(C_OpenOutcome::NOT_STARTED, EACCES, 0),
         "the program that opens documents (xdg-open) could not be started (permission denied)"},
        {C_OpenOutcome(false), "the program that opens documents (xdg-open) could not be started"},
        {C_OpenOutcome(C_OpenOutcome::FAILED, 0, 2), "the file does not exist"},
        {C_OpenOutcome(C_OpenOutcome::FAILED, 0, 3), "no application that opens this kind of file is installed"},
        {C_OpenOutcome(C_OpenOutcome::FAILED, 0, 4), "the program that opens documents reported a failure (status 4)"},
        {C_OpenOutcome(C_OpenOutcome::STOPPED_BY_SIGNAL, 0, 9), "the program that opens documents was stopped"},
    };
    ShippedLanguage english("English");
    for (const auto& c : cases)
        EXPECT_EQ(FileErrors::notOpened(path, c.outcome), "The document " + path + " could not be opened: " + c.why + ".");
}
} // namespace

// The limits of a bundle are figures of a message: grouped as the language
// writes them (250,000 in English, 250 000 in French, a no-break space).
TEST(FileErrors, ABundlesLimitsAreToldGroupedAsTheLanguageWritesFigures)
{
    {
        ShippedLanguage english("English");
        EXPECT_EQ(FileErrors::bundleObjectsBeyondCause(250000),
                  "it holds more than 250,000 objects, the most a bundle may hold");
        EXPECT_EQ(FileErrors::bundleContentBeyondCause(2147483648u),
                  "its content goes beyond 2,147,483,648 bytes, the most a bundle may hold");
    }
    ShippedLanguage french("Francais");
    EXPECT_EQ(FileErrors::bundleObjectsBeyondCause(250000),
              "il contient plus de 250\xA0" "000 objets, le maximum pour un lot");
    EXPECT_EQ(FileErrors::bundleContentBeyondCause(2147483648u),
              "son contenu d\xE9passe 2\xA0" "147\xA0" "483\xA0" "648 octets, le maximum pour un lot");
}

// A path is named whole, however deep, where the message window can show it
// (it wraps at its '/'): a file name of 300 characters, which the system
// refuses as too long, is named as it was asked for. Only a path too long
// for the screen is named shortened in its middle: its first folder, then
// the file name's 23 first characters, the ellipsis and its 24 last ones.
// In the user's words, in either language.
TEST(FileErrors, APathIsNamedWholeUnlessTooLongForTheScreen)
{
    const std::string path = "/home/anne/Documents/Orventa/Modules/" + std::string(300, 'L') + ".module.xml";
    std::string deep = "/home/anne/Documents/Orventa";
    for (int d = 100; d < 300; ++d)
        deep += "/d" + std::to_string(d);
    deep += "/" + std::string(300, 'L') + ".module.xml";
    const std::string shownEnd = "/" + std::string(23, 'L') + "\x85" + std::string(13, 'L') + ".module.xml";
    {
        ShippedLanguage english("English");
        EXPECT_EQ(FileErrors::notSaved(path, FileErrors::systemCause(ENAMETOOLONG)),
                  "The file " + path + " could not be saved: the file name is too long.");
        const std::string told = FileErrors::notSaved(deep, FileErrors::systemCause(ENAMETOOLONG));
        EXPECT_EQ(told.rfind("The file /home/anne/", 0), 0u) << told;
        EXPECT_NE(told.find(shownEnd + " could not be saved: the file name is too long."), std::string::npos) << told;
        EXPECT_LT(told.size(), deep.size()) << told;
    }
    ShippedLanguage french("Francais");
    EXPECT_EQ(FileErrors::notRead(path, FileErrors::systemCause(ENAMETOOLONG)),
              "Le fichier " + path + " n'a pas pu \xEAtre lu\xA0: le nom du fichier est trop long.");
    const std::string told = FileErrors::notRead(deep, FileErrors::systemCause(ENAMETOOLONG));
    EXPECT_NE(told.find(shownEnd + " n'a pas pu \xEAtre lu\xA0: le nom du fichier est trop long."), std::string::npos)
        << told;
}
