#pragma once

// The kind of a catalogue sound; the mixer limits how many of each kind play.
enum class SoundType { sound, music, brainwave };
