#include "platform/backend/web/web_bridge.h"

#include <emscripten.h>

namespace wk::WebBridge {
namespace {

EM_JS(void, wk_vibrate, (int ms), {
    if (navigator.vibrate) navigator.vibrate(ms);
});

EM_JS(int, wk_share, (const char* title, const char* text), {
    const t = UTF8ToString(title), body = UTF8ToString(text);
    if (navigator.share) {
        navigator.share({title : t, text : body}).catch(function(e) { console.log("share: " + e); });
        return 1;
    }
    if (navigator.clipboard && navigator.clipboard.writeText) {
        navigator.clipboard.writeText(body).catch(function(e) { console.log("clipboard: " + e); });
        return 1;
    }
    return 0;
});

EM_JS(void, wk_download, (const uint8_t* data, int size, const char* name, const char* mime), {
    const blob = new Blob([HEAPU8.slice(data, data + size)], {
        type:
            UTF8ToString(mime)
    });
    const a = document.createElement("a");
    a.href = URL.createObjectURL(blob);
    a.download = UTF8ToString(name);
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(
        function() { URL.revokeObjectURL(a.href); }, 10000);
});

EM_JS(void, wk_flush_save, (), { Module.wkFlushSave(); });
// The body is JavaScript, which clang-format would rewrite.
// clang-format off
EM_JS(double, wk_save_stamp, (const char* folder), {
  const dir = UTF8ToString(folder);
  let stamp = 0;
  try {
    for (const name of FS.readdir(dir)) {
      if (name === "." || name === "..") continue;
      const st = FS.stat(dir + "/" + name);
      stamp = (stamp * 31 + st.mtime.getTime() + st.size) % 9007199254740881;
    }
  } catch (e) {}
  return stamp;
});
// clang-format on

EM_JS(int, wk_take_back, (), {
    const n = Module.wkBackPresses | 0;
    Module.wkBackPresses = 0;
    return n;
});

EM_JS(int, wk_landscape, (), { return window.innerWidth > window.innerHeight ? 1 : 0; });

EM_JS(void, wk_upright_hint, (const char* text), { Module.wkShowUprightHint(UTF8ToString(text)); });

EM_JS(void, wk_exited, (int code), { Module.wkExited(code); });

}  // namespace

void Vibrate(int milliseconds) { wk_vibrate(milliseconds); }
bool Share(const std::string& title, const std::string& text) { return wk_share(title.c_str(), text.c_str()) != 0; }
void Download(const std::vector<uint8_t>& bytes, const std::string& fileName, const std::string& mimeType) {
    wk_download(bytes.data(), static_cast<int>(bytes.size()), fileName.c_str(), mimeType.c_str());
}
void FlushSave() { wk_flush_save(); }
double SaveStamp(const char* folder) { return wk_save_stamp(folder); }
int TakeBackPresses() { return wk_take_back(); }
bool Landscape() { return wk_landscape() != 0; }
void ShowUprightHint(const std::string& text) { wk_upright_hint(text.c_str()); }
void ReportExit(int code) { wk_exited(code); }
double NowMs() { return emscripten_get_now(); }

}  // namespace wk::WebBridge
