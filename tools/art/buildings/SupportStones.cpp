// Standing stones in a ring of small ones, each lit in the colour of the badge that it gives.
#include "buildings/Design.h"
#include "buildings/Emblems.h"
#include "buildings/Kit.h"

namespace art {
namespace {

using namespace kit;

constexpr Colour sandstone = 0xD9CDB4;

// The base that the three support stones share. It stays still, so callers add it before they open
// a moving joint. Its upper slab is at height 8, which is where the power and sharpeye columns
// begin.
void addShrine(Model& model, Colour light, Frame frame) {
    slab(model, 4, 22, 4, darker(sandstone, 0.18));
    slab(model, 8, 16, 4, sandstone);
    model.torus({0, 7.8, 0}, 12, 1.1, Material(light).glowing().inked(0));
    Model marker;
    marker.box({}, {2.8, 5.5, 2.4}, 1.6, weathered(sandstone));
    marker.ball({0, 6, 0}, 2.2, Material(light).glowing(0.6).glossy().inked(0.6));
    // The turn of 30 is half of the 60 degrees between six markers.
    ringOf(model, marker, 6, 21.5, 5, 30);
    for (int mote = 0; mote < 4; ++mote) {
        // The offset of 0.27 spreads the four motes over the loop. Each climbs from 24 to 54, and
        // its size goes from 1 up to 3.6 halfway and back to 1, so the jump back to the bottom
        // comes when it is smallest.
        const double age = frame.phase(mote * 0.27);
        sparkle(model, {(mote % 2 == 0 ? -1 : 1) * (14.0 + mote * 2), 24 + age * 30, 10},
                1 + 2.6 * std::sin(radians(180 * age)), lighter(light, 0.6));
    }
}

// Paints the emblem on the front of the solid in hand, glowing brighter and dimmer by turns.
void inlay(Model& model, const Transform& where, const Emblem& emblem, Frame frame) {
    // At waves of -1 and 1 the share of lightening is 0.45 and 0.95, so the emblem never falls
    // back to its plain colour.
    const Colour light = lighter(emblem.colour, 0.7 + 0.25 * frame.wave());
    // The plate only colours the solid begun last, so inlay has to be called right after that
    // solid is built. Stretching z by 200 makes the thin plate deep enough to cut through a curved
    // front: with the swift stone's scale of 8, 0.06 becomes 96.
    for (const auto& outline : emblem.outlines)
        model.plate(where.stretched({1, 1, 200}), outline, 0.06, Material(light).glowing()).paint();
}

Model swiftStone(Frame frame) {
    const Emblem& emblem = swiftEmblem();
    Model model;
    addShrine(model, emblem.colour, frame);
    // Whatever follows hangs on this joint, so the crystal, its emblem and the wings bob together
    // above the still shrine.
    const auto hover = model.joint(at({0, 36 + 1.8 * frame.wave(), 0}));
    model.newSolid();
    model.plate({}, {{0, -21}, {10.5, -5}, {10.5, 9}, {0, 22}, {-10.5, 9}, {-10.5, -5}}, 12,
                Material(0x2FA8DC).glossy(0.6), 5);
    inlay(model, at({0, 1, 6}).scaled(8), emblem, frame);
    for (const double side : {-1, 1})
        for (int feather = 0; feather < 4; ++feather) {
            // The reach is both the feather's centre and its half length, so its root stays on the
            // joint while it beats. From top to bottom the reaches are 10, 8.5, 7 and 5.5, and the
            // resting angles 44, 21, -2 and -25 degrees. The mirroring comes before the pitch, so
            // both wings beat alike.
            const double reach = 10 - feather * 1.5;
            const auto quill = model.joint(at({side * 9, 5.0 - feather, -feather * 0.6})
                                               .stretched({side, 1, 1})
                                               .pitched(44 - feather * 23 - 13 * frame.wave()));
            model.newSolid();
            model.ellipsoid({reach, 0, 0}, {reach, 3, 1.4},
                            Material(0xFFFFFF).faded(0xBDEEFF, {8, 0, 0}, {20, 0, 0}).glowing(0.4).inked(0.7));
        }
    return model;
}

// A raised fist of red rock, with the emblem on its wristband.
Model powerStone(Frame frame) {
    const Emblem& emblem = powerEmblem();
    const Material rock = weathered(0xEC5A3C).glowing(0.1);
    Model model;
    addShrine(model, emblem.colour, frame);
    model.newSolid();
    model.cone({0, 8, 0}, {0, 34, 0}, 10, 8, rock, 1.5);
    model.cone({0, 15, 0}, {0, 25, 0}, 11, 10.4, Material(gold).glossy(0.5), 1);
    // The wristband's plaque is a solid of its own, so that the emblem is painted on it and not on
    // the arm.
    model.newSolid();
    model.ellipsoid({0, 20, 10}, {6.6, 7, 2.4}, Material(0xB8281E).inked(0.6));
    inlay(model, at({0, 19.5, 11}).scaled(5.2), emblem, frame);
    const auto fist = model.joint(at({0, 30, 0}).rolled(-12).scaled(1.02 + 0.025 * frame.wave()));
    model.newSolid();
    model.box({0, 12, -1}, {13, 12, 6.5}, 6, rock);
    for (int finger = 0; finger < 4; ++finger) {
        // The fingers are spaced 6.7 apart about the middle. Their tops come to 22.7, 24.2, 23.3
        // and 21.8, so the second stands highest, as on a hand.
        const double x = (finger - 1.5) * 6.7, top = 24.5 - std::abs(finger - 1.2) * 1.5;
        model.newSolid();
        model.box({x, top - 4.5, 4}, {3.5, 7.2, 6.5}, 3, rock.inked(1));
    }
    model.newSolid();
    model.curve({{{-10, 6, 2}, 5.4}, {{-11, 11, 9}, 4.4}, {{0, 11, 11.5}, 3.5}}, rock.inked(1));
    return model;
}

Model sharpeyeStone(Frame frame) {
    const Emblem& emblem = sharpeyeEmblem();
    Model model;
    addShrine(model, emblem.colour, frame);
    model.newSolid();
    model.cone({0, 8, 0}, {0, 32, 0}, 9.5, 5, weathered(0x7FA070).striped(gold, {0, 9, 0}, 0.2), 1.5);
    const auto eye = model.joint(at({0, 44, 0}).rolled(-24));
    for (int lash = -2; lash <= 2; ++lash)
        crystal(model, Transform{}.pitched(lash * 30).moved({0, 11, 0}), 12 - std::abs(lash), 3,
                Material(gold).glossy().inked(0.7));
    model.newSolid();
    model.plate({}, roundedOutline({{-23, 0}, {-23, 0}, {-8, 14}, {8, 14}, {23, 0}, {23, 0}, {8, -14}, {-8, -14}}), 7,
                weathered(0x7FA070), 4);
    model.newSolid();
    model.ellipsoid({0, 0, 2.5}, {14, 9.4, 5}, Material(0xFFFFFF).glowing(0.7).inked(0.7));
    // Iris, pupil and glint share this point and so move as one. At the far end of the glance the
    // iris reaches 4.2 + 6.6 = 10.8, still inside the white's half width of 14. They are painted
    // in this order because each covers part of the one before.
    const Vec3 gaze{4.2 * frame.wave(), 0, 6};
    model.ellipsoid(gaze, {6.6, 6.6, 8}, Material(emblem.colour).glowing(0.7)).paint();
    model.ellipsoid(gaze, {3.2, 3.6, 8}, inkColour).paint();
    model.ellipsoid(gaze + Vec3{-2.2, 2.4, 0}, {1.6, 1.6, 8}, Material(0xFFFFFF).glowing()).paint();
    return model;
}

}  // namespace

std::vector<Design> supportStones() {
    // The three stones use the same five picture numbers, and each number is one step of the loop.
    const std::vector<int> loop{0, 4, 8, 12, 16};
    return {
        {TowerKey::support_speed, {{swiftStone, "support_wind_tower_", loop}}},
        {TowerKey::support_damage, {{powerStone, "support_attack_tower_", loop}}},
        {TowerKey::support_range, {{sharpeyeStone, "support_target_tower_", loop}}},
    };
}

}  // namespace art
