#include "game/promotion/Promotion.hpp"

#include <algorithm>

#include "engine/base/log.hpp"
#include "engine/files/file_utils.hpp"
#include "engine/render/image.hpp"
#include "game/foundation/HostFlow.hpp"
#include "game/foundation/SettingsKeys.hpp"
#include "game/promotion/PromotionAddresses.hpp"

namespace game {

using namespace engine;

struct PromotionBatch {
  std::string_view id;
  std::string_view feed;  // the feed's path on the promotion server
  int slots;
  std::string_view filePrefix;  // slot i's picture is stored as filePrefix + i + ".png"
  StringKey (*pathKey)(int);
  BoolKey (*markKey)(int);
  const BoolKey& downloaded;
  const StringKey& response;
};

namespace {

constexpr const char* kLogTag = "Promotion";
constexpr const char* kRequestTag = "Get Response";
constexpr double kTimeoutSeconds = 4;
// All the pictures of one feed together, decoded: 32 MiB. Each is within the
// per-side cap, but thirteen at that cap would take over a gigabyte.
constexpr std::uint64_t kFeedPixelBudget = 8 << 20;

const PromotionBatch kBigBanner{"portrait1",
                                "mobileGameAd.xml",
                                2,
                                "gameName",
                                keys::ImagePathgameName,
                                keys::downloadComplete1gameName,
                                keys::downloadBigBanner,
                                keys::rulesloadBiggerBannerResponce};
const PromotionBatch kMoreApps{"moreappsimages",
                               "mobileGameAd2.xml",
                               keys::kMoreAppSlots,
                               "moregameName",
                               keys::ImagePathmoregameName,
                               keys::downloadCompletemoregameName,
                               keys::downloadmoreapps,
                               keys::rulesloadMoreAppResponce};

const PromotionBatch* batchNamed(std::string_view id) {
  for (const PromotionBatch* batch : {&kBigBanner, &kMoreApps}) {
    if (batch->id == id) return batch;
  }
  return nullptr;
}

std::string pictureFile(const PromotionBatch& batch, int slot) {
  return std::string(batch.filePrefix) + std::to_string(slot) + ".png";
}

std::string feedUrl(const PromotionBatch& batch) { return promotionServerUrl() + std::string(batch.feed); }

// The address to fetch for a picture the feed names; empty, with a log line,
// when the feed may not make the game fetch it.
std::string fetchable(const std::string& feed, const std::string& picture) {
  std::string url = pictureUrl(feed, picture);
  if (url.empty()) logInfo(kLogTag, "picture refused: " + picture);
  return url;
}

// The list's entry at index, or empty past its end.
std::string entry(const std::vector<std::string>& list, std::size_t index) {
  return index < list.size() ? list[index] : std::string();
}

void request(const PromotionBatch& batch, void (Promotion::*handler)(const HttpResponse&)) {
  // Without the promotion nothing is asked for, not even the demo feeds.
  if (!showsPromotion() || read(batch.downloaded)) return;
  HttpClient::instance().get(feedUrl(batch), kRequestTag,
                             [handler](const HttpResponse& response) { (Promotion::instance()->*handler)(response); });
  HttpClient::instance().setConnectTimeout(kTimeoutSeconds);
}

}  // namespace

Promotion* Promotion::instance() {
  static Promotion promotion;
  return &promotion;
}

Promotion::Promotion() : downloader(std::make_shared<Downloader>()) {
  downloader->onSuccess = [this](const std::string& url, const std::string& path, const std::string& id) {
    successCallback(url, path, id);
  };
  downloader->onError = [this](const DownloadError& error) { errorCallback(error); };
  // A small file can announce a picture too large to decode, and a feed many
  // of them: such a file fails as a missing one does.
  downloader->checkFile = [this](const std::string& path, const std::string& batch) { return overBudget(path, batch); };
}

std::vector<std::string> Promotion::pictureFiles() {
  std::vector<std::string> files;
  for (const PromotionBatch* batch : {&kBigBanner, &kMoreApps}) {
    for (int i = 0; i < batch->slots; ++i) files.push_back(pictureFile(*batch, i));
  }
  return files;
}

void Promotion::callForLinks() { request(kBigBanner, &Promotion::onHttpRequestCompletedBigBanner); }
void Promotion::callforMoreApps() { request(kMoreApps, &Promotion::onHttpRequestCompletedMoreApps); }

std::vector<std::string> Promotion::getData(const std::string& content, const std::string& tag) {
  std::vector<std::string> values;
  const std::string open = "<" + tag;
  const std::string close = "</" + tag;
  std::size_t from = 0;
  while (true) {
    const std::size_t element = content.find(open, from);
    if (element == std::string::npos) return values;
    // An element cut off before its '>' ends the list: taking its value from
    // the start of the text would find an earlier closing tag and loop for ever.
    const std::size_t bracket = content.find('>', element);
    if (bracket == std::string::npos) return values;
    const std::size_t start = bracket + 1;
    const std::size_t end = content.find(close, start);
    if (end == std::string::npos) return values;
    values.push_back(content.substr(start, end - start));
    from = end;
  }
}

std::string Promotion::storedBody(const HttpResponse& response, const StringKey& key) {
  if (!response.succeeded) {
    logInfo(kLogTag, "feed " + response.url + " failed: " + response.error);
    return {};
  }
  // The body is taken as text up to its first zero byte.
  const std::string text = response.body.substr(0, response.body.find('\0'));
  if (text.empty()) return {};
  write(key, text);
  return read(key);
}

void Promotion::onHttpRequestCompletedBigBanner(const HttpResponse& response) {
  const std::string text = storedBody(response, kBigBanner.response);
  if (text.empty()) return;
  bigBannerNames = getData(text, "name");
  bigBannerPortraits = getData(text, "portrait");
  bigBannerLandscapes = getData(text, "landscape");
  bigBannerLinks = getData(text, "link");
  bigBannerShowAds = getData(text, "showAd");
  if (bigBannerNames.empty() || bigBannerPortraits.empty() || bigBannerLandscapes.empty() || bigBannerLinks.empty()) {
    logInfo(kLogTag, "big-banner feed without names, pictures or links");
    return;
  }
  write(keys::gameName(0), bigBannerNames[0]);
  if (bigBannerNames.size() > 1) write(keys::gameName(1), bigBannerNames[1]);
  write(keys::BiggBannerlinkget0, bigBannerLinks[0]);
  write(keys::downloadBigBanner, false);
  downloadImageFromUrlForNewClient(
      {fetchable(response.url, bigBannerPortraits[0]), fetchable(response.url, bigBannerLandscapes[0])},
      {pictureFile(kBigBanner, 0), pictureFile(kBigBanner, 1)}, std::string(kBigBanner.id));
}

void Promotion::onHttpRequestCompletedMoreApps(const HttpResponse& response) {
  const std::string text = storedBody(response, kMoreApps.response);
  if (text.empty()) return;
  moreAppNames = getData(text, "name");
  moreAppImages = getData(text, "image");
  moreAppLinks = getData(text, "link");
  moreAppShowAds = getData(text, "showAd");
  if (moreAppNames.empty() || moreAppImages.empty() || moreAppLinks.empty()) {
    logInfo(kLogTag, "more-apps feed without names, pictures or links");
    return;
  }
  // Every slot is written, so that a slot the feed leaves out keeps nothing of
  // an earlier feed: no name, no link (its picture is cleared with the batch).
  std::vector<std::string> images, files;
  for (int i = 0; i < keys::kMoreAppSlots; ++i) {
    write(keys::moregameName(i), entry(moreAppNames, i));
    write(keys::moregamelinkget(i), entry(moreAppLinks, i));
    if (std::size_t(i) < moreAppImages.size()) {
      images.push_back(fetchable(response.url, moreAppImages[i]));
      files.push_back(pictureFile(kMoreApps, i));
    }
  }
  write(keys::downloadmoreapps, false);
  downloadImageMoreAppFromUrl(images, files, std::string(kMoreApps.id));
}

void Promotion::downloadImageFromUrlForNewClient(const std::vector<std::string>& urls,
                                                 const std::vector<std::string>& fileNames,
                                                 const std::string& identifier) {
  if (const PromotionBatch* batch = batchNamed(identifier)) startBatch(*batch, urls, fileNames);
}

void Promotion::downloadImageMoreAppFromUrl(const std::vector<std::string>& urls,
                                            const std::vector<std::string>& fileNames, const std::string& identifier) {
  if (const PromotionBatch* batch = batchNamed(identifier)) startBatch(*batch, urls, fileNames);
}

void Promotion::startBatch(const PromotionBatch& batch, const std::vector<std::string>& urls,
                           const std::vector<std::string>& fileNames) {
  if (!downloader) return;
  feedPixels[std::string(batch.id)] = 0;
  write(keys::laodingImages, true);
  const std::string& folder = FileUtils::instance().writablePath();
  std::vector<DownloadUnit> units;
  for (int i = 0; i < batch.slots; ++i) {
    write(batch.markKey(i), false);
    const std::size_t index = std::size_t(i);
    if (index >= urls.size() || index >= fileNames.size() || urls[index].empty()) {
      // A slot without a picture shows the popup's own.
      write(batch.pathKey(i), "");
      continue;
    }
    write(batch.pathKey(i), folder + fileNames[index]);
    units.push_back({urls[index], folder + fileNames[index], urls[index]});
  }
  downloader->downloadAsync(std::move(units), std::string(batch.id));
  downloader->setConnectionTimeout(kTimeoutSeconds);
}

std::string Promotion::overBudget(const std::string& path, const std::string& batch) {
  if (std::string problem = oversizedPicture(path); !problem.empty()) return problem;
  // A file that is no picture is left to the popup, which will not show it.
  const std::optional<PictureSize> size = pictureSize(path);
  if (!size) return {};
  std::uint64_t& spent = feedPixels[batch];
  spent += std::uint64_t(size->width) * size->height;
  if (spent <= kFeedPixelBudget) return {};
  return "the feed's pictures hold over " + std::to_string(kFeedPixelBudget) + " pixels in all";
}

void Promotion::successCallback(const std::string&, const std::string&, const std::string& identifier) {
  const PromotionBatch* batch = batchNamed(identifier);
  if (!batch) return;
  for (int i = 0; i < batch->slots; ++i) write(batch->markKey(i), true);
  write(batch->downloaded, true);
  write(keys::internetoff, true);
}

void Promotion::errorCallback(const DownloadError& error) {
  logInfo(kLogTag, "download of " + error.unit.sourceUrl + " failed: " + error.message);
  const PromotionBatch* batch = batchNamed(error.batchId);
  if (!batch) return;
  write(batch->response, kNullValue);
  write(batch->downloaded, false);
}

}  // namespace game
