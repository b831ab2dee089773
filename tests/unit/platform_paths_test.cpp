/*
 * Checks where player files go: a table feeds fixed environment values to the folder rule, and a
 * second test asks the running program, started outside an installation, for its own folder and a
 * file path in it.
 */
#include <gtest/gtest.h>

#include "platform/paths.h"

namespace {

TEST(PlayerFolder, FollowsTheXdgRules) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* folder;
    };
    // An empty or relative XDG value falls back to the home folder, and a home that is not
    // absolute counts as none.
    const Case cases[] = {
        {"/data", "/home/ann", "/data/velmora"},
        {nullptr, "/home/ann", "/home/ann/.local/share/velmora"},
        {"", "/home/ann", "/home/ann/.local/share/velmora"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/velmora"},  // ignored, as the rules say
        {nullptr, nullptr, "/dev/null/velmora"},                           // no home: never written anywhere
        {nullptr, "home/ann", "/dev/null/velmora"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(playerFolderFor(c.xdgDataHome, c.home), c.folder)
            << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

TEST(PlayerFolder, ABuildFolderGameKeepsItsFilesInRes) {
    EXPECT_FALSE(platformInstalled());
    EXPECT_EQ(platformPlayerFolder(), "res");
    EXPECT_EQ(playerFilePath("settings.vhs"), "res/settings.vhs");
}

}  // namespace
