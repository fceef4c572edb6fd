#pragma once
// UTF-8 to code points and back. Malformed bytes decode as U+FFFD, one per bad byte, so that broken
// text in a data file still shows where it went wrong instead of vanishing.
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

std::u32string DecodeUtf8(std::string_view s);
void AppendUtf8(std::string& out, char32_t cp);
std::string EncodeUtf8(std::u32string_view s);

}  // namespace engine::text
