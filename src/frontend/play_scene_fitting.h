#pragma once
// What the front end adds to the play scene once it is built: the options panel's rows and its manager in the
// options window, and the falling rain and snow under "WeatherPanel".
namespace wk {

class Scene;

// Fits the options and the weather into a built play scene; parts it cannot find are left out (logged).
void FitFrontendIntoPlayScene(Scene& scene);

}  // namespace wk
