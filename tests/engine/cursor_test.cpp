// Cursors need a video driver: ./test runs these on its virtual X server.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "engine/cursor.h"
#include "log_capture.h"

namespace {

class Cursors : public ::testing::Test {
protected:
    void SetUp() override
    {
        logCaptureInit();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    void TearDown() override
    {
        // Cursors are released while the video subsystem they belong to is still running.
        cursorQuit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

TEST_F(Cursors, DefaultCursorsLoadAndTheArrowIsShown)
{
    size_t mark = logMark();
    cursorInit();
    EXPECT_TRUE(loggedSince(mark, "Default cursors initialized.\n"));
    // Problems are logged with this prefix, so its absence means the defaults loaded without
    // complaint.
    EXPECT_FALSE(loggedSince(mark, "[cursor]")) << logText().substr(mark);
    for (int id : {1, 2, 3}) {
        EXPECT_EQ(Cursor[id].status, 1) << id << ": " << logText().substr(mark);
        EXPECT_NE(Cursor[id].cursor, nullptr) << id;
    }
    EXPECT_EQ(cursorGet(), 1);
    // Compares with the cursor SDL really shows, not just the id the engine remembers.
    EXPECT_EQ(SDL_GetCursor(), Cursor[1].cursor);

    cursorSelect(2);
    EXPECT_EQ(cursorGet(), 2);
    EXPECT_EQ(SDL_GetCursor(), Cursor[2].cursor);

    cursorQuit();
    // After shutdown, -1 stands for no cursor selected.
    EXPECT_EQ(cursorGet(), -1);
    EXPECT_EQ(Cursor[2].status, 0);
}

TEST_F(Cursors, BadIdsAndMissingFilesAreLoggedAndChangeNothing)
{
    // A file that does exist, so in the table below only the id can cause the failure.
    const char* image = "data/images/system/mouse.png";
    struct Case {
        // System ids run from 1 to 9 and custom ones from 10; 33 and -1 lie outside the table and
        // get a message of their own.
        int id;
        bool system;
        const char* message;
    } cases[] = {
        {10, true, "[cursor] Invalid ID. System Mouse Cursor must be defined with 1-9 range (#10)"},
        {9, false, "[cursor] Invalid ID. Custom Mouse Cursor must be defined with 10-ENGINE_CURSOR_MAX range (#9)"},
        {33, false, "[cursor] Cursor ID out of range 33\n"},
        {-1, true, "[cursor] Cursor ID out of range -1\n"},
    };
    for (const Case& c : cases) {
        size_t mark = logMark();
        int result = c.system ? cursorSystemLoad(c.id, image, 0, 0) : cursorLoad(c.id, image, 0, 0);
        EXPECT_EQ(result, 0) << c.id;
        EXPECT_TRUE(loggedSince(mark, c.message)) << c.id;
    }

    size_t mark = logMark();
    EXPECT_EQ(cursorLoad(12, "data/images/system/no-such-cursor.png", 0, 0), 0);
    EXPECT_TRUE(loggedSince(mark, "[cursor] load failed (#12) - surface is NULL (file not found?)\n"));
    EXPECT_EQ(Cursor[12].status, 0);

    cursorSelect(12);
    EXPECT_TRUE(loggedSince(mark, "[cursor] cursor #12 not loaded!\n"));
    // Selecting a cursor that is not loaded leaves the selection as it was.
    EXPECT_EQ(cursorGet(), -1);

    // The failed load above does not block the id; a good file can still fill it.
    EXPECT_EQ(cursorLoad(12, image, 4, 4), 1);
    cursorSelect(12);
    EXPECT_EQ(cursorGet(), 12);
    size_t again = logMark();
    cursorSelect(12); // already shown: nothing to do
    EXPECT_EQ(logMark(), again);
}

} // namespace
