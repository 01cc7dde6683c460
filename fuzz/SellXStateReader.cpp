// The live-ops records are JSON text of the profile, which may be damaged or come with a cloud
// save: any text must read or fail as a whole with FormatException, a record that does not read
// is left out alone, and what reads must write back to text that reads to the same records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Exceptions.h"

#include "DataSource/SellX/SellXStateSerializer.h"

using namespace quorvex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> leftOut;
    ISellXStateSystem::CampaignStates records;
    try {
        records = SellXStateSerializer::Read(text, &leftOut);
    } catch (const platform::FormatException&) {
        return 0;
    }
    const std::string written = SellXStateSerializer::Write(records);
    std::vector<std::string> again;
    if (SellXStateSerializer::Write(SellXStateSerializer::Read(written, &again)) != written || !again.empty()) std::abort();
    return 0;
}
