#pragma once

#include <cstdint>

#include "DataSource/IDataCollectionSource.h"

namespace quorvex {

// A source keyed by position.
template <class TVal>
using IDataSource = IDataCollectionSource<int32_t, TVal>;

}  // namespace quorvex
