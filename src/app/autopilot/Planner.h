#pragma once
#include <vector>

#include "app/autopilot/LookAhead.h"

namespace wopple {

// The ball as the planner sees it.
struct BallState {
  Vec3 position{0};
  Vec3 velocity{0};
  float speed = 0;       // the ball always moves at exactly this speed
  float halfRange = 4;   // its centre stays within -halfRange..+halfRange
  float radius = 0.5f;
  float groundY = 0.5f;  // the centre's height when it rolls on the track
  bool grounded = true;
};

// A path: toward `first` until `switchAt` seconds from now, then toward `second`.
struct PathChoice {
  float first = 0;
  float second = 0;
  float switchAt = 1e9f;
};

// Where to go sideways, and how fast.
struct SteerPlan {
  PathChoice path;
  float targetX = 0;       // the target the ball heads for now
  float lateralSpeed = 0;  // units per second, positive to the right
  float clearSeconds = 0;  // how long the chosen path stays clear of every obstacle seen
  bool jumps = false;      // the chosen path goes over a jumper pad
};

// How a path toward one target goes.
struct PathOutcome {
  float clearSeconds = 0;
  bool jumps = false;
};

struct PlannerSettings {
  float horizon = 2.2f;          // seconds looked ahead
  float step = 0.02f;            // of the simulated path, as the physics steps; less than an obstacle's depth at top speed
  float laneStep = 0.25f;        // spacing of the candidate targets across the lane
  float maxLateralShare = 0.75f;  // of the speed that may go sideways
  float gain = 8;                // lateral speed per unit of distance to the target
  float margin = 0.2f;           // kept between the ball and an obstacle
  float predictCap = 1.0f;       // seconds an obstacle's motion is carried forward at most
  float spreadPerSecond = 0.25f;  // an obstacle's box grows by this share of its speed per second ahead
  bool avoidPads = true;         // rather stay on the ground when a path there is as clear
  float padMargin = 0.1f;        // kept between the ball and a jumper pad
  // Two-leg paths: toward a first target for one of these times, then toward a second one.
  bool twoLegs = false;
  float legSeconds[2] = {0.3f, 0.6f};
  float legLaneStep = 0.5f;      // spacing of both targets of a two-leg path
  // Aim for the middle of the opening, as a player does, rather than just clear of its edge: of
  // the single targets as clear as the best one, side by side, the one in the middle.
  bool centre = false;
};


// Tries every target across the lane, and every pair of targets one after the other: simulates
// the ball following each (steering costs forward speed, since the ball always moves at exactly
// its speed; a jumper pad throws it up) against the obstacles carried forward at their measured
// velocity, and keeps the path that stays clear longest; among equally clear ones, one that stays
// on the ground, and the least steering. The path chosen before (`kept`, its
// switch time counted down by the caller) stays unless another is clearer by more than a tenth
// of a second, so the ball carries out what it planned instead of wavering.
SteerPlan PlanSteering(const BallState& ball, const LookAhead& seen, const PathChoice& kept,
                       const PlannerSettings& settings = {});

// How the ball following `path` fares: seconds clear (the horizon when it meets nothing).
PathOutcome SimulatePath(const BallState& ball, const LookAhead& seen, const PathChoice& path,
                         const PlannerSettings& settings);

// The sideways speed that heads for `targetX` from `x`.
float LateralSpeedToward(float x, float targetX, float speed, const PlannerSettings& settings);

}  // namespace wopple
