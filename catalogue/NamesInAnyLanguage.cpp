#include "catalogue/NamesInAnyLanguage.h"

#include "foundation/C_CheckedXmlIArchive.h"

#include <boost/serialization/map.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/utility.hpp>

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

namespace NamesInAnyLanguage
{
namespace
{
// The lower case of a Windows-1252 upper-case letter; any other byte as it is.
char foldedLetter(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7))
        return static_cast<char>(u + 0x20);
    if (u == 0x8A || u == 0x8C || u == 0x8E) // S and Z with caron, the OE ligature
        return static_cast<char>(u + 0x10);
    if (u == 0x9F) // Y with diaeresis
        return static_cast<char>(0xFF);
    return c;
}

bool equalCaseAside(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldedLetter(a[i]) != foldedLetter(b[i]))
            return false;
    return true;
}

// The names of one file, each with the smallest id it has there: as written,
// and letter case aside.
struct Names
{
    std::map<std::string, unsigned int> m_Exact;
    std::map<std::string, unsigned int> m_Caseless;

    void add(const std::string& name, unsigned int id)
    {
        keepSmallest(m_Exact, name, id);
        keepSmallest(m_Caseless, folded(name), id);
    }

    static void keepSmallest(std::map<std::string, unsigned int>& names, const std::string& name, unsigned int id)
    {
        const auto placed = names.emplace(name, id);
        if (!placed.second && id < placed.first->second)
            placed.first->second = id;
    }
};

// What tells, without reading it, whether a file changed: where its content
// lies, its length and its times of change (nanoseconds).
struct Stamp
{
    bool m_Exists = false;
    dev_t m_Device = 0;
    ino_t m_Inode = 0;
    off_t m_Size = 0;
    long long m_Modified = 0;
    long long m_Changed = 0;

    bool operator==(const Stamp& other) const
    {
        return m_Exists == other.m_Exists && m_Device == other.m_Device && m_Inode == other.m_Inode &&
               m_Size == other.m_Size && m_Modified == other.m_Modified && m_Changed == other.m_Changed;
    }
};

long long nanoseconds(const timespec& time) { return time.tv_sec * 1000000000LL + time.tv_nsec; }

Stamp stampOf(const std::string& path)
{
    Stamp stamp;
    struct stat status;
    if (::stat(path.c_str(), &status) != 0)
        return stamp;
    stamp.m_Exists = true;
    stamp.m_Device = status.st_dev;
    stamp.m_Inode = status.st_ino;
    stamp.m_Size = status.st_size;
    stamp.m_Modified = nanoseconds(status.st_mtim);
    stamp.m_Changed = nanoseconds(status.st_ctim);
    return stamp;
}

// A file as last read: its stamp then, its bytes (empty for a missing file)
// and its names. The stamp alone answers for the content once the file's
// last change lies a second or more before the read: the file system's clock
// counts in coarse steps, and a file rewritten within the step of its last
// change keeps the same times, so that a younger file is read again at each
// need and its bytes compared.
struct ReadFile
{
    Stamp m_Stamp;
    bool m_Settled = false;
    bool m_Exists = false;
    std::string m_Bytes;
    Names m_Names;
};

// The bytes of the file at path; false when it cannot be opened.
bool bytesOf(const std::string& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream all;
    all << in.rdbuf();
    bytes = all.str();
    return true;
}

// The names that the archive in bytes holds; none when it cannot be read.
Names namesIn(const std::string& bytes, const std::string& elementName, Form form)
{
    Names names;
    try
    {
        std::istringstream in(bytes);
        C_CheckedXmlIArchive archive(in);
        if (form == Form::NAME_TO_ID)
        {
            std::map<std::string, unsigned int> read;
            archive >> boost::serialization::make_nvp(elementName.c_str(), read);
            archive.finish();
            for (const auto& entry : read)
                names.add(entry.first, entry.second);
        }
        else
        {
            std::map<unsigned int, std::string> read;
            archive >> boost::serialization::make_nvp(elementName.c_str(), read);
            archive.finish();
            for (const auto& entry : read)
                names.add(entry.second, entry.first);
        }
    }
    catch (const std::exception&)
    {
        return Names();
    }
    return names;
}

std::mutex& filesMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The names of the file at path, read again whenever it changed since the
// last read. Called under filesMutex().
const Names& currentNames(const std::string& path, const std::string& elementName, Form form)
{
    static std::map<std::string, ReadFile> files;
    ReadFile& file = files[path + '\n' + elementName + '\n' + (form == Form::NAME_TO_ID ? "name" : "id")];
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const Stamp stamp = stampOf(path);
    if (file.m_Settled && stamp == file.m_Stamp)
        return file.m_Names;
    std::string bytes;
    const bool exists = stamp.m_Exists && bytesOf(path, bytes);
    if (file.m_Exists != exists || file.m_Bytes != bytes)
    {
        file.m_Exists = exists;
        file.m_Names = exists ? namesIn(bytes, elementName, form) : Names();
        file.m_Bytes.swap(bytes);
    }
    file.m_Stamp = stamp;
    const long long SETTLED = 1000000000LL;
    file.m_Settled = !stamp.m_Exists ||
                     nanoseconds(now) - std::max(stamp.m_Modified, stamp.m_Changed) >= SETTLED;
    return file.m_Names;
}
} // namespace

std::string folded(const std::string& text)
{
    std::string out(text);
    for (char& c : out)
        c = foldedLetter(c);
    return out;
}

bool find(const std::string& root, const std::vector<std::string>& languages, const std::string& fileName,
          const std::string& elementName, Form form, const HeldNames& held, const std::string& name,
          unsigned int& id)
{
    const std::string caseless = folded(name);
    bool exact = false;
    bool found = false;
    unsigned int best = 0;
    unsigned int bestCaseless = 0;
    const auto keep = [](bool& kept, unsigned int& smallest, unsigned int candidate) {
        if (!kept || candidate < smallest)
            smallest = candidate;
        kept = true;
    };
    if (held)
        held([&](const std::string& heldName, unsigned int heldId) {
            if (heldName == name)
                keep(exact, best, heldId);
            if (equalCaseAside(heldName, name))
                keep(found, bestCaseless, heldId);
        });
    {
        const std::lock_guard<std::mutex> lock(filesMutex());
        for (const std::string& language : languages)
        {
            const Names& names = currentNames(root + "/" + language + "/" + fileName, elementName, form);
            const auto same = names.m_Exact.find(name);
            if (same != names.m_Exact.end())
                keep(exact, best, same->second);
            const auto alike = names.m_Caseless.find(caseless);
            if (alike != names.m_Caseless.end())
                keep(found, bestCaseless, alike->second);
        }
    }
    if (!exact && !found)
        return false;
    id = exact ? best : bestCaseless;
    return true;
}
} // namespace NamesInAnyLanguage
