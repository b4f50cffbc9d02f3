#pragma once

#include <functional>
#include <string>
#include <string_view>

// The automation trace: one JSON line per observable event, {"t":T,"ev":KIND,...}.
// Tests outside the project read it, so every kind and field name is fixed.
// Each function is a no-op while no sink is open.
namespace engine::trace {

// Opens (truncates) the trace file. Returns false if it cannot be written.
bool open(const std::string& path);
void close();
bool isOpen();
// The clock that stamps each line, in seconds; the runner's virtual clock.
void setClock(std::function<double()> clock);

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
void exit(int status);

}  // namespace engine::trace
