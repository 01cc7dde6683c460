/*
 * Switches a two-layer shield on a ranged enemy according to whether a shared list has any
 * entries. Starting gives both layers the sprites for the enemy's element. Each list update then
 * compares the list with _isInvincibleTemporary, which records whether the shield is up, and acts
 * only when the two disagree.
 */
#include "Level/Enemies/Behaviours/EnemyBehaviourWitch.h"

#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

namespace quorvex {

namespace {

void SetShieldSprites(platform::ParticleSystem* shield, const EnemyBehaviourWitch::ShieldData& data) {
    if (!shield) return;
    // Sprites are written by index, so any slot past the end of the data keeps the sprite it had.
    for (size_t i = 0; i < data.shieldSprites.size(); ++i)
        shield->textureSheetAnimation.SetSprite(i, data.shieldSprites[i].Get());
}

void ShowShield(platform::ParticleSystem* shield) {
    if (!shield) return;
    // The object is activated before playing, and HideShield reverses the order, so both Play and
    // Stop are called on an object that has not been switched off here.
    shield->gameObject()->SetActive(true);
    shield->Play();
}

void HideShield(platform::ParticleSystem* shield) {
    if (!shield) return;
    shield->Stop();
    shield->gameObject()->SetActive(false);
}

}  // namespace

void EnemyBehaviourWitch::OnStart() {
    EnemyBehaviourRange::OnStart();
    SetShieldSprites(_overShieldParticleSystem.Get(), _overShieldSpriteElements.At(_elementType));
    SetShieldSprites(_underShieldParticleSystem.Get(), _underShieldSpriteElements.At(_elementType));
}

void EnemyBehaviourWitch::UpdateListOfActiveWitchMans(std::shared_ptr<WitchManList> listOfActiveWitchMans) {
    _listOfActiveWitchMans = std::move(listOfActiveWitchMans);
    // A null list counts as an empty one. The list is shared, but a change to its contents takes
    // effect only when this method is called again.
    const bool anyWitchMan = _listOfActiveWitchMans && !_listOfActiveWitchMans->empty();
    // Going from one entry to two changes nothing, so the particles are not restarted; going from
    // one to none lowers the shield.
    if (anyWitchMan && !_isInvincibleTemporary) ActiveWitchShield();
    else if (!anyWitchMan && _isInvincibleTemporary) DeactivateWitchShield();
}

void EnemyBehaviourWitch::ActiveWitchShield() {
    ShowShield(_overShieldParticleSystem.Get());
    ShowShield(_underShieldParticleSystem.Get());
    // Set even when both particle systems are missing, so the state does not depend on the
    // visuals.
    _isInvincibleTemporary = true;
}

void EnemyBehaviourWitch::DeactivateWitchShield() {
    HideShield(_overShieldParticleSystem.Get());
    HideShield(_underShieldParticleSystem.Get());
    _isInvincibleTemporary = false;
}

void EnemyBehaviourWitch::ShieldData::DescribeFields(platform::Fields<ShieldData>& fields) {
    fields.Add("shieldSprites", &ShieldData::shieldSprites);
}

void EnemyBehaviourWitch::DescribeFields(platform::Fields<EnemyBehaviourWitch>& fields) {
    using C = EnemyBehaviourWitch;
    fields.Inherit<EnemyBehaviourRange>()
        .Add("_overShieldParticleSystem", &C::_overShieldParticleSystem)
        .Add("_underShieldParticleSystem", &C::_underShieldParticleSystem)
        .Add("_overShieldSpriteElements", &C::_overShieldSpriteElements)
        .Add("_underShieldSpriteElements", &C::_underShieldSpriteElements);
}

PLATFORM_REGISTER_TYPE(EnemyBehaviourWitch)

}  // namespace quorvex
