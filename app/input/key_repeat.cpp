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
    // A key starts to repeat only a while after it went down: one typed again at once, as a
    // program types, is pressed anew, though it comes up and down at one instant as a
    // repeat does.
    const bool soon = key.pressedAt && at >= *key.pressedAt && at - *key.pressedAt < kFirstRepeat;
    if (event.type == Type::Release) {
        lastRelease_ = Release{event.key, at};
        // The toolkit flags a release when the next event is a press of its key at the same
        // instant, which the next key typed in the millisecond is too: taken as flagged,
        // the release of a Space that answers a dialog would not press its button.
        if (judged == Judged::Yes) return event.autoRepeat;
        return event.autoRepeat && (key.repeating || !soon);
    }
    // The window system repeats a held key as a release and a press at one instant, one
    // after the other, and the toolkit does not always say so. A key that was held has
    // been judged by the dialog it was typed at, which saw the press before it: here, the
    // second of two Enters typed at once, the first of which closed the last dialog, would
    // look held down. Events the program makes itself carry no time: never together.
    bool repeat = event.autoRepeat;
    if (judged == Judged::No) {
        const bool together =
            repeat || (at != 0 && before && before->code == event.key && before->at == at);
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
