/*
 * Draws a plan-like picture into an RGB buffer and compresses such buffers through libjpeg, row by
 * row, into a file. Both steps share one layout: three bytes a pixel, with no padding between
 * rows. A file that cannot be opened or closed is reported by a runtime_error.
 */
#include "TestJpeg.h"

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <stdexcept>
#include <vector>

namespace TestSupport
{
void writeJpeg(const std::string& path, const unsigned char* rgb, int width, int height)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        throw std::runtime_error("Cannot write " + path);
    jpeg_compress_struct compressor;
    jpeg_error_mgr errors;
    // Set before the compressor is created, because creation already reports errors through it.
    compressor.err = jpeg_std_error(&errors);
    jpeg_create_compress(&compressor);
    jpeg_stdio_dest(&compressor, file);
    compressor.image_width = static_cast<JDIMENSION>(width);
    compressor.image_height = static_cast<JDIMENSION>(height);
    compressor.input_components = 3;
    compressor.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space and reset the quantization tables, so this call stands
    // after the one and before the quality.
    jpeg_set_defaults(&compressor);
    jpeg_set_quality(&compressor, 95, TRUE);
    jpeg_start_compress(&compressor, TRUE);
    while (compressor.next_scanline < compressor.image_height)
    {
        JSAMPROW row = const_cast<unsigned char*>(rgb + static_cast<size_t>(compressor.next_scanline) * 3 * width);
        jpeg_write_scanlines(&compressor, &row, 1);
    }
    jpeg_finish_compress(&compressor);
    jpeg_destroy_compress(&compressor);
    const bool closed = std::fclose(file) == 0;
    if (!closed)
        throw std::runtime_error("Cannot write " + path);
}

void writePlanJpeg(const std::string& path, int width, int height)
{
    std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            unsigned char* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
            const bool grid = x % 50 == 0 || y % 50 == 0;
            // The grid wins over the band: (60, 55) takes the band's colour, as 5 < 12, but (100,
            // 95) takes the grid's, as 100 % 50 is 0.
            const bool road = std::abs(x - y) < 12;
            p[0] = grid ? 150 : road ? 190 : 225;
            p[1] = grid ? 150 : road ? 190 : 235;
            p[2] = grid ? 150 : road ? 180 : 215;
        }
    writeJpeg(path, rgb.data(), width, height);
}
} // namespace TestSupport
