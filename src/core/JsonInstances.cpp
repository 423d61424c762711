/*
 * Instantiates the parser and serializer templates that the header declares extern; the two lists
 * must match, since an extern declaration without its instantiation can leave the linker with
 * undefined symbols.
 */
#include "core/JsonInstances.h"

template class nlohmann::detail::lexer<nlohmann::json, JsonStringInput>;
template class nlohmann::detail::parser<nlohmann::json, JsonStringInput>;
template class nlohmann::detail::json_sax_dom_parser<nlohmann::json>;
template class nlohmann::detail::json_sax_dom_callback_parser<nlohmann::json>;
template class nlohmann::detail::serializer<nlohmann::json>;

// ordered_json is a type of its own, so it needs a second set.
template class nlohmann::detail::lexer<nlohmann::ordered_json, JsonStringInput>;
template class nlohmann::detail::parser<nlohmann::ordered_json, JsonStringInput>;
template class nlohmann::detail::json_sax_dom_parser<nlohmann::ordered_json>;
template class nlohmann::detail::json_sax_dom_callback_parser<nlohmann::ordered_json>;
template class nlohmann::detail::serializer<nlohmann::ordered_json>;
