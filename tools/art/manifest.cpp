#include "manifest.h"

#include "palette.h"
#include "text.h"

#include <string>

// Copies entries in a fixed order and compares no paths, so keeping each path unique is up to the
// tables themselves. Each copied entry still points at the same path text as its source.
std::vector<AssetEntry> allAssets() {
    std::vector<AssetEntry> all(interfaceAssets, interfaceAssets + interfaceAssetCount);
    all.insert(all.end(), tileAssets, tileAssets + tileAssetCount);
    // Held in a local so that begin and end below come from one vector; calling the function twice
    // would pair iterators of two different ones.
    std::vector<AssetEntry> pieces = tilePieceAssets();
    all.insert(all.end(), pieces.begin(), pieces.end());
    all.insert(all.end(), characterAssets, characterAssets + characterAssetCount);
    return all;
}

// Cols and rows must both be above zero, since the cell size is found by dividing by them.
void drawPlaceholder(Image& out, int cols, int rows) {
    const Rgba back = {70, 20, 70, 200};
    const Rgba line = {240, 60, 220, 255};
    // Integer division: a 900 x 150 sheet of 6 columns and 1 row gives 150 x 150 cells. Pixels
    // left over from an uneven division stay unpainted at the right and bottom.
    int cw = out.width / cols, ch = out.height / rows;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            int x = c * cw, y = r * ch;
            fillRect(out, x, y, cw, ch, back);
            fillRect(out, x, y, cw, 1, line);
            fillRect(out, x, y + ch - 1, cw, 1, line);
            fillRect(out, x, y, 1, ch, line);
            fillRect(out, x + cw - 1, y, 1, ch, line);
            drawLine(out, x, y, x + cw - 1, y + ch - 1, line);
            drawLine(out, x + cw - 1, y, x, y + ch - 1, line);
            // frames count along the bottom strip first, as the game reads them
            int frame = (rows - 1 - r) * cols + c;
            // A smaller cell keeps its box and cross but gets no number: a 20 x 5 cell fails on
            // height, a 16 x 16 one passes.
            if (cw >= 16 && ch >= 12) {
                std::string label = std::to_string(frame);
                // Double-size digits need both dimensions: 150 x 150 gets scale 2, while 40 x 64
                // is too narrow and 71 x 15 too low, so both stay at 1.
                int scale = cw >= 64 && ch >= 40 ? 2 : 1;
                // The black box hides the border's cross behind the digits and starts one pixel up
                // and left of the text; it is 11 pixels high at scale 1 and 20 at scale 2.
                fillRect(out, x + 2, y + 2, textWidth(label, scale) + 2, 9 * scale + 2, pal::BLACK);
                drawText(out, x + 3, y + 3, label, pal::WHITE, scale);
            }
        }
}
