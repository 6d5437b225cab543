#pragma once
// File-system helpers of the catalogue object files and bundles: path
// composition, file names made from object names, atomic saves and copies (the
// content is written to a temporary file in the target's folder, which
// replaces the target only after a successful write, close and flush).

#include "foundation/C_ZarkelException.h"

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>

namespace LoadedValues
{
class C_Findings;
}

namespace CatalogueFiles
{
// A file whose content goes beyond a limit of what the program reads (a bundle
// of more objects than one may hold), with the cause in the user's words. A
// reader throws it with the cause alone; readFile passes it on with the
// message naming the file, so that a caller can tell this refusal from damage.
class C_FileBeyondLimits : public C_ZarkelException
{
public:
    explicit C_FileBeyondLimits(const std::string& cause) : C_ZarkelException(cause), m_Cause(cause) {}
    C_FileBeyondLimits(const std::string& message, const std::string& cause)
        : C_ZarkelException(message), m_Cause(cause)
    {
    }
    const std::string& cause() const { return m_Cause; }

private:
    std::string m_Cause;
};

// The longest file name (bytes) the file systems of the program take.
constexpr std::size_t FILE_NAME_MOST = 255;

// Appends a part to a path: one '/' between them unless the path is empty,
// the part is empty or begins with '/', or the path ends with '/' or ':';
// every backslash of the part becomes '/'.
std::string appendPath(const std::string& path, const std::string& part);

// The file-name stem made from an object name (a text of the system, in
// Windows-1252): every '/' and '\' becomes '-' and every '|' becomes 'I', so
// the name can never leave its folder, and the stem is UTF-8, as the desktop
// names files.
std::string fileStem(const std::string& objectName);

// Whether folder holds an entry (file or folder) named after an object:
// fileStem(objectName) + tail (a "-v2", the extension), or the same name in
// the Windows-1252 bytes of the object's name, as Windows-1252 object files
// are named.
bool holdsFileOf(const std::string& folder, const std::string& objectName, const std::string& tail);

// How many letters of an object's name, from its start, its file-name stem
// keeps within bytes (a letter beyond ASCII takes two or three bytes of it).
std::size_t lettersThatFit(const std::string& objectName, std::size_t bytes);

// Throws C_ZarkelException when fileName (stem + extension) is "." or "..",
// or when folder + fileName would not be a file directly inside folder.
void checkFileName(const std::string& folder, const std::string& fileName);

// True when an entry (file or folder) exists at path. A path that cannot be
// tested (a name longer than the file system takes, a folder that cannot be
// searched) has no entry that could be used: false, and the save or the load
// that follows tells why in the user's words.
bool exists(const std::string& path);

// The part of a file name that the name of its temporary file keeps: the
// whole name, or its start when the temporary file's name ("." + stem + "." +
// TEMPORARY_NAME_TAIL filled in) would be longer than a folder takes, so that
// every name the file system takes can be saved.
std::string temporaryStem(const std::string& fileName);

// Writes a file atomically: write receives a stream opened on a temporary
// file in the target's folder and writes the whole content; the file is then
// closed and, only when everything succeeded, flushed to the disk, renamed
// over fileName and the folder flushed (Platform::replaceFile), so that not
// even a power cut leaves a partial file. On any failure (a failed flush
// included) the temporary file is removed, fileName keeps its previous content
// and a C_ZarkelException names the file and the cause in the user's words
// (FileErrors: "no space left on the disk", "permission denied", ...). When
// createFolder is not empty and the target's folder is missing, that folder is
// created first (it must be the target's folder). binary is kept for the
// callers' sake: both modes write the same bytes here.
void saveAtomically(const std::string& fileName, bool binary, const std::string& createFolder,
                    const std::function<void(std::ostream&)>& write);

// Copies the regular file source to target by reading and writing, the way
// saveAtomically writes (a temporary file in target's folder, flushed, then
// renamed over target), so that it works across file systems and never
// leaves an empty or partial target: target is the whole copy, or as it was.
// The copy is checked against the source's size before it replaces target.
// Returns 0, or the system's error number (FileErrors::systemCause tells it).
int copyFile(const std::string& source, const std::string& target);

// The tail of the temporary file names of the program, as the file-system
// library's unique_path fills it: every '%' becomes a lowercase hex digit.
extern const char* const TEMPORARY_NAME_TAIL; // "%%%%-%%%%-%%%%.tmp"
// True when name ends with TEMPORARY_NAME_TAIL filled in.
bool endsWithTemporaryNameTail(const std::string& name);
// True for the name of a temporary file of saveAtomically: "." + the
// target's name (temporaryStem) + "." + TEMPORARY_NAME_TAIL filled in. A
// name that merely looks like it (another tail, upper-case digits, no target
// name) is not one.
bool isSaveTemporaryName(const std::string& name);

// Opens fileName for reading and hands the stream to read. Every failure -
// a file that is missing, a folder, empty, unreadable, or whose content read
// refuses - raises a C_ZarkelException naming the file and the cause
// (FileErrors), a C_FileBeyondLimits when read threw one; kind is the
// collection name of the catalogue kind the file should hold ("Projects",
// ...), for "not an Orventa project file, or damaged". A value outside its
// range or that is not a number does not fail the read: the object that
// holds it takes it as its field's check says (a bundle sets the object
// aside) and, once the file is read, its note (FindingTexts::fileNote) waits
// in LoadNotes::take(). A code its table lacks refuses the file (a
// bundle sets the object aside), the cause told in the editor's words; a
// number that is not one and that no field's check took in hand refuses it
// as damaged.
void readFile(const std::string& fileName, bool binary, const std::function<void(std::istream&)>& read,
              const std::string& kind = std::string());

// Runs read, a reader of fileName, while what the archives and the checks of
// the values find in the file is collected (LoadedValues::C_Findings, handed
// to read); once read has returned, the note of the findings
// (FindingTexts::fileNote) waits in LoadNotes::take(), as readFile leaves
// it. A read that throws leaves no note.
void readNotingFindings(const std::string& fileName, const std::function<void(const LoadedValues::C_Findings&)>& read);

// Runs read, a reader of fileName that opens the file itself, and reports its
// failures as readFile does.
void checkedRead(const std::string& fileName, const std::string& kind, const std::function<void()>& read);
} // namespace CatalogueFiles
