#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/scene/node.hpp"

namespace engine {

// A web page shown over the game in the node's content rectangle (anchored at
// its centre unless set otherwise). It traces
// "webview" {op, url}: "create" when made, "load" for each address, "remove"
// when it leaves the running scene. On the desktop (web::isDesktop()) it also
// reads the page as plain text for the window's renderer to draw: a local file
// (a file URL, an absolute path or an asset name) at once, an http or https page
// through HttpClient on a later frame. Tags are stripped; no script ever runs.
class WebView : public Node {
 public:
  static Ptr<WebView> create();
  WebView();
  ~WebView() override;
  std::string_view className() const override { return "WebView"; }

  void loadURL(std::string url);
  const std::string& url() const { return url_; }
  void setScalesPageToFit(bool on) { scalesPageToFit_ = on; }
  bool scalesPageToFit() const { return scalesPageToFit_; }
  // The page as plain text; empty until read, headless, or when it could not be read.
  const std::string& pageText() const { return text_; }

  void onEnter() override;
  void onExit() override;

 private:
  std::string url_;
  std::string text_;
  bool scalesPageToFit_ = false;
  std::uint64_t load_ = 0;  // numbers the loads, so a late answer to an earlier one is dropped
};

// What the window's renderer draws for one web view.
struct WebViewFrame {
  std::string text;
  Rect rect;  // design space, axis-aligned around the transformed view
  bool scalesPageToFit = false;
};

// The web views in the running tree that are visible (with all their
// ancestors), in the order they entered it.
std::vector<WebViewFrame> visibleWebViews();

}  // namespace engine
