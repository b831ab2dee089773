/*
 * Draws integer shapes into a row-major RGBA array, combines such arrays, and moves them to and
 * from PNG files. The shape functions end in putPixel, which overwrites, while blit goes through
 * blendPixel, which mixes by alpha. Both clip with inside, so a shape may hang over an edge. The
 * two PNG writers share writePngWith and differ only in level and row filters. No state is kept
 * between calls, but pixels must stay width * height long, since indexes are computed from width.
 */
#include "image.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

Image makeImage(int width, int height, Rgba fill) {
    Image img;
    img.width = width;
    img.height = height;
    img.pixels.assign(static_cast<size_t>(width) * height, fill);
    return img;
}

bool inside(const Image& img, int x, int y) { return x >= 0 && y >= 0 && x < img.width && y < img.height; }

Rgba getPixel(const Image& img, int x, int y) {
    if (!inside(img, x, y)) return CLEAR;
    return img.pixels[static_cast<size_t>(y) * img.width + x];
}

// Replaces alpha along with colour, so putting CLEAR cuts a hole in what was drawn before.
void putPixel(Image& img, int x, int y, Rgba c) {
    if (!inside(img, x, y)) return;
    img.pixels[static_cast<size_t>(y) * img.width + x] = c;
}

void blendPixel(Image& img, int x, int y, Rgba c) {
    if (!inside(img, x, y) || c.a == 0) return;
    if (c.a == 255) {
        putPixel(img, x, y, c);
        return;
    }
    Rgba d = getPixel(img, x, y);
    int a = c.a, ia = 255 - a;
    int outA = a + d.a * ia / 255;
    if (outA == 0) return;
    // Dividing by outA undoes the alpha weighting. With alpha 128 over an opaque pixel, outA is
    // 128 + 127 = 255, and s = 200 over t = 100 gives (25600 + 12700) / 255 = 150.
    auto mix = [&](int s, int t) { return static_cast<uint8_t>((s * a + t * d.a * ia / 255) / outA); };
    putPixel(img, x, y, {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), static_cast<uint8_t>(outA)});
}

void fillRect(Image& img, int x, int y, int w, int h, Rgba c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) putPixel(img, i, j, c);
}

void drawLine(Image& img, int x0, int y0, int x1, int y1, Rgba c) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        putPixel(img, x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        // e2 is taken before either step, so both tests see the same error and one pass can move
        // diagonally.
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

void fillEllipse(Image& img, int cx, int cy, int rx, int ry, Rgba c) {
    if (rx <= 0 || ry <= 0) {
        putPixel(img, cx, cy, c);
        return;
    }
    for (int j = -ry; j <= ry; ++j)
        for (int i = -rx; i <= rx; ++i) {
            // integer test keeps the shape identical on every machine
            long lhs = static_cast<long>(i) * i * ry * ry + static_cast<long>(j) * j * rx * rx;
            // With rx = 3 and ry = 2 the limit is 36: offset (2, 1) gives 16 + 9 = 25 and is
            // painted, (3, 1) gives 36 + 9 = 45 and is not.
            if (lhs <= static_cast<long>(rx) * rx * ry * ry) putPixel(img, cx + i, cy + j, c);
        }
}

void fillCircle(Image& img, int cx, int cy, int radius, Rgba c) { fillEllipse(img, cx, cy, radius, radius, c); }

void fillPolygon(Image& img, const int* xs, const int* ys, int count, Rgba c) {
    if (count < 3) return;
    int minY = *std::min_element(ys, ys + count), maxY = *std::max_element(ys, ys + count);
    for (int y = minY; y <= maxY; ++y) {
        // scanline at the pixel centre, even-odd rule
        int nodes[64];
        int n = 0;
        for (int i = 0, j = count - 1; i < count && n < 64; j = i++) {
            // Doubling puts the pixel centre on an odd number and the vertices on even ones, so no
            // vertex lies on the scanline and a crossing edge never has yi == yj, which would
            // divide by zero below. Rows run from minY to maxY - 1: at maxY the centre is below
            // every vertex.
            int yi = ys[i] * 2, yj = ys[j] * 2, yc = y * 2 + 1;
            if ((yi < yc && yj >= yc) || (yj < yc && yi >= yc)) {
                // For an edge from (0, 0) to (10, 4), row 1 has yc = 3 and yj = 8, so x is 0 + 3 *
                // 10 / 8 = 3.
                nodes[n++] = xs[i] + ((yc - yi) * (xs[j] - xs[i])) / (yj - yi);
            }
        }
        std::sort(nodes, nodes + n);
        for (int k = 0; k + 1 < n; k += 2)
            for (int x = nodes[k]; x <= nodes[k + 1]; ++x) putPixel(img, x, y, c);
    }
}

void blit(Image& dst, const Image& src, int x, int y, bool mirror) {
    for (int j = 0; j < src.height; ++j)
        for (int i = 0; i < src.width; ++i) {
            Rgba p = src.pixels[static_cast<size_t>(j) * src.width + i];
            if (p.a == 0) continue;
            // Mirrored at x = 10 with width 4, source column 0 lands on 13 and column 3 on 10.
            int dx = mirror ? x + src.width - 1 - i : x + i;
            blendPixel(dst, dx, y + j, p);
        }
}

void addOutline(Image& img, Rgba c) {
    // Neighbours are read from the untouched copy; otherwise fresh outline pixels would count as
    // opaque and the outline would spread.
    Image copy = img;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            if (getPixel(copy, x, y).a != 0) continue;
            if (getPixel(copy, x - 1, y).a > 127 || getPixel(copy, x + 1, y).a > 127 ||
                getPixel(copy, x, y - 1).a > 127 || getPixel(copy, x, y + 1).a > 127)
                putPixel(img, x, y, c);
        }
}

Image scaleNearest(const Image& src, int factor) {
    Image out = makeImage(src.width * factor, src.height * factor);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.pixels[static_cast<size_t>(y) * out.width + x] = getPixel(src, x / factor, y / factor);
    return out;
}

Image cropImage(const Image& src, int x, int y, int w, int h) {
    Image out = makeImage(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) putPixel(out, i, j, getPixel(src, x + i, y + j));
    return out;
}

static void makeParents(const std::string& path) {
    // Starting at 1 skips a leading slash. "a/b/c.png" makes "a", then "a/b". Results are ignored
    // because a folder may already exist; one that is truly missing makes the later fopen fail.
    for (size_t i = 1; i < path.size(); ++i)
        if (path[i] == '/') mkdir(path.substr(0, i).c_str(), 0755);
}

static bool writePngWith(const std::string& path, const Image& img, int level, int filters);

bool writePng(const std::string& path, const Image& img) { return writePngWith(path, img, 9, -1); }

// Pixel art compresses well with the plain "sub" filter, and trying every
// filter on every row costs more time than it saves bytes.
bool writePngLevel(const std::string& path, const Image& img, int level) {
    return writePngWith(path, img, level, PNG_FILTER_SUB);
}

static bool writePngWith(const std::string& path, const Image& img, int level, int filters) {
    makeParents(path);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by jumping back here, so a failure in any later call runs this cleanup
    // and returns false. The null tests come first because png_jmpbuf needs a valid png.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, img.width, img.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, level);
    // A negative value leaves the choice of filter to libpng.
    if (filters >= 0) png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
    png_write_info(png, info);
    for (int y = 0; y < img.height; ++y)
        png_write_row(png, reinterpret_cast<png_const_bytep>(&img.pixels[static_cast<size_t>(y) * img.width]));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return true;
}

bool readPng(const std::string& path, Image& img) {
    png_image pi{};
    pi.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&pi, path.c_str())) return false;
    // Set between begin and finish, this makes libpng convert whatever the file holds to four
    // bytes per pixel, matching Rgba. If finish fails, img has already been replaced.
    pi.format = PNG_FORMAT_RGBA;
    img = makeImage(pi.width, pi.height);
    bool ok = png_image_finish_read(&pi, nullptr, img.pixels.data(), 0, nullptr) != 0;
    png_image_free(&pi);
    return ok;
}
