#pragma once

#include <functional>
#include <string>

#include "SheetOutcome.h"
#include "data/IQXRequester.h"

namespace sheets {

// What both sheet clients do with the text of a reply, per instruction: read
// it, hand it to the caller's callback once, and say how it went. A callback
// that throws is not called again; its failure is the outcome. text is null
// when the reply had no body.
class ReplySteps {
 public:
  // getTable: (reply, text), or (null, text) for a text that is not an
  // object. No text: the frame client hands (null, null) on, the blocking
  // client nothing.
  static SheetOutcome Table(const std::string* text, const Tabrel::QX::IQXRequester::OnTable& done,
                            bool blocking);
  // getFolderInfo: the listing, or null for a text that is not an object.
  static SheetOutcome Folder(const std::string* text,
                             const Tabrel::QX::IQXRequester::OnFolder& done, bool blocking);
  // writeData: onWrited once, whatever came back.
  static SheetOutcome Write(const std::string* text, const std::function<void()>& onWrited);
  // createDefaultTable: the reply text.
  static SheetOutcome Create(const std::string* text, const Tabrel::QX::IQXRequester::OnText& done);
  // copyExampleSheets: the new folder's id; nothing for a text that is not an object.
  static SheetOutcome Copy(const std::string* text, const Tabrel::QX::IQXRequester::OnText& done);
};

}  // namespace sheets
