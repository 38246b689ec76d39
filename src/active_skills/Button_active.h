#pragma once

#include "core/Controls.h"
#include "net/EntityComponent.h"

// What tells one skill button from another.
struct SkillButtonRow {
    static constexpr double y = 479;

    const char* title;
    // What `Gamevars.slotname` holds while its restore box is open.
    std::string_view key;
    double x;
    const char *icon, *litIcon;
    // The cooldown in frames, and the coins that end it early.
    int totaldelay, restore_price;
    // The level that brings the skill, on which its icon blinks.
    int firstLevel;

    static const SkillButtonRow& of(Skill skill);
};

// One of the four skill buttons. A press arms its skill for the next press on the map, or casts it if it needs no aim.
// While the skill cools down, a press opens a box in which the player can pay to have it back at once.
class Button_active final : public EntityComponent {
public:
    Button_active(SceneNode& node, Skill skill);

    void update() override;

private:
    void fillRestoreBox();
    void on_down();
    void useSkill();
    void toggleRestoreBox();
    void coolDown();
    void showReady();
    void endCooldown();

    bool cooling() const { return Gamevars.attacked_active[skill]; }
    bool restoreBoxOpen() const { return Gamevars.slotname == row.key; }

    Skill skill;
    const SkillButtonRow& row;
    // The frames left of the cooldown, and since the last blink.
    int countdelay;
    int delay = 0;

    AnimatedSprite& img;
    AnimatedSprite& cooldown;
    BitmapText& cooldown_txt;
    AnimatedSprite& lock;
    AnimatedSprite& box_restore;
    std::optional<PushButton> btn_restore;
};
