// The rooms' member lists as the client plays them: entries with their
// records, a double click that opens the member window of the selected entry,
// members that come and go on their own (see standin/members.h).
#pragma once
#include <windows.h>

#include <string>

namespace standin::members {

constexpr UINT_PTR kOpenTimer = 0x4D31;   // a double click's member window, later
constexpr UINT_PTR kChurnTimer = 0x4D32;  // members leaving and joining

// Inserts a member entry (a Windows-1252 screen name) at `index` (-1: at the end).
void InsertMember(HWND list, int index, const std::string& name);
void RemoveEntry(HWND list, int index);
// An entry whose records cannot be read: KIND "item" or "name".
void AddBadMember(HWND list, const std::string& kind);

}  // namespace standin::members
