#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/downloader.hpp"
#include "engine/net/http_client.hpp"
#include "game/foundation/SettingsKeys.hpp"

namespace game {

// How one of the two download batches stores its state (Promotion.cpp).
struct PromotionBatch;

// The cross-promotion feeds: fetches "mobileGameAd.xml" (big banner) and
// "mobileGameAd2.xml" (more apps) from the promotion server, stores the
// promoted apps' names, links and picture paths in the settings store and
// downloads their pictures into the writable directory, where the big-banner
// popup and the more-apps gallery find them. Everything arrives on the main
// thread through the frame loop. Created on first use, lives for the process.
//
// A feed can only make the game fetch pictures of its own kind: an http or
// https feed http or https pictures, a file feed files below its own folder.
// Picture addresses without a scheme are taken relative to the feed's folder.
class Promotion {
 public:
  static Promotion* instance();

  // The names of the pictures that the feeds download into the writable directory.
  static std::vector<std::string> pictureFiles();

  // Each asks for its feed unless its pictures are already on disk this run
  // ("downloadBigBanner", "downloadmoreapps") or the promotion does not show
  // (showsPromotion()).
  void callForLinks();
  void callforMoreApps();

  // The values of every element whose tag begins with tag, in order, found by
  // plain text search: from "<tag" past the next ">" up to the next "</tag".
  // Attributes are skipped; nesting and entities are not interpreted; an
  // element cut off before its ">" ends the list.
  static std::vector<std::string> getData(const std::string& content, const std::string& tag);

  void onHttpRequestCompletedBigBanner(const engine::HttpResponse& response);
  void onHttpRequestCompletedMoreApps(const engine::HttpResponse& response);

  // One download batch: urls[i], fetched as it is, is stored as fileNames[i]
  // in the writable directory; a slot without a URL (an empty one, or past
  // the list) is left without a picture. The identifier names the batch
  // ("portrait1", "moreappsimages").
  void downloadImageFromUrlForNewClient(const std::vector<std::string>& urls,
                                        const std::vector<std::string>& fileNames, const std::string& identifier);
  void downloadImageMoreAppFromUrl(const std::vector<std::string>& urls, const std::vector<std::string>& fileNames,
                                   const std::string& identifier);

  // Downloader call-backs: a file or, with the batch identifier, a whole batch
  // has arrived; a file of a batch has failed, which resets that batch's state.
  void successCallback(const std::string& url, const std::string& path, const std::string& identifier);
  void errorCallback(const engine::DownloadError& error);

 private:
  Promotion();
  void startBatch(const PromotionBatch& batch, const std::vector<std::string>& urls,
                  const std::vector<std::string>& fileNames);
  // Why a downloaded file of the batch is refused: a picture over the
  // per-side cap, or one that takes the batch's pictures over their pixel
  // budget. Empty when it is taken.
  std::string overBudget(const std::string& path, const std::string& batch);
  // The feed's text, stored under key and read back, or empty when the
  // request failed.
  static std::string storedBody(const engine::HttpResponse& response, const StringKey& key);

  std::shared_ptr<engine::Downloader> downloader;
  std::map<std::string, std::uint64_t> feedPixels;  // by batch, since it started
  std::vector<std::string> bigBannerNames, bigBannerPortraits, bigBannerLandscapes, bigBannerLinks,
      bigBannerShowAds;
  std::vector<std::string> moreAppNames, moreAppImages, moreAppLinks, moreAppShowAds;
};

}  // namespace game
