#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/ref.hpp"

// Reference-counted data values: the parameters that travel with bridge messages
// and other loosely typed data. Containers own their elements through Ptr; an
// element or value may be null.
namespace engine {

class RefString final : public Ref {
 public:
  static Ptr<RefString> create(std::string text) { return make<RefString>(std::move(text)); }
  explicit RefString(std::string text) : text_(std::move(text)) {}

  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

class RefArray final : public Ref {
 public:
  // capacity only reserves room; the array starts empty.
  static Ptr<RefArray> create(std::size_t capacity = 0);

  std::size_t size() const { return elements_.size(); }
  bool empty() const { return elements_.empty(); }
  // Null when index is out of range.
  Ref* at(std::size_t index) const { return index < elements_.size() ? elements_[index].get() : nullptr; }
  void append(Ptr<Ref> element) { elements_.push_back(std::move(element)); }

  auto begin() const { return elements_.begin(); }
  auto end() const { return elements_.end(); }

 private:
  std::vector<Ptr<Ref>> elements_;
};

// String keys, iterated in the order in which each key was first set; setting a
// key again replaces its value in place. Lookup and setting take constant time,
// so a message with many keys costs time in proportion to its size.
class RefDictionary final : public Ref {
 public:
  struct Entry {
    std::string key;
    Ptr<Ref> value;
  };

  static Ptr<RefDictionary> create() { return make<RefDictionary>(); }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  bool contains(std::string_view key) const { return index_.contains(key); }
  // Null when the key is absent or holds null.
  Ref* get(std::string_view key) const;
  void set(std::string_view key, Ptr<Ref> value);
  // Returns whether the key was present. Linear in the number of keys.
  bool remove(std::string_view key);

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> index_;  // key -> place in entries_
};

// The value as T, or null when it is null or of another kind.
template <class T>
T* valueAs(Ref* value) {
  return dynamic_cast<T*>(value);
}
template <class T>
const T* valueAs(const Ref* value) {
  return dynamic_cast<const T*>(value);
}

}  // namespace engine
