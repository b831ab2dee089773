/*
 * Checks the three text files of a saved game: the bags' items, the open map points, and the
 * heroine's settings with gold and quest. A test sets the globals and calls a save function, or
 * writes a file by hand, then loads it and compares the globals or the exact bytes. The files hold
 * one value per line without labels, so the order of lines is the format and a skipped line would
 * shift everything after it. Loading has to cope with missing, torn and absurd files. Item names
 * are looked up in the catalog, which must therefore be built for the current language before
 * items are loaded.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/system.h"
#include "rpg/quests.h"
#include "rpg/rpg.h"
#include "rpg/shop.h"
#include "rpg_support.h"
#include "ui/saves.h"
#include "ui/ui.h"

namespace {

// Binary mode keeps the line ends as they are, for byte comparisons. A file that cannot be opened
// reads as an empty string.
std::string readFile(const char* path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Replaces the old content. The stream closes when the function returns, so a loader called next
// sees the whole text.
void writeFile(const char* path, const std::string& text) {
    std::ofstream f(path, std::ios::binary);
    f << text;
}

// Bundles three globals so that a test can set them in one line: {100, -1, 0} is 100 gold, no
// active quest and no progress.
struct TownState {
    int gold, activeQuest, questProgress;
};
void setTown(TownState t) {
    gold = t.gold;
    activeQuest = t.activeQuest;
    questProgress = t.questProgress;
}
TownState town() { return {gold, activeQuest, questProgress}; }

// Every save test runs in a scratch folder with an empty "res".
class SaveFilesTest : public ::testing::Test {
protected:
    char folder[64] = "/tmp/velmora-saves-XXXXXX";
    char previous[4096];
    void SetUp() override {
        resetRpgState();
        // These values and the offered quest 2 are also what unusable numbers in a settings file
        // are read as.
        setTown({100, -1, 0});
        questOffered = 2;
        ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
        ASSERT_NE(mkdtemp(folder), nullptr);
        ASSERT_EQ(chdir(folder), 0);
        ASSERT_EQ(mkdir("res", 0755), 0);
    }
    void TearDown() override {
        // Back to the old directory first, since the scratch folder is deleted next.
        ASSERT_EQ(chdir(previous), 0);
        std::string rm = std::string("rm -rf ") + folder;
        ASSERT_EQ(system(rm.c_str()), 0);
        // Some tests switch to Russian. The catalog depends on the language, so the language is
        // set first and the catalog rebuilt after it.
        language = "english";
        buildItemCatalog();
    }
    void loadAll() {
        loadPlayerSettings();
        loadLocations();
        loadItems();
    }
};

// The order is four equipped positions, level, experience, gold, active quest, offered quest,
// progress. The three items go to three different bags, so each is at position 0; the second ring
// is not set and is written as -1.
TEST_F(SaveFilesTest, PlayerSettingsFileHasItsTenLines) {
    ASSERT_TRUE(give({14, 8, 3}));
    equippedWeapon = 0;
    equippedArmor = 0;
    equippedRing = 0;
    player.level = 3;
    playerExperience = 123.75f;
    setTown({250, 1, 42});
    questOffered = 1;
    ASSERT_TRUE(savePlayerSettings());
    EXPECT_EQ(readFile("res/save_setting_for_player.vmrs"), "0\n0\n0\n-1\n3\n123.75\n250\n1\n1\n42\n");
    playerExperience = 0;
    loadPlayerSettings();
    EXPECT_FLOAT_EQ(playerExperience, 123) << "the fraction is dropped on reading";
}

// Below a million the text keeps six significant digits, so 12345.67 becomes 12345.7. From a
// million on it is written as a whole number, because a form like 1e+06 would be read by atoi as
// 1. Values beyond the int range stop at 2147483647.
TEST_F(SaveFilesTest, ExperienceTextStaysReadableByAtoi) {
    struct Case {
        float experience;
        const char* text;
    } cases[] = {
        {0, "0"},           {123.75f, "123.75"},  {12345.67f, "12345.7"}, {999999, "999999"},
        {1000000, "1000000"}, {2500000.5f, "2500000"}, {-5, "-5"},          {3e12f, "2147483647"},
    };
    for (const Case& c : cases) EXPECT_EQ(experienceText(c.experience), c.text) << c.experience;
    playerExperience = 1234567;
    ASSERT_TRUE(savePlayerSettings());
    playerExperience = 0;
    loadPlayerSettings();
    EXPECT_FLOAT_EQ(playerExperience, 1234567);
}

// A section is a count followed by 15 lines per item: the name, eleven numbers, the potion kind
// (blank for other items), the icon and one more number. Two equal potions make two full records.
TEST_F(SaveFilesTest, ItemFileSectionsEmptyBagsAndDuplicates) {
    ASSERT_TRUE(give({1, 1, 12, 19}));
    ASSERT_TRUE(saveItems());
    std::string text = readFile("res/save_item.vmrs");
    std::string potion = "healing potion\n40\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\nhp\n" +
                         std::to_string(itemTexture[1]) + "\n1000\n";
    std::string mail = "big russian mail\n120\n0\n0\n0\n15\n2\n0\n0\n0\n2\n15\n\n" +
                       std::to_string(itemTexture[12]) + "\n250\n";
    std::string sword = "elven sword\n10\n0\n0\n15\n0\n0\n0\n0\n0\n6\n5\n\n" + std::to_string(itemTexture[19]) +
                        "\n1000\n";
    // bag 0, bag 2, bag 5, bag 4 (empty: just its count)
    EXPECT_EQ(text, "2\n" + potion + potion + "1\n" + mail + "1\n" + sword + "0\n");
    resetInventory();
    loadItems();
    EXPECT_EQ(bagCount[BAG_CONSUMABLES], 2);
    EXPECT_EQ(bagName[BAG_CONSUMABLES][1], "healing potion");
    EXPECT_EQ(bagCount[BAG_RINGS], 0);
    EXPECT_EQ(bagName[BAG_WEAPONS][0], "elven sword") << "the elven sword survives a restart";
    EXPECT_EQ(bagTexture[BAG_WEAPONS][0], itemTexture[19]);
}

// The English catalog has no entry for the Russian name, so name and stats come from the file and
// the icon is 0. The item itself is kept.
TEST_F(SaveFilesTest, NamesOfTheOtherLanguageLoadWithoutAnIcon) {
    language = "russian";
    buildItemCatalog();
    ASSERT_TRUE(give({8}));
    ASSERT_TRUE(saveItems());
    // The language is changed after saving and the catalog rebuilt before loading, so the lookup
    // runs against the wrong language on purpose.
    language = "english";
    buildItemCatalog();
    resetInventory();
    loadItems();
    ASSERT_EQ(bagCount[BAG_ARMOR], 1);
    // The literal is converted because the game holds Russian text in code page 1251.
    EXPECT_EQ(bagName[BAG_ARMOR][0], cp1251("накидка новичка"));
    EXPECT_EQ(bagHp[BAG_ARMOR][0], 10);
    EXPECT_EQ(bagArmor[BAG_ARMOR][0], 3);
    EXPECT_EQ(bagLevel[BAG_ARMOR][0], 1);
    EXPECT_EQ(bagTexture[BAG_ARMOR][0], 0u);
}

// Saves written before the spelling was corrected keep their items, with
// their icons and today's names, in the language that wrote them.
TEST_F(SaveFilesTest, FormerSpellingsLoadAsTodaysItems) {
    struct Case {
        const char* language;
        const char* saved;
        int index;
    };
    const Case cases[] = {
        {"english", "hilling potion", 1},
        {"english", "ring of klirik", 3},
        {"english", "squeak sword", 16},
        {"russian", "меч скваера", 16},
    };
    for (const Case& c : cases) {
        language = c.language;
        buildItemCatalog();
        std::string name = language == "english" ? c.saved : cp1251(c.saved);
        // The former name and today's must lead to the same catalog entry, so old and new saves
        // load alike.
        EXPECT_EQ(findSavedItemByName(name), c.index) << c.saved;
        EXPECT_EQ(findSavedItemByName(itemName[c.index]), c.index) << c.saved;
    }
    language = "russian";
    buildItemCatalog();
    EXPECT_EQ(findSavedItemByName("squeak sword"), -1) << "an English name in a Russian game stays unknown";
    language = "english";
    buildItemCatalog();
    resetInventory();
    // One potion with its former name, then three empty sections. The icon number 7 in the record
    // must not survive: it is replaced by the handle of the catalog entry found through the name.
    writeFile("res/save_item.vmrs", std::string("1\nhilling potion\n40\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\nhp\n7\n1000\n") +
                                        "0\n0\n0\n");
    loadItems();
    ASSERT_EQ(bagCount[BAG_CONSUMABLES], 1);
    EXPECT_EQ(bagName[BAG_CONSUMABLES][0], "healing potion");
    EXPECT_EQ(bagTexture[BAG_CONSUMABLES][0], itemTexture[1]);
}

// Loading without files must change nothing. Level 4, 17 experience and a town of 77, 2, 5 differ
// from the start values, so a reset to those would be noticed as well as a reset to zero.
TEST_F(SaveFilesTest, MissingFilesKeepTheState) {
    ASSERT_TRUE(give({14}));
    equippedWeapon = 0;
    player.level = 4;
    playerExperience = 17;
    setTown({77, 2, 5});
    mapPointAvailable[3] = true;
    loadAll();
    EXPECT_EQ(bagCount[BAG_WEAPONS], 1);
    EXPECT_EQ(equippedWeapon, 0);
    EXPECT_EQ(player.level, 4);
    EXPECT_FLOAT_EQ(playerExperience, 17);
    EXPECT_EQ(town().gold, 77);
    EXPECT_EQ(town().activeQuest, 2);
    EXPECT_EQ(town().questProgress, 5);
    EXPECT_EQ(questOffered, 2);
    EXPECT_TRUE(mapPointAvailable[1]);
    EXPECT_TRUE(mapPointAvailable[3]);
}

TEST_F(SaveFilesTest, TornAndGarbageFilesNeverCrash) {
    struct Case {
        const char* what;
        std::string items, locations, settings;
        int consumables, armor;
    } cases[] = {
        {"torn inside a record", "1\nhealing potion\n40\n0\n", "1\n1\n", "5\n", 1, 0},
        {"garbage", "x\n\xff\xfe\n--\n", "z\n", "abc\n\n\n", 0, 0},
        {"negative count, then a torn armour section", "-4\n1\ncape\n", "", "", 0, 1},
        {"empty files", "", "", "", 0, 0},
        {"count above the capacity", "3000\n", "", "", BAG_CAPACITY, 0},
        {"CR LF line ends", "0\r\n1\r\ncape\r\n10\r\n0\r\n0\r\n0\r\n3\r\n0\r\n0\r\n0\r\n0\r\n2\r\n1\r\n\r\n9\r\n1000\r\n",
         "1\r\n1\r\n", "-1\r\n-1\r\n", 0, 1},
    };
    for (const Case& c : cases) {
        // All three files are rewritten for each row, and loading replaces the bags: the first row
        // leaves one potion and the second expects none.
        writeFile("res/save_item.vmrs", c.items);
        writeFile("res/save_loc.vmrs", c.locations);
        writeFile("res/save_setting_for_player.vmrs", c.settings);
        loadAll();
        EXPECT_EQ(bagCount[BAG_CONSUMABLES], c.consumables) << c.what;
        EXPECT_EQ(bagCount[BAG_ARMOR], c.armor) << c.what;
        EXPECT_EQ(bagCount[BAG_WEAPONS], 0) << c.what;
        EXPECT_EQ(bagCount[BAG_RINGS], 0) << c.what;
    }
    // the CR LF save: names match the catalog again
    EXPECT_EQ(bagName[BAG_ARMOR][0], "cape");
    // These last checks read the state left by the CR LF row, so that row has to stay at the end
    // of the table.
    EXPECT_EQ(bagTexture[BAG_ARMOR][0], itemTexture[8]);
    // The row's location file has two lines, both 1, so points 1 and 2 are open and point 3 is
    // not.
    EXPECT_TRUE(mapPointAvailable[2]);
    EXPECT_FALSE(mapPointAvailable[3]);
    EXPECT_FLOAT_EQ(sumEquipment().hp, 0);
}

TEST_F(SaveFilesTest, ACountAboveTheCapacityKeepsWhatFitsAndTheNextSections) {
    std::string record = "energy potion\n0\n30\n0\n0\n0\n0\n0\n0\n0\n0\n0\nst\n0\n1000\n";
    std::string text = "2502\n";
    // The records beyond the capacity must still be read past, line by line. Otherwise "energy
    // potion" would be taken for the count of the armour section and the cape would be lost.
    for (int k = 0; k < 2502; ++k) text += record;
    text += "1\ncape\n10\n0\n0\n0\n3\n0\n0\n0\n0\n2\n1\n\n0\n1000\n0\n0\n";
    writeFile("res/save_item.vmrs", text);
    loadItems();
    EXPECT_EQ(bagCount[BAG_CONSUMABLES], BAG_CAPACITY);
    EXPECT_EQ(bagCount[BAG_ARMOR], 1);
    EXPECT_EQ(bagName[BAG_ARMOR][0], "cape");
}

// Accepted are weapon positions -1 to 2499, levels 1 to 1000, an active quest from -1 to 3, an
// offered one from 0 to 3, and 0 to 1000000000 for experience, gold and progress. A number outside
// its range is replaced on its own: in the last row the level 0 becomes 1 while the offered quest
// 0 stays.
TEST_F(SaveFilesTest, NumbersTheGameCannotUseReadAsTheStartValues) {
    struct Case {
        const char* what;
        const char* file;
        int weapon, level, gold, activeQuest, questOffered, questProgress;
        float experience;
    };
    const Case cases[] = {
        {"at the bounds", "2499\n-1\n0\n-1\n1000\n1000000000\n1000000000\n3\n3\n1000000000\n", 2499, 1000,
         1000000000, 3, 3, 1000000000, 1e9f},
        {"past them", "2500\n-2\n0\n-1\n1001\n1000000001\n1000000001\n4\n4\n1000000001\n", -1, 1, 100, -1, 2, 0,
         0},
        {"the int range's ends", "2147483647\n-1\n0\n-1\n2147483647\n2147483647\n2147483647\n-2\n-1\n-1\n", -1, 1,
         100, -1, 2, 0, 0},
        {"a level of 0, negative experience and gold", "-1\n-1\n0\n-1\n0\n-5\n-1\n-1\n0\n0\n", -1, 1, 100, -1, 0, 0,
         0},
    };
    for (const Case& c : cases) {
        // Put back before every row, since the first row loads 3 and the next two expect 2.
        questOffered = 2;
        writeFile("res/save_setting_for_player.vmrs", c.file);
        loadPlayerSettings();
        EXPECT_EQ(equippedWeapon, c.weapon) << c.what;
        EXPECT_EQ(player.level, c.level) << c.what;
        EXPECT_FLOAT_EQ(playerExperience, c.experience) << c.what;
        EXPECT_EQ(gold, c.gold) << c.what;
        EXPECT_EQ(activeQuest, c.activeQuest) << c.what;
        EXPECT_EQ(questOffered, c.questOffered) << c.what;
        EXPECT_EQ(questProgress, c.questProgress) << c.what;
    }
}

TEST_F(SaveFilesTest, ItemStatsBeyondAMillionReadAsZeroAndAHugeCountStopsAtTheEnd) {
    // hp, st, mp, at, armor, hp regeneration, st regeneration, mp regeneration, spare
    writeFile("res/save_item.vmrs", "1\nring of pain\n2147483647\n-1000000\n1000001\n1000000\n-2147483648\n7\n0\n0\n0\n"
                                    "4\n12\n\n0\n1000\n0\n0\n2147483647\ncape\n");
    loadItems();
    ASSERT_EQ(bagCount[BAG_CONSUMABLES], 1);
    // Stats from -1000000 to 1000000 are kept, both ends included; anything beyond reads as 0, not
    // as the nearest bound. So mp 1000001 gives 0 while at 1000000 stays.
    EXPECT_EQ(bagHp[BAG_CONSUMABLES][0], 0);
    EXPECT_EQ(bagSt[BAG_CONSUMABLES][0], -1000000);
    EXPECT_EQ(bagMp[BAG_CONSUMABLES][0], 0);
    EXPECT_EQ(bagAt[BAG_CONSUMABLES][0], 1000000);
    EXPECT_EQ(bagArmor[BAG_CONSUMABLES][0], 0);
    EXPECT_EQ(bagHpReg[BAG_CONSUMABLES][0], 7);
    EXPECT_EQ(bagLevel[BAG_CONSUMABLES][0], 12);
    // Two empty sections stand between the first record and the huge count, which makes it the
    // fourth section, the rings. Sections go by position and not by kind, so the ring in the first
    // one lands among the consumables.
    EXPECT_EQ(bagCount[BAG_RINGS], BAG_CAPACITY) << "the bag takes what fits; the file's end ends the reading";
    EXPECT_EQ(bagName[BAG_RINGS][0], "cape");
}

TEST_F(SaveFilesTest, AFullSaveRoundTripsExactly) {
    // Fills the consumables bag to its last place, so the round trip also covers the largest count
    // that fits.
    for (int k = 0; k < BAG_CAPACITY; ++k) ASSERT_TRUE(addItemToBag(k % 3));
    ASSERT_TRUE(give({14, 19, 20, 9, 11, 5, 6, 7}));
    bagSpare[BAG_RINGS][1] = -7;  // kept as it is, like every number
    equippedWeapon = 2;
    equippedArmor = 1;
    equippedRing = 0;
    equippedRing2 = 9;  // beyond the bag: kept, but counts as nothing
    player.level = 12;
    // A whole number on purpose: the fraction is dropped on reading, so the second save would not
    // match the first byte for byte.
    playerExperience = 14399;
    setTown({123456, 3, 9});
    questOffered = 0;
    // Alternating values show up a list that is shifted by one point, which equal values would
    // hide.
    for (int p = 1; p <= MAP_POINT_COUNT; ++p) mapPointAvailable[p] = p % 2 == 1;
    ASSERT_TRUE(saveGame());
    std::string items = readFile("res/save_item.vmrs");
    std::string locations = readFile("res/save_loc.vmrs");
    std::string settings = readFile("res/save_setting_for_player.vmrs");
    EXPECT_EQ(locations, "1\n0\n1\n0\n1\n0\n1\n0\n");

    // a fresh run over the same catalog (its icons keep their handles)
    resetInventory();
    // The globals are set to other values than the saved ones, so what is found after loading can
    // only come from the files.
    resetRewards();
    player.level = 1;
    setTown({0, -1, 0});
    questOffered = 2;
    loadAll();
    EXPECT_EQ(bagCount[BAG_CONSUMABLES], BAG_CAPACITY);
    EXPECT_EQ(bagCount[BAG_WEAPONS], 3);
    EXPECT_EQ(bagCount[BAG_ARMOR], 2);
    EXPECT_EQ(bagCount[BAG_RINGS], 3);
    EXPECT_EQ(bagTexture[BAG_WEAPONS][2], itemTexture[20]);
    EXPECT_EQ(equippedRing2, 9);
    EXPECT_EQ(player.level, 12);
    EXPECT_FLOAT_EQ(playerExperience, 14399);
    EXPECT_EQ(town().gold, 123456);
    EXPECT_EQ(town().activeQuest, 3);
    EXPECT_EQ(town().questProgress, 9);
    EXPECT_EQ(questOffered, 0);
    // Summed after loading, so the equipped positions must still point to the same items in the
    // reloaded bags.
    EXPECT_FLOAT_EQ(sumEquipment().at, 20 + 3);
    // written again, the three files are byte for byte the same
    ASSERT_TRUE(saveGame());
    // Compared inside EXPECT_TRUE, so a difference does not print a file with thousands of
    // records.
    EXPECT_TRUE(readFile("res/save_item.vmrs") == items);
    EXPECT_EQ(readFile("res/save_loc.vmrs"), locations);
    EXPECT_EQ(readFile("res/save_setting_for_player.vmrs"), settings);
}

TEST_F(SaveFilesTest, AFailedWriteLeavesThePreviousSave) {
    ASSERT_TRUE(give({14}));
    ASSERT_TRUE(saveGame());
    std::string before = readFile("res/save_item.vmrs");
    EXPECT_NE(access("res/save_item.vmrs.tmp", F_OK), 0) << "no temporary file is left behind";
    // the temporary file cannot be created: the write fails and the old file stays
    ASSERT_EQ(mkdir("res/save_item.vmrs.tmp", 0755), 0);
    ASSERT_TRUE(give({15, 16}));
    // A directory now has the temporary file's name, so it cannot be opened for writing. The save
    // must report this and leave the last good file untouched.
    EXPECT_FALSE(saveItems());
    EXPECT_EQ(readFile("res/save_item.vmrs"), before);
    // Removed again so that the name is free for the steps below.
    ASSERT_EQ(rmdir("res/save_item.vmrs.tmp"), 0);
    // a full disk: the write is never complete, nothing replaces the old file
    if (access("/dev/full", W_OK) == 0) {
        // Opening the link works, but writes to /dev/full fail with "no space left". This reaches
        // the failure after opening, which the directory above cannot. Systems without the device
        // skip the step.
        ASSERT_EQ(symlink("/dev/full", "res/save_loc.vmrs.tmp"), 0);
        std::string locations = readFile("res/save_loc.vmrs");
        EXPECT_FALSE(saveLocations());
        EXPECT_EQ(readFile("res/save_loc.vmrs"), locations);
    }
    // without a "res" folder nothing is written and nothing fails loudly
    ASSERT_EQ(system("rm -rf res"), 0);
    EXPECT_FALSE(saveGame());
}

}  // namespace
