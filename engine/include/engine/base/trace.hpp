#pragma once

#include <functional>
#include <string>
#include <string_view>

// The automation trace: one JSON line per observable event, {"t":T,"ev":KIND,...}.
// Tests outside the project read it, so every kind and field name is fixed.
// Each function is a no-op while neither a file nor an observer is set.
namespace engine::trace {

// Opens (truncates) the trace file. Returns false if it cannot be written.
bool open(const std::string& path);
void close();
bool isOpen();
// The clock that stamps each line, in seconds; the runner's virtual clock.
void setClock(std::function<double()> clock);
// Hears every line as written (compact JSON, no newline), with or without a
// file; the script player waits on it. An empty function removes it.
void setObserver(std::function<void(std::string_view line)> observer);

void scene(std::string_view name);
void popup(std::string_view name);
void bridgeOut(std::string_view text);
void bridgeIn(std::string_view text);
void setBool(std::string_view key, bool value);
void setInt(std::string_view key, long long value);
void setString(std::string_view key, std::string_view value);
// kind is "music" or "effect".
void sound(std::string_view kind, std::string_view file, bool loop);
void soundStop();
void volume(double value);
void anim(std::string_view file, std::string_view name, bool loop);
void url(std::string_view url);
void http(std::string_view url);
void download(std::string_view url, std::string_view path);
void webview(std::string_view op, std::string_view url);
void capture(bool ok, std::string_view path);
void log(std::string_view tag, std::string_view text);
// Code gave an existing sprite another picture; file as the code named it.
void texture(std::string_view node, std::string_view file);
// A scene put a make-up item on a girl; all three count from 1.
void look(int girl, int category, int item);
// A pointing hint starts showing the player a node.
void hint(std::string_view node);
void exit(int status);

}  // namespace engine::trace
