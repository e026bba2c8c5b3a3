// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "conversion_window.h"

namespace kalvorin::testing {

// A window without a screen: answers dialogs from a queue and records what the
// conversions show and append.
class FakeWindow : public ConversionWindow {
  public:
    explicit FakeWindow(std::string_view separator = ",") : separator_(separator) {}

    // The answer to the next dialog; nothing stands for Cancel.
    void Answer(std::optional<std::string> text) { answers_.push_back(std::move(text)); }

    void Forget() {
        prompts.clear();
        titles.clear();
        list1.clear();
        list2.clear();
        results1.clear();
        results2.clear();
    }

    std::string DecimalSeparator() const override { return separator_; }

    std::optional<std::string> InputBox(const std::string& prompt,
                                        const std::string& title) override {
        if (answers_.empty()) throw std::logic_error("a dialog nobody answers");
        prompts.push_back(prompt);
        titles.push_back(title);
        std::optional<std::string> answer = std::move(answers_.front());
        answers_.pop_front();
        return answer;
    }

    void AddItem(ResultList list, const std::string& line, const LineResult& result) override {
        (list == ResultList::List1 ? list1 : list2).push_back(line);
        (list == ResultList::List1 ? results1 : results2).push_back(result);
    }

    std::vector<std::string> prompts;
    std::vector<std::string> titles;
    std::vector<std::string> list1;
    std::vector<std::string> list2;
    // The result handed with each line, in the same order.
    std::vector<LineResult> results1;
    std::vector<LineResult> results2;

  private:
    std::string separator_;
    std::deque<std::optional<std::string>> answers_;
};

// A row of a conversion's table: the entry as typed and the line it appends, both
// written with a comma.
struct LineCase {
    const char* entry;
    const char* line;
};

// The separators the tables run under: the two usual ones, the Arabic decimal separator
// U+066B that Qt reports under Arabic, Persian or Pashto settings, and one of several
// characters, as a Windows number format allows.
inline constexpr std::string_view kSeparators[] = {",", ".", "\xD9\xAB", "::"};

// Expectations are written with a comma, as a Danish user sees them; this turns one into
// the separator of the case.
inline std::string WithSeparator(std::string_view text, std::string_view separator) {
    std::string result;
    for (char c : text) {
        if (c == ',') {
            result += separator;
        } else {
            result += c;
        }
    }
    return result;
}

}  // namespace kalvorin::testing
