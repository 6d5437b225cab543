#pragma once
// Reader of the portable binary archive (see portable_binary_oarchive.h for
// the byte format).
//
// Every integer is read as a portable integer into a 64-bit value; a size
// byte announcing more magnitude bytes than the destination type holds (4 for
// 32-bit items, counts and versions, 1 for bool and the tracking flag) raises
// "integer cannot be represented". The byte order of the integers comes from
// the flags byte of the file's header. A read that gets fewer bytes than asked
// raises the library's stream error. Counts and lengths are checked against
// the bytes left in the stream when that is known, and storage grows only as
// the data is actually read, so a damaged file never makes the reader
// allocate what the file cannot hold.
//
// Every text read keeps only the characters that the system's texts keep
// (C_CaracterSetConversions::textsKeep): each other one is read as "?", so
// that no text the model holds carries a character that its screens, files
// and report cannot keep. So for every reader of the archive: the files of
// the catalogue (object files, bundles), which tell the file and the
// characters (LostCharacters, in the scope their reader opens), and the
// messages of the network connections (C_MessageStreams), whose texts are
// kept the same way, nothing being told outside such a scope. A text is read
// into a buffer of its own, then copied into its destination as kept: each
// text is copied once more than a read straight into its destination would,
// a cost the load of a bundle pays once per text
// (bench/CatalogueBundleBench.cpp measures the whole load).

#include "foundation/ToleratedValues.h"
#include "foundation/portable_binary_iarchive_exception.h"

#include <boost/archive/basic_archive.hpp>
#include <boost/archive/basic_binary_iprimitive.hpp>
#include <boost/archive/detail/common_iarchive.hpp>
#include <boost/archive/detail/register_archive.hpp>
#include <boost/serialization/collection_size_type.hpp>
#include <boost/serialization/item_version_type.hpp>
#include <boost/serialization/string.hpp>

#include <climits>
#include <cstdint>
#include <cstring>
#include <istream>
#include <streambuf>
#include <string>
#include <type_traits>

namespace boost
{
namespace archive
{
class portable_binary_iarchive
    : public basic_binary_iprimitive<portable_binary_iarchive, char, std::char_traits<char>>,
      public detail::common_iarchive<portable_binary_iarchive>
{
public:
    typedef basic_binary_iprimitive<portable_binary_iarchive, char, std::char_traits<char>> primitive_base_t;
    typedef detail::common_iarchive<portable_binary_iarchive> archive_base_t;

    static constexpr unsigned int endian_big = 0x4000;

    // Reads and checks the header at once. Of the flags only "no header" (1)
    // and "no codecvt" (2) are used; the byte order comes from the file.
    explicit portable_binary_iarchive(std::istream& is, unsigned int flags = 0);
    portable_binary_iarchive(std::basic_streambuf<char, std::char_traits<char>>& sb, unsigned int flags);
    ~portable_binary_iarchive() override;

    // One portable integer of at most maxsize magnitude bytes.
    void load_impl(std::int64_t& value, char maxsize);

    // Exactly count raw bytes, or an "input stream error". The few bytes of
    // one item (a number, a size byte) are taken at once from the bytes the
    // stream holds ready, without a call into the stream for each item.
    void load_binary(void* address, std::size_t count)
    {
        if (!C_ReadyBytes::take(m_sb, address, count))
            loadFromStream(address, count);
    }

    // Bytes left in the stream, or -1 when the stream cannot tell (a
    // decompressing stream, for instance).
    std::streamsize remainingBytes();

    // Fails with an "input stream error" when the stream is known to hold
    // fewer than count items of itemSize bytes.
    void checkAvailable(std::uint64_t count, std::size_t itemSize);
    // Refuses (C_ImplausibleValue) a number read that is not finite, unless
    // a reader of files passes it on to the check of its field
    // (ToleratedValues::C_Tolerance), the number then holding its ticket.
    static void checkFinite(double& value)
    {
        if (!ToleratedValues::admit(value))
            refuseNotFinite(value);
    }
    [[noreturn]] static void refuseNotFinite(double value);

    // Per-type decodings called by the serialization library.
    template <class T>
    typename std::enable_if<std::is_integral<T>::value>::type load(T& t)
    {
        std::int64_t value = 0;
        load_impl(value, static_cast<char>(sizeof(T)));
        t = static_cast<T>(value);
    }
    template <class T>
    typename std::enable_if<std::is_enum<T>::value>::type load(T& t)
    {
        std::int64_t value = 0;
        load_impl(value, static_cast<char>(sizeof(T)));
        t = static_cast<T>(value);
    }
    void load(bool& t);
    void load(char& t) { load_binary(&t, 1); }
    void load(signed char& t) { load_binary(&t, 1); }
    void load(unsigned char& t) { load_binary(&t, 1); }
    // A number that is not finite (NaN, infinity) is refused (checkFinite):
    // no value of the system's files is one, and the model cannot compute
    // with it.
    void load(double& t)
    {
        load_binary(&t, sizeof(t));
        checkFinite(t);
    }
    void load(float& t);
    // A text of the system (Windows-1252), read into a buffer of its own and
    // copied into t as kept: a character that the texts cannot keep
    // (C_CaracterSetConversions::textsKeep) is read as "?" and told
    // (LostCharacters), as the XML reader does; a network message's text too,
    // told to no one.
    void load(std::string& t);
    void load(version_type& t);
    void load(object_id_type& t);
    void load(object_reference_type& t);
    void load(class_id_type& t);
    void load(class_id_reference_type& t);
    void load(tracking_type& t);
    void load(library_version_type& t);
    void load(boost::serialization::collection_size_type& t);
    void load(boost::serialization::item_version_type& t);

    // Archive interface items.
    template <class T>
    void load_override(T& t)
    {
        archive_base_t::load_override(t);
    }
    void load_override(class_name_type& t);
    void load_override(class_id_optional_type&) {} // nothing is stored

    unsigned int flags() const { return m_flags; }

private:
    // The bytes a stream holds ready in its get area, reached from outside
    // the stream.
    struct C_ReadyBytes : std::streambuf
    {
        static bool take(std::streambuf& stream, void* address, std::size_t count)
        {
            char* const next = (stream.*&C_ReadyBytes::gptr)();
            char* const end = (stream.*&C_ReadyBytes::egptr)();
            if (count == 0 || next == nullptr || static_cast<std::size_t>(end - next) < count ||
                count > static_cast<std::size_t>(INT_MAX))
                return false;
            std::memcpy(address, next, count);
            (stream.*&C_ReadyBytes::gbump)(static_cast<int>(count));
            return true;
        }
    };
    // load_binary through the stream's own read.
    void loadFromStream(void* address, std::size_t count);
    void init(unsigned int flags);
    std::uint32_t loadUnsigned32();

    unsigned int m_flags; // the file's flags byte shifted left by 8
};
} // namespace archive
} // namespace boost

BOOST_SERIALIZATION_REGISTER_ARCHIVE(boost::archive::portable_binary_iarchive)

#include "foundation/ArchiveLayout.h"
