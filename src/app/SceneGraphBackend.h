#pragma once

// Picks how Qt Quick draws the window, before the first window is made.
// The window draws with Qt Quick's software renderer, which repaints only
// the parts of the window that changed: the app's frames change a few small
// areas (a swinging tile, a ticking countdown), and where OpenGL is drawn by
// the CPU (a machine without a GPU driver) a full redraw of every frame
// costs several times what the change does. A renderer named in the
// environment (QT_QUICK_BACKEND, QSG_RHI_BACKEND) is kept.
void chooseSceneGraphBackend();
