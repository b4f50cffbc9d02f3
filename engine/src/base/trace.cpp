/*
 * Writes trace events as JSON objects, one per line, to a file, an observer or both. Each event
 * function makes a temporary Line: its constructor writes the time and the kind, chained calls
 * append fields, and its destructor closes the object and delivers it at the end of the statement.
 * File, clock and observer sit in one shared Sink and can be set independently.
 */
#include "engine/base/trace.hpp"

#include <cstdio>
#include <memory>

#include "engine/base/json_text.hpp"

namespace engine::trace {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

struct Sink {
  std::unique_ptr<std::FILE, FileCloser> file;
  std::function<double()> clock;
  std::function<void(std::string_view)> observer;
};

// Being local to the function, the sink is built on first use, so tracing also works during the
// start-up of other static objects.
Sink& sink() {
  static Sink s;
  return s;
}

bool isOpenSink() { return sink().file != nullptr; }
bool isHeard() { return isOpenSink() || sink().observer; }

// Builds one line; fields are appended as ,"key":value pairs.
class Line {
 public:
  // Whether the line is active is decided once, so a sink set while it is being built never
  // receives a line without its opening part.
  explicit Line(std::string_view kind) : active_(isHeard()) {
    if (!active_) return;
    // Until a clock is set, events carry the time 0.
    const double t = sink().clock ? sink().clock() : 0.0;
    char buf[48];
    std::snprintf(buf, sizeof buf, "{\"t\":%.3f,\"ev\":", t);
    text_ = buf;
    appendJsonString(text_, kind);
  }
  Line& str(std::string_view key, std::string_view value) {
    field(key);
    appendJsonString(text_, value);
    return *this;
  }
  Line& boolean(std::string_view key, bool value) {
    field(key);
    text_ += value ? "true" : "false";
    return *this;
  }
  Line& integer(std::string_view key, long long value) {
    field(key);
    text_ += std::to_string(value);
    return *this;
  }
  Line& real(std::string_view key, double value) {
    field(key);
    char buf[32];
    // Six significant digits are kept, so 0.123456789 is written as 0.123457.
    std::snprintf(buf, sizeof buf, "%.6g", value);
    text_ += buf;
    return *this;
  }
  ~Line() {
    if (!active_) return;
    text_ += '}';
    if (std::FILE* file = sink().file.get()) {
      std::fwrite(text_.data(), 1, text_.size(), file);
      std::fputc('\n', file);
      // Flushing after each line keeps the file complete up to the last event if the process dies.
      std::fflush(file);
    }
    // The observer gets the object without the newline, as a view that ends with this Line. An
    // event traced from inside the observer would call it again.
    if (sink().observer) sink().observer(text_);
  }

 private:
  void field(std::string_view key) {
    text_ += ',';
    appendJsonString(text_, key);
    text_ += ':';
  }
  bool active_;
  std::string text_;
};

}  // namespace

bool open(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "w");
  // On failure a file that is already open stays in use.
  if (!f) return false;
  sink().file.reset(f);
  return true;
}

// The clock and the observer stay set, so an observer goes on receiving events.
void close() { sink().file.reset(); }
bool isOpen() { return isOpenSink(); }
void setClock(std::function<double()> clock) { sink().clock = std::move(clock); }
void setObserver(std::function<void(std::string_view)> observer) { sink().observer = std::move(observer); }

// At time 2.5 the name Menu gives {"t":2.500,"ev":"scene","name":"Menu"}.
void scene(std::string_view name) { Line("scene").str("name", name); }
void popup(std::string_view name) { Line("popup").str("name", name); }
void bridgeOut(std::string_view text) { Line("bridge.out").str("text", text); }
void bridgeIn(std::string_view text) { Line("bridge.in").str("text", text); }
void setBool(std::string_view key, bool value) {
  // The setters share the kind "set"; the "type" field tells a reader how to take the value.
  Line("set").str("key", key).str("type", "bool").boolean("value", value);
}
void setInt(std::string_view key, long long value) {
  Line("set").str("key", key).str("type", "int").integer("value", value);
}
void setString(std::string_view key, std::string_view value) {
  Line("set").str("key", key).str("type", "string").str("value", value);
}
void sound(std::string_view kind, std::string_view file, bool loop) {
  Line("sound").str("kind", kind).str("file", file).boolean("loop", loop);
}
void soundStop() { Line("sound.stop"); }
void volume(double value) { Line("volume").real("value", value); }
void anim(std::string_view file, std::string_view name, bool loop) {
  Line("anim").str("file", file).str("name", name).boolean("loop", loop);
}
void url(std::string_view u) { Line("url").str("url", u); }
void http(std::string_view u) { Line("http").str("url", u); }
void download(std::string_view u, std::string_view path) {
  Line("download").str("url", u).str("path", path);
}
void webview(std::string_view op, std::string_view u) {
  Line("webview").str("op", op).str("url", u);
}
void capture(bool ok, std::string_view path) {
  Line("capture").boolean("ok", ok).str("path", path);
}
void log(std::string_view tag, std::string_view text) {
  Line("log").str("tag", tag).str("text", text);
}
void texture(std::string_view node, std::string_view file) {
  Line("texture").str("node", node).str("file", file);
}
void look(int girl, int category, int item) {
  Line("look").integer("girl", girl).integer("category", category).integer("item", item);
}
void hint(std::string_view node) { Line("hint").str("node", node); }
void exit(int status) { Line("exit").integer("status", status); }

}  // namespace engine::trace
