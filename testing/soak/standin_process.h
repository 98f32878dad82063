// The client of a soak: the stand-in in its own process, misbehaving at random
// (standin/chaos.h), started again when it ended or lost what only a new start
// brings back.
#pragma once
#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "testing/driver.h"
#include "testing/soak/mail_rules.h"

namespace soak {

// What the client says about a call, after it.
struct ClientReport {
  std::map<std::string, int> met;  // misbehaviours, by kind
  std::vector<Deletion> deletions;
  int deletionsLost = 0;
  std::vector<std::string> listsChanged;
  std::vector<unsigned> received;  // the messages that reached its windows
  bool ended = false;              // the client was not there at the end of the call
};

class StandinProcess {
 public:
  StandinProcess(unsigned seed, int sendMilliseconds);

  // Before a call: starts the client again when it is gone or broken, then
  // draws the call's misbehaviour. Answers the world's sizes.
  struct Sizes {
    int members = 0, mails = 0;
  };
  Sizes Step(unsigned call);
  ClientReport Report();
  // Ends the client and starts it again.
  void Restart();

  DWORD ProcessId() const { return driver_ ? driver_->ProcessId() : 0; }
  bool Owns(HWND window) const;
  // The client's windows now, but for the stand-in's own machinery (its
  // control window, the place aside where slow windows wait).
  std::vector<HWND> Windows() const;
  // How often the soak started it again, and why.
  const std::map<std::string, int>& Starts() const { return starts_; }

 private:
  void Start(const std::string& why);

  unsigned seed_;
  int sendMs_;
  std::unique_ptr<testkit::Driver> driver_;
  std::map<std::string, int> starts_;
};

}  // namespace soak
