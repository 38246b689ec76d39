#pragma once

#include "upgrade_tower/ConfirmButton.h"
#include "upgrade_tower/Offer.h"

// Sells the player one of the 27 buildings: it builds a first node on a free slot, or upgrades a tower to a later one.
class OfferButton final : public ConfirmButton {
public:
    OfferButton(SceneNode& node, const Offer& offer);

    const Offer& offer;
    const BuildingStats& offered;

    void init(Tower_slot& slot, RingFacing facing) override;

private:
    bool locked() const { return Gamevars.gamelevel < offer.firstLevel; }
    void showAffordability();

    void step(bool released) override;
    void on_down() override;
    void preview() override;
    void confirm() override;
    void ringClosed() override;

    // `harga` is price.
    BitmapText* txtharga;
};
