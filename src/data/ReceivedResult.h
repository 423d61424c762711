#pragma once

namespace Tabrel::QX {

// Outcome of a call to the spreadsheet web service.
enum class ReceivedResult { Success = 0, Error = 1, Auth = 2 };

}  // namespace Tabrel::QX
