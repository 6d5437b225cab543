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

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>

#include <algorithm>
#include <exception>
#include <locale>
#include <memory>
#include <string>
#include <vector>

template <class T>
class C_CatalogueFolderReader
{
public:
    // Appends to objects (which the caller owns and deletes) and to failures.
    static void read(const std::string& folder, bool withBundles, std::vector<T*>& objects,
                     std::vector<std::string>& failures)
    {
        namespace fs = boost::filesystem;
        const std::vector<fs::path> entries = listFiles(folder, failures);
        std::vector<std::unique_ptr<T>> listed;
        for (const fs::path& entry : entries)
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
                failures.push_back(entry.string() + " : " + e.what());
                continue;
            }
            if (!contains(listed, *object))
                listed.push_back(std::move(object));
        }
        if (withBundles)
        {
            for (const fs::path& entry : entries)
            {
                if (entry.string().find(T::ms_BundleFileExtension) == std::string::npos)
                    continue;
                C_CommercialDatabaseBundle<T> bundle;
                try
                {
                    bundle.loadFromFile(entry.string());
                }
                catch (const std::exception& e)
                {
                    failures.push_back(entry.string() + " : " + e.what());
                    continue;
                }
                for (const T& object : bundle.m_Objects)
                    if (!contains(listed, object))
                        listed.push_back(std::unique_ptr<T>(new T(object)));
            }
        }
        std::stable_sort(listed.begin(), listed.end(), [](const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) {
            return a->getName() < b->getName();
        });
        objects.reserve(objects.size() + listed.size());
        for (auto& object : listed)
            objects.push_back(object.release());
    }

private:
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
            failures.push_back(folder + " : " + error.message());
            return files;
        }
        for (; it != fs::directory_iterator(); it.increment(error))
        {
            if (error)
            {
                failures.push_back(folder + " : " + error.message());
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

    static bool contains(const std::vector<std::unique_ptr<T>>& listed, const T& object)
    {
        for (const auto& candidate : listed)
            if (*candidate == object)
                return true;
        return false;
    }
};
