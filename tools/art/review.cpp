/*
 * Draws sample pictures of a game's screens from the asset table and writes each one as a PNG. A
 * table of jobs at the end pairs a file name and canvas size with a drawing function; each job
 * gets a new Screen, the function paints it back to front, and the finished canvas is saved.
 * Pictures are named by path, generated from the asset table at first use and kept in the Screen's
 * cache. Image drawing goes through one textured-quad routine, so order of calls is what decides
 * which layer ends up on top. Positions are mostly literal pixel offsets from the canvas edges or
 * centre.
 */
#include "review.h"

#include <map>

#include "palette.h"
#include "text.h"

namespace {

// Canvas plus the pictures already generated for it. The asset list is borrowed through a pointer,
// so the caller's vector must outlive the Screen.
struct Screen {
    Image img;
    const std::vector<AssetEntry>* all;
    // Being a std::map, it keeps references to its elements valid when others are inserted.
    // Drawing functions depend on that: they hold a reference from pic() while further calls add
    // pictures.
    std::map<std::string, Image> cache;

    // Looks a picture up by exact path, generating it on the first request. A path that matches no
    // entry is cached too, as a default-constructed Image, so the table is scanned once per path
    // whether or not it is found.
    const Image& pic(const std::string& path) {
        auto it = cache.find(path);
        if (it != cache.end()) return it->second;
        Image p;
        // The scan does not stop at a match, so if two entries share a path the later one replaces
        // the earlier. An entry without a make function still yields a blank picture of cols *
        // cellW by rows * cellH.
        for (const AssetEntry& e : *all)
            if (path == e.path) {
                p = makeImage(e.cols * e.cellW, e.rows * e.cellH);
                if (e.make) e.make(p);
            }
        // The assignment yields the element stored in the map, so the returned reference does not
        // point at the local p.
        return cache[path] = p;
    }

    // The game's textured quad: a region of the picture stretched over a
    // rectangle, nearest-neighbour, tinted by multiplication, alpha-blended.
    void quad(const std::string& path, int x, int y, int w, int h, double s0 = 0, double s1 = 1, double t0 = 0,
              double t1 = 1, Rgba tint = {255, 255, 255, 255}) {
        const Image& p = pic(path);
        // A picture of zero width has nothing to sample, and an empty rectangle would divide by
        // zero in the steps below, so both draw nothing.
        if (p.width == 0 || w <= 0 || h <= 0) return;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                // The half samples at the centre of each target pixel, which keeps u strictly
                // between s0 and s1. Stretching 2 source pixels over w = 4 gives u = 0.125, 0.375,
                // 0.625, 0.875 and so px = 0, 0, 1, 1; the index never reaches p.width while s0
                // and s1 stay within 0 to 1.
                double u = s0 + (s1 - s0) * (i + 0.5) / w;
                double v = t1 - (t1 - t0) * (j + 0.5) / h;  // t = 1 is the picture's top row
                // Canvas rows run downwards while t runs upwards, so 1 - v turns the coordinate
                // back into a row index: with t from 0 to 1, j = 0 lands in the top row of the
                // picture.
                int px = static_cast<int>(u * p.width), py = static_cast<int>((1 - v) * p.height);
                Rgba c = getPixel(p, px, py);
                // The products are computed as int, so they don't wrap before the division: 200
                // tinted by 128 is 25600 / 255 = 100. White leaves a channel unchanged, and a tint
                // alpha below 255 makes the picture more transparent.
                c = {uint8_t(c.r * tint.r / 255), uint8_t(c.g * tint.g / 255), uint8_t(c.b * tint.b / 255),
                     uint8_t(c.a * tint.a / 255)};
                // No clipping happens here: parts of a rectangle outside the canvas still reach
                // blendPixel, with negative or too large coordinates.
                blendPixel(img, x + i, y + j, c);
            }
    }
    void image(const std::string& path, int x, int y, int w, int h, Rgba tint = {255, 255, 255, 255}) {
        quad(path, x, y, w, h, 0, 1, 0, 1, tint);
    }
    // Frame n of a one-row sheet of `cols` cells.
    void frame(const std::string& path, int x, int y, int w, int h, int cols, int n) {
        // The casts force floating-point division; with ints n / cols would be 0 for each valid
        // frame. Frame 3 of 16 covers s from 0.1875 to 0.25. n counts from 0 and must stay below
        // cols.
        quad(path, x, y, w, h, double(n) / cols, double(n + 1) / cols, 0, 1);
    }
    void rect(int x, int y, int w, int h, Rgba c) {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) blendPixel(img, x + i, y + j, c);
    }
    void text(int x, int y, int scale, const std::string& s, Rgba c = {255, 255, 255, 255}) { drawText(img, x, y, s, c, scale); }
    // x is the middle of the text, not its left edge: half the width measured at the same scale is
    // subtracted before drawing.
    void centred(int x, int y, int scale, const std::string& s, Rgba c = {255, 255, 255, 255}) {
        drawText(img, x - textWidth(s, scale) / 2, y, s, c, scale);
    }
};

// Converts channels from the 0 to 1 range to bytes, cutting off the fraction: 0.7 becomes 178 and
// 0.5 becomes 127. Values must stay in range, because converting a double that doesn't fit in
// uint8_t is undefined.
Rgba rgb(double r, double g, double b, double a = 1) {
    return {uint8_t(r * 255), uint8_t(g * 255), uint8_t(b * 255), uint8_t(a * 255)};
}

void menuScreen(Screen& s, bool russian) {
    const int W = s.img.width, H = s.img.height;
    // The art is drawn twice: first stretched over the whole canvas as a filler, then at its own
    // size, centred horizontally. On a canvas wider than the art, the stretched copy is what shows
    // at the sides.
    s.image("Res/Textures/art.png", 0, 0, W, H);
    const Image& art = s.pic("Res/Textures/art.png");
    int ax = (W - art.width) / 2;
    s.image("Res/Textures/art.png", ax, 0, art.width, art.height);
    // The backdrop animation and torches hang on the centre of the unstretched art, so they keep
    // their place on it at either canvas width.
    int cx = ax + art.width / 2;
    s.frame("Res/animation/vuzude_background.png", cx - 350, 0, 700, 700, 16, 3);
    s.frame("Res/animation/torch.png", cx - 220, -10, 50, 200, 8, 2);
    s.frame("Res/animation/torch.png", cx + 200, -10, 50, 200, 8, 5);
    s.image("Res/interface/menu_2.png", W - 150, 372, 96, 96);
    s.image("Res/interface/inv.png", W - 130, 388, 56, 64);
    s.centred(W - 68, H - 32, 3, "v0.2.8");
    const char* en[4] = {"story", "arena(soon)", "settings", "exit"};
    const char* ru[4] = {"история", "арена(скоро)", "настройки", "выход"};
    for (int k = 0; k < 4; ++k) {
        s.image("Res/menu/menu_button.png", W - 292, 28 + 80 * k, 284, 72);
        // W - 150 is the middle of the button, W - 292 plus half of 284, so labels of different
        // length stay centred in both languages.
        s.centred(W - 150, 52 + 80 * k, 3, russian ? ru[k] : en[k]);
    }
    // Drawn after the buttons so that it lies on top of the first one, which spans y from 28 to
    // 100.
    s.image("Res/interface/kursor.png", W - 200, 70, 24, 24);
}

void heroPage(Screen& s, bool russian) {
    const int W = s.img.width, H = s.img.height;
    s.rect(0, 0, W, H, {0, 0, 0, 255});
    // Pieces 2, 1 and 3 stack without gaps up from the bottom edge: H - 1776 + 760 = H - 1016,
    // then H - 256, then H. At H = 720 piece 2 ends at y = -296, entirely above the canvas; at H =
    // 1080 its last 64 rows come into view.
    s.image("Res/menu/herolist/CharacterList_2.png", 0, H - 1776, W, 760);
    s.image("Res/menu/herolist/CharacterList_3.png", 0, H - 256, W, 256);
    s.image("Res/menu/herolist/CharacterList_1.png", 0, H - 1016, W, 760);
    // Ends at H - 972 + 716 = H - 256, exactly where the bottom strip begins, and is drawn after
    // the backdrop pieces so it covers them.
    s.image("Res/menu/herolist/CharacterList_6.png", W / 2 - 192, H - 972, 384, 716);
    if (russian) s.image("Res/animation/tutorial_rus.png", 48, 48, 328, 358);
    else s.image("Res/animation/tutorial_eng.png", 48, 48, 328, 380);
    s.image("Res/menu/herolist/CharacterList_4.png", W / 2 - 64, H - 192, 128, 128);
}

// The location map with every point open and points 3 and 7 hovered.
void mapScreen(Screen& s, bool) {
    const int W = s.img.width, H = s.img.height;
    s.rect(0, 0, W, H, {0, 0, 0, 255});
    // Origin that centres the 1120 by 728 map. On a 1280 by 800 canvas it is (80, 36), and the
    // points, dots and windows below are all offsets from it.
    int ox = W / 2 - 560, oy = H / 2 - 364;
    const std::string m = "Res/interface/location map/";
    s.image(m + "location_map_1.png", ox, oy, 1120, 728);
    const int box[8][4] = {{962, 572, 36, 48}, {1006, 472, 36, 48}, {926, 412, 36, 48}, {682, 176, 36, 48},
                           {630, 144, 36, 48}, {570, 176, 36, 48}, {620, 212, 72, 72}, {660, 412, 72, 72}};
    const int dots[][2] = {{988, 564}, {1004, 548}, {1020, 540}, {1024, 520}, {1000, 476}, {980, 464}, {964, 452},
                           {908, 432}, {888, 416}, {868, 400}, {852, 388}, {836, 376}, {820, 360}, {804, 344},
                           {784, 324}, {764, 308}, {740, 296}, {720, 276}};
    for (auto& d : dots) s.image(m + "way_1.png", ox + d[0], oy + d[1], 4, 4);
    for (int p = 0; p < 8; ++p) {
        // p counts from 0, so these are the third and seventh points. The info windows further
        // down are placed by hand for these two and must be moved if the choice changes.
        bool hover = p == 2 || p == 6;
        const int* b = box[p];
        if (p < 6) {
            // A hovered point fills its 36 by 48 box. Otherwise it shrinks to 24 by 32, and the
            // inset of 6 and 8 keeps its centre fixed: 6 + 24 + 6 = 36 and 8 + 32 + 8 = 48.
            if (hover) s.image(m + "map_point_1.png", ox + b[0], oy + b[1], 36, 48);
            else s.image(m + "map_point_1.png", ox + b[0] + 6, oy + b[1] + 8, 24, 32);
        } else {
            std::string pic = m + (p == 6 ? "boss_1.png" : "city.png");
            if (hover) s.image(pic, ox + b[0], oy + b[1], 72, 72);
            else s.image(pic, ox + b[0] + 12, oy + b[1] + 12, 48, 48);
        }
    }
    // The window's lower edge, 236 + 176 = 412, touches the top of the third point's box. Its
    // picture is inset by 12 on the left, top and right, leaving 36 pixels free underneath.
    s.image(m + "map_window_4.png", ox + 864, oy + 236, 152, 176);
    s.image(m + "map_window_img_3.png", ox + 876, oy + 248, 128, 128);
    s.image(m + "map_window_4.png", ox + 568, oy + 40, 152, 176);
    s.image(m + "map_window_img_1.png", ox + 580, oy + 52, 128, 128);
}

const char* ICONS[6] = {"Res/item/sword_type_1.png", "Res/item/sword_type_2.png", "Res/item/sword_type_3.png",
                        "Res/item/sword_type_4.png", "Res/item/armor_type_2.png", "Res/item/ring_type_1.png"};

void characterScreen(Screen& s, bool) {
    // The centre is taken 20 pixels above the true middle. At H = 720 cy is 340, so the tabs start
    // at y = 12 and the main panel, 606 tall, ends at 718, just inside the canvas.
    const int W = s.img.width, H = s.img.height, cx = W / 2, cy = (H - 40) / 2;
    const std::string i = "Res/interface/";
    s.rect(0, 0, W, H, rgb(0.7, 0.5, 0.0));
    s.image(i + "menu_8.png", cx - 342, cy - 228, 548, 606);
    s.image(i + "menu_13.png", cx + 230, cy - 228, 272, 86);
    s.text(cx + 244, cy - 218, 2, "vuzude", rgb(0.8, 0.8, 0.8));
    s.text(cx + 324, cy - 196, 2, "lv 3", rgb(0.8, 0.8, 0.8));
    // 540/900 is 0.6, so only the left 60 % of the picture is used, spread over 62 pixels. The
    // label below is separate text, so change both together.
    s.quad(i + "exp_menu_bar.png", cx + 380, cy - 190, 62, 6, 0, 0.6);
    s.text(cx + 380, cy - 176, 2, "540/900", rgb(0.8, 0.8, 0.8));
    s.image(i + "menu_10.png", cx + 230, cy - 118, 272, 496);
    const char* tabs[4][2] = {{"menu_3", "menu_3_2"}, {"menu_5", "menu_5_2"}, {"menu_4", "menu_4_2"}, {"menu_12", "menu_12_2"}};
    // The first tab takes the second name of its pair and the others the first. The step of 78
    // equals the tab width, so they sit edge to edge.
    for (int t = 0; t < 4; ++t) s.image(i + tabs[t][t == 0 ? 1 : 0] + ".png", cx - 342 + 78 * t, cy - 328, 78, 100);
    s.image("Res/menu/menu_button.png", cx - 30, cy - 328, 284, 72);
    s.centred(cx - 30 + 142, cy - 304, 3, "menu");
    s.rect(cx - 316, cy - 178, 490, 490, rgb(0.85, 0.75, 0.65));
    const char* names[6] = {"wooden sword", "squeak sword", "vampire sword", "sword of speed", "rusty sword", "super stick"};
    for (int r = 0; r < 6; ++r) {
        Rgba tint = r == 2 ? rgb(0.7, 1.0, 0.7) : rgb(1, 1, 1);
        // Only the first four icons are cycled through, so rows 4 and 5 show icons 0 and 1 again.
        // The row frame is blended over the icon, and the name goes on last.
        s.image(ICONS[r % 4], cx - 310, cy - 176 + 80 * r, 64, 64, tint);
        s.image(i + "menu_1.png", cx - 314, cy - 176 + 80 * r, 486, 64, tint);
        std::string n = names[r];
        if (r == 1) n += "(use)";
        s.text(cx - 234, cy - 152 + 80 * r, 2, n, r == 1 ? rgb(0.8, 0.6, 0.2) : rgb(0, 0, 0));
    }
    s.text(cx + 242, cy - 106, 2, "vampire sword");
    const char* lines[3] = {"mythical", "at: 20", "hp: 15"};
    for (int k = 0; k < 3; ++k) s.text(cx + 242, cy - 82 + 24 * k, 2, lines[k]);
    s.image(i + "menu_6.png", cx - 100, cy - 216, 32, 32);
    s.image(i + "menu_7.png", cx - 100, cy + 316, 32, 32);
    s.image(i + "kursor.png", cx - 200, cy - 40, 24, 24);
}

void shopScreen(Screen& s, bool) {
    const int W = s.img.width, H = s.img.height, cx = W / 2, cy = H / 2;
    s.image("Res/interface/Forest_background_5.png", 0, 0, W, H);
    const std::string i = "Res/interface/shop/";
    s.image(i + "shop_back.png", cx - 274, cy - 303, 548, 606);
    const char* names[5] = {"hilling potion", "ring of klirik", "vampire sword", "sword of speed", "cape"};
    const char* prices[5] = {"12", "143", "2871", "6804", "38"};
    const char* icons[5] = {"Res/item/potion_type_1.png", "Res/item/ring_type_1.png", "Res/item/sword_type_3.png",
                            "Res/item/sword_type_4.png", "Res/item/armor_type_1.png"};
    Rgba colour[5] = {rgb(1, 1, 1), rgb(0.5, 0.8, 0.5), rgb(0.8, 0.5, 0.5), rgb(0.8, 0.8, 0.5), rgb(1, 1, 1)};
    for (int r = 0; r < 5; ++r) {
        s.image(icons[r], cx - 243, cy - 279 + 72 * r, 64, 64);
        // Row 1 gets a different frame picture. The frame starts at the icon's left edge and is
        // drawn after it, so it blends over the icon.
        s.image(i + (r == 1 ? "menu_1_2.png" : "menu_1.png"), cx - 243, cy - 279 + 72 * r, 486, 64);
        s.text(cx - 163, cy - 249 + 72 * r, 2, names[r], colour[r]);
        s.text(cx + 174, cy - 249 + 72 * r, 2, prices[r], colour[r]);
    }
    s.image(i + "gold_1.png", cx + 223, cy + 241, 32, 32);
    s.centred(cx + 239, cy + 273, 2, "340");
    s.image(i + "close_rewards_screen_1.png", cx - 243, cy + 225, 160, 48);
}

void questScreen(Screen& s, bool russian) {
    const int W = s.img.width, H = s.img.height, cx = W / 2, cy = H / 2;
    s.image("Res/interface/Castle_background_2.png", 0, 0, W, H);
    s.image("Res/interface/window/window.png", cx - 280, cy - 262, 560, 524);
    s.centred(cx, cy - 234, 2, russian ? "убить 30 врагов" : "defeat 30 enemies");
    s.centred(cx, cy - 202, 2, russian ? "награда 60 золотых" : "your award is 60 gold");
    s.centred(cx, cy - 170, 2, russian ? "(выполняется)" : "(in progress)");
    s.centred(cx, cy - 138, 2, "12/30");
    s.centred(cx - 180, cy + 214, 3, russian ? "принять" : "accept");
    s.centred(cx + 180, cy + 214, 2, russian ? "отмена" : "cancel");
}

void rewardScreen(Screen& s, bool) {
    const int W = s.img.width, H = s.img.height, cx = W / 2, cy = H / 2;
    s.image("Res/interface/Forest_background_4.png", 0, 0, W, H);
    // Alpha 0.75 becomes 191, which dims the backdrop without hiding it. It has to come before the
    // scrolls and labels, or they would be dimmed as well.
    s.rect(0, 0, W, H, rgb(0.4, 0.4, 0.4, 0.75));
    // Three moments of the 27-frame sheet: first, middle and last. 26 is the highest valid index.
    s.frame("Res/animation/scroll.png", cx - 400, cy - 128, 256, 256, 27, 0);
    s.frame("Res/animation/scroll.png", cx - 128, cy - 128, 256, 256, 27, 13);
    s.frame("Res/animation/scroll.png", cx + 144, cy - 128, 256, 256, 27, 26);
    s.centred(cx + 144 + 128, cy + 128, 2, "you got item");
    // Centres the 144-pixel coin on the first scroll: left edge plus half of 256, minus half of
    // 144.
    s.image("Res/interface/shop/gold_1.png", cx - 400 + 128 - 72, cy - 72, 144, 144);
    s.centred(cx - 272, cy + 96, 2, "gold 3");
    s.centred(cx, cy + 256, 2, "click on scrolls");
    s.image("Res/interface/exp_bar.png", cx - 256, H - 160, 512, 64);
    // The region stops at 0.6 and the width is about 60 % of a 433-pixel bar, so the picture is
    // cropped on the right instead of squeezed.
    s.quad("Res/interface/exp_bar_2.png", cx - 216, H - 140, 260, 24, 0, 0.6);
    s.text(cx - 216, H - 196, 3, "level 2");
    s.image("Res/interface/continue.png", W - 144, cy - 16, 128, 64);
    s.text(W - 144, cy + 48, 2, "location 3");
    // The tint of 127 per colour channel roughly halves the brightness of the same picture,
    // setting this button apart from the one above.
    s.image("Res/interface/continue.png", W - 144, cy + 112, 128, 64, rgb(0.5, 0.5, 0.5));
    s.text(W - 144, cy + 176, 2, "city");
    s.image("Res/interface/exp.png", cx - 128 + 64, cy - 200, 128, 128);
}

void iconSheet(Screen& s, bool) {
    s.rect(0, 0, s.img.width, s.img.height, pal::PANEL[1]);
    const char* icons[] = {"Res/item/potion_type_1.png", "Res/item/potion_type_2.png", "Res/item/potion_type_4.png",
                           "Res/item/ring_type_1.png", "Res/item/ring_type_2.png", "Res/item/armor_type_1.png",
                           "Res/item/armor_type_2.png", "Res/item/sword_type_1.png", "Res/item/sword_type_2.png",
                           "Res/item/sword_type_3.png", "Res/item/sword_type_4.png", "Res/interface/shop/gold_1.png",
                           "Res/interface/exp.png"};
    int x = 10;
    for (const char* i : icons) {
        s.image(i, x, 10, 64, 64);
        // Starting 2 pixels further left centres the 96-pixel copy in its 100-pixel column. The 13
        // icons end at x = 1208 + 96 = 1304, within the 1320-pixel canvas of the job; one more
        // would run past it.
        s.image(i, x - 2, 90, 96, 96);
        x += 100;
    }
    for (int k = 0; k < 4; ++k) {
        std::string n = std::to_string(k + 1);
        s.image("Res/interface/potion_slot_" + n + ".png", 10 + k * 160, 200, 142, 78);
        s.image("Res/interface/potion_" + n + ".png", 40 + k * 160, 200, 76, 76);
    }
}

// A play screen's overlays over the forest backdrop: HUD at 70 % health and
// 45 stamina, skills in their three looks, the potion slot, the boss bar,
// an enemy bar and the intro dialogue's speaker panel.
void hudScreen(Screen& s, bool) {
    const int W = s.img.width, H = s.img.height;
    s.image("Res/interface/sky.png", 0, 0, W, H);
    const char* layers[5] = {"Res/interface/Forest_background_5.png", "Res/interface/Forest_background_4.png",
                             "Res/interface/Forest_background_3.png", "Res/interface/Forest_background_2.png",
                             "Res/interface/Forest_background_1.png"};
    // Listed from back to front, since each layer is blended over the ones before it.
    for (const char* l : layers) {
        const Image& p = s.pic(l);
        // Scales by four and puts the lower edge at H + 40, so the last 40 rows fall below the
        // canvas. A picture 190 high becomes 760 tall and starts at y = 0 when H is 720.
        s.image(l, 0, H + 40 - 4 * p.height, 4 * p.width, 4 * p.height);
    }
    const std::string v = "Res/animation/vuzude/", i = "Res/interface/";
    double r = 0.7;
    s.image(v + "Hpbar_1.png", 8, 8, 616, 224);
    // Width and texture region shrink at different rates. At r = 1 the whole picture covers 376
    // pixels; at r = 0.7 the width is int(263.2) = 263 while the region ends at 1 / 1.3, about
    // 0.77. The boss and enemy bars use the same formula with 0.55 and 0.6.
    s.quad(i + "hp_bar_6.png", 212, 116, int(376 * r), 24, 0, 1 / (2 - r));
    s.frame(i + "hp_bar_4.png", 184, 156, 52, 76, 4, 3);
    s.frame(i + "hp_bar_4.png", 248, 156, 52, 76, 4, 1);
    s.image(v + "skill_1.png", W - 102, H - 102, 78, 94);
    s.image(v + "skill_noSP_3.png", W - 204, H - 102, 78, 94);
    s.image(v + "skill_active_4.png", W - 306, H - 102, 78, 94);
    s.image(v + "skill_2.png", W - 408, H - 102, 78, 94);
    s.image(i + "potion_slot_3.png", W - 142, 0, 142, 78);
    s.image(i + "potion_1.png", W - 112, 0, 76, 76);
    s.image(i + "Boss_bar.png", W / 2 - 374, H - 80, 748, 64);
    s.quad(i + "Boss_bar_2.png", W / 2 - 346, H - 60, int(632 * 0.55), 24, 0, 1 / (2 - 0.55));
    s.image(i + "hp_bar_7.png", 700, 400, 96, 12);
    s.quad(i + "hp_bar_1.png", 703, 403, int(90 * 0.6), 6, 0, 1 / (2 - 0.6));
    s.image(i + "NameBack.png", 0, H - 104 - 120, 164, 26);
    s.text(16, H - 96 - 120, 2, "boy:", rgb(0.4, 0.4, 0.8));
    s.centred(W / 2, H - 40 - 120, 2, "you're awake! here, take this sword.", rgb(0.8, 0.8, 0.8));
    s.image(i + "Text_next.png", W - 85, H - 52 - 110, 81, 48);
    s.text(4, H - 44, 2, "quest");
    s.text(4, H - 24, 2, "defeat 12/30 enemies");
}

// A stretch of level in each theme, tiles at four times their size on the
// location's backdrop, as a level maker would lay them.
void levelScene(Screen& s, const char* theme) {
    // The theme string picks the backdrop, the tile names and the props. Anything other than
    // forest, castle or hell falls through to the town, which has no backdrop layers and keeps the
    // plain fill colour behind it.
    const int W = s.img.width, H = s.img.height;
    std::string t = theme, T = "Res/Textures/";
    bool forest = t == "forest", castle = t == "castle", hell = t == "hell";
    std::vector<std::string> layers;
    if (forest) layers = {"Res/interface/Forest_background_5.png", "Res/interface/Forest_background_4.png", "Res/interface/Forest_background_3.png",
                          "Res/interface/Forest_background_2.png", "Res/interface/Forest_background_1.png"};
    if (castle) layers = {"Res/interface/Castle_background_2.png"};
    if (hell) layers = {"Res/interface/Hell_1.png", "Res/interface/Hell_3.png", "Res/interface/Hell_4.png"};
    s.rect(0, 0, W, H, rgb(0.6, 0.6, 0.8));
    int base = H - 96;
    // The sky starts level with the top of the rearmost layer. The empty check protects layers[0],
    // because the town leaves the list empty.
    if (!hell && !layers.empty()) {
        const Image& first = s.pic(layers[0]);
        s.image("Res/interface/sky.png", 0, base - 4 * first.height, W, H);
    }
    for (const std::string& l : layers) {
        const Image& p = s.pic(l);
        s.image(l, 0, base - 4 * p.height, 4 * p.width, 4 * p.height);
    }
    // Places a tile by its left edge and its bottom, so props of different heights can stand on
    // the same line. Size comes from the picture itself, times four.
    auto put = [&](const std::string& name, int x, int bottom) {
        const Image& p = s.pic(T + name + ".png");
        s.image(T + name + ".png", x, bottom - 4 * p.height, 4 * p.width, 4 * p.height);
    };
    int ground = H - 128;
    // Ground names are built from the theme, so the asset table needs a matching "_ground" entry;
    // the castle is the exception and is switched to its floor tile on the next line.
    std::string g = t + "_ground", fill = forest ? "forest_dirt" : castle ? "castle_wall" : hell ? "hell_rock" : "town_dirt";
    if (castle) g = "castle_floor";
    for (int x = 0; x < W; x += 128) {
        // Columns are 128 pixels wide, which is a 32-pixel tile times four. The forest alone opens
        // with a left end piece. The lower edge is H, and the fill row beneath has its own at H +
        // 128.
        put(forest && x == 0 ? "forest_ground_left" : g, x, ground + 128);
        put(fill, x, ground + 256);
    }
    if (forest) {
        // Forest props are sunk 10 to 12 pixels below the ground line and, drawn after the ground
        // tiles, overlap their top rows.
        put("forest_tree", 40, ground + 10);
        put("forest_pine", 900, ground + 10);
        put("forest_bush", 330, ground + 10);
        put("forest_rock", 560, ground + 12);
        put("forest_log", 700, ground + 10);
        put("forest_sign", 1140, ground + 10);
        put("forest_mushrooms", 480, ground + 10);
        put("forest_grass", 620, ground + 10);
        put("forest_platform", 420, ground - 180);
        put("forest_ledge", 860, ground - 300);
        put("forest_fence", 1000, ground + 10);
    } else if (castle) {
        // The dark wall covers x from 256 to 768 in two rows and must come before the window, door
        // and banner, which are drawn over it.
        for (int x = 256; x < 256 + 4 * 128; x += 128) {
            put("castle_wall_dark", x, ground);
            put("castle_wall_dark", x, ground - 128);
        }
        put("castle_window", 384, ground - 64);
        put("castle_door", 640, ground);
        put("castle_pillar", 240, ground);
        put("castle_pillar", 768, ground);
        put("castle_banner", 520, ground - 120);
        put("castle_battlement", 256, ground - 256);
        put("castle_battlement", 384, ground - 256);
        put("castle_platform", 900, ground - 200);
        put("castle_chain", 930, ground - 264);
        put("castle_stairs", 1100, ground);
        put("castle_crate", 180, ground);
    } else if (hell) {
        // The lower edge lies 64 pixels below the ground line, so the lava is laid over the ground
        // tiles already drawn there.
        put("hell_lava", 512, ground + 64);
        put("hell_lava", 640, ground + 64);
        put("hell_spikes", 300, ground);
        put("hell_bones", 900, ground);
        put("hell_pillar", 100, ground);
        put("hell_crystal", 1100, ground);
        put("hell_platform", 560, ground - 160);
    } else {
        put("town_house_1", 40, ground);
        put("town_house_2", 480, ground);
        put("town_tree", 860, ground);
        put("town_lamp", 420, ground);
        put("town_fence", 1050, ground);
        put("town_barrel", 1180, ground);
        put("town_crate", 1230, ground);
        put("town_sign", 330, ground - 180);
        put("town_flowers", 1000, ground - 2);
        put("town_platform", 760, ground - 220);
    }
    // Outside the forest x becomes -900, which puts the 192-pixel picture wholly to the left of
    // the canvas. In the forest its lower edge rests on the ground line.
    s.image("Res/Textures/colode4_1.png", 1100 - (forest ? 0 : 2000), ground - 192, 192, 192);
}

// These wrappers fix the theme so that each level fits the drawing function type used in the job
// table.
void levelForest(Screen& s, bool) { levelScene(s, "forest"); }
void levelCastle(Screen& s, bool) { levelScene(s, "castle"); }
void levelHell(Screen& s, bool) { levelScene(s, "hell"); }
void levelTown(Screen& s, bool) { levelScene(s, "town"); }

}  // namespace

// Runs the jobs in order, using dir as the prefix of each output path. A job's name alone tells
// its file apart, so two jobs with the same name would write to the same path.
void writeScreenMockups(const std::vector<AssetEntry>& all, const std::string& dir) {
    // Functions that ignore the language still take the bool, because one pointer type has to fit
    // them all.
    struct Job { const char* name; int w, h; void (*draw)(Screen&, bool); bool russian; };
    const Job jobs[] = {
        {"menu", 1280, 720, menuScreen, false},
        {"menu_ru_1920", 1920, 1080, menuScreen, true},
        {"hero", 1280, 720, heroPage, false},
        {"map", 1280, 800, mapScreen, false},
        {"character", 1280, 720, characterScreen, false},
        {"shop", 1280, 720, shopScreen, false},
        {"quest", 1280, 720, questScreen, false},
        {"quest_ru", 1280, 720, questScreen, true},
        {"rewards", 1280, 720, rewardScreen, false},
        {"icons", 1320, 300, iconSheet, false},
        {"hud", 1280, 720, hudScreen, false},
        {"level_forest", 1280, 720, levelForest, false},
        {"level_castle", 1280, 720, levelCastle, false},
        {"level_hell", 1280, 720, levelHell, false},
        {"level_town", 1280, 720, levelTown, false},
        {"hero_ru_1920", 1920, 1080, heroPage, true},
    };
    for (const Job& j : jobs) {
        // A new Screen per job starts with an empty cache, so a picture used on several screens is
        // generated again for each of them, and nothing drawn for one job carries over to the
        // next.
        Screen s{makeImage(j.w, j.h, {0, 0, 0, 255}), &all, {}};
        j.draw(s, j.russian);
        writePng(dir + "/screen_" + j.name + ".png", s.img);
    }
}
