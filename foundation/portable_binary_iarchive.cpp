/*
 * Decodes the portable binary format straight from a stream buffer. Both constructors run init,
 * which must consume the header first, because its flags byte sets the byte order of the integers
 * that follow. Integers, counts, ids and versions go through load_impl, which reads a size byte
 * and then the magnitude with load_binary; that takes bytes held ready or falls back on
 * loadFromStream. Texts also pass checkAvailable, so that a damaged length can fail before much
 * storage is taken.
 */
#include "foundation/portable_binary_iarchive.h"

#include "foundation/C_CaracterSetConversions.h"
#include "foundation/C_ImplausibleValue.h"
#include "foundation/LostCharacters.h"

#include <boost/serialization/extended_type_info.hpp>
#include <boost/serialization/throw_exception.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include <boost/archive/impl/archive_serializer_map.ipp>
#include <boost/archive/impl/basic_binary_iprimitive.ipp>

namespace boost
{
namespace archive
{
namespace
{
// Strings and raw blocks are read in pieces of this size, so that storage
// follows the bytes really present.
const std::size_t READ_CHUNK = 64 * 1024;

void throwInputStreamError()
{
    boost::serialization::throw_exception(archive_exception(archive_exception::input_stream_error));
}

} // namespace

// Reads go to the buffer of the stream, not through the stream itself, so they leave its eof and
// fail bits alone; the buffer must outlive the archive.
portable_binary_iarchive::portable_binary_iarchive(std::istream& is, unsigned int flags)
    : primitive_base_t(*is.rdbuf(), 0 != (flags & no_codecvt)), archive_base_t(flags), m_flags(0)
{
    init(flags);
}

portable_binary_iarchive::portable_binary_iarchive(std::basic_streambuf<char, std::char_traits<char>>& sb,
                                                   unsigned int flags)
    : primitive_base_t(sb, 0 != (flags & no_codecvt)), archive_base_t(flags), m_flags(0)
{
    init(flags);
}

portable_binary_iarchive::~portable_binary_iarchive() = default;

void portable_binary_iarchive::init(unsigned int flags)
{
    // The byte order is still unknown while the header is read. That does no harm: the signature's
    // length and the version each fit one magnitude byte, which reads the same in either order.
    m_flags = 0;
    if (0 == (flags & no_header))
    {
        std::string signature;
        load(signature);
        if (signature != std::string(BOOST_ARCHIVE_SIGNATURE()))
            boost::serialization::throw_exception(archive_exception(archive_exception::invalid_signature));
        const std::uint32_t fileVersion = loadUnsigned32();
        const unsigned int ownVersion =
            static_cast<unsigned char>(static_cast<unsigned int>(BOOST_ARCHIVE_VERSION()));
        // Archives of an older or equal library version are accepted; only a newer one is refused.
        if (fileVersion > ownVersion)
            boost::serialization::throw_exception(archive_exception(archive_exception::unsupported_version));
    }
    unsigned char flagsByte = 0;
    load_binary(&flagsByte, 1);
    // A stored byte of 0x40 becomes 0x4000, the endian_big bit that load_impl tests; without that
    // bit integers are read least significant byte first.
    m_flags = static_cast<unsigned int>(flagsByte) << 8;
}

void portable_binary_iarchive::loadFromStream(void* address, std::size_t count)
{
    // C_ReadyBytes::take declines a count of zero, so empty reads arrive here and must succeed
    // without touching address.
    if (count == 0)
        return;
    const std::streamsize got = m_sb.sgetn(static_cast<char*>(address), static_cast<std::streamsize>(count));
    if (got != static_cast<std::streamsize>(count))
        throwInputStreamError();
}

void portable_binary_iarchive::load_impl(std::int64_t& value, char maxsize)
{
    value = 0;
    signed char size = 0;
    load_binary(&size, 1);
    if (size == 0)
        return;
    const bool negative = size < 0;
    // Widened to int before the sign is turned, so that a size byte of -128 gives 128 and is then
    // refused.
    const int n = negative ? -static_cast<int>(size) : static_cast<int>(size);
    // This test also keeps the read inside bytes, so maxsize must not exceed 8.
    if (n > maxsize)
        boost::serialization::throw_exception(portable_binary_iarchive_exception());
    unsigned char bytes[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    load_binary(bytes, static_cast<std::size_t>(n));
    if (m_flags & endian_big)
        std::reverse(bytes, bytes + n);
    // Zero-extended: the size byte alone carries the sign.
    std::uint64_t magnitude = 0;
    // Builds the number from the most significant byte down: size 2 with bytes 0x2C 0x01 gives
    // 0x01, then 0x012C, which is 300. A size byte of 0xFE (-2) with the same bytes gives -300.
    for (int i = n - 1; i >= 0; --i)
        magnitude = (magnitude << 8) | bytes[i];
    // Negating in unsigned arithmetic avoids signed overflow for the magnitude of INT64_MIN.
    value = negative ? static_cast<std::int64_t>(~magnitude + 1u) : static_cast<std::int64_t>(magnitude);
}

// Four magnitude bytes cover the whole unsigned range: 4294967295 passes through the 64-bit value
// without loss.
std::uint32_t portable_binary_iarchive::loadUnsigned32()
{
    std::int64_t value = 0;
    load_impl(value, 4);
    return static_cast<std::uint32_t>(value);
}

// Finds the length by seeking to the end and back.
std::streamsize portable_binary_iarchive::remainingBytes()
{
    // Only buffers that are known to seek without side effects are asked.
    std::streambuf* sb = &m_sb;
    if (dynamic_cast<std::filebuf*>(sb) == nullptr && dynamic_cast<std::stringbuf*>(sb) == nullptr)
        return -1;
    const std::streampos here = sb->pubseekoff(0, std::ios_base::cur, std::ios_base::in);
    if (here == std::streampos(std::streamoff(-1)))
        return -1;
    const std::streampos end = sb->pubseekoff(0, std::ios_base::end, std::ios_base::in);
    // The read position is restored before end is judged, so that a failed seek to the end does
    // not stop the return to it.
    sb->pubseekpos(here, std::ios_base::in);
    if (end == std::streampos(std::streamoff(-1)) || end < here)
        return -1;
    return static_cast<std::streamsize>(end - here);
}

void portable_binary_iarchive::checkAvailable(std::uint64_t count, std::size_t itemSize)
{
    // Small amounts need no check: storage grows by READ_CHUNK at most before
    // the bytes are there. Larger ones are checked when the stream can tell.
    if (count == 0 || itemSize == 0 || count <= READ_CHUNK / itemSize)
        return;
    const std::streamsize remaining = remainingBytes();
    if (remaining < 0)
        return;
    // Dividing avoids the overflow that count times itemSize could cause. With 79999 bytes left,
    // 10000 items of 8 bytes fail, as only 9999 fit; with 80000 they pass.
    if (count > static_cast<std::uint64_t>(remaining) / itemSize)
        throwInputStreamError();
}

void portable_binary_iarchive::load(bool& t)
{
    std::int64_t value = 0;
    load_impl(value, 1);
    t = value != 0;
}

void portable_binary_iarchive::refuseNotFinite(double value)
{
    std::ostringstream text;
    text << "a number read is not finite (" << value << ")";
    throw C_ImplausibleValue(text.str());
}

void portable_binary_iarchive::load(float& t)
{
    // Raw bytes in the machine's own order: the endian_big flag concerns integers only.
    load_binary(&t, sizeof(t));
    // No file of the system stores a float: one that is not finite is refused
    // as a number that no check takes in hand.
    if (!std::isfinite(t))
        refuseNotFinite(t);
}

// Reads into a local text first, so that t keeps its old content if the stream ends early.
void portable_binary_iarchive::load(std::string& t)
{
    const std::uint32_t length = loadUnsigned32();
    checkAvailable(length, 1);
    std::string text;
    std::size_t done = 0;
    // A length of 150000 is read in pieces of 65536, 65536 and 18928 bytes; a length of 0 skips
    // the loop and leaves the text empty.
    while (done < length)
    {
        const std::size_t piece = std::min<std::size_t>(READ_CHUNK, length - done);
        text.resize(done + piece);
        load_binary(&text[done], piece);
        done += piece;
    }
    // The texts of the system's files are Windows-1252: a character that the
    // texts cannot keep (a control character, written by a damaged file or
    // before such characters were refused) is read as "?", as the XML reader
    // reads it, and told by the reader of the file (LostCharacters).
    std::vector<unsigned int> lacking;
    t = C_CaracterSetConversions::keptWindows1252(text, &lacking);
    LostCharacters::lost(lacking, t);
}

void portable_binary_iarchive::load(version_type& t) { t = version_type(loadUnsigned32()); }

void portable_binary_iarchive::load(object_id_type& t) { t = object_id_type(loadUnsigned32()); }

void portable_binary_iarchive::load(object_reference_type& t)
{
    t = object_reference_type(object_id_type(loadUnsigned32()));
}

// The id stays signed, because the library marks a null pointer with class id -1, stored as size
// byte 0xFF and magnitude 1.
void portable_binary_iarchive::load(class_id_type& t)
{
    std::int64_t value = 0;
    load_impl(value, 4);
    t = class_id_type(static_cast<int>(value));
}

void portable_binary_iarchive::load(class_id_reference_type& t)
{
    std::int64_t value = 0;
    load_impl(value, 4);
    t = class_id_reference_type(class_id_type(static_cast<int>(value)));
}

void portable_binary_iarchive::load(tracking_type& t)
{
    // One magnitude byte at most; a value other than 0 counts as tracked.
    std::int64_t value = 0;
    load_impl(value, 1);
    t = tracking_type(value != 0);
}

void portable_binary_iarchive::load(library_version_type& t)
{
    const std::uint32_t value = loadUnsigned32();
    t = library_version_type(static_cast<std::uint16_t>(value));
}

void portable_binary_iarchive::load(boost::serialization::collection_size_type& t)
{
    t = boost::serialization::collection_size_type(loadUnsigned32());
}

void portable_binary_iarchive::load(boost::serialization::item_version_type& t)
{
    t = boost::serialization::item_version_type(loadUnsigned32());
}

void portable_binary_iarchive::load_override(class_name_type& t)
{
    const std::uint32_t length = loadUnsigned32();
    // The name goes into the fixed array of class_name_type, so the limit leaves one place for the
    // closing null character. The bytes are taken raw, without the character replacement of the
    // string load.
    if (length > BOOST_SERIALIZATION_MAX_KEY_SIZE - 1)
        boost::serialization::throw_exception(archive_exception(archive_exception::invalid_class_name));
    load_binary(t.t, length);
    t.t[length] = '\0';
}

namespace detail
{
// The library's template bodies come from the .ipp files included above; these instantiations
// provide their code for this archive type to the rest of the program.
template class archive_serializer_map<portable_binary_iarchive>;
}
template class basic_binary_iprimitive<portable_binary_iarchive, char, std::char_traits<char>>;
} // namespace archive
} // namespace boost
