// The program's own version, for --version and the options window; the build passes it from the project line.
namespace wk {
const char* ProgramVersion() { return WENDELKIN_VERSION; }
}  // namespace wk
