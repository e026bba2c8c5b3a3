// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "key_repeat.h"

#include <algorithm>
#include <utility>

namespace kalvorin {

void KeyRepeat::Reset() {
    // Only the time a key went down outlives a dialog. Forgotten with the rest, the second
    // of two Enters typed in one millisecond through the error report, the first of which
    // closed the input dialog, would look held down to the report: a release and a press at
    // one instant, of a key it never saw go down.
    for (Key& key : keys_) {
        key.here = false;
        key.repeating = false;
    }
    lastRelease_.reset();
}

KeyRepeat::Key& KeyRepeat::Seen(int code) {
    const auto known = std::find_if(keys_.begin(), keys_.end(),
                                    [code](const Key& key) { return key.code == code; });
    if (known != keys_.end()) return *known;
    return keys_.emplace_back(Key{code, false, false, {}});
}

bool KeyRepeat::Repeats(const Event& event, Judged judged) {
    Key& key = Seen(event.key);
    const std::uint64_t at = event.at;
    const std::optional<Release> before = std::exchange(lastRelease_, std::nullopt);
    if (event.type == Type::Release) {
        lastRelease_ = Release{event.key, at};
        return event.autoRepeat;
    }
    // The window system repeats a held key as a release and a press at one instant, one
    // after the other, and the toolkit does not always say so. A key starts to repeat only
    // a while after it went down, though: one pressed again at once, as a program types, is
    // pressed anew. Events the program makes itself carry no time. A key that was held has
    // been judged by the dialog it was typed at, which saw the press before it: here, the
    // second of two Enters typed at once, the first of which closed the last dialog, would
    // look held down.
    bool repeat = event.autoRepeat;
    if (judged == Judged::No) {
        const bool together =
            repeat || (at != 0 && before && before->code == event.key && before->at == at);
        const bool soon =
            key.pressedAt && at >= *key.pressedAt && at - *key.pressedAt < kFirstRepeat;
        repeat = together && (key.repeating || !soon);
    }
    // A key held for a dialog reaches it when the window system has given the program
    // others since, when the program is far behind a burst: a press older than the last one
    // known of its key tells nothing new, and would make that one look long held.
    if (!key.pressedAt || at >= *key.pressedAt) {
        key.repeating = repeat;
        if (!repeat) key.pressedAt = at;
    }
    return repeat;
}

KeyRepeat::Verdict KeyRepeat::Judge(const Event& event, Judged judged) {
    const bool repeat = Repeats(event, judged);
    Key& key = Seen(event.key);
    if (event.type == Type::Press && !repeat) key.here = true;
    return {repeat, key.here};
}

}  // namespace kalvorin
