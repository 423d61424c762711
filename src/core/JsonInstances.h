#pragma once

#include <nlohmann/json.hpp>
#include <string>

// The JSON reader and writer of texts held in a std::string, for both JSON kinds, are compiled
// once, in JsonInstances.cpp, instead of in every source that parses or dumps: they are the
// largest part of the library and cost seconds per source. The game's and the tests'
// precompiled header carries these declarations; without it every source compiles its own
// copy as usual.
using JsonStringInput = nlohmann::detail::iterator_input_adapter<std::string::const_iterator>;

extern template class nlohmann::detail::lexer<nlohmann::json, JsonStringInput>;
extern template class nlohmann::detail::parser<nlohmann::json, JsonStringInput>;
extern template class nlohmann::detail::json_sax_dom_parser<nlohmann::json>;
extern template class nlohmann::detail::json_sax_dom_callback_parser<nlohmann::json>;
extern template class nlohmann::detail::serializer<nlohmann::json>;

extern template class nlohmann::detail::lexer<nlohmann::ordered_json, JsonStringInput>;
extern template class nlohmann::detail::parser<nlohmann::ordered_json, JsonStringInput>;
extern template class nlohmann::detail::json_sax_dom_parser<nlohmann::ordered_json>;
extern template class nlohmann::detail::json_sax_dom_callback_parser<nlohmann::ordered_json>;
extern template class nlohmann::detail::serializer<nlohmann::ordered_json>;
