/*
 * Turns a resource text into a tree of groups by recursive descent over a queue of tokens. Parse
 * fills the queue, ParseResource loops over definitions joined by a plus, and ParseDefinition
 * chooses a method by the leading word. Tokens are taken from the front, in general through
 * PopValidateToken, which asks TokensByStateMap what the position allows; ValidateNextToken only
 * looks ahead where a part is optional. Plain amounts and triggers become items of the current
 * group, while gear, allowances, dynamic and random definitions become child groups. Text that
 * breaks a checked rule throws, so the caller gets no partial tree.
 */
#include "Resource/Parsing/ResourceStringParser.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/compat/Decimal.h"
#include "platform/compat/Parse.h"
#include "platform/core/EnumNames.h"
#include "Resource/AllowanceResourceGroup.h"
#include "Resource/AllowanceResourceItem.h"
#include "Resource/DynamicResourceGroup.h"
#include "Resource/DynamicResourceItem.h"
#include "Resource/GearResourceGroup.h"
#include "Resource/GearResourceItem.h"
#include "Resource/RandomGroupResourceItem.h"
#include "Resource/RandomResourceGroup.h"
#include "Resource/SimpleResourceItem.h"
#include "Resource/TriggerResourceItem.h"
#include "Resource/Parsing/ResourcesLanguage.h"

namespace quorvex {

namespace {

constexpr std::string_view kPrefix = "[ResourceStringParser] ";

using T = TokenType;
// These arrays live at namespace scope because TokensByStateMap returns spans onto them, which
// must stay valid after it returns.
constexpr std::array kStartNewResource = {T::Resource, T::Trigger};
constexpr std::array kPlus = {T::Plus};
constexpr std::array kBar = {T::Bar};
constexpr std::array kComma = {T::Comma};
constexpr std::array kParenthesesOpen = {T::ParenthesesOpen};
constexpr std::array kParenthesesClosed = {T::ParenthesesClosed};
constexpr std::array kSquareBracketOpen = {T::SquareBracketOpen};
constexpr std::array kSquareBracketClosed = {T::SquareBracketClosed};
constexpr std::array kColon = {T::Colon};
// String is allowed beside Integer so that the random function word can stand where an amount is
// expected; other words are turned down later, when the amount is parsed.
constexpr std::array kIntegerOrString = {T::Integer, T::String};
constexpr std::array kString = {T::String};
constexpr std::array kNumberOrString = {T::Decimal, T::Integer, T::String};
constexpr std::array kInteger = {T::Integer};

// The token types each state takes, in the order the error messages list them.
std::span<const TokenType> TokensByStateMap(ParserState state) {
    switch (state) {
        case ParserState::StartNewResource: return kStartNewResource;
        case ParserState::GetConnectedResource: return kPlus;
        case ParserState::Alternative: return kBar;
        case ParserState::Comma: return kComma;
        case ParserState::OpenGroup: return kParenthesesOpen;
        case ParserState::CloseGroup: return kParenthesesClosed;
        case ParserState::OpenConversionGroup: return kSquareBracketOpen;
        case ParserState::CloseConversionGroup: return kSquareBracketClosed;
        case ParserState::Separator: return kColon;
        case ParserState::SimpleResourceValue: return kIntegerOrString;
        case ParserState::AllowanceResourceValue: return kNumberOrString;
        case ParserState::DynamicResourceValue: return kInteger;
        case ParserState::RandomFunctionSeparator: return kComma;
        case ParserState::ResourceIdentifier:
        case ParserState::AllowanceIdentifier:
        case ParserState::DynamicResourceIdentifier:
        case ParserState::TriggerIdentifier:
        case ParserState::GearRarity:
        case ParserState::GearAssetId:
        case ParserState::GearElementType:
        case ParserState::GearWeightName:
        case ParserState::GearDuplicatesRarity: return kString;
    }
    // Reached only for a value that is no enumerator; the empty span then matches no token.
    return {};
}

// The words that name a resource kind; random-group entries may use any of them.
constexpr auto kResourceWords = platform::MakeEnumNames<ResourceType>({
    {ResourceType::Coins, "coins"}, {ResourceType::Trigger, "trigger"}, {ResourceType::Energy, "energy"},
    {ResourceType::Dynamic, "dynamic"}, {ResourceType::GearDuplicates, "gearduplicates"}, {ResourceType::Gems, "gems"},
    {ResourceType::Remnant, "remnant"}, {ResourceType::ReviveTokens, "revivetokens"},
    {ResourceType::QuestToken, "questtokens"}, {ResourceType::Experience, "experience"},
    {ResourceType::SilverKeycard, "silverkeycard"}, {ResourceType::GoldenKeycard, "goldenkeycard"}
});

// The separator goes before each name but the first, so a single type stands alone and two have
// one bar between them.
std::string JoinTypeNames(std::span<const TokenType> types) {
    std::string text;
    for (size_t i = 0; i < types.size(); ++i) {
        if (i > 0) text += " | ";
        text += ToString(types[i]);
    }
    return text;
}

// The limit is the same on both sides of zero. A false result means the amount must not be used,
// as it may hold a number beyond the limit.
bool ParseBoundedAmount(std::string_view text, int64_t& amount) {
    return platform::Parse::TryInt64(text, amount) && amount >= -ResourcesLanguage::MAX_AMOUNT && amount <= ResourcesLanguage::MAX_AMOUNT;
}

// Marked as not returning, so a branch that ends in this call needs no return value.
[[noreturn]] void Fail(std::string_view message, std::string_view detail = {}) {
    std::string text(kPrefix);
    text += message;
    text += detail;
    throw platform::ArgumentException(std::move(text));
}

// The random-group bounds take plain digits with an optional sign and nothing around them.
bool TryParseNeutralInt32(std::string_view text, int32_t& value) {
    // Codes 9 to 13 are tab, line feed, vertical tab, form feed and carriage return, so a \"5\"
    // followed by a tab is refused before the number is parsed.
    if (text.empty() || text.front() == ' ' || (text.front() >= '\t' && text.front() <= '\r') || text.back() == ' ' ||
        (text.back() >= '\t' && text.back() <= '\r')) {
        return false;
    }
    return platform::Parse::TryInt32(text, value);
}

std::shared_ptr<SimpleResourceGroup> NewGroup() { return std::make_shared<SimpleResourceGroup>(); }

// Wraps the item in a group of its own, since ParseDefinition files gear under the child groups.
std::shared_ptr<IResourceGroup> NewGearGroup(std::shared_ptr<GearResourceItem> item) {
    auto group = std::make_shared<GearResourceGroup>();
    group->SetItems({std::move(item)});
    return group;
}

}  // namespace

std::shared_ptr<IResourceGroup> ResourceStringParser::Parse(std::string_view resources) {
    TokenQueue tokens = _tokenizer.GetTokens(resources);
    // The depth counter is a member shared by the nested calls, so it starts from zero for each
    // text, and one parser must not work on two texts at once.
    _conversionDepth = 0;
    // With false, only the end of the text ends the list: in \"coins:5]\" the bracket is refused
    // where a plus is expected.
    return ParseResource(tokens, false);
}

// Takes the front token off before checking it, which loses nothing because a mismatch throws and
// ends the parse. The end of the text is reported separately, as there is no token or position to
// show.
Token ResourceStringParser::PopValidateToken(TokenQueue& tokenStream, ParserState parserState) {
    const auto validTokens = TokensByStateMap(parserState);
    if (tokenStream.empty()) {
        std::string expected = "`";
        expected += JoinTypeNames(validTokens);
        expected += '`';
        Fail("Unexpected end of stream, expected: ", expected);
    }
    // The token is moved out first, since removing the front destroys the element it came from.
    Token token = std::move(tokenStream.front());
    tokenStream.pop_front();
    ValidateToken(token, validTokens);
    return token;
}

// Looks without taking and without throwing; an empty queue simply gives false. Callers use it to
// choose between forms and must still take the token themselves.
bool ResourceStringParser::ValidateNextToken(const TokenQueue& tokenStream, ParserState parserState) {
    if (tokenStream.empty()) return false;
    const auto validTokens = TokensByStateMap(parserState);
    return std::find(validTokens.begin(), validTokens.end(), tokenStream.front().Type) != validTokens.end();
}

// Throws with the token's type, text and start position, followed by the types that would have
// been accepted.
void ResourceStringParser::ValidateToken(const Token& token, std::span<const TokenType> validTokens) {
    if (std::find(validTokens.begin(), validTokens.end(), token.Type) != validTokens.end()) return;
    std::string text = "Unexpected token ";
    text += ToString(token.Type);
    text += " (";
    text += token.Value;
    text += ") at ";
    text += std::to_string(token.startIndex);
    text += ", expected: `";
    text += JoinTypeNames(validTokens);
    text += '`';
    Fail(text);
}

// Takes an opening square bracket if one is next and otherwise leaves the queue alone.
bool ResourceStringParser::StartParseResourceWithConversion(TokenQueue& tokens) {
    if (!ValidateNextToken(tokens, ParserState::OpenConversionGroup)) return false;
    tokens.pop_front();
    return true;
}

// Unlike the opening bracket, the closing one is required here: any other token, or the end of the
// text, throws.
void ResourceStringParser::EndParseResourceWithConversion(TokenQueue& tokens) {
    PopValidateToken(tokens, ParserState::CloseConversionGroup);
}

// Reads definitions until the text ends, or, for a conversion, until its closing bracket. For
// example \"coins:5+gems:3\" gives one group with two items, and the plus is what sends the loop
// round again.
std::shared_ptr<SimpleResourceGroup> ResourceStringParser::ParseResource(TokenQueue& tokens, bool isFromDynamic) {
    auto group = NewGroup();
    while (true) {
        // Catches both an empty text and one that ends in a plus.
        if (tokens.empty()) Fail("Unexpected end of string, expecting new resource definition.");
        StartParseResourceWithConversion(tokens);
        ParseDefinition(tokens, *group);
        if (tokens.empty()) return group;
        // The bracket is left in the queue, because ParseDynamicResource takes it once the
        // conversion is complete.
        if (isFromDynamic && ValidateNextToken(tokens, ParserState::CloseConversionGroup)) return group;
        PopValidateToken(tokens, ParserState::GetConnectedResource);
    }
}

// Adds exactly one entry to the group or throws. Items and child groups are separate lists, so the
// written order is kept within each list but not between them.
void ResourceStringParser::ParseDefinition(TokenQueue& tokens, SimpleResourceGroup& group) {
    const Token token = PopValidateToken(tokens, ParserState::StartNewResource);
    if (token.Type == TokenType::Trigger) {
        group.Items().push_back(ParseTrigger(tokens));
        return;
    }
    const std::string_view word = token.Value;
    using L = ResourcesLanguage;
    if (word == L::GEAR_DUPLICATE) {
        // The same word has two forms, and the next token decides: an opening parenthesis means a
        // rarity and an amount, anything else is read as the plain form with a colon.
        if (ValidateNextToken(tokens, ParserState::OpenGroup)) group.Items().push_back(ParseGearDuplicatesWithRarity(tokens));
        else group.Items().push_back(ParseBasicResource(tokens, ResourceType::GearDuplicates));
    } else if (word == L::GEAR) {
        group.ChildGroups().push_back(ParseGear(tokens));
    } else if (word == L::GEAR_WEIGHT) {
        group.ChildGroups().push_back(ParseGearWeight(tokens));
    } else if (word == L::ALLOWANCE) {
        group.ChildGroups().push_back(ParseAllowance(tokens));
    } else if (word == L::DYNAMIC) {
        group.ChildGroups().push_back(ParseDynamicResource(tokens));
    } else if (word == L::RANDOM_GROUP_FUNCTION) {
        group.ChildGroups().push_back(ParseRandomGroup(tokens));
    } else {
        // A word outside the table counts as coins here, whereas CreateNewResource throws for one
        // inside a random group.
        group.Items().push_back(ParseBasicResource(tokens, kResourceWords.Parse(word).value_or(ResourceType::Coins)));
    }
}

std::shared_ptr<IResourceItem> ResourceStringParser::ParseBasicResource(TokenQueue& tokens, ResourceType resourceType) {
    auto item = std::make_shared<SimpleResourceItem>();
    item->SetResourceType(resourceType);
    PopValidateToken(tokens, ParserState::Separator);
    // A string passes this check too; ParseAmountOrRange then accepts it only if it is the random
    // function word or reads as a number.
    const Token value = PopValidateToken(tokens, ParserState::SimpleResourceValue);
    if (!ParseAmountOrRange(tokens, *item, value)) Fail("Failed parsing ", value.Value);
    return item;
}

// Fills the item from a value token the caller has already taken. A number such as 250 sets the
// amount, while the random function word makes it read on for minimum, maximum and weight: 10, 20
// and a weight set the range 10 to 20 and leave the amount alone. On false the queue may be
// part-way through the range, so callers must give up, as they all do by calling Fail.
bool ResourceStringParser::ParseAmountOrRange(TokenQueue& tokens, IResourceItem& resourceItem, const Token& valueToken) {
    if (valueToken.Value == ResourcesLanguage::RANDOM_FUNCTION) {
        PopValidateToken(tokens, ParserState::OpenGroup);
        const Token min = PopValidateToken(tokens, ParserState::SimpleResourceValue);
        PopValidateToken(tokens, ParserState::Comma);
        const Token max = PopValidateToken(tokens, ParserState::SimpleResourceValue);
        PopValidateToken(tokens, ParserState::Comma);
        const Token weight = PopValidateToken(tokens, ParserState::SimpleResourceValue);
        int64_t minRange = 0;
        int64_t maxRange = 0;
        // Both bounds are checked before the item is touched, so a bad maximum does not leave a
        // minimum behind.
        if (!ParseBoundedAmount(min.Value, minRange) || !ParseBoundedAmount(max.Value, maxRange)) return false;
        PopValidateToken(tokens, ParserState::CloseGroup);
        resourceItem.SetMinRange(minRange);
        resourceItem.SetMaxRange(maxRange);
        // The weight stays text and is not parsed, so it may be a name as well as a number.
        resourceItem.SetRandomWeightKey(weight.Value);
        return true;
    }
    int64_t amount = 0;
    if (!ParseBoundedAmount(valueToken.Value, amount)) return false;
    resourceItem.SetAmount(amount);
    // No rounding has taken place yet, so both amounts start out equal.
    resourceItem.SetAmountBeforeRounding(amount);
    return true;
}

// Reads the form with parentheses, a rarity and then an amount. The rarity word becomes the key,
// which the plain form read by ParseBasicResource does not set.
std::shared_ptr<IResourceItem> ResourceStringParser::ParseGearDuplicatesWithRarity(TokenQueue& tokens) {
    auto item = std::make_shared<SimpleResourceItem>();
    item->SetResourceType(ResourceType::GearDuplicates);
    PopValidateToken(tokens, ParserState::OpenGroup);
    const Token rarity = PopValidateToken(tokens, ParserState::GearDuplicatesRarity);
    PopValidateToken(tokens, ParserState::Comma);
    const Token value = PopValidateToken(tokens, ParserState::SimpleResourceValue);
    PopValidateToken(tokens, ParserState::CloseGroup);
    item->SetKey(rarity.Value);
    if (!ParseAmountOrRange(tokens, *item, value)) Fail("Failed parsing amount ", value.Value);
    return item;
}

// Reads a colon, the rarity, and then the asset id and element type in parentheses. The item is
// built only after the closing parenthesis, and its weight name stays empty.
std::shared_ptr<IResourceGroup> ResourceStringParser::ParseGear(TokenQueue& tokens) {
    PopValidateToken(tokens, ParserState::Separator);
    const Token rarity = PopValidateToken(tokens, ParserState::GearRarity);
    PopValidateToken(tokens, ParserState::OpenGroup);
    const Token assetId = PopValidateToken(tokens, ParserState::GearAssetId);
    PopValidateToken(tokens, ParserState::Comma);
    const Token element = PopValidateToken(tokens, ParserState::GearElementType);
    PopValidateToken(tokens, ParserState::CloseGroup);
    auto item = std::make_shared<GearResourceItem>();
    item->SetKey(rarity.Value);
    item->AssetId = assetId.Value;
    item->ElementType = element.Value;
    return NewGearGroup(std::move(item));
}

// Here the gear is given by a weight name alone, so key, asset id and element type are not set.
std::shared_ptr<IResourceGroup> ResourceStringParser::ParseGearWeight(TokenQueue& tokens) {
    PopValidateToken(tokens, ParserState::Separator);
    const Token name = PopValidateToken(tokens, ParserState::GearWeightName);
    auto item = std::make_shared<GearResourceItem>();
    item->WeightName = name.Value;
    return NewGearGroup(std::move(item));
}

std::shared_ptr<IResourceGroup> ResourceStringParser::ParseAllowance(TokenQueue& tokens) {
    // The name is optional: when the parenthesis follows directly, this default remains.
    std::string name(ResourcesLanguage::DEFAULT_ALLOWANCE_NAME);
    if (ValidateNextToken(tokens, ParserState::Separator)) {
        tokens.pop_front();
        name = PopValidateToken(tokens, ParserState::AllowanceIdentifier).Value;
    }
    PopValidateToken(tokens, ParserState::OpenGroup);
    auto resources = ParseAllowanceResources(tokens);
    PopValidateToken(tokens, ParserState::CloseGroup);
    auto group = std::make_shared<AllowanceResourceGroup>();
    group->AllowanceName = std::move(name);
    // The lists can be moved because the parsed group is used only here and is dropped afterwards.
    group->SetItems(std::move(resources->Items()));
    group->SetChildGroups(std::move(resources->ChildGroups()));
    return group;
}

// Reads coin entries joined by a plus and stops before the closing parenthesis, which
// ParseAllowance takes. If the text runs out first the loop just ends, and the missing parenthesis
// is reported there. An empty pair of parentheses throws, since the first token must start a
// resource.
std::shared_ptr<SimpleResourceGroup> ResourceStringParser::ParseAllowanceResources(TokenQueue& tokens) {
    auto group = NewGroup();
    while (!tokens.empty()) {
        const Token token = PopValidateToken(tokens, ParserState::StartNewResource);
        // Coins are the one kind allowed here; a trigger or another resource word throws.
        if (token.Type != TokenType::Resource || token.Value != ResourcesLanguage::COINS) {
            Fail("Unsupported token in the allowance - ", ToString(token.Type));
        }
        group->Items().push_back(ParseAllowanceResource(tokens, ResourceType::Coins));
        if (tokens.empty() || ValidateNextToken(tokens, ParserState::CloseGroup)) break;
        PopValidateToken(tokens, ParserState::GetConnectedResource);
    }
    return group;
}

std::shared_ptr<IResourceItem> ResourceStringParser::ParseAllowanceResource(TokenQueue& tokens,
                                                                            ResourceType resourceType) {
    auto item = std::make_shared<AllowanceResourceItem>();
    item->SetResourceType(resourceType);
    PopValidateToken(tokens, ParserState::Separator);
    const Token value = PopValidateToken(tokens, ParserState::AllowanceResourceValue);
    // Decimal is tried first so that a fraction such as 0.1 is kept exactly as written.
    if (platform::Decimal::TryParse(value.Value, item->AllowanceAmount)) {
        const platform::Decimal limit(ResourcesLanguage::MAX_AMOUNT);
        if (item->AllowanceAmount <= limit && item->AllowanceAmount >= platform::Decimal(-ResourcesLanguage::MAX_AMOUNT)) return item;
        // A number beyond the limit throws at once and does not get a second try as a range.
        Fail("Failed parsing ", value.Value);
    }
    // Text that is no decimal ends up here, which is how the random function gives an allowance
    // entry its range.
    if (!ParseAmountOrRange(tokens, *item, value)) Fail("Failed parsing ", value.Value);
    return item;
}

// Reads the item in parentheses, then an optional conversion, then the closing square bracket, in
// that order. The bracket must come last because the conversion's own list stops in front of it.
std::shared_ptr<IResourceGroup> ResourceStringParser::ParseDynamicResource(TokenQueue& tokens) {
    PopValidateToken(tokens, ParserState::OpenGroup);
    auto parsed = ParseDynamicResourceGroup(tokens);
    EndParseResourceWithConversion(tokens);
    auto group = std::make_shared<DynamicResourceGroup>();
    group->SetItems(parsed->Items());
    group->SetChildGroups(parsed->ChildGroups());
    return group;
}

std::shared_ptr<IResourceGroup> ResourceStringParser::ParseDynamicResourceGroup(TokenQueue& tokens) {
    auto item = ParseDynamicResourceItem(tokens);
    PopValidateToken(tokens, ParserState::CloseGroup);
    // Stays empty when no bar follows the item, so the group then has no child groups.
    ResourceGroupList conversion;
    HandleConversion(tokens, conversion);
    auto group = std::make_shared<DynamicResourceGroup>();
    group->SetItems({std::move(item)});
    group->SetChildGroups(std::move(conversion));
    return group;
}

// Reads a key, a colon and an amount. This position takes only an integer token, so neither a
// decimal nor the random function can be used.
std::shared_ptr<IResourceItem> ResourceStringParser::ParseDynamicResourceItem(TokenQueue& tokens) {
    auto item = std::make_shared<DynamicResourceItem>();
    const Token key = PopValidateToken(tokens, ParserState::DynamicResourceIdentifier);
    PopValidateToken(tokens, ParserState::Separator);
    const Token value = PopValidateToken(tokens, ParserState::DynamicResourceValue);
    item->SetKey(key.Value);
    if (!ParseAmountOrRange(tokens, *item, value)) Fail("Failed parsing ", value.Value);
    return item;
}

// Every conversion list is a level of recursion here and of the tree the callers walk and free,
// so remote text may not nest them without bound.
void ResourceStringParser::HandleConversion(TokenQueue& tokens, ResourceGroupList& groups) {
    // No bar means no conversion, which is valid.
    if (!ValidateNextToken(tokens, ParserState::Alternative)) return;
    PopValidateToken(tokens, ParserState::Alternative);
    // A bar at the very end adds nothing here; the caller then throws because the closing bracket
    // is missing.
    if (tokens.empty()) return;
    // Checked before counting up, so the limit is the number of levels allowed: with a limit of 2,
    // a third nested list would be refused.
    if (_conversionDepth >= MaxConversionDepth) {
        Fail("Conversions nest deeper than " + std::to_string(MaxConversionDepth) + " levels.");
    }
    ++_conversionDepth;
    try {
        // True lets the list end at the closing bracket of the dynamic definition around it.
        groups.push_back(ParseResource(tokens, true));
    } catch (...) {
        // The counter goes down on failure as on success, so it measures nesting and not the
        // number of conversions seen so far.
        --_conversionDepth;
        throw;
    }
    --_conversionDepth;
}

// Reads the group's own minimum, maximum and weight, then one or more entries, each a resource
// word with its own three values in parentheses. The opening parenthesis of the group is taken
// inside ParseRandom and the closing one below, after the last entry.
std::shared_ptr<IResourceGroup> ResourceStringParser::ParseRandomGroup(TokenQueue& tokens) {
    const RandomTriple header = ParseRandom(tokens, true);
    ResourceItemList entries;
    while (true) {
        const Token name = PopValidateToken(tokens, ParserState::StartNewResource);
        const RandomTriple entry = ParseRandom(tokens, false);
        // The empty key makes CreateNewResource use the name of the kind, and entries have no
        // conversion.
        entries.push_back(CreateNewResource(entry.min, entry.max, entry.weight, name.Value, {}, nullptr));
        // A comma promises another entry, so one placed right before the closing parenthesis
        // throws on the next round.
        if (!ValidateNextToken(tokens, ParserState::Comma)) break;
        tokens.pop_front();
    }
    PopValidateToken(tokens, ParserState::CloseGroup);
    // The bounds are 32-bit numbers, so they are summed in 64 bits to keep a long list from
    // overflowing.
    int64_t minSum = 0;
    int64_t maxSum = 0;
    for (const auto& entry : entries) {
        // Each entry starts at its minimum.
        entry->SetAmount(entry->MinRange());
        minSum += entry->MinRange();
        maxSum += entry->MaxRange();
    }
    auto group = std::make_shared<RandomResourceGroup>();
    group->SetItems(std::move(entries));
    // The group's range is never below the sums of its entries. With entries 1 to 5 and 2 to 8 the
    // sums are 3 and 13, so a header of 5 to 10 gives a range of 5 to 13.
    group->MinRange = std::max<int64_t>(minSum, header.min);
    group->MaxRange = std::max<int64_t>(maxSum, header.max);
    group->Weight = header.weightText;
    return group;
}

// Reads three values in parentheses for both the group header and an entry. The header runs on
// into the entries, so it ends with a comma; an entry ends with the closing parenthesis.
ResourceStringParser::RandomTriple ResourceStringParser::ParseRandom(TokenQueue& tokens2, bool endsWithComma) {
    PopValidateToken(tokens2, ParserState::OpenGroup);
    const Token min = PopValidateToken(tokens2, ParserState::SimpleResourceValue);
    PopValidateToken(tokens2, ParserState::RandomFunctionSeparator);
    const Token max = PopValidateToken(tokens2, ParserState::SimpleResourceValue);
    PopValidateToken(tokens2, ParserState::RandomFunctionSeparator);
    const Token weight = PopValidateToken(tokens2, ParserState::SimpleResourceValue);
    PopValidateToken(tokens2, endsWithComma ? ParserState::RandomFunctionSeparator : ParserState::CloseGroup);
    RandomTriple triple;
    // Minimum and maximum must both be whole 32-bit numbers, or the whole text is refused.
    if (!TryParseNeutralInt32(min.Value, triple.min) || !TryParseNeutralInt32(max.Value, triple.max)) {
        Fail("Failed parsing ", min.Value + " or " + max.Value + " or " + weight.Value + " from RandomGroup");
    }
    // A weight that is a word is allowed and counts as 0, while its text is kept beside it. The
    // group uses the text and the entries use the number.
    if (!TryParseNeutralInt32(weight.Value, triple.weight)) triple.weight = 0;
    triple.weightText = weight.Value;
    return triple;
}

// Builds one random-group entry. The number of the weight is stored twice, as text for the weight
// key and as a number.
std::shared_ptr<IResourceItem> ResourceStringParser::CreateNewResource(int32_t minRangeNew, int32_t maxRangeNew,
                                                                       int32_t weightNew, const std::string& name,
                                                                       const std::string& key,
                                                                       std::shared_ptr<IResourceItem> conversion) {
    const auto type = kResourceWords.Parse(name);
    // There is no fallback kind here, so a misspelt word stops the parse.
    if (!type) throw platform::KeyNotFoundException("The given key '" + name + "' was not present in the dictionary.");
    auto item = std::make_shared<RandomGroupResourceItem>();
    item->SetResourceType(*type);
    // An empty key is replaced by the name of the kind, so the entry can still be told apart by
    // key.
    item->SetKey(key.empty() ? ToString(*type) : key);
    item->SetMinRange(minRangeNew);
    item->SetMaxRange(maxRangeNew);
    item->SetRandomWeightKey(std::to_string(weightNew));
    item->RandomWeightNumber = weightNew;
    item->Conversion = std::move(conversion);
    return item;
}

// Reads a colon and a name; a trigger has no amount, so nothing else is taken from the queue.
std::shared_ptr<IResourceItem> ResourceStringParser::ParseTrigger(TokenQueue& tokens) {
    PopValidateToken(tokens, ParserState::Separator);
    auto item = std::make_shared<TriggerResourceItem>();
    item->TriggerName = PopValidateToken(tokens, ParserState::TriggerIdentifier).Value;
    return item;
}

}  // namespace quorvex
