#include "shared/MissionManager.h"

#include <array>

#include "shared/GameManager.h"
#include "shared/GameHUDPanelController.h"
#include "platform/engine/World.h"

namespace wopple {

namespace {

enum class Kind { Score, Diamonds, Jumper, Unlock, Flag, Gift };

// How a counted mission words its status line ("Score Points - 42 / 100") and its description
// ("Score 100 Points").
struct CountedWords {
  const char* statusLabel;
  const char* descriptionBefore;
  const char* descriptionAfter;
};

CountedWords WordsOf(Kind kind) {
  switch (kind) {
    case Kind::Score: return {"Score Points - ", "Score ", " Points"};
    case Kind::Diamonds: return {"Collect Diamonds - ", "Collect ", " Diamonds"};
    default: return {"Use Jumper - ", "Use Jumper ", " times"};
  }
}

bool IsCounted(Kind kind) { return kind == Kind::Score || kind == Kind::Diamonds || kind == Kind::Jumper; }

// The count a counted or unlock mission compares with its target.
int CountOf(Kind kind, int unlockedBalls) {
  if (kind == Kind::Unlock) return unlockedBalls;
  const GameManager* game = GameManager::Instance();
  if (!game) return 0;
  if (kind == Kind::Score) return game->Score();
  return kind == Kind::Diamonds ? game->CurrentGameDiamonds() : game->CurrentGameJumpers();
}

}  // namespace

// One row of the chain. Counted missions word their texts from the target; the others carry
// a fixed status text, which is also their description unless they give one of their own.
struct MissionManager::Mission {
  Kind kind = Kind::Score;
  int target = 0;                          // Score, Diamonds, Jumper, Unlock
  bool MissionManager::*flag = nullptr;    // Flag: the flag that completes it...
  bool wanted = true;                      // ...when it holds this value
  const char* status = nullptr;            // Unlock, Flag, Gift
  const char* description = nullptr;       // when it differs from the status text
  bool clearsCounter = false;              // completing it sets the ball counter back to 0
};

const MissionManager::Mission* MissionManager::Find(int number) {
  static const std::array<Mission, 28> missions{{
      {.kind = Kind::Score, .target = MISSION1_TARGET_SCORE},
      {.kind = Kind::Diamonds, .target = MISSION2_TARGET_DIAMONDS},
      {.kind = Kind::Jumper, .target = MISSION3_TARGET_JUMPER},
      {.kind = Kind::Score, .target = MISSION4_TARGET_SCORE},
      {.kind = Kind::Diamonds, .target = MISSION5_TARGET_DIAMONDS},
      {.kind = Kind::Jumper, .target = MISSION6_TARGET_JUMPER},
      {.kind = Kind::Unlock, .target = MISSION7_UNLOCK_NEW_BALL, .status = "Unlock New Ball", .clearsCounter = true},
      {.kind = Kind::Score, .target = MISSION8_TARGET_SCORE},
      {.kind = Kind::Diamonds, .target = MISSION9_TARGET_DIAMONDS},
      {.kind = Kind::Flag, .flag = &MissionManager::useLightModeGame, .wanted = MISSION10_USE_LIGHT_MODE,
       .status = "Use Light Mode in Game"},
      {.kind = Kind::Jumper, .target = MISSION11_TARGET_JUMPER},
      {.kind = Kind::Flag, .flag = &MissionManager::continueGame, .wanted = MISSION12_CONTINUE_GAME,
       .status = "Use Life - Continue Game"},
      {.kind = Kind::Diamonds, .target = MISSION13_TARGET_DIAMONDS},
      {.kind = Kind::Unlock, .target = MISSION14_UNLOCK_3NEW_BALL, .status = "Unlock 3 New Balls"},
      {.kind = Kind::Flag, .flag = &MissionManager::shareScorePage, .wanted = MISSION15_SHARE_SCORE_PAGE,
       .status = "Share Your Score Page"},
      {.kind = Kind::Score, .target = MISSION16_TARGET_SCORE},
      {.kind = Kind::Flag, .flag = &MissionManager::facebookLike, .wanted = MISSION17_LIKE_US_ON_FACEBOOK,
       .status = "Like us on Facebook"},
      {.kind = Kind::Diamonds, .target = MISSION18_TARGET_DIAMONDS},
      {.kind = Kind::Jumper, .target = MISSION19_TARGET_JUMPER},
      {.kind = Kind::Flag, .flag = &MissionManager::unlockTwitterBall, .wanted = MISSION20_UNLOCK_TWITTER_BALL,
       .status = "Unlock Twitter Ball"},
      {.kind = Kind::Score, .target = MISSION21_TARGET_SCORE},
      {.kind = Kind::Diamonds, .target = MISSION22_TARGET_DIAMONDS},
      {.kind = Kind::Jumper, .target = MISSION23_TARGET_JUMPER},
      // A breather before the last stretch: complete the moment it becomes current.
      {.kind = Kind::Gift, .status = "Free Gift! Claim Your Diamonds", .description = "Collect a free gift of diamonds"},
      {.kind = Kind::Score, .target = MISSION25_TARGET_SCORE},
      {.kind = Kind::Diamonds, .target = MISSION26_TARGET_DIAMONDS},
      {.kind = Kind::Jumper, .target = MISSION27_TARGET_JUMPER},
      {.kind = Kind::Score, .target = MISSION28_TARGET_SCORE},
  }};
  if (number < 1 || number > static_cast<int>(missions.size())) return nullptr;
  return &missions[static_cast<size_t>(number - 1)];
}

void MissionManager::Awake() { instance = this; }

void MissionManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

std::string MissionManager::GetCurrentMissionMessage() const {
  const Mission* mission = Find(currentMissionNumber);
  if (!mission) return ALL_MISSIONS_COMPLETED;
  if (!IsCounted(mission->kind)) return mission->description ? mission->description : mission->status;
  const CountedWords words = WordsOf(mission->kind);
  return words.descriptionBefore + std::to_string(mission->target) + words.descriptionAfter;
}

void MissionManager::Update() {
  // A complete mission waits for its reward: no time gathers until the dialog clears the flag.
  if (isMissionComplete || !startMissionCalculation) return;
  elapsedUIUpdateTime += world().time().deltaTime;
  if (elapsedUIUpdateTime <= MISSION_UPDATE_INTERVAL) return;
  elapsedUIUpdateTime = 0;  // the excess is dropped, so evaluations come slightly less than 5 a second
  Evaluate();
}

bool MissionManager::IsDiamondMission() const {
  const Mission* mission = Find(currentMissionNumber);
  return mission && mission->kind == Kind::Diamonds;
}

bool MissionManager::IsJumperMission() const {
  const Mission* mission = Find(currentMissionNumber);
  return mission && mission->kind == Kind::Jumper;
}

std::string MissionManager::StatusLine(const Mission& mission) const {
  if (!IsCounted(mission.kind)) return mission.status;
  return WordsOf(mission.kind).statusLabel + std::to_string(CountOf(mission.kind, unlockNewBallCounter)) + " / " +
         std::to_string(mission.target);
}

bool MissionManager::IsMet(const Mission& mission) const {
  switch (mission.kind) {
    case Kind::Gift: return true;
    case Kind::Flag: return this->*mission.flag == mission.wanted;
    default: return CountOf(mission.kind, unlockNewBallCounter) >= mission.target;
  }
}

void MissionManager::Evaluate() {
  const Mission* mission = Find(currentMissionNumber);
  if (!mission) return;  // every mission is done: nothing to show, nothing to complete
  // The line is written before the test, so the completing line shows the count that made it.
  if (auto* hud = GameHUDPanelController::Instance()) hud->UpdateMissionStatusMessage(StatusLine(*mission));
  if (!IsMet(*mission)) return;
  isMissionComplete = true;
  if (mission->clearsCounter) unlockNewBallCounter = 0;
}

}  // namespace wopple
