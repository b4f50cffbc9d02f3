#pragma once

#include "engine/scene/node.hpp"

// What the girls keep between scenes and runs, in the settings store: the
// make-up item each make-up category put on her (kCategories) and the
// clothes each dress-up category put on her (kDressUpCategories). Categories
// and items count from 0 here, as the tables do; -1 is none.
namespace game::look {

int keptItem(int category);
// The make-up puts item on her: kept, and a "look" line in the trace.
void keep(int category, int item);
// A scene dressing her on entry puts a kept item on: the "look" line.
void traceWorn(int category, int item);

int keptOutfit(int category);
void keepOutfit(int category, int item);

// The fresh start: both girls without make-up and in their own clothes.
void forgetAll();

// The full figure of girl 0 or 1 (the dress-up's rig, "DressUpG1_1.csb" and
// the like; figure is its root) puts on her kept make-up, or her kept clothes.
void wearMakeUp(int girl, engine::Node* figure);
void wearOutfit(int girl, engine::Node* figure);
// The figure puts on item of a dress-up category: its part, and the parts
// that go with it, take the item's pictures.
void dress(engine::Node* figure, int category, int item);

}  // namespace game::look
