// A fresh working directory with an empty res/ for tests that write the
// game's files; the test's own directory comes back afterwards.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

struct ScratchDirectory {
    char dir[64] = "/tmp/velmora-test-XXXXXX";
    char oldDir[4096];
    void enter() {
        ASSERT_TRUE(getcwd(oldDir, sizeof oldDir));
        ASSERT_TRUE(mkdtemp(dir));
        ASSERT_EQ(chdir(dir), 0);
        std::system("mkdir -p res");
    }
    void leave() {
        ASSERT_EQ(chdir(oldDir), 0);
        std::system((std::string("rm -rf ") + dir).c_str());
    }
};
