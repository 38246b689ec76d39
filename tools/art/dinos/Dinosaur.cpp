#include "dinos/Dinosaur.h"

#include <array>

#include "dinos/Rig.h"
#include "dinos/Roster.h"
#include "paint/Filters.h"

namespace art {
namespace {

// Close-ups are seen from nearer eye level than the map is.
constexpr double closeUpPitch = 13;

// The line goes by the picture's size, so that a hatchling and a giant drawn alike are inked alike.
double inkFor(double extent) { return 0.14 * std::sqrt(extent); }

const dinos::Anatomy& anatomyOf(Species species) {
    using namespace dinos;
    static const std::array<Anatomy, speciesCount> roster{
        babyIguanodon(), iguanodon(),         babyTriceratops(), prenocephale(),      babyStegosaurus(),
        babyRaptor(),    babyPlesiosaur(),    hypsilophodon(),   babyDilophosaurus(), raptor(),
        triceratops(),   stegosaurus(),       plesiosaur(),      dilophosaurus(),     babyRex(),
        brachiosaurus(), monoclonius(),       brontosaurus(),    giantTriceratops(),  raptorKing(),
        motherRex(),     littlePterodactyl(), archaeopteryx(),   giantPterodactyl(),  babyBrachiosaurus()};
    return roster.at(static_cast<std::size_t>(species));
}

}  // namespace

Model dinosaur(Species species, const DinoPose& pose) {
    const dinos::Anatomy& anatomy = anatomyOf(species);
    Model model;
    model.add(dinos::Rig(anatomy, pose).build(), Transform{}.scaled(anatomy.size));
    return model;
}

Knot dinosaurHead(Species species, const DinoPose& pose) {
    const dinos::Anatomy& anatomy = anatomyOf(species);
    const Transform head = Transform{}.scaled(anatomy.size) * dinos::Rig(anatomy, pose).head;
    return {head.point(anatomy.portrait.position), anatomy.portrait.radius * head.leastScale()};
}

Picture dinosaurFigure(Species species, Vec2 room, const DinoPose& pose, double yaw, double density) {
    const Model model = dinosaur(species, pose);
    View view{.yaw = yaw, .pitch = closeUpPitch, .ownShadow = dinosaurOwnShadow, .density = 1};
    const Box bounds = paintedBounds(render(model, view));
    view.scale = std::min(room.x / bounds.width(), room.y / bounds.height());
    view.ink = inkFor(view.scale * bounds.height());
    view.density = density;
    return render(model, view);
}

Picture dinosaurPortrait(Species species, double size, const DinoPose& pose, double yaw, double density) {
    constexpr double headShare = 0.86;
    const Knot head = dinosaurHead(species, pose);
    View view{.yaw = yaw,
              .pitch = closeUpPitch,
              .scale = headShare * size / (2 * head.radius),
              .ink = inkFor(size * 1.3),
              .ownShadow = dinosaurOwnShadow,
              .density = density};
    const Vec2 middle = view.project(head.position) + Vec2{0, size * (1 - headShare) / 3}, half{size / 2, size / 2};
    view.window = {middle - half, middle + half};
    return render(dinosaur(species, pose), view).shifted(-middle);
}

}  // namespace art
