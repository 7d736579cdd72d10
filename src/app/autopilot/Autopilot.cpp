/*
 * Plays the game through the Input service, by moving and tapping a finger. Act is the frame's
 * entry point: it advances the finger, notes runs starting and ending, then either steers the ball
 * or taps the button that answers the current screen. Steering scans the track, plans a path, and
 * works back from the wanted sideways speed to a finger travel in pixels. The planned path, ground
 * height, last ball position and frame counters carry over between calls, so Act expects to be
 * called once a frame.
 */
#include "app/autopilot/Autopilot.h"

#include "app/autopilot/CrashCause.h"

#include <cmath>
#include <spdlog/spdlog.h>

#include "balls/BallController.h"
#include "balls/BallInputHandler.h"
#include "core/GameController.h"
#include "shared/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

namespace wopple {

namespace {

// Frames to wait after a tap before the next one, so one tap is seen as one.
constexpr int kTapSpacing = 20;
// Frames a screen shows before it is answered: entry animations and flashes play first.
constexpr int kSettle = 30;
// The results panel's retry button is in place 2.1 s after the panel opens.
constexpr int kResultsSettle = 140;

// Looked up afresh on each call, so no pointer to a ball is held from one frame to the next. Null
// means no run is in progress or its controller has no ball below it.
BallController* RunningBall() {
  GameController* run = GameController::Instance();
  if (!run || !GameController::isGameRunning) return nullptr;
  return run->gameObject().GetComponentInChildren<BallController>();
}

// Screen pixels per viewport unit across the screen, through the camera the ball's input uses.
float PixelsPerViewport(const World& world, const Input& input) {
  // Measures the scale by sending two points 100 pixels apart through the camera: if they land 0.2
  // viewport units apart, a unit is 500 pixels. Without a camera, or with a span too small to
  // divide by, the screen width stands in.
  if (const Camera* camera = Camera::Main(world)) {
    const float a = camera->ScreenToViewportPoint(Vec3(0, 0, 0), input.screenSize()).x;
    const float b = camera->ScreenToViewportPoint(Vec3(100, 0, 0), input.screenSize()).x;
    if (b - a > 1e-6f) return 100.0f / (b - a);
  }
  return input.screenSize().x;
}

}  // namespace

int Autopilot::currentScore() const {
  const GameManager* game = GameManager::Instance();
  return game && GameController::isGameRunning ? game->Score() : 0;
}

// Acts only on the frames where running changes. A continued run passes through the same start and
// end as a fresh one, but its end is merged into the last entry of scores_ and runSeconds_.
void Autopilot::TrackRuns() {
  const bool running = GameController::isGameRunning && GameController::Instance();
  const GameManager* game = GameManager::Instance();
  if (running && !wasRunning_) {
    // The test for earlier scores guarantees that the back() calls at the run's end have an entry
    // to update.
    runContinues_ = game && game->AlreadyGameContinued() && !scores_.empty();
    lookAhead_.Clear();
    reaction_.Clear();
    kept_ = PathChoice{};
    runStartedAt_ = world_.time().time;
    rolledSince_ = world_.time().time;
    fellThisRun_ = false;
  } else if (!running && wasRunning_ && game) {
    const double rolled = world_.time().time - rolledSince_;
    const std::string cause = CrashCause(world_, lastBall_);
    // Example: a run that ends at 120 after 30 s, then continues and ends at 150 after 10 s more,
    // stays one entry of 150 and 40 s. The cause of its earlier death is taken off the count, so
    // deaths_ holds one death for the whole run.
    if (runContinues_) {
      scores_.back() = game->Score();
      runSeconds_.back() += rolled;
      if (--deaths_[lastCause_] == 0) deaths_.erase(lastCause_);
    } else {
      scores_.push_back(game->Score());
      runSeconds_.push_back(rolled);
    }
    ++deaths_[cause];
    lastCause_ = cause;
    spdlog::info("autopilot: the run ended at score {} after {:.1f} s, at {}, {:.1f} units into a segment of template {}",
                 game->Score(), runSeconds_.back(), cause, std::fmod(lastBall_.z, 300.0f), game->CurrentPlayerTrackIndex());
  }
  wasRunning_ = running;
}

void Autopilot::Act() {
  Input* input = world_.GetService<Input>();
  if (!input) return;
  finger_.Update(*input);
  TrackRuns();
  const Screen now = CurrentScreen(world_);
  // Zero on the first frame of a new screen, so the settle times count from the change of screen.
  framesOnScreen_ = now == screen_ ? framesOnScreen_ + 1 : 0;
  screen_ = now;
  ++framesSinceTap_;
  if (now == Screen::Run) {
    Steer();
    return;
  }
  // A finger still held from steering would keep the taps in Answer from starting.
  finger_.Lift(*input);
  Answer(now);
}

// The tap counter restarts only when the finger accepts the tap; otherwise the next frame tries
// again.
void Autopilot::TapButton(Screen screen, int settleFrames, std::initializer_list<std::string_view> hints) {
  if (framesOnScreen_ < settleFrames || framesSinceTap_ < kTapSpacing || finger_.down()) return;
  GameObject* panel = ScreenObject(world_, screen);
  if (!panel) return;
  if (const auto point = ButtonPoint(world_, *panel, hints))
    if (finger_.Tap(*world_.GetService<Input>(), *point)) framesSinceTap_ = 0;
}

void Autopilot::Answer(Screen screen) {
  switch (screen) {
    case Screen::MainMenu:
      if (framesOnScreen_ >= kSettle && framesSinceTap_ >= 3 * kTapSpacing && !finger_.down())
        if (const auto point = OpenPoint(world_))
          if (finger_.Tap(*world_.GetService<Input>(), *point)) framesSinceTap_ = 0;
      break;
    case Screen::ContinueDialog:
      TapButton(screen, kSettle, {"watch", "video"});
      break;
    case Screen::Video:
      TapButton(screen, 0, {"close"});
      break;
    case Screen::MissionComplete:
    case Screen::DiamondsReward:
      // If this call taps, framesSinceTap_ becomes 0 and the call without hints below returns at
      // once. The second call therefore matters only when the first found nothing to tap.
      TapButton(screen, kSettle, {"got", "claim", "collect", "confirm", "ok", "continue", "done", "close"});
      TapButton(screen, kSettle, {});
      break;
    case Screen::Results:
      TapButton(screen, kResultsSettle, {"retry", "replay", "restart", "again"});
      break;
    case Screen::Quit:
      TapButton(screen, kSettle, {"cancel", "no"});
      break;
    default:
      break;
  }
}

// Counts one fall at most between a run's start and its end, once the ball is 2 units or more
// below its last ground height: with the ground at 0.5, from -1.5 down.
void Autopilot::NoteFall(Vec3 ball) {
  if (fellThisRun_ || ball.y > groundY_ - 2) return;
  fellThisRun_ = true;
  ++falls_;
  const GameManager* game = GameManager::Instance();
  spdlog::warn("autopilot: the ball fell off the track at score {}, {:.1f} units into a segment of template {}",
               game ? game->Score() : 0, std::fmod(ball.z, 300.0f), game ? game->CurrentPlayerTrackIndex() : -1);
}

void Autopilot::Steer() {
  // Dereferenced without a test because Act has already returned when there is no Input.
  Input& input = *world_.GetService<Input>();
  BallController* ball = RunningBall();
  const PhysicsWorld* physics = world_.GetService<PhysicsWorld>();
  const bool steering =
      settings_.steerSeconds <= 0 || world_.time().time - runStartedAt_ < settings_.steerSeconds;
  // Recorded even when the autopilot has stopped steering, since TrackRuns needs the ball's last
  // active position to name the cause of the run's end.
  if (ball && ball->gameObject().activeInHierarchy()) lastBall_ = ball->transform().position();
  if (!ball || !physics || !ball->gameObject().activeInHierarchy() || !steering) {
    finger_.Lift(input);
    return;
  }
  const Rigidbody* body = ball->gameObject().GetComponent<Rigidbody>();
  const BallInputHandler* handler = ball->gameObject().GetComponent<BallInputHandler>();
  BallState state;
  state.position = ball->transform().position();
  state.velocity = body ? body->velocity() : Vec3(0);
  // The floor of 1 keeps the divisions by speed further down away from zero.
  state.speed = std::max(ball->Speed(), 1.0f);
  state.halfRange = ball->ballHorzRange;
  state.grounded = ball->IsGrounded();
  // Changes only on the ground, so during a jump the scan and the fall test still use the height
  // the ball left.
  if (state.grounded) groundY_ = state.position.y;
  NoteFall(state.position);
  lastBall_ = state.position;
  state.groundY = groundY_;
  lookAhead_.Scan(*physics, state.position, state.halfRange, world_.time().deltaTime, groundY_ - state.radius);
  if (reaction_.seconds() <= 0) {
    plan_ = PlanSteering(state, lookAhead_, kept_);
  } else {
    // Decide on the ball and the track as they were seen a reaction time ago, then carry the
    // decision out from where the ball is now.
    const Sighting& then = reaction_.See(world_.time().time, state, lookAhead_);
    // Switch times count from the moment of the plan, so they are shifted to the older sighting
    // and back. With an age of 0.25 s, a kept switch 0.5 s from now is 0.75 s from then; a new one
    // 0.6 s from then is 0.35 s from now. Once the result is no longer positive, the second half
    // of the path is the target.
    const float age = static_cast<float>(world_.time().time - then.time);
    PathChoice kept = kept_;
    kept.switchAt += age;
    PlannerSettings human;
    human.centre = true;
    plan_ = PlanSteering(then.ball, then.seen, kept, human);
    plan_.path.switchAt -= age;
    plan_.targetX = plan_.path.switchAt > 0 ? plan_.path.first : plan_.path.second;
  }
  if (settings_.noise > 0) {
    // The clamp keeps the wobble from aiming beyond the ball's sideways range.
    const float aim = std::clamp(plan_.targetX + noise_.Next(world_.time().deltaTime), -state.halfRange, state.halfRange);
    plan_.lateralSpeed = LateralSpeedToward(state.position.x, aim, state.speed, PlannerSettings{});
  } else if (reaction_.seconds() > 0) {
    // The delayed plan worked out its speed from where the ball was then, so it is worked out
    // again from where the ball is now.
    plan_.lateralSpeed = LateralSpeedToward(state.position.x, plan_.targetX, state.speed, PlannerSettings{});
  }
  // The plan goes on next frame from where this frame leaves it.
  kept_ = plan_.path;
  kept_.switchAt -= world_.time().deltaTime;

  // The finger travel that gives this sideways speed: the ball's velocity is (input x
  // smoothnessX, its vertical part, speed) scaled to the speed.
  const float s = state.speed;
  // Solves u = s * vx / sqrt(vx * vx + q * q) for vx. On the ground with s = 10 and u = 6, q is 10
  // and vx is 60 / 8 = 7.5; scaled back, 10 * 7.5 / 12.5 gives 6. As u nears s the divisor nears
  // zero, hence the limit of 0.95 s.
  const float u = std::clamp(plan_.lateralSpeed, -0.95f * s, 0.95f * s);
  const float q = std::sqrt(s * s + (state.grounded ? 0 : state.velocity.y * state.velocity.y));
  const float vx = u * q / std::sqrt(s * s - u * u);
  // The finger's travel this frame, at the frame time of the last one.
  const float smoothnessX = ball->smoothnessX != 0 ? ball->smoothnessX : 1;
  const float steer = vx / smoothnessX;
  // With smoothing on, the handler converts the wanted steer into the travel that produces it;
  // otherwise the travel is the steer itself.
  const float widths = handler && handler->smoothnessValue != 0 ? handler->TravelFor(steer, world_.time().deltaTime) : steer;
  const float pixels = widths * PixelsPerViewport(world_, input);
  finger_.Slide(input, pixels);
}

}  // namespace wopple
