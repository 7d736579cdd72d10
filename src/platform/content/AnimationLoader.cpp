/*
 * Turns an animation JSON file into an AnimationController in two passes. The record structs
 * declare the fields, and ReadDeclaredAsset fills an AnimationFile from them or ends the load with
 * an error. Build then copies the records into the engine's types and checks names and key times
 * against each other. It goes on after a problem, so that LoadAnimation can report them together,
 * and the controller is handed out only when there are none.
 */
#include "platform/content/AnimationLoader.h"

#include <algorithm>

#include "platform/content/DeclaredReader.h"
#include "platform/engine/Animation.h"

namespace wopple {

namespace {

// An animation file, declared like a component's fields; the defaults are the engine's.
struct TrackRecord {
  std::string path;
  std::string property;
  std::vector<Keyframe> keys;
  static void DeclareMembers(MemberList<TrackRecord>& m) {
    m.Add("path", &TrackRecord::path);
    m.Add("property", &TrackRecord::property).Required().OneOf({"localPosition", "localEulerAngles", "localScale"});
    m.Add("keys", &TrackRecord::keys).Required();
  }
};

struct StateRecord {
  std::string name;
  // Taken from a fresh AnimationState, so changing a default there also changes what a file that
  // leaves the field out gets.
  float length = AnimationState{}.length;
  bool loop = AnimationState{}.loop;
  float speed = AnimationState{}.speed;
  std::vector<TrackRecord> tracks;
  static void DeclareMembers(MemberList<StateRecord>& m) {
    m.Add("name", &StateRecord::name).Required();
    m.Add("length", &StateRecord::length);
    m.Add("loop", &StateRecord::loop);
    m.Add("speed", &StateRecord::speed);
    m.Add("tracks", &StateRecord::tracks);
  }
};

struct TransitionRecord {
  std::string from, to, trigger, boolName;
  bool boolValue = AnimationTransition{}.boolValue;
  static void DeclareMembers(MemberList<TransitionRecord>& m) {
    m.Add("from", &TransitionRecord::from);
    m.Add("to", &TransitionRecord::to).Required();
    m.Add("trigger", &TransitionRecord::trigger);
    // The file's "bool" and "value" go to boolName and boolValue, as `bool` is a keyword and
    // cannot name a member.
    m.Add("bool", &TransitionRecord::boolName);
    m.Add("value", &TransitionRecord::boolValue);
  }
};

struct AnimationFile {
  std::string defaultState;
  std::vector<std::string> triggers, bools;
  std::vector<StateRecord> states;
  std::vector<TransitionRecord> transitions;
  static void DeclareMembers(MemberList<AnimationFile>& m) {
    m.Add("defaultState", &AnimationFile::defaultState);
    m.Add("triggers", &AnimationFile::triggers);
    m.Add("bools", &AnimationFile::bools);
    // Build relies on there being at least one state: it takes the first when no default is named.
    m.Add("states", &AnimationFile::states).Required().AtLeast(1);
    m.Add("transitions", &AnimationFile::transitions);
  }
};

// Any name but the two tested gives LocalPosition, so a name added to the OneOf list in
// TrackRecord needs a branch here too, or its keys would be taken for positions.
AnimationTrack::Property PropertyNamed(const std::string& name) {
  if (name == "localEulerAngles") return AnimationTrack::Property::LocalEulerAngles;
  if (name == "localScale") return AnimationTrack::Property::LocalScale;
  return AnimationTrack::Property::LocalPosition;
}

bool Among(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The controller, with what a declaration cannot say checked: key times rise, and every state,
// trigger and bool a transition names exists.
AnimationController Build(const AnimationFile& f, const std::string& file, std::vector<std::string>& problems) {
  AnimationController c;
  c.triggers = f.triggers;
  c.bools = f.bools;
  for (size_t i = 0; i < f.states.size(); ++i) {
    const StateRecord& s = f.states[i];
    AnimationState state{s.name, s.length, s.loop, s.speed, {}};
    for (size_t k = 0; k < s.tracks.size(); ++k) {
      const TrackRecord& r = s.tracks[k];
      AnimationTrack t;
      t.path = r.path;
      t.property = PropertyNamed(r.property);
      for (const Keyframe& key : r.keys) {
        // Equal times pass and only a fall is reported: for 0, 0.5, 0.3 the problem names key 2,
        // as two times are already stored. The key is added all the same, so the next one is
        // compared with 0.3.
        if (!t.times.empty() && key.time < t.times.back())
          problems.push_back(FieldProblem(file, "states[" + std::to_string(i) + "].tracks[" + std::to_string(k) + "]",
                                          "keys", "times must rise (key " + std::to_string(t.times.size()) + ")"));
        // Both lists grow together, so a time and its value share an index.
        t.times.push_back(key.time);
        t.values.push_back(key.value);
      }
      state.tracks.push_back(std::move(t));
    }
    c.states.push_back(std::move(state));
  }
  c.defaultState = f.defaultState.empty() ? c.states.front().name : f.defaultState;
  if (!c.State(c.defaultState))
    problems.push_back(FieldProblem(file, "", "defaultState", "no state \"" + c.defaultState + "\""));
  // Runs after all the states are copied, so a transition may lead to a state listed later in the
  // file.
  for (size_t i = 0; i < f.transitions.size(); ++i) {
    const TransitionRecord& r = f.transitions[i];
    const std::string at = "transitions[" + std::to_string(i) + "]";
    // An empty `from` is allowed and passed on as it is, while `to` must name a state.
    if (!r.from.empty() && !c.State(r.from)) problems.push_back(FieldProblem(file, at, "from", "no state \"" + r.from + "\""));
    if (!c.State(r.to)) problems.push_back(FieldProblem(file, at, "to", "no state \"" + r.to + "\""));
    if (!r.trigger.empty() && !Among(c.triggers, r.trigger))
      problems.push_back(FieldProblem(file, at, "trigger", "\"" + r.trigger + "\" is not among \"triggers\""));
    if (!r.boolName.empty() && !Among(c.bools, r.boolName))
      problems.push_back(FieldProblem(file, at, "bool", "\"" + r.boolName + "\" is not among \"bools\""));
    c.transitions.push_back({r.from, r.to, r.trigger, r.boolName, r.boolValue});
  }
  return c;
}

}  // namespace

// The shared_ptr<void> still destroys an AnimationController, as the deleter is fixed by
// make_shared, but a caller must cast it back to exactly that type.
std::shared_ptr<void> LoadAnimation(const std::filesystem::path& file, std::string& error) {
  const std::optional<AnimationFile> f = ReadDeclaredAsset<AnimationFile>(file, error);
  if (!f) return nullptr;
  std::vector<std::string> problems;
  auto c = std::make_shared<AnimationController>(Build(*f, ContentName(file), problems));
  error = JoinProblems(problems);
  return problems.empty() ? c : nullptr;
}

}  // namespace wopple
