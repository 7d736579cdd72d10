#pragma once
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace wopple {

// An event of the advertising SDK with any number of subscribers. A subscriber is its object
// together with its handler operation, so unsubscribing with the same pair removes it however the
// handler was made. Subscribing or unsubscribing from inside a handler is safe: a raise calls the
// subscribers present when it began that are still subscribed when their turn comes.
template <class Sender, class Args>
class AdEvent {
 public:
  template <class T>
  using Handler = void (T::*)(Sender& sender, const Args& args);

  template <class T>
  void Subscribe(T* owner, Handler<T> handler) {
    if (!owner || !handler) return;
    auto entry = std::make_shared<Entry>();
    entry->key = std::make_unique<TypedKey<T>>(owner, handler);
    entry->call = [owner, handler](Sender& s, const Args& a) { (owner->*handler)(s, a); };
    entries_.push_back(std::move(entry));
  }
  // Removes the most recent matching subscription (one per call, as subscribing twice adds two).
  template <class T>
  void Unsubscribe(T* owner, Handler<T> handler) {
    const TypedKey<T> key(owner, handler);
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if ((*it)->key->Same(key)) {
        (*it)->live = false;
        entries_.erase(std::next(it).base());
        return;
      }
    }
  }
  void Raise(Sender& sender, const Args& args) {
    const auto snapshot = entries_;  // shared entries: a removal during the raise marks them dead
    for (const auto& e : snapshot)
      if (e->live) e->call(sender, args);
  }
  size_t SubscriberCount() const { return entries_.size(); }

 private:
  struct Key {
    virtual ~Key() = default;
    virtual bool Same(const Key& other) const = 0;
  };
  template <class T>
  struct TypedKey : Key {
    TypedKey(T* o, Handler<T> h) : owner(o), handler(h) {}
    bool Same(const Key& other) const override {
      auto* k = dynamic_cast<const TypedKey<T>*>(&other);
      return k && k->owner == owner && k->handler == handler;
    }
    T* owner;
    Handler<T> handler;
  };
  struct Entry {
    std::unique_ptr<Key> key;
    std::function<void(Sender&, const Args&)> call;
    bool live = true;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace wopple
