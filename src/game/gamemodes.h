#pragma once
// Screen state shared by the rooms, pages and the simulation's new-game and load steps.
// None of it is saved. Rooms change G_MODE .. GSSS_MODE through setGM so that the
// deeper tiers and the page parameters never outlive the page that set them.

#include <string>

// The company and region a screen is showing.
extern int SELECTED_OWNER;
extern int SELECTED_REGION;
extern int OWNERFOCUS_MODE;
extern int OWNERFOCUS_ID;

// Map no-focus state: the map ignores the pointer while it is over a panel.
extern int MAPINFOCUS;
extern int MAPNOSCROLL;
extern int MAPNOZOOM;

extern int MM_MODE;  // main-menu page
extern int QM_MODE;  // quick menu: 0 closed
extern int QMS_MODE; // sub-page of the quick menu's options
extern int G_MODE;   // room: 100 world, 200 office, 300 development, 400 factory
extern int GS_MODE;  // page inside the room
extern int GSS_MODE; // sub-page
extern int GSSS_MODE;
extern int H_MODE;  // help overlay (900 opens "How to Play")
extern int HS_MODE; // help page
extern int MAP_MODE;
extern int B_MODE; // non-zero while a modal game dialog blocks loading and saving
extern int BS_MODE;
extern int BSS_MODE;
extern int G_MODE_BRANCH; // parameters of the current page
extern int G_MODE_VARIABLE1;
extern int G_MODE_VARIABLE2;
extern int G_MODE_VARIABLE3;

// Confirmation box: CB_MODE 0 none, 1 open, -9 answered Yes; CBTYPE says what is being
// confirmed and CB_STRING is an extra line shown in the box.
extern int CB_MODE;
extern int CBTYPE;
extern std::string CB_STRING;

enum enum_cbtype {
  CBTYPE_QUIT = 1,
  CBTYPE_MAINMENU = 2,
  CBTYPE_OVERWRITEFILE = 3,
  CBTYPE_DELETEFILE = 4,
};

// Sets tier 1..4 (G_MODE, GS_MODE, GSS_MODE, GSSS_MODE) to v and clears the deeper
// tiers; every call also clears G_MODE_BRANCH, the page variables and H_MODE.
void setGM(int tier, int v);
// The value of tier 1..4; 0 with a log line for any other tier.
int getGM(int tier);
