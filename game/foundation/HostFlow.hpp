#pragma once

// Which of a phone's screens this run plays, from what the host was asked at
// launch. A host without advertisements plays the child's path: the scenes
// start at once, and nothing promotes other apps unless the host names a
// promotion server. The phone's own flow plays everything a phone shows.
namespace game {

// The interstitial's loading screen on scene entry (a host that shows
// advertisements, or the phone flow).
bool showsInterstitials();
// The promotion feeds, the big banner, the more-apps gallery with its buttons
// and the main menu's promotion overlay (the phone flow, or a promotion
// server given at launch).
bool showsPromotion();
// Whether links out of the game wait for the parent gate: yes unless the
// phone flow, the launch or the setting "parentGate" turns it off.
bool asksParentGate();

}  // namespace game
