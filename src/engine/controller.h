#pragma once
// Game-controller buttons. The game opens no controller yet; the set is made
// ready at start-up so screens can ask without special cases.
typedef struct _SDL_GameController SDL_GameController;

enum engine_controller {
    CONTROLLER_BUTTON_A = 1,
    CONTROLLER_BUTTON_B = 2,
    CONTROLLER_BUTTON_X = 3,
    CONTROLLER_BUTTON_Y = 4,
    CONTROLLER_BUTTON_BACK = 5,
    CONTROLLER_BUTTON_GUIDE = 6,
    CONTROLLER_BUTTON_START = 7,
    CONTROLLER_BUTTON_LEFTSTICK = 8,
    CONTROLLER_BUTTON_RIGHTSTICK = 9,
    CONTROLLER_BUTTON_LEFTSHOULDER = 10,
    CONTROLLER_BUTTON_RIGHTSHOULDER = 11,
    CONTROLLER_BUTTON_DPAD_UP = 12,
    CONTROLLER_BUTTON_DPAD_DOWN = 13,
    CONTROLLER_BUTTON_DPAD_LEFT = 14,
    CONTROLLER_BUTTON_DPAD_RIGHT = 15,
};

class CEngineControllers {
public:
    struct CController {
        SDL_GameController* c = nullptr;
    };
    CController controller[8];
    int status = 0;
    int currentControllerId = 0;
};

extern CEngineControllers EngineControllers;

void engineUpdateControllers();
// 1 while the button is held on controller 0.
int engineGetControllerButtonPress(int button);
// SDL's button for one of ours, or -1 (SDL_CONTROLLER_BUTTON_INVALID) when
// the button is not read.
int engineControllerSdlButton(int button);
