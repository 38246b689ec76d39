/*
 * Paints what goes with a dinosaur besides its body: shadow, health bar, splat, aura, roar rings,
 * egg, sparks and skill words. The two public functions at the end enter them in the Catalogue
 * under the names listed there. addRun and addRing turn a picture's number into `t`, its share of
 * the animation, and the drawing functions work from that alone. Nothing is carried from one
 * picture to the next, so those with random parts start from a fixed seed each time.
 */
#include "dinos/DinoEffects.h"

#include "base/Random.h"
#include "dino/BodyPictures.h"
#include "model/Render.h"
#include "paint/Lettering.h"

namespace art {
namespace {

constexpr Colour white = 0xFFFFFF;
constexpr double fullTurn = radians(360);

// Starts fast and slows to a stop: 0.5 gives 0.75. Beyond 1 it would turn back, so callers cap
// what they pass.
double easedOut(double t) { return 1 - (1 - t) * (1 - t); }

// The point on a circle that lies on the ground.
Vec2 onGround(double radius, double angle) { return {radius * std::cos(angle), 0.6 * radius * std::sin(angle)}; }

Path sparkle(Vec2 centre, double radius) { return Path::star(centre, radius, radius * 0.3, 4); }

Path puff(Vec2 centre, double radius, double turn) {
    Path cloud = Path::circle(centre, radius * 0.7);
    // The lobes alternate between 0.42 and 0.54 of the radius, and the larger ones reach 1.09 of
    // it, so a puff is a little wider than asked.
    for (int lobe = 0; lobe < 5; ++lobe) {
        cloud +=
            Path::circle(centre + polar(radius * 0.55, turn + lobe * fullTurn / 5), radius * (0.42 + lobe % 2 * 0.12));
    }
    return cloud;
}

void paintDust(Canvas& canvas, Vec2 centre, double radius, double turn) {
    const Path cloud = puff(centre, radius, turn);
    canvas.inked(cloud, 0xD9C4A4, 0.6, 0x8A6C4E);
    // The light copy is moved up and to the left and clipped to the cloud, which leaves the darker
    // colour as a shaded rim at the lower right.
    canvas.clipped(cloud, [&] { canvas.fill(cloud.moved(Vec2{-0.15, -0.28} * radius), 0xFFF8E8); });
}

Picture shadow() {
    return painted(60, 22,
                   [](Canvas& canvas) { canvas.soft(Path::ellipse({}, 25, 7.2), Colour(0x1E1428).alpha(0.3), 1.4); });
}

// The game shrinks the fill towards its left end on the understanding that it is `healthBarWidth` wide.
constexpr Box barFill = Box::centred(healthBarWidth, 3);

void addHealthBar(Catalogue& catalogue) {
    // The painting is copied into the inner lambda, because the argument is gone once `add`
    // returns.
    const auto add = [&](const char* name, const std::function<void(Canvas&)>& painting) {
        catalogue.add(name, [painting] { return painted(32, 8, painting); });
    };
    add("hp_bar_dino_1", [](Canvas& canvas) {
        canvas.fill(Path::rect(barFill.grown(0.5), 1), Paint::vertical(-1.5, 1.5, 0x6A1620, 0xB8322E));
    });
    add("hp_bar_dino_2",
        [](Canvas& canvas) { canvas.fill(Path::rect(barFill), Paint::vertical(-1.5, 1.5, 0xB4F55A, 0x3DB52E)); });
    add("hp_bar_dino_3", [](Canvas& canvas) {
        // Reversing the inner rectangle cuts it out of the outer one, which leaves a frame with
        // the bar showing through.
        canvas.fill(Path::rect(barFill.grown(1), 2) + Path::rect(barFill, 1).reversed(), inkColour);
    });
}

// The game holds the splat 40 pixels above the feet, behind the body.
Picture splat(double t) {
    static constexpr Colour juice = 0xE2384E, edge = 0x8E1C34;
    const auto paintSplat = [t](Canvas& canvas) {
        // The same seed for each picture gives each drop the same direction, reach and height
        // throughout the animation. A number drawn in some pictures only would make the later
        // drops jump about.
        Random random(11);
        // The pool is full size by t = 0.56, and the drops land at about 0.77.
        const double spread = easedOut(std::min(t * 1.8, 1.0));
        Path pool = Path::ellipse({}, 3 + 9 * spread, 1.5 + 4 * spread);
        Path drops;
        for (int n = 0; n < 9; ++n) {
            // Each drop keeps to the first 24 degrees of its own 40, so they are uneven but do not
            // bunch up.
            const double angle = (n + random.unit() * 0.6) * fullTurn / 9, reach = random.between(0.8, 1.1);
            pool += Path::ellipse(onGround(11 * reach * spread, angle), 3.3 * spread + 0.5, 1.9 * spread + 0.3);
            // The height follows a parabola that is zero at both ends and highest halfway, at a
            // quarter of the random number: 12.5 to 23.75 pixels. A landed drop is drawn flatter.
            const double flight = std::min(t * 1.3, 1.0), height = random.between(50, 95) * flight * (1 - flight);
            drops += Path::ellipse(onGround(21 * reach * easedOut(flight), angle) - Vec2{0, height}, 1.5,
                                   flight < 1 ? 1.8 : 0.9);
        }
        canvas.inked(pool + drops, juice, 0.6, edge);
        canvas.fill(Path::ellipse(Vec2{-6.5, 2.4} * spread, 3.5 * spread, spread), lighter(juice, 0.5));
    };
    return painted(66, 76, [&](Canvas& canvas) { canvas.layer(1 - 0.3 * t * t, [&] { paintSplat(canvas); }); })
        .shifted({0, 37});
}

// A golden shell with sparks running round it. It is the same whichever way the monoclonius faces.
Picture chargeAura(double t) {
    static constexpr Colour gold = 0xFFC93A;
    const auto paintAura = [t](Canvas& canvas) {
        const double radius = 35 + std::sin(fullTurn * t);
        canvas.stretched(1.14, 0.94, [&] {
            const Path shell = Path::circle({}, radius);
            canvas.fill(shell, Paint::radial({}, radius,
                                             {{0.6, gold.alpha(0)}, {0.9, gold.alpha(0.3)}, {1, gold.alpha(0.75)}}));
            canvas.stroke(shell, lighter(gold, 0.6), 0.9);
            canvas.stroke(Path::arc({}, radius - 4.5, radians(205), radians(245)), white.alpha(0.8), 2);
            for (int n = 0; n < 4; ++n) {
                // Over one loop each spark moves a quarter turn, to where the next one began, so t
                // = 1 looks the same as t = 0. The white tail trails 0.7 radians behind and widens
                // towards the spark.
                const double angle = (n + t) * fullTurn / 4;
                canvas.fill(Path::taper({polar(radius, angle - 0.7), polar(radius, angle - 0.35), polar(radius, angle)},
                                        {0, 3}),
                            white);
                canvas.inked(sparkle(polar(radius, angle), 5), white, 0.7, 0xF08A1E);
            }
        });
    };
    return painted(96, 82, paintAura).shifted({0, 6});
}

// What sets one roar apart from another: its picture numbers, full radius, colour and whether it
// throws up dust.
struct Ring {
    const char* stem;
    // The list counts from 1 to 5 and then goes on from this number.
    int resumesAt;
    double radius;
    Colour colour;
    bool dusty;
};

void paintWave(Canvas& canvas, double radius, double width, Colour colour) {
    // Must be even: the points lie far out and close in by turns, and an odd count would put two
    // far ones side by side where the ring closes.
    constexpr int teeth = 44;
    std::vector<Vec2> jagged;
    jagged.reserve(teeth);
    for (int n = 0; n < teeth; ++n)
        jagged.push_back(polar(radius + (n % 2 == 0 ? width * 0.6 : 0), n * fullTurn / teeth));
    canvas.stretched(1, 0.6, [&] {
        canvas.fill(Path::circle({}, radius),
                    Paint::radial({}, radius, {{0.6, colour.alpha(0)}, {1, colour.alpha(0.4)}}));
        canvas.inked(Path::polygon(jagged) + Path::circle({}, radius - width).reversed(), colour, 0.7,
                     darker(colour, 0.4));
        canvas.stroke(Path::circle({}, radius - width * 0.55), lighter(colour, 0.85), width * 0.45);
    });
}

void paintDustRing(Canvas& canvas, double radius, double t) {
    constexpr int puffs = 18;
    Random random(5);
    for (int n = 0; n < puffs; ++n) {
        const Vec2 place = onGround(radius * random.between(0.92, 1.04), n * fullTurn / puffs);
        // A puff grows from 0.6 to 1.1 of its size at the middle of the animation and shrinks
        // back, drifting up 4 pixels in all. The pebbles rise at most 13.75 and fall again.
        paintDust(canvas, place - Vec2{0, 4 * t}, random.between(5, 8) * (0.6 + 2 * t * (1 - t)), n);
        const Vec2 pebble = place * random.between(0.75, 1.05) - Vec2{0, 55 * t * (1 - t)};
        if (n % 2 == 0) canvas.shaded(Path::hewn(Box::around(pebble, 4, 3.4), 1, 0.4, n), 0x9A8A7C, 0.8, 0.6);
    }
}

Picture ringPicture(const Ring& ring, double t) {
    // The ring widens from a quarter of its full radius while its band thins. For a radius of 56,
    // that is from 14 with a band of 4.76 to 56 with a band of 1.68.
    const double radius = ring.radius * (0.25 + 0.75 * easedOut(t)), width = ring.radius * (0.085 - 0.055 * t);
    const auto paintRing = [&](Canvas& canvas) {
        // Fading starts at 0.6, and the layer never drops below a quarter of its strength, so the
        // last picture can still be seen.
        canvas.layer(1 - 0.75 * smoothStep(0.6, 1.05, t), [&] {
            // A thinner second wave follows from the third picture on. It reaches at most 0.72 of
            // the radius, so it stays inside the first even when dust holds that one to 0.88.
            if (t > 0.2) paintWave(canvas, radius * (0.3 + 0.42 * t), width * 0.6, ring.colour);
            paintWave(canvas, radius * (ring.dusty ? 0.88 : 1), width, ring.colour);
            if (ring.dusty) paintDustRing(canvas, radius, t);
        });
    };
    return painted(ring.radius * 2 + 30, ring.radius * 1.2 + 44, paintRing).shifted({0, -4});
}

void addRing(Catalogue& catalogue, const Ring& ring) {
    constexpr int frames = 8, firstRun = 5;
    for (int frame = 0; frame < frames; ++frame) {
        // With `resumesAt` 13 the eight pictures are numbered 1 to 5 and then 13, 14 and 15, while
        // `t` still goes evenly from 0 to 1 in sevenths.
        const int number = frame < firstRun ? frame + 1 : frame - firstRun + ring.resumesAt;
        // The closure copies the Ring, but `stem` is only a pointer in it, so it should point to a
        // string literal, as it does in the calls below.
        catalogue.add(ring.stem + std::to_string(number), [=] { return ringPicture(ring, frame / (frames - 1.0)); });
    }
}

// It rocks on its blunt end, which rests on the dinosaur's shadow.
Picture egg(double t) {
    const Material shell = Material(0xFFF4DA).spotted(0x5FC0A0, 6, 0.44).glossy(0.7);
    Model model;
    // The pivot is 8 up and the round end has a radius of 9.2 about a point 1 above that, so its
    // lowest point stays close to the ground as the egg tilts 13 degrees each way.
    const auto rocked = model.joint(at({0, 8, 0}).pitched(13 * std::sin(fullTurn * t)));
    model.ball({0, 1, 0}, 9.2, shell);
    model.ellipsoid({0, 4.6, 0}, {8.2, 12, 8.2}, shell).blend(1);
    return render(model, {.pitch = 20}).shifted({0, shadowHeight - eggHeight});
}

Picture smoke(double t) {
    return painted(20, 20, [t](Canvas& canvas) {
        // The puff doubles its radius from 3.5 to 7 as it rises 4 pixels, and fades to 0.35.
        canvas.layer(1 - 0.65 * t * t, [&] { paintDust(canvas, {0, 2 - 4 * t}, 3.5 + 3.5 * easedOut(t), 2 * t); });
    });
}

Picture blinkSpark(double t) {
    static constexpr Colour blue = 0x4FD2FF;
    const auto paintSpark = [t](Canvas& canvas) {
        canvas.layer(1 - 0.7 * t * t, [&] {
            canvas.soft(Path::circle({}, 4), blue.alpha(0.3), 2.5);
            // The star shrinks from 6.5 to 4 while it turns 1.5 radians.
            canvas.inked(sparkle({}, 6.5 - 2.5 * t).rotated(t * 1.5), white, 0.8, blue);
        });
    };
    return painted(22, 22, paintSpark).shifted({0, -12});
}

Picture healSpark(double t) {
    static constexpr Colour green = 0x62E85A;
    return painted(18, 18, [t](Canvas& canvas) {
        const Path cross = Path::rect(Box::centred(9, 3.4), 1) + Path::rect(Box::centred(3.4, 9), 1);
        canvas.layer(1 - 0.8 * t * t, [&] {
            canvas.soft(Path::circle({}, 4), green.alpha(0.35), 2);
            canvas.inked(cross.scaled(0.75 - 0.2 * t), Paint::vertical(-4, 4, 0xF0FFD8, green), 0.8, 0x1E7A36);
        });
    });
}

// The game puts the word at the dinosaur's middle, so it is drawn `rise` higher, clear of the face.
Picture skillWord(const char* word, Colour top, Colour foot, double rise) {
    const auto paintWord = [&](Canvas& canvas) {
        canvas.placed({.turn = -0.1}, [&] { letter(canvas, word, {}, displayStyle(14, top, foot)); });
    };
    return painted(84, 32, paintWord).shifted({0, -rise});
}

// Adds the pictures of a short animation, giving each its share of the way from 0 to `lastShare`.
void addRun(Catalogue& catalogue, const char* stem, int first, int last, Picture (*draw)(double),
            double lastShare = 1) {
    // The first picture gets 0 and the last gets `lastShare`, so `last` must be greater than
    // `first`. Multiplying by the double first keeps the division from dropping its fraction.
    catalogue.addNumbered(stem, first, last, [=](int n) { return draw(lastShare * (n - first) / (last - first)); });
}

}  // namespace

void addDinosaurTrappings(Catalogue& catalogue) {
    catalogue.add("shadow dino", shadow);
    addHealthBar(catalogue);
    addRun(catalogue, "darah_sedang_", 1, 12, splat);
    // Stops at 5/6 because the aura loops: a picture at 1 would repeat the first. The egg stops at
    // 4/5 for the same reason, while the splat plays once and runs to 1.
    addRun(catalogue, "monoclonius_charge_", 0, 5, chargeAura, 5.0 / 6);
    addRing(catalogue, {"roar_baby_trex_", 13, 56, 0xFFD24A, false});
}

void addDinosaurEffects(Catalogue& catalogue) {
    addRun(catalogue, "effect_egg_", 0, 4, egg, 4.0 / 5);
    // The three runs share one stem, so their number ranges must not overlap.
    addRun(catalogue, "particles_dino_", 10, 14, smoke);
    addRun(catalogue, "particles_dino_", 15, 19, blinkSpark);
    addRun(catalogue, "particles_dino_", 20, 24, healSpark);
    catalogue.add("blink", [] { return skillWord("BLINK!", 0xF0FCFF, 0x4FC4FF, 48); });
    catalogue.add("dash", [] { return skillWord("DASH!", 0xFFFBD0, 0xFFC02E, 26); });
    catalogue.add("charge", [] { return skillWord("CHARGE!", 0xFFE9A0, 0xFF6A2A, 60); });
    addRing(catalogue, {"roar_triceratops_king_", 14, 72, 0xFFB040, true});
    addRing(catalogue, {"roar_trex_spread_", 13, 86, 0xFF6A3A, false});
}

}  // namespace art
