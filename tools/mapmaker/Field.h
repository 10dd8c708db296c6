#pragma once

#include <QPoint>
#include <QRect>

#include <algorithm>
#include <vector>

namespace outland {

/// One value for each point of a rectangle.
template <typename T>
class Field {
public:
    explicit Field(QSize size, T value = {}) : size_(size), values_(size.width() * size.height(), value) {}

    QSize size() const { return size_; }
    bool contains(QPoint at) const {
        return at.x() >= 0 && at.y() >= 0 && at.x() < size_.width() && at.y() < size_.height();
    }

    T& operator[](QPoint at) { return values_[at.y() * size_.width() + at.x()]; }
    const T& operator[](QPoint at) const { return values_[at.y() * size_.width() + at.x()]; }

    /// Beyond the rectangle, its edge goes on.
    const T& nearest(QPoint at) const {
        return (*this)[{std::clamp(at.x(), 0, size_.width() - 1), std::clamp(at.y(), 0, size_.height() - 1)}];
    }

    T largest() const { return std::ranges::max(values_); }

    void forEach(auto visit) const { forEachIn({QPoint(), size_}, visit); }

    /// Visits the points at most `radius` from `centre`.
    void forEachNear(QPointF centre, double radius, auto visit) const {
        const int reach = static_cast<int>(radius) + 1;
        const QPoint middle = centre.toPoint();
        forEachIn({middle - QPoint(reach, reach), middle + QPoint(reach, reach)}, [&](QPoint at) {
            if (QPointF::dotProduct(at - centre, at - centre) <= radius * radius)
                visit(at);
        });
    }

private:
    void forEachIn(QRect area, auto visit) const {
        area &= QRect(QPoint(), size_);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                visit(QPoint(x, y));
        }
    }

    QSize size_;
    std::vector<T> values_;
};

inline constexpr QPoint kNeighbours[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

Field<double> makeField(QSize size, auto valueAt) {
    Field<double> field(size);
    field.forEach([&](QPoint at) { field[at] = valueAt(at); });
    return field;
}

/// The smooth surface that a field's values outline, between its points too.
double sample(const Field<double>& field, QPointF at);

/// Each value averaged with those within about `radius`.
Field<double> blurred(Field<double> field, int radius);

} // namespace outland
