/*
 * Creates the ring's buttons for a level and opens the ring on a slot or a building. A free slot
 * first gets the category buttons, whose choice later brings in the offers; a building gets the
 * offers its current node leads to, plus the sell button. The frame keeps a pointer to its
 * target's open flag and hides itself once that flag drops.
 */
#include "upgrade_tower/Effect_frame.h"

#include <numbers>

#include "net/Functions.h"
#include "towers/Building.h"
#include "upgrade_tower/Button_sell.h"
#include "upgrade_tower/CategoryButton.h"
#include "upgrade_tower/OfferButton.h"

namespace {

// Node 1 leads to 2 and 3, node 2 to 4 and 5, node 3 to 6 and 7.
bool leadsTo(const Building& building, const BuildingStats& node) {
    // Whole-number division finds the parent: 6 / 2 and 7 / 2 are both 3. Node 1 gives 0, so a
    // building at node 1 is not offered itself.
    return node.kind == building.kind && node.towerMode / 2 == building.towerMode;
}

}  // namespace

void createButtons(WorldComponent& world) {
    const auto addOffers = [&](const auto& wanted) {
        for (const Offer& offer : Offer::all()) {
            if (wanted(statsOf(offer.key))) world.addNew<OfferButton>(offer);
        }
    };
    for (const Category category : {Category::corrupt, Category::pasif, Category::tower}) {
        world.addNew<CategoryButton>(category);
        // Node 1 of a kind is what can be built on a free slot; the later nodes, added below, are
        // upgrades in a building's menu.
        addOffers([=](const BuildingStats& node) { return node.towerMode == 1 && categoryOf(node.kind) == category; });
    }
    addOffers([](const BuildingStats& node) { return node.towerMode > 1; });
    world.addNew<Button_sell>();
    world.addNew<Effect_frame>();
}

Effect_frame::Effect_frame(SceneNode& node)
    : EntityComponent(node), img(addPicture(graphic, Assets.textures_other, "bingkai 90_60", {.visible = false})) {
    setLayer(layers::ringFrame);
}

void Effect_frame::openBuildRing(Tower_slot& slot, RingSide side) {
    init(slot, slot.imgArea, side.frame);
    for (CategoryButton* button : Functions.world->classAll<CategoryButton>()) button->init(slot, side.buttons);
}

void Effect_frame::openMenu(Building& building, RingSide side) {
    init(building, building.imgArea, side.frame);
    for (OfferButton* button : Functions.world->classAll<OfferButton>()) {
        if (leadsTo(building, button->offered)) {
            button->init(*building.towerID, side.buttons);
        } else {
            // A tower tapped in the very frame after its upgrade would otherwise still offer the old branches.
            button->hide();
        }
    }
    Functions.world->classFirst<Button_sell>()->init(*building.towerID, side.buttons);
}

void Effect_frame::update() {
    EntityComponent::update();
    if (!tower) return;
    // On a slot, optiontower means that a category was chosen, and the frame must stay for its
    // offers. On a building it means that the menu has done its work.
    const bool menuHasActed = Gamevars.optiontower && tower->type() != EntityType::towerslot;
    if (!*imgArea || menuHasActed) img.transform.visible = false;
}

void Effect_frame::init(const EntityComponent& target, const bool& targetImgArea, RingFacing facing) {
    tower = &target;
    // The address is kept, not the value, so that update() sees the flag change; a caller must
    // pass the target's own member, not a temporary.
    imgArea = &targetImgArea;
    setPosition(target.position());
    img.transform.visible = true;
    img.transform.rotation = facing == RingFacing::normal ? 0 : std::numbers::pi / 2;
}
