#include "io/fault.h"

#include <cerrno>

namespace hd {

namespace {

struct FaultInfo {
  FaultCode code;
  std::string_view name;
  std::string_view reason;
};

constexpr FaultInfo kFaults[] = {
    {FaultCode::F6100, "F6100", "integer overflow"},
    {FaultCode::F6101, "F6101", "invalid integer"},
    {FaultCode::F6103, "F6103", "invalid real"},
    {FaultCode::F6104, "F6104", "real value out of range"},
    {FaultCode::F6302, "F6302", "more than one # in integer"},
    {FaultCode::F6303, "F6303", "invalid radix base"},
    {FaultCode::F6412, "F6412", "invalid argument"},
    {FaultCode::F6414, "F6414", "access denied"},
    {FaultCode::F6415, "F6415", "file already exists"},
    {FaultCode::F6416, "F6416", "file not found"},
    {FaultCode::F6417, "F6417", "too many open files"},
    {FaultCode::F6421, "F6421", "access denied while writing"},
    {FaultCode::F6422, "F6422", "disk full"},
    {FaultCode::F6501, "F6501", "end of file encountered"},
    {FaultCode::F6502, "F6502", "invalid repeat count"},
    {FaultCode::F6503, "F6503", "more than one repeat count"},
    {FaultCode::F6504, "F6504", "bracketed or quoted value for a number"},
    {FaultCode::M6103, "M6103", "floating-point error: divide by 0"},
    {FaultCode::M6104, "M6104", "floating-point error: overflow"},
    {FaultCode::M6201, "M6201", "sqrt: DOMAIN error"},
};

struct PlainReason {
  int err;
  std::string_view words;
};

/// The common causes; any other error is told by the report-file fault's reason.
constexpr PlainReason kPlainReasons[] = {
    {ENAMETOOLONG, "the name is too long"},
    {EISDIR, "it is a folder"},
    {EFBIG, "the file would pass the size limit"},
    {ENOSPC, "disk full"},
#ifdef EDQUOT  // not among the error names of every system
    {EDQUOT, "disk quota exceeded"},
#endif
    {ENOENT, "file not found"},
    {ENOTDIR, "a part of the path is not a folder"},
    {EACCES, "access denied"},
    {EPERM, "access denied"},
    {EROFS, "the file system is read-only"},
    {EPIPE, "the pipe is closed (no reader)"},
    {EIO, "input/output error"},
    {EINVAL, "the name names nothing that can be written"},
    {EMFILE, "too many open files"},
    {ENFILE, "too many open files"},
};

const FaultInfo& infoOf(FaultCode code) {
  for (const FaultInfo& f : kFaults)
    if (f.code == code) return f;
  return kFaults[0];
}

bool isArithmetic(FaultCode code) {
  return code == FaultCode::M6103 || code == FaultCode::M6104 || code == FaultCode::M6201;
}

std::string_view statementWord(Statement s) {
  switch (s) {
    case Statement::Read: return ": READ(";
    case Statement::Open: return ": OPEN(";
    case Statement::Write: return ": WRITE(";
  }
  return ": READ(";
}

}  // namespace

std::string faultFrame(const RunFault& fault) {
  const FaultInfo& info = infoOf(fault.code);
  std::string frame = "\r\nrun-time error ";
  frame += info.name;
  if (isArithmetic(fault.code)) {
    frame += ": MATH";
  } else {
    frame += statementWord(fault.statement);
    frame += fault.unit;
    frame += ")";
  }
  frame += "\r\n- ";
  frame += info.reason;
  frame += "\r\n";
  return frame;
}

std::string_view faultName(FaultCode code) { return infoOf(code).name; }

std::string_view faultReason(FaultCode code) { return infoOf(code).reason; }

ExitStatus exitStatusOf(FaultCode code) {
  switch (code) {
    case FaultCode::M6103: return ExitStatus::DivideByZero;
    case FaultCode::M6104: return ExitStatus::Overflow;
    default: return ExitStatus::Fault;
  }
}

bool isKeyboardFault(FaultCode code) {
  switch (code) {
    case FaultCode::F6100: case FaultCode::F6101: case FaultCode::F6103: case FaultCode::F6104:
    case FaultCode::F6302: case FaultCode::F6303: case FaultCode::F6501: case FaultCode::F6502:
    case FaultCode::F6503: case FaultCode::F6504:
      return true;
    default:
      return false;
  }
}

std::string_view plainReason(int err) {
  for (const PlainReason& r : kPlainReasons)
    if (r.err == err) return r.words;
  return faultReason(writeFaultOf(err));
}

FaultCode openFaultOf(int err) {
  switch (err) {
    case ENOENT: case ENOTDIR: return FaultCode::F6416;
    case EACCES: case EPERM: case EISDIR: case EROFS: return FaultCode::F6414;
    case EEXIST: return FaultCode::F6415;
    case EMFILE: case ENFILE: return FaultCode::F6417;
    default: return FaultCode::F6412;
  }
}

FaultCode writeFaultOf(int err) {
#ifdef EDQUOT  // systems without disk quotas among their error names report a full quota as ENOSPC
  if (err == EDQUOT) return FaultCode::F6422;
#endif
  // A file over the size limit is as full as a full disk.
  return (err == ENOSPC || err == EFBIG) ? FaultCode::F6422 : FaultCode::F6421;
}

}  // namespace hd
