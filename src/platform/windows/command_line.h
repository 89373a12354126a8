#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace hd::windows {

/// The arguments after the program name in a Windows command line. The program
/// name runs to the first blank or tab, or between double quotes when it starts
/// with one. The tail is split into arguments at blanks and tabs; a double quote
/// starts or ends a quoted part, in which blanks and tabs belong to the argument,
/// and is not itself part of it, except that two double quotes inside a quoted
/// part give one literal double quote and the part goes on, as the C runtime and
/// CommandLineToArgvW have it; a run of backslashes before a double quote gives
/// half as many backslashes, and when the run is odd the quote is a literal
/// character; other backslashes are ordinary characters.
std::vector<std::wstring> commandArguments(std::wstring_view commandLine);

}  // namespace hd::windows
