#pragma once
#include <string>

#include "template_expander.h"

namespace wk::art {

// One picture to bake: where it goes (resource path without extension), what draws it and at what size.
struct BakeJob final {
    std::string output;  // e.g. "texture/monster/Slime_1"
    std::string source;  // a template under the art folder ("monster/slime.svg") or a generator ("gen:coin")
    int width = 0;
    int height = 0;
    Vars vars;
};

}  // namespace wk::art
