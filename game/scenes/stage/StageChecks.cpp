/*
 * Walks a stage table and collects one line of text for each name or number that leads nowhere.
 * Three overloads build on each other: the one for a table calls the one for rows, and both call
 * the one for a single step list. The place of the list is put in front on the way up, so a line
 * may read row 2: node "cloth". The walk goes on after a problem, and an empty result means that
 * none was found.
 */
#include "game/scenes/stage/StageChecks.hpp"

#include <optional>
#include <string_view>

#include "engine/base/overloaded.hpp"

namespace game {

using engine::Overloaded;
namespace {

void needNode(const StageCast &cast, std::string_view role, std::vector<std::string> &out) {
  // A list's own node is made when the list runs.
  if (role != kOwnNode && !cast.node(role)) out.push_back("node \"" + std::string(role) + "\"");
}

// An empty animation asks for the timeline alone, as a Frame step does. When the timeline is
// missing its animation is not reported as well, since there is nothing to look it up in.
void needAnimation(const StageCast &cast, std::string_view timeline, std::string_view animation,
                   std::vector<std::string> &out) {
  const engine::Timeline *t = cast.timeline(timeline);
  if (!t) {
    out.push_back("timeline \"" + std::string(timeline) + "\"");
  } else if (!animation.empty() && !t->hasAnimation(animation)) {
    out.push_back("animation \"" + std::string(animation) + "\" of \"" + std::string(timeline) + "\"");
  }
}

}  // namespace

std::vector<std::string> missingInCast(Steps steps, const StageCast &cast) {
  std::vector<std::string> out;
  auto node = [&](std::string_view role) { needNode(cast, role, out); };
  for (const Step &step : steps) {
    // The typed lambdas win over the generic one, which takes the steps that name no node or
    // timeline. It would also take a new step type silently, so a type that names a role needs its
    // own lambda here. The list behind a Run or RunOn is not followed; the table overload checks
    // each list once.
    std::visit(Overloaded{
                   [&](const Play &p) { needAnimation(cast, p.timeline, p.animation, out); },
                   [&](const Frame &f) { needAnimation(cast, f.timeline, {}, out); },
                   [&](const Show &s) { node(s.node); },
                   [&](const Hide &h) { node(h.node); },
                   [&](const FadeTo &f) { node(f.node); },
                   [&](const MoveTo &m) { node(m.node); },
                   [&](const FlyOnto &f) {
                     node(f.node);
                     node(f.onto);
                   },
                   [&](const MoveHome &m) { node(m.node); },
                   [&](const KeepHome &k) { node(k.node); },
                   [&](const Rotate &r) { node(r.node); },
                   [&](const ScaleX &x) { node(x.node); },
                   [&](const Pulse &p) { node(p.node); },
                   [&](const Shake &s) { node(s.node); },
                   [&](const Still &s) { node(s.node); },
                   [&](const Settle &s) { node(s.node); },
                   [&](const RunOn &r) { node(r.node); },
                   [&](const Burst &b) { node(b.particle); },
                   [&](const StopParticle &s) { node(s.particle); },
                   [](const auto &) {},
               },
               step);
  }
  return out;
}

std::vector<std::string> missingInCast(std::span<const StageRow> rows, const StageCast &cast) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const StageRow &row = rows[i];
    std::vector<std::string> problems;
    needNode(cast, row.tool, problems);
    // An empty grip stands for the tool, which is checked just above.
    if (!row.grip.empty()) needNode(cast, row.grip, problems);
    if (!row.secondGrip.empty()) needNode(cast, row.secondGrip, problems);
    if (row.kind != StageKind::Tap) needNode(cast, row.zone, problems);
    for (const LayerStep &layer : row.rub.layers) needNode(cast, layer.node, problems);
    // A FirstLayer gauge reads a layer that the loop above has covered, so only a fill names a
    // node of its own.
    if (row.kind == StageKind::Rub && row.rub.gauge.reading == Gauge::Reading::FillScale) {
      needNode(cast, row.rub.gauge.node, problems);
    }
    for (Steps steps : {row.entrance, row.offer, row.pick, row.letGo, row.rub.contact, row.rub.away, row.done}) {
      for (std::string &problem : missingInCast(steps, cast)) problems.push_back(std::move(problem));
    }
    for (const std::string &problem : problems) out.push_back("row " + std::to_string(i) + ": " + problem);
  }
  return out;
}

std::vector<std::string> missingInCast(const StageTable &table, const StageCast &cast) {
  std::vector<std::string> out = missingInCast(table.rows, cast);
  // Signed counts keep the comparisons with a step's int signed, so that -1 is caught as below 0.
  const int rows = static_cast<int>(table.rows.size());
  const int lists = static_cast<int>(table.lists.size());
  // Checks numbers only: with three rows, Offer{2} passes, while Offer{3} and Offer{-1} are
  // reported.
  auto ranges = [&](const std::string &where, Steps steps) {
    for (const Step &step : steps) {
      if (const Offer *o = std::get_if<Offer>(&step); o && (o->stage < 0 || o->stage >= rows)) {
        out.push_back(where + ": no row " + std::to_string(o->stage));
      }
      const std::optional<int> list = std::visit(Overloaded{[](const Run &r) { return std::optional(r.list); },
                                                            [](const RunOn &r) { return std::optional(r.list); },
                                                            [](const auto &) { return std::optional<int>(); }},
                                                 step);
      if (list && (*list < 0 || *list >= lists)) out.push_back(where + ": no list " + std::to_string(*list));
    }
  };
  auto check = [&](const std::string &where, Steps steps) {
    for (const std::string &problem : missingInCast(steps, cast)) out.push_back(where + ": " + problem);
    ranges(where, steps);
  };
  check("starting state", table.setUp);
  check("opening", table.opening);
  for (int i = 0; i < lists; ++i) check("list " + std::to_string(i), table.lists[static_cast<std::size_t>(i)]);
  for (int i = 0; i < rows; ++i) {
    const StageRow &row = table.rows[static_cast<std::size_t>(i)];
    // The names in these lists were reported by the first call, so only the numbers are checked
    // here; check would report each missing node twice.
    for (Steps steps : {row.entrance, row.offer, row.pick, row.letGo, row.rub.contact, row.rub.away, row.done}) {
      ranges("row " + std::to_string(i), steps);
    }
  }
  return out;
}

}  // namespace game
