/*
 * Reads a particle effect from an XML property list. parseParticleConfig checks the outer
 * elements, readDict flattens the key and value pairs into a Dict, and configFrom picks out the
 * known keys and fills in defaults. Unknown keys are ignored, and only maxParticles must be
 * present. A failure at any stage gives an empty optional, with the reason in error when the
 * caller passed one.
 */
#include "engine/nodes/particle_config.hpp"

#include <tinyxml2.h>

#include <cerrno>
#include <cstdlib>
#include <map>

namespace engine {
namespace {

// The <dict> of a property list, flattened to numbers and strings; booleans read as 1 and 0.
struct Dict {
  std::map<std::string, double, std::less<>> numbers;
  std::map<std::string, std::string, std::less<>> strings;

  // A key that is absent, or was stored as a string, gives the fallback.
  double number(std::string_view key, double fallback = 0) const {
    const auto it = numbers.find(key);
    return it == numbers.end() ? fallback : it->second;
  }
  Varied varied(std::string_view key, std::string_view varianceKey) const {
    return {number(key), number(varianceKey)};
  }
  // Joins the key names from their parts: "start" and "Red" read startColorRed and
  // startColorVarianceRed. The fallback serves the value only; a missing variance is 0.
  Varied colourPart(std::string_view prefix, std::string_view part, double fallback) const {
    const std::string base(prefix);
    return {number(base + "Color" + std::string(part), fallback), number(base + "ColorVariance" + std::string(part))};
  }
  VariedColour colour(std::string_view prefix) const {
    return {colourPart(prefix, "Red", 1), colourPart(prefix, "Green", 1), colourPart(prefix, "Blue", 1),
            colourPart(prefix, "Alpha", 1)};
  }
};

// Accepts text only if all of it, apart from white space at the ends, is one number: " 12.5 "
// gives 12.5, while "12px" fails because strtod stops at the p. On failure out may still have been
// written.
bool parseNumber(const char* text, double& out) {
  if (!text) return false;
  const std::string_view s(text);
  const auto begin = s.find_first_not_of(" \t\r\n");
  const auto end = s.find_last_not_of(" \t\r\n");
  if (begin == std::string_view::npos) return false;
  // strtod, not from_chars: the browser build's C++ library reads no floating point with the latter.
  const std::string number(s.substr(begin, end + 1 - begin));
  char* stop = nullptr;
  // strtod leaves errno alone on success, so an older error would otherwise be taken for a range
  // error here.
  errno = 0;
  out = std::strtod(number.c_str(), &stop);
  return errno == 0 && stop == number.c_str() + number.size();
}

bool readDict(const tinyxml2::XMLElement& dict, Dict& out, std::string* error) {
  // Each turn takes a key and the element after it as its value; stray elements that are not keys
  // are skipped.
  for (const auto* key = dict.FirstChildElement(); key; key = key->NextSiblingElement()) {
    if (std::string_view(key->Name()) != "key") continue;
    const std::string name = key->GetText() ? key->GetText() : "";
    const auto* value = key->NextSiblingElement();
    if (!value) {
      if (error) *error = "key " + name + " has no value";
      return false;
    }
    const std::string_view type = value->Name();
    if (type == "real" || type == "integer") {
      double number = 0;
      if (!parseNumber(value->GetText(), number)) {
        if (error) *error = "key " + name + ": not a number (line " + std::to_string(value->GetLineNum()) + ")";
        return false;
      }
      // A number repeated under the same key replaces the earlier one.
      out.numbers[name] = number;
    } else if (type == "true" || type == "false") {
      out.numbers[name] = type == "true" ? 1 : 0;
    } else if (type == "string") {
      out.strings[name] = value->GetText() ? value->GetText() : "";
    }
    // Steps onto the value so that the loop's own step reaches the next key. Values of other
    // types, such as an array or a nested dict, are thereby passed over whole.
    key = value;
  }
  return true;
}

ParticleConfig configFrom(const Dict& d) {
  ParticleConfig c;
  c.maxParticles = static_cast<int>(d.number("maxParticles"));
  // A negative duration, the default, makes ParticleSystem emit until it is stopped.
  c.duration = d.number("duration", -1);
  c.mode = d.number("emitterType") == 1 ? ParticleConfig::Mode::Radial : ParticleConfig::Mode::Gravity;
  c.lifespan = d.varied("particleLifespan", "particleLifespanVariance");
  // Without a rate of its own, the effect gets the one that keeps it about full: 100 particles
  // living 2 seconds need 50 per second. A lifespan of zero gives rate 0 instead of a division by
  // zero.
  const double defaultRate = c.lifespan.value > 0 ? c.maxParticles / c.lifespan.value : 0;
  c.emissionRate = d.number("emissionRate", defaultRate);
  c.angle = d.varied("angle", "angleVariance");
  c.sourceVariance = {d.number("sourcePositionVariancex"), d.number("sourcePositionVariancey")};
  c.speed = d.varied("speed", "speedVariance");
  c.gravity = {d.number("gravityx"), d.number("gravityy")};
  c.radialAcceleration = d.varied("radialAcceleration", "radialAccelVariance");
  c.tangentialAcceleration = d.varied("tangentialAcceleration", "tangentialAccelVariance");
  c.maxRadius = d.varied("maxRadius", "maxRadiusVariance");
  c.minRadius = d.number("minRadius");
  c.rotatePerSecond = d.varied("rotatePerSecond", "rotatePerSecondVariance");
  c.startSize = d.varied("startParticleSize", "startParticleSizeVariance");
  // A negative finish size tells ParticleSystem::emit to keep the size at birth.
  c.finishSize = {d.number("finishParticleSize", -1), d.number("finishParticleSizeVariance")};
  c.rotationStart = d.varied("rotationStart", "rotationStartVariance");
  c.rotationEnd = d.varied("rotationEnd", "rotationEndVariance");
  c.startColour = d.colour("start");
  c.finishColour = d.colour("finish");
  // Only a destination factor of 1 selects additive blending; the fallback for an absent key leads
  // to normal.
  c.blend = d.number("blendFuncDestination", 771) == 1 ? BlendMode::Additive : BlendMode::Normal;
  if (const auto it = d.strings.find("textureFileName"); it != d.strings.end()) c.textureFile = it->second;
  return c;
}

}  // namespace

std::optional<ParticleConfig> parseParticleConfig(std::string_view xml, std::string* error) {
  tinyxml2::XMLDocument doc;
  if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
    if (error) *error = std::string("not XML: ") + doc.ErrorStr();
    return std::nullopt;
  }
  const tinyxml2::XMLElement* root = doc.RootElement();
  const tinyxml2::XMLElement* dict = nullptr;
  if (root && std::string_view(root->Name()) == "plist") dict = root->FirstChildElement("dict");
  if (!dict) {
    if (error) *error = "no <plist><dict> at the top";
    return std::nullopt;
  }
  Dict values;
  if (!readDict(*dict, values, error)) return std::nullopt;
  // Tests presence, not range: a negative count passes here and is raised to 0 by
  // ParticleSystem::create.
  if (!values.numbers.contains("maxParticles")) {
    if (error) *error = "no maxParticles";
    return std::nullopt;
  }
  return configFrom(values);
}

}  // namespace engine
