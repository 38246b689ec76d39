/*
 * Brings a headless game into a level, gets past its tutorial, gathers the waves' usable entries
 * and fills the building slots. After that, each frame first tops up the dinosaurs and lives and
 * then runs the game, so losses in one frame are made good before the next.
 */
#include "bench/CrowdedLevel.h"

#include "data/LevelFile.h"
#include "dino/Roster.h"
#include "net/Functions.h"
#include "towers/Builder.h"
#include "towers/Tower_slot.h"

namespace {

using enum TowerKey;

// The last nodes of every tower, and a stone and a pile among them, so that every kind of shot and bonus is at work.
constexpr TowerKey strongBuildings[] = {arrow_blaster,  fireball_launcher, stone_sniper, power_arrow, sun_tower,
                                        support_damage, multitarget,       acid_spray,   tnt_tower,   earthshaker,
                                        corrupt_ice,    toxic_spurt,       fire_burst,   smasher};
constexpr int plentyOfLives = 1'000'000;

}  // namespace

CrowdedLevel::CrowdedLevel(HeadlessGame& game, int level) : game(game) {
    // The intro's curtain opens on whichever screen is named.
    Gamevars.levelnow = Gamevars.gamelevel = level;
    Gamevars.gamemode = GameMode::game;
    game.await(GameMode::game);
    while (Gamevars.gamestatus == GameStatus::tutorial) {
        game.back();
        game.frames(1);
    }
    for (const Wave& wave : WaveTable::of(level).waves) {
        // Entries with an unknown species or an empty path are dropped here, which lets fillUp use
        // the species without checking it.
        std::ranges::copy_if(wave, std::back_inserter(arrivals), [](const WaveEntry& entry) {
            return Species::withId(entry.species) && !Gamevars.loadpath->path(entry.path).empty();
        });
    }
    buildEverySlot();
}

void CrowdedLevel::buildEverySlot() {
    std::size_t index = 0;
    for (Tower_slot* slot : Functions.world->classAll<Tower_slot>()) {
        // The list wraps round: with its 14 buildings, the fifteenth slot gets an arrow_blaster
        // again.
        buildFinished(strongBuildings[index++ % std::size(strongBuildings)], *slot);
    }
}

void CrowdedLevel::frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        fillUp();
        game.frames();
    }
}

void CrowdedLevel::fillUp() {
    while (Gamevars.dino_holder.size() < crowd) {
        // The position carries over between calls, so the waves' order continues where the last
        // frame stopped and starts again after the last entry.
        const WaveEntry& entry = arrivals[next++ % arrivals.size()];
        spawnDino(Species::withId(entry.species)->key, {.line = entry.path});
    }
    Gamevars.playerlife = plentyOfLives;
    // Emptied every frame so that the list does not grow through a long run.
    game.backend.soundsStarted.clear();
}
