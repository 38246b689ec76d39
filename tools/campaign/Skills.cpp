#include "campaign/Skills.h"

#include "active_skills/Casting.h"
#include "dino/Dino.h"

namespace {

// A dinosaur with less path left than this, which ends well beyond the gate, is about to get through.
constexpr double dangerousPathLeft = 480;
// Until a boss has come this share of its way, few towers reach it.
constexpr double bossUnderFire = 0.3;
constexpr std::size_t crowdSize = 4;
// A tap here lands on the map, and not on one of the buttons along the top and the bottom.
constexpr Rect clearOfButtons{8, 72, 752, 360};

// In the order in which they are tried.
constexpr Skill againstLeaks[] = {Skill::lightning, Skill::headKnock, Skill::entrapment, Skill::eggnition};
constexpr Skill againstBosses[] = {Skill::headKnock, Skill::entrapment, Skill::eggnition};
constexpr Skill againstCrowds[] = {Skill::lightning};

Point roadUnder(const Dino& dino) { return dino.position() + Point{0, dino.flying ? Species::flightHeight : 0.0}; }

bool canAimAt(const Dino& dino) {
    const bool alive = dino.type() == EntityType::walking || dino.type() == EntityType::flying;
    return alive && clearOfButtons.contains(roadUnder(dino));
}

bool isHeld(const Dino& dino) { return dino.stunjaring || dino.moveback || dino.removearmor; }

bool isAboutToLeak(const Dino& dino) { return dino.pathLeft() < dangerousPathLeft && !isHeld(dino); }

bool isBossUnderFire(const Dino& dino) {
    return dino.species.is(Species::boss) && dino.total_move > bossUnderFire * dino.total_distance && !isHeld(dino);
}

bool isInCrowd(const Dino& dino) { return dinosaursAround(roadUnder(dino)).size() >= crowdSize; }

// The first of the skills that is ready, on the foremost dinosaur that calls for it.
std::optional<Cast> castOn(bool (*callsForIt)(const Dino&), std::span<const Skill> skills) {
    const auto ready = std::ranges::find_if(
        skills, [](Skill skill) { return Gamevars.activeskill_avail[skill] && !Gamevars.attacked_active[skill]; });
    if (ready == skills.end()) return std::nullopt;

    const Dino* target = nullptr;
    for (const Dino* dino : Gamevars.dino_holder) {
        if (target && dino->pathLeft() >= target->pathLeft()) continue;
        if (canAimAt(*dino) && callsForIt(*dino)) target = dino;
    }
    return target ? std::optional(Cast{*ready, roadUnder(*target)}) : std::nullopt;
}

}  // namespace

std::optional<Cast> chooseCast() {
    if (const auto cast = castOn(isAboutToLeak, againstLeaks)) return cast;
    if (const auto cast = castOn(isBossUnderFire, againstBosses)) return cast;
    return castOn(isInCrowd, againstCrowds);
}
