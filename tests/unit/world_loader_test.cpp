/*
 * Checks the reader of level files, the texture catalog and the removal of map objects. Parsing
 * tests hand text straight to the parser through loadText, which resets the count and bounds
 * first; folder tests write files into a scratch directory, set mapName and call loadMap. Both
 * paths fill the same parallel arrays, where one index stands for one object across all fields.
 * Bounds here are still in map units, since scaling them to world pixels belongs to the level
 * start.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "standins/gl_record.h"
#include "world/world.h"
#include "world_support.h"

namespace {

class WorldLoader : public ::testing::Test {
protected:
    void SetUp() override {
        resetGlRecord();
        resetWorld();
        textureCatalogBuilt = false;
        textureCatalogCount = 0;
    }
};

// The eleven lines are label, image, note, x, y, width, height, two flags and two integers. Bounds
// are running extremes: the right edge is max(10 + 5, -3 + 2) = 15 and the bottom max(20 + 6, 1 +
// 3) = 26, while the top keeps its starting 0 because no y is smaller.
TEST_F(WorldLoader, RecordsAreReadElevenLinesAtATime) {
    loadText(mapText({{"tree.png", 10, 20, 5, 6}, {"torch.png", -3, 1, 2, 3}}));
    ASSERT_EQ(mapObjectCount, 2);
    EXPECT_EQ(mapObjectExtraText1[0], "label");
    EXPECT_EQ(mapObjectImage[0], "tree.png");
    EXPECT_EQ(mapObjectExtraText2[0], "note");
    EXPECT_EQ(mapObjectX[0], 10);
    EXPECT_EQ(mapObjectY[0], 20);
    EXPECT_EQ(mapObjectWidth[0], 5);
    EXPECT_EQ(mapObjectHeight[0], 6);
    EXPECT_FALSE(mapObjectExtraFlag1[0]);
    EXPECT_TRUE(mapObjectExtraFlag2[0]);
    EXPECT_EQ(mapObjectExtraInt1[0], 7);
    EXPECT_EQ(mapObjectExtraInt2[0], 8);
    EXPECT_EQ(mapObjectImage[1], "torch.png");
    EXPECT_EQ(mapLeft, -3);
    EXPECT_EQ(mapRight, 15);
    EXPECT_EQ(mapBottom, 26);
    EXPECT_EQ(mapTop, 0);
}

TEST_F(WorldLoader, CountsAndLinesTheWayTheFormatReadsThem) {
    struct Case {
        const char* what;
        std::string text;
        int count;
        int right;
    };
    std::string four = mapText({{"a.png", 0, 0, 10, 1}, {"b.png", 0, 0, 20, 1}, {"c.png", 0, 0, 30, 1},
                                {"d.png", 0, 0, 40, 1}},
                               3);
    std::string truncated = mapText({{"a.png", 0, 0, 10, 1}, {"b.png", 0, 0, 20, 1}}, 3);
    truncated.resize(truncated.size() - 10);  // the second record loses its last lines
    std::string crlf = "1\r\nl\r\nrock.png\r\nn\r\n4\r\n0\r\n6\r\n1\r\n0\r\n0\r\n0\r\n0";  // no final line feed
    const Case cases[] = {
        {"only a zero", "0\n", 0, 0},
        {"empty file", "", 0, 0},
        {"count 3 with 4 records", four, 3, 30},
        {"file ends in the second record", truncated, 1, 10},
        {"negative count", "-4\n" + mapText({{"a.png", 0, 0, 10, 1}}).substr(2), 0, 0},
        {"carriage returns and no final line feed", crlf, 1, 10},
    };
    for (const Case& c : cases) {
        loadText(c.text);
        EXPECT_EQ(mapObjectCount, c.count) << c.what;
        EXPECT_EQ(mapRight, c.right) << c.what;
    }
    EXPECT_EQ(mapObjectImage[0], "rock.png") << "the carriage return is not part of the value";
}

TEST_F(WorldLoader, IntegerLinesReadLikeAtoi) {
    std::string text = "1\nl\nrock.png\nn\n  42abc\nletters\n+7\n-0012x\n2\n  0\n99999999999\n-99999999999\n";
    loadText(text);
    ASSERT_EQ(mapObjectCount, 1);
    EXPECT_EQ(mapObjectX[0], 42);
    EXPECT_EQ(mapObjectY[0], 0);
    EXPECT_EQ(mapObjectWidth[0], 7);
    EXPECT_EQ(mapObjectHeight[0], -12);
    EXPECT_TRUE(mapObjectExtraFlag1[0]) << "a flag line holding 2 is true";
    EXPECT_FALSE(mapObjectExtraFlag2[0]);
    // The C standard leaves atoi undefined for numbers out of range, so saturation is a rule of
    // this parser that a plain atoi call would not guarantee.
    EXPECT_EQ(mapObjectExtraInt1[0], 2147483647) << "numbers past the int range saturate";
    EXPECT_EQ(mapObjectExtraInt2[0], -2147483647 - 1);
}

TEST_F(WorldLoader, PositionsAndSizesBeyondAMillionMapUnitsReadAsZero) {
    struct Case {
        const char* line;
        int value;
    };
    const Case cases[] = {
        {"1000000", 1000000}, {"-1000000", -1000000}, {"1000001", 0}, {"-1000001", 0}, {"99999999999", 0},
    };
    // The limit itself is accepted on both sides; one step beyond gives 0 and is not clamped to
    // the limit. The record is kept all the same, so only the value is lost.
    for (const Case& c : cases) {
        std::string v = c.line;
        loadText("1\nl\nrock.png\nn\n" + v + "\n" + v + "\n" + v + "\n" + v + "\n0\n0\n0\n0\n");
        ASSERT_EQ(mapObjectCount, 1);
        EXPECT_EQ(mapObjectX[0], c.value) << c.line;
        EXPECT_EQ(mapObjectY[0], c.value) << c.line;
        EXPECT_EQ(mapObjectWidth[0], c.value) << c.line;
        EXPECT_EQ(mapObjectHeight[0], c.value) << c.line;
    }
}

TEST_F(WorldLoader, EveryCarriageReturnBeforeTheLineFeedIsLineEnd) {
    loadText("1\r\r\nl\r\r\nrock.png\r\r\r\nn\r\n4\r\r\n0\n6\r\r\n1\n0\n0\n0\n0\n");
    ASSERT_EQ(mapObjectCount, 1);
    EXPECT_EQ(mapObjectImage[0], "rock.png");
    EXPECT_EQ(mapRight, 10);
}

TEST_F(WorldLoader, AnOverlongLineEndsTheReading) {
    std::string text = mapText({{"a.png", 1, 0, 10, 1}, {std::string(1024, 'x'), 2, 0, 20, 1}});
    // A line of 1024 characters stops the parse inside the second record, so the right edge is 1 +
    // 10 = 11, not 2 + 20 = 22; 1023 characters still fit.
    loadText(text);
    EXPECT_EQ(mapObjectCount, 1);
    EXPECT_EQ(mapRight, 11);
    std::string fits = mapText({{std::string(1023, 'x'), 2, 0, 20, 1}});
    loadText(fits);
    EXPECT_EQ(mapObjectCount, 1);
}

TEST_F(WorldLoader, ACountAboveTheCapacityKeepsTheRecordsThatFit) {
    std::string text = std::to_string(MAP_OBJECT_CAPACITY + 5) + "\n";
    for (int i = 0; i < MAP_OBJECT_CAPACITY + 5; ++i)
        text += "l\nt.png\nn\n" + std::to_string(i) + "\n0\n1\n1\n0\n0\n0\n0\n";
    loadText(text);
    EXPECT_EQ(mapObjectCount, MAP_OBJECT_CAPACITY);
    EXPECT_EQ(mapObjectX[MAP_OBJECT_CAPACITY - 1], MAP_OBJECT_CAPACITY - 1);
    // The last record kept has x = capacity - 1 and width 1, so its right edge equals the
    // capacity; the five dropped ones would have added 5.
    EXPECT_EQ(mapRight, MAP_OBJECT_CAPACITY) << "records past the table do not widen the bounds";
}

TEST_F(WorldLoader, TheCatalogHoldsLowerCasePngFilesAndNamesMatchExactly) {
    ScratchGameDir dir;
    dir.file("Res/Textures/torch.png", "x");
    dir.file("Res/Textures/rock.PNG", "x");
    dir.file("Res/Textures/notes.txt", "x");
    dir.file("Res/Textures/tree.png", "x");
    std::system(("mkdir " + dir.root + "/Res/Textures/old").c_str());
    dir.file("res/map/location_5.vmp",
             mapText({{"torch.png", 0, 0, 1, 1}, {"Torch.png", 0, 0, 1, 1}, {"rock.PNG", 0, 0, 1, 1},
                      {"tree.png", 0, 0, 1, 1}}));
    // stale handles of the previous level at the same indices
    for (int i = 0; i < 4; ++i) mapObjectTexture[i] = 999;
    mapName = "location_5";
    loadMap();
    // The entry count takes in all five names, the subfolder included, while the catalog takes
    // only the two that end in lower-case .png.
    EXPECT_EQ(textureFolderEntryCount, 5);
    EXPECT_EQ(textureCatalogCount, 2);
    std::vector<std::string> names(textureCatalogName, textureCatalogName + textureCatalogCount);
    // Directory order is not specified, so the names are sorted before the comparison.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"torch.png", "tree.png"}));
    ASSERT_EQ(mapObjectCount, 4);
    EXPECT_NE(mapObjectTexture[0], 0u);
    EXPECT_EQ(mapObjectTexture[1], 0u) << "a capital letter is another name";
    EXPECT_EQ(mapObjectTexture[2], 0u);
    EXPECT_NE(mapObjectTexture[3], 0u);
    EXPECT_NE(mapObjectTexture[0], mapObjectTexture[3]);

    // a second load only re-resolves the names
    size_t loaded = glRecord.loadedTextures.size();
    mapObjectCount = 0;
    loadMap();
    EXPECT_EQ(glRecord.loadedTextures.size(), loaded);
    EXPECT_EQ(mapObjectCount, 4);
}

TEST_F(WorldLoader, AMissingFileGivesAnEmptyLevelWithTheResetBounds) {
    ScratchGameDir dir;
    mapName = "location_9";
    loadMap();
    EXPECT_EQ(mapObjectCount, 0);
    // loadMap leaves the bounds unscaled, unlike a full level start, where the same empty level
    // ends with 3999996.
    EXPECT_EQ(mapLeft, 999999);
    EXPECT_EQ(mapRight, 0);
    EXPECT_TRUE(textureCatalogBuilt);
}

// The first Q press of the run is the only one that looks at the folder.
TEST_F(WorldLoader, TheFirstQPressMarksAChangedFolderForARebuild) {
    ScratchGameDir dir;
    dir.file("Res/Textures/torch.png", "x");
    dir.file("res/map/location_1.vmp", mapText({{"grass.png", 0, 0, 1, 1}}));
    mapName = "location_1";
    loadMap();
    EXPECT_EQ(mapObjectTexture[0], 0u);
    dir.file("Res/Textures/grass.png", "x");
    textureFolderChecked = false;
    folderListing.push_back("left over");
    checkTextureFolderOnQ();
    // The press only marks the catalog as outdated; the next loadMap scans the folder and gives
    // the grass record its texture.
    EXPECT_FALSE(textureCatalogBuilt);
    mapObjectCount = 0;
    loadMap();
    EXPECT_EQ(textureCatalogCount, 2);
    EXPECT_NE(mapObjectTexture[0], 0u);

    dir.file("Res/Textures/stone.png", "x");
    folderListing.push_back("left over");
    checkTextureFolderOnQ();
    EXPECT_TRUE(folderListing.empty()) << "every Q press empties the listing";
    EXPECT_TRUE(textureCatalogBuilt) << "later presses never check again";
}

TEST_F(WorldLoader, RemovalShiftsEveryFieldDownInOrder) {
    loadText(mapText({{"a.png", 1, 2, 3, 4}, {"b.png", 5, 6, 7, 8}, {"c.png", 9, 10, 11, 12}}));
    mapObjectTexture[2] = 33;
    // Later records move down by one, so c.png goes from index 2 to 1 and must bring its texture
    // handle 33 along; an array left out of the shift would pair an object with another's data.
    removeMapObject(0);
    ASSERT_EQ(mapObjectCount, 2);
    EXPECT_EQ(mapObjectImage[0], "b.png");
    EXPECT_EQ(mapObjectHeight[0], 8);
    EXPECT_EQ(mapObjectImage[1], "c.png");
    EXPECT_EQ(mapObjectX[1], 9);
    EXPECT_EQ(mapObjectTexture[1], 33u);
    // With two records left, 5 and -1 name no object and must change nothing.
    removeMapObject(5);
    removeMapObject(-1);
    EXPECT_EQ(mapObjectCount, 2);
}

}  // namespace
