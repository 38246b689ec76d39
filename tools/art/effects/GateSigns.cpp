// The dinosaurs are drawn over a gate sign, so it is mostly a line on the road, with its totems well to the sides.
#include "buildings/Kit.h"
#include "effects/Effects.h"
#include "effects/Frame.h"
#include "model/Render.h"
#include "widgets/Signs.h"

namespace art {
namespace {

constexpr double roadHalfWidth = 27;

// Chequered flagstones across a road that runs along x, and arrows that lead up to them.
void finishLine(Canvas& canvas, double turn) {
    constexpr int rows = 6;
    constexpr double side = 2 * roadHalfWidth / rows;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < 2; ++column) {
            const Box place =
                Box::around({(column - 0.5) * side, (row + 0.5) * side - roadHalfWidth}, side - 1, side - 1);
            canvas.shaded(Path::hewn(place, 1.3, 0.35, row * 2 + column).rotated(turn),
                          (row + column) % 2 == 0 ? 0xFFF3D6 : 0xD9452F, 1, 0.6);
        }
    const Path chevron = Path::roundedPolygon({{-5, -9}, {0, -9}, {6, 0}, {0, 9}, {-5, 9}, {1, 0}}, 1);
    for (const double back : {19, 29})
        canvas.layer(back < 20 ? 0.8 : 0.5, [&] {
            canvas.inked(chevron.moved({-back, 0}).rotated(turn), 0xFFF3D6, 0.8, 0x7A4622);
        });
}

void stand(Canvas& canvas, const Model& model, Vec2 foot) {
    canvas.draw(render(model, {.grounded = true, .groundShadow = 0.25}), {foot});
}

// A post with a board that shows what is lost here.
void totem(Canvas& canvas, Vec2 foot) {
    constexpr Vec3 board{0, 19, 3.5};
    Model model;
    kit::log(model, {}, {0, 32, 0}, 2.8, kit::darkTimber);
    kit::boulders(model, 4.4, 2.8, kit::granite);
    model.newSolid();
    model.box(board, {8.5, 8.5, 1}, 1, Material(kit::planks).striped(kit::timber, {0, 5.4, 0}, 0.1).glowing(0.4));
    kit::skull(model, at({0, 35, 2}).scaled(0.85));
    stand(canvas, model, foot);
    drawSign(canvas, Sign::heart, foot + View{}.project(board + Vec3{0, 0, 1}), 13);
}

void cairn(Canvas& canvas, Vec2 foot) {
    Model model;
    kit::boulders(model, 4.4, 3.2, kit::granite);
    kit::brazier(model, at({0, 3, 0}).scaled(0.9), 0.2);
    stand(canvas, model, foot);
}

void rightGate(Canvas& canvas, Frame /*still*/) {
    finishLine(canvas, 0);
    totem(canvas, {0, -roadHalfWidth - 3});
    cairn(canvas, {0, roadHalfWidth + 9});
}

void topGate(Canvas& canvas, Frame /*still*/) {
    finishLine(canvas, -fullTurn / 4);
    for (const double side : {-1, 1}) totem(canvas, {side * (roadHalfWidth + 6), 3});
}

}  // namespace

void addGateSigns(Catalogue& catalogue) {
    constexpr Box area{-60, -80, 64, 56};
    addEffects(catalogue, {{"end finish sign", {}, {}, area, rightGate}, {"end finish sign 2", {}, {}, area, topGate}});
}

}  // namespace art
