#pragma once
// The Player row (row 0 of the Player table) under the names of what its generic fields hold.
// The record keeps the save format's names; code reads and writes them here. Reads give 0
// while the store is not up or has no Player row, and writes then do nothing.
namespace playerrow {

// number1: how many dB the music is turned down.
int musicAttenuation();
void setMusicAttenuation(int db);
// number2: how many dB the sound effects are turned down.
int effectsAttenuation();
void setEffectsAttenuation(int db);
// number3: how many dB the voices are turned down (a whole number in a float field).
float voiceAttenuation();
void setVoiceAttenuation(int db);
// stamina_magnification: the last tutorial step reached, -1 (none yet) to 8.
int tutorialStep();
void setTutorialStep(int step);

// Time away (in the background, or between two runs) pays one stamina point per whole 30 s,
// from 30 s on, past the maximum too. Does not save.
void addStaminaForTimeAway(long long seconds);

}  // namespace playerrow
