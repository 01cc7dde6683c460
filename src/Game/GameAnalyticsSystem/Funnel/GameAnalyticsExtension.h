/*
 * Static functions that turn facts about the game into events and send them through the
 * IGameAnalyticsSystem given as the first argument, so the catalogue keeps no funnel of its own.
 * GameAnalyticsSystem is both a caller and a target: its constructor and its wallet handler call
 * these functions with itself as the funnel, and the finished event comes back to it through the
 * interface. The state shared between builders is the map behind GetEmptyDictionary. A reference
 * to that map is good until the next call clears it, so a caller must not hold it across another
 * builder's call.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Data/AnyMap.h"
#include "Data/Level/LevelResult.h"
#include "Data/Level/LevelStartAnalyticsData.h"
#include "Data/Login/SocialLoginResult.h"
#include "Data/Login/SocialLoginType.h"
#include "Data/Resources/IResourceGroup.h"
#include "Data/SaveProgressFlowType.h"
#include "Game/GameAnalyticsSystem/IGameAnalyticsSystem.h"

namespace quorvex {

// The catalogue of the game's analytics and attribution events: each builder fixes its event's
// name, keys, value types and order, so that every caller reports the same shape. A map that may
// be missing is a pointer; extra entries are added after the fixed keys and must not repeat one
// (ArgumentException).
class GameAnalyticsExtension {
public:
    // The one map several builders reuse, cleared. The funnel copies it during the report call.
    static AnyMap& GetEmptyDictionary();

    // Coins carry a second amount, the one before rounding, so this pair has its own signature and
    // the wallet handler calls it directly and not through its function pointers. The handler
    // passes amountBeforeRounding here with the sign it has in the message.
    static void ReportCoinsIn(IGameAnalyticsSystem& analytics, int64_t amount, int64_t amountBeforeRounding, const std::string& source,
                              const AnyMap* extraData);
    // Both amounts arrive as magnitudes: a wallet change of -10 that was -12 before rounding is
    // passed as 10 and 12.
    static void ReportCoinsOut(IGameAnalyticsSystem& analytics, int64_t amount, int64_t amountBeforeRounding, float discountPercent,
                               const std::string& source);
    // GameAnalyticsSystem keeps the address of this function, or of the In function of another
    // wallet, in one pointer type. Gems, energy, experience, remnant, quest tokens, gear
    // duplicates and revive tokens must therefore keep identical In parameters; a change to one of
    // them stops the wallet switch from compiling.
    static void ReportGemsIn(IGameAnalyticsSystem& analytics, int64_t amount, const std::string& source, const AnyMap* extraData);
    // The Out functions of the same seven wallets share this signature in the same way. They take
    // a discount but no extra data, so the extra data of a wallet message is not passed on for
    // spending. The amount is positive: the handler negates the delta first.
    static void ReportGemsOut(IGameAnalyticsSystem& analytics, int64_t amount, float discountPercent, const std::string& source);
    static void ReportEnergyIn(IGameAnalyticsSystem& analytics, int64_t amount, const std::string& source, const AnyMap* extraData);
    static void ReportEnergyOut(IGameAnalyticsSystem& analytics, int64_t amount, float discountPercent, const std::string& source);
    static void ReportExperienceIn(IGameAnalyticsSystem& analytics, int64_t amount, const std::string& source, const AnyMap* extraData);
    static void ReportExperienceOut(IGameAnalyticsSystem& analytics, int64_t amount, float discountPercent, const std::string& source);
    static void ReportRemnantIn(IGameAnalyticsSystem& analytics, int64_t amount, const std::string& source, const AnyMap* extraData);
    static void ReportRemnantOut(IGameAnalyticsSystem& analytics, int64_t amount, float discountPercent, const std::string& source);
    static void ReportQuestTokensIn(IGameAnalyticsSystem& analytics, int64_t amount, const std::string& source, const AnyMap* extraData);
    static void ReportQuestTokensOut(IGameAnalyticsSystem& analytics, int64_t amount, float discountPercent, const std::string& source);
    static void ReportGearDuplicatesIn(IGameAnalyticsSystem& analytics, int64_t amount, const std::string& source,
                                       const AnyMap* extraData);
    static void ReportGearDuplicatesOut(IGameAnalyticsSystem& analytics, int64_t amount, float discountPercent,
                                        const std::string& source);
    static void ReportReviveTokensIn(IGameAnalyticsSystem& analytics, int64_t amount, const std::string& source,
                                     const AnyMap* extraData);
    static void ReportReviveTokensOut(IGameAnalyticsSystem& analytics, int64_t amount, float discountPercent, const std::string& source);
    // One function serves every dynamic resource, told apart by the id, for which the wallet
    // handler passes the message's walletId. There is no In counterpart, and the handler reports
    // nothing when such a resource is gained.
    static void ReportDynamicResourceUsed(IGameAnalyticsSystem& analytics, const std::string& dynamicResourceId, int64_t amount);

    // Has no parameter to guard against repeats. The funnel asks for the session-start flag before
    // the call and sets it afterwards; another caller would have to do the same.
    static void ReportSessionStart(IGameAnalyticsSystem& analytics);
    // The funnel passes "guest login" for a profile created by this start, and follows it with
    // ReportCompleteRegistration.
    static void ReportSignupCompleted(IGameAnalyticsSystem& analytics, const std::string& signUpType);
    static void ReportCompleteRegistration(IGameAnalyticsSystem& analytics);

    // Adds the level-start properties to the map (the shared one when none) and returns it.
    static AnyMap& AppendLevelStartAnalyticsData(AnyMap* properties, const LevelStartAnalyticsData& data);
    // The data comes as a pointer here but as a reference in AppendLevelStartAnalyticsData, so it
    // has to be known non-null before it is dereferenced for that call.
    static void ReportLevelStart(IGameAnalyticsSystem& analytics, const LevelStartAnalyticsData* data, bool isTrial);
    static void ReportChapterEnd(IGameAnalyticsSystem& analytics, const LevelStartAnalyticsData* data, bool isClaimableChapter,
                                 const LevelResult* result, bool isTrial);
    static void ReportChapterCountComplete(IGameAnalyticsSystem& analytics, int32_t levelCount);
    static void ReportLevelResume(IGameAnalyticsSystem& analytics, const LevelStartAnalyticsData* data, float timeFromLastAction);

    static void ReportRateUsOpened(IGameAnalyticsSystem& analytics, const std::string& source, const std::string& funnelId);
    // The three numbers convert into one another implicitly, so swapping the stars with the hours
    // still compiles and would send wrong values without a warning from the types.
    static void ReportRateUsRate(IGameAnalyticsSystem& analytics, const std::string& source, const std::string& funnelId,
                                 const std::string& interaction, int32_t starsPicked, int64_t hoursFromPreviousRateFlow,
                                 int32_t previousRateFlowStars, bool rateUsFlowEnabled);
    static void ReportRateUsPositiveRate(IGameAnalyticsSystem& analytics, const std::string& funnelId, bool rateUsFlowEnabled);
    static void ReportRateUsNegativeContactUs(IGameAnalyticsSystem& analytics, const std::string& funnelId, bool rateUsFlowEnabled);
    static void ReportRateUsRewardGiven(IGameAnalyticsSystem& analytics, const std::string& funnelId, bool rateUsFlowEnabled,
                                        const std::string& rewardType, int64_t rewardAmount, const std::string& rateFlowType);

    static void ReportSellXPopupOpened(IGameAnalyticsSystem& analytics, const AnyMap* groupProperties, const std::string& placement);
    static void ReportSellXPopupError(IGameAnalyticsSystem& analytics, const AnyMap* groupProperties, const std::string& placement,
                                      const std::string& error);

    static void ReportAudioToggle(IGameAnalyticsSystem& analytics, const std::string& audioType, const std::string& audioState);
    // The converter for the group comes from the funnel argument, through
    // resourceConverterSystem(). GameAnalyticsSystem returns the one it was built with, while the
    // interface's default returns null.
    static void ReportResourcesIn(IGameAnalyticsSystem& analytics, const std::shared_ptr<IResourceGroup>& resourceGroup,
                                  const std::string& source, const std::string& rewardSyntax, const AnyMap* data);
    static void ReportFreeTransactionComplete(IGameAnalyticsSystem& analytics, const std::string& resourceString, int64_t coins,
                                              int64_t coinsBeforeRounding, const std::string& sku, const std::string& purchaseSource,
                                              const AnyMap* extraProperties);
    // Five strings follow the two coin amounts, in the order sku, source, flow, reason, step. The
    // compiler cannot notice two of them swapped, so check the order at the call.
    static void ReportFreeTransactionFailed(IGameAnalyticsSystem& analytics, const std::string& resourceString, int64_t coins,
                                            int64_t coinsBeforeRounding, const std::string& sku, const std::string& purchaseSource,
                                            const std::string& purchaseFlow, const std::string& failReason, const std::string& failStep,
                                            const AnyMap* extraProperties);
    // The optional strings let a caller tell a value that does not exist from one that is empty.
    static void ReportSaveProgressResult(IGameAnalyticsSystem& analytics, SocialLoginType socialLoginType,
                                         SocialLoginResult socialLoginResult, SaveProgressFlowType saveProgressFlowType,
                                         const std::optional<std::string>& remotePlayerId, const std::optional<std::string>& errorMessage,
                                         const std::optional<std::string>& socialId, bool reportImmediate);
    // The map is a reference here and in the next function, so it is required: a caller with
    // nothing to add passes an empty AnyMap, not null.
    static void ReportAdVideoCollectTap(IGameAnalyticsSystem& analytics, const AnyMap& properties);
    static void ReportAdVideoImpressionData(IGameAnalyticsSystem& analytics, const AnyMap& properties);
};

}  // namespace quorvex
