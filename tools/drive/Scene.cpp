/*
 * Takes a snapshot of the visible nodes by walking the scene engine, sorting sprites with a
 * texture into pictures and non-empty labels into texts. Both lists keep the order of the walk,
 * which picture relies on to find the topmost match.
 */
#include "drive/Scene.h"

#include "platform/BitmapText.h"
#include "platform/ImageSprite.h"
#include "platform/SceneEngine.h"

namespace {

Scene::Item itemOf(const std::string& name, const Renderable& renderable, const Pose& pose) {
    // A turned pose has slanted edges, so the box is the smallest upright rectangle around all
    // four corners.
    const std::array<Point, 4> corners = pose.corners(renderable.bounds());
    const auto [left, right] = std::ranges::minmax(corners, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &Point::y);
    return {name, pose.origin, {left.x, top.y, right.x - left.x, bottom.y - top.y}};
}

}  // namespace

Scene Scene::capture() {
    Scene scene;
    SceneEngine::instance().forEachVisible({}, [&](const Renderable& renderable, const Pose& pose) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(&renderable); sprite && sprite->texture()) {
            scene.pictures.push_back(itemOf(sprite->texture()->name, renderable, pose));
        } else if (const auto* label = dynamic_cast<const BitmapText*>(&renderable); label && !label->text().empty()) {
            scene.texts.push_back(itemOf(label->text(), renderable, pose));
        }
    });
    return scene;
}

const Scene::Item* Scene::picture(std::string_view name) const {
    // Searches backwards, since later pictures are drawn over earlier ones. The pointer returned
    // is good only while this scene's list lives unchanged.
    const auto found = std::ranges::find(pictures.rbegin(), pictures.rend(), name, &Item::name);
    return found == pictures.rend() ? nullptr : &*found;
}
