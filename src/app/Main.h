#pragma once

#include "platform/SceneEngine.h"

// The game, running on a back end. It starts from nothing and leaves nothing behind, so one can follow another.
class Main {
public:
    explicit Main(Backend& backend);
    ~Main();

private:
    void frame();
    void start();

    Backend& backend;
    SceneEngine engine;
    bool started = false;
};
