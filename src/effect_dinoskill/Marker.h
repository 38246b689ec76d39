#pragma once

#include "core/Gamevars.h"
#include "net/EntityComponent.h"

struct MarkerKind {
    enum class End { whenTakenOff, afterCount, atLastPicture };

    // The kind key of its markers.
    const char* name = "Marker";
    FrameList frames;
    int rate = 5;
    // The picture's y, from the dinosaur's feet.
    double offset = 0;
    End end = End::whenTakenOff;
    std::vector<Marker*> SharedLists::*holder = &SharedLists::effect_holder;
    double alpha = 1;
    bool repeat = true;
    // Otherwise it stays where it was made.
    bool follows = true;
    // Played when it appears, and looped while any marker of its holder is left and the level runs.
    Sfx Sounds::*sound = nullptr;
    Sfx Sounds::*hum = nullptr;
};

// One for each of the three poisons.
struct PoisonMarkers {
    MarkerKind freeze, leech, slowpoison;
};
extern const PoisonMarkers Effect_poisonslowmotion;
// The stars of a stun, the ice, the root and the rotten smoke.
extern const MarkerKind Effect_pusing, Effect_es, Effect_wildroot, Effect_asapbusuk;
// The net, and the swirl of a push back.
extern const MarkerKind Effect_active2, Effect_active4;
// The TNT's blast and the sun's beam.
extern const MarkerKind Effect_ledakan, Effect_sinarsuntower;

// A picture on a dinosaur that shows what holds it or has hit it. It never acts on the dinosaur.
class Marker final : public EntityComponent {
public:
    explicit Marker(SceneNode& node);

    // `count` is the life of a kind that ends after a count, and `lift` is added to the kind's offset.
    static void put(const MarkerKind& kind, const EntityComponent& target, int count = 0, double lift = 0);
    // Removes the target's marker of that kind, if it has one.
    static void takeOff(const MarkerKind& kind, const EntityComponent& target);
    static void takeAllOff(const EntityComponent& target);

    void update() override;
    void removed() override;
    std::string getClassName() const override { return kind ? kind->name : "Marker"; }

private:
    void setup(const MarkerKind& newKind, const EntityComponent& newTarget, int frames, double lift);
    void holdStill();
    void keepAboveTarget();
    bool hasEnded();

    AnimatedSprite& img;
    const MarkerKind* kind = nullptr;
    const EntityComponent* target = nullptr;
    int count = 0;
};
