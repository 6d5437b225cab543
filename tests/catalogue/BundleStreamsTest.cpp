// The bzip2 layer of bundle files: the content is decompressed ahead of the reader
// by a thread of its own; the reader sees the same bytes and end as without it, and
// a failure, the reader's or the decompression's, is the file's error.

#include "catalogue/BundleStreams.h"
#include "foundation/C_ZarkelException.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace
{
// Some 3 MB that bzip2 does not shrink to nothing: several compressed blocks of
// 900 kB and many pieces of decompressed content.
std::string largeContent()
{
    std::string content;
    unsigned int state = 12345;
    while (content.size() < 3 * 1000 * 1000)
    {
        state = state * 1103515245u + 12345u;
        content += "object " + std::to_string(state % 100000) + " power " + std::to_string((state >> 8) % 997) + "\n";
    }
    return content;
}

std::string readAll(const std::string& fileName)
{
    std::string content;
    BundleStreams::read(fileName, [&content](std::istream& in) {
        content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    });
    return content;
}
} // namespace

TEST(BundleStreams, ALargeContentReadsBackWhole)
{
    TestSupport::TemporaryDirectory folder;
    const std::string content = largeContent();
    BundleStreams::write(folder.file("large"), [&content](std::ostream& out) { out << content; });
    EXPECT_EQ(readAll(folder.file("large")), content);

    BundleStreams::write(folder.file("empty"), [](std::ostream&) {});
    EXPECT_EQ(readAll(folder.file("empty")), "");
}

TEST(BundleStreams, AReaderThatStopsEarlyStopsTheDecompression)
{
    TestSupport::TemporaryDirectory folder;
    const std::string content = largeContent();
    BundleStreams::write(folder.file("large"), [&content](std::ostream& out) { out << content; });

    // Returns after a few bytes.
    std::string start(10, '\0');
    BundleStreams::read(folder.file("large"), [&start](std::istream& in) { in.read(&start[0], 10); });
    EXPECT_EQ(start, content.substr(0, 10));
    // Fails after a few bytes: the read ends at once with the file's name and
    // the reader's own finding.
    try
    {
        BundleStreams::read(folder.file("large"), [](std::istream& in) {
            char c;
            in.get(c);
            throw C_ZarkelException("reader failed");
        });
        ADD_FAILURE() << "a failing reader was not reported";
    }
    catch (const C_ZarkelException& error)
    {
        EXPECT_NE(std::string(error.what()).find(folder.file("large")), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("reader failed"), std::string::npos) << error.what();
    }
}

TEST(BundleStreams, DamageComesOutWhereItsBytesAreRead)
{
    TestSupport::TemporaryDirectory folder;
    const std::string content = largeContent();
    BundleStreams::write(folder.file("large"), [&content](std::ostream& out) { out << content; });
    std::string compressed = TestSupport::readFile(folder.file("large"));
    // The last compressed block damaged: the first bytes still read, the whole fails.
    for (std::size_t i = compressed.size() - 200; i < compressed.size() - 20; ++i)
        compressed[i] = static_cast<char>(compressed[i] ^ 0x5A);
    TestSupport::writeFile(folder.file("damaged"), compressed);
    std::string start(100, '\0');
    BundleStreams::read(folder.file("damaged"), [&start](std::istream& in) { in.rdbuf()->sgetn(&start[0], 100); });
    EXPECT_EQ(start, content.substr(0, 100));
    // Read in full, the damage is reported as the file's, in the user's words.
    try
    {
        BundleStreams::read(folder.file("damaged"), [](std::istream& in) {
            std::vector<char> all(4 * 1000 * 1000);
            in.rdbuf()->sgetn(all.data(), static_cast<std::streamsize>(all.size()));
        });
        ADD_FAILURE() << "a damaged bundle read in full was not reported";
    }
    catch (const C_ZarkelException& error)
    {
        EXPECT_NE(std::string(error.what()).find(folder.file("damaged")), std::string::npos) << error.what();
        EXPECT_EQ(std::string(error.what()).find("bzip2"), std::string::npos) << error.what();
    }
}
