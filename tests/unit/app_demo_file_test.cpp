/*
 * Checks how recorded input is read back, first one line at a time through parseDemoLine and then
 * as a whole file through loadDemoFile. A line yields an event (1), nothing to do (0) or an error
 * (-1), and the loader collects the events in file order. Malformed and overlong lines must not
 * turn into input that nobody recorded.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/harness.h"

namespace {

// Fields that a case leaves out are zero, which is also what the parser must leave in the fields
// its kind of event does not use. The joystick mask 4294967295 is the largest unsigned 32-bit
// value and is read as -1; one more is refused.
TEST(DemoFile, LinesReadAsEventsCommentsOrMalformed) {
    struct Case {
        const char* line;
        int result, frame, type, a, b, c, d;
        bool down;
    };
    const Case cases[] = {
        {"9 key 27 down\n", 1, 9, 0, 27, 0, 0, 0, true},
        {"  15key 226 up # the Cyrillic v\r\n", 1, 15, 0, 226, 0, 0, 0, false},
        {"3 special 112 down", 1, 3, 1, 112, 0, 0, 0, true},
        {"4 mouse 2 up 640 -5", 1, 4, 2, 2, 640, -5, 0, false},
        {"5 motion 10 20 trailing words are ignored", 1, 5, 3, 10, 20, 0, 0, false},
        {"6 joystick 4294967295 -1000 1000 0", 1, 6, 4, -1, -1000, 1000, 0, false},  // the mask is recorded unsigned
        {"# velmora input recording\n", 0},
        {"   \t\r\n", 0},
        {"0 key 100 down", -1},
        {"7 key 256 down", -1},
        {"7 key 100 downward", -1},
        {"7 key 100", -1},
        {"7 jump 1 down", -1},
        {"7 mouse 0 down 10", -1},
        // numbers past the int range are no events, not wrapped-around ones
        {"4294967297 key 100 down", -1},
        {"7 motion 2147483648 0", -1},
        {"7 joystick 4294967296 0 0 0", -1},
    };
    for (const Case& c : cases) {
        DemoEvent e;
        ASSERT_EQ(parseDemoLine(c.line, &e), c.result) << c.line;
        if (c.result != 1) continue;
        EXPECT_EQ(e.frame, c.frame) << c.line;
        EXPECT_EQ(e.type, c.type) << c.line;
        EXPECT_EQ(e.a, c.a) << c.line;
        EXPECT_EQ(e.b, c.b) << c.line;
        EXPECT_EQ(e.c, c.c) << c.line;
        EXPECT_EQ(e.d, c.d) << c.line;
        EXPECT_EQ(e.down, c.down) << c.line;
    }
}

TEST(DemoFile, TheTailOfALongLineIsNoEventOfItsOwn) {
    char path[] = "/tmp/velmora-demo-XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    // The first line is over 600 characters long and its tail looks like an event for frame 5. A
    // reader that took the line in pieces could return three events instead of two.
    std::string text = "1 key 100 down # " + std::string(600, 'x') + " 5 key 27 down\n2 key 100 up\n";
    ASSERT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    // The descriptor from mkstemp is closed before the loader opens the file by its path.
    close(fd);
    std::vector<DemoEvent> events;
    ASSERT_TRUE(loadDemoFile(path, events));
    std::remove(path);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].frame, 1);
    EXPECT_EQ(events[1].frame, 2);
    EXPECT_FALSE(loadDemoFile("/nonexistent/velmora.demo", events));
}

}  // namespace
