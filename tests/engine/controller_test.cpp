/*
 * Checks that asking for a button before start-up gives zero and a log line, that
 * engineUpdateControllers() makes the shared EngineControllers ready, and that the engine's button
 * codes translate to SDL's. The start-up test reads the log from a mark, so earlier lines do not
 * count.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "engine/controller.h"
#include "log_capture.h"

namespace {

TEST(Controllers, AskingBeforeStartUpLogsAndGivesZero)
{
    logCaptureInit();
    // A fresh object puts the shared state back to not started, whatever ran before.
    EngineControllers = CEngineControllers();
    size_t mark = logMark();
    EXPECT_EQ(engineGetControllerButtonPress(CONTROLLER_BUTTON_A), 0);
    EXPECT_TRUE(loggedSince(mark, "[engine] EngineControllers.get() controllers not initialized\n"));

    engineUpdateControllers();
    EXPECT_EQ(EngineControllers.status, 1);
    EXPECT_EQ(EngineControllers.currentControllerId, 0);
    EXPECT_TRUE(loggedSince(mark, "[engine] engineUpdateControllers()\n"));
    // A second mark, so that the start-up lines are left out of the silence check.
    size_t ready = logMark();
    // No controller is open, so nothing is held, and nothing is logged.
    EXPECT_EQ(engineGetControllerButtonPress(CONTROLLER_BUTTON_DPAD_UP), 0);
    EXPECT_EQ(logMark(), ready);
}

TEST(Controllers, FaceButtonsAndDpadMapToSdlButtons)
{
    struct Case {
        // Start, the left shoulder and unknown codes such as 0 and 99 have no counterpart and must
        // give SDL's invalid button.
        int button, sdl;
    } cases[] = {
        {CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_A},
        {CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_B},
        {CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_X},
        {CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_Y},
        {CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_UP},
        {CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
        {CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
        {CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
        {CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_INVALID},
        {CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_INVALID},
        {0, SDL_CONTROLLER_BUTTON_INVALID},
        {99, SDL_CONTROLLER_BUTTON_INVALID},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engineControllerSdlButton(c.button), c.sdl) << c.button;
}

} // namespace
