/*
 * Collects the shader tags, profiler labels, global property names and layers the pipeline's
 * renderers share. Names are compile-time strings, while ids and layers are functions because they
 * need a runtime lookup.
 */
#pragma once

#include <array>
#include <cstdint>

namespace quorvex {

struct QuorvexRenderConstants {
    static constexpr const char* ERROR_SHADER = "Hidden/InternalErrorShader";
    static constexpr const char* SRP_UNLIT_SHADER_TAG = "SRPDefaultUnlit";
    // The array size is written out, so adding a tag means raising the 6 as well.
    static constexpr std::array<const char*, 6> BUILTIN_SHADER_TAGS = {"Always",       "ForwardBase", "PrepassBase",
                                                                       "Vertex",       "VertexLMRGBM", "VertexLM"};
    static constexpr const char* CORE_RENDERER_TAG = "Core Renderer";
    static constexpr const char* OFFSCREEN_RENDERER_TAG = "Offscreen Renderer";
    static constexpr const char* EDITOR_RENDERER_TAG = "Editor Renderer";
    // Names the temporary target CoreRenderer draws into; CORE_FRAMEBUFFER_ID gives its id.
    static constexpr const char* CORE_FRAMEBUFFER = "_CoreFramebuffer";
    // These names must match the shaders' own declarations exactly, or the uploaded values never
    // reach them.
    static constexpr const char* WORLD_SPACE_CAMERA_POS = "_WorldSpaceCameraPos";
    static constexpr const char* SCREEN_PARAMS = "_ScreenParams";
    static constexpr const char* PROJECTION_PARAMS = "_ProjectionParams";
    static constexpr const char* TIME = "_Time";
    static constexpr const char* SIN_TIME = "_SinTime";

    static int32_t CORE_FRAMEBUFFER_ID();
    static int LAYER_DEFAULT();
    static int LAYER_UI();
    static int LAYER_OFFSCREEN();
};

}  // namespace quorvex
