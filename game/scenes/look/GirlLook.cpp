/*
 * Keeps each girl's chosen make-up and clothes in the settings store and puts them back on a
 * figure. The store counts from 1, so item 4 of category 2 is written as 5 under key 3, and 0
 * stands for nothing worn. Reads turn back to counting from 0 and give -1 for none, which the wear
 * functions skip before they swap pictures on the figure's sprites.
 */
#include "game/scenes/look/GirlLook.hpp"

#include <string>

#include "engine/base/trace.hpp"
#include "engine/nodes/sprite.hpp"
#include "game/foundation/SettingsKeys.hpp"
#include "game/scenes/dressup/DressUpCategories.hpp"
#include "game/scenes/makeup/MakeUpCategories.hpp"

namespace game::look {

using namespace engine;

namespace {

// The full figure's face parts hang directly on this chain, named as the last
// link of the make-up rig's part.
constexpr std::string_view kFigureFace = "centerBone/bodyBone/faceBone/";

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so "sticker" comes back whole while
// "lipsBone/lips" gives "lips".
std::string_view lastLink(std::string_view chain) { return chain.substr(chain.rfind('/') + 1); }

int readItem(const IntKey& key, int categories, int category) {
  if (category < 0 || category >= categories) return -1;
  const int item = game::read(key) - 1;
  // Stored 1 to 12 become 0 to 11; a stored 0 or 13 gives -1, so callers can build a picture name
  // from any result that is not negative.
  return item >= 0 && item < game::kItemsPerCategory ? item : -1;
}

// The sprite at chain below figure shows picture, fully.
void putOn(Node* figure, std::string_view chain, const std::string& picture) {
  auto* sprite = nodeAs<Sprite>(figure->childAtPath(chain));
  if (!sprite) return;
  sprite->setImage(picture);
  sprite->setOpacity(255);
  sprite->setVisible(true);
}

}  // namespace

int keptItem(int category) { return readItem(keys::lookItem(category + 1), kCategoryCount, category); }

// category must be 0 to 7, since traceWorn indexes kCategories with it unchecked.
void keep(int category, int item) {
  write(keys::lookItem(category + 1), item + 1);
  traceWorn(category, item);
}

void traceWorn(int category, int item) { trace::look(kCategories[category].girl + 1, category + 1, item + 1); }

int keptOutfit(int category) { return readItem(keys::outfitItem(category + 1), dressup::kCategoryCount, category); }

void keepOutfit(int category, int item) { write(keys::outfitItem(category + 1), item + 1); }

void forgetAll() {
  for (int c = 0; c < kCategoryCount; ++c) write(keys::lookItem(c + 1), 0);
  for (int c = 0; c < dressup::kCategoryCount; ++c) write(keys::outfitItem(c + 1), 0);
}

void wearMakeUp(int girl, Node* figure) {
  if (!figure) return;
  for (int c = 0; c < kCategoryCount; ++c) {
    const MakeUpCategory& row = kCategories[c];
    const int item = keptItem(c);
    if (row.girl != girl || item < 0) continue;
    const std::string number = std::to_string(item + 1) + ".png";
    // For category 2, item 4, "MakeUp/3/Figure/5.png" goes on the part "lips" directly below
    // faceBone.
    putOn(figure, std::string(kFigureFace) + std::string(lastLink(row.part)),
          "MakeUp/" + std::to_string(c + 1) + "/Figure/" + number);
    if (!row.upperLipFolder.empty()) {
      putOn(figure, std::string(kFigureFace) + std::string(lastLink(kUpperLip)),
            std::string(row.upperLipFolder) + "Figure/" + number);
    }
    traceWorn(c, item);
  }
}

void wearOutfit(int girl, Node* figure) {
  for (int c = 0; c < dressup::kCategoryCount; ++c) {
    const int item = keptOutfit(c);
    if (dressup::kDressUpCategories[c].girl == girl && item >= 0) dress(figure, c, item);
  }
}

// Changes the pictures only; storing the choice is left to keepOutfit.
void dress(Node* figure, int category, int item) {
  if (!figure) return;
  const dressup::DressUpCategory& row = dressup::kDressUpCategories[category];
  const std::string number = std::to_string(item + 1) + ".png";
  putOn(figure, row.target.chain, std::string(row.target.folder) + number);
  for (const dressup::DressUpPart& extra : row.extras) putOn(figure, extra.chain, std::string(extra.folder) + number);
}

}  // namespace game::look
