#pragma once

namespace Tabrel::QX {

// What a writeData did to the sheet.
enum class WriteResult { Create = 0, Update = 1 };

}  // namespace Tabrel::QX
