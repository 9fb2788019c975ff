#pragma once
// Falling rain and snow: rows of particle emitters across the top of the view under "WeatherPanel"'s children
// "Rainfall" and "Snowfall", which the play controller shows and hides.
namespace wk {

class GameObject;

// Fills the panel's "Rainfall" and "Snowfall" children with their emitters (a missing child is skipped).
void BuildWeatherParticles(GameObject& weatherPanel);

}  // namespace wk
