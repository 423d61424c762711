#pragma once

#include <string>
#include <vector>

#include "data/CellError.h"
#include "data/CellValue.h"

namespace Tabrel::QX {

// Writes lists back as bracketed cell texts.
class WriteUtil {
 public:
  // "[" + the elements' texts joined by "," + "]"; "[]" for an empty list.
  template <class T, class Format>
  static std::string SetValueToBracketArray(const std::vector<T>& list, Format format) {
    std::string text = "[";
    for (size_t i = 0; i < list.size(); ++i) {
      if (i > 0) text += ',';
      text += format(list[i]);
    }
    return text + "]";
  }

  // The same for a cell value, which must hold a list of T.
  template <class T, class Format>
  static std::string SetValueToBracketArray(const CellValue& value, Format format) {
    const std::vector<T>* list = std::get_if<std::vector<T>>(&value);
    if (!list) throw CellError("the value is not a list of the column's type");
    return SetValueToBracketArray(*list, format);
  }
};

}  // namespace Tabrel::QX
