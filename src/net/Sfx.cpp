/*
 * Plays one clip through the back end and holds the handle of its latest playback, which each
 * start stops before it is replaced.
 */
#include "net/Sfx.h"

Sfx::Sfx(const SoundClip& clip) : clip(clip) {
    if (!clip.bytes.starts_with("OggS")) throw std::invalid_argument("Sfx source needs to be of type Class or Sound");
}

bool Sfx::stop() {
    // A clip that ran out by itself also ends here, leaving its old handle until the next start.
    if (!playing()) return false;
    Backend::instance().stopSound(instance);
    instance = {};
    return true;
}

bool Sfx::playing() const { return instance != PlayingSound{} && Backend::instance().isPlaying(instance); }

void Sfx::start(bool looping) {
    stop();
    instance = Backend::instance().startSound(clip, looping);
}
