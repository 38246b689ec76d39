// The game without a window, steered from standard input: one command a line, each answered with one line.
//
//   frames N                           runs N frames
//   press X Y, move X Y, release X Y   one pointer event, in design pixels
//   tap X Y                            press, one frame, release, one frame
//   back, deactivate, activate         that event
//   await MODE                         runs frames until that screen is built and no curtain is left
//   shot FILE                          writes the screen as a PNG
//   scene                              what is on screen, and the sounds started since the last `scene`, as JSON

#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/HeadlessGame.h"
#include "platform/sdl/OffscreenCanvas.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* usage = "usage: drive [--save DIR] [--seed N] [--size 1536x1024]";

// Reads all that is left of the words into the values.
void readAll(std::istream& words, const std::string& complaint, auto&... values) {
    std::string extra;
    // The fold reads the values in turn, and the second test refuses a word left over: "tap 3 4 5"
    // fails for its 5. With no values to read, only the leftover test matters.
    if (!(words >> ... >> values) || words >> extra) throw std::runtime_error(complaint);
}

GameOptions optionsFrom(std::span<char*> arguments) {
    GameOptions options;
    // Options come as name and value, so an even count guarantees that arguments[index + 1]
    // exists.
    if (arguments.size() % 2 != 0) throw std::runtime_error(usage);
    for (std::size_t index = 0; index < arguments.size(); index += 2) {
        const std::string_view option = arguments[index];
        std::istringstream value(arguments[index + 1]);
        if (option == "--save") {
            // The whole argument is taken, not its first word, so a path with spaces survives.
            options.saveFolder = std::filesystem::absolute(value.str());
        } else if (option == "--seed") {
            readAll(value, usage, options.seed);
        } else if (option == "--size") {
            int width = 0;
            int height = 0;
            char times = 0;
            // For "1536x1024" the first number stops at the x, the char takes the x, and the
            // second number takes the rest.
            readAll(value, usage, width, times, height);
            if (times != 'x' || width < 1 || height < 1) throw std::runtime_error(usage);
            options.screenSize = {1.0 * width, 1.0 * height};
        } else {
            throw std::runtime_error(usage);
        }
    }
    return options;
}

Json toJson(double value) {
    // Keeps three decimals and writes whole results as integers: 12.3456 becomes 12.346 and
    // 12.0001 becomes 12.
    const double rounded = std::round(value * 1000) / 1000;
    return rounded == std::trunc(rounded) ? Json(static_cast<std::int64_t>(rounded)) : Json(rounded);
}

Json toJson(const std::vector<Scene::Item>& items, const char* nameKey) {
    Json list = Json::array();
    for (const auto& [name, at, box] : items) {
        list.push_back({{nameKey, name},
                        {"x", toJson(at.x)},
                        {"y", toJson(at.y)},
                        {"box", {toJson(box.x), toJson(box.y), toJson(box.right()), toJson(box.bottom())}}});
    }
    return list;
}

class Driver {
public:
    explicit Driver(const GameOptions& options) : game(options) {}

    // The reply starts as "ok" and only scene replaces it. The backend's faults are looked at
    // after the command, so a command that itself succeeded still throws if the game reported one.
    std::string answer(const std::string& line) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        reply = "ok";
        run(command, words);
        if (!game.backend.faults.empty()) throw std::runtime_error(*game.backend.faults.begin());
        return reply;
    }

    bool exited() const { return game.backend.lifecycle.exiting; }

private:
    void run(const std::string& command, std::istream& words) {
        using Game = HeadlessGame;
        // Commands are grouped by the signature of their handler, so that the parsing of arguments
        // is shared: two numbers for a pointer command, nothing for an event. The handlers in the
        // last table read their own words.
        static const std::map<std::string, void (Game::*)(Point)> pointerCommands{
            {"press", &Game::press}, {"move", &Game::move}, {"release", &Game::release}, {"tap", &Game::tap}};
        static const std::map<std::string, void (Game::*)()> eventCommands{
            {"back", &Game::back}, {"deactivate", &Game::deactivate}, {"activate", &Game::activate}};
        static const std::map<std::string, void (Driver::*)(std::istream&)> otherCommands{
            {"frames", &Driver::frames}, {"await", &Driver::await}, {"shot", &Driver::shot}, {"scene", &Driver::scene}};

        if (pointerCommands.contains(command)) {
            Point point;
            readAll(words, command + " takes X and Y", point.x, point.y);
            (game.*pointerCommands.at(command))(point);
        } else if (eventCommands.contains(command)) {
            readAll(words, command + " takes nothing");
            (game.*eventCommands.at(command))();
        } else if (otherCommands.contains(command)) {
            (this->*otherCommands.at(command))(words);
        } else {
            throw std::runtime_error("no such command: " + command);
        }
    }

    void frames(std::istream& words) {
        int count = 0;
        readAll(words, "frames takes a count", count);
        if (count < 0) throw std::runtime_error("frames takes a count");
        game.frames(count);
    }

    void await(std::istream& words) {
        std::string name;
        readAll(words, "await takes a screen", name);
        const std::optional<GameMode> mode = gameModeNamed(name);
        if (!mode) throw std::runtime_error("no such screen: " + name);
        game.await(*mode);
    }

    void shot(std::istream& words) {
        std::string file;
        // Takes the rest of the line, so the file name may hold spaces; ws drops the gap after the
        // command.
        if (!std::getline(words >> std::ws, file)) throw std::runtime_error("shot takes a file");
        // Made at the first shot and kept for later ones.
        if (!canvas) canvas.emplace(game.backend);
        canvas->writePng(file);
    }

    void scene(std::istream& words) {
        readAll(words, "scene takes nothing");
        const Scene shown = Scene::capture();
        // Exchanging the sounds for an empty list makes each scene report only those started since
        // the one before. dump without an indent keeps the answer on one line, as the protocol
        // needs.
        reply = Json{{"frame", SceneEngine::instance().frame()},
                     {"mode", nameOf(Gamevars.gamemode)},
                     {"pictures", toJson(shown.pictures, "name")},
                     {"texts", toJson(shown.texts, "text")},
                     {"sounds", std::exchange(game.backend.soundsStarted, {})}}
                    .dump();
    }

    HeadlessGame game;
    // Declared after game, so it is destroyed before the backend it was made from.
    std::optional<OffscreenCanvas> canvas;
    std::string reply;
};

}  // namespace

int main(int argc, char* argv[]) {
    try {
        Driver driver(optionsFrom({argv + 1, argv + argc}));
        // The exit is tested before the read, so a command that makes the game quit ends the
        // program without waiting for more input.
        for (std::string line; !driver.exited() && std::getline(std::cin, line);) {
            // Blank lines get no answer. endl flushes, so a program at the other end of a pipe can
            // read each answer before it sends the next command.
            if (line.find_first_not_of(" \t\r") != std::string::npos) std::cout << driver.answer(line) << std::endl;
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // A failure, be it a bad option or a fault in the game, is answered on standard output and
        // ends the run; no later command is read.
        std::cout << "error: " << error.what() << std::endl;
        return EXIT_FAILURE;
    }
}
