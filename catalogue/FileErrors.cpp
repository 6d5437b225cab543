/*
 * Builds the sentences that tell the user which file or folder an operation failed on, and why. A
 * message is made in two steps: a cause function gives a short phrase, which the caller hands to a
 * message function such as notSaved, where it is set beside the shortened path. The wordings come
 * from text(), which looks in the label file first and then in a built-in English table.
 */
#include "catalogue/FileErrors.h"

#include "catalogue/LabelTexts.h"
#include "catalogue/ShownNumbers.h"
#include "catalogue/ShortenedTexts.h"
#include "catalogue/TextPattern.h"

#include "foundation/C_CaracterSetConversions.h"
#include "foundation/I_StringsLocalizer.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <map>

namespace FileErrors
{
namespace
{
const char* const LABEL_FILE = "FileErrors.xml";

// The texts used when the label files themselves cannot be read (a broken
// installation): the English ones, so that the message still tells the cause.
const std::map<std::string, std::string>& builtInTexts()
{
    // Built once, on first use, and only read afterwards. The causes have no full stop because
    // they end up inside a sentence: notSaved puts "no space left on the disk" after its colon,
    // and its pattern brings the final stop. The marks are numbered by the order of the arguments
    // in the functions below, so a reworded text may move %2% before %1% but must not renumber
    // them.
    static const std::map<std::string, std::string> texts = {
        {"LABEL_FILE_NOT_SAVED", "The file %1% could not be saved: %2%."},
        {"LABEL_FILE_NOT_READ", "The file %1% could not be read: %2%."},
        {"LABEL_FOLDER_NOT_FLUSHED", "The changes in the folder %1% could not be written to the disk: %2%."},
        {"LABEL_CAUSE_NO_SPACE", "no space left on the disk"},
        {"LABEL_CAUSE_PERMISSION", "permission denied"},
        {"LABEL_CAUSE_READ_ONLY", "the disk is read-only"},
        {"LABEL_CAUSE_MISSING", "the file or its folder does not exist"},
        {"LABEL_CAUSE_FOLDER", "it is a folder"},
        {"LABEL_CAUSE_NOT_FOLDER", "a part of its path is not a folder"},
        {"LABEL_CAUSE_NOT_EMPTY", "a folder that is not empty stands in the way"},
        {"LABEL_CAUSE_TOO_LARGE", "the file is too large"},
        {"LABEL_CAUSE_NAME_TOO_LONG", "the file name is too long"},
        {"LABEL_CAUSE_INPUT_OUTPUT", "the disk reported an input/output error"},
        {"LABEL_CAUSE_TOO_MANY_FILES", "too many files are open"},
        {"LABEL_CAUSE_SYSTEM", "%1%"},
        {"LABEL_CAUSE_WRITE_FAILED", "the file could not be written"},
        {"LABEL_CAUSE_EMPTY", "the file is empty"},
        {"LABEL_CAUSE_NEWER", "it was written by a newer version of Orventa"},
        {"LABEL_CAUSE_NOT_PICTURE", "it is not a JPEG picture, or it is damaged"},
        {"LABEL_CAUSE_DAMAGED", "not an Orventa %1% file, or damaged"},
        {"LABEL_CAUSE_DAMAGED_ANY_KIND", "not an Orventa file of this kind, or damaged"},
        {"LABEL_CAUSE_DAMAGED_BUNDLE", "not an Orventa bundle of this kind, or damaged"},
        {"LABEL_CAUSE_BUNDLE_CONTENT_BEYOND", "its content goes beyond %1% bytes, the most a bundle may hold"},
        {"LABEL_CAUSE_BUNDLE_OBJECTS_BEYOND", "it holds more than %1% objects, the most a bundle may hold"},
        {"LABEL_DOCUMENT_NOT_OPENED", "The document %1% could not be opened: %2%."},
        {"LABEL_OPENER_MISSING", "no program that opens documents (xdg-open) is installed"},
        {"LABEL_OPENER_NOT_STARTED", "the program that opens documents (xdg-open) could not be started"},
        {"LABEL_OPENER_NO_APPLICATION", "no application that opens this kind of file is installed"},
        {"LABEL_OPENER_FILE_MISSING", "the file does not exist"},
        {"LABEL_OPENER_FAILED", "the program that opens documents reported a failure (status %1%)"},
        {"LABEL_OPENER_STOPPED", "the program that opens documents was stopped"},
        {"LABEL_SAMPLES_NOT_COPIED",
         "The sample stations, equipment, site and project could not be copied into the folder %1%: %2%."},
        {"LABEL_PREFERENCES_NOT_READ", "The preferences file %1% could not be read (%2%). It was kept as %3%; the "
                                       "settings that could not be read were reset to their defaults."},
        {"LABEL_PREFERENCES_NOT_KEPT",
         "The preferences file %1% could not be read (%2%) and could not be kept aside: %3%."},
        {"LABEL_SAMPLES_NOT_READ",
         "The sample stations, equipment, site and project could not be read from the folder %1%: %2%."},
    };
    return texts;
}

// Searches the strings of its base directly, so that a missing key comes back as false and text()
// can go on to the built-in table.
class C_FileErrorTexts : public I_StringsLocalizer
{
public:
    C_FileErrorTexts() : I_StringsLocalizer(LABEL_FILE) {}
    // The text of key, or nothing when the key is missing.
    bool find(const std::string& key, std::string& text) const
    {
        const auto found = m_Strings.find(key);
        if (found == m_Strings.end())
            return false;
        text = found->second;
        return true;
    }
};

// The text of a key in the current language; the built-in text when the
// label file cannot be read; empty when neither knows the key.
std::string text(const std::string& key)
{
    std::string result;
    if (I_StringsLocalizer::isClassInitialized())
    {
        try
        {
            // A key absent from a readable label file gives false here and falls through to the
            // built-in table, just as an exception does.
            const C_FileErrorTexts texts;
            if (texts.find(key, result))
                return result;
        }
        catch (const std::exception&)
        {
            // A missing or damaged label file: the built-in texts below.
        }
    }
    const auto builtIn = builtInTexts().find(key);
    return builtIn == builtInTexts().end() ? std::string() : builtIn->second;
}

// Puts the arguments in place of "%1%" and "%2%" (in one pass: an argument
// holding such a mark stays as it is).
std::string fill(const std::string& pattern, const std::string& first, const std::string& second = std::string())
{
    return TextPattern::fill(pattern, {first, second});
}

// Returns an empty string for a number with no wording here, which sends systemCause to the
// system's own description. Numbers that mean the same to the user share a label: a full disk and
// an exhausted quota (EDQUOT), or the open-file limits of the process (EMFILE) and of the system
// (ENFILE). A label added here needs its English text in builtInTexts too, or the cause is empty
// when the label file cannot be read.
std::string causeKey(int errorNumber)
{
    switch (errorNumber)
    {
    case ENOSPC:
    case EDQUOT: return "LABEL_CAUSE_NO_SPACE";
    case EACCES:
    case EPERM: return "LABEL_CAUSE_PERMISSION";
    case EROFS: return "LABEL_CAUSE_READ_ONLY";
    case ENOENT: return "LABEL_CAUSE_MISSING";
    case EISDIR: return "LABEL_CAUSE_FOLDER";
    case ENOTDIR: return "LABEL_CAUSE_NOT_FOLDER";
    case ENOTEMPTY: return "LABEL_CAUSE_NOT_EMPTY";
    case EFBIG: return "LABEL_CAUSE_TOO_LARGE";
    case ENAMETOOLONG: return "LABEL_CAUSE_NAME_TOO_LONG";
    case EIO: return "LABEL_CAUSE_INPUT_OUTPUT";
    case EMFILE:
    case ENFILE: return "LABEL_CAUSE_TOO_MANY_FILES";
    default: return std::string();
    }
}

// A figure as the language writes it (ShownNumbers::shown); as English writes
// it, the language of the built-in texts, when the label files cannot be read.
std::string figure(std::uint64_t value)
{
    const char* const separatorKey = "LABEL_THOUSANDS_SEPARATOR";
    if (LabelTexts::ranges(separatorKey) == separatorKey)
        return ShownNumbers::grouped(std::to_string(value), ",", 4);
    return ShownNumbers::shown(static_cast<double>(value));
}

std::string upperCase(std::string name)
{
    // std::toupper is undefined for a negative value other than EOF, which an accented letter can
    // be where char is signed; hence the unsigned char.
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}
} // namespace

std::string shownPath(const std::string& path)
{
    // Converted before it is shortened: by then each character is one byte, so the cut cannot fall
    // inside a multi-byte character.
    return ShortenedTexts::path(C_CaracterSetConversions::LocalToLatin1(path));
}

std::string systemCause(int errorNumber)
{
    const std::string key = causeKey(errorNumber);
    if (!key.empty())
        return text(key);
    return fill(text("LABEL_CAUSE_SYSTEM"), C_CaracterSetConversions::LocalToLatin1(std::strerror(errorNumber)));
}

std::string writeFailedCause() { return text("LABEL_CAUSE_WRITE_FAILED"); }

std::string emptyFileCause() { return text("LABEL_CAUSE_EMPTY"); }

std::string newerVersionCause() { return text("LABEL_CAUSE_NEWER"); }

std::string notAPictureCause() { return text("LABEL_CAUSE_NOT_PICTURE"); }

// Not a catalogue kind: damagedCause tests for it first, by content, and gives it a sentence of
// its own. The extern declaration in the header is needed for other sources to use it, since a
// const at namespace scope is otherwise local to its file.
const char* const BUNDLE_KIND = "bundle";

std::string damagedCause(const std::string& kind)
{
    if (kind == BUNDLE_KIND)
        return text("LABEL_CAUSE_DAMAGED_BUNDLE");
    // The label is derived from the kind: "Projects" gives LABEL_KIND_PROJECTS. The built-in table
    // holds no such label, so when the label file cannot be read the name is empty and the general
    // wording is used.
    const std::string kindName = kind.empty() ? std::string() : text("LABEL_KIND_" + upperCase(kind));
    if (kindName.empty())
        return text("LABEL_CAUSE_DAMAGED_ANY_KIND");
    return fill(text("LABEL_CAUSE_DAMAGED"), kindName);
}

std::string bundleContentBeyondCause(std::uint64_t maxBytes)
{
    return fill(text("LABEL_CAUSE_BUNDLE_CONTENT_BEYOND"), figure(maxBytes));
}

std::string bundleObjectsBeyondCause(std::uint64_t maxObjects)
{
    return fill(text("LABEL_CAUSE_BUNDLE_OBJECTS_BEYOND"), figure(maxObjects));
}

std::string notSaved(const std::string& path, const std::string& cause)
{
    // The cause goes in as it is, so it must already be Windows-1252; only the path is converted
    // here. With ENOSPC and the English texts, "/data/a.xml" gives "The file /data/a.xml could not
    // be saved: no space left on the disk."
    return fill(text("LABEL_FILE_NOT_SAVED"), shownPath(path), cause);
}

std::string notRead(const std::string& path, const std::string& cause)
{
    return fill(text("LABEL_FILE_NOT_READ"), shownPath(path), cause);
}
std::string folderNotFlushed(const std::string& folder, const std::string& cause)
{
    return fill(text("LABEL_FOLDER_NOT_FLUSHED"), shownPath(folder), cause);
}

std::string samplesNotCopied(const std::string& folder, const std::string& cause)
{
    return fill(text("LABEL_SAMPLES_NOT_COPIED"), shownPath(folder), cause);
}

std::string preferencesNotRead(const std::string& path, const std::string& cause, const std::string& backup)
{
    // Three arguments, one more than fill() takes, so the pattern is filled directly; their order
    // here is what %1%, %2% and %3% refer to.
    return TextPattern::fill(text("LABEL_PREFERENCES_NOT_READ"), {shownPath(path), cause, shownPath(backup)});
}

std::string preferencesNotKept(const std::string& path, const std::string& cause, const std::string& keptCause)
{
    return TextPattern::fill(text("LABEL_PREFERENCES_NOT_KEPT"), {shownPath(path), cause, keptCause});
}

std::string samplesNotRead(const std::string& folder, const std::string& cause)
{
    return fill(text("LABEL_SAMPLES_NOT_READ"), shownPath(folder), cause);
}

std::string notOpened(const std::string& path, const Platform::C_OpenOutcome& outcome)
{
    // xdg-open's exit statuses: 1 a wrong command line, 2 a file that does not
    // exist, 3 a tool it needs is missing, 4 the action failed.
    std::string why;
    switch (outcome.m_Kind)
    {
    case Platform::C_OpenOutcome::NOT_STARTED:
        // Here m_Error is about starting the opener, so ENOENT means that the opener itself was
        // not found; a missing document is told by exit status 2 below. Another error adds its
        // cause in brackets, such as "(permission denied)" for EACCES, and 0 means that there is
        // no cause to add.
        if (outcome.m_Error == ENOENT)
            why = text("LABEL_OPENER_MISSING");
        else if (outcome.m_Error != 0)
            why = text("LABEL_OPENER_NOT_STARTED") + " (" + systemCause(outcome.m_Error) + ")";
        else
            why = text("LABEL_OPENER_NOT_STARTED");
        break;
    case Platform::C_OpenOutcome::FAILED:
        // A status without words of its own is given by its number, so 4 reads "reported a failure
        // (status 4)" in English.
        if (outcome.m_Status == 2)
            why = text("LABEL_OPENER_FILE_MISSING");
        else if (outcome.m_Status == 3)
            why = text("LABEL_OPENER_NO_APPLICATION");
        else
            why = fill(text("LABEL_OPENER_FAILED"), std::to_string(outcome.m_Status));
        break;
    case Platform::C_OpenOutcome::STOPPED_BY_SIGNAL: why = text("LABEL_OPENER_STOPPED"); break;
    case Platform::C_OpenOutcome::OPENED: break;
    }
    return fill(text("LABEL_DOCUMENT_NOT_OPENED"), shownPath(path), why);
}

std::string notWebPage(const std::string& address)
{
    return fill(text("LABEL_LINK_NOT_WEB_PAGE"), C_CaracterSetConversions::LocalToLatin1(address));
}
} // namespace FileErrors
