// The stand-in's member lists (the member records and member windows are still to come).
#include "standin/members.h"

#include "standin/modules.h"

namespace standin {

void AddMemberEntry(HWND list, const std::string& name) {
  SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
}

void InstallMembers() {}

}  // namespace standin
