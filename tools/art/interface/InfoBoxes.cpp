#include "interface/InfoBoxes.h"

#include <string_view>

#include "paint/Lettering.h"
#include "widgets/Buttons.h"
#include "widgets/Signs.h"

namespace art {
namespace {

// The game shows these boxes see-through, so they are paler and plainer than other hides to keep black print legible.
constexpr Colour paperColour = 0xFFFDF6;
constexpr Colour bandColour = 0xFFD978;
constexpr Colour ruleColour = 0xD9B678;

// As large as it can be without touching the ring button that it belongs to.
constexpr Box ringBox{-67, -67, 67, 66};
// The middles of the lines that the game writes; the figures start at x = 0.
constexpr double nameY = -55, damageY = 14, speedY = 30, priceY = 52;

void sheet(Canvas& canvas, const Path& shape, double titleY) {
    const Box box = shape.bounds();
    canvas.inked(shape, paperColour, 1.4);
    canvas.clipped(shape, [&] {
        const double foot = titleY + 11;
        canvas.fill(Path::rect({box.left, box.top, box.right, foot}),
                    Paint::vertical(box.top, foot, lighter(bandColour, 0.5), bandColour));
        canvas.stroke(Path::line({{box.left, foot}, {box.right, foot}}), woodColour, 1);
        canvas.stroke(shape, woodColour, 4.6);
    });
    canvas.rim(shape, {0.5, 0.9}, lighter(woodColour, 0.5));
}

void figureLabel(Canvas& canvas, Sign sign, std::string_view word, double y) {
    drawSign(canvas, sign, {-10, y}, 13);
    letter(canvas, word, {-20, y - 0.3}, {.size = 10, .colour = inkColour, .align = Align::right});
}

void ringSheet(Canvas& canvas) {
    sheet(canvas, Path::hewn(ringBox, 8, 0.8, 2), nameY);
    canvas.fill(Path::rect(Box::around({0, priceY}, 118, 17), 7), lighter(bandColour, 0.45));
}

// For the attack towers, which have a damage and a speed.
Picture towerBox() {
    return painted(140, 140, [](Canvas& canvas) {
        ringSheet(canvas);

        figureLabel(canvas, Sign::damage, "damage", damageY);
        figureLabel(canvas, Sign::speed, "speed", speedY);
        figureLabel(canvas, Sign::coin, "price", priceY);
    });
}

// For stones, piles and sales, so its figure may be a price or a refund.
Picture plainBox() {
    return painted(140, 140, [](Canvas& canvas) {
        ringSheet(canvas);
        stitches(canvas, Path::line({{-58, 33}, {58, 33}}), ruleColour, 5);
        drawSign(canvas, Sign::coin, {-10, priceY}, 15);
    });
}

// Its tail points at the skill's button, and stops short of it so as not to take its presses.
Picture restoreBox() {
    return painted(140, 150, [](Canvas& canvas) {
        constexpr double titleY = -57;
        const Path bubble =
            Path::roundedPolygon({{-64, -70}, {64, -70}, {64, 57}, {-40, 57}, {-64, 73}, {-58, 52}, {-64, 44}}, 6);
        sheet(canvas, bubble, titleY);
    });
}

}  // namespace

void addInfoBoxes(Catalogue& catalogue) {
    catalogue.add("box keterangan tower 115_105", towerBox);
    catalogue.add("box sell tower", plainBox);
    catalogue.add("box keterangan", restoreBox);
    catalogue.add("GUI_12", [] { return signPicture(Sign::coin, 17); });
    catalogue.add("add_coin7", [] { return labelButton("RESTORE", 104, 40, goColour, Press::up); });
    catalogue.add("add_coin8", [] { return labelButton("RESTORE", 104, 40, goColour, Press::down); });
}

}  // namespace art
