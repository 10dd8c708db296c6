#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace outland {

class Value;
struct Field;

using List = std::vector<Value>;

/// A keyed record: named values in the order in which they were written.
using Record = std::vector<Field>;

/// What a field or a list entry holds. It never changes, so copies share their content.
class Value {
public:
    /// The value "undefined".
    Value() = default;
    Value(bool flag) : content_(flag) {}
    Value(int number) : content_(static_cast<double>(number)) {}
    Value(double number) : content_(number) {}
    Value(QString text) : content_(std::move(text)) {}
    Value(const char* text) : content_(QString::fromUtf8(text)) {}
    Value(QByteArray bytes) : content_(std::move(bytes)) {}
    Value(List list);
    Value(Record record);

    bool isUndefined() const { return std::holds_alternative<std::monostate>(content_); }

    // Each of these is null when the value is of another kind.
    const bool* flag() const { return std::get_if<bool>(&content_); }
    const double* number() const { return std::get_if<double>(&content_); }
    const QString* text() const { return std::get_if<QString>(&content_); }
    const QByteArray* bytes() const { return std::get_if<QByteArray>(&content_); }
    const List* list() const { return shared<List>(); }
    const Record* record() const { return shared<Record>(); }

    /// The number, if it is whole and an int holds it.
    std::optional<int> integer() const;

    /// A record's field; undefined when it has none of that name, or when this is no record.
    const Value& operator[](std::string_view key) const;

private:
    template <typename T>
    const T* shared() const {
        const auto* pointer = std::get_if<std::shared_ptr<const T>>(&content_);
        return pointer ? pointer->get() : nullptr;
    }

    std::variant<std::monostate, bool, double, QString, QByteArray, std::shared_ptr<const List>,
                 std::shared_ptr<const Record>>
        content_;
};

/// One named value of a record.
struct Field {
    QByteArray key; ///< UTF-8.
    Value value;

    std::string_view name() const { return {key.constData(), static_cast<std::size_t>(key.size())}; }
};

} // namespace outland
