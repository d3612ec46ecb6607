/*
 * Runs the queued jobs on several threads, and external programs as child processes. Execute lets
 * its threads draw job numbers from a shared counter, holds on to the first exception caught, and
 * throws it again once the threads have finished. Lance is meant to be usable inside a job: it
 * blocks only the thread that calls it until its child ends. Since it reports failure by throwing,
 * a child that fails inside a job comes out of Execute like any other error.
 */
#include "taches.h"

#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

// POSIX leaves this declaration to the program. It stands at global scope because it names the C
// library's variable; inside the namespace it would declare a different one. Lance passes it on so
// that the child gets the same environment.
extern char** environ;

namespace vash::assetgen {

// Blocks until the whole list has been drained. The threads read liste_ without a lock, so every
// Ajoute must come before this call, and a job must not add another. `fils` must be at least 1:
// with 0 no thread starts, and the list is emptied without running anything.
void Taches::Execute(int fils) {
  // Next job to hand out. Each atomic increment returns a different index, so no job runs twice
  // and no lock is needed to share the list.
  std::atomic<size_t> suivante{0};
  std::exception_ptr erreur;
  std::mutex verrou;
  // Captures by reference: the threads work on the one counter, error and mutex of this call,
  // which must therefore outlive them.
  auto travail = [&] {
    // Jobs start in list order but may finish in any order. With 3 jobs and 2 threads, draws 0, 1
    // and 2 run a job, then draws 3 and 4 fail the test and each ends one thread.
    for (size_t i = suivante++; i < liste_.size(); i = suivante++) {
      // An exception leaving a thread's function would terminate the program, so it is caught here
      // and carried to the calling thread.
      try {
        liste_[i]();
      } catch (...) {
        std::lock_guard<std::mutex> garde(verrou);
        // Only the first failure to take the lock is kept and later ones are dropped. The loop
        // carries on all the same, so one bad job does not stop the others from producing their
        // files.
        if (!erreur) erreur = std::current_exception();
      }
    }
  };
  std::vector<std::thread> threads;
  for (int i = 0; i < fils; ++i) threads.emplace_back(travail);
  // Joining makes it valid to read `erreur` below without the mutex, and ensures that no thread
  // still uses the local variables when the function returns or throws.
  for (auto& t : threads) t.join();
  // Done before the rethrow, so the list is empty after a failure as well and a later Execute does
  // not repeat these jobs.
  liste_.clear();
  if (erreur) std::rethrow_exception(erreur);
}

// The first element names the program, looked up in PATH when it has no slash, so argv must not be
// empty. Each element reaches the child as a single argument: blanks and quotes in a path need no
// escaping.
void Lance(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  // The pointers borrow the strings of argv, which stay alive for the whole call. The cast is
  // there only because posix_spawnp takes pointers to non-const char; it does not modify the text.
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  // The argument array has no length, so the null pointer marks its end.
  args.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawnp returns an error number instead of setting errno, hence the comparison with 0.
  // The two null pointers ask for no file actions and default attributes, so the child shares this
  // process's standard streams.
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0)
    throw std::runtime_error("cannot start " + argv[0]);
  int statut = 0;
  // The order of the tests matters: the status is filled in only if waitpid succeeds, and the exit
  // code has a meaning only if the child exited normally. A child killed by a signal thus counts
  // as failed. Waiting for this exact pid keeps jobs on other threads from collecting each other's
  // children.
  if (waitpid(pid, &statut, 0) < 0 || !WIFEXITED(statut) || WEXITSTATUS(statut) != 0)
    throw std::runtime_error(argv[0] + " failed");
}

}  // namespace vash::assetgen
