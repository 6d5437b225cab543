/*
 * Turns process-wide state into text, so that two moments can be compared. A single table,
 * parts(), pairs each part's name with a function that reads it as a string and a rule that says
 * whether a later reading may stand for an earlier one. C_ProcessState::read() runs the readers in
 * table order, and changesIn() matches two states by index, so the table must stay the same for
 * the whole process. Three readers can see a hook only by taking it out, and put it back before
 * they return.
 */
#include "ProcessState.h"

#include "KindsLists.h"
#include "PreferencesAfterwards.h"
#include "TestSupport.h"

#include "catalogue/BundleStreams.h"
#include "catalogue/CatalogueLists.h"
#include "catalogue/C_OrventaPreferences.h"
#include "foundation/I_StringsLocalizer.h"
#include "foundation/widgets/I_ValueField.h"
#include "geodesy/C_GeoErrorReporter.h"
#include "geodesy/C_GeoPoint.h"
#include "model/solar/C_Climate.h"
#include "model/solar/C_Country.h"
#include "platform/Platform.h"
#include "screens/editors/dataserver/HttpTransfer.h"
#include "screens/generic/C_UserDialogs.h"
#include "screens/results/charts/C_ChartPainter.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <boost/filesystem.hpp>

#include <algorithm>
#include <cfenv>
#include <clocale>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <locale>
#include <map>
#include <memory>
#include <sstream>
#include <sys/resource.h>
#include <typeinfo>

// Declared at global scope on purpose: inside TestSupport the same words would name another
// variable than the C library's.
extern char** environ;

namespace TestSupport
{
namespace
{
using Reading = std::function<std::string()>;
// Whether a reading after a test stands for the reading before it.
using StandsFor = std::function<bool(const std::string& before, const std::string& after)>;

// One row of the table. The rule gets the earlier reading first, and the order matters: the
// tolerant rules accept a step from "not there yet" to "there", but not the way back.
struct C_Part
{
    std::string m_Name;
    Reading m_Read;
    StandsFor m_StandsFor;
};

bool same(const std::string& before, const std::string& after) { return before == after; }

// A table that is read once, on its first use, may have been read meanwhile.
bool sameOrReadMeanwhile(const std::string& before, const std::string& after)
{
    // codeNames() gives an empty text while a table holds no names, so empty to filled passes,
    // while filled to empty or to other names is a change.
    return before == after || before.empty();
}

// What the process makes once and keeps to its end may have been made meanwhile.
bool sameOrMadeMeanwhile(const std::string& before, const std::string& after)
{
    // "none" is the word address() gives for a null pointer. An object replaced by another, or
    // gone again, still counts as a change.
    return before == after || before == "none";
}

// A null pointer gets a fixed word because sameOrMadeMeanwhile() compares with it, and because the
// streamed form of a null pointer differs between libraries.
std::string address(const void* pointer)
{
    if (pointer == nullptr)
        return "none";
    std::ostringstream text;
    text << pointer;
    return text.str();
}

// An empty map gives an empty text, without any heading: the rules for names read on a first need
// take exactly that as "not read yet".
template <class Map>
std::string listed(const Map& map)
{
    std::ostringstream text;
    for (const auto& entry : map)
        text << entry.first << '=' << entry.second << "; ";
    return text.str();
}

std::string environment()
{
    std::vector<std::string> variables;
    // The array itself may be null, as after clearenv(), so it is tested before its first entry.
    for (char** variable = environ; variable != nullptr && *variable != nullptr; ++variable)
        variables.emplace_back(*variable);
    // Sorted, because a variable removed and set again may come back at another place in the
    // array, which is no change to the environment.
    std::sort(variables.begin(), variables.end());
    std::string text;
    for (const std::string& variable : variables)
        text += variable + "\n";
    return text;
}

// The locale, after whether FLTK opened the display: opening it takes the
// character type from the environment, once for the whole process.
const char* const DISPLAY_CLOSED = "display not open: ";

std::string locale()
{
    // With a null name setlocale() only asks. The C locale and the C++ global one are both read,
    // since a C++ locale without a name can be set globally without the C one following.
    const char* c = std::setlocale(LC_ALL, nullptr);
    return std::string(fl_display != nullptr ? "display open: " : DISPLAY_CLOSED) + (c != nullptr ? c : "?") +
           " / " + std::locale().name();
}

bool sameOrDisplayOpened(const std::string& before, const std::string& after)
{
    // rfind(prefix, 0) == 0 asks whether the text starts with the prefix. Closed before and open
    // after passes whatever locale names follow; open before and closed after does not.
    return before == after || (before.rfind(DISPLAY_CLOSED, 0) == 0 && after.rfind(DISPLAY_CLOSED, 0) != 0);
}

std::string fileSizeLimit()
{
    struct rlimit limit;
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // The signal's handling is read with the limit because a write beyond the limit raises
    // SIGXFSZ, which by default ends the process. A null new action makes sigaction() only ask.
    struct sigaction action;
    ::sigaction(SIGXFSZ, nullptr, &action);
    std::ostringstream text;
    text << limit.rlim_cur << " bytes, SIGXFSZ "
         << (action.sa_handler == SIG_DFL ? "default" : action.sa_handler == SIG_IGN ? "ignored" : "handled");
    return text.str();
}

// The current index means something only with the list it points into, so both go into one text:
// the same index in another list would be another language.
std::string language()
{
    std::ostringstream text;
    text << (I_StringsLocalizer::ms_ClassIsInitialized ? "initialised" : "not initialised") << ", folder '"
         << I_StringsLocalizer::ms_PathToLanguageListFile << "', languages";
    for (const std::string& name : I_StringsLocalizer::ms_LanguageList)
        text << " " << name;
    text << ", current " << I_StringsLocalizer::ms_CurrentLanguageIndex;
    return text.str();
}

// A list of names of a kind stands for the one before the test when it is
// the same, or when it was empty and is now the list of the current
// language's file (read on a first need, as the kinds read it).
void addList(std::vector<C_Part>& parts, const C_KindList& kind)
{
    // The rule made below is kept in the table long after this call, so it holds its own copy of
    // the file name. Of the element only the pointer is copied: its text must live as long as the
    // table.
    const std::string fileName = kind.m_FileName;
    const char* element = kind.m_Element;
    const auto inCurrentLanguage = [fileName, element](const std::string& before, const std::string& after) {
        if (before == after)
            return true;
        // A list that already held names has to stay as it was; emptied or filled with other
        // names, it is a change.
        if (!before.empty())
            return false;
        // The file is loaded into a list of its own, so the check leaves the process's list as the
        // test left it.
        CatalogueLists::NameIdList fresh;
        try
        {
            CatalogueLists::loadList(fresh, CatalogueLists::languageDirectory(), fileName, element);
        }
        catch (const std::exception&)
        {
            // Without a readable file nothing vouches for the new names, so they are told as a
            // change.
            return false;
        }
        return listed(fresh) == after;
    };
    // The reader holds a reference to the list itself, so each reading shows its content at that
    // moment and not the one it had when the table was built.
    CatalogueLists::NameIdList& list = *kind.m_List;
    parts.push_back({"the list " + fileName, [&list] { return listed(list); }, inCurrentLanguage});
}

// The names a code table read from its file; the empty names it adds for
// codes it was asked about are none of the file's.
std::string codeNames(const std::map<unsigned int, std::string>& names)
{
    // With {3: "", 7: "Alps"} the text is "7=Alps; ". Were the empty names kept, asking for an
    // unknown code would look like a change, and would also make a table not read yet seem already
    // read.
    std::map<unsigned int, std::string> read;
    for (const auto& entry : names)
        if (!entry.second.empty())
            read.insert(entry);
    return listed(read);
}

// The hash is good for comparing within one run only: std::hash may give other values in the next
// run, so it must not be stored or expected as a constant.
std::string digest(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return "none";
    std::ostringstream content;
    // An empty file reads as "0 bytes" with its hash, and so differs from "none", a file that is
    // missing or cannot be opened.
    content << in.rdbuf();
    return std::to_string(content.str().size()) + " bytes #" + std::to_string(std::hash<std::string>()(content.str()));
}

// The preferences in memory and their file. While there are none in memory,
// their file's whole content, which their first need reads (and writes back).
const char* const NO_PREFERENCES = "none made, their file ";
const char* const FILE_HOLDS = "holding:\n";

std::string preferences()
{
    // Asked before any getter is called, since a first need of the preferences would read their
    // file and write it back.
    if (!preferencesExist())
    {
        const std::string path = preferencesFilePath();
        if (!boost::filesystem::exists(path))
            return std::string(NO_PREFERENCES) + "missing";
        return std::string(NO_PREFERENCES) + FILE_HOLDS + readFile(path);
    }
    // Values in memory and the file's digest stand side by side: a setting changed but not saved
    // shows in the first, a file rewritten behind the preferences' back in the second.
    std::ostringstream text;
    text << "language '" << C_OrventaPreferences::getLanguage() << "', diffuse model "
         << C_OrventaPreferences::getSolarRessourceModel() << ", user database '"
         << C_OrventaPreferences::getUserDataBasePath() << "', splash "
         << C_OrventaPreferences::getShowSplashScreenOnStartup() << ", server '"
         << C_OrventaPreferences::getDBServerUrl() << "', file "
         << digest(preferencesFilePath());
    return text.str();
}

// Preferences made meanwhile stand for none when they are those a first need
// makes from the file there was, and their file is the one it writes: every
// other change, saved or not, is a change.
bool sameOrMadeFromTheirFile(const std::string& before, const std::string& after)
{
    if (before == after)
        return true;
    // Only the step from none made to made can be excused. When both readings say none made, the
    // file itself differs, which is a change.
    if (before.rfind(NO_PREFERENCES, 0) != 0 || after.rfind(NO_PREFERENCES, 0) == 0)
        return false;
    const std::string file = before.substr(std::strlen(NO_PREFERENCES));
    // Stays null when the file was missing, and points to an empty string when the file was there
    // but empty, so the two cases remain distinct.
    std::unique_ptr<std::string> content;
    if (file.rfind(FILE_HOLDS, 0) == 0)
        content.reset(new std::string(file.substr(std::strlen(FILE_HOLDS))));
    // The same reader is handed over, so the expected text has the form of the reading it is
    // compared with.
    return readMadeOnAFirstNeed(content.get(), &preferences) == after;
}

// Every file below the Documents folder, but the preferences' own: its path,
// its size and a digest of its content. (Folders are made on a first need.)
std::string documentsFiles()
{
    const std::string documents = Platform::documentsDirectory(false);
    const std::string preferencesFile = preferencesFilePath();
    // With an error code the walk does not throw: a folder that cannot be opened gives an empty
    // list, and a later error ends the loop with the entries found so far.
    boost::system::error_code error;
    std::vector<std::string> entries;
    boost::filesystem::recursive_directory_iterator entry(documents, error), end;
    for (; !error && entry != end; entry.increment(error))
    {
        const boost::filesystem::path& path = entry->path();
        const std::string name = path.lexically_relative(documents).generic_string();
        // Links are tested first, on the entry's own status: status() follows a link, so the
        // branch below would take it for its target.
        if (boost::filesystem::is_symlink(entry->symlink_status()))
            entries.push_back(name + " (link)");
        else if (!boost::filesystem::is_directory(entry->status()) && path.string() != preferencesFile)
            entries.push_back(name + " " + digest(path.string()));
    }
    // A directory is listed in no particular order, so without sorting the same files could give
    // two different texts.
    std::sort(entries.begin(), entries.end());
    // The folder's own path comes first, so pointing Documents elsewhere is told even when both
    // folders are empty.
    std::string text = "'" + documents + "'\n";
    for (const std::string& line : entries)
        text += line + "\n";
    return text;
}

std::string installedDialogs()
{
    // install() hands back what it replaces, so the dialogs are read by exchanging them for null
    // and installing them again at once. Null stands for the real dialogs.
    I_UserDialogs* const installed = UserDialogs::install(nullptr);
    UserDialogs::install(installed);
    return installed == nullptr ? "the real dialogs" : address(installed);
}

template <class Function>
std::string functionType(const Function& function)
{
    // Two std::function objects cannot be compared with each other, so the type of the target
    // stands for it. Every lambda expression has a type of its own, while plain functions of one
    // signature share theirs.
    return function ? function.target_type().name() : "none";
}

std::string valueFieldTeller()
{
    I_ValueField::Teller teller = I_ValueField::setTeller(I_ValueField::Teller());
    // Read before the teller is moved back: a std::function that was moved from no longer has a
    // specified content.
    const std::string text = functionType(teller);
    I_ValueField::setTeller(std::move(teller));
    return text;
}

std::string geodesyErrorHandler()
{
    // The same exchange as for the value fields' teller: an empty handler goes in, the one in
    // place comes out, is named and goes back.
    C_GeoErrorReporter::Handler handler = C_GeoErrorReporter::setHandler(C_GeoErrorReporter::Handler());
    const std::string text = functionType(handler);
    C_GeoErrorReporter::setHandler(std::move(handler));
    return text;
}

std::string windowName(const Fl_Window* window)
{
    if (window == nullptr)
        return "none";
    // A label may be null, which must not be added to a string. The address tells apart two
    // windows with the same label.
    return std::string("'") + (window->label() != nullptr ? window->label() : "") + "' at " + address(window);
}

std::string windowsShown()
{
    std::string text;
    // The order is kept as FLTK gives it and not sorted, so windows that changed places also
    // change the text.
    for (Fl_Window* window = Fl::first_window(); window != nullptr; window = Fl::next_window(window))
        text += windowName(window) + "\n";
    return text;
}

std::string limits()
{
    const BundleStreams::C_BundleLimits& bundle = BundleStreams::getBundleLimits();
    const DataServer::C_HttpTimeouts& timeouts = DataServer::getHttpTimeouts();
    const DataServer::C_HttpLimits& http = DataServer::getHttpLimits();
    std::ostringstream text;
    // To read a failure: the bundle's figures are content bytes, objects and objects' memory; the
    // times are connect, request and download in milliseconds; the sizes are answer, download,
    // redirections and headers.
    text << "bundle " << bundle.m_ContentBytes << " " << bundle.m_Objects << " " << bundle.m_ObjectsMemoryBytes
         << ", transfer times " << timeouts.m_ConnectMs << " " << timeouts.m_RequestMs << " "
         << timeouts.m_DownloadMs << ", transfer sizes " << http.m_AnswerBytes << " " << http.m_DownloadBytes << " "
         << http.m_Redirections << " " << http.m_HeaderBytes;
    return text.str();
}

const std::vector<C_Part>& parts()
{
    // Built on the first call and constant from then on. Readings carry no names, only positions,
    // so a table that grew or was reordered later would match the wrong parts.
    static const std::vector<C_Part> all = [] {
        std::vector<C_Part> table = {
            {"the current folder", &Platform::currentDirectory, same},
            {"the environment", &environment, same},
            {"the locale", &locale, sameOrDisplayOpened},
            {"the floating-point rounding", [] { return std::to_string(std::fegetround()); }, same},
            {"the file size limit", &fileSizeLimit, same},
            {"the language", &language, same},
            {"the live localizers",
             [] { return std::to_string(I_StringsLocalizer::ms_LocalizersList.size()); }, same},
            {"the climate names", [] { return codeNames(C_Climate::ms_ClimateNames); }, sameOrReadMeanwhile},
            {"the country names", [] { return codeNames(C_Country::ms_CountryNames); }, sameOrReadMeanwhile},
            {"the preferences", &preferences, sameOrMadeFromTheirFile},
            {"the files of the Documents folder", &documentsFiles, same},
            {"the dialogs installed", &installedDialogs, same},
            {"the message windows' main window", [] { return address(UserDialogs::mainWindow()); }, same},
            {"the value fields' teller", &valueFieldTeller, same},
            {"the geodesy error handler", &geodesyErrorHandler, same},
            {"the chart painter", [] { return address(&C_ChartPainter::current()); }, same},
            {"the default Earth model", [] { return address(Geo::C_GeoPoint::m_pDefaultEarth); },
             sameOrMadeMeanwhile},
            {"the bundle and transfer limits", &limits, same},
            {"the windows shown", &windowsShown, same},
            {"FLTK's grab", [] { return windowName(Fl::grab()); }, same},
            {"FLTK's modal window", [] { return windowName(Fl::modal()); }, same},
            {"FLTK's current group", [] { return address(Fl_Group::current()); }, same},
            {"FLTK's normal size", [] { return std::to_string(FL_NORMAL_SIZE); }, same},
            {"FLTK's scheme", [] { return std::string(Fl::scheme() != nullptr ? Fl::scheme() : "none"); }, same},
        };
        // The lists of names follow the fixed rows, one row for each kind, so a kind added to
        // kindsLists() is watched without a change here.
        for (const C_KindList& kind : kindsLists())
            addList(table, kind);
        return table;
    }();
    return all;
}
} // namespace

C_ProcessState C_ProcessState::read()
{
    C_ProcessState state;
    for (const C_Part& part : parts())
        state.m_Readings.push_back(part.m_Read());
    return state;
}

std::vector<std::string> C_ProcessState::changesIn(const C_ProcessState& later) const
{
    std::vector<std::string> changes;
    // A state constructed by default holds no readings. It yields no changes, and the loop below
    // may index both states without going past their ends.
    if (m_Readings.size() != parts().size() || later.m_Readings.size() != parts().size())
        return changes; // a state never read
    for (std::size_t i = 0; i < parts().size(); ++i)
        if (!parts()[i].m_StandsFor(m_Readings[i], later.m_Readings[i]))
            changes.push_back(parts()[i].m_Name + " was:\n" + m_Readings[i] + "\nand is:\n" + later.m_Readings[i]);
    return changes;
}

// Taken from the table that read() walks, so name i belongs to reading i.
std::vector<std::string> C_ProcessState::partNames()
{
    std::vector<std::string> names;
    for (const C_Part& part : parts())
        names.push_back(part.m_Name);
    return names;
}
} // namespace TestSupport
