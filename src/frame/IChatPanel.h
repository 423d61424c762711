#pragma once

class ChatData;

// The large chat panel as the frame reaches it: the left bar's ticker opens it, and the chat
// writes each new line into it while it is shown. The meta screens implement it and install it
// on the left bar (Navigation_LeftCanvas::SetChatPanel).
class IChatPanel {
 public:
  virtual ~IChatPanel() = default;
  virtual void Show() = 0;
  virtual bool IsActive() const = 0;
  virtual void SetMessage(const ChatData& line) = 0;
};
