/*
 * Runs the photo album popup as a two-state view over a list of picture paths. init builds the
 * sprites and loads the list; after that showPage and showLarge set which nodes are visible, and
 * touchBegan reads shown to decide which buttons count. A negative shown means the page of
 * thumbnails, any other value the photo shown large. page is left alone while a photo is large, so
 * going back just shows it again. A deletion reloads the list and goes through showPage, which
 * brings page back into range.
 */
#include "game/scenes/album/album.hpp"

#include <algorithm>

#include "engine/action/actions.hpp"
#include "engine/event/event_dispatcher.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/director.hpp"
#include "engine/timeline/scene_loader.hpp"
#include "game/foundation/Hits.hpp"
#include "game/foundation/SceneParts.hpp"
#include "game/promotion/PopupFactory.hpp"
#include "game/promotion/ParentGate.hpp"
#include "game/promotion/PopupParts.hpp"
#include "game/scenes/album/PhotoAlbum.hpp"

namespace game {

using namespace engine;

namespace {

constexpr const char* kFile = "album.csb";
constexpr const char* kClick = "sounds/selection.mp3";
// The width of the box each frame holds its photo in, in points.
constexpr double kThumbWidth = 210;
constexpr double kLargeWidth = 600;

// A sprite of code's own in the middle of frame, where its photo goes.
Sprite* addPhotoTo(Node* frame, std::string name) {
  // A missing frame yields null, which showPage and showPhoto skip, so a board lacking one slot
  // still opens.
  if (!frame) return nullptr;
  Ptr<Sprite> photo = Sprite::create();
  photo->setName(std::move(name));
  photo->setPosition(frame->contentSize().width / 2, frame->contentSize().height / 2);
  frame->addChild(photo, 1);
  // The frame's child list keeps the sprite alive once the local Ptr is gone; the popup holds the
  // result weakly.
  return photo.get();
}

// Puts the photo at path on sprite, scaled to width whatever size it was taken at.
void showPhoto(Sprite* sprite, const std::string& path, double width) {
  if (!sprite) return;
  if (sprite->imageName() != path) sprite->setImage(path);
  // Measured after the image is set, since the size depends on the picture: one 840 wide for a
  // width of 210 gets scale 0.25. A sprite without a width gets scale 1 instead of a division by
  // zero.
  const double taken = sprite->contentSize().width;
  sprite->setScale(taken > 0 ? width / taken : 1);
}

void setShown(const Weak<Node>& node, bool shown) {
  if (Node* n = node.get()) n->setVisible(shown);
}

}  // namespace

Ptr<album> album::createAlbum(Menu* menu, Layer* layer) { return createPopup<album>(menu, layer); }

bool album::init(Menu* menu, Layer*) {
  if (!Animations::init()) return false;
  listenToTouches(this, [this](const Touch& touch) { return touchBegan(touch); });
  setAsideMenu(menu);

  const ScenePart part = addSceneFile(this, kFile, "album", 3.0);
  Node* root = part.node.get();
  Node* board = findNode(root, "board");
  if (!board) return false;
  play(part.timeline, "open", false);
  for (int i = 0; i < kPerPage; ++i) {
    frames[i] = findNode(board, "slot" + std::to_string(i + 1));
    thumbs[i] = addPhotoTo(frames[i].get(), "albumPhoto" + std::to_string(i + 1));
  }
  closeButton = findNode(root, "close");
  prevButton = findNode(board, "prev");
  nextButton = findNode(board, "next");
  backButton = findNode(board, "back");
  deleteButton = findNode(board, "delete");
  emptyNote = findNode(board, "empty");
  largeFrame = findNode(board, "large");
  largePhoto = addPhotoTo(largeFrame.get(), "largePhoto");
  pageLabel = nodeAs<Label>(findNode(board, "page"));

  photos = photoAlbum::photos();
  // A page's photos decode side by side.
  TextureCache::instance().prefetch({photos.begin(), photos.begin() + std::min<std::size_t>(photos.size(), kPerPage)});
  showPage(0);
  return true;
}

void album::showPage(int number) {
  // Rounds up, so 13 photos make (13 + 5) / 6 = 3 pages. An empty album counts as one page, which
  // keeps the upper bound of the clamp at 0.
  const int pages = std::max<int>(1, (int(photos.size()) + kPerPage - 1) / kPerPage);
  // Deleting the only photo of the last page steps back here: with 12 photos left there are 2
  // pages, and page 2 becomes 1.
  page = std::clamp(number, 0, pages - 1);
  shown = -1;
  for (const auto* node : {&largeFrame, &backButton, &deleteButton}) setShown(*node, false);
  for (int slot = 0; slot < kPerPage; ++slot) {
    const int index = page * kPerPage + slot;
    const bool used = index < int(photos.size());
    setShown(frames[slot], used);
    Sprite* thumb = thumbs[slot].get();
    if (!used || !thumb) continue;
    thumb->setName("albumPhoto" + std::to_string(index + 1));
    showPhoto(thumb, photos[index], kThumbWidth);
  }
  setShown(emptyNote, photos.empty());
  setShown(prevButton, page > 0);
  setShown(nextButton, page + 1 < pages);
  if (Label* label = pageLabel.get()) {
    label->setText(pages > 1 ? std::to_string(page + 1) + " / " + std::to_string(pages) : "");
  }
}

// index must lie within photos, as nothing checks it here; touchBegan derives it from a touched
// frame, and showPage shows only frames that have a photo.
void album::showLarge(int index) {
  shown = index;
  for (const Weak<Node>& frame : frames) setShown(frame, false);
  for (const auto* button : {&prevButton, &nextButton}) setShown(*button, false);
  showPhoto(largePhoto.get(), photos[index], kLargeWidth);
  for (const auto* node : {&largeFrame, &backButton, &deleteButton}) setShown(*node, true);
}

bool album::touchBegan(const Touch& touch) {
  if (isShownAndTouched(closeButton.get(), touch)) {
    playEffect(kClick);
    close();
  } else if (shown >= 0) {
    if (isShownAndTouched(deleteButton.get(), touch)) {
      playEffect(kClick);
      deleteShown();
    } else if (isShownAndTouched(backButton.get(), touch) || isShownAndTouched(largeFrame.get(), touch)) {
      playEffect(kClick);
      showPage(page);
    }
  } else if (isShownAndTouched(prevButton.get(), touch) || isShownAndTouched(nextButton.get(), touch)) {
    playEffect(kClick);
    showPage(isShownAndTouched(nextButton.get(), touch) ? page + 1 : page - 1);
  } else {
    for (int slot = 0; slot < kPerPage; ++slot) {
      if (!isShownAndTouched(frames[slot].get(), touch)) continue;
      playEffect(kClick);
      // Slot 2 of page 1 is photo 1 * 6 + 2 = 8.
      showLarge(page * kPerPage + slot);
      break;
    }
  }
  return true;
}

// Needs a photo shown large, because shown indexes photos. The callback carries the path, not the
// index, so it still names the same photo if the view has changed before the gate is answered. If
// the popup is gone by then, nothing is deleted.
void album::deleteShown() {
  Weak<album> self(this);
  askParentGate(*this, [self, photo = photos[shown]] {
    album* popup = self.get();
    if (!popup) return;
    photoAlbum::remove(photo);
    popup->photos = photoAlbum::photos();
    popup->showPage(popup->page);
  });
}

void album::close() {
  // The listeners go first, so no further touch reaches the popup while the removal action waits
  // to run.
  Director::instance().eventDispatcher().removeEventListenersForTarget(this);
  // Taken off from its own action: the node outlives the touch call that closed it.
  runAction(callN([](Node* node) { node->removeFromParent(); }));
}

}  // namespace game
