#pragma once
// The short notice a games service shows once the player is signed in.
namespace wk {

class Transform;

// Shows "Signed in: <player>" in the top left corner of the screen under `parent` (a UI root, or an object that
// survives scene changes) for a few seconds of real time, then removes it.
void OpenSignInNotice(Transform& parent);

}  // namespace wk
