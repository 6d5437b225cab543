#pragma once
// The bzip2 layer of bundle files: a compressed stream (block size 9, work
// factor 30, written through 4096-byte buffers) over a binary file. Bundles
// are read on the caller's thread.

#include <functional>
#include <iosfwd>
#include <string>

namespace BundleStreams
{
// Opens fileName and hands read a stream of its decompressed content. Every
// failure (a file that cannot be opened, that is not a bzip2 stream, whose
// compressed data is damaged or ends before the reader is done) raises a
// C_ZarkelException naming the file and the cause (CatalogueFiles::readFile).
void read(const std::string& fileName, const std::function<void(std::istream&)>& read);

// Writes the compressed content produced by write to a temporary file in
// fileName's folder, ends the bzip2 stream and renames the temporary file
// over fileName only when everything succeeded.
void write(const std::string& fileName, const std::function<void(std::ostream&)>& write);
} // namespace BundleStreams
