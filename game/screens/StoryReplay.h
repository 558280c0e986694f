#pragma once
// A story replayed from the picture book: opened over it behind its loading cover, unlocking
// nothing, and back to it at the end.
namespace eng {
class Object;
}  // namespace eng

// Starts story `id` over the picture book, fading `cover` in. The cover stays up until the
// story has loaded (the move then takes its picture away) and takes the taps meanwhile, so a
// double tap opens one story.
void startReplay(eng::Object* cover, int id);
