/*
 * Turns lists of numbered frames into catalogue entries, each with a function that draws its
 * picture from captured copies, so the caller's lists needn't outlive the call.
 */
#include "motifs/Frame.h"

namespace art {

void addFrames(Catalogue& catalogue, const std::string& prefix, const std::vector<int>& numbers,
               const std::function<Picture(Frame)>& draw) {
    if (numbers.empty()) catalogue.add(prefix, [draw] { return draw({}); });
    const int count = static_cast<int>(numbers.size());
    // The name takes the listed number but the frame takes its place in the list: {4, 7} gives
    // frames 0 and 1 of 2.
    for (int index = 0; index < count; ++index)
        catalogue.add(prefix + std::to_string(numbers[index]), [=] { return draw({index, count}); });
}

void addEffects(Catalogue& catalogue, const std::vector<Effect>& effects) {
    for (const Effect& effect : effects)
        addFrames(catalogue, effect.prefix, effect.numbers, [effect](Frame frame) {
            Canvas canvas(effect.area);
            effect.paint(canvas, frame);
            // With an offset of (10, -20), what was painted at (0, 0) moves to (-10, 20), which
            // cancels the offset.
            return canvas.picture().shifted(-effect.offset);
        });
}

}  // namespace art
