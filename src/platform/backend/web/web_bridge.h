#pragma once
// The page's side of the web build: what the C++ asks of the browser, each a small call into the page's script
// (tools/web/shell/pre.js sets up the listeners these read).
#include <cstdint>
#include <string>
#include <vector>

namespace wk::WebBridge {

// Buzzes through the Vibration API where the browser has one.
void Vibrate(int milliseconds);
// The Web Share API where the browser has one, the clipboard otherwise; false when neither is there.
bool Share(const std::string& title, const std::string& text);
// Offers the bytes to the player as a file download named `fileName`.
void Download(const std::vector<uint8_t>& bytes, const std::string& fileName, const std::string& mimeType);
// Writes the save folder's files to the browser's persistent storage (IndexedDB) in the background; a write
// asked for while one runs follows it.
void FlushSave();
// A number that changes whenever a file in `folder` is written: the page's file system keeps write times in
// milliseconds, where the C library's view of them has whole seconds only.
double SaveStamp(const char* folder);
// Back presses (the browser's back button or gesture) since the last call.
int TakeBackPresses();
// The viewport is wider than tall.
bool Landscape();
// Shows `text` over the game (empty: hides it).
void ShowUprightHint(const std::string& text);
// Tells the page the program ended, with its exit code (the tests wait for it).
void ReportExit(int code);
// Milliseconds from the page's clock, for frame timing.
double NowMs();

}  // namespace wk::WebBridge
