#pragma once

#include <array>

#include "core/Rhythm.h"
#include "net/EntityComponent.h"
#include "platform/BitmapText.h"

// The story, told once: four pictures that fade into one another at each tap.
class Story final : public EntityComponent {
public:
    explicit Story(SceneNode& node);

    void update() override;

private:
    static constexpr int pictureCount = 4;
    static constexpr int fadeFrames = 10;

    void crossFade();
    void leave();
    void on_up();

    // In the order of telling, which is from the top of the pile down.
    std::array<AnimatedSprite*, pictureCount> pictures{};
    // Hangs beside `graphic` rather than under it, and so lies above all the pictures.
    BitmapText& tap_text;
    Alternation promptBlink{20};
    // The taps taken, and the frames of the cross-fade that the last one started.
    int count = 0;
    int transisi = fadeFrames;
};
