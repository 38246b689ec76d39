/*
 * Ties the scene tree to the backend's surface: a draw event collects the visible nodes' quads for
 * the backend, and pointer events are turned into design pixels for the router. The camera's pose
 * serves both ways, so pictures are pressed where they are drawn. Handlers are connected under the
 * engine's address, by which the destructor disconnects them.
 */
#include "platform/SceneEngine.h"

#include <cmath>

Pose SceneCamera::pose() const {
    // Puts the field's centre on the screen's centre: a 100 by 100 field at (0, 0) on a 400 by 200
    // screen has scale 2, so its origin lands at (200 - 100, 100 - 100) = (100, 0).
    return {.origin = Point{screenWidth, screenHeight} * 0.5 - field.centre() * scale(),
            .xAxis = {scale(), 0},
            .yAxis = {0, scale()}};
}

Rect SceneCamera::view() const {
    const Point corner = pose().toScreen({field.x, field.y});
    return {corner.x, corner.y, field.width * scale(), field.height * scale()};
}

SceneEngine::SceneEngine(Backend& backend, const Rect& field)
    : camera{field, backend.surface.width, backend.surface.height}, backend(backend) {
    current = this;
    backend.surface.onDraw.connect(this, [this] { draw(); });
    listen(backend.surface.onPointerDown, &PointerRouter::press);
    listen(backend.surface.onPointerMove, &PointerRouter::move);
    listen(backend.surface.onPointerUp, &PointerRouter::release);
    backend.surface.onPointerCancel.connect(this, [this] { pointer.cancel(); });
}

SceneEngine::~SceneEngine() {
    DisplaySurface& surface = backend.surface;
    surface.onDraw.disconnect(this);
    surface.onPointerCancel.disconnect(this);
    for (auto* event : {&surface.onPointerDown, &surface.onPointerMove, &surface.onPointerUp}) event->disconnect(this);
    current = nullptr;
}

void SceneEngine::update() {
    root.update();
    ++frames;
    // The router must let go before the nodes are freed. Freeing waits until here because a
    // component may discard its own node during the walk.
    pointer.forget(discarded);
    discarded.childNodes.clear();
}

void SceneEngine::draw() {
    quads.clear();
    forEachVisible(camera.pose(), [this](const Renderable& renderable, const Pose& pose) {
        if (pose.colour.a > 0) renderable.draw(pose, quads);
    });
    backend.draw(quads, camera.view());
}

void SceneEngine::listen(HandlerList<Point>& event, void (PointerRouter::*route)(Point)) {
    event.connect(this, [this, route](Point device) {
        // Rounded finely, so that a whole design pixel stays whole at any scale.
        const auto rounded = [](double value) { return std::round(value * 1024) / 1024; };
        const Point design = camera.pose().toLocal(device);
        (pointer.*route)({rounded(design.x), rounded(design.y)});
    });
}
