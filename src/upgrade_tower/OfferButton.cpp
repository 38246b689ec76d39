/*
 * Offers one building in the ring, either to build on a free slot or as an upgrade in a menu. Its
 * text and price come from an Offer, its kind and node from BuildingStats. While it is shown and
 * unlocked, step() recolours it by the player's money before ConfirmButton handles the touch; the
 * first release draws the range, the second pays and builds or upgrades.
 */
#include "upgrade_tower/OfferButton.h"

#include "towers/Builder.h"

namespace {

constexpr std::uint32_t red = 0xFF0000, green = 0x008000, grey = 0x525252, untinted = 0xFFFFFF;

RingButton::Ring ringOf(const Offer& offer) {
    return statsOf(offer.key).towerMode == 1 ? RingButton::Ring::build : RingButton::Ring::menu;
}

}  // namespace

OfferButton::OfferButton(SceneNode& node, const Offer& offer)
    : ConfirmButton(node, ringOf(offer), placeOf(statsOf(offer.key)),
                    {.icon = "icon_tower_" + std::to_string(offer.icon),
                     .box = offer.speed ? "box keterangan tower 115_105" : "box sell tower"}),
      offer(offer),
      offered(statsOf(offer.key)) {
    describe(offer.name, offer.description);
    if (offer.speed) {
        // The damage is written once, when the button is made, whereas preview() works out the
        // radius afresh each time.
        addFigure(std::to_string(offer.damage.value()) + offer.damageUnit, 8, red);
        addFigure(offer.speed, 24, green);
    }
    txtharga = &addPrice(std::to_string(offer.price));
    addPicture(graphic, Assets.textures_other, "locked button", {.scale = 1.5, .alpha = 0.7, .visible = locked()});
}

void OfferButton::init(Tower_slot& slot, RingFacing facing) {
    ConfirmButton::init(slot, facing);
    // exchange() marks the offer as seen and returns the old mark, so the game is saved only on
    // its first unlocked opening. The lock is tested first, or a locked offer would be marked too.
    if (!locked() && !std::exchange(Gamevars.info_tower[offer.key], true)) Gamevars.save();
}

void OfferButton::showAffordability() {
    // Having exactly the price is enough.
    const bool affordable = Gamevars.gamemoney >= offer.price;
    txtharga->transform.tint = affordable ? blackInk : red;
    img.transform.tint = affordable ? untinted : grey;
}

void OfferButton::step(bool released) {
    if (!locked()) showAffordability();
    ConfirmButton::step(released);
}

void OfferButton::on_down() {
    if (!locked()) ConfirmButton::on_down();
}

void OfferButton::preview() {
    Gamevars.btn_sfx.play();
    rangeCircle().draw(towerID->position(), offer.radius.value());
}

// Refused, the button stays armed, and every further touch tries again.
void OfferButton::confirm() {
    if (!Gamevars.spend(offer.price)) return;
    // The slot adds up all that was paid, and Button_sell refunds half of it: ARROW HUT at 100 and
    // then DUAL ARROW HUT at 150 make 250, so 125 comes back.
    towerID->totalprice += offer.price;
    if (ring == Ring::build) {
        Gamevars.construct_sfx.play();
        build(offered.kind, *towerID);
    } else {
        Gamevars.upgrade_tower_sfx.play();
        // leadsTo() compares against this node the next time the menu opens, which brings up the
        // following branches.
        towerID->building->towerMode = offered.towerMode;
        towerID->building->loadMode = true;
    }
    closeRing();
}

// A building looks after the circle of its own menu; a slot has none.
void OfferButton::ringClosed() {
    if (ring == Ring::build) rangeCircle().clear();
}
