#include "screens/scenes/Cover.h"

#include "dinos/Roster.h"
#include "paint/Filters.h"
#include "screens/Screen.h"
#include "screens/landscape/Foliage.h"
#include "screens/landscape/Vistas.h"
#include "screens/scenes/Cast.h"

namespace art {
namespace {

using namespace scenery;

// Draws a close-up with the model's point `focus` on `place`, lit from behind so that it stands off the landscape.
void paintCloseUp(Canvas& canvas, const Model& model, View view, Vec3 focus, Vec2 place) {
    const Vec2 origin = place - view.project(focus);
    const Box seen = canvas.area().moved(-origin);
    view.window = View::Window{seen.at(0, 0), seen.at(1, 1)};
    view.density = canvas.density();
    canvas.draw(shadowed(render(model, view), 6, {0, 0}, Colour(0xFFF2B8).alpha(0.6)), {origin});
}

// A forearm that reaches along +x, with three hooked fingers.
Model clawModel() {
    const dinos::Hide hide = dinos::motherRex().hide;
    const Material skin = Material(hide.skin).belly(hide.belly, 0.6);
    const Material talon = Material(dinos::ivory).faded(0xD8B070, {14, 0, 0}, {6, 0, 0}).glossy();
    Model model;
    model.curve({{{-34, -12, 0}, 9}, {{-16, -5, 0}, 6.6}, {{-2, 1, 0}, 5.4}}, skin.saddled(hide.marking, 8));
    model.ellipsoid({1, 2, 0}, {7, 5, 7}, skin).blend(3);
    for (const double spread : {-42, 0, 42}) {
        const auto finger = model.joint(at({1, 2, 0}).yawed(spread));
        model.curve({{{2, 0.5, 0}, 3.4}, {{8, 3, 0}, 3.1}, {{12, 2, 0}, 2.8}}, skin).blend(1);
        model.curve({{{12.6, 1.8, 0}, 2.3}, {{17, -0.4, 0}, 1.6}, {{18.6, -6, 0}, 0.15}}, talon);
    }
    return model;
}

}  // namespace

void paintCoverLandscape(Canvas& canvas) {
    canvas.placed({{-40, 20}, 1.06}, [&] { paintValley(canvas); });
    paintTrail(canvas, {{450, 370}, {390, 388}, {450, 425}, {370, 570}}, 440);
    paintFigures(canvas, dayAmbience,
                 {flying(Species::littlePterodactyl, {290, 262}, 0.75),
                  {striding(Species::brachiosaurus), {470, 376}, 1, beastLeft},
                  {striding(Species::triceratops, 0.6), {405, 398}, 1, beastLeft},
                  {buildingModel(Building::fireHut), {530, 410}, 1.4},
                  {buildingModel(Building::dualArrowHut), {290, 412}, 1.7},
                  {hut(), {40, 400}, 1.8},
                  {berryBush(1), {255, 490}, 2.4}});
    paintVignette(canvas, Colour(0x102848).alpha(0.35));
    for (const double x : {0, 768}) paintThicket(canvas, {x, 545}, x == 0 ? -1.05 : -2.1, 190, {0x3C9C48, 0x124C38});
}

void paintCoverRex(Canvas& canvas) {
    const DinoPose pose{.jaw = 1, .headLift = 14};
    paintCloseUp(canvas, dinosaur(Species::motherRex, pose), {.yaw = 208, .pitch = 2, .scale = 5.8},
                 dinosaurHead(Species::motherRex, pose).position, {662, 268});
}

void paintCoverClaw(Canvas& canvas) {
    paintCloseUp(canvas, clawModel(), {.yaw = 222, .pitch = 24, .scale = 5.8}, {}, {680, 462});
}

void paintCoverHero(Canvas& canvas) {
    const Model hero = person(looks::hunter, stances::otherHanded(stances::windingUp(gear::spear())));
    paintCloseUp(canvas, hero, {.yaw = -48, .pitch = 4, .scale = 10}, {}, {135, 540});
}

}  // namespace art
