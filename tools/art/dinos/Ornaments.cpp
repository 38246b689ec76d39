/*
 * Draws the ornaments that several species share. Most pieces are placed by opening a frame with
 * joint, held in a local for as long as it is needed, and drawing relative to it. addPlume fans
 * out addFeather, while addSpines relies on alongBack, which finds evenly spaced frames along the
 * animal's top line and calls back with a size for each. The frill's outline, spikes and colours
 * all measure the rim in lobes from the top, as rimOf does, and so they line up.
 */
#include "dinos/Ornaments.h"

namespace art::dinos {
namespace {

// The place on a frill's rim, `lobe` lobes round from the top.
Vec2 rimOf(const Frill& frill, double lobe) {
    const double angle = radians(frill.spread * lobe / frill.lobes);
    return {frill.width * std::sin(angle), frill.height * std::cos(angle)};
}

Material frillMaterial(const Frill& frill) {
    const auto outwards = [frill](const SurfacePoint& point) {
        return std::hypot(point.position.x / frill.width, point.position.y / frill.height);
    };
    const auto rays = [=](const SurfacePoint& point) {
        // Undoes rimOf to find the lobe that a point lies in: with spread 140 and 4 lobes, 70
        // degrees from the top is lobe 2. Each lobe gets one oval spot, centred halfway across it
        // and 0.66 of the way out to the rim.
        const double angle = std::atan2(point.position.x / frill.width, point.position.y / frill.height);
        const double lobe = angle / radians(frill.spread) * frill.lobes;
        const double off = std::hypot((lobe - std::floor(lobe) - 0.5) * 0.55, (outwards(point) - 0.66) * 1.15);
        return 1 - smoothStep(0.15, 0.17, off);
    };
    return Material(frill.outer)
        .patterned(frill.inner, rays)
        .patterned(frill.rim, [=](const SurfacePoint& point) { return smoothStep(0.85, 0.87, outwards(point)); })
        .glowing(0.2);
}

}  // namespace

void addHorn(Model& model, Vec3 root, Vec3 tip, double radius, Vec3 bend, Colour colour) {
    const Material horn = Material(mix(colour, Colour(0xC98F4E), 0.45)).faded(colour, root, mix(root, tip, 0.6));
    model.curve({{root, radius}, {mix(root, tip, 0.5) + bend, radius * 0.68}, {tip, radius * 0.16}}, horn.glowing(0.2));
}

void addFeather(Model& model, const Transform& quill, double length, double halfWidth, Colour colour, Colour tip) {
    const auto inFeather = model.joint(quill);
    const Material vane = Material(colour).patterned(tip, [length](const SurfacePoint& point) {
        // Adding the distance from the midline to y bends the colour's edge into a V: the tip
        // starts about 0.68 of the way up the middle and lower at the sides.
        return smoothStep(0.66, 0.7, (point.position.y + std::abs(point.position.x)) / length);
    });
    model.ellipsoid({0, length / 2, 0}, {halfWidth, length / 2, halfWidth * 0.45}, vane.glowing(0.25).inked(0.8));
}

void addPlume(Rig& rig, const Transform& root, const Plume& plume) {
    for (int n = 0; n < plume.count; ++n) {
        // There must be at least 2 feathers, since t divides by count - 1. The longest stands at t
        // = 0.4; the first has 0.86 of the full length and the last 0.68.
        const double t = n / (plume.count - 1.0), length = plume.length * (1 - 0.9 * (t - 0.4) * (t - 0.4));
        const Transform quill = root.pitched(std::lerp(plume.from, plume.to, t) + 5 * rig.swing(0.3, 2));
        addFeather(rig.model, quill.rolled(n % 2 == 0 ? 9 : -9), length, length * 0.17, plume.colour, plume.tip);
    }
}

void alongBack(Rig& rig, const Row& row, const std::function<void(double size)>& add) {
    // The neck, back and tail differ in length, so the row is measured out to space it evenly.
    constexpr int steps = 48;
    const auto placeOf = [&](double step) { return std::lerp(row.from, row.to, step / steps); };
    std::vector<double> covered{0};
    for (int step = 1; step <= steps; ++step) {
        const Transform from = rig.onBack(placeOf(step - 1)), to = rig.onBack(placeOf(step));
        // A step counts for at least 0.01, so covered keeps rising and the division by the gap
        // below never meets zero.
        covered.push_back(covered.back() + std::max(dot(from.position - to.position, to.xAxis), 0.01));
    }
    for (int n = 0; n < row.count; ++n) {
        const double t = n / (row.count - 1.0), wanted = t * covered.back();
        // The search leaves out the first entry and can end on the last, so both after and
        // after[-1] exist. With 1.2 covered at step 3, 1.6 at step 4 and 1.5 wanted, step becomes
        // 4 - 0.1 / 0.4 = 3.75.
        const auto after = std::lower_bound(covered.begin() + 1, covered.end() - 1, wanted);
        const double step = static_cast<double>(after - covered.begin()) - (*after - wanted) / (*after - after[-1]);
        const auto onSkin = rig.model.joint(rig.onBack(placeOf(step), row.lean));
        add(0.5 + 0.5 * std::sin(radians(20 + 160 * t)));
    }
}

void addSpines(Rig& rig, const Row& row, double height, Colour colour) {
    alongBack(rig, row, [&](double size) {
        const double tall = height * size;
        const auto flattened = rig.model.joint(Transform{}.stretched({1, 1, 0.62}));
        rig.model.limb({0, -0.3, 0}, {-tall * 0.35, tall, 0}, tall * 0.62, 0.45, Material(colour).inked(0.8));
    });
}

void addFrill(Rig& rig, const Frill& frill) {
    constexpr int stepsInLobe = 4;
    std::vector<Vec2> outline{{0, -3}};
    for (int step = 0; step <= frill.lobes * stepsInLobe; ++step) {
        const double lobe = static_cast<double>(step) / stepsInLobe;
        // Pulls the rim in to 0.92 where two lobes meet and leaves it at 1 in the middle of a
        // lobe.
        outline.push_back(rimOf(frill, lobe) * (0.92 + 0.08 * std::abs(std::sin(radians(180 * lobe)))));
    }
    Model& model = rig.model;
    model.newSolid();
    const auto inHead = model.joint(rig.head.moved(frill.root).pitched(frill.lean));
    model.bothSides([&](double) {
        const auto inHalf = model.joint(Transform{}.yawed(-90 - frill.sweep));
        model.plate({}, outline, 2.2, frillMaterial(frill)).blend(0.3);
        // Spikes stand at half lobes, where the scallop reaches furthest out; a length of 0 draws
        // none.
        for (int lobe = 0; frill.spikes > 0 && lobe < frill.lobes; ++lobe) {
            const Vec2 rim = rimOf(frill, lobe + 0.5);
            const Vec3 root{rim.x, rim.y, 0};
            model.limb(root, root + unit(root) * frill.spikes, 1.5 + frill.spikes * 0.12, 0.5,
                       Material(ivory).glowing(0.3));
        }
    });
    model.newSolid();
}

void addShellCap(Rig& rig) {
    constexpr int points = 7;
    Shape shell = shapes::ellipsoid({7.8, 8, 7.8});
    // The larger of two distances keeps their overlap, here the egg above a zigzag edge 0 to 2.2
    // high. egg is a copy of the old function, without which the new one would call itself. A
    // whole number of points closes the seam behind: turns of 3.5 and -3.5 both lie 0.5 from a
    // whole number.
    shell.distance = [egg = shell.distance](const Vec3& p) {
        const double turn = std::atan2(p.z, p.x) / radians(360) * points;
        return std::max(egg(p), (4.4 * std::abs(turn - std::round(turn)) - p.y) * 0.55);
    };
    const auto onHead = rig.model.joint(rig.head.pitched(24 + 3 * rig.swing(0.3, 2)).moved({0, 6.2, 0}));
    rig.model.shape({}, shell, Material(0xFFF8E6).spotted(0x7CC9A0, 4.2, 0.42).glossy(0.5));
}

}  // namespace art::dinos
