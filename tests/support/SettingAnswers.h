// The control-setting dialog's boxes and file dialogs answered in a test:
// Yes to every question, the given file to every file dialog, the texts told
// kept in order.
#pragma once

#include <string>
#include <vector>

#include "views/Tab5Core.h"

struct FileAnswers : ISettingPrompts {
    std::string path;
    std::vector<std::string> told;
    bool AskYesNo(const std::string&, const std::string&, PromptIcon) override { return true; }
    void Tell(const std::string& text, const std::string&, PromptIcon) override { told.push_back(text); }
    bool ChooseSaveFile(const std::string&, const std::string&, std::string& p) override
    {
        p = path;
        return true;
    }
    bool ChooseOpenFile(const std::string&, std::string& p) override
    {
        p = path;
        return true;
    }
};
