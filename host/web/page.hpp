#pragma once

#include <string>

// The page around the game's canvas (web/pre.js and web/shell.html).
namespace host::page {

// The game draws its first frame: the loading bar gives way to the canvas.
void started();
// The game is over: window.glimmoraExit becomes status, and the page says so.
void ended(int status);
// Offers the file at path (in the page's file system) as a download named name.
void offerDownload(const std::string& path, const std::string& name);

}  // namespace host::page
