#pragma once

namespace quorvex {

// Scene components of the level that the interfaces hand around by handle; each is defined with
// the system that owns it.
class PlayerView;
class PlayerCollectingView;
class BakedDropComponent;
class QuorvexDamageFlyTextController;
class QuorvexPickupFlyTextController;
class TrialsConfiguration;

}  // namespace quorvex
