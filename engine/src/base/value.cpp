/*
 * Implements a reference array's creation and a dictionary that keeps insertion order. entries_
 * holds the pairs and index_ maps each key to its place there, so both must change together.
 */
#include "engine/base/value.hpp"

namespace engine {

Ptr<RefArray> RefArray::create(std::size_t capacity) {
  auto array = make<RefArray>();
  array->elements_.reserve(capacity);
  return array;
}

Ref* RefDictionary::get(std::string_view key) const {
  const auto it = index_.find(key);
  // Null means either a missing key or a stored null.
  return it == index_.end() ? nullptr : entries_[it->second].value.get();
}

void RefDictionary::set(std::string_view key, Ptr<Ref> value) {
  const auto [it, added] = index_.try_emplace(std::string(key), entries_.size());
  if (added) {
    entries_.push_back({std::string(key), std::move(value)});
  } else {
    // A replaced value keeps its key's original place.
    entries_[it->second].value = std::move(value);
  }
}

bool RefDictionary::remove(std::string_view key) {
  const auto it = index_.find(key);
  if (it == index_.end()) return false;
  const std::size_t place = it->second;
  index_.erase(it);
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(place));
  // Places behind the gap move down: removing b from a, b, c takes c from 2 to 1.
  for (auto& [_, at] : index_) {
    if (at > place) --at;
  }
  return true;
}

}  // namespace engine
