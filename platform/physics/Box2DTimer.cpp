// Box2D's step profile times each phase of every step on the system clock, several reads a step,
// and nothing here reads that profile: its timer is built without a clock (Box2D's own source is
// compiled without its timer, see cmake/Box2D.cmake), so the profile reads zero.
#include <box2d/b2_timer.h>

b2Timer::b2Timer() {}

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const { return 0.0f; }
