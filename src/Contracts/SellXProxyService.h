/*
 * Owns the quest-token chain and hands it out by reference, so providers and callers work on the
 * same chain.
 */
#pragma once

#include "Contracts/ISellXProxyService.h"

namespace quorvex {

class SellXProxyService : public ISellXProxyService {
public:
    QuestTokenTarget& GetQuestTokenTarget() override { return _getQuestTokenTarget; }

private:
    // References handed out stay valid only while this service lives.
    QuestTokenTarget _getQuestTokenTarget;
};

}  // namespace quorvex
