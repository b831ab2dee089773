#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/snapshot.h"
#include "ui/ui.h"
#include "ui/settings.h"

namespace {

class SettingsTest : public ::testing::Test {
protected:
    char dir[64] = "/tmp/velmora-settings-XXXXXX";
    char oldDir[4096];
    void SetUp() override {
        ASSERT_TRUE(getcwd(oldDir, sizeof oldDir));
        ASSERT_TRUE(mkdtemp(dir));
        ASSERT_EQ(chdir(dir), 0);
        std::system("mkdir -p res");
        resetDefaults();
    }
    static void resetDefaults() {
        language = "english";
        bloodEnabled = particlesEnabled = fullscreenEnabled = true;
        resolutionIndex = 0;
        volume = 0.5f;
    }
    void TearDown() override {
        ASSERT_EQ(chdir(oldDir), 0);
        std::string cmd = std::string("rm -rf ") + dir;
        std::system(cmd.c_str());
    }
    void write(const char* text) {
        std::ofstream(settingsPath) << text;
    }
    std::string read() {
        std::ifstream in(settingsPath);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(SettingsTest, MissingFileKeepsDefaults) {
    language = "";
    loadSettings();
    EXPECT_EQ(language, "english");
    EXPECT_TRUE(fullscreenEnabled);
    EXPECT_FLOAT_EQ(volume, 0.5f);
}

TEST_F(SettingsTest, RoundTripWithVolumeReachedBySteps) {
    language = "russian";
    bloodEnabled = false;
    fullscreenEnabled = false;
    resolutionIndex = 2;
    volume = 0.5f;
    volume += 0.1f;
    volume += 0.1f;  // 0.7 as the settings page reaches it
    saveSettings();
    EXPECT_EQ(read(), "russian\n0\n1\n0\n2\n70\n");
    volume = 0;
    language = "";
    loadSettings();
    EXPECT_EQ(language, "russian");
    EXPECT_FALSE(bloodEnabled);
    EXPECT_TRUE(particlesEnabled);
    EXPECT_EQ(resolutionIndex, 2);
    EXPECT_FLOAT_EQ(volume, 0.7f);
}

TEST_F(SettingsTest, LinesReadWithAtoi) {
    struct Case {
        const char* file;
        bool blood, fullscreen;
        int index;
        float vol;
        const char* lang;
    };
    const Case cases[] = {
        {"english\n2\n1\n0\n3\n40\n", true, false, 3, 0.4f, "english"},     // 2 counts as on
        {"english\n1\n1\n1\n5\n50\n", true, true, 0, 0.5f, "english"},      // full screen ignores line 5
        {"english\n1\n", true, false, 0, 0.0f, "english"},                  // missing lines read as empty
        {"\n0\n0\n0\n9\n250\n", false, false, 0, 1.0f, ""},                 // out of range brought in
        {"english\n1\n1\n0\n-4\n-20\n", true, false, 0, 0.0f, "english"},
        {"english\r\n1\r\n1\r\n0\r\n7\r\n60\r\n", true, false, 7, 0.6f, "english"},
    };
    for (const Case& c : cases) {
        resetDefaults();
        write(c.file);
        loadSettings();
        EXPECT_EQ(bloodEnabled, c.blood) << c.file;
        EXPECT_EQ(fullscreenEnabled, c.fullscreen) << c.file;
        EXPECT_EQ(resolutionIndex, c.index) << c.file;
        EXPECT_FLOAT_EQ(volume, c.vol) << c.file;
        EXPECT_EQ(language, c.lang) << c.file;
    }
}

TEST_F(SettingsTest, OverlongLineDoesNotShiftTheRest) {
    write((std::string(3000, 'x') + "\n0\n1\n0\n4\n30\n").c_str());
    loadSettings();
    EXPECT_EQ(language.size(), 1023u);
    EXPECT_FALSE(bloodEnabled);
    EXPECT_EQ(resolutionIndex, 4);
    EXPECT_FLOAT_EQ(volume, 0.3f);
}

TEST_F(SettingsTest, NulBytesAndDoubledCarriageReturnsKeepEveryValueInItsLine) {
    const std::string files[] = {
        // a NUL inside a line longer than the reader's buffer
        std::string("english\0", 8) + std::string(1500, 'x') + "\n0\n1\n0\n4\n30\n",
        // CR CR LF from a file that went through two line-end conversions
        "english\r\r\n0\r\r\n1\r\r\n0\r\r\n4\r\r\n30\r\r\n",
    };
    for (const std::string& text : files) {
        resetDefaults();
        std::ofstream(settingsPath, std::ios::binary) << text;
        loadSettings();
        EXPECT_EQ(language, "english");
        EXPECT_FALSE(bloodEnabled);
        EXPECT_FALSE(fullscreenEnabled);
        EXPECT_EQ(resolutionIndex, 4);
        EXPECT_FLOAT_EQ(volume, 0.3f);
    }
}

// A setting is one row of the table: that alone must give it its line in
// the file, its key in the snapshot and a button of its own.
TEST_F(SettingsTest, EveryRowIsSavedLoadedDumpedAndHasItsOwnButton) {
    for (int k = 0; k < SETTING_COUNT; ++k) {
        const SettingRow* s = settingOnButton(k);
        ASSERT_NE(s, nullptr) << "button " << k;
        EXPECT_EQ(s->button, k);  // and so no other row claims it
    }
    // what the snapshot says of the row, up to the next key
    auto dumped = [](const SettingRow& s) {
        JsonWriter j;
        jsonBeginObject(j);
        dumpUiState(j);
        std::string key = std::string("\"") + s.name + "\": ";
        size_t at = j.text.find(key);
        if (at == std::string::npos) return std::string("no key ") + s.name;
        at += key.size();
        return j.text.substr(at, j.text.find_first_of(",}", at) - at);
    };
    size_t lastKey = 0;
    for (const SettingRow& s : SETTINGS) {
        resetDefaults();
        fullscreenEnabled = false;  // so that the resolution line counts
        std::string before = dumped(s);
        changeSetting(s);
        std::string changed = dumped(s);
        EXPECT_NE(changed, before) << s.name;
        ASSERT_TRUE(saveSettings());
        resetDefaults();
        loadSettings();
        EXPECT_EQ(dumped(s), changed) << s.name;
        // the snapshot keeps the rows in the order of the file
        JsonWriter j;
        dumpUiState(j);
        size_t at = j.text.find(std::string("\"") + s.name + "\"");
        EXPECT_GE(at, lastKey) << s.name;
        lastKey = at;
    }
}

TEST_F(SettingsTest, UnwritableFileIsSkippedSilently) {
    std::system("rm -rf res");  // no folder to write into
    saveSettings();
    EXPECT_FALSE(std::ifstream(settingsPath).good());
}

}  // namespace
