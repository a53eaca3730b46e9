#pragma once

// The hours slider's scroll positions are steps of 20 points: the nearest
// step, halves away from zero (29 gives 20, 30 gives 40, -30 gives -40).
double snappedOffset(double offset);

// The width of the slider's content: the screen less 30 points, and 80
// points more for every picker.
double hoursSliderContentWidth(double screenWidth, int pickerCount);
