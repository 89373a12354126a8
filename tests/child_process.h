#pragma once
// The built program started as a child process, on pipes or on a pseudo-terminal.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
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

/// Waits for the child's end and reaps it; a child still running after
/// `seconds` is hung and is killed. Returns the wait status.
inline int waitForExit(pid_t pid, int seconds) {
  int status = 0;
  const long pidfd = ::syscall(SYS_pidfd_open, pid, 0);
  if (pidfd >= 0) {
    pollfd p{static_cast<int>(pidfd), POLLIN, 0};
    if (::poll(&p, 1, seconds * 1000) <= 0) ::kill(pid, SIGKILL);
    ::close(static_cast<int>(pidfd));
  } else {
    // No descriptor for the child on this kernel: look at it now and then.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (::waitpid(pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > until) ::kill(pid, SIGKILL);
      ::poll(nullptr, 0, 10);
    }
    return status;
  }
  ::waitpid(pid, &status, 0);
  return status;
}

/// Whether the process sleeps in a write to descriptor fd (to any when fd is
/// -1), as /proc tells; nothing where the system does not tell.
inline std::optional<bool> blockedInWrite(pid_t pid, int fd) {
  const std::string path = "/proc/" + std::to_string(pid) + "/syscall";
  std::FILE* f = std::fopen(path.c_str(), "r");
  if (!f) return std::nullopt;
  long number = -1;
  unsigned long first = 0;
  const int got = std::fscanf(f, "%ld 0x%lx", &number, &first);
  std::fclose(f);
  if (got == 0) return false;  // "running"
  if (got != 2) return std::nullopt;
  return number == SYS_write && (fd < 0 || first == static_cast<unsigned long>(fd));
}

/// Waits until the process sleeps in a write to fd: true once it does, false
/// when a minute passes first (a hang), nothing where the system does not tell.
inline std::optional<bool> waitUntilBlockedInWrite(pid_t pid, int fd) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (;;) {
    const std::optional<bool> blocked = blockedInWrite(pid, fd);
    if (!blocked || *blocked) return blocked;
    if (std::chrono::steady_clock::now() > until) return false;
    ::poll(nullptr, 0, 1);
  }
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
  /// Reads the screen until it holds `text` (or a minute passes: a hang).
  bool waitForScreen(const std::string& text) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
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
  /// The writing end of standard input and the reading end of standard output.
  int inputPipe() const { return stdin_; }
  int outputPipe() const { return stdout_; }
  /// Waits for the end without reading standard output first, so that a run
  /// blocked on a full screen pipe stays blocked (at most `seconds`, then the
  /// program is killed); then collects both streams.
  int waitWithoutReading(int seconds = 60) {
    const int status = waitForExit(pid_, seconds);
    waited_ = true;
    while (stdout_ >= 0 && readSome(stdout_, screen, 1000)) {
    }
    while (stderr_ >= 0 && readSome(stderr_, errors, 1000)) {
    }
    return exitCode(status);
  }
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

/// A terminal with canonical input, Ctrl-C and Ctrl-D, and no echo or output
/// processing.
inline termios plainTerminal() {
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
  return t;
}

inline TerminalRun runOnTerminal(const std::string& dir, const std::vector<std::string>& args,
                                 const std::string& typed, const std::vector<std::string>& env) {
  termios t = plainTerminal();
  int master = -1;
  const pid_t pid = ::forkpty(&master, nullptr, &t, nullptr);
  if (pid < 0) throw std::runtime_error("forkpty");
  if (pid == 0) execProgram(dir, args, env);
  TerminalRun r;
  std::size_t sent = 0;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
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

/// Which of the program's standard streams is the terminal; the other is a pipe.
enum class TerminalEnd { Output, Input };

/// The program with one of standard input and output on a pseudo-terminal and
/// the other on a pipe, standard error going where standard output goes (as
/// `2>&1`). All of `typed` is sent, then the input ends: the pipe is closed, or
/// the terminal's end-of-file key is typed (so `typed` should end a line).
/// `output` holds all that came out, from the terminal or the pipe.
inline TerminalRun runHalfOnTerminal(const std::string& dir, const std::vector<std::string>& args,
                                     const std::string& typed, const std::vector<std::string>& env,
                                     TerminalEnd terminal) {
  ::signal(SIGPIPE, SIG_IGN);  // a program that ends early refuses the rest of the input
  termios t = plainTerminal();
  int master = -1, slave = -1, pipeEnds[2];
  if (::openpty(&master, &slave, nullptr, &t, nullptr) != 0) throw std::runtime_error("openpty");
  if (::pipe(pipeEnds) != 0) throw std::runtime_error("pipe");
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    ::setsid();
    ::ioctl(slave, TIOCSCTTY, 0);
    if (terminal == TerminalEnd::Output) {
      ::dup2(pipeEnds[0], 0);
      ::dup2(slave, 1);
      ::dup2(slave, 2);
    } else {
      ::dup2(slave, 0);
      ::dup2(pipeEnds[1], 1);
      ::dup2(pipeEnds[1], 2);
    }
    for (int fd : {master, slave, pipeEnds[0], pipeEnds[1]}) ::close(fd);
    execProgram(dir, args, env);
  }
  ::close(slave);
  const bool toTerminal = terminal == TerminalEnd::Input;
  int in = toTerminal ? master : pipeEnds[1];
  const int out = toTerminal ? pipeEnds[0] : master;
  ::close(toTerminal ? pipeEnds[1] : pipeEnds[0]);
  const std::string input = toTerminal ? typed + "\x04" : typed;
  TerminalRun r;
  std::size_t sent = 0;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (;;) {
    if (in >= 0 && sent < input.size()) {
      const ssize_t n = ::write(in, input.data() + sent, input.size() - sent);
      if (n > 0) sent += static_cast<std::size_t>(n);
    }
    if (in >= 0 && sent == input.size() && !toTerminal) {
      ::close(in);  // the end of the piped input
      in = -1;
    }
    if (!readSome(out, r.output, 100)) break;  // the end of the pipe, or EIO from the terminal
    if (std::chrono::steady_clock::now() > until) {
      ::kill(pid, SIGKILL);
      break;
    }
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!toTerminal && in >= 0) ::close(in);
  if (toTerminal) ::close(out);
  ::close(master);
  r.status = exitCode(status);
  return r;
}

}  // namespace hd::test
