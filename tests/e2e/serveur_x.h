// An X server of the test's own (Xvfb), its screen of the size asked: no other test's window
// takes the pointer's moves or the display's place, and the screen may be larger than the one
// the tests run under. DISPLAY names it while it lives.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace vash::e2e {

class ServeurX {
 public:
  // `ecran`: Xvfb's screen, as "1280x1024x24".
  explicit ServeurX(const std::string& ecran = "1280x1024x24") {
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) return;
    int tube[2];
    if (pipe(tube) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(tube[0]);
      const std::string fd = std::to_string(tube[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", ecran.c_str(), "-noreset",
             "-nolisten", "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(tube[1]);
    std::string numero;
    char c;
    while (read(tube[0], &c, 1) == 1 && c != '\n') numero += c;
    close(tube[0]);
    if (numero.empty()) return;
    if (const char* d = std::getenv("DISPLAY")) ancien_ = d;
    setenv("DISPLAY", (":" + numero).c_str(), 1);
    pret_ = true;
  }
  ~ServeurX() {
    if (pret_) {
      if (ancien_.empty())
        unsetenv("DISPLAY");
      else
        setenv("DISPLAY", ancien_.c_str(), 1);
    }
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  ServeurX(const ServeurX&) = delete;
  ServeurX& operator=(const ServeurX&) = delete;
  bool Pret() const { return pret_; }

 private:
  pid_t pid_ = -1;
  bool pret_ = false;
  std::string ancien_;
};

}  // namespace vash::e2e
