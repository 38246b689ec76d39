#include "screens/scenes/Tale.h"

#include "screens/landscape/Foliage.h"
#include "screens/landscape/Vistas.h"
#include "screens/scenes/Cast.h"
#include "widgets/Signs.h"

namespace art {
namespace {

using namespace scenery;

constexpr Tones nearLeaves{0x3C9C48, 0x124C38};

void paintCornerLeaves(Canvas& canvas, Tones green) {
    paintThicket(canvas, {-14, 545}, -1.0, 125, green);
    paintThicket(canvas, {784, 548}, -2.15, 125, green);
}

// A pink wisp of berry smell, with berries riding on it.
void paintScent(Canvas& canvas, const std::vector<Vec2>& course) {
    constexpr Colour pink = 0xFF8CC0;
    const Path wisp = Path::taper(course, {3, 18, 30, 22, 3});
    canvas.soft(wisp, pink, 9);
    canvas.fill(wisp, lighter(pink, 0.3).alpha(0.7));
    canvas.fill(Path::taper(course, {0, 5, 2, 8, 0}), Colour(0xFFFFFF).alpha(0.8));
    paintMotes(canvas, wisp.bounds(), 26, 2, pink);
    for (std::size_t i = 2; i + 1 < course.size(); i += 2) {
        drawSign(canvas, Sign::berry, course[i], 18 + 3 * static_cast<double>(i), i % 4 == 0 ? 0.3 : -0.3);
    }
}

Model sniffing(Species species, double headLift) {
    return dinosaur(species, {.jaw = 0.35, .headLift = headLift, .rear = 6});
}

}  // namespace

void paintHarvestScene(Canvas& canvas) {
    paintValley(canvas, Hour::day);
    paintTrail(canvas, {{420, 332}, {470, 352}, {360, 395}, {400, 560}}, 460);
    paintFigures(canvas, dayAmbience,
                 {{leafyTree(3), {30, 385}, 3},
                  {hut(), {150, 372}, 2.2},
                  {tent(), {275, 348}, 1.3},
                  {totem(), {520, 352}, 1.5},
                  {hut(0xD89A48), {620, 362}, 1.7},
                  {palm(2), {730, 385}, 2.9},
                  {berryHoard(1), {400, 412}, 2.5},
                  {berryBush(1), {55, 440}, 3.4},
                  {berryBush(2), {715, 440}, 3.4},
                  {person(looks::elder, stances::waving()), {515, 420}, 3.6, -110},
                  {person(looks::child, stances::cheering()), {295, 445}, 3.7, -72},
                  {person(looks::strongman, stances::carrying(berryBasket(2))), {165, 478}, 5.2, personRight},
                  {person(looks::huntress, stances::cheering()), {615, 482}, 5, -116}});
    paintCornerLeaves(canvas, nearLeaves);
}

void paintScentScene(Canvas& canvas) {
    paintValley(canvas, Hour::dusk);
    paintFigures(canvas, duskAmbience,
                 {{hut(), {70, 358}, 0.8},
                  {hut(), {165, 350}, 0.6},
                  {berryHoard(1), {122, 364}, 0.7},
                  {totem(), {205, 352}, 0.6}});
    Hill({560, 520, 452, 420, 408, 400}).paint(canvas, {0x8C9444, 0x2C5238});
    paintGrass(canvas, {330, 430, 768, 520}, 40, {0xB0B458, 0x28483A});
    paintScent(
        canvas,
        {{122, 340}, {95, 285}, {175, 250}, {265, 275}, {320, 215}, {270, 165}, {340, 130}, {420, 175}, {500, 180}});
    paintFigures(canvas, duskAmbience,
                 {{sniffing(Species::motherRex, 12), {690, 450}, 3.7, beastLeft - 8},
                  {sniffing(Species::triceratops, 16), {480, 462}, 2.8, beastLeft - 8},
                  {sniffing(Species::babyRaptor, 24), {300, 490}, 3, beastLeft - 8}});
    paintCornerLeaves(canvas, {0x2E6450, 0x142838});
}

void paintStampedeScene(Canvas& canvas) {
    constexpr Tones dust{0xF8D4A0, 0xC8906C};
    paintValley(canvas, Hour::dusk);
    canvas.layer(Blend::overlay, 0.45, [&] { canvas.cover(0xE0401C); });
    paintTrail(canvas, {{790, 350}, {600, 385}, {330, 440}, {-160, 500}}, 460);
    paintCloud(canvas, {640, 372}, 420, dust, 3);
    paintFigures(canvas, duskAmbience,
                 {flying(Species::giantPterodactyl, {300, 200}, 1.7),
                  flying(Species::littlePterodactyl, {170, 160}, 1.2),
                  {striding(Species::brachiosaurus), {500, 372}, 2.5, beastLeft},
                  {striding(Species::stegosaurus, 0.6), {385, 385}, 1.8, beastLeft},
                  {roaring(Species::motherRex), {670, 425}, 3.2, beastLeft},
                  {roaring(Species::triceratops), {530, 478}, 3, beastLeft},
                  {roaring(Species::raptor), {350, 458}, 2.6, beastLeft},
                  {berryBasket(3), {255, 480}, 2.2},
                  {person(looks::child, stances::running(0.7)), {195, 425}, 3.2, -140},
                  {person(looks::hunter, stances::running(0.2)), {100, 480}, 5, -140}});
    paintCloud(canvas, {720, 516}, 260, dust, 5);
}

void paintDefenceScene(Canvas& canvas) {
    paintValley(canvas, Hour::day);
    paintTrail(canvas, {{760, 345}, {620, 368}, {660, 415}, {420, 560}}, 420);
    paintFigures(
        canvas, dayAmbience,
        {{striding(Species::brachiosaurus), {735, 350}, 1.1, beastLeft},
         {striding(Species::triceratops), {660, 368}, 1.1, beastLeft},
         {dinosaur(Species::iguanodon, {.jaw = 0.6, .rear = 14}), {690, 440}, 2.2, beastLeft},
         {buildingModel(Building::stoneHut), {520, 378}, 1.9},
         {buildingModel(Building::fireHut), {345, 392}, 2.6},
         {buildingModel(Building::dualArrowHut), {120, 410}, 3.6},
         {berryHoard(1), {60, 480}, 2.2},
         {person(looks::strongman, stances::otherHanded(stances::guarding(gear::club()))), {215, 478}, 4.6, -60},
         {person(looks::huntress, stances::otherHanded(stances::windingUp(gear::spear()))),
          {345, 470},
          4.4,
          personRight},
         {person(looks::elder, stances::pointing(gear::torch())), {480, 474}, 4.5, personRight}});
    paintThicket(canvas, {784, 548}, -2.15, 125, nearLeaves);
}

}  // namespace art
