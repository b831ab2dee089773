// Saving stopped at every single file call: by a kill of a child process at
// that call, or by that call failing. After the next start the three save
// files are all old or all new, and the settings file is never torn.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "render/text.h"
#include "rpg/quests.h"
#include "rpg/shop.h"
#include "rpg_support.h"
#include "ui/save_notice.h"
#include "ui/saves.h"
#include "ui/settings.h"

namespace {

const char* const SET_FILES[3] = {"res/save_item.vmrs", "res/save_loc.vmrs", "res/save_setting_for_player.vmrs"};
const char* const SCRATCH[4] = {"res/save_item.vmrs.tmp", "res/save_loc.vmrs.tmp",
                                "res/save_setting_for_player.vmrs.tmp", "res/save.commit"};

std::string readFile(const char* path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return "<missing>";
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void writeFile(const char* path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

struct Files {
    std::string text[3];
    bool operator==(const Files& o) const {
        return text[0] == o.text[0] && text[1] == o.text[1] && text[2] == o.text[2];
    }
};

Files readSet() {
    Files f;
    for (int k = 0; k < 3; ++k) f.text[k] = readFile(SET_FILES[k]);
    return f;
}

// What the hook does at the chosen call.
enum Fault { RECORD, KILL, FAIL, FAIL_ALL };

struct Injection {
    Fault fault = RECORD;
    int at = -1;  // index of the call, from 0
    int error = 0;
    int calls = 0;
    std::vector<std::string> seen;  // "open res/save_item.vmrs.tmp", ...
} injection;

const char* callName(FileCall c) {
    static const char* names[] = {"open", "write", "fsync", "close", "rename", "fsync folder", "remove"};
    return names[c];
}

int hook(FileCall call, const char* path) {
    int index = injection.calls++;
    if (injection.fault == RECORD) injection.seen.push_back(std::string(callName(call)) + " " + path);
    if (injection.fault == FAIL_ALL) return injection.error;
    if (index != injection.at) return 0;
    if (injection.fault == KILL) raise(SIGKILL);
    return injection.error;
}

void inject(Fault fault, int at = -1, int error = 0) {
    injection = Injection{};
    injection.fault = fault;
    injection.at = at;
    injection.error = error;
    fileCallHook = hook;
}

// Runs save in a child process that is killed at file call `at`.
void saveKilledAt(int at, bool (*save)()) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        inject(KILL, at);
        save();
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the save ran past call " << at;
}

bool saveSettingsCall() { return saveSettings(); }

class SaveFaultsTest : public ::testing::Test {
protected:
    char folder[64] = "/tmp/velmora-faults-XXXXXX";
    char previous[4096];
    Files before, after;
    std::vector<std::string> calls;  // of a save from `before` to `after`
    int markerClosed = -1;           // the call after which the new set counts as saved

    void SetUp() override {
        resetRpgState();
        ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
        ASSERT_NE(mkdtemp(folder), nullptr);
        ASSERT_EQ(chdir(folder), 0);
        ASSERT_EQ(mkdir("res", 0755), 0);
        saveNoticeFrames = 0;

        // the old save: a few items, location 2 open
        ASSERT_TRUE(give({1, 8, 14}));
        gold = 150;
        mapPointAvailable[2] = true;
        ASSERT_TRUE(saveGame());
        before = readSet();
        // the new one: more than one write call for the item file
        for (int k = 0; k < 2000; ++k) ASSERT_TRUE(addItemToBag(1 + k % 3));
        ASSERT_TRUE(give({19, 12}));
        gold = 999;
        player.level = 5;
        mapPointAvailable[3] = mapPointAvailable[4] = true;
        inject(RECORD);
        ASSERT_TRUE(saveGame());
        fileCallHook = nullptr;
        after = readSet();
        calls = injection.seen;
        for (size_t k = 0; k < calls.size(); ++k)
            if (calls[k] == "close res/save.commit") markerClosed = static_cast<int>(k);
        ASSERT_GT(markerClosed, 0);
        restoreBefore();
    }
    void TearDown() override {
        fileCallHook = nullptr;
        ASSERT_EQ(chdir(previous), 0);
        std::string rm = std::string("chmod -R u+w ") + folder + " && rm -rf " + folder;
        ASSERT_EQ(system(rm.c_str()), 0);
        saveNoticeFrames = 0;
    }
    void restoreBefore() {
        for (int k = 0; k < 3; ++k) writeFile(SET_FILES[k], before.text[k]);
        for (const char* s : SCRATCH) unlink(s);
    }
    // The next start: the set is settled before anything is read.
    Files nextStart() {
        EXPECT_TRUE(settleSaveSet());
        for (const char* s : SCRATCH) EXPECT_NE(access(s, F_OK), 0) << s << " left behind";
        return readSet();
    }
};

TEST_F(SaveFaultsTest, TheWriteGoesThroughEveryStepOnce) {
    // three synced temporaries, the folder, the marker, the renames, the folder
    std::vector<std::string> expected;
    for (int k = 0; k < 3; ++k) {
        std::string t = std::string(SET_FILES[k]) + ".tmp";
        expected.push_back("open " + t);
        // a long file goes out in pieces of 64 KiB
        for (size_t w = 0; w < after.text[k].size(); w += 65536) expected.push_back("write " + t);
        expected.push_back("fsync " + t);
        expected.push_back("close " + t);
    }
    expected.push_back("fsync folder res/save.commit");
    for (const char* c : {"open", "fsync", "close"}) expected.push_back(std::string(c) + " res/save.commit");
    expected.push_back("fsync folder res/save.commit");
    for (const char* f : SET_FILES) expected.push_back(std::string("rename ") + f);
    expected.push_back("fsync folder res/save.commit");
    expected.push_back("remove res/save.commit");
    EXPECT_EQ(calls, expected);
    EXPECT_GT(after.text[0].size(), 65536u);
    EXPECT_FALSE(before == after);
}

TEST_F(SaveFaultsTest, AKillAtAnyCallLeavesTheOldSetOrTheNewOne) {
    for (int at = 0; at < static_cast<int>(calls.size()); ++at) {
        restoreBefore();
        saveKilledAt(at, saveGame);
        // until the marker exists nothing is decided; from then on the next
        // start finishes the set
        bool committed = at > markerClosed - 2;  // the marker's open has happened
        Files seen = nextStart();
        EXPECT_TRUE(seen == (committed ? after : before)) << "killed before " << calls[at];
    }
}

TEST_F(SaveFaultsTest, AFailureAtAnyCallLeavesTheOldSetOrTheNewOne) {
    for (int error : {EIO, ENOSPC}) {
        for (int at = 0; at < static_cast<int>(calls.size()); ++at) {
            restoreBefore();
            saveNoticeFrames = 0;
            inject(FAIL, at, error);
            bool saved = saveGame();
            fileCallHook = nullptr;
            std::string what = calls[at] + " failing with " + std::to_string(error);
            // only the marker's own removal may fail without harm
            EXPECT_EQ(saved, calls[at] == "remove res/save.commit") << what;
            EXPECT_EQ(saveNoticeFrames > 0, !saved) << what;
            if (saved) {
                EXPECT_TRUE(readSet() == after) << what;
            }
            Files seen = nextStart();
            EXPECT_TRUE(seen == (at > markerClosed ? after : before)) << what;
        }
    }
}

TEST_F(SaveFaultsTest, FullDiskAndReadOnlyFolderKeepTheOldSetAndTellThePlayerOnce) {
    struct Case {
        const char* what;
        void (*arrange)();
        bool possible;
    } cases[] = {
        {"a disk full from the first call", [] { inject(FAIL_ALL, -1, ENOSPC); }, true},
        {"a read-only file system", [] { inject(FAIL_ALL, -1, EROFS); }, true},
        // the kernel's own full disk: the item file's temporary is made a
        // link to /dev/full just before it is opened
        {"the item file on a full device",
         [] {
             fileCallHook = [](FileCall call, const char* path) {
                 if (call == FILE_OPEN && std::string(path) == "res/save_item.vmrs.tmp") {
                     EXPECT_EQ(symlink("/dev/full", path), 0);
                 }
                 return 0;
             };
         },
         access("/dev/full", W_OK) == 0},
        // root writes into it all the same
        {"a folder without write permission", [] { ASSERT_EQ(chmod("res", 0555), 0); }, geteuid() != 0},
    };
    for (const Case& c : cases) {
        if (!c.possible) continue;
        restoreBefore();
        saveNoticeFrames = 0;
        c.arrange();
        EXPECT_FALSE(saveGame()) << c.what;
        fileCallHook = nullptr;
        chmod("res", 0755);
        EXPECT_TRUE(readSet() == before) << c.what;
        EXPECT_EQ(saveNoticeFrames, SAVE_NOTICE_FRAMES) << c.what;
        EXPECT_TRUE(nextStart() == before) << c.what;
    }
    // the notice: a few seconds of text in the interface language, then gone
    TextureHandle fonts[2] = {fontEnglish, fontRussian};
    fontEnglish = 12;
    fontRussian = 11;
    for (const char* lang : {"english", "russian"}) {
        language = lang;
        noteSaveFailed();
        resetGlRecord();
        drawSaveNotice();
        unsigned font = language == "english" ? fontEnglish : fontRussian;
        int glyphs = 0;
        for (const RecordedPrimitive& p : glRecord.primitives) glyphs += p.textured && p.texture == font;
        EXPECT_GE(glyphs, 10) << lang;
        for (int f = 1; f < SAVE_NOTICE_FRAMES; ++f) drawSaveNotice();
        resetGlRecord();
        drawSaveNotice();
        EXPECT_TRUE(glRecord.primitives.empty()) << lang << ": shown once, not for ever";
    }
    language = "english";
    fontEnglish = fonts[0];
    fontRussian = fonts[1];
}

TEST_F(SaveFaultsTest, TheSettingsFileIsOldOrNewWhereverItStops) {
    language = "english";
    volume = 0.5f;
    ASSERT_TRUE(saveSettings());
    std::string old = readFile("res/settings.vhs");
    language = "russian";
    volume = 0.8f;
    inject(RECORD);
    ASSERT_TRUE(saveSettings());
    fileCallHook = nullptr;
    std::string fresh = readFile("res/settings.vhs");
    std::vector<std::string> steps = injection.seen;
    ASSERT_EQ(steps.size(), 6u) << "open, write, fsync, close, rename, fsync folder";
    for (int at = 0; at < 6; ++at) {
        for (Fault fault : {KILL, FAIL}) {
            writeFile("res/settings.vhs", old);
            saveNoticeFrames = 0;
            if (fault == KILL) {
                saveKilledAt(at, saveSettingsCall);
            } else {
                inject(FAIL, at, ENOSPC);
                EXPECT_FALSE(saveSettings()) << steps[at];
                fileCallHook = nullptr;
                EXPECT_EQ(saveNoticeFrames, SAVE_NOTICE_FRAMES);
            }
            // the rename is the step that changes the file
            bool renamed = at > 4;
            EXPECT_EQ(readFile("res/settings.vhs"), renamed ? fresh : old) << steps[at] << (fault == KILL ? " killed" : " failed");
            if (fault == FAIL) {
                EXPECT_NE(access("res/settings.vhs.tmp", F_OK), 0) << steps[at];
            }
        }
    }
    language = "english";
    volume = 0.5f;
}

}  // namespace
