/*
 * Builds shared lists and records and looks into values without throwing on a mismatch.
 */
#include "platform/Record.h"

#include <climits>
#include <cmath>

namespace outland {

Value::Value(List list) : content_(std::make_shared<const List>(std::move(list))) {}

Value::Value(Record record) : content_(std::make_shared<const Record>(std::move(record))) {}

// Gives 3 for 3.0 but none for 2.5 or NaN. The range is tested first, because casting a double
// that an int cannot hold is undefined.
std::optional<int> Value::integer() const {
    const double* value = number();
    if (value && *value >= INT_MIN && *value <= INT_MAX && std::trunc(*value) == *value)
        return static_cast<int>(*value);
    return std::nullopt;
}

// Scans in order, so the first of duplicate names wins. The static result lets lookups be chained
// through missing fields.
const Value& Value::operator[](std::string_view key) const {
    static const Value undefined;
    if (const Record* fields = record()) {
        for (const Field& field : *fields) {
            if (field.name() == key)
                return field.value;
        }
    }
    return undefined;
}

} // namespace outland
