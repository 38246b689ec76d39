/*
 * Paints the four full-screen pictures of the story, each a scene with a caption on a hide panel
 * above it and a shaded strip below. The chapters table pairs each caption with the function that
 * paints its scene. addStory enters the pictures, along with the glyphs and sound buttons the
 * story needs.
 */
#include <array>

#include "interface/Font.h"
#include "paint/Lettering.h"
#include "screens/Controls.h"
#include "screens/Screen.h"
#include "screens/Screens.h"
#include "screens/scenes/Tale.h"
#include "widgets/Panels.h"

namespace art {
namespace {

struct Chapter {
    const char* caption;
    void (*paintScene)(Canvas&);
};

constexpr std::array<Chapter, 4> chapters{{
    {"In the valley of Bramblewick lived a happy little tribe,\nwho grew the sweetest berries in all the world.",
     paintHarvestScene},
    {"But the wind carried the scent far over the hills...\nright up some very big, very hungry noses.",
     paintScentScene},
    {"Soon the ground began to shake. The herds were coming,\nand they wanted every last berry!", paintStampedeScene},
    {"So the tribe built towers along every trail.\nLead them, Chief, and keep the berries safe!", paintDefenceScene},
}};

void paintChapter(Canvas& canvas, const Chapter& chapter) {
    // The scene comes first because the shade and the panel are laid over it. The shade runs from
    // clear at y = 446 to 0.4 opaque at 500.
    chapter.paintScene(canvas);
    // The game writes its prompt over this shade.
    canvas.cover(Paint::vertical(446, 500, inkColour.alpha(0), inkColour.alpha(0.4)));
    canvas.soft(Path::rect(Box::around({384, 479}, 210, 34), 17), inkColour.alpha(0.6), 7);
    const Box box{112, 12, 656, 78};
    castShadow(canvas, Path::rect(box, 7), 4);
    hidePanel(canvas, box, 7);
    letter(canvas, chapter.caption, box.centre() - Vec2{0, 1}, {.size = 20, .colour = 0x4A2412});
}

}  // namespace

void addStory(Catalogue& catalogue) {
    catalogue.addNumbered("story_", 1, 4, [](int number) {
        // Pictures are numbered from 1 and chapters from 0, so story_1 shows chapters[0].
        return paintedInPlace(screenArea, {384, 223},
                              [=](Canvas& canvas) { paintChapter(canvas, chapters[number - 1]); });
    });
    addGlyphs(catalogue, " !ACEINOPTU");
    addSoundButtons(catalogue);
}

}  // namespace art
