#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/base/math.hpp"

// The eight clothing categories of the dress-up, as data: which girl, which
// button opens the category, which part of the girl an item replaces, where a
// dropped item flies, and which further parts change with it. One mechanism in
// GamePlaySceneDressUp reads every row for the grid, the drag, the drop and
// the swap.
namespace game::dressup {

// A sprite of the girl's rig, by its chain of child names below the girl node,
// and the folder of its pictures: item n (0 to 11) is folder + (n + 1) +
// ".png".
struct DressUpPart {
  std::string_view chain;
  std::string_view folder;
};

struct DressUpCategory {
  // 0 for girl 1, 1 for girl 2.
  int girl = 0;
  std::string_view button;
  // The target part; its folder is the category's, which also holds the
  // thumbnails in "small/".
  DressUpPart target;
  // Where a dropped item flies, in the layer's space.
  engine::Vec2 dropTarget;
  // Parts that take item n's picture from their own folder as well.
  std::span<const DressUpPart> extras = {};
};

inline constexpr int kItemsPerPage = 3;
inline constexpr int kPageCount = 4;
inline constexpr int kItemsPerCategory = kItemsPerPage * kPageCount;

namespace dressup_parts {
inline constexpr DressUpPart kTrousers[] = {
    {"centerBone/leftLegBone/leftPent", "DressUp/pentLeftGirl1/"},
    {"centerBone/leftLegBone/leftLeg1Bone/leftPent1", "DressUp/pentLeftGirl1/pent/"},
    {"centerBone/rightLegBone/rightPent", "DressUp/pentRightGirl1/"},
    {"centerBone/rightLegBone/rightLeg1Bone/rightPent1", "DressUp/pentRightGirl1/pent/"},
};
inline constexpr DressUpPart kSecondShoe1[] = {
    {"centerBone/rightLegBone/rightLeg1Bone/rightShoeBone/Sprite_2", "DressUp/shoeGirl1/"}};
inline constexpr DressUpPart kLowerDress[] = {
    {"centerBone/bodyBone/shirtBone/lowerDressBone/lowerDress", "DressUp/lower/"}};
inline constexpr DressUpPart kSecondShoe2[] = {
    {"centerBone/leftLegBone/leftLeg1Bone/leftShoeBone/shoe2", "DressUp/shoegirl2/"}};
}  // namespace dressup_parts

inline constexpr std::array<DressUpCategory, 8> kDressUpCategories = {{
    {0, "btn1", {"centerBone/bodyBone/shirtBone/shirt", "DressUp/item_0/"}, {420, 250}, dressup_parts::kTrousers},
    {0, "btn2", {"centerBone/bodyBone/faceBone/hairBone/cap", "DressUp/item_1/"}, {400, 470}},
    {0, "btn3", {"centerBone/bodyBone/rightSholderBone/rightHandBone/braslet", "DressUp/item_2/"}, {370, 300}},
    {0,
     "btn4",
     {"centerBone/leftLegBone/leftLeg1Bone/leftShoeBone/leftShoe", "DressUp/item_3/"},
     {400, 30},
     dressup_parts::kSecondShoe1},
    {1, "btn5", {"centerBone/bodyBone/shirtBone/shirt", "DressUp/item_4/"}, {420, 250}, dressup_parts::kLowerDress},
    {1, "btn6", {"centerBone/bodyBone/shirtBone/neckless", "DressUp/item_5/"}, {415, 370}},
    {1, "btn7", {"centerBone/bodyBone/faceBone/hairBone/earRing", "DressUp/item_6/"}, {380, 407}},
    {1,
     "btn8",
     {"centerBone/leftLegBone/leftLeg1Bone/leftShoeBone/leftShoe", "DressUp/item_7/"},
     {400, 30},
     dressup_parts::kSecondShoe2},
}};

inline constexpr int kCategoryCount = int(kDressUpCategories.size());
// The most extra parts any category changes.
inline constexpr int kMaxExtras = 4;

}  // namespace game::dressup
