/*
 * Keeps the list of message selectors and routes each incoming message to the first one with its
 * name. A message carrying "bundleid" ends in the settings store instead; the others become an
 * action on the selector's target, so the selector does not run inside HandleMessage. Removal
 * fills the gap with the last entry, so list order can change, and with it which of two selectors
 * with the same name is found first.
 */
#include "game/bridge/NDKHelper.hpp"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "engine/action/actions.hpp"
#include "engine/base/log.hpp"
#include "engine/scene/director.hpp"
#include "game/foundation/SettingsKeys.hpp"

namespace game {
namespace {

constexpr std::string_view kLogTag = "NDKHelper";

int clampToInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

int bannerSizeOf(const json_t* bundleid) {
  // Reading stops at the first non-digit after the number: "320x50" gives 320, "abc" gives 0, and
  // "9999999999" is clamped to 2147483647.
  if (json_is_string(bundleid)) return clampToInt(std::strtoll(json_string_value(bundleid), nullptr, 10));
  if (json_is_integer(bundleid)) return clampToInt(json_integer_value(bundleid));
  return 0;
}

// value goes through C variadic arguments, so its type must match format: a double for %f, an int
// for %d. Text beyond 95 characters is cut.
void logLine(const char* format, auto value) {
  char line[96];
  std::snprintf(line, sizeof line, format, value);
  engine::logInfo(kLogTag, line);
}

void storeBannerSize(const json_t* bundleid) {
  write(keys::adData, bannerSizeOf(bundleid));
  write(keys::scaleY, true);
  const auto& director = engine::Director::instance();
  logLine("ad size form java %f", static_cast<double>(read(keys::adData)));
  logLine("device scene height %d", static_cast<int>(director.scaleY() * director.frameSize().height));
  logLine("scale of scene %f", 1.0);
  engine::logInfo(kLogTag, "breaked here");
}

}  // namespace

std::vector<NDKCallbackNode> NDKHelper::selectorList;

void NDKHelper::AddSelector(const std::string& group, const std::string& name, Selector selector,
                            engine::Node* target) {
  selectorList.emplace_back(group, name, std::move(selector), target);
}

void NDKHelper::RemoveSelectorsInGroup(std::string_view group) {
  // The node moved into a freed place is checked before moving on.
  std::size_t i = 0;
  // For groups [g, h, g], removing place 0 gives [g, h]; i stays 0, so the moved g is removed too
  // and [h] is left.
  while (i < selectorList.size()) {
    if (selectorList[i].getGroup() == group) {
      RemoveAtIndex(i);
    } else {
      ++i;
    }
  }
}

void NDKHelper::RemoveAtIndex(std::size_t index) {
  if (index >= selectorList.size()) return;
  // The last entry is not moved onto itself, since a self-move could leave its strings in an
  // unspecified state; it is just popped.
  if (index + 1 != selectorList.size()) selectorList[index] = std::move(selectorList.back());
  selectorList.pop_back();
}

void NDKHelper::HandleMessage(const json_t* name, const json_t* parameters) {
  if (!json_is_string(name)) return;
  const std::string_view messageName(json_string_value(name), json_string_length(name));
  const auto match = std::find_if(selectorList.begin(), selectorList.end(),
                                  [&](const NDKCallbackNode& node) { return node.getName() == messageName; });
  if (match == selectorList.end()) return;

  if (json_is_object(parameters)) {
    // This comes after the name lookup, so a banner size is stored only if some selector is
    // registered under the message's name.
    if (const json_t* bundleid = json_object_get(parameters, "bundleid")) {
      storeBannerSize(bundleid);
      return;
    }
  }
  engine::Node* target = match->getTarget();
  if (!target || target->referenceCount() == 0) return;
  // The parameters are converted now because the JSON belongs to the caller, and receiveMessage
  // frees it on return, before the action runs.
  target->runAction(engine::sequence({engine::callND(match->getSelector(), GetObjectFromJson(parameters))}));
}

}  // namespace game
