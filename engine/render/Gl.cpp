/*
 * Owns OpenGL ES textures and shader programs and deletes them with their objects, so a context
 * must be current throughout. A texture's size and format are fixed when it is made, and `write`
 * replaces part of its pixels later. Programs get the same attribute numbers, so one vertex layout
 * serves them all.
 */
#include "engine/render/Gl.h"

#include <array>
#include <stdexcept>

namespace engine {

GlTexture::GlTexture(PixelSize size, GLenum format, const void* pixels) : _size(size), _format(format) {
    GLint largest = 0; // A lost context leaves it so.
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (largest > 0 && (size.width > largest || size.height > largest))
        throw std::runtime_error("The graphics driver's textures are too small");

    glGenTextures(1, &_name);
    bind();
    // The default filter expects mipmaps, which are not supplied here. OpenGL ES 2 also requires
    // clamping for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows of two-byte pixels need not fill a multiple of four: 5 pixels take 10 bytes, which the
    // default alignment would read as 12. The setting belongs to the context, so `write` depends
    // on it too.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), size.width, size.height, 0, format, GL_UNSIGNED_BYTE,
                 pixels);
}

GlTexture::~GlTexture() {
    glDeleteTextures(1, &_name);
}

void GlTexture::write(int x, int y, PixelSize size, const void* pixels) {
    bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, size.width, size.height, _format, GL_UNSIGNED_BYTE, pixels);
}

size_t GlTexture::bytes() const {
    return static_cast<size_t>(_size.width) * _size.height * (_format == GL_RGBA ? 4 : 2);
}

GlProgram::GlProgram(const std::string& vertexShader, const std::string& fragmentShader) : _name(glCreateProgram()) {
    attach(GL_VERTEX_SHADER, vertexShader);
    attach(GL_FRAGMENT_SHADER, fragmentShader);
    // Attribute numbers take effect only when the program is linked, so they must be bound before
    // that.
    glBindAttribLocation(_name, position, "position");
    glBindAttribLocation(_name, source, "source");
    glBindAttribLocation(_name, color, "color");
    glBindAttribLocation(_name, shift, "shift");
    glLinkProgram(_name);

    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    // Compilation is not checked by itself, since a shader that failed to compile makes the link
    // fail.
    if (!linked) {
        std::array<char, 256> message{};
        glGetProgramInfoLog(_name, message.size(), nullptr, message.data());
        // A constructor that throws never reaches the destructor.
        glDeleteProgram(_name);
        const std::string text = message.data();
        throw std::runtime_error("The graphics driver refused a shader: " + text.substr(0, text.find('\n')));
    }
}

void GlProgram::attach(GLenum kind, const std::string& text) {
    const GLuint shader = glCreateShader(kind);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(_name, shader);
    // An attached shader is only marked here, and lives on until the program lets go of it.
    glDeleteShader(shader);
}

} // namespace engine
