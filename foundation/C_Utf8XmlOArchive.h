#pragma once
// The XML output archive of the system's own files (catalogue object files,
// label files and lists). It writes the boost.serialization XML form exactly
// as boost::archive::xml_oarchive does (same header, elements, attributes,
// escapes and library version), its texts in UTF-8, the encoding its header
// declares: the texts of the system are Windows-1252 inside, and the
// library's archive writes their bytes as they are, which no XML reader takes
// for the UTF-8 the header names. C_CheckedXmlIArchive reads them back
// (C_CheckedXmlIArchive::Texts::SYSTEM_TEXTS).
//
// Files whose texts are local text already (paths, in the preferences and
// the Earth model) keep the library's archive.

#include <boost/archive/xml_oarchive.hpp>

#include <ostream>
#include <string>

class C_Utf8XmlOArchive : public boost::archive::xml_oarchive_impl<C_Utf8XmlOArchive>
{
    typedef boost::archive::xml_oarchive_impl<C_Utf8XmlOArchive> Base;
    friend class boost::archive::detail::interface_oarchive<C_Utf8XmlOArchive>;
    friend class boost::archive::basic_xml_oarchive<C_Utf8XmlOArchive>;
    friend class boost::archive::save_access;

public:
    // Writes the archive header; the closing tag is written when the archive
    // goes.
    explicit C_Utf8XmlOArchive(std::ostream& os);
    ~C_Utf8XmlOArchive() override;

protected:
    using Base::save;
    // A text of the system, in UTF-8.
    void save(const std::string& s);
};

BOOST_SERIALIZATION_REGISTER_ARCHIVE(C_Utf8XmlOArchive)
