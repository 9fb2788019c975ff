/*
 * Expands a template in one pass from left to right. ExpandAt cuts the text at its comments, sends
 * the plain pieces through Substitute and Evaluate, and acts on the directives in between. UsePart
 * reads a part and calls ExpandAt again one level deeper with its own copy of the variables, so
 * changes inside a part do not reach the template that used it. Names are looked up in the
 * variables first and then in the palette, which is held by reference and must outlive the
 * expander.
 */
#include "template_expander.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "colour.h"

namespace wk::art {
namespace {

// Six parts may nest inside one another and a seventh throws, which also stops a part that uses
// itself.
constexpr int kMaxPartDepth = 6;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::vector<std::string> Words(std::string_view s) {
    std::vector<std::string> out;
    std::istringstream in{std::string(s)};
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Evaluates "a op b op c ..." with + - * / (multiplication and division first) over numbers the lookup gives.
template <typename Lookup>
double Arithmetic(std::string_view text, Lookup lookup) {
    std::vector<double> terms;
    std::vector<char> signs;
    size_t i = 0;
    auto operand = [&]() {
        while (i < text.size() && text[i] == ' ') ++i;
        const size_t start = i;
        // A sign here belongs to the number, so "3*-2" works. A minus after a complete operand is
        // read as an operator instead.
        if (i < text.size() && (text[i] == '-' || text[i] == '.')) ++i;
        while (i < text.size() &&
               (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '.' || text[i] == '_'))
            ++i;
        const std::string word(text.substr(start, i - start));
        if (word.empty()) throw std::runtime_error("missing number in '" + std::string(text) + "'");
        // 12, -3 and .5 are numbers; W2 starts with a letter, so it is a name and its looked-up
        // text must begin with a number for stod.
        const bool numeric = std::isdigit(static_cast<unsigned char>(word.back())) &&
                             (std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '-' || word[0] == '.');
        return numeric ? std::stod(word) : std::stod(lookup(word));
    };
    double current = operand();
    while (true) {
        while (i < text.size() && text[i] == ' ') ++i;
        if (i >= text.size()) break;
        const char op = text[i++];
        const double next = operand();
        if (op == '*' || op == '/') {
            current = op == '*' ? current * next : current / next;
        } else if (op == '+' || op == '-') {
            terms.push_back(current);
            signs.push_back(op);
            current = next;
        } else {
            throw std::runtime_error(std::string("unknown operator '") + op + "'");
        }
    }
    double total = terms.empty() ? current : terms[0];
    // The last product is still in current, so terms and signs have the same length, and the final
    // round takes current instead of an entry of terms.
    for (size_t k = 1; k <= signs.size(); ++k) {
        const double value = k < terms.size() ? terms[k] : current;
        total = signs[k - 1] == '+' ? total + value : total - value;
    }
    return total;
}

}  // namespace

TemplateExpander::TemplateExpander(std::filesystem::path parts_dir, const Palette& palette)
    : partsDir_(std::move(parts_dir)), palette_(palette) {}

std::string TemplateExpander::Expand(std::string_view text, const Vars& vars) const { return ExpandAt(text, vars, 0); }

// Follows a variable to its final text. With coat=cloth among the variables and "cloth #405060" in
// the palette, coat gives #405060. A value that names nothing, such as 256, is returned as it is;
// a name found in neither place throws.
std::string TemplateExpander::Value(const std::string& name, const Vars& vars) const {
    if (const auto it = vars.find(name); it != vars.end()) {
        // A variable holding its own name, such as ink=ink, skips this step and takes the
        // palette's ink instead of calling itself again.
        if (it->second != name && vars.contains(it->second)) return Value(it->second, vars);
        if (auto resolved = palette_.Find(it->second)) return *resolved;
        return it->second;
    }
    if (auto resolved = palette_.Find(name)) return *resolved;
    throw std::runtime_error("unknown variable '" + name + "'");
}

// Unlike Value, this accepts text that names nothing and hands it back, so literals can be
// assigned.
std::string TemplateExpander::Resolve(const std::string& text, const Vars& vars) const {
    if (vars.contains(text)) return Value(text, vars);
    if (auto resolved = palette_.Find(text)) return *resolved;
    return text;
}

// Looks at the variable's raw text and not at the palette. Text such as "false" counts as set.
bool TemplateExpander::Flag(const std::string& name, const Vars& vars) const {
    const auto it = vars.find(name);
    return it != vars.end() && !it->second.empty() && it->second != "0";
}

bool TemplateExpander::Condition(std::string_view test, const Vars& vars) const {
    test = Trim(test);
    // The '!' is taken off before the '=' is looked for, so "!X=v" negates the whole comparison
    // and holds when X is not set.
    if (!test.empty() && test.front() == '!') return !Condition(test.substr(1), vars);
    if (const auto eq = test.find('='); eq != std::string_view::npos) {
        const std::string name(Trim(test.substr(0, eq)));
        const auto it = vars.find(name);
        // Compares the stored text without resolving it: with coat=cloth, "coat=cloth" holds
        // whatever colour cloth has.
        return it != vars.end() && it->second == Trim(test.substr(eq + 1));
    }
    return Flag(std::string(test), vars);
}

std::string TemplateExpander::Evaluate(std::string_view expression, const Vars& vars) const {
    expression = Trim(expression);
    // Tested before the tone suffix, so "f:" always starts a frame choice and a variable called f
    // cannot take a tone. The chosen side is returned as plain text and is not evaluated again. A
    // missing frame, or one other than "2", gives the first side.
    if (StartsWith(expression, "f:")) {
        const auto bar = expression.find('|');
        if (bar == std::string_view::npos)
            throw std::runtime_error("frame choice needs 'A|B': " + std::string(expression));
        const bool second = vars.contains("frame") && vars.at("frame") == "2";
        return std::string(second ? expression.substr(bar + 1) : expression.substr(2, bar - 2));
    }
    if (StartsWith(expression, "=")) {
        const double v = Arithmetic(expression.substr(1), [&](const std::string& name) { return Value(name, vars); });
        char buf[32];
        // The result has two decimals: "=W-12" with W = 256 gives "244.00".
        std::snprintf(buf, sizeof buf, "%.2f", v);
        return buf;
    }
    if (StartsWith(expression, "#")) {
        // Reads the variables alone, so a name that exists just in the palette throws here.
        const auto it = vars.find(std::string(expression.substr(1)));
        if (it == vars.end()) throw std::runtime_error("unknown variable '" + std::string(expression.substr(1)) + "'");
        return it->second;
    }
    // Without a colon, find returns npos and substr takes the whole expression as the name. With
    // one, the value must parse as a colour before a tone can be applied, so a tone on a number
    // throws.
    const auto colon = expression.find(':');
    const std::string name(expression.substr(0, colon));
    const std::string value = Value(name, vars);
    if (colon == std::string_view::npos) return value;
    const std::string_view tone = expression.substr(colon + 1);
    Colour c;
    if (!Colour::Parse(value, c)) throw std::runtime_error("'" + name + "' is not a colour: " + value);
    if (tone == "d") return c.Shade().Hex();
    if (tone == "dd") return c.Shade(1.7).Hex();
    if (tone == "l") return c.Light().Hex();
    if (tone == "ll") return c.Light(1.9).Hex();
    throw std::runtime_error("unknown tone ':" + std::string(tone) + "'");
}

std::string TemplateExpander::Substitute(std::string_view text, const Vars& vars) const {
    std::string out;
    size_t pos = 0;
    while (true) {
        const size_t open = text.find("{{", pos);
        if (open == std::string_view::npos) break;
        const size_t close = text.find("}}", open);
        if (close == std::string_view::npos) throw std::runtime_error("unclosed '{{'");
        out.append(text.substr(pos, open - pos));
        // For "a{{W}}b" open is 1 and close is 4, so one character is evaluated and pos moves to
        // 6. The inserted value is not scanned again, so braces inside it would stay as text.
        out += Evaluate(text.substr(open + 2, close - open - 2), vars);
        pos = close + 2;
    }
    out.append(text.substr(pos));
    return out;
}

std::string TemplateExpander::Tones(std::string_view args, const Vars& vars) const {
    std::string out;
    for (const auto& name : Words(args)) {
        out += "<linearGradient id=\"" + name + "\" x1=\"0%\" y1=\"0%\" x2=\"38%\" y2=\"100%\">";
        // Both stops sit at 58%, which makes a hard edge between the colour and its shade where
        // distinct offsets would blend. The id is the name itself, so shapes refer to it as
        // url(#name).
        out += "<stop offset=\"58%\" stop-color=\"" + Evaluate(name, vars) + "\"/>";
        out += "<stop offset=\"58%\" stop-color=\"" + Evaluate(name + ":d", vars) + "\"/></linearGradient>";
    }
    return out;
}

// The five placement keys go into the transform and are not passed on as variables; other keys
// override the part's copy of the caller's variables. The part file is read again on each use.
std::string TemplateExpander::UsePart(std::string_view args, const Vars& vars, int depth) const {
    if (depth >= kMaxPartDepth) throw std::runtime_error("parts nest too deep");
    const auto words = Words(args);
    if (words.empty()) throw std::runtime_error("<!--use--> needs a part name");
    Vars scoped = vars;
    std::string x = "0", y = "0", s = "1", r = "0", sx = "1";
    for (size_t i = 1; i < words.size(); ++i) {
        const auto eq = words[i].find('=');
        if (eq == std::string::npos) throw std::runtime_error("part argument without '=': " + words[i]);
        const std::string key = words[i].substr(0, eq), value = words[i].substr(eq + 1);
        if (key == "x")
            x = value;
        else if (key == "y")
            y = value;
        else if (key == "s")
            s = value;
        else if (key == "r")
            r = value;
        else if (key == "sx")
            sx = value;
        else
            scoped[key] = value;
    }
    const std::string body = ReadFile(partsDir_ / (words[0] + ".svg"));
    // SVG applies the rightmost transform first: size, then mirroring through sx, then rotation,
    // then the move. With s=2, sx=-1, r=90, x=100 and y=50, the point (10, 0) goes to (20, 0),
    // (-20, 0), (0, -20) and lands at (100, 30).
    return "<g transform=\"translate(" + x + " " + y + ") rotate(" + r + ") scale(" + sx + "," + "1) scale(" + s +
           ")\">" + ExpandAt(body, scoped, depth + 1) + "</g>";
}

std::string TemplateExpander::ExpandAt(std::string_view text, const Vars& outer, int depth) const {
    Vars vars = outer;  // <!--set--> changes this expansion only
    // Each entry: is this branch emitting, and has a branch of this if already been taken.
    struct Branch {
        bool emitting;
        // Whether the text around the whole if is emitted. The else branch needs it, so an else
        // inside a skipped branch stays silent.
        bool parentEmitting;
    };
    std::vector<Branch> branches;
    auto emitting = [&] { return branches.empty() || branches.back().emitting; };

    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t open = text.find("<!--", pos);
        const std::string_view plain = text.substr(pos, open == std::string_view::npos ? text.npos : open - pos);
        // Skipped text is not substituted, so it may mention variables that this job lacks.
        if (emitting()) out += Substitute(plain, vars);
        if (open == std::string_view::npos) break;
        const size_t close = text.find("-->", open);
        if (close == std::string_view::npos) throw std::runtime_error("unclosed comment");
        const std::string_view directive = Trim(text.substr(open + 4, close - open - 4));
        pos = close + 3;

        if (StartsWith(directive, "if ")) {
            const bool parent = emitting();
            // Pushed even inside a skipped branch, so that each endif removes its own if. The
            // condition is not evaluated there.
            branches.push_back({parent && Condition(directive.substr(3), vars), parent});
        } else if (directive == "else") {
            if (branches.empty()) throw std::runtime_error("<!--else--> without <!--if-->");
            branches.back().emitting = branches.back().parentEmitting && !branches.back().emitting;
        } else if (directive == "endif") {
            if (branches.empty()) throw std::runtime_error("<!--endif--> without <!--if-->");
            branches.pop_back();
        } else if (!emitting()) {
            continue;
        } else if (StartsWith(directive, "use ")) {
            // References are filled in before the words are split, so an argument may be an
            // expression with spaces, such as x={{=W / 2}}.
            out += UsePart(Substitute(directive.substr(4), vars), vars, depth);
        } else if (StartsWith(directive, "set ")) {
            for (const auto& word : Words(Substitute(directive.substr(4), vars))) {
                const auto eq = word.find('=');
                if (eq == std::string::npos) throw std::runtime_error("<!--set--> needs name=value: " + word);
                // The value is resolved now, so a later change to its source does not affect it.
                // Words run in order: in "a=b c=a", c gets the new a.
                vars[word.substr(0, eq)] = Resolve(word.substr(eq + 1), vars);
            }
        } else if (StartsWith(directive, "tones ")) {
            std::string names;
            for (const auto& word : Words(directive.substr(6))) {
                const auto eq = word.find('=');
                // The default yields to an existing variable but not to a palette entry of the
                // same name. It stays set afterwards, so later references to the name give the
                // same colour as the gradient.
                if (eq != std::string::npos && !vars.contains(word.substr(0, eq))) {
                    vars[word.substr(0, eq)] = Resolve(word.substr(eq + 1), vars);
                }
                names += " " + word.substr(0, eq);
            }
            out += Tones(names, vars);
        }
    }
    // The branch list belongs to this call, so the template and each part must close their own
    // ifs.
    if (!branches.empty()) throw std::runtime_error("<!--if--> without <!--endif-->");
    return out;
}

}  // namespace wk::art
