#pragma once

#include "core/Controls.h"

// A button that leads to another screen, once.
class ScreenButton : public PushButton {
public:
    using PushButton::PushButton;

    // Called in the owner's update.
    void leadTo(GameMode screen);
};

// The way from the shop or the library to the level select: the back button at the top left, and the back key.
class BackButton : public PushButton {
public:
    BackButton(NodeComponent& parent, const TextureAtlas& atlas);

    void update();
};
