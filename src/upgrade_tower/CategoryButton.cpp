#include "upgrade_tower/CategoryButton.h"

#include "net/Functions.h"
#include "upgrade_tower/OfferButton.h"

namespace {

const char* iconOf(Category category) {
    if (category == Category::tower) return "icon_tower_2";
    return category == Category::pasif ? "icon_tower_1" : "icon_tower_3";
}

}  // namespace

CategoryButton::CategoryButton(SceneNode& node, Category category)
    : RingButton(node, Ring::categories, placeOf(category), iconOf(category)), category(category) {}

// The choice takes effect a frame after the release at the earliest, and not before the slide has ended.
void CategoryButton::step(bool released) {
    const bool wasChosen = Gamevars.animexit;
    if (released && click_status == Touch::armed) {
        Gamevars.animexit = true;
        Gamevars.selected = category;
    }
    if (wasChosen && hasArrived() && Gamevars.selected == category) openBuildRing();
}

void CategoryButton::on_down() {
    if (takesPress()) {
        Gamevars.btn_sfx.play();
        takePress(Touch::armed);
    } else if (Gamevars.gamepause && category != Category::tower) {
        // A tutorial page lies below the ring, so these can be pressed while it holds the level.
        Gamevars.no_money_sfx.play();
    }
}

void CategoryButton::openBuildRing() {
    Gamevars.btn_tower_sfx.play();
    Gamevars.optiontower = true;
    Gamevars.animexit = false;
    for (OfferButton* button : Functions.world->classAll<OfferButton>()) {
        if (button->ring == Ring::build && categoryOf(button->offered.kind) == category) {
            button->init(*towerID, towerID->ringSide().buttons);
        }
    }
}
