/*
 * Keeps one process-wide set of render costs, created on first use.
 */
#include "engine/render/render_costs.hpp"

namespace engine {

RenderCosts& renderCosts() {
  static RenderCosts costs;
  return costs;
}

}  // namespace engine
