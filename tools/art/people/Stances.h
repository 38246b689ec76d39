#pragma once

#include "people/Gear.h"
#include "people/Person.h"

// Ready-made stances: `render(person(looks::hunter, stances::guarding(gear::spear())), {.yaw = facingViewer})`.
namespace art::stances {

// Upright, with something tall in the right hand.
Stance guarding(const Model& held);
// The right arm drawn back with something aimed ahead.
Stance windingUp(const Model& held = {});
// The moment after the throw.
Stance releasing();
// Crouched a little, fists up.
Stance ready();
// In mid-leap, with both arms up.
Stance cheering(const Model& held = {});
// With the left arm; the right hand may hold something.
Stance pointing(const Model& held = {});
Stance waving();
// The load stands on its origin, in both arms.
Stance carrying(const Model& load);
Stance scared();
// One stride as `phase` goes from 0 to 1.
Stance running(double phase, Mood mood = Mood::scared);

// The mirror image. Seen facing right, it keeps what the raised hand holds from hiding the face.
Stance otherHanded(Stance stance);

}  // namespace art::stances
