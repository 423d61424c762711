#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// The listeners of a control's event (a click, a changed value). Listeners
// are added in code, so they belong to the control they were added on: a
// copy made by Instantiate starts with none, as its listeners would still
// point at the original's objects.
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  UiEvent() = default;
  UiEvent(const UiEvent&) {}
  UiEvent& operator=(const UiEvent&) { return *this; }

  // Returns an id for RemoveListener.
  int AddListener(Listener listener) {
    listeners_.push_back({++lastId_, std::move(listener)});
    return lastId_;
  }
  void RemoveListener(int id) {
    for (size_t i = 0; i < listeners_.size(); ++i)
      if (listeners_[i].first == id) {
        listeners_.erase(listeners_.begin() + static_cast<long>(i));
        return;
      }
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  // Calls the listeners present when it starts, in the order they were
  // added; they may add or remove listeners meanwhile.
  void Invoke(Args... args) const {
    std::vector<std::pair<int, Listener>> current = listeners_;
    for (auto& entry : current)
      if (entry.second) entry.second(args...);
  }

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int lastId_ = 0;
};

}  // namespace engine
