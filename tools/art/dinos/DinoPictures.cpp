#include "dinos/DinoPictures.h"

#include <array>
#include <map>

#include "dinos/Motion.h"

namespace art {
namespace {

// Where the game holds the body's picture, from the dinosaur's position, when it faces left, away and the viewer.
struct Offsets {
    Vec2 side, away, towards;
};

struct Body {
    Species species;
    const char* prefix;
    Offsets offsets;
    bool flies = false;
};

constexpr std::array<Body, speciesCount> bodies{{
    {Species::babyIguanodon, "iguanodon_baby", {{0, -20}, {2, -18}, {-2, -18}}},
    {Species::iguanodon, "iguanodon", {{0, -42}, {2, -42}, {1, -42}}},
    {Species::babyTriceratops, "triceratops_baby", {{0, -20}, {1, -18}, {1, -18}}},
    {Species::prenocephale, "prenochepale_baby", {{0, -18}, {2, -18}, {-2, -18}}},
    {Species::babyStegosaurus, "stegosaurus_baby", {{0, -20}, {-1, -18}, {-1, -18}}},
    {Species::babyRaptor, "raptor_baby", {{0, -20}, {2, -18}, {-1, -18}}},
    {Species::babyPlesiosaur, "plesiosaurus_baby", {{-2, -18}, {0, -16}, {0, -16}}},
    {Species::hypsilophodon, "hypsilopodon", {{0, -40}, {2, -40}, {2, -40}}},
    {Species::babyDilophosaurus, "dilophosaurus_baby", {{0, -20}, {0, -20}, {0, -20}}},
    {Species::raptor, "raptor", {{-2, -45}, {2, -42}, {-2, -42}}},
    {Species::triceratops, "triceratops", {{4, -43}, {3, -41}, {2, -41}}},
    {Species::stegosaurus, "stegosaurus", {{6, -43}, {0, -41}, {-6, -41}}},
    {Species::plesiosaur, "plesiosaurus", {{-2, -38}, {0, -36}, {0, -36}}},
    {Species::dilophosaurus, "dilophosaurus", {{0, -42}, {0, -40}, {0, -40}}},
    {Species::babyRex, "trex_baby", {{-2, -18}, {0, -18}, {0, -18}}},
    {Species::brachiosaurus, "brachiosurus", {{-2, -43}, {-1, -41}, {0, -43}}},
    {Species::monoclonius, "monoclonius", {{0, -43}, {2, -43}, {0, -43}}},
    {Species::brontosaurus, "brontosaurus", {{5, -43}, {3, -41}, {5, -41}}},
    {Species::giantTriceratops, "triceratops_king", {{-2, -57}, {1, -53}, {-1, -53}}},
    {Species::raptorKing, "raptor_king", {{2, -57}, {1, -53}, {0, -53}}},
    {Species::motherRex, "trex", {{8, -55}, {4, -53}, {4, -53}}},
    {Species::littlePterodactyl, "pterodactyl_baby", {{0, -18}, {0, -13}, {2, -15}}, true},
    {Species::archaeopteryx, "archeopatryc", {{-5, -30}, {2, -27}, {2, -30}}, true},
    {Species::giantPterodactyl, "pterodactyl", {{-4, -28}, {1, -27}, {1, -27}}, true},
    {Species::babyBrachiosaurus, "brachiosaurus_baby", {{-7, -19}, {-1, -18}, {-2, -17}}},
}};

// The game drops a flyer to the ground as it dies, so its pictures have to show it coming down from this height.
constexpr double flyingHeight = 42;
// A flyer hangs this much lower than a walker stands, to leave its wings room under the health bar.
constexpr double flyingDip = 4;
constexpr double bodyPitch = 22;

struct Heading {
    const char* word;
    Vec2 Offsets::*offset;
    double yaw;
    // Where the ground under the body is, from the dinosaur's position: on the shadow, with the front feet on it too.
    Vec2 footing;
    // Seen end on, an animal is a narrow lump unless it glances aside and swings its tail out; a flyer tilts to show
    // its wings. A body drawn shorter along the road stays under its health bar.
    double glance, chinUp, tailCurl, flyingTilt, length;
    int extraFrames;
};

constexpr std::array<Heading, 3> headings{{
    {"_sideways_", &Offsets::side, 194, {0, -3}, 10, 2, 0, 0, 1, 1},
    {"_forward_", &Offsets::towards, -101, {0, -4}, -2, 9, 0.5, -20, 0.9, 0},
    {"_backward_", &Offsets::away, 77, {0, -1.5}, -8, -6, 0.42, 6, 0.82, 0},
}};

struct Animation {
    const char* word;
    DinoPose (*pose)(double t);
    // Towards and away; the sideways list has one more.
    int frames;
    // An animation that plays once is over after this many, and the rest of its list holds the last. 0 loops.
    int drawn = 0;
};

constexpr Animation walk{"", dinos::walking, 11};

// The game's lists know a few frames by another list's numbers.
std::string listedName(const std::string& prefix, const std::string& list, int frame) {
    static const std::map<std::string, int> firstStray{{"raptor_forward_", 0},
                                                       {"triceratops_baby_backward_", 10},
                                                       {"triceratops_backward_", 7},
                                                       {"brachiosurus_forward_", 8},
                                                       {"pterodactyl_forward_", 9}};
    const auto stray = firstStray.find(prefix + list);
    if (stray == firstStray.end() || frame < stray->second) return prefix + list + std::to_string(frame);
    return prefix + "_sideways_" + std::to_string(frame + (list == "_forward_" ? 12 : 23));
}

Picture drawBody(const Body& body, DinoPose pose, const Heading& heading, double density) {
    pose.headTurn += heading.glance;
    pose.headLift += heading.chinUp;
    pose.tailCurl += heading.tailCurl;
    if (body.flies) pose.rear += heading.flyingTilt, pose.headLift -= heading.flyingTilt * 0.7;
    Model model;
    model.add(dinosaur(body.species, pose), Transform{}.stretched({heading.length, 1, 1}));
    const View view{.yaw = heading.yaw, .pitch = bodyPitch, .ownShadow = dinosaurOwnShadow, .density = density};
    return render(model, view).shifted(heading.footing + Vec2{0, body.flies ? flyingDip * (1 - pose.slump) : 0});
}

void addAnimation(Catalogue& catalogue, const Body& body, const Animation& animation, const Offsets& offsets) {
    for (const Heading& heading : headings) {
        const int frames = animation.frames + heading.extraFrames;
        const auto name = [&](int frame) {
            return listedName(body.prefix, std::string(animation.word) + heading.word, frame);
        };
        const int drawn = animation.drawn > 0 ? animation.drawn : frames;
        for (int frame = 0; frame < drawn; ++frame) {
            const DinoPose pose = animation.pose(frame / (animation.drawn > 0 ? drawn - 1.0 : drawn));
            catalogue.add(name(frame), [=, density = catalogue.density] {
                return drawBody(body, pose, heading, density).shifted(-(offsets.*heading.offset));
            });
        }
        for (int frame = drawn; frame < frames; ++frame) catalogue.alias(name(frame), name(drawn - 1));
    }
}

// The fall is over before its list is, and the rest of the list holds the last picture.
void addFall(Catalogue& catalogue, const Body& body) {
    constexpr int lastDrawn = 7, lastListed = 11;
    const std::string stem = std::string(body.prefix) + "_die_";
    catalogue.addNumbered(stem, 0, lastDrawn, [body, density = catalogue.density](int frame) {
        const double t = static_cast<double>(frame) / lastDrawn;
        const double height = body.flies ? flyingHeight * dinos::heightOfFall(t) : 0;
        // A fall is mirrored by chance, so it cannot make up for a sideways offset.
        return drawBody(body, dinos::falling(t), headings[0], density).shifted({0, -body.offsets.side.y - height});
    });
    for (int frame = lastDrawn + 1; frame <= lastListed; ++frame) {
        catalogue.alias(stem + std::to_string(frame), stem + std::to_string(lastDrawn));
    }
}

void addSkills(Catalogue& catalogue) {
    const auto add = [&](Species species, const Animation& animation, std::optional<Offsets> offsets = {}) {
        const Body& body = bodies.at(static_cast<std::size_t>(species));
        addAnimation(catalogue, body, animation, offsets.value_or(body.offsets));
    };
    add(Species::babyRex, {"_roar", dinos::roaring, 11, 8});
    add(Species::motherRex, {"_roar", dinos::roaring, 14, 8}, Offsets{{1, -55}, {-4, -53}, {-3, -53}});
    add(Species::giantTriceratops, {"_stomp", dinos::stomping, 11, 8});
    add(Species::stegosaurus, {"_defense", dinos::walkingHardened, 11}, Offsets{{6, -43}, {0, -41}, {6, -41}});
}

}  // namespace

void addDinosaurFrames(Catalogue& catalogue) {
    for (const Body& body : bodies) {
        addAnimation(catalogue, body, walk, body.offsets);
        addFall(catalogue, body);
    }
    addSkills(catalogue);
}

}  // namespace art
