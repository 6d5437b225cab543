#pragma once
// The messages of a save or a load that failed: which file, and why, in the
// user's words and language (label file "FileErrors.xml"). The cause comes
// from the system's error number where there is one; a file whose content
// cannot be read is "not an Orventa ... file, or damaged". No library
// exception text reaches the user.
//
// Every text returned is Windows-1252, as every text of the system; paths are
// given as the file system gives them and are converted here, and shortened in
// their middle when they are too long for a message (ShortenedTexts::path).

#include "platform/Platform.h"

#include <cstdint>
#include <string>

namespace FileErrors
{
// A path as the messages name it: Windows-1252, shortened when too long.
std::string shownPath(const std::string& path);

// The cause of a system error number (errno): "no space left on the disk",
// "permission denied", ... An error without words of its own is told with the
// system's description.
std::string systemCause(int errorNumber);

// A write that failed without telling the system's reason.
std::string writeFailedCause();
// A file of no bytes.
std::string emptyFileCause();
// A file written by a newer version of the program.
std::string newerVersionCause();
// A picture (a background plan) whose content is no JPEG picture.
std::string notAPictureCause();
// The kind of the bundle files, for damagedCause.
extern const char* const BUNDLE_KIND;

// A file whose content is not what it should hold: kind is the collection
// name of the catalogue kind ("Projects", "Sites", ...) or BUNDLE_KIND; a kind
// without a name of its own (or empty) is told as "a file of this kind".
std::string damagedCause(const std::string& kind);

// A bundle whose decompressed content goes beyond maxBytes, and one that holds
// more objects than maxObjects: the figures grouped as the language writes
// them (ShownNumbers::shown).
std::string bundleContentBeyondCause(std::uint64_t maxBytes);
std::string bundleObjectsBeyondCause(std::uint64_t maxObjects);

// "The file <path> could not be saved: <cause>."
std::string notSaved(const std::string& path, const std::string& cause);
// "The file <path> could not be read: <cause>."
std::string notRead(const std::string& path, const std::string& cause);

// "The changes in the folder <folder> could not be written to the disk:
// <cause>.": its entries could not be flushed to the disk.
std::string folderNotFlushed(const std::string& folder, const std::string& cause);

// The shipped samples could not be copied into a folder of the user's
// database, or could not be read from their own folder: the folder and the cause.
std::string samplesNotCopied(const std::string& folder, const std::string& cause);
std::string samplesNotRead(const std::string& folder, const std::string& cause);

// The preferences file path could not be read (cause): kept as backup, its
// settings that could not be read reset to their defaults; or, when it could
// not be kept aside either (keptCause), left as it is.
std::string preferencesNotRead(const std::string& path, const std::string& cause, const std::string& backup);
std::string preferencesNotKept(const std::string& path, const std::string& cause, const std::string& keptCause);

// "The document <path> could not be opened: <why>", for an opening that did
// not succeed: no opener installed, no application for the kind of file, the
// file missing, or the opener's own failure status.
std::string notOpened(const std::string& path, const Platform::C_OpenOutcome& outcome);
// A link whose address is no web page (not http or https), which is not opened.
std::string notWebPage(const std::string& address);
} // namespace FileErrors
