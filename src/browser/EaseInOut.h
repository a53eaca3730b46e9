#pragma once

// The ease-in-out timing curve of the tiles' animations: the cubic Bézier
// through (0, 0), (0.42, 0), (0.58, 1), (1, 1). Takes the linear progress of
// an animation and gives its eased progress; below 0 is 0, above 1 is 1.
double easeInOut(double progress);
