#include "Data/Purchases/PurchaseStatusCode.h"

namespace quorvex {

std::string ToString(PurchaseStatusCode code) {
    switch (code) {
        case PurchaseStatusCode::Success: return "Success";
        case PurchaseStatusCode::Failed: return "Failed";
    }
    return std::to_string(static_cast<int32_t>(code));
}

}  // namespace quorvex
