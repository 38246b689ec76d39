#include "drive/Hand.h"
#include "hud/Button_spawn.h"
#include "platform/sdl/SdlEvents.h"
#include "support/Looks.h"
#include "towers/Building.h"

namespace {

SDL_Event app(Uint32 type) { return {.type = type}; }
SDL_Event window(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }

// How the game leaves the screen while a control is held, and with what it is held. The window may have lost the focus,
// or more, before the press came.
struct Leaving {
    const char* name;
    bool touch;
    std::vector<SDL_Event> already, away, back;
};

const Leaving leavings[] = {
    {"PhoneCall",
     true,
     {},
     {app(SDL_APP_WILLENTERBACKGROUND), app(SDL_APP_DIDENTERBACKGROUND)},
     {app(SDL_APP_WILLENTERFOREGROUND), app(SDL_APP_DIDENTERFOREGROUND)}},
    {"AnotherWindow", false, {}, {window(SDL_WINDOWEVENT_FOCUS_LOST)}, {window(SDL_WINDOWEVENT_FOCUS_GAINED)}},
    {"Minimised", false, {}, {window(SDL_WINDOWEVENT_MINIMIZED)}, {window(SDL_WINDOWEVENT_RESTORED)}},
    {"UnfocusedThenMinimised",
     false,
     {window(SDL_WINDOWEVENT_FOCUS_LOST)},
     {window(SDL_WINDOWEVENT_MINIMIZED)},
     {window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_FOCUS_GAINED)}},
    {"UnfocusedThenPhoneCall",
     true,
     {window(SDL_WINDOWEVENT_FOCUS_LOST)},
     {app(SDL_APP_WILLENTERBACKGROUND), app(SDL_APP_DIDENTERBACKGROUND)},
     {app(SDL_APP_WILLENTERFOREGROUND), app(SDL_APP_DIDENTERFOREGROUND), window(SDL_WINDOWEVENT_FOCUS_GAINED)}},
    {"MinimisedThenPhoneCall",
     true,
     {window(SDL_WINDOWEVENT_MINIMIZED)},
     {app(SDL_APP_WILLENTERBACKGROUND), app(SDL_APP_DIDENTERBACKGROUND)},
     {app(SDL_APP_WILLENTERFOREGROUND), app(SDL_APP_DIDENTERFOREGROUND), window(SDL_WINDOWEVENT_RESTORED)}},
    {"PhoneCallThenUnfocused",
     true,
     {app(SDL_APP_WILLENTERBACKGROUND), app(SDL_APP_DIDENTERBACKGROUND)},
     {window(SDL_WINDOWEVENT_FOCUS_LOST)},
     {app(SDL_APP_WILLENTERFOREGROUND), app(SDL_APP_DIDENTERFOREGROUND), window(SDL_WINDOWEVENT_FOCUS_GAINED)}},
};

// When the machine reports the held finger or button as lifted. A phone may never report it.
enum class Lift { whileAway, afterComingBack, never };

// The headless game, reached by SDL's own events through the handler that the real window uses.
class Machine {
public:
    Machine(TestGame& game, const Leaving& leaving) : game(game), leaving(leaving) {}

    void down(Point at) { pointer(at, leaving.touch ? SDL_FINGERDOWN : SDL_MOUSEBUTTONDOWN); }
    void up(Point at) { pointer(at, leaving.touch ? SDL_FINGERUP : SDL_MOUSEBUTTONUP); }
    // With another finger than the one that held the control, so that the held one, lifted or not, is no excuse.
    void tap(Point at) {
        ++finger;
        down(at);
        game.frames();
        up(at);
        game.frames();
    }
    void beAway() { deliver(leaving.already); }
    void leave() { deliver(leaving.away); }
    void comeBack() { deliver(leaving.back); }

private:
    void deliver(const std::vector<SDL_Event>& delivered) {
        for (const SDL_Event& event : delivered) events.handle(event);
    }
    void pointer(Point design, Uint32 type) {
        const Point device = SceneEngine::instance().camera.pose().toScreen(design);
        const DisplaySurface& surface = game.backend.surface;
        SDL_Event event;
        if (leaving.touch) {
            event.tfinger = {.type = type,
                             .touchId = 1,
                             .fingerId = finger,
                             .x = static_cast<float>(device.x / surface.width),
                             .y = static_cast<float>(device.y / surface.height)};
        } else {
            event.button = {.type = type,
                            .button = SDL_BUTTON_LEFT,
                            .x = static_cast<int>(device.x),
                            .y = static_cast<int>(device.y)};
        }
        events.handle(event);
    }

    TestGame& game;
    const Leaving& leaving;
    SDL_FingerID finger = 0;
    // One window unit to a device pixel.
    SdlEvents events{game.backend.surface, game.backend.lifecycle, 1};
};

Tower_slot& firstSlot() { return *TestGame::all<Tower_slot>().front(); }
std::string coins() { return std::to_string(Gamevars.gamemoney) + " coins"; }

// A control held while the game leaves the screen, the tap that follows when it is back, and what they leave. The held
// control is then tapped again, as a player would, and acts.
struct HeldControl {
    const char* name;
    std::function<std::unique_ptr<TestGame>()> open;
    std::function<Point()> held, next;
    std::function<std::string()> measure;
    std::string afterNext;
    std::optional<std::string> afterAgain;
};

std::function<Point()> at(Point point) {
    return [point] { return point; };
}
std::function<Point()> pictured(std::string_view picture) {
    return [picture] { return TestGame::centreOf(picture); };
}
Point arrowHutButton() { return Hand::ringPoint(firstSlot(), TowerKey::arrow_hut); }

std::string coinsAndHut() {
    if (firstSlot().building) return coins() + ", a hut";
    return coins() + (TestGame::shows("box keterangan tower 115_105") ? ", its box" : ", nothing");
}
std::string wavesAndCoins() { return "wave " + std::to_string(Gamevars.buttonplay->changespawn) + ", " + coins(); }
std::string coinsAndCooldown() {
    return coins() + (Gamevars.attacked_active[Skill::lightning] ? ", cooling" : ", ready");
}
std::string pauseState() {
    return std::string(Gamevars.gamepause ? "paused" : "running") +
           (TestGame::shows("button_pause_1") ? ", pressed" : "");
}
std::string berriesAndLightning() {
    return std::to_string(Gamevars.berriesLeft()) + " berries, lightning " +
           std::to_string(Progress(Gamevars).upgradeskill1);
}
std::string screen() { return std::string(nameOf(Gamevars.gamemode)); }

std::unique_ptr<TestGame> levelWithArrowHutButton() {
    auto game = std::make_unique<TestGame>(4);
    Gamevars.gamemoney = 600;
    Hand(*game).openRingFor(firstSlot(), TowerKey::arrow_hut);
    return game;
}

std::unique_ptr<TestGame> levelWithBoxOfArrowHut() {
    auto game = levelWithArrowHutButton();
    game->tap(arrowHutButton());
    return game;
}

std::unique_ptr<TestGame> levelBetweenWaves() {
    auto game = std::make_unique<TestGame>(4);
    Gamevars.playerlife = 1000;
    Hand(*game).callWave();
    game->framesUntil([] { return !Gamevars.dino_engine; }, 5000);
    game->frames();
    return game;
}

std::unique_ptr<TestGame> levelWithRestoreBox() {
    auto game = std::make_unique<TestGame>(10);
    Hand hand(*game);
    hand.tapSkill(Skill::lightning);
    game->tap({300, 10});
    hand.tapSkill(Skill::lightning);
    Gamevars.gamemoney = 1500;
    return game;
}

std::unique_ptr<TestGame> lostLevel() {
    auto game = std::make_unique<TestGame>(4);
    Hand(*game).callWave();
    game->framesUntil([] { return TestGame::shows("button_try_again_2"); }, 10000);
    return game;
}

const auto resume = pictured("button_resume_2");

const HeldControl heldControls[] = {
    {"BuildButton", levelWithBoxOfArrowHut, arrowHutButton, resume, coinsAndHut, "600 coins, its box",
     "500 coins, a hut"},
    // Or the next touch would build without showing the box.
    {"BuildButtonFirstTouch", levelWithArrowHutButton, arrowHutButton, resume, coinsAndHut, "600 coins, nothing",
     "600 coins, its box"},
    {"CallWave", levelBetweenWaves, at({728, 472}), resume, wavesAndCoins, "wave 1, 600 coins", "wave 2, 642 coins"},
    {"SkillRestore", levelWithRestoreBox, pictured("add_coin7"), resume, coinsAndCooldown, "1500 coins, cooling",
     "500 coins, ready"},
    {"PauseButton", [] { return std::make_unique<TestGame>(4); }, at({92, 30}), resume, pauseState, "running",
     "paused"},
    // The tap on the lightning's icon only selects it.
    {"ShopBuy", [] { return std::make_unique<TestGame>(GameMode::shop, withBerries(30)); }, at({613, 444}),
     at({142, 427}), berriesAndLightning, "30 berries, lightning 0", "20 berries, lightning 250"},
    // The tap on QUIT is itself the press that must work as any other.
    {"TryAgainThenQuit", lostLevel, at({384, 325}), at({384, 375}), screen, "levelselect", std::nullopt},
};

void PrintTo(const HeldControl& control, std::ostream* out) { *out << control.name; }
void PrintTo(const Leaving& leaving, std::ostream* out) { *out << leaving.name; }

class LeavingMidPress : public testing::TestWithParam<std::tuple<HeldControl, Leaving, Lift>> {};

TEST_P(LeavingMidPress, CancelsThePressAndTheNextPressWorksAsAnyOther) {
    const auto& [control, leaving, lift] = GetParam();
    const std::unique_ptr<TestGame> game = control.open();
    const auto settle = [&] { game->frames(120); };
    Machine machine(*game, leaving);
    const Point held = control.held();

    // In the same frame, so that the held control takes the press and not the pause window that being away brings.
    machine.beAway();
    machine.down(held);
    game->frames();
    machine.leave();
    game->frames(30);
    if (lift == Lift::whileAway) machine.up(held);
    game->frames(30);
    machine.comeBack();
    game->frames();
    if (lift == Lift::afterComingBack) machine.up(held);
    game->frames();

    machine.tap(control.next());
    settle();
    EXPECT_EQ(control.measure(), control.afterNext);
    if (!control.afterAgain) return;
    machine.tap(held);
    settle();
    EXPECT_EQ(control.measure(), *control.afterAgain);
}

std::string caseName(const testing::TestParamInfo<LeavingMidPress::ParamType>& info) {
    static constexpr std::array lifts{"LiftedAway", "LiftedBack", "NeverLifted"};
    const auto& [control, leaving, lift] = info.param;
    return std::string(control.name) + leaving.name + lifts[static_cast<int>(lift)];
}

INSTANTIATE_TEST_SUITE_P(Controls, LeavingMidPress,
                         testing::Combine(testing::ValuesIn(heldControls), testing::ValuesIn(leavings),
                                          testing::Values(Lift::whileAway, Lift::afterComingBack, Lift::never)),
                         caseName);

}  // namespace
