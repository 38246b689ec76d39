/*
 * Gives three species skills that keep them or their neighbours alive: armour that is worked out
 * afresh on each frame of the skill, armour set on its first frame, and healing on its last.
 * Skills without a `pace` use the default of 1, so the dinosaur walks on meanwhile.
 */
#include "dino/Survivors.h"

#include "core/Pictures.h"
#include "effect_dinoskill/RisingWord.h"

namespace {

constexpr SkillTiming harden{.first = {300, 200}, .next = {300, 200}, .length = 150};
constexpr double hardenArmour = 10;

constexpr SkillTiming charge{.first = {700, 700}, .next = {700, 700}, .length = 150};
constexpr double chargeArmour = 9999;

constexpr SkillTiming healing{.first = {1500, 1000}, .next = {1500, 1000}, .length = 10, .pace = 0};
constexpr double healingRange = 100;

}  // namespace

Dino_stegosaurus::Dino_stegosaurus(SceneNode& node)
    : SkilledDino(node, SpeciesKey::stegosaurus, harden), defence(Gait::ofSkill(stegosaurusDefence, look.walk)) {}

void Dino_stegosaurus::useSkill(int frame) {
    const bool armoured = frame < harden.length && !removearmor;
    // Starts from `totalarmorpoint` each time, so the bonus never adds up: a total of 5 gives 15
    // on frames 1 to 149 and 5 again on frame 150. While `removearmor` holds there is no bonus.
    armorpoint = totalarmorpoint + (armoured ? hardenArmour : 0);
    if (frame == 1) Gamevars.stegosaurus_skill_sfx.play();
    wear(defence);
}

void Dino_stegosaurus::betweenSkills() { wear(look.walk); }

void Dino_stegosaurus::resetSkill() {
    SkilledDino::resetSkill();
    skin = &look.walk;
}

// The waiting count is left as it is, so the next call of `dinoSkill` starts the skill again from
// frame 1.
void Dino_stegosaurus::abandonSkill() {
    SkilledDino::abandonSkill();
    wear(look.walk);
}

// `gait` reads `skin`, so the pointer and the pictures change together.
void Dino_stegosaurus::wear(const Gait& newSkin) {
    skin = &newSkin;
    pictures.changeSkin(newSkin);
}

Dino_monoclonius::Dino_monoclonius(SceneNode& node)
    : SkilledDino(node, SpeciesKey::monoclonius, charge),
      charge_img(addPicture(graphic, Assets.textures_dino, FrameList::numbered("monoclonius_charge_", 0, 5),
                            {.at = {0, -35}, .rate = 10})) {}

void Dino_monoclonius::useSkill(int frame) {
    charge_img.transform.visible = frame < charge.length;
    if (frame != 1) return;
    armorpoint = chargeArmour;
    Gamevars.monoclonius_skill_sfx.play();
    RisingWord::show(Charge_fx, *this);
}

void Dino_monoclonius::resetSkill() {
    SkilledDino::resetSkill();
    charge_img.transform.visible = false;
}

// Frame 150, which would hide the picture, is not reached after this, so it is hidden here.
void Dino_monoclonius::abandonSkill() {
    SkilledDino::abandonSkill();
    charge_img.transform.visible = false;
}

Dino_brontosaurus::Dino_brontosaurus(SceneNode& node) : SkilledDino(node, SpeciesKey::brontosaurus, healing) {}

void Dino_brontosaurus::useSkill(int frame) {
    if (frame != healing.length) return;
    Gamevars.brontosaurus_heal_sfx.play();
    for (Dino* other : Gamevars.dino_holder) {
        const bool healable = other->species.key != species.key && !other->species.is(Species::boss);
        if (healable && other->distanceToPoint(position()) <= healingRange) other->attackeddino2 = true;
    }
}
