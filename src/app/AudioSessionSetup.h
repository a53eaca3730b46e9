#pragma once

// Sets the shared audio session up for playback: mixing with other apps'
// audio only when that is allowed, then active. A failure prints one error
// line; no activation follows a failed category, and nothing is retried.
void setUpAudioSession(bool isOutsideAudioAllowed);
