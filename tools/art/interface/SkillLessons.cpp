/*
 * Holds the skill lessons as data: each panel pairs a caption with a stage function, which paints
 * into the Diorama it is given. Stages keep no state and measure from the panel's middle, with y
 * running down. They lay the road or field first, then what stands on it. A lesson of two panels
 * gets them about 229 wide and one of three gets 150, so fixed positions must suit the lesson that
 * uses them.
 */
#include "dino/BodyPictures.h"
#include "effect_dinoskill/MarkerHeights.h"
#include "effects/Effects.h"
#include "interface/Lessons.h"
#include "widgets/Buttons.h"
#include "widgets/Signs.h"
#include "widgets/SkillIcons.h"

namespace art {
namespace {

constexpr double iconSize = 56;
constexpr double roadY = 22;

// The skill's button under a finger, while a herd comes along the road.
template <Skill skill>
void pressSkill(Diorama& view) {
    view.road(roadY);
    if (skill != Skill::lightning) view.dinosaur(SpeciesKey::babytriceratops, {12, roadY - 2});
    view.dinosaur(SpeciesKey::iguanadon, {view.area.right - 38, roadY + 6});
    // Placed from the left edge, as the iguanadon is from the right, because panel widths differ:
    // they stand at x = -35 and 37 in a panel 150 wide, but near -75 and 77 in one of 229.
    const Vec2 button{view.area.left + 40, -12};
    view.control(skillIcon(skill, iconSize, skill != Skill::eggnition), button);
    view.tap(button + Vec2{20, 21});
}

// The bolt is drawn at the size that it is painted, not as large as the game shows it.
void strike(Diorama& view) {
    constexpr Vec2 struck{-6, roadY};
    view.road(roadY);
    // Shares its centre with the bolt; the dinosaurs stand 34 and 40 to either side, inside the
    // 58.
    view.reach(struck, 58, 0x58B8FF);
    view.effect("effect_thunder_4", {struck + boltOffset});
    view.dinosaur(SpeciesKey::babyiguanadon, {-40, roadY + 6}, Expression::startled);
    view.dinosaur(SpeciesKey::iguanadon, {34, roadY}, Expression::startled);
    view.tap({-4, roadY + 2});
}

void recharge(Diorama& view) {
    view.field();
    constexpr Vec2 cooling{-45, -6}, ready{45, -6};
    constexpr double size = 48;
    view.control(skillIcon(Skill::lightning, size, false), cooling);
    // Has to follow the icon that it darkens and match its size; the figure then goes on top.
    view.canvas.draw(tileShade(size, 0.62), {cooling});
    view.figure("42", cooling, 22);
    view.control(skillIcon(Skill::lightning, size, false), ready);
    view.arrow({-17, -6}, {18, -6});
    drawSign(view.canvas, Sign::coin, {0, 22}, 26);
}

// The nets are drawn larger than the game shows them, round the same point.
void trap(Diorama& view) {
    constexpr double netScale = 1.2;
    view.road(roadY);
    view.reach({0, roadY}, 78, 0x4FD060);
    for (const auto& [species, at] :
         {std::pair{SpeciesKey::babytriceratops, Vec2{-40, roadY + 2}}, {SpeciesKey::iguanadon, {36, roadY + 2}}}) {
        view.dinosaur(species, at, Expression::startled);
        // Only the offset is multiplied, not the ground point, so a new netScale leaves each net
        // on its dinosaur.
        view.effect("effect_net_3", {at + Vec2{0, markerHeights::net} * netScale, netScale});
    }
    view.tap({0, roadY + 6});
}

// Each egg rests on its shadow, as the game shows it.
void eggs(Diorama& view) {
    constexpr double eggScale = 1.4;
    constexpr Vec2 shadow = Vec2{0, shadowHeight - eggHeight} * eggScale;
    view.road(roadY);
    for (const Vec2 at : {Vec2{-66, roadY - 18}, Vec2{0, roadY - 24}, Vec2{66, roadY - 16}}) {
        view.canvas.soft(Path::ellipse(at + shadow + Vec2{1, 0}, 16, 5), inkColour.alpha(0.3), 1.5);
        view.canvas.glow(at, 36, Colour(0xE070FF).alpha(0.7));
        view.effect("effect_egg_1", {at, eggScale});
        for (const Vec2 spark : {Vec2{-22, -8}, Vec2{20, -18}}) drawSign(view.canvas, Sign::star, at + spark, 11, at.x);
    }
}

void knockBack(Diorama& view) {
    view.road(roadY);
    view.reach({0, roadY}, 78, 0xFF7A3A);
    for (const auto& [species, at] :
         {std::pair{SpeciesKey::babytriceratops, Vec2{-30, roadY + 6}}, {SpeciesKey::iguanadon, {40, roadY + 6}}}) {
        view.dinosaur(species, at, Expression::knockedOut, true);
        view.effect("effect_hypnotize_1", {at + Vec2{-8, -32}});
    }
    // Reaches x = -106, which fits the half width of about 114 here but would be cut off in a
    // lesson of three panels.
    view.arrow({-62, roadY - 10}, {-106, roadY - 10});
    view.tap({68, roadY - 2});
}

}  // namespace

// Each name is both the catalogue key and the page looked up among the tutorial steps; one without
// a step makes the page throw when it is painted.
std::vector<Lesson> skillLessons() {
    return {
        {"tutorial_4",
         1,
         "LIGHTNING STRIKE",
         {{"Tap the skill's button to get it ready.", pressSkill<Skill::lightning>},
          {"Tap the road to zap all dinosaurs nearby.", strike},
          {"Let it recharge, or tap it and pay to restore.", recharge}}},
        {"tutorial_5",
         3,
         "ENTRAPMENT",
         {{"A new skill! Tap its button to get the net ready.", pressSkill<Skill::entrapment>},
          {"Tap the herd to pin it down while your towers keep firing.", trap}}},
        {"tutorial_8",
         6,
         "EGGNITION",
         {{"This skill needs no aiming: one tap on its button casts it.", pressSkill<Skill::eggnition>},
          {"A few dinosaurs turn into eggs, and for a while can barely move.", eggs}}},
        {"tutorial_9",
         8,
         "HEAD KNOCK",
         {{"Are they about to get through? Tap the club to get it ready.", pressSkill<Skill::headKnock>},
          {"Tap the herd. The dizzy dinosaurs walk back the way they came.", knockBack}}},
    };
}

}  // namespace art
