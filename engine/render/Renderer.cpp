/*
 * Draws a display tree in two steps. `prepare` uploads pages and walks the tree, handing each
 * visible object its accumulated transform, alpha and colour matrix, while the `paint` methods
 * turn content into quads for the batcher. `submit` then uploads all vertices in one buffer and
 * issues one draw call for each batch, with the program that suits it. `paint` reads its state
 * from `_state`, which `paintContent` sets just before.
 */
#include "engine/render/Renderer.h"

#include <cmath>
#include <cstddef>
#include <numbers>

#include "engine/display/Image.h"
#include "engine/runtime/Prefetch.h"

namespace engine {
namespace {

// Shift bytes arrive scaled to 0 to 1 and are decoded here: 128 becomes exactly 0, 255 becomes 1
// and 192 about 0.5.
constexpr const char* vertexShader = R"(
    attribute vec2 position;
    attribute vec2 source;
    attribute vec4 color;
    attribute vec4 shift;
    varying vec2 texel;
    varying vec4 tint;
    varying vec3 added;
    void main() {
        texel = source;
        tint = color;
        added = (shift.rgb * 255.0 - 128.0) / 127.0;
        gl_Position = vec4(position, 0.0, 1.0);
    })";

/// A software renderer pays for every instruction on every pixel, so each batch gets the least shader that serves.
/// Medium precision cannot address the pixels of a large atlas on a phone.
std::string fragmentShader(const std::string& body) {
    return R"(
        #ifdef GL_FRAGMENT_PRECISION_HIGH
        precision highp float;
        #else
        precision mediump float;
        #endif
        uniform sampler2D page;
        uniform vec4 rows[3];
        varying vec2 texel;
        varying vec4 tint;
        varying vec3 added;
        void main() {)" +
           body + "}";
}

constexpr const char* plainBody = "gl_FragColor = texture2D(page, texel);";
// Texture and tint are both premultiplied, so a single product applies colour and alpha.
constexpr const char* tintedBody = "gl_FragColor = texture2D(page, texel) * tint;";
// The shift is weighted by alpha, and the result may not exceed alpha, as premultiplied colours
// require: at alpha 0.5, a red of 0.2 shifted by 1 gives 0.7 and is held at 0.5.
constexpr const char* shiftedBody = R"(
    vec4 old = texture2D(page, texel) * tint;
    gl_FragColor = vec4(clamp(old.rgb + added * old.a, 0.0, old.a), old.a);)";
/// On a premultiplied colour, the matrix's constant column is simply weighted by alpha.
constexpr const char* recolouredBody = R"(
    vec4 old = texture2D(page, texel) * tint;
    vec3 rgb = vec3(dot(rows[0], old), dot(rows[1], old), dot(rows[2], old));
    gl_FragColor = vec4(clamp(rgb, 0.0, old.a), old.a);)";

void describeAttribute(GLuint attribute, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Bytes are normalised to 0 to 1, floats are passed as they are. The offset counts from the
    // start of the buffer bound at this moment, so the vertex buffer must be bound first.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Batcher::Vertex),
                          reinterpret_cast<const void*>(offset));
}

} // namespace

Renderer::Renderer()
    : _plain(vertexShader, fragmentShader(plainBody)),
      _tinted(vertexShader, fragmentShader(tintedBody)),
      _shifted(vertexShader, fragmentShader(shiftedBody)),
      _recoloured(vertexShader, fragmentShader(recolouredBody)),
      _colorMatrixUniform(_recoloured.uniform("rows")),
      _text(_batcher, _pages) {
    glGenBuffers(1, &_vertexBuffer);
    // The buffer stays bound and the attributes stay enabled from here on. `uploadVertices` and
    // `submit` rely on that and do not set them again.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    describeAttribute(GlProgram::position, 2, GL_FLOAT, offsetof(Batcher::Vertex, x));
    describeAttribute(GlProgram::source, 2, GL_FLOAT, offsetof(Batcher::Vertex, u));
    describeAttribute(GlProgram::color, 4, GL_UNSIGNED_BYTE, offsetof(Batcher::Vertex, color));
    describeAttribute(GlProgram::shift, 4, GL_UNSIGNED_BYTE, offsetof(Batcher::Vertex, shift));
    // Colours are premultiplied, so the source is added in full and only what lies beneath is
    // weakened.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &_vertexBuffer);
}

void Renderer::draw(const DisplayObject& stage, Size stageSize, PixelSize screen) {
    prepare(stage, stageSize, screen);
    submit();
}

void Renderer::prepare(const DisplayObject& stage, Size stageSize, PixelSize screen) {
    // A window without area counts as one pixel, which keeps the batcher from dividing by zero.
    _screen = {std::max(screen.width, 1), std::max(screen.height, 1)};
    _pixelsPerUnit = {_screen.width / stageSize.width, _screen.height / stageSize.height};
    // Pages come before the walk, because `paint` looks their textures up. The batcher must also
    // have begun, or the new quads would join the previous frame's.
    _pages.update();
    _batcher.begin(_screen);
    _text.beginFrame(_pixelsPerUnit);
    visit(stage, {.toPixels = {.a = _pixelsPerUnit.width, .d = _pixelsPerUnit.height}});
}

// The state is passed by value, so changes made for this object reach its descendants but not its
// siblings.
void Renderer::visit(const DisplayObject& object, DrawState state) {
    // Nothing beneath such an object could be seen, so the whole branch is skipped.
    if (!object.visible || object.alpha <= 0 || object.scaleX == 0 || object.scaleY == 0)
        return;
    state.toPixels = state.toPixels * object.transform();
    // Alphas multiply down the tree, so 0.5 inside 0.5 gives 0.25.
    state.alpha *= std::min(object.alpha, 1.0);

    // Declared at this level because the state points at it until `paintContent` returns.
    ColorMatrix combined;
    // Without a filter the pointer is null, and `get_if` then gives null in both branches.
    if (const auto* glow = std::get_if<Glow>(object.filter.get())) {
        // Painted before the content, so that the glow lies under it.
        paintGlow(object, *glow, state);
    } else if (const auto* own = std::get_if<ColorMatrix>(object.filter.get())) {
        combined = *own;
        if (state.colorMatrix)
            combined.concat(state.colorMatrix->rows);
        state.colorMatrix = &combined;
    }
    paintContent(object, state);
}

void Renderer::paintContent(const DisplayObject& object, const DrawState& state) {
    // Visiting the children overwrites `_state`, so the object's own painting comes first, and the
    // children get `state` instead.
    _state = state;
    object.paintWith(*this);
    // A layer may hold a thousand coins, each somewhere else in memory.
    const auto children = object.children();
    for (size_t i = 0; i < children.size(); ++i) {
        if (i + prefetchAhead < children.size())
            prefetch(children[i + prefetchAhead].get());
        visit(*children[i], state);
    }
}

void Renderer::paintGlow(const DisplayObject& object, const Glow& glow, const DrawState& state) {
    // Faint silhouettes on a spiral add up to a blurred one, with no need of a second render target.
    constexpr int copies = 24;
    constexpr double radius = 6;
    constexpr double faintness = 0.16;
    // About 137.5 degrees, which keeps successive copies from lining up in spokes.
    constexpr double goldenAngle = 2 * std::numbers::pi * (2 - std::numbers::phi);

    const auto row = [&glow](int shift) {
        return std::array<float, 4>{0, 0, 0, static_cast<float>(glow.color >> shift & 0xFF) / 255};
    };
    // All factors are zero and only the constant column holds the glow's colour, so whatever is
    // drawn becomes a flat shape in that colour. It takes the place of an inherited matrix.
    const ColorMatrix silhouette{{row(16), row(8), row(0)}};
    for (int i = 1; i <= copies; ++i) {
        // The square root spreads the copies evenly over the disc's area: copy 6 of 24 lies at 3
        // units, copy 24 at 6.
        const double distance = radius * std::sqrt(static_cast<double>(i) / copies);
        // The offset is converted to pixels and applied after the object's own transform, so the
        // object's scale and rotation do not change the glow's radius.
        const Matrix shift{.tx = distance * std::cos(i * goldenAngle) * _pixelsPerUnit.width,
                           .ty = distance * std::sin(i * goldenAngle) * _pixelsPerUnit.height};
        // Where all 24 copies of an opaque shape overlap, they build up to 1 - 0.84^24, about
        // 0.985.
        paintContent(object, {shift * state.toPixels, state.alpha * faintness, &silhouette});
    }
}

void Renderer::paint(const Image& image) {
    for (const TexturePiece& piece : image.texture->pieces)
        _batcher.add({_pages.of(*piece.page), piece.source, piece.target, image.color, piece.opaque}, _state);
}

void Renderer::paint(const TextField& field) {
    _text.paint(field, _state);
}

void Renderer::submit() {
    glViewport(0, 0, _screen.width, _screen.height);
    glClear(GL_COLOR_BUFFER_BIT);
    uploadVertices();

    // Null at the start of each frame, so the first batch always selects its program.
    const GlProgram* inUse = nullptr;
    GLint first = 0;
    for (const Batcher::Batch& batch : _batcher.batches()) {
        const Batcher::Material& material = batch.material;
        const GlProgram* program = &programFor(batch);
        if (program != inUse)
            program->use();
        inUse = program;
        // Uniforms are set on the program in use, so this has to follow `use`.
        if (material.colorMatrix)
            glUniform4fv(_colorMatrixUniform, 3, material.colorMatrix->front().data());
        if (material.blended)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
        material.texture->bind();

        const auto count = static_cast<GLsizei>(batch.vertices.size());
        glDrawArrays(GL_TRIANGLES, first, count);
        // Counts through the shared buffer in the order of `uploadVertices`: batches of 6 and 12
        // vertices start at 0 and 6, and the next at 18.
        first += count;
    }
}

const GlProgram& Renderer::programFor(const Batcher::Batch& batch) const {
    // A batch with a matrix has no shifts, since `add` uses one or the other. Both of these
    // programs also apply the tint, so `tinted` matters only for the last choice.
    if (batch.material.colorMatrix)
        return _recoloured;
    if (batch.shifted)
        return _shifted;
    return batch.tinted ? _tinted : _plain;
}

void Renderer::uploadVertices() {
    _vertices.clear();
    for (const Batcher::Batch& batch : _batcher.batches())
        _vertices.insert(_vertices.end(), batch.vertices.begin(), batch.vertices.end());
    const auto bytes = static_cast<GLsizeiptr>(_vertices.size() * sizeof(Batcher::Vertex));
    // Replaces the buffer's whole contents, so the driver need not wait for draws that still read
    // the old ones.
    glBufferData(GL_ARRAY_BUFFER, bytes, _vertices.data(), GL_STREAM_DRAW);
}

} // namespace engine
