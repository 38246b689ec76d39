#pragma once

#include <optional>

#include "app/Main.h"
#include "core/Gamevars.h"
#include "drive/Scene.h"
#include "drive/TemporaryFolder.h"
#include "platform/HeadlessBackend.h"

// "levelselect" for GameMode::levelselect, and so on.
std::string_view nameOf(GameMode mode);
std::optional<GameMode> gameModeNamed(std::string_view name);

// That screen is built and no curtain is left.
bool screenStands(GameMode mode);

// The folder of the running program, which holds the atlases.
std::filesystem::path programFolder();

struct GameOptions {
    // Where the progress is kept; a temporary folder if empty.
    std::filesystem::path saveFolder;
    std::uint64_t seed = 1;
    Point screenSize{1536, 1024};
};

// The real game without a window, at its first frame, and a finger to play it with. Only one can exist at a time.
class HeadlessGame {
public:
    explicit HeadlessGame(const GameOptions& options = {});

    void frames(int count = 1);
    // Runs frames until the condition holds, and tells whether it did within the limit.
    bool framesUntil(const std::function<bool()>& condition, int limit);
    // Runs frames until that screen is built and no curtain is left. Throws if that takes too long.
    void await(GameMode mode);

    // Events, with points in design pixels. They run no frame.
    void press(Point point) { backend.surface.onPointerDown.dispatch(toDevice(point)); }
    void move(Point point) { backend.surface.onPointerMove.dispatch(toDevice(point)); }
    void release(Point point) { backend.surface.onPointerUp.dispatch(toDevice(point)); }
    void back() { backend.lifecycle.onBackKey.dispatch(); }
    void deactivate() { backend.lifecycle.onDeactivate.dispatch(); }
    void activate() { backend.lifecycle.onActivate.dispatch(); }

    // A press, a frame, a release and a frame.
    void tap(Point point);

private:
    static Point toDevice(Point design) { return SceneEngine::instance().camera.pose().toScreen(design); }

    TemporaryFolder scratch;

public:
    HeadlessBackend backend;

private:
    Main game;
};
