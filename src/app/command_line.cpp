/*
 * Wraps a CLI11 parser: a program declares its options with `Add` and `AddFlag`, then hands its
 * work to `Run`, which starts it only once the arguments are accepted. The `Read` functions turn
 * an option's text into a value and refuse it by throwing `engine::Error`.
 */
#include "app/command_line.h"

#include <charconv>

#include <CLI/CLI.hpp>

#include "engine/base/error.h"
#include "engine/platform/window/application.h"

namespace app {
namespace {

constexpr int kFailed = 1;
constexpr int kBadOption = 2;

}  // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : parser(std::make_unique<CLI::App>(description, program)) {
  parser->set_version_flag("--version", program + " " + engine::Application::Version());
}

// Defined here, where `CLI::App` is complete. The header only declares it, so the `unique_ptr`
// could not delete it there.
CommandLine::~CommandLine() = default;

void CommandLine::Add(const std::string& name, const std::string& placeholder,
                      const std::string& help, Reader reader) {
  // A refusal becomes a parse error, so that `Run` names the option and exits with 2 rather than
  // 1.
  const auto read = [name, reader = std::move(reader)](const std::string& text) {
    try {
      reader(text);
    } catch (const engine::Error& error) {
      throw CLI::ValidationError(name, error.what());
    }
  };
  parser->add_option_function<std::string>(name, read, help)
      ->type_name(placeholder)
      ->required(!name.starts_with('-'));
}

void CommandLine::AddFlag(const std::string& name, const std::string& help, bool& flag) {
  parser->add_flag(name, flag, help);
}

int CommandLine::Run(int argc, char** argv, const std::function<void()>& program) {
  try {
    parser->parse(argc, argv);
    program();
    return 0;
  } catch (const CLI::Success& helpOrVersion) {
    // `CLI::Success` derives from `CLI::ParseError`, so it is caught first; otherwise `--help`
    // would exit with 2.
    return parser->exit(helpOrVersion);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {} (see --help)\n", parser->get_name(), error.what());
    return kBadOption;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", parser->get_name(), error.what());
    return kFailed;
  }
}

engine::DateTime ReadTime(const std::string& text) {
  if (const auto time = engine::DateTime::FromIso(text)) return *time;
  throw engine::Error("\"{}\" is not a time such as 2026-06-01T12:00:00", text);
}

int ReadNumber(const std::string& text, int min, int max) {
  int number = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  // `from_chars` stops at the first character that does not fit: "12x" is refused by `ptr`, empty
  // or overflowing text by `ec`.
  if (result.ec != std::errc() || result.ptr != end || number < min || number > max) {
    throw engine::Error("\"{}\" is not a number from {} to {}", text, min, max);
  }
  return number;
}

engine::Vector2Int ReadSize(const std::string& text) {
  constexpr int kShortestSide = 64;
  constexpr int kLongestSide = 8192;
  const std::size_t cross = text.find('x');
  if (cross == text.npos) throw engine::Error("\"{}\" is not a size such as 1280x720", text);
  // Split at the first 'x', "1280x720x2" leaves "720x2" for the height, which `ReadNumber`
  // refuses.
  return {ReadNumber(text.substr(0, cross), kShortestSide, kLongestSide),
          ReadNumber(text.substr(cross + 1), kShortestSide, kLongestSide)};
}

}  // namespace app
