/*
 * Puts pictures on dinosaurs and takes them off again. A constant table describes each kind; put()
 * takes a marker from the pool, setup() gives it the kind's look and lists it in the kind's
 * holder, and update() keeps it on its target until the kind's end comes. The holders are the
 * shared state: takeOff() and takeAllOff() search them, and removed() strikes the marker out of
 * its own.
 */
#include "effect_dinoskill/Marker.h"

#include "core/Pictures.h"
#include "effect_dinoskill/MarkerHeights.h"
#include "net/Functions.h"
#include "net/Pool.h"

namespace {

using enum MarkerKind::End;

constexpr int layersAboveTarget = 3;

// The three poisons share a name, pictures and a holder. takeOff() tells them apart by the address
// of their kind, so one can be lifted while the others stay.
MarkerKind poison(double offset) {
    return {.name = "Effect_poisonslowmotion",
            .frames = FrameList::picked("effect_poisonous_", {1, 2, 4, 6}),
            .offset = offset,
            .holder = &SharedLists::poison_holder};
}

}  // namespace

const PoisonMarkers Effect_poisonslowmotion{.freeze = poison(-20), .leech = poison(-30), .slowpoison = poison(-30)};

const MarkerKind Effect_pusing{
    .name = "Effect_pusing", .frames = FrameList::picked("effect_dizzy_", {1, 4, 6}), .rate = 10, .end = afterCount};

// No end is given here, so the marker stays until takeOff() or takeAllOff() removes it.
const MarkerKind Effect_es{.name = "Effect_es",
                           .frames = FrameList::picked("effect_ice_", {1, 3, 4, 5}),
                           .offset = markerHeights::ice,
                           .sound = &Sounds::ice_sfx};

const MarkerKind Effect_wildroot{.name = "Effect_wildroot",
                                 .frames = FrameList::picked("effect_wild_root_", {1, 3, 5, 6}),
                                 .offset = markerHeights::wildRoot};

const MarkerKind Effect_asapbusuk{.name = "Effect_asapbusuk",
                                  .frames = FrameList::picked("effect_stink_", {1, 3, 5, 6}),
                                  .offset = markerHeights::rottenSmoke};

// It has a count of its own, so a second net holds the dinosaur for longer than the picture lasts.
const MarkerKind Effect_active2{.name = "active_skills::Effect_active2",
                                .frames = FrameList::numbered("effect_net_", 1, 3),
                                .rate = 10,
                                .offset = markerHeights::net,
                                .end = afterCount,
                                .repeat = false,
                                .follows = false};

const MarkerKind Effect_active4{.name = "active_skills::Effect_active4",
                                .frames = FrameList::picked("effect_hypnotize_", {1, 3, 4, 6}),
                                .offset = markerHeights::pushBack};

const MarkerKind Effect_ledakan{.name = "Effect_ledakan",
                                .frames = FrameList::numbered("effect_explode_", 1, 8),
                                .rate = 10,
                                .offset = markerHeights::blast,
                                .end = atLastPicture};

// The six pictures end at index 5. This kind has a holder to itself, so an empty holder means that
// no beam is left and the hum can stop.
const MarkerKind Effect_sinarsuntower{.name = "Effect_sinarsuntower",
                                      .frames = FrameList::numbered("effect_sun_tower_", 0, 5),
                                      .rate = 10,
                                      .offset = markerHeights::sunBeam,
                                      .end = atLastPicture,
                                      .holder = &SharedLists::sinar_holder,
                                      .alpha = 0.2,
                                      .hum = &Sounds::sun_tower_sfx};

// It is built without pictures, since each life in the pool may show another kind.
Marker::Marker(SceneNode& node) : EntityComponent(node), img(addPicture(graphic, Assets.textures_other, {})) {
    onPool = true;
}

void Marker::put(const MarkerKind& kind, const EntityComponent& target, int count, double lift) {
    // A dinosaur that has left at a gate still runs the rest of its update.
    if (!target.inWorld()) return;
    // The kind and target must be set before the marker joins the world, because update() reads
    // both without a check.
    auto& marker = Pool.create<Marker>();
    marker.setup(kind, target, count, lift);
    Functions.world->add(marker);
}

// Only the first match goes, which is the one put on earliest, since setup() appends to the list.
void Marker::takeOff(const MarkerKind& kind, const EntityComponent& target) {
    const std::vector<Marker*>& holder = Gamevars.*kind.holder;
    const auto found = std::ranges::find_if(
        holder, [&](const Marker* marker) { return marker->kind == &kind && marker->target == &target; });
    if (found != holder.end()) Functions.world->remove(**found);
}

void Marker::takeAllOff(const EntityComponent& target) {
    for (const auto* holder : {&Gamevars.poison_holder, &Gamevars.effect_holder, &Gamevars.sinar_holder}) {
        // From the back, since a marker leaves the list as it leaves the world.
        for (std::size_t index = holder->size(); index-- > 0;) {
            // Erasing an entry moves only those behind it, which have been looked at already. An
            // empty list never gets here, as the index is tested before it is lowered.
            if (Marker& marker = *(*holder)[index]; marker.target == &target) Functions.world->remove(marker);
        }
    }
}

// The target is kept as a plain pointer and read in every running frame, so the marker has to come
// off before its target is gone.
void Marker::setup(const MarkerKind& newKind, const EntityComponent& newTarget, int frames, double lift) {
    kind = &newKind;
    target = &newTarget;
    count = frames;

    img.setFrames(kind->frames);
    // It may have been held by a pause in its last life.
    img.play();
    img.setFrameRate(kind->rate);
    img.repeat = kind->repeat;
    // The height goes into the picture, while the marker itself stands at the target's feet. Ice
    // with a lift of -10 is drawn at -15 - 10 = -25.
    img.transform.y = kind->offset + lift;
    img.transform.alpha = kind->alpha;

    // For a kind that doesn't follow, this is the only time its place is set.
    setPosition(target->position());
    keepAboveTarget();
    (Gamevars.*kind->holder).push_back(this);
    if (kind->sound) (Gamevars.*kind->sound).play();
}

void Marker::update() {
    EntityComponent::update();
    if (Gamevars.gamepause) {
        holdStill();
        return;
    }
    // Undoes the stop that holdStill() made during a pause.
    if (kind->end == atLastPicture) img.play();
    keepAboveTarget();
    if (kind->follows) setPosition(target->position());
    // The hum is shared by all the beams, so it is started only when silent. This also brings it
    // back after a pause.
    if (kind->hum && !(Gamevars.*kind->hum).playing()) (Gamevars.*kind->hum).loop();
    if (hasEnded()) Functions.world->remove(*this);
}

// The marker leaves the list before the test for empty, or the last beam would count itself and
// the hum would go on.
void Marker::removed() {
    std::vector<Marker*>& holder = Gamevars.*kind->holder;
    std::erase(holder, this);
    if (kind->hum && holder.empty()) (Gamevars.*kind->hum).stop();
}

// Whatever pauses the level, a window or a lesson, the hum is heard only while the beams burn in a running game. A
// picture whose last frame ends it holds still, as the dinosaur does, or it would begin again under the pause.
void Marker::holdStill() {
    if (kind->hum) (Gamevars.*kind->hum).stop();
    if (kind->end == atLastPicture) img.stop();
}

// Repeated in every running frame, because the target's layer may change: at layer 10 the marker
// lies at 13.
void Marker::keepAboveTarget() { setLayer(target->layer() + layersAboveTarget); }

// Call it once a frame, since it also counts down. A count of 3 ends in the third running update,
// and a count of 0 in the first. For eight pictures the last index is 7.
bool Marker::hasEnded() {
    if (kind->end == afterCount) return --count <= 0;
    return kind->end == atLastPicture && img.currentFrame() == kind->frames.size() - 1;
}
