#include <gmock/gmock.h>

#include "platform/sdl/SdlEvents.h"

namespace {

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
    return {.tfinger = {.type = type, .touchId = device, .fingerId = id, .x = x, .y = y}};
}
SDL_Event mouse(Uint32 type, Uint8 button, int x, int y, Uint32 device = 0) {
    return {.button = {.type = type, .which = device, .button = button, .x = x, .y = y}};
}
SDL_Event motion(int x, int y, Uint32 device) {
    return {.motion = {.type = SDL_MOUSEMOTION, .which = device, .x = x, .y = y}};
}
SDL_Event key(SDL_Keycode code, Uint8 repeat = 0) {
    return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}};
}
SDL_Event window(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }
SDL_Event app(Uint32 type) { return {.type = type}; }

// What the game hears of the events, on a screen of 2000 x 1000 device pixels at twice the window's own units.
std::string heard(const std::vector<SDL_Event>& delivered) {
    DisplaySurface surface{.width = 2000, .height = 1000};
    AppLifecycle lifecycle;
    std::ostringstream log;
    const auto pointer = [&](const char* name) {
        return [&log, name](Point at) { log << name << ' ' << at.x << ',' << at.y << "; "; };
    };
    surface.onPointerDown.connect(&log, pointer("down"));
    surface.onPointerMove.connect(&log, pointer("move"));
    surface.onPointerUp.connect(&log, pointer("up"));
    surface.onPointerCancel.connect(&log, [&] { log << "cancel; "; });
    lifecycle.onBackKey.connect(&log, [&] { log << "back; "; });
    lifecycle.onActivate.connect(&log, [&] { log << "activate; "; });
    lifecycle.onDeactivate.connect(&log, [&] { log << "deactivate; "; });

    SdlEvents events(surface, lifecycle, 2);
    for (const SDL_Event& event : delivered) events.handle(event);
    if (lifecycle.exiting) log << "exit; ";
    return log.str();
}

TEST(SdlEvents, OneTouchOrLeftClickIsExactlyOnePress) {
    // A phone sends every touch a second time as a mouse, and a desktop may send a click as a touch.
    EXPECT_EQ(heard({mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 500, 250, SDL_TOUCH_MOUSEID),
                     finger(SDL_FINGERDOWN, 0, 0.5, 0.5), motion(250, 250, SDL_TOUCH_MOUSEID),
                     finger(SDL_FINGERMOTION, 0, 0.25, 0.5),
                     mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 250, 250, SDL_TOUCH_MOUSEID),
                     finger(SDL_FINGERUP, 0, 0.25, 0.5)}),
              "down 1000,500; move 500,500; up 500,500; ");
    EXPECT_EQ(
        heard({mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1), finger(SDL_FINGERDOWN, 0, 0, 0, SDL_MOUSE_TOUCHID),
               mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 1, 1),
               mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20)}),
        "down 20,40; up 20,40; ");
}

TEST(SdlEvents, ASecondFingerIsIgnoredUnlessTheFirstWasLost) {
    EXPECT_EQ(heard({finger(SDL_FINGERDOWN, 1, 0, 0), finger(SDL_FINGERDOWN, 2, 1, 1), finger(SDL_FINGERUP, 1, 0, 0),
                     finger(SDL_FINGERMOTION, 2, 1, 1), finger(SDL_FINGERUP, 2, 1, 1)}),
              "down 0,0; up 0,0; ");
    // The press that the background cut off is called off, and its lift, wherever it comes, is not heard.
    EXPECT_EQ(heard({finger(SDL_FINGERDOWN, 1, 0, 0), app(SDL_APP_WILLENTERBACKGROUND), finger(SDL_FINGERUP, 1, 0, 0),
                     app(SDL_APP_DIDENTERFOREGROUND), finger(SDL_FINGERUP, 1, 0, 0), finger(SDL_FINGERDOWN, 2, 1, 1)}),
              "down 0,0; cancel; deactivate; activate; down 2000,1000; ");
    EXPECT_EQ(heard({mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), window(SDL_WINDOWEVENT_FOCUS_LOST),
                     window(SDL_WINDOWEVENT_FOCUS_GAINED), mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20)}),
              "down 20,40; cancel; deactivate; activate; ");
    // Also a press taken once the window had lost the focus is called off by the next way of leaving, and its finger,
    // never seen to lift, keeps no other finger or the mouse out.
    EXPECT_EQ(
        heard({window(SDL_WINDOWEVENT_FOCUS_LOST), finger(SDL_FINGERDOWN, 1, 0, 0), window(SDL_WINDOWEVENT_MINIMIZED),
               window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_FOCUS_GAINED),
               mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20)}),
        "deactivate; down 0,0; cancel; activate; down 20,40; up 20,40; ");
    // Coming back is no leaving: the click that brings the focus back counts.
    EXPECT_EQ(heard({window(SDL_WINDOWEVENT_FOCUS_LOST), mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20),
                     window(SDL_WINDOWEVENT_FOCUS_GAINED), mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20)}),
              "deactivate; down 20,40; activate; up 20,40; ");
}

TEST(SdlEvents, TheBackKeyAndEscapeCountOnceAPress) {
    EXPECT_EQ(heard({key(SDLK_AC_BACK), key(SDLK_AC_BACK, 1), key(SDLK_ESCAPE), key(SDLK_ESCAPE, 1), key(SDLK_SPACE)}),
              "back; back; ");
}

TEST(SdlEvents, LeavingAndComingBackAreEachToldOnce) {
    // As a phone tells it, after the focus that every new window gets.
    EXPECT_EQ(heard({window(SDL_WINDOWEVENT_FOCUS_GAINED), window(SDL_WINDOWEVENT_FOCUS_LOST),
                     window(SDL_WINDOWEVENT_MINIMIZED), app(SDL_APP_WILLENTERBACKGROUND),
                     app(SDL_APP_DIDENTERBACKGROUND), app(SDL_APP_WILLENTERFOREGROUND), app(SDL_APP_DIDENTERFOREGROUND),
                     window(SDL_WINDOWEVENT_FOCUS_GAINED), window(SDL_WINDOWEVENT_RESTORED)}),
              "deactivate; activate; ");
    EXPECT_EQ(heard({window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_CLOSE)}), "deactivate; exit; ");
    EXPECT_EQ(heard({app(SDL_QUIT)}), "exit; ");
    EXPECT_EQ(heard({app(SDL_APP_TERMINATING)}), "exit; ");
}

TEST(SdlEvents, APhoneInTheBackgroundIsNotDrawnOn) {
    DisplaySurface surface;
    AppLifecycle lifecycle;
    SdlEvents events(surface, lifecycle, 1);
    events.handle(window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(events.inBackground());
    events.handle(app(SDL_APP_WILLENTERBACKGROUND));
    EXPECT_TRUE(events.inBackground());
    events.handle(app(SDL_APP_DIDENTERFOREGROUND));
    EXPECT_FALSE(events.inBackground());
}

}  // namespace
