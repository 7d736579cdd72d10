#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/World.h"

namespace wopple::testing {

// A behaviour that writes every life call it gets into a shared log ("A:Awake"), and can run
// an action inside any of them to change the world mid-callback.
class Recorder : public Behaviour {
 public:
  Recorder(std::vector<std::string>& l, std::string name) : log(&l), label(std::move(name)) {}
  std::vector<std::string>* log = nullptr;
  std::string label;
  std::function<void(const std::string& event)> during;

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const std::string& event) {
    if (log) log->push_back(label + ":" + event);
    if (during) during(event);
  }
};

inline Recorder& AddRecorder(GameObject& o, std::vector<std::string>& log, std::string label) {
  // Made with its log in place: Awake and OnEnable run inside AddComponent.
  return o.AddComponent<Recorder>(log, std::move(label));
}

}  // namespace wopple::testing
