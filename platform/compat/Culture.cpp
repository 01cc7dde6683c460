/*
 * Keeps a fixed table of language cultures and one process-wide current culture. Table lookups
 * return pointers into static storage, while the current culture is a shared pointer to an
 * immutable copy, read and replaced under one mutex. A reader therefore keeps the culture it took
 * even if another thread replaces it meanwhile.
 */
#include "platform/compat/Culture.h"

#include <mutex>

namespace platform {

namespace {

// U+202F narrow no-break space, as current locale data groups French digits.
constexpr const char* kNarrowNoBreakSpace = "\xE2\x80\xAF";

Culture Make(std::string name, std::string decimalSeparator, std::string groupSeparator) {
    Culture c;
    c.name = std::move(name);
    c.decimalSeparator = std::move(decimalSeparator);
    c.groupSeparator = std::move(groupSeparator);
    c.positiveInfinitySymbol = "\xE2\x88\x9E";
    c.negativeInfinitySymbol = "-\xE2\x88\x9E";
    return c;
}

const Culture kLanguages[] = {
    Make("en", ".", ","), Make("fr", ",", kNarrowNoBreakSpace), Make("de", ",", "."), Make("it", ",", "."),
    Make("pt", ",", "."), Make("ro", ",", "."),                  Make("es", ",", "."), Make("id", ",", "."),
};

std::mutex& CurrentMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<const Culture>& CurrentSlot() {
    // Entry 0 is the starting culture, so "en" must stay first in the table.
    static std::shared_ptr<const Culture> current = std::make_shared<Culture>(kLanguages[0]);
    return current;
}

}  // namespace

const Culture& Culture::Invariant() {
    static const Culture invariant;
    return invariant;
}

const Culture* Culture::ForLanguage(std::string_view code) {
    for (const Culture& c : kLanguages) {
        if (c.name == code) return &c;
    }
    return nullptr;
}

std::shared_ptr<const Culture> Culture::Current() {
    std::lock_guard lock(CurrentMutex());
    return CurrentSlot();
}

void Culture::SetCurrent(const Culture& culture) {
    // Copied before locking, so the mutex covers just the pointer swap and the caller's object may
    // die afterwards.
    auto copy = std::make_shared<const Culture>(culture);
    std::lock_guard lock(CurrentMutex());
    CurrentSlot() = std::move(copy);
}

Culture::Scope::Scope(const Culture& culture) : _previous(Current()) { SetCurrent(culture); }

Culture::Scope::~Scope() {
    std::lock_guard lock(CurrentMutex());
    CurrentSlot() = std::move(_previous);
}

}  // namespace platform
