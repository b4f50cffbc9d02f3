/*
 * Holds the table that ties each node type name to its own fields and to the function that creates
 * the node. Once a type is looked up, the row found tells the parser which extra fields to allow
 * and where in KindArgs to store their values. Rows are handed out as pointers into this constant
 * table, so a parsed scene can keep them without owning them.
 */
#include "node_kinds.hpp"

#include <array>

#include "engine/nodes/label.hpp"
#include "engine/nodes/particle_system.hpp"
#include "engine/nodes/sprite.hpp"

namespace engine {
namespace {

constexpr std::array<OwnField, 0> kNoFields{};
constexpr std::array kSpriteFields{OwnField{.name = "image", .text = &KindArgs::image}};
constexpr std::array kLabelFields{OwnField{.name = "text", .text = &KindArgs::text},
                                  OwnField{.name = "fontSize", .number = &KindArgs::fontSize}};
constexpr std::array kParticleFields{
    OwnField{.name = "particle", .required = true, .text = &KindArgs::particle}};
constexpr std::array kSceneFields{OwnField{.name = "file", .required = true, .text = &KindArgs::file}};

// A lambda converts to the create pointer only when it captures nothing and has exactly the same
// return type, so a factory that returns another type needs the return type spelled out.
const std::array kKinds{
    NodeKind{"node", kNoFields, [](const KindArgs&, NestedSceneBuilder&) { return Node::create(); }},
    NodeKind{"sprite", kSpriteFields,
             [](const KindArgs& a, NestedSceneBuilder&) -> Ptr<Node> { return Sprite::create(a.image); }},
    NodeKind{"label", kLabelFields,
             [](const KindArgs& a, NestedSceneBuilder&) -> Ptr<Node> { return Label::create(a.text, a.fontSize); }},
    NodeKind{"particle", kParticleFields,
             [](const KindArgs& a, NestedSceneBuilder&) -> Ptr<Node> { return ParticleSystem::create(a.particle); }},
    NodeKind{"scene", kSceneFields,
             [](const KindArgs& a, NestedSceneBuilder& nested) { return nested.buildNested(a.file); }},
};

}  // namespace

const OwnField* NodeKind::field(std::string_view name) const {
  for (const OwnField& f : fields) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

const NodeKind* findNodeKind(std::string_view type) {
  for (const NodeKind& kind : kKinds) {
    if (kind.type == type) return &kind;
  }
  return nullptr;
}

}  // namespace engine
