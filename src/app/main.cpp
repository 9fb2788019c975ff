#include <cstdio>

namespace wk {
const char* ProgramVersion();
}

int main() {
    std::printf("wendelkin %s\n", wk::ProgramVersion());
    return 0;
}
