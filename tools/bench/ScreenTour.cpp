#include "bench/ScreenTour.h"

#include "app/Main.h"
#include "bench/BareQuads.h"
#include "bench/Resident.h"
#include "core/Field.h"
#include "core/LevelRules.h"
#include "core/LoadPage.h"
#include "drive/HeadlessGame.h"
#include "menus/Button_stage.h"
#include "net/Sfx.h"
#include "platform/sdl/SdlBackend.h"

namespace {

using Clock = std::chrono::steady_clock;

// Each screen runs this long before the next change, so that whatever it starts is at work.
constexpr int framesOnEachScreen = 60;
constexpr GameMode screensBetweenLevels[] = {GameMode::levelselect, GameMode::shop, GameMode::library, GameMode::menu,
                                             GameMode::story};

// Every other change goes into a level, each level in turn.
class Guide {
public:
    Guide(ScreenTour& tour, int changes, AppLifecycle& app) : tour(tour), changesLeft(changes), app(app) {}

    void afterFrame() {
        timeBuild();
        if (!screenStands(Gamevars.gamemode) || ++framesHere < framesOnEachScreen) return;
        tour.residentAfterChange.push_back(residentNow());
        if (changesLeft-- == 0) return app.exit();
        changeScreen(nextScreen());
        framesHere = 0;
    }

private:
    void timeBuild() {
        if (Gamevars.loading && !curtainShut) curtainShut = Clock::now();
        if (Gamevars.loading || !curtainShut) return;
        const std::chrono::duration<double> taken = Clock::now() - *curtainShut;
        if (Gamevars.gamemode == GameMode::game) tour.levelBuilds.push_back({Gamevars.gamelevel, taken.count()});
        curtainShut.reset();
    }

    GameMode nextScreen() {
        ++changesMade;
        if (changesMade % 2 == 1) {
            // A chosen stage on the level select would write its own level each frame until the curtain shuts.
            for (Button_stage* stage : Gamevars.btn_stage_holder) stage->chosen = false;
            Gamevars.levelnow = levelCount;
            Gamevars.gamelevel = changesMade / 2 % levelCount + 1;
            return GameMode::game;
        }
        return screensBetweenLevels[changesMade / 2 % std::size(screensBetweenLevels)];
    }

    ScreenTour& tour;
    int changesLeft;
    AppLifecycle& app;
    int changesMade = 0;
    int framesHere = 0;
    std::optional<Clock::time_point> curtainShut;
};

}  // namespace

ScreenTour ScreenTour::take(int changes) {
    // The save goes to a folder of its own, and the sounds are mixed as on any machine, but heard nowhere.
    const TemporaryFolder home;
    setenv("XDG_DATA_HOME", home.path.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    // So that the peak is this game's alone, and not that of whatever ran before it in this process.
    forgetResidentPeak();

    ScreenTour tour;
    {
        SdlBackend backend("Bramblewick", field, embeddedSounds());
        tour.openGlRenderer = ::openGlRenderer();
        tour.audioDriver = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "none";
        const Main game(backend);
        Guide guide(tour, changes, backend.lifecycle);
        backend.surface.onFrame.connect(&guide, [&guide] { guide.afterFrame(); });
        backend.run();
        backend.surface.onFrame.disconnect(&guide);
        tour.peakResident = residentPeak();
    }
    return tour;
}
