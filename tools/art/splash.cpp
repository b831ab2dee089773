// The two splash pictures and the mouse pointer.
#include "interface.h"

#include "paint.h"
#include "palette.h"
#include "text.h"

namespace {

// The letters fill rows 6 to 59 of the half-size title and their extrusion reaches row 62. The
// sword guard starts at row 65, so taller letters would need the sword moved down.
const int LETTER_H = 54;

// Each capital of the title is cut from rectangles, polygons and ellipses
// into its own mask; holes are cut with CLEAR.
void poly(Image& m, int ox, std::initializer_list<int> pts) {
    // Room for 16 points; further ones are dropped. The list must hold whole x, y pairs, because
    // each turn reads two values before testing for the end again.
    int xs[16], ys[16], n = 0;
    auto it = pts.begin();
    while (it != pts.end() && n < 16) {
        xs[n] = ox + *it++;
        ys[n] = *it++;
        ++n;
    }
    fillPolygon(m, xs, ys, n, pal::WHITE);
}

// Like the other letter functions, this draws into the shared strip from column x and returns its
// advance, the columns it takes up without the gap. The advances are also written out in
// makeTitleSplash, so a new width must be entered there too or the title sits off centre.
int letterV(Image& m, int x) {
    const int H = LETTER_H;
    poly(m, x, {3, 0, 15, 0, 29, H - 1, 21, H - 1});
    poly(m, x, {38, 0, 44, 0, 27, H - 1, 23, H - 1});
    fillRect(m, x, 0, 18, 5, pal::WHITE);
    fillRect(m, x + 34, 0, 14, 5, pal::WHITE);
    return 48;
}

int letterE(Image& m, int x) {
    const int H = LETTER_H;
    fillRect(m, x + 3, 0, 10, H, pal::WHITE);
    fillRect(m, x, 0, 36, 7, pal::WHITE);
    fillRect(m, x + 3, 24, 23, 6, pal::WHITE);
    fillRect(m, x, H - 7, 38, 7, pal::WHITE);
    fillRect(m, x + 32, 0, 4, 13, pal::WHITE);
    fillRect(m, x + 23, 20, 4, 14, pal::WHITE);
    fillRect(m, x + 34, H - 14, 4, 14, pal::WHITE);
    return 38;
}

int letterL(Image& m, int x) {
    const int H = LETTER_H;
    fillRect(m, x + 3, 0, 10, H, pal::WHITE);
    fillRect(m, x, 0, 17, 5, pal::WHITE);
    fillRect(m, x, H - 7, 36, 7, pal::WHITE);
    fillRect(m, x + 32, H - 15, 4, 15, pal::WHITE);
    return 36;
}

int letterM(Image& m, int x) {
    const int H = LETTER_H;
    fillRect(m, x + 4, 0, 5, H, pal::WHITE);
    fillRect(m, x + 45, 0, 10, H, pal::WHITE);
    poly(m, x, {4, 0, 15, 0, 33, H - 10, 28, H - 1});
    poly(m, x, {46, 0, 51, 0, 31, H - 1, 28, H - 8});
    fillRect(m, x, 0, 14, 5, pal::WHITE);
    fillRect(m, x + 42, 0, 16, 5, pal::WHITE);
    fillRect(m, x, H - 5, 13, 5, pal::WHITE);
    fillRect(m, x + 41, H - 5, 17, 5, pal::WHITE);
    return 58;
}

int letterO(Image& m, int x) {
    const int H = LETTER_H;
    fillEllipse(m, x + 25, H / 2, 24, H / 2, pal::WHITE);
    // The hole has radii 13 x 20 against 24 x 27 outside, which leaves the sides 11 thick and the
    // top and bottom 7.
    fillEllipse(m, x + 25, H / 2, 13, H / 2 - 7, CLEAR);
    return 50;
}

int letterR(Image& m, int x) {
    const int H = LETTER_H;
    fillEllipse(m, x + 24, 15, 18, 15, pal::WHITE);
    // Both cuts come before the stem and the bars, so those are laid whole over the edges of the
    // hole instead of being bitten into.
    fillEllipse(m, x + 22, 15, 9, 8, CLEAR);
    fillRect(m, x + 13, 7, 8, 16, CLEAR);
    fillRect(m, x + 3, 0, 10, H, pal::WHITE);
    fillRect(m, x + 3, 0, 22, 7, pal::WHITE);
    fillRect(m, x + 3, 23, 20, 7, pal::WHITE);
    poly(m, x, {19, 27, 30, 27, 46, H - 1, 35, H - 1});
    fillRect(m, x, 0, 13, 5, pal::WHITE);
    fillRect(m, x, H - 5, 17, 5, pal::WHITE);
    fillRect(m, x + 33, H - 5, 15, 5, pal::WHITE);
    return 48;
}

int letterA(Image& m, int x) {
    const int H = LETTER_H;
    poly(m, x, {22, 0, 27, 0, 8, H - 1, 3, H - 1});
    poly(m, x, {23, 0, 32, 0, 49, H - 1, 38, H - 1});
    fillRect(m, x + 22, 0, 10, 3, pal::WHITE);
    fillRect(m, x + 12, 34, 28, 6, pal::WHITE);
    fillRect(m, x, H - 5, 14, 5, pal::WHITE);
    fillRect(m, x + 35, H - 5, 17, 5, pal::WHITE);
    return 52;
}

// A sword laid under the name, hilt to the left.
void drawTitleSword(Image& img, int x0, int x1, int y) {
    // The sword gets a layer of its own so that addOutline rims it alone, before it is laid over
    // the finished lettering.
    Image s = makeImage(img.width, img.height);
    fillCircle(s, x0 + 3, y, 4, pal::GOLD[2]);
    fillRect(s, x0 + 6, y - 2, 18, 5, pal::LEATHER[1]);
    for (int i = x0 + 8; i < x0 + 24; i += 3) fillRect(s, i, y - 2, 1, 5, pal::LEATHER[0]);
    fillRect(s, x0 + 24, y - 9, 5, 19, pal::GOLD[1]);
    fillRect(s, x0 + 24, y - 9, 2, 19, pal::GOLD[3]);
    int tip = x1;
    // The blade keeps its full height until 12 columns before the tip and then tapers. With x0 =
    // 28 and x1 = 388 the straight part runs from 57 to 376.
    int xs[5] = {x0 + 29, tip - 12, tip, tip - 12, x0 + 29}, ys[5] = {y - 3, y - 3, y, y + 3, y + 3};
    fillPolygon(s, xs, ys, 5, pal::STEEL[2]);
    fillRect(s, x0 + 29, y - 3, tip - 12 - (x0 + 29), 1, pal::STEEL[3]);
    fillRect(s, x0 + 29, y + 3, tip - 12 - (x0 + 29), 1, pal::STEEL[0]);
    fillRect(s, x0 + 31, y, tip - 30 - (x0 + 31), 1, pal::STEEL[1]);
    addOutline(s, pal::OUTLINE);
    blit(img, s, 0, 0);
}

// Diamond studs either side of the sword.
void drawStud(Image& img, int cx, int cy, int r) {
    for (int j = -r; j <= r; ++j) {
        int w = r - (j < 0 ? -j : j);
        fillRect(img, cx - w, cy + j, 2 * w + 1, 1, j < 0 ? pal::GOLD[3] : pal::GOLD[1]);
    }
}

}  // namespace

// "Res/interface/begin_1.png" is drawn 833 x 167: drawn here at half scale
// on a 417 x 84 grid and doubled, so every art pixel is a clean 2 x 2 block.
void makeTitleSplash(Image& out) {
    Image half = makeImage(417, 84);
    Image mask = makeImage(417, 84);
    int (*letters[7])(Image&, int) = {letterV, letterE, letterL, letterM, letterO, letterR, letterA};
    // The seven advances make 330 and the six gaps 36, so the title is 366 wide and starts at (417
    // - 366) / 2 = 25. The loop adds a seventh gap after the last letter, which moves nothing.
    int total = 48 + 38 + 36 + 58 + 50 + 48 + 52 + 6 * 6;
    int x = (417 - total) / 2;
    Image shapes = makeImage(417, LETTER_H);
    for (auto letter : letters) x += letter(shapes, x) + 6;
    blit(mask, shapes, 0, 6);

    // deep bevel: a dark extrusion to the lower right
    for (int d = 3; d >= 1; --d) stampMask(half, mask, d == 3 ? pal::OUTLINE : pal::LEATHER[0], d, d);
    const Rgba ramp[5] = {pal::GOLD[0], pal::GOLD[1], pal::GOLD[2], pal::GOLD[2], pal::GOLD[3]};
    // The face goes on after the extrusion. Those dark copies are whole letters shifted by one to
    // three pixels and would cover most of the gold if stamped later.
    shadeMask(half, mask, ramp, 5, 0, 0);
    // a shine across the upper third of every letter
    for (int yy = 0; yy < half.height; ++yy)
        for (int xx = 0; xx < half.width; ++xx)
            if (getPixel(mask, xx, yy).a && getPixel(mask, xx, yy - 1).a && getPixel(mask, xx - 1, yy).a &&
                getPixel(mask, xx + 1, yy).a && (yy == 6 + 15 || yy == 6 + 16))
                putPixel(half, xx, yy, pal::GOLD[3]);
    // This must come before the sword and studs: the sword already has a rim and would gain a
    // second one, and the studs are drawn without any.
    addOutline(half, pal::OUTLINE);

    drawTitleSword(half, 28, 388, 74);
    drawStud(half, 18, 74, 4);
    drawStud(half, 398, 74, 4);

    Image full = scaleNearest(half, 2);
    // Doubling gives 834 x 168, so one column and one row are cut away to reach the drawn size.
    out = cropImage(full, 0, 0, 833, 167);
}

// "Res/interface/begin_2.png", drawn 668 x 254 from this half-size picture:
// the mark of the studio, a candle burning inside a ringed badge.
void makeStudioSplash(Image& out) {
    const int cx = 62, cy = 63;
    Image badge = makeImage(out.width, out.height);
    fillCircle(badge, cx, cy, 52, pal::GOLD[1]);
    ringEllipse(badge, cx, cy, 52, 52, 2, pal::GOLD[0]);
    ringEllipse(badge, cx - 1, cy - 1, 51, 51, 1, pal::GOLD[3]);
    // Discs go from large to small, each leaving a ring of the one before: gold 7 wide between
    // radius 52 and 45, then one dark pixel round the sky.
    fillCircle(badge, cx, cy, 45, pal::OUTLINE);
    fillCircle(badge, cx, cy, 44, pal::NIGHT[1]);
    // quiet sky inside: two bands and stars
    fillEllipse(badge, cx, cy + 18, 44, 26, pal::NIGHT[0]);
    fillCircle(badge, cx, cy, 44, CLEAR);
    fillCircle(badge, cx, cy, 44, pal::NIGHT[1]);
    // The darker sky begins 15 rows below the centre, and the circle test keeps it inside the
    // radius 44 disc.
    for (int j = 0; j < 44; ++j)
        for (int i = -44; i <= 44; ++i)
            if (i * i + j * j <= 44 * 44 && j > 14) putPixel(badge, cx + i, cy + j, pal::NIGHT[0]);
    // Offsets from the badge centre. They all lie outside the radius 22 glow, which is painted
    // afterwards and would hide a star placed within it.
    const int stars[6][2] = {{-28, -20}, {-18, -32}, {24, -26}, {33, -8}, {-34, 2}, {14, -36}};
    for (auto& s : stars) putPixel(badge, cx + s[0], cy + s[1], pal::MAGIC[3]);
    // warm glow rings round the flame (hard-edged steps, no blur)
    fillCircle(badge, cx, cy - 14, 22, mix(pal::NIGHT[1], pal::FIRE[0], 70));
    fillCircle(badge, cx, cy - 14, 15, mix(pal::NIGHT[1], pal::FIRE[1], 100));
    // candle
    fillRect(badge, cx - 9, cy - 2, 18, 36, pal::PARCHMENT[2]);
    fillRect(badge, cx - 9, cy - 2, 4, 36, pal::PARCHMENT[3]);
    fillRect(badge, cx + 5, cy - 2, 4, 36, pal::PARCHMENT[1]);
    fillEllipse(badge, cx - 3, cy + 3, 3, 6, pal::PARCHMENT[3]);  // a run of wax
    fillRect(badge, cx - 9, cy - 3, 18, 2, pal::PARCHMENT[3]);
    fillRect(badge, cx - 1, cy - 8, 2, 6, pal::OUTLINE);          // wick
    // flame
    int fx[5] = {cx, cx + 6, cx + 4, cx - 4, cx - 6}, fy[5] = {cy - 34, cy - 18, cy - 9, cy - 9, cy - 18};
    fillPolygon(badge, fx, fy, 5, pal::FIRE[1]);
    int ix[4] = {cx, cx + 3, cx, cx - 3}, iy[4] = {cy - 26, cy - 15, cy - 10, cy - 15};
    fillPolygon(badge, ix, iy, 4, pal::FIRE[2]);
    fillRect(badge, cx - 1, cy - 17, 2, 5, pal::FIRE[3]);
    // candle dish
    fillEllipse(badge, cx, cy + 35, 22, 5, pal::STEEL[1]);
    fillEllipse(badge, cx - 1, cy + 34, 20, 3, pal::STEEL[2]);
    // The dish reaches up to row cy + 30 and covers the candle's foot, so three rows of wax are
    // put back in front of it.
    fillRect(badge, cx - 9, cy + 31, 18, 3, pal::PARCHMENT[1]);
    addOutline(badge, pal::OUTLINE);
    blit(out, badge, 0, 0);

    const Rgba ink = pal::WHITE;
    // Column 221 centres all three lines of text and lies midway between the studs at 130 and 312.
    // The words stay in lower case because the font has glyphs for no other.
    drawTextOutlined(out, 221, 36, "brindlewick", ink, pal::OUTLINE, 2, true);
    fillRect(out, 132, 62, 178, 2, pal::GOLD[1]);
    fillRect(out, 132, 62, 178, 1, pal::GOLD[3]);
    drawStud(out, 130, 63, 3);
    drawStud(out, 312, 63, 3);
    drawTextOutlined(out, 221, 72, "g a m e s", pal::GOLD[2], pal::OUTLINE, 2);
    drawTextOutlined(out, 221, 100, "made by hand, pixel by pixel", pal::STEEL[2], pal::OUTLINE, 1);
}

// "Res/interface/kursor.png", drawn 24 x 24 with its top-left at the pointer:
// a gilded arrow whose tip is the hot spot.
void makeCursor(Image& out) {
    // One character is one art pixel, and each row needs its full 12 because the loop reads them
    // all. The tip is the first character of the first row, which puts it on the hot spot.
    static const char* rows[12] = {
        "O...........", "OO..........", "OHO.........", "OHGO........", "OHGGO.......", "OHGGGO......",
        "OHGGGDO.....", "OHGGDDDO....", "OHGDDOOOO...", "OHDOO.......", "OOO.........", "O...........",
    };
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            // A dot matches no case and stays CLEAR, so the background is written as transparent
            // too.
            Rgba c = CLEAR;
            switch (rows[y][x]) {
                case 'O': c = pal::OUTLINE; break;
                case 'H': c = pal::GOLD[3]; break;
                case 'G': c = pal::GOLD[2]; break;
                case 'D': c = pal::GOLD[1]; break;
                case 'd': c = pal::GOLD[0]; break;
            }
            fillRect(out, x * 2, y * 2, 2, 2, c);
        }
}
