/*
 * Gives a new player starter gear on entering the hub, shows a power-up card and then starts the
 * level. The two match tutorial flags choose between the first flow and the second, and both run
 * through PresentCosmeticsAndStart. That shared path grants, equips and presents the gear, then
 * waits for two taps on the card before the host starts the level. Ownership is read from the
 * player state, so an entry with the gear already owned skips the grant and goes straight to the
 * card.
 */
#include "Hub/State/HubFirstTime.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Constants/AnalyticsSources.h"
#include "Constants/Texts.h"
#include "Contracts/IRewardViewSystem.h"
#include "Data/Presentation/RewardPresentationDataBase.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Game/ResourceConverterSystem/IResourceConverterSystem.h"
#include "Hub/Screens/FirstTime/PowerupsRewardFtueScreen.h"
#include "Rewards/ResourceParser/IResourceParserSystem.h"
#include "UI/Screens/IScreenSystem.h"
#include "Utils/GearItemHelper.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/Scene/QuorvexInput.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

namespace firsttime {

constexpr const char* GrantTitleKey = "GENERIC_SCREEN_TITLE_CONGRATULATIONS";
constexpr double DelayBeforeLevelStartSeconds = 0.5;

// Writes the text the resource parser takes: an id of X gives "gear:common(X, plant)".
std::string CommonPlantGear(const std::string& gearAssetId) { return "gear:common(" + gearAssetId + ", plant)"; }

bool IsOneOf(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A tap or the back key in a frame after the call; true when the token ended the wait.
Task<bool> WaitForTap(CancellationToken token) {
    // The suppressed wait returns normally when cancelled, so the token is asked afterwards. If a
    // tap and a cancel fall together, the cancel wins.
    co_await platform::SuppressCancellationThrow(
        platform::WaitUntil([] { return QuorvexInput::AnyTouchOrBackButton(); }, token));
    co_return token.IsCancellationRequested();
}

}  // namespace firsttime

using namespace firsttime;

HubFirstTime::HubFirstTime(Dependencies dependencies, IHubFirstTimeHost& host)
    : _deps(std::move(dependencies)), _host(host) {}

Task<> HubFirstTime::RunAtEntry(CancellationToken token) {
    // Cleared on each entry, or a first flow from an earlier entry would keep blocking the second
    // one.
    _didRunInitialGrantThisEntry = false;
    co_await TryPresentInitialCosmetics(token);
    if (!_didRunInitialGrantThisEntry) co_await TryPresentSecondCosmetic(token);
}

Task<> HubFirstTime::TryPresentInitialCosmetics(CancellationToken token) {
    // Either flag ends the first flow's time. Returning here leaves the entry marker false, which
    // lets RunAtEntry go on to the second flow.
    if (_deps.playerStateSystem->GetFirstMatchTutorialCompleted() ||
        _deps.playerStateSystem->GetSecondMatchTutorialCompleted())
        return Task<>::Completed();
    return PresentCosmeticsAndStart({Texts::STARTER_HEADWEAR_ID, Texts::STARTER_FOOTWEAR_ID}, true, true,
                                    std::move(token));
}

Task<> HubFirstTime::TryPresentSecondCosmetic(CancellationToken token) {
    // Applies only between the two matches: the first flag set and the second still clear.
    if (!_deps.playerStateSystem->GetFirstMatchTutorialCompleted() ||
        _deps.playerStateSystem->GetSecondMatchTutorialCompleted())
        return Task<>::Completed();
    return PresentCosmeticsAndStart({Texts::STARTER_CHESTWEAR_ID}, false, false, std::move(token));
}

Task<> HubFirstTime::PresentCosmeticsAndStart(std::vector<std::string> gearAssetIds, bool isFirstPowerup,
                                              bool marksInitialGrant, CancellationToken token) {
    // Not read again, but it must stay in scope to the end, because _deps and _host are used after
    // the waits.
    auto hub = _host.HubLifetime();
    // The first flow's level start sets the first match flag, so the second flow must not follow
    // it in the same entry, granted or not: its chestwear would come a match early.
    if (marksInitialGrant) _didRunInitialGrantThisEntry = true;
    // Matched by asset id. A flow's pieces are dispensed together, so owning any one of them skips
    // the grant for the whole set.
    const std::vector<PlayerStateGearData> owned = _deps.playerStateSystem->GetGearData();
    const bool ownsAny = std::any_of(owned.begin(), owned.end(), [&](const PlayerStateGearData& gear) {
        return IsOneOf(gearAssetIds, gear.gearAssetId);
    });

    // These three services are needed to build and dispense the gear. The title and the reward
    // view have fallbacks further down, so they are not required here.
    if (!ownsAny && _deps.resourceParser && _deps.converter && _deps.resourceDispenser) {
        ResourceGroupList groups;
        for (const std::string& id : gearAssetIds)
            groups.push_back(_deps.converter->ConvertAndSquash(_deps.resourceParser->Parse(CommonPlantGear(id))));
        // Both flows pass at least one id, so front() has an element. The second flow's single
        // group is used as it is, and the first flow's two are merged into one.
        std::shared_ptr<IResourceGroup> group =
            groups.size() == 1 ? groups.front() : _deps.converter->CombineResourceGroups(groups);
        // The response's complete handles go to the presentation, or are completed by the loop
        // below when there is no reward view.
        ResourceDispenseResponse dispensed =
            _deps.resourceDispenser->Invoke(ResourceDispenseRequest{group, true, AnalyticsSources::CHAPTER_COMPLETED});
        // Worn before it is shown: owned gear is never granted again, so a quit during the
        // presentation would otherwise leave it unequipped for good.
        if (const auto equip = _host.updateEquippedGearHandler())
            for (const PlayerStateGearData& gear : _deps.playerStateSystem->GetGearData())
                if (IsOneOf(gearAssetIds, gear.gearAssetId))
                    equip->Invoke(PlayerStateUpdateEquippedGearRequest{
                        GearItemHelper::FromStringToEnumGearType(gear.gearType), gear.id});

        auto presentation = std::make_shared<RewardPresentationDataBase>();
        presentation->resourceGroup = group;
        presentation->completeHandles = std::move(dispensed.completeHandles);
        presentation->resourcePresentationType = ResourcePresentationType::TwoD;
        // Without the localization handler the key itself serves as the title.
        presentation->titleText =
            _deps.localizedStrings ? _deps.localizedStrings->Invoke(LocalizedStringRequest(GrantTitleKey)).localizedText
                                   : std::string(GrantTitleKey);
        presentation->resourceStyle = ResourceStyle::GenericScreen;
        presentation->isHudVisible = false;
        presentation->shouldHideResourceHud = false;
        if (_deps.rewardView) {
            HubReferences references = _host.CurrentHubReferences();
            Task<> presented = _deps.rewardView->Present(
                presentation, references.resourceLocatorsController, references.resourceHudScreen, references.hudScreen,
                references.bottomHudScreen, nullptr, nullptr, nullptr, false, token);
            // A cancelled presentation ends the flow here, with no card and no level start. The
            // gear is already granted and equipped by then.
            if (co_await platform::SuppressCancellationThrow(std::move(presented))) co_return;
        } else {
            for (const auto& [key, handle] : presentation->completeHandles)
                if (handle) handle->Complete();
        }
    }

    PowerupsRewardFtueScreen* created = nullptr;
    // A failed creation is logged and leaves the pointer null, which ends the flow below just as a
    // missing screen system does.
    try {
        if (IScreenSystem* screens = _host.metagameScreenSystem())
            created = screens->CreateScreen<PowerupsRewardFtueScreen>();
    } catch (const platform::Exception& error) {
        GameLogger::LogException(error);
    }
    if (!created) co_return;
    // The screen can be destroyed during a wait, so code after the first one goes through this
    // reference and checks it, not the raw pointer.
    const platform::ObjectRef<PowerupsRewardFtueScreen> screen = created;
    created->ResetAll();
    // Exactly one of the two states is on: the first flow passes true and false, the second false
    // and true.
    created->SetPowerupStates(isFirstPowerup, !isFirstPowerup);
    if (co_await platform::SuppressCancellationThrow(created->ShowScreen(token))) co_return;
    if (co_await WaitForTap(token)) co_return;
    if (PowerupsRewardFtueScreen* card = screen.Get()) co_await card->EnableFirstText(true, isFirstPowerup);
    if (co_await WaitForTap(token)) co_return;
    // A cancel during this pause still prevents the level start.
    if (co_await platform::SuppressCancellationThrow(
            platform::Delay(DelayBeforeLevelStartSeconds, platform::DelayType::Scaled, token)))
        co_return;

    // The card stays up while the level start runs and is removed only afterwards.
    Task<> entered = _host.EnterQuorvexAutomatically(token);
    co_await entered;
    // The switch to the level has cancelled the hub's token by now: the card goes without its close.
    if (PowerupsRewardFtueScreen* card = screen.Get())
        co_await platform::SuppressCancellationThrow(card->HideScreen(token));
    // Asked again because the hiding above waits, and the screen may be gone by now.
    if (screen.Get()) _host.metagameScreenSystem()->DisposeScreen(platform::ObjectRef<MenuScreen>(screen));
}

}  // namespace quorvex
