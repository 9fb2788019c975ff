// The program's own version, for --version and the options window.
namespace wk {
const char* ProgramVersion() { return "0.1.0"; }
}  // namespace wk
