/*
 * Lets stones strengthen the buildings around them. A stone lists itself in the shared
 * `pasif_holder` in init and takes itself out when removed. It notifies the receivers in reach
 * both on entering its node and after its removal, passing them only the sort of bonus; percent
 * tells how much.
 */
#include "towers/support/SupportStone.h"

#include "net/Functions.h"
#include "towers/BonusReceiver.h"

struct StoneKind {
    BuildingKind kind;
    EntityType type;
    Bonus bonus;
    double percent;
    // Raises the percentage by so many per cent of itself.
    int Progress::*upgrade;
    const char* pictureStem;
};

namespace {

// clang-format off
constexpr StoneKind
    swift{BuildingKind::Pasif1, EntityType::pasif1, Bonus::reload, 25, &Progress::upgradepasif1speed, "support_wind_tower_"},
    power{BuildingKind::Pasif2, EntityType::pasif2, Bonus::damage, 10, &Progress::upgradepasif2damage, "support_attack_tower_"},
    sharpeye{BuildingKind::Pasif3, EntityType::pasif3, Bonus::range, 20, &Progress::upgradepasif3range, "support_target_tower_"};
// clang-format on

// The circle need only touch a building, so the bonus carries this much farther than the circle shows.
constexpr int reachBeyondCircle = 45;

}  // namespace

SupportStone::SupportStone(SceneNode& node, const StoneKind& stone)
    : Building(node, stone.kind, stone.type), stone(stone) {}

void SupportStone::init(Tower_slot& slot) {
    Building::init(slot);
    Gamevars.pasif_holder.push_back(this);
}

void SupportStone::removed() {
    Building::removed();
    // Done before the receivers are told, so that the holder no longer lists this stone when they
    // react. The holder keeps plain pointers, so an entry must not outlive its stone.
    std::erase(Gamevars.pasif_holder, this);
    tellReceivers();
}

Bonus SupportStone::bonus() const { return stone.bonus; }

// The upgrade is a share of the base, not added points: a base of 25 with an upgrade of 20 gives
// 25 + 5 = 30.
double SupportStone::percent() const { return stone.percent + stone.percent * (Gamevars.*stone.upgrade) / 100; }

bool SupportStone::reaches(const Building& receiver) const {
    // A range of 100 takes in receivers up to and including 145 away.
    return receiver.distanceToPoint(position()) <= range() + reachBeyondCircle;
}

void SupportStone::enterNode() {
    BuildingPicture{FrameList::picked(stone.pictureStem, {0, 4, 8, 12, 16})}.putOn(body);
    tellReceivers();
}

void SupportStone::tellReceivers() const {
    for (BonusReceiver* receiver : Functions.world->classAll<BonusReceiver>()) {
        if (reaches(*receiver)) receiver->takeBonus(bonus());
    }
}

Pasif1::Pasif1(SceneNode& node) : SupportStone(node, swift) {}
Pasif2::Pasif2(SceneNode& node) : SupportStone(node, power) {}
Pasif3::Pasif3(SceneNode& node) : SupportStone(node, sharpeye) {}
