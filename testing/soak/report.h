// What a soak found: calls made by operation, misbehaviours met by kind, the
// worst overrun of a call's bound, the timer's gaps, handle and GDI counts at
// the start and the end, and every violation with the seed and the call that
// showed it, so that it can be run again.
#pragma once
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace soak {

struct CallRef {
  unsigned number = 0;
  std::string call;  // the export and its arguments
};

struct Worst {
  double value = -1e300;
  double bound = 0;
  CallRef where;
  bool seen = false;
  void Offer(double v, const CallRef& at, double b = 0) {
    if (seen && v <= value) return;
    value = v;
    bound = b;
    where = at;
    seen = true;
  }
};

struct Counts {
  int handles = 0, gdiObjects = 0;
  unsigned long long nextHandle = 0;
  std::map<std::string, int> handlesByType;
};

struct Report {
  unsigned seed = 0, firstCall = 0, calls = 0;
  int clientWindowMs = 0, sendMs = 0, popupMenuMs = 0;
  double seconds = 0;
  std::map<std::string, int> callsByOperation;
  std::map<std::string, int> misbehaviours;  // met, by kind
  std::map<std::string, int> clientStarts;   // the soak started the client again, by why
  std::map<std::string, int> decoysShown;
  Worst overrun;  // the call's time less its bound
  Worst gap;      // the timer's largest gap in a call that does not wait for a popup menu
  Worst menuGap;  // the same in calls that do
  Counts start, end;
  // What stayed after the calls of each operation: GDI objects and open handles.
  std::map<std::string, long long> gdiByOperation, handlesByOperation;
  unsigned warmUpCalls = 0;
  std::vector<std::string> violations;

  void Violation(const CallRef& at, const std::string& what);
  void Print(std::FILE* out) const;
};

}  // namespace soak
