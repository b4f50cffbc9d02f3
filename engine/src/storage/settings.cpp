#include "engine/storage/settings.hpp"

#include <map>
#include <variant>

#include "engine/base/trace.hpp"

// In-memory store; the SQLite backing comes with the services work.
namespace engine {

struct Settings::Impl {
  std::map<std::string, std::variant<bool, int, std::string>, std::less<>> values;
};

Settings& Settings::instance() {
  static Settings settings;
  return settings;
}

Settings::Settings() : impl_(new Impl) {}
Settings::~Settings() { delete impl_; }

bool Settings::open(const std::string&) { return true; }
void Settings::close() { impl_->values.clear(); }

namespace {
template <class T, class Map>
T read(const Map& values, std::string_view key, T fallback) {
  auto it = values.find(key);
  if (it == values.end()) return fallback;
  if (const T* v = std::get_if<T>(&it->second)) return *v;
  return fallback;
}
}  // namespace

bool Settings::getBool(std::string_view key, bool fallback) const { return read(impl_->values, key, fallback); }
int Settings::getInt(std::string_view key, int fallback) const { return read(impl_->values, key, fallback); }
std::string Settings::getString(std::string_view key, std::string_view fallback) const {
  return read(impl_->values, key, std::string(fallback));
}

void Settings::setBool(std::string_view key, bool value) {
  impl_->values[std::string(key)] = value;
  trace::setBool(key, value);
}
void Settings::setInt(std::string_view key, int value) {
  impl_->values[std::string(key)] = value;
  trace::setInt(key, value);
}
void Settings::setString(std::string_view key, std::string_view value) {
  impl_->values[std::string(key)] = std::string(value);
  trace::setString(key, value);
}

}  // namespace engine
