// Files, settings, sound and window slides: operations on the machine the
// program runs on, not on the chat client. Texts are the program's wide strings;
// everything written to or read from a file, the profile services and the
// multimedia services is Windows-1252 text. Controls are the program's own EDIT,
// LISTBOX and COMBOBOX windows. No operation reports an error.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

namespace ravot {

// Settings files in the profile format. Keys are written in upper case and
// looked up without regard to case; a value reads back as at most 749
// characters; a missing file, section or key reads as an empty text.
void StoreProfileValue(const std::wstring& section, const std::wstring& key, const std::wstring& value,
                       const std::wstring& fileName);
std::wstring FetchProfileValue(const std::wstring& section, const std::wstring& key, const std::wstring& fileName);

// Presence: a listing of the path for ordinary files finds an entry (hidden and
// system files and folders are left out). Wildcards are accepted: any match counts.
bool TestFilePresent(const std::wstring& path);

// File attribute bits: 1 read-only, 2 hidden, 4 system, 16 folder, 32 archive.
// Each operation acts only on a present file named without wildcards: so once a
// file is hidden, none of them acts on it any more.
inline constexpr std::uint16_t kFileReadOnly = 1, kFileHidden = 2, kFileSystem = 4, kFileFolder = 16, kFileArchive = 32;
std::uint16_t QueryFileAttributes(const std::wstring& path);  // 0 when not present
void MarkFileHidden(const std::wstring& path);                // attributes become exactly hidden
void ResetFileAttributes(const std::wstring& path);           // attributes become none
void MarkFileReadOnly(const std::wstring& path);              // attributes become exactly read-only

// Text box files: the whole text, then CR LF; read back whole, line breaks included.
void WriteTextBoxToFile(HWND textBox, const std::wstring& path);
void ReadFileIntoTextBox(HWND textBox, const std::wstring& path);

// List files: one item a line, ended by CR LF. The readers split the file into
// comma-separated fields (see list_fields.h), add each field as an item after
// those already there, and yield to the program's windows once per item.
void ReadFileIntoListBox(const std::wstring& path, HWND listBox);
void ReadFileIntoComboBox(const std::wstring& path, HWND comboBox);
void WriteListBoxToFile(const std::wstring& path, HWND listBox);
void WriteComboBoxToFile(const std::wstring& path, HWND comboBox);

// Pair files: lines "first*second", the items at one index of two list boxes.
void WriteListBoxPairToFile(const std::wstring& path, HWND firstListBox, HWND secondListBox);
void ReadFileIntoListBoxPair(const std::wstring& path, HWND firstListBox, HWND secondListBox);

// Sound, each only for a present file. StartSoundFile returns while the wave
// plays. The media commands name the file itself as the device, so Halt stops
// what Start started; a path holding a double quote sends nothing.
void StartSoundFile(const std::wstring& path);
void StartMediaFile(const std::wstring& path);
void HaltMediaFile(const std::wstring& path);

// Slides of a top-level window of the program, 300 twips a step, yielding to the
// program's windows before every step and testing the end after it: Down until
// the top edge is greater than 7200 twips, Up until it is less than minus the
// window's height, Left until the left edge is less than minus the window's
// width, Right until it is greater than the screen's width. The window stays
// where the slide ends. The program's exit slide is SlideWindowRight.
void SlideWindowDown(HWND window);
void SlideWindowUp(HWND window);
void SlideWindowLeft(HWND window);
void SlideWindowRight(HWND window);

}  // namespace ravot
