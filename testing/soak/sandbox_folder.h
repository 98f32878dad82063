// The soak's own folder for every path it gives the library: a new folder in
// the temporary folder, with a few files in it, removed whole at the end. No
// path the soak gives names anything outside it (not even an empty or a bare
// file name, which the system would take in the current or the Windows folder).
#pragma once
#include <string>
#include <vector>

#include "testing/temp_folder.h"

namespace soak {

class SandboxFolder {
 public:
  SandboxFolder();

  // Paths of files in it, existing or not, of each kind the library reads or writes.
  const std::vector<std::wstring>& Files() const { return files_; }
  // The wave file among them.
  std::wstring Sound() const { return folder_ / L"sound.wav"; }
  // Paths that are no file's: into a folder that does not exist, with
  // wildcards, the folder itself, longer than a path can be, with a double
  // quote, with a character that Windows-1252 lacks.
  const std::vector<std::wstring>& OddPaths() const { return odd_; }
  // Puts the files back as they were at the start (the calls change them).
  void Restore();

 private:
  testkit::TempFolder folder_;
  std::vector<std::wstring> files_, odd_;
};

}  // namespace soak
