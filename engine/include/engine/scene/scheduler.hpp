#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Per-frame call-backs for engine services (network polling, captures). Game
// timing uses actions instead. Call-backs run in the order they were added.
class Scheduler {
 public:
  using Callback = std::function<void(double dt)>;

  // Replaces an existing call-back of the same key.
  void schedule(const std::string& key, Callback fn);
  void unschedule(const std::string& key);
  bool isScheduled(const std::string& key) const;
  void update(double dt);

 private:
  struct Entry {
    std::string key;
    Callback fn;
    bool removed = false;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
