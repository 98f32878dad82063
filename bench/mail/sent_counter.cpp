/*
 * Routes this executable's calls of three user32 functions through wrappers that record each
 * message bound for another process, then forward the call unchanged. Install comes first and only
 * once: a second pass would save the wrappers as the originals, and they would call themselves
 * forever. Start empties the record that Stop sizes and Counted exposes; all threads share it
 * without a lock, so sends must not overlap.
 */
#include "bench/mail/sent_counter.h"

#include <windows.h>

#include <cstring>

namespace sent_counter {

namespace {

bool g_counting = false;
std::vector<Sent> g_sent;

// The system's functions, as the import table held them.
decltype(&SendMessageTimeoutA) g_sendA = nullptr;
decltype(&SendMessageTimeoutW) g_sendW = nullptr;
decltype(&PostMessageA) g_postA = nullptr;

// Runs before the forwarding, so a send that times out still counts. A window that no longer
// exists yields thread id 0 and is left out.
void Count(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool wide, bool posted) {
  DWORD process = 0;
  if (g_counting && GetWindowThreadProcessId(window, &process) && process != GetCurrentProcessId())
    g_sent.push_back({window, message, wParam, lParam, wide, posted});
}

LRESULT WINAPI CountedSendA(HWND w, UINT m, WPARAM wp, LPARAM lp, UINT flags, UINT ms, PDWORD_PTR answer) {
  Count(w, m, wp, lp, false, false);
  return g_sendA(w, m, wp, lp, flags, ms, answer);
}

LRESULT WINAPI CountedSendW(HWND w, UINT m, WPARAM wp, LPARAM lp, UINT flags, UINT ms, PDWORD_PTR answer) {
  Count(w, m, wp, lp, true, false);
  return g_sendW(w, m, wp, lp, flags, ms, answer);
}

BOOL WINAPI CountedPostA(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  Count(w, m, wp, lp, false, true);
  return g_postA(w, m, wp, lp);
}

// Replaces the import table's entry for a function of user32.dll, keeping the
// function it held in *original.
template <class Function>
void Replace(const char* name, Function counted, Function* original) {
  auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
  const auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
  const auto& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  for (auto* dll = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); dll->Name; ++dll) {
    if (lstrcmpiA(reinterpret_cast<char*>(base + dll->Name), "user32.dll") != 0) continue;
    // The loader overwrites FirstThunk with addresses, so names come from OriginalFirstThunk; both
    // advance together to keep each name beside its slot.
    auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + dll->OriginalFirstThunk);
    auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + dll->FirstThunk);
    for (; names->u1.AddressOfData; ++names, ++slots) {
      // An import by ordinal carries no name to compare.
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      const auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(byName->Name), name) != 0) continue;
      DWORD was = 0;
      // The table's page may be read-only, where the store below would fault.
      VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE, &was);
      *original = reinterpret_cast<Function>(slots->u1.Function);
      slots->u1.Function = reinterpret_cast<ULONG_PTR>(counted);
      VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, was, &was);
    }
  }
}

}  // namespace

bool Install() {
  Replace("SendMessageTimeoutA", &CountedSendA, &g_sendA);
  Replace("SendMessageTimeoutW", &CountedSendW, &g_sendW);
  Replace("PostMessageA", &CountedPostA, &g_postA);
  // A pointer stays null when the executable does not import that function by name.
  return g_sendA && g_sendW && g_postA;
}

void Start() {
  g_sent.clear();
  g_counting = true;
}

size_t Stop() {
  g_counting = false;
  return g_sent.size();
}

// The reference shows live storage: copy it before the next Start clears it.
const std::vector<Sent>& Counted() { return g_sent; }

}  // namespace sent_counter
