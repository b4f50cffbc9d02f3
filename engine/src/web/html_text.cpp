/*
 * Turns an HTML page into plain text in a single pass, without building a tree or matching opening
 * tags to closing ones. htmlToText cuts the input into text, character references, comments and
 * tags. Text and decoded references go to a TextSink, which folds white space, while tags add at
 * most a line break or an empty line. Comments and the contents of script and style elements are
 * dropped.
 */
#include "web/html_text.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include "base/utf8.hpp"

namespace engine::web {
namespace {

// Elements that start a new line; the first group also leaves an empty line.
constexpr std::string_view kParagraphs[] = {"p", "h1", "h2", "h3", "h4", "h5", "h6", "ul", "ol",
                                            "table", "blockquote", "pre"};
constexpr std::string_view kLines[] = {"br", "div", "li", "tr", "section", "article", "header", "footer",
                                       "title", "hr", "dd", "dt", "nav", "main", "form"};

// Names are matched in exact case, without the & and the semicolon. A nbsp becomes a plain space
// and is folded like any other.
constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
    {"amp", "&"},      {"lt", "<"},       {"gt", ">"},       {"quot", "\""},    {"apos", "'"},
    {"nbsp", " "},     {"copy", "\u00a9"}, {"reg", "\u00ae"}, {"hellip", "\u2026"}, {"mdash", "\u2014"},
    {"ndash", "\u2013"}, {"lsquo", "\u2018"}, {"rsquo", "\u2019"}, {"ldquo", "\u201c"}, {"rdquo", "\u201d"},
};

bool contains(const auto& list, std::string_view name) {
  return std::find(std::begin(list), std::end(list), name) != std::end(list);
}

std::string lower(std::string_view s) {
  std::string out(s);
  // tolower is undefined for negative values, which bytes of UTF-8 text can be where char is
  // signed. The length stays the same, so offsets in the result also fit the input.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Collects text, folding white space and limiting empty lines.
class TextSink {
 public:
  void text(std::string_view s) {
    for (char c : s) {
      if (std::isspace(static_cast<unsigned char>(c))) {
        // Only remembered, and written when a visible character follows. This folds runs even
        // across calls, as in "a <b> b", and leaves no space at the end of a line.
        space_ = true;
        continue;
      }
      if (space_ && !out_.empty() && out_.back() != '\n') out_ += ' ';
      space_ = false;
      out_ += c;
    }
  }
  // Ends the current line; with blank, also leaves one empty line.
  void lineBreak(bool blank) {
    space_ = false;
    // Nothing has been written yet, so the text never starts with empty lines.
    if (out_.empty()) return;
    const std::size_t wanted = blank ? 2 : 1;
    std::size_t have = 0;
    while (have < out_.size() && out_[out_.size() - 1 - have] == '\n') ++have;
    // Adds only what is lacking: after "a\n" a blank break appends one newline, and after "a\n\n"
    // none.
    if (have < wanted) out_.append(wanted - have, '\n');
  }
  std::string finish() {
    while (!out_.empty() && out_.back() == '\n') out_.pop_back();
    return std::move(out_);
  }

 private:
  std::string out_;
  bool space_ = false;
};

// Decodes the reference at html[at] == '&'; returns how many bytes it used.
std::size_t entity(std::string_view html, std::size_t at, std::string& decoded) {
  const std::size_t semi = html.find(';', at);
  // Allows at most nine characters between & and the semicolon, so a lone & does not pair up with
  // a semicolon far off in the text.
  if (semi == std::string_view::npos || semi - at > 10) {
    decoded.assign(1, '&');
    return 1;
  }
  const std::string_view name = html.substr(at + 1, semi - at - 1);
  decoded.clear();
  if (name.size() > 1 && name[0] == '#') {
    const bool hex = name[1] == 'x' || name[1] == 'X';
    // strtoul needs a terminated string, which a view into the page is not.
    const std::string digits(name.substr(hex ? 2 : 1));
    char* end = nullptr;
    const unsigned long cp = std::strtoul(digits.c_str(), &end, hex ? 16 : 10);
    // All characters must have been digits. The empty test is for "&#x;", where end also points at
    // the terminator.
    if (!digits.empty() && *end == '\0') {
      // A character reference to NUL stands for nothing a page can show.
      appendUtf8(decoded, cp == 0 ? 0xFFFD : static_cast<char32_t>(std::min(cp, 0x110000ul)));
      return semi - at + 1;
    }
  }
  for (const auto& [key, value] : kEntities) {
    if (key == name) {
      decoded = value;
      return semi - at + 1;
    }
  }
  // An unknown reference stays as written: only the & is used up here, and the caller reads the
  // rest as ordinary text.
  decoded.assign(1, '&');
  return 1;
}

}  // namespace

std::string htmlToText(std::string_view html) {
  TextSink sink;
  std::string decoded;
  std::size_t i = 0;
  while (i < html.size()) {
    if (html[i] == '&') {
      i += entity(html, i, decoded);
      // Goes straight to the sink, so a decoded < is never taken for a tag: "&lt;b&gt;" comes out
      // as "<b>".
      sink.text(decoded);
      continue;
    }
    if (html[i] != '<') {
      const std::size_t next = std::min(html.find_first_of("<&", i), html.size());
      sink.text(html.substr(i, next - i));
      i = next;
      continue;
    }
    // Has to come before the tag case, which would end the comment at the first > inside it. An
    // unclosed comment takes the rest of the page.
    if (html.substr(i, 4) == "<!--") {
      const std::size_t end = html.find("-->", i + 4);
      i = end == std::string_view::npos ? html.size() : end + 3;
      continue;
    }
    const std::size_t close = html.find('>', i);
    // A tag that never ends drops the remainder; the text collected so far is still returned.
    if (close == std::string_view::npos) break;
    std::string_view tag = html.substr(i + 1, close - i - 1);
    i = close + 1;
    const bool closing = !tag.empty() && tag[0] == '/';
    if (closing) tag.remove_prefix(1);
    // Stopping at the slash makes "br/" the same name as "br".
    const std::size_t nameEnd = std::min(tag.find_first_of(" \t\r\n/"), tag.size());
    const std::string name = lower(tag.substr(0, nameEnd));
    if (!closing && (name == "script" || name == "style")) {
      // Script and style contents may hold < and & that are not markup, so the scan jumps to the
      // closing tag, whatever its case. Without one, the rest is skipped.
      const std::size_t end = lower(html.substr(i)).find("</" + name);
      const std::size_t after = end == std::string::npos ? std::string_view::npos : html.find('>', i + end);
      i = after == std::string_view::npos ? html.size() : after + 1;
      continue;
    }
    // Opening and closing tags both break, and the sink merges them: "<p>a</p><p>b</p>" gives a,
    // one empty line, b.
    if (contains(kParagraphs, name)) sink.lineBreak(true);
    if (contains(kLines, name)) sink.lineBreak(false);
  }
  return sink.finish();
}

}  // namespace engine::web
