#pragma once
// Reads the catalogue of one kind from a folder of the user database: every
// object file of the kind (its extension at the end of the name, letter case
// ignored) and, on request, every bundle file of the kind (the bundle
// extension anywhere in the path). Sub-folders are not entered. An object
// equal to one already listed is dropped, so object files win over bundles.
// The list is sorted by name, byte by byte.
//
// A folder that does not exist reads as empty. A file that cannot be read is
// skipped: its path and the reason are added to the failures, and the other
// files are still read.

#include "catalogue/C_CommercialDatabaseBundle.h"
#include "catalogue/C_GenericDatabaseObject.h"
#include "catalogue/LabelTexts.h"
#include "foundation/C_CaracterSetConversions.h"

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>

#include <algorithm>
#include <exception>
#include <locale>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

template <class T>
class C_CatalogueFolderReader
{
public:
    // Appends to objects (which the caller owns and deletes) and to failures.
    static void read(const std::string& folder, bool withBundles, std::vector<T*>& objects,
                     std::vector<std::string>& failures)
    {
        std::vector<T*> listed;
        try
        {
            readObjectFiles(folder, listed, failures);
            if (withBundles)
                readBundles(folder, listed, failures);
        }
        catch (...)
        {
            for (T* object : listed)
                delete object;
            throw;
        }
        sortByName(listed);
        objects.reserve(objects.size() + listed.size());
        objects.insert(objects.end(), listed.begin(), listed.end());
    }

    // One line of the failures: the file or folder, then the cause. The lines
    // are texts of the system (Windows-1252), shown as the other messages are,
    // while the path on the disk and the system's own words are local text.
    static std::string failureLine(const std::string& path, const std::string& cause)
    {
        return LabelTexts::detailed(C_CaracterSetConversions::LocalToLatin1(path), cause);
    }
    static std::string failureLine(const std::string& path, const boost::system::error_code& error)
    {
        return failureLine(path, C_CaracterSetConversions::LocalToLatin1(error.message()));
    }
    // The line of a file that could not be read: the reader's message, which
    // names the file itself, or the file then the cause when it does not.
    static std::string readFailureLine(const std::string& path, const std::string& message)
    {
        if (message.find(C_CaracterSetConversions::LocalToLatin1(path)) != std::string::npos)
            return message;
        return failureLine(path, message);
    }

    // The two steps of read, for callers that read bundles on their own
    // account. Each appends to objects (owned by the caller) the objects that
    // equal none of those already there, in the order read, without sorting.
    static void readObjectFiles(const std::string& folder, std::vector<T*>& objects,
                                std::vector<std::string>& failures)
    {
        namespace fs = boost::filesystem;
        Index index(objects);
        for (const fs::path& entry : listFiles(folder, failures))
        {
            if (!endsWithNoCase(entry.string(), T::ms_FileExtension))
                continue;
            std::unique_ptr<T> object(new T());
            try
            {
                T::loadObjectFile(*object, entry.string());
            }
            catch (const std::exception& e)
            {
                failures.push_back(readFailureLine(entry.string(), e.what()));
                continue;
            }
            if (!index.contains(*object))
                index.append(object.release());
        }
    }

    static void readBundles(const std::string& folder, std::vector<T*>& objects, std::vector<std::string>& failures)
    {
        namespace fs = boost::filesystem;
        Index index(objects);
        for (const fs::path& entry : listFiles(folder, failures))
        {
            if (entry.string().find(T::ms_BundleFileExtension) == std::string::npos)
                continue;
            // The objects are taken as they are read, without a copy; a bundle that
            // fails part way lists none of them.
            std::vector<std::unique_ptr<T>> read;
            try
            {
                C_CommercialDatabaseBundle<T> bundle;
                bundle.loadFromFile(entry.string(),
                                    [&read](std::unique_ptr<T> object) { read.push_back(std::move(object)); });
            }
            catch (const std::exception& e)
            {
                failures.push_back(readFailureLine(entry.string(), e.what()));
                continue;
            }
            for (std::unique_ptr<T>& object : read)
                if (!index.contains(*object))
                    index.append(object.release());
        }
    }

    // By name, byte by byte; objects of equal names keep their order.
    static void sortByName(std::vector<T*>& objects)
    {
        std::stable_sort(objects.begin(), objects.end(),
                         [](const T* a, const T* b) { return a->getName() < b->getName(); });
    }

private:
    // The objects listed so far, found by name: equal objects have equal
    // names, so a new object is compared only with the objects of its name
    // (a bundle of many thousand objects reads in linear time).
    class Index
    {
    public:
        explicit Index(std::vector<T*>& objects) : m_Objects(objects)
        {
            for (T* object : objects)
                m_ByName.emplace(object->getName(), object);
        }
        bool contains(const T& object) const
        {
            const auto range = m_ByName.equal_range(object.getName());
            for (auto it = range.first; it != range.second; ++it)
                if (*it->second == object)
                    return true;
            return false;
        }
        // Takes the object; it is listed at once.
        void append(T* object)
        {
            std::unique_ptr<T> owned(object);
            m_Objects.push_back(object);
            owned.release();
            m_ByName.emplace(object->getName(), object);
        }

    private:
        std::vector<T*>& m_Objects;
        std::unordered_multimap<std::string, T*> m_ByName;
    };

    static std::vector<boost::filesystem::path> listFiles(const std::string& folder,
                                                          std::vector<std::string>& failures)
{
        namespace fs = boost::filesystem;
        std::vector<fs::path> files;
        boost::system::error_code error;
        if (!fs::exists(fs::path(folder), error))
            return files;
        fs::directory_iterator it(fs::path(folder), error);
        if (error)
        {
            failures.push_back(failureLine(folder, error));
            return files;
        }
        for (; it != fs::directory_iterator(); it.increment(error))
        {
            if (error)
            {
                failures.push_back(failureLine(folder, error));
                break;
            }
            boost::system::error_code statusError;
            if (!fs::is_directory(it->path(), statusError))
                files.push_back(it->path());
        }
        return files;
    }

    static bool endsWithNoCase(const std::string& path, const std::string& extension)
    {
        if (path.size() < extension.size())
            return false;
        const std::locale locale;
        const std::string::size_type offset = path.size() - extension.size();
        for (std::string::size_type i = 0; i < extension.size(); ++i)
            if (std::toupper(path[offset + i], locale) != std::toupper(extension[i], locale))
                return false;
        return true;
    }
};
