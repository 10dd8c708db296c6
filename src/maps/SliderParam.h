#pragma once

#include <QObject>
#include <QString>

namespace outland {

/// The value of a slider in whole numbers, and the label that follows it.
class SliderParam : public QObject {
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum CONSTANT)
    Q_PROPERTY(int maximum READ maximum CONSTANT)
    Q_PROPERTY(int step READ step CONSTANT)
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString label READ label NOTIFY valueChanged)

public:
    struct Range {
        int minimum;
        int maximum;
        int step;
    };

    /// In `labelText`, "%1" stands for the value times `labelFactor`.
    SliderParam(QString labelText, Range range, int value, double labelFactor = 1);

    int minimum() const { return range_.minimum; }
    int maximum() const { return range_.maximum; }
    int step() const { return range_.step; }
    int value() const { return value_; }
    QString label() const { return labelText_.arg(value_ * labelFactor_); }

    /// A value beyond the range stops at its end.
    void setValue(int value);

signals:
    void valueChanged();

private:
    QString labelText_;
    Range range_;
    int value_;
    double labelFactor_;
};

} // namespace outland
