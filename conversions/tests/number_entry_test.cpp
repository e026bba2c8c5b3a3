// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "number_entry.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "expect_error.h"
#include "fake_window.h"
#include "float_faults.h"
#include "run_time_error.h"

namespace kalvorin {
namespace {

using testing::ExpectError;
using testing::FakeWindow;
using testing::WithSeparator;

struct ReadCase {
    const char* name;
    const char* text;  // with a comma as separator
    float expected;
};

const ReadCase kReadCases[] = {
    {"clock time of the instructions", "2,0441", 2.0441f},
    {"whole number", "7", 7.0f},
    {"zero", "0", 0.0f},
    {"blanks around", " \t2,5  ", 2.5f},
    // Pasted from a spreadsheet, a web page or a document.
    {"no-break spaces around", "\302\2402,5\302\240", 2.5f},
    {"narrow no-break space", "\342\200\2572,5", 2.5f},
    {"line break after", "2,5\r\n", 2.5f},
    {"ideographic space", "\343\200\2002,5", 2.5f},
    {"minus sign U+2212", "\342\210\2222,5", -2.5f},
    {"minus sign in the exponent", "2,5e\342\210\2223", 0.0025f},
    {"plus sign", "+2,5", 2.5f},
    {"minus sign", "-2,5", -2.5f},
    {"no whole digits", ",5", 0.5f},
    {"separator last", "5,", 5.0f},
    {"leading zeros", "000012,5", 12.5f},
    {"exponent", "2,5e3", 2500.0f},
    {"capital exponent with sign", "2,5E-3", 0.0025f},
    {"exponent with plus", "1e+2", 100.0f},
    {"largest float", "3,4028235e38", std::numeric_limits<float>::max()},
    {"smallest denormal", "1e-45", std::numeric_limits<float>::denorm_min()},
    {"below every float reads as zero", "1e-50", 0.0f},
    {"huge negative exponent", "5e-99999999999", 0.0f},
    // Just above the midpoint between 1 and the next float. Through a double it would
    // land on the midpoint itself and round down to 1.
    {"rounded once, not twice", "1,0000000596046447753906250001", 0x1.000002p0f},
    {"many digits", "0,333333333333333333333333333333333333", 0.333333343f},
};

TEST(ParseSingle, ReadsTheNearestFloatUnderEitherSeparator) {
    for (std::string_view separator : testing::kSeparators) {
        for (const ReadCase& c : kReadCases) {
            const std::string text = WithSeparator(c.text, separator);
            SCOPED_TRACE(std::string(c.name) + ": " + text);
            EXPECT_EQ(std::bit_cast<std::uint32_t>(ParseSingle(text, separator)),
                      std::bit_cast<std::uint32_t>(c.expected));
        }
    }
}

TEST(ParseSingle, KeepsTheSignOfAnUnderflow) {
    EXPECT_TRUE(std::signbit(ParseSingle("-1e-50", ",")));
}

TEST(ParseSingle, RejectsWhatIsNotANumber) {
    const char* const texts[] = {
        "",
        "   ",
        "abc",
        "inf",
        "-inf",
        "nan",
        "infinity",
        "0x1p3",
        "0x10",
        "2.5",
        "1.000",
        "1,2,3",
        "1 000",
        "--1",
        "+-1",
        "1e",
        "1e+",
        "e5",
        ",",
        "-",
        "+",
        "2,5abc",
        "2,5 e3",
        "1e3,5",
        // White space inside the number, or characters that only look like blanks.
        "2, 5",
        "1\302\240000",
        "\342\200\2132" /* zero-width space */,
        "\357\273\2772" /* byte order mark */,
        // Digits other than ASCII, and signs doubled.
        "\xD9\xA2" /* Arabic-Indic two */,
        "\xEF\xBC\x92" /* full-width two */,
        "\xE2\x88\x92-1",
        "-\342\210\2221",
        "\xE2\x88\x92",
        // Half a UTF-8 sequence.
        "\342\2101",
        "1\xC2",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(std::string("\"") + text + "\"");
        ExpectError(ErrorKind::TypeMismatch, [text] { ParseSingle(text, ","); });
    }
}

TEST(ParseSingle, RejectsTheOtherSeparator) {
    // Never silently 25 or 2,5.
    for (const auto& [text, separator] : {std::pair{"2.5", ","}, std::pair{"2,5", "."}}) {
        SCOPED_TRACE(text);
        // Init-captures: clang before 16 cannot capture a structured binding.
        ExpectError(ErrorKind::TypeMismatch,
                    [text = text, separator = separator] { ParseSingle(text, separator); });
    }
}

TEST(ParseSingle, ReadsASeparatorOfAnyLengthAsItStands) {
    struct Case {
        const char* text;
        const char* separator;
        float expected;
    };
    const Case cases[] = {
        {"2\331\2535", "\xD9\xAB", 2.5f},  // U+066B ARABIC DECIMAL SEPARATOR
        {"2::5", "::", 2.5f},
        {"\342\210\2222::5e1", "::", -25.0f},
        {"::5", "::", 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseSingle(c.text, c.separator), c.expected);
    }
    // Half a separator, or one of its characters alone, is no separator.
    for (const char* text : {"2:5", "2:::5", "2\3315", "2,5", "2.5"}) {
        SCOPED_TRACE(text);
        ExpectError(ErrorKind::TypeMismatch, [text] { ParseSingle(text, "::"); });
    }
}

TEST(ParseSingle, OverflowsBeyondTheFloatRange) {
    // 3,40282357e38 lies above the midpoint between the largest float and 2^128.
    for (const char* text : {"1e39", "-1e39", "3,40282357e38", "1e99999999999999999999"}) {
        SCOPED_TRACE(text);
        ExpectError(ErrorKind::Overflow, Range::Float, [text] { ParseSingle(text, ","); });
    }
}

TEST(ParseSingle, IgnoresTheCLibraryLocale) {
    // The toolkit switches the C library to the user's locale; a comma there must not
    // change what is read.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    bool switched = false;
    // Names as glibc and as the Windows C runtime know them.
    for (const char* name : {"da_DK.UTF-8", "da_DK.utf8", "de_DE.UTF-8", "fr_FR.UTF-8", "da-DK",
                             "Danish_Denmark.1252"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            switched = true;
            break;
        }
    }
    if (!switched) GTEST_SKIP() << "no locale with a decimal comma is installed";
    ASSERT_EQ(*std::localeconv()->decimal_point, ',');
    EXPECT_EQ(ParseSingle("2.0441", "."), 2.0441f);
    EXPECT_EQ(ParseSingle("2,0441", ","), 2.0441f);
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(PromptNumber, TitlesTheDialogWithTheCurrentValue) {
    FakeWindow window;
    window.Answer("1,5");
    window.Answer("3");
    EXPECT_EQ(PromptNumber(window, 0.0f), 1.5f);
    EXPECT_EQ(PromptNumber(window, 2.0441f), 3.0f);
    EXPECT_EQ(window.titles, (std::vector<std::string>{"0", "2,0441"}));
    EXPECT_EQ(window.prompts, (std::vector<std::string>{"Decimaltal: ", "Decimaltal: "}));
}

TEST(PromptNumber, CancelGivesNothing) {
    FakeWindow window;
    window.Answer(std::nullopt);
    EXPECT_EQ(PromptNumber(window, 0.0f), std::nullopt);
}

TEST(PromptNumber, EmptyAnswerIsNotANumber) {
    FakeWindow window;
    window.Answer("");
    ExpectError(ErrorKind::TypeMismatch, [&] { PromptNumber(window, 0.0f); });
}

// A dialog whose toolkit divides by zero while it is open.
class FaultyDialogWindow : public FakeWindow {
  public:
    std::optional<std::string> InputBox(const std::string& prompt,
                                        const std::string& title) override {
        volatile double zero = 0.0;
        volatile double infinite = 1.0 / zero;
        (void)infinite;
        return FakeWindow::InputBox(prompt, title);
    }
};

TEST(PromptNumber, ForgetsFaultsRaisedWhileTheDialogWasOpen) {
    FaultyDialogWindow window;
    window.Answer("2,5");
    EXPECT_EQ(PromptNumber(window, 0.0f), 2.5f);
    EXPECT_NO_THROW(CheckArithmetic());
}

}  // namespace
}  // namespace kalvorin
