#include "foundation/C_Utf8XmlOArchive.h"

#include "foundation/C_CaracterSetConversions.h"

#include <boost/core/uncaught_exceptions.hpp>

#include <cstring>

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

// The base is told there is no header, so that neither it writes one nor its
// destructor the closing tag: both are written here.
C_Utf8XmlOArchive::C_Utf8XmlOArchive(std::ostream& os) : Base(os, boost::archive::no_header) { init(); }

C_Utf8XmlOArchive::~C_Utf8XmlOArchive()
{
    if (boost::core::uncaught_exceptions() == 0)
        windup();
}

void C_Utf8XmlOArchive::save(const std::string& s)
{
    const std::string utf8 = C_CaracterSetConversions::windows1252ToUtf8(s);
    saveEscaped(utf8.data(), utf8.data() + utf8.size());
}

void C_Utf8XmlOArchive::save(const char* s) { saveEscaped(s, s + std::strlen(s)); }

void C_Utf8XmlOArchive::saveEscaped(const char* begin, const char* end)
{
    const char* plain = begin;
    for (const char* c = begin; c != end; ++c)
    {
        const char* entity = nullptr;
        switch (*c)
        {
        case '<': entity = "&lt;"; break;
        case '>': entity = "&gt;"; break;
        case '&': entity = "&amp;"; break;
        case '"': entity = "&quot;"; break;
        case '\'': entity = "&apos;"; break;
        default:
            // A byte below 0x20 is that character in UTF-8 as in Windows-1252.
            if (static_cast<unsigned char>(*c) >= 0x20 ||
                C_CaracterSetConversions::textsKeep(static_cast<unsigned char>(*c)))
                continue;
            entity = "?";
            break;
        }
        os.write(plain, c - plain);
        os << entity;
        plain = c + 1;
    }
    os.write(plain, end - plain);
}
