#pragma once

#include "Game/TimeSystem/TimeSystem.h"
#include "platform/di/ContainerBuilder.h"

namespace quorvex {

// Registers in one scope, each as a single instance: the time system, the profile store, the
// player-state system under all its interfaces with every family of player-state requests, and
// the inventory with its currency requests. The scope or a parent provides the brokers of the
// messages they publish and subscribe to (PlayerStateChangedMessage, AppLifetimeEventMessage,
// TutorialStepCompleteMessage, QuestTrackingMessage, ChapterScoreUpdatedMessage,
// CurrencyChangedMessage, PlayerWalletAddedMessage, PlayerStateResourcesUpdatedMessage) and the
// localisation and id handlers; a registered chapter data source bounds the playable chapters.
void RegisterPlayerState(platform::ContainerBuilder& builder, TimeSystemSettings timeSettings = {});

}  // namespace quorvex
