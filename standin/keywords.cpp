// What the keyword box opens.
#include <cctype>
#include <string>

#include "standin/state.h"
#include "standin/windows.h"

namespace standin {

namespace {

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size()) return false;
  // The casts matter for letters above 127, which may be negative as char and are then not valid
  // for tolower.
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
      return false;
  return true;
}

// The typed space lands wherever the caret was; the client trims the keyword.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  // Spaces inside the keyword stay: for "  a b " the first is 2 and the last 4, so 3 characters,
  // "a b", are kept.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void OpenKeyword(const std::string& typed) {
  const std::string keyword = Trimmed(typed);
  for (const char* prefix : {"aol://2719:2-2-", "aol://2719:61-2-", "aol://2719:21-2-"}) {
    if (StartsWithNoCase(keyword, prefix)) {
      const std::string room = keyword.substr(std::string(prefix).size());
      // A prefix with no room name after it opens nothing, but the keyword still counts as
      // handled.
      if (!room.empty()) OpenRoom(room, {Client().behaviour.screenName});
      return;
    }
  }
  if (StartsWithNoCase(keyword, "aol://9293:") && Client().behaviour.signedOn)
    OpenInstantMessage(keyword.substr(11));
}

}  // namespace standin
