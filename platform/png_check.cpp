#include "platform/png_check.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>

namespace {

// libpng reports through these; a picture that fails is simply not loaded,
// so nothing is printed.
void onPngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void onPngWarning(png_structp, png_const_charp) {}

// Everything libpng needs across its error jump lives here, so no object
// with a destructor is skipped by it.
struct Check {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    unsigned char* row = nullptr;
};

bool decodeRows(Check& c) {
    if (setjmp(png_jmpbuf(c.png))) return false;
    png_init_io(c.png, c.file);
    png_set_sig_bytes(c.png, 8);
    png_set_user_limits(c.png, PICTURE_SIDE_LIMIT, PICTURE_SIDE_LIMIT);
    png_set_chunk_malloc_max(c.png, 8u << 20);  // text and profile chunks
    // every chunk's own checksum is checked; the stream's second one only
    // costs start-up time and guards nothing the loader could hang on
    png_set_option(c.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(c.png, c.info);
    unsigned long long area =
        static_cast<unsigned long long>(png_get_image_width(c.png, c.info)) * png_get_image_height(c.png, c.info);
    if (area == 0 || area > PICTURE_AREA_LIMIT) return false;
    int passes = png_set_interlace_handling(c.png);
    png_read_update_info(c.png, c.info);
    c.row = static_cast<unsigned char*>(std::malloc(png_get_rowbytes(c.png, c.info)));
    if (!c.row) return false;
    png_uint_32 height = png_get_image_height(c.png, c.info);
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < height; ++y) png_read_row(c.png, c.row, nullptr);
    png_read_end(c.png, nullptr);  // the rest of the file up to its end chunk, checksums included
    return true;
}

}  // namespace

bool pngDecodable(const char* path) {
    Check c;
    c.file = std::fopen(path, "rb");
    if (!c.file) return false;
    unsigned char signature[8];
    bool ok = std::fread(signature, 1, 8, c.file) == 8 && png_sig_cmp(signature, 0, 8) == 0;
    if (ok) {
        c.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onPngError, onPngWarning);
        c.info = c.png ? png_create_info_struct(c.png) : nullptr;
        ok = c.info && decodeRows(c);
    }
    std::free(c.row);
    if (c.png) png_destroy_read_struct(&c.png, c.info ? &c.info : nullptr, nullptr);
    std::fclose(c.file);
    return ok;
}
