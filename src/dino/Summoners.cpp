/*
 * Drives three skills that bring in further dinosaurs through `spawnDino`. The base class stops
 * the summoner and counts the frames, `bringsOneIn` picks the frames of arrival, and the fields
 * passed to `spawnDino` decide where the newcomer starts. All three hand on their own `dinoline`.
 */
#include "dino/Summoners.h"

#include "core/Gamevars.h"
#include "dino/Roster.h"

namespace {

// The first wait is 500 to 999 frames and later ones are 3000 to 4499.
constexpr SkillTiming laying{.first = {500, 500}, .next = {3000, 1500}, .length = 163, .pace = 0};
constexpr SkillTiming summoning{.first = {1000, 500}, .next = {1500, 1000}, .length = 163, .pace = 0};
constexpr SkillTiming calling{.first = {500, 500}, .next = {500, 500}, .length = 192, .pace = 0};

// A skill that uses this must last at least 150 frames, or its third dinosaur never comes.
bool bringsOneIn(int frame) { return frame == 50 || frame == 100 || frame == 150; }

}  // namespace

Dino_brachiosaurus::Dino_brachiosaurus(SceneNode& node) : SkilledDino(node, SpeciesKey::brachiosaurus, laying) {}

void Dino_brachiosaurus::useSkill(int frame) {
    // The sound plays four times in a full skill, on frames 1, 50, 100 and 150.
    if (frame == 1 || bringsOneIn(frame)) Gamevars.laying_egg.play();
    if (!bringsOneIn(frame)) return;
    spawnDino(SpeciesKey::babybrachiosaurus, {.line = dinoline, .point = currentPoint, .at = position(), .egg = true});
}

Dino_raptorking::Dino_raptorking(SceneNode& node) : SkilledDino(node, SpeciesKey::raptorking, summoning) {}

void Dino_raptorking::useSkill(int frame) {
    if (frame == 1) {
        Gamevars.raptor_king_skill_sfx.play();
        pictures.img.playFromFrame(0);
    }
    if (bringsOneIn(frame)) spawnDino(SpeciesKey::raptor, {.line = dinoline});
}

// While it summons it keeps its pictures, even if it is carried round a corner.
void Dino_raptorking::direction() {
    if (!activeskill()) return Dino::direction();
    // `Dino::direction` is skipped here, so a mirrored picture has to be turned back by hand when
    // the heading is up or down.
    if (heading() == Facing::up || heading() == Facing::down) pictures.img.transform.scaleX = 1;
}

Dino_gianttriceratops::Dino_gianttriceratops(SceneNode& node)
    : SkilledDino(node, SpeciesKey::gianttriceratops, calling),
      stomping(Gait::ofSkill(giantTriceratopsStomp, look.walk).once()) {
    pictures.beam.setFrames(FrameList::picked("roar_triceratops_king_", {1, 2, 3, 4, 5, 14, 15, 16}) + "");
}

void Dino_gianttriceratops::useSkill(int frame) {
    if (frame == 1) {
        Gamevars.giant_triceratops_skill_sfx.play();
        spreadBeam();
    }
    if (bringsOneIn(frame))
        spawnDino(SpeciesKey::triceratops, {.line = dinoline, .point = currentPoint, .at = position()});
    if (frame == calling.length) pictures.beam.transform.visible = false;
}
