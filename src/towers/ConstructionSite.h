#pragma once

#include "platform/AnimatedSprite.h"

// The dust cloud and the progress bar that show while a building goes up.
class ConstructionSite {
public:
    explicit ConstructionSite(NodeComponent& parent);

    void open();
    // From 0 to 1.
    void showProgress(double fraction);
    void close() { site.transform.visible = false; }

private:
    AnimatedSprite &site, &dust, &barFill;
};
