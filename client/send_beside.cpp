#include "client/send_beside.h"

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

#include "core/clock.h"
#include "core/wait.h"

namespace ravot::beside {

namespace {

// An idle thread waits this long for its next work and then ends, so a program
// that stops calling, or unloads the library, is left with no thread of ours.
constexpr DWORD kIdleMilliseconds = 5000;
constexpr SIZE_T kStackBytes = 64 * 1024;

struct Job {
  HWND window;
  Work work;
  unsigned milliseconds;
};

// One thread and what it shares with the caller whose work it makes. Guarded
// by the lock, but for `finished`, which the caller's wait also looks at.
struct Helper {
  HANDLE wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);  // a job was given
  HANDLE done = CreateEventW(nullptr, FALSE, FALSE, nullptr);  // a job ended
  HMODULE module = nullptr;                                    // held by the thread, so its code stays loaded
  std::optional<Job> job;
  // When the job began, or its last send began or ended: the caller goes on
  // once this is the limit ago.
  double movedAt = 0;
  bool abandoned = false;  // the caller went on: the thread sends no more and ends
  std::atomic<bool> finished{false};

  Helper() = default;
  Helper(const Helper&) = delete;
  Helper& operator=(const Helper&) = delete;
  ~Helper() {
    if (wake) CloseHandle(wake);
    if (done) CloseHandle(done);
  }
};

class Helpers {
 public:
  // Never destroyed: a thread may still be at its send when the program ends.
  static Helpers& Get() {
    static Helpers* helpers = new Helpers;
    return *helpers;
  }

  class Hold {
   public:
    Hold() { EnterCriticalSection(&Get().lock_); }
    ~Hold() { LeaveCriticalSection(&Get().lock_); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
  };

  // An idle thread given the job, or a new one started with it; none when no
  // thread can be started.
  std::shared_ptr<Helper> Take(Job job) {
    {
      Hold hold;
      if (!idle_.empty()) {
        std::shared_ptr<Helper> helper = std::move(idle_.back());
        idle_.pop_back();
        helper->job = std::move(job);
        helper->movedAt = MonotonicSeconds();
        SetEvent(helper->wake);
        return helper;
      }
    }
    return Start(std::move(job));
  }

  // Called with the lock held.
  void GiveBack(std::shared_ptr<Helper> helper) { idle_.push_back(std::move(helper)); }
  void Forget(const std::shared_ptr<Helper>& helper) {
    for (auto it = idle_.begin(); it != idle_.end(); ++it)
      if (*it == helper) {
        idle_.erase(it);
        break;
      }
    --threads_;
  }
  void Ended() { --threads_; }
  int Threads() const { return threads_; }

 private:
  Helpers() { InitializeCriticalSection(&lock_); }

  std::shared_ptr<Helper> Start(Job job);

  CRITICAL_SECTION lock_;
  std::vector<std::shared_ptr<Helper>> idle_;
  int threads_ = 0;
};

using Hold = Helpers::Hold;

// The sends of the job at hand, on its thread. A send is made only while the
// caller still waits, and the moment it begins is noted under the lock, so a
// caller that goes on finds either this send begun (and waits for it) or sees
// no send after it has gone.
class JobSends final : public Sends {
 public:
  JobSends(Helper& helper, const Job& job) : helper_(helper), window_(job.window), milliseconds_(job.milliseconds) {}

  std::optional<LRESULT> Send(UINT message, WPARAM wParam, LPARAM lParam) override {
    {
      Hold hold;
      if (helper_.abandoned) return std::nullopt;
      helper_.movedAt = MonotonicSeconds();
    }
    DWORD_PTR answer = 0;
    const bool answered = SendMessageTimeoutW(window_, message, wParam, lParam, SMTO_NORMAL | SMTO_ABORTIFHUNG,
                                              milliseconds_, &answer) != 0;
    Hold hold;
    helper_.movedAt = MonotonicSeconds();
    if (!answered) return std::nullopt;
    return static_cast<LRESULT>(answer);
  }

 private:
  Helper& helper_;
  HWND window_;
  unsigned milliseconds_;
};

void Serve(const std::shared_ptr<Helper>& self) {
  Helpers& helpers = Helpers::Get();
  bool idleTimeOver = false;
  for (;;) {
    std::optional<Job> job;
    {
      Hold hold;
      job.swap(self->job);
      if (!job && idleTimeOver) {
        helpers.Forget(self);
        return;
      }
    }
    if (!job) {
      idleTimeOver = WaitForSingleObject(self->wake, kIdleMilliseconds) == WAIT_TIMEOUT;
      continue;
    }
    idleTimeOver = false;
    {
      JobSends sends(*self, *job);
      try {
        job->work(sends);
      } catch (...) {
        // Nothing a work throws may end the program; what it found stays with it.
      }
    }
    job.reset();  // the caller holds what the work shares as long as it wants it
    {
      Hold hold;
      self->finished = true;
      if (self->abandoned) {
        helpers.Ended();
        return;
      }
    }
    SetEvent(self->done);
  }
}

DWORD WINAPI ServeThread(void* parameter) {
  auto* given = static_cast<std::shared_ptr<Helper>*>(parameter);
  HMODULE module = (*given)->module;
  {
    const std::shared_ptr<Helper> self = std::move(*given);
    delete given;
    Serve(self);
  }
  FreeLibraryAndExitThread(module, 0);
}

std::shared_ptr<Helper> Helpers::Start(Job job) {
  auto helper = std::make_shared<Helper>();
  if (!helper->wake || !helper->done) return nullptr;
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&ServeThread),
                          &helper->module))
    return nullptr;
  helper->job = std::move(job);
  helper->movedAt = MonotonicSeconds();
  auto* given = new std::shared_ptr<Helper>(helper);
  {
    Hold hold;
    ++threads_;
  }
  HANDLE thread = CreateThread(nullptr, kStackBytes, ServeThread, given, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  if (!thread) {
    delete given;
    FreeLibrary(helper->module);
    Hold hold;
    --threads_;
    return nullptr;
  }
  CloseHandle(thread);
  return helper;
}

}  // namespace

bool Run(HWND window, Work work, unsigned milliseconds) {
  Helpers& helpers = Helpers::Get();
  const std::shared_ptr<Helper> helper = helpers.Take(Job{window, std::move(work), milliseconds});
  if (!helper) return false;
  const double limit = milliseconds / 1000.0;
  for (;;) {
    double left = 0;
    {
      Hold hold;
      left = helper->movedAt + limit - MonotonicSeconds();
    }
    if (left > 0)
      WaitForSignalled(
          helper->done, [&] { return helper->finished.load(); }, left);
    const bool closing = QuitPending();
    Hold hold;
    if (helper->finished) {
      helper->finished = false;
      helpers.GiveBack(helper);
      return true;
    }
    if (closing || !(helper->movedAt + limit > MonotonicSeconds())) {
      helper->abandoned = true;
      return false;
    }
  }
}

int SendingThreads() {
  Hold hold;
  return Helpers::Get().Threads();
}

}  // namespace ravot::beside
