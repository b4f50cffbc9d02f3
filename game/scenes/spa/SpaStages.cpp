/*
 * Describes the whole spa as constant data: each row names a tool, a zone and the steps for
 * offering, picking up, letting go and finishing. A Rub row changes opacities move by move until
 * its gauge reads done; a Drop row has no rub part and leaves the work to its done steps. Offer
 * chains the rows and counts from 0, so Offer{1} at the end of kFoamDone brings up the row marked
 * 2, and moving a row means renumbering the Offers. Opacities also pass between stages: the foam
 * that one row leaves at 255 is what the next rinses away.
 */
#include "game/scenes/spa/SpaStages.hpp"

#include <iterator>

namespace game::spa {
namespace {

constexpr std::string_view kClick = "sounds/selection.mp3";
constexpr std::string_view kShowerEnd = "sounds/showerend.mp3";
constexpr std::string_view kTowelStart = "sounds/towelstr.mp3";
constexpr std::string_view kRubbing = "sounds/rubbing.mp3";
constexpr std::string_view kShowerRun = "sounds/showerrun.mp3";
constexpr Sound kCompletion{"sounds/completion-sound-1.mp3", false, true};
// The cucumber slices and the eye patches settle on the face.
constexpr std::string_view kSoftPat = "sounds/softpat.mp3";
constexpr RandomSound kExclamation{"sounds/SpaExp/", 7};

constexpr Step kOpening[] = {Wait{1}, Offer{0}};
// Holds no Wait, so the lists that run it set the pace around it. In kFoamDone it comes at 0.5 s
// and gives touches back then, 2 s before the next tool is offered.
constexpr Step kCheerSteps[] = {kCompletion, Burst{"finishBurst"}, Unblock{}, kExclamation};
template <int Girl>
struct Reaction {
  static constexpr std::string_view kTimelines[2] = {"girlReactionTimelines[0]", "girlReactionTimelines[1]"};
  // Leaves the completion sound out; a list that wants both, such as kShampooDone, plays
  // kCompletion itself beforehand.
  static constexpr Step cheer[] = {Burst{"finishBurst"}, Play{kTimelines[Girl], "ani1"}, Unblock{}, kExclamation};
};
// The girls breathe, their reactions wait at frame 1, the sparkle is off.
constexpr Step kStartingState[] = {Frame{"girlReactionTimelines[0]", 1}, Play{"girlIdleTimelines[0]", "Breathing", true},
                                   Frame{"girlReactionTimelines[1]", 1}, Play{"girlIdleTimelines[1]", "Breathing", true},
                                   StopParticle{"sparkle"}};

// How the tools of a set blink while offered and empty their place when picked.
struct ToolSet {
  std::string_view timeline;
  // Both lists are indexed by the tool's number within its set, so they need the same length and
  // the same order as the cast's roles.
  std::span<const std::string_view> blink;
  std::span<const std::string_view> empty;
};
constexpr std::string_view kTrayBlinks[] = {"btnAni0", "btnAni1", "btnAni2", "btnAni3", "btnAni4", "btnAni5"};
constexpr std::string_view kTrayEmpties[] = {"btnEmpty0", "btnEmpty1", "btnEmpty2",
                                             "btnEmpty3", "btnEmpty4", "btnEmpty5"};
constexpr std::string_view kItemBlinks[] = {"itemAni0", "itemAni1", "itemAni2", "itemAni3"};
constexpr std::string_view kItemEmpties[] = {"itemEmpty0", "itemEmpty1", "itemEmpty2", "itemEmpty3"};
constexpr ToolSet kTray{"trayTimeline", kTrayBlinks, kTrayEmpties};
// The second girl's items are parts of the scene's root, not of the tray, and their animations are
// played on sceneTimeline.
constexpr ToolSet kSecondSet{"sceneTimeline", kItemBlinks, kItemEmpties};
template <const ToolSet& Set, int I>
struct Tool {
  // Tool<kTray, 3> repeats btnAni3 while offered and plays btnEmpty3 on the same timeline when
  // picked. The index is checked at compile time: Tool<kSecondSet, 4> would read past the four
  // item names and does not compile.
  static constexpr Step offer[] = {Play{Set.timeline, Set.blink[I], true}};
  static constexpr Step pick[] = {Sound{kClick}, Play{Set.timeline, Set.empty[I]}};
};
constexpr Step kEarOffer[] = {Play{"earTimeline", "itemAni", true}};
constexpr Step kEarPick[] = {Play{"earTimeline", "itemEmpty"}};
// Hides both effects whichever tool was held, so one list serves all six tray rows.
constexpr Step kTrayLetGo[] = {Hide{"faceBubble"}, Hide{"faceShower"}};
constexpr Step kSecondLetGo[] = {Hide{"faceBubble"}, Hide{"hairShower"}};
constexpr Step kEarLetGo[] = {Hide{"earDustEffect"}};

// What the rubs change, one step a move, and where they end.
constexpr LayerStep kFoam[] = {{"firstGirlParts[0]", +1, 255}};
// The gauge reads the first layer, so the foam has to stay first. From 255, 235 moves bring it
// down to 20 and the next one ends the rub; drops that began at 0 stand at 235 by then and are set
// to 255.
constexpr LayerStep kRinse[] = {{"firstGirlParts[0]", -1, 0}, {"firstGirlParts[1]", +1, 255}};
// Counts down from the 255 that kRinse sets as the drops' final value.
constexpr LayerStep kDry[] = {{"firstGirlParts[1]", -1, 0}};
// targets[1] is the stage's zone and, as the first layer, also its gauge: its opacity decides when
// the cream is done, while the three face items fade along with it. kEarClean uses earDust in the
// same double part.
constexpr LayerStep kCream[] = {
    {"targets[1]", -1, 0}, {"firstGirlParts[2]", -1, 0}, {"firstGirlParts[3]", -1, 0}, {"firstGirlParts[4]", -1, 0}};
// Works on the shampoo that kShampooDone faded in. The second layer, raised here to 255, is what
// kSteamerDone later fades out over 5 s.
constexpr LayerStep kHairRinse[] = {{"secondGirlParts[0]", -1, 0}, {"secondGirlParts[1]", +1, 255}};
constexpr LayerStep kEarClean[] = {{"earDust", -1, 0}};
// The thresholds lie short of the ends, 240 for 255 and 20 for 0, and the layers' final values
// close the gap. Foam that starts at 0 takes 240 steps, and the next move sets it to 255.
constexpr Gauge kRising{.doneAt = 240};
constexpr Gauge kFalling{.doneAt = 20};

constexpr Step kShowBubble[] = {Show{"faceBubble"}};
constexpr Step kHideBubble[] = {Hide{"faceBubble"}};
constexpr Step kShowShower[] = {Show{"faceShower"}};
constexpr Step kHideShower[] = {Hide{"faceShower"}};
constexpr Step kShowHairShower[] = {Show{"hairShower"}};
constexpr Step kHideHairShower[] = {Hide{"hairShower"}};
constexpr Step kShowEarDust[] = {Show{"earDustEffect"}};
constexpr Step kHideEarDust[] = {Hide{"earDustEffect"}};

// What follows each stage; the steps before the first wait happen as it finishes.
constexpr Step kFoamDone[] = {Hide{"faceBubble"},
                              Burst{"sparkle"},
                              Play{"girlReactionTimelines[0]", "ani1"},
                              Sound{kShowerEnd},
                              MoveHome{"toolButtons[0]", 0.3},
                              Wait{0.5},
                              Run{kCheer},
                              Wait{2},
                              Offer{1}};
// The rub ends while the tool is still on the zone, so the shower has to be hidden here and not
// only on letting go. The way home takes 0.3 s and the tilt is taken back at 0.5 s, so the tool
// travels aslant and straightens once it is at rest. The towel is offered at 2.5 s.
constexpr Step kRinseDone[] = {Hide{"faceShower"},
                               Burst{"sparkle"},
                               Play{"girlReactionTimelines[0]", "ani1"},
                               Sound{kShowerEnd},
                               MoveHome{"toolButtons[1]", 0.3},
                               Wait{0.5},
                               Rotate{"toolButtons[1]", 0},
                               Run{kCheer},
                               Wait{2},
                               Sound{kTowelStart},
                               Offer{2}};
constexpr Step kDryDone[] = {Hide{"faceBubble"},
                             Burst{"sparkle"},
                             Play{"girlReactionTimelines[0]", "ani1"},
                             Sound{kShowerEnd},
                             MoveHome{"toolButtons[2]", 0.3},
                             Wait{0.5},
                             Run{kCheer},
                             Wait{2},
                             Sound{kTowelStart},
                             Offer{3}};
// Has no effect to hide, because the cream's rub has no contact steps.
constexpr Step kCreamDone[] = {Burst{"sparkle"},
                               Play{"girlReactionTimelines[0]", "ani1"},
                               MoveHome{"toolButtons[3]", 0.3},
                               Wait{0.5},
                               Run{kCheer},
                               Wait{2},
                               Offer{4}};
// The scissor sound starts at 0.5 s and lasts until StopSounds at 5.8333 s; the cheer follows at
// 6.8333 s. Removeitem starts at 8.8333 s and gets 2 s to play before the cucumber is offered at
// 10.8333 s.
constexpr Step kScissorsDone[] = {Play{"trayTimeline", "ScissorWorking"},
                                  Wait{0.5},
                                  Sound{"sounds/scissor.mp3", true},
                                  Wait{5.3333},
                                  StopSounds{},
                                  Burst{"sparkle"},
                                  Wait{1},
                                  Run{kReactionCheer0},
                                  Wait{2},
                                  Play{"trayTimeline", "Removeitem"},
                                  Wait{2},
                                  Offer{5}};
// The slices show from 0.5 s to 5.5 s, the cheer comes at 6.5 s, the second girl at 8.5 s and her
// tools at 10.5 s. KeepHome has to follow the 1.5 s wait after itemCome, so that the places kept
// are where the tools come to rest, and has to precede Offer{6}, after which the player can move
// them.
constexpr Step kCucumbersDone[] = {Play{"trayTimeline", "CocumberApply"},
                                   Wait{0.5},
                                   Sound{kSoftPat},
                                   Show{"firstGirlParts[5]"},
                                   Show{"firstGirlParts[6]"},
                                   Wait{5},
                                   Hide{"firstGirlParts[5]"},
                                   Hide{"firstGirlParts[6]"},
                                   Play{"trayTimeline", "CocumberRemove"},
                                   Burst{"sparkle"},
                                   Wait{1},
                                   Run{kReactionCheer0},
                                   Wait{2},
                                   Play{"sceneTimeline", "ScondGirlCome"},
                                   Wait{2},
                                   Play{"sceneTimeline", "itemCome"},
                                   Wait{1.5},
                                   Unblock{},
                                   KeepHome{"secondTools[0]"},
                                   KeepHome{"secondTools[1]"},
                                   KeepHome{"secondTools[2]"},
                                   KeepHome{"secondTools[3]"},
                                   Offer{6}};
// The fade and the wait after it both last 3.5 s, so the shampoo stands at 255 when the sound
// stops. kHairRinse counts down from that value, so a lower target would shorten the rinse: from
// 120, only 100 moves reach 20.
constexpr Step kShampooDone[] = {Play{"sceneTimeline", "ShampooDrop"},
                                 Wait{0.5},
                                 Sound{"sounds/drop.mp3", true},
                                 FadeTo{"secondGirlParts[0]", 255, 3.5},
                                 Wait{3.5},
                                 StopSounds{},
                                 Burst{"sparkle"},
                                 kCompletion,
                                 Wait{1},
                                 Run{kReactionCheer1},
                                 Wait{2},
                                 Offer{7}};
// The tool is sent to a fixed point, not to its kept home, so a change in the items' layout has to
// be carried over here. As in kRinseDone, it is turned back only after the 0.3 s move is over.
constexpr Step kHairRinseDone[] = {Hide{"hairShower"},
                                   Burst{"sparkle"},
                                   Play{"girlReactionTimelines[1]", "ani1"},
                                   MoveTo{"secondTools[1]", {272.98, 76.96}, 0.3},
                                   Wait{0.5},
                                   Rotate{"secondTools[1]", 0},
                                   Show{"secondTools[1]"},
                                   Run{kCheer},
                                   Wait{2},
                                   Sound{kTowelStart},
                                   Offer{8}};
// The tool is hidden while sceneTimeline plays the Streamer animations, and is sent home before it
// is shown again. The idle timeline leaves Breathing for the run and returns to it at 5.8333 s. No
// cheer list is run here, so this list needs its own Unblock; without it touches would still be
// held when Offer{9} comes at 7.8333 s.
constexpr Step kSteamerDone[] = {Hide{"secondTools[2]"},
                                 Play{"sceneTimeline", "StreamerApply"},
                                 Play{"girlIdleTimelines[1]", "Empty"},
                                 Wait{0.5},
                                 Play{"sceneTimeline", "StreamerRun"},
                                 Sound{"sounds/hair-steamer.mp3", true},
                                 FadeTo{"secondGirlParts[1]", 0, 5},
                                 Wait{5},
                                 StopSounds{},
                                 Burst{"sparkle"},
                                 kCompletion,
                                 Play{"sceneTimeline", "StreamerRemove"},
                                 Wait{0.3333},
                                 kExclamation,
                                 MoveHome{"secondTools[2]"},
                                 Show{"secondTools[2]"},
                                 Burst{"finishBurst"},
                                 Play{"girlIdleTimelines[1]", "Breathing", true},
                                 Play{"girlReactionTimelines[1]", "ani1"},
                                 Unblock{},
                                 Wait{2},
                                 Offer{9}};
// Breathing gives way to Empty during the fade and returns at 4 s; the cheer comes at 5 s. The ear
// panel fades in from 7 s to 8 s, and itemCome then gets 1 s before the bud is offered at 9 s.
constexpr Step kPatchesDone[] = {Play{"girlIdleTimelines[1]", "Empty"},
                                 Play{"sceneTimeline", "darkCircleRemoveWorking"},
                                 Wait{0.5},
                                 Sound{kSoftPat},
                                 FadeTo{"secondGirlParts[2]", 0, 3.5},
                                 Wait{3.5},
                                 StopSounds{},
                                 Burst{"sparkle"},
                                 Play{"girlIdleTimelines[1]", "Breathing", true},
                                 kCompletion,
                                 Wait{1},
                                 Run{kReactionCheer1},
                                 Wait{2},
                                 FadeTo{"earPanel", 255, 1},
                                 Wait{1},
                                 Play{"earTimeline", "itemCome"},
                                 Wait{1},
                                 Offer{10}};
// Ends with the cue in place of an Offer, as no row follows. The cheer comes at 0.5 s, itemRemove
// at 2.5 s, and the panel fades out from 3.5 s to 4.5 s, when the cue is given.
constexpr Step kEarDone[] = {Hide{"earDustEffect"},
                             Play{"girlReactionTimelines[1]", "ani1"},
                             MoveTo{"earTool", kBudHome, 0.3},
                             Wait{0.5},
                             Run{kCheer},
                             Wait{2},
                             Play{"earTimeline", "itemRemove"},
                             Wait{1},
                             FadeTo{"earPanel", 0, 1},
                             Wait{1},
                             Cue{kEndCue}};

// A row's position here is its Offer index, one less than the number in its comment. Only the two
// showers set holdRotation, and their done lists have to turn the tool back to 0.
constexpr StageRow kStages[] = {
    // 1: the foam brush lathers the face.
    {.kind = StageKind::Rub,
     .tool = "toolButtons[0]",
     .zone = "targets[0]",
     .offer = Tool<kTray, 0>::offer,
     .pick = Tool<kTray, 0>::pick,
     .letGo = kTrayLetGo,
     .rub = {.layers = kFoam, .gauge = kRising, .sound = kRubbing, .contact = kShowBubble, .away = kHideBubble},
     .done = kFoamDone},
    // 2: the hand shower, held aslant, rinses the foam off and leaves drops.
    {.kind = StageKind::Rub,
     .tool = "toolButtons[1]",
     .zone = "targets[0]",
     .holdRotation = -51,
     .offer = Tool<kTray, 1>::offer,
     .pick = Tool<kTray, 1>::pick,
     .letGo = kTrayLetGo,
     .rub = {.layers = kRinse, .gauge = kFalling, .sound = kShowerRun, .contact = kShowShower, .away = kHideShower},
     .done = kRinseDone},
    // 3: the towel dries the drops.
    {.kind = StageKind::Rub,
     .tool = "toolButtons[2]",
     .zone = "targets[0]",
     .offer = Tool<kTray, 2>::offer,
     .pick = Tool<kTray, 2>::pick,
     .letGo = kTrayLetGo,
     .rub = {.layers = kDry,
             .gauge = kFalling,
             .sound = "sounds/towelrub.mp3",
             .contact = kShowBubble,
             .away = kHideBubble},
     .done = kDryDone},
    // 4: the cream takes the red marks and the spots away.
    {.kind = StageKind::Rub,
     .tool = "toolButtons[3]",
     .zone = "targets[1]",
     .offer = Tool<kTray, 3>::offer,
     .pick = Tool<kTray, 3>::pick,
     .letGo = kTrayLetGo,
     .rub = {.layers = kCream, .gauge = kFalling, .sound = kRubbing},
     .done = kCreamDone},
    // 5: the scissors trim the stray locks over her forehead.
    {.kind = StageKind::Drop,
     .tool = "toolButtons[4]",
     .zone = "targets[2]",
     .offer = Tool<kTray, 4>::offer,
     .pick = Tool<kTray, 4>::pick,
     .letGo = kTrayLetGo,
     .done = kScissorsDone},
    // 6: cucumber slices on her eyes; then the second girl comes in.
    {.kind = StageKind::Drop,
     .tool = "toolButtons[5]",
     .zone = "targets[3]",
     .offer = Tool<kTray, 5>::offer,
     .pick = Tool<kTray, 5>::pick,
     .letGo = kTrayLetGo,
     .done = kCucumbersDone},
    // 7: shampoo on the second girl's hair.
    {.kind = StageKind::Drop,
     .tool = "secondTools[0]",
     .zone = "secondTargets[0]",
     .offer = Tool<kSecondSet, 0>::offer,
     .pick = Tool<kSecondSet, 0>::pick,
     .letGo = kSecondLetGo,
     .done = kShampooDone},
    // 8: the hand shower rinses the shampoo out.
    {.kind = StageKind::Rub,
     .tool = "secondTools[1]",
     .zone = "secondTargets[0]",
     .holdRotation = -51,
     .offer = Tool<kSecondSet, 1>::offer,
     .pick = Tool<kSecondSet, 1>::pick,
     .letGo = kSecondLetGo,
     .rub = {.layers = kHairRinse,
             .gauge = kFalling,
             .sound = kShowerRun,
             .contact = kShowHairShower,
             .away = kHideHairShower},
     .done = kHairRinseDone},
    // 9: the steamer's hood dries her hair.
    {.kind = StageKind::Drop,
     .tool = "secondTools[2]",
     .zone = "secondTargets[0]",
     .offer = Tool<kSecondSet, 2>::offer,
     .pick = Tool<kSecondSet, 2>::pick,
     .letGo = kSecondLetGo,
     .done = kSteamerDone},
    // 10: eye patches take the shadows under her eyes away; the ear panel comes in.
    {.kind = StageKind::Drop,
     .tool = "secondTools[3]",
     .zone = "secondTargets[1]",
     .offer = Tool<kSecondSet, 3>::offer,
     .pick = Tool<kSecondSet, 3>::pick,
     .letGo = kSecondLetGo,
     .done = kPatchesDone},
    // 11: the cotton bud cleans the ear; then the level-complete popup.
    {.kind = StageKind::Rub,
     .tool = "earTool",
     .zone = "earDust",
     .offer = kEarOffer,
     .pick = kEarPick,
     .letGo = kEarLetGo,
     .rub = {.layers = kEarClean, .gauge = kFalling, .sound = kRubbing, .contact = kShowEarDust, .away = kHideEarDust},
     .done = kEarDone},
};

}  // namespace

const StageTable& table() {
  // Has to follow the order of enum List, because Run{kCheer} is an index into this array. The
  // assertion compares only the count, so two swapped lists would still compile.
  static constexpr Steps kLists[] = {kCheerSteps, Reaction<0>::cheer, Reaction<1>::cheer};
  static_assert(std::size(kLists) == kListCount);
  // Needs static storage, because the scene's ActivityDef keeps the address of this table.
  static constexpr StageTable kTable{
      .rows = kStages, .rules = {.pickSound = {}}, .setUp = kStartingState, .opening = kOpening, .lists = kLists};
  return kTable;
}

}  // namespace game::spa
