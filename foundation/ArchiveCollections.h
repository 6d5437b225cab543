#pragma once
// How a collection of objects is read from an archive: its count, its item
// version, then its elements, each read in place at the end of the collection
// as it comes, so that a count the file cannot back never makes the reader
// allocate it. The serialization library reads a list by making all the
// elements its count announces before reading the first one; the overloads
// here replace that for the XML archives. This header brings in no other
// archive, so a source that serializes only to XML (the Earth model file)
// can include it without instantiating its classes for the binary archives.

#include "foundation/C_CheckedXmlIArchive.h"

#include <boost/archive/xml_iarchive.hpp>
#include <boost/serialization/collection_size_type.hpp>
#include <boost/serialization/item_version_type.hpp>
#include <boost/serialization/library_version_type.hpp>
#include <boost/serialization/nvp.hpp>

#include <cstddef>
#include <list>

namespace boost
{
namespace archive
{
namespace layout_detail
{
template <class Archive>
bool readsItemVersion(Archive& ar)
{
    return boost::serialization::library_version_type(3) < ar.get_library_version();
}

// The head of a collection of objects: its count and its item version. The count
// is returned as the file gives it, not yet backed by the elements: a reader
// reserves at most RESERVE_LIMIT (ArchiveLayout.h) on its word.
template <class Archive>
std::size_t loadObjectsHead(Archive& ar)
{
    boost::serialization::collection_size_type count;
    ar >> boost::serialization::make_nvp("count", count);
    boost::serialization::item_version_type itemVersion(0);
    if (readsItemVersion(ar))
        ar >> boost::serialization::make_nvp("item_version", itemVersion);
    return count;
}

// A list of objects whose elements are each read in place at the end of the
// list. An element that fails to read stays in the list, as the library
// leaves it: an owning pointer there holds the object the library made for it
// (the library does not free it), which the list's owner then deletes.
template <class Archive, class U, class A>
void loadObjectList(Archive& ar, std::list<U, A>& t)
{
    const std::size_t n = loadObjectsHead(ar);
    t.clear();
    for (std::size_t i = 0; i < n; ++i)
    {
        t.emplace_back();
        ar >> boost::serialization::make_nvp("item", t.back());
    }
}
} // namespace layout_detail

// Found by argument-dependent lookup from the serialization library's
// split_free(); more specialized than the library's own list overload.
template <class U, class A>
void load(xml_iarchive& ar, std::list<U, A>& t, const unsigned int)
{
    layout_detail::loadObjectList(ar, t);
}
template <class U, class A>
void load(C_CheckedXmlIArchive& ar, std::list<U, A>& t, const unsigned int)
{
    layout_detail::loadObjectList(ar, t);
}
} // namespace archive
} // namespace boost
