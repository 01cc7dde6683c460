/*
 * Lets an event drive its modules through one interface: first their data, then start, end and
 * restart.
 */
#pragma once

#include "DataSource/SellX/Models/SellXModels.h"

namespace quorvex {

class ISellXEventModule {
public:
    virtual ~ISellXEventModule() = default;
    virtual void InitializeData(const SellX_Event& data) = 0;
    virtual void OnStart() = 0;
    virtual void OnEnd() = 0;
    virtual void OnRestart() = 0;
};

}  // namespace quorvex
