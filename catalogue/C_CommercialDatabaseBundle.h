#pragma once
// A bundle file: many catalogue objects of one kind in one file, so that a
// whole product database of that kind travels as a single file. The file is
// one bzip2 stream (block size 9, work factor 30) whose content is one
// portable binary archive holding the bundle: its identifier string, then its
// objects as a collection.

#include "foundation/ArchiveLayout.h"

#include <boost/serialization/access.hpp>
#include <boost/serialization/tracking.hpp>

#include <string>
#include <vector>

template <class T>
class C_CommercialDatabaseBundle
{
public:
    C_CommercialDatabaseBundle() = default;
    C_CommercialDatabaseBundle(const C_CommercialDatabaseBundle&) = delete;
    C_CommercialDatabaseBundle& operator=(const C_CommercialDatabaseBundle&) = delete;
    virtual ~C_CommercialDatabaseBundle() = default;

    // Reads the bundle file at fileName, replacing the identifier and the
    // objects. A file that cannot be opened, a damaged bzip2 stream, a
    // truncated archive, counts the data cannot back or an object holding a
    // value without physical sense (named with the file) raise an exception;
    // the bundle then holds what was read before the failure.
    void loadFromFile(const std::string& fileName);

    // Writes the bundle file atomically (the bundle generator's writing steps).
    void saveToFile(const std::string& fileName) const;

    std::string m_Identifier;
    std::vector<T> m_Objects;

private:
    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar& boost::serialization::make_nvp("m_Identifier", m_Identifier);
        ar& boost::serialization::make_nvp("m_Objects", m_Objects);
    }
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

#include "catalogue/BundleStreams.h"
#include "catalogue/LoadedValues.h"

template <class T>
void C_CommercialDatabaseBundle<T>::loadFromFile(const std::string& fileName)
{
    LoadedValues::readChecked(fileName, [&] {
        BundleStreams::read(fileName, [this](std::istream& in) {
            boost::archive::portable_binary_iarchive ar(in);
            ar >> *this;
        });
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
