#include "catalogue/CatalogueFiles.h"

#include "catalogue/C_FileWriteBuffer.h"
#include "catalogue/FileErrors.h"
#include "catalogue/C_Findings.h"
#include "catalogue/FindingTexts.h"
#include "catalogue/LabelTexts.h"
#include "catalogue/LoadNotes.h"
#include "foundation/C_CaracterSetConversions.h"
#include "foundation/C_ImplausibleValue.h"
#include "foundation/ToleratedValues.h"
#include "foundation/C_ZarkelException.h"
#include "platform/FileReplacement.h"

#include <boost/archive/archive_exception.hpp>
#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace CatalogueFiles
{
const char* const TEMPORARY_NAME_TAIL = "%%%%-%%%%-%%%%.tmp";

bool endsWithTemporaryNameTail(const std::string& name)
{
    const std::string tail = TEMPORARY_NAME_TAIL;
    if (name.size() < tail.size())
        return false;
    const std::size_t start = name.size() - tail.size();
    for (std::size_t i = 0; i < tail.size(); ++i)
    {
        const char c = name[start + i];
        const bool matches = tail[i] == '%' ? (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') : c == tail[i];
        if (!matches)
            return false;
    }
    return true;
}

bool isSaveTemporaryName(const std::string& name)
{
    const std::size_t tail = std::string(TEMPORARY_NAME_TAIL).size();
    // "." + a target name of one character at least + "." + the tail
    return name.size() >= tail + 3 && name[0] == '.' && name[name.size() - tail - 1] == '.' &&
           endsWithTemporaryNameTail(name);
}

std::string appendPath(const std::string& path, const std::string& part)
{
    std::string result = path;
    if (!result.empty() && !part.empty() && part[0] != '/' && part[0] != '\\' && result.back() != ':' &&
        result.back() != '/')
        result += '/';
    for (char c : part)
        result += (c == '\\') ? '/' : c;
    return result;
}

namespace
{
// The stem of an object's name in the name's own bytes (Windows-1252).
std::string windows1252Stem(const std::string& objectName)
{
    std::string stem = objectName;
    for (char& c : stem)
    {
        if (c == '/' || c == '\\')
            c = '-';
        else if (c == '|')
            c = 'I';
    }
    return stem;
}
} // namespace

std::string fileStem(const std::string& objectName)
{
    return C_CaracterSetConversions::windows1252ToUtf8(windows1252Stem(objectName));
}

bool holdsFileOf(const std::string& folder, const std::string& objectName, const std::string& tail)
{
    const std::string stem = fileStem(objectName);
    if (exists(appendPath(folder, stem + tail)))
        return true;
    const std::string earlier = windows1252Stem(objectName);
    return earlier != stem && exists(appendPath(folder, earlier + tail));
}

std::size_t lettersThatFit(const std::string& objectName, std::size_t bytes)
{
    std::size_t letters = 0;
    std::size_t used = 0;
    for (const char c : objectName)
    {
        used += fileStem(std::string(1, c)).size();
        if (used > bytes)
            break;
        ++letters;
    }
    return letters;
}

void checkFileName(const std::string& folder, const std::string& fileName)
{
    if (fileName.empty() || fileName == "." || fileName == ".." ||
        fileName.find_first_of("/\\") != std::string::npos)
        throw C_ZarkelException(fileName + " is not a valid file name");
    // Without separators the name can only be an entry of the folder itself.
    const boost::filesystem::path full(appendPath(folder, fileName));
    if (full.filename().string() != fileName)
        throw C_ZarkelException(fileName + " is not a valid file name");
}

bool exists(const std::string& path)
{
    boost::system::error_code error;
    return boost::filesystem::exists(boost::filesystem::path(path), error) && !error;
}

std::string temporaryStem(const std::string& fileName)
{
    // "." + stem + "." + the tail, within the longest name a folder takes.
    const std::size_t room = FILE_NAME_MOST - 2 - std::string(TEMPORARY_NAME_TAIL).size();
    return fileName.size() <= room ? fileName : fileName.substr(0, room);
}

namespace
{
// A failure whose cause is a system error number.
struct C_SystemFailure
{
    int m_Error;
};

// A failure told in the user's words already.
struct C_KnownCause
{
    std::string m_Cause;
};

// The cause of the exception being handled, for a failed save; the stream's
// own error number when it has one.
std::string saveFailureCause(int streamError)
{
    if (streamError != 0)
        return FileErrors::systemCause(streamError);
    try
    {
        throw;
    }
    catch (const C_SystemFailure& failure)
    {
        return FileErrors::systemCause(failure.m_Error);
    }
    catch (const boost::filesystem::filesystem_error& error)
    {
        return FileErrors::systemCause(error.code().value());
    }
    catch (const C_ZarkelException& error)
    {
        return error.what();
    }
    catch (...)
    {
        // A library's stream or archive error: its text means nothing to the user.
        return FileErrors::writeFailedCause();
    }
}

// The cause of the exception being handled, for a failed read.
std::string readFailureCause(const std::string& kind)
{
    try
    {
        throw;
    }
    catch (const C_SystemFailure& failure)
    {
        return FileErrors::systemCause(failure.m_Error);
    }
    catch (const C_KnownCause& known)
    {
        return known.m_Cause;
    }
    catch (const boost::archive::archive_exception& error)
    {
        if (error.code == boost::archive::archive_exception::unsupported_version ||
            error.code == boost::archive::archive_exception::unsupported_class_version)
            return FileErrors::newerVersionCause();
        return FileErrors::damagedCause(kind);
    }
    catch (const C_ZarkelException& error)
    {
        // The reader's own finding says what is wrong in the file.
        return FileErrors::damagedCause(kind) + " (" + error.what() + ")";
    }
    catch (...)
    {
        return FileErrors::damagedCause(kind);
    }
}
} // namespace

namespace
{
namespace fs = boost::filesystem;

// The system's error number of the exception being handled, for a failed
// copy; the stream's own error number when it has one.
int copyFailureError(int streamError)
{
    if (streamError != 0)
        return streamError;
    try
    {
        throw;
    }
    catch (const C_SystemFailure& failure)
    {
        return failure.m_Error;
    }
    catch (const boost::filesystem::filesystem_error& error)
    {
        return error.code().value();
    }
    catch (...)
    {
        return EIO;
    }
}

// Writes fileName through a temporary file of the program's name in its
// folder: write fills the stream, the file is closed, check (when given)
// looks at the complete temporary file, and the temporary file then replaces
// fileName durably (Platform::replaceFile). On any failure the temporary file
// is removed and the failure passes (C_SystemFailure for the system's errors).
// buffer is the caller's, so that it can tell the stream's own error.
void writeThroughTemporary(const std::string& fileName, const std::string& createFolder,
                           const std::function<void(std::ostream&)>& write,
                           const std::function<void(const fs::path& temporary)>& check, C_FileWriteBuffer& buffer)
{
    const fs::path target(fileName);
    const fs::path folder = target.parent_path();
    fs::path temporary;
    try
    {
        if (!createFolder.empty() && !folder.empty() &&
            folder.lexically_normal() == fs::path(createFolder).lexically_normal() && !fs::exists(folder))
            fs::create_directories(folder);

        temporary = (folder.empty() ? fs::path(".") : folder) /
                    fs::unique_path("." + temporaryStem(target.filename().string()) + "." + TEMPORARY_NAME_TAIL);
        if (!buffer.open(temporary.string()))
            throw C_SystemFailure{buffer.error()};
        {
            std::ostream out(&buffer);
            write(out);
            out.flush();
            if (!out)
                throw C_SystemFailure{buffer.error()};
        }
        if (!buffer.close())
            throw C_SystemFailure{buffer.error()};
        if (check)
            check(temporary);
        const int error = Platform::replaceFile(temporary.string(), target.string());
        if (error != 0)
            throw C_SystemFailure{error};
    }
    catch (...)
    {
        // The file is removed while the buffer may still hold it open: what
        // is left in the buffer is never written.
        if (!temporary.empty())
        {
            boost::system::error_code ignored;
            fs::remove(temporary, ignored);
        }
        throw;
    }
}
} // namespace

void saveAtomically(const std::string& fileName, bool binary, const std::string& createFolder,
                    const std::function<void(std::ostream&)>& write)
{
    // Text and binary modes write the same bytes on this system.
    (void)binary;
    C_FileWriteBuffer buffer;
    try
    {
        writeThroughTemporary(fileName, createFolder, write, nullptr, buffer);
    }
    catch (...)
    {
        throw C_ZarkelException(FileErrors::notSaved(fileName, saveFailureCause(buffer.error())));
    }
}

int copyFile(const std::string& source, const std::string& target)
{
    // Not blocking on a named pipe or a device: only a regular file is copied.
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in < 0)
        return errno != 0 ? errno : EIO;
    struct stat status;
    int result = ::fstat(in, &status) != 0 ? errno : 0;
    if (result == 0 && !S_ISREG(status.st_mode))
        result = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    if (result == 0)
    {
        off_t copied = 0;
        C_FileWriteBuffer buffer;
        try
        {
            writeThroughTemporary(
                target, std::string(),
                [in, &copied](std::ostream& out) {
                    std::vector<char> block(64 * 1024);
                    while (out)
                    {
                        const ssize_t count = ::read(in, block.data(), block.size());
                        if (count < 0 && errno == EINTR)
                            continue;
                        if (count < 0)
                            throw C_SystemFailure{errno};
                        if (count == 0)
                            break;
                        out.write(block.data(), count);
                        copied += count;
                    }
                },
                // The copy on the disk is as long as the source was when the copy began.
                [&status, &copied](const fs::path& temporary) {
                    struct stat written;
                    if (::stat(temporary.c_str(), &written) != 0)
                        throw C_SystemFailure{errno};
                    if (copied != status.st_size || written.st_size != copied)
                        throw C_SystemFailure{EIO};
                },
                buffer);
        }
        catch (...)
        {
            result = copyFailureError(buffer.error());
        }
    }
    ::close(in);
    return result;
}

void readFile(const std::string& fileName, bool binary, const std::function<void(std::istream&)>& read,
              const std::string& kind)
{
    // Values outside their range are taken at their nearest limit (or their
    // object set aside, in a bundle) as the file is read; once it is read
    // whole, they are told.
    // A number that is not a number is passed on to the check of its field,
    // which takes it as it takes a value outside its range.
    readNotingFindings(fileName, [&fileName, binary, &read, &kind](const LoadedValues::C_Findings& findings) {
        checkedRead(fileName, kind, [&fileName, binary, &read, &findings, &kind] {
            const ToleratedValues::C_Tolerance notNumbers;
            std::ifstream in(fileName, binary ? std::ios::in | std::ios::binary : std::ios::in);
            if (!in.is_open())
                throw C_SystemFailure{errno != 0 ? errno : ENOENT};
            read(in);
            // One that no check took in hand is refused, as the archives refuse it:
            // the last safety net, which no value of the system's files reaches.
            if (notNumbers.unclaimed() != 0)
            {
                // A text where a number should be is told as the file writes it.
                const std::optional<std::string> written = notNumbers.unclaimedText();
                throw C_KnownCause{FileErrors::damagedCause(kind) + " (" +
                                   (written ? LabelTexts::rangesMessage("LABEL_LOADED_TEXT_NOT_READ", {*written})
                                            : LabelTexts::ranges("LABEL_LOADED_NOT_FINITE")) +
                                   ")"};
            }
            // A coded value its table lacks: the file is not opened, and told why
            // in the editor's words.
            const std::string refusals = findings.refusals();
            if (!refusals.empty())
                throw C_KnownCause{refusals};
        });
    });
}

void readNotingFindings(const std::string& fileName, const std::function<void(const LoadedValues::C_Findings&)>& read)
{
    LoadedValues::C_Findings findings;
    read(findings);
    if (!findings.empty())
        LoadNotes::add(FindingTexts::fileNote(C_CaracterSetConversions::LocalToLatin1(fileName), findings));
}

void checkedRead(const std::string& fileName, const std::string& kind, const std::function<void()>& read)
{
    try
    {
        namespace fs = boost::filesystem;
        boost::system::error_code error;
        const fs::file_status status = fs::status(fileName, error);
        if (status.type() == fs::file_not_found)
            throw C_SystemFailure{ENOENT};
        if (status.type() == fs::directory_file)
            throw C_SystemFailure{EISDIR};
        if (status.type() == fs::regular_file && fs::file_size(fileName, error) == 0 && !error)
            throw C_KnownCause{FileErrors::emptyFileCause()};
        errno = 0;
        read();
    }
    catch (const C_FileBeyondLimits& refused)
    {
        throw C_FileBeyondLimits(FileErrors::notRead(fileName, refused.cause()), refused.cause());
    }
    catch (...)
    {
        const std::string cause = readFailureCause(kind);
        throw C_ZarkelException(FileErrors::notRead(fileName, cause));
    }
}
} // namespace CatalogueFiles
