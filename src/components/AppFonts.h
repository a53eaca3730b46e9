#pragma once

// Loads the app's font family from the package and makes it the default font
// of every view, with the rounded face of titles ("Comfortaa") beside it.
// Call once the application object exists.
void installAppFonts();
