#include "platform/keyboard_x11.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdio>
#include <cstring>
#include <set>

namespace {

struct KeysymCase {
    unsigned long keysym;
    int byte;
    const char* letter;
};

// The Cyrillic letters on the game's keys (D A W Q E R F J K L U I O), small
// and capital, as the key table of the game expects them.
const KeysymCase kGameKeys[] = {
    {0x6d7, 0xE2, "в"}, {0x6f7, 0xC2, "В"},  // D
    {0x6c6, 0xF4, "ф"}, {0x6e6, 0xD4, "Ф"},  // A
    {0x6c3, 0xF6, "ц"}, {0x6e3, 0xD6, "Ц"},  // W
    {0x6ca, 0xE9, "й"}, {0x6ea, 0xC9, "Й"},  // Q
    {0x6d5, 0xF3, "у"}, {0x6f5, 0xD3, "У"},  // E
    {0x6cb, 0xEA, "к"}, {0x6eb, 0xCA, "К"},  // R
    {0x6c1, 0xE0, "а"}, {0x6e1, 0xC0, "А"},  // F
    {0x6cf, 0xEE, "о"}, {0x6ef, 0xCE, "О"},  // J
    {0x6cc, 0xEB, "л"}, {0x6ec, 0xCB, "Л"},  // K
    {0x6c4, 0xE4, "д"}, {0x6e4, 0xC4, "Д"},  // L
    {0x6c7, 0xE3, "г"}, {0x6e7, 0xC3, "Г"},  // U
    {0x6db, 0xF8, "ш"}, {0x6fb, 0xD8, "Ш"},  // I
    {0x6dd, 0xF9, "щ"}, {0x6fd, 0xD9, "Щ"},  // O
};

// Letters away from the game keys, the ends of the block and of the table,
// and keysyms just outside it or from other blocks.
const KeysymCase kOthers[] = {
    {0x6a3, 0xB8, "ё"},  {0x6b3, 0xA8, "Ё"},  {0x6c0, 0xFE, "ю"},  {0x6e0, 0xDE, "Ю"},
    {0x6d1, 0xFF, "я"},  {0x6f1, 0xDF, "Я"},  {0x6df, 0xFA, "ъ"},  {0x6ff, 0xDA, "Ъ"},
    {0x6a6, 0xB3, "і"},  {0x6b6, 0xB2, "І"},  {0x6a7, 0xBF, "ї"},  {0x6ad, 0xB4, "ґ"},
    {0x6bd, 0xA5, "Ґ"},  {0x6ae, 0xA2, "ў"},  {0x6be, 0xA1, "Ў"},  {0x6af, 0x9F, "џ"},
    {0x6b1, 0x80, "Ђ"},  {0x6b0, 0xB9, "№"},
    {0x6a2, -1, "ѓ below the range"},  {0x6a1, -1, "ђ below the range"},
    {0x700, -1, "past the range"},     {0x64, -1, "Latin d"},
    {0x44, -1, "Latin D"},             {0xe2, -1, "Latin-1 â"},
    {0x0, -1, "NoSymbol"},             {0x1000432, -1, "Unicode keysym for в"},
    {0xff1b, -1, "Escape"},            {0x6d7 + 0x10000, -1, "в plus a high bit"},
};

TEST(CyrillicKeysym, GameKeysGiveTheirCp1251Bytes) {
    for (const KeysymCase& c : kGameKeys)
        EXPECT_EQ(cyrillicKeysymToCp1251(c.keysym), c.byte) << c.letter << " keysym 0x" << std::hex << c.keysym;
}

TEST(CyrillicKeysym, OtherLettersAndBoundaries) {
    for (const KeysymCase& c : kOthers)
        EXPECT_EQ(cyrillicKeysymToCp1251(c.keysym), c.byte) << c.letter << " keysym 0x" << std::hex << c.keysym;
}

TEST(CyrillicKeysym, RussianLettersFillC0ToFfOneToOne) {
    std::set<int> bytes;
    for (unsigned long keysym = 0x6c0; keysym <= 0x6ff; ++keysym) {
        int byte = cyrillicKeysymToCp1251(keysym);
        EXPECT_GE(byte, 0xC0) << std::hex << keysym;
        EXPECT_LE(byte, 0xFF) << std::hex << keysym;
        bytes.insert(byte);
        // X11 keeps each capital 0x20 above its small letter, CP1251 0x20 below.
        if (keysym >= 0x6e0) {
            EXPECT_EQ(byte, cyrillicKeysymToCp1251(keysym - 0x20) - 0x20) << std::hex << keysym;
        }
    }
    EXPECT_EQ(bytes.size(), 64u);
}

// The Unicode character of one CP1251 byte, through the C library's own
// converter, or -1 when it has none.
long cp1251ToUnicode(iconv_t cd, int byte) {
    char in = static_cast<char>(byte);
    unsigned char out[4] = {};
    char* inPtr = &in;
    char* outPtr = reinterpret_cast<char*>(out);
    size_t inLeft = 1, outLeft = sizeof out;
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) return -1;
    return out[0] | out[1] << 8 | out[2] << 16 | static_cast<long>(out[3]) << 24;
}

// Checks every keysym of the range against two sources that share nothing
// with the table: the X11 header, which names each keysym's Unicode
// character, and the C library's CP1251 converter.
TEST(CyrillicKeysym, AgreesWithTheX11HeaderAndCp1251) {
    FILE* header = std::fopen("/usr/include/X11/keysymdef.h", "r");
    if (!header) GTEST_SKIP() << "X11/keysymdef.h not found";
    iconv_t cd = iconv_open("UTF-32LE", "CP1251");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        std::fclose(header);
        GTEST_SKIP() << "no CP1251 converter";
    }

    std::set<unsigned long> seen;
    char line[512];
    while (std::fgets(line, sizeof line, header)) {
        char name[128];
        unsigned long keysym = 0, unicode = 0;
        if (std::sscanf(line, "#define XK_%127s 0x%lx /* U+%lx", name, &keysym, &unicode) != 3) continue;
        if (keysym < 0x6a3 || keysym > 0x6ff) continue;
        seen.insert(keysym);
        int byte = cyrillicKeysymToCp1251(keysym);
        ASSERT_GE(byte, 0) << name;
        EXPECT_EQ(cp1251ToUnicode(cd, byte), static_cast<long>(unicode)) << name << " gives byte 0x" << std::hex << byte;
    }
    iconv_close(cd);
    std::fclose(header);
    EXPECT_EQ(seen.size(), 0x6ff - 0x6a3 + 1u) << "every keysym of the range is named in the header";
}

}  // namespace
