#include "app/Map.h"

#include <cmath>

#include "core/Pictures.h"

namespace {

struct Unlock {
    int fromLevel;
    std::vector<TowerKey> towers;
};

using enum TowerKey;
const Unlock unlocks[] = {
    {1, {arrow_hut, fire_hut, stone_hut}},
    {2, {dual_arrow_hut, poison_spear, fire_burner, torch_tosser, stone_javelin, stone_ball}},
    {6, {support_damage, support_speed, support_range}},
    {8,
     {arrow_blaster, power_arrow, acid_spray, toxic_spurt, fire_burst, fireball_launcher, sun_tower, tnt_tower,
      stone_sniper, multitarget, earthshaker, smasher}},
    {9, {corrupt_armor, corrupt_ice, corrupt_root}},
};

// Opens the library entries of the buildings that the player has reached.
void unlockLibraryEntries() {
    for (const Unlock& unlock : unlocks) {
        if (Gamevars.levelnow < unlock.fromLevel) continue;
        for (const TowerKey tower : unlock.towers) Gamevars.info_tower[tower] = true;
    }
    Gamevars.save();
}

}  // namespace

Map::Map(SceneNode& node)
    : EntityComponent(node), img(addPicture(graphic, Assets.textures_level, {}, {.pointer = true})) {
    onPool = true;
    setPosition(field.centre());
    img.node.onPress.connect(this, [](const PointerSignal&) { Gamevars.slotname.clear(); });
}

void Map::init(const std::string& frame) {
    img.show(frame);
    unlockLibraryEntries();
}
