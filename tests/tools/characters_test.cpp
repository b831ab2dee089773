// The character sheets as pictures: every frame drawn, in the game's one
// palette with hard edges, figures standing on their cell's bottom row, the
// heroine inside her body box, and the beam joining its two extra pictures
// without a seam. The sheets are drawn here straight from the manifest.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "image.h"
#include "manifest.h"
#include "palette.h"

namespace {

struct Sheet {
    AssetEntry entry;
    Image pic;
};

const std::vector<Sheet>& sheets() {
    static std::vector<Sheet> all = [] {
        std::vector<Sheet> s;
        for (int i = 0; i < characterAssetCount; ++i) {
            const AssetEntry& e = characterAssets[i];
            Image pic = makeImage(e.cols * e.cellW, e.rows * e.cellH);
            if (e.make) e.make(pic);
            s.push_back({e, pic});
        }
        return s;
    }();
    return all;
}

const Sheet& sheet(const std::string& path) {
    for (const Sheet& s : sheets())
        if (path == s.entry.path) return s;
    static Sheet none;
    ADD_FAILURE() << "no sheet " << path;
    return none;
}

// Frame n of a sheet: column n mod cols of strip n div cols, strips counted
// from the bottom of the picture.
Image frame(const Sheet& s, int n) {
    const AssetEntry& e = s.entry;
    int col = n % e.cols, row = e.rows - 1 - n / e.cols;
    return cropImage(s.pic, col * e.cellW, row * e.cellH, e.cellW, e.cellH);
}

int lowestOpaqueRow(const Image& img) {
    for (int y = img.height - 1; y >= 0; --y)
        for (int x = 0; x < img.width; ++x)
            if (getPixel(img, x, y).a) return y;
    return -1;
}

bool isFigure(const AssetEntry& e) {
    return (e.cellW == 150 && e.cellH == 150) || (e.cellW == 40 && e.cellH == 64);
}

uint32_t key(Rgba c) { return (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b; }

std::set<uint32_t> paletteColours() {
    const Rgba* ramps[] = {pal::STEEL, pal::GOLD, pal::CLOTH_RED, pal::CLOTH_BLUE, pal::CLOTH_GREEN, pal::CLOTH_PURPLE,
                           pal::LEATHER, pal::WOOD, pal::SKIN, pal::HAIR, pal::BONE, pal::STONE, pal::EARTH, pal::GRASS,
                           pal::LEAF, pal::BARK, pal::FIRE, pal::HELL, pal::MAGIC, pal::POISON, pal::BLOOD,
                           pal::PARCHMENT, pal::PANEL, pal::NIGHT};
    std::set<uint32_t> all = {key(pal::OUTLINE), key(pal::BLACK), key(pal::WHITE)};
    for (const Rgba* r : ramps)
        for (int i = 0; i < 4; ++i) all.insert(key(r[i]));
    return all;
}

TEST(CharacterSheets, EveryFrameIsDrawnInThePaletteWithHardEdges) {
    std::set<uint32_t> palette = paletteColours();
    for (const Sheet& s : sheets()) {
        ASSERT_NE(s.entry.make, nullptr) << s.entry.path;
        for (int n = 0; n < s.entry.cols * s.entry.rows; ++n) {
            Image f = frame(s, n);
            int opaque = 0;
            for (const Rgba& p : f.pixels) {
                ASSERT_TRUE(p.a == 0 || p.a == 255) << s.entry.path << " frame " << n << " has a soft pixel";
                if (!p.a) continue;
                ++opaque;
                ASSERT_TRUE(palette.count(key(p))) << s.entry.path << " frame " << n << " leaves the palette";
            }
            int area = s.entry.cellW * s.entry.cellH;
            EXPECT_GE(opaque, std::max(1, std::min(60, area / 16))) << s.entry.path << " frame " << n << " is empty";
        }
    }
}

TEST(CharacterSheets, FiguresStandOnTheBottomRow) {
    for (const Sheet& s : sheets()) {
        if (!isFigure(s.entry)) continue;
        std::string path = s.entry.path;
        for (int n = 0; n < s.entry.cols * s.entry.rows; ++n) {
            // the heavy finisher leaps before it slams down
            bool leap = path.find("YYY") != std::string::npos && n >= 23 && n <= 25;
            int lowest = lowestOpaqueRow(frame(s, n));
            if (leap)
                EXPECT_LT(lowest, s.entry.cellH - 1) << path << " frame " << n;
            else
                EXPECT_EQ(lowest, s.entry.cellH - 1) << path << " frame " << n;
        }
    }
}

TEST(CharacterSheets, HeroineFillsHerBodyBox) {
    // 160 x 225 of a 600 x 600 picture: columns 55..94, rows 94..149
    for (const char* path : {"Res/animation/vuzude/stay.png", "Res/animation/vuzude/stay_without_sword.png",
                             "Res/animation/Vuzude/run.png"}) {
        const Sheet& s = sheet(path);
        for (int n = 0; n < s.entry.cols; ++n) {
            Image f = frame(s, n);
            int top = f.height;
            for (int y = 0; y < f.height; ++y)
                for (int x = 0; x < f.width; ++x) {
                    if (!getPixel(f, x, y).a) continue;
                    top = std::min(top, y);
                    // from the hips down nothing leaves the box: no sword, no stray limb
                    if (y >= 122) {
                        EXPECT_TRUE(x >= 55 && x <= 94) << path << " frame " << n << " at " << x << "," << y;
                    }
                }
            EXPECT_GE(top, 90) << path << " frame " << n << " is taller than her box";
            EXPECT_LE(top, 100) << path << " frame " << n << " is much shorter than her box";
        }
    }
}

TEST(CharacterSheets, BeamJoinsItsPicturesWithoutASeam) {
    // The game lays ray_ray from 176 pixels right of her centre at the box's
    // middle less 16, i.e. cell rows 116..130, and its 1-pixel slices after it.
    const Sheet& ray = sheet("Res/animation/vuzude/ray.png");
    const Sheet& head = sheet("Res/animation/vuzude/ray_ray.png");
    const Sheet& slice = sheet("Res/animation/vuzude/ray_ray_2.png");
    for (int n = 3; n <= 5; ++n) {
        Image f = frame(ray, n);
        for (int y = 0; y < 15; ++y) {
            EXPECT_EQ(getPixel(f, 149, 116 + y), getPixel(head.pic, 0, y)) << "frame " << n << " row " << y;
            EXPECT_EQ(getPixel(f, 119, 116 + y), getPixel(head.pic, 0, y)) << "frame " << n << " row " << y;
        }
    }
    for (int y = 0; y < 15; ++y) EXPECT_EQ(getPixel(head.pic, head.pic.width - 1, y), getPixel(slice.pic, 0, y)) << y;
    // outside the beam frames there is no beam at her side of the seam
    for (int n : {0, 7}) {
        Image f = frame(ray, n);
        for (int y = 116; y <= 130; ++y) EXPECT_EQ(getPixel(f, 149, y).a, 0) << "frame " << n;
    }
}

TEST(CharacterSheets, DrawingTwiceGivesTheSamePixels) {
    for (const char* path : {"Res/animation/vuzude/attack_YYY.png", "Res/animation/skelet/skelet_death.png",
                             "Res/animation/boss_1/teleport_1.png"}) {
        const Sheet& s = sheet(path);
        Image again = makeImage(s.pic.width, s.pic.height);
        s.entry.make(again);
        EXPECT_TRUE(again.pixels == s.pic.pixels) << path;
    }
}

}  // namespace
