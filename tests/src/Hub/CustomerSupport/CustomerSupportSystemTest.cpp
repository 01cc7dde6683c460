/*
 * Checks how the support system turns its configured mailbox and page addresses into the URLs it
 * opens, and how those settings are loaded. The fixture's Runtime records opened URLs instead of a
 * browser showing them, so the tests compare the last entry or expect none. The settings tests at
 * the end need no runtime and read the shipped folder or a temporary one.
 */
#include "Hub/CustomerSupport/CustomerSupportSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/io/File.h"
#include "platform/runtime/Runtime.h"
#include "support/RepoContent.h"
#include "support/TempFolder.h"

using namespace quorvex;

namespace quorvex::tests::CustomerSupportSystemTest {

namespace {

struct CustomerSupportSystemTest : ::testing::Test {
    platform::Runtime runtime;

    // The default terms address has a scheme and the default privacy address has none, and their
    // paths differ, so mixing the two up would show.
    CustomerSupportSystem Make(std::string terms = "https://example.test/terms", std::string privacy = "example.test/privacy") {
        return CustomerSupportSystem({"help@example.test", std::move(terms), std::move(privacy)});
    }
    // Needs at least one opened URL: back() on an empty list is undefined.
    const std::string& LastOpened() const { return runtime.openedUrls().back(); }
};

}  // namespace

TEST_F(CustomerSupportSystemTest, TheMailLinkCarriesOnlyTheTextsGiven) {
    struct Case {
        const char* subject;
        const char* body;
        const char* link;
    };
    // The texts arrive already percent-encoded and are passed through as they are: "a%20b" must
    // not become "a%2520b". A subject is followed by "&" even when no body comes after it, and
    // with both texts empty there is no "?" either.
    const Case cases[] = {
        {"", "", "mailto:help@example.test"},
        {"Hi", "", "mailto:help@example.test?subject=Hi&"},
        {"", "a%20b", "mailto:help@example.test?body=a%20b"},
        {"Hi", "a%0Ab", "mailto:help@example.test?subject=Hi&body=a%0Ab"},
    };
    auto support = Make();
    for (const Case& c : cases) {
        support.OpenContactSupport(c.subject, c.body);
        EXPECT_EQ(LastOpened(), c.link) << c.subject << "|" << c.body;
    }
}

TEST_F(CustomerSupportSystemTest, APageWithoutASchemeOpensOverHttps) {
    struct Case {
        const char* configured;
        const char* opened;
    };
    const Case cases[] = {
        {"example.test/terms", "https://example.test/terms"},
        {"https://example.test/terms", "https://example.test/terms"},
        {"http://example.test/terms", "http://example.test/terms"},
    };
    for (const Case& c : cases) {
        Make(c.configured, c.configured).ShowTerms();
        EXPECT_EQ(LastOpened(), c.opened);
        Make(c.configured, c.configured).ShowPrivacyPolicy();
        EXPECT_EQ(LastOpened(), c.opened);
    }
    Make().ShowPrivacyPolicy();
    EXPECT_EQ(LastOpened(), "https://example.test/privacy") << "each page has its own address";
}

TEST_F(CustomerSupportSystemTest, APageThatIsNoWebAddressIsNotOpened) {
    // Both addresses begin with "http", so a test for that prefix alone would accept them; the
    // scheme has to be matched up to "://".
    for (const char* configured : {"httpx://example.test/terms", "http-file:///etc/passwd"}) {
        Make(configured, configured).ShowTerms();
        Make(configured, configured).ShowPrivacyPolicy();
    }
    EXPECT_TRUE(runtime.openedUrls().empty());
}

TEST(CustomerSupportSettingsTest, TheShippedSettingsNameAMailboxAndTwoSecurePages) {
    const auto settings = CustomerSupportSettings::Load(support::RepoContentFolder() / "Settings");
    EXPECT_NE(settings.supportEmailAddress.find('@'), std::string::npos);
    EXPECT_TRUE(settings.termsAndConditionsUrl.starts_with("https://"));
    EXPECT_TRUE(settings.privacyPolicyUrl.starts_with("https://"));
}

TEST(CustomerSupportSettingsTest, AMissingFileIsEmptyAndAMalformedOneIsRefused) {
    TempFolder folder;
    // The folder is still empty here, so this is the missing file: defaults and no exception.
    EXPECT_TRUE(CustomerSupportSettings::Load(folder.Path()).supportEmailAddress.empty());
    // A wrong value type, a document that is not an object, and text that is not complete JSON.
    for (const char* text : {"{\"supportEmailAddress\": 3}", "[1]", "{"}) {
        platform::File::WriteAllText(folder.Path() / CustomerSupportSettings::FILE_NAME, text);
        EXPECT_THROW(CustomerSupportSettings::Load(folder.Path()), platform::FormatException) << text;
    }
}

}  // namespace quorvex::tests::CustomerSupportSystemTest
