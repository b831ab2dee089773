/*
 * Checks which glyph each text byte draws and where, how text is broken into lines, and how
 * numbers turn into text and back. Drawing cases send text to the recorded GL and turn the
 * resulting quads back into position, atlas and cell. Wrapping cases look only at the offsets that
 * wrapText returns, and one further case passes such lines on to drawTextLines. A glyph step is 6
 * pixels and a glyph height 9, both times the scale, and most expected positions follow from that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/system.h"
#include "render/text.h"
#include "standins/gl_record.h"

namespace {

// Gives the four font atlases distinct texture numbers, so that a recorded quad tells which atlas
// its glyph came from.
class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGlRecord();
        fontRussian = 11;
        fontEnglish = 12;
        fontSigns = 13;
        fontDigits = 14;
    }
    struct Glyph {
        double x;
        unsigned atlas;
        int cell;
    };
    // Reads the recorded quads back in drawing order. The cell comes from the left s coordinate
    // times the number of cells in that atlas; the added 0.5 rounds it, as a float product may
    // fall just under the whole number. Textures other than 11, 12 and 13 are taken as digits, so
    // only text may have been drawn since the last reset.
    std::vector<Glyph> glyphs() const {
        std::vector<Glyph> out;
        for (const RecordedPrimitive& p : glRecord.primitives) {
            int cells = p.texture == 11   ? FONT_RUSSIAN_CELLS
                        : p.texture == 12 ? FONT_ENGLISH_CELLS
                        : p.texture == 13 ? FONT_SIGN_CELLS
                                          : FONT_DIGIT_CELLS;
            out.push_back({p.vertices[0].x, p.texture, static_cast<int>(p.vertices[0].s * cells + 0.5f)});
        }
        return out;
    }
};

// At scale 3 each glyph advances 18 pixels and is 27 high. Letters count from "a" = 0, which makes
// "v" 21; digits use their own value, and the full stop is sign cell 3.
TEST_F(TextTest, GlyphPositionsAndAtlases) {
    drawText(100, 5, 3, "v0.2.8");
    auto g = glyphs();
    ASSERT_EQ(g.size(), 6u);
    const Glyph expected[] = {{100, 12, 21}, {118, 14, 0}, {136, 13, 3}, {154, 14, 2}, {172, 13, 3}, {190, 14, 8}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(g[i].x, expected[i].x) << i;
        EXPECT_EQ(g[i].atlas, expected[i].atlas) << i;
        EXPECT_EQ(g[i].cell, expected[i].cell) << i;
    }
    EXPECT_DOUBLE_EQ(glRecord.primitives[0].vertices[1].y, 5 + 27);
}

// Every letter shows, in all three routines: capitals with the small
// letters' glyphs, "z", "ё", the colon, the percent sign and the apostrophe.
TEST_F(TextTest, EveryLetterAndSignHasItsGlyph) {
    struct Case {
        const char* text;
        unsigned atlas;
        int cell;
    };
    // The Cyrillic bytes are in code page 1251. Capitals from C0 and small letters from E0 share
    // cells 0 to 31. "ё" lies outside both runs (A8 and B8) and takes cell 32.
    const Case cases[] = {
        {"z", 12, 25},         {"Z", 12, 25},          {"A", 12, 0},          {"Y", 12, 24},
        {"\xC0", 11, 0},       {"\xDF", 11, 31},       {"\xE0", 11, 0},       {"\xFF", 11, 31},
        {"\xB8", 11, 32},      {"\xA8", 11, 32},       {"'", 13, 9},          {":", 13, 10},
        {"%", 13, 11},         {"\"", 13, 12},         {";", 13, 13},         {"!", 13, 0},
    };
    for (const Case& c : cases) {
        for (int routine = 0; routine < 3; ++routine) {
            resetGlRecord();
            if (routine == 0) drawText(0, 0, 1, c.text);
            if (routine == 1) drawTextColored(0, 0, 1, c.text, 1, 0, 0, 1);
            if (routine == 2) drawTextCentered(3, 0, 1, c.text, 1, 1, 1, 1);
            auto g = glyphs();
            ASSERT_EQ(g.size(), 1u) << c.text << " routine " << routine;
            EXPECT_EQ(g[0].atlas, c.atlas) << c.text;
            EXPECT_EQ(g[0].cell, c.cell) << c.text;
        }
    }
}

// The space records no quad but still advances, so "z", the sixth byte, stands at 5 × 6 = 30.
TEST_F(TextTest, BytesWithoutAGlyphStillTakeTheirPlace) {
    drawText(0, 0, 1, "Your z");  // the space draws nothing
    auto g = glyphs();
    ASSERT_EQ(g.size(), 5u);
    EXPECT_DOUBLE_EQ(g[0].x, 0);
    EXPECT_DOUBLE_EQ(g[4].x, 30);
    resetGlRecord();
    drawText(0, 0, 1, "\t#&_\x97");  // signs outside the atlas, the em dash
    EXPECT_TRUE(glRecord.primitives.empty());
}

// "Э" is byte DD, and DD minus C0 gives cell 29. The small "в" is E2, and E2 minus E0 gives 2. The
// space leaves eight glyphs of nine characters.
TEST_F(TextTest, RussianLettersUseTheirByteOffsets) {
    drawText(0, 0, 1, cp1251("Эвелин ёж"));
    auto g = glyphs();
    const int cells[] = {29, 2, 5, 11, 8, 13, 32, 6};
    ASSERT_EQ(g.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(g[i].atlas, 11u);
        EXPECT_EQ(g[i].cell, cells[i]);
    }
}

// Breaks fall at spaces, every line within the width, no word lost, the
// lines as even as their number allows; a text that fits keeps its spaces, a
// word longer than a line is cut.
TEST(TextWrap, BreaksAtSpacesWithinTheWidth) {
    struct Case {
        const char* text;
        float width;  // at scale 2, 12 pixels a glyph
        std::vector<std::string> lines;
    };
    // A width of 96 holds 8 glyphs, 120 holds 10 and 168 holds 14. The first text is exactly 20
    // glyphs, so it just fits 240. Filling 168 greedily would give lines of 14 and 2 glyphs; the
    // even split gives 9 and 7. Empty text still yields one line, of length zero.
    const Case cases[] = {
        {" fits, spaces kept  ", 240, {" fits, spaces kept  "}},
        {"one two three four", 120, {"one two", "three four"}},
        {"one  two   three", 96, {"one  two", "three"}},
        {"abcdefghijklmn xy", 96, {"abcdef", "ghijkl", "mn xy"}},
        {"aaaa bbbb cccc dd", 168, {"aaaa bbbb", "cccc dd"}},  // not "aaaa bbbb cccc" and "dd"
        {"", 96, {""}},
    };
    for (const Case& c : cases) {
        TextLines lines = wrapText(c.text, 2, c.width);
        // Each line is a start and a length within the original text, so the count has to match
        // before the pieces are cut out and compared.
        ASSERT_EQ(lines.count, static_cast<int>(c.lines.size())) << c.text;
        for (int i = 0; i < lines.count; ++i)
            EXPECT_EQ(std::string(c.text + lines.start[i], lines.length[i]), c.lines[i]) << c.text;
    }
}

// A width of 50 holds four glyphs, so the text breaks into "ab" and "cdef". Each call draws six
// glyphs, which puts the left-aligned "cdef" at index 6 + 2 = 8. Centred, it starts at 100 - 48 /
// 2 = 76. The height is one step of 22 plus the last line's own 18.
TEST_F(TextTest, LinesDrawOneStepApartLeftOrCentred) {
    TextLines lines = wrapText("ab cdef", 2, 50);
    drawTextLines(100, 10, 2, lines, 22, true, 1, 1, 1, 1);
    drawTextLines(100, 10, 2, lines, 22, false, 1, 1, 1, 1);
    ASSERT_EQ(glRecord.primitives.size(), 12u);
    EXPECT_DOUBLE_EQ(glRecord.primitives[0].vertices[0].x, 88);   // "ab" centred on 100
    EXPECT_DOUBLE_EQ(glRecord.primitives[2].vertices[0].x, 76);   // "cdef"
    EXPECT_DOUBLE_EQ(glRecord.primitives[2].vertices[0].y, 32);
    EXPECT_DOUBLE_EQ(glRecord.primitives[8].vertices[0].x, 100);  // left-aligned "cdef"
    EXPECT_DOUBLE_EQ(linesHeight(lines, 2, 22), 22 + 18);
}

// Ten glyphs at scale 2 are 120 pixels wide, so the text starts 60 left of 500.
TEST_F(TextTest, CentredTextStartsHalfItsWidthLeft) {
    drawTextCentered(500, 0, 2, "abcdefghij", 1, 1, 1, 1);
    EXPECT_DOUBLE_EQ(glyphs()[0].x, 440);
}

// Reading skips leading spaces, takes the sign and stops at the first character that is not a
// digit. Text without a number gives 0.
TEST(TextNumbers, IntToTextAndBack) {
    EXPECT_EQ(intToText(-5), "-5");
    EXPECT_EQ(intToText(0), "0");
    EXPECT_EQ(intToText(2147483647), "2147483647");
    EXPECT_EQ(textToInt("  -42abc"), -42);
    EXPECT_EQ(textToInt("x"), 0);
}

}  // namespace
