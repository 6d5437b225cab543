#pragma once
// What every fuzz harness shares: a private home and working folder set up
// once per process, as the program's start-up sets them, and the input
// written to a file there (every reader of the system reads a file).

#include <cstddef>
#include <cstdint>
#include <string>

namespace FuzzSupport
{
// Sets up the process once, as the program's start-up does: a private HOME
// (and Documents folder), the working directory build/bin so that "../Data"
// resolves, localisation started from the shipped languages, the default
// Earth model.
void start();

// The private folder of this process: made under the temporary directory
// (TMPDIR, else /tmp) and removed when the process ends, a crash included.
const std::string& folder();

// Writes the input to folder()/name and returns its path.
std::string writeInput(const std::uint8_t* data, std::size_t size, const std::string& name);

// Compresses the input as a bundle file's payload through the program's own
// bundle stream (BundleStreams::write) into path and returns path: a harness
// that mutates the decompressed content reaches the readers behind bzip2.
std::string writeBundle(const std::uint8_t* data, std::size_t size, const std::string& path);

// Ends the process with a message: a harness's own check failed.
[[noreturn]] void fail(const std::string& what);
} // namespace FuzzSupport
