#pragma once
// The few operating-system services the libraries and the program need, on Linux:
// executable path, current directory, the user's Documents folder, directory
// creation, sleeping, floating-point set-up and opening a document or URL with
// the desktop's default application.

#include <cstddef>
#include <functional>
#include <string>

namespace Platform
{
// Full path of the running executable (/proc/self/exe); empty on failure.
std::string executablePath();

// Current directory of the process; empty on failure.
std::string currentDirectory();

// Changes the current directory; false on failure.
bool changeDirectory(const std::string& path);

// Creates one directory level (mode 0755); false when it could not be created
// (an existing directory counts as success).
bool makeDirectory(const std::string& path);

// The user's Documents folder: $XDG_DOCUMENTS_DIR, else the XDG_DOCUMENTS_DIR
// entry of ~/.config/user-dirs.dirs, else ~/Documents. When create is true the
// folder is created if missing. Empty when no home folder is known.
std::string documentsDirectory(bool create);

// Flushes what was written to an open file down to the disk (fsync), so that
// a rename that follows cannot survive a power cut without the content it
// names. Returns 0, or the system's error number.
int flushFileToDisk(int descriptor);
// Flushes a folder's entries down to the disk, after a file was created in it
// or renamed into it. Returns 0, or the system's error number.
int flushFolderToDisk(const std::string& folder);
// Opens the file at path, flushes it down to the disk and closes it.
// Returns 0, or the system's error number.
int flushPathToDisk(const std::string& path);
// Tests watch the flushes: the observer is told every descriptor just before
// it is flushed (a file's or a folder's). An empty function removes it.
using DiskFlushObserver = std::function<void(int descriptor)>;
void setDiskFlushObserver(DiskFlushObserver observer);

void sleepMilliseconds(unsigned int milliseconds);

// Rounding to nearest. The x87 precision-control field has no effect on x86-64,
// where doubles are computed with SSE2 in their own 53-bit precision.
void setFloatingPointDefaults();

// What became of a request to open a document or URL.
struct C_OpenOutcome
{
    enum Kind
    {
        OPENED,            // handed to the desktop's opener, which did not report a failure
        NOT_STARTED,       // the opener could not be started (m_Error: the system's error number)
        FAILED,            // the opener ended with a failure (m_Status: its exit status)
        STOPPED_BY_SIGNAL  // the opener was stopped by a signal (m_Status: the signal)
    };

    // true: opened; false: not started, for an unknown reason. A replaced
    // opener may simply answer true or false.
    C_OpenOutcome(bool opened = true) : m_Kind(opened ? OPENED : NOT_STARTED) {}
    C_OpenOutcome(Kind kind, int error, int status) : m_Kind(kind), m_Error(error), m_Status(status) {}

    explicit operator bool() const { return m_Kind == OPENED; }

    Kind m_Kind;
    int m_Error = 0;
    int m_Status = 0;
};

// Opens a document or URL with the desktop's default application: xdg-open is
// started with an argument vector (never through a shell) and given a few
// seconds to hand the document over; its failure (exit status other than 0)
// within that time is told. Tests replace the opener.
using DocumentOpener = std::function<C_OpenOutcome(const std::string&)>;
C_OpenOutcome openDocument(const std::string& pathOrUrl);
void setDocumentOpener(DocumentOpener opener); // an empty function restores xdg-open

// The desktop's opener itself: starts xdg-open on pathOrUrl and waits at most
// waitMilliseconds for it to end. An opener still running then (some run the
// viewer until it is closed) counts as opened and is reaped in the background.
C_OpenOutcome runDesktopOpener(const std::string& pathOrUrl, unsigned int waitMilliseconds);
} // namespace Platform
