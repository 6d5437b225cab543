// What an installation of bundles tells the designer of the entries it could
// not move, remove or flush to the disk: each path as the messages name one
// (the user database "Données" in the program's Windows-1252) and the cause
// in the designer's words and language, never a library's own text.

#include "screens/editors/dataserver/BundleInstallation.h"

#include "catalogue/FileErrors.h"
#include "catalogue/LabelTexts.h"
#include "foundation/I_StringsLocalizer.h"
#include "support/DiskFlushes.h"
#include "support/EnglishAfterwards.h"
#include "support/TestSupport.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

using namespace DataServer;
namespace fs = boost::filesystem;

namespace
{
const std::vector<std::string> CATEGORIES = {"Batteries", "Economics",     "HVConverters", "Inverters",
                                             "MeteoStations", "Modules", "Regulators",   "Sites"};

void makeFile(const std::string& path, const std::string& content)
{
    fs::create_directories(fs::path(path).parent_path());
    TestSupport::writeFile(path, content);
}

// A user database whose folder name holds an accent, in UTF-8 on the disk
// and as the messages name it.
struct AccentedDataBase
{
    TestSupport::TemporaryDirectory m_Base;
    std::string m_Root = m_Base.file("Donn\xC3\xA9" "es");
    std::string m_Shown = m_Base.file("Donn\xE9" "es");
};

const struct
{
    const char* language;
    const char* isAFolder;
    const char* notEmpty;
    const char* notFlushed; // before the folder
    const char* notFlushedAfter;
} LANGUAGES[] = {
    {"English", "it is a folder", "a folder that is not empty stands in the way", "The changes in the folder ",
     " could not be written to the disk: "},
    {"Francais", "c'est un dossier", "un dossier qui n'est pas vide emp\xEA" "che l'op\xE9ration",
     "Les changements du dossier ", " n'ont pas pu \xEAtre \xE9" "crits sur le disque\xA0: "},
};

// An interrupted installation whose bundle cannot be put back (a folder took
// its name) is told with the backup's path and why.
TEST(InstallationMessages, AnEntryThatCannotBePutBackIsToldInTheDesignersWords)
{
    TestSupport::EnglishAfterwards english;
    for (const auto& l : LANGUAGES)
    {
        SCOPED_TRACE(l.language);
        I_StringsLocalizer::setLanguage(std::string(l.language));
        AccentedDataBase base;
        makeFile(base.m_Root + "/" + INSTALLATION_JOURNAL,
                 "#orventa installation 2\nModules/a.modules.bundle\n#placing\n#undo\n");
        makeFile(base.m_Root + "/Modules/a.modules.backup", "old a");
        makeFile(base.m_Root + "/Modules/a.modules.bundle/keep.txt", "in the way");

        EXPECT_EQ(restoreInterruptedInstallation(base.m_Root),
                  std::vector<std::string>{
                      LabelTexts::detailed(base.m_Shown + "/Modules/a.modules.backup", l.isAFolder)});
    }
}

// A bundle that cannot be set aside (a folder that is not empty holds its
// backup's name), and a folder whose renames cannot be flushed to the disk.
TEST(InstallationMessages, AnEntryNotSetAsideAndAFolderNotFlushedAreToldInTheDesignersWords)
{
    TestSupport::EnglishAfterwards english;
    for (const auto& l : LANGUAGES)
    {
        SCOPED_TRACE(l.language);
        I_StringsLocalizer::setLanguage(std::string(l.language));
        AccentedDataBase base;
        makeFile(base.m_Root + "/Batteries/a.batteries.bundle", "a");
        makeFile(base.m_Root + "/Batteries/a.batteries.backup/keep.txt", "kept");
        EXPECT_EQ(backupBundleFiles(base.m_Root, CATEGORIES),
                  std::vector<std::string>{
                      LabelTexts::detailed(base.m_Shown + "/Batteries/a.batteries.bundle", l.notEmpty)});

        makeFile(base.m_Root + "/Modules/m.modules.bundle", "m");
        TestSupport::DiskFlushRecorder flushes(base.m_Root + "/Modules/m.modules.bundle");
        flushes.failNextFolderFlush();
        const std::vector<std::string> failures = backupBundleFiles(base.m_Root, {"Modules"});
        EXPECT_EQ(failures, std::vector<std::string>{std::string(l.notFlushed) + base.m_Shown + "/Modules" +
                                                     l.notFlushedAfter + FileErrors::systemCause(EBADF) + "."});
    }
}
} // namespace
