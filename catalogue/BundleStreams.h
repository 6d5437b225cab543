#pragma once
// The bzip2 layer of bundle files: a compressed stream (block size 9, work
// factor 30, written through 4096-byte buffers) over a binary file. Bundles
// are read on the caller's thread.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

namespace BundleStreams
{
// What one bundle may hold. bzip2 packs a valid bundle of a million PV modules
// into some 3 MB, so that the size of the file says nothing of the memory and
// time that reading it takes; a bundle is read within these limits instead,
// at its installation and at every start. The defaults stand well above the
// largest real catalogue: a bundle of 100,000 PV modules takes some 21 MB of
// content and 35 MB of objects.
struct C_BundleLimits
{
    std::uint64_t m_ContentBytes = 256ULL * 1024 * 1024; // decompressed content
    std::uint64_t m_Objects = 250000;                     // objects of one bundle
    // Memory that the objects of one bundle may fill, each counted at the size
    // of its kind: a site holds its month x hour tables, some 145 kB for the
    // 200 bytes it takes in the file (about 7,000 sites, 40,000 meteo stations).
    std::uint64_t m_ObjectsMemoryBytes = 1024ULL * 1024 * 1024;

    // The most objects of objectSize bytes that one bundle may hold.
    std::uint64_t objectsOfSize(std::size_t objectSize) const;
};
const C_BundleLimits& getBundleLimits();
void setBundleLimits(const C_BundleLimits& limits);

// Refuses (CatalogueFiles::C_FileBeyondLimits, telling the limit) a bundle that
// announces more objects of objectSize bytes than it may hold: called on the
// count the file gives, before anything is made for it.
void checkObjectCount(std::uint64_t count, std::size_t objectSize);

// Opens fileName and hands read a stream of its decompressed content. Every
// failure (a file that cannot be opened, that is not a bzip2 stream, whose
// compressed data is damaged or ends before the reader is done) raises a
// C_ZarkelException naming the file and the cause (CatalogueFiles::readFile).
// Content beyond getBundleLimits().m_ContentBytes is refused as it is
// decompressed: the reader never gets more than the limit, and the failure
// (CatalogueFiles::C_FileBeyondLimits) names the file and the limit.
void read(const std::string& fileName, const std::function<void(std::istream&)>& read);

// Writes the compressed content produced by write to a temporary file in
// fileName's folder, ends the bzip2 stream and renames the temporary file
// over fileName only when everything succeeded.
void write(const std::string& fileName, const std::function<void(std::ostream&)>& write);
} // namespace BundleStreams
