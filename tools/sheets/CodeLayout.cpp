/*
 * Lays out pieces of generated C++ source as lines that aim to stay within kColumnLimit. Each
 * public function takes finished text pieces and returns whole lines, holding no state between
 * calls. Call tries two wrappings through Pack, and Declarations falls back on Comment when a
 * trailing comment has no room. Text that cannot be broken further may still run past the limit.
 */
#include "CodeLayout.h"

#include <algorithm>
#include <sstream>

namespace sheets {

namespace {

std::string Spaces(size_t n) {
  return std::string(n, ' ');
}

// Packs args greedily onto the open line and then onto lines that begin at
// indent; empty when an argument does not fit.
std::optional<std::vector<std::string>> Pack(std::vector<std::string> lines, std::string line,
                                             size_t indent, const std::vector<std::string>& args,
                                             const std::string& tail) {
  bool lineHasArg = false;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string piece = args[i] + (i + 1 == args.size() ? tail : ",");
    std::string joined = lineHasArg ? line + " " + piece : line + piece;
    if (joined.size() <= CodeLayout::kColumnLimit) {
      line = joined;
    } else {
      // The first argument has to fit on the open line; giving up here lets Call try its other
      // wrapping.
      if (!lineHasArg) return std::nullopt;
      lines.push_back(line);
      line = Spaces(indent) + piece;
      if (line.size() > CodeLayout::kColumnLimit) return std::nullopt;
    }
    lineHasArg = true;
  }
  lines.push_back(line);
  return lines;
}

}  // namespace

std::vector<std::string> CodeLayout::Comment(const std::string& text, size_t indent) {
  std::string prefix = Spaces(indent) + "// ";
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string word;
  std::string line;
  while (words >> word) {
    // A word longer than the limit still gets a line of its own, because an empty line is not
    // broken.
    if (!line.empty() && prefix.size() + line.size() + 1 + word.size() > kColumnLimit) {
      lines.push_back(prefix + line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(prefix + line);
  return lines;
}

std::vector<std::string> CodeLayout::Declarations(const std::vector<Commented>& lines) {
  std::vector<std::string> out;
  // Consecutive lines whose trailing comments can share one column. The columns from minColumn to
  // maxColumn suit every line in the run, and flush uses the leftmost. Code of 20 and 30
  // characters allows comments from 22 and 32, so both are placed at 32 if the first comment is
  // short enough.
  std::vector<const Commented*> run;
  size_t minColumn = 0;
  size_t maxColumn = kColumnLimit;
  auto flush = [&] {
    for (const Commented* line : run) {
      out.push_back(line->code + Spaces(minColumn - line->code.size()) + "// " + *line->comment);
    }
    run.clear();
    minColumn = 0;
    maxColumn = kColumnLimit;
  };
  for (const Commented& line : lines) {
    if (!line.comment) {
      flush();
      out.push_back(line.code);
      continue;
    }
    size_t lowest = line.code.size() + 2;
    size_t room = 3 + line.comment->size();
    // A comment that cannot fit beside its code goes above it; the run is flushed first to keep
    // the lines in order.
    if (lowest + room > kColumnLimit) {
      flush();
      for (std::string& above : Comment(*line.comment, line.code.find_first_not_of(' ')))
        out.push_back(std::move(above));
      out.push_back(line.code);
      continue;
    }
    size_t highest = kColumnLimit - room;
    // The new line's range misses the run's range, so no common column exists and a new run
    // starts.
    if (!run.empty() && (lowest > maxColumn || highest < minColumn)) flush();
    run.push_back(&line);
    minColumn = std::max(minColumn, lowest);
    maxColumn = std::min(maxColumn, highest);
  }
  flush();
  return out;
}

std::vector<std::string> CodeLayout::ListItems(const std::vector<std::string>& items,
                                               size_t indent) {
  size_t count = items.size();
  size_t columns = 1;
  size_t bestLines = count;
  std::vector<size_t> bestSizes;
  // Fewer than five items stay one to a line.
  if (count >= 5) {
    for (size_t c = 2; c <= std::min(count, kColumnLimit / 3); ++c) {
      std::vector<size_t> sizes(c, 0);
      std::vector<size_t> smallest(c, kColumnLimit);
      for (size_t i = 0; i < count; ++i) {
        sizes[i % c] = std::max(sizes[i % c], items[i].size());
        smallest[i % c] = std::min(smallest[i % c], items[i].size());
      }
      bool even = true;
      // Each column but the last may vary by at most 10 characters in item length, which avoids
      // wide gaps.
      for (size_t k = 0; k + 1 < c; ++k) even = even && sizes[k] - smallest[k] <= 10;
      size_t width = c - 1;
      for (size_t s : sizes) width += s;
      size_t lines = (count + c - 1) / c;
      // Only a strictly smaller line count replaces the best, so ties keep fewer columns. Seven
      // items take 3 lines in three columns and 2 in four; five columns also need 2, so four stays
      // if it fits.
      if (even && width <= kColumnLimit - indent && lines < bestLines) {
        columns = c;
        bestLines = lines;
        bestSizes = sizes;
      }
    }
  }
  std::vector<std::string> out;
  for (size_t row = 0; row * columns < count; ++row) {
    std::string line = Spaces(indent);
    for (size_t k = 0; k < columns && row * columns + k < count; ++k) {
      const std::string& item = items[row * columns + k];
      bool last = k + 1 == columns || row * columns + k + 1 == count;
      // Items have to carry their own commas, as only spaces are added. With one column each item
      // is the last of its row, so the empty bestSizes is not read.
      line += last ? item : item + Spaces(bestSizes[k] + 1 - item.size());
    }
    out.push_back(line);
  }
  return out;
}

std::vector<std::string> CodeLayout::Call(size_t indent, const std::string& head,
                                          const std::vector<std::string>& args,
                                          const std::string& tail) {
  std::string joined;
  for (size_t i = 0; i < args.size(); ++i) joined += (i ? ", " : "") + args[i];
  std::string oneLine = Spaces(indent) + head + joined + tail;
  if (oneLine.size() <= kColumnLimit) return {oneLine};
  std::string first = Spaces(indent) + head;
  std::optional<std::vector<std::string>> aligned = Pack({}, first, first.size(), args, tail);
  std::optional<std::vector<std::string>> below =
      Pack({first}, Spaces(indent + 4), indent + 4, args, tail);
  // On equal line counts the arguments stay aligned after the head; moving them below has to save
  // a line.
  if (aligned && (!below || aligned->size() <= below->size())) return *aligned;
  if (below) return *below;
  return {oneLine};
}

std::vector<std::string> CodeLayout::Declaration(size_t indent, const std::string& code,
                                                 const std::string& name) {
  std::string line = Spaces(indent) + code + " " + name;
  if (line.size() <= kColumnLimit) return {line};
  // The name moves to its own line, indented by four more, and is not measured again.
  return {Spaces(indent) + code, Spaces(indent + 4) + name};
}

}  // namespace sheets
