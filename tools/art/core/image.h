// A small RGBA canvas for the asset generators. Everything here is integer
// pixel work: the game magnifies with nearest-neighbour filtering, so soft
// edges would only turn into blur on screen.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct Rgba {
    uint8_t r, g, b, a;
};

inline bool operator==(Rgba x, Rgba y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
inline bool operator!=(Rgba x, Rgba y) { return !(x == y); }

const Rgba CLEAR = {0, 0, 0, 0};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;  // row 0 is the top row, as the picture is viewed
};

Image makeImage(int width, int height, Rgba fill = CLEAR);
bool inside(const Image& img, int x, int y);
Rgba getPixel(const Image& img, int x, int y);  // CLEAR outside
void putPixel(Image& img, int x, int y, Rgba c); // ignored outside
void blendPixel(Image& img, int x, int y, Rgba c); // alpha-over
void fillRect(Image& img, int x, int y, int w, int h, Rgba c);
void drawLine(Image& img, int x0, int y0, int x1, int y1, Rgba c);
void fillCircle(Image& img, int cx, int cy, int radius, Rgba c);
void fillEllipse(Image& img, int cx, int cy, int rx, int ry, Rgba c);
void fillPolygon(Image& img, const int* xs, const int* ys, int count, Rgba c);
// Copies src into dst at (x, y); transparent source pixels leave dst alone.
void blit(Image& dst, const Image& src, int x, int y, bool mirror = false);
// The one-pixel dark outline every character and prop carries: each
// transparent pixel that touches an opaque one (4-neighbourhood) becomes c.
void addOutline(Image& img, Rgba c);
Image scaleNearest(const Image& src, int factor);
// Cuts cell n of a one-row sheet of `cols` equal cells.
Image cropImage(const Image& src, int x, int y, int w, int h);

// Writes an 8-bit RGBA PNG; the bytes depend only on the pixels, so repeated
// builds produce identical files. Creates missing parent folders.
bool writePng(const std::string& path, const Image& img);
// The same with a chosen zlib level (1 fast .. 9 smallest); still
// byte-identical for identical pixels and level.
bool writePngLevel(const std::string& path, const Image& img, int level);
bool readPng(const std::string& path, Image& img);
