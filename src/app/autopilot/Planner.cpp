#include "app/autopilot/Planner.h"

#include <algorithm>
#include <cmath>

namespace wopple {

namespace {

// The ball's own rules in the air, as its controller applies them every physics step: a pad
// pushes up with a force of 1000 for four steps; otherwise 0.1 x speed comes off the vertical
// velocity each step; gravity acts as well; the velocity is then scaled to the speed.
constexpr float kPadPush = 1000;
constexpr int kPushSteps = 4;
constexpr float kGravity = 9.81f;

std::vector<const SeenObstacle*> Within(const std::vector<SeenObstacle>& list, const BallState& ball,
                                        const PlannerSettings& s) {
  std::vector<const SeenObstacle*> near;
  const float reach = ball.position.z + ball.speed * s.horizon + 2;
  for (const SeenObstacle& o : list) {
    const float drift = std::abs(o.velocity.z) * s.predictCap;
    if (o.box.min.z - drift <= reach && o.box.max.z + drift >= ball.position.z - 1) near.push_back(&o);
  }
  return near;
}

Box Predicted(const SeenObstacle& o, float t, const PlannerSettings& s) {
  const float ahead = std::min(t, s.predictCap);
  const float spread = s.spreadPerSecond * glm::length(o.velocity) * t;
  return {o.box.min + o.velocity * ahead - Vec3(spread), o.box.max + o.velocity * ahead + Vec3(spread)};
}

// The ball's sphere, with the margin, reaches into the pad's volume.
bool OnPad(const SeenObstacle& pad, Vec3 p, float reach) { return DistanceSquared(pad.box, p) < reach * reach; }

}  // namespace

float LateralSpeedToward(float x, float targetX, float speed, const PlannerSettings& s) {
  const float limit = s.maxLateralShare * speed;
  return std::clamp(s.gain * (targetX - x), -limit, limit);
}

PathOutcome SimulatePath(const BallState& ball, const LookAhead& seen, const PathChoice& path, const PlannerSettings& s) {
  const std::vector<const SeenObstacle*> near = Within(seen.obstacles(), ball, s);
  const std::vector<const SeenObstacle*> pads = Within(seen.pads(), ball, s);
  PathOutcome out;
  Vec3 p = ball.position;
  float vy = ball.grounded ? 0 : ball.velocity.y;
  int pushing = 0;  // steps of a pad's push left
  const float speed = ball.speed;
  const float clearance = ball.radius + s.margin;
  for (float t = s.step; t <= s.horizon + 1e-6f; t += s.step) {
    for (const SeenObstacle* pad : pads)
      if (pushing == 0 && OnPad(*pad, p, ball.radius + s.padMargin)) {
        pushing = kPushSteps;
        out.jumps = true;
      }
    // The controller's step: the vertical part is kept during a push, nothing on the ground,
    // pulled down otherwise; (sideways, vertical, forward) is scaled to the speed. Then the
    // physics step adds the push and gravity, and moves the ball.
    const bool grounded = pushing == 0 && vy <= 0 && p.y <= ball.groundY + 0.1f;
    if (grounded) vy = 0;
    else if (pushing == 0) vy -= 0.1f * speed;
    const float targetX = t <= path.switchAt ? path.first : path.second;
    const float u = LateralSpeedToward(p.x, targetX, speed, s);
    const float up = vy * speed / std::sqrt(vy * vy + speed * speed);
    const float forward = std::sqrt(std::max(speed * speed - u * u - up * up, 0.0f));
    vy = up;
    if (pushing > 0) {
      vy += kPadPush * s.step;
      --pushing;
    }
    if (!grounded) vy -= kGravity * s.step;
    p.x = std::clamp(p.x + u * s.step, -ball.halfRange, ball.halfRange);
    p.y += vy * s.step;
    if (p.y <= ball.groundY) {
      p.y = ball.groundY;
      vy = std::max(vy, 0.0f);
    }
    p.z += forward * s.step;
    // Rolling over a gap in the track, the ball drops out of the game.
    if (p.y <= ball.groundY + 0.1f && vy <= 0 && pushing == 0)
      for (const LookAhead::Gap& gap : seen.gaps())
        if (p.z >= gap.start + ball.radius && p.z < gap.end - ball.radius) {
          out.clearSeconds = t - s.step;
          return out;
        }
    for (const SeenObstacle* o : near)
      if (DistanceSquared(Predicted(*o, t, s), p) < clearance * clearance) {
        out.clearSeconds = t - s.step;
        return out;
      }
  }
  out.clearSeconds = s.horizon;
  return out;
}

namespace {

// Clear time in steps of a tenth of a second; staying on the ground breaks a tie, since a jump
// lands where the look-ahead has seen less.
float Rank(const PathOutcome& o, const PlannerSettings& s) {
  return std::floor(o.clearSeconds * 10 + 1e-4f) + (s.avoidPads && !o.jumps ? 0.5f : 0);
}

}  // namespace

SteerPlan PlanSteering(const BallState& ball, const LookAhead& seen, const PathChoice& kept, const PlannerSettings& s) {
  // Every single target across the lane, then every pair of coarser targets with a switch time.
  std::vector<PathChoice> choices;
  const int lanes = static_cast<int>(2 * ball.halfRange / s.laneStep + 0.5f) + 1;
  for (int i = 0; i < lanes; ++i) {
    const float target = -ball.halfRange + static_cast<float>(i) * s.laneStep;
    choices.push_back({target, target});
  }
  const int legLanes = static_cast<int>(2 * ball.halfRange / s.legLaneStep + 0.5f) + 1;
  for (const float at : s.legSeconds)
    for (int i = 0; s.twoLegs && i < legLanes; ++i)
      for (int j = 0; j < legLanes; ++j)
        if (i != j)
          choices.push_back({-ball.halfRange + static_cast<float>(i) * s.legLaneStep,
                             -ball.halfRange + static_cast<float>(j) * s.legLaneStep, at});
  PathChoice bestChoice = choices.front();
  PathOutcome bestOutcome;
  float bestRank = -1e30f;
  float bestCost = 1e30f;
  int bestIndex = 0;
  std::vector<float> ranks;
  for (const PathChoice& choice : choices) {
    const PathOutcome outcome = SimulatePath(ball, seen, choice, s);
    const float rank = Rank(outcome, s);
    ranks.push_back(rank);
    // Among equals: single targets before two legs, then the least steering.
    const float cost = (choice.switchAt < s.horizon ? 1 : 0) + std::abs(choice.first - ball.position.x) * 0.1f;
    if (rank > bestRank || (rank == bestRank && cost < bestCost)) {
      bestRank = rank;
      bestCost = cost;
      bestChoice = choice;
      bestOutcome = outcome;
      bestIndex = static_cast<int>(ranks.size()) - 1;
    }
  }
  if (s.centre && bestIndex < lanes) {
    int low = bestIndex;
    int high = bestIndex;
    while (low > 0 && ranks[low - 1] == bestRank) --low;
    while (high + 1 < lanes && ranks[high + 1] == bestRank) ++high;
    bestIndex = (low + high) / 2;
    bestChoice = choices[bestIndex];
    bestOutcome = SimulatePath(ball, seen, bestChoice, s);
  }
  const PathOutcome keptOutcome = SimulatePath(ball, seen, kept, s);
  // A player keeps to the middle they chose; the planner keeps to any path as clear.
  const bool keep = s.centre ? Rank(keptOutcome, s) >= bestRank && std::abs(kept.first - bestChoice.first) < 0.3f
                             : Rank(keptOutcome, s) >= bestRank;
  if (keep) {
    bestChoice = kept;
    bestOutcome = keptOutcome;
  }
  SteerPlan plan;
  plan.path = bestChoice;
  plan.targetX = bestChoice.switchAt > 0 ? bestChoice.first : bestChoice.second;
  plan.clearSeconds = bestOutcome.clearSeconds;
  plan.jumps = bestOutcome.jumps;
  plan.lateralSpeed = LateralSpeedToward(ball.position.x, plan.targetX, ball.speed, s);
  return plan;
}

}  // namespace wopple
