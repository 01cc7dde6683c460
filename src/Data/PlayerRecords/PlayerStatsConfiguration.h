/*
 * Holds the base values behind the player's stats and lists them as named fields.
 */
#pragma once

namespace quorvex {

struct PlayerStatsConfiguration {
    float basePlayerHealth = 0;
    float basePlayerAtk = 0;
    float diminishArmor = 0;
    float baseArmor = 0;
    float baseSpeedMovement = 0;
    float minimumSpeedMovement = 0;
    float maximumSpeedMovement = 0;
    float baseCdr = 0;

    // Templated on the field list, so this header needs no platform declaration. The argument's
    // Add must take a name and a member pointer and return something the next Add can be called
    // on.
    template <typename Fields>
    static void DescribeFields(Fields& fields) {
        using C = PlayerStatsConfiguration;
        fields.Add("basePlayerHealth", &C::basePlayerHealth)
            .Add("basePlayerAtk", &C::basePlayerAtk)
            .Add("diminishArmor", &C::diminishArmor)
            .Add("baseArmor", &C::baseArmor)
            .Add("baseSpeedMovement", &C::baseSpeedMovement)
            .Add("minimumSpeedMovement", &C::minimumSpeedMovement)
            .Add("maximumSpeedMovement", &C::maximumSpeedMovement)
            .Add("baseCdr", &C::baseCdr);
    }
};

}  // namespace quorvex
