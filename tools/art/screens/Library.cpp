/*
 * Registers the pictures of the library screen: the cave-painted board, tabs, dinosaur and
 * building tiles, the ropes of the building trees and the info boxes. Tile numbers come in pairs,
 * plain first and selected second, and are turned back into a species or building when the picture
 * is drawn. The numbering rests on `dinoLibraryOrder` and towerLibraryPicture, so tiles must keep
 * in step with those. Families rely on the order of the Building enumeration.
 */
#include <algorithm>
#include <array>
#include <string>

#include "Dino_library/LibraryPictures.h"
#include "buildings/Design.h"
#include "dino/Species.h"
#include "interface/Ring.h"
#include "paint/Filters.h"

#include "paint/Lettering.h"
#include "screens/Controls.h"
#include "screens/scenes/Cast.h"

#include "screens/Screen.h"
#include "screens/Screens.h"
#include "widgets/Panels.h"
#include "widgets/Signs.h"

namespace art {
namespace {

constexpr double tileSize = 66;
constexpr Colour ochre = 0xB45A24;

// `first` gives the family's colour and, for a family without a tree, the first of three
// consecutive buildings.
struct Family {
    const char* name;
    Building first;
};
// The order is that of the pictures "name_1" to "name_5".
constexpr std::array<Family, 5> families{{{"ARROW\nTOWERS", Building::arrowHut},
                                          {"FIRE\nTOWERS", Building::fireHut},
                                          {"STONE\nTOWERS", Building::stoneHut},
                                          {"SUPPORT\nSTONES", Building::swiftStone},
                                          {"CORRUPT\nPILES", Building::freezingPile}}};

Picture tab(const char* label, bool active) {
    return painted(144, 64, [=](Canvas& canvas) {
        // Both kinds of tab end at height 26, and the active one rises 8 higher.
        const double top = active ? -28 : -20;
        const Path shape = Path::roundedPolygon({{-62, top}, {62, top}, {70, 26}, {-70, 26}}, 9);
        wood(canvas, shape, 4, active ? Colour(0xE0A04A) : darkWoodColour);
        const TextStyle style = active ? displayStyle(25, 0xFFFFFF, 0xFFEDB8) : displayStyle(21, 0xE0CCAC, 0xC0A078);
        letter(canvas, label, {0, -2}, style);
    });
}

// The figure's shape in ochre, like a painting on a cave's wall.
void daub(Canvas& canvas, const Model& model, Vec2 foot, double scale, double yaw) {
    canvas.draw(silhouette(render(model, {.yaw = yaw, .pitch = 0, .scale = scale, .ink = 0.3}), ochre), {foot});
}

void paintLibraryBoard(Canvas& canvas) {
    framedHide(canvas, {92, 72, 676, 484}, 14);
    // The paintings are put down at full strength and the layer is faded as a whole, so figures
    // that overlap do not turn darker there.
    canvas.layer(0.24, [&] {
        for (int step = 0; step < 4; ++step) {
            const double sway = step % 2 == 0 ? -9 : 9;
            // The prints step from side to side, at x 133 and 151, while climbing from height 206
            // to 119. Each is turned by 0.225 to the side it steps to.
            canvas.fill(footprint().scaled(0.8).rotated(sway / 40).moved({142 + sway, 206.0 - 29 * step}), ochre);
        }
        // The reversed circle cuts a hole of radius 14 in the star. The disc of radius 9 below
        // then leaves a ring of bare hide 5 wide.
        canvas.fill(Path::star({622, 134}, 30, 17, 11, 1) + Path::circle({622, 134}, 14).reversed(), ochre);
        canvas.fill(Path::circle({622, 134}, 9), ochre);
        daub(canvas, striding(SpeciesKey::brachiosaurus), {628, 462}, 0.9, 180);
        daub(canvas, striding(SpeciesKey::stegosaurus), {545, 464}, 0.6, 180);
        daub(canvas, striding(SpeciesKey::triceratops), {470, 464}, 0.6, 180);
        daub(canvas, striding(SpeciesKey::raptor), {400, 464}, 0.6, 180);
        for (const double x : {225, 270, 315})
            daub(canvas, person(looks::hunter, stances::cheering(gear::spear())), {x, 466}, 0.85, -90);
        daub(canvas, scenery::hut(), {148, 464}, 1, 0);
    });
}

Picture title() {
    return painted(360, 60, [](Canvas& canvas) {
        letter(canvas, "LIBRARY", {0, 4}, displayStyle(34));
        for (const double side : {-1.0, 1.0}) bone(canvas, {side * 88, 5}, {side * 150, 5}, 7);
    });
}

// Ropes that fork from each parent to its children. The rows of a tree are 90 apart.
Picture forks(const std::vector<std::pair<double, std::vector<double>>>& childrenOfParents) {
    Path ropes;
    for (const auto& [parent, children] : childrenOfParents) {
        for (const double child : children) {
            // The corner's radius is at most 8 and takes the sign of the direction. From parent 0
            // to child 84 the rope turns at 8, runs level to 76 and drops at 84. A child right
            // below its parent gives 0 and a straight rope. Any other child must be at least 16
            // away, or the level part would double back.
            const double bend = std::clamp(child - parent, -8.0, 8.0);
            ropes += Path::line({{parent, -20}, {parent, -8}})
                         .quadTo({parent, 0}, {parent + bend, 0})
                         .lineTo({child - bend, 0})
                         .quadTo({child, 0}, {child, 8})
                         .lineTo({child, 20});
        }
    }
    return painted(300, 56, [&](Canvas& canvas) {
        // All ropes are one path, so the dark stroke lies under every one of them and no outline
        // crosses a fork. It shows 1.25 on each side of the rope.
        canvas.stroke(ropes, inkColour, 7.5);
        canvas.stroke(ropes, 0xC98B46, 5);
        stitches(canvas, ropes, darkWoodColour, 5);
    });
}

Picture familyName(int page) {
    // Pages count from 1, and the index is not checked, so `page` must be 1 to 5.
    const Family& family = families[page - 1];
    const Colour colour = backdropOf(family.first);
    TextStyle style = displayStyle(21, lighter(colour, 0.75), colour);
    style.leading = 1;
    return painted(120, 64, [&](Canvas& canvas) { letter(canvas, family.name, {}, style); });
}

// The three buildings of a family that has no tree, standing together.
Picture familyPicture(Building first) {
    return iconTile(84, backdropOf(first), false,
                    [=](Canvas& canvas) {
                        // The building at the back comes first, so that the two in front overlap
                        // it.
                        constexpr std::array<Vec2, 3> places{{{0, -5}, {-7.5, 5}, {7.5, 5}}};
                        for (int member = 0; member < 3; ++member) {
                            // This needs the family's three members to follow one another in the
                            // enumeration.
                            const auto building = static_cast<Building>(static_cast<int>(first) + member);
                            canvas.draw(fitted(buildingPicture(building), Box::around(places[member], 17, 19)));
                        }
                    })
        .shifted({0, -8});
}

// The outline is made for a tile of 40, so 66 / 40 * 0.85 scales it by about 1.4 and keeps the
// veil within the frame.
Picture lock() {
    return painted(tileSize, tileSize, [](Canvas& canvas) {
        // The frame stays pale, and just enough of the portrait shows to make the player curious.
        canvas.fill(tileOutline().scaled(tileSize / 40 * 0.85), Colour(0x3A2A40).alpha(0.8));
        drawSign(canvas, Sign::lock, {0, -1}, 28);
    });
}

Picture newBadge() {
    return painted(56, 28, [](Canvas& canvas) {
        canvas.shaded(Path::rect(Box::centred(46, 19), 8), 0xF0382C, 2);
        letter(canvas, "NEW!", {0, -0.4}, {.size = 15, .weight = 0.3});
    });
}

// A figure's sign and name, before the place where the game writes the figure.
struct Statistic {
    Sign sign;
    const char* name;
    // The middle of the sign; the name begins 10 to the right of it.
    Vec2 at;
};

// The game shows an info box half as large again. A rule is drawn across it at each of the heights `rules`.
Picture infoBox(double height, const std::vector<double>& rules, const std::vector<Statistic>& statistics,
                double width = 144) {
    // `rules` must hold at least one height, because the first one also ends the coloured title
    // band. With a height of 134 the box starts at -67, so a first rule at -47 gives a band 20
    // high. The rules are drawn after the band and lie over its edge.
    const Box box = Box::centred(width, height);
    return painted(box.width() + 12, height + 14, [&](Canvas& canvas) {
        wood(canvas, Path::hewn(box.grown(3.5), 7, 0.8, 2), 2, darkWoodColour, 2);
        canvas.inked(Path::rect(box, 4), Paint::radial({}, 110, 0xFFFAE8, 0xF8E6BC), 0.7);
        canvas.clipped(Path::rect(box, 4), [&] {
            canvas.fill(Path::rect({box.left, box.top, box.right, rules[0]}), 0xFFD270);
        });
        for (const double y : rules) canvas.stroke(Path::line({{box.left + 1, y}, {box.right - 1, y}}), 0xC9944E, 0.8);
        for (const Statistic& statistic : statistics) {
            drawSign(canvas, statistic.sign, statistic.at, 15);
            letter(canvas, statistic.name, statistic.at + Vec2{10, 0},
                   {.size = 9, .colour = darkWoodColour, .align = Align::left});
        }
    });
}

void addInfoBoxes(Catalogue& catalogue) {
    // The boxes of the outer columns open beside the board's side poles, so this one is no wider than the longest name.
    catalogue.add("status library dino box", [] {
        return infoBox(134, {-47, 19},
                       {{Sign::heart, "Health", {-55, -34}},
                        {Sign::armour, "Armor", {-55, -14}},
                        {Sign::speed, "Speed", {-55, 6}}},
                       132);
    });
    catalogue.add("box keterangan2", [] {
        return infoBox(134, {-47, 12}, {{Sign::damage, "Damage", {-54, 26}}, {Sign::speed, "Reload", {-54, 48}}});
    });
    // Sized to a title and four lines, it stands lower than its position, so that it clears the library's title and
    // the row of buildings below it.
    catalogue.add("box keterangan3", [] { return infoBox(84, {-26}, {}).shifted({0, 5}); });
}

std::string towerPage(int number) { return "tower library_" + std::to_string(number); }

void addTowerPages(Catalogue& catalogue) {
    for (int index = 0; index < buildingCount; ++index) {
        const auto building = static_cast<Building>(index);
        // A building takes two numbers, `normal` and the lit one after it, so the numbers of
        // different buildings must be at least 2 apart.
        const int normal = towerLibraryPicture(designOf(building).key);
        catalogue.addNumbered("tower library_", normal, normal + 1,
                              [=](int number) { return buildingTile(building, tileSize, number != normal); });
    }
    // These two share the "tower library_" names with the buildings, so their numbers must not
    // fall on any building's pair.
    catalogue.add(towerPage(supportPagePicture), [] { return familyPicture(Building::swiftStone); });
    catalogue.add(towerPage(corruptPagePicture), [] { return familyPicture(Building::freezingPile); });
    catalogue.addNumbered("name_", 1, 5, familyName);
    catalogue.add("line_tower_attack_1", [] { return forks({{0, {-84, 84}}}); });
    // The parents at -84 and 84 are the children of the picture above, so the ropes of both rows
    // meet at the same buildings.
    catalogue.add("line_tower_attack_2", [] { return forks({{-84, {-129, -39}}, {84, {44, 129}}}); });
    catalogue.add("line_tower_support", [] { return forks({{0, {-100, 0, 100}}}); });
}

Colour backdropOf(const Species& species) {
    // The boss test comes first, so a boss that flies still gets the boss colour.
    if (species.is(Species::boss)) return 0xFFD04A;
    return species.is(Species::flyer) ? 0x6CCBFA : 0xBCE890;
}

// A selected dinosaur roars.
Picture dinosaurTile(int number) {
    // Two to a species, in the order of the grid.
    const Species& species = Species::of(dinoLibraryOrder.at((number - 1) / 2));
    // Numbers 5 and 6 both give index 2 in the order, and the even one is the selected tile. A
    // number beyond the list makes at() throw.
    const bool selected = number % 2 == 0;
    const DinoPose pose = selected ? DinoPose{.jaw = 0.8, .headLift = 8} : DinoPose{};
    // At 0.6 the portrait of 60 takes up 36 of the tile's 40 units. The tile's own enlargement of
    // 1.65 brings that back to about 59, close to the size it was drawn at.
    return iconTile(tileSize, backdropOf(species), selected, [=, key = species.key](Canvas& canvas) {
        // The tile enlarges what it holds, so the portrait is drawn with pixels to spare.
        canvas.draw(dinosaurPortrait(key, 60, pose), {.scale = 0.6});
    });
}

}  // namespace

void addLibrary(Catalogue& catalogue) {
    addMenuBasics(catalogue);
    addPageArrows(catalogue);
    catalogue.add("dino library board", [] { return paintedInPlace(screenArea, {384, 276}, paintLibraryBoard); });
    catalogue.add("dino_library_text (1)", title);
    catalogue.addNumbered("tab library", 1, 4,
                          [](int number) { return tab(number <= 2 ? "DINOS" : "TOWERS", number % 2 == 0); });
    // The last number is twice the count of species, which matches the two tiles that dinosaurTile
    // expects for each.
    catalogue.addNumbered("dino library button sprite_", 1, static_cast<int>(2 * dinoLibraryOrder.size()),
                          dinosaurTile);
    catalogue.add("dino library lock", lock);
    catalogue.add("library new", newBadge);
    addInfoBoxes(catalogue);
    addTowerPages(catalogue);
}

}  // namespace art
