#pragma once
// Who plays the frames: a plain loop on desktops and in headless runs, the browser's own frames in a page.
#include <functional>

namespace wk {

// Calls `frame` until it returns false, then returns what `finish` returns. `paced` (a window shows the frames)
// keeps to about 60 frames a second where nothing else does; unpaced frames follow one another at once. In a
// page this returns before the first frame: the browser calls the frames, and the exit code goes to the page.
int RunFrameLoop(const std::function<bool()>& frame, const std::function<int()>& finish, bool paced);

}  // namespace wk
