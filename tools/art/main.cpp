// velmora_art GAME_DIR                  writes every picture under GAME_DIR
// velmora_art --sheets DIR [PATH-PART]  writes review sheets: each picture at
//     its drawn size, animation frames spread out and numbered, plus the
//     backdrop sets put together (scene_*) and whole screens as the game
//     lays them out (screen_*); PATH-PART limits it to matching pictures
//     ("ackground" for the scenes, "screen" for the screens)
// velmora_art --icons DIR NAME          writes the desktop icon into the
//     icon theme's folders: DIR/SIZExSIZE/apps/NAME.png
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "interface.h"
#include "manifest.h"
#include "palette.h"
#include "review.h"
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

// The game finds its files whatever the case of each folder name, but a
// case-sensitive disk would split "Vuzude/" and "vuzude/" into two folders:
// every folder is written the way it is first spelled in the manifest.
std::vector<std::string> diskPaths(const std::vector<AssetEntry>& all) {
    std::vector<std::pair<std::string, std::string>> seen;  // lower-case, first spelling
    std::vector<std::string> out;
    for (const AssetEntry& e : all) {
        std::string path = e.path;
        for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1)) {
            std::string folder = path.substr(0, slash), key = folder;
            for (char& ch : key) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            auto it = std::find_if(seen.begin(), seen.end(), [&](const auto& s) { return s.first == key; });
            if (it == seen.end())
                seen.push_back({key, folder});
            else
                path.replace(0, slash, it->second);
        }
        out.push_back(path);
    }
    return out;
}

Image drawPath(const std::vector<AssetEntry>& all, const std::string& path) {
    Image pic;
    for (const AssetEntry& e : all)
        if (path == e.path) drawEntry(e, pic);
    return pic;
}

// A backdrop set as the game puts it together, in texture pixels (a quarter
// of the screen): the sky from the far layer's top edge down one screen,
// every layer with its bottom on the base line, shifted by its parallax at
// the given point (0..1) of the level, then the scene tint.
Image backdropScene(const std::vector<AssetEntry>& all, bool sky, std::vector<std::string> layers, double at,
                    int tintPercent) {
    const int W = 480, H = 270, base = H + 16;
    Image scene = makeImage(W, H, {153, 153, 204, 255});
    std::vector<Image> pics;
    for (const std::string& l : layers) pics.push_back(drawPath(all, l));
    if (sky && !pics.empty()) {
        Image s = drawPath(all, "Res/interface/sky.png");
        int top = base - pics[0].height;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (top + y >= 0 && top + y < H) putPixel(scene, x, top + y, getPixel(s, x * s.width / W, y * s.height / H));
    }
    for (const Image& p : pics) {
        int shift = static_cast<int>(at * (p.width - W));
        blit(scene, p, -shift, base - p.height);
    }
    for (Rgba& c : scene.pixels) c = {uint8_t(c.r * tintPercent / 100), uint8_t(c.g * tintPercent / 100), uint8_t(c.b * tintPercent / 100), 255};
    return scene;
}

void writeScenes(const std::vector<AssetEntry>& all, const std::string& dir) {
    struct Set { const char* name; bool sky; std::vector<std::string> layers; int tint; };
    auto forest = [](int first) {
        std::vector<std::string> l;
        for (int i = first + 4; i >= first; --i) l.push_back("Res/interface/Forest_background_" + std::to_string(i) + ".png");
        return l;
    };
    std::vector<Set> sets = {
        {"forest_day", true, forest(1), 100},
        {"forest_rain", false, forest(6), 60},
        {"forest_autumn", true, forest(11), 100},
        {"castle_1", true, {"Res/interface/Castle_background.png"}, 100},
        {"castle_2", true, {"Res/interface/Castle_background_2.png"}, 100},
        {"castle_3", true, {"Res/interface/Castle_background_3.png"}, 100},
        {"hell", false, {"Res/interface/Hell_1.png", "Res/interface/Hell_3.png", "Res/interface/Hell_4.png"}, 100},
    };
    for (const Set& s : sets) {
        Image a = backdropScene(all, s.sky, s.layers, 0.0, s.tint);
        Image b = backdropScene(all, s.sky, s.layers, 1.0, s.tint);
        Image both = makeImage(a.width * 2, a.height * 4 + 8, pal::PANEL[0]);
        blit(both, scaleNearest(a, 2), 0, 0);
        blit(both, scaleNearest(b, 2), 0, a.height * 2 + 8);
        writePng(dir + "/scene_" + s.name + ".png", both);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--icons") == 0) {
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            std::string px = std::to_string(size);
            if (!writePng(std::string(argv[2]) + "/" + px + "x" + px + "/apps/" + argv[3] + ".png", makeIcon(size))) {
                std::fprintf(stderr, "velmora_art: cannot write the %s px icon\n", px.c_str());
                return 1;
            }
        }
        return 0;
    }
    bool sheets = (argc == 3 || argc == 4) && std::strcmp(argv[1], "--sheets") == 0;
    if (argc != 2 && !sheets) {
        std::fprintf(
            stderr,
            "usage: velmora_art GAME_DIR | velmora_art --sheets DIR [PATH-PART] | velmora_art --icons DIR NAME\n");
        return 2;
    }
    std::string dir = sheets ? argv[2] : argv[1];
    std::vector<AssetEntry> all = allAssets();
    const std::vector<AssetEntry> everything = all;
    if (argc == 4) {  // review only the pictures whose path contains PATH-PART
        std::vector<AssetEntry> some;
        for (const AssetEntry& e : all)
            if (std::strstr(e.path, argv[3])) some.push_back(e);
        all = some;
    }
    std::vector<std::string> paths = diskPaths(all);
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
                             : writePngLevel(dir + "/" + paths[i], pic, 3);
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

    if (sheets) {
        writePng(dir + "/text_sample.png", textSample());
        if (argc == 3 || std::strstr(argv[3], "ackground")) writeScenes(everything, dir);
        if (argc == 3 || std::strstr(argv[3], "screen")) writeScreenMockups(everything, dir);
    }
    int bad = 0;
    for (int f : failed) bad += f;
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("velmora_art: %zu pictures in %.2f s%s\n", all.size(), seconds, bad ? " (with errors)" : "");
    return bad ? 1 : 0;
}
