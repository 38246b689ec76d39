#pragma once

#include "dino/SkilledDino.h"

// Hardens: gains armour, and wears a defence skin meanwhile.
class Dino_stegosaurus final : public SkilledDino {
public:
    explicit Dino_stegosaurus(SceneNode& node);

private:
    void useSkill(int frame) override;
    void betweenSkills() override;
    void resetSkill() override;
    void abandonSkill() override;
    const Gait& gait() const override { return *skin; }
    void wear(const Gait& newSkin);

    Gait defence;
    const Gait* skin = &look.walk;
};

// Charges up, which makes it all but invulnerable for the first frame alone.
class Dino_monoclonius final : public SkilledDino {
public:
    explicit Dino_monoclonius(SceneNode& node);

private:
    void useSkill(int frame) override;
    void resetSkill() override;
    void abandonSkill() override;

    AnimatedSprite& charge_img;
};

// Stops to heal the dinosaurs around it, other than bosses and its own kind.
class Dino_brontosaurus final : public SkilledDino {
public:
    explicit Dino_brontosaurus(SceneNode& node);

private:
    void useSkill(int frame) override;
};

// Regains some hit points every second.
template <SpeciesKey key, int points>
class RegeneratingDino final : public SkilledDino {
public:
    explicit RegeneratingDino(SceneNode& node) : SkilledDino(node, key, regenerating) {}

private:
    static constexpr SkillTiming regenerating{.first = {60}, .next = {60}, .length = 1};

    void useSkill(int) override { heal(points); }
};

using Dino_babyplesiosaur = RegeneratingDino<SpeciesKey::babyplesiosaur, 20>;
using Dino_plesiosaur = RegeneratingDino<SpeciesKey::plesiosaur, 50>;
