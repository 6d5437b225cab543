#pragma once
// The few operating-system services the libraries and the program need, on Linux:
// executable path, current directory, the user's Documents folder, directory
// creation, sleeping, floating-point set-up and opening a document or URL with
// the desktop's default application.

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

void sleepMilliseconds(unsigned int milliseconds);

// Rounding to nearest. The x87 precision-control field has no effect on x86-64,
// where doubles are computed with SSE2 in their own 53-bit precision.
void setFloatingPointDefaults();

// Opens a document or URL with the desktop's default application: xdg-open is
// started with an argument vector (never through a shell). Returns false when
// the opener could not be started. Tests replace the opener.
using DocumentOpener = std::function<bool(const std::string&)>;
bool openDocument(const std::string& pathOrUrl);
void setDocumentOpener(DocumentOpener opener); // an empty function restores xdg-open
} // namespace Platform
