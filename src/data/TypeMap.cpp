/*
 * Links type labels to value types and value types to codecs in one shared registry, so Find takes
 * two lookups. Find runs Init itself, while Map and StrMap return what is there, empty before
 * Init. Enums go into a map of their own that Init leaves alone.
 */
#include "data/TypeMap.h"

#include "data/BuiltInTypes.h"
#include "engine/Log.h"

namespace Tabrel::QX {
namespace {

struct Registry {
  bool init = false;
  std::map<size_t, IType> map;
  std::map<std::string, size_t> strTypeMap;
  std::map<std::string, EnumType> enumMap;
};

Registry& Codecs() {
  static Registry registry;
  return registry;
}

}  // namespace

void TypeMap::Init() {
  Registry& r = Codecs();
  if (r.init) return;
  for (IType& codec : BuiltInTypes::All()) {
    // The first codec for a value type and for a label wins.
    for (const std::string& label : codec.sepractors) r.strTypeMap.emplace(label, codec.valueType);
    // A later codec with a known value type is not stored, but its new labels stay and lead to the
    // first codec.
    r.map.emplace(codec.valueType, std::move(codec));
  }
  r.init = true;
  engine::Log::Info("[TypeMap] " + std::to_string(r.map.size()) + " cell types, " +
                    std::to_string(r.strTypeMap.size()) + " type labels");
}

bool TypeMap::IsInit() {
  return Codecs().init;
}
const std::map<size_t, IType>& TypeMap::Map() {
  return Codecs().map;
}
const std::map<std::string, size_t>& TypeMap::StrMap() {
  return Codecs().strTypeMap;
}
const std::map<std::string, EnumType>& TypeMap::EnumMap() {
  return Codecs().enumMap;
}

const IType* TypeMap::Find(const std::string& label) {
  Init();
  const Registry& r = Codecs();
  auto type = r.strTypeMap.find(label);
  if (type == r.strTypeMap.end()) return nullptr;
  auto codec = r.map.find(type->second);
  return codec == r.map.end() ? nullptr : &codec->second;
}

bool TypeMap::RegisterEnum(EnumType type) {
  // The key is copied before type is moved into the map. A name already present keeps its first
  // EnumType and gives false.
  std::string name = type.EnumName;
  return Codecs().enumMap.emplace(name, std::move(type)).second;
}

}  // namespace Tabrel::QX
