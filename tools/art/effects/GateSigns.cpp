// The dinosaurs are drawn over a gate sign, so it lies flat on the road, between the posts of the village gate.
#include "effects/Effects.h"
#include "motifs/Frame.h"
#include "widgets/Signs.h"

namespace art {
namespace {

// Chequered flagstones across a road that runs along x.
void finishLine(Canvas& canvas, double turn) {
    constexpr int rows = 6;
    constexpr double side = 7.6;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < 2; ++column) {
            const Box place =
                Box::around({(column - 0.5) * side, (row + 0.5 - rows / 2.0) * side}, side - 0.8, side - 0.8);
            canvas.shaded(Path::hewn(place, 1.3, 0.45, row * 2 + column).rotated(turn),
                          (row + column) % 2 == 0 ? 0xFFF3D6 : 0xC9503A, 1, 0.55);
        }
}

// `turn` is the way that the dinosaurs go, clockwise from the right.
void gateSign(Canvas& canvas, double turn) {
    const Path chevron = Path::roundedPolygon({{-5, -9}, {0, -9}, {6, 0}, {0, 9}, {-5, 9}, {1, 0}}, 1);
    for (const double back : {21, 31})
        canvas.layer(back < 25 ? 0.85 : 0.55, [&] {
            canvas.inked(chevron.moved({-back, 0}).rotated(turn), 0xFFF3D6, 0.8, 0x7A4622);
        });
    finishLine(canvas, turn);
    canvas.shaded(Path::circle({}, 11).wobbled(0.4, 7), 0xFFF3D6, 1.6, 0.9);
    drawSign(canvas, Sign::berry, {}, 17);
}

}  // namespace

void addGateSigns(Catalogue& catalogue) {
    for (const auto& [name, turn] : {std::pair{"end finish sign", 0.0}, {"end finish sign 2", -fullTurn / 4}})
        catalogue.add(name,
                      [turn = turn] { return painted(80, 80, [turn](Canvas& canvas) { gateSign(canvas, turn); }); });
}

}  // namespace art
