/*
 * Turns a species key and a pose into a model, a head position or a finished picture. Every route
 * starts from the species' Anatomy, which is built once and then shared, and hands it with the
 * pose to a Rig. The two picture functions render the same model that dinosaur returns, but
 * dinosaurFigure finds its scale by measuring a trial render, while dinosaurPortrait works it out
 * from the head's radius.
 */
#include "dinos/Dinosaur.h"

#include <utility>

#include "dinos/Rig.h"
#include "dinos/Roster.h"
#include "paint/Filters.h"

namespace art {
namespace {

// Close-ups are seen from nearer eye level than the map is.
constexpr double closeUpPitch = 13;

// The line goes by the picture's size, so that a hatchling and a giant drawn alike are inked alike.
double inkFor(double extent) { return 0.14 * std::sqrt(extent); }

const dinos::Anatomy& anatomyOf(SpeciesKey species) {
    using enum SpeciesKey;
    // Filled on the first call and kept from then on, so the returned references stay valid. The
    // assertion only compares the number of rows with the number of keys: list each key once,
    // because a repeated one would pass and leave another species with a default Anatomy.
    static const EnumArray<SpeciesKey, dinos::Anatomy> roster = [] {
        // clang-format off
        constexpr std::pair<SpeciesKey, dinos::Anatomy (*)()> builders[] = {
            {babyiguanadon, dinos::babyIguanodon},         {iguanadon, dinos::iguanodon},
            {babytriceratops, dinos::babyTriceratops},     {prenocephale, dinos::prenocephale},
            {babystegosaurus, dinos::babyStegosaurus},     {babyraptor, dinos::babyRaptor},
            {babyplesiosaur, dinos::babyPlesiosaur},       {hypsilophodon, dinos::hypsilophodon},
            {babydilophosaurus, dinos::babyDilophosaurus}, {raptor, dinos::raptor},
            {triceratops, dinos::triceratops},             {stegosaurus, dinos::stegosaurus},
            {plesiosaur, dinos::plesiosaur},               {dilophosaurus, dinos::dilophosaurus},
            {babyrex, dinos::babyRex},                     {brachiosaurus, dinos::brachiosaurus},
            {monoclonius, dinos::monoclonius},             {brontosaurus, dinos::brontosaurus},
            {gianttriceratops, dinos::giantTriceratops},   {raptorking, dinos::raptorKing},
            {motherrex, dinos::motherRex},                 {littlepterodactyl, dinos::littlePterodactyl},
            {archaeopteryx, dinos::archaeopteryx},         {giantpterodactyl, dinos::giantPterodactyl},
            {babybrachiosaurus, dinos::babyBrachiosaurus},
        };
        // clang-format on
        static_assert(std::size(builders) == static_cast<std::size_t>(SpeciesKey::count));
        EnumArray<SpeciesKey, dinos::Anatomy> anatomies;
        for (const auto& [key, build] : builders) anatomies[key] = build();
        return anatomies;
    }();
    return roster[species];
}

}  // namespace

Model dinosaur(SpeciesKey species, const DinoPose& pose) {
    const dinos::Anatomy& anatomy = anatomyOf(species);
    Model model;
    model.add(dinos::Rig(anatomy, pose).build(), Transform{}.scaled(anatomy.size));
    return model;
}

Knot dinosaurHead(SpeciesKey species, const DinoPose& pose) {
    const dinos::Anatomy& anatomy = anatomyOf(species);
    // Scaled by the anatomy's size just as in dinosaur, so that the knot falls on that model's
    // head.
    const Transform head = Transform{}.scaled(anatomy.size) * dinos::Rig(anatomy, pose).head;
    return {head.point(anatomy.portrait.position), anatomy.portrait.radius * head.leastScale()};
}

Picture dinosaurFigure(SpeciesKey species, Vec2 room, const DinoPose& pose, double yaw, double density) {
    const Model model = dinosaur(species, pose);
    View view{.yaw = yaw, .pitch = closeUpPitch, .ownShadow = dinosaurOwnShadow, .density = 1};
    const Box bounds = paintedBounds(render(model, view));
    // A room of 100 by 60 and a trial picture of 50 by 40 give the smaller of 2 and 1.5, so
    // nothing overflows. The result replaces the trial's scale instead of multiplying it, so the
    // trial has to be drawn at scale 1.
    view.scale = std::min(room.x / bounds.width(), room.y / bounds.height());
    view.ink = inkFor(view.scale * bounds.height());
    view.density = density;
    return render(model, view);
}

Picture dinosaurPortrait(SpeciesKey species, double size, const DinoPose& pose, double yaw, double density) {
    constexpr double headShare = 0.86;
    const Knot head = dinosaurHead(species, pose);
    // The circle round the head spans 0.86 of the square: a size of 100 and a radius of 25 give a
    // scale of 1.72.
    View view{.yaw = yaw,
              .pitch = closeUpPitch,
              .scale = headShare * size / (2 * head.radius),
              .ink = inkFor(size * 1.3),
              .ownShadow = dinosaurOwnShadow,
              .density = density};
    // Projecting needs the scale and angles set above. The window's middle is then moved off the
    // head's by a third of the spare share, 4.67 for a size of 100, and the final shift brings
    // that middle to the origin.
    const Vec2 middle = view.project(head.position) + Vec2{0, size * (1 - headShare) / 3}, half{size / 2, size / 2};
    view.window = {middle - half, middle + half};
    return render(dinosaur(species, pose), view).shifted(-middle);
}

}  // namespace art
