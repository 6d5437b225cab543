#pragma once
// A bundle file: many catalogue objects of one kind in one file, so that a
// whole product database of that kind travels as a single file. The file is
// one bzip2 stream (block size 9, work factor 30) whose content is one
// portable binary archive holding the bundle: its identifier string, then its
// objects as a collection.

#include "catalogue/BundleStreams.h"
#include "catalogue/C_Findings.h"
#include "platform/C_LargePageAllocator.h"
#include "foundation/ArchiveLayout.h"
#include "foundation/C_ZarkelException.h"

#include <boost/serialization/access.hpp>
#include <boost/serialization/tracking.hpp>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

template <class T>
class C_CommercialDatabaseBundle
{
public:
    C_CommercialDatabaseBundle() = default;
    C_CommercialDatabaseBundle(const C_CommercialDatabaseBundle&) = delete;
    C_CommercialDatabaseBundle& operator=(const C_CommercialDatabaseBundle&) = delete;
    virtual ~C_CommercialDatabaseBundle() = default;

    // Reads the bundle file at fileName into a new bundle, which replaces the
    // identifier and the objects once the whole file was read. A file that
    // cannot be opened, a damaged bzip2 stream, a truncated archive or counts
    // the data cannot back (named with the file) raise an exception; the
    // bundle then holds what it held before. An object holding a value
    // outside its range, a value that is not a number or a code its table
    // lacks is set aside, the others kept: the file's note
    // (CatalogueFiles::readFile) names it. A bundle beyond the limits of
    // BundleStreams::getBundleLimits (its decompressed content, its object
    // count, checked on the count the file gives before any object is made)
    // raises CatalogueFiles::C_FileBeyondLimits, naming the file and the limit.
    void loadFromFile(const std::string& fileName);

    // Reads the bundle file as loadFromFile does, the identifier included, but hands
    // every object to take as soon as it is read, in the order of the file, instead of
    // keeping it in m_Objects (left empty): a reader that lists the objects on its own
    // account gets them without a copy. On a failure the objects already handed over
    // stay with take's owner, which decides what to keep.
    void loadFromFile(const std::string& fileName, const std::function<void(std::unique_ptr<T>)>& take);

    // Reads the bundle file at fileName to its end as a bundle of T, each object
    // dropped as soon as it is read: the archive must hold a bundle and nothing
    // after it, so that a bundle of another kind does not pass for one. Fails as
    // loadFromFile does.
    static void checkFile(const std::string& fileName);

    // Writes the bundle file atomically (the bundle generator's writing steps).
    void saveToFile(const std::string& fileName) const;

    // The objects, held by value in the order of the file. Their storage is
    // memory of the bundle's own (C_LargePageAllocator): a bundle of many
    // thousand objects fills it on large pages where the system has them.
    typedef std::vector<T, C_LargePageAllocator<T>> Objects;

    std::string m_Identifier;
    Objects m_Objects;

private:
    // Storage reserved for the kept objects on the file's count, at most this
    // many bytes: address space whose pages are touched only as the objects
    // are read (a count the file cannot back costs no memory), so that a
    // bundle of many thousand objects fills its vector without moving it.
    static constexpr std::size_t RESERVE_BYTES = 64 * 1024 * 1024;

    // The objects of the file read one by one, kept in the bundle's vector or
    // handed over. It stands in the archive where the vector of objects stands
    // and reads the same bytes: the vector's class information, then its
    // count, item version and elements.
    class ReadObjects
    {
    public:
        ReadObjects(Objects& kept, const std::function<void(std::unique_ptr<T>)>* take)
            : m_Kept(kept), m_Take(take)
        {
        }

        template <class Archive>
        void serialize(Archive& ar, const unsigned int /*version*/)
        {
            const std::size_t n = boost::archive::layout_detail::loadObjectsHead(ar);
            BundleStreams::checkObjectCount(n, sizeof(T));
            m_Kept.clear();
            if (m_Take == nullptr)
            {
                m_Kept.reserve(std::min(n, RESERVE_BYTES / sizeof(T)));
                for (std::size_t i = 0; i < n; ++i)
                {
                    const std::size_t mark = LoadedValues::C_Findings::mark();
                    m_Kept.emplace_back();
                    try
                    {
                        ar >> boost::serialization::make_nvp("item", m_Kept.back());
                    }
                    catch (...)
                    {
                        m_Kept.pop_back();
                        throw;
                    }
                    if (LoadedValues::C_Findings::setAsideSince(mark, m_Kept.back().getName()))
                        m_Kept.pop_back();
                }
                return;
            }
            for (std::size_t i = 0; i < n; ++i)
            {
                const std::size_t mark = LoadedValues::C_Findings::mark();
                std::unique_ptr<T> object(new T());
                ar >> boost::serialization::make_nvp("item", *object);
                if (!LoadedValues::C_Findings::setAsideSince(mark, object->getName()))
                    (*m_Take)(std::move(object));
            }
        }

    private:
        Objects& m_Kept;
        const std::function<void(std::unique_ptr<T>)>* m_Take;
    };

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar& boost::serialization::make_nvp("m_Identifier", m_Identifier);
        if constexpr (Archive::is_loading::value)
        {
            ReadObjects objects(m_Objects, m_Take);
            ar >> boost::serialization::make_nvp("m_Objects", objects);
        }
        else
        {
            ar << boost::serialization::make_nvp("m_Objects", m_Objects);
        }
    }

    // Reads the file into this bundle (an empty one); toItsEnd refuses data
    // after the bundle.
    void read(const std::string& fileName, bool toItsEnd);

    // Set while loadFromFile hands the objects over.
    const std::function<void(std::unique_ptr<T>)>* m_Take = nullptr;
};

namespace boost
{
namespace serialization
{
template <class T>
struct tracking_level<C_CommercialDatabaseBundle<T>>
{
    typedef mpl::integral_c_tag tag;
    typedef mpl::int_<track_never> type;
    BOOST_STATIC_CONSTANT(int, value = type::value);
};
} // namespace serialization
} // namespace boost

template <class T>
void C_CommercialDatabaseBundle<T>::loadFromFile(const std::string& fileName)
{
    C_CommercialDatabaseBundle<T> fresh;
    fresh.m_Take = m_Take;
    fresh.read(fileName, false);
    m_Identifier.swap(fresh.m_Identifier);
    m_Objects.swap(fresh.m_Objects);
}

template <class T>
void C_CommercialDatabaseBundle<T>::loadFromFile(const std::string& fileName,
                                                 const std::function<void(std::unique_ptr<T>)>& take)
{
    m_Objects.clear();
    m_Take = &take;
    try
    {
        loadFromFile(fileName);
    }
    catch (...)
    {
        m_Take = nullptr;
        throw;
    }
    m_Take = nullptr;
}

template <class T>
void C_CommercialDatabaseBundle<T>::checkFile(const std::string& fileName)
{
    // Each object is dropped as soon as it is read: the check holds one at a time.
    const std::function<void(std::unique_ptr<T>)> drop = [](std::unique_ptr<T>) {};
    C_CommercialDatabaseBundle<T> bundle;
    bundle.m_Take = &drop;
    bundle.read(fileName, true);
}

template <class T>
void C_CommercialDatabaseBundle<T>::read(const std::string& fileName, bool toItsEnd)
{
    // A refused value comes out as any other read failure: named with the file.
    BundleStreams::read(fileName, [this, toItsEnd](std::istream& in) {
        {
            boost::archive::portable_binary_iarchive ar(in);
            ar >> *this;
        }
        // Asked of the buffer itself, so that a refusal of the content passes
        // instead of reading as the end of the stream.
        if (toItsEnd && in.rdbuf()->sgetc() != std::char_traits<char>::eof())
            throw C_ZarkelException("data follow the bundle's objects");
    });
}

template <class T>
void C_CommercialDatabaseBundle<T>::saveToFile(const std::string& fileName) const
{
    BundleStreams::write(fileName, [this](std::ostream& out) {
        boost::archive::portable_binary_oarchive ar(out);
        ar << *this;
    });
}
