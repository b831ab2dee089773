// velmora_art GAME_DIR         writes every picture under GAME_DIR
// velmora_art --sheets DIR     writes review sheets: each picture at its drawn
//                              size, animation frames spread out and numbered
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "manifest.h"
#include "palette.h"
#include "text.h"

namespace {

bool drawEntry(const AssetEntry& e, Image& img) {
    img = makeImage(e.cols * e.cellW, e.rows * e.cellH);
    if (e.make)
        e.make(img);
    else
        drawPlaceholder(img, e.cols, e.rows);
    if (img.width != e.cols * e.cellW || img.height != e.rows * e.cellH) {
        std::fprintf(stderr, "velmora_art: %s changed its size to %dx%d\n", e.path, img.width, img.height);
        return false;
    }
    return true;
}

// Checks under everything so that transparency reads as transparency.
void fillChecker(Image& img, int x, int y, int w, int h) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            bool dark = ((i / 8) + (j / 8)) % 2 == 0;
            putPixel(img, x + i, y + j, dark ? Rgba{92, 92, 100, 255} : Rgba{120, 120, 128, 255});
        }
}

Image reviewSheet(const AssetEntry& e, const Image& pic) {
    int frames = e.cols * e.rows;
    int scale = e.scale;
    // keep huge sheets reviewable: never wider than about 2400 pixels a row
    while (scale > 1 && e.cellW * scale > 2400) --scale;
    int fw = e.cellW * scale, fh = e.cellH * scale;
    int perRow = frames;
    while (perRow > 1 && perRow * (fw + 8) > 2400) --perRow;
    int lines = (frames + perRow - 1) / perRow;
    const int label = 22, gap = 8;
    std::string title = e.path;
    for (char& ch : title) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    int width = std::max(perRow * (fw + gap) + gap, textWidth(title, 2) + 2 * gap);
    int height = 30 + lines * (fh + label + gap) + gap;
    Image sheet = makeImage(width, height, pal::PANEL[0]);
    drawText(sheet, gap, 8, title, pal::WHITE, 2);
    for (int n = 0; n < frames; ++n) {
        int col = n % e.cols, row = e.rows - 1 - n / e.cols;  // frame 0 is bottom-left
        Image cell = cropImage(pic, col * e.cellW, row * e.cellH, e.cellW, e.cellH);
        if (scale > 1) cell = scaleNearest(cell, scale);
        int x = gap + (n % perRow) * (fw + gap);
        int y = 30 + (n / perRow) * (fh + label + gap);
        fillChecker(sheet, x, y, fw, fh);
        blit(sheet, cell, x, y);
        if (frames > 1) drawText(sheet, x, y + fh + 4, std::to_string(n), pal::GOLD[3], 2);
    }
    return sheet;
}

std::string sheetName(const char* path) {
    std::string s = path;
    if (s.compare(0, 4, "Res/") == 0) s = s.substr(4);
    for (char& ch : s)
        if (ch == '/' || ch == ' ') ch = '_';
    return s;
}

// How the game's own lines will read: the glyphs at scales 2 and 3 on dark
// and light ground, through the same tint multiply the game uses.
Image textSample() {
    const char* lines[] = {
        "abcdefghijklmnopqrstuvwxyz 0123456789 !+-.?,/()'",
        "абвгдежзийклмнопрстуфхцчшщъыьэюя",
        "the quick brown fox jumps over the lazy dog.",
        "съешь же ещё этих мягких французских булок, да выпей чаю!",
        "level 12  gold: 340  +25 exp  (legendary) it's v0.2.8",
        "эвелин, возьми меч и иди в лес. квест выполнен!",
    };
    Image img = makeImage(1160, 470, pal::PANEL[1]);
    fillRect(img, 0, 235, 1160, 235, pal::PARCHMENT[2]);
    int y = 10;
    for (int half = 0; half < 2; ++half) {
        Rgba tint = half == 0 ? Rgba{255, 255, 255, 255} : Rgba{60, 30, 20, 255};
        for (int scale = 2; scale <= 3; ++scale)
            for (int i = 0; i < 6; i += scale == 2 ? 1 : 2) {
                drawText(img, 10, y, lines[i], tint, scale);
                y += 9 * scale + 4;
            }
        y = 245;
    }
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    bool sheets = argc == 3 && std::strcmp(argv[1], "--sheets") == 0;
    if (argc != 2 && !sheets) {
        std::fprintf(stderr, "usage: velmora_art GAME_DIR | velmora_art --sheets DIR\n");
        return 2;
    }
    std::string dir = argv[argc - 1];
    std::vector<AssetEntry> all = allAssets();
    auto start = std::chrono::steady_clock::now();

    // Entries are independent, so two workers split them; each file's bytes
    // depend only on its own entry, which keeps the output identical.
    std::vector<int> failed(all.size(), 0);
    auto work = [&](size_t first, size_t step) {
        for (size_t i = first; i < all.size(); i += step) {
            Image pic;
            if (!drawEntry(all[i], pic)) {
                failed[i] = 1;
                continue;
            }
            bool ok = sheets ? writePng(dir + "/" + sheetName(all[i].path), reviewSheet(all[i], pic))
                             : writePng(dir + "/" + all[i].path, pic);
            if (!ok) {
                std::fprintf(stderr, "velmora_art: cannot write %s\n", all[i].path);
                failed[i] = 1;
            }
        }
    };
    unsigned workers = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned w = 1; w < workers; ++w) pool.emplace_back(work, w, workers);
    work(0, workers);
    for (std::thread& t : pool) t.join();

    if (sheets) writePng(dir + "/text_sample.png", textSample());
    int bad = 0;
    for (int f : failed) bad += f;
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("velmora_art: %zu pictures in %.2f s%s\n", all.size(), seconds, bad ? " (with errors)" : "");
    return bad ? 1 : 0;
}
