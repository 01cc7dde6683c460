#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/messaging/IRequestHandler.h"

#include "Game/ResourceConverterSystem/IResourceConverterSystem.h"
#include "Game/ResourceConverterSystem/ResourceAllowanceConfiguration.h"
#include "Game/ResourceConverterSystem/ResourceRoundingConfiguration.h"
#include "Messages/Resource/Conversion.h"
#include "Messages/Resource/Formatting.h"

namespace quorvex {

// Keeps no state: every answer reads the tables and the chapter selected at that moment.
class ResourceConverterSystem final
    : public IResourceConverterSystem,
      public platform::IRequestHandler<AllowanceConvertRequest, AllowanceConvertResponse>,
      public platform::IRequestHandler<ResourceSquashConvertRequest, ResourceSquashConvertResponse>,
      public platform::IRequestHandler<AllowanceRandomRangeConvertRequest, AllowanceRandomRangeConvertResponse>,
      public platform::IRequestHandler<RevertToAllowanceRequest, RevertToAllowanceResponse> {
public:
    using FormatHandler = platform::IRequestHandler<ResourceFormatRequest, ResourceFormatResponse>;

    static constexpr const char* DEFAULT_ALLOWANCE = "default";

    // The chapter is the zero-based index selected in the hub. Without a formatter the range
    // bounds read as plain digits.
    ResourceConverterSystem(std::shared_ptr<const ResourceAllowanceConfiguration> converterConfig,
                            std::shared_ptr<const ResourceRoundingConfiguration> roundingConfig,
                            std::function<int32_t()> currentSelectedChapter, std::shared_ptr<FormatHandler> resourceFormattingHandler);

    AllowanceConvertResponse ConvertAllowance(const std::shared_ptr<IResourceItem>& item,
                                              const std::shared_ptr<IResourceGroup>& resourceGroup) override;
    AllowanceConvertResponse ConvertAllowance(const std::string& allowanceName, ResourceType resourceType,
                                              const platform::Decimal& allowanceAmount) override;
    std::shared_ptr<IResourceGroup> ConvertAndSquash(const std::shared_ptr<IResourceGroup>& group) override;
    std::shared_ptr<IResourceGroup> Squash(const std::shared_ptr<IResourceGroup>& group) override;
    // The last entry of that name and type whose chapter is at most the selected one; before the
    // first such chapter, the first entry of that name and type.
    int64_t GetAllowanceValue(const std::string& allowanceName, ResourceType resourceType) override;
    // An allowance value of 0 raises the missing-allowance error rather than divide by it.
    platform::Decimal RevertToAllowance(const std::string& allowanceName, ResourceType resourceType, int64_t amount) override;
    std::shared_ptr<IResourceGroup> CombineResourceGroups(std::span<const std::shared_ptr<IResourceGroup>> resourceGroups) override;
    AllowanceRandomRangeConvertResponse ConvertAllowanceRandomRange(const std::shared_ptr<IResourceItem>& resourceItem,
                                                                    const std::shared_ptr<IResourceGroup>& resourceGroup, int64_t min,
                                                                    int64_t max, ResourceFormatType formatType) override;

    AllowanceConvertResponse Invoke(const AllowanceConvertRequest& request) override;
    ResourceSquashConvertResponse Invoke(const ResourceSquashConvertRequest& request) override;
    AllowanceRandomRangeConvertResponse Invoke(const AllowanceRandomRangeConvertRequest& request) override;
    // The item's own amount is reverted; the request's amount is not read.
    RevertToAllowanceResponse Invoke(const RevertToAllowanceRequest& request) override;

private:
    static std::optional<std::string> GroupAllowanceName(const IResourceItem& item, const IResourceGroup* group);
    [[noreturn]] void ThrowMissingAllowance(int32_t chapter) const;
    int64_t RoundingStep(const std::string& allowanceName, int64_t raw) const;
    std::shared_ptr<IResourceGroup> SquashGroup(const std::shared_ptr<IResourceGroup>& group, bool convert);
    std::string Format(int64_t amount, ResourceFormatType formatType);

    std::shared_ptr<const ResourceAllowanceConfiguration> _converterConfig;
    std::shared_ptr<const ResourceRoundingConfiguration> _roundingConfig;
    std::function<int32_t()> _currentSelectedChapter;
    std::shared_ptr<FormatHandler> _resourceFormattingHandler;
};

}  // namespace quorvex
