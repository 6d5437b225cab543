#pragma once
// Layout rules shared by every persisted class, in XML and in portable binary
// archives. Every source that serializes something includes this header
// (directly, or through C_GenericDatabaseObject.h or one of the portable
// archive headers), so that all files carry the same items:
//
//  - std::vector<double> and std::vector<unsigned int> carry no class
//    information; in a portable binary archive they are their count, their
//    item version (0) and then all values as one raw block (8 bytes per
//    double, 4 bytes per unsigned value, little-endian), in XML "count",
//    "item_version" and one "item" per value;
//  - every other vector and map is its count, its item version (the class
//    version of its element type) and its elements;
//  - on reading, a vector (or a list of the XML files, ArchiveCollections.h)
//    grows only as its elements are actually read, so a count that the file
//    cannot back never makes the reader allocate it.
//
// A persisted class names its bases first (base-object wrapper, named after
// the base: "C_GenericDatabaseObjectC_PVModule", "C_PhysicalElement", ...),
// then its members ("m_" + PascalCase), in one serialize function that serves
// both directions and both archive kinds.

#include "foundation/ArchiveCollections.h"
#include "foundation/C_CheckedXmlIArchive.h"
#include "foundation/portable_binary_iarchive.h"
#include "foundation/portable_binary_oarchive.h"

#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/collection_size_type.hpp>
#include <boost/serialization/item_version_type.hpp>
#include <boost/serialization/level.hpp>
#include <boost/serialization/map.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/tracking.hpp>
#include <boost/serialization/utility.hpp>
#include <boost/serialization/vector.hpp>
#include <boost/serialization/version.hpp>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

BOOST_CLASS_IMPLEMENTATION(std::vector<double>, boost::serialization::object_serializable)
BOOST_CLASS_IMPLEMENTATION(std::vector<unsigned int>, boost::serialization::object_serializable)

namespace boost
{
namespace archive
{
namespace layout_detail
{
// At most this many elements are reserved before they are read.
const std::size_t RESERVE_LIMIT = 4096;
// Raw blocks are read in pieces of at most this many bytes.
const std::size_t RAW_CHUNK = 64 * 1024;

// The n elements of a vector of objects whose head was read, each read in
// place at the end of the vector (an element that fails to read is taken off
// again); at most reserveLimit of them are reserved beforehand.
template <class Archive, class U, class A>
void loadObjectElements(Archive& ar, std::vector<U, A>& t, std::size_t n, std::size_t reserveLimit)
{
    t.clear();
    t.reserve(std::min(n, reserveLimit));
    for (std::size_t i = 0; i < n; ++i)
    {
        t.emplace_back();
        try
        {
            ar >> boost::serialization::make_nvp("item", t.back());
        }
        catch (...)
        {
            t.pop_back();
            throw;
        }
    }
}

// A vector of objects: count, item version, then the elements.
template <class Archive, class U, class A>
void loadObjectVector(Archive& ar, std::vector<U, A>& t)
{
    const std::size_t n = loadObjectsHead(ar);
    loadObjectElements(ar, t, n, RESERVE_LIMIT);
}

// A raw block of n values of type V, read in pieces.
template <class V, class A>
void loadRawBlock(portable_binary_iarchive& ar, std::vector<V, A>& t)
{
    boost::serialization::collection_size_type count;
    ar >> boost::serialization::make_nvp("count", count);
    boost::serialization::item_version_type itemVersion(0);
    ar >> boost::serialization::make_nvp("item_version", itemVersion);
    const std::size_t n = count;
    ar.checkAvailable(n, sizeof(V));
    std::vector<V, A> values;
    const std::size_t perChunk = RAW_CHUNK / sizeof(V);
    std::size_t done = 0;
    while (done < n)
    {
        const std::size_t piece = std::min(perChunk, n - done);
        values.resize(done + piece);
        ar.load_binary(&values[done], piece * sizeof(V));
        done += piece;
    }
    t.swap(values);
}

template <class V, class A>
void saveRawBlock(portable_binary_oarchive& ar, const std::vector<V, A>& t)
{
    const boost::serialization::collection_size_type count(t.size());
    ar << boost::serialization::make_nvp("count", count);
    const boost::serialization::item_version_type itemVersion(0);
    ar << boost::serialization::make_nvp("item_version", itemVersion);
    if (!t.empty())
        ar.save_binary(t.data(), t.size() * sizeof(V));
}

#if !(defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__)
#error "The raw value blocks of the portable binary archive are little-endian machine bytes."
#endif
} // namespace layout_detail

// Found by argument-dependent lookup from the serialization library's
// split_free(); more specialized than the library's own vector overloads.

template <class A>
void save(portable_binary_oarchive& ar, const std::vector<double, A>& t, const unsigned int)
{
    layout_detail::saveRawBlock(ar, t);
}
template <class A>
void save(portable_binary_oarchive& ar, const std::vector<unsigned int, A>& t, const unsigned int)
{
    layout_detail::saveRawBlock(ar, t);
}
template <class A>
void load(portable_binary_iarchive& ar, std::vector<double, A>& t, const unsigned int)
{
    // A raw block bypasses the archive's check of every number read.
    layout_detail::loadRawBlock(ar, t);
    for (double& value : t)
        portable_binary_iarchive::checkFinite(value);
}
template <class A>
void load(portable_binary_iarchive& ar, std::vector<unsigned int, A>& t, const unsigned int)
{
    layout_detail::loadRawBlock(ar, t);
}

template <class U, class A>
void load(portable_binary_iarchive& ar, std::vector<U, A>& t, const unsigned int)
{
    layout_detail::loadObjectVector(ar, t);
}
template <class U, class A>
void load(xml_iarchive& ar, std::vector<U, A>& t, const unsigned int)
{
    layout_detail::loadObjectVector(ar, t);
}
template <class U, class A>
void load(C_CheckedXmlIArchive& ar, std::vector<U, A>& t, const unsigned int)
{
    layout_detail::loadObjectVector(ar, t);
}

// std::vector<bool> keeps the library's own layout.
template <class A>
void load(portable_binary_iarchive& ar, std::vector<bool, A>& t, const unsigned int version)
{
    boost::serialization::load(ar, t, version);
}
template <class A>
void load(xml_iarchive& ar, std::vector<bool, A>& t, const unsigned int version)
{
    boost::serialization::load(ar, t, version);
}
template <class A>
void load(C_CheckedXmlIArchive& ar, std::vector<bool, A>& t, const unsigned int version)
{
    boost::serialization::load(ar, t, version);
}
} // namespace archive
} // namespace boost
