/*
 * Builds a playable level in the world from the level number, its rules and its level file. The
 * shared state is reset first, then the ground, the slots, gates and road tiles are put in place,
 * and the controls come last. The objects find the result through `Gamevars`, which also keeps a
 * pointer to the level file.
 */
#include "app/LevelSetup.h"

#include "active_skills/Button_active.h"
#include "app/Map.h"
#include "core/Canvas_holder.h"
#include "core/Gamevars.h"
#include "core/LevelRules.h"
#include "data/LevelFile.h"
#include "dino/Gate.h"
#include "hud/Button_Mute.h"
#include "hud/Button_pause.h"
#include "hud/Button_spawn.h"
#include "hud/GUI.h"
#include "hud/Window_pause.h"
#include "net/Pool.h"
#include "towers/Tower_slot.h"
#include "upgrade_tower/Effect_frame.h"

namespace {

void resetLevelState(const LevelRules& rules) {
    Gamevars.gamemoney = rules.startMoney;
    Gamevars.gamepause = false;
    Gamevars.gamestatus = GameStatus::game;
    Gamevars.slotname.clear();
    Gamevars.playerlife = LevelState::totalplayerlife;
    Gamevars.attacked_active = {};
    if (rules.newSkill) Gamevars.shownewpower = true;
    // Cleared first, so that a level with fewer skills does not keep those of the level before.
    Gamevars.activeskill_avail = {};
    // Opens the first skills in the order of `Skill`: with `rules.skills` at 2, lightning and
    // entrapment. The number must lie between 0 and the count of skills, or the fill would run
    // past the array.
    std::fill_n(Gamevars.activeskill_avail.values.begin(), rules.skills, true);
}

void createMap(WorldComponent& world) {
    auto& map = Pool.create<Map>();
    map.init(levelKey(Gamevars.gamelevel));
    world.add(map);
}

// The slots, the gates and the road tiles of the level file.
void createTower(WorldComponent& world, const LevelFile& file) {
    // Slots are numbered from 1 in the order of the file, so reordering the file renumbers them.
    for (int number = 0; const Point tile : file.slots) {
        auto& slot = Pool.create<Tower_slot>();
        slot.init(tile, ++number);
        world.add(slot);
    }

    for (const Point tile : file.gates) {
        auto& gate = Pool.create<Gate>();
        gate.init(tile);
        world.add(gate);
    }

    // Assigned and not appended, so the road tiles of the level before are gone.
    Gamevars.earthquake_holder = file.earthquakes;
}

void createControls(WorldComponent& world) {
    world.addNew<Button_pause>();
    world.addNew<Button_Mute>();
    world.addNew<GUI>();
    for (const Skill skill : {Skill::lightning, Skill::entrapment, Skill::eggnition, Skill::headKnock}) {
        world.addNew<Button_active>(skill);
    }
    world.addNew<Button_spawn>();
    world.addNew<Window_pause>();
    world.addNew<Canvas_holder>();
}

}  // namespace

// Within a layer, what is added later lies on top and takes the presses.
void setUpLevel(WorldComponent& world) {
    const LevelFile& file = LevelFile::of(Gamevars.gamelevel);
    createButtons(world);
    resetLevelState(rulesOf(Gamevars.gamelevel));
    createMap(world);
    createTower(world, file);
    // Only the address is kept, so the level file has to stay in memory for as long as the level
    // uses it.
    Gamevars.loadpath = &file;
    createControls(world);
}
