/*
 * Maps C++ members to named content fields that can be read from JSON, remapped after a copy and
 * walked for object references. A class's DescribeFields calls Fields<Owner>::Add for its members,
 * which wraps the matching FieldCodec in type-erased functions taking a void* owner. FieldsOf
 * keeps the finished description for each type, and RegisterType copies it into the ObjectType
 * that content readers find by name. Codecs nest, so lists, optionals, dictionaries and records
 * pass each call on to their elements. Reading may leave work behind: local references and
 * dictionaries are completed by actions deferred on the FixtureContext, which need the fields to
 * stay at their addresses until then.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/SerializableDictionary.h"
#include "platform/math/Color.h"
#include "platform/math/Color32.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/scene/FieldJson.h"
#include "platform/scene/FixtureContext.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/ObjectRemap.h"
#include "platform/scene/ObjectType.h"
#include "platform/scene/TypeFields.h"

namespace platform {

// A forward declaration is enough: is_base_of below needs the derived type to be complete, not the
// base.
class DataAsset;

template <typename Owner>
class Fields;

// A record (a plain struct inside a component or config) describes its fields like a component.
template <typename T>
concept DescribedRecord = requires(Fields<T>& fields) { T::DescribeFields(fields); };

template <typename T>
const TypeFields& FieldsOf() {
    static const TypeFields described = [] {
        TypeFields fields;
        Fields<T> builder(fields);
        T::DescribeFields(builder);
        return fields;
    }();
    return described;
}

// How one field type is read from content, remapped on copy and walked for references. Other
// modules add types by specialising it (enums with names, dictionaries, curves).
template <typename V, typename Enable = void>
struct FieldCodec {
    // Only a described record counts as a container here; the other types of this general codec
    // hold no object references, so Remap and ForEachObject compile to nothing for them.
    static constexpr FieldKind kind = DescribedRecord<V> ? FieldKind::Container : FieldKind::Value;

    static void Read(const FixtureJson& json, V& value, FixtureContext& context) {
        if constexpr (std::is_same_v<V, bool>) {
            value = FieldJson::ReadBool(json, context);
        } else if constexpr (std::is_enum_v<V>) {
            using Underlying = std::underlying_type_t<V>;
            // An enum without its own codec is read as a number of its underlying type, so the
            // range check is that of the type and not of the enumerators. Enums with an EnumText
            // specialisation use the more constrained codec in EnumText.h, which also takes names.
            Underlying number{};
            FieldCodec<Underlying>::Read(json, number, context);
            value = static_cast<V>(number);
        } else if constexpr (std::is_integral_v<V>) {
            value = FieldJson::ReadWhole<V>(json, context);
        } else if constexpr (std::is_floating_point_v<V>) {
            value = static_cast<V>(FieldJson::ReadNumber(json, context));
        } else if constexpr (std::is_same_v<V, std::string>) {
            value = FieldJson::ReadText(json, context);
        } else if constexpr (DescribedRecord<V>) {
            FieldsOf<V>().Read(&value, json, context);
        } else {
            // The condition depends on V, so it fires only when this branch is instantiated for an
            // unsupported type and not when the template is parsed.
            static_assert(sizeof(V) == 0, "no FieldCodec for this field type");
        }
    }
    static void Remap(V& value, const ObjectRemap& remap) {
        if constexpr (DescribedRecord<V>) FieldsOf<V>().Remap(&value, remap);
    }
    static void ForEachObject(const V& value, const std::function<void(Object*)>& visit) {
        if constexpr (DescribedRecord<V>) FieldsOf<V>().ForEachObject(&value, visit);
    }
};

namespace detail {

// Reads [x, y, ...] or {"x": .., "y": ..}; missing parts keep their value.
template <size_t N>
void ReadFloats(const FixtureJson& json, float* const (&parts)[N], const char* const (&names)[N], FixtureContext& context) {
    FieldJson::ReadFloats(json, parts, names, N, context);
}

}  // namespace detail

template <>
struct FieldCodec<Vector2> {
    static constexpr FieldKind kind = FieldKind::Value;
    static void Read(const FixtureJson& json, Vector2& v, FixtureContext& context) {
        // The pointers lead straight into v, so a part missing from the content keeps the value
        // the field had before the read.
        detail::ReadFloats<2>(json, {&v.x, &v.y}, {"x", "y"}, context);
    }
    static void Remap(Vector2&, const ObjectRemap&) {}
    static void ForEachObject(const Vector2&, const std::function<void(Object*)>&) {}
};

template <>
struct FieldCodec<Vector3> {
    static constexpr FieldKind kind = FieldKind::Value;
    static void Read(const FixtureJson& json, Vector3& v, FixtureContext& context) {
        detail::ReadFloats<3>(json, {&v.x, &v.y, &v.z}, {"x", "y", "z"}, context);
    }
    static void Remap(Vector3&, const ObjectRemap&) {}
    static void ForEachObject(const Vector3&, const std::function<void(Object*)>&) {}
};

template <>
struct FieldCodec<Vector4> {
    static constexpr FieldKind kind = FieldKind::Value;
    static void Read(const FixtureJson& json, Vector4& v, FixtureContext& context) {
        detail::ReadFloats<4>(json, {&v.x, &v.y, &v.z, &v.w}, {"x", "y", "z", "w"}, context);
    }
    static void Remap(Vector4&, const ObjectRemap&) {}
    static void ForEachObject(const Vector4&, const std::function<void(Object*)>&) {}
};

// A rotation is written as its z angle in degrees, or as three Euler angles.
template <>
struct FieldCodec<Quaternion> {
    static constexpr FieldKind kind = FieldKind::Value;
    static void Read(const FixtureJson& json, Quaternion& q, FixtureContext& context) {
        // A bare number turns around z only: 90 becomes Euler(0, 0, 90).
        if (FieldJson::IsNumber(json)) {
            q = Quaternion::Euler(0.0f, 0.0f, static_cast<float>(FieldJson::ReadNumber(json, context)));
            return;
        }
        // The angles are read into a new vector, not into q's present rotation, so this form
        // replaces the whole rotation even when it names only some of the angles.
        Vector3 euler;
        FieldCodec<Vector3>::Read(json, euler, context);
        q = Quaternion::Euler(euler);
    }
    static void Remap(Quaternion&, const ObjectRemap&) {}
    static void ForEachObject(const Quaternion&, const std::function<void(Object*)>&) {}
};

// [r, g, b(, a)] in 0-1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> {
    static constexpr FieldKind kind = FieldKind::Value;
    static void Read(const FixtureJson& json, Color& c, FixtureContext& context) {
        if (FieldJson::IsString(json)) {
            auto text = FieldJson::ReadText(json, context);
            // The length counts the '#', so 7 is six digits and 9 is eight. It is tested first,
            // which also keeps text[0] from being read on an empty text.
            if ((text.size() != 7 && text.size() != 9) || text[0] != '#') context.Fail("expected a colour \"#RRGGBB[AA]\"");
            // Alpha starts at 1, so the six-digit form gives an opaque colour.
            float parts[4] = {0, 0, 0, 1};
            // i steps over the digit pairs while p counts the parts. "#FF8000" gives 255, 128 and
            // 0, which become 1.0, about 0.502 and 0.
            for (size_t i = 1, p = 0; i < text.size(); i += 2, ++p) {
                int value = 0;
                for (size_t k = i; k < i + 2; ++k) {
                    char ch = text[k];
                    int digit = ch >= '0' && ch <= '9' ? ch - '0'
                              : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                              : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                                       : -1;
                    if (digit < 0) context.Fail("expected a colour \"#RRGGBB[AA]\"");
                    value = value * 16 + digit;
                }
                parts[p] = static_cast<float>(value) / 255.0f;
            }
            c = {parts[0], parts[1], parts[2], parts[3]};
            return;
        }
        // Unlike the text form, a list without a fourth number leaves the alpha that c already
        // had.
        detail::ReadFloats<4>(json, {&c.r, &c.g, &c.b, &c.a}, {"r", "g", "b", "a"}, context);
    }
    static void Remap(Color&, const ObjectRemap&) {}
    static void ForEachObject(const Color&, const std::function<void(Object*)>&) {}
};

template <>
struct FieldCodec<Color32> {
    static constexpr FieldKind kind = FieldKind::Value;
    static void Read(const FixtureJson& json, Color32& c, FixtureContext& context) {
        // Reading goes through Color so both types accept the same notations. Starting from the
        // present value lets parts missing from the content survive, apart from the conversion
        // there and back.
        Color color = c;
        FieldCodec<Color>::Read(json, color, context);
        c = Color32(color);
    }
    static void Remap(Color32&, const ObjectRemap&) {}
    static void ForEachObject(const Color32&, const std::function<void(Object*)>&) {}
};

template <>
struct FieldCodec<Rect> {
    static constexpr FieldKind kind = FieldKind::Value;
    static void Read(const FixtureJson& json, Rect& r, FixtureContext& context) {
        detail::ReadFloats<4>(json, {&r.x, &r.y, &r.width, &r.height}, {"x", "y", "width", "height"}, context);
    }
    static void Remap(Rect&, const ObjectRemap&) {}
    static void ForEachObject(const Rect&, const std::function<void(Object*)>&) {}
};

// {"$ref": "id"} names an object or component of the same document, {"$asset": "bundle:path"}
// an asset of a loaded bundle, {"$resource": "name"} a built-in asset; null is no object.
template <typename U>
struct FieldCodec<ObjectRef<U>> {
    // The kind is fixed at compile time from U, which must be complete here. Fields::Add uses it
    // to decide whether the field also gets a target accessor.
    static constexpr FieldKind kind = std::is_same_v<U, GameObject>      ? FieldKind::SceneObject
                                      : std::is_base_of_v<DataAsset, U> ? FieldKind::DataAsset
                                                                          : FieldKind::ObjectReference;

    static void Read(const FixtureJson& json, ObjectRef<U>& value, FixtureContext& context) {
        FieldJson::Reference reference = FieldJson::ReadReference(json, context);
        if (reference.kind == FieldJson::Reference::Kind::None) {
            value = nullptr;
        } else if (reference.kind == FieldJson::Reference::Kind::Local) {
            // The named object may come later in the document, so the lookup waits. The lambda
            // holds the address of value, which must not move before it runs, and owns its name
            // and position because the local reference is gone by then.
            context.Defer([&value, &context, name = std::move(reference.name), where = std::move(reference.where)] {
                Object* found = context.FindLocal(name);
                if (!found) throw InvalidDataException(where + ": no object with the id \"" + name + "\"");
                // An id that exists but leads to nothing usable as U is reported apart from an
                // unknown id. Both throw directly with the saved position, as the context's own
                // position no longer belongs to this field.
                U* cast = CastObject<U>(found);
                if (!cast) throw InvalidDataException(where + ": the object \"" + name + "\" has no " + ShortTypeName(typeid(U)));
                value = cast;
            });
        } else {
            U* cast = CastObject<U>(reference.asset.get());
            if (!cast) context.Fail("the asset \"" + reference.name + "\" is no " + ShortTypeName(typeid(U)));
            // The context takes over the shared pointer while the field is set from the plain one.
            // The cast and the error text must come before this move, as they still use the
            // reference.
            context.Retain(std::move(reference.asset));
            value = cast;
        }
    }
    static void Remap(ObjectRef<U>& value, const ObjectRemap& remap) {
        if (const U* original = value.raw()) {
            // A reference to something outside the copied hierarchy has no entry in remap and
            // stays on the original object, so copies share it.
            if (Object* copy = remap.Find(original)) value = dynamic_cast<U*>(copy);
        }
    }
    static void ForEachObject(const ObjectRef<U>& value, const std::function<void(Object*)>& visit) {
        // Empty references are skipped, so visit does not receive null from here.
        if (U* object = value.Get()) visit(object);
    }
};

template <typename E>
struct FieldCodec<std::vector<E>> {
    static constexpr FieldKind kind = FieldKind::Container;
    static void Read(const FixtureJson& json, std::vector<E>& value, FixtureContext& context) {
        if (!FieldJson::IsArray(json)) context.Fail("expected a list");
        // Sized first: deferred references keep the address of their element.
        value.clear();
        // Clearing first means each element starts from its default and not from an old entry,
        // which matters because parts missing from the content keep their value.
        value.resize(FieldJson::Size(json));
        for (size_t i = 0; i < value.size(); ++i) {
            // The scope adds the index to the position reported by errors, and by references that
            // are resolved later, for the time this element is read.
            FixtureContext::Scope scope(context, "item " + std::to_string(i));
            FieldCodec<E>::Read(FieldJson::Item(json, i), value[i], context);
        }
    }
    static void Remap(std::vector<E>& value, const ObjectRemap& remap) {
        for (auto& item : value) FieldCodec<E>::Remap(item, remap);
    }
    static void ForEachObject(const std::vector<E>& value, const std::function<void(Object*)>& visit) {
        for (const auto& item : value) FieldCodec<E>::ForEachObject(item, visit);
    }
};

template <typename E>
struct FieldCodec<std::optional<E>> {
    static constexpr FieldKind kind = FieldKind::Container;
    static void Read(const FixtureJson& json, std::optional<E>& value, FixtureContext& context) {
        if (FieldJson::IsNull(json)) {
            value.reset();
            return;
        }
        // A new value is created even if one was present, so missing parts fall back to the
        // defaults of E. It is read in place, which gives deferred references an address inside
        // the optional that lasts.
        value.emplace();
        FieldCodec<E>::Read(json, *value, context);
    }
    static void Remap(std::optional<E>& value, const ObjectRemap& remap) {
        if (value) FieldCodec<E>::Remap(*value, remap);
    }
    static void ForEachObject(const std::optional<E>& value, const std::function<void(Object*)>& visit) {
        if (value) FieldCodec<E>::ForEachObject(*value, visit);
    }
};

// An editor dictionary: {"keys": [...], "values": [...]}, parallel lists of one length with no key
// twice. It is filled once the document's references are resolved, so values may name objects of
// the document.
template <typename K, typename V, typename Hash>
struct FieldCodec<SerializableDictionary<K, V, Hash>> {
    using Dictionary = SerializableDictionary<K, V, Hash>;
    static constexpr FieldKind kind = FieldKind::Container;

    static void Read(const FixtureJson& json, Dictionary& value, FixtureContext& context) {
        const FixtureJson* keys = FieldJson::Member(json, "keys");
        const FixtureJson* values = FieldJson::Member(json, "values");
        // The size test refuses extra members, so with both names found the object holds exactly
        // these two.
        if (!keys || !values || FieldJson::Size(json) != 2) context.Fail("expected {\"keys\": [...], \"values\": [...]}");
        // The lists are shared with the deferred action below because they must outlive this call:
        // references among the values hold addresses of elements in read->second.
        auto read = std::make_shared<std::pair<std::vector<K>, std::vector<V>>>();
        {
            FixtureContext::Scope scope(context, "keys");
            FieldCodec<std::vector<K>>::Read(*keys, read->first, context);
        }
        {
            FixtureContext::Scope scope(context, "values");
            FieldCodec<std::vector<V>>::Read(*values, read->second, context);
        }
        if (read->first.size() != read->second.size()) context.Fail("the keys and values differ in number");
        // Each key is compared with those before it, so the cost grows with the square of the
        // count. With keys a, b, a the third is compared with the first and fails.
        for (size_t i = 0; i < read->first.size(); ++i) {
            for (size_t j = 0; j < i; ++j) {
                if (read->first[j] == read->first[i]) context.Fail("a key appears twice: " + detail::KeyText(read->first[i]));
            }
        }
        // This is queued after the deferrals of the elements and relies on them having run, since
        // it moves the lists away from the addresses they write to. The move also means it can run
        // only once. The captured read keeps the lists alive until then.
        context.Defer([&value, read] { value = Dictionary(std::move(read->first), std::move(read->second)); });
    }
    static void Remap(Dictionary& value, const ObjectRemap& remap) {
        // The values are remapped in a copy and the dictionary is rebuilt from it. Keys are
        // carried over as they are, and ForEachObject likewise walks the values alone.
        std::vector<V> values = value.Values();
        for (auto& item : values) FieldCodec<V>::Remap(item, remap);
        value = Dictionary(value.Keys(), std::move(values));
    }
    static void ForEachObject(const Dictionary& value, const std::function<void(Object*)>& visit) {
        for (const auto& item : value.Values()) FieldCodec<V>::ForEachObject(item, visit);
    }
};

// Collects the described fields of Owner, in declaration order.
template <typename Owner>
class Fields {
public:
    explicit Fields(TypeFields& target) : _target(target) {}

    // Class is deduced apart from Owner because a pointer to an inherited member has the base's
    // type, even when written as &Owner::member.
    template <typename V, typename Class>
        requires std::is_base_of_v<Class, Owner>
    Fields& Add(std::string name, V Class::*member) {
        FieldInfo field;
        field.name = std::move(name);
        field.kind = FieldCodec<V>::kind;
        // The lambdas keep only the member pointer and get the object on each call. The void* must
        // have been made from an Owner*, as the cast back does no adjustment or check.
        field.read = [member](void* owner, const FixtureJson& json, FixtureContext& context) {
            FieldCodec<V>::Read(json, static_cast<Owner*>(owner)->*member, context);
        };
        field.remap = [member](void* owner, const ObjectRemap& remap) {
            FieldCodec<V>::Remap(static_cast<Owner*>(owner)->*member, remap);
        };
        field.forEachObject = [member](const void* owner, const std::function<void(Object*)>& visit) {
            FieldCodec<V>::ForEachObject(static_cast<const Owner*>(owner)->*member, visit);
        };
        // The two kinds tested here come from ObjectRef members, which have the Get() used below.
        // For other kinds target stays empty, and Inherit tests for that.
        if constexpr (FieldCodec<V>::kind == FieldKind::SceneObject || FieldCodec<V>::kind == FieldKind::DataAsset) {
            field.target = [member](const void* owner) -> Object* {
                return (static_cast<const Owner*>(owner)->*member).Get();
            };
        }
        _target.Add(std::move(field));
        return *this;
    }

    // The fields of a described base class come first.
    template <typename Base>
        requires std::is_base_of_v<Base, Owner>
    Fields& Inherit() {
        for (const FieldInfo& base : FieldsOf<Base>().fields()) {
            // Copying the base's entry keeps its name and kind; only the accessors are replaced,
            // as they expect a pointer to Base and will be handed one to Owner.
            FieldInfo field = base;
            // The void* has to become an Owner* before the step to Base, because a base may lie at
            // an offset inside Owner. With Base at offset 16, an owner at address 1000 must be
            // passed on as 1016.
            auto toBase = [](void* owner) { return static_cast<void*>(static_cast<Base*>(static_cast<Owner*>(owner))); };
            auto toConstBase = [](const void* owner) {
                return static_cast<const void*>(static_cast<const Base*>(static_cast<const Owner*>(owner)));
            };
            field.read = [read = base.read, toBase](void* owner, const FixtureJson& json, FixtureContext& context) {
                read(toBase(owner), json, context);
            };
            field.remap = [remap = base.remap, toBase](void* owner, const ObjectRemap& map) { remap(toBase(owner), map); };
            field.forEachObject = [walk = base.forEachObject, toConstBase](const void* owner,
                                                                          const std::function<void(Object*)>& visit) {
                walk(toConstBase(owner), visit);
            };
            // Wrapping an empty target would make it look present and then throw when called.
            if (base.target) {
                field.target = [target = base.target, toConstBase](const void* owner) { return target(toConstBase(owner)); };
            }
            _target.Add(std::move(field));
        }
        return *this;
    }

private:
    // Held by reference, so the TypeFields given to the constructor must outlive this builder.
    TypeFields& _target;
};

// Makes T known by name to content readers and copies its described fields into its type.
template <typename T>
bool RegisterType(std::string name) {
    // Only a base class describes its fields: the subclass would silently lose them.
    static_assert(DescribedRecord<T> || !requires { &T::DescribeFields; },
                  "declare DescribeFields for this class too, starting with fields.Inherit<Base>()");
    ObjectType& type = ObjectType::Of<T>();
    if constexpr (DescribedRecord<T>) {
        // Fields already present on the type are kept, so registering a type again under another
        // name does not replace them.
        if (type.fields().empty()) type.fields() = FieldsOf<T>();
    }
    return ObjectType::RegisterName(type, std::move(name));
}

}  // namespace platform

// In the type's .cpp, at namespace scope of its own namespace: registers T under its class name.
#define PLATFORM_REGISTER_TYPE(T) PLATFORM_REGISTER_TYPE_AS(T, #T)
// Initialising the static constant runs the registration when the program loads the .cpp's
// statics, before any explicit call. T is pasted into the variable's name, so it must be a plain
// identifier without "::" or template arguments; the registered name may be any text.
#define PLATFORM_REGISTER_TYPE_AS(T, name) \
    [[maybe_unused]] static const bool PLATFORM_REGISTERED_##T = ::platform::RegisterType<T>(name);
