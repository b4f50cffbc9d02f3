#pragma once

#include <array>
#include <string_view>

#include "engine/base/math.hpp"
#include "game/scenes/stage/StageRow.hpp"

// The make-up categories as data: eight rows, one per category button, read by
// the scene for its grid and the looks, and by MakeUpStages.hpp for the rows
// of its table: the flight of a picked item and the rub of its tool.
// Rub layers name the scene's cast roles: "targetParts[c]" (the part category c
// changes) and, per girl g, "upperLips[g]", "bareLips[g]" and "bareUpperLips[g]".
namespace game {

inline constexpr int kMakeUpGirls = 2;
inline constexpr int kCategoryCount = 8;
inline constexpr int kPageCount = 4;
inline constexpr int kItemsPerPage = 3;
inline constexpr int kItemsPerCategory = kPageCount * kItemsPerPage;

// Every face part hangs below this chain of a girl's body.
inline constexpr std::string_view kFaceChain = "centerBone/bodyBone/faceBone";

// A tool node of the scene file and where it waits below the screen.
struct ToolPlace {
  std::string_view node;
  engine::Vec2 park;
};

// Parking the tools moves every one of them, in this order.
inline constexpr std::array<ToolPlace, 8> kToolPlaces = {{
    {"lipstick", {470, -135}},
    {"lashes", {490, -150}},
    {"lashes1", {460, -200}},
    {"eyeShade1", {450, -145}},
    {"eyeShade", {530, -185}},
    {"sticker", {470, -160}},
    {"blushOn", {525, -150}},
    {"blushOn1", {440, -170}},
}};

// How a tool leaves once its colour is fully shown: straight to its parking
// place, or first back to its ready place for a second before it goes.
enum class SendAway { Park, LingerThenPark };

// A rub counts while its part is at most 219 opaque; the move after completes it.
inline constexpr Gauge kFullColour{.reading = Gauge::Reading::FirstLayer, .doneAt = 220};

inline constexpr LayerStep kLashesRub[] = {{"targetParts[0]", 1, 255}};
inline constexpr LayerStep kLipsRub1[] = {
    {"targetParts[2]", 2, 255}, {"upperLips[0]", 2, 255}, {"bareLips[0]", -1, 0}, {"bareUpperLips[0]", -1, 0}};
inline constexpr LayerStep kShadeRub[] = {{"targetParts[3]", 1, 255}};
inline constexpr LayerStep kLipsRub2[] = {
    {"targetParts[4]", 2, 255}, {"upperLips[1]", 2, 255}, {"bareLips[1]", -1, 0}, {"bareUpperLips[1]", -1, 0}};
inline constexpr LayerStep kStickerRub[] = {{"targetParts[5]", 1, 255}};
inline constexpr LayerStep kBlushRub[] = {{"targetParts[6]", 1, 255}};
inline constexpr LayerStep kLinerRub[] = {{"targetParts[7]", 1, 255}};

struct MakeUpCategory {
  int girl = 0;
  std::string_view button;
  // Below kFaceChain of the girl's body.
  std::string_view part;
  // Transparent at construction; the lens keeps the scene file's opacity.
  bool startsHidden = true;
  // No tool: the item shows at full opacity when it lands.
  std::string_view tool = {};
  std::string_view pair = {};
  engine::Vec2 toolReady = {};
  engine::Vec2 pairReady = {};
  // What each rub move over the face does; a pick starts the layers again,
  // rising ones at 0 and falling ones at 255.
  Rub rub = {};
  // The lip colours: the girl's upper lip takes this folder's picture of the item.
  std::string_view upperLipFolder = {};
  SendAway sendAway = SendAway::Park;
  std::string_view completionSound = "sounds/completion.mp3";
};

inline constexpr std::array<MakeUpCategory, kCategoryCount> kCategories = {{
    {.girl = 0, .button = "btn1", .part = "eyeBroBone/lashes", .tool = "lashes", .pair = "lashes1",
     .toolReady = {495, 135}, .pairReady = {465, 105}, .rub = {.layers = kLashesRub, .gauge = kFullColour},
     .sendAway = SendAway::LingerThenPark},
    {.girl = 0, .button = "btn2", .part = "lensBone/lens", .startsHidden = false},
    {.girl = 0, .button = "btn3", .part = "lipsBone/lips", .tool = "lipstick", .toolReady = {445, 90},
     .rub = {.layers = kLipsRub1, .gauge = kFullColour}, .upperLipFolder = "MakeUp/lipgirl1/"},
    {.girl = 0, .button = "btn4", .part = "eyeBroBone/eyeShade", .tool = "eyeShade", .pair = "eyeShade1",
     .toolReady = {525, 45}, .pairReady = {445, 85}, .rub = {.layers = kShadeRub, .gauge = kFullColour},
     .sendAway = SendAway::LingerThenPark},
    {.girl = 1, .button = "btn5", .part = "lipsBone/lips", .tool = "lipstick", .toolReady = {445, 90},
     .rub = {.layers = kLipsRub2, .gauge = kFullColour}, .upperLipFolder = "MakeUp/lipgirl2/"},
    {.girl = 1, .button = "btn6", .part = "sticker", .tool = "sticker", .toolReady = {470, 75},
     .rub = {.layers = kStickerRub, .gauge = kFullColour}},
    {.girl = 1, .button = "btn7", .part = "blushOn", .tool = "blushOn", .pair = "blushOn1", .toolReady = {500, 90},
     .pairReady = {415, 65}, .rub = {.layers = kBlushRub, .gauge = kFullColour}, .sendAway = SendAway::LingerThenPark},
    {.girl = 1, .button = "btn8", .part = "eyeBroBone/liner", .tool = "lashes", .pair = "lashes1",
     .toolReady = {495, 135}, .pairReady = {465, 105}, .rub = {.layers = kLinerRub, .gauge = kFullColour},
     .sendAway = SendAway::LingerThenPark, .completionSound = "sounds/blushonstr.mp3"},
}};

// The lip layers of each girl, below kFaceChain.
inline constexpr std::string_view kUpperLip = "lipsBone/lips1";
inline constexpr std::string_view kBareLip = "lipsBone/lips_0";
inline constexpr std::string_view kBareUpperLip = "lipsBone/lips1_0";

}  // namespace game
