#include "effect_dinoskill/Particle.h"
#include "support/Dinos.h"
#include "support/TestGame.h"

namespace {

// Where the first picture whose name starts so comes in the drawing order.
std::ptrdiff_t drawnAt(const std::vector<std::string>& order, std::string_view stem) {
    const auto found = std::ranges::find_if(order, [stem](const std::string& name) { return name.starts_with(stem); });
    if (found == order.end()) throw std::runtime_error("\"" + std::string(stem) + "\" does not show");
    return found - order.begin();
}

// Sparks show over the dinosaur that makes them, and the dust of a dash stays under its feet.
TEST(Particles, EachKindIsDrawnOnItsOwnSideOfItsDinosaur) {
    const struct {
        const char* name;
        Particle::Kind kind;
        bool inFront;
    } cases[] = {{"heal", Particle::Kind::heal, true},
                 {"blink", Particle::Kind::blink, true},
                 {"dust", Particle::Kind::smoke, false}};
    for (const auto& [name, kind, inFront] : cases) {
        SCOPED_TRACE(name);
        TestGame game(1);
        const Dino& dino = placeDummy({400, 300});
        game.frames();
        Particle::emit(kind, dino.position(), dino);
        // It takes its side in its first update, and is sorted by it in the next frame.
        game.frames(2);
        const std::vector<std::string> order = TestGame::pictures();
        const AnimatedSprite& body = dino.pictures.img;
        EXPECT_EQ(drawnAt(order, "particles_dino_") > drawnAt(order, body.frames()[body.currentFrame()]), inFront);
    }
}

}  // namespace
