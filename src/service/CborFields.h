#pragma once

#include "service/UserType.h"

#include <QCborArray>
#include <QCborMap>

#include <cmath>
#include <optional>
#include <utility>

/// Between the fields of a struct and the values of a CBOR map. Reading leaves a field alone unless the value fits it.
namespace outland::cbor {

template <typename T>
std::optional<T> as(const QCborValue& value) {
    if constexpr (std::is_same_v<T, bool>) {
        if (value.isBool())
            return value.toBool();
    } else if constexpr (std::is_same_v<T, int>) {
        if (value.isInteger() && std::in_range<int>(value.toInteger()))
            return static_cast<int>(value.toInteger());
    } else if constexpr (std::is_same_v<T, double>) {
        if (value.isInteger() || (value.isDouble() && std::isfinite(value.toDouble())))
            return value.toDouble();
    } else if constexpr (std::is_same_v<T, QString>) {
        if (value.isString())
            return value.toString();
    } else if constexpr (std::is_same_v<T, UserType>) {
        return userTypeNamed(value.toString());
    } else if (value.isArray()) {
        QStringList texts;
        for (const QCborValue& element : value.toArray())
            texts << element.toString();
        return texts;
    }
    return std::nullopt;
}

/// 0 for anything but an integer. Qt's own conversion would cast a float of any size.
inline qint64 integer(const QCborValue& value) {
    return value.isInteger() ? value.toInteger() : 0;
}

/// Called with each field's name and the field, it fills them from `map`.
struct Reader {
    const QCborMap& map;

    template <typename T>
    void operator()(const char* name, std::optional<T>& field) const {
        field = as<T>(map.value(QLatin1String(name)));
    }
    template <typename T>
    void operator()(const char* name, T& field) const {
        field = as<T>(map.value(QLatin1String(name))).value_or(field);
    }
};

/// Called with each field's name and the field, it enters those that are present into `map`.
struct Writer {
    QCborMap& map;

    template <typename T>
    void operator()(const char* name, const std::optional<T>& field) const {
        if (field)
            (*this)(name, *field);
    }
    template <typename T>
    void operator()(const char* name, const T& field) const {
        map.insert(QLatin1String(name), field);
    }
    void operator()(const char* name, UserType type) const { (*this)(name, userTypeName(type)); }
    void operator()(const char* name, const QStringList& texts) const {
        (*this)(name, QCborArray::fromStringList(texts));
    }
};

} // namespace outland::cbor
