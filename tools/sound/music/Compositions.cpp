#include "music/Compositions.h"

#include "Catalogue.h"
#include "audio/Mastering.h"

namespace sound {
namespace {

auto looped(Score (*compose)(), double loudness) {
    return [=] {
        const Score score = compose();
        return masterLoop(score.perform(), score.seconds(), loudness);
    };
}

auto playedOnce(Score (*compose)(), double loudness) {
    return [=] { return masterOneShot(compose().perform(), loudness); };
}

}  // namespace

// The music of a level is the quietest, for the whole battle has to fit on top of it.
void addMusic(Catalogue& catalogue) {
    catalogue["shop_new_sfx"] = looped(titleMusic, -21);
    catalogue["menu_new_sfx"] = looped(levelSelectMusic, -23);
    catalogue["gameplay_new_sfx"] = looped(levelMusic, -25);
    catalogue["boss_new_sfx"] = looped(bossMusic, -24.5);
    catalogue["win_new_sfx"] = playedOnce(winJingle, -15);
    catalogue["lose_new_sfx"] = playedOnce(loseJingle, -16);
}

}  // namespace sound
