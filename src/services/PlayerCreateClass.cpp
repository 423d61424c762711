/*
 * Hands both texts to Message and adds no state of its own.
 */
#include "services/PlayerCreateClass.h"

#include <utility>

PlayerCreateClass::PlayerCreateClass(std::string type, std::string sid)
    : Message(std::move(type), std::move(sid)) {}
