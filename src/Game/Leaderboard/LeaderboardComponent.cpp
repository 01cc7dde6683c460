/*
 * Fills and animates one leaderboard row. Setup stores the player's values and the reward
 * configuration, then writes the labels, pictures, tier frame and flag from them. The highlight
 * and rank animations are started separately afterwards. Scene references may be unset or
 * destroyed, so each part is looked up when needed and skipped when it is absent, leaving the rest
 * of the row working.
 */
#include "Game/Leaderboard/LeaderboardComponent.h"

#include "platform/compat/Format.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/Waits.h"

#include "Constants/ForgetContexts.h"
#include "Utils/StringExtension.h"
#include "Utils/TaskExtensions.h"
#include "UI/ScreenReferences.h"

namespace quorvex {

using platform::ObjectRef;
using platform::Sprite;

namespace {

// A director that is unset or destroyed is skipped, so callers need no check of their own.
void Play(const ObjectRef<platform::PlayableDirector>& director) {
    if (auto* present = director.Get()) present->Play();
}

}  // namespace

// Millions are tested first, which leaves 1,000 to 999,999 for the last line. 999 gives "999",
// 12,900 gives "12.9K" and 2,340,000 gives "2.3M".
std::string LeaderboardComponent::FormatScore(int32_t score) {
    if (score > 999'999) return platform::Format("{0:F1}M", static_cast<float>(score) / 1'000'000.0f);
    if (score < 1'000) return std::to_string(score);
    return platform::Format("{0:F1}K", static_cast<float>(score) / 1'000.0f);
}

void LeaderboardComponent::Setup(int32_t rank, const std::optional<std::string>& username, int32_t score, int32_t avatarId,
                                 int32_t frameId, const std::string& playerId, const std::string& countryCode,
                                 const LeaderboardData& leaderboardData, const std::string& localizedScoreTitle) {
    // Stored before anything is drawn: GetRankFrameSprite below reads the tier counts from
    // _leaderboardData and would otherwise use those of the previous setup.
    _currentPlayerId = playerId;
    _currentRank = rank;
    _currentScore = score;
    _leaderboardData = leaderboardData;
    SetTextIfPresent(_playerPlaceNumber, "#" + std::to_string(rank));
    // Escaping is applied to the final text, because a label would read tags inside a name as
    // formatting.
    SetTextIfPresent(_playerName, StringExtension::EscapeRichText(username.value_or("Unknown")));
    SetTextIfPresent(_scoreNumber, FormatScore(score));
    SetTextIfPresent(_scoreTitle, localizedScoreTitle);
    const PlayerProfileConfiguration* config = _playerProfileConfig.Get();
    if (auto* icon = _playerIcon.Get()) {
        // Without a configuration the avatar keeps what it shows.
        if (config) {
            // A null picture is not assigned either, so the icon is never blanked here.
            if (ObjectRef<Sprite> picture = config->PictureOrDefault(avatarId); !picture.IsNull()) icon->sprite = picture;
        }
    }
    // The frame, unlike the avatar, is cleared when there is no configuration, so an earlier frame
    // does not stay on the row.
    if (auto* frame = _playerInfoFrameIcon.Get()) frame->sprite = config ? config->FrameOrDefault(frameId) : ObjectRef<Sprite>();
    if (auto* rowFrame = _leaderboardComponentFrame.Get()) rowFrame->sprite = GetRankFrameSprite(rank);
    SetupCountryFlag(countryCode);
    // Places up to 100 keep the reward anchor visible and 101 onwards hide it. It is set both
    // ways, so a second Setup can bring it back.
    if (auto* anchor = _resourceViewPosition.Get()) anchor->gameObject()->SetActive(rank < 101);
}

// The tier counts are sizes, not places, so they are added up into the last place of each tier.
// With counts of 3, 7 and 40, places up to 3 are gold, 4 to 10 silver, 11 to 50 bronze, and 51
// gets the default frame. The sums are 64-bit so that large counts do not overflow.
ObjectRef<Sprite> LeaderboardComponent::GetRankFrameSprite(int32_t rank) const {
    const int64_t tier1 = _leaderboardData.weeklyRewardTier1Count;
    const int64_t tier2 = tier1 + _leaderboardData.weeklyRewardTier2Count;
    const int64_t tier3 = tier2 + _leaderboardData.weeklyRewardTier3Count;
    if (rank <= tier1) return _goldFrameSprite;
    if (rank <= tier2) return _silverFrameSprite;
    if (rank <= tier3) return _bronzeFrameSprite;
    return _defaultFrameSprite;
}

void LeaderboardComponent::SetupCountryFlag(const std::string& countryCode) {
    if (_countryFlag.IsNull()) return;
    const PlayerProfileConfiguration* config = _playerProfileConfig.Get();
    // The lookup needs a code, a configuration and at least one flag. When the code or the flags
    // are missing the default flag is used; without a configuration the null sprite makes
    // SetFlagSprite hide the flag.
    if (!countryCode.empty() && config && !config->_countryFlags.empty()) SetFlagSprite(config->FlagOrDefault(countryCode));
    else SetFlagSprite(config ? config->_defaultFlag : ObjectRef<Sprite>());
}

// The flag object is shown only when there is both a sprite and an Image to hold it; otherwise it
// is hidden, so no blank or outdated flag remains.
void LeaderboardComponent::SetFlagSprite(const ObjectRef<Sprite>& sprite) {
    platform::GameObject* flag = _countryFlag.Get();
    if (!flag) return;
    auto* image = flag->GetComponent<platform::Image>();
    if (!sprite.IsNull() && image) {
        image->sprite = sprite;
        flag->SetActive(true);
        return;
    }
    flag->SetActive(false);
}

void LeaderboardComponent::SetAsCurrentPlayer(bool isCurrentPlayer) {
    platform::GameObject* highlight = _currentPlayerHighlight.Get();
    if (!highlight) return;
    highlight->SetActive(isCurrentPlayer);
    // Started without waiting, so the caller goes on while the delay runs. A row without a
    // highlight object has already returned and plays nothing.
    if (isCurrentPlayer && !_highlightAnimation.IsNull())
        TaskExtensions::ForgetQuietly(PlayHighlightAnimationWithDelay(), ForgetContexts::LeaderboardUpdate1);
}

platform::Task<> LeaderboardComponent::PlayHighlightAnimationWithDelay() {
    // The row may be destroyed while the delay runs: its destruction ends the wait.
    const ObjectRef<LeaderboardComponent> self = this;
    co_await platform::Delay(1.0, platform::DelayType::Scaled, DestroyToken());
    // The director is reached through the checked reference and not through this, which may no
    // longer be valid after the wait.
    if (auto* row = self.Get()) Play(row->_highlightAnimation);
}

void LeaderboardComponent::PlayRankAdvancementAnimation() { Play(_rankAdvancementAnimation); }
void LeaderboardComponent::PlayNeighborRankAnimation() { Play(_neighborRankAnimation); }

// Pairs each scene reference with its name. A new reference member needs an entry here too; the
// rank, score, id and configuration set by Setup are not listed.
void LeaderboardComponent::DescribeFields(platform::Fields<LeaderboardComponent>& fields) {
    using C = LeaderboardComponent;
    fields.Add("_playerPlaceNumber", &C::_playerPlaceNumber)
        .Add("_playerName", &C::_playerName)
        .Add("_scoreNumber", &C::_scoreNumber)
        .Add("_scoreTitle", &C::_scoreTitle)
        .Add("_playerIcon", &C::_playerIcon)
        .Add("_playerInfoFrameIcon", &C::_playerInfoFrameIcon)
        .Add("_leaderboardComponentFrame", &C::_leaderboardComponentFrame)
        .Add("_countryFlag", &C::_countryFlag)
        .Add("_resourceViewPosition", &C::_resourceViewPosition)
        .Add("_currentPlayerHighlight", &C::_currentPlayerHighlight)
        .Add("_highlightAnimation", &C::_highlightAnimation)
        .Add("_rankAdvancementAnimation", &C::_rankAdvancementAnimation)
        .Add("_neighborRankAnimation", &C::_neighborRankAnimation)
        .Add("_goldFrameSprite", &C::_goldFrameSprite)
        .Add("_silverFrameSprite", &C::_silverFrameSprite)
        .Add("_bronzeFrameSprite", &C::_bronzeFrameSprite)
        .Add("_defaultFrameSprite", &C::_defaultFrameSprite)
        .Add("_playerProfileConfig", &C::_playerProfileConfig);
}

PLATFORM_REGISTER_TYPE(LeaderboardComponent)

}  // namespace quorvex
