#pragma once

#include <string>

#include <GLES2/gl2.h>

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// A texture of the current context, with linear filtering.
class GlTexture {
public:
    /// `format` is GL_RGBA or GL_LUMINANCE_ALPHA; `pixels` may be null. Throws when the device cannot hold that size.
    GlTexture(PixelSize size, GLenum format, const void* pixels);
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture();

    void write(int x, int y, PixelSize size, const void* pixels);
    void bind() const { glBindTexture(GL_TEXTURE_2D, _name); }

    PixelSize size() const { return _size; }
    size_t bytes() const;

private:
    GLuint _name = 0;
    PixelSize _size;
    GLenum _format;
};

/// A linked pair of shaders whose attributes are `position`, `source`, `color` and `shift`.
class GlProgram {
public:
    enum Attribute : GLuint { position, source, color, shift };

    /// Throws with the driver's message when they do not link.
    GlProgram(const std::string& vertexShader, const std::string& fragmentShader);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram() { glDeleteProgram(_name); }

    void use() const { glUseProgram(_name); }
    GLint uniform(const char* name) const { return glGetUniformLocation(_name, name); }

private:
    void attach(GLenum kind, const std::string& text);

    GLuint _name;
};

} // namespace engine
