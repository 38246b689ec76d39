/*
 * Works out which picture to show from the engine's frame counter instead of being stepped.
 * Progress is a stored amount plus, while playing, the frames since a mark times the rate.
 * Whatever changes the rate or the playing state must therefore first store the progress made so
 * far. The picture found in the atlas is remembered until the frame, the list or the atlas
 * changes.
 */
#include "platform/AnimatedSprite.h"

#include "platform/SceneEngine.h"

AnimatedSprite::AnimatedSprite(SceneNode& node, const TextureAtlas& atlas, const FrameList& frames)
    : Sprite(node), atlas(&atlas) {
    setFrames(frames);
}

void AnimatedSprite::setAtlas(const TextureAtlas& newAtlas) {
    atlas = &newAtlas;
    lastLookup = {};
}

void AnimatedSprite::setFrames(const FrameList& newFrames) {
    // Comes before the comparison, so giving the same list again still restarts it.
    setProgress(0);
    if (newFrames == frameList) return;
    frameList = newFrames;
    lastLookup = {};
    // Looked up now so that a misspelt name is reported even if it is never drawn.
    for (int frame = 0; atlas && frame < frameList.size(); ++frame) atlas->find(frameList[frame]);
}

void AnimatedSprite::show(std::string_view name) {
    if (frameList.size() != 1 || frameList[0] != name) setFrames(name);
}

void AnimatedSprite::setFrameRate(int picturesPerSecond) {
    // Without this, the new rate would also apply to the frames already passed since the mark.
    setProgress(progress());
    rate = picturesPerSecond;
}

void AnimatedSprite::play() {
    if (!playing) setProgress(progress());
    playing = true;
}

void AnimatedSprite::stop() {
    setProgress(progress());
    playing = false;
}

void AnimatedSprite::playFromFrame(int frame) {
    setProgress(std::int64_t{frame} * framesPerSecond);
    playing = true;
}

void AnimatedSprite::stopAtFrame(int frame) {
    setProgress(std::int64_t{frame} * framesPerSecond);
    playing = false;
}

int AnimatedSprite::currentFrame() const {
    const std::int64_t count = frameList.size();
    if (count <= 1) return 0;
    // At rate 30, 10 engine frames make 300 sixtieths, which is picture 5. In a list of 4 that
    // shows index 1 when repeating and 3 when not.
    const std::int64_t passed = progress() / framesPerSecond;
    return static_cast<int>(repeat ? passed % count : std::min(passed, count - 1));
}

const Texture* AnimatedSprite::texture() const {
    if (!atlas || frameList.size() == 0) return nullptr;
    const int frame = currentFrame();
    if (frame != lastLookup.frame || atlas->generation() != lastLookup.generation) {
        lastLookup = {frame, atlas->generation(), atlas->find(frameList[frame])};
    }
    return lastLookup.texture;
}

std::int64_t AnimatedSprite::progress() const {
    return progressAtMark + (playing ? (SceneEngine::instance().frame() - markFrame) * rate : 0);
}

void AnimatedSprite::setProgress(std::int64_t sixtieths) {
    progressAtMark = sixtieths;
    markFrame = SceneEngine::instance().frame();
}
