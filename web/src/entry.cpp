// The WebAssembly module's calls: a whole run on given arguments and answer
// bytes, the check of one form field, and the code page 866 text as UTF-8.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cerrno>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "io/byte_sink.h"
#include "io/cp866.h"
#include "io/fault.h"
#include "io/line_input.h"
#include "run.h"
#include "design/checks.h"
#include "design/figures.h"
#include "field_bands.h"
#include "caller_streams.h"
#include "design_proposal.h"
#include "value_check.h"
#include "web_files.h"

namespace hd::web {

namespace {

using emscripten::val;

/// A byte string as a Uint8Array of its own.
val bytesOf(std::string_view s) {
  return val::global("Uint8Array")
      .new_(emscripten::typed_memory_view(s.size(), reinterpret_cast<const unsigned char*>(s.data())));
}

/// The caller's answer to an open: openReport(nameBytes, isDevice) returns ""
/// when the file or device opens, else the errno name of the refusal.
WebFileSystem::Decide decisionOf(val openReport) {
  if (openReport.isUndefined() || openReport.isNull()) return {};
  return [openReport](const std::string& name, bool device) {
    return errnoNamed(openReport(bytesOf(name), device).as<std::string>());
  };
}

val rowsOf(const std::vector<FigureRow>& rows) {
  val out = val::array();
  for (const FigureRow& row : rows) {
    val r = val::object();
    for (const Figure& f : row) r.set(std::string(f.name), f.value);
    out.call<void>("push", r);
  }
  return out;
}

val limitOf(const std::optional<double>& limit) { return limit ? val(*limit) : val::null(); }

/// The design checks: { id, verdict, figure, value, low, high, unit, source?,
/// ru, en }, a missing limit as null.
val checksOf(const std::vector<design::Check>& checks) {
  val out = val::array();
  for (const design::Check& c : checks) {
    val check = val::object();
    check.set("id", std::string(c.id));
    check.set("verdict", std::string(design::verdictName(c.verdict)));
    check.set("figure", std::string(c.figure));
    check.set("value", c.value);
    check.set("low", limitOf(c.low));
    check.set("high", limitOf(c.high));
    check.set("unit", std::string(c.unit));
    if (!c.source.empty()) check.set("source", std::string(c.source));
    check.set("sentence", std::string(c.sentence));
    check.set("ru", c.ru);
    check.set("en", c.en);
    out.call<void>("push", check);
  }
  return out;
}

/// The standard choices: { id, values: { name: value }, ru, en }.
val suggestionsOf(const std::vector<design::Suggestion>& suggestions) {
  val out = val::array();
  for (const design::Suggestion& s : suggestions) {
    val suggestion = val::object();
    suggestion.set("id", std::string(s.id));
    val values = val::object();
    for (const Figure& f : s.values) values.set(std::string(f.name), f.value);
    suggestion.set("values", values);
    suggestion.set("ru", s.ru);
    suggestion.set("en", s.en);
    out.call<void>("push", suggestion);
  }
  return out;
}

/// A number of the request's design member, when it holds one.
std::optional<double> numberOf(const val& design, const char* name) {
  const val v = design[name];
  if (v.typeOf().as<std::string>() != "number") return std::nullopt;
  return v.as<double>();
}

/// The design options of a request: { stroke?, mounting?, suctionHeight?,
/// tank? }. What the page has already checked comes as numbers; a member that
/// is missing, of another type, or out of what the command line takes leaves
/// its default, as an option not given does.
design::DesignOptions designOf(const val& request) {
  design::DesignOptions options;
  const val design = request["design"];
  if (design.isUndefined() || design.isNull()) return options;
  const auto finite = [](double x) { return x - x == 0; };
  if (const auto v = numberOf(design, "stroke"); v && finite(*v) && *v > 0) options.stroke = *v;
  if (const auto v = numberOf(design, "suctionHeight"); v && finite(*v)) options.suctionHeight = *v;
  if (const auto v = numberOf(design, "tank"); v && finite(*v) && *v > 0) options.tankLitres = *v;
  const val mounting = design["mounting"];
  if (mounting.typeOf().as<std::string>() == "string") {
    if (const auto m = design::mountingNamed(mounting.as<std::string>())) options.mounting = *m;
  }
  return options;
}

/// The figures of a run: its choices, values, tables, checks and suggestions,
/// the answers file of the suggested design (null when there is none) and why
/// no standard design meets the load (null when one does).
val figuresOf(const RunFigures& figures, const design::DesignOptions& options) {
  val out = val::object();
  out.set("actuator", std::string(figures.actuator()));
  out.set("mode", std::string(figures.mode()));
  val values = val::object();
  for (const Figure& f : figures.values()) values.set(std::string(f.name), f.value);
  out.set("values", values);
  out.set("pumpTable", rowsOf(figures.pumpTable()));
  out.set("cylinderTable", rowsOf(figures.cylinderTable()));
  const design::Assessment assessment = design::assess(figures, options);
  out.set("checks", checksOf(assessment.checks));
  out.set("suggestions", suggestionsOf(assessment.suggestions));
  out.set("suggestedAnswers", assessment.suggestedAnswers.empty() ? val::null() : val(assessment.suggestedAnswers));
  val noDesign = val::null();
  if (!assessment.noDesignRu.empty() || !assessment.noDesignEn.empty()) {
    noDesign = val::object();
    noDesign.set("ru", assessment.noDesignRu);
    noDesign.set("en", assessment.noDesignEn);
  }
  out.set("noDesign", noDesign);
  return out;
}

/// One whole run. request: { args: [string or bytes], answers: bytes,
/// openReport?: function, design?: see designOf }, or with read, write and close functions and the
/// consoleShared and utf8Screen flags for a run at the caller's own streams (see
/// RunStreams). Returns { status, screen, errors, report, figures,
/// lastQuestion }; report is null or { name, device, bytes }.
val run(val request) {
  std::vector<std::string> args;
  const val given = request["args"];
  if (!given.isUndefined()) {
    const unsigned n = given["length"].as<unsigned>();
    for (unsigned i = 0; i < n; ++i) args.push_back(given[i].as<std::string>());
  }
  RunStreams streams(request);
  WebFileSystem files(decisionOf(request["openReport"]), [&streams] { return streams.reportStream(); });
  RunFigures figures;
  ProgramIo io{streams.keyboard(), streams.screen(), streams.errors(), files, std::move(args), streams.consoleShared()};
  io.statements = &figures;
  const int status = runProgram(io);

  val out = val::object();
  out.set("status", status);
  out.set("screen", bytesOf(streams.keptScreen()));
  out.set("errors", bytesOf(streams.keptErrors()));
  val report = val::null();
  if (const auto opened = files.opened()) {
    report = val::object();
    report.set("name", bytesOf(opened->name));
    report.set("device", opened->device);
    report.set("bytes", bytesOf(*opened->bytes));
  }
  out.set("report", report);
  // The design options reach the checks alone: the run above never saw them.
  out.set("figures", figuresOf(figures, designOf(request)));
  out.set("lastQuestion", std::string(figures.lastQuestion()));
  return out;
}

/// The check of one form field: { outcome: "value" | "empty" | "several" |
/// "fault", value?, frame? }.
val check(std::string text, bool integer) {
  const ValueCheck c = checkValue(text, integer);
  val out = val::object();
  switch (c.outcome) {
    case ValueCheck::Outcome::Value:
      out.set("outcome", std::string("value"));
      out.set("value", c.value);
      break;
    case ValueCheck::Outcome::Empty: out.set("outcome", std::string("empty")); break;
    case ValueCheck::Outcome::Several: out.set("outcome", std::string("several")); break;
    case ValueCheck::Outcome::Fault:
      out.set("outcome", std::string("fault"));
      out.set("frame", c.frame);
      break;
  }
  return out;
}

/// Code page 866 bytes as UTF-8 bytes, by the program's own table.
val utf8Of(std::string cp866) { return bytesOf(cp866StringToUtf8(cp866)); }

std::string version() { return HYDRODRIVE_VERSION; }

/// The program's plain words for a system error that Node names ("ENOSPC",
/// "EPIPE"), for the messages the command-line wrapper writes itself.
std::string plainReasonNamed(std::string name) {
  static constexpr struct {
    const char* name;
    int err;
  } kNames[] = {{"ENOSPC", ENOSPC}, {"EPIPE", EPIPE}, {"EIO", EIO},     {"EFBIG", EFBIG},  {"EACCES", EACCES},
                {"EPERM", EPERM},   {"EROFS", EROFS}, {"EDQUOT", EDQUOT}, {"EINVAL", EINVAL}, {"EISDIR", EISDIR}};
  for (const auto& n : kNames)
    if (name == n.name) return std::string(plainReason(n.err));
  return std::string(plainReason(EIO));
}

}  // namespace

EMSCRIPTEN_BINDINGS(hydrodrive) {
  emscripten::function("run", &run);
  emscripten::function("checkValue", &check);
  emscripten::function("utf8Of", &utf8Of);
  emscripten::function("version", &version);
  emscripten::function("fieldBands", &fieldBands);
  emscripten::function("plainReasonNamed", &plainReasonNamed);
  emscripten::function("proposeDesign", &proposeDesign);
}

}  // namespace hd::web
