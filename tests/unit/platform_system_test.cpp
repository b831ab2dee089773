/*
 * Exercises file lookup, folder listing and the conversion from UTF-8 to cp1251. The file tests
 * work on a real folder tree that SetUp builds under a fresh temporary root and TearDown deletes,
 * so each starts with the same entries; the text tests need no files.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/system.h"

namespace {

class SystemTest : public ::testing::Test {
protected:
    std::string root;
    void SetUp() override {
        char dir[] = "/tmp/velmora-paths-XXXXXX";
        ASSERT_TRUE(mkdtemp(dir));
        root = dir;
        // Res and res exist side by side, which needs a file system that tells case apart. Only
        // Res holds Textures, so /res/textures must reach it although a folder spelled exactly res
        // is there too.
        std::system(("mkdir -p " + root + "/Res/Textures " + root + "/Res/animation/Vuzude " + root + "/res/map").c_str());
        std::ofstream(root + "/Res/Textures/Grass_1.png") << "x";
        std::ofstream(root + "/Res/Textures/stone.png") << "x";
        std::ofstream(root + "/Res/animation/Vuzude/skill_1.png") << "x";
    }
    void TearDown() override { std::system(("rm -rf " + root).c_str()); }
};

TEST_F(SystemTest, ResolverFindsEveryComponentWhateverItsCase) {
    struct Case {
        const char* given;
        const char* found;
    };
    const Case cases[] = {
        {"/Res/Textures/Grass_1.png", "/Res/Textures/Grass_1.png"},
        {"/res/textures/grass_1.png", "/Res/Textures/Grass_1.png"},
        {"/Res/animation/vuzude/skill_1.png", "/Res/animation/Vuzude/skill_1.png"},
        {"/RES/MAP", "/res/map"},  // two folders differ only in case: each path finds its own
        {"/res/textures/missing.png", "/Res/Textures/missing.png"},  // a new file goes beside its siblings
        {"/nothing/here.png", "/nothing/here.png"},
    };
    for (const Case& c : cases) {
        std::string got = resolvePath((root + c.given).c_str());
        EXPECT_EQ(got, root + c.found) << c.given;
    }
    EXPECT_TRUE(platformFileExists((root + "/res/TEXTURES/STONE.PNG").c_str()));
    EXPECT_FALSE(platformFileExists((root + "/res/textures/none.png").c_str()));
}

TEST_F(SystemTest, FolderListingHasEveryEntryButDots) {
    std::string names[8];
    int total = 0;
    int n = platformListFolder((root + "/res/textures/*").c_str(), names, 8, &total);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(total, 2);
    EXPECT_EQ(names[0], "Grass_1.png");
    EXPECT_EQ(names[1], "stone.png");
    // Res holds two folders; with room for one name, the return value is 1 while total still
    // reports 2.
    n = platformListFolder((root + "/Res/*").c_str(), names, 1, &total);
    EXPECT_EQ(n, 1);  // never more than the caller's capacity
    EXPECT_EQ(total, 2);
    EXPECT_EQ(platformCountFolder((root + "/none/*").c_str()), 0);
}

TEST(SystemText, Utf8ToCp1251) {
    EXPECT_EQ(utf8ToCp1251("abc"), "abc");
    EXPECT_EQ(utf8ToCp1251("эвелин"), "\xFD\xE2\xE5\xEB\xE8\xED");
    EXPECT_EQ(utf8ToCp1251("АЯаяЁё№"), "\xC0\xDF\xE0\xFF\xA8\xB8\xB9");
    // A character that cp1251 lacks becomes one question mark, however many bytes it took: three
    // here.
    EXPECT_EQ(utf8ToCp1251("日"), "?");
    EXPECT_EQ(utf8ToCp1251("\xD0"), "?");  // a truncated sequence
    const char* a = cp1251("меч");
    EXPECT_STREQ(a, "\xEC\xE5\xF7");
    EXPECT_EQ(a, cp1251("меч")) << "converted once and kept";
}

TEST(SystemText, AudioFailureMessageIs63Bytes) {
    // Cyrillic letters take two bytes in UTF-8 and one in cp1251, so the size equals the number of
    // characters.
    EXPECT_EQ(utf8ToCp1251("Ошибка открытия AudioDevice. Нажмите любую клавишу для выхода..").size(), 63u);
}

}  // namespace
