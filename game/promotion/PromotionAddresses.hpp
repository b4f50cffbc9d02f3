#pragma once

#include <string>
#include <string_view>

namespace game {

// Base address of the promotion feeds, ending in "/": the host's --promo-url,
// or else the demo feeds shipped in the asset folder's "promo-demo/" (a file URL).
std::string promotionServerUrl();

// Address of the privacy page: the host's --privacy-url, or else the page
// "promo-demo/privacy-mobile.html" shipped in the asset folder (a file URL).
std::string privacyPageUrl();

// The address to fetch for a picture that the feed at feedUrl names, or empty
// when the feed may not make the game fetch it. White space around the name
// is ignored. A name without a scheme is
// taken relative to the feed's folder. An http or https feed may name only
// http and https pictures; a file feed only files below its own folder (after
// escapes, "..", and symbolic links are resolved); any other feed nothing.
std::string pictureUrl(std::string_view feedUrl, std::string_view picture);

}  // namespace game
