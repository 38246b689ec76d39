#pragma once

#include "platform/Backend.h"

// Every sound that is built into the game.
std::span<const EmbeddedAsset> embeddedSounds();

// One playable sound. It never overlaps itself: playing it again starts it afresh.
class Sfx {
public:
    // Refuses anything but a sound.
    explicit Sfx(const SoundClip& clip);
    explicit Sfx(std::string_view embeddedName) : Sfx(EmbeddedAsset::find(embeddedSounds(), embeddedName)) {}

    void play() { start(false); }
    void loop() { start(true); }
    // Whether it was playing.
    bool stop();
    bool playing() const;

private:
    void start(bool looping);

    SoundClip clip;
    PlayingSound instance;
};
