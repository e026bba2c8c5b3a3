// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace kalvorin {

// Tells the window system's repeat of a key held down from a key pressed anew, and the keys
// pressed since a dialog opened from the one held down since before it (the key that
// pressed the button), from the key events one dialog sees, in order. Plain C++: TypeAhead
// hands it what a key event carries.
class KeyRepeat {
  public:
    enum class Type : bool { Press, Release };
    struct Event {
        Type type = Type::Press;
        int key = 0;
        // In milliseconds, as the window system gives it; 0 for the keys the program sends
        // itself.
        std::uint64_t at = 0;
        // What the toolkit says: not always so for the window system's repeats, and so too
        // of a key typed again in the millisecond it came up.
        bool autoRepeat = false;
    };
    // A key that was held for the next dialog has been judged already, by the dialog it was
    // typed at, which saw the press before it.
    enum class Judged : bool { No, Yes };
    struct Verdict {
        bool repeat = false;
        bool pressedHere = false;
    };

    // A key typed at the dialog: whether it is a repeat, and whether its key has been
    // pressed since the dialog opened, noting it.
    Verdict Judge(const Event& event, Judged judged);
    // A key held for the next dialog: only whether it is a repeat, noting it, as that next
    // dialog cannot tell; a press held does not count as pressed here.
    bool Repeats(const Event& event, Judged judged);
    // A new dialog: no key pressed here yet, and no release just before. When each key last
    // went down is kept, as a key is the keyboard's, not the dialog's: a key pressed at the
    // last dialog, or held for it, and pressed again at once is pressed anew here too.
    void Reset();

    // A key starts to repeat only this long after it went down: well below the repeat
    // delays keyboards are set to (250 ms at the least on Windows and on a PC keyboard, 660
    // by default on X), and above the time a loaded machine holds up one key of a burst
    // that a program types, seen to reach 43 ms between an Enter's press and its release.
    static constexpr std::uint64_t kFirstRepeat = 100;  // milliseconds

  private:
    // Every key seen, with when it last went down. Only those pressed since the dialog
    // opened follow it, with their repeats and releases; not the key that pressed the
    // button, held down still.
    struct Key {
        int code = 0;
        bool here = false;
        bool repeating = false;
        std::optional<std::uint64_t> pressedAt;
    };
    Key& Seen(int code);
    std::vector<Key> keys_;
    // The last key event seen, if it was a release: the window system's repeat comes as a
    // release and a press of one key at one instant, with nothing between them.
    struct Release {
        int code = 0;
        std::uint64_t at = 0;
    };
    std::optional<Release> lastRelease_;
};

}  // namespace kalvorin
