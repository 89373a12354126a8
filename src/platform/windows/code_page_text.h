#pragma once
#include <string>
#include <string_view>

namespace hd::windows {

/// The program's code page 866 text as UTF-16, for the wide console and file APIs.
std::wstring cp866ToWide(std::string_view bytes);

/// UTF-16 text in code page 866; a character that code page lacks becomes '?',
/// which no file name may hold.
std::string wideToCp866(std::wstring_view text);

}  // namespace hd::windows
