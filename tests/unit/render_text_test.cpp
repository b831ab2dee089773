#include <gtest/gtest.h>

#include <string>

#include "platform/system.h"
#include "render/text.h"
#include "standins/gl_record.h"

namespace {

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
    std::vector<Glyph> glyphs() const {
        std::vector<Glyph> out;
        for (const RecordedPrimitive& p : glRecord.primitives) {
            int cells = p.texture == 11 ? 32 : p.texture == 12 ? 26 : 10;
            out.push_back({p.vertices[0].x, p.texture, static_cast<int>(p.vertices[0].s * cells + 0.5f)});
        }
        return out;
    }
};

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

TEST_F(TextTest, BytesWithoutAGlyphStillTakeTheirPlace) {
    drawText(0, 0, 1, "Your z");  // upper case, space and "z" draw nothing
    auto g = glyphs();
    ASSERT_EQ(g.size(), 3u);
    EXPECT_DOUBLE_EQ(g[0].x, 6);
    EXPECT_DOUBLE_EQ(g[2].x, 18);
    resetGlRecord();
    drawText(0, 0, 1, "\xC0\xDF\xA8:%\"");  // upper-case Cyrillic, Yo and signs outside the atlas
    EXPECT_TRUE(glRecord.primitives.empty());
}

TEST_F(TextTest, RussianLettersUseTheirByteOffsets) {
    drawText(0, 0, 1, cp1251("эвелин"));
    auto g = glyphs();
    const int cells[] = {29, 2, 5, 11, 8, 13};
    ASSERT_EQ(g.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(g[i].atlas, 11u);
        EXPECT_EQ(g[i].cell, cells[i]);
    }
}

TEST_F(TextTest, ApostropheOnlyWhenCentred) {
    drawText(0, 0, 1, "it's");
    EXPECT_EQ(glyphs().size(), 3u);
    resetGlRecord();
    drawTextColored(0, 0, 1, "it's", 1, 0, 0, 1);
    EXPECT_EQ(glyphs().size(), 3u);
    resetGlRecord();
    drawTextCentered(0, 0, 1, "it's", 1, 1, 1, 1);
    auto g = glyphs();
    ASSERT_EQ(g.size(), 4u);
    EXPECT_EQ(g[2].atlas, 13u);
    EXPECT_EQ(g[2].cell, 9);
}

TEST_F(TextTest, CentredTextStartsHalfItsWidthLeft) {
    drawTextCentered(500, 0, 2, "abcdefghij", 1, 1, 1, 1);
    EXPECT_DOUBLE_EQ(glyphs()[0].x, 440);
}

TEST(TextNumbers, IntToTextAndBack) {
    EXPECT_EQ(intToText(-5), "-5");
    EXPECT_EQ(intToText(0), "0");
    EXPECT_EQ(intToText(2147483647), "2147483647");
    EXPECT_EQ(textToInt("  -42abc"), -42);
    EXPECT_EQ(textToInt("x"), 0);
}

}  // namespace
