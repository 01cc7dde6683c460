/*
 * Describes a layer's renderer and speed, so that layers can be entries of the effect's list.
 */
#include "Shared/Templates/ParallaxLayer.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void ParallaxLayer::DescribeFields(platform::Fields<ParallaxLayer>& fields) {
    fields.Add("backgroundRenderer", &ParallaxLayer::backgroundRenderer).Add("speed", &ParallaxLayer::speed);
}

}  // namespace quorvex
