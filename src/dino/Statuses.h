#pragma once

#include <initializer_list>

// A status that holds for a number of the dinosaur's unpaused frames.
struct TimedStatus {
    // The frames left.
    int count = 0;

    explicit operator bool() const { return count > 0; }
    void start(int frames) { count = frames; }
    void end() { count = 0; }
    // Counts a frame, and tells whether that was the last.
    bool runsOut() { return --count == 0; }
};

// What holds a dinosaur at the moment.
struct Statuses {
    // The poisons of the spear, the acid bubble and the toxic shot. All three slow, and the first two also hurt.
    TimedStatus freeze, leech, slowpoison;
    // From the earth shaker and the smasher.
    TimedStatus slow, stun;
    // The ice and the rotten smoke hold until a pile clears them.
    bool slowes = false, reducearmor = false;
    TimedStatus stunroot;
    // The player's skills: netted (`jaring` is a net), turned into an egg, and pushed back.
    TimedStatus stunjaring, removearmor, moveback;
    // Scared by a baby rex.
    TimedStatus getscary;

    // Most species' skills wait while this is so.
    bool underCrowdControl() const { return slowes || stunroot || stunjaring || moveback || removearmor; }

    // The stun, the egg and the scare outlast a death.
    void endAtDeath() {
        for (TimedStatus* status : {&freeze, &leech, &slowpoison, &slow, &stunroot, &stunjaring, &moveback})
            status->end();
        slowes = reducearmor = false;
    }
};

// What the hit resolution remembers from one frame to the next.
struct HitMemory {
    // The damage of the latest hit of any kind, of which the poisons take their share.
    double damagepoint = 0;
    // The piercing arrow that is passing through has done its damage.
    bool hittedpeluru4 = false;
    // The status has been given its marker.
    bool have_freeze = false, have_leech = false, have_slowpoison = false;
    bool have_ice = false, have_root = false, have_rottensmoke = false, have_net = false, have_dizzy = false;
};
