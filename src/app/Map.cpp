#include "app/Map.h"

#include <cmath>

#include "active_skills/Casting.h"
#include "core/Pictures.h"
#include "upgrade_tower/Offer.h"

namespace {

// Opens the library entries of the buildings that the player has reached.
void unlockLibraryEntries() {
    for (const Offer& offer : Offer::all()) {
        if (Gamevars.levelnow >= offer.firstLevel) Gamevars.info_tower[offer.key] = true;
    }
    Gamevars.save();
}

// The picture covers the field exactly, so a point of it is a point of the field.
void on_down(const PointerSignal& press) {
    Gamevars.slotname.clear();
    castArmedSkill({std::floor(press.local.x), std::floor(press.local.y)});
}

}  // namespace

Map::Map(SceneNode& node)
    : EntityComponent(node), img(addPicture(graphic, Assets.textures_level, {}, {.pointer = true})) {
    onPool = true;
    setPosition(field.centre());
    img.node.onPress.connect(this, on_down);
}

void Map::init(const std::string& frame) {
    img.show(frame);
    unlockLibraryEntries();
}
