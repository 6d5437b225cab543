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
// The archive writes its header, its closing tag and its escaped texts
// itself, while it is whole: the library's archive writes its closing tag
// from the destructor of its base, when the archive it calls back is already
// gone, and its escaping iterator steps a null pointer past each character it
// leaves as it is.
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
    // Writes the archive header.
    explicit C_Utf8XmlOArchive(std::ostream& os);
    // Writes the closing tag, unless the archive goes because an exception
    // leaves the scope that holds it: the document then stays unfinished, as
    // the library's archive leaves it, so that no reader takes it for whole.
    ~C_Utf8XmlOArchive() override;

protected:
    using Base::save;
    // A text of the system, in UTF-8, escaped.
    void save(const std::string& s);
    // An element name, an attribute's text: escaped, bytes as they are.
    void save(const char* s);

private:
    // Writes the bytes, each of the five characters XML reserves as its
    // entity ("&lt;", "&gt;", "&amp;", "&quot;", "&apos;"), and each control
    // character that XML 1.0 cannot hold, which no text of the system holds
    // (C_CaracterSetConversions::textsKeep), as "?": whatever text reaches
    // the archive, the document stays well-formed.
    void saveEscaped(const char* begin, const char* end);
};

BOOST_SERIALIZATION_REGISTER_ARCHIVE(C_Utf8XmlOArchive)
