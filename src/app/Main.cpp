#include "app/Main.h"

#include "app/World.h"
#include "core/Assets.h"
#include "core/Border.h"
#include "core/Intro.h"
#include "net/Functions.h"
#include "net/Input.h"
#include "net/Pool.h"

namespace {

void renew(auto&... globals) { ((std::destroy_at(&globals), std::construct_at(&globals)), ...); }

}  // namespace

Main::Main(Backend& backend) : backend(backend), engine(backend, field) {
    Gamevars.savegame = LocalStore::open(backend.storageFolder(), Progress::recordName);
    Assets.init_loadpage();

    backend.surface.onFrame.connect(this, [this] { frame(); });
    backend.lifecycle.onBackKey.connect(this, [] { Gamevars.back_pressed = true; });
    backend.lifecycle.onDeactivate.connect(this, [] {
        Functions.setVolume(0);
        Gamevars.gamepause = true;
    });
    // The sound comes back even if the player had muted it. The pause stays, for the player to end.
    backend.lifecycle.onActivate.connect(this, [] { Functions.setVolume(1); });
}

Main::~Main() {
    backend.surface.onFrame.disconnect(this);
    AppLifecycle& app = backend.lifecycle;
    for (auto* event : {&app.onBackKey, &app.onDeactivate, &app.onActivate}) event->disconnect(this);
    renew(Pool, Gamevars, Assets, Functions, Input);
}

void Main::frame() {
    // The border and every curtain are drawn from this atlas, so nothing starts without it.
    if (!started && Assets.textures_loadpage.ready()) start();
    engine.update();
}

void Main::start() {
    started = true;
    engine.root.makeChild<World>();
    Assets.init_intro();
    engine.root.makeChild<Intro>();
    engine.root.makeChild<Border>();
}
