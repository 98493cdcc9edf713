#pragma once

// Creates the scene bitmaps and the fifteen forms in the program's order (the main window
// first), and points the dialogs at the main window's world and at one another.
void create_kinemo_forms();
