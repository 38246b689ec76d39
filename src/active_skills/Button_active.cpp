/*
 * Runs one skill button through its states: locked, ready, armed and cooling down. The state is
 * shared through `Gamevars`: `active` says the skill is armed, `attacked_active` that it cools
 * down, and `slotname` whose restore box is open. A press changes these flags, the casting code
 * starts the cooldown, and `update` reads them in each frame to count down and to choose what
 * shows.
 */
#include "active_skills/Button_active.h"

#include "active_skills/Casting.h"

namespace {

// Looked up by `Skill`, so the rows must stand in the order of its values.
constexpr EnumArray<Skill, SkillButtonRow> rows{{{
    {"LIGHTNING STRIKE", "active1", 35, "icon_skill_0", "icon_skill_1", 2500, 1000, 1},
    {"ENTRAPMENT", "active2", 100, "icon_skill_2", "icon_skill_3", 2000, 700, 3},
    {"EGGNITION", "active3", 165, "icon_skill_4", "icon_skill_5", 3000, 500, 6},
    {"HEAD KNOCK", "active4", 230, "icon_skill_6", "icon_skill_7", 4000, 850, 8},
}}};

constexpr int plain = 0, lit = 1;
constexpr int blinkFrames = 10;

}  // namespace

const SkillButtonRow& SkillButtonRow::of(Skill skill) { return rows[skill]; }

Button_active::Button_active(SceneNode& node, Skill skill)
    : EntityComponent(node),
      skill(skill),
      row(rows[skill]),
      countdelay(row.totaldelay),
      img(addPicture(graphic, Assets.textures_other, {row.icon, row.litIcon}, {.pointer = true})),
      cooldown(addPicture(graphic, Assets.textures_other, "icon_skill_8", {.visible = false})),
      cooldown_txt(addLabel(graphic, "", {.scale = 0.6, .visible = false})),
      lock(addPicture(graphic, Assets.textures_other, "lock 38_38")),
      box_restore(addPicture(graphic, Assets.textures_other, "box keterangan",
                             {.at = {47, -78}, .scale = 0.8, .alpha = 0.7, .visible = false, .pointer = true})) {
    setType(EntityType::button_active);
    setLayer(layers::hud);
    setPosition({row.x, SkillButtonRow::y});
    transform.setScale(1.5);
    img.stopAtFrame(plain);
    img.node.onPress.connect(this, [this] { on_down(); });
    fillRestoreBox();
    Gamevars.active[skill] = false;
}

void Button_active::fillRestoreBox() {
    const auto addText = [this](const std::string& text, Point at, TextAlign align) {
        addLabel(box_restore, text, {.at = at, .scale = 0.425, .align = align, .tint = blackInk});
    };
    addText(row.title, {0, -57}, TextAlign::MiddleCenter);
    addText("restore now?", {0, -25}, TextAlign::MiddleCenter);
    addPicture(box_restore, Assets.textures_other, "GUI_12", {.at = {-30, -5}});
    addText(std::to_string(row.restore_price), {-17, -5}, TextAlign::MiddleLeft);
    // `update` uses this button without asking whether it exists, so it must be made before the
    // first update, which the constructor sees to.
    btn_restore.emplace(box_restore, Assets.textures_other, PushButton::Pictures{"add_coin7", "add_coin8"},
                        PictureStyle{.at = {0, 30}});
    btn_restore->accepts = [this] { return !btn_restore->isPressed(); };
}

void Button_active::update() {
    EntityComponent::update();
    if (Gamevars.gamepause) return;
    // The lock's visibility is also what `on_down` tests, so a locked button ignores presses.
    // While it is locked, the rest of the update is skipped and no cooldown runs.
    lock.transform.visible = Gamevars.gamelevel < row.firstLevel || !Gamevars.activeskill_avail[skill];
    if (lock.transform.visible) return;

    cooldown.transform.visible = cooldown_txt.transform.visible = cooling();
    if (cooling()) {
        coolDown();
    } else {
        showReady();
    }
    box_restore.transform.visible = restoreBoxOpen();
    // The order matters: coins are spent only if the skill is still cooling. If the cooldown ran
    // out just above, in this same frame, the release costs nothing.
    if (btn_restore->released() && cooling() && Gamevars.spend(row.restore_price)) endCooldown();
}

void Button_active::on_down() {
    if (lock.transform.visible || Gamevars.gamestatus != GameStatus::game) return;
    Gamevars.btn_sfx.play();
    if (cooling()) {
        toggleRestoreBox();
    } else {
        useSkill();
    }
}

void Button_active::useSkill() {
    // Read before `disarmSkills`, or a second press could not tell that the skill was armed and
    // would arm it again instead of putting it away.
    const bool wasArmed = Gamevars.active[skill];
    Gamevars.slotname.clear();
    Gamevars.shownewpower = false;
    Gamevars.disarmSkills();
    Gamevars.active[skill] = !wasArmed;
    // This skill needs no aim and is cast at once. Its `active` flag is not cleared by the cast,
    // as it is for the aimed skills, but by `endCooldown`.
    if (skill == Skill::eggnition) castEggnition();
}

void Button_active::toggleRestoreBox() {
    // There is one `slotname` for all the buttons, so opening this box closes that of any other
    // skill.
    Gamevars.slotname = restoreBoxOpen() ? "" : row.key;
    for (const Skill aimed : aimedSkills) Gamevars.active[aimed] = false;
}

void Button_active::coolDown() {
    img.stopAtFrame(plain);
    img.transform.alpha = 0.8;
    --countdelay;
    // Rounded to the nearest second, so the text already reads 0 during the last half second.
    cooldown_txt.setText(std::to_string((countdelay + framesPerSecond / 2) / framesPerSecond));
    if (countdelay <= 0) endCooldown();
}

void Button_active::showReady() {
    // The icon blinks only on the level that brings the skill, and only until `useSkill` clears
    // `shownewpower`. Otherwise it is lit while the skill is armed.
    if (Gamevars.gamelevel != row.firstLevel || !Gamevars.shownewpower) {
        img.stopAtFrame(Gamevars.active[skill] ? lit : plain);
    } else if (++delay == blinkFrames) {
        // The icon changes on every tenth frame, so a full blink takes twenty.
        delay = 0;
        img.stopAtFrame(img.currentFrame() == plain ? lit : plain);
    }
}

// Reached both when the time runs out and when the player pays. The counter is refilled here,
// ready for the next cooldown.
void Button_active::endCooldown() {
    Gamevars.attacked_active[skill] = false;
    Gamevars.active[skill] = false;
    img.transform.alpha = 1;
    countdelay = row.totaldelay;
    // Another skill's box may be the open one, and it must stay open.
    if (restoreBoxOpen()) Gamevars.slotname.clear();
}
