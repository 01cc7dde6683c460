/*
 * Builds the property maps for the game's analytics events and hands them to the analytics system
 * given by the caller. Events whose names start with sng_ go to ReportAttribution, the others to
 * Report or, on request, ReportImmediate. Some methods fill a local map, while others borrow the
 * one static map of GetEmptyDictionary, which is wiped on each request and so must be reported
 * before it is asked for again. Caller extras are merged in two ways: AddEntries throws on a key
 * already written, while methods that start from a copy of the extras overwrite it.
 */
#include "Game/GameAnalyticsSystem/Funnel/GameAnalyticsExtension.h"

#include <any>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/compat/Format.h"

#include "Game/ResourceConverterSystem/IResourceConverterSystem.h"
#include "Resource/SimpleResourceItem.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

namespace {

// Entries are added, never replaced: a key the builder wrote already is the caller's mistake.
void AddEntries(AnyMap& properties, const AnyMap* extra) {
    // Extras are optional, and null simply adds nothing.
    if (!extra) return;
    for (const auto& [key, value] : *extra) {
        // The exception leaves before the caller reaches its Report, so a clash loses the whole
        // event. For instance, extras holding "source" make ReportGemsIn throw.
        if (properties.find(key) != properties.end())
            throw platform::ArgumentException("An item with the same key has already been added. Key: " + key);
        properties[key] = value;
    }
}

// Shared body of the "in" events that carry a single amount. The amount goes out as given, zero
// and negative values included.
void ReportIn(IGameAnalyticsSystem& analytics, const char* eventName, const char* amountKey, int64_t amount, const std::string& source,
              const AnyMap* extraData) {
    AnyMap properties;
    properties[amountKey] = amount;
    properties["source"] = source;
    // Extras come last on purpose: added first, a clashing key would be silently overwritten by
    // the plain assignments above instead of being caught.
    AddEntries(properties, extraData);
    analytics.Report(eventName, properties);
}

// Counterpart of ReportIn for spending: it takes a discount but no extras, so no key can clash
// here.
void ReportOut(IGameAnalyticsSystem& analytics, const char* eventName, const char* amountKey, int64_t amount, float discountPercent,
               const std::string& source) {
    AnyMap properties;
    properties[amountKey] = amount;
    properties["source"] = source;
    // A discount of 0 leaves the key out altogether, while 20 adds discount_resource_percent with
    // 20. Readers of the event must take a missing key as no discount.
    if (discountPercent != 0) properties["discount_resource_percent"] = discountPercent;
    analytics.Report(eventName, properties);
}

const char* SocialLoginTypeName(SocialLoginType type) {
    switch (type) {
        case SocialLoginType::Facebook: return "fb sign in";
        case SocialLoginType::Google: return "google";
        case SocialLoginType::GameCenter: return "gamecenter";
        case SocialLoginType::Apple: return "apple";
        case SocialLoginType::None: break;
    }
    // Reached for None and for a value outside the enum. ReportSaveProgressResult turns this null
    // into an exception, so a new login type needs a case above.
    return nullptr;
}

const char* FlowTypeName(SaveProgressFlowType type) {
    switch (type) {
        case SaveProgressFlowType::Initial: return "initial";
        case SaveProgressFlowType::Recovery: return "recovery";
        case SaveProgressFlowType::Migration: return "migration";
        case SaveProgressFlowType::Failure: return "failure";
        case SaveProgressFlowType::Reconnect: return "reconnect";
    }
    // An unlisted flow type falls back to this and the event is still sent, whereas an unknown
    // login type throws.
    return "";
}

// Maps a failed login to the text sent as the failure reason. The texts do not simply repeat the
// enum names: TaskCancelled, for one, is reported as "no internet".
std::string FailureReason(SocialLoginResult result) {
    switch (result) {
        case SocialLoginResult::UserCancelled: return "aborted by user";
        case SocialLoginResult::PluginInternalError: return "api error";
        case SocialLoginResult::TaskCancelled: return "no internet";
        case SocialLoginResult::UnhandledError: return "unhandled error";
        case SocialLoginResult::AuthenticationAlreadyInProgress: return "auth already in progress";
        case SocialLoginResult::ServiceUnavailable: return "service unavailable";
        case SocialLoginResult::UnsupportedAuthType: return "unsupported auth type";
        case SocialLoginResult::ServerError: return "server error";
        // Success has no failure text and would end in the warning below, so call this for
        // failures only, as ReportSaveProgressResult does.
        case SocialLoginResult::Success: break;
    }
    // A result without a case is logged by number and the event still goes out, with a placeholder
    // reason.
    GameLogger::LogWarning(platform::Format("[{0}] Missing implementation for facebook result = {1}", "GameAnalyticsExtension",
                                            static_cast<int32_t>(result)));
    return "missing implementation";
}

}  // namespace

// Hands out a reference to one static map, the same for all callers. A second call empties what
// the first caller still holds, so fill and report it before anything else asks for it, and do not
// use it from two threads at once.
AnyMap& GameAnalyticsExtension::GetEmptyDictionary() {
    static AnyMap shared;
    // Cleared when handed out rather than after use, so entries left by the previous event cannot
    // leak into the next.
    shared.clear();
    return shared;
}

// Coins carry two amounts, the final one and the one before rounding, and ReportIn has room for
// only one. Extras follow the same rule: a key already written here throws.
void GameAnalyticsExtension::ReportCoinsIn(IGameAnalyticsSystem& analytics, int64_t amount, int64_t amountBeforeRounding,
                                           const std::string& source, const AnyMap* extraData) {
    AnyMap properties;
    properties["coins_amount"] = amount;
    properties["coins_amount_before_rounding"] = amountBeforeRounding;
    properties["source"] = source;
    AddEntries(properties, extraData);
    analytics.Report("coins in", properties);
}

// Written out for the same two amounts, with the discount key again present only when it is not 0.
void GameAnalyticsExtension::ReportCoinsOut(IGameAnalyticsSystem& analytics, int64_t amount, int64_t amountBeforeRounding,
                                            float discountPercent, const std::string& source) {
    AnyMap properties;
    properties["coins_amount"] = amount;
    properties["coins_amount_before_rounding"] = amountBeforeRounding;
    properties["source"] = source;
    if (discountPercent != 0) properties["discount_resource_percent"] = discountPercent;
    analytics.Report("coins out", properties);
}

// This wrapper and those down to the revive tokens only fix the event name and the amount key. An
// amount of 250 with source "shop" is sent as "gems in" with gems_amount 250 and source "shop".
void GameAnalyticsExtension::ReportGemsIn(IGameAnalyticsSystem& a, int64_t amount, const std::string& source, const AnyMap* extra) {
    ReportIn(a, "gems in", "gems_amount", amount, source, extra);
}
// The "out" wrappers take a discount where the "in" wrappers take extras.
void GameAnalyticsExtension::ReportGemsOut(IGameAnalyticsSystem& a, int64_t amount, float discount, const std::string& source) {
    ReportOut(a, "gems out", "gems_amount", amount, discount, source);
}
void GameAnalyticsExtension::ReportEnergyIn(IGameAnalyticsSystem& a, int64_t amount, const std::string& source, const AnyMap* extra) {
    ReportIn(a, "energy in", "energy_amount", amount, source, extra);
}
void GameAnalyticsExtension::ReportEnergyOut(IGameAnalyticsSystem& a, int64_t amount, float discount, const std::string& source) {
    ReportOut(a, "energy out", "energy_amount", amount, discount, source);
}
void GameAnalyticsExtension::ReportExperienceIn(IGameAnalyticsSystem& a, int64_t amount, const std::string& source,
                                                const AnyMap* extra) {
    ReportIn(a, "experience in", "experience_amount", amount, source, extra);
}
void GameAnalyticsExtension::ReportExperienceOut(IGameAnalyticsSystem& a, int64_t amount, float discount, const std::string& source) {
    ReportOut(a, "experience out", "experience_amount", amount, discount, source);
}
void GameAnalyticsExtension::ReportRemnantIn(IGameAnalyticsSystem& a, int64_t amount, const std::string& source, const AnyMap* extra) {
    ReportIn(a, "remnant in", "remnant_amount", amount, source, extra);
}
void GameAnalyticsExtension::ReportRemnantOut(IGameAnalyticsSystem& a, int64_t amount, float discount, const std::string& source) {
    ReportOut(a, "remnant out", "remnant_amount", amount, discount, source);
}
// Event and key use the singular "quest token", unlike the method name and unlike the gear
// duplicates and revive tokens below.
void GameAnalyticsExtension::ReportQuestTokensIn(IGameAnalyticsSystem& a, int64_t amount, const std::string& source,
                                                 const AnyMap* extra) {
    ReportIn(a, "quest token in", "quest_token_amount", amount, source, extra);
}
void GameAnalyticsExtension::ReportQuestTokensOut(IGameAnalyticsSystem& a, int64_t amount, float discount, const std::string& source) {
    ReportOut(a, "quest token out", "quest_token_amount", amount, discount, source);
}
void GameAnalyticsExtension::ReportGearDuplicatesIn(IGameAnalyticsSystem& a, int64_t amount, const std::string& source,
                                                    const AnyMap* extra) {
    ReportIn(a, "gear duplicates in", "gear_duplicates_amount", amount, source, extra);
}
void GameAnalyticsExtension::ReportGearDuplicatesOut(IGameAnalyticsSystem& a, int64_t amount, float discount,
                                                     const std::string& source) {
    ReportOut(a, "gear duplicates out", "gear_duplicates_amount", amount, discount, source);
}
void GameAnalyticsExtension::ReportReviveTokensIn(IGameAnalyticsSystem& a, int64_t amount, const std::string& source,
                                                  const AnyMap* extra) {
    ReportIn(a, "revive tokens in", "revive_tokens_amount", amount, source, extra);
}
void GameAnalyticsExtension::ReportReviveTokensOut(IGameAnalyticsSystem& a, int64_t amount, float discount, const std::string& source) {
    ReportOut(a, "revive tokens out", "revive_tokens_amount", amount, discount, source);
}

// One event name serves all dynamic resources, with the id sent as a property, so a new resource
// needs no new method. No source is recorded.
void GameAnalyticsExtension::ReportDynamicResourceUsed(IGameAnalyticsSystem& analytics, const std::string& dynamicResourceId,
                                                       int64_t amount) {
    AnyMap properties;
    properties["dynamic_resource_id"] = dynamicResourceId;
    properties["resource_amount"] = amount;
    analytics.Report("resource used", properties);
}

void GameAnalyticsExtension::ReportSessionStart(IGameAnalyticsSystem& analytics) { analytics.Report("session start", GetEmptyDictionary()); }

// The type is the caller's own text, whereas ReportSaveProgressResult fills the same key from a
// fixed table.
void GameAnalyticsExtension::ReportSignupCompleted(IGameAnalyticsSystem& analytics, const std::string& signUpType) {
    AnyMap properties;
    properties["signup_type_chosen"] = signUpType;
    analytics.Report("signup completed", properties);
}

void GameAnalyticsExtension::ReportCompleteRegistration(IGameAnalyticsSystem& analytics) {
    analytics.ReportAttribution("sng_complete_registration", GetEmptyDictionary());
}

// Writes into the given map or, on null, into the shared one, and returns whichever it used. In
// the null case the reference holds its content only until the next GetEmptyDictionary call. Keys
// already present are replaced, not rejected.
AnyMap& GameAnalyticsExtension::AppendLevelStartAnalyticsData(AnyMap* properties, const LevelStartAnalyticsData& data) {
    AnyMap& target = properties ? *properties : GetEmptyDictionary();
    target["is_live_chapter"] = data.isLiveChapter;
    target["chapter_try_count"] = data.tryCount;
    // Splits a zero-based chapter index into one-based map and chapter numbers, three chapters to
    // a map. Index 0 gives map 1, chapter 1, and index 7 gives map 3, chapter 2. The index is
    // expected to be 0 or more.
    target["map_index"] = data.chapterIndex / 3 + 1;
    target["chapter_index"] = data.chapterIndex % 3 + 1;
    target["chapter_difficulty"] = data.difficulty;
    target["is_tutorial_level"] = data.isTutorialLevel;
    target["pity_reason"] = ToString(data.pityReason);
    return target;
}

void GameAnalyticsExtension::ReportLevelStart(IGameAnalyticsSystem& analytics, const LevelStartAnalyticsData* data, bool isTrial) {
    // Without level data no event is sent, and the caller is not told.
    if (!data) return;
    AnyMap properties;
    AppendLevelStartAnalyticsData(&properties, *data);
    properties["is_trial"] = isTrial;
    analytics.Report("chapter start", properties);
}

void GameAnalyticsExtension::ReportChapterEnd(IGameAnalyticsSystem& analytics, const LevelStartAnalyticsData* data,
                                              bool isClaimableChapter, const LevelResult* result, bool isTrial) {
    // Both the level data and the result are needed; if either is null, nothing is reported.
    if (!data || !result) return;
    // The shared map is borrowed here, so nothing between this line and the report may call
    // GetEmptyDictionary.
    AnyMap& properties = AppendLevelStartAnalyticsData(&GetEmptyDictionary(), *data);
    const bool won = *result == LevelResult::CompleteWin;
    properties["is_trial"] = isTrial;
    properties["was_chapter_completed"] = won;
    properties["claimable_chapter"] = isClaimableChapter;
    properties["chapter_end_result"] = ToString(*result);
    analytics.Report("chapter end", properties);
    // Attribution hears only of wins in a claimable chapter, while the event above goes out for
    // every result that gets this far.
    if (won && isClaimableChapter) {
        AnyMap attribution;
        // Sends the raw zero-based index as text, not the split numbers used above: index 7 is "7"
        // here but map 3, chapter 2 in the chapter end event.
        attribution["sng_chapter"] = std::to_string(data->chapterIndex);
        analytics.ReportAttribution("sng_chapter_complete", attribution);
    }
}

void GameAnalyticsExtension::ReportChapterCountComplete(IGameAnalyticsSystem& analytics, int32_t levelCount) {
    // The count is part of the event name, so each count is an event of its own: 5 gives
    // sng_chapter_5_completed.
    analytics.ReportAttribution(platform::Format("sng_chapter_{0}_completed", levelCount), GetEmptyDictionary());
}

void GameAnalyticsExtension::ReportLevelResume(IGameAnalyticsSystem& analytics, const LevelStartAnalyticsData* data,
                                               float timeFromLastAction) {
    if (!data) return;
    AnyMap& properties = AppendLevelStartAnalyticsData(&GetEmptyDictionary(), *data);
    // Added after the level data and sent in whatever unit the caller measured, without
    // conversion.
    properties["time_from_last_action"] = timeFromLastAction;
    analytics.Report("chapter resume", properties);
}

// The funnel id is sent under the same key by all the rate-us events, so passing one id through a
// whole flow lets its events be joined later.
void GameAnalyticsExtension::ReportRateUsOpened(IGameAnalyticsSystem& analytics, const std::string& source, const std::string& funnelId) {
    AnyMap properties;
    properties["source"] = source;
    properties["rate_us_funnel_id"] = funnelId;
    analytics.Report("rate_us_opened", properties);
}

// The values about the previous rating are always sent, so for a player without one the caller has
// to choose what to pass.
void GameAnalyticsExtension::ReportRateUsRate(IGameAnalyticsSystem& analytics, const std::string& source, const std::string& funnelId,
                                              const std::string& interaction, int32_t starsPicked, int64_t hoursFromPreviousRateFlow,
                                              int32_t previousRateFlowStars, bool rateUsFlowEnabled) {
    AnyMap properties;
    properties["source"] = source;
    properties["rate_us_funnel_id"] = funnelId;
    properties["rate_us_interaction"] = interaction;
    properties["rate_us_stars_picked"] = starsPicked;
    properties["rate_us_hours_from_previous_rate_flow"] = hoursFromPreviousRateFlow;
    properties["rate_us_previous_rate_flow_stars"] = previousRateFlowStars;
    properties["rate_us_flow_enabled"] = rateUsFlowEnabled;
    analytics.Report("rate us rate", properties);
}

// Carries neither source nor stars; those are on the "rate us rate" event, which can be matched by
// funnel id.
void GameAnalyticsExtension::ReportRateUsPositiveRate(IGameAnalyticsSystem& analytics, const std::string& funnelId,
                                                      bool rateUsFlowEnabled) {
    AnyMap properties;
    properties["rate_us_funnel_id"] = funnelId;
    properties["rate_us_flow_enabled"] = rateUsFlowEnabled;
    analytics.Report("rate us positive rated", properties);
}

void GameAnalyticsExtension::ReportRateUsNegativeContactUs(IGameAnalyticsSystem& analytics, const std::string& funnelId,
                                                           bool rateUsFlowEnabled) {
    AnyMap properties;
    properties["rate_us_funnel_id"] = funnelId;
    properties["rate_us_flow_enabled"] = rateUsFlowEnabled;
    analytics.Report("rate us negative contact us", properties);
}

// Holds one reward type and amount, so a reward made of several kinds takes one call for each.
void GameAnalyticsExtension::ReportRateUsRewardGiven(IGameAnalyticsSystem& analytics, const std::string& funnelId, bool rateUsFlowEnabled,
                                                     const std::string& rewardType, int64_t rewardAmount,
                                                     const std::string& rateFlowType) {
    AnyMap properties;
    properties["rate_us_funnel_id"] = funnelId;
    properties["rate_us_flow_enabled"] = rateUsFlowEnabled;
    properties["rate_us_reward_type"] = rewardType;
    properties["rate_us_reward_amount"] = rewardAmount;
    properties["rate_us_rate_flow_type"] = rateFlowType;
    analytics.Report("rate us reward given", properties);
}

void GameAnalyticsExtension::ReportSellXPopupOpened(IGameAnalyticsSystem& analytics, const AnyMap* groupProperties,
                                                    const std::string& placement) {
    AnyMap properties;
    properties["placement"] = placement;
    // Group properties may be null, but must not contain "placement", or the event is lost to an
    // exception.
    AddEntries(properties, groupProperties);
    analytics.Report("popup event opened", properties);
}

void GameAnalyticsExtension::ReportSellXPopupError(IGameAnalyticsSystem& analytics, const AnyMap* groupProperties,
                                                   const std::string& placement, const std::string& error) {
    AnyMap properties;
    properties["placement"] = placement;
    properties["event error"] = error;
    // Here both "placement" and "event error" are taken, so the group properties must hold
    // neither.
    AddEntries(properties, groupProperties);
    analytics.Report("popup event error", properties);
}

void GameAnalyticsExtension::ReportAudioToggle(IGameAnalyticsSystem& analytics, const std::string& audioType,
                                               const std::string& audioState) {
    AnyMap properties;
    properties["audio_type"] = audioType;
    properties["audio_state"] = audioState;
    analytics.Report("audio toggle", properties);
}

void GameAnalyticsExtension::ReportResourcesIn(IGameAnalyticsSystem& analytics, const std::shared_ptr<IResourceGroup>& resourceGroup,
                                               const std::string& source, const std::string& rewardSyntax, const AnyMap* data) {
    // A copy in either case, so the entries added below touch neither the caller's map nor the
    // shared one.
    AnyMap properties = data ? *data : GetEmptyDictionary();
    std::shared_ptr<IResourceGroup> squashed = resourceGroup;
    // Without a converter, the group is read as it stands.
    if (auto converter = analytics.resourceConverterSystem(); converter && resourceGroup) squashed = converter->ConvertAndSquash(resourceGroup);
    // Only these kinds get a key of their own; a new resource type needs a row here to show up in
    // the event.
    static const std::pair<ResourceType, const char*> kinds[] = {{ResourceType::Coins, "coins"},
                                                                 {ResourceType::Energy, "energy"},
                                                                 {ResourceType::Gems, "gems"},
                                                                 {ResourceType::Experience, "experience"},
                                                                 {ResourceType::Remnant, "remnant"}};
    // A null group still produces the event, with just the caller's data, the source and the
    // reward syntax.
    if (squashed) {
        for (const auto& [type, key] : kinds) {
            for (const auto& item : squashed->Items()) {
                // Passes over null items, other kinds, and items of the right kind that are not a
                // SimpleResourceItem.
                if (!item || item->GetResourceType() != type || !dynamic_cast<const SimpleResourceItem*>(item.get())) continue;
                if (item->Amount() > 0) properties[key] = item->Amount();
                // Only the first matching item counts, so the figures rely on one item per kind.
                // Two separate coin items of 100 and 50 would be reported as 100. If the first
                // holds 0, no key is written, whatever follows.
                break;
            }
        }
    }
    // Written after the copied data, so a "source" in there is replaced rather than rejected as it
    // would be by AddEntries.
    properties["source"] = source;
    properties["reward syntax"] = rewardSyntax;
    analytics.Report("resource in", properties);
}

void GameAnalyticsExtension::ReportFreeTransactionComplete(IGameAnalyticsSystem& analytics, const std::string& resourceString,
                                                           int64_t coins, int64_t coinsBeforeRounding, const std::string& sku,
                                                           const std::string& purchaseSource, const AnyMap* extraProperties) {
    // Starts from the extras, so the named arguments win over an extra with the same key.
    AnyMap properties = extraProperties ? *extraProperties : AnyMap();
    properties["purchase_package"] = resourceString;
    properties["coins_amount"] = coins;
    properties["coins_amount_before_rounding"] = coinsBeforeRounding;
    properties["purchase_sku"] = sku;
    properties["source"] = purchaseSource;
    analytics.Report("free transaction completed", properties);
    // Comes after the event and only for a completed transaction; the failed one below does not
    // resend.
    analytics.ResendIdentify(true);
}

void GameAnalyticsExtension::ReportFreeTransactionFailed(IGameAnalyticsSystem& analytics, const std::string& resourceString,
                                                         int64_t coins, int64_t coinsBeforeRounding, const std::string& sku,
                                                         const std::string& purchaseSource, const std::string& purchaseFlow,
                                                         const std::string& failReason, const std::string& failStep,
                                                         const AnyMap* extraProperties) {
    // Same precedence as for the completed transaction, which also covers the flow, reason and
    // step keys.
    AnyMap properties = extraProperties ? *extraProperties : AnyMap();
    properties["purchase_package"] = resourceString;
    properties["coins_amount"] = coins;
    properties["coins_amount_before_rounding"] = coinsBeforeRounding;
    properties["purchase_sku"] = sku;
    properties["source"] = purchaseSource;
    properties["purchase flow"] = purchaseFlow;
    properties["reason"] = failReason;
    properties["step"] = failStep;
    analytics.Report("free transaction failed", properties);
}

void GameAnalyticsExtension::ReportSaveProgressResult(IGameAnalyticsSystem& analytics, SocialLoginType socialLoginType,
                                                      SocialLoginResult socialLoginResult, SaveProgressFlowType saveProgressFlowType,
                                                      const std::optional<std::string>& remotePlayerId,
                                                      const std::optional<std::string>& errorMessage,
                                                      const std::optional<std::string>& socialId, bool reportImmediate) {
    const char* typeName = SocialLoginTypeName(socialLoginType);
    // Checked before anything is built, so an unsupported type such as None throws and no event
    // goes out.
    if (!typeName)
        throw platform::ArgumentException(platform::Format("Missing implementation for social login type {0}", ToString(socialLoginType)));
    AnyMap properties;
    // Wrapped in a string so that the map holds the text itself and not a bare character pointer.
    properties["signup_type_chosen"] = std::string(typeName);
    const bool success = socialLoginResult == SocialLoginResult::Success;
    properties["result"] = std::string(success ? "Success" : "Fail");
    properties["flow_type"] = std::string(FlowTypeName(saveProgressFlowType));
    // An absent optional leaves its key out instead of sending an empty value.
    if (errorMessage) properties["error message"] = *errorMessage;
    if (remotePlayerId) properties["recovered_user_id"] = *remotePlayerId;
    // The two keys exclude each other: a failure sends its reason and ignores a given social id,
    // while a success sends the id if there is one.
    if (!success) properties["failure reason"] = FailureReason(socialLoginResult);
    else if (socialId) properties["alias_id"] = *socialId;
    // Name and properties are the same on both paths; the flag only picks the sending method.
    if (reportImmediate) analytics.ReportImmediate("save progress result", properties);
    else analytics.Report("save progress result", properties);
}

// One tap is reported twice with the same unchanged map, once as a game event and once for
// attribution.
void GameAnalyticsExtension::ReportAdVideoCollectTap(IGameAnalyticsSystem& analytics, const AnyMap& properties) {
    analytics.Report("ad tapped", properties);
    analytics.ReportAttribution("sng_ad_clicked", properties);
}

// The caller's map is passed through as it is, and unlike a tap, an impression is not sent to
// attribution from here.
void GameAnalyticsExtension::ReportAdVideoImpressionData(IGameAnalyticsSystem& analytics, const AnyMap& properties) {
    analytics.Report("ad impression level revenue", properties);
}

}  // namespace quorvex
