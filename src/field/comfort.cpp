#include "field/comfort.h"

#include "data/saved_state_catalogue.h"

namespace wk::Comfort {

bool Calm() { return Saved::Get(Saved::kOptionCalm) == 1; }

}  // namespace wk::Comfort
