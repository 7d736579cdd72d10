#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Prototype.h"

namespace wopple {

// Holds content to what its components declare they count on (ComponentNeeds), so the code can
// use it unchecked: the objects a component finds by path under its own, and the managers a
// scene must carry for the components it and its templates hold.

// Each child path the components of `object` need is there and carries the component named.
// `path` is the object's own path, for messages.
void CheckNeededChildren(const Prototype& object, const std::string& path, const ComponentRegistry& registry,
                         const std::string& file, std::vector<std::string>& problems);

// Every manager that a component of the scene, or of a template the scene can create (through
// template fields, template after template), needs is on an object active when the scene loads,
// and wakes before each component that wakes with the scene and needs it.
// `templateFile` names the file of a template ("templates/Ball.json").
void CheckSceneManagers(const std::vector<Prototype>& roots, const std::string& file,
                        const std::function<std::string(const Prototype*)>& templateFile,
                        const ComponentRegistry& registry, std::vector<std::string>& problems);

}  // namespace wopple
