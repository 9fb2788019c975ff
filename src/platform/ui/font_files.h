#pragma once
// Where a font file is found: through fontconfig on desktops, in the content package in a browser.
#include <string>

namespace wk {

struct FontFile {
    std::string file;  // empty when there is no font at all
    std::string family;
    int index = 0;        // the face within a collection
    bool covers = false;  // the face has the language's characters
};

// The installed font closest to `family` at the weight for the language with fontconfig's code `languageCode`.
FontFile FindFontFile(const char* family, const char* languageCode, bool bold);

}  // namespace wk
