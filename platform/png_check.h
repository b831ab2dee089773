// Whether a picture file is a PNG the image loader can be given. The loader
// has no limits of its own: on a corrupt or cut-short compressed stream, or
// on dimensions far beyond any picture of the game, it never returns and
// keeps growing in memory. This check decodes the file once, a row at a
// time, with bounds on size, time and memory, before the loader sees it.
#pragma once

// The limits: a side of 16384 pixels and 16,777,216 pixels in all (64 MiB
// of RGBA). The game's largest picture is 4650 pixels wide, 1920 × 1080 in
// area.
const unsigned PICTURE_SIDE_LIMIT = 16384;
const unsigned long long PICTURE_AREA_LIMIT = 16777216ULL;

// True for a complete, well-formed PNG within the limits; false for a
// missing file, anything that is not a PNG, a damaged or truncated one.
bool pngDecodable(const char* path);
