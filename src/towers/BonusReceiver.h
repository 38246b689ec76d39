#pragma once

#include "dino/Dino.h"
#include "towers/Bonus.h"
#include "towers/Building.h"

// A building that works on dinosaurs: an attack tower or a corrupt pile. Its numbers are those of its node, improved
// by the shop and by the support stones in reach.
class BonusReceiver : public Building {
public:
    void init(Tower_slot& slot) override;
    void removed() final;

    int range() const final;
    int damage() const;
    // In steps.
    int reload() const;

    // Takes that bonus from a stone in reach, built or not, or goes without if there is none. Two never add up.
    // A pile has no damage, and only the wild root has a reload, so those bonuses come to nothing on the others.
    void takeBonus(Bonus bonus);
    bool hasBonus(Bonus bonus) const { return fromStone[bonus] > 0; }

protected:
    // The shop's upgrades that apply to a kind of building.
    struct ShopUpgrades {
        int Progress::*reload = nullptr;
        int Progress::*damage = nullptr;
        int Progress::*range = nullptr;
    };

    BonusReceiver(SceneNode& node, BuildingKind kind, const ShopUpgrades& upgrades);

    virtual void bonusChanged(Bonus /*bonus*/) {}

    // Visits the dinosaurs that the index finds in and a little beyond the range. The caller measures the distance.
    void forEachDinoAround(const auto& visit) const {
        constexpr int searchMargin = 50;
        Gamevars.quadtree.forEachIn(Rect::around(position(), range() + searchMargin), visit);
    }

private:
    // What the stone and the shop each make of a base value, rounded down one by one.
    int gain(Bonus bonus, int base) const;

    const ShopUpgrades upgrades;
    // As fractions of the base value.
    EnumArray<Bonus, double> fromStone, fromShop;
};
