#include "interface/Tutorials.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "hud/TutorialSteps.h"
#include "interface/Lessons.h"
#include "interface/Windows.h"
#include "paint/Lettering.h"
#include "widgets/Buttons.h"
#include "widgets/Panels.h"

namespace art {
namespace {

// As wide as a page can be without running under the wave counter.
constexpr double pageWidth = 512;
constexpr double sideMargin = 22, panelGap = 9;
constexpr double okWidth = 120, okHeight = 46;
// The header and the pole that it hangs on stand this far above the header's position, to make room for the title.
constexpr double headerLift = 6;
// From the header's position.
constexpr double titleDrop = 30, panelDrop = 47;
constexpr double lineHeight = 16, moralHeight = 20;

const TextStyle captionStyle{.size = 14.5, .colour = 0x4A2810, .leading = lineHeight / 14.5};

double heightOf(const std::string& text) {
    return static_cast<double>(std::ranges::count(text, '\n') + 1) * lineHeight;
}

// Wraps as tightly as it can without taking a further line, so that no last word stands alone.
std::string evenlyWrapped(const std::string& caption, double width) {
    if (caption.find('\n') != std::string::npos) return caption;
    const auto within = [&](double room) { return wrapped(caption, captionStyle, room); };
    const double height = heightOf(within(width));
    while (width > lineHeight && heightOf(within(width - 1)) == height) --width;
    return within(width);
}

void paintPanel(Canvas& canvas, Box box, const Lesson::Panel& panel) {
    const Path shape = Path::rect(box, 9);
    canvas.stroke(shape, inkColour, 3);
    canvas.clipped(shape, [&] {
        canvas.placed({box.centre()}, [&] {
            Diorama view(canvas, Box::centred(box.width(), box.height()));
            panel.stage(view);
        });
    });
    canvas.innerShadow(shape, inkColour.alpha(0.35), 2, {0, 1});
}

// Shares the box out among the panels, with the captions along its foot.
void paintPanels(Canvas& canvas, Box box, const Lesson& lesson) {
    const double pitch = (box.width() + panelGap) / static_cast<double>(lesson.panels.size());
    const double width = pitch - panelGap;
    const auto captionOf = [&](const Lesson::Panel& panel) { return evenlyWrapped(panel.caption, width - 4); };
    double captionHeight = 0;
    for (const Lesson::Panel& panel : lesson.panels)
        captionHeight = std::max(captionHeight, heightOf(captionOf(panel)));

    Box picture{box.left, box.top, box.left + width, box.bottom - captionHeight - 4};
    for (const Lesson::Panel& panel : lesson.panels) {
        paintPanel(canvas, picture, panel);
        letter(canvas, captionOf(panel), {picture.centre().x, box.bottom - captionHeight / 2}, captionStyle);
        picture = picture.moved({pitch, 0});
    }
}

const TutorialStep& stepShowing(const std::string& page) {
    const auto* found = std::ranges::find(tutorialSteps, page, &TutorialStep::page);
    if (found == std::end(tutorialSteps)) throw std::runtime_error("No tutorial step shows " + page);
    return *found;
}

// The header hangs on the frame's upper pole and the OK button on its lower one.
Picture page(const Lesson& lesson) {
    const TutorialStep& step = stepShowing(lesson.name);
    const Box frame{-pageWidth / 2, step.headerY - headerLift, pageWidth / 2, step.okY + 4};
    return window(frame, lesson.level, [&](Canvas& canvas) {
        letter(canvas, lesson.title, {0, step.headerY + titleDrop}, displayStyle(20));
        Box body{frame.left + sideMargin, step.headerY + panelDrop, frame.right - sideMargin,
                 step.okY - okHeight / 2 - 4};
        if (lesson.moral != nullptr) {
            TextStyle style = captionStyle;
            style.colour = 0xA8321E;
            letter(canvas, lesson.moral, {0, body.bottom - lineHeight / 2}, style);
            body.bottom -= moralHeight;
        }
        paintPanels(canvas, body, lesson);
    });
}

Picture header() {
    return painted(220, 80, [](Canvas& canvas) {
        titleSign(canvas, Box::around({0, -headerLift - 3}, 124, 36), "TIPS");
    });
}

}  // namespace

void addTutorials(Catalogue& catalogue, int level) {
    std::vector<Lesson> lessons = buildingLessons();
    std::ranges::copy(skillLessons(), std::back_inserter(lessons));
    std::erase_if(lessons, [=](const Lesson& lesson) { return lesson.level != level; });
    if (lessons.empty()) return;

    for (const Lesson& lesson : lessons) catalogue.add(lesson.name, [lesson] { return page(lesson); });
    catalogue.add("black", windowBackdrop);
    catalogue.add("tutorial_12", header);
    catalogue.add("button_ok_0", [] { return labelButton("OK", okWidth, okHeight, goColour, Press::down); });
    catalogue.add("button_ok_1", [] { return labelButton("OK", okWidth, okHeight, goColour, Press::up); });
}

}  // namespace art
