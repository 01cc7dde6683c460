/*
 * Declares a parser that works through one token queue from front to back and hands out the result
 * as shared pointers. The private helpers receive that same queue by reference, so what one of
 * them removes is gone for the next, and their order of calls has to follow the grammar. Most
 * helpers are static and see only their arguments. The ones that are not static, such as those for
 * dynamic resources and conversions, can also reach the tokenizer and the nesting counter kept on
 * the instance.
 */
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "Data/Resources/IResourceItem.h"
#include "Data/ResourceType.h"
#include "Resource/SimpleResourceGroup.h"
#include "Resource/Parsing/IResourceStringParser.h"
#include "Resource/Parsing/ParserState.h"
#include "Resource/Parsing/ResourceStringTokenizer.h"

namespace quorvex {

// Builds the tree of groups and items of a reward, price or cost text. Random amounts leave as
// ranges with their weight keys; drawing them is the caller's business.
class ResourceStringParser final : public IResourceStringParser {
public:
    // Dynamic definitions inside conversion lists may nest this deep and no deeper.
    static constexpr int32_t MaxConversionDepth = 32;

    std::shared_ptr<IResourceGroup> Parse(std::string_view resources) override;

private:
    // Holds the numbers of one random entry. All three start at zero and the text starts empty, so
    // a field that is never filled reads as zero or empty and not as garbage.
    struct RandomTriple {
        int32_t min = 0;
        int32_t max = 0;
        int32_t weight = 0;
        std::string weightText;
    };

    static Token PopValidateToken(TokenQueue& tokenStream, ParserState parserState);
    // Takes the queue as const, so it can look ahead without consuming; the token is still there
    // for whichever helper pops it.
    static bool ValidateNextToken(const TokenQueue& tokenStream, ParserState parserState);
    static void ValidateToken(const Token& token, std::span<const TokenType> validTokens);
    static bool StartParseResourceWithConversion(TokenQueue& tokens);
    static void EndParseResourceWithConversion(TokenQueue& tokens);

    std::shared_ptr<SimpleResourceGroup> ParseResource(TokenQueue& tokens, bool isFromDynamic);
    void ParseDefinition(TokenQueue& tokens, SimpleResourceGroup& group);
    static std::shared_ptr<IResourceItem> ParseBasicResource(TokenQueue& tokens, ResourceType resourceType);
    // The value token arrives separately from the queue, and the amount goes into an item the
    // caller has already created.
    static bool ParseAmountOrRange(TokenQueue& tokens, IResourceItem& resourceItem, const Token& valueToken);
    static std::shared_ptr<IResourceItem> ParseGearDuplicatesWithRarity(TokenQueue& tokens);
    static std::shared_ptr<IResourceGroup> ParseGear(TokenQueue& tokens);
    static std::shared_ptr<IResourceGroup> ParseGearWeight(TokenQueue& tokens);
    static std::shared_ptr<IResourceGroup> ParseAllowance(TokenQueue& tokens);
    static std::shared_ptr<SimpleResourceGroup> ParseAllowanceResources(TokenQueue& tokens);
    static std::shared_ptr<IResourceItem> ParseAllowanceResource(TokenQueue& tokens, ResourceType resourceType);
    std::shared_ptr<IResourceGroup> ParseDynamicResource(TokenQueue& tokens);
    std::shared_ptr<IResourceGroup> ParseDynamicResourceGroup(TokenQueue& tokens);
    static std::shared_ptr<IResourceItem> ParseDynamicResourceItem(TokenQueue& tokens);
    void HandleConversion(TokenQueue& tokens, ResourceGroupList& groups);
    static std::shared_ptr<IResourceGroup> ParseRandomGroup(TokenQueue& tokens);
    static RandomTriple ParseRandom(TokenQueue& tokens2, bool endsWithComma);
    static std::shared_ptr<IResourceItem> CreateNewResource(int32_t minRangeNew, int32_t maxRangeNew, int32_t weightNew,
                                                            const std::string& name, const std::string& key,
                                                            std::shared_ptr<IResourceItem> conversion);
    static std::shared_ptr<IResourceItem> ParseTrigger(TokenQueue& tokens);

    // Lives on the instance and is not passed down the calls, so a value left behind by one text
    // would carry over into the next Parse on the same parser.
    int32_t _conversionDepth = 0;
    ResourceStringTokenizer _tokenizer;
};

}  // namespace quorvex
