#pragma once

#include <any>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// Turns an object into a name-to-value dictionary and back, for types that
// list their properties. C++ has no reflection, so a type opts in with
//   static const std::vector<ObjectProperty<T>>& Properties();
// naming each property, whether it is public, and how to read and write it.
// Values travel as std::any holding the property's own type.
template <class T>
struct ObjectProperty {
  std::string name;
  bool isPublic = true;
  std::function<std::any(const T&)> get;
  std::function<void(T&, const std::any&)> set;
};

// The property of a data member, read and written as its own type.
template <class T, class V>
ObjectProperty<T> MakeProperty(std::string name, V T::*member, bool isPublic = true) {
  return ObjectProperty<T>{
      std::move(name), isPublic, [member](const T& object) { return std::any(object.*member); },
      [member](T& object, const std::any& value) { object.*member = std::any_cast<V>(value); }};
}

class ObjectExtensions {
 public:
  // Which properties AsDictionary takes.
  enum BindingFlags { Public = 1, NonPublic = 2 };

  // A new T (default-constructed) with, for every pair of source, the public
  // property of that name set to the value. A key that names no public
  // property throws std::invalid_argument; a value of another type than the
  // property's throws std::bad_any_cast.
  template <class T>
  static T ToObject(const std::map<std::string, std::any>& source) {
    T object{};
    for (const auto& [key, value] : source) {
      const ObjectProperty<T>* property = Find<T>(key);
      if (!property) throw std::invalid_argument("ToObject: no property named \"" + key + "\"");
      property->set(object, value);
    }
    return object;
  }

  // One entry per property of source that the flags take, with its current value.
  template <class T>
  static std::map<std::string, std::any> AsDictionary(const T& source, int bindingAttr) {
    std::map<std::string, std::any> values;
    for (const ObjectProperty<T>& property : T::Properties()) {
      int kind = property.isPublic ? Public : NonPublic;
      if (bindingAttr & kind) values[property.name] = property.get(source);
    }
    return values;
  }

 private:
  template <class T>
  static const ObjectProperty<T>* Find(const std::string& name) {
    for (const ObjectProperty<T>& property : T::Properties())
      if (property.isPublic && property.name == name) return &property;
    return nullptr;
  }
};
