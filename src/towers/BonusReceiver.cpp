/*
 * Adds two shares to the node's base numbers: the shop's, read once in `init`, and a support
 * stone's, looked up again by each `takeBonus`. The getters calculate from the current node at
 * every call, so an upgrade needs no refresh here.
 */
#include "towers/BonusReceiver.h"

#include "towers/support/SupportStone.h"

namespace {

// Null stands for no upgrade of that sort and gives 0.
double fractionOf(int Progress::*percent) { return percent ? Gamevars.*percent / 100.0 : 0; }

}  // namespace

BonusReceiver::BonusReceiver(SceneNode& node, BuildingKind kind, const ShopUpgrades& upgrades)
    : Building(node, kind, EntityType::tower), upgrades(upgrades) {}

void BonusReceiver::init(Tower_slot& slot) {
    Building::init(slot);
    // The list holds a bare pointer, so `removed` has to take it out again.
    Gamevars.tower_holder.push_back(this);
    fromShop[Bonus::reload] = fractionOf(upgrades.reload);
    fromShop[Bonus::damage] = fractionOf(upgrades.damage);
    fromShop[Bonus::range] = fractionOf(upgrades.range);
    for (const Bonus bonus : {Bonus::reload, Bonus::damage, Bonus::range}) takeBonus(bonus);
}

void BonusReceiver::removed() {
    Building::removed();
    std::erase(Gamevars.tower_holder, this);
}

int BonusReceiver::range() const { return stats().targetArea + gain(Bonus::range, stats().targetArea); }

int BonusReceiver::damage() const { return stats().damagePeluru + gain(Bonus::damage, stats().damagePeluru); }

int BonusReceiver::reload() const { return stats().reloadPeluru - gain(Bonus::reload, stats().reloadPeluru); }

int BonusReceiver::gain(Bonus bonus, int base) const {
    return static_cast<int>(fromStone[bonus] * base) + static_cast<int>(fromShop[bonus] * base);
}

// The first matching stone in the list wins, and `bonusChanged` is called even when none is found.
void BonusReceiver::takeBonus(Bonus bonus) {
    const auto giver = std::ranges::find_if(Gamevars.pasif_holder, [&](const SupportStone* stone) {
        return stone->bonus() == bonus && stone->reaches(*this);
    });
    fromStone[bonus] = giver == Gamevars.pasif_holder.end() ? 0 : (*giver)->percent() / 100;
    bonusChanged(bonus);
}
