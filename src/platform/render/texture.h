#pragma once
// A picture the renderer can draw: its name, its size in pixels and, on a real backend, the GPU copy.
#include <string>

namespace wk {

class Texture {
public:
    // The art is drawn at twice the canvas resolution: one texture pixel spans half a canvas unit.
    static constexpr float kUnitsPerPixel = 0.5f;

    Texture(std::string name, int width, int height) : name_(std::move(name)), width_(width), height_(height) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    // The file name without folder or extension ("Slime_1" for "texture/monster/Slime_1").
    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }

protected:
    // For a renderer giving its texture a picture of another size in place.
    void Resize(int width, int height) {
        width_ = width;
        height_ = height;
    }

private:
    std::string name_;
    int width_;
    int height_;
};

}  // namespace wk
