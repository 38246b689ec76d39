/*
 * Starts the game on the SDL back end and turns a standard exception into a message and a failing
 * exit code.
 */
#include <random>

#include "app/Main.h"
#include "core/Field.h"
#include "net/Sfx.h"
#include "platform/Random.h"
#include "platform/sdl/SdlBackend.h"

int main(int /*argc*/, char* /*argv*/[]) {
    const char* const title = "Bramblewick";
    try {
        seedRandom(std::random_device()());
        SdlBackend backend(title, field, embeddedSounds());
        // Declared after the back end, so it is destroyed first, while the events that it
        // disconnects from still exist.
        const Main game(backend);
        backend.run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        SdlBackend::tellFatalError(title, error.what());
        return EXIT_FAILURE;
    }
}
