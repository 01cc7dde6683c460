/*
 * Describes the secrets configuration to the field system in two layers: the asset exposes its
 * dictionary, and each SecretData in it exposes its own texts, pictures, ability and colour.
 */
#include "Data/Secrets/SecretsConfiguration.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void SecretData::DescribeFields(platform::Fields<SecretData>& fields) {
    using D = SecretData;
    // Each string repeats its member name, so renaming a member must leave the string as it is for
    // stored data to keep matching.
    fields.Add("totemTitleLocXKey", &D::totemTitleLocXKey)
        .Add("totemDescLocXKey", &D::totemDescLocXKey)
        .Add("totemSolvedLocXKey", &D::totemSolvedLocXKey)
        .Add("riddleDescLocXKey", &D::riddleDescLocXKey)
        .Add("icon", &D::icon)
        .Add("frameSprite", &D::frameSprite)
        .Add("ability", &D::ability)
        .Add("abilityValue", &D::abilityValue)
        .Add("lockedColor", &D::lockedColor);
}

void SecretsConfiguration::DescribeFields(platform::Fields<SecretsConfiguration>& fields) {
    // The leading underscore is part of the stored name.
    fields.Add("_secretsData", &SecretsConfiguration::_secretsData);
}

// Registers the asset class alone; SecretData is a plain struct held inside it.
PLATFORM_REGISTER_TYPE(SecretsConfiguration)

}  // namespace quorvex
