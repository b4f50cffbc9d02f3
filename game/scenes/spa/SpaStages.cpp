#include "game/scenes/spa/SpaStages.hpp"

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
constexpr Step kCheerSteps[] = {kCompletion, Burst{"finishBurst"}, Unblock{}, kExclamation};
constexpr Step kReactionCheer0[] = {Burst{"finishBurst"}, Play{"girlReactionTimelines[0]", "ani1"}, Unblock{},
                                    kExclamation};
constexpr Step kReactionCheer1[] = {Burst{"finishBurst"}, Play{"girlReactionTimelines[1]", "ani1"}, Unblock{},
                                    kExclamation};

// Offers, picks and let-goes, by tool.
constexpr Step kOffer0[] = {Play{"trayTimeline", "btnAni0", true}};
constexpr Step kOffer1[] = {Play{"trayTimeline", "btnAni1", true}};
constexpr Step kOffer2[] = {Play{"trayTimeline", "btnAni2", true}};
constexpr Step kOffer3[] = {Play{"trayTimeline", "btnAni3", true}};
constexpr Step kOffer4[] = {Play{"trayTimeline", "btnAni4", true}};
constexpr Step kOffer5[] = {Play{"trayTimeline", "btnAni5", true}};
constexpr Step kOffer6[] = {Play{"sceneTimeline", "itemAni0", true}};
constexpr Step kOffer7[] = {Play{"sceneTimeline", "itemAni1", true}};
constexpr Step kOffer8[] = {Play{"sceneTimeline", "itemAni2", true}};
constexpr Step kOffer9[] = {Play{"sceneTimeline", "itemAni3", true}};
constexpr Step kOffer10[] = {Play{"earTimeline", "itemAni", true}};
constexpr Step kPick0[] = {Sound{kClick}, Play{"trayTimeline", "btnEmpty0"}};
constexpr Step kPick1[] = {Sound{kClick}, Play{"trayTimeline", "btnEmpty1"}};
constexpr Step kPick2[] = {Sound{kClick}, Play{"trayTimeline", "btnEmpty2"}};
constexpr Step kPick3[] = {Sound{kClick}, Play{"trayTimeline", "btnEmpty3"}};
constexpr Step kPick4[] = {Sound{kClick}, Play{"trayTimeline", "btnEmpty4"}};
constexpr Step kPick5[] = {Sound{kClick}, Play{"trayTimeline", "btnEmpty5"}};
constexpr Step kPick6[] = {Sound{kClick}, Play{"sceneTimeline", "itemEmpty0"}};
constexpr Step kPick7[] = {Sound{kClick}, Play{"sceneTimeline", "itemEmpty1"}};
constexpr Step kPick8[] = {Sound{kClick}, Play{"sceneTimeline", "itemEmpty2"}};
constexpr Step kPick9[] = {Sound{kClick}, Play{"sceneTimeline", "itemEmpty3"}};
constexpr Step kPick10[] = {Play{"earTimeline", "itemEmpty"}};
constexpr Step kTrayLetGo[] = {Hide{"faceBubble"}, Hide{"faceShower"}};
constexpr Step kSecondLetGo[] = {Hide{"faceBubble"}, Hide{"hairShower"}};
constexpr Step kEarLetGo[] = {Hide{"earDustEffect"}};

// What the rubs change, one step a move, and where they end.
constexpr LayerStep kFoam[] = {{"firstGirlParts[0]", +1, 255}};
constexpr LayerStep kRinse[] = {{"firstGirlParts[0]", -1, 0}, {"firstGirlParts[1]", +1, 255}};
constexpr LayerStep kDry[] = {{"firstGirlParts[1]", -1, 0}};
constexpr LayerStep kCream[] = {
    {"targets[1]", -1, 0}, {"firstGirlParts[2]", -1, 0}, {"firstGirlParts[3]", -1, 0}, {"firstGirlParts[4]", -1, 0}};
constexpr LayerStep kHairRinse[] = {{"secondGirlParts[0]", -1, 0}, {"secondGirlParts[1]", +1, 255}};
constexpr LayerStep kEarClean[] = {{"earDust", -1, 0}};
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
                              Cue{kCheerCue},
                              Wait{2},
                              Offer{1}};
constexpr Step kRinseDone[] = {Hide{"faceShower"},
                               Burst{"sparkle"},
                               Play{"girlReactionTimelines[0]", "ani1"},
                               Sound{kShowerEnd},
                               MoveHome{"toolButtons[1]", 0.3},
                               Wait{0.5},
                               Rotate{"toolButtons[1]", 0},
                               Cue{kCheerCue},
                               Wait{2},
                               Sound{kTowelStart},
                               Offer{2}};
constexpr Step kDryDone[] = {Hide{"faceBubble"},
                             Burst{"sparkle"},
                             Play{"girlReactionTimelines[0]", "ani1"},
                             Sound{kShowerEnd},
                             MoveHome{"toolButtons[2]", 0.3},
                             Wait{0.5},
                             Cue{kCheerCue},
                             Wait{2},
                             Sound{kTowelStart},
                             Offer{3}};
constexpr Step kCreamDone[] = {Burst{"sparkle"},
                               Play{"girlReactionTimelines[0]", "ani1"},
                               MoveHome{"toolButtons[3]", 0.3},
                               Wait{0.5},
                               Cue{kCheerCue},
                               Wait{2},
                               Offer{4}};
constexpr Step kScissorsDone[] = {Play{"trayTimeline", "ScissorWorking"},
                                  Wait{0.5},
                                  Sound{"sounds/scissor.mp3", true},
                                  Wait{5.3333},
                                  StopSounds{},
                                  Burst{"sparkle"},
                                  Wait{1},
                                  Cue{kReactionCheerCue, 0},
                                  Wait{2},
                                  Play{"trayTimeline", "Removeitem"},
                                  Wait{2},
                                  Offer{5}};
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
                                   Cue{kReactionCheerCue, 0},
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
constexpr Step kShampooDone[] = {Play{"sceneTimeline", "ShampooDrop"},
                                 Wait{0.5},
                                 Sound{"sounds/drop.mp3", true},
                                 FadeTo{"secondGirlParts[0]", 255, 3.5},
                                 Wait{3.5},
                                 StopSounds{},
                                 Burst{"sparkle"},
                                 kCompletion,
                                 Wait{1},
                                 Cue{kReactionCheerCue, 1},
                                 Wait{2},
                                 Offer{7}};
constexpr Step kHairRinseDone[] = {Hide{"hairShower"},
                                   Burst{"sparkle"},
                                   Play{"girlReactionTimelines[1]", "ani1"},
                                   MoveTo{"secondTools[1]", {272.98, 76.96}, 0.3},
                                   Wait{0.5},
                                   Rotate{"secondTools[1]", 0},
                                   Show{"secondTools[1]"},
                                   Cue{kCheerCue},
                                   Wait{2},
                                   Sound{kTowelStart},
                                   Offer{8}};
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
                                 Cue{kReactionCheerCue, 1},
                                 Wait{2},
                                 FadeTo{"earPanel", 255, 1},
                                 Wait{1},
                                 Play{"earTimeline", "itemCome"},
                                 Wait{1},
                                 Offer{10}};
constexpr Step kEarDone[] = {Hide{"earDustEffect"},
                             Play{"girlReactionTimelines[1]", "ani1"},
                             MoveTo{"earTool", kBudHome, 0.3},
                             Wait{0.5},
                             Cue{kCheerCue},
                             Wait{2},
                             Play{"earTimeline", "itemRemove"},
                             Wait{1},
                             FadeTo{"earPanel", 0, 1},
                             Wait{1},
                             Cue{kEndCue}};

constexpr StageRow kStages[] = {
    // 1: the foam brush lathers the face.
    {.kind = StageKind::Rub,
     .tool = "toolButtons[0]",
     .zone = "targets[0]",
     .offer = kOffer0,
     .pick = kPick0,
     .letGo = kTrayLetGo,
     .rub = {.layers = kFoam, .gauge = kRising, .sound = kRubbing, .contact = kShowBubble, .away = kHideBubble},
     .done = kFoamDone},
    // 2: the hand shower, held aslant, rinses the foam off and leaves drops.
    {.kind = StageKind::Rub,
     .tool = "toolButtons[1]",
     .zone = "targets[0]",
     .holdRotation = -51,
     .offer = kOffer1,
     .pick = kPick1,
     .letGo = kTrayLetGo,
     .rub = {.layers = kRinse, .gauge = kFalling, .sound = kShowerRun, .contact = kShowShower, .away = kHideShower},
     .done = kRinseDone},
    // 3: the towel dries the drops.
    {.kind = StageKind::Rub,
     .tool = "toolButtons[2]",
     .zone = "targets[0]",
     .offer = kOffer2,
     .pick = kPick2,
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
     .offer = kOffer3,
     .pick = kPick3,
     .letGo = kTrayLetGo,
     .rub = {.layers = kCream, .gauge = kFalling, .sound = kRubbing},
     .done = kCreamDone},
    // 5: the scissors trim the stray locks over her forehead.
    {.kind = StageKind::Drop,
     .tool = "toolButtons[4]",
     .zone = "targets[2]",
     .offer = kOffer4,
     .pick = kPick4,
     .letGo = kTrayLetGo,
     .done = kScissorsDone},
    // 6: cucumber slices on her eyes; then the second girl comes in.
    {.kind = StageKind::Drop,
     .tool = "toolButtons[5]",
     .zone = "targets[3]",
     .offer = kOffer5,
     .pick = kPick5,
     .letGo = kTrayLetGo,
     .done = kCucumbersDone},
    // 7: shampoo on the second girl's hair.
    {.kind = StageKind::Drop,
     .tool = "secondTools[0]",
     .zone = "secondTargets[0]",
     .offer = kOffer6,
     .pick = kPick6,
     .letGo = kSecondLetGo,
     .done = kShampooDone},
    // 8: the hand shower rinses the shampoo out.
    {.kind = StageKind::Rub,
     .tool = "secondTools[1]",
     .zone = "secondTargets[0]",
     .holdRotation = -51,
     .offer = kOffer7,
     .pick = kPick7,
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
     .offer = kOffer8,
     .pick = kPick8,
     .letGo = kSecondLetGo,
     .done = kSteamerDone},
    // 10: eye patches take the shadows under her eyes away; the ear panel comes in.
    {.kind = StageKind::Drop,
     .tool = "secondTools[3]",
     .zone = "secondTargets[1]",
     .offer = kOffer9,
     .pick = kPick9,
     .letGo = kSecondLetGo,
     .done = kPatchesDone},
    // 11: the cotton bud cleans the ear; then the level-complete popup.
    {.kind = StageKind::Rub,
     .tool = "earTool",
     .zone = "earDust",
     .offer = kOffer10,
     .pick = kPick10,
     .letGo = kEarLetGo,
     .rub = {.layers = kEarClean, .gauge = kFalling, .sound = kRubbing, .contact = kShowEarDust, .away = kHideEarDust},
     .done = kEarDone},
};

}  // namespace

std::span<const StageRow> stages() { return kStages; }

Steps openingSteps() { return kOpening; }

Steps cheerSteps() { return kCheerSteps; }

Steps reactionCheerSteps(int girl) { return girl == 0 ? Steps{kReactionCheer0} : Steps{kReactionCheer1}; }

}  // namespace game::spa
