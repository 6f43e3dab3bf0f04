#pragma once
// A key that closed a message window is spent: its repeats and its release are swallowed, so
// that the F5 or Enter that answered a refusal never reaches the station below as a second press.

namespace forms {

// From now until `key` goes up, every press and release of it is dropped application-wide. A
// fresh press (not a repeat) ends this: a key whose release was lost still works next time.
void consumeRestOfKey(int key);

} // namespace forms
