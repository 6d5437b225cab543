// Item layout of persisted classes in portable binary archives: class
// preambles, raw value blocks, collections, maps, null pointers, and damaged
// counts.

#include "foundation/ArchiveLayout.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

using boost::archive::archive_exception;
using boost::archive::portable_binary_iarchive;
using boost::archive::portable_binary_oarchive;
using boost::serialization::make_nvp;

namespace
{
// Takes ints so that values such as 0xFF can be listed without a narrowing error; the cast then
// keeps the low eight bits. Bytes are appended one at a time, so zeros inside the list stay part
// of the string instead of ending it.
std::string bytes(std::initializer_list<int> list)
{
    std::string s;
    for (int b : list)
        s.push_back(static_cast<char>(b));
    return s;
}

// A base with version 0 and a derived class with version 1.
struct LayoutBase
{
    virtual ~LayoutBase() = default;
    std::string m_Name;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& make_nvp("m_Name", m_Name);
    }
};

// Saves its base part first, then its own field, and that order fixes the expected bytes below.
// The equality operator includes the inherited name, so comparing whole vectors after a load also
// checks the base part.
struct LayoutItem : LayoutBase
{
    unsigned int m_Count = 0;
    bool operator==(const LayoutItem& o) const { return m_Name == o.m_Name && m_Count == o.m_Count; }
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        // Going through base_object makes the base an object of its own in the archive, with its
        // own class preamble, instead of merging its name into the derived class.
        ar& make_nvp("LayoutBase", boost::serialization::base_object<LayoutBase>(*this));
        ar& make_nvp("m_Count", m_Count);
    }
};
} // namespace

// The macro specializes a Boost template, so it has to stand at global scope; this is why the
// unnamed namespace is closed here and reopened below. It must also come before the first code
// that serializes LayoutItem, or the version would not be picked up.
BOOST_CLASS_VERSION(LayoutItem, 1)

namespace
{
// Only ever saved through a pointer (a class saved through a pointer is
// tracked, so it is kept apart from the classes saved by value).
struct PointerTarget
{
    int m_Value = 0;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& make_nvp("m_Value", m_Value);
    }
};
} // namespace

namespace
{
// Serializes one value into a header-less archive; returns what follows the
// flags byte.
template <class T>
std::string save(const T& value)
{
    // The inner scope destroys the archive before the text is taken from the stream, so whatever
    // the archive still has to write is included.
    std::ostringstream out(std::ios::binary);
    {
        portable_binary_oarchive ar(out, boost::archive::no_header);
        ar << make_nvp("object", value);
    }
    return out.str().substr(1);
}

// Puts back the zero flags byte that save() strips, so expected strings can be used unchanged in
// both directions. The value is passed in by the caller and may already hold data, which lets
// tests check that loading replaces it.
template <class T>
void load(const std::string& data, T& value)
{
    std::istringstream in(bytes({0x00}) + data, std::ios::binary);
    portable_binary_iarchive ar(in, boost::archive::no_header);
    ar >> make_nvp("object", value);
}

// A stream buffer that cannot seek, as a decompressing stream.
class ForwardOnlyBuffer : public std::streambuf
{
public:
    // The get area is set over the buffer's own copy of the data, so the pointers stay valid as
    // long as the buffer does. With no seek or underflow override, the std::streambuf defaults
    // apply: seeking fails, and reading past the last byte gives end of file.
    explicit ForwardOnlyBuffer(const std::string& data) : m_Data(data)
    {
        setg(&m_Data[0], &m_Data[0], &m_Data[0] + m_Data.size());
    }

private:
    std::string m_Data;
};

template <class T>
void loadForwardOnly(const std::string& data, T& value)
{
    ForwardOnlyBuffer buffer(bytes({0x00}) + data);
    portable_binary_iarchive ar(buffer, boost::archive::no_header);
    ar >> make_nvp("object", value);
}
} // namespace

// Integers are written as a length byte followed by that many value bytes, so count 2 is 0x01,
// 0x02, while zero is the single byte 0x00. The doubles follow as eight little-endian bytes each:
// 1.0 is 0x3FF0000000000000 and so ends in 0xF0, 0x3F. No class preamble precedes the count.
TEST(ArchiveLayout, VectorOfDoublesIsCountItemVersionAndRawBlock)
{
    const std::vector<double> values{1.0, 100.0};
    const std::string expected =
        bytes({0x01, 0x02, 0x00, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0, 0, 0, 0, 0, 0, 0x59, 0x40});
    EXPECT_EQ(expected, save(values));
    // Starts with one element so that the comparison fails if loading appends instead of
    // replacing. The same vector, then holding two values, is reused for the empty case.
    std::vector<double> back{5.0};
    load(expected, back);
    EXPECT_EQ(values, back);

    EXPECT_EQ(bytes({0x00, 0x00}), save(std::vector<double>()));
    load(bytes({0x00, 0x00}), back);
    EXPECT_TRUE(back.empty());
}

TEST(ArchiveLayout, VectorOfUnsignedIsFourRawBytesPerValue)
{
    // The values need one, two and three significant bytes, yet each takes four: 70000 is
    // 0x00011170, stored as 0x70, 0x11, 0x01, 0. A lone unsigned field is stored differently, with
    // a length byte, as m_Count shows in the next test.
    const std::vector<unsigned int> values{1, 300, 70000};
    const std::string expected =
        bytes({0x01, 0x03, 0x00, 1, 0, 0, 0, 0x2C, 0x01, 0, 0, 0x70, 0x11, 0x01, 0});
    EXPECT_EQ(expected, save(values));
    std::vector<unsigned int> back;
    load(expected, back);
    EXPECT_EQ(values, back);
}

TEST(ArchiveLayout, ClassPreambleOnlyBeforeTheFirstObjectOfAClass)
{
    // Two items are the minimum that shows the preambles of LayoutItem and LayoutBase being
    // written once. The second item shrinks to three bytes: 0x00 for its empty name, then 0x01,
    // 0x02 for its count.
    std::vector<LayoutItem> items(2);
    items[0].m_Name = "A";
    items[0].m_Count = 1000;
    items[1].m_Name = "";
    items[1].m_Count = 2;
    const std::string expected = bytes({
        0x00, 0x00,             // std::vector<LayoutItem>: tracking, version 0
        0x01, 0x02,             // count 2
        0x01, 0x01,             // item version 1 (class version of LayoutItem)
        0x00, 0x01, 0x01,       // LayoutItem: tracking, version 1
        0x00, 0x00,             // LayoutBase: tracking, version 0
        0x01, 0x01, 'A',        // m_Name
        0x02, 0xE8, 0x03,       // m_Count
        0x00,                   // second item: m_Name, no preamble
        0x01, 0x02,             // m_Count
    });
    EXPECT_EQ(expected, save(items));
    std::vector<LayoutItem> back;
    load(expected, back);
    EXPECT_EQ(items, back);
}

TEST(ArchiveLayout, MapIsAVectorOfPairs)
{
    // The initializer lists key 2 first, but std::map iterates in key order, so the pair for -1
    // comes first in the bytes. Key and value are each eight raw bytes, and the pair preamble
    // appears before the first pair alone.
    const std::map<double, double> mask{{2.0, 1.0}, {-1.0, 0.0}};
    const std::string expected = bytes({
        0x00, 0x00,                                     // map preamble
        0x01, 0x02,                                     // count
        0x00,                                           // item version
        0x00, 0x00,                                     // pair preamble
        0, 0, 0, 0, 0, 0, 0xF0, 0xBF, 0, 0, 0, 0, 0, 0, 0, 0,   // -1 -> 0
        0, 0, 0, 0, 0, 0, 0x00, 0x40, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, // 2 -> 1
    });
    EXPECT_EQ(expected, save(mask));
    std::map<double, double> back;
    load(expected, back);
    EXPECT_EQ(mask, back);
}

TEST(ArchiveLayout, NestedVectorOfVectorsOfDoubles)
{
    // The outer vector holds class objects and gets a preamble; the inner vectors of doubles get
    // none. The empty one still takes two bytes, a zero count and a zero item version.
    const std::vector<std::vector<double>> table{{}, {1.0}};
    const std::string expected = bytes({
        0x00, 0x00,       // outer vector preamble
        0x01, 0x02, 0x00, // count 2, item version 0
        0x00, 0x00,       // first inner vector: empty, no preamble of its own
        0x01, 0x01, 0x00, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F,
    });
    EXPECT_EQ(expected, save(table));
    std::vector<std::vector<double>> back;
    load(expected, back);
    EXPECT_EQ(table, back);
}

TEST(ArchiveLayout, NullPointerIsClassIdMinusOne)
{
    PointerTarget* nothing = nullptr;
    // The length byte carries the sign: 0xFF is -1 as a signed byte, meaning one byte of a
    // negative number, and 0x01 is its magnitude.
    EXPECT_EQ(bytes({0xFF, 0x01}), save(nothing));
    // A non-null start value, never dereferenced, so that the null check proves that loading wrote
    // the pointer.
    PointerTarget* back = reinterpret_cast<PointerTarget*>(1);
    load(bytes({0xFF, 0x01}), back);
    EXPECT_EQ(nullptr, back);
}

TEST(ArchiveLayout, CountsBeyondTheDataFailCleanly)
{
    // 0x7FFFFFFF values announced, one present.
    const std::string hugeRaw = bytes({0x04, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F});
    // One complete item with an empty name and count 2 follows the announced count, so reading the
    // first item succeeds and the failure comes at the second.
    const std::string hugeObjects = bytes({0x00, 0x00, 0x04, 0xFF, 0xFF, 0xFF, 0x7F, 0x01, 0x01, 0x00, 0x01,
                                           0x01, 0x00, 0x00, 0x00, 0x01, 0x02});
    std::vector<double> doubles;
    std::vector<unsigned int> unsigneds;
    std::vector<LayoutItem> items;
    // Checks the error code as well as the exception type. Any other exception, such as
    // std::bad_alloc from reserving room for the announced count (about 16 GiB for the doubles),
    // passes through the handler and fails the test.
    const auto expectStreamError = [](const std::function<void()>& f) {
        try
        {
            f();
            ADD_FAILURE() << "no exception";
        }
        catch (const archive_exception& e)
        {
            EXPECT_EQ(archive_exception::input_stream_error, e.code) << e.what();
        }
    };
    expectStreamError([&] { load(hugeRaw, doubles); });
    // Read as unsigned values, the same eight data bytes hold two elements, still far short of the
    // count.
    expectStreamError([&] { load(hugeRaw, unsigneds); });
    // Repeats the checks on a stream that cannot seek, where the remaining size cannot be found by
    // jumping to the end.
    expectStreamError([&] { loadForwardOnly(hugeRaw, doubles); });
    expectStreamError([&] { loadForwardOnly(hugeRaw, unsigneds); });
    expectStreamError([&] { load(hugeObjects, items); });
    expectStreamError([&] { loadForwardOnly(hugeObjects, items); });
    // A count wider than 4 bytes is refused outright.
    EXPECT_THROW(load(bytes({0x05, 1, 0, 0, 0, 1, 0x00}), doubles), archive_exception);
}

TEST(ArchiveLayout, XmlArchiveKeepsTheSameItems)
{
    LayoutItem item;
    item.m_Name = "Pump";
    item.m_Count = 7;
    const std::vector<unsigned int> week{1, 1};
    std::ostringstream out;
    {
        // The XML archive writes its closing tag in its destructor, so it must go out of scope
        // before the text is read back.
        boost::archive::xml_oarchive ar(out);
        ar << make_nvp("object", item) << make_nvp("week", week);
    }
    const std::string xml = out.str();
    EXPECT_NE(xml.find("<LayoutBase class_id="), std::string::npos) << xml;
    EXPECT_NE(xml.find("<m_Name>Pump</m_Name>"), std::string::npos) << xml;
    // No class attributes on the vector of unsigned values.
    EXPECT_NE(xml.find("<week>\n\t<count>2</count>\n\t<item_version>0</item_version>\n\t<item>1</item>"),
              std::string::npos)
        << xml;

    std::istringstream in(xml);
    boost::archive::xml_iarchive ar(in);
    LayoutItem back;
    std::vector<unsigned int> weekBack;
    // Items are read in the order and under the names used for saving, since XML archives match
    // the tags against those names.
    ar >> make_nvp("object", back) >> make_nvp("week", weekBack);
    EXPECT_EQ(item, back);
    EXPECT_EQ(week, weekBack);
}
