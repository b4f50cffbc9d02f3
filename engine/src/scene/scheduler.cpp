/*
 * Calls keyed call-backs once per update, in the order they were added. unschedule only marks an
 * entry, since update may be going through the list; marked entries are erased when the pass ends.
 */
#include "engine/scene/scheduler.hpp"

#include <algorithm>

namespace engine {

void Scheduler::schedule(const std::string& key, Callback fn) {
  for (auto& e : entries_) {
    if (e.key == key && !e.removed) {
      // A live key keeps its place and only changes its call-back.
      e.fn = std::move(fn);
      return;
    }
  }
  entries_.push_back({key, std::move(fn)});
}

void Scheduler::unschedule(const std::string& key) {
  for (auto& e : entries_) {
    if (e.key == key) e.removed = true;
  }
}

bool Scheduler::isScheduled(const std::string& key) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.key == key && !e.removed; });
}

void Scheduler::update(double dt) {
  // Entries added by a call-back run from the next frame.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (entries_[i].removed) continue;
    // Copied, as the call-back may schedule another and move the entries in memory.
    const Callback fn = entries_[i].fn;
    fn(dt);
  }
  std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

}  // namespace engine
