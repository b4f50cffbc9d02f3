#include "engine/base/value.hpp"

#include <algorithm>

namespace engine {

Ptr<RefArray> RefArray::create(std::size_t capacity) {
  auto array = make<RefArray>();
  array->elements_.reserve(capacity);
  return array;
}

std::vector<RefDictionary::Entry>::const_iterator RefDictionary::find(std::string_view key) const {
  return std::find_if(entries_.begin(), entries_.end(), [key](const Entry& e) { return e.key == key; });
}

Ref* RefDictionary::get(std::string_view key) const {
  const auto it = find(key);
  return it == entries_.end() ? nullptr : it->value.get();
}

void RefDictionary::set(std::string_view key, Ptr<Ref> value) {
  const auto it = find(key);
  if (it == entries_.end()) {
    entries_.push_back({std::string(key), std::move(value)});
  } else {
    entries_[it - entries_.begin()].value = std::move(value);
  }
}

bool RefDictionary::remove(std::string_view key) {
  const auto it = find(key);
  if (it == entries_.end()) return false;
  entries_.erase(it);
  return true;
}

}  // namespace engine
