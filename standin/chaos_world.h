// The world of a soak: the rooms with their members, the mailbox, the
// Incoming/Saved Mail window and its look-alike, a conversation and profiles,
// kept whole and small enough from step to step.
#pragma once
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

namespace standin::chaos {

// The tracked windows of a class, with their tags.
std::vector<std::pair<std::string, HWND>> WindowsOfClass(const char* className);
void OpenConversation();
// What is missing comes back, what grew too big is made small again.
void KeepWorld();
// The world as a soak starts.
void StartWorld();
// The step's answer: the world's sizes (standin/chaos.h).
std::string Sizes();

}  // namespace standin::chaos
