#pragma once

#include <gmock/gmock.h>

#include "drive/HeadlessGame.h"
#include "net/Functions.h"

// A fresh game for a test. When it ends it fails the test if a picture or a glyph was missing.
class TestGame : public HeadlessGame {
public:
    // At its first frame.
    using HeadlessGame::HeadlessGame;
    // On a screen, with the given progress saved.
    explicit TestGame(GameMode mode, const Progress& progress = {});
    // In a level, with its tutorial closed, and with the given progress saved; that level is open in it.
    explicit TestGame(int level, const Progress& progress = {});
    ~TestGame();

    // Changes screen as the game's own buttons do, and waits for the curtain.
    void open(GameMode mode);
    void openLevel(int level);

    using HeadlessGame::tap;
    // Taps the middle of the topmost picture of that name. Throws if none shows.
    void tap(std::string_view picture) { tap(centreOf(picture)); }
    // The middle of the topmost picture of that name. Throws if none shows.
    static Point centreOf(std::string_view picture);

    static bool shows(std::string_view picture) { return Scene::capture().picture(picture) != nullptr; }
    static bool showsText(std::string_view text);
    // The names of the pictures and the texts that show, in drawing order.
    static std::vector<std::string> pictures();
    static std::vector<std::string> texts();
    // The embedded names of the sounds started since the last call.
    std::vector<std::string> sounds();

    // What the save file holds at this moment.
    Progress saved() const;

    template <class Kind>
    static std::vector<Kind*> all() {
        return Functions.world->classAll<Kind>();
    }
};

void PrintTo(Point point, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
