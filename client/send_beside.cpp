#include "client/send_beside.h"

#include <atomic>
#include <utility>
#include <vector>

#include "core/wait.h"

namespace ravot::beside {

namespace {

// An idle thread waits this long for its next send and then ends, so a program
// that stops calling, or unloads the library, is left with no thread of ours.
constexpr DWORD kIdleMilliseconds = 5000;
constexpr SIZE_T kStackBytes = 64 * 1024;

struct Job {
  HWND window;
  UINT message;
  WPARAM wParam;
  std::shared_ptr<wchar_t[]> buffer;
  unsigned milliseconds;
};

// One thread and what it shares with the caller whose send it makes. Guarded
// by the lock, but for `finished`, which the caller's wait also looks at.
struct Sender {
  HANDLE wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);  // a job was given
  HANDLE done = CreateEventW(nullptr, FALSE, FALSE, nullptr);  // a send ended
  HMODULE module = nullptr;  // held by the thread, so its code stays loaded
  std::optional<Job> job;
  std::optional<LRESULT> answer;
  bool abandoned = false;  // the caller went on: the thread ends after its send
  std::atomic<bool> finished{false};

  Sender() = default;
  Sender(const Sender&) = delete;
  Sender& operator=(const Sender&) = delete;
  ~Sender() {
    if (wake) CloseHandle(wake);
    if (done) CloseHandle(done);
  }
};

class Senders {
 public:
  // Never destroyed: a thread may still be at its send when the program ends.
  static Senders& Get() {
    static Senders* senders = new Senders;
    return *senders;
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
  std::shared_ptr<Sender> Take(Job job) {
    {
      Hold hold;
      if (!idle_.empty()) {
        std::shared_ptr<Sender> sender = std::move(idle_.back());
        idle_.pop_back();
        sender->job = std::move(job);
        SetEvent(sender->wake);
        return sender;
      }
    }
    return Start(std::move(job));
  }

  // Called with the lock held.
  void GiveBack(std::shared_ptr<Sender> sender) { idle_.push_back(std::move(sender)); }
  void Forget(const std::shared_ptr<Sender>& sender) {
    for (auto it = idle_.begin(); it != idle_.end(); ++it)
      if (*it == sender) {
        idle_.erase(it);
        break;
      }
    --threads_;
  }
  void Ended() { --threads_; }
  int Threads() const { return threads_; }

 private:
  Senders() { InitializeCriticalSection(&lock_); }

  std::shared_ptr<Sender> Start(Job job);

  CRITICAL_SECTION lock_;
  std::vector<std::shared_ptr<Sender>> idle_;
  int threads_ = 0;
};

using Hold = Senders::Hold;

void Serve(const std::shared_ptr<Sender>& self) {
  Senders& senders = Senders::Get();
  bool idleTimeOver = false;
  for (;;) {
    std::optional<Job> job;
    {
      Hold hold;
      job.swap(self->job);
      if (!job && idleTimeOver) {
        senders.Forget(self);
        return;
      }
    }
    if (!job) {
      idleTimeOver = WaitForSingleObject(self->wake, kIdleMilliseconds) == WAIT_TIMEOUT;
      continue;
    }
    idleTimeOver = false;
    DWORD_PTR answer = 0;
    const bool answered = SendMessageTimeoutW(job->window, job->message, job->wParam,
                                              reinterpret_cast<LPARAM>(job->buffer.get()),
                                              SMTO_NORMAL | SMTO_ABORTIFHUNG, job->milliseconds, &answer) != 0;
    job.reset();  // the caller holds the buffer as long as it wants it
    {
      Hold hold;
      self->answer = answered ? std::optional<LRESULT>(static_cast<LRESULT>(answer)) : std::nullopt;
      self->finished = true;
      if (self->abandoned) {
        senders.Ended();
        return;
      }
    }
    SetEvent(self->done);
  }
}

DWORD WINAPI ServeThread(void* parameter) {
  auto* given = static_cast<std::shared_ptr<Sender>*>(parameter);
  HMODULE module = (*given)->module;
  {
    const std::shared_ptr<Sender> self = std::move(*given);
    delete given;
    Serve(self);
  }
  FreeLibraryAndExitThread(module, 0);
}

std::shared_ptr<Sender> Senders::Start(Job job) {
  auto sender = std::make_shared<Sender>();
  if (!sender->wake || !sender->done) return nullptr;
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&ServeThread),
                          &sender->module))
    return nullptr;
  sender->job = std::move(job);
  auto* given = new std::shared_ptr<Sender>(sender);
  {
    Hold hold;
    ++threads_;
  }
  HANDLE thread = CreateThread(nullptr, kStackBytes, ServeThread, given, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  if (!thread) {
    delete given;
    FreeLibrary(sender->module);
    Hold hold;
    --threads_;
    return nullptr;
  }
  CloseHandle(thread);
  return sender;
}

}  // namespace

std::optional<LRESULT> SendWide(HWND window, UINT message, WPARAM wParam, std::shared_ptr<wchar_t[]> buffer,
                                unsigned milliseconds) {
  Senders& senders = Senders::Get();
  const std::shared_ptr<Sender> sender = senders.Take(Job{window, message, wParam, std::move(buffer), milliseconds});
  if (!sender) return std::nullopt;
  WaitForSignalled(sender->done, [&] { return sender->finished.load(); }, milliseconds / 1000.0);
  Hold hold;
  if (!sender->finished) {
    sender->abandoned = true;
    return std::nullopt;
  }
  sender->finished = false;
  const std::optional<LRESULT> answer = sender->answer;
  senders.GiveBack(sender);
  return answer;
}

int SendingThreads() {
  Hold hold;
  return Senders::Get().Threads();
}

}  // namespace ravot::beside
