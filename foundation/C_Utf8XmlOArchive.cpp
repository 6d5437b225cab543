#include "foundation/C_Utf8XmlOArchive.h"

#include "foundation/C_CaracterSetConversions.h"

// The library's templates, instantiated for this archive.
#include <boost/archive/impl/archive_serializer_map.ipp>
#include <boost/archive/impl/basic_xml_oarchive.ipp>
#include <boost/archive/impl/xml_oarchive_impl.ipp>

namespace boost
{
namespace archive
{
template class detail::archive_serializer_map<C_Utf8XmlOArchive>;
template class basic_xml_oarchive<C_Utf8XmlOArchive>;
template class xml_oarchive_impl<C_Utf8XmlOArchive>;
} // namespace archive
} // namespace boost

C_Utf8XmlOArchive::C_Utf8XmlOArchive(std::ostream& os) : Base(os, 0) { init(); }

C_Utf8XmlOArchive::~C_Utf8XmlOArchive() {}

void C_Utf8XmlOArchive::save(const std::string& s) { Base::save(C_CaracterSetConversions::windows1252ToUtf8(s)); }
