// The game shows shots at half their size or less, so they are drawn large and with heavy lines.
#include "effects/Effects.h"
#include "model/Render.h"
#include "motifs/Flame.h"
#include "motifs/Strokes.h"
#include "paint/Filters.h"
#include "people/Gear.h"

namespace art {
namespace {

// The model's +y turned to the right, and then by `turn` degrees more. The blur keeps it from sparkling when shrunk.
Picture inFlight(const Model& thing, double scale, Vec3 middle, double turn = 0, double roll = 0) {
    // `middle` is taken off in the model's own upright axes, so {0, 8, 0} brings the point 8 up
    // the shaft to the centre. `roll` then spins the model about its length, before the pitch lays
    // it flat.
    Model model;
    model.add(thing, Transform{}.pitched(-90 - turn).yawed(roll).moved(-middle));
    return blurred(render(model, {.pitch = 0, .scale = scale, .ink = 2}), 0.4);
}

void arrow(Canvas& canvas, Frame /*still*/) { canvas.draw(inFlight(gear::arrow(), 3.1, {0, 3, 0})); }

void poisonSpear(Canvas& canvas, Frame /*still*/) {
    // The glow goes down first, to lie behind the spear. With a scale of 2 and a middle of 8, x =
    // 16 is the point 16 up the shaft: (16 - 8) * 2.
    canvas.glow({16, 0}, 20, gear::acidColour.alpha(0.7));
    canvas.draw(inFlight(gear::spear(gear::acidColour, gear::venomColour), 2, {0, 8, 0}));
}

// One whole turn in a cycle, so the last frame leads back to the first without a jump.
void rock(Canvas& canvas, Frame frame) { canvas.draw(inFlight(gear::stone(), 3, {0, 2.5, 0}, 360 * frame.phase())); }

void javelin(Canvas& canvas, Frame frame) {
    // Three rolls for the three frames that addShots lists; another frame there needs another
    // angle here.
    canvas.draw(inFlight(gear::javelin(), 2.1, {0, 7, 0}, 0, frame.key({0, 40, -40})));
}

void stoneBall(Canvas& canvas, Frame /*still*/) { canvas.draw(inFlight(gear::ball(), 4.4, {0, 2.5, 0})); }

// A whirl with no tail, since the launcher's fireballs are not turned the way that they fly.
void fireball(Canvas& canvas, Frame frame) {
    constexpr int tongues = 6;
    const auto whirl = [&](double radius, double lag) {
        Path shape;
        shape.moveTo(polar(radius * 0.68, 0));
        for (int tongue = 0; tongue < tongues; ++tongue) {
            // A tongue leans over its neighbour: its tip lies 1.2 radians on, past the next foot
            // at 2 pi / 6 = 1.05. `reach` makes the tips flicker, while the feet stay at 0.68 of
            // the radius, where the tongues join.
            const double angle = fullTurn * tongue / tongues, reach = radius * (1 + 0.1 * frame.wave(tongue * 0.5));
            shape.quadTo(polar(reach * 0.98, angle + 0.55), polar(reach * 1.08, angle + 1.2));
            shape.lineTo(polar(radius * 0.68, angle + fullTurn / tongues));
        }
        // A cycle turns the whirl by one tongue, 60 degrees, which is enough to bring the feet
        // back onto one another.
        return shape.close().rotated(lag - fullTurn * frame.phase() / tongues);
    };
    canvas.glow({}, 28, Colour(0xFF9A2A).alpha(0.9));
    canvas.inked(whirl(16, 0), 0xFF5A1F, 1.5, 0x8A1E0C);
    canvas.fill(whirl(12, 0.3), 0xFFB02A);
    canvas.fill(Path::circle({}, 7), Paint::radial({}, 7, 0xFFFFFF, 0xFFEC7A));
}

void torch(Canvas& canvas, Frame frame) {
    canvas.glow({4, 0}, 30, Colour(0xFF9A2A).alpha(0.8));
    canvas.placed({.at = {19, 0}, .turn = -fullTurn / 4 + 0.25}, [&] { paintFlame(canvas, 38, frame.phase()); });
    canvas.inked(Path::taper({{-26, 3}, {6, 0.5}}, {4, 6}), Paint::vertical(-2, 4, 0xC98A48, 0x7A4622), 1.7);
    canvas.inked(Path::rect(Box::around({9, 0}, 12, 10), 3.5), Paint::radial({13, 0}, 11, 0xFFFFFF, 0xFFC94A), 1.4,
                 0xB5400F);
}

void poisonBubble(Canvas& canvas, Frame frame) {
    canvas.glow({}, 26, gear::acidColour.alpha(0.6));
    canvas.stretched(1 + 0.09 * frame.wave(), 1 - 0.09 * frame.wave(),
                     [&] { strokes::bubble(canvas, {}, 14, 0x8FE326); });
    // The two stand half a circle apart and go half a circle in a cycle. So each ends where the
    // other began, and as they look alike the loop closes.
    for (int small = 0; small < 2; ++small)
        strokes::bubble(canvas, polar(16, fullTurn * (small + frame.phase()) / 2 - 0.8), 4.6, gear::venomColour);
}

void acid(Canvas& canvas, Frame frame) {
    const double sway = 2.2 * frame.wave();
    // The tail's tip moves by `sway` and the points before it move the other way, which whips the
    // tail. Giving the tip twice draws the smooth outline to a point.
    const Path drop = Path::blob(
        {{12, 0}, {8, -7.5}, {0, -7}, {-9, -3 - sway}, {-20, sway}, {-20, sway}, {-9, 3 - sway}, {0, 7}, {8, 7.5}});
    canvas.inked(drop, Paint::linear({12, 0}, {-18, 0}, {{0, 0xD6FF5A}, {0.45, 0x8FE326}, {1, gear::venomColour}}), 1.6,
                 0x2C3A16);
    canvas.fill(Path::ellipse({5, -3.2}, 3.4, 1.8), 0xFFFFFF);
    strokes::bubble(canvas, {-25, -sway * 1.6}, 2.6, gear::venomColour);
}

}  // namespace

void addShots(Catalogue& catalogue) {
    constexpr Box area = Box::centred(104, 64);
    // A list of frames adds its numbers to the name, as in stone_hut_0; an empty list leaves one
    // still under the bare name. Diorama::effect finds shots by the full name, so the lessons must
    // follow a change here.
    addEffects(catalogue, {
                              {"arrow hut_54_22", {}, {}, area, arrow},
                              {"poisonous spear thrower_54_22", {}, {}, area, poisonSpear},
                              {"stone_hut_", {0, 1, 2}, {}, area, rock},
                              {"stone_javelin_", {1, 2, 3}, {}, area, javelin},
                              {"stone_ball_1", {}, {}, area, stoneBall},
                              {"fire_burner_", {1, 2, 3}, {}, area, fireball},
                              {"fire_torch_", {1, 2, 3}, {}, area, torch},
                              {"poisonous_bubble_", {1, 2, 3}, {}, area, poisonBubble},
                              {"acid_spray_", {1, 2, 3}, {}, area, acid},
                          });
}

}  // namespace art
