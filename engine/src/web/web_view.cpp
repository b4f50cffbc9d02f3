/*
 * Turns a page into plain text and lists the views on show for whoever draws them. loadURL fills
 * text_ from a file at once or from an HTTP response later; off the desktop it only records the
 * address and leaves the text empty. Entering and leaving the tree keeps running() current, and
 * visibleWebViews reads that list.
 */
#include "engine/web/web_view.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/base/log.hpp"
#include "engine/base/trace.hpp"
#include "engine/files/file_utils.hpp"
#include "engine/net/http_client.hpp"
#include "engine/web/web_host.hpp"
#include "web/html_text.hpp"
#include "web/url_scheme.hpp"

namespace engine {
namespace {

constexpr const char* kLogTag = "WebView";

// Views in the running tree, in the order they entered it.
std::vector<WebView*>& running() {
  static std::vector<WebView*> views;
  return views;
}

// The file path a file URL names (percent escapes decoded); other text as it is.
std::string localPath(std::string_view url) {
  constexpr std::string_view kScheme = "file://";
  if (!url.starts_with(kScheme)) return std::string(url);
  url.remove_prefix(kScheme.size());
  std::string path;
  for (std::size_t i = 0; i < url.size(); ++i) {
    if (url[i] == '%' && i + 2 < url.size() && std::isxdigit(static_cast<unsigned char>(url[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(url[i + 2]))) {
      path += static_cast<char>(std::strtol(std::string(url.substr(i + 1, 2)).c_str(), nullptr, 16));
      i += 2;
    } else {
      path += url[i];
    }
  }
  return path;
}

}  // namespace

Ptr<WebView> WebView::create() { return make<WebView>(); }

WebView::WebView() {
  setAnchorPoint({0.5, 0.5});
  trace::webview("create", "");
}

// Erasing again here keeps a pointer to a destroyed view from staying in the list; it does nothing
// if onExit has already removed it.
WebView::~WebView() { std::erase(running(), this); }

void WebView::loadURL(std::string url) {
  url_ = std::move(url);
  text_.clear();
  // Numbers this load so that a late response can be told from the current one. If load 1 is still
  // pending when load 2 starts, its callback finds load_ at 2 and leaves the text alone. File
  // loads count too, so they also cancel a pending response.
  const std::uint64_t load = ++load_;
  trace::webview("load", url_);
  if (!web::isDesktop()) return;
  if (web::isHttpUrl(url_)) {
    HttpClient::instance().get(url_, "webview", [self = Weak<WebView>(this), load](const HttpResponse& r) {
      WebView* view = self.get();
      if (!view || view->load_ != load) return;
      if (r.succeeded) {
        view->text_ = web::htmlToText(r.body);
      } else {
        logError(kLogTag, "cannot load " + r.url + ": " + r.error);
      }
    });
    return;
  }
  if (auto page = FileUtils::instance().readFile(localPath(url_))) {
    text_ = web::htmlToText(*page);
  } else {
    logError(kLogTag, "cannot read page " + url_);
  }
}

void WebView::onEnter() {
  Node::onEnter();
  running().push_back(this);
}

void WebView::onExit() {
  std::erase(running(), this);
  trace::webview("remove", url_);
  Node::onExit();
}

std::vector<WebViewFrame> visibleWebViews() {
  std::vector<WebViewFrame> frames;
  for (const WebView* view : running()) {
    if (!view->isVisibleInTree()) continue;
    const Rect local{{0, 0}, view->contentSize()};
    frames.push_back({view->pageText(), view->nodeToWorldTransform().applyToRect(local), view->scalesPageToFit()});
  }
  return frames;
}

}  // namespace engine
