/*
 * Stores the two given texts, moving them instead of copying.
 */
#include "services/Message.h"

#include <utility>

Message::Message(std::string type, std::string sid) : type(std::move(type)), sid(std::move(sid)) {}
