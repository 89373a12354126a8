#pragma once
// Runs whose report goes to the system's real files and devices.
#include <string>
#include <vector>

#include "platform/system_files.h"
#include "run_fixture.h"

namespace hd::test {

/// A run on the real file system.
struct DiskRun {
  RunResult run(const std::string& input, std::vector<std::string> args) { return runWith(files, input, std::move(args)); }
  SystemFileSystem files;
};

/// The frame of a report that could not be opened.
inline std::string openFrame(const std::string& code, const std::string& name, const std::string& reason) {
  return "\r\nrun-time error " + code + ": OPEN(" + name + ")\r\n- " + reason + "\r\n";
}

}  // namespace hd::test
