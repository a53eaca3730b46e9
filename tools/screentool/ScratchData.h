#pragma once

#include "engine/MixerEngine.h"
#include "library/DataController.h"

#include <QTemporaryDir>

#include <memory>

class ObjectContext;

// A data root of its own, removed at the end, with the store and a mixer
// engine on an offline output: what a renderer needs to show screens over
// records without touching the user's data or the sound server.
class ScratchData
{
public:
    ScratchData();

    ObjectContext *context() const;
    MixerEngine &engine() { return *m_engine; }

private:
    QTemporaryDir m_root;
    std::unique_ptr<DataController> m_controller;
    std::unique_ptr<MixerEngine> m_engine;
};
