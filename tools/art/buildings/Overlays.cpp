/*
 * Draws what the game lays over its towers: the building site with its progress bar, the sign of a
 * stunned tower and the badges of support gifts. Each drawing is a function of a canvas and a
 * frame, and `addBuildingOverlays` lists them with their names, frames and offsets for the
 * catalogue. The fill of the bar goes its own way, as a finished picture that must keep its exact
 * size. Solid things are modelled and rendered onto the canvas, and flat ones are painted straight
 * on it, later strokes over earlier ones.
 */
#include "buildings/Overlays.h"

#include "buildings/Design.h"
#include "buildings/Emblems.h"
#include "buildings/Kit.h"
#include "model/Render.h"
#include "motifs/Strokes.h"
#include "people/Stances.h"
#include "towers/BuildingPlaces.h"

namespace art {
namespace {

// A builder hammers away at a frame of poles.
Model buildingSite(Frame frame) {
    // This one number moves the hand, the club and the body together: 0 is the raised club and 1
    // the blow. The slight -0.1 draws back before the stroke, where the lean is -8.2 degrees
    // against 16 at the blow.
    const double swing = frame.key({0, -0.1, 0.1, 0.6, 1, 0.85, 0.4});
    Model model;
    for (const double side : {-1, 1}) kit::log(model, {side * 19, 0, -6}, {side * 17, 36, -6}, 2.2);
    kit::log(model, {-23, 30, -4}, {23, 32, -4}, 1.9, kit::darkTimber);
    for (const double side : {-1, 1}) kit::rope(model, {side * 17.3, 31 + side * 0.8, -5}, 2.8);
    kit::log(model, {-13, 0, 5}, {-13, 16, 5}, 4);
    const Stance hammering{.mood = Mood::determined,
                           .right = {mix(Vec3{2, 21, 10}, Vec3{7, 14, 8}, swing), gear::club(),
                                     mix(Vec3{-0.1, 1, 0.1}, Vec3{1, 0, 0.3}, swing)},
                           .lean = 22 * swing - 6};
    model.add(person(looks::hunter, hammering), at({6, 8, 4}).yawed(-132).scaled(0.9));
    return model;
}

void construction(Canvas& canvas, Frame frame) {
    canvas.draw(render(buildingSite(frame), {.grounded = true}));
    std::vector<strokes::Puff> dust;
    // The puffs fill half a circle in steps of a twelfth of a turn, listed from both ends towards
    // the middle one, 3. Each bobs and swells with its own delay.
    for (const int place : {0, 6, 1, 5, 2, 4, 3})
        dust.push_back(
            {strokes::onLevelCircle(21, fullTurn * place / 12) + Vec2{0, -6 + frame.wave(place * 0.4 + 0.25)},
             6.6 + 1.3 * frame.wave(place * 0.4)});
    strokes::cloud(canvas, dust, 0xFFF3DC, 0xE0C59A, 0x7A5836);
    // The chips fly from the head of the post that is being hit. Over an age of 0 to 1 a chip goes
    // from 4 to 21 away and shrinks from 1.9 to 0.76.
    for (int chip = 0; chip < 3; ++chip) {
        const double age = frame.phase(0.43 + chip * 0.1);
        strokes::pebble(canvas, Vec2{-13, -14} + polar(4 + 17 * age, -1.7 - chip * 0.6), 1.9 * (1 - age * 0.6),
                        kit::planks, chip);
    }
}

// The game scales the fill as if it were exactly `constructionBarWidth` wide.
constexpr Box barFill = Box::centred(constructionBarWidth, 6);

void barBack(Canvas& canvas, Frame /*still*/) { canvas.fill(Path::rect(barFill.grown(1), 2), 0x4A2C1C); }

void barFront(Canvas& canvas, Frame /*still*/) {
    const Path edge = Path::rect(barFill.grown(0.7), 3.4);
    // The pale line is drawn over the middle of the dark one and leaves 0.85 of it showing on
    // either side as an outline.
    canvas.stroke(edge, inkColour, 3.2);
    canvas.stroke(edge, Paint::vertical(-4, 4, 0xFFF3D6, 0xD9B47A), 1.5);
}

// The picture is just as large as the fill and covered to its edges, with no margin that would be
// scaled along with it.
Picture barFilling() {
    return painted(barFill.width(), barFill.height(), [](Canvas& canvas) {
        canvas.cover(
            Paint::linear({0, barFill.top}, {0, barFill.bottom}, {{0, 0xD6FF8A}, {0.45, 0x86DC3A}, {1, 0x46A82A}}));
    });
}

// A purple daze with stars round it, under a sign that says the tower cannot shoot.
void stun(Canvas& canvas, Frame frame) {
    canvas.soft(Path::ellipse({0, -24}, 23, 29), Colour(0x5A2A8A).alpha(0.42), 4);
    strokes::circlingStars(canvas, {0, -46}, 22, 4, frame);
    // The arrow is drawn between the disc and the red ring, so the ring and its slash cross over
    // it. The slash ends about 8.5 from the centre, right on the ring.
    canvas.placed({.at = {0, -16}, .scale = 1 + 0.06 * frame.wave(), .turn = 0.12 * frame.wave(0.25)}, [&] {
        const Path forbidden = Path::circle({}, 8.5) + Path::line({{-6, -6}, {6, 6}});
        canvas.inked(Path::circle({}, 10), 0xFFF6E0, 1.1);
        canvas.draw(render(gear::arrow(), {.pitch = 0, .scale = 0.68, .ink = 0.6}), {.turn = fullTurn / 8});
        canvas.stroke(forbidden, 0xE8352A, 2.9);
    });
}

// The game's places for the badges are level with the crew's faces, so they are painted on the wall below instead.
// Each keeps the place across that the game gives it.
constexpr Vec2 badgePlace{0, -3};

// Only the height is taken from the game's place; x stays 0.
constexpr Vec2 badgeOffset(Bonus bonus) { return {0, badgesAt[bonus].y}; }

// The emblem is a template argument, so each badge is a plain function of a canvas and a frame
// like the other drawings and fits the same list.
template <const Emblem& (*EmblemOf)()>
void badge(Canvas& canvas, Frame frame) {
    const Emblem& emblem = EmblemOf();
    const Colour face = lighter(emblem.colour, frame.key({0, 0.07, 0.03}));
    canvas.placed({badgePlace}, [&] {
        canvas.inked(Path::circle({}, 6.4), 0xFFF3D6, 0.9);
        canvas.fill(Path::circle({}, 5.5), Paint::vertical(-5, 5, face, darker(face, 0.25)));
        // Emblems have y upwards and the canvas has it downwards, hence the negative scale. Their
        // reach of 1 becomes 4.3, inside the face's radius of 5.5.
        for (const auto& outline : emblem.outlines) canvas.fill(Path::polygon(outline).scaled(4.3, -4.3), 0xFFFFFF);
    });
}

}  // namespace

void addBuildingOverlays(Catalogue& catalogue) {
    constexpr Box area{-40, -70, 40, 24};
    addEffects(catalogue,
               {
                   {"effect_constructing_", {1, 2, 3, 4, 5, 6, 7}, toVec2(constructionDustAt), area, construction},
                   {"constructing_bar_1", {}, {}, area, barBack},
                   {"constructing_bar_3", {}, {}, area, barFront},
                   {"tower_blocked_", {0, 1, 2, 3}, toVec2(stunSignAt), area, stun},
                   {"effect_wind_", {1, 5, 11}, badgeOffset(Bonus::reload), area, badge<swiftEmblem>},
                   {"effect_attack_", {1, 5, 11}, badgeOffset(Bonus::damage), area, badge<powerEmblem>},
                   {"effect_target_", {1, 5, 9}, badgeOffset(Bonus::range), area, badge<sharpeyeEmblem>},
               });
    // Trimming could change the size that the game scales by, so this picture is added apart from
    // the effects, untrimmed.
    catalogue.add("constructing_bar_2", barFilling, Trim::none);
}

}  // namespace art
