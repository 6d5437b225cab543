#include "foundation/C_CheckedXmlIArchive.h"

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/detail/basic_iserializer.hpp>
#include <boost/archive/xml_archive_exception.hpp>
#include <boost/serialization/void_cast.hpp>

#include "foundation/C_CaracterSetConversions.h"
#include "foundation/LostCharacters.h"
#include "foundation/ToleratedValues.h"
#include "foundation/WrittenNumbers.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <sstream>

// The library's templates, instantiated for this archive.
#include <boost/archive/impl/archive_serializer_map.ipp>
#include <boost/archive/impl/basic_xml_iarchive.ipp>
#include <boost/archive/impl/xml_iarchive_impl.ipp>

namespace boost
{
namespace archive
{
template class detail::archive_serializer_map<C_CheckedXmlIArchive>;
template class basic_xml_iarchive<C_CheckedXmlIArchive>;
template class xml_iarchive_impl<C_CheckedXmlIArchive>;
} // namespace archive
} // namespace boost

namespace
{
typedef boost::archive::archive_exception ArchiveError;

// Runs a step of the grammar; a stream error it raises loses its system text.
template <class Step> auto withoutSystemText(Step step) -> decltype(step())
{
    try
    {
        return step();
    }
    catch (const ArchiveError& e)
    {
        if (e.code == ArchiveError::input_stream_error)
            throw ArchiveError(ArchiveError::input_stream_error);
        throw;
    }
}

void streamError() { throw ArchiveError(ArchiveError::input_stream_error); }

const int NO_POINTER = -1;
} // namespace

// The library's archive is built without its header (no_header), so that its
// destructor leaves the closing tag alone; the header is read here instead.
C_CheckedXmlIArchive::C_CheckedXmlIArchive(std::istream& is, Texts texts)
    : Base(is, boost::archive::no_header),
      m_Texts(texts == Texts::AS_WRITTEN ? TextsRead::AS_WRITTEN : systemTextsOf(is)), m_Depth(0), m_ClassCount(0),
      m_PointerClassId(NO_POINTER), m_PointerType(nullptr)
{
    withoutSystemText([this] { init(); });
}

C_CheckedXmlIArchive::TextsRead C_CheckedXmlIArchive::systemTextsOf(std::istream& is)
{
    std::streambuf* const buffer = is.rdbuf();
    const std::streampos start =
        buffer ? buffer->pubseekoff(0, std::ios::cur, std::ios::in) : std::streampos(std::streamoff(-1));
    if (start == std::streampos(std::streamoff(-1)))
        return TextsRead::EACH_AS_ITS_BYTES;
    std::string bytes;
    char chunk[16384];
    for (std::streamsize read; (read = buffer->sgetn(chunk, sizeof chunk)) > 0;)
        bytes.append(chunk, static_cast<std::size_t>(read));
    if (buffer->pubseekpos(start, std::ios::in) != start)
        streamError();
    return C_CaracterSetConversions::isUtf8Text(bytes) ? TextsRead::FROM_UTF8 : TextsRead::FROM_WINDOWS1252;
}

C_CheckedXmlIArchive::~C_CheckedXmlIArchive() {}

void C_CheckedXmlIArchive::finish()
{
    if (!withoutSystemText([this] { return gimpl->windup(is); }) ||
        gimpl->rv.object_name != "boost_serialization")
        streamError();
}

void C_CheckedXmlIArchive::load_start(const char* name)
{
    if (!name)
        return;
    if (!withoutSystemText([this] { return gimpl->parse_start_tag(is); }))
        streamError();
    ++m_Depth;
    // A named item ends the identities of the pointer read before it.
    m_PointerClassId = NO_POINTER;
}

void C_CheckedXmlIArchive::load_end(const char* name)
{
    if (!name)
        return;
    if (!withoutSystemText([this] { return gimpl->parse_end_tag(is); }))
        streamError();
    // The outermost element's name is not checked, as in the library.
    if (0 == --m_Depth)
        return;
    if (gimpl->rv.object_name != name)
        throw boost::archive::xml_archive_exception(boost::archive::xml_archive_exception::xml_archive_tag_mismatch,
                                                    name);
}

void C_CheckedXmlIArchive::load(std::string& s)
{
    withoutSystemText([this, &s] { Base::load(s); });
    // A character that the system's texts cannot hold is kept as "?", and
    // told by the reader of the file (LostCharacters). A local text (UTF-8)
    // keeps the bytes of its letters, every one of them from 0x80 on: only
    // its control characters, the same bytes in UTF-8 as in Windows-1252,
    // become "?"; it is told as a text of the system.
    std::vector<unsigned int> lacking;
    if (m_Texts == TextsRead::FROM_UTF8 ||
        (m_Texts == TextsRead::EACH_AS_ITS_BYTES && C_CaracterSetConversions::isUtf8Text(s)))
        s = C_CaracterSetConversions::utf8ToWindows1252(s, &lacking);
    else
        s = C_CaracterSetConversions::keptWindows1252(s, &lacking);
    if (lacking.empty())
        return;
    LostCharacters::lost(lacking,
                         m_Texts == TextsRead::AS_WRITTEN ? C_CaracterSetConversions::utf8ToWindows1252(s) : s);
}

namespace
{
// The text of an element up to the next tag, without the spaces around it.
std::string textUpToTag(std::istream& is)
{
    std::string text;
    is >> std::ws;
    for (int c = is.peek(); c != std::char_traits<char>::eof() && c != '<'; c = is.peek())
        text += static_cast<char>(is.get());
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    return text;
}

// The number written as text, up to the next tag: a finite number in the C
// locale, or the library's text of a number that is not finite. Anything
// else ("abc", "344,95", nothing) is a text that is no number, passed on as
// such, with its text, when a reader passes on numbers that are not finite.
// A number that no reader passes on is a stream error, as the library's own
// reading makes it.
double numberOfText(std::istream& is, std::string* written = nullptr)
{
    const std::string text = textUpToTag(is);
    if (written != nullptr)
        *written = text;
    double value = 0.0;
    std::string sign;
    std::string word = text;
    if (!word.empty() && (word[0] == '-' || word[0] == '+'))
    {
        sign = word.substr(0, 1);
        word.erase(0, 1);
    }
    if (word == "nan" || word == "inf")
    {
        value = word == "nan" ? std::numeric_limits<double>::quiet_NaN() : std::numeric_limits<double>::infinity();
        if (sign == "-")
            value = -value;
        if (!ToleratedValues::admit(value))
            streamError();
        return value;
    }
    std::istringstream number(text);
    number.imbue(std::locale::classic());
    if (text.empty() || !(number >> value) || number.peek() != std::char_traits<char>::eof())
    {
        if (!ToleratedValues::admitText(value, text))
            streamError();
    }
    return value;
}
} // namespace

void C_CheckedXmlIArchive::load(double& t)
{
    std::string text;
    t = withoutSystemText([this, &text] { return numberOfText(is, &text); });
    // A message about the value quotes it as the file writes it.
    if (std::isfinite(t))
        WrittenNumbers::read(&t, t, text);
}

void C_CheckedXmlIArchive::load(float& t)
{
    const double value = withoutSystemText([this] { return numberOfText(is); });
    // A finite number beyond a float's reach, as the library refuses it.
    if (std::isfinite(value) && !std::isfinite(static_cast<float>(value)))
        streamError();
    t = static_cast<float>(value);
}

namespace
{
// Whether text is the whole of a number of type T in the C locale, as the
// library's archive reads it (a sign, decimal digits; "0" or "1" for a flag),
// value then holding it.
template <class T> bool wholeOfText(const std::string& text, T& value)
{
    if (text.empty())
        return false;
    std::istringstream number(text);
    number.imbue(std::locale::classic());
    T read{};
    if (!(number >> std::noboolalpha >> read) || number.peek() != std::char_traits<char>::eof())
        return false;
    value = read;
    return true;
}

// A 64-bit signed whole number, its text that is no whole number passed on
// in its value.
std::int64_t wholeOfText64(std::istream& is)
{
    const std::string text = textUpToTag(is);
    std::int64_t value = 0;
    if (!wholeOfText(text, value) && !ToleratedValues::admitWholeText(value, text))
        streamError();
    return value;
}
} // namespace

template <class T> void C_CheckedXmlIArchive::loadWhole(T& t)
{
    withoutSystemText([this, &t] {
        const std::string text = textUpToTag(is);
        if (wholeOfText(text, t))
        {
            ToleratedValues::readWholeAt(&t);
            return;
        }
        if (!ToleratedValues::admitWholeTextAt(&t, text))
            streamError();
        t = T();
    });
}

void C_CheckedXmlIArchive::load(bool& t) { loadWhole(t); }
void C_CheckedXmlIArchive::load(short& t) { loadWhole(t); }
void C_CheckedXmlIArchive::load(unsigned short& t) { loadWhole(t); }
void C_CheckedXmlIArchive::load(int& t) { loadWhole(t); }
void C_CheckedXmlIArchive::load(unsigned int& t) { loadWhole(t); }
void C_CheckedXmlIArchive::load(unsigned long& t) { loadWhole(t); }
void C_CheckedXmlIArchive::load(unsigned long long& t) { loadWhole(t); }

void C_CheckedXmlIArchive::load(long& t)
{
    static_assert(sizeof(long) == sizeof(std::int64_t), "a long carries a ticket as a 64-bit number");
    t = static_cast<long>(withoutSystemText([this] { return wholeOfText64(is); }));
}

void C_CheckedXmlIArchive::load(long long& t)
{
    t = static_cast<long long>(withoutSystemText([this] { return wholeOfText64(is); }));
}

void C_CheckedXmlIArchive::load_override(boost::archive::class_id_type& t)
{
    // Only a pointer reads a class id.
    Base::load_override(t);
    if (t == BOOST_SERIALIZATION_NULL_POINTER_TAG)
        return;
    const int id = t;
    if (id < 0 || id > m_ClassCount)
        throw ArchiveError(ArchiveError::unregistered_class, "class id out of sequence");
    if (id < m_ClassCount)
    {
        // A class met before: it must have come through a pointer.
        const auto known = m_PointerClasses.find(id);
        if (known == m_PointerClasses.end())
            throw ArchiveError(ArchiveError::unregistered_class, "pointer to a class not read through a pointer");
        checkPointerClass(known->second);
    }
    else if (!m_UnannouncedClasses.empty())
    {
        // The library gave this id to a class before any tag named it: no
        // name follows.
        m_PointerClasses[id] = m_UnannouncedClasses.front();
        m_UnannouncedClasses.pop_front();
        checkPointerClass(m_PointerClasses[id]);
    }
    else
        m_PointerClasses[id] = nullptr; // its name, when it has one, follows
    m_PointerClassId = id;
}

void C_CheckedXmlIArchive::register_basic_serializer(const boost::archive::detail::basic_iserializer& bis)
{
    // A class the library has no id for yet gets the next one here.
    if (m_RegisteredClasses.insert(&bis.get_eti()).second)
        m_UnannouncedClasses.push_back(&bis.get_eti());
    Base::register_basic_serializer(bis);
}

void C_CheckedXmlIArchive::load_object(void* t, const boost::archive::detail::basic_iserializer& bis)
{
    m_RegisteredClasses.insert(&bis.get_eti());
    Base::load_object(t, bis);
}

void C_CheckedXmlIArchive::checkPointerClass(const boost::serialization::extended_type_info* type) const
{
    if (!type || !m_PointerType)
        return;
    // The cast only computes an offset: any address other than null serves.
    static const char probe = 0;
    if (!boost::serialization::void_upcast(*type, *m_PointerType, &probe))
        throw ArchiveError(ArchiveError::unregistered_cast, "pointer to an object of another hierarchy");
}

void C_CheckedXmlIArchive::load_override(boost::archive::class_id_optional_type& t)
{
    // Read once for every class the library registers, when it first meets it.
    Base::load_override(t);
    ++m_ClassCount;
}

void C_CheckedXmlIArchive::load_override(boost::archive::class_name_type& t)
{
    // Read for a new class of a pointer: a class announced twice would be
    // registered under two ids.
    Base::load_override(t);
    if (!m_ClassNames.insert(std::string(t)).second)
        throw ArchiveError(ArchiveError::invalid_class_name, "class announced twice");
    const boost::serialization::extended_type_info* const type = boost::serialization::extended_type_info::find(t);
    checkPointerClass(type);
    if (type)
        m_RegisteredClasses.insert(type);
    m_PointerClasses[m_PointerClassId] = type;
}

void C_CheckedXmlIArchive::load_override(boost::archive::object_id_type& t)
{
    Base::load_override(t);
    const unsigned int id = t;
    const bool throughPointer = m_PointerClassId != NO_POINTER;
    if (id >= m_Objects.size())
    {
        m_Objects.push_back(ObjectRead{throughPointer, m_PointerClassId});
        return;
    }
    // A reference to an object read before.
    const ObjectRead& object = m_Objects[id];
    if (throughPointer && (!object.m_ThroughPointer || object.m_ClassId != m_PointerClassId))
        throw ArchiveError(ArchiveError::pointer_conflict, "pointer to an object of another kind");
}
