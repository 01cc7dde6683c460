#pragma once

// The buttons the hub, its pages and its popups act on, by name, against the shipped templates: a
// handled name that no template carries is a road no player can take.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Tools/ContentCheck/ContentFinding.h"

namespace quorvex::contentcheck {

struct HandledButton {
    // The source that acts on the name, from the repository's root.
    std::string handler;
    std::string name;
    // The name begins the buttons' names ("SmallSkill_" for "SmallSkill_0").
    bool isPrefix = false;
};

// Every name the hub's dispatch, its pages and the popups it opens compare a click's button name
// with, where a template's object gives the name. Names the code itself gives the objects it makes
// (gear tiles, locked buttons, trial rows) and the device's back key are not in it.
const std::vector<HandledButton>& HubHandledButtons();

// The names of the objects carrying a button component, in every template of the content folder:
// the resources (test fixtures left out) and the asset bundles. Files too large to read are named
// in `unread` when given.
std::set<std::string> TemplateButtonNames(const std::filesystem::path& contentFolder, std::vector<std::string>* unread = nullptr);

// One finding per handled name that no template's button carries ("code", the handler, the name).
std::vector<ContentFinding> CheckHandledButtons(const std::filesystem::path& contentFolder,
                                                const std::vector<HandledButton>& handled = HubHandledButtons());

}  // namespace quorvex::contentcheck
