/*
 * Measures the chosen figures one after another and prints them as a table or as one JSON object.
 * The command line first narrows a copy of the registered figures, then runs the report over what
 * is left. Each measure runs in a child process, which sends its number back as a line of text; a
 * failed one ends the report with an exception.
 */
#include <atomic>

#include "app/command_line.h"
#include "engine/base/error.h"
#include "engine/base/fields/value.h"
#include "engine/base/log.h"
#include "tools/bench/figure.h"
#include "tools/support/child_process.h"

namespace {

/// A figure of a game that goes wrong is worth nothing.
double MeasureWithoutErrors(const bench::Measure& measure) {
  std::atomic<bool> hasErrors = false;
  // Listens only while it is in scope, so errors logged before the measure starts do not count.
  const engine::LogListener listener([&](engine::LogLevel level, std::string_view) {
    if (level == engine::LogLevel::Error) hasErrors = true;
  });
  const double result = measure();
  if (hasErrors) throw engine::Error("the game has logged errors");
  return result;
}

/// In a process of its own, so that no figure profits from the caches that another has warmed.
double MeasureApart(const std::string& name, const bench::Measure& measure) {
  tools::ChildProcess child([&](tools::Channel& parent) {
    // Rounded before it is sent, so the JSON has no more than three decimals either: 1.23456
    // arrives as 1.235.
    parent.WriteLine(fmt::format("{:.3f}", MeasureWithoutErrors(measure)));
  });
  const std::optional<std::string> result = child.GetChannel().ReadLine();
  // A child that sent its number but then exited with another code than 0 still counts as failed.
  if (child.Wait() != 0 || !result) throw engine::Error("{} could not be measured", name);
  return engine::Value::Parse(*result).AsNumber();
}

void Report(const bench::Figures& figures, bool asJson) {
  engine::SetPrintedLogLevel(engine::LogLevel::Warning);
  engine::Value results = engine::Value::Members{};
  for (const auto& [name, measure] : figures) {
    const double result = MeasureApart(name, measure);
    results.Set(name, result);
    if (!asJson) fmt::print("{:<18}{:>10.2f}\n", name, result);
  }
  // Printed after the last figure, so a failure leaves no partial object on the output.
  if (asJson) fmt::print("{}\n", results.ToJson());
}

}  // namespace

int main(int argc, char** argv) {
  bench::Figures figures = bench::AllFigures();
  bool asJson = false;

  app::CommandLine commandLine("vireluna-bench", "Measures the game's speed and size.");
  commandLine.AddFlag("--json", "Print one object of names and numbers", asJson);
  commandLine.Add("--only", "NAME", "Measure one figure", [&](const std::string& name) {
    std::erase_if(figures, [&](const auto& figure) { return figure.first != name; });
    if (figures.empty()) throw engine::Error("there is no figure \"{}\"", name);
  });
  return commandLine.Run(argc, argv, [&] { Report(figures, asJson); });
}
