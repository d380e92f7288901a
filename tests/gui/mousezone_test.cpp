/*
 * Checks the mouse zones kept in ini files: reading a group, asking for zones by id, damaged zone
 * counts and writing a change back. Each test writes its group file into a ScratchFolder and
 * selects it with mousezoneSelectGroup before it asks for zones, as queries go to the selected
 * group. Loaded groups stay in the global MouseZoneEngine, so the fixture unloads them after each
 * test.
 */
#include <gtest/gtest.h>

#include "gui/mousezone.h"
#include "scratch_folder.h"

namespace {

// Zone 2 has no ey, name or action, so it shows what a missing key gives.
const char* ROOM_ZONES = "[settings]\nnumzones=2\n\n"
                         "[1]\nsx=10.5\nsy=20\nex=30\ney=40\nname=Office\naction=200\n\n"
                         "[2]\nsx=50\nsy=60\nex=70\n";

class MouseZones : public ::testing::Test {
protected:
    void TearDown() override { mousezoneUnloadAll(); }
};

TEST_F(MouseZones, ZonesReadFromTheGroupFile)
{
    ScratchFolder folder;
    folder.write("data/mousezone2.ini", ROOM_ZONES);
    mousezoneSelectGroup("data/mousezone2.ini");
    EXPECT_EQ(mousezoneGetNumZones(), 2);
    float sx = 0, sy = 0, ex = 0, ey = 0;
    EXPECT_EQ(mousezoneGet(1, sx, sy, ex, ey), 1);
    EXPECT_FLOAT_EQ(sx, 10.5f);
    EXPECT_FLOAT_EQ(ey, 40.0f);
    EXPECT_STREQ(mousezoneGetName(1), "Office");
    EXPECT_EQ(mousezoneGetAction(1), 200);
    EXPECT_EQ(mousezoneGet(2, sx, sy, ex, ey), 1);
    EXPECT_FLOAT_EQ(ey, 0.0f); // missing key
    EXPECT_STREQ(mousezoneGetName(2), "");
    EXPECT_EQ(mousezoneGet(0, sx, sy, ex, ey), 1); // zone 0 exists and is empty
    EXPECT_FLOAT_EQ(sx, 0.0f);

    // Selecting the same file again does not add a group.
    mousezoneSelectGroup("data/mousezone2.ini");
    EXPECT_EQ(MouseZoneEngine.GroupList.size(), 1u);
}

TEST_F(MouseZones, OutOfRangeQueriesLogAndGiveDefaults)
{
    ScratchFolder folder;
    size_t mark = logMark();
    // With nothing selected the group index is -1, which the log line shows; queries for a zone
    // add its id after it.
    EXPECT_EQ(mousezoneGetNumZones(), 0);
    EXPECT_TRUE(loggedSince(mark, "[mousezone] group - out of range! -1\n"));
    EXPECT_STREQ(mousezoneGetName(1), "ERROR");
    EXPECT_TRUE(loggedSince(mark, "[mousezone] group - out of range! -1,1\n"));

    folder.write("data/mousezone1.ini", ROOM_ZONES);
    mousezoneSelectGroup("data/mousezone1.ini");
    float sx = 9, sy = 9, ex = 9, ey = 9;
    // With numzones=2 the ids 0 to 2 are valid, so these are the nearest on each side.
    for (int id : {-1, 3}) {
        size_t m = logMark();
        EXPECT_EQ(mousezoneGet(id, sx, sy, ex, ey), 0);
        EXPECT_STREQ(mousezoneGetName(id), "ERROR");
        EXPECT_EQ(mousezoneGetAction(id), 0);
        EXPECT_TRUE(loggedSince(m, "[mousezone] id - out of range! 0," + std::to_string(id) + "\n"));
    }
    // A refused query leaves the caller's variables untouched.
    EXPECT_FLOAT_EQ(sx, 9.0f);
}

TEST_F(MouseZones, DamagedZoneCountsGiveAnEmptyGroup)
{
    ScratchFolder folder;
    for (const char* count : {"-5", "2000000000"}) {
        // Both rounds use the same file name, and a group already loaded is not read again.
        mousezoneUnloadAll();
        folder.write("data/mousezone3.ini", std::string("[settings]\nnumzones=") + count + "\n");
        size_t mark = logMark();
        mousezoneSelectGroup("data/mousezone3.ini");
        EXPECT_EQ(mousezoneGetNumZones(), 0) << count;
        EXPECT_TRUE(loggedSince(mark, "out of range")) << count;
    }
}

TEST_F(MouseZones, SetWritesTheGroupBackToItsFile)
{
    ScratchFolder folder;
    folder.write("data/mousezone4.ini", ROOM_ZONES);
    mousezoneSelectGroup("data/mousezone4.ini");
    float sx = 1.25f, sy = 2, ex = 3, ey = 4.5f;
    mousezoneSet(2, sx, sy, ex, ey);
    std::string text = folder.read("data/mousezone4.ini");
    EXPECT_NE(text.find("1.250000"), std::string::npos);
    EXPECT_NE(text.find("4.500000"), std::string::npos);

    // Drops the group from memory, so that the values below must come from the file.
    mousezoneUnloadAll();
    mousezoneSelectGroup("data/mousezone4.ini");
    float a = 0, b = 0, c = 0, d = 0;
    ASSERT_EQ(mousezoneGet(2, a, b, c, d), 1);
    EXPECT_FLOAT_EQ(a, 1.25f);
    EXPECT_FLOAT_EQ(d, 4.5f);
    EXPECT_STREQ(mousezoneGetName(1), "Office"); // the other zone is kept
    EXPECT_EQ(mousezoneGetAction(1), 200);
    EXPECT_EQ(mousezoneGetNumZones(), 2);
}

} // namespace
