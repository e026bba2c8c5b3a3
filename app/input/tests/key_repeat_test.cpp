// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "key_repeat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kalvorin {
namespace {

using Judged = KeyRepeat::Judged;
using Type = KeyRepeat::Type;

// Qt's codes for the keys, which the rule takes as plain numbers.
constexpr int kEnter = 0x01000004;  // Qt::Key_Return
constexpr int kSpace = 0x20;        // Qt::Key_Space
constexpr int kA = 0x41;            // Qt::Key_A
constexpr int kB = 0x42;            // Qt::Key_B
constexpr int kOne = 0x31;          // Qt::Key_1

constexpr Type kPress = Type::Press;
constexpr Type kRelease = Type::Release;
// The toolkit's auto-repeat flag.
constexpr bool kFlagged = true;
constexpr bool kUnflagged = false;
// The answers.
constexpr bool kRepeat = true;
constexpr bool kNew = false;
constexpr bool kHere = true;
constexpr bool kNotHere = false;

// How an event reaches the rule: typed at the dialog, as TypeAhead judges a key the dialog
// or the window takes; held as the dialog closes, for the next one (only whether it is a
// repeat); or not an event but a new dialog opening.
enum class Via { Dialog, Held, NewDialog };

struct Row {
    Via via = Via::NewDialog;
    Type type = kPress;
    int key = 0;
    std::uint64_t at = 0;  // milliseconds
    bool autoRepeat = kUnflagged;
    Judged judged = Judged::No;
    // What the rule answers: whether the event is a repeat, and whether its key was pressed
    // since the dialog opened (not asked of a held key).
    bool repeat = kNew;
    bool pressedHere = kNotHere;
};

constexpr Row kNewDialog{};

struct Sequence {
    const char* name;  // what it shows
    std::vector<Row> rows;
};

std::string KeyName(int key) {
    switch (key) {
        case kEnter:
            return "Enter";
        case kSpace:
            return "Space";
        default:
            return {static_cast<char>(key)};
    }
}

std::string Describe(std::size_t index, const Row& row) {
    const std::string number = "row " + std::to_string(index) + ": ";
    if (row.via == Via::NewDialog) return number + "a new dialog";
    return number + (row.via == Via::Held ? "held " : "") +
           (row.type == kPress ? "press" : "release") + " of " + KeyName(row.key) + " at " +
           std::to_string(row.at) + (row.autoRepeat ? ", flagged" : "") +
           (row.judged == Judged::Yes ? ", judged" : "");
}

void Walk(const std::vector<Sequence>& sequences) {
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        KeyRepeat rule;
        for (std::size_t i = 0; i < sequence.rows.size(); ++i) {
            const Row& row = sequence.rows[i];
            SCOPED_TRACE(Describe(i + 1, row));
            const KeyRepeat::Event event{row.type, row.key, row.at, row.autoRepeat};
            switch (row.via) {
                case Via::NewDialog:
                    rule.Reset();
                    break;
                case Via::Held:
                    EXPECT_EQ(rule.Repeats(event, row.judged), row.repeat);
                    break;
                case Via::Dialog: {
                    const KeyRepeat::Verdict verdict = rule.Judge(event, row.judged);
                    EXPECT_EQ(verdict.repeat, row.repeat);
                    EXPECT_EQ(verdict.pressedHere, row.pressedHere);
                    break;
                }
            }
        }
    }
}

constexpr Via kDialog = Via::Dialog;
constexpr Via kHeld = Via::Held;
constexpr Judged kNo = Judged::No;
constexpr Judged kYes = Judged::Yes;

// The faults the round before this rule found in it, and fixed: keys typed as fast as a
// program types, the check of the real window's xdotool at 0 ms between keys.
TEST(KeyRepeat, TellsKeysTypedAgainAtOnceFromRepeats) {
    Walk({
        {"the second of two Enters typed in one millisecond through the error report, held "
         "while the first closed the input dialog, is pressed anew in the report",
         {
             // The input dialog: the first Enter closes it.
             {kDialog, kPress, kEnter, 100000, kUnflagged, kNo, kNew, kHere},
             // What follows in the same millisecond is held: the second Enter is pressed
             // again at once, well before a key held repeats, and so pressed anew.
             {kHeld, kRelease, kEnter, 100000, kUnflagged, kNo, kNew},
             {kHeld, kPress, kEnter, 100000, kUnflagged, kNo, kNew},
             {kHeld, kRelease, kEnter, 100000, kUnflagged, kNo, kNew},
             // The error report, which takes the held keys with the judgement above: the
             // first Enter's release is not of a key pressed here, the second Enter is, and
             // answers the report.
             kNewDialog,
             {kDialog, kRelease, kEnter, 100000, kUnflagged, kYes, kNew, kNotHere},
             {kDialog, kPress, kEnter, 100000, kUnflagged, kYes, kNew, kHere},
             {kDialog, kRelease, kEnter, 100000, kUnflagged, kYes, kNew, kHere},
         }},
        {"the second of two Enters typed in one millisecond through the error report, that "
         "reached the program only after the input dialog had closed, is pressed anew in the "
         "report: a new dialog keeps when each key went down",
         {
             {kDialog, kPress, kEnter, 100000, kUnflagged, kNo, kNew, kHere},
             // The input dialog has closed with nothing held, and the report has opened.
             kNewDialog,
             {kDialog, kRelease, kEnter, 100000, kUnflagged, kNo, kNew, kNotHere},
             {kDialog, kPress, kEnter, 100000, kUnflagged, kNo, kNew, kHere},
             {kDialog, kRelease, kEnter, 100000, kUnflagged, kNo, kNew, kHere},
         }},
        {"the same with the first Enter's release held as the input dialog closed, and the "
         "second Enter typed at the report",
         {
             {kDialog, kPress, kEnter, 100000, kUnflagged, kNo, kNew, kHere},
             {kHeld, kRelease, kEnter, 100000, kUnflagged, kNo, kNew},
             kNewDialog,
             {kDialog, kRelease, kEnter, 100000, kUnflagged, kYes, kNew, kNotHere},
             {kDialog, kPress, kEnter, 100000, kUnflagged, kNo, kNew, kHere},
         }},
        {"the same at 1 ms between keys, the first Enter's release in the millisecond after "
         "its press",
         {
             {kDialog, kPress, kEnter, 100000, kUnflagged, kNo, kNew, kHere},
             kNewDialog,
             {kDialog, kRelease, kEnter, 100001, kUnflagged, kNo, kNew, kNotHere},
             {kDialog, kPress, kEnter, 100001, kUnflagged, kNo, kNew, kHere},
         }},
        {"two Enters typed in one millisecond and held far behind, while a dialog before them "
         "closed and the next one, yet to take them, closed too, are both pressed anew",
         {
             // Held as one dialog closed...
             {kHeld, kPress, kEnter, 100000, kUnflagged, kNo, kNew},
             // ...and the rest of them after it had closed, held for the dialogs to come.
             kNewDialog,
             {kHeld, kRelease, kEnter, 100000, kUnflagged, kNo, kNew},
             {kHeld, kPress, kEnter, 100000, kUnflagged, kNo, kNew},
         }},
        {"the second of two Enters typed in one millisecond, with the program far behind the "
         "burst: an Enter typed long before, handed to the dialog that opens meanwhile, does "
         "not make the first look long held",
         {
             // The first Enter, held as one dialog closes.
             {kHeld, kPress, kEnter, 100000, kUnflagged, kNo, kNew},
             // The next dialog takes the keys held since long before, an Enter among them.
             kNewDialog,
             {kDialog, kPress, kEnter, 98000, kUnflagged, kYes, kNew, kHere},
             // It closes, and the two Enters' rest is held.
             {kHeld, kRelease, kEnter, 100000, kUnflagged, kNo, kNew},
             {kHeld, kPress, kEnter, 100000, kUnflagged, kNo, kNew},
         }},
        {"two Enters typed at once, the machine held up 30 ms between the first one's press "
         "and its release: its release and the second's press at one instant are two keys "
         "typed, as no key repeats so soon",
         {
             {kDialog, kPress, kEnter, 100000, kUnflagged, kNo, kNew, kHere},
             // The toolkit flags both.
             {kHeld, kRelease, kEnter, 100030, kFlagged, kNo, kNew},
             {kHeld, kPress, kEnter, 100030, kFlagged, kNo, kNew},
         }},
        {"a report closed by Space, the Space of the next press typed in the millisecond it "
         "came up, both held before the report opened: the first Space's release, which the "
         "toolkit flags, is a key typed, and presses the report's button",
         {
             // The input dialog, closed by Enter: the rest is held.
             {kDialog, kPress, kEnter, 100000, kUnflagged, kNo, kNew, kHere},
             {kHeld, kRelease, kEnter, 100000, kUnflagged, kNo, kNew},
             {kHeld, kPress, kSpace, 100000, kUnflagged, kNo, kNew},
             {kHeld, kRelease, kSpace, 100000, kFlagged, kNo, kNew},
             {kHeld, kPress, kSpace, 100000, kFlagged, kNo, kNew},
             // The report takes them as judged there.
             kNewDialog,
             {kDialog, kRelease, kEnter, 100000, kUnflagged, kYes, kNew, kNotHere},
             {kDialog, kPress, kSpace, 100000, kUnflagged, kYes, kNew, kHere},
             {kDialog, kRelease, kSpace, 100000, kUnflagged, kYes, kNew, kHere},
         }},
        {"the same with both Spaces typed at the report",
         {
             kNewDialog,
             {kDialog, kPress, kSpace, 100000, kUnflagged, kNo, kNew, kHere},
             {kDialog, kRelease, kSpace, 100000, kFlagged, kNo, kNew, kHere},
             {kDialog, kPress, kSpace, 100000, kFlagged, kNo, kNew, kHere},
         }},
        {"judged anew by the error report, which never saw the first Enter go down, the "
         "second would look held down: why a held key keeps its judgement",
         {
             kNewDialog,
             {kDialog, kRelease, kEnter, 100000, kUnflagged, kNo, kNew, kNotHere},
             {kDialog, kPress, kEnter, 100000, kUnflagged, kNo, kRepeat, kNotHere},
         }},
        {"a Space typed in the millisecond an earlier Space came up, shortly after that one "
         "went down, is pressed anew",
         {
             {kDialog, kPress, kSpace, 100000, kUnflagged, kNo, kNew, kHere},
             {kDialog, kRelease, kSpace, 100005, kUnflagged, kNo, kNew, kHere},
             {kDialog, kPress, kSpace, 100005, kUnflagged, kNo, kNew, kHere},
         }},
        {"a Space typed in the millisecond the Space that pressed the button came up, after "
         "other keys, is pressed anew: a repeat has nothing between its release and press",
         {
             // The first dialog: the Space that opened it comes up, then 1 and the Enter
             // that closes it, all in one millisecond.
             {kDialog, kRelease, kSpace, 100000, kUnflagged, kNo, kNew, kNotHere},
             {kDialog, kPress, kOne, 100000, kUnflagged, kNo, kNew, kHere},
             {kDialog, kRelease, kOne, 100000, kUnflagged, kNo, kNew, kHere},
             {kDialog, kPress, kEnter, 100000, kUnflagged, kNo, kNew, kHere},
             // Held for the next press.
             {kHeld, kRelease, kEnter, 100000, kUnflagged, kNo, kNew},
             {kHeld, kPress, kSpace, 100000, kUnflagged, kNo, kNew},
             {kHeld, kRelease, kSpace, 100000, kUnflagged, kNo, kNew},
         }},
    });
}

// The window system's repeat of a key held down: a release and a press of it at one
// instant, with nothing between them, from the first repeat on, which comes a while after
// the key went down (KeyRepeat::kFirstRepeat, 100 ms, at least here).
TEST(KeyRepeat, TakesAReleaseAndAPressAtOneInstantLongAfterThePressForARepeat) {
    Walk({
        {"a key held down repeats as a release and a press at one instant, and comes up",
         {
             {kDialog, kPress, kA, 1000, kUnflagged, kNo, kNew, kHere},
             {kDialog, kRelease, kA, 1500, kUnflagged, kNo, kNew, kHere},
             {kDialog, kPress, kA, 1500, kUnflagged, kNo, kRepeat, kHere},
             {kDialog, kRelease, kA, 1533, kUnflagged, kNo, kNew, kHere},
             {kDialog, kPress, kA, 1533, kUnflagged, kNo, kRepeat, kHere},
             {kDialog, kRelease, kA, 1540, kUnflagged, kNo, kNew, kHere},
             // Down again, at human speed.
             {kDialog, kPress, kA, 1700, kUnflagged, kNo, kNew, kHere},
         }},
        {"99 ms after its press a key released and pressed at one instant is pressed anew",
         {
             {kDialog, kPress, kA, 1000, kUnflagged, kNo, kNew, kHere},
             {kDialog, kRelease, kA, 1099, kUnflagged, kNo, kNew, kHere},
             {kDialog, kPress, kA, 1099, kUnflagged, kNo, kNew, kHere},
         }},
        {"100 ms after its press a key released and pressed at one instant repeats",
         {
             {kDialog, kPress, kA, 1000, kUnflagged, kNo, kNew, kHere},
             {kDialog, kRelease, kA, 1100, kUnflagged, kNo, kNew, kHere},
             {kDialog, kPress, kA, 1100, kUnflagged, kNo, kRepeat, kHere},
         }},
        {"each new press starts the 100 ms again",
         {
             {kDialog, kPress, kA, 1000, kUnflagged, kNo, kNew, kHere},
             {kDialog, kRelease, kA, 1075, kUnflagged, kNo, kNew, kHere},
             {kDialog, kPress, kA, 1075, kUnflagged, kNo, kNew, kHere},
             // 150 ms after the first press, 75 after the second.
             {kDialog, kRelease, kA, 1150, kUnflagged, kNo, kNew, kHere},
             {kDialog, kPress, kA, 1150, kUnflagged, kNo, kNew, kHere},
         }},
        {"a key released and pressed again later is pressed anew, however long after",
         {
             {kDialog, kPress, kA, 1000, kUnflagged, kNo, kNew, kHere},
             {kDialog, kRelease, kA, 1100, kUnflagged, kNo, kNew, kHere},
             {kDialog, kPress, kA, 1200, kUnflagged, kNo, kNew, kHere},
         }},
        {"a release and a press at one instant are not together with another key's release "
         "between them",
         {
             {kDialog, kPress, kA, 1000, kUnflagged, kNo, kNew, kHere},
             {kDialog, kPress, kB, 1100, kUnflagged, kNo, kNew, kHere},
             {kDialog, kRelease, kA, 1500, kUnflagged, kNo, kNew, kHere},
             {kDialog, kRelease, kB, 1500, kUnflagged, kNo, kNew, kHere},
             {kDialog, kPress, kA, 1500, kUnflagged, kNo, kNew, kHere},
         }},
        {"a release and a press at one instant are not together with another key's press "
         "between them",
         {
             {kDialog, kPress, kA, 1000, kUnflagged, kNo, kNew, kHere},
             {kDialog, kRelease, kA, 1500, kUnflagged, kNo, kNew, kHere},
             {kDialog, kPress, kB, 1500, kUnflagged, kNo, kNew, kHere},
             {kDialog, kPress, kA, 1500, kUnflagged, kNo, kNew, kHere},
         }},
        {"one key's release and another's press at one instant are two keys typed",
         {
             {kDialog, kPress, kA, 1000, kUnflagged, kNo, kNew, kHere},
             {kDialog, kRelease, kA, 1500, kUnflagged, kNo, kNew, kHere},
             {kDialog, kPress, kB, 1500, kUnflagged, kNo, kNew, kHere},
         }},
        {"each key has its own press time",
         {
             {kDialog, kPress, kA, 1000, kUnflagged, kNo, kNew, kHere},
             {kDialog, kPress, kB, 1490, kUnflagged, kNo, kNew, kHere},
             // 500 ms after A went down, 10 after B did.
             {kDialog, kRelease, kA, 1500, kUnflagged, kNo, kNew, kHere},
             {kDialog, kPress, kA, 1500, kUnflagged, kNo, kRepeat, kHere},
             {kDialog, kRelease, kB, 1500, kUnflagged, kNo, kNew, kHere},
             {kDialog, kPress, kB, 1500, kUnflagged, kNo, kNew, kHere},
         }},
        {"keys the program sends itself carry no time, and are never together",
         {
             {kDialog, kRelease, kA, 0, kUnflagged, kNo, kNew, kNotHere},
             {kDialog, kPress, kA, 0, kUnflagged, kNo, kNew, kHere},
         }},
        {"keys the program sends itself are never together, long after a key typed",
         {
             {kDialog, kPress, kA, 1000, kUnflagged, kNo, kNew, kHere},
             {kDialog, kRelease, kA, 0, kUnflagged, kNo, kNew, kHere},
             {kDialog, kPress, kA, 0, kUnflagged, kNo, kNew, kHere},
         }},
        {"a key repeating goes on repeating within 100 ms of its press",
         {
             {kDialog, kPress, kA, 1000, kUnflagged, kNo, kNew, kHere},
             // Held as the last dialog closed, and judged a repeat there.
             {kDialog, kPress, kA, 1005, kFlagged, kYes, kRepeat, kHere},
             {kDialog, kRelease, kA, 1010, kUnflagged, kNo, kNew, kHere},
             {kDialog, kPress, kA, 1010, kUnflagged, kNo, kRepeat, kHere},
         }},
    });
}

// What the toolkit says of a key: taken past the first 100 ms, for a release as for a press,
// and for a key repeating at any time; a key that was held keeps the judgement of the dialog
// it was typed at.
TEST(KeyRepeat, TakesTheToolkitsFlag) {
    Walk({
        {"a press the toolkit flags as a repeat is one",
         {
             {kDialog, kPress, kA, 1000, kUnflagged, kNo, kNew, kHere},
             {kDialog, kPress, kA, 1500, kFlagged, kNo, kRepeat, kHere},
             {kDialog, kPress, kA, 1533, kFlagged, kNo, kRepeat, kHere},
         }},
        {"a release is a repeat as the toolkit says",
         {
             {kDialog, kPress, kA, 1000, kUnflagged, kNo, kNew, kHere},
             {kDialog, kRelease, kA, 1500, kFlagged, kNo, kRepeat, kHere},
             {kDialog, kPress, kA, 1500, kFlagged, kNo, kRepeat, kHere},
             {kDialog, kRelease, kA, 1600, kUnflagged, kNo, kNew, kHere},
         }},
        {"a press flagged within 100 ms of the key's press is pressed anew",
         {
             {kDialog, kPress, kA, 1000, kUnflagged, kNo, kNew, kHere},
             {kDialog, kPress, kA, 1010, kFlagged, kNo, kNew, kHere},
         }},
        {"a release flagged within 100 ms of the key's press is not a repeat, nor at once "
         "after a press flagged so soon",
         {
             {kDialog, kPress, kA, 1000, kUnflagged, kNo, kNew, kHere},
             {kDialog, kRelease, kA, 1099, kFlagged, kNo, kNew, kHere},
             {kDialog, kPress, kA, 1099, kFlagged, kNo, kNew, kHere},
             {kDialog, kRelease, kA, 1099, kFlagged, kNo, kNew, kHere},
         }},
        {"a release flagged within 100 ms of the key's press is a repeat while the key repeats",
         {
             {kDialog, kPress, kA, 1000, kUnflagged, kNo, kNew, kHere},
             {kDialog, kPress, kA, 1005, kFlagged, kYes, kRepeat, kHere},
             {kDialog, kRelease, kA, 1010, kFlagged, kNo, kRepeat, kHere},
             {kDialog, kPress, kA, 1010, kFlagged, kNo, kRepeat, kHere},
         }},
        {"a held release judged a repeat is one, at any time",
         {
             {kDialog, kPress, kA, 1000, kUnflagged, kNo, kNew, kHere},
             {kDialog, kRelease, kA, 1001, kFlagged, kYes, kRepeat, kHere},
         }},
        {"a release flagged that long after the key's press is a repeat",
         {
             {kDialog, kPress, kA, 1000, kUnflagged, kNo, kNew, kHere},
             {kDialog, kRelease, kA, 1100, kFlagged, kNo, kRepeat, kHere},
         }},
        {"a held press judged a repeat is one, at any time",
         {
             {kDialog, kPress, kA, 1000, kUnflagged, kNo, kNew, kHere},
             {kDialog, kPress, kA, 1001, kFlagged, kYes, kRepeat, kHere},
             kNewDialog,
             {kDialog, kPress, kB, 1002, kFlagged, kYes, kRepeat, kNotHere},
         }},
        {"a held press judged new is new, at any time",
         {
             {kDialog, kPress, kA, 1000, kUnflagged, kNo, kNew, kHere},
             {kDialog, kRelease, kA, 1500, kUnflagged, kYes, kNew, kHere},
             {kDialog, kPress, kA, 1500, kUnflagged, kYes, kNew, kHere},
         }},
    });
}

// Only the keys pressed since the dialog opened follow it, with their repeats and releases.
TEST(KeyRepeat, FollowsOnlyTheKeysPressedSinceTheDialogOpened) {
    Walk({
        {"the key that pressed the button, held down since before the dialog, is never "
         "pressed here, its repeats and its release alike",
         {
             kNewDialog,
             {kDialog, kRelease, kSpace, 1500, kUnflagged, kNo, kNew, kNotHere},
             {kDialog, kPress, kSpace, 1500, kUnflagged, kNo, kRepeat, kNotHere},
             {kDialog, kRelease, kSpace, 1533, kUnflagged, kNo, kNew, kNotHere},
             {kDialog, kPress, kSpace, 1533, kUnflagged, kNo, kRepeat, kNotHere},
             {kDialog, kRelease, kSpace, 1560, kUnflagged, kNo, kNew, kNotHere},
             // Once up, pressed again, it is.
             {kDialog, kPress, kSpace, 2000, kUnflagged, kNo, kNew, kHere},
         }},
        {"the key that pressed the button is not pressed here when the toolkit flags its "
         "repeats",
         {
             kNewDialog,
             {kDialog, kPress, kSpace, 1500, kFlagged, kNo, kRepeat, kNotHere},
             {kDialog, kRelease, kSpace, 1600, kUnflagged, kNo, kNew, kNotHere},
         }},
        {"a new dialog forgets which keys were pressed at the last, and a key held down "
         "since repeats there",
         {
             {kDialog, kPress, kA, 1000, kUnflagged, kNo, kNew, kHere},
             kNewDialog,
             {kDialog, kRelease, kA, 1500, kUnflagged, kNo, kNew, kNotHere},
             {kDialog, kPress, kA, 1500, kUnflagged, kNo, kRepeat, kNotHere},
         }},
        {"a new dialog forgets the last release",
         {
             {kDialog, kPress, kA, 1000, kUnflagged, kNo, kNew, kHere},
             {kDialog, kRelease, kA, 1500, kUnflagged, kNo, kNew, kHere},
             kNewDialog,
             {kDialog, kPress, kA, 1500, kUnflagged, kNo, kNew, kHere},
         }},
        {"a key held for the next dialog is not pressed here, should the dialog stay open",
         {
             {kDialog, kPress, kEnter, 1000, kUnflagged, kNo, kNew, kHere},
             {kHeld, kPress, kA, 1010, kUnflagged, kNo, kNew},
             // The dialog refused to close.
             {kDialog, kRelease, kA, 1050, kUnflagged, kNo, kNew, kNotHere},
         }},
    });
}

}  // namespace
}  // namespace kalvorin
