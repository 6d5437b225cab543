#pragma once
// The XML input archive of every reader of the system. It reads the
// boost.serialization XML form exactly as boost::archive::xml_iarchive does
// (same header, elements, attributes and library version), with three
// differences that keep a damaged file from harming the program:
//  - the closing </boost_serialization> tag is read by finish(), which raises
//    the archive's "input stream error" when it is cut or garbled; the
//    library's archive reads it in its destructor, where any error ends the
//    program;
//  - an end tag is compared with the expected element name as a whole; the
//    library's comparison reads past the end of the expected name when the
//    tag is longer;
//  - a stream error carries no system error text: errno is stale there;
//  - the class and object identities of pointers are checked before the
//    library uses them: the library indexes its tables with them unchecked.
//    A pointer names a class already announced or the next one (a new class
//    name is announced once), and refers only to an object that was itself
//    read through a pointer of the same class. Every class read through a
//    pointer in the system's files carries class information, so the classes
//    announced in the file are all the classes the library counts.

#include <boost/archive/xml_iarchive.hpp>

#include <istream>
#include <set>
#include <string>
#include <vector>

class C_CheckedXmlIArchive : public boost::archive::xml_iarchive_impl<C_CheckedXmlIArchive>
{
    typedef boost::archive::xml_iarchive_impl<C_CheckedXmlIArchive> Base;
    friend class boost::archive::detail::interface_iarchive<C_CheckedXmlIArchive>;
    friend class boost::archive::basic_xml_iarchive<C_CheckedXmlIArchive>;
    friend class boost::archive::load_access;

public:
    // Reads the archive header; a header that is not valid raises the
    // archive's exception.
    explicit C_CheckedXmlIArchive(std::istream& is);
    ~C_CheckedXmlIArchive() override;

    // Reads the closing tag of the archive, after the last item.
    void finish();

    // Called by the serialization library around every named item.
    void load_start(const char* name);
    void load_end(const char* name);

    // Called by the serialization library for what the file says of classes
    // and objects.
    template <class T> void load_override(T& t) { Base::load_override(t); }
    void load_override(boost::archive::class_id_type& t);
    void load_override(boost::archive::class_id_optional_type& t);
    void load_override(boost::archive::class_name_type& t);
    void load_override(boost::archive::object_id_type& t);

protected:
    using Base::load;
    void load(std::string& s);

private:
    struct ObjectRead
    {
        bool m_ThroughPointer;
        int m_ClassId;
    };

    unsigned int m_Depth;
    // Classes announced so far, and the names of the classes of pointers.
    int m_ClassCount;
    std::set<std::string> m_ClassNames;
    // Class of the pointer being read; none (-1) outside a pointer's tag.
    int m_PointerClassId;
    // Every tracked object read, in the order of the file's object numbers.
    std::vector<ObjectRead> m_Objects;
};

BOOST_SERIALIZATION_REGISTER_ARCHIVE(C_CheckedXmlIArchive)
