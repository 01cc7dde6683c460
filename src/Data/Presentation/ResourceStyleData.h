/*
 * Bundles the layout, sorting and text settings of a resource view into one plain value. The
 * struct does not tie its switches to its numbers: setting width leaves overrideSize false.
 */
#pragma once

#include <cstdint>

#include "Data/Presentation/ResourceFormatType.h"
#include "Data/Presentation/ResourceTextAlignment.h"
#include "Data/Presentation/ResourceTextMargin.h"

namespace quorvex {

struct ResourceStyleData {
    int16_t layerOrder = 0;
    bool overrideSize = false;
    float width = 0;
    float height = 0;
    bool enableParticle = false;
    bool enableText = false;
    bool overrideCanvasSorting = false;
    float fontSize = 0;
    ResourceFormatType formattingType{};
    // Value-initialised to 0, which is Top and not Center.
    ResourceTextAlignment textAligment{};
    ResourceTextMargin textMargin;
};

}  // namespace quorvex
