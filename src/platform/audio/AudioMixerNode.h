#pragma once

#include <atomic>

// The engine's main mixer: the sum of its input nodes, each times its own
// volume, times `outputVolume`.
class AudioMixerNode
{
public:
    // The level of the whole mix, 0 to 1.
    float outputVolume() const;
    void setOutputVolume(float volume);

private:
    std::atomic<float> m_outputVolume{1.0f};
};
