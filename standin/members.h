// The room's member list and what the client knows of its members.
#pragma once
#include <windows.h>

#include <string>

namespace standin {

// Adds a member entry (a Windows-1252 screen name) at the end of a member list.
void AddMemberEntry(HWND list, const std::string& name);

}  // namespace standin
