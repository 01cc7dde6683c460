// The lists of the leaderboard popup: who is shown, the rows with their rewards, the separators
// and the rank-advancement animations.
#include "Game/Leaderboard/GameStateLeaderboard.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/tasks/Waits.h"

#include "Contracts/IResourceView.h"
#include "Game/Leaderboard/ILeaderboardService.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Game/ResourceConverterSystem/IResourceConverterSystem.h"
#include "Resource/GearResourceGroup.h"
#include "Resource/GearResourceItem.h"
#include "Resource/SimpleResourceGroup.h"
#include "Resource/SimpleResourceItem.h"
#include "Resource/TriggerResourceItem.h"
#include "Rewards/ResourceParser/IResourceParserSystem.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

namespace {

// The current-player flag is a plain comparison of user ids, never of names, so two players
// sharing a name stay apart. BuildLines reads the flag back to learn whether the player already
// stands among the rewarded places.
LeaderboardDisplayEntry LineOf(const LeaderboardEntry& entry, const std::string& currentPlayerId) {
    return {entry.rank, entry.username, entry.totalScore, entry.avatarId, entry.frameId,
            entry.userId, entry.country,  entry.userId == currentPlayerId};
}

// The result points into the vector passed in, so it is valid only while that vector lives
// unchanged, and it is null when no entry has the id. BuildLines copies the entry out because one
// of the vectors it searches ends with its block.
const LeaderboardEntry* FindById(const std::vector<LeaderboardEntry>& entries, const std::string& userId) {
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const LeaderboardEntry& e) { return e.userId == userId; });
    return found == entries.end() ? nullptr : &*found;
}

// Null means the rank is not in the list, which is normal at the edges: the player in first place
// asks for rank 0, and the last fetched entry asks for one past the end.
const LeaderboardEntry* FindByRank(const std::vector<LeaderboardEntry>& entries, int32_t rank) {
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const LeaderboardEntry& e) { return e.rank == rank; });
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

// Tier counts are turned into cumulative upper bounds. With counts 3, 7 and 40 the bounds are 3,
// 10 and 50: rank 3 gets tier 1, rank 4 tier 2, rank 11 tier 3, and rank 51 the empty string, for
// which SpawnRewardForPlayer shows nothing. A tier with count 0 shares the bound before it and so
// matches no further rank. The sums are 64-bit so that large 32-bit counts cannot overflow.
std::string GameStateLeaderboard::GetRewardStringForRank(int32_t rank, const LeaderboardData& data) {
    const int64_t tier1 = data.weeklyRewardTier1Count;
    const int64_t tier2 = tier1 + data.weeklyRewardTier2Count;
    const int64_t tier3 = tier2 + data.weeklyRewardTier3Count;
    if (rank <= tier1) return data.weeklyRewardTier1;
    if (rank <= tier2) return data.weeklyRewardTier2;
    if (rank <= tier3) return data.weeklyRewardTier3;
    return {};
}

// All reads finish in BuildLines before the first row is created, so a read that fails or is
// cancelled leaves the rows on screen as they were. The country is passed empty because only the
// local tab uses it.
Task<> GameStateLeaderboard::LoadGlobalLeaderboardWithCurrentPlayer(int32_t maxRewardedPlayers, std::string currentPlayerId,
                                                                    CancellationToken token) {
    std::vector<LeaderboardDisplayEntry> lines =
        co_await BuildLines(LeaderboardType::Global, maxRewardedPlayers, currentPlayerId, {}, token);
    co_await DisplayLeaderboardWithRewards(std::move(lines), LeaderboardType::Global, maxRewardedPlayers, token);
}

Task<> GameStateLeaderboard::LoadLocalLeaderboardWithCurrentPlayer(int32_t maxRewardedPlayers, std::string currentPlayerId,
                                                                   std::string playerCountry, CancellationToken token) {
    std::vector<LeaderboardDisplayEntry> lines =
        co_await BuildLines(LeaderboardType::Local, maxRewardedPlayers, currentPlayerId, playerCountry, token);
    co_await DisplayLeaderboardWithRewards(std::move(lines), LeaderboardType::Local, maxRewardedPlayers, token);
}

// Not a coroutine: it hands back the service's own task. The reference parameters therefore need
// to live only until this call returns, since the service takes its strings by value. The 1 asks
// for one neighbour on either side.
Task<std::vector<LeaderboardEntry>> GameStateLeaderboard::AroundPlayer(LeaderboardType tab, const std::string& currentPlayerId,
                                                                       const std::string& playerCountry, int32_t rank,
                                                                       CancellationToken token) {
    if (tab == LeaderboardType::Global) return _deps.leaderboard->GetGlobalPlayersAroundPlayer(currentPlayerId, rank, 1, token);
    return _deps.leaderboard->GetLocalPlayersAroundPlayer(playerCountry, currentPlayerId, rank, 1, token);
}

// Produces the rewarded places first and, if the player is not among them, a separator followed by
// the player's surroundings. The strings are taken by value because they are used after
// suspensions, when a caller's temporaries could be gone.
Task<std::vector<LeaderboardDisplayEntry>> GameStateLeaderboard::BuildLines(LeaderboardType tab, int32_t maxRewardedPlayers,
                                                                            std::string currentPlayerId, std::string playerCountry,
                                                                            CancellationToken token) {
    // The 50 extra entries are not shown as places of their own. They let a player just below the
    // rewards be found without another read, and they supply neighbours for the fallback below.
    // With 100 rewarded places, 150 entries are requested and at most 100 become lines.
    const int32_t fetched = maxRewardedPlayers + 50;
    std::vector<LeaderboardEntry> all;
    if (tab == LeaderboardType::Global) all = co_await _deps.leaderboard->GetGlobalTopPlayers(fetched, token);
    else all = co_await _deps.leaderboard->GetLocalTopPlayers(playerCountry, fetched, token);
    std::vector<LeaderboardDisplayEntry> lines;
    bool playerInTop = false;
    // The clamp to zero comes before the cast because a negative count would turn into a huge
    // size_t and let the whole fetched list through.
    const size_t top = std::min(all.size(), static_cast<size_t>(std::max(0, maxRewardedPlayers)));
    for (size_t i = 0; i < top; ++i) {
        lines.push_back(LineOf(all[i], currentPlayerId));
        playerInTop = playerInTop || lines.back().isCurrentPlayer;
    }
    // A player already in the top needs no second section, and without an id there is nobody to
    // look for.
    if (playerInTop || currentPlayerId.empty()) co_return lines;

    const auto rankOf = [tab](const LeaderboardRanks& ranks) { return tab == LeaderboardType::Global ? ranks.first : ranks.second; };
    // The player's own section needs reads that can fail; the rewarded places are shown either way.
    try {
        std::optional<LeaderboardEntry> player;
        if (const LeaderboardEntry* found = FindById(all, currentPlayerId)) player = *found;
        // The player is below everything fetched, so the entry has to come from a rank lookup
        // followed by a read around that rank. A rank below 1 counts as unranked and leaves the
        // player unset, which ends in the rewarded places alone.
        if (!player) {
            const int32_t rank = rankOf(co_await _deps.leaderboard->GetPlayerRanks(currentPlayerId, token));
            if (rank >= 1) {
                const std::vector<LeaderboardEntry> around = co_await AroundPlayer(tab, currentPlayerId, playerCountry, rank, token);
                if (const LeaderboardEntry* found = FindById(around, currentPlayerId)) player = *found;
            }
        }
        if (!player) co_return lines;
        const int32_t rank = rankOf(co_await _deps.leaderboard->GetPlayerRanks(currentPlayerId, token));
        const std::vector<LeaderboardEntry> neighbourhood = co_await AroundPlayer(tab, currentPlayerId, playerCountry, rank, token);
        // The section is built apart from the lines and appended only when complete, so an
        // exception on the way cannot leave a lone separator or half a neighbourhood behind.
        std::vector<LeaderboardDisplayEntry> section{LeaderboardDisplayEntry::Separator()};
        if (!neighbourhood.empty()) {
            // Neighbours within the rewarded places are already listed above the separator and
            // would appear twice. With 100 rewarded places and the player at 101, the
            // neighbourhood 100, 101, 102 contributes only 101 and 102.
            for (const LeaderboardEntry& entry : neighbourhood)
                if (entry.rank > maxRewardedPlayers) section.push_back(LineOf(entry, currentPlayerId));
        } else {
            // With no neighbourhood from the service, the neighbours are picked from the entries
            // fetched at the start. Either can be null, and the same rank limit keeps a rewarded
            // place from being repeated.
            const LeaderboardEntry* above = FindByRank(all, player->rank - 1);
            const LeaderboardEntry* below = FindByRank(all, player->rank + 1);
            if (above && above->rank > maxRewardedPlayers) section.push_back(LineOf(*above, currentPlayerId));
            section.push_back(LineOf(*player, currentPlayerId));
            if (below && below->rank > maxRewardedPlayers) section.push_back(LineOf(*below, currentPlayerId));
        }
        lines.insert(lines.end(), section.begin(), section.end());
    } catch (const platform::OperationCanceledException&) {
        // Cancellation must reach the caller. Treated like a read error, it would let the load go
        // on and rebuild the rows of a popup that is closing.
        throw;
    } catch (const std::exception& error) {
        GameLogger::LogError("[GameStateLeaderboard] Error reading the players around the player: " + platform::MessageOf(error));
    }
    co_return lines;
}

// Creates and fills one row per line, then leaves order and separators to DisplayWithSeparators.
// Everything up to the frame wait runs without suspending, so the raw screen and row pointers hold
// until there.
Task<> GameStateLeaderboard::DisplayLeaderboardWithRewards(std::vector<LeaderboardDisplayEntry> lines, LeaderboardType tab,
                                                           int32_t maxRewardedPlayers, CancellationToken token) {
    LeaderboardScreen* screen = _leaderboardScreen.Get();
    if (!screen) co_return;
    const LeaderboardData data = Configuration();
    const std::string profileUserId = _deps.playerState->GetUserId();
    const std::string scoreTitle = Localize("LEADERBOARD.INFO_SCORE");
    std::vector<LeaderboardComponent*> rows;
    bool separatorListed = false;
    platform::ObjectRef<LeaderboardComponent> playerRow;
    for (const LeaderboardDisplayEntry& line : lines) {
        if (line.IsSeparator()) {
            // A separator line gets no row. Only its presence is remembered, and
            // DisplayWithSeparators works out the position from the ranks.
            separatorListed = true;
            continue;
        }
        const std::vector<LeaderboardComponent*> created = screen->CreateLeaderboardComponents(1);
        if (created.empty()) continue;
        LeaderboardComponent* row = created.front();
        rows.push_back(row);
        row->Setup(line.rank, line.username, line.totalScore, line.avatarId, line.frameId, line.userId, line.country, data, scoreTitle);
        const bool isPlayer = line.userId == profileUserId;
        row->SetAsCurrentPlayer(isPlayer);
        if (isPlayer) playerRow = row;
        // Rows of the player's own section lie beyond this limit and stay without a reward.
        if (line.rank <= maxRewardedPlayers) SpawnRewardForPlayer(row, GetRewardStringForRank(line.rank, data));
    }
    DisplayWithSeparators(tab, rows, separatorListed, maxRewardedPlayers);
    if (playerRow.IsNull()) co_return;
    // Scrolling waits one frame after the rows are placed. The screen or the row may be destroyed
    // meanwhile, so both are held as object references and resolved again afterwards. The count
    // passed on covers rows only, not separators.
    co_await platform::NextFrame(token);
    if (auto* live = _leaderboardScreen.Get()) live->ScrollToPlayer(tab, playerRow.Get(), static_cast<int32_t>(rows.size()));
}

// Fills the screen's entry list in display order and puts separators behind the rows that end a
// tier. With tier counts 3, 7 and 40 the golden one follows rank 3, the silver one rank 10 and the
// simple one rank 50. A separator appears only if a row with exactly that rank exists, so a short
// list may have none.
void GameStateLeaderboard::DisplayWithSeparators(LeaderboardType tab, const std::vector<LeaderboardComponent*>& rows,
                                                 bool separatorListed, int32_t maxRewardedPlayers) {
    LeaderboardScreen* screen = _leaderboardScreen.Get();
    const LeaderboardData data = Configuration();
    const int64_t gold = data.weeklyRewardTier1Count;
    const int64_t silver = gold + data.weeklyRewardTier2Count;
    screen->ClearAllEntries();
    const bool global = tab == LeaderboardType::Global;
    // This is a reference to the screen's own list, so what is added here is what
    // PlayRankAdvancementAnimations later walks through.
    LeaderboardScreen::Entries& entries = global ? screen->GetGlobalEntries() : screen->GetLocalEntries();
    platform::Transform* parent = global ? screen->GetGlobalParent() : screen->GetLocalParent();
    for (LeaderboardComponent* row : rows) {
        entries.emplace_back(row->gameObject());
        const auto place = [&](platform::GameObject* separator) {
            if (!separator) return;
            // One past the row's index puts the separator directly behind it and shifts the
            // following siblings down: a row at index 9 gets its separator at index 10.
            separator->transform()->SetSiblingIndex(row->transform()->GetSiblingIndex() + 1);
            entries.emplace_back(separator);
            separator->SetActive(true);
        };
        const int32_t rank = row->GetRank();
        if (rank == gold) place(screen->CreateGoldenSeparator(parent));
        if (rank == silver) place(screen->CreateSilverSeparator(parent));
        // The simple separator divides the rewarded places from the player's section, so it is
        // needed only when BuildLines added such a section.
        if (rank == maxRewardedPlayers && separatorListed) place(screen->CreateSimpleSeparator(parent));
    }
    screen->ResetScrollPosition(tab);
}

// Parses the reward text and presents each item in a group of its own, whose type has to match the
// item's. An empty text, a missing parent or an item of another kind simply yields no view.
void GameStateLeaderboard::SpawnRewardForPlayer(LeaderboardComponent* row, const std::string& reward) {
    if (reward.empty() || !row) return;
    std::shared_ptr<IResourceGroup> group = _deps.resourceParser->Parse(reward);
    if (_deps.resourceConverter) group = _deps.resourceConverter->ConvertAndSquash(group);
    platform::Transform* parent = row->GetRewardParent();
    if (!group || !parent) return;
    for (const std::shared_ptr<IResourceItem>& item : group->Items()) {
        std::shared_ptr<IResourceGroup> single;
        // Trigger items are tested first, so they are skipped even if they would also pass one of
        // the casts below.
        if (std::dynamic_pointer_cast<TriggerResourceItem>(item)) continue;
        if (std::dynamic_pointer_cast<SimpleResourceItem>(item)) single = std::make_shared<SimpleResourceGroup>();
        else if (std::dynamic_pointer_cast<GearResourceItem>(item)) single = std::make_shared<GearResourceGroup>();
        if (!single) continue;
        single->SetItems({item});
        PresentResourceImmediate(parent, std::move(single));
    }
}

// Without a present handler the result is empty. Otherwise the views come back from the same call,
// with no waiting, and their content is switched on here; null views in the answer are tolerated.
std::vector<std::shared_ptr<IResourceView>> GameStateLeaderboard::PresentResourceImmediate(platform::Transform* parent,
                                                                                        std::shared_ptr<IResourceGroup> group) {
    if (!_deps.present) return {};
    ResourcePresentRequest request;
    request.resourceGroup = std::move(group);
    request.parent = platform::ObjectRef<platform::Transform>(parent);
    request.resourceViewStyle = ResourceStyle::ChaptersScreen;
    request.resourcePresentationType = ResourcePresentationType::TwoD;
    request.shouldEnableText = true;
    request.withPrefix = false;
    std::vector<std::shared_ptr<IResourceView>> views = _deps.present->Invoke(request).resourceViewObjects;
    for (const auto& view : views)
        if (view) view->ToggleContentVisibility(true);
    return views;
}

// Runs after the list has been displayed, since it finds its rows through the screen's entries.
// The screen is looked up only after the half-second delay because it may vanish during it; from
// then on nothing suspends, so the raw row pointers remain usable.
Task<> GameStateLeaderboard::PlayRankAdvancementAnimations(int32_t currentRank, int32_t maxRewardedPlayers, std::string currentPlayerId,
                                                           CancellationToken token) {
    co_await platform::Delay(0.5, token);
    LeaderboardScreen* screen = _leaderboardScreen.Get();
    if (!screen) co_return;
    const LeaderboardScreen::Entries& entries =
        screen->CurrentTab() == LeaderboardType::Global ? screen->GetGlobalEntries() : screen->GetLocalEntries();
    LeaderboardComponent* playerRow = nullptr;
    std::vector<LeaderboardComponent*> neighbours;
    for (const auto& entry : entries) {
        platform::GameObject* object = entry.Get();
        // The entries also hold separators, which have no row component, and objects that may be
        // gone; both are passed over.
        LeaderboardComponent* row = object ? object->GetComponent<LeaderboardComponent>() : nullptr;
        if (!row) continue;
        if (row->GetPlayerId() == currentPlayerId) playerRow = row;
        else if (row->GetRank() == currentRank - 1 || row->GetRank() == currentRank + 1) neighbours.push_back(row);
    }
    if (playerRow) playerRow->PlayRankAdvancementAnimation();
    // Neighbours are animated only when the player is outside the rewarded places. With 100
    // rewarded places, rank 120 also animates the rows at 119 and 121, while rank 95 animates the
    // player's row alone.
    if (currentRank <= maxRewardedPlayers) co_return;
    for (LeaderboardComponent* neighbour : neighbours) neighbour->PlayNeighborRankAnimation();
}

}  // namespace quorvex
