/*
 * Wraps a recipe into a catalogue entry that renders, softens, echoes and masters it anew at each
 * call.
 */
#include "effects/Effect.h"

#include <utility>

#include "audio/Mastering.h"

namespace sound {

std::function<Stereo()> effect(std::function<Signal()> recipe, const Presence& presence) {
    // Both are captured by value, because the entry outlives this call.
    return [recipe = std::move(recipe), presence] {
        constexpr double harshAboveHertz = 9000;
        const Signal dry = recipe().lowPassed(harshAboveHertz);
        Stereo sound = Stereo::placed(dry);
        sound.add(echoesOf(dry, presence.echoSeconds), presence.echo);
        return masterOneShot(std::move(sound), presence.loudness);
    };
}

}  // namespace sound
