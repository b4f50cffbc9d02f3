/*
 * Turns the text of a scene file into a checked SceneDocument, or into one problem that says where
 * and why it was refused. The text is loaded as JSON, the format and version are checked, and only
 * then are the node tree and the timeline parsed. Nodes are parsed by recursion, with the field
 * table here for what all kinds share and the kind's own row for the rest. One Problem is passed
 * through all of it, and a reader does not replace a problem already reported.
 */
#include "scene_document.hpp"

#include <memory>

namespace engine {
namespace {

using namespace scene_json;

constexpr std::string_view kFormat = "glimmora-scene";
constexpr int kVersion = 1;

// A refused value leaves the field as it was, so an absent optional stays absent.
template <class T>
bool store(std::optional<T>& field, std::optional<T> value) {
  if (!value) return false;
  field = std::move(value);
  return true;
}

// Zero is allowed: [0, 10] passes, [-1, 10] does not.
std::optional<Size> sizeValue(const json_t* v) {
  const auto p = pairValue(v);
  if (!p || p->x < 0 || p->y < 0) return std::nullopt;
  return Size{p->x, p->y};
}

struct CommonField {
  std::string_view name;
  std::string_view expected;
  // False for a value of the wrong type or range.
  bool (*read)(const json_t* value, NodeProps& props);
};

// A name listed here is both accepted by the unknown-field check and read into NodeProps. A new
// common field needs a row here, a member in NodeProps and a line in applyTo, or its value never
// reaches the node.
constexpr CommonField kCommonFields[] = {
    {"name", kExpectString, [](const json_t* v, NodeProps& p) { return store(p.name, stringValue(v)); }},
    {"position", kExpectPair, [](const json_t* v, NodeProps& p) { return store(p.position, pairValue(v)); }},
    {"anchor", kExpectPair, [](const json_t* v, NodeProps& p) { return store(p.anchor, pairValue(v)); }},
    {"size", "expected [w, h], not negative",
     [](const json_t* v, NodeProps& p) { return store(p.size, sizeValue(v)); }},
    {"scale", kExpectScale, [](const json_t* v, NodeProps& p) { return store(p.scale, scaleValue(v)); }},
    {"rotation", kExpectNumber, [](const json_t* v, NodeProps& p) { return store(p.rotation, numberValue(v)); }},
    {"opacity", kExpectOpacity, [](const json_t* v, NodeProps& p) { return store(p.opacity, opacityValue(v)); }},
    {"visible", kExpectBool, [](const json_t* v, NodeProps& p) { return store(p.visible, boolValue(v)); }},
    {"z", kExpectInteger, [](const json_t* v, NodeProps& p) { return store(p.z, integerValue(v)); }},
    {"globalZ", kExpectNumber, [](const json_t* v, NodeProps& p) { return store(p.globalZ, numberValue(v)); }},
    {"tag", kExpectInteger, [](const json_t* v, NodeProps& p) { return store(p.tag, integerValue(v)); }},
    {"color", kExpectColor, [](const json_t* v, NodeProps& p) { return store(p.color, colorValue(v)); }},
};

bool isCommonField(std::string_view name) {
  for (const CommonField& f : kCommonFields) {
    if (f.name == name) return true;
  }
  return false;
}

// Only a required field is reported when absent. An optional one keeps its KindArgs default, so a
// label without "fontSize" gets 24.
void readOwnField(ObjectReader& r, const OwnField& f, KindArgs& args) {
  if (!f.required || r.member(f.name)) {
    if (f.text) r.read(f.name, stringValue, kExpectString, args.*f.text);
    if (f.number) r.read(f.name, numberValue, kExpectNumber, args.*f.number);
  } else {
    r.missing(f.name);
  }
}

// On failure def may be half filled; the caller drops the whole document then.
bool parseNode(const json_t* v, const std::string& path, NodeDef& def, Problem& problem) {
  ObjectReader r(v, path, problem);
  std::string type = "node";
  if (!r.read("type", stringValue, kExpectString, type)) return false;
  // The type comes first because it decides which other fields are allowed: "text" is known for a
  // label but refused for a sprite.
  def.kind = findNodeKind(type);
  if (!def.kind) return r.fail(r.place("type"), "unknown node type " + quoted(type));
  def.place = path;
  r.onlyKnown([&](std::string_view k) { return k == "type" || k == "children" || isCommonField(k) || def.kind->field(k); },
              "unknown field for a node of type " + quoted(type));
  for (const CommonField& f : kCommonFields) {
    const json_t* m = r.member(f.name);
    // After the first failure the remaining values are not read.
    if (r.ok() && m && !f.read(m, def.props)) r.fail(r.place(f.name), std::string(f.expected));
  }
  for (const OwnField& f : def.kind->fields) readOwnField(r, f, def.args);
  // Reserving up front saves moving finished subtrees as the list grows.
  if (const json_t* children = r.member("children"); json_is_array(children)) {
    def.children.reserve(json_array_size(children));
  }
  // The reference to the new child stays valid during the recursion, which adds only to the
  // child's own list and never to this one.
  r.forEachElement("children", [&](const json_t* c, const std::string& place) {
    parseNode(c, place, def.children.emplace_back(), problem);
  });
  return r.ok();
}

struct JsonDeleter {
  void operator()(json_t* j) const { json_decref(j); }
};

}  // namespace

// Each test asks whether the field was given, not what it holds, so a visible of false or a z of 0
// is still applied.
void NodeProps::applyTo(Node& node) const {
  if (name) node.setName(*name);
  if (position) node.setPosition(*position);
  if (anchor) node.setAnchorPoint(*anchor);
  if (size) node.setContentSize(*size);
  if (scale) node.setScale(scale->x, scale->y);
  if (rotation) node.setRotation(*rotation);
  if (opacity) node.setOpacity(*opacity);
  if (visible) node.setVisible(*visible);
  if (z) node.setLocalZOrder(*z);
  if (globalZ) node.setGlobalZOrder(*globalZ);
  if (tag) node.setTag(*tag);
  if (color) node.setColor(*color);
}

std::shared_ptr<const SceneDocument> parseSceneDocument(std::string_view text, Problem& problem) {
  json_error_t error;
  // A repeated key fails the load; without the flag the last value would silently win. The length
  // is passed along, so the text need not end in a null character.
  const std::unique_ptr<json_t, JsonDeleter> json(json_loadb(text.data(), text.size(), JSON_REJECT_DUPLICATES, &error));
  if (!json) {
    // No JSON path exists yet, so the place is line and column, such as "3:14".
    problem = {std::to_string(error.line) + ":" + std::to_string(error.column), error.text};
    return nullptr;
  }
  ObjectReader top(json.get(), "", problem);
  top.onlyKnown([](std::string_view k) { return k == "format" || k == "version" || k == "root" || k == "timeline"; });
  std::string format;
  int version = 0;
  top.require("format", stringValue, kExpectString, format);
  if (top.ok() && format != kFormat) top.fail("format", "expected \"" + std::string(kFormat) + "\"");
  top.require("version", integerValue, kExpectInteger, version);
  if (top.ok() && version != kVersion) {
    top.fail("version", "version " + std::to_string(version) + " is not supported (expected " +
                            std::to_string(kVersion) + ")");
  }
  // Stops before the body, so a file of another version is refused for its version and not for a
  // field it may define differently.
  if (!top.ok()) return nullptr;

  auto document = std::make_shared<SceneDocument>();
  // Root and timeline are both optional; an absent one leaves its member empty.
  if (const json_t* root = top.member("root")) {
    if (!parseNode(root, "root", document->root.emplace(), problem)) return nullptr;
  }
  if (const json_t* timeline = top.member("timeline")) {
    auto data = parseTimeline(timeline, "timeline", problem);
    if (!data) return nullptr;
    document->timeline = std::make_shared<const TimelineData>(std::move(*data));
  }
  return document;
}

}  // namespace engine
