#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector4.h"

namespace platform {

class Camera;
class Material;
class RenderTexture;

// A list of rendering commands. Headless nothing is drawn: each command is recorded as a line of
// text, which a render context keeps when it executes the buffer.
class CommandBuffer {
public:
    explicit CommandBuffer(std::string name = {}) : name(std::move(name)) {}

    std::string name;

    void BeginSample(const std::string& sample) { Record("BeginSample " + sample); }
    void EndSample(const std::string& sample) { Record("EndSample " + sample); }
    void GetTemporaryRT(int32_t id, int width, int height, int depthBits = 0, int samples = 1);
    void ReleaseTemporaryRT(int32_t id) { Record("ReleaseTemporaryRT " + std::to_string(id)); }
    void SetRenderTarget(int32_t id) { Record("SetRenderTarget " + std::to_string(id)); }
    void ClearRenderTarget(bool depth, bool color, Color background);
    void SetGlobalVector(int32_t id, Vector4 value);
    void SetGlobalFloat(int32_t id, float value);
    // Copies source into destination; 0 is the camera target.
    void Blit(int32_t source, int32_t destination, const Material* material = nullptr);
    void Blit(int32_t source, const RenderTexture& destination, const Material* material = nullptr);
    void SetViewProjectionMatrices(const Camera& camera);

    const std::vector<std::string>& commands() const { return _commands; }
    void Clear() { _commands.clear(); }
    void Release() { _commands.clear(); }

private:
    void Record(std::string command) { _commands.push_back(std::move(command)); }

    std::vector<std::string> _commands;
};

}  // namespace platform
