/*
 * Turns each rendering command into one line of text, with its arguments separated by spaces, and
 * appends it to the buffer's list in call order. Nothing is executed or validated here, so the
 * text is the whole effect of a call.
 */
#include "platform/render/CommandBuffer.h"

#include <charconv>

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/GameObject.h"

namespace platform {
namespace {

// Writes the shortest text that reads back as the same float, independent of locale: 0.1f gives
// "0.1". to_chars adds no terminator, so the string is built from the end pointer.
std::string Number(float value) {
    char text[32];
    auto end = std::to_chars(text, text + sizeof(text), value).ptr;
    return std::string(text, end);
}

}  // namespace

void CommandBuffer::GetTemporaryRT(int32_t id, int width, int height, int depthBits, int samples) {
    Record("GetTemporaryRT " + std::to_string(id) + " " + std::to_string(width) + "x" + std::to_string(height) + " depth " +
           std::to_string(depthBits) + " samples " + std::to_string(samples));
}

void CommandBuffer::ClearRenderTarget(bool depth, bool color, Color background) {
    // Only the flags that are set appear: colour alone with opaque black gives "ClearRenderTarget
    // color 0 0 0 1".
    Record(std::string("ClearRenderTarget") + (depth ? " depth" : "") + (color ? " color" : "") + " " + Number(background.r) + " " +
           Number(background.g) + " " + Number(background.b) + " " + Number(background.a));
}

void CommandBuffer::SetGlobalVector(int32_t id, Vector4 value) {
    Record("SetGlobalVector " + std::to_string(id) + " " + Number(value.x) + " " + Number(value.y) + " " + Number(value.z) + " " +
           Number(value.w));
}

void CommandBuffer::SetGlobalFloat(int32_t id, float value) { Record("SetGlobalFloat " + std::to_string(id) + " " + Number(value)); }

void CommandBuffer::Blit(int32_t source, int32_t destination, const Material* material) {
    Record("Blit " + std::to_string(source) + " " + std::to_string(destination) + (material ? " " + material->name : ""));
}

void CommandBuffer::Blit(int32_t source, const RenderTexture& destination, const Material* material) {
    // The word "texture" tells a named destination from a numeric id.
    Record("Blit " + std::to_string(source) + " texture " + destination.name + (material ? " " + material->name : ""));
}

// Records the name of the camera's object, not its matrices.
void CommandBuffer::SetViewProjectionMatrices(const Camera& camera) { Record("SetViewProjectionMatrices " + camera.gameObject()->name); }

}  // namespace platform
