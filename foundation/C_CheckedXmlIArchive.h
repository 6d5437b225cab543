#pragma once
// The XML input archive of every reader of the system. It reads the
// boost.serialization XML form exactly as boost::archive::xml_iarchive does
// (same header, elements, attributes and library version). Its texts are the
// system's (Windows-1252 inside), read from the UTF-8 that C_Utf8XmlOArchive
// writes and from the Windows-1252 bytes of Boost's own archive (Texts);
// a reader of local texts (paths) takes them as written. And it differs from
// the library's archive where a damaged file could harm the program:
//  - the closing </boost_serialization> tag is read by finish(), which raises
//    the archive's "input stream error" when it is cut or garbled; the
//    library's archive reads it in its destructor, where any error ends the
//    program;
//  - an end tag is compared with the expected element name as a whole; the
//    library's comparison reads past the end of the expected name when the
//    tag is longer;
//  - a stream error carries no system error text: errno is stale there;
//  - a number that is not finite is read from the library's own text of it,
//    and refused unless the reader passes it on to the check of its field;
//  - a number written with an exponent ("1e300") keeps its text while a
//    reader of files reads the file (WrittenNumbers), so that a message
//    quotes it as written;
//  - a number written as a text that is no number ("abc", "344,95",
//    nothing), and a whole number (a count, a code, a flag) written as a text
//    that is no whole number ("12.5", "nan"), are refused, unless the reader
//    passes them on, with their text, to the check of their field;
//  - the class and object identities of pointers are checked before the
//    library uses them: the library indexes its tables with them unchecked,
//    and takes a class of another hierarchy for the pointer's own. A pointer
//    names a class already announced through a pointer or the next one (a new
//    class name is announced once), of the pointer's type or derived from it,
//    and refers only to an object that was itself read through a pointer of
//    the same class. Every class read through a pointer in the system's files
//    carries class information, so the classes announced in the file are all
//    the classes the library counts. A pointer declared as a pointer to a
//    concrete class gives that class its id before its tag is read, and the
//    file then names the class by that id alone: the archive learns the
//    class from the library's registration.

#include <boost/archive/xml_iarchive.hpp>
#include <boost/serialization/extended_type_info.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/singleton.hpp>
#include <boost/serialization/type_info_implementation.hpp>

#include <deque>
#include <istream>
#include <map>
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
    // How the texts of a file are taken.
    enum class Texts
    {
        // Texts of the system, Windows-1252 inside: a file whose bytes are
        // valid UTF-8 throughout (as C_Utf8XmlOArchive writes it, or another
        // program) is read from UTF-8, any other as Windows-1252 bytes (as
        // Boost's own archive writes them). One file has one encoding. A stream
        // that cannot be looked through before it is read (a pipe) is judged
        // text by text.
        SYSTEM_TEXTS,
        // Byte for byte, but the control characters: local texts (the paths
        // of the preferences and of the Earth model), which the library's
        // archive writes as they are.
        AS_WRITTEN
    };

    // Reads the archive header; a header that is not valid raises the
    // archive's exception.
    explicit C_CheckedXmlIArchive(std::istream& is, Texts texts = Texts::SYSTEM_TEXTS);
    ~C_CheckedXmlIArchive() override;

    // Reads the closing tag of the archive, after the last item.
    void finish();

    // Called by the serialization library around every named item.
    void load_start(const char* name);
    void load_end(const char* name);

    // Called by the serialization library for what the file says of classes
    // and objects.
    template <class T> void load_override(T& t) { Base::load_override(t); }
    // A named item: while it is read, the type of the pointer it is (none
    // when it is not a pointer) is known.
    template <class T> void load_override(const boost::serialization::nvp<T>& t)
    {
        const PointerTypeScope scope(*this, nullptr);
        Base::load_override(t);
    }
    template <class P> void load_override(const boost::serialization::nvp<P*>& t)
    {
        typedef typename boost::serialization::type_info_implementation<P>::type TypeInfo;
        const PointerTypeScope scope(*this, &boost::serialization::singleton<TypeInfo>::get_const_instance());
        Base::load_override(t);
    }
    void load_override(boost::archive::class_id_type& t);
    void load_override(boost::archive::class_id_optional_type& t);
    void load_override(boost::archive::class_name_type& t);
    void load_override(boost::archive::object_id_type& t);

    // Called by the serialization library when it gives a class its id:
    // before a pointer declared as a pointer to a concrete class is read, and
    // before an object is read directly.
    void register_basic_serializer(const boost::archive::detail::basic_iserializer& bis);
    void load_object(void* t, const boost::archive::detail::basic_iserializer& bis);

protected:
    using Base::load;
    // A text, in the form the archive's Texts make it. A text of the system
    // holds only characters its texts keep: any other (a letter Windows-1252
    // lacks, a control character that XML 1.0 cannot hold, written raw or as
    // a reference) is read as "?" and told (LostCharacters). A local text
    // keeps its letters as written, and its control characters are read as
    // "?" and told the same way.
    void load(std::string& s);
    // A number as the library reads it; the library's own texts of a number
    // that is not finite ("nan", "-nan", "inf", "-inf"), which it writes but
    // cannot read back, are read as such and then refused, unless a reader of
    // files passes them on to the check of their field
    // (ToleratedValues::C_Tolerance).
    void load(double& t);
    void load(float& t);
    // A whole number as the library reads it, from its text up to the next
    // tag: every text the library reads to a number of the type reads to the
    // same number here. Any other text is refused as the library refuses it,
    // unless a reader of files passes it on to the check of its field
    // (ToleratedValues::admitWholeText, admitWholeTextAt).
    void load(bool& t);
    void load(short& t);
    void load(unsigned short& t);
    void load(int& t);
    void load(unsigned int& t);
    void load(long& t);
    void load(unsigned long& t);
    void load(long long& t);
    void load(unsigned long long& t);

private:
    // A whole number of a type narrower than 64 signed bits (or unsigned),
    // whose text that is no whole number is passed on at its address.
    template <class T> void loadWhole(T& t);

    // Sets the type of the pointer being read for its lifetime.
    class PointerTypeScope
    {
    public:
        PointerTypeScope(C_CheckedXmlIArchive& archive, const boost::serialization::extended_type_info* type)
            : m_Archive(archive), m_Outer(archive.m_PointerType)
        {
            archive.m_PointerType = type;
        }
        ~PointerTypeScope() { m_Archive.m_PointerType = m_Outer; }
        PointerTypeScope(const PointerTypeScope&) = delete;
        PointerTypeScope& operator=(const PointerTypeScope&) = delete;

    private:
        C_CheckedXmlIArchive& m_Archive;
        const boost::serialization::extended_type_info* m_Outer;
    };

    struct ObjectRead
    {
        bool m_ThroughPointer;
        int m_ClassId;
    };

    // How the texts read are taken: as written, from Windows-1252, from
    // UTF-8, or each as the encoding its own bytes are valid in.
    enum class TextsRead
    {
        AS_WRITTEN,
        FROM_WINDOWS1252,
        FROM_UTF8,
        EACH_AS_ITS_BYTES
    };
    // The form of a file of system texts, from the bytes of the stream that
    // are still to be read (which the stream gives again afterwards).
    static TextsRead systemTextsOf(std::istream& is);
    const TextsRead m_Texts;

    unsigned int m_Depth;
    // Classes announced so far, and the names of the classes of pointers.
    int m_ClassCount;
    std::set<std::string> m_ClassNames;
    // Class of the pointer being read; none (-1) outside a pointer's tag.
    int m_PointerClassId;
    // Type of the named pointer being read; null outside one.
    const boost::serialization::extended_type_info* m_PointerType;
    // The class of every class id announced through a pointer (null: a class
    // the program does not know).
    std::map<int, const boost::serialization::extended_type_info*> m_PointerClasses;
    // Classes the library has given an id, and those of them that the file
    // has not announced yet, in the order of their ids.
    std::set<const boost::serialization::extended_type_info*> m_RegisteredClasses;
    std::deque<const boost::serialization::extended_type_info*> m_UnannouncedClasses;
    // Throws unless the pointer being read may hold an object of that class.
    void checkPointerClass(const boost::serialization::extended_type_info* type) const;
    // Every tracked object read, in the order of the file's object numbers.
    std::vector<ObjectRead> m_Objects;
};

BOOST_SERIALIZATION_REGISTER_ARCHIVE(C_CheckedXmlIArchive)
