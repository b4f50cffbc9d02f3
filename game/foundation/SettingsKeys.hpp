#pragma once

#include <string>

#include "engine/storage/settings.hpp"

// Every key of the persistent settings store, with its type and the default
// that readers pass. The store is shared with the mobile host side, so the
// spellings (typos included) are part of the contract and must not change.
namespace game {

template <class T>
struct Key {
  std::string name;
  T fallback;
};

using BoolKey = Key<bool>;
using IntKey = Key<int>;
using StringKey = Key<std::string>;

// The string that marks an empty response key.
inline const std::string kNullValue = "NULL";

namespace keys {

// Foundation and touch.
inline const BoolKey touchState{"touchState", true};
inline const BoolKey soundState{"soundState", false};
inline const IntKey adData{"adData", 0};

// Interstitial and popup gating.
inline const BoolKey isOnLoading{"isOnLoading", false};
inline const BoolKey BigBannerload{"BigBannerload", false};
inline const IntKey useCase{"useCase", 2};
inline const IntKey load{"load", 5};
inline const IntKey show{"show", 1};
inline const BoolKey isAdShowing{"isAdShowing", false};
inline const BoolKey isOnMain{"isOnMain", false};
inline const BoolKey BigBannerCross{"BigBannerCross", false};
inline const BoolKey MoreAppClick{"MoreAppClick", false};
inline const BoolKey hidetestbaanner{"hidetestbaanner", false};

// Main menu and privacy.
inline const BoolKey firstLoad{"firstLoad", true};
inline const BoolKey cookiesShow{"cookiesShow", false};
inline const BoolKey privacyload{"privacyload", false};
// Whether links out of the game wait for a grown-up's answer.
inline const BoolKey parentGate{"parentGate", true};

// Promotion feeds and downloads.
inline const BoolKey downloadBigBanner{"downloadBigBanner", false};
inline const BoolKey downloadmoreapps{"downloadmoreapps", false};
inline const BoolKey internetoff{"internetoff", false};
inline const BoolKey laodingImages{"laodingImages", false};
inline const StringKey rulesloadBiggerBannerResponce{"rulesloadBiggerBannerResponce", ""};
inline const StringKey rulesloadMoreAppResponce{"rulesloadMoreAppResponce", ""};
inline const StringKey BiggBannerlinkget0{"BiggBannerlinkget0", ""};

// Big-banner slots, i = 0, 1.
inline StringKey gameName(int i) { return {"gameName" + std::to_string(i), ""}; }
inline StringKey ImagePathgameName(int i) { return {"ImagePathgameName" + std::to_string(i) + ".png", ""}; }
inline BoolKey downloadComplete1gameName(int i) { return {"downloadComplete1gameName" + std::to_string(i), false}; }

// More-apps slots, i = 0 to 10.
inline constexpr int kMoreAppSlots = 11;
inline StringKey moregameName(int i) { return {"moregameName" + std::to_string(i), ""}; }
inline StringKey moregamelinkget(int i) { return {"moregamelinkget" + std::to_string(i), ""}; }
inline StringKey ImagePathmoregameName(int i) { return {"ImagePathmoregameName" + std::to_string(i) + ".png", ""}; }
inline BoolKey downloadCompletemoregameName(int i) {
  return {"downloadCompletemoregameName" + std::to_string(i), false};
}

// Main-menu overlay and exit dialog.
inline const BoolKey downloadAdImageComplete{"downloadAdImageComplete", false};
inline const BoolKey downloadThumbImageComplete{"downloadThumbImageComplete", false};
inline const BoolKey downloadExitImageComplete{"downloadExitImageComplete", false};
inline const StringKey rulesMetaResponce{"rulesMetaResponce", ""};
inline const StringKey rulesExitMetaResponce{"rulesExitMetaResponce", ""};
inline const StringKey exitImagePath{"exitImagePath", ""};
inline const StringKey adImagePath{"adImagePath", ""};
inline const StringKey newImagePath{"newImagePath", ""};
inline const BoolKey status{"status", false};

// Written for the host side; no reader in the game.
inline const BoolKey justOnce{"justOnce", false};
inline const BoolKey isAdLoaded{"isAdLoaded", false};
inline const BoolKey unityAdLoaded{"unityAdLoaded", false};
inline const BoolKey selectionCheck{"selectionCheck", false};
inline const BoolKey Check1{"Check1", false};
inline const BoolKey Check2{"Check2", false};
inline const BoolKey Check3{"Check3", false};
inline const BoolKey Check4{"Check4", false};
inline const BoolKey video10Viewed{"video10Viewed", false};
inline const BoolKey video20Viewed{"video20Viewed", false};
inline const BoolKey video30Viewed{"video30Viewed", false};
inline const BoolKey firstStart{"firstStart", false};
inline const BoolKey effectState{"effectState", false};
inline const BoolKey scaleY{"scaleY", false};
inline const BoolKey bannerAllowed{"bannerAllowed", false};
inline const IntKey handOnScene{"handOnScene", 0};
inline const IntKey HandPointerPosition{"HandPointerPosition", 0};

// The look that lasts, kept across runs: the item (1 to 12) that each
// make-up and each dress-up category (1 to 8, as their buttons count) last
// put on its girl; 0 while she has none of it.
inline IntKey lookItem(int category) { return {"lookItem" + std::to_string(category), 0}; }
inline IntKey outfitItem(int category) { return {"outfitItem" + std::to_string(category), 0}; }

}  // namespace keys

// Typed access; a reader that needs another default passes it.
inline bool read(const BoolKey& k) { return engine::Settings::instance().getBool(k.name, k.fallback); }
inline int read(const IntKey& k) { return engine::Settings::instance().getInt(k.name, k.fallback); }
inline std::string read(const StringKey& k) { return engine::Settings::instance().getString(k.name, k.fallback); }
inline bool read(const BoolKey& k, bool fallback) { return engine::Settings::instance().getBool(k.name, fallback); }

inline void write(const BoolKey& k, bool v) { engine::Settings::instance().setBool(k.name, v); }
inline void write(const IntKey& k, int v) { engine::Settings::instance().setInt(k.name, v); }
inline void write(const StringKey& k, const std::string& v) { engine::Settings::instance().setString(k.name, v); }

}  // namespace game
