/*
 * Describes the whole activity as constant data: one row per stage, each naming its tool, its zone
 * and the step lists to run when it is offered, picked, let go and done. The stages are chained by
 * the lists themselves, since the opening offers the wax box and each stage's done list ends by
 * offering the next, until the last one sends the level-complete cue. Offers carry Stage numbers,
 * so the rows must stand in enum order. table() bundles the rows with the rules, the starting
 * state and the shared lists, and restPositions() gives the tools' homes.
 */
#include "game/scenes/handspa/HandSpaStages.hpp"

#include <iterator>

namespace game::handspa {
namespace {

using engine::Vec2;

// These and the other role strings are matched by text against the cast, so a misspelled one still
// compiles.
constexpr std::string_view kScene = "sceneTimeline";
constexpr std::string_view kWorking = "workingTimeline";
constexpr std::string_view kPointer = "handPointer";
constexpr std::string_view kBar = "progressBar";
constexpr std::string_view kBurst = "burstParticle";
constexpr std::string_view kStars = "starParticle";
constexpr std::string_view kShowerWater = "showerParticle";
constexpr std::string_view kApplyZone = "applyZone";
// Besides the strips, the jug and the lotion bottle are also brought to this zone.
constexpr std::string_view kStripZone = "stripZone";
constexpr std::string_view kNailZone = "nailZone";
constexpr std::string_view kStripRoles[] = {"strips[0]", "strips[1]", "strips[2]", "strips[3]"};
constexpr std::string_view kRubSound = "sounds/tool/waxapply.mp3";
constexpr Sound kDone{"sounds/completion.mp3", false, true};
constexpr std::string_view kPark = "sounds/brush-rub-on-floor.mp3";
constexpr std::string_view kExclamations = "sounds/expressions/";
constexpr int kExclamationCount = 9;

// Progress is the fill node's own scale. At 0.004 per move an empty bar takes about 250 moves to
// reach 1.0. One bar serves every rub, so each has to start from an empty fill, the 0 given as
// final.
constexpr Gauge kFill{.reading = Gauge::Reading::FillScale,
                      .doneAt = 1.0,
                      .node = "progressFill",
                      .advance = kFillPerMove,
                      .final = 0};

// Every rub shows the bar and hides the pointer while over its zone; most also sparkle.
constexpr Step kRubbing[] = {Show{kBar}, Hide{kPointer}};
// The stars keep going once started, so the done lists of these rubs stop them with StopParticle.
constexpr Step kRubbingStars[] = {Show{kBar}, Hide{kPointer}, Burst{kStars, true}};
// The shower shows its water in place of the stars.
constexpr Step kRubbingWater[] = {Show{kBar}, Hide{kPointer}, Burst{kShowerWater, true}};
// Undoes the Show{kPointer} of the pick list when a tool is let go before its stage is done.
constexpr Step kHidePointer[] = {Hide{kPointer}};

// The girls wave in turn while the activity lasts.
constexpr Step kIntroduction[] = {Run{kGirlWaves}, Wait{3},           Sound{"sounds/rescueFish.mp3"},
                                  Play{kScene, "girl1In"}, Wait{2}, Play{kScene, "waxIn"},
                                  Wait{2},         Pulse{"waxBrush"}, Offer{kWaxBox}};
// Loop makes the list repeat. A round takes 1 + 3 + 4 = 8 seconds: the first girl waves after 1
// second, the second after 4. The introduction goes on with its own steps after Run, so the
// endless list plays beside it.
constexpr Step kGirlWaveSteps[] = {Loop{}, Wait{1}, Play{"girlTimelines[0]", "ani1"}, Wait{3},
                                   Play{"girlTimelines[1]", "ani1"}, Wait{4}};
// StopSounds has to come first, or it would silence the exclamation started by the last step. It
// also ends sounds a stage has left playing, such as the rubbing or the pouring.
constexpr Step kCheerSteps[] = {StopSounds{}, Burst{kBurst}, RandomSound{kExclamations, kExclamationCount}};

// The pointer and the hint hands shake out of sight, every layer still to be applied is clear,
// the done button pulses, the tools held only in the hand wait hidden and the
// progress fill is empty, whatever the picture says.
constexpr Step kStartingState[] = {Hide{kPointer},
                                   Shake{kPointer, {0, -5}, 0.5},
                                   FadeTo{"waxLayers[0]", 0},
                                   FadeTo{"waxLayers[1]", 0},
                                   FadeTo{"waxLayers[2]", 0},
                                   FadeTo{"waxLayers[3]", 0},
                                   FadeTo{"waxLayers[4]", 0},
                                   Hide{"stripHints[0]"},
                                   Shake{"stripHints[0]", {0, -5}, 0.5},
                                   Hide{"stripHints[1]"},
                                   Shake{"stripHints[1]", {0, -5}, 0.5},
                                   Hide{"stripHints[2]"},
                                   Shake{"stripHints[2]", {0, -5}, 0.5},
                                   Hide{"stripHints[3]"},
                                   Shake{"stripHints[3]", {0, -5}, 0.5},
                                   Pulse{"doneButton"},
                                   FadeTo{"lotionLayer", 0},
                                   FadeTo{"polishLayer", 0},
                                   Hide{"handRubTool"},
                                   Hide{"polisher"},
                                   Hide{"towelHeld"},
                                   Hide{kBar},
                                   ScaleX{"progressFill", 0},
                                   StopParticle{kStars},
                                   StopParticle{kShowerWater}};

// Wax box, tapped: the spatula dips into the wax.
constexpr Step kWaxBoxDone[] = {Still{"waxBrush"},
                                Wait{0.5},
                                Play{kScene, "waxRub"},
                                Play{"girlFaceTimelines[0]", "eyeBlink", true},
                                Wait{3.5},
                                Offer{kWax}};

// Wax, rubbed on both legs.
constexpr LayerStep kWaxLayers[] = {{"waxLayers[0]", +1, 255},
                                    {"waxLayers[1]", +1, 255},
                                    {"waxLayers[2]", +1, 255},
                                    {"waxLayers[3]", +1, 255},
                                    {"waxLayers[4]", +1, 255}};
// The blink repeats while the tool waits to be picked.
constexpr Step kWaxOffer[] = {Play{kScene, "waxBlink", true}};
// The frame puts the scene timeline in the held pose in place of the looping blink. The pointer is
// moved before it is shown, so it does not appear where an earlier stage left it.
constexpr Step kWaxPick[] = {Frame{kScene, 310}, MoveTo{kPointer, {550, 250}}, Show{kPointer}};
constexpr Step kWaxDone[] = {Hide{kBar},           StopParticle{kStars},
                             kDone,         Burst{kBurst},
                             Sound{kPark},         MoveTo{"waxBrush", {840, 119}, 0.2},
                             Wait{0.2},            Run{kCheer},
                             Wait{1.5},            Play{kScene, "waxGo"},
                             Wait{3},              Offer{kStripLaid1}};

// Strips, laid on the legs one after the other; a strip shows its hint hand
// while held, and the next one comes in once it is laid.
constexpr std::string_view kLaid = "sounds/tool/apply-on-every-thing.mp3";
constexpr std::string_view kStripHints[] = {"stripHints[0]", "stripHints[1]", "stripHints[2]", "stripHints[3]"};
constexpr std::string_view kStripBlinks[] = {"stripBlink1", "stripBlink2", "stripBlink3", "stripBlink4"};
constexpr std::string_view kStripMoves[] = {"stripMove1", "stripMove2", "stripMove3", "stripMove4"};
constexpr std::string_view kStripIns[] = {"stripIn1", "stripIn2", "stripIn3", "stripIn4"};
// Frames of the scene timeline, one per strip; they have to follow if that animation is retimed.
constexpr int kStripHeldFrames[] = {450, 610, 790, 945};
// Writes the lists of one strip from its index, counted from 0. The stage numbers follow from it:
// kStripLaid1 is 2, so strip 0 ends with Offer{2 + 0 + 1}, which is kStripLaid2. Strip<3> lends
// its first four lists to the last row but not laid, which would offer the first pull without the
// change animation or the pointer.
template <int I>
struct Strip {
  // A strip can be taken while it flies in.
  static constexpr Step entrance[] = {Play{kScene, kStripIns[I]}, Wait{1.5}};
  // Starts when the strip is offered and repeats until the pick list sets a fixed frame.
  static constexpr Step offer[] = {Play{kScene, kStripBlinks[I], true}};
  static constexpr Step pick[] = {Show{kStripHints[I]}, Frame{kScene, kStripHeldFrames[I]}};
  // The laid list hides the hint as well, so the hint goes whether the strip is dropped or laid.
  static constexpr Step letGo[] = {Hide{kStripHints[I]}};
  // All but the last strip.
  static constexpr Step laid[] = {Hide{kStripHints[I]},
                                  Play{kScene, kStripMoves[I]},
                                  Sound{kLaid},
                                  Wait{1.5},
                                  RandomSound{kExclamations, kExclamationCount},
                                  Burst{kBurst},
                                  Wait{0.2},
                                  Offer{kStripLaid1 + I + 1}};
  // No kind is given, so this row takes StageRow's default, like the jug, the lotion bottle and
  // the cutter, which are also carried to a zone.
  static constexpr StageRow layRow{.tool = kStripRoles[I],
                                   .zone = kStripZone,
                                   .entrance = entrance,
                                   .offer = offer,
                                   .pick = pick,
                                   .letGo = letGo,
                                   .done = laid};
};
// Ends the laying and prepares the pulling. The change animation gets 2 seconds, then the pointer
// is placed on the first strip to pull. It must be shown here because the pull rows have no offer
// list of their own.
constexpr Step kStripLaidDone4[] = {Hide{kStripHints[3]},
                                    Play{kScene, kStripMoves[3]},
                                    Sound{kLaid},
                                    Wait{1.5},
                                    kDone,
                                    Burst{kBurst},
                                    RandomSound{kExclamations, kExclamationCount},
                                    Wait{2},
                                    Play{kScene, "change"},
                                    Wait{2},
                                    MoveTo{kPointer, {600, 260}},
                                    Show{kPointer},
                                    Offer{kStripPulled1}};

// Strips, pulled off in the order they were laid, taking the hairs with them.
constexpr std::string_view kRip = "sounds/tool/strip.mp3";
// Indexed by the strip just pulled, so entry 0 is where the second strip lies. The first strip's
// place is in kStripLaidDone4, which is why three entries serve four strips.
constexpr Vec2 kNextPull[] = {{585, 135}, {385, 231}, {392, 138}};
// Animation names on the scene timeline, indexed by strip.
constexpr std::string_view kPulls[] = {"out1", "out2", "out3", "out4"};
// Good for indexes 0 to 2. Index 3 would read past the end of kNextPull, which does not compile in
// a constant, so the last strip has kPullDone4. As an example, Pull<0> offers kStripPulled1 + 0 +
// 1, which is kStripPulled2.
template <int I>
struct Pull {
  // All but the last pull: the pointer moves on to the next strip.
  static constexpr Step done[] = {Hide{kPointer},      Wait{0.5},      Play{kScene, kPulls[I]},
                                  Sound{kRip},         Wait{1.5},      Run{kCheer},
                                  MoveTo{kPointer, kNextPull[I]}, Show{kPointer}, Offer{kStripPulled1 + I + 1}};
  // Uses the same strip node as the laying row, now as something to tap, so no zone is named.
  static constexpr StageRow row{.kind = StageKind::Tap, .tool = kStripRoles[I], .done = done};
};
// Has no next strip to point at, so the pointer stays hidden. After the cheer the mask brush gets
// 1.5 seconds to come in before its stage is offered.
constexpr Step kPullDone4[] = {Hide{kPointer}, Wait{0.5}, Play{kScene, kPulls[3]}, Sound{kRip},
                               Wait{2},        Run{kCheer}, Wait{1},           Play{kScene, "maskIn"},
                               Wait{1.5},      Offer{kMask}};

// Mask, brushed on.
constexpr LayerStep kMaskOn[] = {{"maskLayer", +1, 255}};
// Loops until the brush is picked, like the wax blink.
constexpr Step kMaskOffer[] = {Play{kScene, "maskBlink", true}};
// The pointer goes to {550, 250}, the same spot as for the wax, the shower, the towel, the jug,
// the lotion and the hand rub.
constexpr Step kMaskPick[] = {Frame{kScene, 1375}, MoveTo{kPointer, {550, 250}}, Show{kPointer}};
// Runs in the same order as the wax: clear the bar and stars, park the brush, cheer, send it away,
// bring in the next tool. The parking spot is written here apart from kRests, so a brush that is
// given a new rest needs both changed.
constexpr Step kMaskDone[] = {Hide{kBar},
                              StopParticle{kStars},
                              kDone,
                              Burst{kBurst},
                              Sound{kPark},
                              MoveTo{"maskBrush", {869.98, 104}, 0.2},
                              Wait{0.2},
                              Run{kCheer},
                              Wait{1.5},
                              Play{kScene, "maskGo"},
                              Wait{3},
                              Play{kScene, "showerIn"},
                              Wait{1.5},
                              Offer{kShower}};

// Shower, washing the mask off.
// The water it leaves on the legs is what the towel dries.
constexpr LayerStep kMaskOff[] = {{"maskLayer", -1, 0}, {"waterDrops", +1, 255}};
// The shower has no blink on the timeline and pulses instead, so its pick list ends the offer with
// Still and needs no Frame.
constexpr Step kShowerOffer[] = {Pulse{"shower"}};
// Without Still the shower would go on pulsing in the player's hand.
constexpr Step kShowerPick[] = {Still{"shower"}, MoveTo{kPointer, {550, 250}}, Show{kPointer}};
// The water was started by contact with the zone, so it has to be stopped here too, or it would
// keep running while the shower flies back.
constexpr Step kShowerLetGo[] = {Hide{kPointer}, StopParticle{kShowerWater}};
// The stage ends with waterDrops brought up to 255 by kMaskOff, and the towel offered at the end
// of this list starts from those drops.
constexpr Step kShowerDone[] = {Hide{kBar},
                                StopParticle{kShowerWater},
                                kDone,
                                Burst{kBurst},
                                Sound{kPark},
                                MoveTo{"shower", {855, 142}, 0.2},
                                Wait{0.2},
                                Run{kCheer},
                                Wait{1.5},
                                Play{kScene, "showerGo"},
                                Wait{3},
                                Play{kScene, "towelIn"},
                                Wait{1.5},
                                Offer{kTowel}};

// Towel: the folded one is touched, the open one in the hand is rubbed dry.
constexpr LayerStep kDrying[] = {{"waterDrops", -1, 0}};
// Here "towel" names an animation of the scene timeline; elsewhere in the towel's lists it is the
// role of the folded towel's node.
constexpr Step kTowelOffer[] = {Play{kScene, "towel", true}};
// The folded towel is hidden as the open one appears, so the two are not seen together. The row
// matches this: its grip is towel and its tool is towelHeld.
constexpr Step kTowelPick[] = {Frame{kScene, 1715}, MoveTo{kPointer, {550, 250}}, Show{kPointer}, Hide{"towel"},
                               Show{"towelHeld"}};
// The wait equals returnSeconds in table(), so the open towel is seen flying back before the
// folded one takes its place. If the return time changes, this wait has to change with it.
constexpr Step kTowelLetGo[] = {Hide{kPointer}, Wait{0.2}, Show{"towel"}, Hide{"towelHeld"}};
// The swap back to the folded towel waits for the 0.2 second flight, as in kTowelLetGo. Then the
// scene changes over: girlGo gets 3 seconds, the close-up is shown, and its done button is hidden
// at the same moment, because it is not wanted before the foot has soaked.
constexpr Step kTowelDone[] = {Hide{kBar},
                               kDone,
                               Burst{kBurst},
                               Sound{kPark},
                               MoveTo{"towelHeld", {845, 124}, 0.2},
                               Wait{0.2},
                               Show{"towel"},
                               Hide{"towelHeld"},
                               Run{kCheer},
                               Wait{1.5},
                               Play{kScene, "towelGo"},
                               Wait{3},
                               Play{kScene, "girlGo"},
                               Wait{3},
                               Show{"workingNode"},
                               Hide{"doneButton"},
                               Wait{2},
                               Offer{kJug}};

// Foot soak: the jug is poured over the foot, then the done button ends it.
constexpr Step kJugOffer[] = {Play{kWorking, "jugBlink", true}};
// Frame numbers now count on the working timeline, not the scene's.
constexpr Step kJugPick[] = {Frame{kWorking, 60}, MoveTo{kPointer, {550, 250}}, Show{kPointer}};
// Pouring takes 6.5 seconds, and the StopSounds inside kCheer ends its sound. The done button is
// shown just before kSoakDone is offered, since that stage is a tap on it.
constexpr Step kJugDone[] = {Hide{kPointer},
                             Wait{0.2},
                             Play{kWorking, "jugMove"},
                             Sound{"sounds/tool/pouring-liquid.mp3", true},
                             Wait{6.5},
                             Run{kCheer},
                             Wait{0.5},
                             Show{"doneButton"},
                             Offer{kSoakDone}};
// Hides the button again, then gives footZoom 2 seconds and lotionIn 1.5 before the bottle can be
// used.
constexpr Step kSoakDoneDone[] = {Hide{"doneButton"},          Wait{0.5}, Play{kWorking, "footZoom"}, Wait{2},
                                  Play{kWorking, "lotionIn"}, Wait{1.5}, Offer{kLotion}};

// Lotion, poured on the hand and rubbed in.
constexpr Step kLotionOffer[] = {Play{kWorking, "lotionBlink", true}};
// Replaces the looping blink with the held frame, then points to where the bottle should go.
constexpr Step kLotionPick[] = {Frame{kWorking, 455}, MoveTo{kPointer, {550, 250}}, Show{kPointer}};
// The waits fit a 7.5 second move at 60 frames a second: 40 / 60 = 0.6667 before the fade, 100 /
// 60 = 1.6667 for the fade itself, and 6.8333 counted from the fade's start, since FadeTo does not
// hold up the list. The layer must reach 255 here because the hand rub then takes it down again.
constexpr Step kLotionDone[] = {Hide{kPointer},
                                Wait{0.2},
                                Play{kWorking, "lotionMove"},
                                Burst{kStars},
                                Sound{"sounds/tool/drop.mp3", true},
                                // Poured from the tipped bottle, frames 40 to 140 of its move.
                                Wait{0.6667},
                                FadeTo{"lotionLayer", 255, 1.6667},
                                Wait{6.8333},
                                Run{kCheer},
                                StopParticle{kStars},
                                Wait{0.5},
                                Show{"handRubTool"},
                                Offer{kHandRub}};
// Rubbing in fades the lotion out, so the step is negative and the end value 0. The same layer is
// the zone of the hand rub's row.
constexpr LayerStep kLotionIn[] = {{"lotionLayer", -1, 0}};
// Loops until the tool is picked, when the pick list sets frame 730.
constexpr Step kHandRubOffer[] = {Play{kWorking, "handRub", true}};
constexpr Step kHandRubPick[] = {Frame{kWorking, 730}, MoveTo{kPointer, {550, 250}}, Show{kPointer}};
// The tool is not sent to its rest at {582.35, 239.12} but to a y about 358 lower. Frame 765 is
// set only after that 0.2 second move, then the nail cutter comes in.
constexpr Step kHandRubDone[] = {Hide{kBar},
                                 StopParticle{kStars},
                                 kDone,
                                 Burst{kBurst},
                                 Sound{kPark},
                                 MoveTo{"handRubTool", {585, -119}, 0.2},
                                 Wait{0.2},
                                 Frame{kWorking, 765},
                                 Run{kCheer},
                                 Wait{1.5},
                                 Play{kWorking, "nailCutter"},
                                 Wait{1.5},
                                 Offer{kFirstCut}};

// Nails, cut twice with the one cutter, then filed.
constexpr std::string_view kClipper = "sounds/tool/Nailscutter.mp3";
constexpr Step kFirstCutOffer[] = {Play{kWorking, "nailBlink", true}};
// The pointer marks the place of the first cut; the second cut has its own at {390, 123}.
constexpr Step kFirstCutPick[] = {Frame{kWorking, 890}, MoveTo{kPointer, {565, 145}}, Show{kPointer}};
// The cut gets 7.5 seconds, and the cheer then stops the clipper sound. The same cutter serves the
// next stage, so no animation takes it away or brings in another tool.
constexpr Step kFirstCutDone[] = {Hide{kPointer}, Wait{0.2},  Play{kWorking, "nailMove1"}, Sound{kClipper, true},
                                  Wait{7.5},      Run{kCheer}, Wait{0.5},                  Offer{kSecondCut}};
constexpr Step kSecondCutOffer[] = {Play{kWorking, "nailBlink2", true}};
// The same tool as in the first cut, held at a later frame of the working timeline.
constexpr Step kSecondCutPick[] = {Frame{kWorking, 1225}, MoveTo{kPointer, {390, 123}}, Show{kPointer}};
// The rough edges are brought up to 255 here because filing works by fading them out. The filer
// comes in while they appear, and 1.5 seconds later filing is offered.
constexpr Step kSecondCutDone[] = {Hide{kPointer},
                                   Wait{0.2},
                                   Play{kWorking, "nailMove2"},
                                   Sound{kClipper, true},
                                   Wait{7.5},
                                   Run{kCheer},
                                   Wait{1.5},
                                   FadeTo{"nailEdges", 255, 0.3},
                                   Play{kWorking, "fillerIn"},
                                   Wait{1.5},
                                   Offer{kFiling}};
// Filing smooths the cut nails' jagged edges away.
constexpr LayerStep kSmoothing[] = {{"nailEdges", -1, 0}};
constexpr Step kFilingOffer[] = {Play{kWorking, "fillerBlink", true}};
// The pointer returns to {565, 145}, the spot also used for the first cut and the polish.
constexpr Step kFilingPick[] = {Frame{kWorking, 1605}, MoveTo{kPointer, {565, 145}}, Show{kPointer}};
// The filer leaves for x 1125.78, well away from its rest at x 814, and polishIn follows after the
// cheer.
constexpr Step kFilingDone[] = {Hide{kBar},
                                StopParticle{kStars},
                                kDone,
                                Burst{kBurst},
                                Sound{kPark},
                                MoveTo{"filer", {1125.78, 119}, 0.2},
                                Wait{0.2},
                                Run{kCheer},
                                Wait{1.5},
                                Play{kWorking, "polishIn"},
                                Wait{1.5},
                                Offer{kPolishing}};

// Polish: the brush stands in the bottle as its stick until it is picked.
constexpr LayerStep kPolishOn[] = {{"polishLayer", +1, 255}};
constexpr Step kPolishOffer[] = {Play{kWorking, "nailPolsih", true}};
// The brush in the hand and the stick in the bottle are two nodes, so one is shown as the other is
// hidden.
constexpr Step kPolishPick[] = {Frame{kWorking, 1720}, MoveTo{kPointer, {565, 145}}, Show{kPointer},
                                Show{"polisher"}, Hide{"nailStick"}};
// The brush is hidden only after its 0.2 second flight back, when the stick takes its place in the
// bottle. No stage follows, so the list ends with the cue that the scene answers with the
// level-complete popup.
constexpr Step kPolishDone[] = {Hide{kBar},
                                StopParticle{kStars},
                                kDone,
                                Burst{kBurst},
                                Sound{kPark},
                                MoveTo{"polisher", {850, 160}, 0.2},
                                Wait{0.2},
                                Hide{"polisher"},
                                Show{"nailStick"},
                                Run{kCheer},
                                Wait{1.5},
                                Cue{kLevelComplete}};

// Fills in the gauge and sound that most rubs share. The result holds spans, not copies, so the
// arrays passed in must outlive it; the ones used here are constants at namespace scope. The
// shower and the towel write out their rub because each has its own sound.
constexpr Rub rubOf(std::span<const LayerStep> layers, std::span<const Step> contact) {
  return {.layers = layers, .gauge = kFill, .sound = kRubSound, .contact = contact};
}

// A row's index is its Stage value, which is how Offer finds it. A new stage needs its row and its
// enum entry at the same position, and the done list before it has to offer it.
constexpr StageRow kStages[] = {
    {.kind = StageKind::Tap, .tool = "waxBox", .done = kWaxBoxDone},
    {.kind = StageKind::Rub,
     .tool = "waxBrush",
     .zone = kApplyZone,
     .offer = kWaxOffer,
     .pick = kWaxPick,
     .letGo = kHidePointer,
     .rub = rubOf(kWaxLayers, kRubbingStars),
     .done = kWaxDone},
    Strip<0>::layRow,
    Strip<1>::layRow,
    Strip<2>::layRow,
    {.tool = kStripRoles[3],
     .zone = kStripZone,
     .entrance = Strip<3>::entrance,
     .offer = Strip<3>::offer,
     .pick = Strip<3>::pick,
     .letGo = Strip<3>::letGo,
     .done = kStripLaidDone4},
    Pull<0>::row,
    Pull<1>::row,
    Pull<2>::row,
    {.kind = StageKind::Tap, .tool = kStripRoles[3], .done = kPullDone4},
    {.kind = StageKind::Rub,
     .tool = "maskBrush",
     .zone = kApplyZone,
     .offer = kMaskOffer,
     .pick = kMaskPick,
     .letGo = kHidePointer,
     .rub = rubOf(kMaskOn, kRubbingStars),
     .done = kMaskDone},
    {.kind = StageKind::Rub,
     .tool = "shower",
     .zone = kApplyZone,
     .offer = kShowerOffer,
     .pick = kShowerPick,
     .letGo = kShowerLetGo,
     .rub = {.layers = kMaskOff, .gauge = kFill, .sound = "sounds/tool/shower.mp3", .contact = kRubbingWater},
     .done = kShowerDone},
    {.kind = StageKind::Rub,
     .tool = "towelHeld",
     .grip = "towel",
     .zone = kApplyZone,
     .offer = kTowelOffer,
     .pick = kTowelPick,
     .letGo = kTowelLetGo,
     .rub = {.layers = kDrying, .gauge = kFill, .sound = "sounds/tool/towel.mp3", .contact = kRubbing},
     .done = kTowelDone},
    {.tool = "jug", .zone = kStripZone, .offer = kJugOffer, .pick = kJugPick, .letGo = kHidePointer,
     .done = kJugDone},
    {.kind = StageKind::Tap, .tool = "doneButton", .done = kSoakDoneDone},
    {.tool = "lotionBottle", .zone = kStripZone, .offer = kLotionOffer, .pick = kLotionPick, .letGo = kHidePointer,
     .done = kLotionDone},
    {.kind = StageKind::Rub,
     .tool = "handRubTool",
     .zone = "lotionLayer",
     .offer = kHandRubOffer,
     .pick = kHandRubPick,
     .letGo = kHidePointer,
     .rub = rubOf(kLotionIn, kRubbingStars),
     .done = kHandRubDone},
    {.tool = "nailCutter", .zone = kNailZone, .offer = kFirstCutOffer, .pick = kFirstCutPick,
     .letGo = kHidePointer, .done = kFirstCutDone},
    {.tool = "nailCutter", .zone = kNailZone, .offer = kSecondCutOffer, .pick = kSecondCutPick,
     .letGo = kHidePointer, .done = kSecondCutDone},
    {.kind = StageKind::Rub,
     .tool = "filer",
     .zone = kNailZone,
     .offer = kFilingOffer,
     .pick = kFilingPick,
     .letGo = kHidePointer,
     .rub = rubOf(kSmoothing, kRubbing),
     .done = kFilingDone},
    {.kind = StageKind::Rub,
     .tool = "polisher",
     .zone = kNailZone,
     .offer = kPolishOffer,
     .pick = kPolishPick,
     .letGo = kHidePointer,
     .rub = rubOf(kPolishOn, kRubbingStars),
     .done = kPolishDone},
};
// Catches a missing or extra row, but two rows in the wrong order would still compile.
static_assert(std::size(kStages) == kStageCount, "one row per stage, in playing order");

// All four strips rest at one spot, as they come in one at a time.
constexpr Vec2 kStripHome{836.1, 135};
// Holds the tools that are carried. The wax box and the done button are only tapped and have no
// entry, and the cutter has one for its two stages. For the towel it is the open one that flies
// back, so towelHeld is listed.
constexpr ToolRest kRests[] = {{"waxBrush", {840, 119}},      {kStripRoles[0], kStripHome},
                               {kStripRoles[1], kStripHome},   {kStripRoles[2], kStripHome},
                               {kStripRoles[3], kStripHome},   {"maskBrush", {870, 105}},
                               {"shower", {855, 142}},         {"towelHeld", {845, 124}},
                               {"jug", {707, 138}},            {"lotionBottle", {847, 170}},
                               {"handRubTool", {582.35, 239.12}}, {"nailCutter", {817, 145}},
                               {"filer", {814, 116}},          {"polisher", {850, 163}}};

}  // namespace

const StageTable& table() {
  // Run picks a list by its List value, so the order must be kCheer, then kGirlWaves.
  static constexpr Steps kLists[] = {kCheerSteps, kGirlWaveSteps};
  // Static, because the caller gets a reference and the activity's row keeps a pointer to it. The
  // 0.2 second return is also relied on by the wait in kTowelLetGo.
  static constexpr StageTable kTable{.rows = kStages,
                                     .rules = {.returnSeconds = 0.2,
                                               .settleSeconds = 0.4,
                                               .blockWhileReturning = false,
                                               .blockWhileFinishing = false,
                                               .stopSoundOnLeave = false},
                                     .setUp = kStartingState,
                                     .opening = kIntroduction,
                                     .lists = kLists};
  // Checks the number of lists only, not their order.
  static_assert(std::size(kLists) == kListCount);
  return kTable;
}
// The span looks into a constant array at namespace scope, so it stays valid for as long as the
// program runs.
std::span<const ToolRest> restPositions() { return kRests; }

}  // namespace game::handspa
