/*
 * Strips sample texts down to the permitted characters, compares and counts them and logs the
 * outcome; each text goes from UTF-8 to wide characters for the regex and back.
 */
#include "TestCode.h"

#include <iterator>
#include <regex>

#include "base/Utf8.h"
#include "engine/Log.h"

namespace Tabrel::QX {

namespace {

// The patterns work on code points: a byte-wise pattern cannot hold a range
// of Korean characters.
std::wstring Wide(const std::string& text) {
  std::wstring wide;
  for (size_t pos = 0; pos < text.size();) wide += static_cast<wchar_t>(base::Utf8::Next(text, pos));
  return wide;
}

std::string Narrow(const std::wstring& wide) {
  std::string text;
  for (wchar_t c : wide) base::Utf8::Append(text, static_cast<char32_t>(c));
  return text;
}

const std::wregex& Others() {
  static const std::wregex others(L"[^a-zA-Z0-9ㄱ-ㅎ가-힣]");
  return others;
}

}  // namespace

std::string TestCode::WithoutOthers(const std::string& text) {
  return Narrow(std::regex_replace(Wide(text), Others(), L""));
}

void TestCode::Start() {
  const std::wregex korean(L"[ㄱ-ㅎ가-힣]");  // made, as the check always has, and not used
  (void)korean;
  const std::wregex latin(L"[a-zA-Z0-9]");
  const std::string sample = "하이123abcㅎ4zz";
  engine::Log::Error(WithoutOthers(sample));
  // A text is "True" when stripping leaves it unchanged: the first sample passes, the other three
  // lose spaces or signs.
  for (const std::string& text : {sample, std::string("하이 ㅁㄻ #"), std::string("하이 ㅁㅁㅁㅁㅁ"),
                                  std::string("asdf!")}) {
    engine::Log::Error(WithoutOthers(text) == text ? "True" : "False");
  }
  std::wstring wide = Wide(sample);
  // The iterator refers to wide and latin without copying them, so both must outlive the loop. The
  // sample gives 9 matches, and size() is 1 for each because the pattern has no groups.
  auto begin = std::wsregex_iterator(wide.cbegin(), wide.cend(), latin);
  auto end = std::wsregex_iterator();
  engine::Log::Error(std::to_string(std::distance(begin, end)));
  for (auto match = begin; match != end; ++match)
    engine::Log::Info(std::to_string(match->size()) + " " + Narrow(match->str()));
}

}  // namespace Tabrel::QX
