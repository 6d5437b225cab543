// Bundle files: bzip2 stream, archive layout, damaged files.

#include "CatalogueTestKinds.h"

#include "catalogue/C_CommercialDatabaseBundle.h"
#include "foundation/C_ZarkelException.h"
#include "support/BundleBytes.h"
#include "support/ProcessMappings.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <vector>

namespace
{
const std::string& HEADER = TestSupport::BUNDLE_ARCHIVE_HEADER;
const auto& decompress = TestSupport::bzip2Decompress;
const auto& compress = TestSupport::bzip2Compress;

// Saves a bundle that holds no objects, decompresses the file, checks that it opens with HEADER
// and returns the bytes after it, so that callers compare the body alone. The default identifier
// leaves the identifier empty. The check is an EXPECT because gtest's ASSERT macros cannot be used
// in a function that returns a value.
template <class T>
std::string emptyBundleBody(const std::string& identifier = "")
{
    TestSupport::TemporaryDirectory folder;
    C_CommercialDatabaseBundle<T> bundle;
    bundle.m_Identifier = identifier;
    bundle.saveToFile(folder.file("b"));
    const std::string plain = decompress(TestSupport::readFile(folder.file("b")));
    EXPECT_EQ(HEADER, plain.substr(0, HEADER.size()));
    return plain.substr(HEADER.size());
}

// Takes int so that values above 0x7F, such as 0xE8, can be listed without a narrowing error where
// char is signed. Zero bytes are kept, where a string built from a plain literal would end at the
// first one.
std::string bytes(std::initializer_list<int> list)
{
    std::string s;
    for (int b : list)
        s.push_back(static_cast<char>(b));
    return s;
}

// The content depends on the index alone, so gadgets(3) equals the first three of gadgets(6); the
// test that cuts a bundle short relies on this. Type ids repeat every three objects and curve
// lengths every four, so neighbours differ in size: object 5 is "G5" with type 2, power 2.5 and a
// curve of one value, while object 4 has an empty curve.
C_CommercialDatabaseBundle<C_TestGadget>::Objects gadgets(int n)
{
    C_CommercialDatabaseBundle<C_TestGadget>::Objects list(n);
    for (int i = 0; i < n; ++i)
    {
        list[i].setName("G" + std::to_string(i));
        list[i].setTypeId(i % 3);
        list[i].m_Power = i * 0.5;
        list[i].m_Curve.assign(i % 4, 1.5);
    }
    return list;
}
} // namespace

TEST(CommercialDatabaseBundle, EmptyBundlesByItemVersion)
{
    // bundle tracking, bundle version, identifier length, list tracking, list
    // version, count 0, item version (class version of the kind).
    EXPECT_EQ(bytes({0, 0, 0, 0, 0, 0, 0x01, 0x01}), emptyBundleBody<C_TestGadget>()); // version 1
    EXPECT_EQ(bytes({0, 0, 0, 0, 0, 0, 0x01, 0x02}), emptyBundleBody<C_TestLog>());    // version 2
    // A zero is the single byte 0, while other integers are a byte count followed by that many
    // bytes. Version 0 therefore makes this body one byte shorter than the two above.
    EXPECT_EQ(bytes({0, 0, 0, 0, 0, 0, 0x00}), emptyBundleBody<C_TestTag>());          // version 0
    // The identifier's length, 3, is written as 0x01 0x03, and its characters follow without a
    // terminator.
    EXPECT_EQ(bytes({0, 0, 0x01, 0x03, 'I', 'D', '1', 0, 0, 0, 0x01, 0x01}), emptyBundleBody<C_TestGadget>("ID1"));
}

TEST(CommercialDatabaseBundle, FileIsOneBzip2StreamOfBlockSizeNine)
{
    TestSupport::TemporaryDirectory folder;
    C_CommercialDatabaseBundle<C_TestGadget> bundle;
    bundle.saveToFile(folder.file("g.gadgets.bundle"));
    // In the bzip2 format "BZh" is the signature and the digit after it the block size in units of
    // 100,000 bytes.
    EXPECT_EQ("BZh9", TestSupport::readFile(folder.file("g.gadgets.bundle")).substr(0, 4));
}

TEST(CommercialDatabaseBundle, RoundTripWithClassInformationBeforeTheFirstObjectOnly)
{
    TestSupport::TemporaryDirectory folder;
    C_CommercialDatabaseBundle<C_TestTag> tags;
    tags.m_Identifier = "catalogue 2026";
    tags.m_Objects.resize(2);
    tags.m_Objects[0].setName("A");
    tags.m_Objects[1].setName("B");
    // 1000 is 0x03E8, which needs two bytes: it shows in the expected body as 0x02, 0xE8, 0x03,
    // lowest byte first.
    tags.m_Objects[1].setTypeId(1000);
    tags.saveToFile(folder.file("t"));
    const std::string body = decompress(TestSupport::readFile(folder.file("t"))).substr(HEADER.size());
    // 0x0E is 14, the length of "catalogue 2026". The tracking and version bytes of the class and
    // its base stand before 'A' only; the second object starts directly with its name.
    EXPECT_EQ(bytes({0, 0, 0x01, 0x0E}) + "catalogue 2026" +
                  bytes({0, 0, 0x01, 0x02, 0x00, // list: tracking, version, count 2, item version 0
                         0, 0,                   // C_TestTag: tracking, version 0
                         0, 0,                   // its catalogue base
                         0x01, 0x01, 'A', 0, 0,  // first object
                         0x01, 0x01, 'B', 0x02, 0xE8, 0x03, 0}),
              body);

    C_CommercialDatabaseBundle<C_TestGadget> bundle;
    bundle.m_Identifier = "first";
    bundle.m_Objects = gadgets(5);
    bundle.saveToFile(folder.file("g"));
    C_CommercialDatabaseBundle<C_TestGadget> other;
    other.m_Identifier = "second";
    other.m_Objects = gadgets(2);
    other.saveToFile(folder.file("h"));

    C_CommercialDatabaseBundle<C_TestGadget> back;
    back.loadFromFile(folder.file("g"));
    EXPECT_EQ("first", back.m_Identifier);
    EXPECT_EQ(bundle.m_Objects, back.m_Objects);
    back.loadFromFile(folder.file("h")); // replaces both members
    EXPECT_EQ("second", back.m_Identifier);
    EXPECT_EQ(other.m_Objects, back.m_Objects);
}

TEST(CommercialDatabaseBundle, ObjectsHandedOverAsReadAreThoseOfTheVector)
{
    TestSupport::TemporaryDirectory folder;
    C_CommercialDatabaseBundle<C_TestGadget> bundle;
    bundle.m_Identifier = "handed";
    bundle.m_Objects = gadgets(6);
    bundle.saveToFile(folder.file("g"));

    C_CommercialDatabaseBundle<C_TestGadget> back;
    back.m_Objects = gadgets(2); // replaced: nothing is kept in the vector
    C_CommercialDatabaseBundle<C_TestGadget>::Objects handed;
    // The callback owns each object and frees it on return, so a copy is kept. A failed ASSERT_NE
    // leaves only the lambda, not the test, but it does so before the null pointer would be
    // dereferenced.
    back.loadFromFile(folder.file("g"), [&handed](std::unique_ptr<C_TestGadget> object) {
        ASSERT_NE(object, nullptr);
        handed.push_back(*object);
    });
    EXPECT_EQ("handed", back.m_Identifier);
    EXPECT_TRUE(back.m_Objects.empty());
    EXPECT_EQ(bundle.m_Objects, handed);
    // The bundle reads into its vector again afterwards.
    back.loadFromFile(folder.file("g"));
    EXPECT_EQ(bundle.m_Objects, back.m_Objects);

    // Cut short in its fourth object: the objects handed over are the three whole
    // ones read before the failure; a bundle read into keeps what it held.
    const std::string plain = decompress(TestSupport::readFile(folder.file("g")));
    // The cut point is measured on a bundle of the first three gadgets with the same identifier.
    // The counts 3 and 6 take the same number of bytes, so the third object ends at the same
    // offset in both. Three more bytes put the cut inside the fourth object.
    std::string cut;
    {
        C_CommercialDatabaseBundle<C_TestGadget> three;
        three.m_Identifier = "handed";
        three.m_Objects = gadgets(3);
        three.saveToFile(folder.file("three"));
        const std::string threePlain = decompress(TestSupport::readFile(folder.file("three")));
        // The same bytes up to the end of the third object, the count aside (6, not 3).
        cut = plain.substr(0, threePlain.size() + 3);
    }
    TestSupport::writeFile(folder.file("cut"), compress(cut));
    handed.clear();
    EXPECT_THROW(back.loadFromFile(folder.file("cut"),
                                   [&handed](std::unique_ptr<C_TestGadget> object) { handed.push_back(*object); }),
                 std::exception);
    EXPECT_EQ(C_CommercialDatabaseBundle<C_TestGadget>::Objects(bundle.m_Objects.begin(), bundle.m_Objects.begin() + 3),
              handed);
    // Puts a known content back first, so that the comparison after the failed read shows whether
    // both members were kept.
    back.loadFromFile(folder.file("g"));
    EXPECT_THROW(back.loadFromFile(folder.file("cut")), std::exception);
    EXPECT_EQ(bundle.m_Objects, back.m_Objects);
    EXPECT_EQ(bundle.m_Identifier, back.m_Identifier);
}

TEST(CommercialDatabaseBundle, DamagedBundlesFailCleanly)
{
    TestSupport::TemporaryDirectory folder;
    C_CommercialDatabaseBundle<C_TestGadget> bundle;
    bundle.m_Objects = gadgets(3);
    bundle.saveToFile(folder.file("good"));
    const std::string good = TestSupport::readFile(folder.file("good"));
    const std::string plain = decompress(good);

    struct Case
    {
        const char* name;
        std::string file;
    };
    // In "huge count" the four bytes after 0x04 give 0x7FFFFFFF, or 2147483647 objects, with none
    // following. In "count wider than 32 bits" the five bytes give 0x100000001, which would pass
    // for 1 if cut to 32 bits. The strings with explicit lengths keep their zero bytes.
    const Case cases[] = {
        {"not bzip2", "just some text"},
        {"empty", ""},
        {"cut compressed stream", good.substr(0, good.size() / 2)},
        {"damaged compressed data", good.substr(0, 20) + std::string(good.size() - 20, 'x')},
        {"decompressed data cut short", compress(plain.substr(0, plain.size() - 5))},
        {"newer library", compress(std::string("\x01\x16", 2) + "serialization::archive" +
                                   std::string("\x01\x13\x00", 3) + plain.substr(HEADER.size()))},
        {"huge count", compress(HEADER + bytes({0, 0, 0, 0, 0, 0x04, 0xFF, 0xFF, 0xFF, 0x7F, 0x01, 0x01}))},
        {"count wider than 32 bits", compress(HEADER + bytes({0, 0, 0, 0, 0, 0x05, 1, 0, 0, 0, 1, 0x01, 0x01}))},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestSupport::writeFile(folder.file("bad"), c.file);
        // Each damaged file goes through both ways of reading, with a fresh target each time.
        for (bool handOver : {false, true})
        {
            SCOPED_TRACE(handOver ? "handed over" : "into the vector");
            C_CommercialDatabaseBundle<C_TestGadget> target;
            // std::bad_alloc derives from std::exception, so its handler has to come first;
            // otherwise an attempt to allocate for the huge count would pass as an ordinary
            // refusal.
            try
            {
                if (handOver)
                    target.loadFromFile(folder.file("bad"), [](std::unique_ptr<C_TestGadget>) {});
                else
                    target.loadFromFile(folder.file("bad"));
                ADD_FAILURE() << "no exception";
            }
            catch (const std::bad_alloc&)
            {
                ADD_FAILURE() << "allocated what the file cannot hold";
            }
            catch (const std::exception&)
            {
            }
        }
    }
    C_CommercialDatabaseBundle<C_TestGadget> target;
    EXPECT_THROW(target.loadFromFile(folder.file("missing")), std::exception);

    // Bytes after the bundle in the decompressed data are never read.
    TestSupport::writeFile(folder.file("tail"), compress(plain + "trailing bytes"));
    // The extra bytes were compressed together with the bundle, so they lie inside the same
    // stream.
    target.loadFromFile(folder.file("tail"));
    EXPECT_EQ(bundle.m_Objects, target.m_Objects);
}

TEST(CommercialDatabaseBundle, FailedWriteKeepsThePreviousFile)
{
    TestSupport::TemporaryDirectory folder;
    C_CommercialDatabaseBundle<C_TestGadget> bundle;
    bundle.m_Objects = gadgets(2);
    bundle.saveToFile(folder.file("g"));
    const std::string before = TestSupport::readFile(folder.file("g"));
    // This comment text makes saving the object throw. It is set on the second object, so the
    // failure comes from the list's last object, not its first.
    bundle.m_Objects[1].m_Comment = "<fail>";
    EXPECT_THROW(bundle.saveToFile(folder.file("g")), C_ZarkelException);
    // The whole file is compared byte for byte, so a truncated or partly rewritten one would show.
    EXPECT_EQ(before, TestSupport::readFile(folder.file("g")));
}

// A read keeps its objects in a mapping of the bundle's own: the pages the
// process's allocator owns and hands out again for anything else get no
// advice, the mapping of the objects gets the advice of large pages where the
// system has it, and goes with the bundle. The objects span several large
// pages.
TEST(CommercialDatabaseBundle, AReadAdvisesLargePagesOnlyForTheBundlesOwnMemory)
{
    // The division rounds down and the one added takes the objects past 8 MiB: at 200 bytes each,
    // 8388608 / 200 gives 41943, so 41944 objects take 8388800 bytes.
    const int count = static_cast<int>((8u << 20) / sizeof(C_TestGadget)) + 1;
    TestSupport::TemporaryDirectory folder;
    {
        C_CommercialDatabaseBundle<C_TestGadget> bundle;
        bundle.m_Objects = gadgets(count);
        bundle.saveToFile(folder.file("large.gadgets.bundle"));
    }
    // Taken once the writing bundle is destroyed, so that its memory plays no part in the
    // comparison.
    const std::vector<std::string> before = TestSupport::mappingsAdvisedLargePages();
    // Declared outside the block because its address and line are needed after the bundle is gone.
    TestSupport::C_Mapping own;
    {
        C_CommercialDatabaseBundle<C_TestGadget> read;
        read.loadFromFile(folder.file("large.gadgets.bundle"));
        ASSERT_EQ(read.m_Objects.size(), static_cast<std::size_t>(count));
        own = TestSupport::mappingHolding(read.m_Objects.data());
        EXPECT_EQ(own.m_Begin, reinterpret_cast<std::uintptr_t>(read.m_Objects.data())) << own.m_Line;
        std::vector<std::string> after = TestSupport::mappingsAdvisedLargePages();
        // Takes the bundle's own mapping out of the list, so that what remains must equal the
        // earlier list. Where the system gives no such advice there is nothing to remove.
        after.erase(std::remove(after.begin(), after.end(), own.m_Line), after.end());
        EXPECT_EQ(after, before);
        EXPECT_EQ(own.m_LargePagesAdvised, TestSupport::systemAdvisesLargePages()) << own.m_Line;
    }
    // The objects no longer exist here; the old address serves only for a lookup. Another mapping
    // may have taken its place, so the lines are compared instead of expecting the address to be
    // unmapped.
    const TestSupport::C_Mapping gone = TestSupport::mappingHolding(reinterpret_cast<const void*>(own.m_Begin));
    EXPECT_NE(gone.m_Line, own.m_Line);
    EXPECT_EQ(TestSupport::mappingsAdvisedLargePages(), before);
}
