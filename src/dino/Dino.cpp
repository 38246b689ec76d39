#include "dino/Dino.h"

#include "data/LevelFile.h"
#include "dino/Defender.h"
#include "dino/HitResolution.h"
#include "effect_dinoskill/FloatingNumber.h"
#include "effect_dinoskill/Marker.h"
#include "effect_dinoskill/Particle.h"
#include "net/Functions.h"
#include "net/Pool.h"

namespace {

constexpr int eggFrames = 120;
constexpr int dyingFrames = 60;
constexpr int scareFrames = 30;
constexpr double scareHaste = 0.4;
constexpr double healedPoints = 300;

// Every tower chooses again, whichever dinosaur it was aiming at.
void releaseTargets() {
    for (Defender* defender : Gamevars.tower_holder) defender->dropTarget();
}

}  // namespace

Dino::Dino(SceneNode& node, SpeciesKey key)
    : EntityComponent(node),
      species(Species::of(key)),
      look(SpeciesLook::of(key)),
      flying(species.is(Species::flyer)),
      pictures(graphic, look, flying) {
    onPool = true;
    setHitbox(look.width, look.height, look.width / 2, look.height);
}

void Dino::setup(const DinoStart& start) {
    reset();
    dinoline = start.line;
    currentPoint = start.point;
    loadPath();
    setPosition(start.at.value_or(target()));
    eggcount = start.egg ? eggFrames : 0;
    pictures.showEgg(start.egg);
    resetSkill();
    announce();
}

void Dino::reset() {
    static_cast<HitRequests&>(*this) = {};
    static_cast<Statuses&>(*this) = {};
    static_cast<HitMemory&>(*this) = {};
    setType(EntityType::pool);
    livepoint = totallivepoint = species.hitPoints;
    armorpoint = totalarmorpoint;
    speed = awalspeed = species.speed;
    total_move = 0;
    onDie = false;
    countDie = dyingFrames;
    pictures.reset();
}

void Dino::loadPath() {
    path = Gamevars.loadpath->path(dinoline);
    total_distance = 0;
    for (std::size_t point = 1; point < path.size(); ++point) {
        total_distance += Functions.distance(path[point - 1], path[point]);
    }
}

// A boss brings its music, and a species met for the first time opens its page in the library.
void Dino::announce() const {
    if (species.is(Species::boss)) {
        Gamevars.bgm_play.stop();
        Gamevars.boss_bgm.loop();
    }
    const bool hasPage = species.key != SpeciesKey::babybrachiosaurus;
    if (hasPage && !Gamevars.spawn_dino[species.key]) {
        Gamevars.spawn_dino[species.key] = Gamevars.info_dino[species.key] = true;
        Gamevars.save();
    }
}

void Dino::heal(double points) { livepoint = std::min(livepoint + points, totallivepoint); }

void Dino::update() {
    EntityComponent::update();
    if (eggcount > 0) {
        incubate();
    } else if (Gamevars.gamepause) {
        pictures.img.stop();
    } else {
        step();
        pictures.img.play();
    }
}

void Dino::removed() {
    std::erase(Gamevars.dino_holder, this);
    // The index is refilled only when the next frame begins, and a tower or a shot that searches later in this one
    // would find it where it stood: at a gate, as the one with the least path left.
    Gamevars.quadtree.remove(*this);
    // Left behind, they would follow the next dinosaur that this object becomes.
    Marker::takeAllOff(*this);
}

std::string Dino::getClassName() const { return "dino::Dino_" + std::string(speciesKeyNames[species.key]); }

// An egg hatches on time even in a pause. Requests wait until it has.
void Dino::incubate() {
    setLayer(y);
    const bool hatched = --eggcount == 0;
    setType(hatched ? EntityType::walking : EntityType::egg);
    pictures.showEgg(!hatched);
}

// The type is set last, so the whole step sees that of the frame before.
void Dino::step() {
    countProgress();
    livepoint = std::max(livepoint, 0.0);
    pictures.showHealth(livepoint / totallivepoint);
    if (livepoint > 0) {
        live();
    } else {
        die();
    }
    layering();
    check_gate();
    HitResolution(*this).run();
    updateType();
}

void Dino::countProgress() {
    if (!moveback) {
        total_move += speed;
    } else if (total_move >= speed) {
        total_move -= speed;
    }
}

void Dino::live() {
    moving();
    direction();

    const bool relentless = species.is(Species::relentless);
    if (!relentless && held()) return;
    if (type() != EntityType::outside) dinoSkill();
    if (relentless) return;
    takeScare();
    takeHeal();
}

// A freezing pile that finds it beyond its range takes the ice off, even while another pile holds it and has asked
// for the ice again, which the end of this update puts back. So the ice that it wore in its last update still holds
// its skill while a pile asks for it, as it holds its speed and its marker.
bool Dino::held() const { return underCrowdControl() || (have_ice && attackedpasif1); }

void Dino::takeScare() {
    if (std::exchange(attackeddino1, false) && !getscary) getscary.start(scareFrames);
    if (getscary) speed = getscary.runsOut() ? awalspeed : awalspeed + scareHaste;
}

void Dino::takeHeal() {
    if (!std::exchange(attackeddino2, false)) return;
    heal(healedPoints);
    for (const double aside : {-6, -3, 0, 3, 6}) Particle::emit(Particle::Kind::heal, {x + aside, y}, *this);
}

void Dino::die() {
    if (!onDie) startDying();
    pictures.fadeShadow();
    speed = 0;
    if (--countDie == 0) Functions.world->remove(*this);
}

void Dino::startDying() {
    onDie = true;
    (Gamevars.*species.deathCry).play();
    if (flying) y += Species::flightHeight;
    abandonSkill();
    endAtDeath();
    setType(EntityType::armydie);
    Gamevars.quadtree.remove(*this);

    Gamevars.gamemoney += species.reward;
    auto& reward = Pool.create<MoneyText>();
    reward.init(position(), species.reward);
    Functions.world->add(reward);

    pictures.startDying();
    releaseTargets();
}

// A flyer sorts with the walkers under it. Beyond the field a dinosaur keeps its last layer.
void Dino::layering() {
    if (type() == EntityType::walking || type() == EntityType::armydie) setLayer(y);
    if (type() == EntityType::flying) setLayer(y + Species::flightHeight);
}

// Even a dying dinosaur costs a life.
void Dino::check_gate() {
    if (!inWorld() || !collide(EntityType::gate, x, y)) return;
    --Gamevars.playerlife;
    Functions.world->remove(*this);
    releaseTargets();
}

void Dino::updateType() {
    if (onDie) return;
    const EntityType inside = flying ? EntityType::flying : EntityType::walking;
    setType(onField() ? inside : EntityType::outside);
}

bool Dino::onField() const { return x >= field.x && x <= field.right() && y >= field.y && y <= field.bottom(); }

// The path gives the corners of tiles, and a dinosaur goes through their middles.
Point Dino::target() const {
    constexpr double halfTile = LevelFile::tileSize / 2.0;
    return path[currentPoint] + Point{halfTile, flying ? halfTile - Species::flightHeight : halfTile};
}

// Turning to the next point takes a frame of its own.
void Dino::moving() {
    if (position() != target()) {
        stepTowards(target(), speed);
    } else if (currentPoint + 1 < std::ssize(path)) {
        currentPoint = moveback ? std::max(currentPoint - 1, 0) : currentPoint + 1;
    }
}

// A step never passes the point, so arriving can be tested exactly.
void Dino::stepTowards(Point point, double length) {
    const double distance = Functions.distance(position(), point);
    if (distance <= length) return setPosition(point);
    x += (point.x - x) / distance * length;
    y += (point.y - y) / distance * length;
}

std::optional<Facing> Dino::heading() const {
    const Point ahead = (target() - position()) * (moveback ? -1 : 1);
    if (ahead.y != 0) return ahead.y > 0 ? Facing::down : Facing::up;
    if (ahead.x != 0) return ahead.x > 0 ? Facing::right : Facing::left;
    return std::nullopt;
}

void Dino::direction() {
    if (const auto facing = heading()) pictures.face(*facing, gait());
}
