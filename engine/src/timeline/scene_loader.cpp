#include "engine/timeline/scene_loader.hpp"

#include <algorithm>
#include <unordered_map>

#include "engine/base/log.hpp"
#include "engine/files/file_utils.hpp"
#include "engine/render/texture.hpp"
#include "scene_document.hpp"

namespace engine {
namespace {

using scene_json::Problem;
using scene_json::quoted;

constexpr std::string_view kTag = "scene";

// Checked documents by full path.
std::unordered_map<std::string, std::shared_ptr<const SceneDocument>>& documents() {
  static std::unordered_map<std::string, std::shared_ptr<const SceneDocument>> cache;
  return cache;
}

// The checked document of a file, read and parsed on first use. Sets fullPath.
std::shared_ptr<const SceneDocument> document(std::string_view file, std::string& fullPath, Problem& problem) {
  fullPath = FileUtils::instance().fullPathFor(file);
  if (fullPath.empty()) {
    problem = {"", "file not found"};
    return nullptr;
  }
  if (const auto it = documents().find(fullPath); it != documents().end()) return it->second;
  const auto text = FileUtils::instance().readFile(file);
  if (!text) {
    problem = {"", "cannot be read"};
    return nullptr;
  }
  auto parsed = parseSceneDocument(*text, problem);
  if (parsed) documents().emplace(fullPath, parsed);
  return parsed;
}

// Builds one file's node tree, nested files included. On failure the problem
// holds the place in the outermost file.
class TreeBuilder final : public NestedSceneBuilder {
 public:
  TreeBuilder(std::string_view file, std::string fullPath) {
    files_.emplace_back(file);
    paths_.push_back(std::move(fullPath));
  }

  Ptr<Node> build(const NodeDef& def) {
    place_ = def.place;
    Ptr<Node> node = def.kind->create(def.args, *this);
    if (!node) return nullptr;
    def.props.applyTo(*node);
    for (const NodeDef& childDef : def.children) {
      Ptr<Node> child = build(childDef);
      if (!child) return nullptr;
      node->addChild(std::move(child));
    }
    return node;
  }

  Ptr<Node> buildNested(std::string_view file) override {
    const std::string place = scene_json::child(place_, "file");
    std::string fullPath;
    Problem inner;
    const auto doc = document(file, fullPath, inner);
    if (!doc) return fail(place, "nested file " + quoted(file) + ": " + describeInner(inner));
    if (std::find(paths_.begin(), paths_.end(), fullPath) != paths_.end()) {
      std::string chain;
      for (const std::string& f : files_) chain += f + " -> ";
      return fail(place, "nesting loop: " + chain + std::string(file));
    }
    if (!doc->root) return fail(place, "nested file " + quoted(file) + " has no node tree");
    files_.emplace_back(file);
    paths_.push_back(fullPath);
    Ptr<Node> node = build(*doc->root);
    files_.pop_back();
    paths_.pop_back();
    // A problem inside the nested file is told from the place that names it.
    if (!node) return fail(place, "nested file " + quoted(file) + ": " + describeInner(problem));
    return node;
  }

  Problem problem;

 private:
  static std::string describeInner(const Problem& p) { return p.place.empty() ? p.text : p.place + ": " + p.text; }

  std::nullptr_t fail(std::string place, std::string text) {
    problem = {std::move(place), std::move(text)};
    return nullptr;
  }

  std::vector<std::string> files_;
  std::vector<std::string> paths_;
  std::string place_;
};

std::nullptr_t report(std::string_view file, const Problem& problem) {
  logError(kTag, scene_json::describe(file, problem));
  return nullptr;
}

// The document of a file that is to be loaded; logs why when there is none.
std::shared_ptr<const SceneDocument> documentToLoad(std::string_view file, std::string& fullPath) {
  Problem problem;
  auto doc = document(file, fullPath, problem);
  if (!doc) report(file, problem);
  return doc;
}

// The pictures that the sprites of one file's tree name, and its nested files.
void collectOwn(const NodeDef& def, std::vector<std::string>& pictures, std::vector<const NodeDef*>& nested) {
  if (!def.args.image.empty()) pictures.push_back(def.args.image);
  if (!def.args.file.empty()) nested.push_back(&def);
  for (const NodeDef& child : def.children) collectOwn(child, pictures, nested);
}

// Hands the pictures of a tree to the decoders file by file, each before the
// files it nests are read, and each file once; a nested file that cannot be
// read is left to the build to report.
void prefetchPictures(const NodeDef& root, std::vector<std::string>& files) {
  std::vector<std::string> pictures;
  std::vector<const NodeDef*> nested;
  collectOwn(root, pictures, nested);
  TextureCache::instance().prefetch(pictures);
  for (const NodeDef* def : nested) {
    std::string fullPath;
    Problem ignored;
    const auto doc = document(def->args.file, fullPath, ignored);
    if (doc && doc->root && std::find(files.begin(), files.end(), fullPath) == files.end()) {
      files.push_back(fullPath);
      prefetchPictures(*doc->root, files);
    }
  }
}

}  // namespace

Ptr<Node> SceneLoader::loadNode(std::string_view file) {
  std::string fullPath;
  const auto doc = documentToLoad(file, fullPath);
  if (!doc) return nullptr;
  if (!doc->root) return report(file, {"", "has no node tree (\"root\")"});
  // Decoded side by side while the tree is built.
  std::vector<std::string> files{fullPath};
  prefetchPictures(*doc->root, files);
  TreeBuilder builder(file, fullPath);
  Ptr<Node> node = builder.build(*doc->root);
  if (!node) return report(file, builder.problem);
  return node;
}

Ptr<Timeline> SceneLoader::loadTimeline(std::string_view file) {
  std::string fullPath;
  const auto doc = documentToLoad(file, fullPath);
  if (!doc) return nullptr;
  if (!doc->timeline) return report(file, {"", "has no timeline"});
  return make<Timeline>(doc->timeline, std::string(file));
}

void SceneLoader::clearCache() { documents().clear(); }

Node* findNode(Node* root, std::string_view name) {
  Node* found = root ? root->findDescendant(name) : nullptr;
  if (!found) logError(kTag, "node not found: " + std::string(name));
  return found;
}

}  // namespace engine
