#include "dino/SpeciesLook.h"

namespace {

using enum SpeciesKey;

struct Row {
    SpeciesKey key;
    const char* prefix;
    int rate, width, height;
    double shadow, bar, stun;
    // The body's offset when it faces left, which is mirrored for the right, and when it faces up and down.
    Point side, up, down;
};

// clang-format off
constexpr Row rows[] = {
    // key              pictures             rate  hitbox  shadow bar  stun  side       up         down
    {babyiguanadon,     "iguanodon_baby",      30, 20, 20, 0.5,   -34, -30, { 0, -20}, { 2, -18}, {-2, -18}},
    {iguanadon,         "iguanodon",           30, 20, 30, 0.8,   -54, -50, { 0, -42}, { 2, -42}, { 1, -42}},
    {babytriceratops,   "triceratops_baby",    30, 20, 20, 0.5,   -34, -28, { 0, -20}, { 1, -18}, { 1, -18}},
    {prenocephale,      "prenochepale_baby",   30, 15, 20, 0.5,   -34, -30, { 0, -18}, { 2, -18}, {-2, -18}},
    {babystegosaurus,   "stegosaurus_baby",    30, 20, 20, 0.5,   -31, -27, { 0, -20}, {-1, -18}, {-1, -18}},
    {babyraptor,        "raptor_baby",         30, 15, 20, 0.5,   -31, -28, { 0, -20}, { 2, -18}, {-1, -18}},
    {babyplesiosaur,    "plesiosaurus_baby",   25, 20, 15, 0.6,   -36, -29, {-2, -18}, { 0, -16}, { 0, -16}},
    {hypsilophodon,     "hypsilopodon",        25, 20, 30, 0.8,   -45, -41, { 0, -40}, { 2, -40}, { 2, -40}},
    {babydilophosaurus, "dilophosaurus_baby",  25, 15, 20, 0.5,   -38, -34, { 0, -20}, { 0, -20}, { 0, -20}},
    {raptor,            "raptor",              30, 20, 20, 0.8,   -53, -49, {-2, -45}, { 2, -42}, {-2, -42}},
    {triceratops,       "triceratops",         15, 30, 30, 0.9,   -53, -49, { 4, -43}, { 3, -41}, { 2, -41}},
    {stegosaurus,       "stegosaurus",         15, 40, 30, 0.9,   -60, -58, { 6, -43}, { 0, -41}, {-6, -41}},
    {plesiosaur,        "plesiosaurus",        20, 20, 15, 1,     -63, -59, {-2, -38}, { 0, -36}, { 0, -36}},
    {dilophosaurus,     "dilophosaurus",       20, 10, 20, 0.6,   -51, -47, { 0, -42}, { 0, -40}, { 0, -40}},
    {babyrex,           "trex_baby",           15, 15, 15, 0.5,   -36, -32, {-2, -18}, { 0, -18}, { 0, -18}},
    {brachiosaurus,     "brachiosurus",        15, 25, 20, 0.9,   -65, -53, {-2, -43}, {-1, -41}, { 0, -43}},
    {monoclonius,       "monoclonius",         15, 25, 20, 0.9,   -65, -48, { 0, -43}, { 2, -43}, { 0, -43}},
    {brontosaurus,      "brontosaurus",        15, 20, 20, 0.9,   -71, -67, { 5, -43}, { 3, -41}, { 5, -41}},
    {gianttriceratops,  "triceratops_king",    12, 40, 30, 1.2,   -69, -65, {-2, -57}, { 1, -53}, {-1, -53}},
    {raptorking,        "raptor_king",         12, 20, 25, 1.2,   -69, -72, { 2, -57}, { 1, -53}, { 0, -53}},
    {motherrex,         "trex",                15, 30, 40, 1.2,   -99, -95, { 8, -55}, { 4, -53}, { 4, -53}},
    {littlepterodactyl, "pterodactyl_baby",    20, 15, 10, 0.5,   -34, -21, { 0, -18}, { 0, -13}, { 2, -15}},
    {archaeopteryx,     "archeopatryc",        20, 15, 10, 0.5,   -34, -10, {-5, -30}, { 2, -27}, { 2, -30}},
    {giantpterodactyl,  "pterodactyl",         20, 15, 10, 0.7,   -43, -21, {-4, -28}, { 1, -27}, { 1, -27}},
    {babybrachiosaurus, "brachiosaurus_baby",  25, 15, 15, 0.5,   -41, -30, {-7, -19}, {-1, -18}, {-2, -17}},
};
// clang-format on
static_assert(std::size(rows) == static_cast<std::size_t>(SpeciesKey::count));

// In the atlas, the last pictures of these walks are named as if they were sideways ones.
struct OddWalk {
    SpeciesKey key;
    FrameList Gait::*list;
    // How many of its pictures have the usual names, and the sideways number of the first that has not.
    int usual, firstSideways;
};

constexpr OddWalk oddWalks[] = {
    {babytriceratops, &Gait::moveup, 10, 33}, {triceratops, &Gait::moveup, 7, 30},
    {brachiosaurus, &Gait::movedown, 8, 20},  {giantpterodactyl, &Gait::movedown, 9, 21},
    {raptor, &Gait::movedown, 0, 12},
};

FrameList renamed(const FrameList& frames, const OddWalk& odd, const std::string& prefix) {
    FrameList list;
    for (int index = 0; index < frames.size(); ++index) {
        const std::string sideways = prefix + "_sideways_" + std::to_string(odd.firstSideways + index - odd.usual);
        list = list + (index < odd.usual ? frames[index] : sideways);
    }
    return list;
}

SpeciesLook lookOf(const Row& row) {
    const std::string prefix = row.prefix;
    Gait walk = Gait::named(prefix, row.rate, {row.side, {-row.side.x, row.side.y}, row.up, row.down});
    for (const OddWalk& odd : oddWalks) {
        if (odd.key == row.key) walk.*odd.list = renamed(walk.*odd.list, odd, prefix);
    }
    return {.walk = walk,
            .die = FrameList::numbered(prefix + "_die_", 0, 11),
            // The stegosaurus alone falls at the pace of its walk.
            .dieRate = row.key == stegosaurus ? row.rate : 20,
            .width = row.width,
            .height = row.height,
            .shadowScale = row.shadow,
            .barHeight = row.bar,
            .pusing_height = row.stun};
}

}  // namespace

const FrameList& Gait::frames(Facing facing) const {
    if (facing == Facing::up) return moveup;
    return facing == Facing::down ? movedown : moveside;
}

Point Gait::offset(Facing facing) const {
    if (facing == Facing::left) return offsets.left;
    if (facing == Facing::right) return offsets.right;
    return facing == Facing::up ? offsets.up : offsets.down;
}

Gait Gait::named(const std::string& prefix, int rate, const Offsets& offsets) {
    return {.moveside = FrameList::numbered(prefix + "_sideways_", 0, 11),
            .moveup = FrameList::numbered(prefix + "_backward_", 0, 10),
            .movedown = FrameList::numbered(prefix + "_forward_", 0, 10),
            .rate = rate,
            .offsets = offsets};
}

Gait Gait::once() const {
    Gait gait = *this;
    gait.repeat = false;
    return gait;
}

const SpeciesLook& SpeciesLook::of(SpeciesKey key) {
    static const auto looks = [] {
        EnumArray<SpeciesKey, SpeciesLook> all;
        for (const Row& row : rows) all[row.key] = lookOf(row);
        return all;
    }();
    return looks[key];
}
