#pragma once

#include <algorithm>

#include "platform/BitmapText.h"
#include "support/TestGame.h"

// The transform of the topmost picture of that name, for what a Scene leaves out: opacity, tint and scale.
inline const NodeTransform& transformOf(std::string_view picture) {
    const NodeTransform* found = nullptr;
    SceneEngine::instance().forEachVisible({}, [&](const Renderable& shown, const Pose&) {
        const auto* sprite = dynamic_cast<const AnimatedSprite*>(&shown);
        if (sprite && sprite->frames().size() > 0 && sprite->frames()[sprite->currentFrame()] == picture) {
            found = &sprite->transform;
        }
    });
    if (!found) throw std::runtime_error("\"" + std::string(picture) + "\" does not show");
    return *found;
}

// The transform of the topmost text that reads so.
inline const NodeTransform& transformOfText(std::string_view text) {
    const NodeTransform* found = nullptr;
    SceneEngine::instance().forEachVisible({}, [&](const Renderable& shown, const Pose&) {
        const auto* label = dynamic_cast<const BitmapText*>(&shown);
        if (label && label->text() == text) found = &label->transform;
    });
    if (!found) throw std::runtime_error("\"" + std::string(text) + "\" does not show");
    return *found;
}

// Where the pictures of that name stand, in drawing order.
inline std::vector<Point> placesOf(std::string_view picture) {
    std::vector<Point> places;
    for (const Scene::Item& item : Scene::capture().pictures) {
        if (item.name == picture) places.push_back(item.at);
    }
    return places;
}

// A player who has won the first levels and has this many berries from them.
inline Progress withBerries(int berries) {
    Progress progress;
    for (; berries > 0; berries -= Progress::bestRating) {
        progress.rating(progress.levelnow++) = std::min(berries, Progress::bestRating);
    }
    return progress;
}
