#pragma once

#include <string>
#include <vector>

// The album's photos: the game's own copies of the photos taken, kept in the
// folder "album/" of the writable directory as "photo-N.png", N counting up
// from 1, so that the newest has the highest number. They are apart from the
// copies the host side makes (the gallery, the pictures folder). Each change
// is carried to where the writable path is kept (the browser's storage).
namespace game::photoAlbum {

// Full paths of the album's photos, newest first.
std::vector<std::string> photos();
// Copies a photo just written into the album as its newest. False, with one
// log line, when it cannot be copied; the album is then as it was.
bool keep(const std::string& photo);
// Takes a photo out of the album (its file is deleted); whether it is gone.
bool remove(const std::string& path);

}  // namespace game::photoAlbum
