// What one bundle may hold: a bundle beyond its limits (decompressed content,
// object count) is refused while it is read, before it is held whole, with a
// message naming the file and the limit; a bundle within them, up to the limit
// itself, reads whole; the defaults let a bundle of 100,000 PV modules through.

#include "catalogue/BundleStreams.h"
#include "catalogue/C_CatalogueFolderReader.h"
#include "catalogue/C_CommercialDatabaseBundle.h"
#include "catalogue/CatalogueFiles.h"
#include "model/pv/C_PVModule.h"
#include "support/BundleBytes.h"
#include "support/BundleLimits.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using BundleStreams::C_BundleLimits;
using TestSupport::ScopedBundleLimits;
using TestSupport::bundleLimitsOf;

// A bundle of count modules, each named and with a power of its own.
void writeModules(const std::string& path, int count)
{
    C_CommercialDatabaseBundle<C_PVModule> bundle;
    bundle.m_Identifier = "limits";
    bundle.m_Objects.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        bundle.m_Objects[i].setName("Module " + std::to_string(i));
        bundle.m_Objects[i].setP_STC(100.0 + i % 300);
    }
    bundle.saveToFile(path);
}

// The decompressed content of a bundle file.
std::string decompressedContent(const std::string& path)
{
    return TestSupport::bzip2Decompress(TestSupport::readFile(path));
}
using TestSupport::bzip2Compress;

// How one bundle file is read: into the bundle's vector, handed over object by
// object (the selectors at start), or checked (the installation).
enum class ReadWay
{
    IntoTheVector,
    HandedOver,
    Checked
};
const ReadWay READ_WAYS[] = {ReadWay::IntoTheVector, ReadWay::HandedOver, ReadWay::Checked};

const char* nameOf(ReadWay way)
{
    switch (way)
    {
    case ReadWay::IntoTheVector: return "into the vector";
    case ReadWay::HandedOver: return "handed over";
    case ReadWay::Checked: return "checked";
    }
    return "";
}

// Reads path the given way; returns the objects the reading made (kept,
// handed over or checked) and leaves in failure the message of a refusal,
// empty when the file was read whole.
struct ReadOutcome
{
    std::size_t m_Objects = 0;
    std::string m_Failure;
    bool m_BeyondLimits = false;
};

ReadOutcome readModules(const std::string& path, ReadWay way)
{
    ReadOutcome outcome;
    C_CommercialDatabaseBundle<C_PVModule> bundle;
    try
    {
        switch (way)
        {
        case ReadWay::IntoTheVector:
            bundle.loadFromFile(path);
            outcome.m_Objects = bundle.m_Objects.size();
            break;
        case ReadWay::HandedOver:
            bundle.loadFromFile(path, [&outcome](std::unique_ptr<C_PVModule>) { ++outcome.m_Objects; });
            break;
        case ReadWay::Checked:
            C_CommercialDatabaseBundle<C_PVModule>::checkFile(path);
            outcome.m_Objects = std::size_t(-1);
            break;
        }
    }
    catch (const CatalogueFiles::C_FileBeyondLimits& e)
    {
        outcome.m_Failure = e.what();
        outcome.m_BeyondLimits = true;
    }
    catch (const std::exception& e)
    {
        outcome.m_Failure = e.what();
    }
    return outcome;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A figure as English writes it in a message: from four digits on, its
// digits grouped by threes with a comma ("422,941").
std::string inEnglish(std::uint64_t figure)
{
    const std::string digits = std::to_string(figure);
    if (digits.size() < 4)
        return digits;
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i)
    {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return text;
}

// With an empty limit: path read whole, as objects objects (a check tells no
// count). Otherwise: refused beyond its limits, naming path and the limit.
void expectOutcome(const ReadOutcome& outcome, ReadWay way, const std::string& path, std::size_t objects,
                   const std::string& limit)
{
    if (limit.empty())
    {
        EXPECT_EQ(outcome.m_Failure, "");
        if (way != ReadWay::Checked)
        {
            EXPECT_EQ(outcome.m_Objects, objects);
        }
        return;
    }
    EXPECT_TRUE(outcome.m_BeyondLimits) << outcome.m_Failure;
    EXPECT_TRUE(contains(outcome.m_Failure, path)) << outcome.m_Failure;
    EXPECT_TRUE(contains(outcome.m_Failure, " " + limit + " ")) << outcome.m_Failure;
}

// A bundle of modules whose header announces count objects but holds one.
std::string modulesAnnouncing(const std::string& onePlain, std::uint32_t count)
{
    // After the archive header (27 bytes: signature, version, flags), the bundle's
    // class information, the identifier "limits", the vector's class information,
    // then the count: one size byte and one magnitude byte for 1.
    const std::string head =
        TestSupport::BUNDLE_ARCHIVE_HEADER + std::string("\x00\x00\x01\x06", 4) + "limits" + std::string("\x00\x00", 2);
    EXPECT_EQ(onePlain.substr(0, head.size() + 2), head + std::string("\x01\x01", 2));
    std::string announced = head + "\x04";
    for (int i = 0; i < 4; ++i)
        announced.push_back(static_cast<char>((count >> (8 * i)) & 0xFF));
    return announced + onePlain.substr(head.size() + 2);
}
} // namespace

TEST(BundleLimits, MoreObjectsThanTheLimitAreRefusedOnTheirCountNamingFileAndLimit)
{
    TestSupport::TemporaryDirectory folder;
    writeModules(folder.file("fifty.modules.bundle"), 50);
    writeModules(folder.file("fifty-one.modules.bundle"), 51);
    writeModules(folder.file("one.modules.bundle"), 1);
    TestSupport::writeFile(folder.file("claims.modules.bundle"),
                           bzip2Compress(modulesAnnouncing(decompressedContent(folder.file("one.modules.bundle")),
                                                           0x7FFFFFFFu)));

    struct Case
    {
        const char* name;
        C_BundleLimits limits;
        std::string file;
        std::string limit; // named by the refusal; empty: the file reads whole
    };
    const std::uint64_t moduleSize = sizeof(C_PVModule);
    const Case cases[] = {
        {"as many as the count limit", bundleLimitsOf(1 << 30, 50), "fifty.modules.bundle", ""},
        {"one more than the count limit", bundleLimitsOf(1 << 30, 50), "fifty-one.modules.bundle", "50"},
        {"as many as the memory limit", bundleLimitsOf(1 << 30, 1000, 50 * moduleSize), "fifty.modules.bundle", ""},
        {"one more than the memory limit", bundleLimitsOf(1 << 30, 1000, 50 * moduleSize + moduleSize - 1),
         "fifty-one.modules.bundle", "50"},
        {"a count far beyond the default limit", C_BundleLimits(), "claims.modules.bundle",
         "250,000"},
    };
    for (const Case& c : cases)
    {
        const ScopedBundleLimits limits(c.limits);
        const std::string path = folder.file(c.file);
        for (const ReadWay way : READ_WAYS)
        {
            SCOPED_TRACE(std::string(c.name) + ", " + nameOf(way));
            const ReadOutcome outcome = readModules(path, way);
            expectOutcome(outcome, way, path, 50, c.limit);
            // Refused on the count the file gives, before any object is made.
            if (!c.limit.empty() && way != ReadWay::Checked)
            {
                EXPECT_EQ(outcome.m_Objects, 0u);
            }
        }
    }
}

TEST(BundleLimits, ContentBeyondTheSizeLimitIsRefusedWhileItIsRead)
{
    TestSupport::TemporaryDirectory folder;
    const std::string path = folder.file("many.modules.bundle");
    const int count = 2000;
    writeModules(path, count);
    const std::uint64_t size = decompressedContent(path).size();
    ASSERT_GT(size, 200u * 1000);

    struct Case
    {
        const char* name;
        std::uint64_t limit;
        bool refused;
    };
    const Case cases[] = {
        {"exactly the limit", size, false},
        {"one byte beyond the limit", size - 1, true},
        {"twice the limit", size / 2, true},
    };
    for (const Case& c : cases)
    {
        const ScopedBundleLimits limits(bundleLimitsOf(c.limit, 1000000));
        for (const ReadWay way : READ_WAYS)
        {
            SCOPED_TRACE(std::string(c.name) + ", " + nameOf(way));
            expectOutcome(readModules(path, way), way, path, count,
                          c.refused ? inEnglish(c.limit) : std::string());
        }
    }

    // Refused while it is read: the objects of the first half came before the
    // refusal. The content is decompressed a megabyte at a time, so the file
    // holds many megabytes for its first half to come through in pieces.
    const std::string large = folder.file("large.modules.bundle");
    const int largeCount = 60000;
    writeModules(large, largeCount);
    const std::uint64_t largeSize = decompressedContent(large).size();
    ASSERT_GT(largeSize, 4u << 20);
    const ScopedBundleLimits limits(bundleLimitsOf(largeSize / 2, 1000000));
    const ReadOutcome handed = readModules(large, ReadWay::HandedOver);
    EXPECT_TRUE(handed.m_BeyondLimits);
    EXPECT_GT(handed.m_Objects, 0u);
    EXPECT_LT(handed.m_Objects, static_cast<std::size_t>(largeCount) / 2 + 1);
}

TEST(BundleLimits, ABombIsCutAtTheLimitOfItsContent)
{
    // 64 MB of zeros pack into a few hundred bytes of bzip2.
    TestSupport::TemporaryDirectory folder;
    const std::string path = folder.file("bomb.modules.bundle");
    const std::string zeros(1 << 20, '\0');
    BundleStreams::write(path, [&zeros](std::ostream& out) {
        for (int i = 0; i < 64; ++i)
            out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
    });
    ASSERT_LT(TestSupport::readFile(path).size(), 10000u);

    const std::uint64_t limit = 3 * 1000 * 1000;
    const ScopedBundleLimits limits(bundleLimitsOf(limit, 1000));
    std::uint64_t received = 0;
    try
    {
        BundleStreams::read(path, [&received](std::istream& in) {
            std::vector<char> piece(100000);
            for (;;)
            {
                const std::streamsize got =
                    in.rdbuf()->sgetn(piece.data(), static_cast<std::streamsize>(piece.size()));
                if (got <= 0)
                    break;
                received += static_cast<std::uint64_t>(got);
            }
        });
        ADD_FAILURE() << "the whole content was read";
    }
    catch (const CatalogueFiles::C_FileBeyondLimits& e)
    {
        EXPECT_TRUE(contains(e.what(), path)) << e.what();
        EXPECT_TRUE(contains(e.what(), " 3,000,000 ")) << e.what();
    }
    EXPECT_LE(received, limit);
    // The module reader refuses it just the same (no archive header in it).
    EXPECT_FALSE(readModules(path, ReadWay::Checked).m_Failure.empty());
}

TEST(BundleLimits, TheSelectorsSkipABundleBeyondItsLimitsWithItsReason)
{
    TestSupport::TemporaryDirectory folder;
    writeModules(folder.file("small.modules.bundle"), 3);
    writeModules(folder.file("large.modules.bundle"), 20);
    const ScopedBundleLimits limits(bundleLimitsOf(1 << 30, 10));
    std::vector<C_PVModule*> objects;
    std::vector<std::string> failures;
    C_CatalogueFolderReader<C_PVModule>::read(folder.path(), true, objects, failures);
    std::vector<std::string> names;
    for (C_PVModule* object : objects)
    {
        names.push_back(object->getName());
        delete object;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Module 0", "Module 1", "Module 2"}));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(contains(failures[0], folder.file("large.modules.bundle"))) << failures[0];
    EXPECT_TRUE(contains(failures[0], " 10 ")) << failures[0];
}

TEST(BundleLimits, TheDefaultsLetABundleOfAHundredThousandModulesThrough)
{
    TestSupport::TemporaryDirectory folder;
    const std::string path = folder.file("large.modules.bundle");
    const int count = 100000;
    writeModules(path, count);
    const ScopedBundleLimits limits((C_BundleLimits()));
    for (const ReadWay way : {ReadWay::HandedOver, ReadWay::Checked})
    {
        SCOPED_TRACE(nameOf(way));
        expectOutcome(readModules(path, way), way, path, count, "");
    }
}
