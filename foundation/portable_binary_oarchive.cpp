/*
 * Encodes values into the portable binary format on a stream buffer. The constructors set m_flags
 * before init writes the header, since the header's own integers already use the chosen byte
 * order. Integers and string lengths pass through save_impl, which hands a size byte and magnitude
 * to save_binary in one call.
 */
#include "foundation/portable_binary_oarchive.h"

#include <boost/serialization/throw_exception.hpp>

#include <algorithm>

#include <boost/archive/impl/archive_serializer_map.ipp>
#include <boost/archive/impl/basic_binary_oprimitive.ipp>

namespace boost
{
namespace archive
{
portable_binary_oarchive::portable_binary_oarchive(std::ostream& os, unsigned int flags)
    : primitive_base_t(*os.rdbuf(), 0 != (flags & no_codecvt)),
      archive_base_t(flags),
      m_flags(flags & (endian_big | endian_little))
{
    init(flags);
}

portable_binary_oarchive::portable_binary_oarchive(std::basic_streambuf<char, std::char_traits<char>>& sb,
                                                   unsigned int flags)
    : primitive_base_t(sb, 0 != (flags & no_codecvt)),
      archive_base_t(flags),
      m_flags(flags & (endian_big | endian_little))
{
    init(flags);
}

portable_binary_oarchive::~portable_binary_oarchive() = default;

void portable_binary_oarchive::init(unsigned int flags)
{
    // Both endianness bits together contradict each other and are refused before a byte is
    // written; neither bit means little-endian.
    if (m_flags == (endian_big | endian_little))
        boost::serialization::throw_exception(portable_binary_oarchive_exception());
    if (0 == (flags & no_header))
    {
        const std::string signature(BOOST_ARCHIVE_SIGNATURE());
        save(signature);
        // The library version goes out as an unsigned 8-bit value.
        save_impl(static_cast<unsigned char>(static_cast<unsigned int>(BOOST_ARCHIVE_VERSION())), 4);
    }
    const unsigned char flagsByte = static_cast<unsigned char>(m_flags >> 8);
    save_binary(&flagsByte, 1);
}

void portable_binary_oarchive::save_binary(const void* address, std::size_t count)
{
    primitive_base_t::save_binary(address, count);
}

void portable_binary_oarchive::save_impl(std::int64_t value, char /*maxsize*/)
{
    // Zero has no magnitude bytes: the size byte 0 is the whole item, and the reader stops there
    // too.
    if (value == 0)
    {
        const unsigned char zero = 0;
        save_binary(&zero, 1);
        return;
    }
    const bool negative = value < 0;
    // The magnitude of INT64_MIN does not fit a signed 64-bit value: work unsigned.
    const std::uint64_t magnitude = negative ? (~static_cast<std::uint64_t>(value) + 1u)
                                             : static_cast<std::uint64_t>(value);
    // One size byte and at most eight magnitude bytes.
    unsigned char bytes[9];
    int n = 0;
    std::uint64_t rest = magnitude;
    // Peels off the lowest byte each time, so leading zero bytes are never stored: 300 gives 0x2C,
    // 0x01 and n = 2.
    while (rest != 0)
    {
        bytes[1 + n] = static_cast<unsigned char>(rest & 0xFFu);
        rest >>= 8;
        ++n;
    }
    // The size byte holds the sign in two's complement: for -300 it is 0x100 - 2 = 0xFE, and the
    // item is FE 2C 01.
    bytes[0] = static_cast<unsigned char>(negative ? (0x100 - n) : n);
    // Only the magnitude is reversed, giving FE 01 2C; the size byte must stay first, as the
    // reader needs it to know how much follows.
    if (m_flags & endian_big)
        std::reverse(bytes + 1, bytes + 1 + n);
    save_binary(bytes, static_cast<std::size_t>(n) + 1);
}

void portable_binary_oarchive::save(const std::string& t)
{
    save_impl(static_cast<std::int64_t>(t.size()), 4);
    save_binary(t.data(), t.size());
}

// Written as a string, length first, which is the form the reader's load_override for class names
// expects.
void portable_binary_oarchive::save_override(const class_name_type& t)
{
    const std::string name(t);
    save(name);
}

namespace detail
{
template class archive_serializer_map<portable_binary_oarchive>;
}
template class basic_binary_oprimitive<portable_binary_oarchive, char, std::char_traits<char>>;
} // namespace archive
} // namespace boost
