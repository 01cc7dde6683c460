/*
 * Runs one quests popup from show to teardown. RunQuests shows the template, binds the quest
 * system to it, activates the popup and then waits in ProcessLoop, which races clicks, the back
 * key, the event's end and quest updates and returns the reason for closing. Clicks pass through
 * HandleUIInteractions first, then the go-now and claim checks, and last the general popup click
 * handling. The quest system's refresh callback re-enters ResolveAndBind, so it has to be removed
 * before the template is destroyed. A go-now destination leaves through the results object in the
 * context, while the close reason goes to analytics.
 */
#include "Hub/LiveOps/GameStateQuests.h"

#include <exception>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/scene/GameObject.h"

#include "Constants/AudioNames.h"
#include "Data/Presentation/RewardPresentationDataBase.h"
#include "Resource/SimpleResourceGroup.h"
#include "SellX/SellXSystem/SellXQuestsEvent.h"
#include "Shared/Templates/Components/Quests/QuestComponent.h"
#include "Shared/Templates/Components/Quests/QuestInfoComponent.h"
#include "Shared/Templates/Core/DynamicTemplate.h"

namespace quorvex {

namespace {

constexpr const char* QuestsTag = "GameStateQuests";
// The source the wallet records for quest rewards.
constexpr const char* QuestsSource = "quests";

// Keeps empty pieces, so the position of a piece can be relied on: "a__b" gives "a", "" and "b",
// and an empty text gives one empty piece. The result therefore has at least one element.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        pieces.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return pieces;
        start = at + 1;
    }
}

}  // namespace

// _flow is built from the moved-in _d, not from the parameter, which has been emptied by then.
GameStateQuests::GameStateQuests(Dependencies dependencies) : _d(std::move(dependencies)), _flow(_d.popupSystem, _d.clickSubscriber) {}

std::string GameStateQuests::BaseTemplateId() const { return context().evt->GetTemplateId(); }

// Starts from the event's own data and overwrites the quest keys, so a quest value wins over an
// event value of the same name. Called once for ShowPopup, before the quest system is initialized
// for this run, and again by each ResolveAndBind that has a template and a resolver.
TemplateDataBag GameStateQuests::GetTemplateData() const {
    TemplateDataBag data = context().evt->CreateTemplateData();
    auto& quests = *_d.questsEventSystem;
    const std::string daily = std::to_string(quests.GetQuestTokensByType(QuestType::Daily));
    const std::string weekly = std::to_string(quests.GetQuestTokensByType(QuestType::Weekly));
    // One reading of each token count feeds both its label and its progress bar, so the two can't
    // disagree within one bag.
    data["DailyQuestTokens.Text"] = daily;
    data["WeeklyQuestTokens.Text"] = weekly;
    data["DailiesProgressBar.CurrentValue"] = daily;
    data["WeekliesProgressBar.CurrentValue"] = weekly;
    // End times travel as text holding Unix milliseconds, converted to universal time first so the
    // local time zone doesn't shift the countdown.
    data["Daily_EndsIn.EndTime"] = std::to_string(quests.GetNextDailyRefreshTime().ToUniversalTime().ToUnixMilliseconds());
    data["Weekly_EndsIn.EndTime"] = std::to_string(quests.GetNextWeeklyRefreshTime().ToUniversalTime().ToUnixMilliseconds());
    data["DailiesFinishedText.Enabled"] = quests.AreAllAvailableQuestsCompleted(QuestType::Daily) ? "true" : "false";
    data["WeekliesFinishedText.Enabled"] = quests.AreAllAvailableQuestsCompleted(QuestType::Weekly) ? "true" : "false";
    data["AchievementsFinishedText.Enabled"] = quests.AreAllAvailableQuestsCompleted(QuestType::Achievement) ? "true" : "false";
    return data;
}

platform::Task<> GameStateQuests::OnRun(platform::CancellationToken cancellationToken) {
    return EndOnCancellation(RunQuests(cancellationToken), cancellationToken);
}

// Any exception is kept in failure until the teardown has run, so a failed show, a cancelled wait
// and a normal close all release the back key, the refresh callback and the popup.
platform::Task<> GameStateQuests::RunQuests(platform::CancellationToken token) {
    const Context& ctx = context();
    const std::string templateId = BaseTemplateId();
    const AssetLocation location = CreateSellXAssetLocation(templateId);
    _flow.SubscribeBackKey();
    _d.questsEventSystem->SetDebugFastRefresh(false);
    std::exception_ptr failure;
    try {
        // The analytics lambda holds its own shared pointer, which keeps the event alive for as
        // long as the popup system keeps the lambda.
        auto evt = ctx.evt;
        auto showing = _d.popupSystem->ShowPopup(templateId, SellXPopupStyle::Quests, GetTemplateData(), evt->Name(), evt->GetEventData(),
                                                 &evt->GetEventStateBag(), evt->GetCampaignStateBag(),
                                                 [evt] { return evt->GetGroupAnalyticsProperties(); }, ctx.resourceHudScreen,
                                                 ctx.resourceLocatorsController, &evt->SellXEventProvider(), location, nullptr, token);
        auto errors = co_await showing;
        // When validation fails, neither the opened nor the closed event is reported, and control
        // goes straight to the teardown below, which still destroys the popup.
        if (SellXPopupStateFlow::ValidateErrors(errors, *evt, ctx.placement, QuestsTag, _d.analyticsSystem.get())) {
            _baseTemplate = _d.popupSystem->GetTemplate(templateId);
            // Quests are bound before ActivatePopup, so the popup is activated with current quest
            // data rather than the data of the first show.
            InitializeQuestSystem();
            if (_d.analyticsSystem) _d.analyticsSystem->Report("sellx_quests_opened", evt->GetGroupAnalyticsProperties());
            auto activating = _d.popupSystem->ActivatePopup(templateId, true, false, token);
            co_await activating;
            _d.questsEventSystem->UpdateAnimationComponents();
            auto looping = ProcessLoop(token);
            const std::optional<std::string> closeSource = co_await looping;
            // Reached only when the loop returns normally. An exception from it skips the closing
            // sound and the closed report.
            ReportScreenClosed(closeSource);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    _flow.DisposeBackKey();
    // The callback captures this state and uses _baseTemplate, so it is cleared before the popup
    // is destroyed. A later refresh would otherwise work on a template that is gone.
    _d.questsEventSystem->SetOnQuestsRefreshedCallback(nullptr);
    _d.questsEventSystem->Cleanup();
    _d.popupSystem->DestroyPopupImmediate(templateId, location);
    // Kept last because a rethrow here would skip any teardown placed after it.
    SellXPopupStateFlow::RethrowUnlessCancelledBy(failure, token);
}

// Expects _baseTemplate to be set already. The refresh callback is registered even if no active
// quest info component turns up; in that case the quests are not set up and the first binding is
// skipped, but later refreshes still rebind the template.
void GameStateQuests::InitializeQuestSystem() {
    _d.questsEventSystem->Initialize(context().evt, context().resourceLocatorsController);
    _d.questsEventSystem->SetOnQuestsRefreshedCallback([this] { ResolveAndBind(); });
    // Cleared first so a pointer from an earlier template can't survive when the search below
    // finds nothing. Of several active components, the first one found is kept.
    _questInfoComponent = nullptr;
    if (_baseTemplate)
        for (auto* info : _baseTemplate->gameObject()->FindAllInChildren<QuestInfoComponent>(true))
            if (!_questInfoComponent && info->gameObject()->activeSelf()) _questInfoComponent = info;
    if (!_questInfoComponent) return;
    _d.questsEventSystem->SetupQuests(_questInfoComponent);
    // The popup opens on the daily tab; HandleUIInteractions switches to the others.
    _questInfoComponent->SwitchToScreen(QuestType::Daily);
    ResolveAndBind();
    _d.questsEventSystem->UpdateComponents();
}

// Serves both the first binding and each refresh the quest system reports. Without a template or a
// resolver it leaves the popup as it is.
void GameStateQuests::ResolveAndBind() {
    if (!_baseTemplate || !_d.templateResolver) return;
    // The data of the first show was read before the quests were bound: this one is current.
    const TemplateDataBag data = GetTemplateData();
    _d.templateResolver->ResolveTemplate(*_baseTemplate, &data, nullptr, &_refreshBlocker, nullptr);
    _d.popupSystem->HandleTemplateBindings(true, _baseTemplate);
}

// Returns the close source for analytics, or nullopt when the race has no winner or the token is
// cancelled. One event is handled per pass, and the waits are built anew each time because Race
// takes them by move.
platform::Task<std::optional<std::string>> GameStateQuests::ProcessLoop(platform::CancellationToken token) {
    const Context& ctx = context();
    auto quests = _d.questsEventSystem;
    while (!token.IsCancellationRequested()) {
        // The order here fixes the winner numbers tested below: 0 is a click, 1 the back key, 2
        // the end of the event and 3 a quest update. Moving or inserting a wait means changing
        // those branches too.
        std::vector<SellXPopupStateFlow::Wait> waits{
            [this](platform::CancellationToken race) { return _flow.WaitForComponentClick(race); },
            [this](platform::CancellationToken race) { return _flow.WaitForBackButton(race); },
            SellXPopupStateFlow::WaitForEventEndTime(ctx.evt),
            [quests](platform::CancellationToken race) { return quests->WaitForQuestUpdate(race); },
        };
        auto racing = SellXPopupStateFlow::Race(std::move(waits), token);
        const int winner = co_await racing;
        if (winner < 0) co_return std::nullopt;

        if (winner == 0) {
            DynamicComponent* clicked = _flow.clickedComponent;
            // True from HandleUIInteractions means the click is used up. False lets it run on
            // through the checks below, and the null test comes first because that method
            // dereferences the component.
            if (!clicked || HandleUIInteractions(clicked, token)) continue;
            // Tested right after HandleUIInteractions, which is where a go-now button stores its
            // destination.
            if (ctx.results->targetScreen) co_return std::string("go_now");
            QuestComponent* quest = quests->GetQuestFromComponent(clicked);
            // Clicking one finished, unclaimed quest claims every claimable quest of its type; the
            // clicked quest only supplies the type and the title. If it has no definition, the
            // click falls through to the general handling.
            if (quest && quest->isCompleted && !quest->isClaimed) {
                if (auto definition = quests->GetQuestDefinition(quest->questId())) {
                    auto claiming = HandleClaimAllQuestsOfType(definition->questType, definition->titleLocXKey, token);
                    co_await claiming;
                    continue;
                }
            }
            auto handling = SellXPopupStateFlow::HandleClick(_d.sellxPopupSystem, clicked,
                                                             SellXPopupStateFlow::ClickContextOf(ctx, BaseTemplateId()), token);
            if ((co_await handling).close) co_return std::string("close_button");
        } else if (winner == 1) {
            auto handling = SellXPopupStateFlow::HandleBackKey(_d.sellxPopupSystem, _baseTemplate,
                                                               SellXPopupStateFlow::ClickContextOf(ctx, BaseTemplateId()), token);
            const ISellXPopupSystem::ClickResult result = co_await handling;
            if (result.close) co_return std::string("back_button");
        } else if (winner == 2) {
            co_return std::string("event_expired");
        } else {
            // A quest update doesn't close the popup: refreshes are checked and the next pass
            // starts a new race.
            quests->CheckQuestRefreshes();
        }
    }
    co_return std::nullopt;
}

// Returns true when the click needs no more handling and false when ProcessLoop should go on with
// it. The names are tested in order, so one containing both "GoNow" and "Chest" counts as go-now.
bool GameStateQuests::HandleUIInteractions(DynamicComponent* clicked, platform::CancellationToken token) {
    const std::string& name = clicked->gameObject()->name;
    auto& quests = *_d.questsEventSystem;
    if (name == "DailiesButton" || name == "WeekliesButton" || name == "AchievmentsButton") {
        const QuestType type = name == "DailiesButton" ? QuestType::Daily : name == "WeekliesButton" ? QuestType::Weekly : QuestType::Achievement;
        if (_questInfoComponent) _questInfoComponent->SwitchToScreen(type);
        quests.UpdateComponents();
        return true;
    }
    if (name.find("GoNow") != std::string::npos) {
        QuestComponent* quest = quests.GetQuestFromComponent(clicked);
        auto definition = quest ? quests.GetQuestDefinition(quest->questId()) : std::nullopt;
        // A go-now button without a known quest is swallowed, so the popup stays open and no
        // destination is set.
        if (!definition) return true;
        context().results->targetScreen = definition->toScreen;
        // False hands control back to ProcessLoop, which sees the destination and closes with
        // "go_now".
        return false;
    }
    if (name.find("Chest") != std::string::npos) {
        // The name carries the type in piece 0 and the index in piece 2: "Weekly_Chest_3" gives
        // Weekly and 3, while "Daily_Chest" has only two pieces and is passed on as an ordinary
        // click.
        const auto pieces = Split(name, '_');
        if (pieces.size() <= 2) return false;
        int32_t chestIndex = 0;
        try {
            size_t used = 0;
            chestIndex = std::stoi(pieces[2], &used);
            // std::stoi stops at the first character that isn't part of the number, so "3b" would
            // read as 3. Comparing the used length, 1 of 2 here, rejects it. Text without digits
            // or a number out of range throws and is passed on as well.
            if (used != pieces[2].size()) return false;
        } catch (const std::exception&) {
            return false;
        }
        // Any first piece other than "Daily" counts as weekly.
        const QuestType type = pieces[0] == "Daily" ? QuestType::Daily : QuestType::Weekly;
        const auto tokens = static_cast<int32_t>(quests.GetQuestTokensByType(type));
        // A chest already claimed, or not yet claimable with the current tokens, swallows the
        // click without an animation or a claim.
        if (quests.IsChestClaimed(type, chestIndex)) return true;
        if (!_questInfoComponent || !_questInfoComponent->CanClaimChest(type, chestIndex, tokens)) return true;
        _questInfoComponent->PlayChestOpenAnimation(type, chestIndex, token);
        quests.ClaimChest(type, chestIndex);
        // A claimed chest still returns false, so the click goes on and can reach HandleClick,
        // which may close the popup.
        return false;
    }
    return false;
}

// The title key is taken by value because a coroutine keeps its parameters across suspensions, and
// a reference could outlive the caller's string.
platform::Task<> GameStateQuests::HandleClaimAllQuestsOfType(QuestType questType, std::string titleKey, platform::CancellationToken token) {
    const Context& ctx = context();
    auto quests = _d.questsEventSystem;
    // Read before the claim, and used both for what is shown and for what is paid below. With
    // nothing claimable the method ends without a presentation.
    const std::vector<std::string> rewards = quests->GetAllClaimableRewards(questType);
    if (rewards.empty()) co_return;
    std::vector<std::shared_ptr<IResourceGroup>> groups;
    for (const auto& reward : rewards) groups.push_back(_d.resourceParserSystem->Parse(reward));
    auto combined = _d.resourceConverterSystem->CombineResourceGroups(groups);

    auto presentation = std::make_shared<RewardPresentationDataBase>();
    // Without a localization handler the raw key becomes the title.
    presentation->titleText = _d.localizationHandler ? _d.localizationHandler->Invoke(LocalizedStringRequest(titleKey)).localizedText : titleKey;
    presentation->resourceGroup = combined;
    presentation->isHudVisible = false;
    presentation->shouldHideResourceHud = false;
    presentation->resourcePresentationType = ResourcePresentationType::TwoD;
    presentation->resourceStyle = ResourceStyle::GenericScreen;
    if (_d.rewardViewSystem) {
        auto presenting = _d.rewardViewSystem->Present(presentation, ctx.resourceLocatorsController, ctx.resourceHudScreen, ctx.hudScreen,
                                                       ctx.bottomHudScreen, nullptr, nullptr, nullptr, false, token);
        // The claim waits for the presentation to finish, and an exception from it leaves this
        // method before anything is claimed. With no reward view system the claim follows at once.
        co_await presenting;
    }
    quests->ClaimAllQuestsOfType(questType, token);
    // The quests system pays the quest tokens; everything else the reward string names is paid
    // here, once the claims are on record: a claim cut off while its rewards show (the app closed
    // before the touch) pays nothing and stays to be claimed, rather than paying twice.
    auto others = std::make_shared<SimpleResourceGroup>();
    // A new group is filled instead of removing items from combined, which the presentation also
    // holds. One QuestToken item and one other item leave a single item to pay.
    for (const auto& item : combined->Items())
        if (item->GetResourceType() != ResourceType::QuestToken) others->Items().push_back(item);
    for (const auto& child : combined->ChildGroups()) others->ChildGroups().push_back(child);
    // Rewards made up of quest tokens alone send no dispense request.
    if ((!others->Items().empty() || !others->ChildGroups().empty()) && _d.resourceDispenser)
        _d.resourceDispenser->Invoke(ResourceDispenseRequest{others, false, QuestsSource});
}

void GameStateQuests::ReportScreenClosed(const std::optional<std::string>& closeSource) {
    if (_d.playSoundHandler) _d.playSoundHandler->Invoke(PlaySoundRequest{AudioNames::UI_POPUP_CLOSE, 0, 0, {}});
    AnyMap properties = context().evt->GetGroupAnalyticsProperties();
    // The key is present either way; a close without a source carries an empty value.
    if (closeSource) properties["close_source"] = *closeSource;
    else properties["close_source"] = std::any();
    if (_d.analyticsSystem) _d.analyticsSystem->Report("sellx_quests_closed", properties);
}

}  // namespace quorvex
