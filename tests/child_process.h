#pragma once
// The built program started as a child process, on pipes or on a pseudo-terminal.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace hd::test {

/// The program under test, as built beside the tests.
inline const char* programPath() { return HYDRODRIVE_PROGRAM; }

/// Runs `path args...` in `dir` with extra environment settings, in the child.
[[noreturn]] inline void execProgram(const std::string& dir, const std::vector<std::string>& args,
                                     const std::vector<std::string>& env) {
  if (::chdir(dir.c_str()) != 0) ::_exit(126);
  for (const std::string& e : env) ::putenv(const_cast<char*>(e.c_str()));
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(programPath()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  ::execv(programPath(), argv.data());
  ::_exit(127);
}

inline int exitCode(int waitStatus) {
  return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 1000 + WTERMSIG(waitStatus);
}

/// Reads what is available on fd into out; false at its end. Waits at most ms.
inline bool readSome(int fd, std::string& out, int ms) {
  pollfd p{fd, POLLIN, 0};
  if (::poll(&p, 1, ms) <= 0) return true;
  char buf[4096];
  const ssize_t n = ::read(fd, buf, sizeof buf);
  if (n <= 0) return false;
  out.append(buf, static_cast<std::size_t>(n));
  return true;
}

/// The program on three pipes. `beforeExec` runs in the child just before the
/// program starts (to close a standard stream or set a limit, say).
class PipedChild {
 public:
  PipedChild(const std::string& dir, const std::vector<std::string>& args, const std::vector<std::string>& env = {},
             const std::function<void()>& beforeExec = {}) {
    int in[2], out[2], err[2];
    if (::pipe(in) || ::pipe(out) || ::pipe(err)) throw std::runtime_error("pipe");
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(in[0], 0);
      ::dup2(out[1], 1);
      ::dup2(err[1], 2);
      for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) ::close(fd);
      if (beforeExec) beforeExec();
      execProgram(dir, args, env);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    stdin_ = in[1];
    stdout_ = out[0];
    stderr_ = err[0];
  }
  ~PipedChild() {
    closeInput();
    closeOutput();
    if (stderr_ >= 0) ::close(stderr_);
    if (pid_ > 0 && !waited_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }

  /// Writes to standard input; false once the program has stopped reading.
  bool type(const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
      const ssize_t n = ::write(stdin_, text.data() + done, text.size() - done);
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
    }
    return true;
  }
  void closeInput() {
    if (stdin_ >= 0) ::close(stdin_);
    stdin_ = -1;
  }
  void closeOutput() {
    if (stdout_ >= 0) ::close(stdout_);
    stdout_ = -1;
  }
  /// Reads the screen until it holds `text` (or 10 s pass).
  bool waitForScreen(const std::string& text) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (screen.find(text) == std::string::npos) {
      if (std::chrono::steady_clock::now() > until || !readSome(stdout_, screen, 100)) return false;
    }
    return true;
  }
  void signal(int s) { ::kill(pid_, s); }
  /// Stops the program and waits until it is stopped.
  void stop() {
    ::kill(pid_, SIGSTOP);
    int status = 0;
    ::waitpid(pid_, &status, WUNTRACED);
  }
  void resume() { ::kill(pid_, SIGCONT); }
  pid_t pid() const { return pid_; }
  /// Waits for the end, at most `seconds` (then the program is killed: a hung
  /// program fails its test instead of stalling the suite); collects the rest of
  /// standard output (if still open) and standard error.
  int wait(int seconds = 60) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    const auto drain = [&](int fd, std::string& out) {
      while (fd >= 0 && readSome(fd, out, 100)) {
        if (std::chrono::steady_clock::now() > until) {
          ::kill(pid_, SIGKILL);
          return;
        }
      }
    };
    drain(stdout_, screen);
    drain(stderr_, errors);
    int status = 0;
    rusage usage{};
    ::wait4(pid_, &status, 0, &usage);
    waited_ = true;
    peakKilobytes = usage.ru_maxrss;
    return exitCode(status);
  }

  std::string screen;
  std::string errors;
  long peakKilobytes = 0;  ///< the program's peak resident memory

 private:
  pid_t pid_ = -1;
  int stdin_ = -1, stdout_ = -1, stderr_ = -1;
  bool waited_ = false;
};

/// The program at a terminal: standard input and output on a pseudo-terminal
/// whose output post-processing and echo are off, so the bytes read back are
/// exactly the bytes the program wrote.
struct TerminalRun {
  std::string output;
  int status = -1;
};

inline TerminalRun runOnTerminal(const std::string& dir, const std::vector<std::string>& args,
                                 const std::string& typed, const std::vector<std::string>& env) {
  termios t{};
  t.c_iflag = ICRNL;
  t.c_oflag = 0;
  t.c_cflag = CS8 | CREAD | CLOCAL;
  t.c_lflag = ICANON | ISIG;
  t.c_cc[VINTR] = 3;
  t.c_cc[VEOF] = 4;
  t.c_cc[VERASE] = 127;
  t.c_cc[VKILL] = 21;
  t.c_cc[VMIN] = 1;
  cfsetispeed(&t, B38400);
  cfsetospeed(&t, B38400);
  int master = -1;
  const pid_t pid = ::forkpty(&master, nullptr, &t, nullptr);
  if (pid < 0) throw std::runtime_error("forkpty");
  if (pid == 0) execProgram(dir, args, env);
  TerminalRun r;
  std::size_t sent = 0;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  for (;;) {
    if (sent < typed.size()) {
      const ssize_t n = ::write(master, typed.data() + sent, typed.size() - sent);
      if (n > 0) sent += static_cast<std::size_t>(n);
    }
    if (!readSome(master, r.output, 100)) break;  // EIO once the program has ended
    if (std::chrono::steady_clock::now() > until) {
      ::kill(pid, SIGKILL);
      break;
    }
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ::close(master);
  r.status = exitCode(status);
  return r;
}

}  // namespace hd::test
