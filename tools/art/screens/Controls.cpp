/*
 * Supplies the buttons, boards and small pictures that several screens share. The add functions
 * register drawing callbacks under the game's picture names, while the paint and picture functions
 * draw at once for a caller that is composing something larger. A button is one drawing function
 * registered twice, once for each Press state.
 */
#include "screens/Controls.h"

#include "interface/Ring.h"
#include "paint/Filters.h"
#include "paint/Lettering.h"
#include "screens/Screen.h"
#include "screens/landscape/Vistas.h"
#include "widgets/Panels.h"

namespace art {
namespace {

Picture backButton(Press press) {
    return plankButton(112, 46, amberColour, press, [](Canvas& canvas) {
        emboss(canvas, symbolPath(Symbol::back), {.at = {-31, 0}, .scale = 0.85});
        letter(canvas, "BACK", {13, -0.5}, displayStyle(21, 0xFFFFFF, 0xFFEDB8));
    });
}

}  // namespace

void addButton(Catalogue& catalogue, const std::string& upName, const std::string& downName,
               const std::function<Picture(Press)>& draw) {
    // bind_front copies `draw` into each entry, so the caller's function object may be gone by the
    // time the picture is drawn.
    catalogue.add(upName, std::bind_front(draw, Press::up));
    catalogue.add(downName, std::bind_front(draw, Press::down));
}

void addSoundButtons(Catalogue& catalogue) {
    catalogue.addNumbered("button_sound_", 0, 1, [](int number) { return soundButton(number == 1); });
}

void addMenuBasics(Catalogue& catalogue) {
    catalogue.add("choose level3 bg", [] { return paintedFullScreen(paintMenuBackdrop); });
    addButton(catalogue, "button_back_out", "button_back_over", backButton);
    addSoundButtons(catalogue);
}

void addPageArrows(Catalogue& catalogue) {
    constexpr double diameter = 60;
    catalogue.add("arah_button_on", [] { return symbolButton(Symbol::back, diameter, skyColour, Press::up); });
    catalogue.add("arah_button_off",
                  [] { return tinted(symbolButton(Symbol::back, diameter, stoneColour, Press::down), 0xB8B0B4); });
}

void addBlack(Catalogue& catalogue) {
    catalogue.add("black", [] { return painted(384, 256, [](Canvas& canvas) { canvas.cover(0x000000); }); });
}

void paintBoard(Canvas& canvas, Box box, int seed) {
    // The leaves go down first, so that the shadow, planks and poles cover their inner ends.
    // Planks 20 wider than the box on each side are cut by the clip, which hides their ends.
    for (const bool left : {true, false}) {
        leafSpray(canvas, {.at = box.at(left ? 0 : 1, 0), .turn = left ? 0.6 : -0.6, .mirrored = left}, seed);
        leafSpray(canvas, {.at = box.at(left ? 0 : 1, 1), .turn = left ? -0.3 : 0.3, .mirrored = left}, seed + 1);
    }
    castShadow(canvas, Path::rect(box.grown(6)), 7);
    canvas.clipped(Path::rect(box), [&] {
        woodPanel(canvas, {box.left - 20, box.top, box.right + 20, box.bottom}, seed, 0x8E5630, 52);
    });
    canvas.innerShadow(Path::rect(box.grown(-4)), inkColour.alpha(0.7), 12, {2, 5});
    poleFrame(canvas, box, seed, 15);
}

Picture buildingTile(Building building, double size, bool lit) {
    // Icons are laid out 40 units wide, so a tile of 66 draws its icon at scale 1.65.
    return painted(size, size, [=](Canvas& canvas) { canvas.draw(buildingIcon(building, lit), {.scale = size / 40}); });
}

Path footprint() {
    constexpr Vec2 heel{0, 9};
    Path print = Path::ellipse({0, 8}, 6, 6.5);
    for (const Vec2 toe : {Vec2{-13, -6}, Vec2{0, -16}, Vec2{13, -6}}) {
        // Each toe starts inside the heel pad, which joins the four shapes into one print; the
        // final width of 0 makes the claw's point.
        print += Path::taper({heel, mix(heel, toe, 0.55), toe}, {4, 4.5, 7, 0});
    }
    return print;
}

Picture alertBadge(double diameter) {
    // The extra 6 leaves 3 on each side for the outline.
    return painted(diameter + 6, diameter + 6, [=](Canvas& canvas) {
        canvas.inked(Path::circle({}, diameter / 2), boneColour);
        canvas.shaded(Path::circle({}, diameter / 2 - 2), 0xF0382C, diameter / 12, 0);
        letter(canvas, "!", {}, {.size = diameter * 0.72, .weight = diameter * 0.03});
    });
}

}  // namespace art
