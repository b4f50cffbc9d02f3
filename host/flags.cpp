/*
 * Reads the command line with getopt_long into a ParsedFlags, whose outcome tells the caller to
 * run, print the help or report an error. Values that are numbers pass through strict parsers,
 * while paths and addresses are taken as text without a check that they exist. The first problem
 * ends the parsing, and so does a request for help, so flags after that point are not looked at.
 */
#include "flags.hpp"

#include <getopt.h>

#include <charconv>
#include <cmath>

namespace host {
namespace {

// Starts at 256, above every character code, so that no flag can be mistaken for the ':' and '?'
// that getopt_long returns for errors.
enum Flag : int {
  kHeadless = 256,
  kScript,
  kTrace,
  kSeconds,
  kDataDir,
  kAssets,
  kFullscreen,
  kWindow,
  kPromoUrl,
  kPrivacyUrl,
  kAdPlaceholders,
  kFrameTimes,
  kPhoneFlow,
  kNoParentGate,
  kPicturesDir,
  kVerbose,
  kHelp,
};

// The last field is the code that the switch in parseFlags receives, and the row's position is
// what getopt_long reports as the index. The row of nulls must stay last, since getopt_long finds
// the end of the table by it.
const option kOptions[] = {
    {"headless", no_argument, nullptr, kHeadless},
    {"script", required_argument, nullptr, kScript},
    {"trace", required_argument, nullptr, kTrace},
    {"seconds", required_argument, nullptr, kSeconds},
    {"data-dir", required_argument, nullptr, kDataDir},
    {"assets", required_argument, nullptr, kAssets},
    {"fullscreen", no_argument, nullptr, kFullscreen},
    {"window", required_argument, nullptr, kWindow},
    {"promo-url", required_argument, nullptr, kPromoUrl},
    {"privacy-url", required_argument, nullptr, kPrivacyUrl},
    {"ad-placeholders", no_argument, nullptr, kAdPlaceholders},
    {"frame-times", required_argument, nullptr, kFrameTimes},
    {"phone-flow", no_argument, nullptr, kPhoneFlow},
    {"no-parent-gate", no_argument, nullptr, kNoParentGate},
    {"pictures-dir", required_argument, nullptr, kPicturesDir},
    {"verbose", no_argument, nullptr, kVerbose},
    {"help", no_argument, nullptr, kHelp},
    {nullptr, 0, nullptr, 0},
};

// Accepts text only when all of it is the number: "12x" stops at the x and fails, as do an empty
// text, a leading space and a value too large for T. After a failure out may already have changed,
// as with the 12 here, so callers must not use it.
template <class T>
bool parseWhole(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc{} && ptr == end;
}

bool parseSeconds(std::string_view text, double& out) {
  // The finite check is needed because from_chars also reads "inf" and "nan" as numbers. Zero is
  // refused because HostFlags uses it for a run without a time limit.
  return parseWhole(text, out) && std::isfinite(out) && out > 0;
}

bool parseWindowSize(std::string_view text, int& width, int& height) {
  constexpr int kMaxSide = 16384;
  // The largest side accepted, itself included.
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  // Splits at the first x, so "960x640" gives 960 and 640, while "960x640x2" fails because "640x2"
  // is not a whole number. A missing side is an empty text and fails too.
  return parseWhole(text.substr(0, x), width) && parseWhole(text.substr(x + 1), height) && width > 0 &&
         height > 0 && width <= kMaxSide && height <= kMaxSide;
}

// Starts from a fresh result, so whatever flags were read before the error are dropped with it.
ParsedFlags error(std::string message) {
  ParsedFlags parsed;
  parsed.outcome = ParsedFlags::Outcome::Error;
  parsed.error = std::move(message);
  return parsed;
}

}  // namespace

// Written by hand, apart from kOptions: a new flag needs a code, a row in the table, a case in
// parseFlags and its lines here.
const char* usage() {
  return "Usage: glimmora [FLAGS]\n"
         "Plays Glimmora in a window, or headless under a touch script.\n"
         "\n"
         "  --headless          no window; run the 1/30 s frame step as fast as possible\n"
         "  --script FILE       play the automation script FILE (JSON lines)\n"
         "  --trace FILE        write the trace of game events to FILE (JSON lines)\n"
         "  --seconds N         stop after N game seconds\n"
         "  --data-dir DIR      settings, downloads, the last photo (default $XDG_DATA_HOME/glimmora,\n"
         "                      else ~/.local/share/glimmora)\n"
         "  --assets DIR        the game's content (default: the installed one beside the\n"
         "                      binary, else the build's asset folder)\n"
         "  --fullscreen        start in full screen (F11 or Alt+Enter switches)\n"
         "  --window WxH        initial window size in pixels (default 960x640)\n"
         "  --pictures-dir DIR  where photos are saved (default: the desktop's pictures folder,\n"
         "                      or DATA/pictures with --headless)\n"
         "  --promo-url URL     base address of the promotion feeds; shows the promotion\n"
         "                      (banner, more-apps gallery, main-menu overlay)\n"
         "  --privacy-url URL   address of the privacy page\n"
         "  --ad-placeholders   show grey stand-ins where a phone shows advertisements,\n"
         "                      with the loading screen that comes before one\n"
         "  --phone-flow        play as a phone does: loading screens, banners, the demo\n"
         "                      promotion, links without the parent gate\n"
         "  --no-parent-gate    open links without first asking a grown-up a sum\n"
         "  --verbose           log everything, not only warnings and errors\n"
         "  --frame-times FILE  in a window, write each frame's timing to FILE (JSON lines, ms)\n"
         "  --help              show this and exit\n"
         "\n"
         "In the window Escape is the back key. Without a display, use --headless.\n"
         "Exit status: 0 for a normal end, 2 for a bad flag or script line, 1 for other failures.\n";
}

ParsedFlags parseFlags(int argc, char** argv) {
  ParsedFlags parsed;
  HostFlags& flags = parsed.flags;
  // Silences getopt's own messages, as the caller gets the error as text instead.
  opterr = 0;
  // getopt keeps its position in this global, so it is set back for the scan to begin at the first
  // argument, also on a second call.
  optind = 1;
  int flag;
  int index = -1;
  // The leading colon makes a missing value come back as ':' and not as '?', which lets the two
  // get different messages. No letters follow it, so there are no short flags.
  while ((flag = getopt_long(argc, argv, ":", kOptions, &index)) != -1) {
    // optarg is null for a flag that takes no value.
    const std::string value = optarg ? optarg : "";
    // For errors getopt leaves the offending word last; for flags it names the option.
    const std::string given = flag == ':' || flag == '?' ? argv[optind - 1] : std::string("--") + kOptions[index].name;
    // Catches "--script=" and "--script ''", where a value is present but empty. Let through, it
    // would look like a flag that was not given.
    if (optarg && value.empty()) return error(given + " needs a value");
    switch (flag) {
      case kHeadless: flags.headless = true; break;
      case kScript: flags.script = value; break;
      case kTrace: flags.trace = value; break;
      case kSeconds:
        // A failed parse may have written to the flags, but error returns a new result, so the
        // partial value goes no further.
        if (!parseSeconds(value, flags.seconds)) return error("--seconds needs a number above 0, not '" + value + "'");
        break;
      case kDataDir: flags.dataDir = value; break;
      case kAssets: flags.assets = value; break;
      case kFullscreen: flags.window.fullscreen = true; break;
      case kWindow:
        if (!parseWindowSize(value, flags.window.width, flags.window.height)) {
          return error("--window needs a size WIDTHxHEIGHT such as 960x640, not '" + value + "'");
        }
        break;
      case kPromoUrl: flags.launch.promoUrl = value; break;
      case kPrivacyUrl: flags.launch.privacyUrl = value; break;
      case kAdPlaceholders: flags.adPlaceholders = flags.launch.advertisements = true; break;
      case kPhoneFlow: flags.launch.phoneFlow = true; break;
      case kNoParentGate: flags.launch.noParentGate = true; break;
      case kPicturesDir: flags.picturesDir = value; break;
      case kFrameTimes: flags.frameTimes = value; break;
      case kVerbose: flags.verbose = true; break;
      // Returns at once, so "--help --bogus" shows the help, while "--bogus --help" is an error.
      case kHelp: parsed.outcome = ParsedFlags::Outcome::Help; return parsed;
      case ':': return error(given + " needs a value");
      default: return error("unknown or malformed flag " + given);
    }
  }
  // Whatever getopt_long leaves over is no flag and belongs to none. Only the first such word is
  // named.
  if (optind < argc) return error("unexpected argument '" + std::string(argv[optind]) + "'");
  return parsed;
}

}  // namespace host
