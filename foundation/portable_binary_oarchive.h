#pragma once
// Writer of the portable binary archive, the binary format of project files,
// binary object files and bundles.
//
// Every integer item is written as a "portable integer": one size byte n
// (signed), then |n| magnitude bytes, the absolute value without leading zero
// bytes, least significant first in a little-endian archive (most significant
// first in a big-endian one); a negative n means a negative value and 0 alone
// stands for the value 0. Doubles are written as their 8 raw IEEE 754 bytes,
// strings as their length (a portable integer) followed by their bytes.
// The header holds the library signature (a string), the library version (a
// portable integer) and one raw flags byte: the endianness bits shifted right
// by 8 (0x00 for the program's little-endian archives).

#include "foundation/portable_binary_oarchive_exception.h"

#include <boost/archive/basic_archive.hpp>
#include <boost/archive/basic_binary_oprimitive.hpp>
#include <boost/archive/detail/common_oarchive.hpp>
#include <boost/archive/detail/register_archive.hpp>
#include <boost/serialization/collection_size_type.hpp>
#include <boost/serialization/item_version_type.hpp>
#include <boost/serialization/string.hpp>

#include <cstdint>
#include <ostream>
#include <string>
#include <type_traits>

namespace boost
{
namespace archive
{
class portable_binary_oarchive
    : public basic_binary_oprimitive<portable_binary_oarchive, char, std::char_traits<char>>,
      public detail::common_oarchive<portable_binary_oarchive>
{
public:
    typedef basic_binary_oprimitive<portable_binary_oarchive, char, std::char_traits<char>> primitive_base_t;
    typedef detail::common_oarchive<portable_binary_oarchive> archive_base_t;

    // Endianness bits of the flags word (beside the library's own flags:
    // 1 = no header, 2 = no codecvt).
    static constexpr unsigned int endian_big = 0x4000;
    static constexpr unsigned int endian_little = 0x8000;

    // Writes the header at once. The program always passes 0: header written,
    // little-endian archive.
    explicit portable_binary_oarchive(std::ostream& os, unsigned int flags = 0);
    portable_binary_oarchive(std::basic_streambuf<char, std::char_traits<char>>& sb, unsigned int flags);
    ~portable_binary_oarchive() override;

    // One portable integer; maxsize (the width of the source type) plays no
    // part in writing.
    void save_impl(std::int64_t value, char maxsize);

    // Raw bytes, all of them or an "output stream error".
    void save_binary(const void* address, std::size_t count);

    // Per-type encodings called by the serialization library.
    template <class T>
    typename std::enable_if<std::is_integral<T>::value || std::is_enum<T>::value>::type save(const T& t)
    {
        save_impl(static_cast<std::int64_t>(t), static_cast<char>(sizeof(T)));
    }
    void save(const bool t) { save_impl(t ? 1 : 0, 1); }
    void save(const char t) { save_binary(&t, 1); }
    void save(const signed char t) { save_binary(&t, 1); }
    void save(const unsigned char t) { save_binary(&t, 1); }
    void save(const double& t) { save_binary(&t, sizeof(t)); }
    void save(const float& t) { save_binary(&t, sizeof(t)); }
    void save(const std::string& t);
    void save(const version_type& t) { save_impl(static_cast<std::uint32_t>(t), 4); }
    void save(const object_id_type& t) { save_impl(static_cast<std::uint32_t>(t), 4); }
    void save(const object_reference_type& t) { save_impl(static_cast<std::uint32_t>(t), 4); }
    void save(const class_id_type& t) { save_impl(static_cast<int>(t), 4); }
    void save(const class_id_reference_type& t) { save_impl(static_cast<int>(t), 4); }
    void save(const tracking_type& t) { save_impl(t.t ? 1 : 0, 1); }
    void save(const library_version_type& t) { save_impl(static_cast<std::uint16_t>(t), 4); }
    void save(const boost::serialization::collection_size_type& t)
    {
        save_impl(static_cast<std::int64_t>(static_cast<std::size_t>(t)), 4);
    }
    void save(const boost::serialization::item_version_type& t)
    {
        save_impl(static_cast<unsigned int>(t), 4);
    }

    // Archive interface items.
    template <class T>
    void save_override(T& t)
    {
        archive_base_t::save_override(t);
    }
    void save_override(const class_name_type& t);
    void save_override(const class_id_optional_type&) {} // nothing is written

    unsigned int flags() const { return m_flags; }

private:
    void init(unsigned int flags);

    unsigned int m_flags; // only the two endianness bits
};
} // namespace archive
} // namespace boost

BOOST_SERIALIZATION_REGISTER_ARCHIVE(boost::archive::portable_binary_oarchive)

// Layout overloads of the collections (raw blocks, counts): every user of the
// archive gets them.
#include "foundation/ArchiveLayout.h"
