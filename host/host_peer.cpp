/*
 * Takes the game's messages, acts on them by name and queues the answers. receive is the way in,
 * called through the method provided to the bridge, and frame is the way out, called by the
 * director's scheduler, which also times the headless interstitial. Both callbacks and the touch
 * listener hold this, so the destructor takes them all back.
 */
#include "host_peer.hpp"

#include <jansson.h>

#include <memory>

#include "engine/base/log.hpp"
#include "engine/event/event_dispatcher.hpp"
#include "engine/files/file_utils.hpp"
#include "engine/jni/jni_helper.hpp"
#include "engine/scene/director.hpp"
#include "game/bridge/ReceiveMessage.hpp"
#include "game/bridge/SendMessageWithParams.hpp"
#include "photo_gallery.hpp"

namespace host {
namespace {

constexpr const char* kTag = "host";
constexpr const char* kSchedulerKey = "hostPeer";
constexpr const char* kPhotoFile = "GalleryImageName.png";
// Ahead of every listener of the game, so the interstitial sees clicks first.
constexpr int kInterstitialPriority = -1'000'000;
// Half a frame, so that a sum of 1/30 s steps reaches a whole number of seconds.
constexpr double kTimeSlack = 1.0 / 60;

struct JsonRelease {
  void operator()(json_t* value) const { json_decref(value); }
};

// Gives an empty name for text that is not JSON, is not an object or has no such string, since
// each jansson call here accepts the null of the one before. The name belongs to root, so it is
// copied out before root is released.
std::string messageName(const std::string& text) {
  const std::unique_ptr<json_t, JsonRelease> root(json_loads(text.c_str(), 0, nullptr));
  const json_t* name = json_object_get(root.get(), "calling_method_name");
  return json_is_string(name) ? json_string_value(name) : "";
}

void provideReceiver(engine::jni::StringMethod fn) {
  engine::jni::provideStaticMethod(game::kHostClass, game::kHostReceiveMethod,
                                   engine::jni::kStringArgumentSignature, std::move(fn));
}

}  // namespace

HostPeer::HostPeer(Mode mode, bool adPlaceholders, std::filesystem::path pictures, PhotoSaved photoSaved)
    : mode_(mode), adPlaceholders_(adPlaceholders), pictures_(std::move(pictures)), photoSaved_(std::move(photoSaved)) {
  provideReceiver([this](const std::string& text) { receive(text); });
  engine::Director::instance().scheduler().schedule(kSchedulerKey, [this](double dt) { frame(dt); });
}

HostPeer::~HostPeer() {
  // Puts an empty method in place of the one that holds this, so that the bridge does not keep a
  // callback into a destroyed object.
  provideReceiver(nullptr);
  engine::Director::instance().scheduler().unschedule(kSchedulerKey);
  if (interstitialTouches_) engine::Director::instance().eventDispatcher().removeEventListener(interstitialTouches_.get());
}

void HostPeer::receive(const std::string& text) {
  const std::string name = messageName(text);
  if (name == "loadAdMobBanner" || name == "showAd") {
    if (adPlaceholders_) placeholders_.showBanner();
  } else if (name == "hideAd") {
    placeholders_.hideBanner();
  } else if (name == "requestAdMobInterstitial") {
    // Sent with or without placeholders, the height being a number written as a JSON string.
    answer("returnFromAD",
           "{\"bundleid\":\"" + std::to_string(AdPlaceholders::bannerHeightPixels()) + "\"}");
  } else if (name == "loadAdMobInterstitial") {
    // A phone without an ad fill reports the interstitial over straight away.
    if (adPlaceholders_) showInterstitial();
    else answer("onCloseReturn");
  } else if (name == "savePhoto") {
    savePhoto();
  } else {
    engine::logDebug(kTag, "no answer to " + text);
  }
}

void HostPeer::frame(double dt) {
  // Runs before the queue is taken, so the answer of an interstitial that closes now goes out in
  // this same frame. With steps of 1/30 s that is the 90th step: after 89 the sum plus the slack
  // is about 2.98, still below 3.
  if (mode_ == Mode::Headless && placeholders_.interstitialShown()) {
    interstitialSeconds_ += dt;
    if (interstitialSeconds_ + kTimeSlack >= kHeadlessInterstitialSeconds) closeInterstitial();
  }
  // Taken out first: an answer may make the game send again, and that answer waits for the next frame.
  const std::vector<std::string> due = std::move(answers_);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  answers_.clear();
  for (const std::string& text : due) game::receiveMessage(text);
}

void HostPeer::showInterstitial() {
  placeholders_.showInterstitial();
  // A request while one is already up starts the count again. It adds no second listener and leads
  // to a single answer.
  interstitialSeconds_ = 0;
  if (mode_ != Mode::Window || interstitialTouches_) return;
  auto touches = engine::TouchListener::create();
  touches->swallowTouches = true;
  // Claims every touch, which together with swallowing keeps it from the listeners behind. The
  // button is judged by where the touch ends, not where it began.
  touches->onTouchBegan = [](const engine::Touch&) { return true; };
  touches->onTouchEnded = [this](const engine::Touch& touch) {
    if (AdPlaceholders::hitsCloseButton(touch.location)) closeInterstitial();
  };
  engine::Director::instance().eventDispatcher().addEventListenerWithFixedPriority(touches, kInterstitialPriority);
  interstitialTouches_ = touches;
}

void HostPeer::closeInterstitial() {
  // Keeps a second close from queueing a second answer.
  if (!placeholders_.interstitialShown()) return;
  placeholders_.closeInterstitial();
  if (interstitialTouches_) {
    engine::Director::instance().eventDispatcher().removeEventListener(interstitialTouches_.get());
    interstitialTouches_ = nullptr;
  }
  answer("onCloseReturn");
}

// Joins name and paramsJson in without escaping, so the name must need none and the parameters
// must already be valid JSON. Without parameters the field is left out, as in
// {"calling_method_name":"onCloseReturn"}.
void HostPeer::answer(const std::string& name, const std::string& paramsJson) {
  std::string text = "{\"calling_method_name\":\"" + name + "\"";
  if (!paramsJson.empty()) text += ",\"calling_method_params\":" + paramsJson;
  answers_.push_back(text + "}");
}

// Each way through queues exactly one "photoSaved" answer, so the game hears of a failure too.
void HostPeer::savePhoto() {
  const std::filesystem::path photo = std::filesystem::path(engine::FileUtils::instance().writablePath()) / kPhotoFile;
  const std::filesystem::path folder = pictures_.empty() ? picturesFolder() : pictures_;
  if (folder.empty()) {
    engine::log(engine::LogPriority::Warn, kTag, "photo not saved: no pictures folder (set XDG_PICTURES_DIR or HOME)");
    answer("photoSaved", R"({"saved":false})");
    return;
  }
  std::string error;
  const std::filesystem::path saved = copyIntoGallery(photo, folder, error);
  if (saved.empty()) engine::log(engine::LogPriority::Warn, kTag, "photo not saved: " + error);
  else engine::logInfo(kTag, "photo saved to " + saved.string());
  // The listener hears of the photo now, before the game does, whose answer waits in the queue.
  if (!saved.empty() && photoSaved_) photoSaved_(saved);
  answer("photoSaved", saved.empty() ? R"({"saved":false})" : R"({"saved":true})");
}

}  // namespace host
