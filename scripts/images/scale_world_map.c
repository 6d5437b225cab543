/* Scales an equirectangular Earth picture to the 600 x 300 world map of the
 * site and meteo station editors (box filter: every output pixel is the mean
 * of the source pixels it covers), written as a baseline JPEG.
 *
 *   cc -O2 -o /tmp/scale_world_map scale_world_map.c -ljpeg
 *   /tmp/scale_world_map /usr/share/xplanet/images/earth.jpg ../../data/Images/bmng.jpg
 *
 * The source is earth.jpg of Debian's xplanet-images (NASA Visible Earth,
 * not copyrighted; see data/Images/bmng.README). */
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>

#include <jpeglib.h>

enum { OUT_W = 600, OUT_H = 300 };

int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: %s source.jpg target.jpg\n", argv[0]);
        return 2;
    }
    FILE* in = fopen(argv[1], "rb");
    if (!in) { perror(argv[1]); return 1; }
    struct jpeg_decompress_struct d;
    struct jpeg_error_mgr err;
    d.err = jpeg_std_error(&err);
    jpeg_create_decompress(&d);
    jpeg_stdio_src(&d, in);
    jpeg_read_header(&d, TRUE);
    d.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d);
    const unsigned w = d.output_width, h = d.output_height;
    unsigned char* src = malloc((size_t)w * h * 3);
    while (d.output_scanline < h) {
        JSAMPROW row = src + (size_t)d.output_scanline * w * 3;
        jpeg_read_scanlines(&d, &row, 1);
    }
    jpeg_finish_decompress(&d);
    jpeg_destroy_decompress(&d);
    fclose(in);

    static unsigned char out[OUT_H][OUT_W][3];
    for (unsigned oy = 0; oy < OUT_H; ++oy)
        for (unsigned ox = 0; ox < OUT_W; ++ox) {
            const unsigned x0 = ox * w / OUT_W, x1 = (ox + 1) * w / OUT_W;
            const unsigned y0 = oy * h / OUT_H, y1 = (oy + 1) * h / OUT_H;
            for (int c = 0; c < 3; ++c) {
                unsigned long sum = 0, n = 0;
                for (unsigned y = y0; y < y1; ++y)
                    for (unsigned x = x0; x < x1; ++x, ++n)
                        sum += src[((size_t)y * w + x) * 3 + c];
                out[oy][ox][c] = (unsigned char)((sum + n / 2) / n);
            }
        }
    free(src);

    FILE* o = fopen(argv[2], "wb");
    if (!o) { perror(argv[2]); return 1; }
    struct jpeg_compress_struct e;
    e.err = jpeg_std_error(&err);
    jpeg_create_compress(&e);
    jpeg_stdio_dest(&e, o);
    e.image_width = OUT_W;
    e.image_height = OUT_H;
    e.input_components = 3;
    e.in_color_space = JCS_RGB;
    jpeg_set_defaults(&e);
    jpeg_set_quality(&e, 90, TRUE);
    jpeg_start_compress(&e, TRUE);
    while (e.next_scanline < OUT_H) {
        JSAMPROW row = out[e.next_scanline][0];
        jpeg_write_scanlines(&e, &row, 1);
    }
    jpeg_finish_compress(&e);
    jpeg_destroy_compress(&e);
    fclose(o);
    return 0;
}
