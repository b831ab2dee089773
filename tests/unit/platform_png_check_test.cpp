/*
 * Builds small PNG files in memory with libpng, damages them in chosen ways and expects
 * pngDecodable to accept only the intact ones within the size limits. makePng gives the starting
 * picture, chunkData finds the bytes to change, and fixCrc renews the checksum where a wrong one
 * must not be the reason for refusal. decodable then puts the bytes in a temporary file, since the
 * check takes a path.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/png_check.h"

namespace {

using Bytes = std::vector<unsigned char>;

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    Bytes* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// A w × h RGBA picture as libpng writes it.
Bytes makePng(unsigned w, unsigned h, bool interlaced = false) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, appendBytes, nullptr);
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGBA, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    Bytes row(w * 4);
    for (unsigned y = 0; y < h; ++y) {
        for (unsigned x = 0; x < w * 4; ++x) row[x] = static_cast<unsigned char>(x * 7 + y * 13);
        if (!interlaced) png_write_row(png, row.data());
    }
    // Interlacing needs the whole picture at once, because png_write_image goes over the rows
    // again for each Adam7 pass. The rows here are copies of the last one computed.
    if (interlaced) {
        std::vector<Bytes> rows(h, row);
        std::vector<png_bytep> pointers;
        for (Bytes& r : rows) pointers.push_back(r.data());
        png_write_image(png, pointers.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

unsigned crc32Of(const unsigned char* p, size_t n) {
    unsigned c = 0xffffffffu;
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        // The low bit picks the mask: 0 - 1 is all ones and applies the polynomial, 0 - 0 applies
        // nothing.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1)));
    }
    return ~c;
}

unsigned be32(const Bytes& b, size_t at) {
    return static_cast<unsigned>(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
}

void putBe32(Bytes& b, size_t at, unsigned v) {
    for (int k = 0; k < 4; ++k) b[at + k] = static_cast<unsigned char>(v >> (24 - 8 * k));
}

// The offset of a chunk's data, or 0.
size_t chunkData(const Bytes& b, const char* type) {
    // Chunks start after the 8-byte signature and have 12 bytes around their data: length, type
    // and checksum. IHDR sits at 8 with 13 bytes, so its data is at 16 and the next chunk at 33.
    // No data can start at 0, which leaves 0 free to mean not found.
    for (size_t at = 8; at + 12 <= b.size(); at += 12 + be32(b, at))
        if (std::string(b.begin() + at + 4, b.begin() + at + 8) == type) return at + 8;
    return 0;
}

// Recomputes the checksum of the chunk whose data starts at data, so that
// only what a change does to the contents is tested.
void fixCrc(Bytes& b, size_t data) {
    unsigned length = be32(b, data - 8);
    // The checksum covers the type and the data but not the length. For IHDR that is 17 bytes from
    // offset 12, stored at 29.
    putBe32(b, data + length, crc32Of(&b[data - 4], length + 4));
}

bool decodable(const Bytes& b) {
    char path[] = "/tmp/velmora-png-XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0) return false;
    bool written = write(fd, b.data(), b.size()) == static_cast<ssize_t>(b.size());
    close(fd);
    bool ok = written && pngDecodable(path);
    std::remove(path);
    return ok;
}

TEST(PngCheck, OnlyCompletePicturesWithinTheLimitsPass) {
    const Bytes good = makePng(64, 32);
    struct Case {
        const char* what;
        Bytes file;
        bool passes;
    };
    std::vector<Case> cases;
    cases.push_back({"a picture", good, true});
    cases.push_back({"an interlaced one", makePng(17, 9, true), true});
    cases.push_back({"one side at the limit", makePng(PICTURE_SIDE_LIMIT, 1), true});
    cases.push_back({"empty", Bytes(), false});
    cases.push_back({"not a PNG", Bytes(good.begin() + 1, good.end()), false});
    cases.push_back({"cut inside the compressed data", Bytes(good.begin(), good.begin() + chunkData(good, "IDAT") + 20), false});
    // The end chunk has no data, so it is exactly these last 12 bytes.
    cases.push_back({"cut before the end chunk", Bytes(good.begin(), good.end() - 12), false});
    Bytes flipped = good;
    flipped[chunkData(good, "IDAT") + 10] ^= 0x40;
    cases.push_back({"one byte changed", flipped, false});
    Bytes corrupt = good;
    size_t idat = chunkData(good, "IDAT");
    // The first two bytes are the zlib header and stay as they were, so the failure comes from the
    // compressed data behind it.
    for (size_t k = 2; k < be32(good, idat - 8); ++k) corrupt[idat + k] = 0xff;
    fixCrc(corrupt, idat);
    cases.push_back({"a corrupt stream with a right checksum", corrupt, false});
    for (unsigned side : {PICTURE_SIDE_LIMIT + 1, 100000u, 0x7fffffffu}) {
        Bytes huge = good;
        putBe32(huge, chunkData(good, "IHDR"), side);
        fixCrc(huge, chunkData(good, "IHDR"));
        cases.push_back({"a side far beyond any picture", huge, false});
    }
    Bytes area = good;
    // Width and height are the first two numbers in IHDR; 8192 by 8192 makes 67,108,864 pixels.
    putBe32(area, chunkData(good, "IHDR"), 8192);
    putBe32(area, chunkData(good, "IHDR") + 4, 8192);
    fixCrc(area, chunkData(good, "IHDR"));
    cases.push_back({"an area beyond the limit", area, false});
    for (const Case& c : cases) EXPECT_EQ(decodable(c.file), c.passes) << c.what;
    EXPECT_FALSE(pngDecodable("/nonexistent/velmora.png"));
}

}  // namespace
