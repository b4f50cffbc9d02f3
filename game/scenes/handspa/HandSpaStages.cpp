#include "game/scenes/handspa/HandSpaStages.hpp"

#include <iterator>

namespace game::handspa {
namespace {

using engine::Vec2;

constexpr std::string_view kScene = "sceneTimeline";
constexpr std::string_view kWorking = "workingTimeline";
constexpr std::string_view kPointer = "handPointer";
constexpr std::string_view kBar = "progressBar";
constexpr std::string_view kBurst = "burstParticle";
constexpr std::string_view kStars = "starParticle";
constexpr std::string_view kShowerWater = "showerParticle";
constexpr std::string_view kApplyZone = "applyZone";
constexpr std::string_view kStripZone = "stripZone";
constexpr std::string_view kNailZone = "nailZone";
constexpr std::string_view kRubSound = "sounds/tool/waxapply.mp3";
constexpr Sound kDone{"sounds/completion.mp3", false, true};
constexpr std::string_view kPark = "sounds/brush-rub-on-floor.mp3";
constexpr std::string_view kExclamations = "sounds/expressions/";
constexpr int kExclamationCount = 9;

constexpr Gauge kFill{.reading = Gauge::Reading::FillScale,
                      .doneAt = 1.0,
                      .node = "progressFill",
                      .advance = kFillPerMove,
                      .final = 0};

// Every rub shows the bar and hides the pointer while over its zone; most also sparkle.
constexpr Step kRubbing[] = {Show{kBar}, Hide{kPointer}};
constexpr Step kRubbingStars[] = {Show{kBar}, Hide{kPointer}, Burst{kStars, true}};
constexpr Step kRubbingWater[] = {Show{kBar}, Hide{kPointer}, Burst{kShowerWater, true}};
constexpr Step kHidePointer[] = {Hide{kPointer}};

constexpr Step kIntroduction[] = {Wait{3},   Sound{"sounds/rescueFish.mp3"}, Play{kScene, "girl1In"},
                                  Wait{2},   Play{kScene, "waxIn"},         Wait{2},
                                  Cue{kPulse, 0}, Offer{kWaxBox}};
constexpr Step kCheerSteps[] = {StopSounds{}, Burst{kBurst}, RandomSound{kExclamations, kExclamationCount}};

// Wax box, tapped: the spatula dips into the wax.
constexpr Step kWaxBoxDone[] = {Cue{kStill, 0},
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
constexpr Step kWaxOffer[] = {Play{kScene, "waxBlink", true}};
constexpr Step kWaxPick[] = {Frame{kScene, 310}, MoveTo{kPointer, {550, 250}}, Show{kPointer}};
constexpr Step kWaxDone[] = {Hide{kBar},           StopParticle{kStars},
                             kDone,         Burst{kBurst},
                             Sound{kPark},         MoveTo{"waxBrush", {840, 119}, 0.2},
                             Wait{0.2},            Cue{kCheer},
                             Wait{1.5},            Play{kScene, "waxGo"},
                             Wait{3},              Play{kScene, "stripIn1"},
                             Wait{1.5},            Offer{kStripLaid1}};

// Strips, laid on the legs one after the other; a strip shows its hint hand while held.
constexpr Step kStripOffer1[] = {Play{kScene, "stripBlink1", true}};
constexpr Step kStripOffer2[] = {Play{kScene, "stripBlink2", true}};
constexpr Step kStripOffer3[] = {Play{kScene, "stripBlink3", true}};
constexpr Step kStripOffer4[] = {Play{kScene, "stripBlink4", true}};
constexpr Step kStripPick1[] = {Show{"stripHints[0]"}, Frame{kScene, 450}};
constexpr Step kStripPick2[] = {Show{"stripHints[1]"}, Frame{kScene, 610}};
constexpr Step kStripPick3[] = {Show{"stripHints[2]"}, Frame{kScene, 790}};
constexpr Step kStripPick4[] = {Show{"stripHints[3]"}, Frame{kScene, 945}};
constexpr Step kStripLetGo1[] = {Hide{"stripHints[0]"}};
constexpr Step kStripLetGo2[] = {Hide{"stripHints[1]"}};
constexpr Step kStripLetGo3[] = {Hide{"stripHints[2]"}};
constexpr Step kStripLetGo4[] = {Hide{"stripHints[3]"}};
constexpr std::string_view kLaid = "sounds/tool/apply-on-every-thing.mp3";
constexpr Step kStripLaidDone1[] = {Hide{"stripHints[0]"}, Play{kScene, "stripMove1"}, Sound{kLaid}, Wait{1.5},
                                    RandomSound{kExclamations, kExclamationCount}, Burst{kBurst}, Wait{0.2},
                                    Play{kScene, "stripIn2"}, Wait{1.5}, Offer{kStripLaid2}};
constexpr Step kStripLaidDone2[] = {Hide{"stripHints[1]"}, Play{kScene, "stripMove2"}, Sound{kLaid}, Wait{1.5},
                                    RandomSound{kExclamations, kExclamationCount}, Burst{kBurst}, Wait{0.2},
                                    Play{kScene, "stripIn3"}, Wait{1.5}, Offer{kStripLaid3}};
constexpr Step kStripLaidDone3[] = {Hide{"stripHints[2]"}, Play{kScene, "stripMove3"}, Sound{kLaid}, Wait{1.5},
                                    RandomSound{kExclamations, kExclamationCount}, Burst{kBurst}, Wait{0.2},
                                    Play{kScene, "stripIn4"}, Wait{1.5}, Offer{kStripLaid4}};
constexpr Step kStripLaidDone4[] = {Hide{"stripHints[3]"},
                                    Play{kScene, "stripMove4"},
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
constexpr Step kPullDone1[] = {Hide{kPointer}, Wait{0.5}, Play{kScene, "out1"}, Sound{kRip}, Wait{1.5},
                               Cue{kCheer}, MoveTo{kPointer, {585, 135}}, Show{kPointer}, Offer{kStripPulled2}};
constexpr Step kPullDone2[] = {Hide{kPointer}, Wait{0.5}, Play{kScene, "out2"}, Sound{kRip}, Wait{1.5},
                               Cue{kCheer}, MoveTo{kPointer, {385, 231}}, Show{kPointer}, Offer{kStripPulled3}};
constexpr Step kPullDone3[] = {Hide{kPointer}, Wait{0.5}, Play{kScene, "out3"}, Sound{kRip}, Wait{1.5},
                               Cue{kCheer}, MoveTo{kPointer, {392, 138}}, Show{kPointer}, Offer{kStripPulled4}};
constexpr Step kPullDone4[] = {Hide{kPointer}, Wait{0.5}, Play{kScene, "out4"}, Sound{kRip},
                               Wait{2},        Cue{kCheer}, Wait{1},           Play{kScene, "maskIn"},
                               Wait{1.5},      Offer{kMask}};

// Mask, brushed on.
constexpr LayerStep kMaskOn[] = {{"maskLayer", +1, 255}};
constexpr Step kMaskOffer[] = {Play{kScene, "maskBlink", true}};
constexpr Step kMaskPick[] = {Frame{kScene, 1375}, MoveTo{kPointer, {550, 250}}, Show{kPointer}};
constexpr Step kMaskDone[] = {Hide{kBar},
                              StopParticle{kStars},
                              kDone,
                              Burst{kBurst},
                              Sound{kPark},
                              MoveTo{"maskBrush", {869.98, 104}, 0.2},
                              Wait{0.2},
                              Cue{kCheer},
                              Wait{1.5},
                              Play{kScene, "maskGo"},
                              Wait{3},
                              Play{kScene, "showerIn"},
                              Wait{1.5},
                              Offer{kShower}};

// Shower, washing the mask off.
constexpr LayerStep kMaskOff[] = {{"maskLayer", -1, 0}};
constexpr Step kShowerOffer[] = {Cue{kPulse, 1}};
constexpr Step kShowerPick[] = {Cue{kStill, 1}, MoveTo{kPointer, {550, 250}}, Show{kPointer}};
constexpr Step kShowerLetGo[] = {Hide{kPointer}, StopParticle{kShowerWater}};
constexpr Step kShowerDone[] = {Hide{kBar},
                                StopParticle{kShowerWater},
                                kDone,
                                Burst{kBurst},
                                Sound{kPark},
                                MoveTo{"shower", {855, 142}, 0.2},
                                Wait{0.2},
                                Cue{kCheer},
                                Wait{1.5},
                                Play{kScene, "showerGo"},
                                Wait{3},
                                Play{kScene, "towelIn"},
                                Wait{1.5},
                                Offer{kTowel}};

// Towel: the folded one is touched, the open one in the hand is rubbed.
constexpr Step kTowelOffer[] = {Play{kScene, "towel", true}};
constexpr Step kTowelPick[] = {Frame{kScene, 1715}, MoveTo{kPointer, {550, 250}}, Show{kPointer}, Hide{"towel"},
                               Show{"towelHeld"}};
constexpr Step kTowelLetGo[] = {Hide{kPointer}, Wait{0.2}, Show{"towel"}, Hide{"towelHeld"}};
constexpr Step kTowelDone[] = {Hide{kBar},
                               kDone,
                               Burst{kBurst},
                               Sound{kPark},
                               MoveTo{"towelHeld", {845, 124}, 0.2},
                               Wait{0.2},
                               Show{"towel"},
                               Hide{"towelHeld"},
                               Cue{kCheer},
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
constexpr Step kJugPick[] = {Frame{kWorking, 60}, MoveTo{kPointer, {550, 250}}, Show{kPointer}};
constexpr Step kJugDone[] = {Hide{kPointer},
                             Wait{0.2},
                             Play{kWorking, "jugMove"},
                             Sound{"sounds/tool/pouring-liquid.mp3", true},
                             Wait{6.5},
                             Cue{kCheer},
                             Wait{0.5},
                             Show{"doneButton"},
                             Offer{kSoakDone}};
constexpr Step kSoakDoneDone[] = {Hide{"doneButton"},          Wait{0.5}, Play{kWorking, "footZoom"}, Wait{2},
                                  Play{kWorking, "lotionIn"}, Wait{1.5}, Offer{kLotion}};

// Lotion, poured on the hand and rubbed in.
constexpr Step kLotionOffer[] = {Play{kWorking, "lotionBlink", true}};
constexpr Step kLotionPick[] = {Frame{kWorking, 455}, MoveTo{kPointer, {550, 250}}, Show{kPointer}};
constexpr Step kLotionDone[] = {Hide{kPointer},
                                Wait{0.2},
                                Play{kWorking, "lotionMove"},
                                Burst{kStars},
                                Sound{"sounds/tool/drop.mp3", true},
                                Wait{7.5},
                                Cue{kCheer},
                                StopParticle{kStars},
                                Wait{0.5},
                                Show{"handRubTool"},
                                Offer{kHandRub}};
constexpr LayerStep kLotionIn[] = {{"lotionLayer", -1, 0}};
constexpr Step kHandRubOffer[] = {Play{kWorking, "handRub", true}};
constexpr Step kHandRubPick[] = {Frame{kWorking, 730}, MoveTo{kPointer, {550, 250}}, Show{kPointer}};
constexpr Step kHandRubDone[] = {Hide{kBar},
                                 StopParticle{kStars},
                                 kDone,
                                 Burst{kBurst},
                                 Sound{kPark},
                                 MoveTo{"handRubTool", {585, -119}, 0.2},
                                 Wait{0.2},
                                 Frame{kWorking, 765},
                                 Cue{kCheer},
                                 Wait{1.5},
                                 Play{kWorking, "nailCutter"},
                                 Wait{1.5},
                                 Offer{kFirstCut}};

// Nails, cut twice with the one cutter, then filed.
constexpr std::string_view kClipper = "sounds/tool/Nailscutter.mp3";
constexpr Step kFirstCutOffer[] = {Play{kWorking, "nailBlink", true}};
constexpr Step kFirstCutPick[] = {Frame{kWorking, 890}, MoveTo{kPointer, {565, 145}}, Show{kPointer}};
constexpr Step kFirstCutDone[] = {Hide{kPointer}, Wait{0.2},  Play{kWorking, "nailMove1"}, Sound{kClipper, true},
                                  Wait{7.5},      Cue{kCheer}, Wait{0.5},                  Offer{kSecondCut}};
constexpr Step kSecondCutOffer[] = {Play{kWorking, "nailBlink2", true}};
constexpr Step kSecondCutPick[] = {Frame{kWorking, 1225}, MoveTo{kPointer, {390, 123}}, Show{kPointer}};
constexpr Step kSecondCutDone[] = {Hide{kPointer},
                                   Wait{0.2},
                                   Play{kWorking, "nailMove2"},
                                   Sound{kClipper, true},
                                   Wait{7.5},
                                   Cue{kCheer},
                                   Wait{1.5},
                                   Play{kWorking, "fillerIn"},
                                   Wait{1.5},
                                   Offer{kFiling}};
constexpr Step kFilingOffer[] = {Play{kWorking, "fillerBlink", true}};
constexpr Step kFilingPick[] = {Frame{kWorking, 1605}, MoveTo{kPointer, {565, 145}}, Show{kPointer}};
constexpr Step kFilingDone[] = {Hide{kBar},
                                StopParticle{kStars},
                                kDone,
                                Burst{kBurst},
                                Sound{kPark},
                                MoveTo{"filer", {1125.78, 119}, 0.2},
                                Wait{0.2},
                                Cue{kCheer},
                                Wait{1.5},
                                Play{kWorking, "polishIn"},
                                Wait{1.5},
                                Offer{kPolishing}};

// Polish: the brush stands in the bottle as its stick until it is picked.
constexpr LayerStep kPolishOn[] = {{"polishLayer", +1, 255}};
constexpr Step kPolishOffer[] = {Play{kWorking, "nailPolsih", true}};
constexpr Step kPolishPick[] = {Frame{kWorking, 1720}, MoveTo{kPointer, {565, 145}}, Show{kPointer},
                                Show{"polisher"}, Hide{"nailStick"}};
constexpr Step kPolishDone[] = {Hide{kBar},
                                StopParticle{kStars},
                                kDone,
                                Burst{kBurst},
                                Sound{kPark},
                                MoveTo{"polisher", {850, 160}, 0.2},
                                Wait{0.2},
                                Hide{"polisher"},
                                Show{"nailStick"},
                                Cue{kCheer},
                                Wait{1.5},
                                Cue{kLevelComplete}};

constexpr Rub rubOf(std::span<const LayerStep> layers, std::span<const Step> contact) {
  return {.layers = layers, .gauge = kFill, .sound = kRubSound, .contact = contact};
}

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
    {.tool = "strips[0]", .zone = kStripZone, .offer = kStripOffer1, .pick = kStripPick1, .letGo = kStripLetGo1,
     .done = kStripLaidDone1},
    {.tool = "strips[1]", .zone = kStripZone, .offer = kStripOffer2, .pick = kStripPick2, .letGo = kStripLetGo2,
     .done = kStripLaidDone2},
    {.tool = "strips[2]", .zone = kStripZone, .offer = kStripOffer3, .pick = kStripPick3, .letGo = kStripLetGo3,
     .done = kStripLaidDone3},
    {.tool = "strips[3]", .zone = kStripZone, .offer = kStripOffer4, .pick = kStripPick4, .letGo = kStripLetGo4,
     .done = kStripLaidDone4},
    {.kind = StageKind::Tap, .tool = "strips[0]", .done = kPullDone1},
    {.kind = StageKind::Tap, .tool = "strips[1]", .done = kPullDone2},
    {.kind = StageKind::Tap, .tool = "strips[2]", .done = kPullDone3},
    {.kind = StageKind::Tap, .tool = "strips[3]", .done = kPullDone4},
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
     .rub = {.gauge = kFill, .sound = "sounds/tool/towel.mp3", .contact = kRubbing},
     .done = kTowelDone},
    {.tool = "jug", .zone = kStripZone, .offer = kJugOffer, .pick = kJugPick, .letGo = kHidePointer,
     .done = kJugDone},
    {.kind = StageKind::Tap, .tool = "doneButton", .done = kSoakDoneDone},
    {.tool = "lotionBottle", .zone = kStripZone, .offer = kLotionOffer, .pick = kLotionPick, .letGo = kHidePointer,
     .done = kLotionDone},
    {.kind = StageKind::Rub,
     .tool = "handRubTool",
     .zone = kApplyZone,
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
     .rub = rubOf({}, kRubbing),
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
static_assert(std::size(kStages) == kStageCount, "one row per stage, in playing order");

constexpr Vec2 kStripHome{836.1, 135};
constexpr ToolRest kRests[] = {{"waxBrush", {840, 119}},      {"strips[0]", kStripHome},
                               {"strips[1]", kStripHome},      {"strips[2]", kStripHome},
                               {"strips[3]", kStripHome},      {"maskBrush", {870, 105}},
                               {"shower", {855, 142}},         {"towelHeld", {845, 124}},
                               {"jug", {707, 138}},            {"lotionBottle", {847, 170}},
                               {"handRubTool", {582.35, 239.12}}, {"nailCutter", {817, 145}},
                               {"filer", {814, 116}},          {"polisher", {850, 163}}};

}  // namespace

std::span<const StageRow> stages() { return kStages; }
StageRules rules() {
  return {.returnSeconds = 0.2,
          .settleSeconds = 0.4,
          .blockWhileReturning = false,
          .blockWhileFinishing = false,
          .stopSoundOnLeave = false};
}
Steps introduction() { return kIntroduction; }
Steps cheer() { return kCheerSteps; }
std::span<const ToolRest> restPositions() { return kRests; }

}  // namespace game::handspa
