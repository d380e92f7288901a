/*
 * Answers whether a button is held on controller 0 by translating the engine's button number to
 * SDL's and asking SDL for its current state.
 */
#include "engine/controller.h"

#include <SDL.h>

#include "core/log.h"

CEngineControllers EngineControllers;

namespace {

// The two numberings differ, so a cast will not do: the D-pad's up is 12 in our enum and 11 in
// SDL's.
struct ButtonMap {
    int button;
    SDL_GameControllerButton sdl;
};

// Only the face buttons and the D-pad are read.
const ButtonMap BUTTONS[] = {
    {CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_A},
    {CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_B},
    {CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_X},
    {CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_Y},
    {CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_UP},
    {CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
};

} // namespace

// Has to run before the first button query; until status is 1, engineGetControllerButtonPress logs
// an error and returns 0 on each call.
void engineUpdateControllers()
{
    Log.i("[engine] engineUpdateControllers()\n");
    EngineControllers.status = 1;
    EngineControllers.currentControllerId = 0;
}

int engineControllerSdlButton(int button)
{
    for (const ButtonMap& map : BUTTONS)
        if (map.button == button)
            return map.sdl;
    return SDL_CONTROLLER_BUTTON_INVALID;
}

int engineGetControllerButtonPress(int button)
{
    if (EngineControllers.status != 1) {
        Log.e("[engine] EngineControllers.get() controllers not initialized\n");
        return 0;
    }
    int sdlButton = engineControllerSdlButton(button);
    SDL_GameController* pad = EngineControllers.controller[0].c;
    // An empty slot 0 or an unmapped button, such as CONTROLLER_BUTTON_START, reads as not
    // pressed.
    if (sdlButton == SDL_CONTROLLER_BUTTON_INVALID || !pad)
        return 0;
    return SDL_GameControllerGetButton(pad, (SDL_GameControllerButton)sdlButton) ? 1 : 0;
}
