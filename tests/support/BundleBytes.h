#pragma once
// The bytes of bundle files as the tests look at them: bzip2 streams made and
// read with the library directly, and the archive header that begins the
// decompressed content of every bundle (signature, library version 18, flags 0).

#include <string>

namespace TestSupport
{
extern const std::string BUNDLE_ARCHIVE_HEADER;

std::string bzip2Compress(const std::string& plain);
std::string bzip2Decompress(const std::string& compressed);
} // namespace TestSupport
