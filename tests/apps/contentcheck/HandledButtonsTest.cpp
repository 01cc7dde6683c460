#include "HandledButtons.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/RepoContent.h"
#include "support/TempFolder.h"

namespace quorvex::tests::HandledButtonsTest {

namespace fs = std::filesystem;
using contentcheck::CheckHandledButtons;
using contentcheck::HandledButton;
using contentcheck::HubHandledButtons;

std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::vector<ContentFinding>& findings) {
    std::vector<std::string> lines;
    for (const ContentFinding& finding : findings) lines.push_back(finding.ToString());
    return lines;
}

// The shipped resources and bundles in a folder of the test's own, to take a button out of.
struct PlantedContent : ::testing::Test {
    TempFolder folder;
    fs::path content = folder.Path() / "content";
    void SetUp() override {
        fs::create_directories(content);
        for (const char* part : {"Resources", "Bundles"})
            fs::copy(support::RepoContentFolder() / part, content / part, fs::copy_options::recursive);
    }
    // Renames every object of that name in the template.
    void Rename(const std::string& file, const std::string& from, const std::string& to) {
        const fs::path path = content / file;
        std::string text = ReadText(path);
        const std::string quoted = "\"" + from + "\"";
        ASSERT_NE(text.find(quoted), std::string::npos) << file << " has no " << from;
        for (size_t at = text.find(quoted); at != std::string::npos; at = text.find(quoted, at)) text.replace(at, quoted.size(), "\"" + to + "\"");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }
};

TEST_F(PlantedContent, EveryHandledButtonOfTheHubIsCarriedByAShippedTemplate) {
    EXPECT_EQ(Lines(CheckHandledButtons(content)), std::vector<std::string>{});
}

// The secrets button taken off the hub, and the daily cases' prefix off the store: each is named
// with the source that handles it.
TEST_F(PlantedContent, AHandledButtonNoTemplateCarriesIsNamedWithItsHandler) {
    Rename("Resources/Metagame/Screens/MetagameHudScreen.json", "SecretsButton", "Secrets");
    EXPECT_EQ(Lines(CheckHandledButtons(content)),
              std::vector<std::string>{"code: src/Hub/State/HubMetaPage.cpp: button SecretsButton is handled, but no template carries one"});

    const std::vector<HandledButton> handled{{"src/Hub/State/HubStorePage.cpp", "DailyCase_", true},
                                             {"src/Hub/State/HubStorePage.cpp", "NoSuchCase_", true},
                                             {"src/Hub/State/HubMetaPage.cpp", "ChaptersButton", false}};
    EXPECT_EQ(Lines(CheckHandledButtons(content, handled)),
              std::vector<std::string>{"code: src/Hub/State/HubStorePage.cpp: buttons named NoSuchCase_... are handled, but no template carries one"});
}

// An object of the name that carries no button does not count as the button.
TEST(HandledButtons, OnlyAnObjectWithAButtonComponentCarriesTheName) {
    TempFolder folder;
    const fs::path content = folder.Path() / "content";
    fs::create_directories(content / "Resources");
    std::ofstream(content / "Resources" / "Screen.json") << R"({"kind": "prefab", "name": "Screen", "root": {"name": "Screen",
        "children": [{"name": "Plain", "components": [{"type": "Image"}]},
                     {"name": "Pressed", "components": [{"type": "Image"}, {"type": "Button"}]}]}})";
    const std::vector<HandledButton> handled{{"a.cpp", "Plain", false}, {"a.cpp", "Pressed", false}};
    EXPECT_EQ(Lines(CheckHandledButtons(content, handled)),
              std::vector<std::string>{"code: a.cpp: button Plain is handled, but no template carries one"});
}

// The table follows the code: each name it holds is compared in its handler (or in the names'
// constants), and each name a listed handler compares a click with is in the table, under any
// handler (a popup also reacts to the hub's own buttons), or is one the code names itself.
TEST(HandledButtons, TheTableHoldsTheNamesTheHandlersCompareAndNoOthers) {
    const fs::path root = support::RepoContentFolder().parent_path();
    const std::string constants = ReadText(root / "src/Constants/Texts.h");
    std::set<std::string> handlers;
    std::set<std::string> names;
    for (const HandledButton& button : HubHandledButtons()) {
        const std::string source = ReadText(root / button.handler);
        ASSERT_FALSE(source.empty()) << button.handler;
        const std::string quoted = "\"" + button.name + (button.isPrefix ? "" : "\"");
        EXPECT_TRUE(source.find(quoted) != std::string::npos || (button.isPrefix && constants.find(quoted) != std::string::npos))
            << button.handler << " does not name " << button.name;
        handlers.insert(button.handler);
        names.insert(button.name);
    }
    // Compared names the code gives its own objects, or that are not buttons of a template.
    const std::set<std::string> notTemplateButtons{"BackButton", "GLOBAL", "locked_button_evolve", "locked_button_trials",
                                                   "locked_button_store", "locked_button_character"};
    const std::regex compared(R"((?:inputButtonName|buttonName|name|input)\s*==\s*"([A-Za-z0-9_]+)\")");
    for (const std::string& handler : handlers) {
        const std::string source = ReadText(root / handler);
        for (std::sregex_iterator it(source.begin(), source.end(), compared), end; it != end; ++it) {
            const std::string name = (*it)[1];
            if (notTemplateButtons.count(name)) continue;
            EXPECT_TRUE(names.count(name)) << handler << " compares " << name << ", which the table lacks";
        }
    }
}

}  // namespace quorvex::tests::HandledButtonsTest
