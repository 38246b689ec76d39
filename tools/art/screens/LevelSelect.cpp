/*
 * Registers the pictures of the level select: a board, a name and framed scene for each world, the
 * closing page, the stage fruits and the side buttons. A world's scene is a full-screen painting
 * shrunk into a window, then framed either open or greyed and boarded up. Those two pictures share
 * one scene through a deferred future. Pictures that belong to a page are shifted by `intoLine`,
 * so anything new on a page needs the same shift.
 */
#include <array>
#include <future>

#include "paint/Filters.h"
#include "paint/Lettering.h"
#include "screens/Controls.h"
#include "screens/Screen.h"
#include "screens/Screens.h"
#include "screens/scenes/Worlds.h"
#include "widgets/Panels.h"
#include "widgets/Signs.h"

namespace art {
namespace {

// `nameKey` and `pictureKey` are catalogue names, and the locked picture's name is `pictureKey`
// with "_locked" added. `paintScene` paints in the coordinates of the whole screen; sceneOf does
// the shrinking.
struct Page {
    const char *nameKey, *pictureKey, *title;
    Colour colour;
    void (*paintScene)(Canvas&);
};

constexpr std::array worldPages{
    Page{"green meadow", "frame_level_1", "GREEN MEADOW", 0x4CA52E, paintMeadowScene},
    Page{"ancient desert", "frame_level_2", "ANCIENT DESERT", 0xD9832A, paintDesertScene},
    Page{"magma valley", "frame_level_3", "MAGMA VALLEY", 0xCC3626, paintMagmaScene},
    Page{"snow valley", "frame_level_4", "SNOW VALLEY", 0x3A96DA, paintSnowScene},
    Page{"dark forest", "frame_level_5", "DARK FOREST", 0x6244A8, paintForestScene},
};
constexpr Page closingPage{"new_level2", "new_level", "THE TRAIL'S END", 0xB8386E, paintFeastScene};

// The page's sprites stand right of the stages and the arrows, so its pictures are moved back into line with those.
constexpr Vec2 intoLine{-6, 0};
constexpr Box sceneWindow = Box::centred(332, 204);

Picture pageBoard() {
    return painted(540, 490,
                   [](Canvas& canvas) {
                       paintBoard(canvas, {-210, -187, 210, 192}, 21);
                       hollow(canvas, Path::rect({-163, 73, 157, 129}, 26), Colour(0x4A2818));
                       // Seats for the library's button, which the game shows a little transparent, and for the shop's.
                       for (const double x : {-210.0, 209.5}) {
                           // The seats are centred on the board's left and right edges, so half of
                           // each stands out beyond the planks.
                           const Path seat = Path::circle({x, 151}, 42).wobbled(0.8, 14);
                           castShadow(canvas, seat);
                           wood(canvas, seat, 2, darkWoodColour);
                           canvas.fill(Path::circle({x, 150}, 27), darker(skyColour, 0.1));
                       }
                   })
        .shifted(intoLine);
}

Picture pageName(const Page& page) {
    return painted(400, 90, [&](Canvas& canvas) { banner(canvas, Box::centred(270, 46), page.title, page.colour); })
        .shifted(intoLine);
}

Picture sceneOf(const Page& page) {
    return painted(sceneWindow.width(), sceneWindow.height(), [&](Canvas& canvas) {
        const double scale = sceneWindow.width() / screenArea.width();
        // The offset brings the screen's middle to (0, -4). Because of that shift a scene must
        // reach 106 below its middle after scaling to fill the window, whose height is 204.
        canvas.placed({.at = screenArea.centre() * -scale - Vec2{0, 4}, .scale = scale},
                      [&] { page.paintScene(canvas); });
    });
}

// `overlay` runs last and outside the window's clip, so it can cover the stone frame as well. It
// is painted before the shift and moves along with the frame.
Picture framed(
    const Picture& scene, const std::function<void(Canvas&)>& overlay = [](Canvas&) {}) {
    return painted(356, 232,
                   [&](Canvas& canvas) {
                       const Path window = Path::rect(sceneWindow, 8);
                       stone(canvas, Path::hewn(sceneWindow.grown(9), 12, 2, 6), 6, 0xCFC4B2, 4);
                       canvas.stroke(window, inkColour, 3);
                       canvas.clipped(window, [&] { canvas.draw(scene); });
                       canvas.innerShadow(window, inkColour.alpha(0.45), 3, {1, 2});
                       overlay(canvas);
                   })
        .shifted(intoLine);
}

Picture lockedScene(const Picture& scene) {
    return framed(tinted(greyed(scene, 0.5), 0xA09CB8), [](Canvas& canvas) {
        // The planks cross at about 24 degrees either way. At 190 long they stay inside the
        // window, and the lock is drawn afterwards to cover their crossing.
        for (const double turn : {-0.42, 0.42}) {
            canvas.placed({.turn = turn}, [&] {
                castShadow(canvas, Path::rect(Box::centred(190, 26)));
                plank(canvas, Box::centred(190, 26), turn < 0 ? 3 : 4);
            });
        }
        canvas.draw(shadowed(signPicture(Sign::lock, 72), 4, {1, 4}), {{0, -6}});
    });
}

// This page has no stages, so a sign hangs over their place.
Picture closingScene() {
    // The frame's picture is 356 by 232 and already shifted by -6, so it spans -184 to 172 and
    // -116 to 116. The canvas matches that and goes on down to 182 to make room for the sign.
    Canvas canvas({-184, -116, 172, 182});
    canvas.draw(framed(sceneOf(closingPage)));
    // The sign is drawn straight onto this canvas, so it has to add the shift itself. It spans
    // heights 118 to 172, just under the frame.
    const Box sign = Box::around(Vec2{-2, 145} + intoLine, 334, 54);
    plank(canvas, sign, 8);
    letter(canvas, "Can you save every last berry?", sign.centre() - Vec2{0, 2}, displayStyle(19, 0xFFFFFF, 0xFFEDB8));
    return canvas.picture();
}

// A big fruit, whose middle is where the game writes the level's number.
Picture stageFruit(
    Colour colour, Colour leaves, const std::function<void(Canvas&)>& ornament = [](Canvas&) {}) {
    return painted(58, 62, [&](Canvas& canvas) {
        // The stalk's height of -16 is slightly inside the fruit, whose top is at -17.5, so the
        // leaves grow out of it without a gap.
        constexpr Vec2 middle{0, 4}, stalk{0, -16};
        const Path body = Path::ellipse(middle, 23.5, 21.5);
        canvas.inked(body, Paint::radial(middle - Vec2{7, 8}, 34, lighter(colour, 0.18), darker(colour, 0.15)), 1.6);
        canvas.rim(body, {-2, -4}, darker(colour, 0.36));
        canvas.fill(Path::taper({{-18, 3}, {-15.5, -6}, {-9, -11}}, {1, 4.5, 1}), Colour(0xFFFFFF).alpha(0.7));
        for (const Vec2 tip : {Vec2{-17, -24}, Vec2{19, -22}, Vec2{3, -29}}) leaf(canvas, stalk, tip, 9, leaves);
        ornament(canvas);
    });
}

void addStages(Catalogue& catalogue) {
    catalogue.add("buah_nilai", [] { return stageFruit(0xE03A4C, leafColour); });
    // The inner call adds the yellow band of 2.4, and the outer one then draws a line of 1.1
    // around that; swapping them would put the line inside.
    catalogue.add("buah_nilai_chosen",
                  [] { return outlined(outlined(stageFruit(0xF5484E, 0x7ED63E), 2.4, 0xFFF07A), 1.1); });
    catalogue.add("buah_nilai_perfect", [] {
        return stageFruit(0xFFBE1E, leafColour, [](Canvas& canvas) {
            emboss(canvas, Path::star({}, 13.5, 6.5, 5, 1.5), {{0, 4.5}});
        });
    });
    catalogue.add("buah_nilai_locked", [] {
        return stageFruit(0x77727E, 0x6C7A6A, [](Canvas& canvas) { drawSign(canvas, Sign::lock, {16, 18}, 21); });
    });
    catalogue.add("buah_kecil_on", [] { return signPicture(Sign::berry, 24); });
    catalogue.add("buah_kecil_off", [] { return signPicture(Sign::emptyBerry, 24); });
}

// A hide with a point below it. The point's tip is `tip`.
void paintSpeechHide(Canvas& canvas, Box box, Vec2 tip) {
    // The point starts 3 above the hide's lower edge. It is outlined first, the panel then covers
    // its top, and the last fill, which has no outline, removes the panel's edge where they join.
    // For the rating board it runs from height 32 to 44.
    const Path point = Path::polygon({{tip.x - 9, box.bottom - 3}, {tip.x + 9, box.bottom - 3}, tip});
    castShadow(canvas, Path::rect(box, 7));
    canvas.inked(point, hideColour, 1.4);
    hidePanel(canvas, box, 2);
    canvas.fill(point, darker(hideColour, 0.06));
}

Picture ratingBoard() {
    return painted(160, 100, [](Canvas& canvas) { paintSpeechHide(canvas, {-70, -38, 70, 35}, {0, 44}); });
}

void paintCaption(Canvas& canvas, const char* caption, double y, double size) {
    letter(canvas, caption, {0, y}, displayStyle(size, 0xFFFFFF, 0xFFE08A));
}

// The game shows it a quarter larger, which makes it as large as the library button.
Picture shopButton(Press press) {
    return painted(64, 64, [=](Canvas& canvas) {
        canvas.draw(roundButton(62, amberColour, press, [](Canvas& face) {
            drawSign(face, Sign::berry, {-4, -3}, 33);
            // A quarter turn the opposite way from the arrow of "start new wave2", so the two
            // arrows point in opposite directions.
            face.placed({.at = {12, -2}, .turn = -1.5708},
                        [&] { face.shaded(symbolPath(Symbol::forward).scaled(0.8), 0x7EE03E, 1.2); });
        }));
        // The caption is laid over the finished button and does not depend on `press`, so it stays
        // in place in both states.
        paintCaption(canvas, "SHOP", 22, 14.5);
    });
}

Picture libraryButton(Press press) {
    return painted(80, 80, [=](Canvas& canvas) {
        canvas.draw(roundButton(77, skyColour, press, [](Canvas& face) {
            face.placed({.at = {0, -4}, .turn = -0.12}, [&] {
                stone(face, Path::hewn(Box::centred(34, 38), 6, 1, 3), 3, 0xEADDC2, 3);
                // The print is about 30 high and fits the slab's 38.
                face.fill(footprint(), darkWoodColour);
            });
        }));
        paintCaption(canvas, "LIBRARY", 25, 16);
    });
}

void addSideButtons(Catalogue& catalogue) {
    addButton(catalogue, "button_sell_out", "button_sell_over", shopButton);
    addButton(catalogue, "btn_library_new0", "btn_library_new1", libraryButton);
    catalogue.add("library tanda seru", [] { return alertBadge(26); });
    catalogue.add("start new wave2", [] {
        return painted(40, 44, [](Canvas& canvas) {
            canvas.shaded(symbolPath(Symbol::forward).scaled(1.3).rotated(1.5708).moved({0, 2}), 0x7EE03E, 2.4, 1.6);
        });
    });
    catalogue.add("upgrades available", [] {
        return painted(130, 70, [](Canvas& canvas) {
            const Box box = Box::around({5, -5}, 102, 46);
            castShadow(canvas, Path::rect(box, 7));
            hidePanel(canvas, box, 5);
            letter(canvas, "UPGRADES\nAVAILABLE!", box.centre(), {.size = 15.5, .colour = 0xB02A1C, .leading = 1.02});
        });
    });
}

}  // namespace

void addLevelSelect(Catalogue& catalogue) {
    for (const Page& page : worldPages) {
        // The entry keeps a reference to the page, which works because `worldPages` lives as long
        // as the program. A page held in a local variable would be gone when the picture is drawn.
        catalogue.add(page.nameKey, [&page] { return pageName(page); });
        // Whichever of the two pictures is drawn first paints the scene for both.
        const auto scene = std::async(std::launch::deferred, sceneOf, page).share();
        // Each entry holds its own copy of the shared future. The first get() paints the scene on
        // the calling thread, and later ones return the same picture, so neither framed nor
        // lockedScene may alter it. If neither entry is drawn, the scene is not painted at all.
        catalogue.add(page.pictureKey, [scene] { return framed(scene.get()); });
        catalogue.add(std::string(page.pictureKey) + "_locked", [scene] { return lockedScene(scene.get()); });
    }
    // The closing page has no locked picture, so its scene is needed once and no future is shared.
    catalogue.add(closingPage.nameKey, [] { return pageName(closingPage); });
    catalogue.add(closingPage.pictureKey, closingScene);
    catalogue.add("level window", pageBoard);
    catalogue.add("level board", ratingBoard);
    addButton(catalogue, "button_play_out", "button_play_over", [](Press press) {
        return labelButton("PLAY", 156, 56, goColour, press).shifted({2, 2});
    });
    addMenuBasics(catalogue);
    addPageArrows(catalogue);
    addStages(catalogue);
    addSideButtons(catalogue);
}

}  // namespace art
