#pragma once

#include "net/EntityComponent.h"

struct SkillWord {
    const char* picture;
    // In pixels a frame.
    double rise;
};

inline constexpr SkillWord Blink_fx{"blink", 0.05}, Dash_fx{"dash", 0.1}, Charge_fx{"charge", 0.05};

// The name of a skill, shown for a moment over the dinosaur that uses it.
class RisingWord final : public EntityComponent {
public:
    explicit RisingWord(SceneNode& node);

    static void show(const SkillWord& word, const EntityComponent& dino);

    void update() override;

private:
    AnimatedSprite& img;
    double rise = 0;
    int delay = 0;
};
