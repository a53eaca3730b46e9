#pragma once

class QThreadPool;

// The app's shared queue for work of background priority (the analytics
// hand-offs): concurrent, its threads at low priority.
QThreadPool &backgroundQueue();
