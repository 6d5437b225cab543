/*
 * Turns what the X server shows into PNG files. One path draws a single FLTK window and reads it
 * through fl_read_image, the other reads the root window through Xlib and converts each pixel with
 * its colour masks. Both end in packed RGB rows that writePng compresses with zlib and wraps in
 * PNG chunks, after which expectDocsPicturesCurrent is called with the picture's name. A failed
 * read, compression or write throws std::runtime_error.
 */
#include "Screenshot.h"

#include "DocsPictures.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <boost/filesystem.hpp>
#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

namespace
{
void putBigEndian(std::vector<unsigned char>& out, std::uint32_t value)
{
    // PNG stores its integers with the highest byte first, whatever the machine's order: 258 goes
    // out as 0, 0, 1, 2.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(value >> shift));
}

// One PNG chunk: length, type, data, CRC of type and data.
void putChunk(std::ofstream& file, const char* type, const std::vector<unsigned char>& data)
{
    std::vector<unsigned char> chunk;
    // The length counts the data alone, not the type or the CRC, so an empty IEND chunk has length
    // 0.
    putBigEndian(chunk, static_cast<std::uint32_t>(data.size()));
    chunk.insert(chunk.end(), type, type + 4);
    chunk.insert(chunk.end(), data.begin(), data.end());
    // Skips the 4 length bytes, which the CRC does not cover; it has to be computed before its own
    // bytes are appended to the same buffer.
    const uLong crc = crc32(0L, chunk.data() + 4, static_cast<uInt>(chunk.size() - 4));
    putBigEndian(chunk, static_cast<std::uint32_t>(crc));
    file.write(reinterpret_cast<const char*>(chunk.data()), static_cast<std::streamsize>(chunk.size()));
}
// One colour of an X pixel, from the bits its mask names, on 0..255.
unsigned char channel(unsigned long pixel, unsigned long mask)
{
    // Without this the search for the lowest set bit below would never end.
    if (mask == 0)
        return 0;
    int shift = 0;
    while (((mask >> shift) & 1UL) == 0)
        ++shift;
    // The field's largest value scales it to the full range. With mask 0xF800 the shift is 11 and
    // the largest value 31, so a field of 31 gives 255 and a field of 16 gives 16 * 255 / 31 =
    // 131.
    const unsigned long largest = mask >> shift;
    return static_cast<unsigned char>(((pixel & mask) >> shift) * 255UL / largest);
}

// The picture's path in build/screenshots/, the folder made when missing.
std::string screenshotPath(const std::string& name)
{
    const boost::filesystem::path folder = boost::filesystem::path(ORVENTA_SCREENSHOT_DIR);
    boost::filesystem::create_directories(folder);
    return (folder / (name + ".png")).string();
}
} // namespace

namespace TestSupport
{
void writePng(const std::string& path, const unsigned char* rgb, int width, int height)
{
    // Each row: filter byte 0 (none), then the row's RGB bytes.
    std::vector<unsigned char> raw;
    // One filter byte more than the pixels for each row: a 2 by 2 picture takes 2 * (1 + 6) = 14
    // bytes.
    raw.reserve(static_cast<size_t>(height) * (1 + 3 * static_cast<size_t>(width)));
    for (int y = 0; y < height; ++y)
    {
        raw.push_back(0);
        const unsigned char* row = rgb + static_cast<size_t>(y) * 3 * width;
        raw.insert(raw.end(), row, row + 3 * width);
    }
    // Goes in as the room available, the worst case for this input, and comes back from compress
    // as the bytes used, to which the buffer is then cut.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size())) != Z_OK)
        throw std::runtime_error("PNG compression failed: " + path);
    packed.resize(packedSize);

    std::vector<unsigned char> header;
    putBigEndian(header, static_cast<std::uint32_t>(width));
    putBigEndian(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8 bits, RGB, deflate, no filter, no interlace

    // Written beside the picture, then renamed over it: a test program that
    // draws the same picture at the same time, or reads it back, never finds
    // it half written.
    const std::string written = path + boost::filesystem::unique_path(".%%%%-%%%%.part").string();
    {
        std::ofstream file(written, std::ios::binary | std::ios::trunc);
        if (!file)
            throw std::runtime_error("Cannot write " + path);
        static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        file.write(reinterpret_cast<const char*>(signature), 8);
        putChunk(file, "IHDR", header);
        putChunk(file, "IDAT", packed);
        putChunk(file, "IEND", {});
        // Flushing brings a failed write to light while the old picture is still in place; the
        // block then closes the file before the rename.
        if (!file.flush())
        {
            boost::system::error_code ignored;
            boost::filesystem::remove(written, ignored);
            throw std::runtime_error("Cannot write " + path);
        }
    }
    boost::system::error_code error;
    boost::filesystem::rename(written, path, error);
    if (error)
    {
        boost::system::error_code ignored;
        boost::filesystem::remove(written, ignored);
        throw std::runtime_error("Cannot write " + path + ": " + error.message());
    }
}

std::string writeScreenshot(Fl_Window& window, const std::string& name)
{
    if (!window.shown())
        window.show();
    // A window shown just before (a dialog a test opened) may not be mapped yet:
    // its pixels would be read before it was ever drawn.
    window.wait_for_expose();
    // Handling events can ask for more drawing, so drawing and event handling alternate a few
    // times before the pixels are read.
    window.redraw();
    for (int i = 0; i < 5; ++i)
    {
        Fl::flush();
        Fl::check();
    }
    const int w = window.w();
    const int h = window.h();
    // fl_read_image reads from the current window, so this one is made current first. The buffer
    // it returns was allocated with new[], which the array form of unique_ptr matches.
    window.make_current();
    std::unique_ptr<uchar[]> pixels(fl_read_image(nullptr, 0, 0, w, h));
    if (!pixels)
        throw std::runtime_error("Cannot read the pixels of window " + name);

    const std::string path = screenshotPath(name);
    writePng(path, pixels.get(), w, h);
    expectDocsPicturesCurrent(name);
    return path;
}

std::string writeScreenScreenshot(const std::string& name)
{
    fl_open_display();
    Fl::flush();
    // Waits until the server has carried out the requests sent so far, so that the image holds
    // what was just flushed.
    XSync(fl_display, False);
    const Window root = RootWindow(fl_display, fl_screen);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(fl_display, root, &attributes))
        throw std::runtime_error("Cannot read the size of the screen for " + name);
    const int w = attributes.width;
    const int h = attributes.height;
    XImage* image = XGetImage(fl_display, root, 0, 0, static_cast<unsigned>(w), static_cast<unsigned>(h), AllPlanes,
                              ZPixmap);
    if (image == nullptr)
        throw std::runtime_error("Cannot read the pixels of the screen for " + name);
    std::vector<unsigned char> rgb(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const unsigned long pixel = XGetPixel(image, x, y);
            // Rows are packed without padding, three bytes a pixel: in a screen 100 wide, x = 2, y
            // = 1 starts at byte (100 + 2) * 3 = 306.
            unsigned char* out = &rgb[(static_cast<size_t>(y) * w + x) * 3];
            out[0] = channel(pixel, image->red_mask);
            out[1] = channel(pixel, image->green_mask);
            out[2] = channel(pixel, image->blue_mask);
        }
    // Frees the pixel data together with the image, so it comes after the last XGetPixel and after
    // the masks are read.
    XDestroyImage(image);
    const std::string path = screenshotPath(name);
    writePng(path, rgb.data(), w, h);
    expectDocsPicturesCurrent(name);
    return path;
}
} // namespace TestSupport
