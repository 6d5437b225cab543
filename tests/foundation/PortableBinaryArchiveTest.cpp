// Byte format of the portable binary archive: header, portable integers,
// doubles, strings, class names, and how reading fails.

#include "foundation/ArchiveLayout.h"
#include "foundation/LostCharacters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

using boost::archive::archive_exception;
using boost::archive::portable_binary_iarchive;
using boost::archive::portable_binary_iarchive_exception;
using boost::archive::portable_binary_oarchive;
using boost::archive::portable_binary_oarchive_exception;

namespace
{
const unsigned int NO_HEADER = boost::archive::no_header;
// The byte-order flags sit in the high byte of the flags word; shifted right by 8 they give the
// flags byte of the stream, 0x40 for big and 0x80 for little.
const unsigned int BIG = 0x4000;
const unsigned int LITTLE = 0x8000;

// Taking int lets values above 0x7F be written without a narrowing error, and push_back keeps zero
// bytes, which a C string literal would end on.
std::string bytes(std::initializer_list<int> list)
{
    std::string s;
    for (int b : list)
        s.push_back(static_cast<char>(b));
    return s;
}

// Boost 1.74: signature "serialization::archive" (22 bytes), library version 18.
std::string header()
{
    // 0x01 0x16 is a portable integer, one byte holding the length 22. The version follows in the
    // same form, 0x01 0x12 for 18, and the last byte holds the flags, here none.
    return bytes({0x01, 0x16}) + "serialization::archive" + bytes({0x01, 0x12, 0x00});
}

// Writes one value into a header-less archive of the given byte order and
// returns the bytes after the flags byte.
template <class T>
std::string write(const T& value, unsigned int order = LITTLE)
{
    std::ostringstream out(std::ios::binary);
    {
        // The inner scope destroys the archive before the stream is read, so the bytes are
        // complete by then.
        portable_binary_oarchive ar(out, NO_HEADER | order);
        ar << value;
    }
    // Even without a header the archive writes its flags byte, which is dropped here so that tests
    // compare the value's bytes alone.
    return out.str().substr(1);
}

// Reads one value from the given bytes preceded by a flags byte.
template <class T>
T read(const std::string& data, unsigned int order = LITTLE)
{
    // Rebuilds the flags byte that write() removed, since the reader takes its byte order from
    // there: 0x4000 >> 8 = 0x40.
    std::istringstream in(std::string(1, static_cast<char>(order >> 8)) + data, std::ios::binary);
    portable_binary_iarchive ar(in, NO_HEADER);
    T value{};
    ar >> value;
    return value;
}

struct IntegerCase
{
    // 64 bits are needed to hold both 4294967295 and -2147483648 in one table.
    std::int64_t value;
    std::string little;
    std::string big;
};

// The first byte is a signed count of magnitude bytes, negative for a negative value, and only the
// magnitude follows the byte order. For -256 the count is -2, stored as 0xFE, and the magnitude
// 256 is 00 01 in little-endian or 01 00 in big-endian. Leading zero bytes are dropped, so zero is
// a lone count of 0.
const IntegerCase kIntegers[] = {
    {0, bytes({0x00}), bytes({0x00})},
    {1, bytes({0x01, 0x01}), bytes({0x01, 0x01})},
    {255, bytes({0x01, 0xFF}), bytes({0x01, 0xFF})},
    {256, bytes({0x02, 0x00, 0x01}), bytes({0x02, 0x01, 0x00})},
    {1000, bytes({0x02, 0xE8, 0x03}), bytes({0x02, 0x03, 0xE8})},
    {65536, bytes({0x03, 0x00, 0x00, 0x01}), bytes({0x03, 0x01, 0x00, 0x00})},
    {4294967295LL, bytes({0x04, 0xFF, 0xFF, 0xFF, 0xFF}), bytes({0x04, 0xFF, 0xFF, 0xFF, 0xFF})},
    {-1, bytes({0xFF, 0x01}), bytes({0xFF, 0x01})},
    {-256, bytes({0xFE, 0x00, 0x01}), bytes({0xFE, 0x01, 0x00})},
    {-2147483648LL, bytes({0xFC, 0x00, 0x00, 0x00, 0x80}), bytes({0xFC, 0x80, 0x00, 0x00, 0x00})},
};

// Runs f and checks the code and text of the exception it throws. An exception of another type is
// not caught here and fails the calling test.
void expectArchiveError(const std::function<void()>& f, archive_exception::exception_code code,
                        const std::string& text)
{
    try
    {
        f();
        // ADD_FAILURE records the failure without throwing, so neither catch clause below is
        // entered by it.
        ADD_FAILURE() << "no exception, expected " << text;
    }
    catch (const portable_binary_iarchive_exception& e)
    {
        // The archive's own exception is caught ahead of the general one, because its message is
        // known in full and can be compared exactly.
        EXPECT_EQ(code, e.code);
        EXPECT_EQ(text, e.what());
    }
    catch (const archive_exception& e)
    {
        EXPECT_EQ(code, e.code);
        // Boost may add words around its message, so only the expected fragment is searched for.
        EXPECT_NE(std::string(e.what()).find(text), std::string::npos) << e.what();
    }
}
} // namespace

TEST(PortableBinaryArchive, IntegersFollowTheWorkedTable)
{
    for (const auto& c : kIntegers)
    {
        SCOPED_TRACE(c.value);
        // Negative values have no unsigned counterpart, so they are checked only as signed
        // integers below.
        if (c.value >= 0)
        {
            const auto u = static_cast<std::uint32_t>(c.value);
            EXPECT_EQ(c.little, write(u, LITTLE));
            EXPECT_EQ(c.big, write(u, BIG));
            EXPECT_EQ(u, read<std::uint32_t>(c.little, LITTLE));
            EXPECT_EQ(u, read<std::uint32_t>(c.big, BIG));
        }
        // Leaves out 4294967295, which does not fit a signed 32-bit integer; the negative values
        // in the table all do.
        if (c.value <= 2147483647LL)
        {
            const auto i = static_cast<std::int32_t>(c.value);
            EXPECT_EQ(c.little, write(i, LITTLE));
            EXPECT_EQ(c.big, write(i, BIG));
            EXPECT_EQ(i, read<std::int32_t>(c.little, LITTLE));
            EXPECT_EQ(i, read<std::int32_t>(c.big, BIG));
        }
    }
}

TEST(PortableBinaryArchive, WidthOfTheSourceTypeDoesNotMatter)
{
    // The count comes from the value and not from its type, so 1000 takes two bytes whether it is
    // held in 64 bits or 16.
    EXPECT_EQ(bytes({0x02, 0xE8, 0x03}), write(static_cast<std::int64_t>(1000)));
    EXPECT_EQ(bytes({0x02, 0xE8, 0x03}), write(static_cast<std::uint16_t>(1000)));
}

TEST(PortableBinaryArchive, ZeroIsOneByteAndConsumesNothingMore)
{
    // The first 0x00 is the flags byte, the second is the whole of a, and 0x01 0x07 is b. If a
    // zero took a further byte, b would come out wrong.
    std::istringstream in(bytes({0x00, 0x00, 0x01, 0x07}), std::ios::binary);
    portable_binary_iarchive ar(in, NO_HEADER);
    // Both start at 9 so that the zero expected in a must come from the read.
    std::uint32_t a = 9, b = 9;
    ar >> a >> b;
    EXPECT_EQ(0u, a);
    EXPECT_EQ(7u, b);
}

TEST(PortableBinaryArchive, MagnitudeBytesAreZeroExtended)
{
    // 0xFF is -1 as a signed char; extending its sign would give -1 here instead of 255.
    EXPECT_EQ(255, read<std::int32_t>(bytes({0x01, 0xFF})));
    // The two equal bytes play different parts: the first is the count -1, a negative value of one
    // byte, and the second is the magnitude 255.
    EXPECT_EQ(-255, read<std::int32_t>(bytes({0xFF, 0xFF})));
}

TEST(PortableBinaryArchive, SizeByteWiderThanTheDestinationIsRefused)
{
    // Counts of 5, -128 and -5 all exceed the four bytes of the destination. 0x80 is the extreme
    // case, the most negative count a byte can hold.
    const std::string tooWide[] = {
        bytes({0x05, 1, 2, 3, 4, 5}),
        bytes({0x80, 1, 2, 3, 4, 5, 6, 7, 8}),
        bytes({0xFB, 1, 2, 3, 4, 5}),
    };
    for (const auto& data : tooWide)
    {
        expectArchiveError([&] { read<std::uint32_t>(data); }, archive_exception::no_exception,
                           "integer cannot be represented");
        expectArchiveError([&] { read<std::int32_t>(data); }, archive_exception::no_exception,
                           "integer cannot be represented");
    }
}

TEST(PortableBinaryArchive, BoolIsAPortableIntegerOfOneByte)
{
    EXPECT_EQ(bytes({0x00}), write(false));
    EXPECT_EQ(bytes({0x01, 0x01}), write(true));
    // Reading accepts a magnitude other than 1: 5 also gives true.
    EXPECT_TRUE(read<bool>(bytes({0x01, 0x05})));
    EXPECT_FALSE(read<bool>(bytes({0x00})));
    // The value is 1, yet it is refused: the check is on the count, two bytes for a one-byte bool,
    // and not on the value.
    expectArchiveError([] { read<bool>(bytes({0x02, 0x01, 0x00})); }, archive_exception::no_exception,
                       "integer cannot be represented");
}

TEST(PortableBinaryArchive, DoublesAreRawLittleEndianInEitherOrder)
{
    // 1.0 is 0x3FF0000000000000 in IEEE 754, stored here with the lowest byte first.
    const std::string one = bytes({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F});
    EXPECT_EQ(one, write(1.0, LITTLE));
    // The big-endian flag changes integers only; a double keeps the same eight bytes.
    EXPECT_EQ(one, write(1.0, BIG));
    EXPECT_EQ(1.0, read<double>(one, BIG));
    EXPECT_EQ(-2.5, read<double>(write(-2.5)));
}

TEST(PortableBinaryArchive, StringsAreLengthThenBytes)
{
    // An empty string is just its length, and a zero length is a single byte.
    EXPECT_EQ(bytes({0x00}), write(std::string()));
    EXPECT_EQ(bytes({0x01, 0x03, 0x61, 0x62, 0x63}), write(std::string("abc")));
    EXPECT_EQ("abc", read<std::string>(bytes({0x01, 0x03, 0x61, 0x62, 0x63})));
    // These bytes are not valid UTF-8, so the round trip shows that strings are carried as plain
    // bytes without conversion.
    const std::string latin1("\xE9t\xE9\x80", 4);
    EXPECT_EQ(latin1, read<std::string>(write(latin1)));
}

// A text holding a control character that the texts cannot keep (NUL,
// U+0001, U+001F, as a damaged file or one another program wrote holds
// them) is read with "?" in its place, and the reading tells it
// (LostCharacters), as the XML reader does; the writer keeps writing the
// bytes it is given. The tab, the line ends and every byte from 0x20 on
// (Windows-1252 letters, 0x7F) are kept.
TEST(PortableBinaryArchive, AControlCharacterOfAFileIsReadAsAQuestionMarkAndTold)
{
    // The length is given explicitly and must match the number of bytes in the literal, nine here.
    const std::string kept("\t\r\n \x7F\x81\xE9\x80\xFF", 9);
    // The literal "\x01" "Eco" is split in two because a hex escape takes as many hex digits as
    // follow, and E and c are hex digits.
    const struct
    {
        const char* name;
        std::string written;
        std::string read;
        // Each distinct character is listed once: U+0001 occurs twice in the second case but
        // appears here a single time.
        std::vector<unsigned int> lost;
    } cases[] = {
        {"NUL", std::string("Eco\0nomie", 9), "Eco?nomie", {0x00}},
        {"U+0001 twice and U+001F", "\x01" "Eco\x1Fnomie\x01", "?Eco?nomie?", {0x01, 0x1F}},
        {"nothing lost", kept, kept, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string bytesWritten = write(c.written);
        // The text is the last thing written, so the tail of the output with the same length must
        // equal the input, control characters included.
        EXPECT_EQ(bytesWritten.substr(bytesWritten.size() - c.written.size()), c.written) << "written as given";
        // Opened after the writing and anew for each case, so it collects only what the read below
        // loses.
        const LostCharacters::C_Scope lost;
        EXPECT_EQ(read<std::string>(bytesWritten), c.read);
        EXPECT_EQ(lost.characters(), c.lost);
        // The text is reported as it was read, with the question marks already in place, and
        // nothing is reported when nothing was lost.
        EXPECT_EQ(lost.texts(), c.lost.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.read});
    }
    // Read outside any reader of files: kept as "?" all the same.
    EXPECT_EQ(read<std::string>(write(std::string("a\0b", 3))), "a?b");
}

TEST(PortableBinaryArchive, HeaderIsSignatureVersionAndFlags)
{
    std::ostringstream out(std::ios::binary);
    {
        portable_binary_oarchive ar(out);
    }
    EXPECT_EQ(header(), out.str());

    std::ostringstream big(std::ios::binary);
    {
        portable_binary_oarchive ar(big, BIG);
    }
    // Only the final flags byte differs from the default header; the signature and the version are
    // the same in both orders.
    EXPECT_EQ(header().substr(0, header().size() - 1) + bytes({0x40}), big.str());

    std::ostringstream bare(std::ios::binary);
    {
        portable_binary_oarchive ar(bare, NO_HEADER);
    }
    // NO_HEADER removes the signature and version but not the flags byte, which the reader still
    // needs for the byte order.
    EXPECT_EQ(bytes({0x00}), bare.str());
}

TEST(PortableBinaryArchive, BothEndiannessFlagsAreRefusedBeforeWriting)
{
    std::ostringstream out(std::ios::binary);
    try
    {
        portable_binary_oarchive ar(out, BIG | LITTLE);
        FAIL() << "no exception";
    }
    catch (const portable_binary_oarchive_exception& e)
    {
        EXPECT_STREQ("cannot be both big and little endian", e.what());
        EXPECT_EQ(0, static_cast<int>(e.code));
    }
    // The flags are checked before the header goes out, so a refused archive leaves the stream
    // untouched.
    EXPECT_TRUE(out.str().empty());
}

TEST(PortableBinaryArchive, ReaderTakesTheByteOrderFromTheFile)
{
    std::ostringstream out(std::ios::binary);
    {
        // Written big-endian while the reader below is given LITTLE: 1000 is stored as 02 03 E8
        // and would read as 0xE803 = 59395 if the reader followed its own flag.
        portable_binary_oarchive ar(out, BIG);
        const std::uint32_t u = 1000;
        const std::int32_t i = -256;
        const double d = 1.0;
        ar << u << i << d;
    }
    std::istringstream in(out.str(), std::ios::binary);
    portable_binary_iarchive ar(in, LITTLE); // the reader's own flags play no part
    std::uint32_t u = 0;
    std::int32_t i = 0;
    double d = 0;
    ar >> u >> i >> d;
    EXPECT_EQ(1000u, u);
    EXPECT_EQ(-256, i);
    EXPECT_EQ(1.0, d);
}

TEST(PortableBinaryArchive, HeaderChecks)
{
    const std::string signature = "serialization::archive";
    struct Case
    {
        const char* name;
        std::string data;
        bool accepted;
        // The code and the text are compared only for data that must be refused.
        archive_exception::exception_code code;
        const char* text;
    };
    // The library version is 18 (0x12): 17 is accepted as older and 19 refused as newer. The
    // signature must match in length as well as in content, so 0x17 announces 23 bytes with one
    // too many. A header cut short is a stream error, not a signature error.
    const Case cases[] = {
        {"current", header(), true, archive_exception::no_exception, ""},
        {"older version", bytes({0x01, 0x16}) + signature + bytes({0x01, 0x11, 0x00}), true,
         archive_exception::no_exception, ""},
        {"newer version", bytes({0x01, 0x16}) + signature + bytes({0x01, 0x13, 0x00}), false,
         archive_exception::unsupported_version, "unsupported version"},
        {"signature with an extra byte", bytes({0x01, 0x17}) + signature + "x" + bytes({0x01, 0x12, 0x00}), false,
         archive_exception::invalid_signature, "invalid signature"},
        {"other signature", bytes({0x01, 0x03}) + "abc" + bytes({0x01, 0x12, 0x00}), false,
         archive_exception::invalid_signature, "invalid signature"},
        {"missing flags byte", bytes({0x01, 0x16}) + signature + bytes({0x01, 0x12}), false,
         archive_exception::input_stream_error, "stream error"},
        {"empty file", "", false, archive_exception::input_stream_error, "stream error"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto open = [&] {
            std::istringstream in(c.data, std::ios::binary);
            // The constructor itself reads and checks the header, so nothing needs to be loaded to
            // provoke the exception.
            portable_binary_iarchive ar(in);
        };
        if (c.accepted)
            EXPECT_NO_THROW(open());
        else
            expectArchiveError(open, c.code, c.text);
    }
}

TEST(PortableBinaryArchive, TruncatedItemsAreStreamErrors)
{
    // Each item promises more than the stream holds: one of two magnitude bytes, one of three
    // characters, three of the eight bytes of a double.
    expectArchiveError([] { read<std::uint32_t>(bytes({0x02, 0xE8})); }, archive_exception::input_stream_error,
                       "stream error");
    expectArchiveError([] { read<std::string>(bytes({0x01, 0x03, 0x61})); }, archive_exception::input_stream_error,
                       "stream error");
    expectArchiveError([] { read<double>(bytes({0x00, 0x00, 0x00})); }, archive_exception::input_stream_error,
                       "stream error");
}

// The length bytes FF FF FF 7F are 0x7FFFFFFF = 2147483647 in little-endian. A damaged length like
// this must end in the same stream error as a short string.
TEST(PortableBinaryArchive, HugeStringLengthFailsWithoutAllocating)
{
    // 2 GiB announced, 3 bytes present.
    expectArchiveError([] { read<std::string>(bytes({0x04, 0xFF, 0xFF, 0xFF, 0x7F, 'a', 'b', 'c'})); },
                       archive_exception::input_stream_error, "stream error");
}

TEST(PortableBinaryArchive, ClassNames)
{
    std::ostringstream out(std::ios::binary);
    {
        portable_binary_oarchive ar(out, NO_HEADER);
        ar.save_override(boost::archive::class_name_type("abc"));
    }
    // After the flags byte a class name has the same form as a string: the length as a portable
    // integer, then the characters.
    EXPECT_EQ(bytes({0x00, 0x01, 0x03, 'a', 'b', 'c'}), out.str());

    char buffer[BOOST_SERIALIZATION_MAX_KEY_SIZE];
    {
        std::istringstream in(out.str(), std::ios::binary);
        portable_binary_iarchive ar(in, NO_HEADER);
        // The name object only refers to the buffer, so loading writes the characters and their
        // terminator straight into it; the buffer must outlive the object.
        boost::archive::class_name_type name(buffer);
        ar.load_override(name);
        EXPECT_STREQ("abc", buffer);
    }
    // The buffer holds 128 characters including the terminator, so 127 is the longest name that
    // fits and 128 is the first refused.
    const std::string long127(127, 'x');
    const std::string long128(128, 'x');
    {
        std::istringstream in(bytes({0x00, 0x01, 0x7F}) + long127, std::ios::binary);
        portable_binary_iarchive ar(in, NO_HEADER);
        boost::archive::class_name_type name(buffer);
        ar.load_override(name);
        EXPECT_EQ(long127, std::string(buffer));
    }
    expectArchiveError(
        [&] {
            // 0x80 is the magnitude here, not the count, so it means 128 and is not taken as
            // negative.
            std::istringstream in(bytes({0x00, 0x01, 0x80}) + long128, std::ios::binary);
            portable_binary_iarchive ar(in, NO_HEADER);
            boost::archive::class_name_type name(buffer);
            ar.load_override(name);
        },
        archive_exception::invalid_class_name, "class name too long");
}

TEST(PortableBinaryArchive, ArchiveInterfaceItems)
{
    std::ostringstream out(std::ios::binary);
    {
        portable_binary_oarchive ar(out, NO_HEADER);
        const boost::archive::version_type version(5);
        const boost::archive::object_id_type id(300);
        const boost::archive::class_id_type cid(-1);
        const boost::archive::class_id_optional_type optional(boost::archive::class_id_type(7));
        const boost::archive::tracking_type tracking(true);
        ar << version << id << cid << optional << tracking;
    }
    // After the flags byte come 01 05 for version 5, 02 2C 01 for id 300 (0x012C), FF 01 for class
    // id -1 and 01 01 for tracking. The optional class id leaves no bytes at all.
    EXPECT_EQ(bytes({0x00, 0x01, 0x05, 0x02, 0x2C, 0x01, 0xFF, 0x01, 0x01, 0x01}), out.str());

    std::istringstream in(out.str(), std::ios::binary);
    portable_binary_iarchive ar(in, NO_HEADER);
    boost::archive::version_type version;
    boost::archive::object_id_type id;
    boost::archive::class_id_type cid;
    boost::archive::class_id_optional_type optional(boost::archive::class_id_type(0));
    // Starts false so that the true checked at the end must come from the stream. It is read right
    // after the optional id, so it would also go wrong if that id consumed a byte.
    boost::archive::tracking_type tracking(false);
    ar >> version >> id >> cid >> optional >> tracking;
    EXPECT_EQ(5u, static_cast<unsigned int>(version));
    EXPECT_EQ(300u, static_cast<unsigned int>(id));
    EXPECT_EQ(-1, static_cast<int>(cid));
    EXPECT_TRUE(tracking.t);
}
