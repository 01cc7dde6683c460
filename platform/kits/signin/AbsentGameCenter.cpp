/*
 * Logs the call first, then answers through Done and leaves Error unused.
 */
#include "platform/kits/signin/AbsentGameCenter.h"

namespace platform {

void AbsentGameCenter::GCAuthenticate(Done done, Error) {
    _calls.push_back({"GCAuthenticate", {}});
    if (done) done(false, std::string(), false);
}

}  // namespace platform
