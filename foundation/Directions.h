#pragma once
// Directions: angles that name the same direction a whole number of turns
// apart (the azimuths of the far horizon, the orientation of a plane). Every
// direction is held in one half-open turn centred on 0, [-turn/2, turn/2):
// in degrees -180 (included, north for the far horizon) up to 180 (excluded:
// 180 is -180), in radians -pi up to pi. A direction written beyond that turn
// is the same direction as one within it, found without rounding (the IEEE
// remainder is exact), so that 540, -540 and 900 degrees all give -180.
//
// An angle more than MOST_TURNS turns from 0 is no direction that a tool
// writes (they write one turn, from -180 or from 0, two at most): such a
// value (1e308 degrees, whose double stands for a whole range of angles) is
// out of range and told so, never taken as some direction within the turn.

namespace Directions
{
// The most turns either way from 0 of an angle taken as a direction.
constexpr double MOST_TURNS = 1000.0;

// Whether angle names a direction in a turn of `turn` (360 for degrees,
// 2 pi for radians): finite and at most MOST_TURNS turns from 0.
bool isDirection(double angle, double turn);

// The same direction as angle within [-turn/2, turn/2) (0 without a sign).
// angle must be a direction (isDirection).
double wrapped(double angle, double turn);
} // namespace Directions
