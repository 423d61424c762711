#include "engine/render/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

std::optional<FontLocator::Match> MatchPattern(const std::string& pattern) {
  if (!FcInit()) return std::nullopt;
  // fontconfig keeps its configuration and caches until told to let go;
  // let go at exit, so leak checks see only the program's own memory.
  static const bool releasedAtExit = std::atexit([] { FcFini(); }) == 0;
  (void)releasedAtExit;
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
  if (!wanted) return std::nullopt;
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result = FcResultNoMatch;
  FcPattern* found = FcFontMatch(nullptr, wanted, &result);
  FcPatternDestroy(wanted);
  if (!found) return std::nullopt;

  std::optional<FontLocator::Match> match;
  FcChar8* file = nullptr;
  if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch && file) {
    FontLocator::Match m;
    m.path = reinterpret_cast<const char*>(file);
    int index = 0;
    if (FcPatternGetInteger(found, FC_INDEX, 0, &index) == FcResultMatch) m.index = index;
    FcChar8* family = nullptr;
    if (FcPatternGetString(found, FC_FAMILY, 0, &family) == FcResultMatch && family)
      m.family = reinterpret_cast<const char*>(family);
    std::error_code ec;
    if (std::filesystem::is_regular_file(m.path, ec)) match = std::move(m);
  }
  FcPatternDestroy(found);
  return match;
}

}  // namespace

std::optional<FontLocator::Match> FontLocator::Find(bool bold) {
  const std::string weight = bold ? ":weight=bold" : ":weight=regular";
  // fontconfig always answers with something; only a Noto Sans CJK answer
  // counts for the first two questions.
  for (const char* family : {"Noto Sans CJK KR", "Noto Sans CJK"}) {
    auto match = MatchPattern(family + weight);
    if (match && match->family.find("Noto Sans CJK") != std::string::npos) return match;
  }
  return MatchPattern(weight.substr(1));
}

}  // namespace engine
