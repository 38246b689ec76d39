#pragma once

#include <cstdint>

#include "platform/FrameList.h"
#include "platform/ImageSprite.h"
#include "platform/TextureAtlas.h"

// Shows one of a list of pictures of an atlas. A new sprite is playing and repeating, at 30 pictures a second.
// It runs by the engine's clock, so a pause of the game does not hold it.
class AnimatedSprite final : public Sprite {
public:
    explicit AnimatedSprite(SceneNode& node) : Sprite(node) {}
    AnimatedSprite(SceneNode& node, const TextureAtlas& atlas, const FrameList& frames);

    // Without it, the last picture is held.
    bool repeat = true;

    void setAtlas(const TextureAtlas& newAtlas);
    // Starts the list at its first picture. A stopped sprite stays stopped.
    void setFrames(const FrameList& newFrames);
    // Shows just this picture. It costs nothing to say so again every frame.
    void show(std::string_view name);
    const FrameList& frames() const { return frameList; }

    void setFrameRate(int picturesPerSecond);
    int frameRate() const { return rate; }
    void play();
    void stop();
    void playFromFrame(int frame);
    void stopAtFrame(int frame);
    int currentFrame() const;

    const Texture* texture() const override;

private:
    // How far the animation has run, in sixtieths of a picture. It is worked out when asked for, which spares the
    // thousands of sprites of a battle a visit every frame.
    std::int64_t progress() const;
    void setProgress(std::int64_t sixtieths);

    const TextureAtlas* atlas = nullptr;
    FrameList frameList;
    int rate = 30;
    bool playing = true;
    std::int64_t progressAtMark = 0, markFrame = 0;

    mutable struct Lookup {
        int frame = -1, generation = 0;
        const Texture* texture = nullptr;
    } lastLookup;
};
