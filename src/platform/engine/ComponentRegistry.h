#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <vector>

#include "platform/engine/Fields.h"

namespace wopple {

// One row of a folder's list of components: the name content uses for the type T.
template <class T>
struct ComponentName {
  const char* name;
};

// The one map from the component names content uses to the code behind them. Each folder of
// the game registers its types once at start (RegisterTrackComponents(registry) and so on);
// an unknown name in content is an error, never a silent skip.
class ComponentRegistry {
 public:
  struct Entry {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldDecl> fields;
    ComponentNeeds needs;
    const FieldDecl* Field(std::string_view field) const;
  };

  static ComponentRegistry& Instance();

  template <class T>
  void Register(std::string name) {
    Entry e;
    e.name = name;
    e.create = [] { return std::make_unique<T>(); };
    if constexpr (requires(FieldList<T>& f) { T::DeclareFields(f); }) {
      FieldList<T> list(e.fields, e.needs);
      T::DeclareFields(list);
    }
    Add(typeid(T), std::move(e));
  }
  // A folder's whole list, one {name, type} row each:
  //   constexpr std::tuple kComponents{ComponentName<Canvas>{"Canvas"}, ...};
  //   registry.RegisterAll(kComponents);
  template <class... T>
  void RegisterAll(const std::tuple<ComponentName<T>...>& rows) {
    std::apply([this](const ComponentName<T>&... row) { (Register<T>(row.name), ...); }, rows);
  }

  const Entry* Find(std::string_view name) const;
  std::string NameOf(const std::type_info& type) const;
  std::vector<std::string> Names() const;

 private:
  void Add(const std::type_info& type, Entry entry);
  std::map<std::string, Entry, std::less<>> byName_;
  std::map<std::type_index, std::string> nameByType_;
};

}  // namespace wopple
