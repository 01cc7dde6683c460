#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/render/Sprite.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/Task.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Image.h"

#include "Data/PlayerRecords/PlayerProfileConfiguration.h"
#include "Data/RemoteX/LeaderboardData.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// One row of the leaderboard popup: place, name, score, avatar in its frame, country flag, the
// frame of the place's reward tier and where the state puts the row's reward. Names and
// countries come from other players' records and are shown as plain text.
class LeaderboardComponent : public platform::Component {
public:
    LeaderboardComponent() = default;
    LeaderboardComponent(const LeaderboardComponent& other) = default;

    platform::ObjectRef<platform::TextLabel> _playerPlaceNumber;
    platform::ObjectRef<platform::TextLabel> _playerName;
    platform::ObjectRef<platform::TextLabel> _scoreNumber;
    platform::ObjectRef<platform::TextLabel> _scoreTitle;
    platform::ObjectRef<platform::Image> _playerIcon;
    platform::ObjectRef<platform::Image> _playerInfoFrameIcon;
    platform::ObjectRef<platform::Image> _leaderboardComponentFrame;
    platform::ObjectRef<platform::GameObject> _countryFlag;
    platform::ObjectRef<platform::Transform> _resourceViewPosition;
    platform::ObjectRef<platform::GameObject> _currentPlayerHighlight;
    platform::ObjectRef<platform::PlayableDirector> _highlightAnimation;
    platform::ObjectRef<platform::PlayableDirector> _rankAdvancementAnimation;
    platform::ObjectRef<platform::PlayableDirector> _neighborRankAnimation;
    platform::ObjectRef<platform::Sprite> _goldFrameSprite;
    platform::ObjectRef<platform::Sprite> _silverFrameSprite;
    platform::ObjectRef<platform::Sprite> _bronzeFrameSprite;
    platform::ObjectRef<platform::Sprite> _defaultFrameSprite;
    platform::ObjectRef<PlayerProfileConfiguration> _playerProfileConfig;

    // A missing name shows "Unknown"; an empty one stays empty.
    void Setup(int32_t rank, const std::optional<std::string>& username, int32_t score, int32_t avatarId, int32_t frameId,
               const std::string& playerId, const std::string& countryCode, const LeaderboardData& leaderboardData,
               const std::string& localizedScoreTitle);

    int32_t GetRank() const { return _currentRank; }
    int32_t GetScore() const { return _currentScore; }
    const std::string& GetPlayerId() const { return _currentPlayerId; }
    platform::Transform* GetRewardParent() const { return _resourceViewPosition.Get(); }
    platform::ObjectRef<platform::Sprite> GetRankFrameSprite(int32_t rank) const;

    void SetAsCurrentPlayer(bool isCurrentPlayer);
    platform::Task<> PlayHighlightAnimationWithDelay();
    void PlayRankAdvancementAnimation();
    void PlayNeighborRankAnimation();

    // Up to 999 plainly, then thousands and millions with one decimal: 1,250 is "1.3K".
    static std::string FormatScore(int32_t score);

    static void DescribeFields(platform::Fields<LeaderboardComponent>& fields);

private:
    void SetupCountryFlag(const std::string& countryCode);
    void SetFlagSprite(const platform::ObjectRef<platform::Sprite>& sprite);

    int32_t _currentRank = 0;
    int32_t _currentScore = 0;
    std::string _currentPlayerId;
    LeaderboardData _leaderboardData;
};

}  // namespace quorvex
