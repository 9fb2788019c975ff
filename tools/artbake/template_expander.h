#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "palette.h"

namespace wk::art {

using Vars = std::map<std::string, std::string>;

// Turns an SVG template into plain SVG for the rasteriser.
//   {{name}}          a variable (job variables first, then the palette); {{name:d}} its shadow tone,
//                     {{name:dd}} a deeper one, {{name:l}} its highlight
//   {{=W-12}}         arithmetic (+ - * /) on numbers and variables
//   {{#name}}         the variable's own text, unresolved (to name a gradient after a colour variable)
//   {{f:A|B}}         A on frame 1, B on frame 2 (the variable "frame")
//   <!--if X-->  <!--if !X-->  <!--if X=v-->  <!--else-->  <!--endif-->   conditional text
//   <!--use part x=.. y=.. s=.. r=.. sx=.. name=value ...-->            a part from parts/, placed and scoped
//   <!--set a=b ...-->  sets variables for the rest of this template (b may name another variable)
//   <!--tones a b=c ...-->  hard two-tone gradients named after the colours, light upper left, shade lower
//                     right; "b=c" gives b the colour c unless the job already set b
// Other comments are dropped.
class TemplateExpander final {
public:
    // parts_dir holds the part fragments that <!--use--> names; palette supplies the shared names.
    TemplateExpander(std::filesystem::path parts_dir, const Palette& palette);

    // Expands text with the job's variables. Throws std::runtime_error naming the fault on a bad template.
    std::string Expand(std::string_view text, const Vars& vars) const;
    // Returns the value of a variable as the templates see it; throws when it is unknown.
    std::string Value(const std::string& name, const Vars& vars) const;
    // Returns text as a variable's value if it names a variable or palette entry, else text itself.
    std::string Resolve(const std::string& text, const Vars& vars) const;
    // Returns true when the flag is set to something other than "" or "0".
    bool Flag(const std::string& name, const Vars& vars) const;

private:
    std::string ExpandAt(std::string_view text, const Vars& vars, int depth) const;
    std::string Substitute(std::string_view text, const Vars& vars) const;
    std::string Evaluate(std::string_view expression, const Vars& vars) const;
    std::string UsePart(std::string_view args, const Vars& vars, int depth) const;
    std::string Tones(std::string_view args, const Vars& vars) const;
    bool Condition(std::string_view test, const Vars& vars) const;

    std::filesystem::path partsDir_;
    const Palette& palette_;
};

}  // namespace wk::art
