#pragma once
// A developer page that shows every widget of the toolkit in its states, so
// the look can be judged (and screenshotted) in one place: `gearhold --gallery`.

// One frame of the gallery.
void guiGalleryScreen();
// Makes the gallery the screen of every top-level mode.
void guiGalleryInstall();
