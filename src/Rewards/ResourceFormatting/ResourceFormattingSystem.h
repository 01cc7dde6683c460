#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/di/ContainerBuilder.h"
#include "platform/messaging/IRequestHandler.h"

#include "Messages/App/Localization.h"
#include "Messages/Resource/Formatting.h"
#include "Rewards/ResourceFormatting/IResourceFormattingSystem.h"

namespace quorvex {

// Formats amounts in four styles. It keeps nothing: every call fetches the texts it needs, so a
// language change shows in the next call.
class ResourceFormattingSystem final
    : public IResourceFormattingSystem,
      public platform::IRequestHandler<ResourceFormatRequest, ResourceFormatResponse>,
      public platform::IRequestHandler<ResourceRangeFormatRequest, ResourceRangeFormatResponse> {
public:
    using LocalizationHandler = platform::IRequestHandler<LocalizedBatchRequest, LocalizedBatchResponse>;

    static void Register(platform::ContainerBuilder& builder);

    explicit ResourceFormattingSystem(std::shared_ptr<LocalizationHandler> localizationHandler)
        : _localizationHandler(std::move(localizationHandler)) {}

    std::string Format(ResourceType type, int64_t value, bool withPrefix, ResourceFormatType formatType) override;
    ResourceFormatResponse Invoke(const ResourceFormatRequest& request) override;
    ResourceRangeFormatResponse Invoke(const ResourceRangeFormatRequest& request) override;

private:
    struct Contraction {
        std::string suffix;
        int64_t divider = 1;
        int32_t decimals = 0;
    };

    std::pair<std::string, std::string> FormatWithContraction(int64_t amount, ResourceFormatType formatType);
    std::pair<std::string, std::string> FormatWithoutContraction(int64_t amount);
    Contraction GetSuffixDividerDecimal(int64_t amount, ResourceFormatType formatType);
    static std::string GetPrefixForResource(ResourceType type);
    // The texts of the keys, in their order; a key the answer leaves out reads as the empty text.
    std::vector<std::string> Texts(std::vector<std::string> keys);

    std::shared_ptr<LocalizationHandler> _localizationHandler;
};

}  // namespace quorvex
